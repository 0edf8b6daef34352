// The content test with the match options against ripgrep, on the same tree
// with a warm page cache:
//   default (exact)       FileMatches vs FileContainsText as it was (<= 1% slower)
//   match case off        vs rg -i -l -uuu TEXT
//   regular expression    vs rg -l -uuu -e PATTERN
// Travilo's content test here runs on one thread; rg with its default
// threads and with -j1 (what each gives alone). The hit lists must agree.
//
// usage: bench_match_bench DIR [--text TEXT] [--regex PATTERN] [--rounds N]
#include "common/PeerRun.h"
#include "platform/Paths.h"
#include "search/MapTextfile.h"
#include "text/Matcher.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Times Travilo's content test against other ways of finding the same files, and checks that all
// give the same hits. main lists the regular files once, then calls Compare three times: for exact
// bytes, for case off and for a regular expression. Each call gets runners, closures that do one
// whole search and return a sorted list of native paths. The lambdas ours and rg in main build
// most of them, and Compare sets the later runners against the first in time and hits.
double Seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// Takes a copy, so the caller's order survives the sort. For an even count it gives the upper of
// the two middle values: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The same file in both forms: win goes to the content test, native into the hit list, where it
// has to equal rg's output.
struct File {
    std::string native, win;
};

// The error_code forms keep an unreadable folder from throwing. is_regular_file follows links, so
// the is_symlink check is what leaves linked files out, as rg does by default. The list is made
// before any timing, so Travilo's times hold no folder walk, while rg's do.
std::vector<File> RegularFiles(const std::string &dir)
{
    std::vector<File> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(
             dir, std::filesystem::directory_options::skip_permission_denied, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) {
            break;
        }
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) {
            const std::string p = it->path().string();
            files.push_back({p, Platform::ToWindows(p)});
        }
    }
    return files;
}

// run must return its list sorted, because Compare checks the lists element by element.
struct Runner {
    std::string name;
    std::function<std::vector<std::string>()> run;
};

