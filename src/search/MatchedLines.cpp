/*
 * Finds the lines that matches touch, counts the matches and turns each line into text fit for
 * printing. Of opens a file and hands it to OfOpen, which takes a document's text, decodes UTF-16
 * as a whole or reads the bytes window by window; each way ends in OfBytes. The line number and
 * the count are carried from window to window, so windows must be handled in file order.
 * TouchedLines, LineBefore and LineAfter walk lines under either rule for line ends and keep no
 * state beyond the spans passed in.
 */
#include "search/MatchedLines.h"

#include "platform/FileDescriptor.h"
#include "platform/FileProbe.h"
#include "search/DocumentReader.h"
#include "text/FileEncoding.h"
#include "text/ShownText.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Printable as it stands: valid UTF-8 without control bytes (a tab is fine).
bool PlainLine(std::string_view bytes)
{
    // Checks byte by byte and steps over whole UTF-8 sequences; a sequence length of 0 means the
    // bytes are not valid UTF-8.
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            if ((b < 0x20 && b != '\t') || b == 0x7F) {
                return false;
            }
            ++i;
            continue;
        }
        const int length = Text::Utf8SequenceLength(p + i, n - i);
        if (length == 0) {
            return false;
        }
        // C1 controls (U+0080..U+009F) steer terminals too.
        if (b == 0xC2 && p[i + 1] < 0xA0) {
            // These characters are encoded as C2 80 to C2 9F, so C2 A0, the no-break space, still
            // passes. The second byte may be read because the sequence was found complete.
            return false;
        }
        i += std::size_t(length);
    }
    return true;
}

} // namespace

// With null documents, OfOpen skips the document step and searches every file in its own bytes.
MatchedLines::MatchedLines(const Text::Matcher &matcher, DocumentReader *documents)
    : m_matcher(matcher), m_documents(documents)
{
}

// Plain lines are returned byte for byte; only the others pay for decoding and replacing.
std::string MatchedLines::ShownLine(std::string_view bytes)
{
    if (PlainLine(bytes)) {
        return std::string(bytes);
    }
    QString shown = Text::DecodeShownText(bytes);
    // A lone CR ends a line in the viewer; here the line goes on, and the CR
    // shows as its symbol.
    shown.replace(QChar(u'\n'), QChar(char16_t(0x240D)));
    // C1 controls: their code points shown as "\u0080"-style escapes.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t c = shown.at(i).unicode();
        if (c >= 0x80 && c < 0xA0) {
            shown.replace(i, 1, QStringLiteral("\\u%1").arg(int(c), 4, 16, QChar(u'0')));
        }
    }
    return shown.toStdString();
}

// Adds to lines and count without clearing them, so one file can be searched in several calls. The
// result follows the running count: a window without a match still gives Found after an earlier
// one had some. When the matcher was cut short, lines, count and nextLine stay as they were.
MatchedLines::Outcome MatchedLines::OfBytes(std::string_view bytes, bool text, int64_t firstLine, bool wantLines,
                                            std::vector<FindOutput::Line> &lines, int64_t &count,
                                            int64_t *nextLine) const
{
    std::vector<Text::ByteRange> ranges;
    const Text::MatchOutcome outcome =
        text ? m_matcher.FindAllInText(bytes, ranges) : m_matcher.FindAll(bytes, ranges);
    if (outcome == Text::MatchOutcome::CutShort) {
        return Outcome::CutShort;
    }
    count += int64_t(ranges.size());
    int64_t lastLine = firstLine;
    std::size_t lastStart = 0;
    if (wantLines) {
        // Only LF ends a line here, which fits the windows OfOpen cuts after an LF and the
        // counting of line feeds below.
        TouchedLines(bytes, ranges, LineEnds::Lf, firstLine, [&](const LineSpan &span, std::size_t, std::size_t) {
            std::string_view shown = bytes.substr(span.Start, span.End - span.Start);
            if (span.Number == 1 && !text && shown.substr(0, 3) == "\xEF\xBB\xBF") {
                shown.remove_prefix(3);   // the byte-order mark, as the viewer drops it
            }
            lines.push_back({span.Number, ShownLine(shown)});
            lastLine = span.Number;
            lastStart = span.Start;
            return true;
        });
    }
    if (nextLine) {
        *nextLine = lastLine + int64_t(std::count(bytes.begin() + std::ptrdiff_t(lastStart), bytes.end(), '\n'));
    }
    return count > 0 ? Outcome::Found : Outcome::None;
}

