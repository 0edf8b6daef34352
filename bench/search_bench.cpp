// Measures the search engine the way the Search command drives it (walk with
// TFileSearch, size probe and test, date probe read back and tested, content
// test per accepted entry, mask "*.*", modes "Include all") against
// `grep -rlF TEXT DIR` and `rg -l -F -uuu -j1 TEXT DIR` on the same tree, in
// alternating rounds, and checks that all of them find the same files.
//
//   bench_search_bench DIR [--text T]... [--rounds N]
//   bench_search_bench DIR --cold [--text T]... [--names] [--rounds N]
//       the engine on every processor and on one thread (TFileSearch's
//       Threads 0 and 1) against `rg -l -F -uuu` with -j1, its default
//       threads and -j16 (and, for --names, a search
//       by name alone, against `find DIR -printf '%s %TD %p\n'`), the page
//       cache dropped before every run (root only; says so otherwise).
//       Without texts: "Free Software Foundation" and the name-only search.
//   bench_search_bench DIR --peers ...   the same on a warm page cache
//   bench_search_bench --make-small DIR    copies /usr/include, /usr/share/doc,
//                                          /usr/lib/python3* ... (~100k files)
//   bench_search_bench --make-large DIR    a few text files of 400 MB
//
// Trees are made without symbolic links: the engine never follows a link to
// a folder but its probes follow links to files, while grep -r and rg follow
// none, so links would make the hit lists differ for reasons of definition.
// Warm page cache unless --cold; compare the ratios, not absolute times.

#include "common/BenchUtil.h"
#include "common/PeerRun.h"
#include "platform/Paths.h"
#include "text/ByteSearch.h"

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <ftw.h>
#include <glob.h>
#include <map>
#include <memory>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Times one text search over a folder tree with the project's engine and with outside tools, and
// checks that they list the same files. main reads the options and goes one of four ways: build a
// test tree, run the engine once for a profiler, run Bench, or run PeerBench. Both benches resolve
// the folder, count it with CountTree, time each contender in shuffled rounds, sort the hit lists
// and compare them with the engine's. The tree counters are globals shared by the makers and the
// benches, so they describe the tree counted last.
extern char **environ;

