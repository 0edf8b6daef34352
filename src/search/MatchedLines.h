#pragma once

#include "search/FindOutput.h"
#include "search/ReadFailure.h"
#include "text/Matcher.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class DocumentReader;
struct stat;

// The lines of a found file that hold a match, and how many matches it
// holds, for `--find --lines` and `--count`: the matches are the matcher's
// (Matcher::FindAll), exactly what made the file match.
//
// - A document (with a reader) is searched in its text, a UTF-16 file with
//   its byte-order mark (with "any encoding") in its decoded text, as the
//   content test does; every other file in its bytes.
// - Lines end at LF, as grep counts them; a CR before the LF is no part of
//   the line. Every line a match touches is given once.
// - A line is shown as the viewer shows it (DecodeShownText): UTF-8 as it
//   is, every other byte as its code page 1252 character, control bytes as
//   their visible symbols; so binary files give lines that are text too, and
//   no byte of a file reaches a terminal as a control.
// - A file over kWindow bytes is read in windows cut at line ends; a match
//   that would run across such a cut is not found.
class MatchedLines
{
public:
    static constexpr std::size_t kWindow = std::size_t(64) << 20;

    enum class Outcome { Found, None, CutShort, Unreadable, Stopped };

    // documents: the reader of "inside documents", else null.
    MatchedLines(const Text::Matcher &matcher, DocumentReader *documents);

    // The file at a native path (a regular file, never anything else).
    // lines only when wanted; count always. Found when count > 0.
    Outcome Of(const std::string &nativePath, bool wantLines, std::vector<FindOutput::Line> &lines,
               int64_t &count, const std::function<bool()> &keepGoing);
    // The same for a regular file open at fd (read from its start), st its
    // fstat: a search's worker counts the files it found so.
    Outcome OfOpen(int fd, const struct stat &st, bool wantLines, std::vector<FindOutput::Line> &lines,
                   int64_t &count, const std::function<bool()> &keepGoing);

    // The matching lines of bytes already in memory (text: decoded UTF-8,
    // matched as text), numbered from firstLine; the number of the line
    // after the bytes' last line end comes back in nextLine.
    Outcome OfBytes(std::string_view bytes, bool text, int64_t firstLine, bool wantLines,
                    std::vector<FindOutput::Line> &lines, int64_t &count, int64_t *nextLine = nullptr) const;

    // Why the last Of gave Unreadable.
    ReadFailure Failure() const { return m_failure; }

    // One line's bytes as shown (see above).
    static std::string ShownLine(std::string_view bytes);

    // Where lines end: at LF as grep counts them (a CR before the LF is no
    // part of the line), or as the viewer ends them (LF, CR LF and a lone CR).
    enum class LineEnds { Lf, Viewer };
    // A line of bytes: [Start, End) its text, Next where the next line
    // begins (the size of the bytes after the last line).
    struct LineSpan {
        int64_t Number = 0;
        std::size_t Start = 0;
        std::size_t End = 0;
        std::size_t Next = 0;
    };
    // Calls `each` once for every line the sorted, non-overlapping ranges
    // touch, in order, with the indexes of the first and last range touching
    // it; lines are numbered from firstLine. `each` returns false to stop.
    // The one place that says which lines a match is on: `--lines`, the
    // counts and the matching-lines pane all go through it.
    static void TouchedLines(std::string_view bytes, const std::vector<Text::ByteRange> &ranges, LineEnds ends,
                             int64_t firstLine,
                             const std::function<bool(const LineSpan &line, std::size_t first, std::size_t last)> &each);
    // The line before / after a line (false when it is the first / last).
    static bool LineBefore(std::string_view bytes, const LineSpan &line, LineEnds ends, LineSpan &before);
    static bool LineAfter(std::string_view bytes, const LineSpan &line, LineEnds ends, LineSpan &after);

private:
    const Text::Matcher &m_matcher;
    DocumentReader *m_documents;
    ReadFailure m_failure = ReadFailure::None;
};
