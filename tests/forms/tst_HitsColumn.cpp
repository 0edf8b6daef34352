// The grid's Hits column: off at start (the grid, its sorts and exports as
// they were), on it shows each found file's matches, sorts by their value
// from the header, the Sort menu and the toolbar, and goes into the exports.
#include "MainWindowFixture.h"
#include "OpenWatch.h"
#include "TempTree.h"

#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/HitsColumn.h"
#include "forms/SearchSettings.h"
#include "forms/Unit1.h"
#include "platform/Application.h"
#include "platform/Shell.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <map>
#include <memory>

using namespace MainWindowFixture;

namespace {

// Drives the real main window over five small files in a temporary tree and compares the grid's
// optional fifth column with counts worked out here, apart from the program's own matcher. Before
// each test, init writes the files, builds the forms and picks the folder through a hooked folder
// dialog, so a test only has to switch the column's action and call Search. The cells are then
// read back by file name or in row order. The form pointer f comes from the global Form1, so it
// has to be fetched again whenever the form set is rebuilt.
int64_t SlowCount(const std::string &bytes, const std::string &text)
{
    int64_t n = 0;
    // Stepping on by the whole text counts matches that do not overlap: "searchsearchsearch" gives
    // 3. The text must not be empty, or the step would be zero and the loop would not end.
    for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + text.size())) {
        ++n;
    }
    return n;
}

std::string ReadAll(const std::string &native)
{
    QFile file(QString::fromStdString(native));
    // A file that cannot be opened reads as empty, the same as an empty file; a caller that looks
    // for something missing from the bytes has to rule that out first.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

// Qt Test runs the private slots in the order declared here, with init and cleanup around each
// test; the helpers are kept out of the slots so that they are not run as tests.
class tst_HitsColumn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offAtStart();
    void countedOnlyWhileShown();
    void countsAgainstAPlainCount();
    void sortsByValue();
    void exportsCarryTheColumn();
    void remembered();

private:
    void Search();
    // Hits by file name, from the grid.
    std::map<std::string, std::string> HitsByName() const;

    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    std::unique_ptr<MessageRecorder> m_messages;
    std::map<std::string, std::string> m_files;
    // Not owned: m_forms holds the window, and this pointer dangles once the set is reset.
    TForm1 *f = nullptr;
};

void tst_HitsColumn::initTestCase()
{
    PinDateFormats();
    // The forms are destroyed and built again between tests; without this, closing the last window
    // could end the application.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_HitsColumn::init()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    std::string big;
    // 30000 lines with a match at i = 0, 1000, ... 29000, so 30 hits in about 360 KB of text.
    for (int i = 0; i < 30000; ++i) {
        big += i % 1000 == 0 ? "a search line\n" : "hay hay hay\n";
    }
    // Hits by file: two.txt 2, ten.txt 1 + 3 + 6 = 10, three.txt 3 (its last line has no line
    // end), big.txt 30, none.txt 0. The sort test depends on these numbers.
    m_files = {{"two.txt", "search and search\n"},
               {"ten.txt", std::string("search ") + "searchsearchsearch search search search search search search\n"},
               {"three.txt", "search\nsearch\nsearch"},
               {"big.txt", big},
               {"none.txt", "nothing\n"}};
    for (const auto &[name, bytes] : m_files) {
        QVERIFY(m_tree->File("files/" + name, bytes));
    }
    m_messages = std::make_unique<MessageRecorder>();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    const std::string folder = m_tree->Win("files");
    // The hook answers in place of the folder dialog that the button opens, and is taken away
    // again right after the click.
    Platform::SetBrowseForFolderHook([folder] { return folder; });
    f->SpeedButton1->click();
    Platform::SetBrowseForFolderHook({});
    f->Edit3->setText(QStringLiteral("search"));
}

void tst_HitsColumn::cleanup()
{
    // The reverse of the order in init: the window goes while its files and the message recorder
    // still exist.
    m_forms.reset();
    m_messages.reset();
    m_tree.reset();
}

void tst_HitsColumn::Search()
{
    f->Button3->click();
    // Four of the five files hold the word. A failed QCOMPARE returns from this helper only, so
    // the calling test is marked as failed but runs on.
    QCOMPARE(f->FoundCount, 4);
    QCoreApplication::processEvents();
}

std::map<std::string, std::string> tst_HitsColumn::HitsByName() const
{
    std::map<std::string, std::string> hits;
    TAdvStringGrid *grid = f->AdvStringGrid1;
    // Starting after the fixed rows keeps the header out. The names serve as keys, which works
    // because all files lie in one folder.
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
        hits[grid->Cells(0, row)] = grid->Cells(THitsColumn::kColumn, row);
    }
    return hits;
}

void tst_HitsColumn::offAtStart()
{
    auto *command = f->findChild<QAction *>(QStringLiteral("HitsColumn1"));
    QVERIFY(command && command->isCheckable() && !command->isChecked());
    QCOMPARE(command->text(), QStringLiteral("&Hits column"));
    QVERIFY(f->findChild<QMenu *>(QStringLiteral("ViewMenu1"))->actions().contains(command));
    QCOMPARE(f->AdvStringGrid1->ColCount(), 4);
    QCOMPARE(f->AdvStringGrid1->model()->columnCount(), 4);
    QCOMPARE(f->Sort1->actions().size(), 3);
    QVERIFY(!f->Sort1->actions().contains(f->findChild<QAction *>(QStringLiteral("Sortbyhits1"))));
    QVERIFY(f->findChild<QToolButton *>(QStringLiteral("ToolbarButton981"))->isHidden());
    Search();
    QCOMPARE(f->AdvStringGrid1->ColCount(), 4);
    // Column 4 is past the last one while the column is off, and reading it must give an empty
    // text.
    QCOMPARE(f->AdvStringGrid1->Cells(4, 0), std::string());
}

