#include "search/ProbeCache.h"

#include "platform/Paths.h"

namespace ProbeCache {
namespace {

struct State {
    int depth = 0;
    bool valid = false;
    bool ok = false;
    std::string winPath;
    std::string nativePath;
    struct stat st {};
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

bool Stat(const std::string &winPath, struct stat &st, std::string &nativePath)
{
    State &s = t_state;
    if (s.depth > 0 && s.valid && s.winPath == winPath) {
        st = s.st;
        nativePath = s.nativePath;
        return s.ok;
    }
    nativePath = Platform::ToNative(winPath);
    bool ok = !nativePath.empty() && ::stat(nativePath.c_str(), &st) == 0;
    if (s.depth > 0) {
        s.valid = true;
        s.ok = ok;
        s.winPath = winPath;
        s.nativePath = nativePath;
        if (ok) {
            s.st = st;
        }
    }
    return ok;
}

} // namespace ProbeCache
