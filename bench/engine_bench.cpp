// The window-free search engine (SearchEngine, taken visit by visit as its
// front-ends take it) against the peers on one tree: rounds in shuffled
// order, ratios ours / peer taken round by round, medians printed, and the
// file lists of every pair compared (DIFFERENT when they are not the same).
//
//   bench_engine_bench DIR [--text T] [--rounds N] [--cpus LIST] [--cold]
//       warm: content search with the default threads against
//       `rg -l -F -uuu`; thread scaling (1/2/4/8/all against rg -j1/-j2/
//       -j4/-j8/default); match case off, whole word and regular expression
//       against rg -i, -w and -U -e; name only (empty text, every regular
//       file) against `fdfind -uu -t f -S -100t` and `find DIR -type f`.
//       --cold adds the same content search and name-only search with the
//       page cache dropped before every run, against rg -j16 and fdfind
//       (root only). --cpus 0,1 (or 0-3) holds this process and every peer
//       it starts to those processors, as `taskset -c` would, so that "all"
//       and rg's default are the same count.
//       The command line (build/travilo --find, a process per run, its
//       output read back) against the same peers: -0 against rg -l, name
//       only against fdfind (find without it), --lines against rg -n (the
//       lines' places compared, PATH:LINE); --cli runs that group alone.
//   bench_engine_bench DIR --once [--text T] [--cpus LIST]
//       the engine alone, one search (--text "": name only), for profilers
//   bench_engine_bench --make-small DIR      the tree: as bench_search_bench
//                                            --make-small, run for it
//   bench_engine_bench --make-million DIR    1,000,000 tiny files in 1,000 folders
//   bench_engine_bench --million DIR [--cpus LIST]
//       memory of a name-only search listing every file of DIR: the peak
//       resident bytes per listed row, of the engine alone and of the
//       window's Search command (offscreen) above the grid's own row blocks,
//       each in a process of its own.
//
// The tree should hold no links (the tree maker deletes them): the engine's
// probes follow links to files, the peers do not. Numbers on a shared
// machine are indicative; compare the ratios, not the seconds.

#include "common/BenchUtil.h"
#include "common/PeerRun.h"
#include "controls/AdvStringGrid.h"
#include "controls/AdvStringGridModel.h"
#include "controls/GridRow.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "search/ContentTest.h"
#include "search/FilterModes.h"
#include "search/SearchEngine.h"
#include "text/Matcher.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sched.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace BenchUtil;

// One file per process: two benchmarks at once must not read each other's peers.
const std::string kPeerOut = "/tmp/travilo-engine-bench-peer-" + std::to_string(getpid()) + ".txt";

// ---- the engine -------------------------------------------------------------

// Entries the engine left to its caller (a date that does not read back, a
// read that failed); a benchmark over a quiet tree should see none.
uint64_t g_unjudged = 0;

// One whole search of DIR\*.* with "Include all" sizes and dates: the native
// paths of the accepted files, in the walk's order. No content test: a search
// by name alone, every regular file taken.
std::vector<std::string> EngineFiles(const std::string &winDir, std::shared_ptr<const ContentTest> content,
                                     int threads)
{
    SearchRequest request;
    request.entries = {winDir + "\\*.*"};
    request.recurse = true;
    request.threads = threads;
    request.filters.emplace();
    request.filters->sizeMode = SizeModes().front().caption;
    request.filters->dateMode = DateModes().front().caption;
    request.filters->content = std::move(content);
    SearchEngine engine(std::move(request));
    std::vector<std::string> files;
    FolderVisit visit;
    for (;;) {
        const SearchEngine::Next next = engine.Take(visit, 1000);
        if (next == SearchEngine::Next::Done) {
            break;
        }
        if (next == SearchEngine::Next::Pending) {
            continue;
        }
        for (const FoundEntry &e : visit.found) {
            if (e.verdict == Verdict::Accepted) {
                files.push_back(Platform::ToNative(visit.folder + e.rec.Name));
            } else if (e.verdict == Verdict::Unjudged) {
                ++g_unjudged;
            }
        }
    }
    return files;
}

