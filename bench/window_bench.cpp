// The Search command through the real main window (offscreen) against the
// engine alone on the same tree, and the grid work of a run that lists
// 1,000,000 rows.
//
//   bench_window_bench DIR [--text T] [--rounds N]   whole command vs engine
//   bench_window_bench DIR --cold [--text T] [--rounds N]
//       the same with the page cache dropped before every run (root only),
//       and the command once more on one thread (TFileSearch's Threads 1)
//   bench_window_bench --rows N                       grid work for N rows (default 1000000)
//   bench_window_bench --make-tree DIR N [--text T]   N tiny files holding the text
//   bench_window_bench DIR --shot FILE.png            picture of the window after a search
//   bench_window_bench DIR --name-only [--rounds N]    empty find text vs find -printf
//   bench_window_bench DIR --peers [--cold] [--text T] [--rounds N]
//       the Search command with the default count of threads testing
//       contents and with one (TRAVILO_THREADS=1), against
//       `rg -l -F -uuu TEXT DIR` with rg's default threads (warm) or with
//       -j16 and its default (--cold: page cache dropped before every run,
//       root only); hit lists checked. Run it also under `taskset -c 0`
//       for the figures on one processor.
//   ... --case-off        with "Match case" off (and rg -i): a matcher other
//       than the plain byte search, also for the engine's worker threads
//   bench_window_bench DIR --baseline OLD_BENCH [--text T] [--rounds N]
//       one processor, one thread: this build's Search command against an
//       older build's (OLD_BENCH: its bench_window_bench), each run in its
//       own process under `taskset -c 0` with TRAVILO_THREADS=1, rounds
//       alternating; hit counts checked
//
// DIR is a native path. Warm page cache; rounds alternate window and engine
// and the ratio is taken round by round.

#include "common/BenchUtil.h"
#include "common/PeerRun.h"
#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Integers.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "search/FileFind.h"
#include "search/SearchEngine.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace BenchUtil;

// Where the peers write their hit lists.
// One file per process: two benchmarks at once must not read each other's peers.
const std::string kPeerOut = "/tmp/travilo-window-bench-peer-" + std::to_string(getpid()) + ".txt";
struct PeerOutRemoved {
    ~PeerOutRemoved() { unlink(kPeerOut.c_str()); }
} g_peerOutRemoved;

long RssBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

long EngineAlone(const std::string &winDir, const std::string &text)
{
    long hits = 0;
    RunEngineAsTheCommand(winDir, text, [&](const std::string &) { ++hits; });
    return hits;
}

// "Match case" off for every run (--case-off).
bool g_caseOff = false;

long WindowRun(TForm1 *f, const std::string &winDir, const std::string &text)
{
    f->MatchCase1->setChecked(!g_caseOff);
    f->SetLocationText(winDir);
    f->SearchMode = "Folder";
    f->ComboBox2->setEditText(QStringLiteral("*.*"));
    f->Edit3->setText(Platform::ToQString(text));
    f->Button3->click();
    return f->FoundCount;
}

