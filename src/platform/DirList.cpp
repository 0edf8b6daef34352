#include "platform/DirList.h"

#include "platform/Drives.h"
#include "platform/FileSystems.h"
#include "platform/FolderReader.h"
#include "platform/KernelFs.h"
#include "platform/NativeAt.h"
#include "platform/Paths.h"
#include "text/Utf8.h"

#include <QChar>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Platform {

namespace {

// One character of a name: a UTF-8 sequence, or a single byte that is not
// valid UTF-8, mapped to a code point no valid character can take.
char32_t decodeChar(const std::string &s, size_t &i)
{
    const auto *p = reinterpret_cast<const unsigned char *>(s.data()) + i;
    const int len = Text::Utf8SequenceLength(p, s.size() - i);
    if (len == 0) {
        ++i;
        return 0xDC00 | p[0];
    }
    i += size_t(len);
    return Text::Utf8CodePoint(p, len);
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

TDateTime mtimeOf(const struct stat &st)
{
    return UnixToDateTime(st.st_mtim.tv_sec);
}

} // namespace

void RecordFromStat(const struct stat &st, TSearchRec &rec)
{
    int attr = 0;
    rec.Size = 0;
    if (S_ISDIR(st.st_mode)) {
        attr |= faDirectory;
    } else if (S_ISREG(st.st_mode)) {
        attr |= faArchive;
        rec.Size = int64_t(st.st_size);
    }
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        attr |= faReadOnly;
    }
    rec.Attr = (rec.Attr & faHidden) | attr;
    rec.Time = mtimeOf(st);
}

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

namespace {

// The walk lists every folder twice in a row (its files, then its
// subfolders). The last folder read is kept, keyed by the directory's
// identity and times: adding, removing or renaming an entry changes the
// directory's mtime and ctime, so an unchanged key means unchanged entries.
bool sameTime(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

struct ListingCache {
    dev_t dev = 0;
    ino_t ino = 0;
    struct timespec mtim {};
    struct timespec ctim {};
    std::shared_ptr<const FolderEntries> listing;

    // The folder in the state st shows is the one kept.
    bool Holds(const struct stat &st) const
    {
        return listing && dev == st.st_dev && ino == st.st_ino && sameTime(mtim, st.st_mtim)
               && sameTime(ctim, st.st_ctim);
    }
    void Keep(const struct stat &st, std::shared_ptr<const FolderEntries> read)
    {
        dev = st.st_dev;
        ino = st.st_ino;
        mtim = st.st_mtim;
        ctim = st.st_ctim;
        listing = std::move(read);
    }
};

thread_local ListingCache t_lastListing;

} // namespace

struct DirListing::Impl {
    int fd = -1;
    dev_t folderDev = 0;
    int attrMask = faAnyFile;
    Detail detail = Detail::Full;
    const std::string *resolvedBelow = nullptr;
    std::string resolved;
    bool listDots = true;