std::shared_ptr<const ContentTest> ContentFor(const std::string &text, Text::MatchOptions options = {})
{
    return std::make_shared<const ContentTest>(std::make_shared<const Text::Matcher>(text, options));
}

// The lists come back unsorted: sorting is the comparison's work, not the
// engine's or the peer's, and stays out of the timed run.
Runner EngineRunner(const std::string &name, const std::string &winDir, std::shared_ptr<const ContentTest> content,
                    int threads)
{
    return {name, [winDir, content, threads](double &cpu) {
                const double c0 = SelfCpuSeconds();
                std::vector<std::string> files = EngineFiles(winDir, content, threads);
                cpu = SelfCpuSeconds() - c0;
                return files;
            }};
}

Runner PeerRunner(const std::string &name, const std::vector<std::string> &cmd)
{
    return {name, [cmd](double &cpu) {
                RunCommand(cmd, kPeerOut, {}, &cpu);
                return ReadLines(kPeerOut);
            }};
}

int UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

// fd stats every file for a size test, as the engine's size probe does; the
// pattern "." takes every name.
std::vector<std::string> FdCommand(const std::string &native)
{
    return {"fdfind", "-uu", "-t", "f", "-S", "-100t", ".", native};
}

// The program beside this benchmark (build/travilo).
std::string ProgramBeside(const std::string &name)
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return name;
    }
    self[n] = '\0';
    const std::string path = self;
    return path.substr(0, path.rfind('/') + 1) + name;
}

// A file's records, each ended by sep.
std::vector<std::string> ReadRecords(const std::string &file, char sep)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> out;
    for (std::string record; std::getline(in, record, sep);) {
        out.push_back(record);
    }
    return out;
}

// "PATH:LINE:TEXT" to "PATH:LINE": the lines found, whatever each program
// shows of their text (rg prints a line's bytes, travilo what the viewer
// shows).
std::vector<std::string> LineKeys(std::vector<std::string> lines)
{
    for (std::string &line : lines) {
        for (size_t colon = line.find(':'); colon != std::string::npos; colon = line.find(':', colon + 1)) {
            size_t end = colon + 1;
            while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) {
                ++end;
            }
            if (end > colon + 1 && end < line.size() && line[end] == ':') {
                line.resize(end);
                break;
            }
        }
    }
    return lines;
}

// The command line's search as a user runs it: the program, its output in
// a file, each record read back (sep: '\0' for -0).
Runner CliRunner(const std::string &name, const std::vector<std::string> &cmd, char sep, bool lineKeys)
{
    return {name, [cmd, sep, lineKeys](double &cpu) {
                RunCommand(cmd, kPeerOut, {}, &cpu);
                std::vector<std::string> records = ReadRecords(kPeerOut, sep);
                return lineKeys ? LineKeys(std::move(records)) : records;
            }};
}

Runner PeerLineRunner(const std::string &name, const std::vector<std::string> &cmd)
{
    return {name, [cmd](double &cpu) {
                RunCommand(cmd, kPeerOut, {}, &cpu);
                return LineKeys(ReadLines(kPeerOut));
            }};
}

bool HaveCommand(const char *name)
{
    return RunCommand({"sh", "-c", std::string("command -v ") + name}, "/dev/null") == 0;
}

// ---- comparisons ------------------------------------------------------------

struct Pair {
    std::string title;
    size_t ours = 0;
    size_t peer = 0;
};

struct Group {
    std::string title;
    std::vector<Runner> runners;
    std::vector<Pair> pairs;
    bool cold = false;
};

bool g_allSame = true;
std::vector<std::string> g_summary;

void ShowDiff(const std::string &peer, const std::vector<std::string> &a, const std::vector<std::string> &b)
{
    std::vector<std::string> onlyA, onlyB;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB));
    std::printf("    DIFFERENT: %zu only in the engine's list, %zu only in %s's\n", onlyA.size(), onlyB.size(),
                peer.c_str());
    for (size_t i = 0; i < std::min<size_t>(3, onlyA.size()); ++i) {
        std::printf("      engine only: %s\n", onlyA[i].c_str());
    }
    for (size_t i = 0; i < std::min<size_t>(3, onlyB.size()); ++i) {
        std::printf("      %s only: %s\n", peer.c_str(), onlyB[i].c_str());
    }
}

