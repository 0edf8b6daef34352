// Platform::MatchesMask against a plain reference matcher: both texts are cut
// into characters (UTF-8 sequences; any other byte is a character of its
// own), folded, and matched by the textbook table over (name, mask)
// prefixes. Input: mask, a NUL byte, name.
#include "FuzzCheck.h"

#include "platform/DirList.h"

#include <QChar>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A byte that is not part of a valid sequence stands for itself, kept apart
// from every real character.
constexpr char32_t kStrayBase = 0x110000;

// Length of the valid UTF-8 sequence at s[i] (its code point in cp), 0 when
// there is none.
size_t sequenceLength(const std::string &s, size_t i, char32_t &cp)
{
    const unsigned char b = static_cast<unsigned char>(s[i]);
    size_t len;
    char32_t min;
    if (b < 0x80) {
        cp = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        len = 2;
        min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3;
        min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) {
        return 0;
    }
    cp = b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

std::vector<char32_t> characters(const std::string &s)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const size_t len = sequenceLength(s, i, cp);
        if (len == 0) {
            out.push_back(kStrayBase + static_cast<unsigned char>(s[i]));
            ++i;
            continue;
        }
        out.push_back(QChar::toCaseFolded(cp));
        i += len;
    }
    return out;
}

bool referenceMatch(const std::string &name, const std::string &mask)
{
    if (mask == "*.*") {
        return true;
    }
    const std::vector<char32_t> n = characters(name);
    const std::vector<char32_t> m = characters(mask);
    // ok[j]: the first i characters of the name match the first j of the mask.
    std::vector<char> ok(m.size() + 1, 0), next(m.size() + 1, 0);
    ok[0] = 1;
    for (size_t j = 1; j <= m.size(); ++j) {
        ok[j] = ok[j - 1] && m[j - 1] == U'*';
    }
    for (size_t i = 1; i <= n.size(); ++i) {
        next[0] = 0;
        for (size_t j = 1; j <= m.size(); ++j) {
            const char32_t mc = m[j - 1];
            if (mc == U'*') {
                next[j] = next[j - 1] || ok[j];
            } else {
                next[j] = ok[j - 1] && (mc == U'?' || mc == n[i - 1]);
            }
        }
        ok.swap(next);
    }
    return ok[m.size()] != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The reference is quadratic; real names and masks are short.
    if (size > 600) {
        return 0;
    }
    const std::string input(reinterpret_cast<const char *>(data), size);
    const size_t cut = input.find('\0');
    const std::string mask = input.substr(0, cut);
    const std::string name = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    const bool got = Platform::MatchesMask(name, mask);
    const bool want = referenceMatch(name, mask);
    if (got != want) {
        std::fprintf(stderr, "mask \"%s\" name \"%s\": MatchesMask %d, reference %d\n",
                     mask.c_str(), name.c_str(), int(got), int(want));
    }
    FUZZ_CHECK(got == want);
    return 0;
}
