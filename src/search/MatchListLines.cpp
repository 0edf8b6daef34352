/*
 * Turns a file's bytes or a document's text into rows of matching lines and hands them to a sink
 * in batches. BuildForFile opens and reads the file, then passes what it read to Build, which
 * settles on the text to search, collects the match ranges up front and runs a RowMaker over them.
 * RowMaker is called back by MatchedLines::TouchedLines for each line a range touches, and its
 * rows leave in order through Push and Flush. A file that cannot be opened or an empty matcher
 * gives no rows and still returns true.
 */
#include "search/MatchListLines.h"

#include "platform/FileDescriptor.h"
#include "platform/FileProbe.h"
#include "search/DocumentReader.h"
#include "search/MatchedLines.h"
#include "text/RtfReader.h"
#include "text/ShownText.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sys/stat.h>

namespace {

using Text::ByteRange;
using Text::ShownMatchLine;
using LineSpan = MatchedLines::LineSpan;
// Every walk over lines here uses the same rule, so spans and numbers found going forward, up and
// down agree with each other.
constexpr MatchedLines::LineEnds kEnds = MatchedLines::LineEnds::Viewer;
// keepGoing is asked between steps, so a stop is noticed after at most 4 MiB of further reading.
constexpr std::size_t kReadStep = std::size_t(4) << 20;
// Rows are handed on at least this often while a list is being made.
constexpr auto kBatchTime = std::chrono::milliseconds(10);
constexpr std::size_t kBatchRows = 200;

// Marks text cut from a row and, as a row of its own, lines left out between rows.
const QString kEllipsis = QStringLiteral("\u2026");

// Bytes after the first in a UTF-8 sequence have the form 10xxxxxx: in E2 80 A6 the last two pass,
// E2 does not.
bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// What the viewer shows as a character of its own that belongs in text.
bool IsPrintable(unsigned char b)
{
    // Bytes from 0x80 up count as printable, so non-ASCII text does not break a stretch.
    return b == '\t' || (b >= 0x20 && b != 0x7F);
}

// Makes the rows of one text in a single run; its counters are not reset. It holds a view and
// references, so the text, ranges, keepGoing and sink must outlive it.
class RowMaker
{
public:
    RowMaker(std::string_view text, const std::vector<ByteRange> &ranges, int context, bool binary,
             const std::function<bool()> &keepGoing, const MatchListLines::Sink &sink)
        : m_text(text), m_ranges(ranges), m_context(binary ? 0 : std::clamp(context, 0, MatchListLines::kMaxContext)),
          m_binary(binary), m_keepGoing(keepGoing), m_sink(sink), m_batchStart(std::chrono::steady_clock::now())
    {
    }

    // Returns false when keepGoing asked to stop; rows still waiting in m_rows are then not handed
    // on.
    bool Run()
    {
        bool stopped = false;
        MatchedLines::TouchedLines(m_text, m_ranges, kEnds, 1,
                                   [&](const LineSpan &span, std::size_t first, std::size_t last) {
                                       if (m_keepGoing && !m_keepGoing()) {
                                           stopped = true;
                                           return false;
                                       }
                                       // Tested before the line is made into rows, so exactly 1000
                                       // matching text lines end without an ellipsis row and only
                                       // a further touched line sets m_full.
                                       if (m_matching >= MatchListLines::kMaxMatchingLines) {
                                           m_full = true;
                                           return false;
                                       }
                                       if (m_binary) {
                                           Stretches(span, first, last);
                                       } else {
                                           Line(span, first, last);
                                       }
                                       return true;
                                   });
        if (stopped) {
            return false;
        }
        if (m_full) {
            Gap();
        } else {
            // No later match limits the context below the last one, hence the largest number.
            AfterContext(INT64_MAX);
        }
        Flush();
        return true;
    }

private:
    // Rows must come out in ascending line order: first the context still due below the previous
    // match, then the context above this line, then the line itself.
    void Line(const LineSpan &span, std::size_t first, std::size_t last)
    {
        AfterContext(span.Number);
        // The context above, as far as it is not shown yet.
        const int64_t room = span.Number - m_shownUpTo - 1;
        const int above = int(std::min<int64_t>(m_context, room));
        // Collected from the match upwards, so the rows are added in reverse.
        std::vector<LineSpan> before;
        LineSpan at = span;
        for (int k = 0; k < above; ++k) {
            LineSpan previous;
            if (!MatchedLines::LineBefore(m_text, at, kEnds, previous)) {
                break;
            }
            before.push_back(previous);
            at = previous;
        }
        const int occurrence = int(first);
        for (auto it = before.rbegin(); it != before.rend(); ++it) {
            Add(Row(*it, it->Start, it->End, 1, 0, it->Start, occurrence, false));
        }
        // A range that began on an earlier line starts before this span, so the focus is raised to
        // the line's start.
        Add(Row(span, span.Start, span.End, first, last, std::max(m_ranges[first].Start, span.Start), occurrence,
                true));
        // The context below is only noted here: how much of it to show depends on where the next
        // match lies.
        m_after = span;
        m_afterLeft = m_context;
        m_afterOccurrence = occurrence;
    }