namespace {

using namespace BenchUtil;

// ---- tree makers -----------------------------------------------------------

long g_regularFiles = 0;
// The counters are globals because nftw passes its callback no pointer for the caller's data.
// CountTree sets them to zero and CountOne adds to them.
long g_folders = 0;
long g_links = 0;
int64_t g_bytes = 0;

// Called by nftw for each entry. FTW_F also covers sockets, pipes and devices, hence the further
// S_ISREG test before a size is added. Folders that can't be read and entries that can't be
// examined arrive with other type codes and are not counted. Returning 0 keeps the walk going; any
// other value would end it.
int CountOne(const char *, const struct stat *st, int type, struct FTW *)
{
    if (type == FTW_F && S_ISREG(st->st_mode)) {
        ++g_regularFiles;
        g_bytes += st->st_size;
    } else if (type == FTW_D) {
        ++g_folders;
    } else if (type == FTW_SL || type == FTW_SLN) {
        ++g_links;
    }
    return 0;
}

// Leaves its result in the globals until the next call, so a caller that needs the figures later
// must copy them or make sure no other count comes between. The starting folder counts as a folder
// too. FTW_PHYS reports links as links instead of following them, which keeps g_links meaningful;
// 64 is the most folders nftw holds open at once.
void CountTree(const std::string &dir)
{
    g_regularFiles = g_folders = g_links = 0;
    g_bytes = 0;
    nftw(dir.c_str(), CountOne, 64, FTW_PHYS);
}

// Copies system folders into DIR until it holds at least 100000 regular files, going over the
// sources up to four times because one pass may not be enough. Files already in DIR count towards
// that number.
int MakeSmall(const std::string &dir)
{
    std::vector<std::string> sources = {"/usr/include", "/usr/share/doc", "/usr/share/perl",
                                        "/usr/share/qt6", "/usr/share/cmake-3.25", "/usr/share/i18n",
                                        "/usr/lib/x86_64-linux-gnu/cmake", "/usr/share/locale",
                                        "/usr/share/man"};
    glob_t g{};
    if (glob("/usr/lib/python3*", 0, nullptr, &g) == 0) {
        for (size_t i = 0; i < g.gl_pathc; ++i) {
            // Each match goes in at index 2, right after /usr/include and /usr/share/doc, so the
            // Python folders are copied before the rest and are less likely to be cut off by the
            // file limit. Two matches A and B end up in the order B, A.
            sources.insert(sources.begin() + 2, g.gl_pathv[i]);
        }
    }
    globfree(&g);
    mkdir(dir.c_str(), 0755);
    for (int copy = 1; copy <= 4; ++copy) {
        // The break in the inner loop leaves only the list of sources, so the limit is tested
        // again here. If copy1 reaches 100000 files, the second pass stops at this point, before a
        // copy2 folder is made.
        CountTree(dir);
        if (g_regularFiles >= 100000) {
            break;
        }
        const std::string target = dir + "/copy" + std::to_string(copy);
        mkdir(target.c_str(), 0755);
        for (const std::string &src : sources) {
            // Not every system has all of these folders; those absent or unreadable are skipped.
            if (access(src.c_str(), R_OK) != 0) {
                continue;
            }
            // The whole source path becomes one folder name, /usr/share/doc turning into
            // _usr_share_doc, so sources with the same last part don't collide inside a copy.
            std::string name = src;
            std::replace(name.begin(), name.end(), '/', '_');
            RunCommand({"cp", "-a", src, target + "/" + name}, "/dev/null");
            CountTree(dir);
            if (g_regularFiles >= 100000) {
                break;
            }
        }
    }
    // No links, no special files: see the head of this file.
    RunCommand({"find", dir, "(", "-type", "l", "-o", "-type", "p", "-o", "-type", "s", ")", "-delete"},
               "/dev/null");
    // Counted again because the deletion changed the tree. The number of regular files is not
    // lowered by it, since links, pipes and sockets were never part of that count.
    CountTree(dir);
    std::printf("made %s: %ld files, %ld folders, %.2f GB\n", dir.c_str(), g_regularFiles, g_folders,
                double(g_bytes) / 1e9);
    return 0;
}

// Writes four files of 400 MiB from a repeated corpus of system text. A marker line goes into
// big1.txt near the middle and into big3.txt at the end, so a search for it has to read far into a
// file before it matches.
int MakeLarge(const std::string &dir)
{
    mkdir(dir.c_str(), 0755);
    // Real-ish text: headers and documentation, concatenated and repeated.
    std::string corpus;
    for (const char *root : {"/usr/include/c++", "/usr/share/common-licenses", "/usr/include/linux"}) {
        // Takes at most 3000 small files from each root. The text passes through a temporary file,
        // which each root overwrites and which is appended to the corpus before the next one
        // starts.
        RunCommand({"sh", "-c", std::string("find ") + root + " -type f -size -200k | head -3000 | xargs cat"},
                   "/tmp/travilo-bench-corpus.txt");
        std::ifstream in("/tmp/travilo-bench-corpus.txt", std::ios::binary);
        corpus.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    unlink("/tmp/travilo-bench-corpus.txt");
    // Below 1 MiB of text the function gives up. The check also guards the code below against an
    // empty corpus, which would mean a remainder by zero for the offset and a write loop that
    // never advances.
    if (corpus.size() < (1 << 20)) {
        std::fprintf(stderr, "not enough text found for the corpus\n");
        return 1;
    }
    const int64_t fileSize = int64_t(400) << 20;
    const int files = 4;
    for (int f = 0; f < files; ++f) {
        const std::string path = dir + "/big" + std::to_string(f) + ".txt";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        int64_t written = 0;
        // Starts each file at a different place in the corpus, at 0, 7919, 15838 and 23757, so the
        // four files are not the same bytes. Only the first pass starts there; later passes begin
        // at 0.
        size_t offset = size_t(f) * 7919 % corpus.size();
        while (written < fileSize) {
            // The second limit cuts the last piece short, so the corpus text comes to exactly
            // 419430400 bytes per file. The marker lines are not counted in written and come on
            // top of that.
            const size_t take = std::min<size_t>(corpus.size() - offset, size_t(fileSize - written));
            out.write(corpus.data() + offset, std::streamsize(take));
            written += int64_t(take);
            offset = 0;
            // True for just one piece, the one that takes the total from below 209715200 bytes to
            // that or more. The marker follows that whole piece, so it lies at or somewhat after
            // the exact middle.
            if (f == 1 && written >= fileSize / 2 && written - int64_t(take) < fileSize / 2) {
                out << "\nTRAVILO-LARGE-MARK middle of file one\n";
            }
        }
        if (f == 3) {
            out << "\nTRAVILO-LARGE-MARK at the end\n";
        }
    }
    CountTree(dir);
    std::printf("made %s: %ld files, %.2f GB\n", dir.c_str(), g_regularFiles, double(g_bytes) / 1e9);
    return 0;
}

// ---- the engine, as the Search command drives it ---------------------------

struct EngineResult {
    std::vector<std::string> hits;   // native paths
    // What RunEngineAsTheCommand returned, shown only by the single profiling run.
    long entries = 0;
};

// The engine reports paths in its Windows form, and they are turned into native ones afterwards so
// that they can be compared with what grep, rg and find print. That conversion falls inside the
// time the callers measure. The hits stay in the order they were reported; callers sort them.
EngineResult RunEngine(const std::string &winDir, const std::string &text, bool allThreads = true)
{
    EngineResult r;
    r.entries = RunEngineAsTheCommand(
        winDir, text, [&](const std::string &path) { r.hits.push_back(path); }, allThreads);
    for (std::string &h : r.hits) {
        h = Platform::ToNative(h);
    }
    return r;
}

// Both lists must be sorted, as set_difference requires. The counts cover all differences, while
// at most five paths from each side are printed.
void ShowDiff(const char *what, const std::vector<std::string> &a, const std::vector<std::string> &b)
{
    std::vector<std::string> onlyA, onlyB;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB));
    std::printf("  DIFFERENT hit lists vs %s: %zu only in engine, %zu only in %s\n", what, onlyA.size(),
                onlyB.size(), what);
    for (size_t i = 0; i < std::min<size_t>(5, onlyA.size()); ++i) {
        std::printf("    engine only: %s\n", onlyA[i].c_str());
    }
    for (size_t i = 0; i < std::min<size_t>(5, onlyB.size()); ++i) {
        std::printf("    %s only: %s\n", what, onlyB[i].c_str());
    }
}

