#include "platform/FileProbe.h"

#include "platform/Drives.h"
#include "platform/KernelFs.h"
#include "platform/NativeAt.h"
#include "platform/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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
    if (!at.Ok() || ::fstatat(at.Dir(), at.Rest(), &st, 0) != 0 || !S_ISREG(st.st_mode)) {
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
    // A kernel file system's device is known before anything is opened
    // (/proc/kmsg stats as an empty regular file; reading it takes the
    // kernel's messages away from their reader).
    if (::fstatat(at.Dir(), at.Rest(), &st, 0) != 0 || !S_ISREG(st.st_mode)
        || IsKernelDevice(st.st_dev)) {
        return -1;
    }
    // O_NONBLOCK: should a FIFO take the name between stat and open, the
    // open does not wait for a writer.
    int fd;
    do {
        fd = ::openat(at.Dir(), at.Rest(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return -1;
    }
    // The opened file is what counts: the name may have been swapped.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || IsKernelFileSystem(fd, st)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace Platform