void RunGroup(Group group, int rounds, unsigned seed)
{
    std::printf("\n%s (%s page cache, %d rounds)\n", group.title.c_str(), group.cold ? "cold" : "warm", rounds);
    std::fflush(stdout);
    Rounds done = RunRounds(group.runners, rounds, group.cold, seed);
    for (std::vector<std::string> &list : done.lists) {
        std::sort(list.begin(), list.end());
    }
    for (const Pair &p : group.pairs) {
        std::vector<double> ratio;
        for (size_t r = 0; r < done.wall[p.ours].size(); ++r) {
            ratio.push_back(done.wall[p.ours][r] / done.wall[p.peer][r]);
        }
        const bool same = done.lists[p.ours] == done.lists[p.peer];
        char line[512];
        std::snprintf(line, sizeof line, "%-30s %-24s %7.3f s  %-24s %7.3f s  ours/peer %5.2f  %zu files%s",
                      p.title.c_str(), group.runners[p.ours].name.c_str(), Median(done.wall[p.ours]),
                      group.runners[p.peer].name.c_str(), Median(done.wall[p.peer]), Median(ratio),
                      done.lists[p.ours].size(), same ? ", lists identical" : ", lists DIFFERENT");
        std::printf("  %s\n", line);
        g_summary.push_back(line);
        if (!same) {
            ShowDiff(group.runners[p.peer].name, done.lists[p.ours], done.lists[p.peer]);
            g_allSame = false;
        }
    }
    std::fflush(stdout);
}

void CommandLineGroup(const std::string &native, const std::string &text, int rounds, bool haveFd)
{
    const std::string program = ProgramBeside("travilo");
    Group g;
    g.title = "command line: " + program + " --find";
    g.runners.push_back(CliRunner("travilo --find T -0", {program, "--find", text, "-0", native}, '\0', false));
    g.runners.push_back(PeerRunner("rg -l -F -uuu", {"rg", "-l", "-F", "-uuu", text, native}));
    g.pairs.push_back({"cli content (-0)", 0, 1});
    g.runners.push_back(CliRunner("travilo --find '' -0", {program, "--find", "", "-0", native}, '\0', false));
    if (haveFd) {
        g.runners.push_back(PeerRunner("fdfind -uu -t f -S -100t", FdCommand(native)));
    } else {
        g.runners.push_back(PeerRunner("find -type f", {"find", native, "-type", "f"}));
    }
    g.pairs.push_back({"cli name only (-0)", 2, 3});
    g.runners.push_back(CliRunner("travilo --find T --lines", {program, "--find", text, "--lines", native}, '\n',
                                  true));
    // -a: a binary file's lines too, as travilo prints them (rg alone says
    // "binary file matches" instead).
    g.runners.push_back(PeerLineRunner("rg -n -a -F -uuu", {"rg", "-n", "-a", "-F", "-uuu", text, native}));
    g.pairs.push_back({"cli --lines", 4, 5});
    // The start alone: an empty folder, where nothing but starting and
    // ending the process is measured.
    char emptyDir[] = "/tmp/travilo-bench-empty-XXXXXX";
    const bool haveEmpty = mkdtemp(emptyDir) != nullptr;
    if (haveEmpty) {
        g.runners.push_back(CliRunner("travilo --find T -0 (empty)", {program, "--find", text, "-0", emptyDir},
                                      '\0', false));
        g.runners.push_back(PeerRunner("rg -l -F -uuu (empty)", {"rg", "-l", "-F", "-uuu", text, emptyDir}));
        g.pairs.push_back({"cli start-up (empty folder)", 6, 7});
    }
    RunGroup(std::move(g), rounds, 6);
    if (haveEmpty) {
        rmdir(emptyDir);
    }
}

void PrintSummary()
{
    std::printf("\nsummary (median seconds; ours/peer is the median of the rounds' ratios)\n");
    for (const std::string &line : g_summary) {
        std::printf("  %s\n", line.c_str());
    }
    if (g_unjudged > 0) {
        std::printf("  the engine left %llu entries to its caller (not counted as found)\n",
                    static_cast<unsigned long long>(g_unjudged));
    }
    std::printf("  file lists %s\n", g_allSame ? "identical in every comparison" : "DIFFERENT somewhere (above)");
}

