/*
 * Finds a text or regular expression in bytes or in UTF-8 text, and reports whether it occurs or
 * where. The constructor compiles what the options need and picks the cheapest route: a plain byte
 * search, a SIMD search for an ASCII run whose neighbourhood PCRE2 then judges, or PCRE2 over the
 * whole input, if possible only after a required literal was seen. Run chooses the encoding;
 * UTF-16 and code page 1252 are converted to UTF-8 first and the ranges mapped back to the
 * original bytes. Searching changes no member, and PCRE2's working memory belongs to the thread.
 */
#include "text/Matcher.h"

#include "text/Ascii.h"
#include "text/Cp1252.h"
#include "text/FileEncoding.h"
#include "text/ShownText.h"
#include "text/Utf8.h"

// Must stand before the include: it maps the generic PCRE2 names to their 8-bit versions, whose
// offsets count bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <QChar>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <set>

namespace Text {

namespace {

// Limits that end a runaway pattern such as (a+)+$ over a long line quickly;
// real patterns over real text stay far below them. The match limit counts
// per start position, so a big file alone never reaches it.
constexpr uint32_t kMatchLimit = 5'000'000;
constexpr uint32_t kDepthLimit = 20'000;
constexpr uint32_t kHeapLimitKiB = 64 * 1024;

constexpr std::size_t kNone = std::size_t(-1);

// What one thread needs to run any compiled pattern: the compiled code is
// shared read-only, these are not.
struct ThreadMatch {
    pcre2_match_data *Data = nullptr;
    pcre2_match_context *Context = nullptr;
    pcre2_jit_stack *Stack = nullptr;

    ThreadMatch()
    {
        Data = pcre2_match_data_create(1, nullptr);  // the whole match is all we read
        Context = pcre2_match_context_create(nullptr);
        pcre2_set_match_limit(Context, kMatchLimit);
        pcre2_set_depth_limit(Context, kDepthLimit);
        pcre2_set_heap_limit(Context, kHeapLimitKiB);
        // Starts at 32 KiB and may grow to 8 MiB. If it cannot be created, the context is left
        // alone and JIT code uses its small default stack, so deep patterns reach their limit
        // sooner.
        Stack = pcre2_jit_stack_create(32 * 1024, 8 * 1024 * 1024, nullptr);
        if (Stack) {
            pcre2_jit_stack_assign(Context, nullptr, Stack);
        }
    }
    ~ThreadMatch()
    {
        pcre2_match_data_free(Data);
        pcre2_match_context_free(Context);
        pcre2_jit_stack_free(Stack);
    }
    ThreadMatch(const ThreadMatch &) = delete;
    ThreadMatch &operator=(const ThreadMatch &) = delete;
};

// Built at a thread's first match and freed when the thread ends. The next match on the same
// thread overwrites Data, so offsets must be copied out before matching again.
ThreadMatch &PerThread()
{
    thread_local ThreadMatch t;
    return t;
}

bool IsAsciiLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// ASCII letters whose case partners include a character outside ASCII
// (KELVIN SIGN for k, LONG S for s): a folded match may hold more bytes.
bool HasWideCasePartner(unsigned char c)
{
    const unsigned char l = AsciiLower(c);
    return l == 'k' || l == 's';
}

// The literal as a pattern: ASCII punctuation escaped, everything else as is.
std::string EscapeLiteral(std::string_view text)
{
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 2);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 || (c >= '0' && c <= '9') || IsAsciiLetter(c)) {
            out.push_back(ch);
        } else {
            // Two hex digits are the most this escape takes, so "a.b" becomes "a\x2eb" and the b
            // after it is not read as a third digit.
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

// Needs valid UTF-8: a sequence length of 0 would leave i where it is and the loop would not end.
// The constructor tests the text before it takes this path.
std::vector<char32_t> CodePoints(std::string_view utf8)
{
    std::vector<char32_t> out;
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const int len = Utf8SequenceLength(p + i, utf8.size() - i);
        out.push_back(Utf8CodePoint(p + i, len));
        i += std::size_t(len);
    }
    return out;
}

// Most bytes one character of the text can take in a folded UTF-8 match.
std::size_t MaxFoldedBytes(char32_t c)
{
    // KELVIN SIGN takes 3 bytes and LONG S 2, so 3 covers both; for characters outside ASCII the
    // bound is the longest UTF-8 sequence.
    if (c < 0x80) {
        return HasWideCasePartner(static_cast<unsigned char>(c)) ? 3 : 1;
    }
    return 4;
}

// --------------------------------------------------------------- folded runs

// An ASCII stretch of the text without k or s, so every folded match of it
// has its length: found with its two rarest bytes (in both cases) by SIMD,
// then compared folded.
struct FoldedRun {
    // Has to be lower case already, since EqualAt folds only the searched bytes; Prepare must run
    // after each change of it.
    std::string Lower;
    std::size_t I1 = 0;
    std::size_t I2 = 0;

