// The matching-lines pane for a big file through the real main window
// (offscreen): how soon its first lines show after the row is highlighted,
// and the longest the window goes without handling its events meanwhile;
// and the rows alone, made without a window.
//
//   bench_matchlist_bench [--mb N] [--rounds N]
//
// Writes a text file of N MiB (default 20) into a temporary folder, with
// the find text on one line in 100 (the pane stops at 1,000 of them) and,
// in a second file, on ten lines only (the whole file is read and matched).
// Warm page cache; medians over the rounds.

#include "common/BenchUtil.h"
#include "controls/AdvStringGrid.h"
#include "controls/MatchList.h"
#include "forms/Forms.h"
#include "forms/MatchingLines.h"
#include "forms/Unit1.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "search/MatchListLines.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using BenchUtil::Median;

std::string MakeText(std::size_t bytes, int everyNth)
{
    std::string text;
    text.reserve(bytes + 200);
    for (long line = 0; text.size() < bytes; ++line) {
        text += "line ";
        text += std::to_string(line);
        text += ": the quick brown fox jumps over the lazy dog, again and again";
        if (everyNth > 0 && line % everyNth == 7) {
            text += " needle";
        }
        text += '\n';
    }
    return text;
}

struct PaneFigures {
    double firstMs = 0;     // highlight to the first row in the list
    double completeMs = 0;  // highlight to the last row
    double longestGapMs = 0;
    int rows = 0;
};

PaneFigures PaneRun(TForm1 *f, const std::string &name)
{
    TAdvStringGrid *grid = f->AdvStringGrid1;
    int row = -1;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
        if (grid->Cells(0, r) == name) {
            row = r - grid->FixedRows();
        }
    }
    // Something else first, so the highlight is a change.
    grid->setCurrentIndex(QModelIndex());
    QCoreApplication::processEvents();
    PaneFigures out;
    QElapsedTimer clock;
    double lastTick = 0;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        out.longestGapMs = std::max(out.longestGapMs, now - lastTick);
        lastTick = now;
    });
    QAbstractItemModel *model = f->MatchingLines->MatchList1->model();
    bool first = true;
    const QMetaObject::Connection seen = QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] {
        if (first) {
            out.firstMs = double(clock.nsecsElapsed()) / 1e6;
            first = false;
        }
    });
    clock.start();
    ticks.start();
    grid->setCurrentIndex(grid->model()->index(row, 0));
    // The highlight's own handling counts as a stretch too.
    out.longestGapMs = std::max(out.longestGapMs, double(clock.nsecsElapsed()) / 1e6);
    lastTick = double(clock.nsecsElapsed()) / 1e6;
    while (!(f->MatchingLines->Complete() && f->MatchingLines->ShownPath().find(name) != std::string::npos)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
    out.completeMs = double(clock.nsecsElapsed()) / 1e6;
    ticks.stop();
    QObject::disconnect(seen);
    out.rows = model->rowCount();
    return out;
}

double AloneRun(const std::string &native, int &rows)
{
    const Text::Matcher matcher("needle");
    QElapsedTimer clock;
    clock.start();
    double first = -1;
    rows = 0;
    MatchListLines::BuildForFile(native, matcher, nullptr, 2, {}, [&](MatchListLines::Rows &&batch) {
        if (first < 0) {
            first = double(clock.nsecsElapsed()) / 1e6;
        }
        rows += int(batch.size());
    });
    return first;
}

} // namespace

int main(int argc, char **argv)
{
    BenchUtil::UseOffscreenQt();
    QApplication app(argc, argv);
    Platform::InitLocale();
    int mb = 20;
    int rounds = 7;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--mb") {
            mb = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--rounds") {
            rounds = std::max(1, std::atoi(argv[++i]));
        }
    }
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::size_t bytes = std::size_t(mb) << 20;
    for (const auto &[name, every] : {std::pair<const char *, int>{"many.txt", 100}, {"few.txt", 0}}) {
        std::string text = MakeText(bytes, every);
        if (every == 0) {
            for (int k = 1; k <= 10; ++k) {
                const std::size_t at = text.find('\n', text.size() * std::size_t(k) / 11);
                text.insert(at, " needle");
            }
        }
        std::ofstream(root + "/" + name, std::ios::binary) << text;
    }

    TFormSet forms;
    TForm1 *f = Form1;
    f->SetLocationText(Platform::ToWindows(root));
    f->SearchMode = "Folder";
    f->ComboBox2->setEditText(QStringLiteral("*.txt"));
    f->Edit3->setText(QStringLiteral("needle"));
    f->Button3->click();
    if (f->FoundCount != 2) {
        std::fprintf(stderr, "expected 2 files found, got %d\n", f->FoundCount);
        return 1;
    }
    f->show();
    f->findChild<QAction *>(QStringLiteral("MatchingLines1"))->setChecked(true);
    QCoreApplication::processEvents();

    std::printf("pane for a %d MiB text file (%d rounds, medians)\n", mb, rounds);
    for (const bool caseOff : {false, true}) {
    // Match case off: the matcher's own search rather than the byte search.
    f->MatchCase1->setChecked(!caseOff);
    std::printf("%s\n", caseOff ? "match case off:" : "match case on (the defaults):");
    for (const char *name : {"many.txt", "few.txt"}) {
        std::vector<double> firsts, completes, gaps, alone;
        int rows = 0;
        int aloneRows = 0;
        for (int r = 0; r < rounds; ++r) {
            const PaneFigures p = PaneRun(f, name);
            firsts.push_back(p.firstMs);
            completes.push_back(p.completeMs);
            gaps.push_back(p.longestGapMs);
            rows = p.rows;
            alone.push_back(AloneRun(root + "/" + name, aloneRows));
        }
        const double first = Median(firsts);
        const double gap = *std::max_element(gaps.begin(), gaps.end());
        std::printf("%-9s rows %5d | first lines %.1f ms (limit 100: %.2f x) | all %.1f ms | longest stretch "
                    "without events %.1f ms, worst round (limit 50: %.2f x) | rows alone, first %.1f ms (%d rows)\n",
                    name, rows, first, first / 100.0, Median(completes), gap, gap / 50.0, Median(alone), aloneRows);
    }
    }
    return 0;
}
