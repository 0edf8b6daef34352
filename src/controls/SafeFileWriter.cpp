#include "controls/SafeFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kBufferSize = 1 << 18;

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

bool TSafeFileWriter::Open()
{
    if (m_target.empty() || m_target.back() == '/') {
        return false;
    }
    // Write through a symbolic link to the file it names, so the link stays.
    struct stat st {};
    if (lstat(m_target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char *real = realpath(m_target.c_str(), nullptr)) {
            m_target = real;
            free(real);
        }
    }
    mode_t mode;
    bool replacing = false;
    if (stat(m_target.c_str(), &st) == 0) {
        // Never replace a folder, FIFO or device, nor a file that could not
        // be written in place.
        if (!S_ISREG(st.st_mode) || access(m_target.c_str(), W_OK) != 0) {
            return false;
        }
        mode = st.st_mode & 07777;   // the replacement keeps the old file's mode
        replacing = true;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }

    std::string pattern = FolderOf(m_target) + "/.travilo-export-XXXXXX";
    m_fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        return false;
    }
    m_tempPath = pattern;
    if (fchmod(m_fd, mode) != 0) {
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

void TSafeFileWriter::Write(std::string_view bytes)
{
    if (m_failed || m_fd < 0) {
        m_failed = true;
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
    const char *p = m_buffer.data();
    size_t left = m_buffer.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            m_failed = true;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    m_buffer.clear();
    return true;
}

bool TSafeFileWriter::Commit()
{
    if (m_fd < 0 || m_failed || !Flush()) {
        Discard();
        return false;
    }
    // close() can be where a network file system reports a failed write.
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 || ::rename(m_tempPath.c_str(), m_target.c_str()) != 0) {
        Discard();
        return false;
    }
    m_tempPath.clear();
    return true;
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