int Bench(const std::string &dir, const std::string &text, int rounds, bool cold, bool cliOnly)
{
    std::string native, winDir;
    if (!WindowsFolderOf(dir, native, winDir)) {
        return 1;
    }
    if (cold && !CanDropCaches()) {
        std::printf("cold runs: cannot drop the page cache here (root only); they are left out\n");
        cold = false;
    }
    const int all = SearchEngine::DefaultThreads();
    const bool haveFd = HaveCommand("fdfind");
    std::printf("tree %s (%s), text \"%s\", %d processors usable (engine \"all\" = %d threads)%s\n",
                native.c_str(), winDir.c_str(), text.c_str(), UsableProcessors(), all,
                haveFd ? "" : "; no fdfind here");

    if (cliOnly) {
        CommandLineGroup(native, text, rounds, haveFd);
        unlink(kPeerOut.c_str());
        PrintSummary();
        return g_allSame ? 0 : 2;
    }
    const auto exact = ContentFor(text);
    const std::string allName = "engine " + std::to_string(all) + " threads";
    {
        Group g;
        g.title = "content, default threads";
        g.runners.push_back(EngineRunner(allName, winDir, exact, 0));
        g.runners.push_back(PeerRunner("rg -l -F -uuu", {"rg", "-l", "-F", "-uuu", text, native}));
        g.pairs.push_back({"warm content, default threads", 0, 1});
        RunGroup(std::move(g), rounds, 1);
    }
    {
        Group g;
        g.title = "thread scaling";
        // rg without -j runs as many threads as there are usable processors,
        // the engine's "all".
        std::vector<int> counts;
        for (int n : {1, 2, 4, 8}) {
            if (n != all) {
                counts.push_back(n);
            }
        }
        counts.push_back(all);
        for (int n : counts) {
            g.runners.push_back(EngineRunner("engine " + std::to_string(n) + (n == 1 ? " thread" : " threads"),
                                             winDir, exact, n));
        }
        for (int n : counts) {
            std::vector<std::string> cmd = {"rg", "-l", "-F", "-uuu"};
            if (n != all) {
                cmd.push_back("-j" + std::to_string(n));
            }
            cmd.push_back(text);
            cmd.push_back(native);
            const std::string name = n == all ? std::string("rg (default -j)") : "rg -j" + std::to_string(n);
            g.runners.push_back(PeerRunner(name, cmd));
        }
        for (size_t i = 0; i < counts.size(); ++i) {
            const int n = counts[i];
            std::string title = "scaling, " + std::to_string(n) + (n == 1 ? " thread (one thread)" : " threads");
            if (n == all) {
                title += " (all)";
            }
            g.pairs.push_back({title, i, counts.size() + i});
        }
        RunGroup(std::move(g), rounds, 2);
    }
    {
        Group g;
        g.title = "match options, default threads";
        Text::MatchOptions caseOff;
        caseOff.MatchCase = false;
        Text::MatchOptions word;
        word.WholeWord = true;
        Text::MatchOptions regex;
        regex.RegularExpression = true;
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        // The text's blanks as runs of white space (line ends too), its last
        // word cut to a stem: a pattern that makes the regular expression
        // engine work, finding what the text finds and more.
        std::string pattern;
        {
            std::string word1;
            std::vector<std::string> words;
            for (char c : text) {
                if (c == ' ') {
                    if (!word1.empty()) {
                        words.push_back(word1);
                    }
                    word1.clear();
                } else {
                    word1 += c;
                }
            }
            if (!word1.empty()) {
                words.push_back(word1);
            }
            for (size_t i = 0; i < words.size(); ++i) {
                std::string w = words[i];
                if (i + 1 == words.size() && w.size() > 5) {
                    w = w.substr(0, 5) + "\\w+";
                }
                pattern += (i ? "\\s+" : "") + w;
            }
        }
        g.runners.push_back(EngineRunner("engine, case off", winDir, ContentFor(lower, caseOff), 0));
        g.runners.push_back(EngineRunner("engine, whole word", winDir, ContentFor(text, word), 0));
        g.runners.push_back(EngineRunner("engine, regex", winDir, ContentFor(pattern, regex), 0));
        g.runners.push_back(PeerRunner("rg -l -F -uuu -i", {"rg", "-l", "-F", "-uuu", "-i", lower, native}));
        g.runners.push_back(PeerRunner("rg -l -F -uuu -w", {"rg", "-l", "-F", "-uuu", "-w", text, native}));
        g.runners.push_back(PeerRunner("rg -l -uuu -U -e", {"rg", "-l", "-uuu", "-U", "-e", pattern, native}));
        g.title += ": case off \"" + lower + "\", regular expression " + pattern;
        g.pairs.push_back({"match case off", 0, 3});
        g.pairs.push_back({"whole word", 1, 4});
        g.pairs.push_back({"regular expression", 2, 5});
        RunGroup(std::move(g), rounds, 3);
    }
    {
        Group g;
        g.title = "name only (empty text: every regular file)";
        g.runners.push_back(EngineRunner(allName, winDir, nullptr, 0));
        g.runners.push_back(PeerRunner("find -type f", {"find", native, "-type", "f"}));
        g.pairs.push_back({"name only", 0, 1});
        if (haveFd) {
            g.runners.push_back(PeerRunner("fdfind -uu -t f -S -100t", FdCommand(native)));
            g.pairs.push_back({"name only", 0, 2});
        }
        RunGroup(std::move(g), rounds, 4);
    }
    CommandLineGroup(native, text, rounds, haveFd);
    if (cold) {
        Group g;
        g.title = "cold content and name only";
        g.cold = true;
        g.runners.push_back(EngineRunner(allName, winDir, exact, 0));
        g.runners.push_back(PeerRunner("rg -l -F -uuu -j16", {"rg", "-l", "-F", "-uuu", "-j16", text, native}));
        g.runners.push_back(EngineRunner(allName + ", names", winDir, nullptr, 0));
        g.pairs.push_back({"cold content", 0, 1});
        if (haveFd) {
            g.runners.push_back(PeerRunner("fdfind -uu -t f -S -100t", FdCommand(native)));
            g.pairs.push_back({"cold name only", 2, 3});
        } else {
            g.runners.push_back(PeerRunner("find -type f", {"find", native, "-type", "f"}));
            g.pairs.push_back({"cold name only", 2, 3});
        }
        RunGroup(std::move(g), rounds, 5);
    }
    unlink(kPeerOut.c_str());
    PrintSummary();
    return g_allSame ? 0 : 2;
}

