#include "search/ProbeCache.h"

#include "platform/FileProbe.h"
#include "platform/Paths.h"

namespace ProbeCache {
namespace {

struct State {
    int depth = 0;
    bool valid = false;
    bool ok = false;
    Info info;
    std::string winPath;
    std::string nativePath;   // empty until asked for (seeded entries)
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

void Seed(const std::string &winPath, const TSearchRec &rec)
{
    State &s = t_state;
    if (s.depth <= 0 || (rec.Attr & (faArchive | faDirectory)) != faArchive) {
        return;
    }
    s.valid = true;
    s.ok = true;
    s.info.size = rec.Size;
    s.info.mtime = rec.Time;
    s.winPath = winPath;
    s.nativePath.clear();
}

bool Stat(const std::string &winPath, Info &info, std::string *nativePath)
{
    State &s = t_state;
    if (s.depth > 0 && s.valid && s.winPath == winPath) {
        if (nativePath) {
            if (s.nativePath.empty()) {
                s.nativePath = Platform::ToNative(winPath);
            }
            *nativePath = s.nativePath;
        }
        info = s.info;
        return s.ok;
    }
    // The platform's look keeps away from network mount points: asking a
    // dead server would hang the walk.
    info = Info();
    const bool ok = Platform::StatRegularFile(winPath, info.size, info.mtime);
    std::string native;   // worked out only when someone will open the file
    if (ok && nativePath) {
        native = Platform::ToNative(winPath);
        *nativePath = native;
    }
    if (s.depth > 0) {
        s.valid = true;
        s.ok = ok;
        s.info = info;
        s.winPath = winPath;
        s.nativePath = std::move(native);
    }
    return ok;
}

} // namespace ProbeCache
