// Where not to look, measured.
//
// 1. A tree of repositories whose ignored build folders (build/, target/,
//    node_modules/, *.o) hold most of the files: `travilo --find TEXT
//    --gitignore` against `rg -l TEXT` with rg's defaults (which honour
//    .gitignore and leave out hidden files; the tree has no hidden file but
//    the repositories' .git and .gitignore). Same hits asked.
// 2. A skip box of 20 names on a tree that holds none of them: the engine's
//    walk with and without it, by name alone (the cheapest walk, where a
//    folder's judgement weighs most) and with a content test.
//
// usage: bench_walkrules_bench [--rounds N] [--dir DIR]
// The trees are made in DIR (default: a new folder in /tmp), removed after.
#include "common/BenchUtil.h"
#include "common/PeerRun.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "search/ContentTest.h"
#include "search/FilterModes.h"
#include "search/SearchEngine.h"
#include "search/WalkRules.h"
#include "text/Matcher.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace BenchUtil;

// The process id keeps two runs at the same time from overwriting each other's output. Every run
// of an outside program writes here and is read back before the next one starts.
const std::string kPeerOut = "/tmp/travilo-walkrules-bench-peer-" + std::to_string(getpid()) + ".txt";
// Body's ordinary lines never contain this text, so a file is a hit exactly when Body was asked
// for one.
const char *const kText = "needle here";
const char *const kTwentyNames = ".git;.hg;.svn;CVS;node_modules;__pycache__;.cache;.npm;.yarn;CMakeFiles;target;"
                                 "build;dist;.tox;.venv;lost+found;vendor;out;bin;obj";

// About a kilobyte of text that differs for each i: the line numbers start at i * 31 and run over
// 24 values, so i = 1 gives 31 to 54 and i = 2 gives 62 to 85, with no overlap. A hit puts the
// find text after the eighteenth line, so a search has to read well into the file to find it.
std::string Body(int i, bool hit)
{
    std::string s;
    for (int k = 0; k < 24; ++k) {
        s += "line " + std::to_string(i * 31 + k) + " of some ordinary text in a source file\n";
        if (hit && k == 17) {
            s += std::string("a ") + kText + " somewhere\n";
        }
    }
    return s;
}

