#pragma once

#include <QString>

#include <functional>
#include <string_view>
#include <vector>

// How the viewer turns a plain file's bytes into the text it shows.
namespace Text {

// Text of a plain file for the viewer, decoded sequence by sequence so every
// byte stays visible and keeps its place: valid UTF-8 sequences as UTF-8,
// every other byte as its own code-page-1252 character (the five bytes 1252
// leaves undefined as U+FFFD), control bytes as their visible symbols
// (U+2400 + byte, U+2421 for DEL); tab stays a tab, and CR LF, lone CR and LF
// each end a line as one "\n". A leading UTF-8 byte-order mark is dropped.
//
// When `starts` is given, it holds sorted, non-overlapping matches of
// `byteLength` bytes as byte offsets; they become character positions in the
// result, and `ends` (when given) receives where each match ends. A match
// edge inside a sequence widens the match to the whole sequence.
QString DecodeShownText(std::string_view bytes, std::vector<int> *starts = nullptr,
                        int byteLength = 0, std::vector<int> *ends = nullptr);

// The same with a byte end for each match: `starts` and `ends` hold sorted,
// non-overlapping byte ranges and become character ranges of the result.
QString DecodeShownTextRanges(std::string_view bytes, std::vector<int> &starts,
                              std::vector<int> &ends);

// The same in steps for a big text: `keepGoing` is asked every few
// megabytes. False when it said stop (`text` is then unspecified).
// everyByteCp1252: every byte above ASCII as its code page 1252 character,
// valid UTF-8 or not (a file "Any encoding" reads as code page 1252).
bool DecodeShownTextRanges(std::string_view bytes, std::vector<int> &starts, std::vector<int> &ends,
                           const std::function<bool()> &keepGoing, QString &text, bool everyByteCp1252 = false);
// The same for matches of `byteLength` bytes each (DecodeShownText), in steps.
bool DecodeShownText(std::string_view bytes, std::vector<int> &starts, int byteLength,
                     std::vector<int> &ends, const std::function<bool()> &keepGoing, QString &text);

// True when the viewer shows the bytes as UTF-16 text (they begin with its
// byte-order mark); such text is marked on its characters, not its bytes.
bool IsUtf16Text(std::string_view bytes);

// Text of a file that is not rich text, for display: UTF-16 with its
// byte-order mark, else decoded sequence by sequence (DecodeShownText).
QString DecodeViewedText(std::string_view bytes);
// The same in steps (see DecodeShownTextRanges).
bool DecodeViewedText(std::string_view bytes, const std::function<bool()> &keepGoing, QString &text);

} // namespace Text