int ColdCompare(TForm1 *f, const std::string &winDir, const std::string &text, int rounds)
{
    if (!DropCaches()) {
        std::printf("cold mode: cannot drop the page cache here (needs root); nothing measured\n");
        return 1;
    }
    std::vector<double> engine, window, windowPlain, ratios, plainRatios;
    long engineHits = 0, windowHits = 0, plainHits = 0;
    for (int round = 0; round < rounds; ++round) {
        double now[3] = {};
        const int first = round % 3;
        for (int i = 0; i < 3; ++i) {
            const int k = (first + i) % 3;
            DropCaches();
            const auto t0 = Clock::now();
            if (k == 0) {
                engineHits = EngineAlone(winDir, text);
            } else {
                f->FileSearch1->Threads = k == 1 ? 0 : 1;
                (k == 1 ? windowHits : plainHits) = WindowRun(f, winDir, text);
                QCoreApplication::processEvents();
            }
            now[k] = Seconds(t0, Clock::now());
        }
        f->FileSearch1->Threads = 0;
        engine.push_back(now[0]);
        window.push_back(now[1]);
        windowPlain.push_back(now[2]);
        ratios.push_back(now[1] / now[0]);
        plainRatios.push_back(now[1] / now[2]);
        std::printf("  round %d: engine %.2f s, Search command %.2f s, command on one thread %.2f s\n",
                    round + 1, now[0], now[1], now[2]);
        std::fflush(stdout);
    }
    std::printf("cold, median: engine %.3f s, Search command %.3f s, command on one thread %.3f s\n"
                "  command / engine %.3f; command / command on one thread %.3f; hits %ld %ld %ld%s\n",
                Median(engine), Median(window), Median(windowPlain), Median(ratios), Median(plainRatios),
                engineHits, windowHits, plainHits,
                engineHits == windowHits && windowHits == plainHits ? "" : "  (DIFFERENT)");
    return engineHits == windowHits && windowHits == plainHits ? 0 : 2;
}


// Native paths of the rows the last search listed, sorted.
std::vector<std::string> GridHits(TForm1 *f)
{
    std::vector<std::string> hits;
    TAdvStringGrid *grid = f->AdvStringGrid1;
    for (int row = 1; row < grid->RowCount(); ++row) {
        const std::string path = grid->Cells(1, row);
        if (!path.empty()) {
            hits.push_back(Platform::ToNative(path));
        }
    }
    std::sort(hits.begin(), hits.end());
    return hits;
}

// The Search command with every processor at work and with one thread alone
// testing contents, against rg on the same tree, in rounds of shuffled
// order; ratios round by round.
int ComparePeers(TForm1 *f, const std::string &native, const std::string &winDir, const std::string &text,
                 int rounds, bool cold)
{
    if (cold && !DropCaches()) {
        std::printf("cold mode: cannot drop the page cache here (needs root); nothing measured\n");
        return 1;
    }
    const int threads = SearchEngine::DefaultThreads();
    auto window = [&](int count) {
        return [&, count](double &) {
            qputenv("TRAVILO_THREADS", QByteArray::number(count));
            WindowRun(f, winDir, text);
            QCoreApplication::processEvents();
            qunsetenv("TRAVILO_THREADS");
            return GridHits(f);
        };
    };
    std::vector<Runner> runners;
    runners.push_back({"Search, " + std::to_string(threads) + " threads", window(threads)});
    runners.push_back({"Search, 1 thread", window(1)});
    const std::string rgFlags = g_caseOff ? "-ilF" : "-lF";
    if (cold) {
        runners.push_back({"rg -j16", [&](double &cpu) {
                               return PeerLines({"rg", rgFlags, "-uuu", "-j16", text, native}, kPeerOut, &cpu);
                           }});
    }
    runners.push_back({"rg (default threads)", [&](double &cpu) {
                           return PeerLines({"rg", rgFlags, "-uuu", text, native}, kPeerOut, &cpu);
                       }});
    const size_t n = runners.size();
    std::printf("tree %s, text \"%s\"%s, %s page cache, %d processors usable, %d rounds\n",
                native.c_str(), text.c_str(), g_caseOff ? " (match case off; rg -i)" : "", cold ? "cold" : "warm",
                threads, rounds);
    const Rounds done = RunRounds(runners, rounds, cold, 5);
    const auto &wall = done.wall;
    const auto &ratio = done.ratio;
    const auto &lists = done.lists;
    std::printf("median seconds and ratio of the first to each (median of the rounds' ratios):\n");
    bool same = true;
    for (size_t k = 0; k < n; ++k) {
        same = same && lists[k] == lists[0];
        std::printf("  %-26s %7.3f s  %6zu hits  %s / it %.3f\n", runners[k].name.c_str(), Median(wall[k]),
                    lists[k].size(), runners[0].name.c_str(), Median(ratio[k]));
    }
    // The one-thread Search against the peers too.
    for (size_t k = 2; k < n; ++k) {
        std::vector<double> r;
        for (size_t i = 0; i < wall[k].size(); ++i) {
            r.push_back(wall[1][i] / wall[k][i]);
        }
        std::printf("  %s / %s %.3f\n", runners[1].name.c_str(), runners[k].name.c_str(), Median(r));
    }
    std::printf("  hit lists %s\n", same ? "identical" : "DIFFERENT");

    // Esc a moment into a run: how long until the command has returned with
    // every thread of the walk taken back.
    auto threadsNow = [] {
        int count = 0;
        if (DIR *d = opendir("/proc/self/task")) {
            while (const dirent *e = readdir(d)) {
                count += e->d_name[0] != '.';
            }
            closedir(d);
        }
        return count;
    };
    const int threadsBefore = threadsNow();
    std::vector<double> stops;
    int threadsAfter = 0;
    for (int round = 0; round < std::max(3, rounds); ++round) {
        if (cold) {
            DropCaches();
        }
        Clock::time_point stopAt{};
        int threadsDuring = 0;
        QTimer::singleShot(300, [&] {
            threadsDuring = threadsNow();
            stopAt = Clock::now();
            f->StopSearch();
        });
        WindowRun(f, winDir, text);
        const auto end = Clock::now();
        threadsAfter = std::max(threadsAfter, threadsNow());
        if (stopAt != Clock::time_point{}) {
            stops.push_back(Seconds(stopAt, end) * 1000);
            std::printf("  Esc after 0.3 s: %d threads running then, the command returned %.1f ms later\n",
                        threadsDuring, stops.back());
        }
        QCoreApplication::processEvents();
    }
    std::printf("  Esc to the end of the run (threads taken back): median %.1f ms, longest %.1f ms; threads "
                "before %d, after %d\n",
                Median(stops), stops.empty() ? 0.0 : *std::max_element(stops.begin(), stops.end()),
                threadsBefore, threadsAfter);
    return same ? 0 : 2;
}

