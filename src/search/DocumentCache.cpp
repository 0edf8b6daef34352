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
#include <mutex>
#include <set>
#include <sys/file.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Version 3: the checksum covers the header (the status among it) as well.
constexpr char kMagic[8] = {'T', 'R', 'V', 'D', 'O', 'C', '3', '\n'};
constexpr char kLedgerName[] = ".usage";
constexpr uint64_t kLedgerMagic = 0x5452564c45444752ULL;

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

uint64_t Checksum(const char *data, size_t length, uint64_t h = 0xcbf29ce484222325ULL)
{
    // FNV-1a over 8 bytes at a time: catches cut and scrambled entries at
    // memory speed; the cache guards against accidents, not attackers (it
    // lives in the user's own folder).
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

// Over the whole entry: the header with its checksum field as zero, then
// the text. A flipped bit in the status is as bad as one in the text.
uint64_t EntryChecksum(Header h, const char *text, size_t length)
{
    h.Checksum = 0;
    return Checksum(text, length, Checksum(reinterpret_cast<const char *>(&h), sizeof h));
}

// Whole or nothing: a short read means a cut entry.
bool ReadAll(int fd, char *data, size_t length)
{
    return Platform::ReadFully(fd, data, length) == length;
}

// For /a/b this makes /a and then /a/b. Results are ignored: a folder may exist already, and a
// real failure shows when Store opens its file.
void MakeFolders(const std::string &path)
{
    for (size_t at = 1; at != std::string::npos;) {
        at = path.find('/', at + 1);
        ::mkdir(path.substr(0, at).c_str(), 0700);
    }
}

bool IsCacheable(ExtractStatus status)
{
    // What was found about the document itself; a failure to read the file
    // may pass.
    return status != ExtractStatus::Unreadable;
}

struct Entry {
    std::string name;
    int64_t size;
    struct timespec used;
};

// The entries on disk now, and their bytes. Temporary files a program that
// ended left behind go on the way.
int64_t CountEntries(const std::string &folder, std::vector<Entry> *entries)
{
    int64_t total = 0;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir) {
        return 0;
    }
    const time_t now = ::time(nullptr);
    while (dirent *e = ::readdir(dir)) {
        struct stat st {};
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0
            || std::strcmp(e->d_name, kLedgerName) == 0
            || ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
            continue;
        }
        if (e->d_name[0] == '.') {
            if (now - st.st_mtim.tv_sec > 3600) {
                ::unlinkat(::dirfd(dir), e->d_name, 0);
            }
            continue;
        }
        total += int64_t(st.st_size);
        if (entries) {
            entries->push_back({e->d_name, int64_t(st.st_size), st.st_mtim});
        }
    }
    ::closedir(dir);
    return total;
}

// Counts the folder afresh and removes the least recently used entries
// until at most `target` bytes are left, sparing those used within the
// keeping time when asked to. Returns the bytes left.
int64_t Trim(const std::string &folder, int64_t target, bool spareRecent)
{
    std::vector<Entry> entries;
    int64_t total = CountEntries(folder, &entries);
    if (total <= target) {
        return total;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.used.tv_sec != b.used.tv_sec ? a.used.tv_sec < b.used.tv_sec : a.used.tv_nsec < b.used.tv_nsec;
    });
    const time_t now = ::time(nullptr);
    for (const Entry &e : entries) {
        if (total <= target || (spareRecent && now - e.used.tv_sec < DocumentCache::kKeepSeconds)) {
            break;
        }
        if (::unlink((folder + "/" + e.name).c_str()) == 0) {
            total -= e.size;
        }
    }
    return total;
}

