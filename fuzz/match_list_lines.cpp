// The lines a match touches and the rows of the matching-lines pane, on any
// bytes. Input: one byte of options (bit 0 match case off, bit 1 regular
// expression, bits 2-5 the context), the find text up to the first newline
// (at most 16 bytes), then the file's bytes.
// - TouchedLines gives each touched line once, in order, numbered as a
//   plain count of the line ends before it says, in both kinds of line end.
// - The rows: line numbers never go back, marks lie inside their row's text
//   in order, at most kMaxMatchingLines matching rows, occurrences in range
//   and not going back, a row's text never longer than a cut row can be.
#include "FuzzCheck.h"

#include "platform/FileProbe.h"
#include "search/DocumentReader.h"
#include "search/MatchListLines.h"
#include "search/MatchedLines.h"
#include "text/Matcher.h"
#include "text/RtfReader.h"
#include "text/ShownText.h"

#include <cstdint>
#include <string>
#include <vector>

// The harness reads no file and no document: what the two sources need of
// them, stubbed.
DocumentReader::Outcome DocumentReader::ReadOpen(int, const struct stat &, std::string &,
                                                 const std::function<bool()> &)
{
    return Outcome::NotDocument;
}

int Platform::OpenRegularFile(const std::string &, struct stat &)
{
    return -1;
}

namespace {

// The number of the line holding position at: 1 + the line ends before it.
int64_t PlainLineOf(const std::string &bytes, std::size_t at, MatchedLines::LineEnds ends)
{
    int64_t line = 1;
    for (std::size_t i = 0; i < at && i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++line;
        } else if (bytes[i] == '\r' && ends == MatchedLines::LineEnds::Viewer
                   && !(i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            ++line;
        }
    }
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    const uint8_t flags = data[0];
    const std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t nl = rest.find('\n');
    if (nl == std::string::npos || nl == 0 || nl > 16) {
        return 0;
    }
    Text::MatchOptions options;
    options.MatchCase = (flags & 1) == 0;
    options.RegularExpression = (flags & 2) != 0;
    const int context = (flags >> 2) & 15;
    const Text::Matcher matcher(rest.substr(0, nl), options);
    const std::string bytes = rest.substr(nl + 1);

    std::vector<Text::ByteRange> ranges;
    matcher.FindAll(bytes, ranges);
    for (const MatchedLines::LineEnds ends : {MatchedLines::LineEnds::Lf, MatchedLines::LineEnds::Viewer}) {
        int64_t last = 0;
        std::size_t lastRange = 0;
        MatchedLines::TouchedLines(bytes, ranges, ends, 1,
                                   [&](const MatchedLines::LineSpan &span, std::size_t first, std::size_t end) {
                                       FUZZ_CHECK(span.Number > last);
                                       FUZZ_CHECK(first <= end && end < ranges.size());
                                       FUZZ_CHECK(first >= lastRange);
                                       FUZZ_CHECK(span.Start <= span.End && span.End <= span.Next);
                                       FUZZ_CHECK(span.Next <= bytes.size());
                                       FUZZ_CHECK(PlainLineOf(bytes, span.Start, ends) == span.Number);
                                       last = span.Number;
                                       lastRange = first;
                                       return true;
                                   });
        if (!ranges.empty()) {
            FUZZ_CHECK(last == PlainLineOf(bytes, ranges.back().End > ranges.back().Start
                                                       ? ranges.back().End - 1
                                                       : ranges.back().Start,
                                           ends)
                       || bytes.empty());
        }
    }

    const bool decoded = Text::IsRichText(bytes) || Text::IsUtf16Text(bytes);
    MatchListLines::Rows rows;
    MatchListLines::Build(bytes, matcher, context, {}, [&](MatchListLines::Rows &&batch) {
        rows.insert(rows.end(), batch.begin(), batch.end());
    });
    int64_t lastNumber = 0;
    int lastOccurrence = -1;
    int matching = 0;
    for (const Text::ShownMatchLine &row : rows) {
        if (row.Number > 0) {
            FUZZ_CHECK(row.Number >= lastNumber);
            lastNumber = row.Number;
        }
        FUZZ_CHECK(row.Marks.size() % 2 == 0);
        int at = 0;
        for (std::size_t k = 0; k < row.Marks.size(); ++k) {
            FUZZ_CHECK(row.Marks[k] >= at && row.Marks[k] <= row.Text.size());
            at = row.Marks[k];
        }
        FUZZ_CHECK(row.Text.size() <= qsizetype(MatchListLines::kRowBytes) + 3);
        if (row.Matching) {
            ++matching;
            // Rich text and UTF-16 are matched in their decoded text.
            FUZZ_CHECK(row.Occurrence >= 0 && (decoded || std::size_t(row.Occurrence) < ranges.size()));
            FUZZ_CHECK(row.Occurrence >= lastOccurrence);
            lastOccurrence = row.Occurrence;
        }
    }
    FUZZ_CHECK(matching <= MatchListLines::kMaxMatchingLines);
    return 0;
}
