#pragma once

#include <sys/stat.h>

#include <string>

// One stat per directory entry instead of one per probe.
//
// The size probe, the date probe and the content test are path-based and the
// search run calls them in a row for the same entry (and the first two again
// for an accepted file). While a scope is open - TFileSearch opens one around
// each OnFileFind call - the last path's stat result is kept and reused for
// that same path. Opening or closing any scope forgets it, so a result never
// outlives the handler call of one entry, a nested walk never sees the outer
// entry's result, and outside a walk every probe asks the system afresh.
namespace ProbeCache {

class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

// stat (following links) of a Windows-form path. Returns false when the path
// cannot be mapped or stat fails. nativePath receives the native form.
bool Stat(const std::string &winPath, struct stat &st, std::string &nativePath);

} // namespace ProbeCache