// One run of a bench_window_bench in the default mode, in a process of its
// own held to the first processor with one thread testing contents: the
// median "whole Search command" seconds and the window's hits, or -1.
bool OneProcessorRun(const std::string &bench, const std::string &dir, const std::string &text, double &seconds,
                     long &hits)
{
    const std::string out = "/tmp/travilo-window-bench-baseline.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || dup2(fd, 1) < 0) {
            _exit(127);
        }
        setenv("TRAVILO_THREADS", "1", 1);
        setenv("TRAVILO_HIDDEN", "1", 1);
        const char *args[] = {"taskset", "-c", "0", bench.c_str(), dir.c_str(), "--text", text.c_str(),
                              "--rounds", "1", nullptr};
        execvp(args[0], const_cast<char **>(args));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    seconds = -1;
    hits = -1;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) {
        long engine = 0;
        double e = 0, w = 0;
        if (std::sscanf(line.c_str(), "median: engine %lf s, whole Search command %lf s", &e, &w) == 2) {
            seconds = w;
        }
        const size_t at = line.find("engine ");
        if (line.rfind("tree ", 0) == 0 && at != std::string::npos
            && std::sscanf(line.c_str() + at, "engine %ld hits, window %ld hits", &engine, &hits) != 2) {
            hits = -1;
        }
    }
    std::remove(out.c_str());
    return seconds > 0 && hits >= 0;
}