// Makes the missing parent folders first, because an ofstream creates only the file. A file that
// is already there is overwritten, so trees can be made again in the same folder.
void Write(const std::string &path, const std::string &bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Repositories: a few sources, many built and fetched files.
void MakeRepositories(const std::string &root, int repos)
{
    // Runs on through all repositories, so contents vary from file to file and the remainders of n
    // decide which files are hits.
    int n = 0;
    for (int r = 0; r < repos; ++r) {
        const std::string repo = root + "/repo" + std::to_string(r);
        // rg applies .gitignore files only inside a git repository by default, and it is this .git
        // folder that makes the tree count as one.
        Write(repo + "/.git/HEAD", "ref: refs/heads/main\n");
        // The last matching pattern wins, so !keep.o has to follow *.o to bring that file back.
        // The leading slash ties local.cfg to the repository's top folder.
        Write(repo + "/.gitignore", "build/\ntarget/\nnode_modules/\n*.o\n!keep.o\n/local.cfg\n");
        // Holds the text but is ignored, so a search that misreads the anchored pattern reports
        // one hit too many per repository.
        Write(repo + "/local.cfg", Body(n++, true));
        for (int d = 0; d < 10; ++d) {
            for (int f = 0; f < 20; ++f) {
                ++n;
                // The 200 sources of a repository take 200 consecutive values of n, so exactly 40
                // of them are hits. With ten keep.o and ten wanted.tmp files, the ignore rules
                // leave 60 hits per repository.
                Write(repo + "/src/m" + std::to_string(d) + "/f" + std::to_string(f) + ".c", Body(n, n % 5 == 0));
                // Each object file holds the text, so failing to apply *.o shows up in the hit
                // list and not only in the time.
                Write(repo + "/src/m" + std::to_string(d) + "/f" + std::to_string(f) + ".o", Body(n, true));
            }
            // Tests that the exception in the top .gitignore also reaches files in deeper folders.
            Write(repo + "/src/m" + std::to_string(d) + "/keep.o", Body(n, true));
            // A second .gitignore further down: its patterns add to those from above and hold only
            // below its own folder, where the slash ties wanted.tmp to this level.
            Write(repo + "/src/m" + std::to_string(d) + "/.gitignore", "*.tmp\n!/wanted.tmp\n");
            Write(repo + "/src/m" + std::to_string(d) + "/wanted.tmp", Body(n, true));
            Write(repo + "/src/m" + std::to_string(d) + "/other.tmp", Body(n, true));
        }
        // The three ignored folders hold 1600 + 600 + 400 = 2600 of a repository's 3043 files. A
        // walk that turns back at the folder avoids all of them, while one that judges file by
        // file still has to list them.
        for (int d = 0; d < 40; ++d) {
            for (int f = 0; f < 40; ++f) {
                ++n;
                Write(repo + "/build/o" + std::to_string(d) + "/g" + std::to_string(f) + ".txt", Body(n, n % 2 == 0));
            }
        }
        for (int d = 0; d < 20; ++d) {
            for (int f = 0; f < 30; ++f) {
                ++n;
                Write(repo + "/node_modules/p" + std::to_string(d) + "/lib/i" + std::to_string(f) + ".js",
                      Body(n, n % 3 == 0));
            }
        }
        for (int f = 0; f < 400; ++f) {
            ++n;
            Write(repo + "/target/debug/t" + std::to_string(f), Body(n, n % 2 == 0));
        }
    }
}

// Folders named like none of the twenty.
void MakePlainTree(const std::string &root)
{
    // Gives 20 + 400 folders below the root and 16000 files, about one in seven of them a hit.
    int n = 0;
    for (int a = 0; a < 20; ++a) {
        for (int b = 0; b < 20; ++b) {
            for (int f = 0; f < 40; ++f) {
                ++n;
                Write(root + "/d" + std::to_string(a) + "/e" + std::to_string(b) + "/f" + std::to_string(f) + ".txt",
                      Body(n, n % 7 == 0));
            }
        }
    }
}

// Walks the tree with the engine inside this process and returns the accepted files as native
// paths, in the order the engine delivers them. A null content leaves out the content test, and
// null rules leave out the walk rules.
std::vector<std::string> EngineFiles(const std::string &native, std::shared_ptr<const ContentTest> content,
                                     std::shared_ptr<const WalkRules> rules)
{
    SearchRequest request;
    request.entries = {Platform::ToWindows(native) + "\\*.*"};
    // The filters are optional in the request and have to exist before the fields below can be set
    // through them.
    request.filters.emplace();
    request.filters->sizeMode = SizeModes().front().caption;
    request.filters->dateMode = DateModes().front().caption;
    request.filters->content = std::move(content);
    request.rules = std::move(rules);
    SearchEngine engine(std::move(request));
    std::vector<std::string> files;
    // One visit object serves the whole walk, so its entries must be used before the next Take.
    FolderVisit visit;
    for (;;) {
        const SearchEngine::Next next = engine.Take(visit, 1000);
        if (next == SearchEngine::Next::Done) {
            break;
        }
        // Nothing is read from the visit in this case; the loop simply asks again until a folder
        // arrives or the walk is done.
        if (next == SearchEngine::Next::Pending) {
            continue;
        }
        // The visit can also carry entries with other verdicts, so only accepted ones count as
        // hits. Folder and name are joined without a separator, which the folder must therefore
        // bring along.
        for (const FoundEntry &e : visit.found) {
            if (e.verdict == Verdict::Accepted) {
                files.push_back(Platform::ToNative(visit.folder + e.rec.Name));
            }
        }
    }
    return files;
}

// Takes the program from the folder of the running bench, so /x/bench gives /x/travilo whatever
// the current folder is. If the link can't be read, the bare name is returned.
std::string ProgramBeside(const std::string &name)
{
    char self[PATH_MAX];
    // readlink writes no closing zero, so one byte is held back for the one added below.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return name;
    }
    self[n] = '\0';
    const std::string path = self;
    return path.substr(0, path.rfind('/') + 1) + name;
}

// A separator at the very end adds no empty record, and a last record without one still counts. A
// file that can't be opened gives an empty list.
std::vector<std::string> ReadRecords(const std::string &file, char sep)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> out;
    for (std::string record; std::getline(in, record, sep);) {
        out.push_back(record);
    }
    return out;
}

// Cleared by Compare on any difference in hits and never set again; it decides the exit code.
bool g_allSame = true;
std::vector<std::string> g_summary;

