// Text::Matcher against slow oracles. Input: one byte of options, the find
// text up to the first newline (at most 24 bytes), then the haystack.
// - Every literal and regular expression is compared with PCRE2 without JIT
//   run over the whole haystack (no prefilter, no windows): same matches.
// - An ASCII find text without k or s, match case off, is also compared
//   with a plain folded search.
// - The content test agrees with the viewer's marks: Contains says Match
//   exactly when FindAll finds something.
#include "FuzzCheck.h"

#include "text/Ascii.h"
#include "text/Matcher.h"
#include "text/Utf8.h"

// pcre2.h needs this defined before it is included: 8 makes the unsuffixed names such as
// pcre2_compile mean the 8-bit library, so every offset counts bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Turns a literal into a pattern that matches just that text: "a.b" becomes "a\x2eb". Bytes from
// 0x80 up are copied raw, because under PCRE2_UTF an escape such as \xc3 would name the code point
// U+00C3 and not one byte of a sequence.
std::string Escape(const std::string &text)
{
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 || std::isalnum(c)) {
            out.push_back(ch);
        } else {
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

// All non-empty matches, left to right, by the interpreter over everything.
bool Oracle(const std::string &pattern, uint32_t flags, const std::string &hay,
            std::vector<Text::ByteRange> &out)
{
    int code = 0;
    PCRE2_SIZE at = 0;
    pcre2_compile_context *cc = pcre2_compile_context_create(nullptr);
    // Under PCRE2_MULTILINE this makes ^ and $ take CR, LF and CRLF alike as line ends.
    pcre2_set_newline(cc, PCRE2_NEWLINE_ANYCRLF);
    pcre2_code *re = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags,
                                   &code, &at, cc);
    pcre2_compile_context_free(cc);
    if (!re) {
        return false;
    }
    // One offset pair is enough, as only the whole match is read. A pattern with groups then makes
    // pcre2_match return 0, which still counts as a match below.
    pcre2_match_data *md = pcre2_match_data_create(1, nullptr);
    pcre2_match_context *mc = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(mc, 5'000'000);
    pcre2_set_depth_limit(mc, 20'000);
    // The unit is KiB, so this is 64 MiB. Running into any of the three limits gives a negative
    // code, and the comparison is dropped.
    pcre2_set_heap_limit(mc, 64 * 1024);
    bool ok = true;
    std::size_t pos = 0;
    while (pos <= hay.size()) {
        // The whole haystack is passed with a start offset, not a substring, so that lookbehinds
        // and ^ still see the bytes before pos.
        const int rc = pcre2_match(re, reinterpret_cast<PCRE2_SPTR>(hay.data()), hay.size(), pos,
                                   PCRE2_NOTEMPTY, md, mc);
        if (rc == PCRE2_ERROR_NOMATCH) {
            break;
        }
        if (rc < 0) {
            ok = false;
            break;
        }
        const PCRE2_SIZE *ov = pcre2_get_ovector_pointer(md);
        if (ov[1] <= ov[0]) {
            ok = false;  // \K games: not compared
            break;
        }
        out.push_back({ov[0], ov[1]});
        pos = ov[1];
    }
    pcre2_match_context_free(mc);
    pcre2_match_data_free(md);
    pcre2_code_free(re);
    return ok;
}

// Matches do not overlap: "aa" in "aaa" gives only {0, 2}. An empty needle gives none.
std::vector<Text::ByteRange> FoldedOracle(const std::string &needle, const std::string &hay)
{
    std::vector<Text::ByteRange> out;
    const std::size_t n = needle.size();
    for (std::size_t i = 0; n > 0 && i + n <= hay.size();) {
        bool same = true;
        for (std::size_t k = 0; k < n && same; ++k) {
            same = Text::AsciiLower(static_cast<unsigned char>(hay[i + k]))
                == Text::AsciiLower(static_cast<unsigned char>(needle[k]));
        }
        if (same) {
            out.push_back({i, i + n});
            i += n;
        } else {
            ++i;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    const uint8_t bits = data[0];
    const std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t nl = rest.find('\n');
    // The newline's position is also the length of the find text, so 0 means an empty one.
    if (nl == std::string::npos || nl == 0 || nl > 24) {
        return 0;
    }
    const std::string find = rest.substr(0, nl);
    const std::string hay = rest.substr(nl + 1);
    Text::MatchOptions o;
    // Bit 0 switches match case off: bits 5 is a caseless regular expression.
    o.MatchCase = !(bits & 1);
    o.WholeWord = bits & 2;
    o.RegularExpression = bits & 4;
    o.AnyEncoding = bits & 8;

    const Text::Matcher m(find, o);
    if (!m.IsValid()) {
        FUZZ_CHECK(o.RegularExpression);
        FUZZ_CHECK(m.Contains(hay) == Text::MatchOutcome::NoMatch);
        return 0;
    }
    std::vector<Text::ByteRange> got;
    const Text::MatchOutcome all = m.FindAll(hay, got);
    const Text::MatchOutcome one = m.Contains(hay);
    const bool bom = hay.size() >= 2 && ((hay[0] == '\xFF' && hay[1] == '\xFE') || (hay[0] == '\xFE' && hay[1] == '\xFF'));
    if (all != Text::MatchOutcome::CutShort && one != Text::MatchOutcome::CutShort && !(o.AnyEncoding && bom)) {
        FUZZ_CHECK((one == Text::MatchOutcome::Match) == !got.empty());
    }
    for (std::size_t i = 0; i < got.size(); ++i) {
        FUZZ_CHECK(got[i].Start < got[i].End && got[i].End <= hay.size());
        // Equality is allowed, since one match may begin where the last one ended.
        FUZZ_CHECK(i == 0 || got[i - 1].End <= got[i].Start);
    }
    if (o.AnyEncoding || all == Text::MatchOutcome::CutShort) {
        return 0;  // the extra forms have no independent oracle here
    }

    const bool utf8 = Text::IsValidUtf8(find.data(), find.size());
    std::string pattern;
    uint32_t flags = 0;
    if (o.RegularExpression) {
        // The inner group keeps both guards around every alternative: without it, "a|b" would
        // guard only the left of a and the right of b.
        pattern = o.WholeWord ? "(?<!\\w)(?:" + find + ")(?!\\w)" : find;
        flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_UCP | PCRE2_MULTILINE;
    } else {
        pattern = Escape(find);
        if (o.WholeWord) {
            pattern = "(?<!\\w)(?:" + pattern + ")(?!\\w)";
        }
        // A find text that is not valid UTF-8 would not compile under PCRE2_UTF, so it is matched
        // byte by byte.
        flags = utf8 ? (PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | (o.WholeWord ? PCRE2_UCP : 0)) : 0;
    }
    if (!o.MatchCase) {
        flags |= PCRE2_CASELESS;
    }
    std::vector<Text::ByteRange> want;
    // On false, want may hold only the first matches and must not be compared.
    if (Oracle(pattern, flags, hay, want)) {
        FUZZ_CHECK(got == want);
    }

    bool plainAscii = !o.MatchCase && !o.WholeWord && !o.RegularExpression;
    for (const char c : find) {
        const auto u = static_cast<unsigned char>(c);
        // Unicode caseless matching also pairs k with U+212A and s with U+017F, which a bytewise
        // ASCII fold cannot find.
        plainAscii = plainAscii && u < 0x80 && Text::AsciiLower(u) != 'k' && Text::AsciiLower(u) != 's';
    }
    if (plainAscii) {
        FUZZ_CHECK(got == FoldedOracle(find, hay));
    }
    return 0;
}