int CompareWithBaseline(const std::string &self, const std::string &old, const std::string &dir,
                        const std::string &text, int rounds)
{
    std::vector<double> ours, theirs, ratios;
    long ourHits = -1, theirHits = -1;
    for (int round = 0; round < rounds; ++round) {
        double a = 0, b = 0;
        // Alternating who goes first: neither always finds the cache the
        // other left.
        const bool oldFirst = round % 2 == 1;
        bool ok = true;
        if (oldFirst) {
            ok = OneProcessorRun(old, dir, text, b, theirHits);
        }
        ok = ok && OneProcessorRun(self, dir, text, a, ourHits);
        if (!oldFirst) {
            ok = ok && OneProcessorRun(old, dir, text, b, theirHits);
        }
        if (!ok) {
            std::printf("a run gave no figures (is taskset there, and %s a bench_window_bench?)\n", old.c_str());
            return 1;
        }
        ours.push_back(a);
        theirs.push_back(b);
        ratios.push_back(a / b);
        std::printf("  round %d: this build %.3f s, older build %.3f s, ratio %.3f\n", round + 1, a, b, a / b);
        std::fflush(stdout);
    }
    std::printf("one processor, TRAVILO_THREADS=1, text \"%s\": this build %.3f s, older build %.3f s, "
                "this / older %.3f (goal <= 1.05); hits %ld and %ld%s\n",
                text.c_str(), Median(ours), Median(theirs), Median(ratios), ourHits, theirHits,
                ourHits == theirHits ? "" : "  (DIFFERENT)");
    return ourHits == theirHits ? 0 : 2;
}

int CompareWithEngine(const std::string &dir, const std::string &text, int rounds, bool cold, bool peers)
{
    std::string real, winDir;
    if (!WindowsFolderOf(dir, real, winDir)) {
        return 1;
    }
    TFormSet forms;
    if (!qEnvironmentVariableIsSet("TRAVILO_HIDDEN")) {
        Form1->show();
    }
    QCoreApplication::processEvents();
    if (peers) {
        return ComparePeers(Form1, real, winDir, text, rounds, cold);
    }
    if (cold) {
        return ColdCompare(Form1, winDir, text, rounds);
    }

    if (qEnvironmentVariableIsSet("TRAVILO_WINDOW_ONLY")) {  // for profilers
        for (int round = 0; round < rounds; ++round) {
            WindowRun(Form1, winDir, text);
        }
        return 0;
    }
    // Warm-up of the page cache and of both code paths.
    const long engineHits = EngineAlone(winDir, text);
    const long windowHits = WindowRun(Form1, winDir, text);
    std::printf("tree %s, text \"%s\": engine %ld hits, window %ld hits%s\n", real.c_str(), text.c_str(),
                engineHits, windowHits, engineHits == windowHits ? "" : "  (DIFFERENT)");
    // Wall time, and CPU time of this process (steadier when the machine is
    // shared with other work).
    std::vector<double> engineTimes, windowTimes, ratios, cpuRatios;
    for (int round = 0; round < rounds; ++round) {
        const double c0 = SelfCpuSeconds();
        auto t0 = Clock::now();
        EngineAlone(winDir, text);
        auto t1 = Clock::now();
        const double c1 = SelfCpuSeconds();
        WindowRun(Form1, winDir, text);
        QCoreApplication::processEvents();  // the view catches up with the rows
        auto t2 = Clock::now();
        const double c2 = SelfCpuSeconds();
        engineTimes.push_back(Seconds(t0, t1));
        windowTimes.push_back(Seconds(t1, t2));
        ratios.push_back(windowTimes.back() / engineTimes.back());
        cpuRatios.push_back((c2 - c1) / (c1 - c0));
        std::printf("  round %d: engine %.3f s, window %.3f s, ratio %.3f; CPU %.3f s vs %.3f s, ratio %.3f\n",
                    round + 1, engineTimes.back(), windowTimes.back(), ratios.back(), c1 - c0, c2 - c1,
                    cpuRatios.back());
    }
    std::printf("median: engine %.3f s, whole Search command %.3f s, ratio %.3f, CPU ratio %.3f (goal <= 1.2)\n",
                Median(engineTimes), Median(windowTimes), Median(ratios), Median(cpuRatios));
    return engineHits == windowHits ? 0 : 2;
}