// ---- memory over a million rows -------------------------------------------

int MakeMillion(const std::string &dir)
{
    mkdir(dir.c_str(), 0755);
    long made = 0;
    for (int d = 0; d < 1000; ++d) {
        char sub[64];
        std::snprintf(sub, sizeof sub, "/d%03d", d);
        const std::string folder = dir + sub;
        mkdir(folder.c_str(), 0755);
        for (int f = 0; f < 1000; ++f) {
            char name[64];
            std::snprintf(name, sizeof name, "/file%07d.txt", d * 1000 + f);
            const int fd = ::open((folder + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0) {
                std::perror((folder + name).c_str());
                return 1;
            }
            // Mostly empty (an empty file takes no block); one in a hundred
            // holds a line.
            if (f % 100 == 0) {
                static const char line[] = "tiny file\n";
                [[maybe_unused]] const ssize_t n = ::write(fd, line, sizeof line - 1);
            }
            ::close(fd);
            ++made;
        }
    }
    std::printf("made %ld files in 1000 folders under %s\n", made, dir.c_str());
    return 0;
}

long StatusBytes(const char *field)
{
    std::ifstream in("/proc/self/status");
    const size_t len = std::strlen(field);
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, len, field) == 0 && line.size() > len && line[len] == ':') {
            return std::atol(line.c_str() + len + 1) * 1024;
        }
    }
    return -1;
}

