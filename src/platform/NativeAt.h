#pragma once

#include <string>

namespace Platform {

// A native path of any length, made usable by the *at() calls. The system
// takes no path of PATH_MAX bytes or more (ENAMETOOLONG), while a tree may be
// deeper than that. A shorter path stays as it is, relative to AT_FDCWD; a
// longer one is split at "/" and its leading folders are opened a stretch at
// a time (links followed, as a path would), so that the rest is short enough.
// Holds at most one descriptor, closed by the destructor.
class NativeAt
{
public:
    // The path must outlive the object.
    explicit NativeAt(const std::string &nativePath);
    ~NativeAt();
    NativeAt(const NativeAt &) = delete;
    NativeAt &operator=(const NativeAt &) = delete;

    // False when a leading folder could not be opened (errno tells why).
    bool Ok() const { return m_ok; }
    int Dir() const { return m_dir; }          // AT_FDCWD or an opened folder
    const char *Rest() const { return m_rest; }  // "." when the path is that folder

    // The path is one the system takes as it is.
    static bool IsShort(const std::string &nativePath);

private:
    int m_dir;
    const char *m_rest;
    bool m_ok = true;
};

// The path an open descriptor has, as the system resolved it (links and
// ".." followed); empty when it cannot say (a path longer than it reports).
std::string ResolvedPathOf(int fd);

} // namespace Platform