// A name-only search (empty find text, every file listed) through the real
// window against `find DIR -printf '%s %TD %p\n'` writing to a file; also the
// longest wait of a 10 ms timer during the window's run, which tells how
// fluid the window stays while the rows arrive.
int CompareNameOnlyWithFind(const std::string &dir, int rounds)
{
    std::string real, winDir;
    if (!WindowsFolderOf(dir, real, winDir)) {
        return 1;
    }
    char out[] = "/tmp/travilo-find-out-XXXXXX";
    const int outFd = mkstemp(out);
    if (outFd < 0) {
        return 1;
    }
    close(outFd);
    const std::string find = "find '" + std::string(real) + "' -printf '%s %TD %p\\n' > " + out;
    const std::string count = "find '" + std::string(real) + "' -xtype f | wc -l";

    TFormSet forms;
    if (!qEnvironmentVariableIsSet("TRAVILO_HIDDEN")) {
        Form1->show();
    }
    QCoreApplication::processEvents();

    long files = -1;
    if (FILE *p = popen(count.c_str(), "r")) {
        if (std::fscanf(p, "%ld", &files) != 1) {
            files = -1;
        }
        pclose(p);
    }
    // Warm-up of the page cache and of both paths.
    [[maybe_unused]] const int warm = std::system(find.c_str());
    const long rows = WindowRun(Form1, winDir, std::string());
    std::printf("tree %s, name only: window %ld rows, find -xtype f %ld files%s\n", real.c_str(), rows, files,
                rows == files ? "" : "  (DIFFERENT)");

    // Wall time, and CPU time (of find as a child; steadier when the machine
    // is shared with other work).
    auto childCpu = [] {
        struct rusage u {};
        getrusage(RUSAGE_CHILDREN, &u);
        return CpuSeconds(u);
    };
    std::vector<double> findTimes, windowTimes, ratios, cpuRatios, longestGaps;
    for (int round = 0; round < rounds; ++round) {
        const double f0 = childCpu();
        auto t0 = Clock::now();
        [[maybe_unused]] const int rc = std::system(find.c_str());
        auto t1 = Clock::now();
        const double findCpu = childCpu() - f0;
        const double w0 = SelfCpuSeconds();
        QTimer ticker;
        ticker.setInterval(10);
        auto last = Clock::now();
        double longest = 0;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const auto now = Clock::now();
            longest = std::max(longest, Seconds(last, now));
            last = now;
        });
        ticker.start();
        WindowRun(Form1, winDir, std::string());
        QCoreApplication::processEvents();  // the view catches up with the rows
        auto t2 = Clock::now();
        const double windowCpu = SelfCpuSeconds() - w0;
        ticker.stop();
        findTimes.push_back(Seconds(t0, t1));
        windowTimes.push_back(Seconds(t1, t2));
        ratios.push_back(windowTimes.back() / findTimes.back());
        cpuRatios.push_back(windowCpu / findCpu);
        longestGaps.push_back(longest);
        std::printf("  round %d: find %.3f s, window %.3f s, ratio %.3f; CPU %.3f s vs %.3f s, ratio %.3f; "
                    "longest wait of a 10 ms timer %.0f ms\n",
                    round + 1, findTimes.back(), windowTimes.back(), ratios.back(), findCpu, windowCpu,
                    cpuRatios.back(), longest * 1000);
    }
    std::printf("median: find %.3f s, name-only Search command %.3f s, ratio %.3f, CPU ratio %.3f (goal <= 1.3); "
                "longest timer wait %.0f ms\n",
                Median(findTimes), Median(windowTimes), Median(ratios), Median(cpuRatios),
                Median(longestGaps) * 1000);
    std::remove(out);
    return rows == files ? 0 : 2;
}