    // Binary bytes: one row per stretch of printable bytes holding hits.
    void Stretches(const LineSpan &span, std::size_t first, std::size_t last)
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_text.data());
        for (std::size_t i = first; i <= last && m_matching < MatchListLines::kMaxMatchingLines;) {
            const std::size_t hit = std::max(m_ranges[i].Start, span.Start);
            std::size_t left = hit;
            // Takes at most kLeadBytes of printable bytes before the hit and never leaves the
            // line.
            while (left > span.Start && hit - left < MatchListLines::kLeadBytes && IsPrintable(bytes[left - 1])) {
                --left;
            }
            std::size_t right = std::min(m_ranges[i].End, span.End);
            std::size_t j = i;
            for (;;) {
                while (right < span.End && IsPrintable(bytes[right]) && right - left < MatchListLines::kRowBytes) {
                    ++right;
                }
                // A following range that starts within the stretch, or right at its end, joins the
                // same row, and the stretch may then grow on from that range's end. Hits at 10..14
                // and 20..24 with printable bytes between them give one row with two marks.
                if (j + 1 <= last && m_ranges[j + 1].Start <= right) {
                    ++j;
                    right = std::max(right, std::min(m_ranges[j].End, span.End));
                } else {
                    break;
                }
            }
            // Several stretches of one line carry the same number, so Add puts no ellipsis row
            // between them.
            Add(Row(span, left, right, i, j, hit, int(i), true));
            i = j + 1;
        }
        m_shownUpTo = span.Number;
    }

    // Writes what is left of the context below the last match, stopping short of line `before`,
    // which gets its own matching row.
    void AfterContext(int64_t before)
    {
        while (m_afterLeft > 0) {
            LineSpan next;
            if (!MatchedLines::LineAfter(m_text, m_after, kEnds, next) || next.Number >= before) {
                break;
            }
            Add(Row(next, next.Start, next.End, 1, 0, next.Start, m_afterOccurrence, false));
            m_after = next;
            --m_afterLeft;
        }
        m_afterLeft = 0;
    }

    // Goes to Push directly, so an ellipsis row changes neither m_shownUpTo nor the count of
    // matching rows.
    void Gap()
    {
        ShownMatchLine gap;
        gap.Text = kEllipsis;
        Push(std::move(gap));
    }

    void Add(ShownMatchLine row)
    {
        if (m_shownUpTo > 0 && row.Number > m_shownUpTo + 1) {
            Gap();
        }
        m_shownUpTo = std::max(m_shownUpTo, row.Number);
        if (row.Matching) {
            ++m_matching;
        }
        const bool first = row.Matching && m_matching == 1;
        Push(std::move(row));
        if (first) {
            Flush();   // the first lines show at once
        }
    }

    // The time is looked at only when a row arrives, so waiting rows stay put while no new one is
    // made.
    void Push(ShownMatchLine row)
    {
        m_rows.push_back(std::move(row));
        if (m_rows.size() >= kBatchRows || std::chrono::steady_clock::now() - m_batchStart >= kBatchTime) {
            Flush();
        }
    }

    void Flush()
    {
        if (!m_rows.empty()) {
            m_sink(std::move(m_rows));
            // A moved-from vector has no promised content; clearing it makes it empty for the next
            // batch.
            m_rows.clear();
        }
        m_batchStart = std::chrono::steady_clock::now();
    }

    // The row of bytes [a, b) of a line, marked with ranges first..last (none
    // when first > last), cut around `focus` when too long.
    ShownMatchLine Row(const LineSpan &span, std::size_t a, std::size_t b, std::size_t first, std::size_t last,
                       std::size_t focus, int occurrence, bool matching) const
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_text.data());
        std::size_t from = a;
        std::size_t to = b;
        if (b - a > MatchListLines::kRowBytes) {
            // focus must not lie before a, as the subtraction is unsigned. In a line of 1000
            // bytes, a focus at 350 gives bytes 250 to 650, and a focus at 80 gives 0 to 400.
            from = focus - a > MatchListLines::kLeadBytes ? focus - MatchListLines::kLeadBytes : a;
            to = std::min(b, from + MatchListLines::kRowBytes);
            // Cut between characters, not inside one.
            for (int k = 0; k < 3 && from < to && IsContinuation(bytes[from]); ++k) {
                // A UTF-8 sequence has at most three such bytes, so the bound also limits the loss
                // when the bytes are not UTF-8.
                ++from;
            }
            for (int k = 0; k < 3 && to < b && to > from && IsContinuation(bytes[to]); ++k) {
                // Moves back to the first byte of the split character, which is then left out
                // whole.
                --to;
            }
        }
        std::vector<int> starts;
        std::vector<int> ends;
        for (std::size_t j = first; j <= last && first <= last; ++j) {
            const std::size_t s = std::clamp(m_ranges[j].Start, from, to);
            const std::size_t e = std::clamp(m_ranges[j].End, from, to);
            // Ranges wholly outside the cut clamp to nothing and get no mark.
            if (e > s) {
                starts.push_back(int(s - from));
                ends.push_back(int(e - from));
            }
        }
        ShownMatchLine row;
        row.Number = span.Number;
        row.Occurrence = occurrence;
        row.Matching = matching;
        const std::string_view slice = m_text.substr(from, to - from);
        // Only the file's first bytes lose a byte-order mark in the viewer.
        const bool keepMark = from > 0 && slice.substr(0, 3) == "\xEF\xBB\xBF";
        if (keepMark) {
            // Decoded without those three bytes, shown as the character.
            for (std::size_t k = 0; k < starts.size(); ++k) {
                starts[k] = std::max(starts[k] - 3, 0);
                ends[k] = std::max(ends[k] - 3, 0);
            }
        }
        // starts and ends go in as byte offsets into the slice and are used below as positions in
        // the decoded text.
        row.Text = Text::DecodeShownTextRanges(keepMark ? slice.substr(3) : slice, starts, ends);
        int shift = 0;
        if (keepMark) {
            row.Text.prepend(QChar(char16_t(0xFEFF)));
            ++shift;
        }
        if (from > a) {
            row.Text.prepend(kEllipsis);
            ++shift;
        }
        if (to < b) {
            row.Text.append(kEllipsis);
        }
        // Marks are flat pairs of start and end. Each character put in front moves them by one: 3
        // and 7 behind a leading ellipsis become 4 and 8.
        for (std::size_t k = 0; k < starts.size(); ++k) {
            row.Marks.push_back(starts[k] + shift);
            row.Marks.push_back(ends[k] + shift);
        }
        return row;
    }

    std::string_view m_text;
    const std::vector<ByteRange> &m_ranges;
    int m_context;
    bool m_binary;
    const std::function<bool()> &m_keepGoing;
    const MatchListLines::Sink &m_sink;
    MatchListLines::Rows m_rows;
    std::chrono::steady_clock::time_point m_batchStart;
    // Highest line number shown so far, 0 before the first row; it keeps context from repeating a
    // line.
    int64_t m_shownUpTo = 0;
    // Counts matching rows, which for binary bytes are stretches rather than lines.
    int m_matching = 0;
    bool m_full = false;
    // The line the context below continues from; it moves down with each context row.
    LineSpan m_after;
    int m_afterLeft = 0;
    int m_afterOccurrence = -1;
};

} // namespace

