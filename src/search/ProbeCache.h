#pragma once

#include "platform/DateTime.h"
#include "platform/DirList.h"

#include <cstdint>
#include <fcntl.h>
#include <string>

// One look at the file per directory entry instead of one per probe.
//
// The size probe, the date probe and the content test are path-based, and
// the search run calls them in a row for the same entry (the first two again
// for an accepted file). While a scope is open - TFileSearch opens one around
// each OnFileFind call, the search engine one around each entry it tests -
// the last path's result is kept and reused for that same path. The engine
// also seeds it from the entry's own listing record when that record is a
// regular file or a real folder (the listing's lstat of either says what a
// stat would: a link would be neither there), which spares a stat per entry;
// that record was read by the same thread just before.
//
// Opening or closing any scope forgets everything, so a result never
// outlives the handler call of one entry, a nested walk never sees the outer
// entry's result (nor the outer walk the inner's), and outside a walk every
// probe asks the system afresh.

namespace ProbeCache {

class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

struct Info {
    int64_t size = 0;
    TDateTime mtime = 0;     // local
};

// Where to open a file: `path` relative to the folder descriptor `dirFd`
// (AT_FDCWD for a full native path).
struct Location {
    int dirFd = AT_FDCWD;
    std::string path;
};

// Platform::StatRegularFile of a Windows-form path: true only for a regular
// file (links followed), then info is set. The mount point of a network share
// is never asked. With where, a regular file's location is handed back too,
// for openat().
bool Stat(const std::string &winPath, Info &info, Location *where = nullptr);

// Within an open scope: takes a listing record of a regular file at winPath
// as the answer for that path; a record of a folder answers "no regular
// file". dirFd (open for the scope's whole life) and
// nativeName locate the entry, so it is opened without walking its path
// again and converting it; dirFd < 0 leaves that to the path.
void Seed(const std::string &winPath, const TSearchRec &rec, int dirFd = -1,
          const char *nativeName = nullptr);

} // namespace ProbeCache
