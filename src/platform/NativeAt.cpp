/*
 * Opens the leading folders of an overlong path stretch by stretch, each relative to the one
 * before, until fewer than PATH_MAX bytes are left for Rest(). Dir() and Rest() belong together in
 * one *at() call. ResolvedPathOf goes the other way, from a descriptor to its path, through
 * /proc/self/fd.
 */
#include "platform/NativeAt.h"

#include <cerrno>
#include <cstdio>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

bool NativeAt::IsShort(const std::string &nativePath)
{
    return nativePath.size() < PATH_MAX;
}

NativeAt::NativeAt(const std::string &nativePath)
    : m_dir(AT_FDCWD), m_rest(nativePath.c_str())
{
    if (IsShort(nativePath)) {
        return;
    }
    const std::string &p = nativePath;
    size_t pos = 0;
    while (p.size() - pos >= PATH_MAX) {
        // The longest stretch of whole components the system takes.
        const size_t cut = p.rfind('/', pos + PATH_MAX - 2);
        if (cut == std::string::npos || cut < pos) {
            // One name longer than any file system allows.
            m_ok = false;
            errno = ENAMETOOLONG;
            break;
        }
        // cut equals pos only for the path's leading slash, as slashes after a stretch are
        // skipped.
        const std::string stretch = cut == pos ? std::string("/") : p.substr(pos, cut - pos);
        int fd;
        do {
            fd = ::openat(m_dir, stretch.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        // The close() below may change errno.
        const int saved = errno;
        if (m_dir != AT_FDCWD) {
            ::close(m_dir);
        }
        m_dir = fd;
        if (fd < 0) {
            m_dir = AT_FDCWD;
            m_ok = false;
            errno = saved;
            break;
        }
        pos = cut + 1;
        // A rest that began with "/" would be absolute, and the system would ignore m_dir.
        while (pos < p.size() && p[pos] == '/') {
            ++pos;
        }
    }
    if (!m_ok) {
        // Every call with the whole path fails as the system would.
        m_rest = p.c_str();
        return;
    }
    m_rest = pos < p.size() ? p.c_str() + pos : ".";
}

NativeAt::~NativeAt()
{
    if (m_dir != AT_FDCWD && m_dir >= 0) {
        ::close(m_dir);
    }
}

std::string ResolvedPathOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    std::string out(PATH_MAX, '\0');
    const ssize_t n = ::readlink(link, out.data(), out.size());
    // readlink cuts silently, so a full buffer may hold a cut path; a pipe's "pipe:[...]" fails
    // the "/" test.
    if (n <= 0 || size_t(n) >= out.size() || out[0] != '/') {
        return {};
    }
    out.resize(size_t(n));
    return out;
}

} // namespace Platform
