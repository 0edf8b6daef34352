/*
 * Finds a byte string by testing many starts at once. The constructor ranks the needle's bytes and
 * picks the offsets of two that should be rare; a vector scan compares both at 16 or 32
 * neighbouring starts, and only starts where both agree get a full memcmp. The tail, and input
 * with too many false starts, goes to memmem. The searcher keeps the caller's needle pointer, so
 * those bytes must outlive it.
 */
#include "text/ByteSearch.h"

#include <cstdint>
#include <cstring>
#include <immintrin.h>

namespace {

// Rough commonness of each byte in text and binaries (higher = more common),
// used to pick the needle bytes least likely to cause false candidates.
struct RankTable {
    unsigned char r[256];
    // Later assignments overwrite earlier ones, so the order counts: 'E' gets 50, then 100, 140
    // and at last 150. Lower-case letters run from 250 for 'e' down to 125 for 'z'.
    constexpr RankTable() : r{}
    {
        for (int c = 0; c < 256; ++c) {
            r[c] = c >= 0x80 ? 60 : 50;
        }
        for (int c = 0x21; c < 0x7f; ++c) {
            r[c] = 100;
        }
        for (int c = 'A'; c <= 'Z'; ++c) {
            r[c] = 140;
        }
        for (int c = '0'; c <= '9'; ++c) {
            r[c] = 175;
        }
        const char *common = "etaoinsrhldcumfpgwybvkxjqz";  // by frequency
        for (int i = 0; common[i]; ++i) {
            r[static_cast<unsigned char>(common[i])] = static_cast<unsigned char>(250 - 5 * i);
        }
        const char *punct = ",._()=-/;\"'*#:<>{}";
        for (int i = 0; punct[i]; ++i) {
            r[static_cast<unsigned char>(punct[i])] = 165;
        }
        for (const char *u = "ETSAIONRCDLMP"; *u; ++u) {
            r[static_cast<unsigned char>(*u)] = 150;
        }
        r[' '] = 255;
        r['\n'] = 230;
        r['\t'] = 180;
        r[0] = 200;
        r[0xff] = 150;
    }
};
constexpr RankTable kRank;

// A plain bool shared by all searchers: change it only while no other thread is in Find.
bool g_forcePlain = false;

using ScanFn = const char *(*)(const char *, std::size_t, const char *, std::size_t,
                               std::size_t, std::size_t);

// When candidates keep failing (a needle of common bytes in matching text),
// the rest goes to memmem, which is linear in the worst case.
inline bool TooManyMisses(std::size_t misses, std::size_t scanned)
{
    // Up to 1024 bytes the floor of 64 decides; beyond that it takes more than one miss per 16
    // bytes, so at 2048 bytes 129 misses give up and 128 do not.
    return misses > 64 && misses > scanned / 16;
}

// Tries the starts a vector compare flagged (bit k: the start at pos + k),
// lowest first, counting the false ones for TooManyMisses.
inline const char *FirstMatch(const char *h, std::size_t pos, uint32_t candidates,
                              const char *p, std::size_t n, std::size_t &misses)
{
    // Each round clears the lowest set bit: candidates 10100 in binary try pos + 2, then pos + 4.
    // The test for zero also guards __builtin_ctz, which is undefined there.
    for (; candidates != 0; candidates &= candidates - 1) {
        const std::size_t s = pos + static_cast<std::size_t>(__builtin_ctz(candidates));
        if (std::memcmp(h + s, p, n) == 0) {
            return h + s;
        }
        ++misses;
    }
    return nullptr;
}

const char *ScanPlain(const char *h, std::size_t len, const char *p, std::size_t n,
                      std::size_t, std::size_t)
{
    return static_cast<const char *>(memmem(h, len, p, n));
}

const char *ScanSse2(const char *h, std::size_t len, const char *p, std::size_t n,
                     std::size_t i1, std::size_t i2)
{
    if (len < n) {
        return nullptr;
    }
    // The length check above keeps this unsigned difference from wrapping.
    const std::size_t last = len - n;  // last possible start
    const __m128i v1 = _mm_set1_epi8(p[i1]);
    const __m128i v2 = _mm_set1_epi8(p[i2]);
    std::size_t pos = 0;
    std::size_t misses = 0;
    // Every load stays inside the haystack: pos + 15 <= last and i < n.
    while (pos + 16 <= last + 1) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + pos + i1));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + pos + i2));
        const uint32_t m = static_cast<uint32_t>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, v1), _mm_cmpeq_epi8(b, v2))));
        if (const char *hit = FirstMatch(h, pos, m, p, n, misses)) {
            return hit;
        }
        pos += 16;
        if (TooManyMisses(misses, pos)) {
            break;
        }
    }
    // No match starts before pos, whichever way the loop ended. With len 40 and n 5, last is 35:
    // the blocks at 0 and 16 cover starts 0 to 31, and memmem gets the last 8 bytes for starts 32
    // to 35.
    return static_cast<const char *>(memmem(h + pos, len - pos, p, n));
}

