#pragma once

#include "text/Matcher.h"
#include "text/ShownMatchLine.h"

#include <functional>
#include <string>
#include <vector>

class DocumentReader;

// The rows of the matching-lines pane for one file: every line the viewer
// would mark an occurrence on, with context lines around, in the viewer's
// shown text so the marks and their order are the viewer's own.
//
// - The text is what the viewer shows: a document's text (with a reader),
//   rich text and UTF-16 as decoded (matched on their characters), every
//   other file in its bytes, decoded sequence by sequence (UTF-8, else code
//   page 1252, control bytes as symbols).
// - Lines end where the viewer ends them: LF, CR LF and a lone CR.
// - A binary file (a NUL in its first kBinaryProbe bytes) has no lines to
//   speak of: a row is the stretch of printable bytes around a hit, on the
//   viewer's line that holds it, without context.
// - A row longer than kRowBytes is cut around its first occurrence, "…"
//   where it was cut.
// - After kMaxMatchingLines matching rows a "…" row ends the list.
class MatchListLines
{
public:
    static constexpr int kMaxMatchingLines = 1000;
    static constexpr int kMaxContext = 9;
    static constexpr std::size_t kRowBytes = 400;
    static constexpr std::size_t kLeadBytes = 100;   // kept before a cut row's first occurrence
    static constexpr std::size_t kBinaryProbe = 8192;
    // Larger files are not read past this (the viewer shows none larger).
    static constexpr std::size_t kMaxBytes = std::size_t(256) << 20;

    using Rows = std::vector<Text::ShownMatchLine>;
    // Rows handed on as they are made, in order.
    using Sink = std::function<void(Rows &&rows)>;

    // The rows of `bytes` (a file's bytes or a document's text). keepGoing
    // is asked between rows; false: stopped. The sink gets the first rows
    // at once, then batches.
    static bool Build(std::string bytes, const Text::Matcher &matcher, int context,
                      const std::function<bool()> &keepGoing, const Sink &sink);
    // The same for a regular file at a native path (never anything else);
    // documents: the reader of "inside documents", else null.
    static bool BuildForFile(const std::string &nativePath, const Text::Matcher &matcher, DocumentReader *documents,
                             int context, const std::function<bool()> &keepGoing, const Sink &sink);
    // Whether the bytes count as a binary file here.
    static bool IsBinary(std::string_view bytes);
};
