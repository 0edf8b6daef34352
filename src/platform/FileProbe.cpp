#include "platform/FileProbe.h"

#include "platform/Drives.h"
#include "platform/KernelFs.h"
#include "platform/NativeAt.h"
#include "platform/Paths.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Platform {

bool StatRegularFile(const std::string &winPath, int64_t &size, TDateTime &mtime)
{
    const std::string native = ToNative(winPath);
    // A NUL would cut the path short; a network mount point is a folder
    // anyway, and asking a dead server about it would hang.
    if (native.empty() || native.find('\0') != std::string::npos
        || Drives().IsNetworkRoot(native)) {
        return false;
    }
    struct stat st {};
    const NativeAt at(native);
    if (!at.Ok() || ::fstatat(at.Dir(), at.Rest(), &st, 0) != 0 || !S_ISREG(st.st_mode)
        || IsKernelTerritory(native, st)) {
        return false;
    }
    size = int64_t(st.st_size);
    mtime = UnixToDateTime(st.st_mtim.tv_sec);
    return true;
}

int OpenRegularFile(const std::string &nativePath, struct stat &st)
{
    const NativeAt at(nativePath);
    if (!at.Ok()) {
        return -1;
    }
    // The kernel's territory is known before anything is opened (/proc/kmsg
    // stats as an empty regular file; reading it takes the kernel's messages
    // away from their reader).
    if (::fstatat(at.Dir(), at.Rest(), &st, 0) != 0 || !S_ISREG(st.st_mode)
        || IsKernelTerritory(nativePath, st)) {
        return -1;
    }
    return OpenCheckedFile(at.Dir(), at.Rest(), O_RDONLY, st);
}

int OpenCheckedFile(int dirFd, const char *path, int flags, struct stat &st)
{
    // O_NONBLOCK: should a FIFO take the name between the look and the
    // open, the open does not wait for a writer.
    flags |= O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    int fd;
    if (dirFd == AT_FDCWD && !NativeAt::IsShort(path)) {
        // Deeper than the system takes a path: opened a stretch at a time.
        const std::string native(path);
        const NativeAt at(native);
        fd = at.Ok() ? ::openat(at.Dir(), at.Rest(), flags) : -1;
    } else {
        do {
            fd = ::openat(dirFd, path, flags);
        } while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) {
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || IsKernelTerritory(fd, st)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int OpenFileInFolder(int dirFd, const char *name, struct stat &st)
{
    // Set once the system turns openat2 down (older kernels, filters).
    static std::atomic<bool> unavailable{false};
    if (unavailable.load(std::memory_order_relaxed)) {
        return kOpenUnjudged;
    }
    struct open_how how {};
    // O_NONBLOCK: should a FIFO have taken the name since the listing, the
    // open does not wait for a writer, and the check after it refuses it.
    how.flags = O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    how.resolve = RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_BENEATH;
    long fd;
    do {
        fd = ::syscall(SYS_openat2, dirFd, name, &how, sizeof how);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOSYS) {
            unavailable.store(true, std::memory_order_relaxed);
        }
        // EPERM: a filter of system calls may answer so as well.
        return errno == ENOSYS || errno == EPERM || errno == EXDEV ? kOpenUnjudged : -1;
    }
    if (::fstat(int(fd), &st) != 0 || !S_ISREG(st.st_mode) || IsKernelTerritory(int(fd), st)) {
        ::close(int(fd));
        return -1;
    }
    return int(fd);
}

} // namespace Platform