    // I1 becomes the first position with the lowest rank. I2 becomes the lowest-ranked byte of
    // another value, because the same byte twice would filter less. If there is no other value it
    // is just another position (for "aaa" I1 = 0 and I2 = 2), and for a single byte both are 0.
    void Prepare()
    {
        I1 = 0;
        for (std::size_t i = 1; i < Lower.size(); ++i) {
            if (ByteSearcher::ByteRank(static_cast<unsigned char>(Lower[i]))
                < ByteSearcher::ByteRank(static_cast<unsigned char>(Lower[I1]))) {
                I1 = i;
            }
        }
        I2 = I1;
        for (std::size_t i = 0; i < Lower.size(); ++i) {
            if (i == I1) {
                continue;
            }
            if (I2 == I1 || Lower[I2] == Lower[I1]
                || (Lower[i] != Lower[I1]
                    && ByteSearcher::ByteRank(static_cast<unsigned char>(Lower[i]))
                           < ByteSearcher::ByteRank(static_cast<unsigned char>(Lower[I2])))) {
                I2 = i;
            }
        }
    }

    bool EqualAt(const char *h) const
    {
        for (std::size_t i = 0; i < Lower.size(); ++i) {
            if (AsciiLower(static_cast<unsigned char>(h[i])) != static_cast<unsigned char>(Lower[i])) {
                return false;
            }
        }
        return true;
    }

    std::size_t Find(const char *h, std::size_t n, std::size_t from) const;
};

// Tries each start in turn; the SIMD versions end here for the starts that fill no block. Writing
// q + m <= n avoids the wrap of n - m when the input is shorter than the run.
std::size_t FindRunPlain(const FoldedRun &run, const char *h, std::size_t n, std::size_t from)
{
    const std::size_t m = run.Lower.size();
    for (std::size_t q = from; q + m <= n; ++q) {
        if (run.EqualAt(h + q)) {
            return q;
        }
    }
    return kNone;
}

// Tests 16 starts at once: a start survives when both chosen bytes, in either case, stand at their
// places, and EqualAt then compares the whole run.
std::size_t FindRunSse2(const FoldedRun &run, const char *h, std::size_t n, std::size_t from)
{
    const std::size_t m = run.Lower.size();
    if (n < m || from > n - m) {
        return kNone;
    }
    const auto b1 = static_cast<unsigned char>(run.Lower[run.I1]);
    const auto b2 = static_cast<unsigned char>(run.Lower[run.I2]);
    const __m128i l1 = _mm_set1_epi8(char(b1));
    const __m128i u1 = _mm_set1_epi8(char(AsciiUpper(b1)));
    const __m128i l2 = _mm_set1_epi8(char(b2));
    const __m128i u2 = _mm_set1_epi8(char(AsciiUpper(b2)));
    const std::size_t last = n - m;
    std::size_t q = from;
    // All 16 starts must be at or before last, which also keeps both loads inside the input. With
    // n = 40 and m = 5, last is 35: blocks run at 0 and 16, and starts 32 to 35 are left for the
    // plain loop.
    while (q + 16 <= last + 1) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + q + run.I1));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + q + run.I2));
        const __m128i ma = _mm_or_si128(_mm_cmpeq_epi8(a, l1), _mm_cmpeq_epi8(a, u1));
        const __m128i mb = _mm_or_si128(_mm_cmpeq_epi8(b, l2), _mm_cmpeq_epi8(b, u2));
        // Bit k stands for start q + k. The lowest bit is taken first and then cleared, so the
        // first run that compares equal is the leftmost.
        for (uint32_t bits = uint32_t(_mm_movemask_epi8(_mm_and_si128(ma, mb))); bits; bits &= bits - 1) {
            const std::size_t s = q + std::size_t(__builtin_ctz(bits));
            if (run.EqualAt(h + s)) {
                return s;
            }
        }
        q += 16;
    }
    return FindRunPlain(run, h, n, q);
}

