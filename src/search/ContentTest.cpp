#include "search/ContentTest.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

// Read size: small enough to stay in the processor's cache, large enough
// that a system call is amortised.
constexpr std::size_t kChunk = 256 << 10;

std::string UpToZero(const std::string &text)
{
    return text.substr(0, ::strnlen(text.data(), text.size()));
}

} // namespace

ContentTest::ContentTest(const std::string &text)
    : m_text(UpToZero(text)), m_searcher(m_text.data(), m_text.size())
{
}

bool ContentTest::IsFor(const std::string &text) const
{
    const std::size_t n = ::strnlen(text.data(), text.size());
    return n == m_text.size() && std::memcmp(text.data(), m_text.data(), n) == 0;
}

ContentTest::Outcome ContentTest::Test(int fd, int64_t size, const std::atomic<bool> *cancel) const
{
    const std::size_t n = m_text.size();
    if (n == 0 || size < int64_t(n)) {
        return Outcome::Lacks;
    }
    // One buffer per thread, reused by every test: a fresh allocation per
    // file would cost more than reading a small file.
    thread_local std::vector<char> buf;
    const std::size_t keep = n - 1;
    if (buf.size() < kChunk + keep) {
        buf.resize(kChunk + keep);
    }
    std::size_t carry = 0;
    int64_t next = 0;   // next file offset to read
    while (next < size) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            return Outcome::Abandoned;
        }
        const std::size_t want = static_cast<std::size_t>(std::min<int64_t>(int64_t(kChunk), size - next));
        std::size_t got = 0;
        bool failed = false;
        while (got < want) {
            const ssize_t r = ::read(fd, buf.data() + carry + got, want - got);
            if (r < 0 && errno == EINTR) {
                continue;
            }
            failed = r < 0;
            if (r <= 0) {
                break;
            }
            got += static_cast<std::size_t>(r);
        }
        const std::size_t len = carry + got;
        if (m_searcher.Find(buf.data(), len)) {
            return Outcome::Holds;
        }
        if (failed) {
            return Outcome::Abandoned;
        }
        if (got < want) {
            break;
        }
        next += int64_t(got);
        carry = std::min(keep, len);
        std::memmove(buf.data(), buf.data() + len - carry, carry);
    }
    return Outcome::Lacks;
}
