#include "platform/FolderReader.h"

#include "platform/DirList.h"
#include "platform/Drives.h"
#include "platform/KernelFs.h"
#include "platform/NativeAt.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <unistd.h>

namespace Platform {

namespace {

constexpr size_t kDentsBuffer = 64 << 10;

void sortEntries(FolderEntries &l)
{
    // Most names differ in their first eight bytes: compare those as one
    // number and fall back to strcmp only on a tie. "." and ".." get the keys
    // 0 and 1, below any name (no name begins with a NUL byte), so they come
    // first as on Windows.
    const char *base = l.names.data();
    for (FolderEntries::Entry &e : l.entries) {
        const char *n = base + e.offset;
        if (IsDotOrDotDot(n)) {
            e.key = n[1] == '\0' ? 0 : 1;
            continue;
        }
        uint64_t key = 0;
        int i = 0;
        for (; i < 8 && n[i]; ++i) {
            key = (key << 8) | static_cast<unsigned char>(n[i]);
        }
        e.key = key << (8 * (8 - i));
    }
    std::sort(l.entries.begin(), l.entries.end(),
              [base](const FolderEntries::Entry &a, const FolderEntries::Entry &b) {
                  if (a.key != b.key) {
                      return a.key < b.key;
                  }
                  return std::strcmp(base + a.offset, base + b.offset) < 0;
              });
}

} // namespace

bool IsDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool ReadFolderEntries(int fd, FolderEntries &out, const std::atomic<bool> *cancel)
{
    // getdents64 directly spares the DIR allocation and fdopendir's fcntl
    // calls; one buffer serves every listing (also nested ones) of the thread.
    thread_local const std::unique_ptr<char[]> buffer = std::make_unique<char[]>(kDentsBuffer);
    bool whole = false;
    while (!cancel || !cancel->load(std::memory_order_relaxed)) {
        const ssize_t got = ::getdents64(fd, buffer.get(), kDentsBuffer);
        if (got <= 0) {
            // End, or an error part-way: what was read so far stands.
            whole = got == 0;
            break;
        }
        for (ssize_t pos = 0; pos < got;) {
            const auto *e = reinterpret_cast<const dirent64 *>(buffer.get() + pos);
            pos += e->d_reclen;
            if (e->d_ino == 0 || out.names.size() > UINT32_MAX - 4096) {
                continue;
            }
            FolderEntries::Entry r;
            r.offset = uint32_t(out.names.size());
            r.type = e->d_type;
            out.entries.push_back(r);
            out.names.append(e->d_name, std::strlen(e->d_name) + 1);
        }
    }
    sortEntries(out);
    return whole;
}

NameMask::NameMask(std::string mask)
    : m_mask(std::move(mask))
    , m_all(m_mask == "*" || m_mask == "*.*")
{
}

bool NameMask::Matches(const char *nativeName)
{
    if (m_all) {
        return true;
    }
    m_scratch.assign(nativeName);
    if (m_scratch.find('\\') != std::string::npos) {
        m_scratch = ToWindows(m_scratch);
    }
    return MatchesMask(m_scratch, m_mask);
}

NativeFolder NativeFolderOf(const std::string &winFolder)
{
    NativeFolder f;
    if (winFolder.empty()) {
        f.open = ".";
    } else {
        f.open = ToNative(winFolder);
        if (f.open.empty() || f.open.find('\0') != std::string::npos) {
            return f;
        }
        if (winFolder.size() >= 2 && winFolder[1] == ':') {
            f.letter = winFolder[0];
        }
        // A trailing "/" would make the system follow a link in the last
        // step even when told not to.
        while (f.open.size() > 1 && f.open.back() == '/') {
            f.open.pop_back();
        }
    }
    f.absolute = f.open;
    if (f.absolute[0] != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd)) {
            return f;
        }
        f.absolute = f.open == "." ? std::string(cwd) : std::string(cwd) + "/" + f.open;
    }
    while (f.absolute.size() > 1 && f.absolute.back() == '/') {
        f.absolute.pop_back();
    }
    f.ok = true;
    return f;
}

namespace {

int openFolder(const std::string &native, int extraFlags)
{
    int fd = -1;
    int error = 0;
    {
        const NativeAt at(native);
        if (at.Ok()) {
            do {
                fd = ::openat(at.Dir(), at.Rest(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK
                                  | extraFlags);
            } while (fd < 0 && errno == EINTR);
        }
        error = errno;
    }
    // The caller tells a link (ELOOP) from other failures: not lost to the
    // close of a folder on the way.
    errno = error;
    return fd;
}

} // namespace

int OpenListableFolder(const DriveTable &table, const NativeFolder &folder, const std::string &below,
                       std::string &resolved, struct stat &st, bool *afresh)
{
    if (afresh) {
        *afresh = false;
    }
    const std::string &absolute = folder.absolute;
    if (!folder.ok || table.IsForeignOrKernel(folder.letter, absolute)) {
        return -1;
    }
    int fd = -1;
    if (!below.empty()) {
        fd = openFolder(folder.open, O_NOFOLLOW);
        if (fd >= 0) {
            resolved = below;
        } else if (errno != ELOOP && errno != ENOTDIR) {
            return -1;
        }
    }
    if (fd < 0) {
        // Resolved by name first, so that a link to an automount point is
        // refused without triggering it; the open below may still race.
        if (NativeAt::IsShort(folder.open)) {
            std::unique_ptr<char, decltype(&std::free)> named(::realpath(folder.open.c_str(), nullptr),
                                                              &std::free);
            if (named && absolute != named.get() && table.IsForeignOrKernel(folder.letter, named.get())) {
                return -1;
            }
        }
        fd = openFolder(folder.open, 0);
        if (fd < 0) {
            return -1;
        }
        resolved = ResolvedPathOf(fd);
        if (resolved.empty()) {
            // Too long for the system to say: the text stands (the walk's
            // own descent never comes here).
            resolved = absolute;
        }
        if (afresh) {
            *afresh = true;
        }
    }
    if ((resolved != absolute && table.IsForeignOrKernel(folder.letter, resolved))
        || ::fstat(fd, &st) != 0 || IsKernelTerritory(fd, st)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace Platform