// Compiled for AVX2 whatever the build's target is, so it may run only after the processor was
// asked, as PickFindRun does. It works as the SSE2 version does, with 32 starts at once, and
// leaves the remaining starts to it.
__attribute__((target("avx2"))) std::size_t FindRunAvx2(const FoldedRun &run, const char *h,
                                                        std::size_t n, std::size_t from)
{
    const std::size_t m = run.Lower.size();
    if (n < m || from > n - m) {
        return kNone;
    }
    const auto b1 = static_cast<unsigned char>(run.Lower[run.I1]);
    const auto b2 = static_cast<unsigned char>(run.Lower[run.I2]);
    const __m256i l1 = _mm256_set1_epi8(char(b1));
    const __m256i u1 = _mm256_set1_epi8(char(AsciiUpper(b1)));
    const __m256i l2 = _mm256_set1_epi8(char(b2));
    const __m256i u2 = _mm256_set1_epi8(char(AsciiUpper(b2)));
    const std::size_t last = n - m;
    std::size_t q = from;
    while (q + 32 <= last + 1) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(h + q + run.I1));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(h + q + run.I2));
        const __m256i ma = _mm256_or_si256(_mm256_cmpeq_epi8(a, l1), _mm256_cmpeq_epi8(a, u1));
        const __m256i mb = _mm256_or_si256(_mm256_cmpeq_epi8(b, l2), _mm256_cmpeq_epi8(b, u2));
        for (uint32_t bits = uint32_t(_mm256_movemask_epi8(_mm256_and_si256(ma, mb))); bits;
             bits &= bits - 1) {
            const std::size_t s = q + std::size_t(__builtin_ctz(bits));
            if (run.EqualAt(h + s)) {
                return s;
            }
        }
        q += 32;
    }
    return FindRunSse2(run, h, n, q);
}

using FindRunFn = std::size_t (*)(const FoldedRun &, const char *, std::size_t, std::size_t);

// Runs while globals are initialised, hence the explicit __builtin_cpu_init before the processor
// is asked.
FindRunFn PickFindRun()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? FindRunAvx2 : FindRunSse2;
}

const FindRunFn g_findRun = PickFindRun();

std::size_t FoldedRun::Find(const char *h, std::size_t n, std::size_t from) const
{
    return g_findRun(*this, h, n, from);
}

// ------------------------------------------------------ required literals

