#include "platform/FileProbe.h"

#include "platform/Drives.h"
#include "platform/Paths.h"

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
    if (::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    size = int64_t(st.st_size);
    mtime = UnixToDateTime(st.st_mtim.tv_sec);
    return true;
}

int OpenRegularFile(const std::string &nativePath, struct stat &st)
{
    if (::stat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return -1;
    }
    // O_NONBLOCK: should a FIFO take the name between stat and open, the
    // open does not wait for a writer.
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace Platform
