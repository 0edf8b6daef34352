/*
 * Decides which single encoding a run of bytes is read in, and turns UTF-16 into UTF-8 for
 * matching. EncodingOf tries byte-order marks, then the distribution of zero bytes, then UTF-8
 * validity, and falls back to code page 1252. DecodeUtf16 takes the encoding found and can record,
 * for each output byte, the input offset behind it, which lets a caller map a match back to the
 * file.
 */
#include "text/FileEncoding.h"

#include "text/Utf8.h"

#include <algorithm>

namespace Text {

namespace {

constexpr std::size_t kShapeBytes = std::size_t(64) << 10;

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Bytes this many or more may be a window of a big file, whose edges can
// cut a sequence; a smaller file's cannot (a 1252 text may end in "\xE9").
constexpr std::size_t kWindowBytes = std::size_t(1) << 20;

// Valid UTF-8 but, in a window, for a sequence cut by either edge.
bool IsUtf8AllowingCutEdges(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t n = bytes.size();
    if (n < kWindowBytes) {
        return IsValidUtf8(bytes.data(), n);
    }
    std::size_t i = 0;
    // A sequence cut by the window's start leaves at most 3 continuation bytes, as the longest
    // sequence has 4.
    while (i < n && i < 3 && IsContinuation(p[i])) {
        ++i;
    }
    while (i < n) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int len = Utf8SequenceLength(p + i, n - i);
        if (len == 0) {
            // Cut by the end: a lead byte and what follows of it.
            if (n - i < 4 && p[i] >= 0xC2 && p[i] <= 0xF4) {
                // E2 82 at the very end wants 3 bytes and has 2, so it counts as cut; E2 82 41 has
                // 3 and is invalid.
                const std::size_t want = p[i] >= 0xF0 ? 4 : p[i] >= 0xE0 ? 3 : 2;
                bool cut = n - i < want;
                for (std::size_t k = i + 1; k < n && cut; ++k) {
                    cut = IsContinuation(p[k]);
                }
                return cut;
            }
            return false;
        }
        i += std::size_t(len);
    }
    return true;
}

FileEncoding Utf16Shape(std::string_view bytes)
{
    const std::size_t n = std::min(bytes.size(), kShapeBytes) & ~std::size_t(1);
    if (n < 4) {
        return FileEncoding::Utf8;
    }
    std::size_t even = 0;
    std::size_t odd = 0;
    for (std::size_t i = 0; i < n; i += 2) {
        even += bytes[i] == '\0' ? 1 : 0;
        odd += bytes[i + 1] == '\0' ? 1 : 0;
    }
    const std::size_t units = n / 2;
    // Eight units of Latin text as UTF-16LE give odd = 8 and even = 0 and pass; a block of zeros
    // gives odd = even and fails both tests.
    if (odd * 16 >= units && even * 4 <= odd) {
        return FileEncoding::Utf16Le;
    }
    if (even * 16 >= units && odd * 4 <= even) {
        return FileEncoding::Utf16Be;
    }
    return FileEncoding::Utf8;   // no UTF-16 shape
}

} // namespace

FileEncoding EncodingOf(std::string_view bytes)
{
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        return FileEncoding::Utf16Le;
    }
    if (bytes.substr(0, 2) == "\xFE\xFF") {
        return FileEncoding::Utf16Be;
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        return FileEncoding::Utf8;
    }
    // This has to come before the UTF-8 test: zero bytes are valid UTF-8, so unmarked UTF-16 of
    // ASCII text would pass there.
    const FileEncoding shape = Utf16Shape(bytes);
    if (shape != FileEncoding::Utf8) {
        return shape;
    }
    return IsUtf8AllowingCutEdges(bytes) ? FileEncoding::Utf8 : FileEncoding::Cp1252;
}

void DecodeUtf16(std::string_view bytes, FileEncoding encoding, std::string &utf8, std::vector<uint32_t> *source)
{
    utf8.clear();
    if (source) {
        source->clear();
    }
    const bool big = encoding == FileEncoding::Utf16Be;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    if (n >= 2 && ((p[0] == 0xFF && p[1] == 0xFE && !big) || (p[0] == 0xFE && p[1] == 0xFF && big))) {
        i = 2;
    }
    utf8.reserve(n - i);
    const auto unit = [&](std::size_t at) {
        return big ? char16_t((p[at] << 8) | p[at + 1]) : char16_t(p[at] | (p[at + 1] << 8));
    };
    while (i < n) {
        const std::size_t from = i;
        char32_t cp = 0xFFFD;
        if (i + 2 <= n) {
            const char16_t u = unit(i);
            i += 2;
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. When no low surrogate
            // follows, i has moved by one unit only, so the next unit is read on its own.
            if (u >= 0xD800 && u <= 0xDBFF && i + 2 <= n) {
                const char16_t low = unit(i);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
                    i += 2;
                }
            } else if (u < 0xD800 || u > 0xDFFF) {
                cp = u;
            }
        } else {
            i = n;   // a cut last unit
        }
        const std::size_t before = utf8.size();
        AppendUtf8(utf8, cp);
        if (source) {
            source->insert(source->end(), utf8.size() - before, uint32_t(from));
        }
    }
    // The closing entry lets the end of a match that reaches the end of the text be looked up like
    // other offsets.
    if (source) {
        source->push_back(uint32_t(n));
    }
}

} // namespace Text