// A NUL after the probed bytes goes unnoticed, and the file is then treated as text.
bool MatchListLines::IsBinary(std::string_view bytes)
{
    const std::size_t n = std::min(bytes.size(), kBinaryProbe);
    return std::memchr(bytes.data(), '\0', n) != nullptr;
}

// Takes the bytes by value so that their memory can be released once they are decoded.
bool MatchListLines::Build(std::string bytes, const Text::Matcher &matcher, int context,
                           const std::function<bool()> &keepGoing, const Sink &sink)
{
    if (matcher.IsEmpty()) {
        return true;
    }
    std::vector<ByteRange> ranges;
    if (Text::IsRichText(bytes) || Text::IsUtf16Text(bytes)) {
        // Shown text that is not the file's bytes: marked on its characters,
        // as the viewer marks it.
        QString shown;
        if (Text::IsRichText(bytes)) {
            Text::RichText rich;
            if (!Text::ReadRtf(bytes, rich, keepGoing)) {
                return false;
            }
            shown = std::move(rich.Text);
        } else if (!Text::DecodeViewedText(bytes, keepGoing, shown)) {
            return false;
        }
        // Swapping with an empty string gives the memory back, so a big file is not held in
        // several forms during the search.
        std::string().swap(bytes);
        const std::string utf8 = shown.toStdString();
        QString().swap(shown);
        matcher.FindAllInText(utf8, ranges);
        // The ranges are offsets into utf8, so the rows must be cut from it too. Decoded text is
        // never handled as binary, though UTF-16 bytes often hold NULs.
        return RowMaker(utf8, ranges, context, false, keepGoing, sink).Run();
    }
    matcher.FindAll(bytes, ranges);
    return RowMaker(bytes, ranges, context, IsBinary(bytes), keepGoing, sink).Run();
}

