// What the window shows while a search runs: the figures of the rows found
// so far, never those of the search before, and no sort mark over rows that
// arrive in the walk's order.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "controls/AdvStringGridModel.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/Application.h"
#include "platform/Integers.h"
#include "platform/Shell.h"
#include "search/FileFind.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace MainWindowFixture;

// Looks at the window from inside a run: the function handed to RunWithThreads() is called as
// entries are reached, and the tests compare the panel or the header at those moments with the
// state of the form.
class tst_RunningFigures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runningCountAsRowsArrive_data();
    void runningCountAsRowsArrive();
    void summaryAtTheEndUnchanged();
    void newSearchClearsTheSortMark_data();
    void newSearchClearsTheSortMark();

private:
    int Mark(int col) const;
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    std::unique_ptr<MessageRecorder> m_messages;
    TForm1 *f = nullptr;
};

void tst_RunningFigures::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
}

// Three of the four files hold the word searched for, 11 + 13 + 9 = 33 bytes in all. b.txt does
// not, so the walk also meets an entry that must leave the figures alone.
void tst_RunningFigures::init()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    QVERIFY(m_tree->File("a.txt", "search here"));       // 11 bytes
    QVERIFY(m_tree->File("b.txt", "nothing"));
    QVERIFY(m_tree->File("sub/c.txt", "search search")); // 13
    QVERIFY(m_tree->File("sub/deep/d.txt", "xx search"));  // 9
    m_messages = std::make_unique<MessageRecorder>();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    Platform::SetBrowseForFolderHook([this] { return m_tree->Win(""); });
    f->SpeedButton1->click();
    QCOMPARE(f->SearchMode, std::string("Folder"));
}

void tst_RunningFigures::cleanup()
{
    // The hook reads m_tree, so it is taken out before the tree is destroyed.
    Platform::SetBrowseForFolderHook({});
    m_forms.reset();
    m_messages.reset();
    m_tree.reset();
    f = nullptr;
}

// 0 stands for a column without a mark, 1 for ascending and 2 for descending.
int tst_RunningFigures::Mark(int col) const
{
    return f->AdvStringGrid1->model()->headerData(col, Qt::Horizontal, TAdvStringGridModel::SortMarkRole).toInt();
}

void tst_RunningFigures::runningCountAsRowsArrive_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("four threads") << 4;
}

void tst_RunningFigures::runningCountAsRowsArrive()
{
    QFETCH(int, threads);
    // A first search leaves its summary; the second must not show it while
    // its own rows arrive.
    RunWithThreads(f, threads, [&] { f->Button3->click(); });
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("3 Items found   ( 33 ) bytes"));

    std::vector<std::string> seen;   // panel 1 before every entry's test
    std::vector<std::string> expected;
    RunWithThreads(f, threads, [&] { f->Button3->click(); }, [&](int) {
        // The text shown and the text expected are taken at the same moment, so the lists agree
        // only if the panel is up to date with the finds before the next entry is tested.
        seen.push_back(f->AdvStatusBar1->PanelText(1));
        expected.push_back(IntToStr(f->FoundCount) + " Items found   ( " + IntToStr(f->FoundBytes)
                           + " ) bytes");
    });
    QVERIFY(m_messages->messages.empty());
    QVERIFY(!seen.empty());
    QCOMPARE(seen, expected);
    // Nothing is found yet at the first entry. A panel left over from the first search would read
    // 3 and 33 here.
    QCOMPARE(seen.front(), std::string("0 Items found   ( 0 ) bytes"));
    // The count rose through every value on the way.
    QVERIFY(std::find(seen.begin(), seen.end(), "1 Items found   ( 11 ) bytes") != seen.end()
            || std::find(seen.begin(), seen.end(), "1 Items found   ( 13 ) bytes") != seen.end()
            || std::find(seen.begin(), seen.end(), "1 Items found   ( 9 ) bytes") != seen.end());
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("3 Items found   ( 33 ) bytes"));
}

// An empty result comes first, then a full one: zero finds are written out as figures, and they do
// not linger once the next run has finds.
void tst_RunningFigures::summaryAtTheEndUnchanged()
{
    f->Edit3->setText(QStringLiteral("not in any file"));
    f->Button3->click();
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("0 Items found   ( 0 ) bytes"));
    f->Edit3->setText(QStringLiteral("search"));
    f->Button3->click();
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("3 Items found   ( 33 ) bytes"));
}

void tst_RunningFigures::newSearchClearsTheSortMark_data()
{
    QTest::addColumn<QString>("sortBy");   // how the first results were sorted
    QTest::newRow("header click on Fullpath") << "header";
    QTest::newRow("sort by date button") << "date";
    QTest::newRow("sort by name button") << "name";
}

// Sorts the first result in one of three ways, then checks that a second search drops the mark
// while the grid keeps the column and direction behind it.
void tst_RunningFigures::newSearchClearsTheSortMark()
{
    QFETCH(QString, sortBy);
    TAdvStringGrid *grid = f->AdvStringGrid1;
    f->Button3->click();
    if (sortBy == "header") {
        grid->HeaderClickSort(1);
    } else if (sortBy == "date") {
        f->ToolbarButton977->click();
    } else {
        f->ToolbarButton974->click();
    }
    // Read back from the grid, so the checks below hold for whichever column the chosen way sorts
    // by.
    const int column = grid->SortColumn();
    const auto direction = grid->SortDirection();
    QVERIFY(Mark(column) != 0);

    bool markedDuringRun = false;
    RunWithThreads(f, 1, [&] { f->Button3->click(); }, [&](int) {
        for (int c = 0; c < grid->ColCount(); ++c) {
            // Gathers over the columns and entries, so a mark seen just once during the run stays
            // on record.
            markedDuringRun = markedDuringRun || Mark(c) != 0;
        }
    });
    QVERIFY(!markedDuringRun);
    for (int c = 0; c < grid->ColCount(); ++c) {
        QCOMPARE(Mark(c), 0);
    }
    QVERIFY(!grid->SortMarkShown());
    // The sort state itself lasts across runs; the next sort shows it again.
    QCOMPARE(grid->SortColumn(), column);
    QCOMPARE(grid->SortDirection(), direction);
    // Sorting again by the kept column may turn the direction round, so the expected mark is
    // worked out from the direction after the click.
    grid->HeaderClickSort(column);
    QVERIFY(grid->SortMarkShown());
    QCOMPARE(Mark(column), grid->SortDirection() == TAdvStringGrid::sdAscending ? 1 : 2);
}

QTEST_MAIN(tst_RunningFigures)
#include "tst_RunningFigures.moc"