// The attribute lets this one function use AVX2 while the rest is built for the baseline, so it
// may run only after PickScan has found the processor able.
__attribute__((target("avx2"))) const char *ScanAvx2(const char *h, std::size_t len,
                                                     const char *p, std::size_t n,
                                                     std::size_t i1, std::size_t i2)
{
    if (len < n) {
        return nullptr;
    }
    const std::size_t last = len - n;
    const __m256i v1 = _mm256_set1_epi8(p[i1]);
    const __m256i v2 = _mm256_set1_epi8(p[i2]);
    std::size_t pos = 0;
    std::size_t misses = 0;
    while (pos + 32 <= last + 1) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(h + pos + i1));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(h + pos + i2));
        const uint32_t m = static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, v1), _mm256_cmpeq_epi8(b, v2))));
        if (const char *hit = FirstMatch(h, pos, m, p, n, misses)) {
            return hit;
        }
        pos += 32;
        if (TooManyMisses(misses, pos)) {
            break;
        }
    }
    // At least 17 starts are left, enough for one 16-wide block. After a break for misses the long
    // rest also comes here, with a fresh miss count.
    if (len - pos >= 16 + n) {
        return ScanSse2(h + pos, len - pos, p, n, i1, i2);
    }
    return static_cast<const char *>(memmem(h + pos, len - pos, p, n));
}

ScanFn PickScan()
{
    // Needed before the query below, since this runs during static initialization.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) {
        return ScanAvx2;
    }
    return ScanSse2;
}

const ScanFn g_bestScan = PickScan();

} // namespace

ByteSearcher::ByteSearcher(const char *needle, std::size_t length) : m_needle(needle), m_n(length)
{
    // Shorter needles never reach a scan that uses the two offsets: Find answers them itself.
    if (m_n < 2) {
        return;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < m_n; ++i) {
        if (kRank.r[static_cast<unsigned char>(m_needle[i])]
            < kRank.r[static_cast<unsigned char>(m_needle[best])]) {
            best = i;
        }
    }
    // The second byte: the rarest at another offset, preferring another value
    // so the pair says more than one byte alone.
    std::size_t second = best == 0 ? 1 : 0;
    // Says whether offset a serves less well than b: repeating the best byte's value loses first,
    // then the higher rank. In "jazz" best is the first z (125); second stays at j (135), although
    // the other z ranks lower.
    auto worse = [&](std::size_t a, std::size_t b) {
        const bool aSame = m_needle[a] == m_needle[best];
        const bool bSame = m_needle[b] == m_needle[best];
        if (aSame != bSame) {
            return aSame;
        }
        return kRank.r[static_cast<unsigned char>(m_needle[a])]
               > kRank.r[static_cast<unsigned char>(m_needle[b])];
    };
    for (std::size_t i = 0; i < m_n; ++i) {
        if (i != best && worse(second, i)) {
            second = i;
        }
    }
    m_i1 = best;
    m_i2 = second;
}

const char *ByteSearcher::Find(const char *hay, std::size_t len) const
{
    // An empty needle finds nothing here, whereas memmem would report a match at the start.
    if (m_n == 0 || len < m_n) {
        return nullptr;
    }
    if (m_n == 1) {
        return static_cast<const char *>(std::memchr(hay, m_needle[0], len));
    }
    const ScanFn scan = g_forcePlain ? ScanPlain : g_bestScan;
    return scan(hay, len, m_needle, m_n, m_i1, m_i2);
}

const char *ByteSearcher::Kind()
{
    if (g_forcePlain) {
        return "memmem";
    }
    return g_bestScan == ScanAvx2 ? "avx2" : "sse2";
}

void ByteSearcher::ForcePlain(bool plain)
{
    g_forcePlain = plain;
}