// Compares the engine, the engine with a Qt application and timer alive, single-threaded rg, and
// grep. Returns 0 when every list agrees, 2 when any text gave a difference and 1 when the folder
// can't be resolved. argc and argv are needed only to construct QGuiApplication.
int Bench(int argc, char **argv, const std::string &dir, std::vector<std::string> texts, int rounds)
{
    char real[PATH_MAX];
    if (!realpath(dir.c_str(), real)) {
        std::fprintf(stderr, "no such folder: %s\n", dir.c_str());
        return 1;
    }
    // The peers print paths that begin with the folder they were given. Handing them the resolved
    // absolute path lets their lines match the engine's paths as plain strings.
    const std::string native = real;
    const std::string winDir = Platform::ToWindows(native);
    CountTree(native);
    const long files = g_regularFiles;
    const int64_t bytes = g_bytes;
    std::printf("tree %s (%s): %ld files, %ld folders, %ld links, %.2f GB; scan: %s\n", native.c_str(),
                winDir.c_str(), files, g_folders, g_links, double(g_bytes) / 1e9, ByteSearcher::Kind());
    if (texts.empty()) {
        // The first default is the marker that MakeLarge writes into two of its files.
        texts = {"TRAVILO-LARGE-MARK", "zqxj-travilo-absent-needle"};
    }
    const std::string out = "/tmp/travilo-bench-out.txt";
    bool allSame = true;

    for (const std::string &text : texts) {
        std::printf("\ntext \"%s\", %d rounds (median seconds; ratio = engine / peer, median of rounds)\n",
                    text.c_str(), rounds);
        // The values index names and all the arrays below, so names must keep this order. Kinds is
        // not a contender but the number of them.
        enum Kind { Engine, EnginePump, Rg, Grep, Kinds };
        const char *names[Kinds] = {"engine", "engine+pump", "rg -j1", "grep"};
        std::vector<double> t[Kinds], cpu[Kinds];
        std::vector<double> ratioRg, ratioGrep, ratioPump, cpuRg, cpuGrep, cpuPump;
        std::vector<std::string> lists[Kinds];
        // A fixed seed, set anew for each text, gives the same sequence of orders for every text
        // and every run of the same build.
        std::mt19937 rng(7);
        // One warm-up round of everything, not measured.
        for (int round = -1; round < rounds; ++round) {
            std::vector<int> order = {Engine, EnginePump, Rg, Grep};
            // A new order each round spreads the effect of running first, or right after a certain
            // peer, over all contenders.
            std::shuffle(order.begin(), order.end(), rng);
            double now[Kinds] = {};
            double nowCpu[Kinds] = {};
            for (int k : order) {
                std::vector<std::string> hits;
                const auto t0 = Clock::now();
                Clock::time_point t1;
                if (k == Engine || k == EnginePump) {
                    std::unique_ptr<QGuiApplication> app;
                    std::unique_ptr<QTimer> tick;
                    // Declared after app so that it is destroyed first, while the application
                    // still exists. Both live for one run only, which leaves the plain engine runs
                    // without any application object.
                    if (k == EnginePump) {
                        app = std::make_unique<QGuiApplication>(argc, argv);
                        tick = std::make_unique<QTimer>();  // as the elapsed-time timer
                        tick->start(1000);
                    }
                    const double c0 = SelfCpuSeconds();
                    // A start time of its own, since t0 was taken before the application and timer
                    // were built and would charge their setup to the engine.
                    const auto s0 = Clock::now();
                    EngineResult r = RunEngine(winDir, text);
                    t1 = Clock::now();
                    nowCpu[k] = SelfCpuSeconds() - c0;
                    now[k] = Seconds(s0, t1);
                    hits = std::move(r.hits);
                } else {
                    // The options put rg on the engine's terms: -F takes the text literally, -uuu
                    // turns off the ignore rules and the skipping of hidden and binary files, and
                    // -j1 allows one thread.
                    const std::vector<std::string> cmd =
                        k == Rg ? std::vector<std::string>{"rg", "-l", "-F", "-uuu", "-j1", text, native}
                                : std::vector<std::string>{"grep", "-rlF", text, native};
                    // A peer's wall time includes starting its process. Reading its output back
                    // comes after the clock has stopped. LC_ALL=C makes grep work on bytes rather
                    // than on characters of the user's locale.
                    RunCommand(cmd, out, k == Grep ? std::vector<std::string>{"LC_ALL=C"}
                                                   : std::vector<std::string>{},
                               &nowCpu[k]);
                    t1 = Clock::now();
                    now[k] = Seconds(t0, t1);
                    hits = ReadLines(out);
                }
                std::sort(hits.begin(), hits.end());
                // Overwritten each round, so the comparison after the loop looks at the lists of
                // the last round only.
                lists[k] = std::move(hits);
            }
            if (round < 0) {
                continue;
            }
            for (int k = 0; k < Kinds; ++k) {
                t[k].push_back(now[k]);
                cpu[k].push_back(nowCpu[k]);
            }
            // Ratios are taken within a round, between runs made close together, so a slow spell
            // of the machine tends to affect both sides. An engine time of 2 s against 4 s for rg
            // gives 0.5; below 1 the engine is faster.
            ratioRg.push_back(now[Engine] / now[Rg]);
            ratioGrep.push_back(now[Engine] / now[Grep]);
            ratioPump.push_back(now[EnginePump] / now[Engine]);
            cpuRg.push_back(nowCpu[Engine] / nowCpu[Rg]);
            cpuGrep.push_back(nowCpu[Engine] / nowCpu[Grep]);
            cpuPump.push_back(nowCpu[EnginePump] / nowCpu[Engine]);
        }
        for (int k = 0; k < Kinds; ++k) {
            const double m = Median(t[k]);
            // The rates use every regular file and byte of the tree, not just what was read or
            // matched: 100000 files in a median of 0.5 s show as 200000 files/s.
            std::printf("  %-12s %7.3f s wall %7.3f s cpu %9.0f files/s %6.2f GB/s  %zu hits\n", names[k], m,
                        Median(cpu[k]), double(files) / m, double(bytes) / 1e9 / m, lists[k].size());
        }
        std::printf("  ratios               wall   cpu\n");
        std::printf("  engine / rg -j1      %.2f   %.2f\n", Median(ratioRg), Median(cpuRg));
        std::printf("  engine / grep        %.2f   %.2f\n", Median(ratioGrep), Median(cpuGrep));
        std::printf("  engine+pump / engine %.3f  %.3f\n", Median(ratioPump), Median(cpuPump));
        if (lists[Engine] != lists[Rg]) {
            ShowDiff("rg", lists[Engine], lists[Rg]);
            allSame = false;
        }
        if (lists[Engine] != lists[Grep]) {
            ShowDiff("grep", lists[Engine], lists[Grep]);
            allSame = false;
        }
        if (lists[Engine] != lists[EnginePump]) {
            ShowDiff("engine+pump", lists[Engine], lists[EnginePump]);
            allSame = false;
        }
        if (allSame) {
            std::printf("  hit lists identical\n");
        } else if (g_links > 0) {
            std::printf("  (the tree holds links: the engine's probes follow links to files, grep -r and\n"
                        "   rg do not; build the tree with --make-small for a like-for-like run)\n");
        }
    }
    unlink(out.c_str());
    return allSame ? 0 : 2;
}