// The longest stretch of literal characters every match of the pattern must
// hold, read conservatively: anything this reader does not fully understand
// gives no literal at all. With `folded` only ASCII without k/s is taken and
// the literal is in lower case.
std::string ExtractRequiredLiteral(std::string_view pat, bool folded)
{
    // An empty result only costs the shortcut, while a literal that some match lacks would lose
    // matches; so doubtful syntax below returns nothing. The constructor calls this after the
    // pattern has compiled.
    std::string best;
    std::string cur;
    std::size_t lastCharLen = 0;  // bytes of cur's last character
    auto endRun = [&] {
        if (cur.size() > best.size()) {
            best = cur;
        }
        cur.clear();
        lastCharLen = 0;
    };
    auto addChar = [&](std::string_view ch) {
        const auto c0 = static_cast<unsigned char>(ch[0]);
        // With folding, such a character may match in a different number of bytes, so it splits
        // the run: "basket" gives "ba" and "et".
        if (folded && (c0 >= 0x80 || HasWideCasePartner(c0))) {
            endRun();
            return;
        }
        if (folded) {
            cur.push_back(char(AsciiLower(c0)));
        } else {
            cur.append(ch);
        }
        lastCharLen = ch.size();
    };
    const auto *p = reinterpret_cast<const unsigned char *>(pat.data());
    const std::size_t n = pat.size();
    std::size_t i = 0;
    // Skips a character class starting at pat[i] == '['; false when it does
    // not end.
    auto skipClass = [&]() {
        ++i;
        if (i < n && pat[i] == '^') {
            ++i;
        }
        if (i < n && pat[i] == ']') {
            ++i;
        }
        while (i < n) {
            if (pat[i] == '\\') {
                i += 2;
            } else if (pat[i] == '[' && i + 1 < n && pat[i + 1] == ':') {
                const std::size_t close = pat.find(":]", i + 2);
                if (close == std::string_view::npos) {
                    return false;
                }
                i = close + 2;
            } else if (pat[i] == ']') {
                ++i;
                return true;
            } else {
                ++i;
            }
        }
        return false;
    };
    while (i < n) {
        const char c = pat[i];
        if (c == '\\') {
            if (i + 1 >= n) {
                return {};
            }
            const auto d = static_cast<unsigned char>(pat[i + 1]);
            if (d >= 0x80) {
                return {};
            }
            if (std::isalnum(d)) {
                // Escapes without arguments end a run; any other (with
                // braces, numbers, \Q...) makes the reading too uncertain.
                if (!std::strchr("bBdDsSwWhHvVRXAzZGN", d) || (d == 'N' && i + 2 < n && pat[i + 2] == '{')) {
                    return {};
                }
                endRun();
            } else {
                addChar(pat.substr(i + 1, 1));
            }
            i += 2;
            continue;
        }
        if (c == '[') {
            endRun();
            if (!skipClass()) {
                return {};
            }
            continue;
        }
        if (c == '(') {
            // Plain, non-capturing, atomic, branch-reset and lookaround groups go on from here. An
            // option such as (?i) would change how the rest matches, so a literal could no longer
            // be relied on.
            if (i + 1 < n && (pat[i + 1] == '*' || (pat[i + 1] == '?' && i + 2 < n
                                                    && !std::strchr(":=!<>|", pat[i + 2])))) {
                return {};  // options, verbs, comments, calls
            }
            if (i + 2 < n && pat[i + 1] == '?' && pat[i + 2] == '<' && i + 3 < n
                && pat[i + 3] != '=' && pat[i + 3] != '!') {
                return {};  // named group: too many spellings to follow
            }
            // The group is skipped whole, as its content may be optional, alternative or negated:
            // "ab(c|d)ef" gives "ab" and "ef". Since the run ended first, a quantifier behind the
            // group drops nothing that was read before it.
            endRun();
            int depth = 0;
            while (i < n) {
                if (pat[i] == '\\') {
                    i += 2;
                    continue;
                }
                if (pat[i] == '[') {
                    if (!skipClass()) {
                        return {};
                    }
                    continue;
                }
                if (pat[i] == '(') {
                    ++depth;
                } else if (pat[i] == ')') {
                    if (--depth == 0) {
                        ++i;
                        break;
                    }
                }
                ++i;
            }
            if (depth != 0) {
                return {};
            }
            continue;
        }
        // With an alternative at the top level, neither side has to be in a match.
        if (c == ')' || c == '|') {
            return {};
        }
        // "colou?r" drops the u and leaves "colo" and "r". Braces are treated the same even when
        // they demand one or more, which shortens the literal but keeps it true.
        if (c == '*' || c == '?' || c == '{') {
            // The item before may be absent: drop it from the run.
            if (lastCharLen > 0) {
                cur.resize(cur.size() - (folded ? 1 : lastCharLen));
            }
            endRun();
            ++i;
            if (c == '{') {
                while (i < n && pat[i] != '}') {
                    ++i;
                }
                ++i;
            }
            continue;
        }
        // The repeated character occurs at least once and stays, but more of it may come before
        // the next: "ab+c" gives "ab" and "c".
        if (c == '+') {
            endRun();
            ++i;
            continue;
        }
        if (c == '.' || c == '^' || c == '$') {
            endRun();
            ++i;
            continue;
        }
        const int len = p[i] < 0x80 ? 1 : Utf8SequenceLength(p + i, n - i);
        if (len == 0) {
            return {};
        }
        addChar(pat.substr(i, std::size_t(len)));
        i += std::size_t(len);
    }
    endRun();
    return best;
}

} // namespace

// ------------------------------------------------------------------ patterns

struct Matcher::Pattern {
    pcre2_code *Code = nullptr;
    bool Jit = false;

    ~Pattern() { pcre2_code_free(Code); }
};

// Returns null for a pattern PCRE2 rejects and then fills error and offset where the caller gave
// them; offset counts bytes in the pattern as passed, wrapping included.
std::unique_ptr<Matcher::Pattern> Matcher::CompilePattern(const std::string &pattern, uint32_t options,
                                                          std::string *error, std::size_t *offset)
{
    pcre2_compile_context *cc = pcre2_compile_context_create(nullptr);
    // "^", "$" and "." know CR LF and lone CR line ends as well as LF.
    pcre2_set_newline(cc, PCRE2_NEWLINE_ANYCRLF);
    int code = 0;
    PCRE2_SIZE at = 0;
    pcre2_code *re = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                   options, &code, &at, cc);
    pcre2_compile_context_free(cc);
    if (!re) {
        if (error) {
            PCRE2_UCHAR buf[256];
            pcre2_get_error_message(code, buf, sizeof buf);
            *error = reinterpret_cast<const char *>(buf);
            if (error->empty()) {
                *error = "invalid pattern";
            }
        }
        if (offset) {
            *offset = at;
        }
        return nullptr;
    }
    auto p = std::make_unique<Pattern>();
    p->Code = re;
    // A failed JIT compile is no error, as the same code can be interpreted.
    p->Jit = pcre2_jit_compile(re, PCRE2_JIT_COMPLETE) == 0;
    return p;
}