// Needs two runners and at least one round. The first runner's time is divided by the second's, so
// a ratio below 1 means the first is faster.
void Compare(const std::string &title, const std::vector<Runner> &runners, int rounds, double target)
{
    std::printf("\n%s (warm page cache, %d rounds)\n", title.c_str(), rounds);
    std::fflush(stdout);
    Rounds done = RunRounds(runners, rounds, false, 29);
    // The two sides may report files in different orders. Sorting makes the lists comparable, and
    // set_difference below requires it.
    for (std::vector<std::string> &list : done.lists) {
        std::sort(list.begin(), list.end());
    }
    // Times are paired within a round, so a slow spell that hits both runners largely cancels out.
    // The median ratio can differ from the ratio of the printed medians: 1, 2, 3 s against 4, 1, 2
    // s gives ratios 0.25, 2 and 1.5, so 1.5, though both medians are 2 s.
    std::vector<double> ratio;
    for (std::size_t r = 0; r < done.wall[0].size(); ++r) {
        ratio.push_back(done.wall[0][r] / done.wall[1][r]);
    }
    const bool same = done.lists[0] == done.lists[1];
    const double median = Median(ratio);
    char line[512];
    std::snprintf(line, sizeof line, "%-34s %-34s %7.3f s  %-24s %7.3f s  ratio %5.3f (target <= %.2f: %s)  %zu hits%s",
                  title.c_str(), runners[0].name.c_str(), Median(done.wall[0]), runners[1].name.c_str(),
                  Median(done.wall[1]), median, target, median <= target ? "met" : "MISSED", done.lists[0].size(),
                  same ? ", same hits" : ", hits DIFFERENT");
    std::printf("  %s\n", line);
    g_summary.push_back(line);
    // A difference doesn't stop the bench: up to three paths from each side are shown and the
    // remaining comparisons still run.
    if (!same) {
        g_allSame = false;
        std::vector<std::string> onlyA, onlyB;
        std::set_difference(done.lists[0].begin(), done.lists[0].end(), done.lists[1].begin(), done.lists[1].end(),
                            std::back_inserter(onlyA));
        std::set_difference(done.lists[1].begin(), done.lists[1].end(), done.lists[0].begin(), done.lists[0].end(),
                            std::back_inserter(onlyB));
        for (std::size_t i = 0; i < std::min<std::size_t>(3, onlyA.size()); ++i) {
            std::printf("    only %s: %s\n", runners[0].name.c_str(), onlyA[i].c_str());
        }
        for (std::size_t i = 0; i < std::min<std::size_t>(3, onlyB.size()); ++i) {
            std::printf("    only %s: %s\n", runners[1].name.c_str(), onlyB[i].c_str());
        }
    }
    std::fflush(stdout);
}

} // namespace