// ---- every processor and one thread against the peers, cold or warm ---------


// Every regular file that `find DIR -printf '%s %TD %p\n'` printed (the path
// is what follows the second blank).
std::vector<std::string> FindFiles(const std::vector<std::string> &lines)
{
    std::vector<std::string> files;
    for (const std::string &line : lines) {
        // Splits at the first two blanks only, so blanks within a path survive: "12 05/06/24 /a/b
        // c" gives "/a/b c". A line without two blanks is skipped.
        const size_t a = line.find(' ');
        const size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
        if (b == std::string::npos) {
            continue;
        }
        const std::string path = line.substr(b + 1);
        struct stat st {};
        // find lists folders and links as well. lstat looks at the entry itself, so a link to a
        // file is dropped instead of passing as a regular file.
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            files.push_back(path);
        }
    }
    return files;
}

// Runs the engine on all processors and on one thread against rg, or against find when the text is
// empty. The return values are those of Bench, with 1 also for a cold run that can't drop the page
// cache.
int PeerBench(const std::string &dir, std::vector<std::string> texts, int rounds, bool cold)
{
    char real[PATH_MAX];
    if (!realpath(dir.c_str(), real)) {
        std::fprintf(stderr, "no such folder: %s\n", dir.c_str());
        return 1;
    }
    if (cold && !CanDropCaches()) {
        std::printf("cold mode: cannot drop the page cache here (needs root and a writable\n"
                    "/proc/sys/vm/drop_caches); nothing measured\n");
        return 1;
    }
    const std::string native = real;
    const std::string winDir = Platform::ToWindows(native);
    CountTree(native);
    std::printf("tree %s: %ld files, %ld folders, %.2f GB; %s page cache%s\n", native.c_str(), g_regularFiles,
                g_folders, double(g_bytes) / 1e9, cold ? "cold" : "warm",
                cold ? " (sync; echo 3 > /proc/sys/vm/drop_caches before every run)" : "");
    if (texts.empty()) {
        texts = {"Free Software Foundation", ""};
    }
    const std::string out = "/tmp/travilo-bench-peer.txt";
    bool allSame = true;
    for (const std::string &text : texts) {
        std::vector<Runner> runners;
        // Builds one runner per thread setting. allThreads is copied because this outer call has
        // ended by the time the runner is used; the rest is held by reference and outlives
        // RunRounds, which is called within the same pass of the loop.
        auto engine = [&](bool allThreads) {
            return [&, allThreads](double &cpu) {
                const double c0 = SelfCpuSeconds();
                EngineResult r = RunEngine(winDir, text, allThreads);
                // Read before the sort, so the engine's CPU figure does not include it.
                cpu = SelfCpuSeconds() - c0;
                std::sort(r.hits.begin(), r.hits.end());
                return r.hits;
            };
        };
        // Must stay first: the comparison below measures every other list against index 0.
        runners.push_back({"engine", engine(true)});
        runners.push_back({"engine, one thread", engine(false)});
        if (text.empty()) {
            runners.push_back({"find -printf", [&](double &cpu) {
                                   std::vector<std::string> v = FindFiles(
                                       PeerLines({"find", native, "-printf", "%s %TD %p\\n"}, out, &cpu));
                                   std::sort(v.begin(), v.end());
                                   return v;
                               }});
        } else {
            // The empty entry stands for no -j option at all, which leaves the number of threads
            // to rg.
            for (const char *j : {"-j1", "", "-j16"}) {
                std::vector<std::string> cmd = {"rg", "-l", "-F", "-uuu"};
                if (*j) {
                    cmd.push_back(j);
                }
                cmd.push_back(text);
                cmd.push_back(native);
                // cmd is copied into the runner since it is local to this pass of the loop and
                // would be gone when RunRounds calls it.
                runners.push_back({std::string("rg ") + (*j ? j : "(default threads)"), [&, cmd](double &cpu) {
                                       std::vector<std::string> v = PeerLines(cmd, out, &cpu);
                                       std::sort(v.begin(), v.end());
                                       return v;
                                   }});
            }
        }
        const size_t n = runners.size();
        std::printf("\n%s, %d rounds in shuffled order (median seconds; ratio = engine / other, median of the "
                    "rounds' ratios)\n",
                    text.empty() ? std::string("name only (empty text)").c_str()
                                 : ("text \"" + text + "\"").c_str(),
                    rounds);
        // The results are indexed by runner, in the order the runners were added above.
        const Rounds done = RunRounds(runners, rounds, cold, 11);
        const auto &wall = done.wall;
        const auto &cpu = done.cpu;
        const auto &ratio = done.ratio;
        const auto &lists = done.lists;
        for (size_t k = 0; k < n; ++k) {
            std::printf("  %-24s %7.3f s wall %7.3f s cpu  %zu hits   engine / it %.3f\n", runners[k].name.c_str(),
                        Median(wall[k]), Median(cpu[k]), lists[k].size(), Median(ratio[k]));
        }
        // Starts at 1 because list 0 is the reference. The one-thread engine is therefore checked
        // against the all-threads one as well, not only the outside tools.
        for (size_t k = 1; k < n; ++k) {
            if (lists[k] != lists[0]) {
                ShowDiff(runners[k].name.c_str(), lists[0], lists[k]);
                allSame = false;
            }
        }
        if (allSame) {
            std::printf("  hit lists identical\n");
        }
    }
    unlink(out.c_str());
    return allSame ? 0 : 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before any application object is built, as Qt picks its platform at that moment;
    // Bench builds one for each pumped run.
    UseOffscreenQt();
    Platform::InitLocale();
    std::string dir;
    std::vector<std::string> texts;
    int rounds = 5;
    bool engineOnce = false;
    bool cold = false;
    bool peers = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--make-small" && i + 1 < argc) {
            // The tree makers run as soon as their option is read, so arguments after the folder
            // are not looked at.
            return MakeSmall(argv[++i]);
        } else if (a == "--make-large" && i + 1 < argc) {
            return MakeLarge(argv[++i]);
        } else if (a == "--text" && i + 1 < argc) {
            // May be given several times; each text gets its own block of rounds. As the last
            // argument without a value, the option falls through to the usage message.
            texts.push_back(argv[++i]);
        } else if (a == "--rounds" && i + 1 < argc) {
            // atoi yields 0 for something that is not a number, which becomes one round, so the
            // medians always have a value to work on.
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--cold") {
            cold = true;
        } else if (a == "--peers") {
            peers = true;
        } else if (a == "--names") {
            // An empty text is how a search by name alone is expressed; PeerBench picks find as
            // the peer for it.
            texts.push_back(std::string());
        } else if (a == "--engine-once") {
            // For profilers: the engine alone, once, with the first text.
            engineOnce = true;
        } else if (a == "--plain-scan") {
            ByteSearcher::ForcePlain(true);
        } else if (!a.empty() && a[0] != '-') {
            // If several folders are given, the last one counts.
            dir = a;
        } else {
            std::fprintf(stderr, "usage: %s DIR [--text T]... [--names] [--rounds N] [--cold | --peers]\n"
                                 "       [--plain-scan] [--engine-once]\n"
                                 "       %s --make-small DIR | --make-large DIR\n",
                         argv[0], argv[0]);
            return 1;
        }
    }
    if (dir.empty()) {
        std::fprintf(stderr, "no folder given\n");
        return 1;
    }
    // Takes precedence over --cold and --peers.
    if (engineOnce) {
        char real[PATH_MAX];
        if (!realpath(dir.c_str(), real)) {
            return 1;
        }
        struct rusage u0 {}, u1 {}, p0 {}, p1 {};
        // Two scopes are read before and after the run: RUSAGE_THREAD covers the calling thread
        // alone, RUSAGE_SELF all threads of the process. If the thread used 0.2 s and the process
        // 1.7 s, the other threads account for 1.5 s.
        getrusage(RUSAGE_THREAD, &u0);
        getrusage(RUSAGE_SELF, &p0);
        const auto t0 = Clock::now();
        const EngineResult r = RunEngine(Platform::ToWindows(real), texts.empty() ? "zqxj" : texts[0]);
        const double wall = Seconds(t0, Clock::now());
        getrusage(RUSAGE_THREAD, &u1);
        getrusage(RUSAGE_SELF, &p1);
        // The thread that takes the engine's visits and runs the handler:
        // what it did not spend on the CPU, it waited for the workers. The
        // process: that thread and the engine's workers.
        std::printf("engine: %ld entries, %zu hits, %.3f s; the taking thread %.3f s cpu, %ld blocks read; "
                    "the process %.3f s cpu\n",
                    r.entries, r.hits.size(), wall, CpuSeconds(u1) - CpuSeconds(u0),
                    u1.ru_inblock - u0.ru_inblock, CpuSeconds(p1) - CpuSeconds(p0));
        return 0;
    }
    if (cold || peers) {
        // --cold alone is enough to get here, and with both options the run is cold.
        return PeerBench(dir, texts, rounds, cold);
    }
    return Bench(argc, argv, dir, texts, rounds);
}