// The peak from here on: the high-water mark starts again at what is
// resident now (Linux 4.0 and later).
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// In a process of its own (--memory-child): one name-only search, and a line
// the parent reads.
int MemoryChild(const std::string &what, const std::string &dir, int argc, char **argv)
{
    std::string native, winDir;
    if (!WindowsFolderOf(dir, native, winDir)) {
        return 1;
    }
    if (what == "engine") {
        ResetPeak();
        const long before = StatusBytes("VmRSS");
        const auto t0 = Clock::now();
        long rows = 0;
        {
            SearchRequest request;
            request.entries = {winDir + "\\*.*"};
            request.filters.emplace();
            request.filters->sizeMode = SizeModes().front().caption;
            request.filters->dateMode = DateModes().front().caption;
            SearchEngine engine(std::move(request));
            FolderVisit visit;
            SearchEngine::Next next;
            while ((next = engine.Take(visit, 1000)) != SearchEngine::Next::Done) {
                for (const FoundEntry &e : visit.found) {
                    rows += e.verdict == Verdict::Accepted ? 1 : 0;
                }
            }
        }
        const double seconds = Seconds(t0, Clock::now());
        std::printf("MEMORY rows %ld before %ld peak %ld grid 0 seconds %.3f\n", rows, before, StatusBytes("VmHWM"),
                    seconds);
        return 0;
    }
    QApplication app(argc, argv);
    TFormSet forms;
    TForm1 *f = Form1;
    f->show();
    QCoreApplication::processEvents();
    f->MatchCase1->setChecked(true);
    f->SetLocationText(winDir);
    f->SearchMode = "Folder";
    f->ComboBox2->setEditText(QStringLiteral("*.*"));
    f->Edit3->setText(QString());
    QCoreApplication::processEvents();
    ResetPeak();
    const long before = StatusBytes("VmRSS");
    const auto t0 = Clock::now();
    f->Button3->click();
    QCoreApplication::processEvents();   // the view catches up with the rows
    const double seconds = Seconds(t0, Clock::now());
    const long peak = StatusBytes("VmHWM");
    const TAdvStringGridModel *model = f->AdvStringGrid1->GridModel();
    long grid = 0;
    long rows = 0;
    for (int r = model->FixedRows(); r < model->RowCount(); ++r) {
        // The row's slot in the grid and its block of texts.
        grid += long(sizeof(TGridRow) + model->Row(r).BlockSize());
        rows += model->Row(r).BlockSize() > 0 ? 1 : 0;
    }
    std::printf("MEMORY rows %ld before %ld peak %ld grid %ld seconds %.3f found %ld\n", rows, before, peak, grid,
                seconds, long(f->FoundCount));
    return 0;
}

int MemoryBench(const std::string &dir)
{
    std::string native, winDir;
    if (!WindowsFolderOf(dir, native, winDir)) {
        return 1;
    }
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return 1;
    }
    self[n] = '\0';
    // The tree's metadata in memory first, and its count of files.
    RunCommand({"find", native, "-type", "f"}, kPeerOut);
    const long files = long(ReadLines(kPeerOut).size());
    unlink(kPeerOut.c_str());
    std::printf("tree %s: %ld regular files; name-only search listing every one, each in a process of its own\n",
                native.c_str(), files);
    bool same = true;
    for (const char *what : {"engine", "window"}) {
        const std::string out = std::string("/tmp/travilo-engine-bench-memory-") + what + ".txt";
        RunCommand({self, "--memory-child", what, native}, out, {"QT_QPA_PLATFORM=offscreen"});
        long rows = -1, before = 0, peak = 0, grid = 0;
        double seconds = 0;
        for (const std::string &line : ReadLines(out)) {
            std::sscanf(line.c_str(), "MEMORY rows %ld before %ld peak %ld grid %ld seconds %lf", &rows, &before,
                        &peak, &grid, &seconds);
        }
        unlink(out.c_str());
        if (rows < 0) {
            std::printf("  %s: the run gave no figures\n", what);
            same = false;
            continue;
        }
        same = same && rows == files;
        const double perRow = rows > 0 ? double(peak - before) / double(rows) : 0;
        if (std::strcmp(what, "engine") == 0) {
            std::printf("  engine alone:   %ld rows in %.2f s, peak %.1f MB (%.1f MB before), %.0f bytes per row%s\n",
                        rows, seconds, double(peak) / 1e6, double(before) / 1e6, perRow,
                        rows == files ? "" : "  (DIFFERENT count)");
        } else {
            std::printf("  window Search:  %ld rows in %.2f s, peak %.1f MB (%.1f MB before), %.0f bytes per row;\n"
                        "                  grid's own rows %.0f bytes per row (slot + TGridRow::BlockSize), "
                        "%.0f bytes per row above them%s\n",
                        rows, seconds, double(peak) / 1e6, double(before) / 1e6, perRow,
                        rows > 0 ? double(grid) / double(rows) : 0.0,
                        rows > 0 ? double(peak - before - grid) / double(rows) : 0.0,
                        rows == files ? "" : "  (DIFFERENT count)");
        }
    }
    return same ? 0 : 2;
}

