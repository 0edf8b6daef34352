/*
 * Wraps POSIX descriptors in an owner that closes them once, and supplies read and write loops
 * that carry on after interrupted or partial calls. ReadSmallFile combines the owner with
 * ReadFully.
 */
#include "platform/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    if (this != &other) {
        // Closes the descriptor held so far before taking the other; without the self check,
        // assigning an object to itself would close its own file.
        Close();
        m_fd = other.Release();
    }
    return *this;
}

int FileDescriptor::Release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool FileDescriptor::Close()
{
    if (m_fd < 0) {
        return true;
    }
    // Release clears the member first, so even a failed close is not repeated on a number that may
    // since belong to another file.
    return ::close(Release()) == 0;
}

size_t ReadFully(int fd, char *buf, size_t len, int64_t offset, bool *failed)
{
    size_t got = 0;
    while (got < len) {
        const ssize_t r = offset < 0 ? ::read(fd, buf + got, len - got)
                                     : ::pread(fd, buf + got, len - got, offset + int64_t(got));
        // A signal arrived before any byte was read; this is no failure.
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r <= 0) {
            if (r < 0 && failed) {
                *failed = true;
            }
            break;
        }
        got += static_cast<size_t>(r);
    }
    return got;
}

bool WriteAll(int fd, const char *p, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += w;
        n -= size_t(w);
    }
    return true;
}

std::string ReadSmallFile(const std::string &path, size_t limit)
{
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    std::string out;
    if (!fd.IsOpen()) {
        return out;
    }
    char buf[8192];
    // Checked once per block, so the result may exceed the limit by up to one buffer.
    while (out.size() <= limit) {
        const size_t n = ReadFully(fd.Get(), buf, sizeof buf);
        out.append(buf, n);
        if (n < sizeof buf) {
            break;
        }
    }
    return out;
}

void ReserveStandardDescriptors(bool closed[3])
{
    // Ascending order matters: open returns the lowest free number, normally the very one being
    // filled.
    for (int fd = 0; fd < 3; ++fd) {
        closed[fd] = ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
        if (closed[fd]) {
            const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
            if (opened >= 0 && opened != fd) {
                ::dup2(opened, fd);
                ::close(opened);
            }
        }
    }
}

} // namespace Platform
