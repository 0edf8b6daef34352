#include "platform/SafeFileWriter.h"

#include "platform/FileDescriptor.h"
#include "platform/KernelFs.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr size_t kBufferSize = 1 << 18;

constexpr int kMaxLinkHops = 40;

// fsync, where the file system knows it.
bool SyncFd(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno == EINTR) {
            continue;
        }
        return errno == EINVAL || errno == EROFS;
    }
    return true;
}

void SyncFolder(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        SyncFd(fd);
        ::close(fd);
    }
}

std::string FolderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

TSafeFileWriter::TSafeFileWriter(std::string nativeTarget)
    : m_target(std::move(nativeTarget))
{
}

TSafeFileWriter::~TSafeFileWriter()
{
    Discard();
}

// Follows symbolic links to the name the data ends up under, also when that
// name does not exist yet (a dangling link creates the file it names).
bool TSafeFileWriter::ResolveLinks()
{
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        struct stat st {};
        if (lstat(m_target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return true;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t n = readlink(m_target.c_str(), link.data(), link.size());
        if (n <= 0 || size_t(n) >= link.size()) {
            return false;
        }
        link.resize(size_t(n));
        m_target = link[0] == '/' ? link : FolderOf(m_target) + "/" + link;
    }
    return false;   // a loop, or too long a chain
}

bool TSafeFileWriter::Open()
{
    if (m_target.empty() || m_target.back() == '/' || !ResolveLinks() || m_target.back() == '/') {
        return false;
    }
    struct stat st {};
    mode_t mode;
    bool replacing = false;
    if (stat(m_target.c_str(), &st) == 0) {
        // Never replace a folder, FIFO or device, nor a file that could not
        // be written in place, nor a kernel file (a setting in /proc/sys).
        if (!S_ISREG(st.st_mode) || access(m_target.c_str(), W_OK) != 0
            || Platform::IsKernelTerritory(m_target, st)) {
            return false;
        }
        mode = st.st_mode & 07777;   // the replacement keeps the old file's mode
        replacing = true;
        // A rename would part the other names of the file from the new
        // content, and a file of another owner would become ours.
        const uid_t self = geteuid();
        if (st.st_nlink > 1 || (self != 0 && st.st_uid != self)) {
            return OpenInPlace();
        }
    } else {
        // Nor is a file made in a kernel folder (/dev, /dev/shm), judged as
        // the system resolves it.
        struct stat folder {};
        const std::string folderPath = FolderOf(m_target);
        if (stat(folderPath.c_str(), &folder) == 0 && Platform::IsKernelTerritory(folderPath, folder)) {
            return false;
        }
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }

    std::string pattern = FolderOf(m_target) + "/.travilo-export-XXXXXX";
    m_fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        // No new file can be made in the folder: an existing file is still
        // written where it is.
        return replacing && OpenInPlace();
    }
    m_tempPath = pattern;
    if (fchmod(m_fd, mode) != 0 || Platform::IsKernelTerritory(m_fd)) {
        Discard();
        return false;
    }
    if (replacing) {
        // and its owner, where we may (root writing a user's file).
        [[maybe_unused]] const int ignored = fchown(m_fd, st.st_uid, st.st_gid);
    }
    m_buffer.reserve(kBufferSize);
    return true;
}

bool TSafeFileWriter::OpenInPlace()
{
    // Not truncated yet: that waits until the whole content is known to fit.
    m_fd = ::open(m_target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    if (m_fd < 0 || fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)
        || Platform::IsKernelTerritory(m_fd, st)) {
        Discard();
        return false;
    }
    m_inPlace = true;
    m_oldBytesOnDisk = static_cast<long long>(st.st_blocks) * 512;
    return true;
}

void TSafeFileWriter::Write(std::string_view bytes)
{
    if (m_failed || m_fd < 0) {
        m_failed = true;
        return;
    }
    if (m_inPlace) {
        m_buffer.append(bytes);   // written at Commit, once it is known to fit
        return;
    }
    if (m_buffer.size() + bytes.size() > kBufferSize && !Flush()) {
        return;
    }
    if (bytes.size() >= kBufferSize) {
        m_buffer.assign(bytes);
        Flush();
        return;
    }
    m_buffer.append(bytes);
}

bool TSafeFileWriter::Flush()
{
    if (!Platform::WriteAll(m_fd, m_buffer.data(), m_buffer.size())) {
        m_failed = true;
        return false;
    }
    m_buffer.clear();
    return true;
}

bool TSafeFileWriter::Commit()
{
    if (m_inPlace) {
        return CommitInPlace();
    }
    if (m_fd < 0 || m_failed || !Flush()) {
        Discard();
        return false;
    }
    // On disk before it takes the old file's name, so a power loss leaves
    // the old file or the new one, never an empty one. close() can be where a
    // network file system reports a failed write.
    const int fd = m_fd;
    m_fd = -1;
    const bool synced = SyncFd(fd);
    if (::close(fd) != 0 || !synced || ::rename(m_tempPath.c_str(), m_target.c_str()) != 0) {
        Discard();
        return false;
    }
    m_tempPath.clear();
    SyncFolder(FolderOf(m_target));
    return true;
}

bool TSafeFileWriter::CommitInPlace()
{
    if (m_fd < 0 || m_failed) {
        Discard();
        return false;
    }
    const unsigned long long size = m_buffer.size();
    struct statvfs fs {};
    if (fstatvfs(m_fd, &fs) == 0 && fs.f_frsize > 0) {
        const unsigned long long block = fs.f_frsize;
        const unsigned long long needed = (size + block - 1) / block * block;
        const unsigned long long room = static_cast<unsigned long long>(fs.f_bavail) * block
                                        + static_cast<unsigned long long>(m_oldBytesOnDisk);
        if (needed > room) {
            Discard();
            return false;
        }
    }
    struct rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size > limit.rlim_cur) {
        Discard();
        return false;
    }
    if (::ftruncate(m_fd, 0) != 0 || !Flush()) {
        Discard();
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    const bool synced = SyncFd(fd);
    return ::close(fd) == 0 && synced;
}

void TSafeFileWriter::Discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.empty()) {
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
    }
    m_failed = true;
}
