// The counting of matches per file (the Hits column, `--count`) against
// the same search without it and against rg's counts:
//
//   bench_hits_bench DIR [--text T] [--rounds N] [--travilo PATH]
//   bench_hits_bench DIR --window [--text T] [--rounds N]
//
// --window: the window's Search command (offscreen) with the Hits column off
// and on, alternating; hit counts checked against the run without.
//
// runs, each round in a shuffled order and as processes of their own with
// their output into files: `travilo --find T -0 DIR` (the files only),
// `travilo --find T --count DIR` (the workers count every found file) and
// `rg -c -F -uuu T DIR` (rg's default threads). Prints each round, then the
// medians of the round-by-round ratios. The file lists are checked equal;
// the match totals are checked against `rg --count-matches` (links to
// files, which rg does not follow, left out of both).

#include "common/PeerRun.h"

#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/Application.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace BenchUtil;

namespace {

// rg does not follow a link to a file where travilo lists it as the window
// does: links are left out of every list and total.
bool IsLink(const std::string &path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// "PATH:N" lines into their paths (sorted) and the sum of N.
std::vector<std::string> CountedPaths(const std::vector<std::string> &lines, long long &total)
{
    std::vector<std::string> paths;
    total = 0;
    for (const std::string &line : lines) {
        const std::size_t colon = line.rfind(':');
        if (colon == std::string::npos) {
            continue;
        }
        const std::string path = line.substr(0, colon);
        if (IsLink(path)) {
            continue;
        }
        paths.push_back(path);
        total += std::atoll(line.c_str() + colon + 1);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string> NulPaths(const std::string &file)
{
    std::vector<std::string> paths;
    std::FILE *in = std::fopen(file.c_str(), "rb");
    if (!in) {
        return paths;
    }
    std::string cur;
    for (int c; (c = std::fgetc(in)) != EOF;) {
        if (c == 0) {
            if (!IsLink(cur)) {
                paths.push_back(cur);
            }
            cur.clear();
        } else {
            cur.push_back(char(c));
        }
    }
    std::fclose(in);
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

int WindowRounds(const std::string &dir, const std::string &text, int rounds)
{
    TFormSet forms;
    TForm1 *f = Form1;
    QAction *hits = f->findChild<QAction *>(QStringLiteral("HitsColumn1"));
    const auto run = [&](bool on) {
        hits->setChecked(on);
        f->SetLocationText(Platform::ToWindows(dir));
        f->SearchMode = "Folder";
        f->ComboBox2->setEditText(QStringLiteral("*.*"));
        f->Edit3->setText(QString::fromStdString(text));
        const auto t0 = Clock::now();
        f->Button3->click();
        const double s = Seconds(t0, Clock::now());
        long long total = 0;
        for (int row = f->AdvStringGrid1->FixedRows(); on && row < f->AdvStringGrid1->RowCount(); ++row) {
            total += std::atoll(f->AdvStringGrid1->Cells(4, row).c_str());
        }
        return std::pair<double, long long>(s, total);
    };
    run(false);
    run(true);
    std::vector<double> ratios, off, on;
    long long total = 0;
    int found = 0;
    for (int r = 0; r < rounds; ++r) {
        const bool onFirst = r % 2 == 1;
        const auto a = run(onFirst);
        const auto b = run(!onFirst);
        const double tOff = onFirst ? b.first : a.first;
        const double tOn = onFirst ? a.first : b.first;
        total = onFirst ? a.second : b.second;
        found = f->FoundCount;
        off.push_back(tOff);
        on.push_back(tOn);
        ratios.push_back(tOn / tOff);
        std::printf("  round %d: Hits off %.3f s, on %.3f s\n", r + 1, tOff, tOn);
    }
    std::printf("window, %d files, %lld hits: off %.3f s, on %.3f s; Hits on over off: %.2f x (limit 1.3)\n", found,
                total, Median(off), Median(on), Median(ratios));
    return 0;
}

int main(int argc, char **argv)
{
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        window = window || std::string(argv[i]) == "--window";
    }
    if (window) {
        UseOffscreenQt();
    }
    // The command-line rounds need no display.
    std::unique_ptr<QCoreApplication> app;
    if (window) {
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    Platform::InitLocale();
    std::string dir, text = "Free Software Foundation";
    std::string travilo = QCoreApplication::applicationDirPath().toStdString() + "/travilo";
    int rounds = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--text" && i + 1 < argc) {
            text = argv[++i];
        } else if (a == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--travilo" && i + 1 < argc) {
            travilo = argv[++i];
        } else if (a == "--window") {
            continue;
        } else {
            dir = a;
        }
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: bench_hits_bench DIR [--text T] [--rounds N] [--travilo PATH]\n");
        return 2;
    }
    if (window) {
        return WindowRounds(dir, text, rounds);
    }
    const std::string out = "/tmp/travilo-hits-bench-" + std::to_string(getpid());
    long long traviloTotal = 0;
    long long rgLines = 0;
    const std::vector<Runner> runners = {
        {"travilo", [&](double &cpu) {
             RunCommand({travilo, "--find", text, "-0", dir}, out + ".files", {}, &cpu);
             return NulPaths(out + ".files");
         }},
        {"travilo --count", [&](double &cpu) {
             RunCommand({travilo, "--find", text, "--count", dir}, out + ".count", {}, &cpu);
             return CountedPaths(ReadLines(out + ".count"), traviloTotal);
         }},
        {"rg -c", [&](double &cpu) {
             RunCommand({"rg", "-c", "-F", "-uuu", "--no-config", text, dir}, out + ".rg", {}, &cpu);
             return CountedPaths(ReadLines(out + ".rg"), rgLines);
         }},
    };
    std::printf("text \"%s\" in %s, %d rounds\n", text.c_str(), dir.c_str(), rounds);
    const Rounds r = RunRounds(runners, rounds, false, 35);
    long long rgMatches = 0;
    RunCommand({"rg", "--count-matches", "-F", "-uuu", "--no-config", text, dir}, out + ".rgm");
    const std::vector<std::string> rgMatchPaths = CountedPaths(ReadLines(out + ".rgm"), rgMatches);
    for (const char *suffix : {".files", ".count", ".rg", ".rgm"}) {
        std::remove((out + suffix).c_str());
    }
    const bool same = r.lists[0] == r.lists[1] && r.lists[1] == r.lists[2];
    std::printf("files: travilo %zu, travilo --count %zu, rg -c %zu: %s\n", r.lists[0].size(), r.lists[1].size(),
                r.lists[2].size(), same ? "the same" : "DIFFERENT");
    std::printf("matches: travilo --count %lld, rg --count-matches %lld: %s (rg -c lines %lld)\n", traviloTotal,
                rgMatches, traviloTotal == rgMatches ? "the same" : "DIFFERENT", rgLines);
    std::vector<double> overPlain, overRg;
    for (std::size_t k = 0; k < r.wall[0].size(); ++k) {
        overPlain.push_back(r.wall[1][k] / r.wall[0][k]);
        overRg.push_back(r.wall[1][k] / r.wall[2][k]);
    }
    std::printf("medians: travilo %.3f s, travilo --count %.3f s, rg -c %.3f s\n", Median(r.wall[0]),
                Median(r.wall[1]), Median(r.wall[2]));
    std::printf("counting over the plain search: %.2f x (limit 1.3); over rg -c: %.2f x (limit 1.0)\n",
                Median(overPlain), Median(overRg));
    return same && traviloTotal == rgMatches ? 0 : 1;
}