// The engine's list of found paths for `rows` entries, 100 to a folder,
// against the plain list of strings it replaces.
void FoundPathsMemory(long rows, const std::string &base)
{
    auto pathOf = [&](long i, std::string &folder, std::string &name) {
        folder = base + "dir" + std::to_string(i / 100) + "\\";
        name = "file" + std::to_string(i) + ".txt";
    };
    std::string folder, name;
    long rss0 = RssBytes();
    {
        TFoundPaths packed;
        for (long i = 0; i < rows; ++i) {
            pathOf(i, folder, name);
            packed.Add(folder, name);
        }
        packed.Compact();
        const long rss1 = RssBytes();
        std::printf("  found-path list: %.1f MB resident (%.1f MB held) for %ld entries\n",
                    double(rss1 - rss0) / 1e6, double(packed.MemoryBytes()) / 1e6, rows);
        packed.Clear();
    }
    rss0 = RssBytes();
    {
        std::vector<std::string> plain;
        for (long i = 0; i < rows; ++i) {
            pathOf(i, folder, name);
            plain.push_back(folder + name);
        }
        plain.shrink_to_fit();
        const long rss1 = RssBytes();
        std::printf("  as one string per entry:     %.1f MB resident\n", double(rss1 - rss0) / 1e6);
    }
}

// A run of the real Search command over a folder with one file, whose entry
// handler inserts `rows` rows the way FileSearch1FileFind does (row texts,
// InsertBlankRows at row 1, AssignRow, counters, the pump after each entry);
// the rest of the command (enabling, summary, placeholder scan) is the
// window's own.
int GridWork(long rows)
{
    char templ[] = "/tmp/travilo-window-bench-XXXXXX";
    if (!mkdtemp(templ)) {
        return 1;
    }
    const std::string folder = templ;
    std::ofstream(folder + "/one.txt") << "search";

    TFormSet forms;
    TForm1 *f = Form1;
    f->show();
    QCoreApplication::processEvents();
    f->SetLocationText(Platform::ToWindows(folder));
    f->SearchMode = "Folder";
    f->ComboBox2->setEditText(QStringLiteral("*.*"));

    const std::string base = Platform::ToWindows(folder) + "\\sub\\";
    Clock::time_point fillStart, fillEnd;
    long rssBefore = 0;
    f->FileSearch1->OnFileFind = [&](const std::string &, TSearchRec) {
        rssBefore = RssBytes();
        fillStart = Clock::now();
        TAdvStringGrid *grid = f->AdvStringGrid1;
        for (long i = 0; i < rows; ++i) {
            const std::string name = "file" + std::to_string(i) + ".txt";
            f->RowBuffer.clear();
            f->RowBuffer.push_back(name);
            f->RowBuffer.push_back(base + name);
            f->RowBuffer.push_back(IntToStr(1234));
            f->RowBuffer.push_back("12/15/2026");
            grid->InsertBlankRows(1, 1);
            grid->AssignRow(1, f->RowBuffer);
            ++f->FoundCount;
            f->FoundBytes += 1234;
            Platform::ProcessMessages();
        }
        fillEnd = Clock::now();
    };
    const auto runStart = Clock::now();
    f->Button3->click();
    const auto runEnd = Clock::now();
    QCoreApplication::processEvents();
    const auto viewDone = Clock::now();
    const long rssAfter = RssBytes();

    std::printf("%ld rows through the Search command's row inserts:\n", rows);
    std::printf("  inserts (with pumping)       %.3f s\n", Seconds(fillStart, fillEnd));
    std::printf("  end of run (enable, summary, placeholder scan) %.3f s\n", Seconds(fillEnd, runEnd));
    std::printf("  view catching up             %.3f s\n", Seconds(runEnd, viewDone));
    std::printf("  whole grid work              %.3f s (goal < 2 s)\n", Seconds(fillStart, viewDone));
    std::printf("  whole command                %.3f s\n", Seconds(runStart, viewDone));
    std::printf("  rows in the grid %d, summary \"%s\"\n", f->AdvStringGrid1->RowCount() - 1,
                f->AdvStatusBar1->PanelText(1).c_str());
    std::printf("  memory: %.1f MB more resident, %.0f bytes per row\n",
                double(rssAfter - rssBefore) / 1e6, double(rssAfter - rssBefore) / double(rows));

    // The next search clears the rows; what they held goes back to the system.
    f->FileSearch1->OnFileFind = [](const std::string &, TSearchRec) {};
    f->Button3->click();
    QCoreApplication::processEvents();
    const long rssCleared = RssBytes();
    std::printf("  resident: %.1f MB before the rows, %.1f MB with them, %.1f MB after a new search cleared them\n",
                double(rssBefore) / 1e6, double(rssAfter) / 1e6, double(rssCleared) / 1e6);
    FoundPathsMemory(rows, base);
    std::remove((folder + "/one.txt").c_str());
    rmdir(folder.c_str());
    return f->AdvStringGrid1->RowCount() - 1 == rows ? 0 : 2;
}