    std::shared_ptr<const FolderEntries> listing;
    const char *names = nullptr;  // listing->names
    struct Entry {
        int64_t size = 0;
        TDateTime time = 0;
        uint32_t offset = 0;
        unsigned char type = DT_UNKNOWN;  // d_type
        unsigned char attr = 0;           // all but faHidden, once examined
        bool examined = false;
        bool gone = false;
        bool lean = false;                // not looked at (Lean)
    };
    std::vector<Entry> entries;
    size_t next = 0;
    const char *current = nullptr;    // native name of the current entry
    const Entry *identified = nullptr;  // the entry examined last,
    FileIdentity identity;              // and what its lstat said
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
    // The steps of open, in order.
    bool openJudged(const DriveTable &table, const NativeFolder &folder, std::string &resolved,
                    struct stat &st);
    std::shared_ptr<const FolderEntries> readFolder(const struct stat &st);
    void leaveNetworkMountPointsUnasked(const DriveTable &table, const std::string &resolved);
    void select(const std::string &mask, bool skipDots);
    void examineAllAndClose();
    void examine(Entry &e);
    bool load(Entry &e);
};

namespace {

// The first prefixLen bytes of `path` name `path` or one of its folders, by
// whole components.
bool isAncestorOrSelf(const char *prefix, size_t prefixLen, const char *path, size_t pathLen)
{
    if (prefixLen > pathLen || std::memcmp(prefix, path, prefixLen) != 0) {
        return false;
    }
    return prefixLen == pathLen || path[prefixLen] == '/' || (prefixLen == 1 && prefix[0] == '/');
}

// What the folders a thread opened last resolve to (links and ".."
// followed). The walk opens a folder's subfolders by name below it: each is a
// real folder (opened without following a link in its last step), so it
// resolves to its parent's resolution and its name, and only the top folder
// of a walk is ever asked of the system. `base` resolved to `baseResolved`
// as the system gave it; every folder from `base` down to `deepest` was
// opened by name since.
struct ResolvedFolders {
    bool valid = false;
    std::string base;
    std::string baseResolved;
    std::string deepest;
};

thread_local ResolvedFolders t_resolved;

} // namespace

bool DirListing::Impl::open(const std::string &winPattern)
{
    const NativeFolder folder = NativeFolderOf(ExtractFilePath(winPattern));
    const DriveTable &table = Drives();
    struct stat st {};
    if (!openJudged(table, folder, resolved, st)) {
        resolved.clear();
        return false;
    }
    folderDev = st.st_dev;
    listing = readFolder(st);
    names = listing->names.data();
    leaveNetworkMountPointsUnasked(table, resolved);
    // Windows lists no "." and ".." at a drive root.
    const DriveInfo *drive = table.ForNativePath(folder.absolute);
    const bool atRoot = drive && drive->Root == folder.absolute;
    select(ExtractFileName(winPattern), atRoot || !listDots);
    if (detail == Detail::DirsOnly) {
        examineAllAndClose();
    }
    return true;
}

// Opens the folder when the walk may list it (FolderReader.h). The walk
// opens a folder's subfolders by name below it, so only the top folder of a
// walk is resolved by the system: every folder from there down to the one
// opened last was opened by name since.
bool DirListing::Impl::openJudged(const DriveTable &table, const NativeFolder &folder,
                                  std::string &resolved, struct stat &st)
{
    if (resolvedBelow) {
        fd = OpenListableFolder(table, folder, *resolvedBelow, resolved, st);
        return fd >= 0;
    }
    ResolvedFolders &known = t_resolved;
    const std::string &absolute = folder.absolute;
    std::string below;
    const size_t lastSlash = absolute.rfind('/');
    const char *name = absolute.c_str() + lastSlash + 1;
    const bool plainName = lastSlash != std::string::npos && *name != '\0'
                           && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
    const size_t parentLen = lastSlash == 0 ? 1 : lastSlash;
    if (folder.ok && known.valid && plainName && absolute.size() > known.base.size()
        && isAncestorOrSelf(known.base.data(), known.base.size(), absolute.data(), absolute.size())
        && isAncestorOrSelf(absolute.data(), parentLen, known.deepest.data(), known.deepest.size())) {
        if (known.base == known.baseResolved) {
            // The usual case: no link on the way, the text is the folder.
            below = absolute;
        } else {
            below = known.baseResolved;
            if (below.back() != '/' || absolute[known.base.size()] != '/') {
                below += absolute.c_str() + known.base.size();
            } else {
                below += absolute.c_str() + known.base.size() + 1;
            }
        }
    }
    bool afresh = false;
    fd = OpenListableFolder(table, folder, below, resolved, st, &afresh);
    if (afresh) {
        known.valid = true;
        known.base = absolute;
        known.baseResolved = resolved;
    }
    if (afresh || fd >= 0) {
        known.deepest = absolute;
    }
    return fd >= 0;
}

// Network shares mounted in this folder are listed without a stat: a dead
// server would hang it.
void DirListing::Impl::leaveNetworkMountPointsUnasked(const DriveTable &table,
                                                      const std::string &resolved)
{
    for (const DriveInfo &d : table.Drives()) {
        if (d.Type == DRIVE_REMOTE) {
            const size_t slash = d.Root.rfind('/');
            // The share's parent folder is the one listed here.
            if (slash != std::string::npos && slash + 1 < d.Root.size()
                && d.Root.compare(0, std::max<size_t>(slash, 1), resolved) == 0) {
                noStat.push_back(d.Root.substr(slash + 1));
            }
        }
    }
}

// The walk keeps a subfolder listing open for every level it descends; done
// at once, such a listing holds no descriptor, so no depth of tree runs the
// process out of them.
void DirListing::Impl::examineAllAndClose()
{
    for (Entry &e : entries) {
        examine(e);
    }
    ::close(fd);
    fd = -1;
}

// The folder's entries, or the last read of it when it cannot have changed
// since. st: its fstat, taken before the entries are read, so that a change
// while they are read shows in the next listing's look.
std::shared_ptr<const FolderEntries> DirListing::Impl::readFolder(const struct stat &st)
{
    ListingCache &cache = t_lastListing;
    if (cache.Holds(st)) {
        return cache.listing;
    }
    auto fresh = std::make_shared<FolderEntries>();
    ReadFolderEntries(fd, *fresh);

    // A change within the clock step of the directory's last one may leave
    // its times as they are: kept only when they lie in a past second, so any
    // later change must move them (also on file systems that store seconds).
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    if (FolderTimesTellChanges(fd, st.st_dev) && st.st_mtim.tv_sec < now.tv_sec
        && st.st_ctim.tv_sec < now.tv_sec) {
        cache.Keep(st, fresh);
    }
    return fresh;
}

void DirListing::Impl::select(const std::string &mask, bool skipDots)
{
    NameMask selected(mask);
    entries.reserve(listing->entries.size());
    for (const FolderEntries::Entry &r : listing->entries) {
        const char *name = names + r.offset;
        if ((skipDots && IsDotOrDotDot(name)) || !selected.Matches(name)) {
            continue;
        }
        Entry e;
        e.offset = r.offset;
        e.type = r.type;
        entries.push_back(e);
    }
}

void DirListing::Impl::examine(Entry &e)
{
    const char *name = names + e.offset;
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
    if (detail == Detail::Lean && e.type == DT_REG) {
        e.attr = faArchive;
        e.lean = true;
        return;
    }
    struct stat st {};
    if (fd < 0 || ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // Gone since it was listed.
        e.gone = true;
        return;
    }
    // A file mounted here from the kernel's territory (a bind mount of one
    // of its files) is the kernel's: not listed, so nothing probes or opens it.
    if (st.st_dev != folderDev && !S_ISDIR(st.st_mode) && IsKernelDevice(st.st_dev)) {
        e.gone = true;
        return;
    }
    identified = &e;
    identity = FileIdentity::Of(st);
    TSearchRec r;
    RecordFromStat(st, r);
    e.attr = static_cast<unsigned char>(r.Attr);
    e.size = r.Size;
    e.time = r.Time;
}

bool DirListing::Impl::load(Entry &e)
{
    if (!e.examined) {
        examine(e);
    }
    if (e.gone) {
        return false;
    }
    const char *name = names + e.offset;
    int attr = e.attr;
    if (name[0] == '.' && !IsDotOrDotDot(name)) {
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

DirListing::DirListing(const std::string &winPattern, int attrMask, Detail detail, Dots dots,
                       const std::string *resolvedBelow)
    : d(std::make_unique<Impl>())
{
    d->resolvedBelow = resolvedBelow && !resolvedBelow->empty() ? resolvedBelow : nullptr;
    d->attrMask = attrMask;
    d->detail = detail;
    d->listDots = dots == Dots::Listed;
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
        Impl::Entry &e = d->entries[d->next++];
        if (d->load(e)) {
            d->found = true;
            d->current = d->names + e.offset;
            return;
        }
    }
    d->current = nullptr;
    d->rec = TSearchRec();
}

int DirListing::FolderFd() const
{
    return d->found ? d->fd : -1;
}

const char *DirListing::NativeName() const
{
    return d->current ? d->current : "";
}

const std::string &DirListing::Resolved() const
{
    return d->resolved;
}

bool DirListing::Examined() const
{
    return d->found && d->next > 0 && !d->entries[d->next - 1].lean;
}

FileIdentity DirListing::Identity() const
{
    if (!d->found || d->next == 0 || d->identified != &d->entries[d->next - 1]) {
        return FileIdentity();
    }
    return d->identity;
}

} // namespace Platform
