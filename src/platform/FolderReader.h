#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct stat;

// Reading a folder the way the walk sees it, shared by the walk's listings
// (DirList.h) on whichever thread of the search lists a folder, so the
// two can never disagree on which entries a folder has, in which order, and
// which of them a mask selects.
namespace Platform {

// Every entry of a folder ("." and ".." included), in the walk's order: "."
// and ".." first, then the rest in byte order of the name.
struct FolderEntries {
    // Names, NUL-terminated, one after another: one allocation for the whole
    // folder instead of one per entry.
    std::string names;
    struct Entry {
        uint64_t key = 0;         // the first eight name bytes, for sorting
        uint32_t offset = 0;      // into names
        unsigned char type = 0;   // d_type (DT_UNKNOWN when the system does not say)
    };
    std::vector<Entry> entries;

    const char *Name(const Entry &e) const { return names.data() + e.offset; }
};

// Reads the folder open at fd (from its current position, so once per
// descriptor) and sorts it. An error part-way keeps what was read so far.
// With cancel, stops early once it is set. True when read to its end.
bool ReadFolderEntries(int fd, FolderEntries &out, const std::atomic<bool> *cancel = nullptr);

bool IsDotOrDotDot(const char *name);

// The mask of a listing ("*.txt") and the test of a native name against it.
// The walk matches a name in its Windows form: a native "\" as its stand-in
// (Paths.h).
class NameMask
{
public:
    explicit NameMask(std::string mask);
    // "*" and "*.*" take every name.
    bool TakesAll() const { return m_all; }
    bool Matches(const char *nativeName);

private:
    std::string m_mask;
    std::string m_scratch;
    bool m_all;
};

// A Windows-form folder ("C:\dir\", "sub\", "" for the current folder) as
// the native folder to open.
struct NativeFolder {
    bool ok = false;        // false: no such drive, or a NUL in the path
    std::string open;       // to hand to open(): may be relative ("." for the current folder)
    std::string absolute;   // absolute, without a trailing "/" (but "/" itself)
    char letter = 0;        // the path's drive letter as written, 0 for none
};
NativeFolder NativeFolderOf(const std::string &winFolder);

class DriveTable;

// The one judgement of a folder before it is listed, made alike for the walk
// on every thread: a folder on another drive than its path's letter, or
// in the kernel's territory (KernelFs.h), lists nothing. Judged on the
// path's text first, so that no autofs point is triggered by opening it;
// then on the folder as the system resolves it (a link or a ".." on the way
// may lead anywhere), and on the opened folder's device and file system.
//
// `below`: what the folder resolves to when it is a real folder below one
// judged already (that folder's resolution and the names below it); it is
// then opened without following a link in its last step. Empty, or when a
// link has that name, the folder is resolved afresh (and *afresh is set).
// Gives the open descriptor (st its fstat, resolved its path as resolved),
// or -1 with nothing open.
int OpenListableFolder(const DriveTable &table, const NativeFolder &folder, const std::string &below,
                       std::string &resolved, struct stat &st, bool *afresh = nullptr);

} // namespace Platform
