#pragma once

#include <cstddef>

// Finds the first occurrence of a needle in a byte range; same result as
// memmem, faster on long haystacks: a SIMD scan (AVX2 where the processor has
// it, SSE2 otherwise) for two of the needle's rarest bytes at their distance,
// then a full compare at each candidate.
class ByteSearcher
{
public:
    ByteSearcher(const char *needle, std::size_t length);

    std::size_t Length() const { return m_n; }
    // First position of the needle in [hay, hay + len), or nullptr.
    const char *Find(const char *hay, std::size_t len) const;

    // Which scan Find uses: "avx2", "sse2" or "memmem" (for the benchmark).
    static const char *Kind();
    // Forces the plain memmem scan (tests compare the paths).
    static void ForcePlain(bool plain);

private:
    const char *m_needle;
    std::size_t m_n;
    std::size_t m_i1 = 0;
    std::size_t m_i2 = 0;
};