// "0,1" or "0-3,8": false when it names no processor.
bool ParseCpus(const std::string &list, cpu_set_t &set)
{
    CPU_ZERO(&set);
    size_t at = 0;
    while (at < list.size()) {
        const size_t comma = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, comma - at);
        const size_t dash = item.find('-');
        const int first = std::atoi(item.c_str());
        const int last = dash == std::string::npos ? first : std::atoi(item.c_str() + dash + 1);
        for (int c = first; c <= last && c >= 0 && c < CPU_SETSIZE; ++c) {
            CPU_SET(c, &set);
        }
        at = comma + 1;
    }
    return CPU_COUNT(&set) > 0;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenQt();
    Platform::InitLocale();
    std::string dir, text = "Free Software Foundation", millionDir;
    int rounds = 5;
    bool cold = false;
    bool once = false;
    bool cliOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--make-small" && i + 1 < argc) {
            // The tree maker is bench_search_bench's: one tree for both.
            char self[PATH_MAX];
            const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
            if (n <= 0) {
                return 1;
            }
            self[n] = '\0';
            std::string maker = self;
            maker = maker.substr(0, maker.rfind('/') + 1) + "bench_search_bench";
            execl(maker.c_str(), maker.c_str(), "--make-small", argv[i + 1], static_cast<char *>(nullptr));
            std::perror(maker.c_str());
            return 1;
        } else if (a == "--make-million" && i + 1 < argc) {
            return MakeMillion(argv[++i]);
        } else if (a == "--memory-child" && i + 2 < argc) {
            return MemoryChild(argv[i + 1], argv[i + 2], argc, argv);
        } else if (a == "--million" && i + 1 < argc) {
            millionDir = argv[++i];
        } else if (a == "--text" && i + 1 < argc) {
            text = argv[++i];
        } else if (a == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--cold") {
            cold = true;
        } else if (a == "--cli") {
            cliOnly = true;
        } else if (a == "--once") {
            // For profilers: the engine alone, once (--text "": name only).
            once = true;
        } else if (a == "--cpus" && i + 1 < argc) {
            cpu_set_t set;
            if (!ParseCpus(argv[++i], set) || sched_setaffinity(0, sizeof set, &set) != 0) {
                std::fprintf(stderr, "cannot run on processors %s\n", argv[i]);
                return 1;
            }
        } else if (!a.empty() && a[0] != '-') {
            dir = a;
        } else {
            std::fprintf(stderr,
                         "usage: %s DIR [--text T] [--rounds N] [--cpus LIST] [--cold] [--cli]\n"
                         "       %s --million DIR [--cpus LIST]\n"
                         "       %s --make-small DIR | --make-million DIR\n",
                         argv[0], argv[0], argv[0]);
            return 1;
        }
    }
    if (!millionDir.empty()) {
        return MemoryBench(millionDir);
    }
    if (dir.empty()) {
        std::fprintf(stderr, "no folder given\n");
        return 1;
    }
    if (once) {
        std::string native, winDir;
        if (!WindowsFolderOf(dir, native, winDir)) {
            return 1;
        }
        const auto t0 = Clock::now();
        const std::vector<std::string> files = EngineFiles(winDir, text.empty() ? nullptr : ContentFor(text), 0);
        std::printf("engine, %d threads: %zu files in %.3f s\n", SearchEngine::DefaultThreads(), files.size(),
                    Seconds(t0, Clock::now()));
        return 0;
    }
    return Bench(dir, text, rounds, cold, cliOnly);
}
