#include "search/ProbeCache.h"

#include "platform/FileProbe.h"
#include "platform/Paths.h"

#include <fcntl.h>

namespace ProbeCache {
namespace {

struct State {
    int depth = 0;
    bool valid = false;
    bool ok = false;
    Info info;
    std::string winPath;
    bool located = false;     // where is set
    Location where;
};

thread_local State t_state;

} // namespace

Scope::Scope()
{
    ++t_state.depth;
    t_state.valid = false;
}

Scope::~Scope()
{
    --t_state.depth;
    t_state.valid = false;
}

void Seed(const std::string &winPath, const TSearchRec &rec, int dirFd, const char *nativeName)
{
    State &s = t_state;
    if (s.depth <= 0) {
        return;
    }
    if (rec.Attr & faDirectory) {
        // A real folder (the record comes from lstat, so no link to one) is
        // no regular file: the probes' answer is known without a path walk.
        s.valid = true;
        s.ok = false;
        s.info = Info();
        s.winPath = winPath;
        s.located = false;
        return;
    }
    if ((rec.Attr & faArchive) == 0) {
        // Links and special files: only a stat following links can tell.
        return;
    }
    s.valid = true;
    s.ok = true;
    s.info.size = rec.Size;
    s.info.mtime = rec.Time;
    s.winPath = winPath;
    s.located = dirFd >= 0 && nativeName && *nativeName;
    if (s.located) {
        s.where.dirFd = dirFd;
        s.where.path.assign(nativeName);
    }
}

bool Stat(const std::string &winPath, Info &info, Location *where)
{
    State &s = t_state;
    if (s.depth > 0 && s.valid && s.winPath == winPath) {
        if (where && s.ok) {
            if (!s.located) {
                s.where.dirFd = AT_FDCWD;
                s.where.path = Platform::ToNative(winPath);
                s.located = true;
            }
            *where = s.where;
        }
        info = s.info;
        return s.ok;
    }
    // The platform's look keeps away from network mount points: asking a
    // dead server would hang the walk.
    info = Info();
    const bool ok = Platform::StatRegularFile(winPath, info.size, info.mtime);
    Location found;   // worked out only when someone will open the file
    if (ok && where) {
        found.path = Platform::ToNative(winPath);
        *where = found;
    }
    if (s.depth > 0) {
        s.valid = true;
        s.ok = ok;
        s.info = info;
        s.winPath = winPath;
        s.located = ok && where;
        s.where = std::move(found);
    }
    return ok;
}

} // namespace ProbeCache