bool MatchListLines::BuildForFile(const std::string &nativePath, const Text::Matcher &matcher,
                                  DocumentReader *documents, int context, const std::function<bool()> &keepGoing,
                                  const Sink &sink)
{
    struct stat st {};
    const Platform::FileDescriptor fd(Platform::OpenRegularFile(nativePath, st));
    if (!fd.IsOpen()) {
        return true;
    }
    if (documents) {
        std::string text;
        switch (documents->ReadOpen(fd.Get(), st, text, keepGoing)) {
        case DocumentReader::Outcome::Text:
            return Build(std::move(text), matcher, context, keepGoing, sink);
        case DocumentReader::Outcome::Stopped:
            return false;
        case DocumentReader::Outcome::Unreadable:
        case DocumentReader::Outcome::NotDocument:
            break;   // the viewer shows its bytes
        }
    }
    const std::size_t size = std::size_t(std::min<int64_t>(st.st_size, int64_t(kMaxBytes)));
    std::string bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        // Asked only once something has been read, so the first step always runs.
        if (!bytes.empty() && keepGoing && !keepGoing()) {
            return false;
        }
        const std::size_t have = bytes.size();
        const std::size_t step = std::min(kReadStep, size - have);
        bytes.resize(have + step);
        bool failed = false;
        const std::size_t got = Platform::ReadFully(fd.Get(), bytes.data() + have, step, int64_t(have), &failed);
        // Drops the zero bytes that resize added beyond what was really read.
        bytes.resize(have + got);
        // A failed or short read ends the loop, and the bytes read so far are still searched.
        if (failed || got < step) {
            break;
        }
    }
    return Build(std::move(bytes), matcher, context, keepGoing, sink);
}
