#include "platform/DirList.h"

#include "platform/Drives.h"
#include "platform/Paths.h"

#include <QChar>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace Platform {

namespace {

// One character of a name: a UTF-8 sequence, or a single byte that is not
// valid UTF-8, mapped to a code point no valid character can take.
char32_t decodeChar(const std::string &s, size_t &i)
{
    const unsigned char b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    }
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xDC00 | b0;
    }
    for (int k = 1; k < len; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xDC00 | b0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are invalid too.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))
        || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xDC00 | b0;
    }
    i += len;
    return cp;
}

inline char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

inline char32_t foldChar(char32_t c)
{
    if (c < 0x80) {
        return char32_t(asciiLower(char(c)));
    }
    if (c >= 0xDC00 && c <= 0xDCFF) {
        return c;
    }
    return QChar::toCaseFolded(c);
}

void skipChar(const std::string &s, size_t &i)
{
    if (static_cast<unsigned char>(s[i]) < 0x80) {
        ++i;
    } else {
        decodeChar(s, i);
    }
}

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool isKernelMagic(long type)
{
    switch (static_cast<unsigned long>(type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case PSTOREFS_MAGIC:
    case BPF_FS_MAGIC:
    case 0x19800202: // mqueue
    case HUGETLBFS_MAGIC:
    case 0x65735543: // fusectl
    case 0x62656570: // configfs
    case BINFMTFS_MAGIC:
    case AUTOFS_SUPER_MAGIC:
    case EFIVARFS_MAGIC:
    case 0x67596969: // rpc_pipefs
    case NSFS_MAGIC:
        return true;
    default:
        return false;
    }
}

constexpr size_t kDentsBuffer = 64 << 10;

TDateTime mtimeOf(const struct stat &st)
{
    return UnixToDateTime(st.st_mtim.tv_sec);
}

} // namespace

bool MatchesMask(const std::string &name, const std::string &mask)
{
    if (mask == "*.*" || mask == "*") {
        return true;
    }
    // Greedy match with back-tracking to the last "*": linear for the usual
    // masks, never exponential.
    size_t n = 0, m = 0;
    size_t starM = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (m < mask.size()) {
            const char mc = mask[m];
            if (mc == '*') {
                starM = ++m;
                starN = n;
                continue;
            }
            if (mc == '?') {
                skipChar(name, n);
                ++m;
                continue;
            }
            const char nc = name[n];
            if (static_cast<unsigned char>(mc) < 0x80 && static_cast<unsigned char>(nc) < 0x80) {
                if (asciiLower(mc) == asciiLower(nc)) {
                    ++m;
                    ++n;
                    continue;
                }
            } else {
                size_t m2 = m, n2 = n;
                const char32_t a = decodeChar(mask, m2);
                const char32_t b = decodeChar(name, n2);
                if (a == b || foldChar(a) == foldChar(b)) {
                    m = m2;
                    n = n2;
                    continue;
                }
            }
        }
        if (starM == std::string::npos) {
            return false;
        }
        m = starM;
        skipChar(name, starN);
        n = starN;
    }
    while (m < mask.size() && mask[m] == '*') {
        ++m;
    }
    return m == mask.size();
}

struct DirListing::Impl {
    int fd = -1;
    int attrMask = faAnyFile;
    Detail detail = Detail::Full;

    // Matching names, NUL-terminated, one after another: one allocation for
    // the whole folder instead of one per entry.
    std::string names;
    struct Entry {
        uint64_t key = 0;  // sort key, see sortEntries()
        int64_t size = 0;
        TDateTime time = 0;
        uint32_t offset = 0;
        unsigned char type = DT_UNKNOWN;  // d_type
        unsigned char attr = 0;           // all but faHidden, once examined
        bool examined = false;
        bool gone = false;
    };
    std::vector<Entry> entries;
    size_t next = 0;
    std::vector<std::string> noStat;  // names of network mount points here

    TSearchRec rec;
    bool found = false;