// Rounds in alternating order; prints each runner's median and the median
// of the per-round ratios against the first runner.
bool Compare(const std::string &title, std::vector<Runner> runners, int rounds)
{
    std::printf("\n%s (%d rounds, median seconds; ratio = first / other)\n", title.c_str(), rounds);
    const size_t n = runners.size();
    std::vector<std::vector<double>> wall(n), ratio(n);
    std::vector<std::vector<std::string>> lists(n);
    for (int round = -1; round < rounds; ++round) {
        std::vector<double> now(n);
        for (size_t i = 0; i < n; ++i) {
            // Odd rounds run backwards: with three runners round 0 goes 0, 1, 2 and round 1 goes
            // 2, 1, 0. The warm-up is round -1, and -1 % 2 is -1, so it runs backwards too.
            const size_t k = round % 2 ? n - 1 - i : i;
            const auto t0 = Clock::now();
            lists[k] = runners[k].run();
            now[k] = Seconds(t0, Clock::now());
        }
        if (round < 0) {
            continue;  // warms the cache
        }
        for (size_t k = 0; k < n; ++k) {
            wall[k].push_back(now[k]);
            // Below 1 means the first runner was faster: 2 s against 4 s gives 0.50.
            ratio[k].push_back(now[0] / now[k]);
        }
    }
    bool same = true;
    for (size_t k = 0; k < n; ++k) {
        std::printf("  %-34s %8.3f s  %zu hits", runners[k].name.c_str(), Median(wall[k]), lists[k].size());
        if (k > 0) {
            std::printf("   ratio %.2f", Median(ratio[k]));
            // The lists are those of the last round, as each run replaces the one before.
            if (lists[k] != lists[0]) {
                std::printf("   HITS DIFFER");
                same = false;
            }
        }
        std::printf("\n");
    }
    return same;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [--text TEXT] [--regex PATTERN] [--rounds N]\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    std::string text = "Free Software Foundation";
    std::string regex = "GNU (General|Lesser) Public License";
    int rounds = 5;
    // Options are read in pairs: an unknown name is skipped with its value, and a lone last word
    // is ignored.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--text") {
            text = argv[i + 1];
        } else if (a == "--regex") {
            regex = argv[i + 1];
        } else if (a == "--rounds") {
            rounds = std::atoi(argv[i + 1]);
        }
    }
    char real[PATH_MAX];
    // rg prints paths that begin with the folder it was given, so the file list and rg must start
    // from the same resolved path.
    if (!realpath(dir.c_str(), real)) {
        std::fprintf(stderr, "no such folder: %s\n", dir.c_str());
        return 1;
    }
    dir = real;
    const std::vector<File> files = RegularFiles(dir);
    std::printf("tree %s: %zu regular files; warm page cache; Travilo on one thread\n", dir.c_str(),
                files.size());

    // The runner keeps a reference to the matcher, not a copy, so the matcher must outlive the
    // Compare call. That is why exact, folded and pattern are named variables and not temporaries.
    auto ours = [&files](const Text::Matcher &m) {
        return [&files, &m] {
            std::vector<std::string> hits;
            for (const File &f : files) {
                if (FileMatches(f.win, m) == Text::MatchOutcome::Match) {
                    hits.push_back(f.native);
                }
            }
            std::sort(hits.begin(), hits.end());
            return hits;
        };
    };
    auto rg = [&dir](std::vector<std::string> args, bool oneThread) {
        // args is copied, since the parameter is gone by the time the runner is called; dir can be
        // a reference because it lives as long as main.
        return [&dir, args, oneThread] {
            std::vector<std::string> cmd = {"rg"};
            if (oneThread) {
                cmd.push_back("-j1");
            }
            cmd.insert(cmd.end(), args.begin(), args.end());
            cmd.push_back(dir);
            return BenchUtil::PeerLines(cmd, "/tmp/travilo-match-bench.txt");
        };
    };

    bool same = true;
    const Text::Matcher exact(text);
    // &= does not short-circuit, so the later comparisons still run after one has found a
    // difference.
    same &= Compare("default: \"" + text + "\", exact bytes",
                    {{"FileMatches (default)", ours(exact)},
                     {"FileContainsText (as before)",
                      [&] {
                          std::vector<std::string> hits;
                          for (const File &f : files) {
                              if (FileContainsText(f.win, text)) {
                                  hits.push_back(f.native);
                              }
                          }
                          std::sort(hits.begin(), hits.end());
                          return hits;
                      }}},
                    rounds);

    Text::MatchOptions caseOff;
    caseOff.MatchCase = false;
    const Text::Matcher folded(text, caseOff);
    same &= Compare("match case off: \"" + text + "\"",
                    {{"Travilo", ours(folded)},
                     {"rg -i -l -uuu", rg({"-i", "-l", "-uuu", "-e", text}, false)},
                     {"rg -i -l -uuu -j1", rg({"-i", "-l", "-uuu", "-e", text}, true)}},
                    rounds);

    Text::MatchOptions re;
    re.RegularExpression = true;
    const Text::Matcher pattern(regex, re);
    std::printf("\nregular expression \"%s\": required literal \"%s\"\n", regex.c_str(),
                pattern.RequiredLiteral().c_str());
    same &= Compare("regular expression: \"" + regex + "\"",
                    {{"Travilo", ours(pattern)},
                     {"rg -l -uuu -e PATTERN", rg({"-l", "-uuu", "-e", regex}, false)},
                     {"rg -l -uuu -j1 -e PATTERN", rg({"-l", "-uuu", "-e", regex}, true)}},
                    rounds);
    std::printf("\n%s\n", same ? "hit lists agree" : "HIT LISTS DIFFER");
    // Status 1 stands for differing hit lists as well as for a missing folder; the message tells
    // them apart.
    return same ? 0 : 1;
}
