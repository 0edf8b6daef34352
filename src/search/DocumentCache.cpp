#include "search/DocumentCache.h"

#include "platform/FileDescriptor.h"
#include "platform/FileIdentity.h"
#include "search/OwnFiles.h"

#include <atomic>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kMagic[8] = {'T', 'R', 'V', 'D', 'O', 'C', '2', '\n'};

struct Header {
    char Magic[8];
    uint64_t Device;
    uint64_t Inode;
    int64_t Size;
    int64_t MtimeNs;
    int64_t CtimeNs;
    uint32_t Status;
    uint32_t Reserved;
    uint64_t Length;
    uint64_t Checksum;
};

uint64_t Checksum(const char *data, size_t length)
{
    // FNV-1a over 8 bytes at a time: catches cut and scrambled entries at
    // memory speed; the cache guards against accidents, not attackers (it
    // lives in the user's own folder).
    uint64_t h = 0xcbf29ce484222325ULL;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t w;
        std::memcpy(&w, data + i, 8);
        h = (h ^ w) * 0x100000001b3ULL;
    }
    for (; i < length; ++i) {
        h = (h ^ uint8_t(data[i])) * 0x100000001b3ULL;
    }
    return h;
}

// Whole or nothing: a short read means a cut entry.
bool ReadAll(int fd, char *data, size_t length)
{
    return Platform::ReadFully(fd, data, length) == length;
}

void MakeFolders(const std::string &path)
{
    for (size_t at = 1; at != std::string::npos;) {
        at = path.find('/', at + 1);
        ::mkdir(path.substr(0, at).c_str(), 0700);
    }
}

bool IsCacheable(ExtractStatus status)
{
    // What a healthy helper said about the document itself; a failure to
    // read the file may pass.
    return status != ExtractStatus::Unreadable;
}

} // namespace

DocumentCache::Key DocumentCache::Key::Of(const struct stat &st)
{
    const Platform::FileIdentity id = Platform::FileIdentity::Of(st);
    return Key {uint64_t(id.dev), uint64_t(id.ino), id.size, id.mtimeNs, id.ctimeNs};
}

DocumentCache::DocumentCache(std::string folder, int64_t capacity)
    : m_folder(folder.empty() ? DefaultFolder() : std::move(folder)), m_capacity(capacity)
{
}

std::string DocumentCache::DefaultFolder()
{
    return OwnFiles::CacheFolder() + "/documents";
}

std::string DocumentCache::EntryName(const Key &key)
{
    char name[128];
    std::snprintf(name, sizeof name, "%llx-%llx-%llx-%llx-%llx.txt", (unsigned long long)key.Device,
                  (unsigned long long)key.Inode, (unsigned long long)key.Size,
                  (unsigned long long)key.MtimeNs, (unsigned long long)key.CtimeNs);
    return name;
}

bool DocumentCache::Find(const Key &key, ExtractStatus &status, std::string &text, uint64_t maxLength)
{
    const std::string path = m_folder + "/" + EntryName(key);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    Header h {};
    bool good = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= off_t(sizeof h)
                && ReadAll(fd, reinterpret_cast<char *>(&h), sizeof h)
                && std::memcmp(h.Magic, kMagic, sizeof kMagic) == 0 && h.Device == key.Device
                && h.Inode == key.Inode && h.Size == key.Size && h.MtimeNs == key.MtimeNs
                && h.CtimeNs == key.CtimeNs
                && h.Status <= uint32_t(ExtractStatus::Unreadable)
                && uint64_t(st.st_size) == sizeof h + h.Length;
    if (good && h.Length > maxLength) {
        ::close(fd);
        return false;
    }
    if (good) {
        try {
            text.resize(size_t(h.Length));
            good = ReadAll(fd, text.data(), text.size()) && Checksum(text.data(), text.size()) == h.Checksum;
        } catch (const std::bad_alloc &) {
            good = false;
        }
    }
    if (good) {
        ::futimens(fd, nullptr);  // recently used
    }
    ::close(fd);
    if (!good) {
        text.clear();
        ::unlink(path.c_str());
        return false;
    }
    status = ExtractStatus(h.Status);
    return true;
}

void DocumentCache::Store(const Key &key, ExtractStatus status, const std::string &text)
{
    const int64_t size = int64_t(sizeof(Header) + text.size());
    if (!IsCacheable(status) || size > m_capacity / 4) {
        return;
    }
    MakeFolders(m_folder);
    CountOnce();
    // One serial for the whole process: every worker of a search has a cache
    // of its own, and two of them must never pick the same temporary name
    // (the loser's exclusive create would fail and the entry be lost).
    static std::atomic<unsigned> serial {0};
    char tmpName[64];
    std::snprintf(tmpName, sizeof tmpName, "/.tmp-%d-%u", int(::getpid()), serial.fetch_add(1));
    const std::string tmp = m_folder + tmpName;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    Header h {};
    std::memcpy(h.Magic, kMagic, sizeof kMagic);
    h.Device = key.Device;
    h.Inode = key.Inode;
    h.Size = key.Size;
    h.MtimeNs = key.MtimeNs;
    h.CtimeNs = key.CtimeNs;
    h.Status = uint32_t(status);
    h.Length = text.size();
    h.Checksum = Checksum(text.data(), text.size());
    const bool written = Platform::WriteAll(fd, reinterpret_cast<const char *>(&h), sizeof h)
                         && Platform::WriteAll(fd, text.data(), text.size());
    const bool closed = ::close(fd) == 0;
    const std::string path = m_folder + "/" + EntryName(key);
    if (!written || !closed || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return;
    }
    m_total += size;
    if (m_total > m_capacity) {
        Trim();
    }
}

int64_t DocumentCache::TotalBytes()
{
    CountOnce();
    return m_total;
}

void DocumentCache::CountOnce()
{
    if (m_counted) {
        return;
    }
    m_counted = true;
    m_total = 0;
    DIR *dir = ::opendir(m_folder.c_str());
    if (!dir) {
        return;
    }
    while (dirent *e = ::readdir(dir)) {
        struct stat st {};
        if (e->d_name[0] == '.' || ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(st.st_mode)) {
            continue;
        }
        m_total += int64_t(st.st_size);
    }
    ::closedir(dir);
    if (m_total > m_capacity) {
        Trim();
    }
}

void DocumentCache::Trim()
{
    struct Entry {
        std::string name;
        int64_t size;
        struct timespec used;
    };
    std::vector<Entry> entries;
    DIR *dir = ::opendir(m_folder.c_str());
    if (!dir) {
        return;
    }
    const time_t now = ::time(nullptr);
    while (dirent *e = ::readdir(dir)) {
        struct stat st {};
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0
            || ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
            continue;
        }
        if (e->d_name[0] == '.') {
            // A temporary file an ended program left behind.
            if (now - st.st_mtim.tv_sec > 3600) {
                ::unlinkat(::dirfd(dir), e->d_name, 0);
            }
            continue;
        }
        entries.push_back({e->d_name, int64_t(st.st_size), st.st_mtim});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.used.tv_sec != b.used.tv_sec ? a.used.tv_sec < b.used.tv_sec : a.used.tv_nsec < b.used.tv_nsec;
    });
    m_total = 0;
    for (const Entry &e : entries) {
        m_total += e.size;
    }
    // Down to three quarters, so the next entries do not trim again at once.
    for (const Entry &e : entries) {
        if (m_total <= m_capacity / 4 * 3) {
            break;
        }
        if (::unlink((m_folder + "/" + e.name).c_str()) == 0) {
            m_total -= e.size;
        }
    }
}