namespace {

// The line that begins at start: where its text ends and the next begins.
// Each end byte is looked for only as far as the line goes, so walking the
// lines of a file reads each byte about once.
void EndOf(std::string_view bytes, MatchedLines::LineEnds ends, std::size_t start, std::size_t &end,
           std::size_t &next)
{
    // end leaves out the line end and next lies behind it. A last line without a line end gets the
    // size for both.
    const std::size_t n = bytes.size();
    const void *hit = start < n ? std::memchr(bytes.data() + start, '\n', n - start) : nullptr;
    const std::size_t lf = hit ? std::size_t(static_cast<const char *>(hit) - bytes.data()) : n;
    if (ends == MatchedLines::LineEnds::Lf) {
        next = lf < n ? lf + 1 : n;
        end = lf;
        // The CR of a CR LF pair belongs to the line end, not to the line's text.
        if (end > start && bytes[end - 1] == '\r') {
            --end;
        }
        return;
    }
    // Searched only up to the LF, since a CR beyond it belongs to a later line.
    const void *cr = lf > start ? std::memchr(bytes.data() + start, '\r', lf - start) : nullptr;
    end = cr ? std::size_t(static_cast<const char *>(cr) - bytes.data()) : lf;
    if (end >= n) {
        end = next = n;
    } else if (cr && end + 1 < n && bytes[end + 1] == '\n') {
        // CR LF counts as one line end: in "ab\r\ncd" the text ends at 2 and the next line starts
        // at 4. With a lone CR, as in "ab\rcd", the next line starts at 3.
        next = end + 2;
    } else {
        next = end + 1;
    }
}

// Under the Lf rule a CR is an ordinary byte of the line.
bool IsLineEnd(char c, MatchedLines::LineEnds ends)
{
    return c == '\n' || (c == '\r' && ends == MatchedLines::LineEnds::Viewer);
}

} // namespace

void MatchedLines::TouchedLines(std::string_view bytes, const std::vector<Text::ByteRange> &ranges, LineEnds ends,
                                int64_t firstLine,
                                const std::function<bool(const LineSpan &, std::size_t, std::size_t)> &each)
{
    const std::size_t n = bytes.size();
    LineSpan line;
    line.Number = firstLine;
    EndOf(bytes, ends, 0, line.End, line.Next);
    std::size_t i = 0;
    while (i < ranges.size()) {
        // On to the line that holds the range's start, unless the range
        // began on an earlier line and still reaches into this one.
        while (ranges[i].Start >= line.Next && line.Next < n) {
            line.Start = line.Next;
            ++line.Number;
            EndOf(bytes, ends, line.Start, line.End, line.Next);
        }
        // Gathers the ranges that start before the next line, so a line with several matches is
        // reported once.
        std::size_t last = i;
        while (last + 1 < ranges.size() && ranges[last + 1].Start < line.Next) {
            ++last;
        }
        if (!each(line, i, last)) {
            return;
        }
        // The last range runs on into the next line, so it is kept as the first one there. Only
        // the last is tested, which relies on no earlier range reaching further.
        if (ranges[last].End > line.Next && line.Next < n) {
            line.Start = line.Next;
            ++line.Number;
            EndOf(bytes, ends, line.Start, line.End, line.Next);
            i = last;
        } else {
            i = last + 1;
        }
    }
}

// Steps back over one line end and then to the start of that line; false at the start of the
// bytes.
bool MatchedLines::LineBefore(std::string_view bytes, const LineSpan &line, LineEnds ends, LineSpan &before)
{
    if (line.Start == 0) {
        return false;
    }
    before.Number = line.Number - 1;
    before.Next = line.Start;
    std::size_t end = line.Start - 1;   // the last byte of the line end before this line
    // A CR LF pair is stepped over as one, otherwise the viewer's rule would see an extra empty
    // line between the two bytes.
    if (bytes[end] == '\n' && end > 0 && bytes[end - 1] == '\r') {
        --end;
    }
    before.End = end;
    std::size_t start = end;
    while (start > 0 && !IsLineEnd(bytes[start - 1], ends)) {
        --start;
    }
    before.Start = start;
    return true;
}