// The bytes of all entries, for every process on the folder: read and
// changed only while its lock is held.
class Ledger
{
public:
    explicit Ledger(const std::string &folder) : m_folder(folder)
    {
        m_fd = ::open((folder + "/" + kLedgerName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            int r;
            do {
                r = ::flock(m_fd, LOCK_EX);
            } while (r != 0 && errno == EINTR);
            if (r != 0) {
                ::close(m_fd);
                m_fd = -1;
            }
        }
    }
    ~Ledger()
    {
        if (m_fd >= 0) {
            ::close(m_fd);   // and the lock with it
        }
    }
    Ledger(const Ledger &) = delete;
    Ledger &operator=(const Ledger &) = delete;

    bool Held() const { return m_fd >= 0; }

    // What the ledger says, or the folder counted when it says nothing
    // sound.
    int64_t Total()
    {
        uint64_t words[2] {};
        if (::pread(m_fd, words, sizeof words, 0) == ssize_t(sizeof words) && words[0] == kLedgerMagic
            && int64_t(words[1]) >= 0) {
            return int64_t(words[1]);
        }
        return CountEntries(m_folder, nullptr);
    }
    void SetTotal(int64_t total)
    {
        const uint64_t words[2] {kLedgerMagic, uint64_t(std::max<int64_t>(total, 0))};
        if (::pwrite(m_fd, words, sizeof words, 0) != ssize_t(sizeof words)) {
            if (::ftruncate(m_fd, 0) != 0) {
                // Left as it is: the first look of the next program counts.
            }
        }
    }

private:
    std::string m_folder;
    int m_fd = -1;
};

// Folders this process has looked at already (every worker and every test
// of a file makes a cache object of its own).
std::mutex &LookedMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::set<std::string> &Looked()
{
    static std::set<std::string> folders;
    return folders;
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

void DocumentCache::FirstLook()
{
    if (m_looked) {
        return;
    }
    m_looked = true;
    {
        std::lock_guard<std::mutex> lock(LookedMutex());
        if (!Looked().insert(m_folder + "\n" + std::to_string(m_capacity)).second) {
            return;
        }
    }
    struct stat st {};
    if (::stat(m_folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return;   // nothing to count; the first store makes it
    }
    Ledger ledger(m_folder);
    if (!ledger.Held()) {
        return;
    }
    // Counted afresh, not taken from the ledger: a folder written by an
    // older program, or by hand, is brought within the bound here, by a
    // search that only reads as well.
    int64_t total = CountEntries(m_folder, nullptr);
    if (total > m_capacity) {
        total = Trim(m_folder, m_capacity / 4 * 3, false);
    }
    ledger.SetTotal(total);
}

bool DocumentCache::Find(const Key &key, ExtractStatus &status, std::string &text, uint64_t maxLength)
{
    FirstLook();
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
                && h.Status <= uint32_t(ExtractStatus::TooSlow)
                && uint64_t(st.st_size) == sizeof h + h.Length;
    if (good && h.Length > maxLength) {
        ::close(fd);
        return false;
    }
    if (good) {
        try {
            text.resize(size_t(h.Length));
            good = ReadAll(fd, text.data(), text.size())
                   && EntryChecksum(h, text.data(), text.size()) == h.Checksum;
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
        ::unlink(path.c_str());   // the ledger counts it until the next count
        return false;
    }
    status = ExtractStatus(h.Status);
    return true;
}

bool DocumentCache::Store(const Key &key, ExtractStatus status, const std::string &text)
{
    const int64_t size = int64_t(sizeof(Header) + text.size());
    if (!IsCacheable(status) || size > m_capacity / 4) {
        return false;
    }
    MakeFolders(m_folder);
    FirstLook();
    // Unique in the process and across processes: the process id and one
    // serial for the whole process (every worker of a search has a cache
    // object of its own; a clash would make the loser's exclusive create
    // fail and its entry be lost).
    static std::atomic<unsigned> serial {0};
    char tmpName[64];
    std::snprintf(tmpName, sizeof tmpName, "/.tmp-%d-%u", int(::getpid()), serial.fetch_add(1));
    const std::string tmp = m_folder + tmpName;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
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
    h.Checksum = EntryChecksum(h, text.data(), text.size());
    const bool written = Platform::WriteAll(fd, reinterpret_cast<const char *>(&h), sizeof h)
                         && Platform::WriteAll(fd, text.data(), text.size());
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(tmp.c_str());
        return false;
    }
    const std::string path = m_folder + "/" + EntryName(key);
    // The written entry joins the folder only within the bound, whoever
    // else stores at the same time.
    Ledger ledger(m_folder);
    if (!ledger.Held()) {
        ::unlink(tmp.c_str());
        return false;
    }
    const auto replaced = [&path] {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? int64_t(st.st_size) : int64_t(0);
    };
    int64_t total = ledger.Total();
    int64_t old = replaced();
    if (total - old + size > m_capacity) {
        // Down to three quarters, so the next entries do not trim again at
        // once.
        total = Trim(m_folder, std::max<int64_t>(m_capacity / 4 * 3 - size, 0), true);
        old = replaced();
        if (total - old + size > m_capacity) {
            ledger.SetTotal(total);
            ::unlink(tmp.c_str());
            return false;   // full of entries in use
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ledger.SetTotal(total);
        ::unlink(tmp.c_str());
        return false;
    }
    ledger.SetTotal(total - old + size);
    return true;
}

int64_t DocumentCache::TotalBytes()
{
    return CountEntries(m_folder, nullptr);
}