// A picture of the window after a search over DIR, for looking at.
int Shot(const std::string &dir, const std::string &text, const std::string &file)
{
    char real[PATH_MAX];
    if (!realpath(dir.c_str(), real)) {
        return 1;
    }
    TFormSet forms;
    Form1->show();
    QCoreApplication::processEvents();
    WindowRun(Form1, Platform::ToWindows(real), text);
    QCoreApplication::processEvents();
    return Form1->grab().save(QString::fromStdString(file)) ? 0 : 1;
}

int MakeTree(const std::string &dir, long count, const std::string &text)
{
    mkdir(dir.c_str(), 0755);
    for (long i = 0; i < count; ++i) {
        const std::string sub = dir + "/d" + std::to_string(i / 1000);
        if (i % 1000 == 0) {
            mkdir(sub.c_str(), 0755);
        }
        std::ofstream(sub + "/f" + std::to_string(i) + ".txt") << "tiny " << text << " " << i << "\n";
    }
    std::printf("made %ld files under %s\n", count, dir.c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenQt();
    QApplication app(argc, argv);
    Platform::InitLocale();
    Platform::SetApplicationTitle("Travilo V1.0");

    std::string dir, text = "include", makeDir, shot, baseline;
    bool nameOnly = false;
    bool peers = false;
    int rounds = 5;
    bool cold = false;
    long rows = -1, makeCount = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--text" && i + 1 < argc) {
            text = argv[++i];
        } else if (a == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--rows") {
            rows = (i + 1 < argc && argv[i + 1][0] != '-') ? std::atol(argv[++i]) : 1000000;
        } else if (a == "--name-only") {
            nameOnly = true;
        } else if (a == "--peers") {
            peers = true;
        } else if (a == "--cold") {
            cold = true;
        } else if (a == "--case-off") {
            g_caseOff = true;
        } else if (a == "--baseline" && i + 1 < argc) {
            baseline = argv[++i];
        } else if (a == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (a == "--make-tree" && i + 2 < argc) {
            makeDir = argv[++i];
            makeCount = std::atol(argv[++i]);
        } else if (!a.empty() && a[0] != '-') {
            dir = a;
        } else {
            std::fprintf(stderr, "usage: %s DIR [--text T | --name-only] [--rounds N] [--cold] [--peers] [--case-off] [--baseline OLD_BENCH] | --rows [N] | --make-tree DIR N\n",
                         argv[0]);
            return 1;
        }
    }
    if (!makeDir.empty()) {
        return MakeTree(makeDir, makeCount, text);
    }
    if (rows > 0) {
        return GridWork(rows);
    }
    if (!shot.empty() && !dir.empty()) {
        return Shot(dir, text, shot);
    }
    if (dir.empty()) {
        std::fprintf(stderr, "no folder given\n");
        return 1;
    }
    if (nameOnly) {
        return CompareNameOnlyWithFind(dir, rounds);
    }
    if (!baseline.empty()) {
        char self[PATH_MAX];
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n <= 0) {
            return 1;
        }
        self[n] = '\0';
        return CompareWithBaseline(self, baseline, dir, text, rounds);
    }
    return CompareWithEngine(dir, text, rounds, cold, peers);
}