// Returns 0 when all hit lists agree, 1 when they differ or no folder could be made, and 2 for
// wrong arguments. A missed time target is only printed.
int main(int argc, char **argv)
{
    Platform::InitLocale();
    int rounds = 7;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option without its value falls through to the usage message. A count that is not a
        // number becomes 0 in atoi and is raised to 1.
        if (a == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--dir" && i + 1 < argc) {
            dir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--rounds N] [--dir DIR]\n", argv[0]);
            return 2;
        }
    }
    // Only a folder created here is deleted at the end; trees in a folder given with --dir stay.
    bool made = false;
    if (dir.empty()) {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char temp[] = "/tmp/travilo-walkrules-bench-XXXXXX";
        if (!mkdtemp(temp)) {
            std::perror("mkdtemp");
            return 1;
        }
        dir = temp;
        made = true;
    }
    const std::string repos = dir + "/repos";
    const std::string plain = dir + "/plain";
    std::printf("making the trees in %s ...\n", dir.c_str());
    std::fflush(stdout);
    MakeRepositories(repos, 24);
    MakePlainTree(plain);

    const std::string program = ProgramBeside("travilo");
    {
        std::vector<Runner> runners;
        // With -0 the paths end in a zero byte, hence ReadRecords here and ReadLines for rg. The
        // target of 1.0 asks to be no slower than rg.
        runners.push_back({"travilo --find T --gitignore -0", [&](double &cpu) {
                               RunCommand({program, "--find", kText, "--gitignore", "-0", repos}, kPeerOut, {}, &cpu);
                               return ReadRecords(kPeerOut, '\0');
                           }});
        runners.push_back({"rg -l T", [&](double &cpu) {
                               RunCommand({"rg", "-l", kText, repos}, kPeerOut, {}, &cpu);
                               return ReadLines(kPeerOut);
                           }});
        Compare("repositories, --gitignore vs rg", runners, rounds, 1.0);
    }
    {
        // For scale: the same tree with no rule against rg with none.
        std::vector<Runner> runners;
        runners.push_back({"travilo --find T -0", [&](double &cpu) {
                               RunCommand({program, "--find", kText, "-0", repos}, kPeerOut, {}, &cpu);
                               return ReadRecords(kPeerOut, '\0');
                           }});
        // -uuu switches off rg's ignore rules and its skipping of hidden and binary files. The
        // target of 99 sets no real limit on time, but different hits still fail the run.
        runners.push_back({"rg -l -uuu T", [&](double &cpu) {
                               RunCommand({"rg", "-l", "-uuu", kText, repos}, kPeerOut, {}, &cpu);
                               return ReadLines(kPeerOut);
                           }});
        Compare("repositories, no rule vs rg -uuu", runners, rounds, 99.0);
    }

    const auto content = std::make_shared<const ContentTest>(std::make_shared<const Text::Matcher>(kText));
    WalkRules::Options twenty;
    twenty.skip = kTwentyNames;
    const auto rules = std::make_shared<const WalkRules>(twenty);
    for (const bool withContent : {false, true}) {
        std::vector<Runner> runners;
        const auto test = withContent ? content : nullptr;
        runners.push_back({"engine, skip box of 20", [&, test](double &cpu) {
                               // The engine runs in this process, whose CPU time includes
                               // everything done before, so only the difference belongs to this
                               // walk.
                               const double c0 = SelfCpuSeconds();
                               std::vector<std::string> files = EngineFiles(plain, test, rules);
                               cpu = SelfCpuSeconds() - c0;
                               return files;
                           }});
        runners.push_back({"engine, no rules", [&, test](double &cpu) {
                               const double c0 = SelfCpuSeconds();
                               std::vector<std::string> files = EngineFiles(plain, test, nullptr);
                               cpu = SelfCpuSeconds() - c0;
                               return files;
                           }});
        // The allowed extra cost is just 2 percent, so three times as many rounds are run to
        // steady the median.
        Compare(withContent ? "skip box cost, content" : "skip box cost, names only", runners, rounds * 3, 1.02);
    }

    {
        // The skip box's own work, apart from the machine's noise: its
        // judgement of every folder of the plain tree, against what the walk
        // spends per folder.
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(plain)) {
            if (entry.is_directory()) {
                names.push_back(entry.path().filename().string());
            }
        }
        // One place serves all names, so deeper folders are judged as if they lay directly under
        // the top too.
        const WalkRules::Place place = rules->TopPlace(plain);
        // A single judgement is too short to time; 2000 passes over 420 folders give 840000 of
        // them.
        const int loops = 2000;
        // Counting the results keeps the calls from being optimised away. Divided by the passes it
        // gives the folders dropped per pass, which is 0 when no name matches.
        std::size_t dropped = 0;
        const auto t0 = Clock::now();
        for (int k = 0; k < loops; ++k) {
            for (const std::string &name : names) {
                dropped += rules->Drops(place, plain, name, name.c_str(), true) ? 1 : 0;
            }
        }
        const double perFolder = Seconds(t0, Clock::now()) / (double(loops) * double(names.size()));
        std::vector<double> walks;
        for (int k = 0; k < rounds * 3; ++k) {
            const auto w0 = Clock::now();
            EngineFiles(plain, nullptr, nullptr);
            walks.push_back(Seconds(w0, Clock::now()));
        }
        // Noise only adds time, so the fastest walk is the steadiest measure, and as the divisor
        // it gives the judgement its largest share. The root is not among the names, hence the 1:
        // a walk of 42.1 ms over 421 folders is 100 us per folder, of which 2 us may go to the
        // judgement.
        const double walkPerFolder = *std::min_element(walks.begin(), walks.end()) / double(names.size() + 1);
        char line[512];
        std::snprintf(line, sizeof line,
                      "skip box of 20, its judgement alone   %.3f us per folder (%zu folders, %zu dropped); the "
                      "fastest walk by name %.1f us per folder: %.2f%% (target <= 2%%: %s)",
                      perFolder * 1e6, names.size(), dropped / loops, walkPerFolder * 1e6,
                      100.0 * perFolder / walkPerFolder, perFolder / walkPerFolder <= 0.02 ? "met" : "MISSED");
        std::printf("\n%s\n", line);
        g_summary.push_back(line);
    }

    std::printf("\nsummary (median seconds; the ratio is the median of the rounds' ratios)\n");
    for (const std::string &line : g_summary) {
        std::printf("  %s\n", line.c_str());
    }
    std::printf("  hits %s\n", g_allSame ? "the same in every comparison" : "DIFFERENT somewhere (above)");
    if (made) {
        std::filesystem::remove_all(dir);
    }
    std::remove(kPeerOut.c_str());
    return g_allSame ? 0 : 1;
}
