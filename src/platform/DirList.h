#pragma once

#include "platform/DateTime.h"
#include "platform/FileIdentity.h"

#include <cstdint>
#include <memory>
#include <string>

struct stat;

// Attribute bits of a directory entry.
enum : int {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faVolumeID = 0x08,
    faDirectory = 0x10,
    faArchive = 0x20,
    faAnyFile = 0x3F,
};

// One directory entry: name bytes (no folder), attributes, size, mtime.
struct TSearchRec {
    std::string Name;
    int Attr = 0;
    int64_t Size = 0;
    TDateTime Time = 0;
};

namespace Platform {

// What a listing records of an entry from its lstat (or, for a regular file
// opened without following a link, its fstat): the attributes but faHidden,
// the size of a regular file, the modification time.
void RecordFromStat(const struct stat &st, TSearchRec &rec);

// Case-insensitive wildcard match: "*" any run (also empty), "?" one
// character, "*.*" every name. Nothing else is special.
bool MatchesMask(const std::string &name, const std::string &mask);

// A listing of the entries of a folder whose names match a mask, opened from
// a Windows-form pattern ("C:\dir\*.txt"). Closed by the destructor.
// Attributes come from lstat: a symlink to a folder is no directory.
//
// - The pattern's last component is the mask; "C:\dir" thus lists the entry
//   "dir" of "C:\" (the folder's own record).
// - Entries come sorted: "." and ".." first (as Windows lists them; never at
//   a drive root), then the rest in byte order of the name.
// - Attributes: faDirectory for real directories only, faHidden for names
//   beginning with "." ("." and ".." excepted), faReadOnly when no write bit
//   is set, faArchive for regular files. Size is the byte size of regular
//   files (0 otherwise); Time the mtime as a local TDateTime.
// - attrMask works as on Windows: an entry with faHidden, faSysFile,
//   faVolumeID or faDirectory set is left out unless the mask holds that bit
//   (faAnyFile lists everything).
// - A native "\" in a name is given as BackslashStandIn (Paths.h).
// - A folder that cannot be opened, lies on a kernel file system (by its
//   statfs type or its device in the mount table), or lies on another drive
//   than the pattern's letter lists nothing; nothing is raised. Both are
//   decided on the path's text and again on the folder as the system
//   resolves it (links and ".." followed).
// - Paths of any length are listed (NativeAt.h).
// - The folder's entries are read when the listing is made. A listing of the
//   folder read last on this thread (same device and inode) reuses that read
//   while the folder's mtime and ctime are unchanged and lie in a past second,
//   on local file systems only; attributes are still looked up afresh.
class DirListing
{
public:
    // Full: every entry is lstat'ed (name, attributes, size, time).
    // DirsOnly: for the walk's subfolder listing. Only entries that may be
    //   directories (d_type DT_DIR or DT_UNKNOWN) are lstat'ed and get full
    //   records; for the others Rec() has Name and Attr only (faHidden,
    //   faArchive when d_type says regular file; never faDirectory nor
    //   faReadOnly), Size and Time 0. So `Attr & faDirectory` is exact in
    //   both modes. The whole folder is examined by the constructor, so a
    //   DirsOnly listing holds no file descriptor while it is walked (a deep
    //   walk cannot run out of them); a Full listing keeps its folder open
    //   and lstat's each entry when it becomes current.
    // Lean: as Full, but an entry the folder's read calls a regular file
    //   (d_type DT_REG) is not lstat'ed: its record has Name and Attr
    //   (faArchive, faHidden) only, and Examined() is false for it, so a
    //   caller that opens the file anyway takes the rest from its fstat
    //   (RecordFromStat), sparing a system call per file.
    enum class Detail { Full, DirsOnly, Lean };
    // Skipped: "." and ".." are left out (a walk has no use for them).
    enum class Dots { Listed, Skipped };

    DirListing(const std::string &winPattern, int attrMask);
    // resolvedBelow: what the folder resolves to when the caller knows it to
    // be a real folder below one listed already (that folder's Resolved(),
    // "/" and the native name): it is then opened without following a link
    // in its last step and without asking the system for its path (should a
    // link have taken the name since, it is resolved afresh and judged
    // again, as OpenListableFolder does). Walks on many threads pass it, as
    // no thread descends the tree alone.
    DirListing(const std::string &winPattern, int attrMask, Detail detail,
               Dots dots = Dots::Listed, const std::string *resolvedBelow = nullptr);
    ~DirListing();
    DirListing(const DirListing &) = delete;
    DirListing &operator=(const DirListing &) = delete;

    bool Found() const;             // an entry is current
    const TSearchRec &Rec() const;  // the current entry
    void Advance();                 // to the next entry; Found() false at the end

    // For opening the current entry without walking its path again: the
    // listed folder (open while a Full listing is walked, else -1) and the
    // entry's native name in it. Valid until Advance.
    int FolderFd() const;
    const char *NativeName() const;

    // What the lstat of the current entry said of it (Full listings): which
    // file and in which state; not Known() for an entry not looked at.
    FileIdentity Identity() const;
    // False for a Lean listing's regular file, whose record lacks the look.
    bool Examined() const;

    // What the listed folder resolves to (links and ".." followed); empty
    // when it was not listed.
    const std::string &Resolved() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Platform
