// ByteSearcher::Find against memmem: the first byte is the needle length,
// the rest is needle then haystack. Every start offset modulo 32 is tried so
// the vector loads see every alignment and every tail length.
#include "FuzzCheck.h"

#include "text/ByteSearch.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    size_t n = data[0];
    ++data;
    --size;
    n = n < size ? n : size;
    // Own buffers, exactly as long as the text, so ASan sees any read past either.
    const std::vector<char> needle(data, data + n);
    const size_t hayLen = size - n;
    const std::unique_ptr<char[]> buffer(new char[hayLen]);
    char *hay = buffer.get();
    std::memcpy(hay, data + n, hayLen);

    const char *np = needle.empty() ? "" : needle.data();
    for (const bool plain : {false, true}) {
        ByteSearcher::ForcePlain(plain);
        const ByteSearcher searcher(np, n);
        for (size_t off = 0; off <= hayLen && off < 32; ++off) {
            const char *h = hay + off;
            const size_t len = hayLen - off;
            const char *got = searcher.Find(h, len);
            // Find gives nothing for an empty needle, where memmem gives the start.
            const char *want = n == 0 ? nullptr : static_cast<const char *>(memmem(h, len, np, n));
            FUZZ_CHECK(got == want);
        }
    }
    ByteSearcher::ForcePlain(false);
    return 0;
}