// --------------------------------------------------------------------- build

Matcher::Matcher(std::string_view findText, MatchOptions options)
    : m_text(findText), m_options(options)
{
    m_exact = options == MatchOptions();
    if (m_text.empty()) {
        return;
    }
    const bool utf8 = IsValidUtf8(m_text.data(), m_text.size());
    const bool folded = !options.MatchCase;

    if (options.RegularExpression) {
        std::string pattern = m_text;
        std::size_t prefix = 0;
        // The group keeps alternatives together: without it, "a|b" would get the test before only
        // on a and the test after only on b.
        if (options.WholeWord) {
            static const std::string kBefore = "(?<!\\w)(?:";
            pattern = kBefore + pattern + ")(?!\\w)";
            prefix = kBefore.size();
        }
        // MATCH_INVALID_UTF lets the search pass over bytes that are no UTF-8 instead of failing
        // on them; UCP makes \w, \d and the like follow Unicode; MULTILINE lets ^ and $ match at
        // line ends inside the input.
        uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_UCP | PCRE2_MULTILINE;
        if (folded) {
            flags |= PCRE2_CASELESS;
        }
        std::string error;
        std::size_t offset = 0;
        m_main = CompilePattern(pattern, flags, &error, &offset);
        if (!m_main) {
            m_error = error;
            // Moves the offset back into the text as given: the opening part is 10 bytes long, so
            // 13 becomes 3, an offset inside it becomes 0, and one in the closing part is cut to
            // the text's length.
            m_errorOffset = std::min(offset > prefix ? offset - prefix : 0, m_text.size());
            return;
        }
        // Read from the bare text: in the wrapped pattern all of it lies in a group, which the
        // reader skips.
        m_required = ExtractRequiredLiteral(m_text, folded);
        if (!m_required.empty()) {
            if (folded) {
                m_requiredFolded = true;
            } else {
                // The searcher is given a pointer into m_required, which must therefore not change
                // once it exists.
                m_requiredSearch = std::make_unique<ByteSearcher>(m_required.data(), m_required.size());
            }
        }
        // 0 means that the length of a match has no known bound; the return keeps the doubling and
        // the margin below from being applied to it.
        m_maxLength = 0;
        return;
    }

    // A literal text.
    if (!folded && !options.WholeWord) {
        m_exactSearch = std::make_unique<ByteSearcher>(m_text.data(), m_text.size());
        m_maxLength = m_text.size();
    } else if (!utf8) {
        // Not UTF-8: only its ASCII letters fold (PCRE2's tables outside
        // UTF mode know no other letters).
        std::string pattern = EscapeLiteral(m_text);
        if (options.WholeWord) {
            pattern = "(?<!\\w)(?:" + pattern + ")(?!\\w)";
        }
        // m_required stays empty on this path, so RunUtf8 runs the pattern over the whole input.
        // Each byte is one character here, so folding cannot change the length.
        m_main = CompilePattern(pattern, folded ? PCRE2_CASELESS : 0, nullptr, nullptr);
        m_maxLength = m_text.size();
    } else {
        std::string pattern = EscapeLiteral(m_text);
        uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
        if (options.WholeWord) {
            pattern = "(?<!\\w)(?:" + pattern + ")(?!\\w)";
            // Without UCP, \w knows only ASCII letters, and a match next to é would pass as a
            // whole word.
            flags |= PCRE2_UCP;
        }
        if (folded) {
            flags |= PCRE2_CASELESS;
        }
        m_main = CompilePattern(pattern, flags, nullptr, nullptr);
        std::size_t total = 0;
        for (const char32_t c : CodePoints(m_text)) {
            // Folded, this is an upper bound: "kö" counts 3 + 4 = 7, while with exact case it is 1
            // + 2 = 3.
            total += folded ? MaxFoldedBytes(c) : (c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4);
        }
        m_maxLength = total;
        if (folded) {
            BuildFoldPrefilter();
        } else {
            // Exact with whole word: the byte search finds, the pattern judges.
            m_required = m_text;
            m_requiredSearch = std::make_unique<ByteSearcher>(m_required.data(), m_required.size());
        }
    }

    if (options.AnyEncoding) {
        // A match in UTF-16 takes up to twice its UTF-8 bytes; even, so a
        // window of a big file keeps UTF-16 units at even offsets.
        m_maxLength *= 2;
    }
    // Room for the characters a whole-word test looks at around a match.
    m_maxLength += 8;
}