    ~Impl()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }

    bool open(const std::string &winPattern);
    void read(const std::string &mask, bool skipDots);
    void handleEntry(const char *name, unsigned char type, const std::string &mask, bool all,
                     bool skipDots, std::string &winName);
    void sortEntries();
    void examine(Entry &e);
    bool load(Entry &e);
};

bool DirListing::Impl::open(const std::string &winPattern)
{
    const std::string winFolder = ExtractFilePath(winPattern);
    std::string native;
    char letter = 0;
    if (winFolder.empty()) {
        native = ".";
    } else {
        native = ToNative(winFolder);
        if (native.empty() || native.find('\0') != std::string::npos) {
            return false;
        }
        if (winFolder.size() >= 2 && winFolder[1] == ':') {
            letter = winFolder[0];
        }
    }

    // Drives are disjoint and kernel file systems list nothing; decided on
    // the text first, so that no autofs point is triggered by opening it.
    std::string absolute = native;
    if (absolute.empty() || absolute[0] != '/') {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof cwd)) {
            return false;
        }
        absolute = native == "." ? std::string(cwd) : std::string(cwd) + "/" + absolute;
    }
    while (absolute.size() > 1 && absolute.back() == '/') {
        absolute.pop_back();
    }
    const DriveTable &table = Drives();
    if (table.IsForeignOrKernel(letter, absolute)) {
        return false;
    }

    fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    // Also catches a kernel file system reached through a symbolic link.
    struct statfs sfs {};
    if (::fstatfs(fd, &sfs) == 0 && isKernelMagic(sfs.f_type)) {
        ::close(fd);
        fd = -1;
        return false;
    }

    // Network shares mounted in this folder are listed without a stat: a
    // dead server would hang it.
    for (const DriveInfo &d : table.Drives()) {
        if (d.Type == DRIVE_REMOTE) {
            const size_t slash = d.Root.rfind('/');
            // The share's parent folder is the one listed here.
            if (slash != std::string::npos && slash + 1 < d.Root.size()
                && d.Root.compare(0, std::max<size_t>(slash, 1), absolute) == 0) {
                noStat.push_back(d.Root.substr(slash + 1));
            }
        }
    }

    // Windows lists no "." and ".." at a drive root.
    const DriveInfo *drive = table.ForNativePath(absolute);
    const bool atRoot = drive && drive->Root == absolute;
    read(ExtractFileName(winPattern), atRoot);

    // The walk keeps a subfolder listing open for every level it descends;
    // done at once, such a listing holds no descriptor, so no depth of tree
    // runs the process out of them.
    if (detail == Detail::DirsOnly) {
        for (Entry &e : entries) {
            examine(e);
        }
        ::close(fd);
        fd = -1;
    }
    return true;
}

void DirListing::Impl::read(const std::string &mask, bool skipDots)
{
    const bool all = mask == "*" || mask == "*.*";
    std::string winName;
    // The whole folder is read here, before any entry is handed out, so one
    // buffer serves every listing (also nested ones) of the thread; getdents64
    // directly spares the DIR allocation and fdopendir's fcntl calls.
    thread_local const std::unique_ptr<char[]> buffer = std::make_unique<char[]>(kDentsBuffer);
    for (;;) {
        const ssize_t got = ::getdents64(fd, buffer.get(), kDentsBuffer);
        if (got <= 0) {
            // End, or an error part-way: what was read so far stands.
            break;
        }
        for (ssize_t pos = 0; pos < got;) {
            const auto *e = reinterpret_cast<const dirent64 *>(buffer.get() + pos);
            pos += e->d_reclen;
            if (e->d_ino == 0) {
                continue;
            }
            handleEntry(e->d_name, e->d_type, mask, all, skipDots, winName);
        }
    }
    sortEntries();
}

