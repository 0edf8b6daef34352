#include "search/MapTextfile.h"

#include "platform/FileDescriptor.h"
#include "platform/FileProbe.h"
#include "search/ContentTest.h"
#include "search/ProbeCache.h"
#include "text/ByteSearch.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files up to this size are held in memory by TMapTextfile; larger ones are
// read window by window when searched.
constexpr int64_t kWholeFileLimit = 16 << 20;
// Read size for the content test and for windows of large files. Small enough
// to stay in cache, large enough that a syscall is amortised.
constexpr std::size_t kChunk = 256 << 10;

// Opens a regular file only, through the platform's checked open: the probe
// (a listing's record, or a stat that follows links) has refused FIFOs,
// sockets, devices and the kernel's files before anything is opened, and the
// opened file is checked again.
int OpenRegular(const std::string &winPath, bool write, int64_t &size)
{
    ProbeCache::Info info;
    thread_local ProbeCache::Location where;  // reused: no allocation per file
    if (!ProbeCache::Stat(winPath, info, &where)) {
        return -1;
    }
    struct stat st;
    const int fd = Platform::OpenCheckedFile(where.dirFd, where.path.c_str(), write ? O_RDWR : O_RDONLY, st);
    if (fd >= 0) {
        size = static_cast<int64_t>(st.st_size);
    }
    return fd;
}

std::size_t TextLength(const std::string &text)
{
    // The text counts up to its first zero byte.
    return ::strnlen(text.data(), text.size());
}

// Searches the bytes [from, to) of an open file window by window; windows
// overlap by n - 1 bytes, so the result equals a search over the whole range.
// Bytes the file no longer has (it shrank) match nothing.
int64_t SearchWindows(int fd, const ByteSearcher &searcher, int64_t from, int64_t to,
                      std::vector<char> &buf)
{
    const std::size_t n = searcher.Length();
    const std::size_t keep = n - 1;
    if (buf.size() < kChunk + keep) {
        buf.resize(kChunk + keep);
    }
    std::size_t carry = 0;
    int64_t bufStart = from;  // file offset of buf[0]
    int64_t next = from;      // next file offset to read
    while (next < to) {
        const std::size_t want = static_cast<std::size_t>(std::min<int64_t>(int64_t(kChunk), to - next));
        const std::size_t got = Platform::ReadFully(fd, buf.data() + carry, want, next);
        const std::size_t len = carry + got;
        if (const char *hit = searcher.Find(buf.data(), len)) {
            return bufStart + (hit - buf.data());
        }
        if (got < want) {
            break;
        }
        next += int64_t(got);
        carry = std::min(keep, len);
        std::memmove(buf.data(), buf.data() + len - carry, carry);
        bufStart = next - int64_t(carry);
    }
    return -1;
}

} // namespace

TMapTextfile::TMapTextfile() = default;

TMapTextfile::~TMapTextfile()
{
    Unmap();
}

int TMapTextfile::MapFile(const std::string &path, bool write)
{
    Unmap();
    int64_t size = 0;
    const int fd = OpenRegular(path, write, size);
    if (fd < 0) {
        return -1;
    }
    if (size <= 0) {
        // An empty file has nothing to take.
        ::close(fd);
        return -1;
    }
    if (size <= kWholeFileLimit) {
        // Zero-filled beyond what could still be read: a text holds no zero
        // byte, so missing bytes can never be part of a match.
        m_bytes.assign(static_cast<std::size_t>(size), '\0');
        Platform::ReadFully(fd, m_bytes.data(), m_bytes.size(), -1);
        ::close(fd);
    } else {
        m_fd = fd;
    }
    m_size = size;
    m_position = 0;
    m_mapped = true;
    return 0;
}

void TMapTextfile::Unmap()
{
    if (!m_mapped) {
        return;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_size = 0;
    m_mapped = false;
}

int64_t TMapTextfile::GetSize() const
{
    return m_mapped ? m_size : -1;
}

int64_t TMapTextfile::Locate(const std::string &text, int64_t start, int64_t end) const
{
    if (!m_mapped) {
        return -1;
    }
    if (end <= 0 || end > m_size) {
        end = m_size;
    }
    if (start < 0) {
        start = m_position;
    }
    if (start > end) {
        return -1;
    }
    const std::size_t n = TextLength(text);
    if (n == 0) {
        return -1;
    }
    const ByteSearcher searcher(text.data(), n);
    if (m_fd < 0) {
        const char *base = m_bytes.data();
        const char *hit = searcher.Find(base + start, static_cast<std::size_t>(end - start));
        return hit ? hit - base : -1;
    }
    std::vector<char> buf;
    return SearchWindows(m_fd, searcher, start, end, buf);
}

bool FileContainsText(const std::string &path, const std::string &text)
{
    const std::size_t n = TextLength(text);
    if (n == 0) {
        return false;
    }
    int64_t size = 0;
    const int fd = OpenRegular(path, false, size);
    if (fd < 0) {
        return false;
    }
    // The search run tests every file with the same text: prepare it once.
    thread_local std::unique_ptr<ContentTest> test;
    if (!test || !test->IsFor(text)) {
        test = std::make_unique<ContentTest>(text);
    }
    const bool found = test->Test(fd, size) == ContentTest::Outcome::Holds;
    ::close(fd);
    return found;
}

Text::MatchOutcome FileMatches(const std::string &path, const Text::Matcher &matcher)
{
    if (matcher.IsEmpty() || !matcher.IsValid()) {
        return Text::MatchOutcome::NoMatch;
    }
    if (matcher.IsExact()) {
        return FileContainsText(path, matcher.FindText()) ? Text::MatchOutcome::Match
                                                          : Text::MatchOutcome::NoMatch;
    }
    int64_t size = 0;
    const int fd = OpenRegular(path, false, size);
    if (fd < 0) {
        return Text::MatchOutcome::NoMatch;
    }
    if (size <= 0) {
        ::close(fd);
        return Text::MatchOutcome::NoMatch;
    }
    // One buffer per thread, kept between files (up to a bound, below).
    thread_local std::vector<char> buf;
    const Text::MatchOutcome result = ContentTest::MatchBytes(fd, size, matcher, buf);
    ::close(fd);
    if (buf.size() > (std::size_t(16) << 20)) {
        // A big file's buffer is not kept for the rest of the run.
        std::vector<char>().swap(buf);
    }
    return result;
}
