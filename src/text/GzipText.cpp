/*
 * Inflates a whole gzip file from a descriptor into a string, reading up to 64 KiB at a time. The
 * outer loop reads, the inner one inflates until the block is used up, and streamEnded carries
 * across blocks whether the last member was complete. Each exit after zlib's setup goes through
 * done, which empties the text unless the status is Text.
 */
#include "text/GzipText.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

ExtractStatus ReadGzipText(int fd, const ExtractLimits &limits, std::string &text)
{
    text.clear();
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return ExtractStatus::Unreadable;
    }
    z_stream z {};
    // Adding 16 makes zlib expect a gzip header and check the trailer's CRC and length.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        return ExtractStatus::Unreadable;
    }
    struct End {
        z_stream &z;
        ~End() { inflateEnd(&z); }
    } end {z};
    const int64_t cap = std::min(limits.DocumentBytes, limits.TextBytes);
    unsigned char in[65536];
    unsigned char out[65536];
    bool streamEnded = false;
    const auto done = [&](ExtractStatus status) {
        if (status != ExtractStatus::Text) {
            text.clear();
        }
        return status;
    };
    for (;;) {
        const ssize_t n = ::read(fd, in, sizeof in);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return done(ExtractStatus::Unreadable);
        }
        if (n == 0) {
            break;
        }
        z.next_in = in;
        z.avail_in = uInt(n);
        while (z.avail_in > 0) {
            if (streamEnded) {
                if (z.next_in[0] != 0x1f) {
                    return done(ExtractStatus::Text);
                }
                // The reset keeps next_in and avail_in, so the next member continues in the same
                // block.
                if (inflateReset(&z) != Z_OK) {
                    return done(ExtractStatus::Malformed);
                }
                streamEnded = false;
            }
            z.next_out = out;
            z.avail_out = sizeof out;
            const int r = inflate(&z, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that no progress was possible with this input and output; it
            // is no damage.
            if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) {
                return done(ExtractStatus::Malformed);
            }
            const size_t got = sizeof out - z.avail_out;
            // Checked before appending, so text never grows past the cap; exactly cap bytes are
            // still allowed.
            if (int64_t(text.size() + got) > cap) {
                return done(ExtractStatus::TooBig);
            }
            text.append(reinterpret_cast<const char *>(out), got);
            if (r == Z_STREAM_END) {
                streamEnded = true;
            } else if (r == Z_BUF_ERROR && got == 0) {
                break;
            }
        }
    }
    // A cut-off stream is damaged; trailing zero padding after the last
    // member is not.
    return done(streamEnded ? ExtractStatus::Text : ExtractStatus::Malformed);
}