void DirListing::Impl::handleEntry(const char *name, unsigned char type, const std::string &mask,
                                   bool all, bool skipDots, std::string &winName)
{
    if (skipDots && isDotOrDotDot(name)) {
        return;
    }
    const size_t len = std::strlen(name);
    if (!all) {
        winName.assign(name, len);
        if (std::memchr(name, '\\', len)) {
            winName = ToWindows(winName);
        }
        if (!MatchesMask(winName, mask)) {
            return;
        }
    }
    if (names.size() > UINT32_MAX - 4096) {
        return;
    }
    Entry e;
    e.offset = uint32_t(names.size());
    e.type = type;
    entries.push_back(e);
    names.append(name, len + 1);
}

void DirListing::Impl::sortEntries()
{
    // Most names differ in their first eight bytes: compare those as one
    // number and fall back to strcmp only on a tie. "." and ".." get the keys
    // 0 and 1, below any name (no name begins with a NUL byte), so they come
    // first as on Windows.
    const char *base = names.data();
    for (Entry &e : entries) {
        const char *n = base + e.offset;
        if (isDotOrDotDot(n)) {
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
    std::sort(entries.begin(), entries.end(), [base](const Entry &a, const Entry &b) {
        if (a.key != b.key) {
            return a.key < b.key;
        }
        return std::strcmp(base + a.offset, base + b.offset) < 0;
    });
}

void DirListing::Impl::examine(Entry &e)
{
    const char *name = names.data() + e.offset;
    e.examined = true;
    const bool mayBeDir = e.type == DT_DIR || e.type == DT_UNKNOWN;
    if (!noStat.empty() && std::find(noStat.begin(), noStat.end(), name) != noStat.end()) {
        // A mount point is a folder; its time stays unknown.
        e.attr = faDirectory;
        return;
    }
    if (detail == Detail::DirsOnly && !mayBeDir) {
        e.attr = e.type == DT_REG ? faArchive : 0;
        return;
    }
    struct stat st {};
    if (fd < 0 || ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // Gone since it was listed.
        e.gone = true;
        return;
    }
    int attr = 0;
    if (S_ISDIR(st.st_mode)) {
        attr |= faDirectory;
    } else if (S_ISREG(st.st_mode)) {
        attr |= faArchive;
        e.size = int64_t(st.st_size);
    }
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        attr |= faReadOnly;
    }
    e.attr = static_cast<unsigned char>(attr);
    e.time = mtimeOf(st);
}

bool DirListing::Impl::load(Entry &e)
{
    if (!e.examined) {
        examine(e);
    }
    if (e.gone) {
        return false;
    }
    const char *name = names.data() + e.offset;
    int attr = e.attr;
    if (name[0] == '.' && !isDotOrDotDot(name)) {
        attr |= faHidden;
    }
    // As on Windows: special attributes exclude an entry unless asked for.
    if (attr & ~attrMask & (faHidden | faSysFile | faVolumeID | faDirectory)) {
        return false;
    }
    // Filled in place: the record's buffers are reused from entry to entry.
    TSearchRec &r = rec;
    r.Name.assign(name);
    if (std::memchr(name, '\\', r.Name.size())) {
        r.Name = ToWindows(r.Name);
    }
    r.Attr = attr;
    r.Size = e.size;
    r.Time = e.time;
    return true;
}

DirListing::DirListing(const std::string &winPattern, int attrMask)
    : DirListing(winPattern, attrMask, Detail::Full)
{
}

DirListing::DirListing(const std::string &winPattern, int attrMask, Detail detail)
    : d(std::make_unique<Impl>())
{
    d->attrMask = attrMask;
    d->detail = detail;
    if (d->open(winPattern)) {
        Advance();
    }
}

DirListing::~DirListing() = default;

bool DirListing::Found() const
{
    return d->found;
}

const TSearchRec &DirListing::Rec() const
{
    return d->rec;
}

void DirListing::Advance()
{
    d->found = false;
    while (d->next < d->entries.size()) {
        if (d->load(d->entries[d->next++])) {
            d->found = true;
            return;
        }
    }
    d->rec = TSearchRec();
}

} // namespace Platform
