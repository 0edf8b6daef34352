// Directory listing speed: walks a tree the way the search does (a mask
// listing and a subfolder listing per folder) and compares with a bare
// readdir + fstatat walk of the same tree. Prints entries/s and ratios.
//
//   bench_dirlist [folder]        (default /usr; native path)

#include "platform/DirList.h"
#include "platform/Drives.h"
#include "platform/Paths.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Platform;

namespace {

using Clock = std::chrono::steady_clock;

struct Count {
    long entries = 0;
    long folders = 0;
};

// As the search walks: every folder listed with the mask (full records) and
// once more with "*.*" for its subfolders.
void walkLayer(const std::string &folder, const std::string &mask, DirListing::Detail sub,
               Count &c)
{
    ++c.folders;
    for (DirListing l(folder + mask, faAnyFile); l.Found(); l.Advance()) {
        ++c.entries;
    }
    for (DirListing l(folder + "*.*", faAnyFile, sub); l.Found(); l.Advance()) {
        const TSearchRec &r = l.Rec();
        ++c.entries;
        if ((r.Attr & faDirectory) && r.Name != "." && r.Name != "..") {
            walkLayer(folder + r.Name + "\\", mask, sub, c);
        }
    }
}

// The floor: readdir with d_type, fstatat every entry for the mask pass,
// d_type only for the subfolder pass.
void walkRaw(int parentFd, const char *name, Count &c)
{
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return;
    }
    ++c.folders;
    std::vector<std::string> subs;
    {
        DIR *d = ::fdopendir(::dup(fd));
        if (!d) {
            ::close(fd);
            return;
        }
        while (dirent *e = ::readdir(d)) {
            struct stat st {};
            ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW);
            ++c.entries;
        }
        ::rewinddir(d);
        while (dirent *e = ::readdir(d)) {
            ++c.entries;
            if (e->d_type == DT_DIR && std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) {
                subs.emplace_back(e->d_name);
            }
        }
        ::closedir(d);
    }
    for (const std::string &s : subs) {
        walkRaw(fd, s.c_str(), c);
    }
    ::close(fd);
}

template <class F>
double timeIt(F f)
{
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

} // namespace

int main(int argc, char **argv)
{
    const std::string native = argc > 1 ? argv[1] : "/usr";
    std::string win = ToWindows(native);
    if (win.empty() || win.back() != '\\') {
        win += '\\';
    }
    std::printf("tree %s (%s)\n", native.c_str(), win.c_str());

    Count warm;
    walkLayer(win, "*.*", DirListing::Detail::Full, warm);

    const int rounds = 5;
    std::vector<double> full, cheap, masked, raw;
    Count cFull, cCheap, cMasked, cRaw;
    for (int i = 0; i < rounds; ++i) {
        cFull = {};
        full.push_back(timeIt([&] { walkLayer(win, "*.*", DirListing::Detail::Full, cFull); }));
        cCheap = {};
        cheap.push_back(timeIt([&] { walkLayer(win, "*.*", DirListing::Detail::DirsOnly, cCheap); }));
        cMasked = {};
        masked.push_back(timeIt([&] { walkLayer(win, "*.h", DirListing::Detail::DirsOnly, cMasked); }));
        cRaw = {};
        raw.push_back(timeIt([&] { walkRaw(AT_FDCWD, native.c_str(), cRaw); }));
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double r = median(raw);
    auto line = [&](const char *what, const Count &c, double t) {
        std::printf("%-34s %7ld folders %9ld entries %8.3f s %10.0f entries/s  %.2f x raw\n", what,
                    c.folders, c.entries, t, c.entries / t, t / r);
    };
    line("raw readdir+fstatat", cRaw, r);
    line("DirListing Full + Full", cFull, median(full));
    line("DirListing Full + DirsOnly", cCheap, median(cheap));
    line("DirListing *.h + DirsOnly", cMasked, median(masked));
    return 0;
}