bool MatchedLines::LineAfter(std::string_view bytes, const LineSpan &line, LineEnds ends, LineSpan &after)
{
    // Nothing behind the last line end means no further line, so a final line feed does not open
    // an empty one.
    if (line.Next >= bytes.size()) {
        return false;
    }
    after.Number = line.Number + 1;
    after.Start = line.Next;
    EndOf(bytes, ends, after.Start, after.End, after.Next);
    return true;
}

// A file that cannot be opened gives None, the same as a file without matches.
MatchedLines::Outcome MatchedLines::Of(const std::string &nativePath, bool wantLines,
                                       std::vector<FindOutput::Line> &lines, int64_t &count,
                                       const std::function<bool()> &keepGoing)
{
    lines.clear();
    count = 0;
    // Cleared for each file, so that an earlier document's failure is not taken for this one's.
    m_failure = ReadFailure::None;
    struct stat st {};
    const Platform::FileDescriptor fd(Platform::OpenRegularFile(nativePath, st));
    if (!fd.IsOpen()) {
        return Outcome::None;
    }
    return OfOpen(fd.Get(), st, wantLines, lines, count, keepGoing);
}

// Works on a descriptor the caller owns and does not close it.
MatchedLines::Outcome MatchedLines::OfOpen(int fd, const struct stat &st, bool wantLines,
                                           std::vector<FindOutput::Line> &lines, int64_t &count,
                                           const std::function<bool()> &keepGoing)
{
    lines.clear();
    count = 0;
    if (m_documents) {
        std::string text;
        switch (m_documents->ReadOpen(fd, st, text, keepGoing)) {
        case DocumentReader::Outcome::Text:
            return OfBytes(text, true, 1, wantLines, lines, count);
        // An unreadable document ends here; its raw bytes are not searched instead.
        case DocumentReader::Outcome::Unreadable:
            m_failure = m_documents->LastFailure();
            return Outcome::Unreadable;
        case DocumentReader::Outcome::Stopped:
            return Outcome::Stopped;
        case DocumentReader::Outcome::NotDocument:
            break;
        }
    }
    const int64_t size = st.st_size;
    std::string window;
    int64_t offset = 0;
    int64_t line = 1;
    bool first = true;
    while (offset < size) {
        // Not asked before the first window, so a file that fits into one window is searched
        // without a question.
        if (!first && keepGoing && !keepGoing()) {
            return Outcome::Stopped;
        }
        const std::size_t want = std::size_t(std::min<int64_t>(size - offset, int64_t(kWindow)));
        window.resize(want);
        bool failed = false;
        const std::size_t got = Platform::ReadFully(fd, window.data(), want, offset, &failed);
        if (failed) {
            return Outcome::None;
        }
        window.resize(got);
        // The file has become shorter than st says; without this the offset would stand still and
        // the loop would not end.
        if (got == 0) {
            break;
        }
        // Only the first window can tell the encoding of the whole file.
        if (first && m_matcher.Options().AnyEncoding && Text::IsUtf16(Text::EncodingOf(window))) {
            // Matched on the decoded text, as the content test matches it:
            // the whole file at once.
            if (int64_t(got) < size) {
                window.resize(std::size_t(size));
                const std::size_t more = Platform::ReadFully(fd, window.data() + got, std::size_t(size) - got,
                                                             int64_t(got), &failed);
                window.resize(got + more);
            }
            std::string decoded;
            Text::DecodeUtf16(window, Text::EncodingOf(window), decoded);
            return OfBytes(decoded, true, 1, wantLines, lines, count);
        }
        std::string_view part(window);
        const bool last = offset + int64_t(got) >= size;
        if (!last) {
            // Ends the part after its last line feed, so that a line is not split between windows.
            // If the last line feed of 100 bytes is at 89, 90 bytes are searched and the next
            // window starts at 90, reading the other ten again.
            const std::size_t cut = part.rfind('\n');
            if (cut != std::string_view::npos) {
                part = part.substr(0, cut + 1);
            }
        }
        // line goes in by value as the first number and is overwritten with the number the next
        // window starts at.
        const Outcome outcome = OfBytes(part, false, line, wantLines, lines, count, &line);
        if (outcome == Outcome::CutShort) {
            return outcome;
        }
        offset += int64_t(part.size());
        first = false;
    }
    return count > 0 ? Outcome::Found : Outcome::None;
}