// Stands here because destroying the unique_ptr to a Pattern needs its full definition above.
Matcher::~Matcher() = default;

// Takes the run as anchor and records how many bytes a match can hold before and after it, from
// which RunFolded cuts its window. "Makefile" has "Ma" and "efile" around the k: the run is
// "efile", m_anchorBefore is 1 + 1 + 3 = 5 and m_anchorAfter is 0.
void Matcher::BuildFoldPrefilter()
{
    // The longest stretch of ASCII bytes without k or s: its folded matches
    // all have its length, so a SIMD scan can find them.
    const std::vector<char32_t> cps = CodePoints(m_text);
    std::size_t bestStart = 0;
    std::size_t bestLen = 0;
    for (std::size_t i = 0; i < cps.size();) {
        if (cps[i] >= 0x80 || HasWideCasePartner(static_cast<unsigned char>(cps[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < cps.size() && cps[j] < 0x80 && !HasWideCasePartner(static_cast<unsigned char>(cps[j]))) {
            ++j;
        }
        if (j - i > bestLen) {
            bestStart = i;
            bestLen = j - i;
        }
        i = j;
    }
    if (bestLen == 0) {
        return;  // PCRE2 alone (it looks for the first character itself)
    }
    m_foldAnchor = true;
    std::string lower;
    for (std::size_t i = bestStart; i < bestStart + bestLen; ++i) {
        lower.push_back(char(AsciiLower(static_cast<unsigned char>(cps[i]))));
    }
    m_required = lower;
    m_requiredFolded = true;
    m_anchorBefore = 0;
    for (std::size_t i = 0; i < bestStart; ++i) {
        m_anchorBefore += MaxFoldedBytes(cps[i]);
    }
    m_anchorAfter = 0;
    for (std::size_t i = bestStart + bestLen; i < cps.size(); ++i) {
        m_anchorAfter += MaxFoldedBytes(cps[i]);
    }
}

// ---------------------------------------------------------------------- runs

MatchOutcome Matcher::Contains(std::string_view bytes) const
{
    return Run(bytes, Scan::Bytes, nullptr);
}

MatchOutcome Matcher::FindAll(std::string_view bytes, std::vector<ByteRange> &out) const
{
    out.clear();
    return Run(bytes, Scan::Bytes, &out);
}

// Takes text that is UTF-8 already, so no encoding is guessed even when AnyEncoding is set.
MatchOutcome Matcher::ContainsText(std::string_view utf8) const
{
    return Run(utf8, Scan::Text, nullptr);
}

MatchOutcome Matcher::FindAllInText(std::string_view utf8, std::vector<ByteRange> &out) const
{
    out.clear();
    return Run(utf8, Scan::Text, &out);
}

MatchOutcome Matcher::Run(std::string_view bytes, Scan scan, std::vector<ByteRange> *out) const
{
    if (m_text.empty() || !IsValid()) {
        return MatchOutcome::NoMatch;
    }
    if (scan == Scan::Bytes && m_options.AnyEncoding) {
        // Read in the one encoding the file's bytes call for.
        switch (EncodingOf(bytes)) {
        case FileEncoding::Utf8:
            break;
        case FileEncoding::Utf16Le:
        case FileEncoding::Utf16Be:
            return RunUtf16Text(bytes, out);
        case FileEncoding::Cp1252:
            return RunCp1252Text(bytes, out);
        }
    }
    return RunUtf8(bytes, out);
}

MatchOutcome Matcher::RunUtf8(std::string_view bytes, std::vector<ByteRange> *out) const
{
    const char *h = bytes.data();
    const std::size_t n = bytes.size();
    if (m_exactSearch) {
        const std::size_t len = m_exactSearch->Length();
        for (std::size_t at = 0; at < n;) {
            const char *hit = m_exactSearch->Find(h + at, n - at);
            if (!hit) {
                break;
            }
            if (!out) {
                return MatchOutcome::Match;
            }
            const std::size_t s = std::size_t(hit - h);
            out->push_back({s, s + len});
            // Matches do not overlap: "aa" in "aaaa" is found at 0 and 2.
            at = s + len;
        }
        return out && !out->empty() ? MatchOutcome::Match : MatchOutcome::NoMatch;
    }
    if (!m_main) {
        return MatchOutcome::NoMatch;
    }
    if (m_foldAnchor) {
        return RunFolded(bytes, out);
    }
    if (!m_required.empty()) {
        // Nothing can match where the required literal is missing.
        std::size_t at = kNone;
        if (m_requiredSearch) {
            const char *hit = m_requiredSearch->Find(h, n);
            at = hit ? std::size_t(hit - h) : kNone;
        } else {
            // Only a folded regular expression gets here. One check for the literal is enough: the
            // pattern then runs from 0, because a match may begin well before it.
            FoldedRun run;
            run.Lower = m_required;
            run.Prepare();
            at = run.Find(h, n, 0);
        }
        if (at == kNone) {
            return MatchOutcome::NoMatch;
        }
        if (!m_options.RegularExpression) {
            // An exact literal with whole word: judge each occurrence.
            std::size_t pos = 0;
            while (at != kNone) {
                const std::size_t ws = std::max(pos, at);
                // The 4 bytes past the occurrence leave room for the next character, which (?!\w)
                // has to see.
                const std::size_t we = std::min(n, at + m_required.size() + 4);
                std::vector<ByteRange> one;
                const MatchOutcome r = RunPattern(*m_main, bytes, ws, we, &one, true);
                if (r == MatchOutcome::CutShort) {
                    return r;
                }
                std::size_t next = at + 1;
                // The pattern searches forward and may hit a later place. For "cat" in "concat
                // cat", the occurrence at 3 gives a match at 7, which is refused; the search goes
                // on at 4, finds 7 and accepts it.
                if (!one.empty() && one.front().Start == at) {
                    if (!out) {
                        return MatchOutcome::Match;
                    }
                    out->push_back(one.front());
                    pos = one.front().End;
                    next = pos;
                }
                const char *hit = next < n ? m_requiredSearch->Find(h + next, n - next) : nullptr;
                at = hit ? std::size_t(hit - h) : kNone;
            }
            return out && !out->empty() ? MatchOutcome::Match : MatchOutcome::NoMatch;
        }
    }
    return RunPattern(*m_main, bytes, 0, n, out, !out);
}

MatchOutcome Matcher::RunFolded(std::string_view bytes, std::vector<ByteRange> *out) const
{
    const char *h = bytes.data();
    const std::size_t n = bytes.size();
    FoldedRun run;
    run.Lower = m_required;
    run.Prepare();
    const std::size_t runLen = run.Lower.size();
    // The whole text is the run: a folded hit is a match.
    const bool direct = m_anchorBefore == 0 && m_anchorAfter == 0 && !m_options.WholeWord;
    std::size_t pos = 0;   // end of the last match
    std::size_t from = 0;  // where the next run may start
    for (;;) {
        const std::size_t q = run.Find(h, n, from);
        if (q == kNone) {
            break;
        }
        ByteRange found{kNone, kNone};
        if (direct) {
            found = {q, q + runLen};
        } else {
            // The earliest place a match holding this run can begin, but not before the last
            // match's end. "Makefile" in "xx Makefile" has its run at 6, so the window starts at
            // 1.
            std::size_t ws = std::max(pos, q >= m_anchorBefore ? q - m_anchorBefore : 0);
            // Start on a character, not inside one.
            for (int k = 0; k < 3 && ws < q && (static_cast<unsigned char>(h[ws]) & 0xC0) == 0x80; ++k) {
                ++ws;
            }
            // Room for the run, the most that can follow it and spare bytes, so that the
            // whole-word test sees the next character.
            const std::size_t we = std::min(n, q + runLen + m_anchorAfter + m_anchorBefore + 4);
            std::vector<ByteRange> one;
            const MatchOutcome r = RunPattern(*m_main, bytes, ws, we, &one, true);
            if (r == MatchOutcome::CutShort) {
                return r;
            }
            // Only a match that holds this run (starts at or before it)
            // counts here; a later one comes with its own run.
            if (!one.empty() && one.front().Start <= q) {
                found = one.front();
            }
        }
        if (found.Start != kNone) {
            if (!out) {
                return MatchOutcome::Match;
            }
            out->push_back(found);
            pos = found.End;
            from = std::max(q + 1, found.End);
        } else {
            // Only one byte further, as a run that overlaps the refused one may belong to a match.
            from = q + 1;
        }
    }
    return out && !out->empty() ? MatchOutcome::Match : MatchOutcome::NoMatch;
}

// PCRE2 gets the input from its beginning with a start offset, so lookbehind sees the bytes before
// from, but to is its end of subject: $ and lookahead see nothing past it. Callers with a window
// therefore add a margin.
MatchOutcome Matcher::RunPattern(const Pattern &pattern, std::string_view bytes, std::size_t from,
                                 std::size_t to, std::vector<ByteRange> *out, bool firstOnly) const
{
    ThreadMatch &t = PerThread();
    const auto *subject = reinterpret_cast<PCRE2_SPTR>(bytes.data());
    std::size_t at = from;
    bool any = false;
    while (at <= to) {
        // NOTEMPTY rules out empty matches, so a* reports only real stretches of a.
        // pcre2_jit_match skips checks of its arguments and may be called only when JIT code
        // exists.
        const int rc = pattern.Jit
            ? pcre2_jit_match(pattern.Code, subject, to, at, PCRE2_NOTEMPTY, t.Data, t.Context)
            : pcre2_match(pattern.Code, subject, to, at, PCRE2_NOTEMPTY, t.Data, t.Context);
        if (rc == PCRE2_ERROR_NOMATCH) {
            break;
        }
        // Data has room for one pair of offsets, so a pattern with capture groups returns 0 for a
        // match; only negative values are failures. Ranges found before a failure stand, hence
        // Match in that case.
        if (rc < 0) {
            // A limit (match, depth, heap, JIT stack) or anything else that
            // stops the run: the bytes could not be judged.
            return any ? MatchOutcome::Match : MatchOutcome::CutShort;
        }
        const PCRE2_SIZE *ov = pcre2_get_ovector_pointer(t.Data);
        const std::size_t s = ov[0];
        const std::size_t e = ov[1];
        if (e <= s) {
            // Only possible with \K tricks: skip one character.
            const std::size_t base = std::max(at, s);
            if (base >= to) {
                break;
            }
            const int len = Utf8SequenceLength(reinterpret_cast<const unsigned char *>(bytes.data()) + base,
                                               to - base);
            at = base + std::size_t(len > 0 ? len : 1);
            continue;
        }
        any = true;
        if (out) {
            out->push_back({s, e});
        }
        if (firstOnly || !out) {
            return MatchOutcome::Match;
        }
        at = e;
    }
    return any ? MatchOutcome::Match : MatchOutcome::NoMatch;
}

MatchOutcome Matcher::RunUtf16Text(std::string_view bytes, std::vector<ByteRange> *out) const
{
    std::string utf8;
    std::vector<uint32_t> source;
    DecodeUtf16(bytes, EncodingOf(bytes), utf8, out ? &source : nullptr);
    std::vector<ByteRange> found;
    const MatchOutcome r = RunUtf8(utf8, out ? &found : nullptr);
    if (out) {
        // FF FE 68 00 69 00 decodes to "hi" with source {2, 4, 6}, so the match [0, 2) becomes [2,
        // 6).
        for (const ByteRange &f : found) {
            // Match edges lie between characters, so between units.
            out->push_back({source[f.Start], source[f.End]});
        }
    }
    return r;
}

MatchOutcome Matcher::RunCp1252Text(std::string_view bytes, std::vector<ByteRange> *out) const
{
    // Every byte becomes its 1252 character; `source` maps each UTF-8 byte
    // back to the byte it came from.
    std::string utf8;
    utf8.reserve(bytes.size() + bytes.size() / 4);
    std::vector<uint32_t> source;
    if (out) {
        source.reserve(bytes.size() + bytes.size() / 4 + 1);
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::size_t before = utf8.size();
        AppendUtf8(utf8, char32_t(Cp1252ToUnicode(static_cast<unsigned char>(bytes[i])).unicode()));
        if (out) {
            source.insert(source.end(), utf8.size() - before, uint32_t(i));
        }
    }
    // For the bytes 63 61 66 E9 21, source is {0, 1, 2, 3, 3, 4, 5}; a match of the é at [3, 5)
    // becomes [3, 4). The last entry serves a match that ends the text.
    if (out) {
        source.push_back(uint32_t(bytes.size()));
    }
    std::vector<ByteRange> found;
    const MatchOutcome r = RunUtf8(utf8, out ? &found : nullptr);
    if (out) {
        for (const ByteRange &f : found) {
            // Match edges lie between characters, so between source bytes.
            out->push_back({source[f.Start], source[f.End]});
        }
    }
    return r;
}

std::vector<ByteRange> FindExact(std::string_view bytes, std::string_view needle)
{
    std::vector<ByteRange> out;
    // An empty needle has no places; with it, at would not move past a hit below.
    if (needle.empty()) {
        return out;
    }
    const ByteSearcher searcher(needle.data(), needle.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const char *hit = searcher.Find(bytes.data() + at, bytes.size() - at);
        if (!hit) {
            break;
        }
        const std::size_t s = std::size_t(hit - bytes.data());
        out.push_back({s, s + needle.size()});
        at = s + needle.size();
    }
    return out;
}

} // namespace Text
