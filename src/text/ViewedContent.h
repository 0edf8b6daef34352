#pragma once

#include "text/Matcher.h"
#include "text/PieceIndex.h"
#include "text/RtfReader.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Text {

// What the viewer shows for a file: its text (with formats for rich text)
// and the marked occurrences of the find text, as character ranges.
struct ViewedContent {
    RichText Content;
    std::vector<int> Starts;  // sorted, not overlapping
    std::vector<int> Ends;    // empty: every mark is Length characters long
    int Length = 0;
    // Where the text's lines and cut stretches start, for the view.
    PieceIndex Pieces;
};

// Builds the shown text of a file's bytes with every match of the matcher
// marked: rich text and UTF-16 text are marked on their characters (matched
// as decoded text), everything else where the content test finds the bytes.
// `bytes` is released as soon as it is decoded, so a big file is held once.
// The work goes in steps of a few milliseconds; `keepGoing` is asked between
// them (a search with match options runs on a thread of its own meanwhile,
// `keepGoing` asked every few milliseconds until it ends). Returns false
// when `keepGoing` said to stop. Throws std::bad_alloc when the text does
// not fit in memory.
bool BuildViewedContent(std::string bytes, const Matcher &matcher,
                        const std::function<bool()> &keepGoing, ViewedContent &out);
// The same for the exact find text (the defaults).
bool BuildViewedContent(std::string bytes, std::string_view findText,
                        const std::function<bool()> &keepGoing, ViewedContent &out);

// Every match of the matcher in a shown text, as character ranges.
void MarkShownText(const QString &text, const Matcher &matcher, std::vector<int> &starts,
                   std::vector<int> &ends);

// Start offsets of every non-overlapping occurrence of `needle` in `bytes`,
// left to right, matched byte for byte as the content search matches.
std::vector<int> FindByteOccurrences(std::string_view bytes, std::string_view needle);

// Start positions of every non-overlapping, case-sensitive occurrence of
// `text` in `shown`, left to right.
std::vector<int> FindTextOccurrences(const QString &shown, const QString &text);

} // namespace Text