// Each found file is read once by a search without the column, twice with.
void tst_HitsColumn::countedOnlyWhileShown()
{
    const auto opens = [this] {
        // A new watch for each call, set up before the search, so that opens from an earlier
        // search are not counted; three.txt stands for the found files.
        OpenWatch watch;
        watch.Add(m_tree->Native("files"));
        Search();
        int n = 0;
        for (const OpenWatch::Open &open : watch.Take()) {
            n += open.name == "three.txt" ? 1 : 0;
        }
        return n;
    };
    QCOMPARE(opens(), 1);
    f->findChild<QAction *>(QStringLiteral("HitsColumn1"))->setChecked(true);
    QCOMPARE(opens(), 2);
}

void tst_HitsColumn::countsAgainstAPlainCount()
{
    f->findChild<QAction *>(QStringLiteral("HitsColumn1"))->setChecked(true);
    QCOMPARE(f->AdvStringGrid1->ColCount(), 5);
    Search();
    QCOMPARE(f->AdvStringGrid1->Cells(4, 0), std::string("Hits"));
    std::map<std::string, std::string> expected;
    for (const auto &[name, bytes] : m_files) {
        const int64_t n = SlowCount(ReadAll(m_tree->Native("files/" + name)), "search");
        // A file without a match is not listed, so it must not be expected with a 0: none.txt is
        // left out.
        if (n > 0) {
            expected[name] = std::to_string(n);
        }
    }
    QCOMPARE(HitsByName(), expected);
    // Counted by the search's workers, none by the window.
    QCOMPARE(f->HitsColumn->CountedHere, 0);
    // Off again: four columns, as before.
    f->findChild<QAction *>(QStringLiteral("HitsColumn1"))->setChecked(false);
    QCOMPARE(f->AdvStringGrid1->ColCount(), 4);
    QCOMPARE(f->Sort1->actions().size(), 3);
    QCOMPARE(f->AdvStringGrid1->model()->columnCount(), 4);
}

void tst_HitsColumn::sortsByValue()
{
    f->findChild<QAction *>(QStringLiteral("HitsColumn1"))->setChecked(true);
    Search();
    TAdvStringGrid *grid = f->AdvStringGrid1;
    const auto column = [grid] {
        std::vector<int> values;
        for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
            // stoi throws on an empty cell, so a row without a count cannot pass unnoticed.
            values.push_back(std::stoi(grid->Cells(THitsColumn::kColumn, row)));
        }
        return values;
    };
    grid->HeaderClickSort(THitsColumn::kColumn);
    // By value: 10 after 3, where bytes would put it first.
    QCOMPARE(column(), (std::vector<int>{2, 3, 10, 30}));
    QVERIFY(f->Sort1->actions().contains(f->findChild<QAction *>(QStringLiteral("Sortbyhits1"))));
    QCOMPARE(f->Sort1->actions().size(), 4);
    // Header, menu and toolbar share one sort direction: each use turns round the order left by
    // the one before, so the steps here depend on their sequence.
    f->findChild<QAction *>(QStringLiteral("Sortbyhits1"))->trigger();
    QCOMPARE(column(), (std::vector<int>{30, 10, 3, 2}));
    f->findChild<QToolButton *>(QStringLiteral("ToolbarButton981"))->click();
    QCOMPARE(column(), (std::vector<int>{2, 3, 10, 30}));
}

void tst_HitsColumn::exportsCarryTheColumn()
{
    const std::string csv = m_tree->Native("out.csv");
    Search();
    f->AdvStringGrid1->ExportAsCsv(m_tree->Win("out.csv"));
    // Needed before the next check, which an export that was not written would pass as well.
    QVERIFY(!ReadAll(csv).empty());
    QVERIFY(ReadAll(csv).find("Hits") == std::string::npos);

    f->findChild<QAction *>(QStringLiteral("HitsColumn1"))->setChecked(true);
    Search();
    f->AdvStringGrid1->ExportAsCsv(m_tree->Win("out.csv"));
    const std::string withHits = ReadAll(csv);
    QVERIFY(withHits.find("Hits") != std::string::npos);
    // The value may follow a comma or a semicolon, or stand in quotes; each of these forms is
    // accepted.
    QVERIFY(withHits.find(",10") != std::string::npos || withHits.find(";10") != std::string::npos
            || withHits.find("\"10\"") != std::string::npos);
}

void tst_HitsColumn::remembered()
{
    f->findChild<QAction *>(QStringLiteral("HitsColumn1"))->setChecked(true);
    const SearchSettings saved = f->CurrentSettings();
    QCOMPARE(saved.options.value(QStringLiteral("HitsColumn1")), true);
    QCOMPARE(saved.columnWidths.size(), std::size_t(5));
    const QString file = QDir(QString::fromStdString(m_tree->Root())).filePath(QStringLiteral("s.conf"));
    QVERIFY(saved.Write(file));
    SearchSettings read;
    QCOMPARE(read.Read(file), SearchSettings::ReadStatus::Read);
    // Reset first, as make_unique would otherwise build the new forms while the old ones still
    // exist.
    m_forms.reset();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    // The new window starts with four columns, so the fifth one below can only come from the
    // settings read from the file.
    QCOMPARE(f->AdvStringGrid1->ColCount(), 4);
    f->ApplySettings(read);
    QCOMPARE(f->AdvStringGrid1->ColCount(), 5);
    QCOMPARE(f->AdvStringGrid1->ColWidths(), saved.columnWidths);
}

// Supplies main with an application object; the moc output is included below it because the class
// is declared in this source file.
QTEST_MAIN(tst_HitsColumn)
#include "tst_HitsColumn.moc"
