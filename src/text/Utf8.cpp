/*
 * Walks a buffer one sequence at a time with Utf8SequenceLength and stops at the first invalid
 * one; an empty buffer counts as valid.
 */
#include "text/Utf8.h"

namespace Text {

bool IsValidUtf8(const char *data, size_t size)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    size_t i = 0;
    while (i < size) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int len = Utf8SequenceLength(p + i, size - i);
        if (len == 0) {
            return false;
        }
        i += size_t(len);
    }
    return true;
}

} // namespace Text
