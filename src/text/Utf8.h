#pragma once

#include <cstddef>

// The one UTF-8 validator: file names, shown text and the matcher all agree
// on which bytes form a character.
namespace Text {

// Length of the valid UTF-8 sequence at p (1 to 4), 0 when there is none.
// Overlong forms, surrogates and code points past U+10FFFF are not valid; a
// sequence cut off by the end (fewer than `left` bytes) is not valid either.
inline int Utf8SequenceLength(const unsigned char *p, size_t left)
{
    const auto cont = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    const unsigned char b = p[0];
    if (b < 0x80) {
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        return left >= 2 && cont(p[1]) ? 2 : 0;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (left < 3 || !cont(p[1]) || !cont(p[2])) {
            return 0;
        }
        if ((b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] > 0x9F)) {
            return 0;
        }
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (left < 4 || !cont(p[1]) || !cont(p[2]) || !cont(p[3])) {
            return 0;
        }
        if ((b == 0xF0 && p[1] < 0x90) || (b == 0xF4 && p[1] > 0x8F)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

// Code point of a valid sequence of `len` bytes (as Utf8SequenceLength gave).
inline char32_t Utf8CodePoint(const unsigned char *p, int len)
{
    switch (len) {
    case 1:
        return p[0];
    case 2:
        return (char32_t(p[0] & 0x1F) << 6) | char32_t(p[1] & 0x3F);
    case 3:
        return (char32_t(p[0] & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | char32_t(p[2] & 0x3F);
    default:
        return (char32_t(p[0] & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12)
            | (char32_t(p[2] & 0x3F) << 6) | char32_t(p[3] & 0x3F);
    }
}

// True when all the bytes are valid UTF-8.
bool IsValidUtf8(const char *data, size_t size);

// Appends the UTF-8 form of a code point (below U+110000, no surrogate).
template <class Out>
void AppendUtf8(Out &out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

} // namespace Text
