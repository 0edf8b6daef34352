#include "search/MatchedLines.h"

#include "platform/FileDescriptor.h"
#include "platform/FileProbe.h"
#include "search/DocumentReader.h"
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
            return false;
        }
        i += std::size_t(length);
    }
    return true;
}

} // namespace

MatchedLines::MatchedLines(const Text::Matcher &matcher, DocumentReader *documents)
    : m_matcher(matcher), m_documents(documents)
{
}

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
    const char *const data = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t cursor = 0;
    std::size_t lineStart = 0;
    int64_t line = firstLine;
    int64_t shownUpTo = firstLine - 1;
    std::size_t lineEnd = std::string_view::npos;   // of the line at lineStart, once known
    const auto advance = [&](std::size_t to) {
        while (cursor < to) {
            const void *nl = std::memchr(data + cursor, '\n', to - cursor);
            if (!nl) {
                cursor = to;
                return;
            }
            ++line;
            lineStart = std::size_t(static_cast<const char *>(nl) - data) + 1;
            lineEnd = std::string_view::npos;
            cursor = lineStart;
        }
    };
    const auto endOfLine = [&] {
        if (lineEnd == std::string_view::npos) {
            const void *nl = std::memchr(data + lineStart, '\n', n - lineStart);
            lineEnd = nl ? std::size_t(static_cast<const char *>(nl) - data) : n;
        }
        return lineEnd;
    };
    if (wantLines) {
        for (const Text::ByteRange &r : ranges) {
            advance(r.Start);
            for (;;) {
                const std::size_t end = endOfLine();
                if (line > shownUpTo) {
                    std::string_view shown(data + lineStart, end - lineStart);
                    if (!shown.empty() && shown.back() == '\r') {
                        shown.remove_suffix(1);
                    }
                    if (line == 1 && !text && shown.substr(0, 3) == "\xEF\xBB\xBF") {
                        shown.remove_prefix(3);   // the byte-order mark, as the viewer drops it
                    }
                    lines.push_back({line, ShownLine(shown)});
                    shownUpTo = line;
                }
                if (end + 1 < r.End) {
                    advance(end + 1);
                } else {
                    break;
                }
            }
        }
    }
    if (nextLine) {
        *nextLine = line + int64_t(std::count(data + cursor, data + n, '\n'));
    }
    return count > 0 ? Outcome::Found : Outcome::None;
}

MatchedLines::Outcome MatchedLines::Of(const std::string &nativePath, bool wantLines,
                                       std::vector<FindOutput::Line> &lines, int64_t &count,
                                       const std::function<bool()> &keepGoing)
{
    lines.clear();
    count = 0;
    m_failure = ReadFailure::None;
    struct stat st {};
    const Platform::FileDescriptor fd(Platform::OpenRegularFile(nativePath, st));
    if (!fd.IsOpen()) {
        return Outcome::None;
    }
    if (m_documents) {
        std::string text;
        switch (m_documents->ReadOpen(fd.Get(), st, text, keepGoing)) {
        case DocumentReader::Outcome::Text:
            return OfBytes(text, true, 1, wantLines, lines, count);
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
        if (!first && keepGoing && !keepGoing()) {
            return Outcome::Stopped;
        }
        const std::size_t want = std::size_t(std::min<int64_t>(size - offset, int64_t(kWindow)));
        window.resize(want);
        bool failed = false;
        const std::size_t got = Platform::ReadFully(fd.Get(), window.data(), want, offset, &failed);
        if (failed) {
            return Outcome::None;
        }
        window.resize(got);
        if (got == 0) {
            break;
        }
        if (first && m_matcher.Options().AnyEncoding && Text::IsUtf16Text(window)) {
            // Matched on the decoded text, as the content test matches it:
            // the whole file at once.
            if (int64_t(got) < size) {
                window.resize(std::size_t(size));
                const std::size_t more = Platform::ReadFully(fd.Get(), window.data() + got, std::size_t(size) - got,
                                                             int64_t(got), &failed);
                window.resize(got + more);
            }
            const std::string decoded = Text::DecodeViewedText(window).toStdString();
            return OfBytes(decoded, true, 1, wantLines, lines, count);
        }
        std::string_view part(window);
        const bool last = offset + int64_t(got) >= size;
        if (!last) {
            const std::size_t cut = part.rfind('\n');
            if (cut != std::string_view::npos) {
                part = part.substr(0, cut + 1);
            }
        }
        const Outcome outcome = OfBytes(part, false, line, wantLines, lines, count, &line);
        if (outcome == Outcome::CutShort) {
            return outcome;
        }
        offset += int64_t(part.size());
        first = false;
    }
    return count > 0 ? Outcome::Found : Outcome::None;
}
