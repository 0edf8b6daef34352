#pragma once

#include <QString>
#include <string>
#include <string_view>

// 8-bit texts are bytes as the file system gives them; QString only for show.
namespace Platform {

// Bytes to a QString for display (locale encoding, i.e. UTF-8; invalid bytes
// shown as replacement characters). Never round-trip a path through this.
QString ToQString(std::string_view bytes);
// Typed text to bytes in the locale encoding.
std::string FromQString(const QString &text);

// Value of a hexadecimal digit (either case), -1 for any other byte.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace Platform

#include <vector>

namespace Platform {

// Windows code page 1252 (the default RTF code page): every byte is one
// character, the five bytes that 1252 leaves undefined map to the C1 controls.
QChar Cp1252ToUnicode(unsigned char byte);
QString DecodeCp1252(std::string_view bytes);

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

} // namespace Platform
