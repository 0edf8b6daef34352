/*
 * Drives the grid widget through its own calls and through synthetic mouse and key events, then
 * compares rows, cells, header marks, menus and tooltips with expected values. Qt Test runs init
 * before and cleanup after each test and each data row, so no grid state passes from one to the
 * next. Tests load rows with Fill, call Show when they need geometry or input, and read results
 * back through Column, Cells or the clicks that init's handlers record. Grid rows count the header
 * as row 0, while the model leaves that row out when the header is shown, so grid row 2 is then
 * model row 1.
 */
#include "controls/AdvStringGrid.h"
#include "controls/AdvStringGridModel.h"
#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Text.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QToolTip>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// One caption for each of the grid's four default columns. Fill and the reset test write them as
// ordinary cells of grid row 0, and the model hands them out as header data.
const std::vector<std::string> kHeader{"File", "Fullpath", "Size", "Date"};

// A grid holding the header and these data rows, in this order.
void Fill(TAdvStringGrid &g, const Rows &rows)
{
    // The extra row is the header. Setting the count first also cuts off rows left from an earlier
    // Fill. Fill does not touch FixedRows, so a grid whose fixed row was dropped needs
    // SetFixedRows(1) as well.
    g.SetRowCount(int(rows.size()) + 1);
    g.AssignRow(0, kHeader);
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row may list fewer texts than there are columns: AssignRow empties the rest, so {"a"}
        // fills only File.
        g.AssignRow(int(i) + 1, rows[i]);
    }
}

// Column c of every data row, joined by "|".
std::string Column(const TAdvStringGrid &g, int c)
{
    // Starts at FixedRows, so the header joins the result when FixedRows is 0. Empty cells still
    // get their separators: "a|||b|c" is five rows with two empty ones in the middle.
    std::string out;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) {
        if (r > g.FixedRows()) {
            out += '|';
        }
        out += g.Cells(c, r);
    }
    return out;
}

// A cell as the click handlers report it: grid row first, where 0 is the header. Cells and
// SetCells take their arguments the other way round, column first.
struct Click {
    int row;
    int col;
    // QCOMPARE needs this to compare single clicks and whole vectors of them.
    bool operator==(const Click &o) const { return row == o.row && col == o.col; }
};

} // namespace

// QVariant must know both types before addColumn and QFETCH can carry them through the data
// tables. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(std::string)

class tst_AdvStringGrid : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settings();
    void rowCountRules_data();
    void rowCountRules();
    void fixedRowsMustBeBelowRowCount();
    void insertAndDeleteRows();
    void removedContentsNeverReturn();
    void cellsBelowTheLastRowWaitForIt();
    void searchResetSequence();
    void assignRowReplacesTheWholeRow();
    void insertAtRowOneKeepsTheViewConsistent();

    void sortRowsByColumn_data();
    void sortRowsByColumn();
    void sortKeepsHeaderAndMark();
    void sortMatchesAPlainStableSort_data();
    void sortMatchesAPlainStableSort();

    void headerClicks_data();
    void headerClicks();
    void headerClickNeedsTwoDataRows();
    void directionIsSharedWithTheCommands();
    void sortMarkIsDrawnAfterTheText();

    void cellClicks();
    void clicksOnNoCellAndKeysFireNothing();
    void popupOnRightRelease();
    void keyboardPopup_data();
    void keyboardPopup();
    void doubleClicks();
    void disabledGridTakesNoMouse();
    void clickHandlerErrorIsShownNotThrown();

    void headerBorderDragResizesTheColumn();
    void cutCellsShowTheirTextAsTooltip();
    void fullPathKeepsItsEndVisible();

private:
    // Owned here and rebuilt by init for every run, so changed widths, sort state and handlers end
    // with the test that set them.
    std::unique_ptr<TAdvStringGrid> m_grid;
    // Left and right clicks in the order they were reported. Tests that count clicks rely on init
    // emptying both lists.
    std::vector<Click> m_clicks;
    std::vector<Click> m_rightClicks;

    // These helpers are not slots, so Qt Test does not run them as tests.
    void Show();
    QPoint CellPos(int gridRow, int col) const;
    QPoint HeaderPos(int col) const;
    void ClickHeader(int col);
};

void tst_AdvStringGrid::init()
{
    m_grid = std::make_unique<TAdvStringGrid>();
    m_clicks.clear();
    m_rightClicks.clear();
    // A failed QCOMPARE returns from the lambda only, so a wrong sender marks the test as failed
    // and leaves that click out of the list.
    m_grid->OnClickCell = [this](QObject *sender, int row, int col) {
        QCOMPARE(sender, m_grid.get());
        m_clicks.push_back({row, col});
    };
    m_grid->OnRightClickCell = [this](QObject *, int row, int col) { m_rightClicks.push_back({row, col}); };
}

void tst_AdvStringGrid::cleanup()
{
    // A test's hook may hold references to that test's local variables, so it must be gone before
    // anything else can call it. This also runs when a test returned early on a failed check.
    Platform::SetMessageHook({});
    m_grid.reset();
}

void tst_AdvStringGrid::Show()
{
    // The default columns take 100 + 346 + 64 + 113 = 623 pixels. A width of 700 leaves free space
    // to their right, which the tests for clicks on no cell need.
    m_grid->resize(700, 300);
    m_grid->show();
    // Cell and section positions are read after this, so the window must be laid out first. A
    // failure here returns from the helper, not from the test that called it.
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    QCoreApplication::processEvents();
}

QPoint tst_AdvStringGrid::CellPos(int gridRow, int col) const
{
    // The model leaves out one row at most, however many rows are fixed. With the header shown,
    // grid row 2 becomes view row 1; without it the numbers agree.
    const int viewRow = gridRow - (m_grid->GridModel()->HeaderShown() ? 1 : 0);
    return m_grid->visualRect(m_grid->model()->index(viewRow, col)).center();
}

QPoint tst_AdvStringGrid::HeaderPos(int col) const
{
    QHeaderView *h = m_grid->horizontalHeader();
    // The middle of the section keeps clear of its borders, where a press would start a resize
    // instead of a click.
    return QPoint(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
}

void tst_AdvStringGrid::ClickHeader(int col)
{
    // A header view is a scroll area, so its mouse events go to the viewport and not to the header
    // widget itself.
    QTest::mouseClick(m_grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, HeaderPos(col));
}

// ---------------------------------------------------------------- settings and rows

void tst_AdvStringGrid::settings()
{
    TAdvStringGrid &g = *m_grid;
    // Nothing has been set yet: these checks pin down the state a new grid starts in, which other
    // tests take for granted, such as two rows, one fixed row and File as the ascending sort
    // column.
    QCOMPARE(g.ColCount(), 4);
    QCOMPARE(g.RowCount(), 2);
    QCOMPARE(g.FixedRows(), 1);
    QCOMPARE(g.SortDirection(), TAdvStringGrid::sdAscending);
    QCOMPARE(g.SortColumn(), 0);
    QVERIFY(g.SortShow());
    const int widths[] = {100, 346, 64, 113};
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(g.columnWidth(c), widths[c]);
    }
    QCOMPARE(g.verticalHeader()->defaultSectionSize(), 15);
    QCOMPARE(g.horizontalHeader()->sizeHint().height(), 15);
    // The columns start at their widths; the user may drag them wider.
    QCOMPARE(g.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    QCOMPARE(g.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(!g.horizontalHeader()->sectionsMovable());
    QVERIFY(!g.horizontalHeader()->stretchLastSection());
    QVERIFY(g.verticalHeader()->isHidden());
    // Keys and double clicks must not open an editor, and just one cell can be highlighted at a
    // time.
    QCOMPARE(g.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(g.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(g.selectionBehavior(), QAbstractItemView::SelectItems);
    QVERIFY(g.showGrid());
    QCOMPARE(g.font().pixelSize(), 7);

    Fill(g, {{"a", "C:\\a", "1", "d"}});
    // Model row 0 is grid row 1, the first data row, since grid row 0 is served as header data.
    const QModelIndex i = g.model()->index(0, 1);
    QCOMPARE(g.model()->data(i).toString(), QStringLiteral("C:\\a"));
    QCOMPARE(g.model()->data(i, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QVERIFY(!(g.model()->flags(i) & Qt::ItemIsEditable));
    QCOMPARE(g.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Size"));
}

void tst_AdvStringGrid::rowCountRules_data()
{
    // The columns give the fixed rows set while the grid has six rows, the row count asked for
    // next, and the row count and fixed rows that must result.
    QTest::addColumn<int>("fixed");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("fixedAfter");
    QTest::newRow("grow") << 1 << 5 << 5 << 1;
    QTest::newRow("two") << 1 << 2 << 2 << 1;
    QTest::newRow("one drops the fixed row") << 1 << 1 << 1 << 0;
    QTest::newRow("zero counts as one") << 1 << 0 << 1 << 0;
    QTest::newRow("negative counts as one") << 1 << -7 << 1 << 0;
    // Fixed rows must stay below the row count. Three do not fit in two rows, so they fall to 2 -
    // 1 = 1; in the next case three still fit below four and stay.
    QTest::newRow("three fixed, shrink to two") << 3 << 2 << 2 << 1;
    QTest::newRow("three fixed, shrink to four") << 3 << 4 << 4 << 3;
}

void tst_AdvStringGrid::rowCountRules()
{
    QFETCH(int, fixed);
    QFETCH(int, n);
    QFETCH(int, rows);
    QFETCH(int, fixedAfter);
    // The tester follows the model's signals and reports a wrong or missing announcement of
    // inserted or removed rows as a failure of this test.
    QAbstractItemModelTester tester(m_grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Six rows make room for the three fixed rows of some cases, since SetFixedRows refuses a
    // value that is not below the row count.
    m_grid->SetRowCount(6);
    m_grid->SetFixedRows(fixed);
    m_grid->SetRowCount(n);
    QCOMPARE(m_grid->RowCount(), rows);
    QCOMPARE(m_grid->FixedRows(), fixedAfter);
    // Only one row moves to the header even when more are fixed: four rows with three fixed leave
    // three model rows.
    QCOMPARE(m_grid->model()->rowCount(), rows - (fixedAfter >= 1 ? 1 : 0));
    QCOMPARE(m_grid->horizontalHeader()->isHidden(), fixedAfter == 0);
}

void tst_AdvStringGrid::fixedRowsMustBeBelowRowCount()
{
    m_grid->SetRowCount(3);
    // Three fixed rows in a grid of three would leave no data row. The refused calls must leave
    // the old value, which is checked below.
    QVERIFY_THROWS_EXCEPTION(Exception, m_grid->SetFixedRows(3));
    QVERIFY_THROWS_EXCEPTION(Exception, m_grid->SetFixedRows(-1));
    QCOMPARE(m_grid->FixedRows(), 1);
    m_grid->SetFixedRows(2);
    QCOMPARE(m_grid->FixedRows(), 2);
    m_grid->SetFixedRows(0);
    QCOMPARE(m_grid->FixedRows(), 0);
}

void tst_AdvStringGrid::insertAndDeleteRows()
{
    TAdvStringGrid &g = *m_grid;
    QAbstractItemModelTester tester(g.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    Fill(g, {{"a"}, {"b"}, {"c"}});
    // The new rows go in front of row 2, so "b" and "c" move from rows 2 and 3 to rows 4 and 5.
    g.InsertBlankRows(2, 2);
    QCOMPARE(g.RowCount(), 6);
    QCOMPARE(Column(g, 0), std::string("a|||b|c"));
    g.SetCells(0, 2, "x");
    g.InsertBlankRows(g.RowCount(), 1);   // at the end
    QCOMPARE(Column(g, 0), std::string("a|x||b|c|"));
    // Rows 2 and 3 are "x" and the remaining blank one, so "b" moves up to row 2.
    g.DeleteRows(2, 2);
    QCOMPARE(Column(g, 0), std::string("a|b|c|"));
    g.DeleteRows(3, 100);   // clipped at the end
    QCOMPARE(Column(g, 0), std::string("a|b"));
    g.DeleteRows(7, 1);     // nothing there
    g.DeleteRows(1, 0);
    QCOMPARE(Column(g, 0), std::string("a|b"));
    QCOMPARE(g.Cells(0, 0), std::string("File"));
    // Reading outside the grid gives an empty text on each side tried here: past the last column,
    // and before the first column and row.
    QCOMPARE(g.Cells(4, 1), std::string());
    QCOMPARE(g.Cells(-1, 1), std::string());
    QCOMPARE(g.Cells(0, -1), std::string());

    // Deleting every data row leaves one row: FixedRows must drop to 0.
    g.DeleteRows(1, g.RowCount() - 1);
    QCOMPARE(g.RowCount(), 1);
    QCOMPARE(g.FixedRows(), 0);
    QCOMPARE(g.Cells(0, 0), std::string("File"));
    // A grid keeps at least one row, so deleting the last one only empties it.
    g.DeleteRows(0, 1);
    QCOMPARE(g.RowCount(), 1);
    QCOMPARE(g.Cells(0, 0), std::string());
}

void tst_AdvStringGrid::removedContentsNeverReturn()
{
    TAdvStringGrid &g = *m_grid;
    Fill(g, {{"a", "b", "c", "d"}, {"e", "f", "g", "h"}});
    // Row 2 with "e" to "h" is cut off here. Growing back must give an empty row and not the old
    // texts, which would show if the storage were merely hidden.
    g.SetRowCount(2);
    g.SetRowCount(3);
    QCOMPARE(Column(g, 0), std::string("a|"));
    QCOMPARE(Column(g, 3), std::string("d|"));
    g.DeleteRows(1, 2);
    g.SetRowCount(3);
    // Deleting both data rows dropped FixedRows to 0, and growing does not bring it back. Without
    // this call Column would include the header row.
    g.SetFixedRows(1);
    QCOMPARE(Column(g, 0), std::string("|"));
    QCOMPARE(Column(g, 1), std::string("|"));
}

void tst_AdvStringGrid::cellsBelowTheLastRowWaitForIt()
{
    TAdvStringGrid &g = *m_grid;
    g.SetRowCount(2);
    // Row 4 lies below the last row, which is row 1. The text is kept and can be read back
    // although the row does not exist yet.
    g.SetCells(1, 4, "later");
    QCOMPARE(g.Cells(1, 4), std::string("later"));
    g.InsertBlankRows(1, 1);    // the rows below move down, the kept cell too
    QCOMPARE(g.Cells(1, 5), std::string("later"));
    // Six rows make row 5 the last one, so the kept text now belongs to a real row.
    g.SetRowCount(6);
    QCOMPARE(g.Cells(1, 5), std::string("later"));
    g.SetRowCount(2);           // cut off: gone
    g.SetRowCount(6);
    QCOMPARE(g.Cells(1, 5), std::string());
}

void tst_AdvStringGrid::searchResetSequence()
{
    // The run's reset: delete every data row, the placeholder into row 1,
    // two rows, one fixed row, the header from the captions.
    TAdvStringGrid &g = *m_grid;
    QAbstractItemModelTester tester(g.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    Fill(g, {{"old1", "p1"}, {"old2", "p2"}});
    // This leaves one row and no fixed row, the state that the next steps have to build up from.
    g.DeleteRows(1, g.RowCount() - 1);
    // Row 1 does not exist at this moment, so the text waits below the last row until
    // SetRowCount(2) takes it in.
    g.SetCells(0, 1, "*");
    g.SetRowCount(2);
    // Works only after the row count is 2, because the fixed rows must be fewer than the rows. The
    // header appears again with this call.
    g.SetFixedRows(1);
    g.AssignRow(0, kHeader);
    QCOMPARE(g.RowCount(), 2);
    QCOMPARE(g.FixedRows(), 1);
    QCOMPARE(g.Cells(0, 1), std::string("*"));
    QCOMPARE(g.Cells(1, 1), std::string());
    QCOMPARE(g.Cells(3, 0), std::string("Date"));
    QVERIFY(!g.horizontalHeader()->isHidden());
    QCOMPARE(g.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("File"));
}

void tst_AdvStringGrid::assignRowReplacesTheWholeRow()
{
    TAdvStringGrid &g = *m_grid;
    g.AssignRow(1, {"a", "b", "c", "d"});
    // The shorter row must not leave "c" and "d" behind in the last two columns.
    g.AssignRow(1, {"x", "y"});
    QCOMPARE(g.Cells(0, 1), std::string("x"));
    QCOMPARE(g.Cells(1, 1), std::string("y"));
    QCOMPARE(g.Cells(2, 1), std::string());
    QCOMPARE(g.Cells(3, 1), std::string());
    // One text more than there are columns: the fourth still lands in column 3.
    g.AssignRow(1, {"1", "2", "3", "4", "5"});
    QCOMPARE(g.Cells(3, 1), std::string("4"));
    // Bytes stay bytes: no conversion on the way in or out.
    const std::string raw("\xff\xfe\x80 n\xe9", 6);
    // These six bytes are not valid UTF-8, so a detour through QString would change them. The
    // neighbouring cell must stay as it was.
    g.SetCells(2, 1, raw);
    QCOMPARE(g.Cells(2, 1), raw);
    QCOMPARE(g.Cells(1, 1), std::string("2"));
}

void tst_AdvStringGrid::insertAtRowOneKeepsTheViewConsistent()
{
    TAdvStringGrid &g = *m_grid;
    QAbstractItemModelTester tester(g.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    Show();
    // The placeholder starts in row 1, and every insert pushes it one row down. After 500 inserts
    // it stands in row 501.
    g.SetCells(0, 1, "*");
    const int n = 500;
    for (int i = 0; i < n; ++i) {
        // Inserting in front of row 1 each time puts the newest row on top: "f499" ends in row 1
        // and "f0" in row 500.
        g.InsertBlankRows(1, 1);
        g.AssignRow(1, {"f" + std::to_string(i), "C:\\f" + std::to_string(i), std::to_string(i), "d"});
        // At i = 250 the last processEvents was at i = 200, so 50 rows have been inserted since
        // then without the event loop running.
        if (i == n / 2) {
            // Not announced yet: the view still shows its old rows, correctly.
            const int viewRows = g.model()->rowCount();
            // The grid already counts 253 rows, 252 of them below the header; the model must still
            // report fewer.
            QVERIFY(viewRows < g.RowCount() - 1);
            QCOMPARE(g.model()->data(g.model()->index(viewRows - 1, 0)).toString(), QStringLiteral("*"));
            // While rows are waiting to be announced, a view row is more than one away from its
            // grid row, so GridRowOfView has to do the translation.
            QCOMPARE(Platform::FromQString(g.model()->data(g.model()->index(0, 0)).toString()),
                     g.Cells(0, g.GridModel()->GridRowOfView(0)));
            // A click lands on the row that the view shows.
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CellPos(1, 0));
            QCOMPARE(m_clicks.size(), size_t(1));
            // The handler gets the grid row as it is now. Reporting view row + 1 would name a
            // newer row than the one under the mouse.
            QCOMPARE(g.Cells(0, m_clicks[0].row), Platform::FromQString(g.model()->data(g.model()->index(0, 0)).toString()));
        }
        // Running the event loop now and then lets waiting rows be announced in batches. The call
        // after the loop takes care of those inserted after i = 400.
        if (i % 100 == 0) {
            QCoreApplication::processEvents();
        }
    }
    QCoreApplication::processEvents();
    QCOMPARE(g.RowCount(), n + 2);
    QCOMPARE(g.model()->rowCount(), n + 1);
    QCOMPARE(g.Cells(0, 1), "f" + std::to_string(n - 1));   // newest first
    QCOMPARE(g.Cells(0, n), std::string("f0"));
    QCOMPARE(g.Cells(0, n + 1), std::string("*"));
    // With everything announced, view row v is grid row v + 1 again. A step of 37 samples the 501
    // rows.
    for (int v = 0; v < g.model()->rowCount(); v += 37) {
        QCOMPARE(Platform::FromQString(g.model()->data(g.model()->index(v, 1)).toString()), g.Cells(1, v + 1));
    }
    // The placeholder is removed from the bottom as the run ends.
    g.DeleteRows(g.RowCount() - 1, 1);
    // No events are processed after the deletion, so it must reach the model at once, unlike the
    // inserts above.
    QCOMPARE(g.model()->rowCount(), n);
}

// ---------------------------------------------------------------- sorting

void tst_AdvStringGrid::sortRowsByColumn_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<std::string>("expected");   // column 1 afterwards

    // Column 1 numbers the rows as they were entered, so the expected text shows where each row
    // went. Descending reverses the groups but not the rows within them: "b" gives 1|5 both ways,
    // while a plain reversal would give 5|1.
    const Rows names{{"b", "1"}, {"a", "2"}, {"c", "3"}, {"a", "4"}, {"b", "5"}};
    QTest::newRow("name ascending, equal names keep order") << names << 0 << true << std::string("2|4|1|5|3");
    QTest::newRow("name descending, equal names keep order") << names << 0 << false << std::string("3|1|5|2|4");

    // Compared as text, "10" is a prefix of "100" and comes first, and both come before "9"
    // because "1" is below "9".
    const Rows sizes{{"x", "9", "9"}, {"y", "10", "10"}, {"z", "100", "100"}};
    QTest::newRow("size orders as text") << sizes << 2 << true << std::string("10|100|9");
    QTest::newRow("size descending as text") << sizes << 2 << false << std::string("9|100|10");

    // The accented letter starts with byte 0xC3, which is above ASCII only if bytes are compared
    // as unsigned. Capitals come before small letters by their codes.
    const Rows bytes{{"a", "a"}, {"B", "B"}, {"\xc3\xa9", "e-acute"}, {"", "empty"}, {"ab", "ab"}, {"Z", "Z"}};
    QTest::newRow("unsigned bytes, case counts, prefix first")
        << bytes << 0 << true << std::string("empty|B|Z|a|ab|e-acute");

    // The day at the front decides, not the year: 01, 15, 31 gives p2, p3, p1.
    const Rows dates{{"f1", "p1", "1", "31/01/2024"}, {"f2", "p2", "1", "01/12/2023"}, {"f3", "p3", "1", "15/06/2024"}};
    QTest::newRow("date as displayed text") << dates << 3 << true << std::string("p2|p3|p1");

    QTest::newRow("one data row") << Rows{{"only", "x"}} << 0 << false << std::string("x");

    // No tie columns for the sort commands: equal names stay in order even
    // when their paths would sort the other way.
    const Rows ties{{"n", "z"}, {"n", "a"}};
    QTest::newRow("no tie columns") << ties << 0 << true << std::string("z|a");
}

void tst_AdvStringGrid::sortRowsByColumn()
{
    QFETCH(Rows, rows);
    QFETCH(int, col);
    QFETCH(bool, ascending);
    QFETCH(std::string, expected);
    QAbstractItemModelTester tester(m_grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    Fill(*m_grid, rows);
    // SortRowsByColumn takes only a column and uses the grid's current direction, so the direction
    // has to be set first.
    m_grid->SetSortDirection(ascending ? TAdvStringGrid::sdAscending : TAdvStringGrid::sdDescending);
    m_grid->SortRowsByColumn(col);
    QCOMPARE(Column(*m_grid, 1), expected);
    QCOMPARE(m_grid->Cells(1, 0), std::string("Fullpath"));
}

void tst_AdvStringGrid::sortKeepsHeaderAndMark()
{
    TAdvStringGrid &g = *m_grid;
    Fill(g, {{"a", "1"}, {"b", "2"}});
    // The role gives 0 for no mark, 1 for ascending and 2 for descending.
    auto mark = [&](int c) { return g.model()->headerData(c, Qt::Horizontal, TAdvStringGridModel::SortMarkRole).toInt(); };
    QCOMPARE(mark(0), 1);
    g.SetSortDirection(TAdvStringGrid::sdDescending);   // as a toolbar command flips it
    g.SortRowsByColumn(1);
    QCOMPARE(Column(g, 1), std::string("2|1"));
    QCOMPARE(g.SortColumn(), 0);   // sorting by another column leaves the mark
    // The mark stays on File but shows the shared direction, although the rows are now ordered by
    // Fullpath.
    QCOMPARE(mark(0), 2);
    QCOMPARE(mark(1), 0);
    QCOMPARE(g.Cells(0, 0), std::string("File"));

    // Nothing to sort below two rows.
    g.SetRowCount(1);
    // A single row also means no fixed row, so the old header is the one row left, and the sort
    // must cope with that.
    g.SortRowsByColumn(0);
    QCOMPARE(g.RowCount(), 1);
}

void tst_AdvStringGrid::sortMatchesAPlainStableSort_data()
{
    // Rows are compared by col, then by the following columns up to lastTieCol. Equal numbers mean
    // that no further column breaks ties.
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("lastTieCol");
    QTest::addColumn<bool>("ascending");
    for (bool asc : {true, false}) {
        QTest::addRow("col 0 %s", asc ? "up" : "down") << 0 << 0 << asc;
        QTest::addRow("col 0 ties to 2 %s", asc ? "up" : "down") << 0 << 2 << asc;
        QTest::addRow("col 1 ties to 2 %s", asc ? "up" : "down") << 1 << 2 << asc;
        QTest::addRow("col 3 %s", asc ? "up" : "down") << 3 << 3 << asc;
    }
}

void tst_AdvStringGrid::sortMatchesAPlainStableSort()
{
    // Texts built to trip a windowed sort: NUL and 0xFF bytes, prefixes of
    // one another, long shared beginnings, many ties.
    QFETCH(int, col);
    QFETCH(int, lastTieCol);
    QFETCH(bool, ascending);
    // The seed depends only on the case, so each case gets the same rows in every run and a
    // failure can be repeated.
    QRandomGenerator rng(1234 + col * 7 + lastTieCol * 3 + ascending);
    // A NUL checks that a text ends by its length and not at the first zero byte; 0xFF checks that
    // bytes are compared as unsigned.
    const char alphabet[] = {'a', 'b', '\0', '\xff'};
    // About half the texts begin with these 19 equal bytes, so a comparison that looks only at the
    // first 8 or 16 cannot tell them apart.
    const std::string shared(19, 'p');
    auto text = [&] {
        std::string t = rng.bounded(2) ? shared : std::string();
        // Three in four texts add 0 to 3 bytes, which makes ties and prefixes frequent. The fourth
        // adds up to 39.
        const int len = int(rng.bounded(rng.bounded(4) == 0 ? 40 : 4));
        for (int i = 0; i < len; ++i) {
            t += alphabet[rng.bounded(4)];
        }
        return t;
    };
    Rows rows;
    for (int i = 0; i < 3000; ++i) {
        // The row number at the end makes column 3 unique, so the final check sees the order even
        // among rows that tie in the sorted columns.
        rows.push_back({text(), text(), text(), text() + "#" + std::to_string(i)});
    }
    Fill(*m_grid, rows);

    auto compare = [](const std::string &a, const std::string &b) {
        // memcmp compares unsigned bytes over the shared length. If those are equal the shorter
        // text comes first, so "a" is below "ab".
        const int r = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
        return r != 0 ? r : (a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0));
    };
    Rows expected = rows;
    std::stable_sort(expected.begin(), expected.end(), [&](const auto &x, const auto &y) {
        // The first column that differs decides, and the direction applies to tie columns too.
        // Turning the comparison round, rather than the finished result, keeps fully equal rows in
        // their entered order when descending.
        for (int c = col; c <= std::max(col, lastTieCol); ++c) {
            const int r = compare(x[size_t(c)], y[size_t(c)]);
            if (r != 0) {
                return ascending ? r < 0 : r > 0;
            }
        }
        return false;
    });
    // Goes to the model directly, because SortRowsByColumn takes no tie columns.
    m_grid->GridModel()->SortRows(col, ascending, lastTieCol);
    for (size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(m_grid->Cells(3, int(i) + 1), expected[i][3]);
    }
}

void tst_AdvStringGrid::headerClicks_data()
{
    // Each case gives the rows, the sort state before any click, the columns clicked in turn, and
    // the sort column, direction and order of column 3 that must result.
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<int>("startDirection");   // 0 ascending, 1 descending
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<int>("direction");
    QTest::addColumn<std::string>("expected");   // column 3 afterwards

    const Rows rows{{"b", "p2", "1", "r1"}, {"a", "p1", "2", "r2"}, {"c", "p3", "3", "r3"}};
    // Clicking the current sort column flips the direction. File then runs c, b, a, which are r3,
    // r1, r2.
    QTest::newRow("File is the sort column: descending")
        << rows << 0 << 0 << QList<int>{0} << 0 << 1 << std::string("r3|r1|r2");
    QTest::newRow("File twice: ascending") << rows << 0 << 0 << QList<int>{0, 0} << 0 << 0 << std::string("r2|r1|r3");
    // The first two clicks flip File to descending and back; the third moves to a new column.
    QTest::newRow("then Fullpath starts ascending")
        << rows << 0 << 0 << QList<int>{0, 0, 1} << 1 << 0 << std::string("r2|r1|r3");
    // The grid starts out descending, yet the click on Date must sort ascending because Date was
    // not the sort column.
    QTest::newRow("another column starts ascending whatever the direction")
        << rows << 0 << 1 << QList<int>{3} << 3 << 0 << std::string("r1|r2|r3");

    const Rows sizes{{"x", "a", "9", "r9"}, {"y", "b", "10", "r10"}, {"z", "c", "100", "r100"}};
    QTest::newRow("Size as text") << sizes << 0 << 0 << QList<int>{2} << 2 << 0 << std::string("r10|r100|r9");

    // Ties by the next columns up to Size, in the click's direction.
    const Rows ties{{"n", "p2", "5", "t1"}, {"n", "p1", "7", "t2"}, {"n", "p1", "6", "t3"}, {"m", "p9", "9", "t4"}};
    // Starting from Date makes File a new column, hence ascending. "m" comes first (t4), then the
    // "n" rows by path: p1 with sizes 6 and 7 (t3, t2), then p2 (t1).
    QTest::newRow("File ties by Fullpath then Size")
        << ties << 3 << 0 << QList<int>{0} << 0 << 0 << std::string("t4|t3|t2|t1");
    // File is already the sort column, so the click flips to descending. No two rows agree in all
    // three columns, so the result is the exact reverse of the case above.
    QTest::newRow("File ties descending") << ties << 0 << 0 << QList<int>{0} << 0 << 1 << std::string("t1|t2|t3|t4");
    QTest::newRow("Fullpath ties by Size")
        << ties << 0 << 0 << QList<int>{1} << 1 << 0 << std::string("t3|t2|t1|t4");
    // Equal sizes are not ordered by Date (column 3): the rows with equal
    // dates would otherwise come out the other way round.
    const Rows sizeTies{{"a", "x", "5", "z"}, {"b", "y", "5", "a"}};
    QTest::newRow("Size ties not by Date")
        << sizeTies << 0 << 0 << QList<int>{2} << 2 << 0 << std::string("z|a");
}

void tst_AdvStringGrid::headerClicks()
{
    QFETCH(Rows, rows);
    QFETCH(int, startColumn);
    QFETCH(int, startDirection);
    QFETCH(QList<int>, clicks);
    QFETCH(int, sortColumn);
    QFETCH(int, direction);
    QFETCH(std::string, expected);

    Fill(*m_grid, rows);
    m_grid->SetSortColumn(startColumn);
    m_grid->SetSortDirection(startDirection ? TAdvStringGrid::sdDescending : TAdvStringGrid::sdAscending);
    Show();
    for (int c : clicks) {
        ClickHeader(c);
    }
    QCOMPARE(m_grid->SortColumn(), sortColumn);
    QCOMPARE(int(m_grid->SortDirection()), direction);
    QCOMPARE(Column(*m_grid, 3), expected);
    // The press first selects the header row.
    QCOMPARE(m_clicks.size(), size_t(clicks.size()));
    QCOMPARE(m_clicks.back(), (Click{0, clicks.back()}));
    for (int c = 0; c < 4; ++c) {
        // The clicked sort column must carry the mark for the current direction, and the other
        // columns must report 0.
        const int mark = m_grid->model()->headerData(c, Qt::Horizontal, TAdvStringGridModel::SortMarkRole).toInt();
        QCOMPARE(mark, c == sortColumn ? (direction == 0 ? 1 : 2) : 0);
    }
}

void tst_AdvStringGrid::headerClickNeedsTwoDataRows()
{
    Fill(*m_grid, {{"only", "C:\\only"}});
    Show();
    // With one data row the click is still reported, but neither the direction nor the sort column
    // may change.
    ClickHeader(0);
    QCOMPARE(m_grid->SortDirection(), TAdvStringGrid::sdAscending);
    QCOMPARE(m_grid->SortColumn(), 0);
    QCOMPARE(m_clicks.size(), size_t(1));
    QCOMPARE(m_clicks[0], (Click{0, 0}));
    ClickHeader(1);
    QCOMPARE(m_grid->SortColumn(), 0);

    // Releasing elsewhere than over the header sorts nothing.
    Fill(*m_grid, {{"b"}, {"a"}});
    QTest::mousePress(m_grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, HeaderPos(0));
    // 200 pixels down is far outside the 15 pixel header. The press alone was over it, so the sort
    // has to wait for the release.
    QTest::mouseRelease(m_grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, HeaderPos(0) + QPoint(0, 200));
    QCOMPARE(Column(*m_grid, 0), std::string("b|a"));
    QCOMPARE(m_grid->SortDirection(), TAdvStringGrid::sdAscending);
}

void tst_AdvStringGrid::directionIsSharedWithTheCommands()
{
    // A sort command flips the direction, then sorts (as the toolbar does).
    auto command = [this](int col) {
        // SortRowsByColumn leaves the direction alone, so flipping it is up to the caller. Header
        // clicks read and change the same direction, which the steps below interleave.
        m_grid->SetSortDirection(m_grid->SortDirection() == TAdvStringGrid::sdAscending
                                     ? TAdvStringGrid::sdDescending
                                     : TAdvStringGrid::sdAscending);
        m_grid->SortRowsByColumn(col);
    };
    auto mark = [this](int c) {
        return m_grid->model()->headerData(c, Qt::Horizontal, TAdvStringGridModel::SortMarkRole).toInt();
    };
    Fill(*m_grid, {{"b", "p1", "1", "d2"}, {"a", "p3", "2", "d3"}, {"c", "p2", "3", "d1"}});
    Show();
    command(0);   // the first command after start sorts descending
    QCOMPARE(Column(*m_grid, 0), std::string("c|b|a"));
    command(3);   // the next one ascending, whatever its column
    QCOMPARE(Column(*m_grid, 3), std::string("d1|d2|d3"));
    ClickHeader(1);   // another column: ascending, and the mark moves
    QCOMPARE(Column(*m_grid, 1), std::string("p1|p2|p3"));
    QCOMPARE(mark(1), 1);
    command(0);   // flips to descending; the mark stays on Fullpath
    QCOMPARE(Column(*m_grid, 0), std::string("c|b|a"));
    QCOMPARE(m_grid->SortColumn(), 1);
    QCOMPARE(mark(1), 2);
    QCOMPARE(mark(0), 0);
    ClickHeader(1);   // Fullpath is the sort column: flips to ascending
    // The command before this click left the direction descending. A header with a direction of
    // its own would still be ascending from its last click and flip the wrong way.
    QCOMPARE(m_grid->SortDirection(), TAdvStringGrid::sdAscending);
    QCOMPARE(Column(*m_grid, 1), std::string("p1|p2|p3"));
}

void tst_AdvStringGrid::sortMarkIsDrawnAfterTheText()
{
    Fill(*m_grid, {{"b"}, {"a"}});
    Show();
    QHeaderView *h = m_grid->horizontalHeader();
    const QRect section(h->sectionViewportPosition(0), 0, h->sectionSize(0), h->height());
    // Grabbing draws the first section afresh each time, so no repaint has to be awaited between
    // the changes.
    auto grabSection = [&] { return h->grab(section).toImage(); };
    const QImage up = grabSection();
    m_grid->SetSortDirection(TAdvStringGrid::sdDescending);
    const QImage down = grabSection();
    m_grid->SetSortShow(false);
    const QImage none = grabSection();
    QVERIFY(up != down);
    QVERIFY(up != none);
    QVERIFY(down != none);
    // The mark lies right of the text, not over it.
    const int textEnd = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h)
        + h->fontMetrics().horizontalAdvance(QStringLiteral("File"));
    for (int y = 0; y < none.height(); ++y) {
        for (int x = 0; x < std::min(textEnd, none.width()); ++x) {
            // Equal pixels up to the end of the text show that the mark neither covers nor shifts
            // it. The remaining pixels are free to differ.
            QCOMPARE(up.pixel(x, y), none.pixel(x, y));
        }
    }
    // Another column carries no mark.
    m_grid->SetSortShow(true);
    m_grid->SetSortColumn(2);
    // Marks are switched on again, but column 2 carries it now, so the first section must look as
    // it did without any.
    QCOMPARE(grabSection(), none);
}

// ---------------------------------------------------------------- clicks

void tst_AdvStringGrid::cellClicks()
{
    Fill(*m_grid, {{"a", "C:\\a"}, {"b", "C:\\b"}, {"c", "C:\\c"}});
    Show();
    // Grid row 2 is view row 1, which is why the handler gets 2 and the current index says 1.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, CellPos(2, 1));
    QCOMPARE(m_clicks.size(), size_t(1));
    QCOMPARE(m_clicks[0], (Click{2, 1}));
    QCOMPARE(m_grid->currentIndex().row(), 1);
    QCOMPARE(m_grid->currentIndex().column(), 1);
    QCOMPARE(m_grid->selectionModel()->selectedIndexes().size(), 1);   // one highlighted cell

    // The right button raises its own event and leaves the highlight.
    QTest::mousePress(m_grid->viewport(), Qt::RightButton, {}, CellPos(3, 3));
    // Recorded on the press, before any release. The clicked cell is empty, as the rows have only
    // two texts, and still counts.
    QCOMPARE(m_rightClicks.size(), size_t(1));
    QCOMPARE(m_rightClicks[0], (Click{3, 3}));
    QCOMPARE(m_grid->currentIndex().row(), 1);
    QTest::mouseRelease(m_grid->viewport(), Qt::RightButton, {}, CellPos(3, 3));

    // The second press of a double click counts like the first.
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, CellPos(1, 0));
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, CellPos(1, 0));
    // One click was recorded before, so the double-click event itself adds exactly one.
    QCOMPARE(m_clicks.size(), size_t(2));
    QCOMPARE(m_clicks.back(), (Click{1, 0}));

    // The header row by the right button too.
    QTest::mousePress(m_grid->horizontalHeader()->viewport(), Qt::RightButton, {}, HeaderPos(2));
    QCOMPARE(m_rightClicks.back(), (Click{0, 2}));
    QTest::mouseRelease(m_grid->horizontalHeader()->viewport(), Qt::RightButton, {}, HeaderPos(2));
    // The right button on the header adds nothing to the left clicks.
    QCOMPARE(m_clicks.size(), size_t(2));
}

void tst_AdvStringGrid::clicksOnNoCellAndKeysFireNothing()
{
    Fill(*m_grid, {{"a"}, {"b"}});
    Show();
    // Two data rows end far above the bottom of a grid 300 pixels high, so this point has no cell
    // under it.
    const QPoint belowRows(20, m_grid->viewport()->height() - 5);
    // The height is that of a real row, so only the missing column makes this a click on no cell.
    const QPoint rightOfColumns(m_grid->viewport()->width() - 5, CellPos(1, 0).y());
    for (const QPoint &p : {belowRows, rightOfColumns}) {
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseClick(m_grid->viewport(), Qt::RightButton, {}, p);
    }
    const QPoint headerRightOfColumns(m_grid->horizontalHeader()->width() - 5, 5);
    QTest::mouseClick(m_grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, headerRightOfColumns);
    QVERIFY(m_clicks.empty());
    QVERIFY(m_rightClicks.empty());

    // Gives the arrow keys a current cell to start from. Its click is then cleared, so whatever is
    // recorded later would come from the keys.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, CellPos(1, 0));
    m_clicks.clear();
    QTest::keyClick(m_grid.get(), Qt::Key_Down);
    QTest::keyClick(m_grid.get(), Qt::Key_Right);
    // The current cell did move from view row 0 to 1, so the keys arrived and still reported no
    // click.
    QCOMPARE(m_grid->currentIndex().row(), 1);
    QVERIFY(m_clicks.empty());
}

void tst_AdvStringGrid::popupOnRightRelease()
{
    QMenu menu;
    menu.addAction(QStringLiteral("Open"));
    m_grid->SetPopupMenu(&menu);
    Fill(*m_grid, {{"a"}});
    Show();
    // Press and release are sent one by one, so that the state between them can be checked.
    QTest::mousePress(m_grid->viewport(), Qt::RightButton, {}, CellPos(1, 0));
    QVERIFY(!menu.isVisible());   // not on the press
    QTest::mouseRelease(m_grid->viewport(), Qt::RightButton, {}, CellPos(1, 0));
    QTRY_VERIFY(menu.isVisible());
    menu.hide();

    // Over no cell too, acting on the previous selection.
    const QPoint below(20, m_grid->viewport()->height() - 5);
    QTest::mouseClick(m_grid->viewport(), Qt::RightButton, {}, below);
    QTRY_VERIFY(menu.isVisible());
    // Still the one click from the first cell: over no cell the menu opens without any cell being
    // reported.
    QCOMPARE(m_rightClicks.size(), size_t(1));
    menu.hide();

    // And over the header.
    QTest::mouseClick(m_grid->horizontalHeader()->viewport(), Qt::RightButton, {}, HeaderPos(1));
    QTRY_VERIFY(menu.isVisible());
    menu.hide();
}

void tst_AdvStringGrid::keyboardPopup_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("row");   // highlighted cell, grid row; 0 for none
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("opens");
    QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 2 << 1 << true;
    QTest::newRow("shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 3 << 3 << true;
    QTest::newRow("menu key, nothing highlighted") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 0 << 0 << true;
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << 2 << 1 << false;
    QTest::newRow("ctrl+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier) << 2 << 1 << false;
}

void tst_AdvStringGrid::keyboardPopup()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, opens);
    QMenu menu;
    menu.addAction(QStringLiteral("Open"));
    m_grid->SetPopupMenu(&menu);
    Fill(*m_grid, {{"a", "C:\\a"}, {"b", "C:\\b"}, {"c", "C:\\c"}});
    Show();
    // A view that gains the focus may make a cell current on its own, so the highlight is set or
    // cleared afterwards.
    m_grid->setFocus();
    if (row > 0) {
        m_grid->setCurrentIndex(m_grid->model()->index(row - 1, col));
    } else {
        m_grid->setCurrentIndex(QModelIndex());
    }
    QTest::keyClick(m_grid.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (!opens) {
        // Opening may be left to the event loop, so pending events run first; checked at once, a
        // late menu would be missed.
        QCoreApplication::processEvents();
        QVERIFY(!menu.isVisible());
        QVERIFY(m_rightClicks.empty());
        return;
    }
    // A right click on the highlighted cell (the first one when none is),
    // and the popup beside that cell.
    const Click expected = row > 0 ? Click{row, col} : Click{1, 0};
    QCOMPARE(m_rightClicks.size(), size_t(1));
    QCOMPARE(m_rightClicks[0], expected);
    QVERIFY(m_clicks.empty());
    QTRY_VERIFY(menu.isVisible());
    const QRect cell = m_grid->visualRect(m_grid->model()->index(expected.row - 1, expected.col));
    const QPoint cellBottom = m_grid->viewport()->mapToGlobal(cell.bottomLeft());
    // The menu must open at the lower edge of the cell, give or take two pixels, and start within
    // the cell's width.
    QVERIFY(std::abs(menu.pos().y() - cellBottom.y()) <= 2);
    QVERIFY(menu.pos().x() >= cellBottom.x() && menu.pos().x() <= cellBottom.x() + cell.width());
    menu.hide();

    // Not on a disabled grid.
    m_rightClicks.clear();
    m_grid->setEnabled(false);
    // Called directly, because a disabled widget gets no key events: here the method itself has to
    // refuse.
    m_grid->KeyboardPopup();
    QCoreApplication::processEvents();
    QVERIFY(!menu.isVisible());
    QVERIFY(m_rightClicks.empty());
}

void tst_AdvStringGrid::doubleClicks()
{
    std::vector<Click> doubles;
    m_grid->OnDblClickCell = [&](QObject *, int row, int col) { doubles.push_back({row, col}); };
    Fill(*m_grid, {{"b", "C:\\b"}, {"a", "C:\\a"}, {"c", "C:\\c"}});
    Show();
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, CellPos(2, 1));
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, CellPos(2, 1));
    QCOMPARE(doubles, (std::vector<Click>{{2, 1}}));
    QCOMPARE(m_clicks.back(), (Click{2, 1}));   // the press is a click first
    // The right button's double click is no double click.
    QTest::mouseDClick(m_grid->viewport(), Qt::RightButton, {}, CellPos(1, 0));
    QTest::mouseRelease(m_grid->viewport(), Qt::RightButton, {}, CellPos(1, 0));
    QCOMPARE(doubles.size(), size_t(1));
    // On the header the double click's press and release are a click that
    // sorts, and nothing is opened.
    QTest::mouseClick(m_grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, HeaderPos(2));
    QTest::mouseDClick(m_grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, HeaderPos(0));
    QTest::mouseRelease(m_grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, HeaderPos(0));
    QCOMPARE(doubles.size(), size_t(1));
    QCOMPARE(m_clicks.back(), (Click{0, 0}));
    QCOMPARE(m_grid->SortColumn(), 0);
    QCOMPARE(m_grid->SortDirection(), TAdvStringGrid::sdAscending);
    QCOMPARE(Column(*m_grid, 0), std::string("a|b|c"));
}

void tst_AdvStringGrid::disabledGridTakesNoMouse()
{
    QMenu menu;
    menu.addAction(QStringLiteral("Open"));
    m_grid->SetPopupMenu(&menu);
    Fill(*m_grid, {{"b"}, {"a"}});
    Show();
    m_grid->setEnabled(false);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, CellPos(1, 0));
    QTest::mouseClick(m_grid->viewport(), Qt::RightButton, {}, CellPos(1, 0));
    ClickHeader(0);
    QTest::mouseClick(m_grid->horizontalHeader()->viewport(), Qt::RightButton, {}, HeaderPos(0));
    // A menu that was only queued would open here, so the checks below see it.
    QCoreApplication::processEvents();
    QVERIFY(m_clicks.empty());
    QVERIFY(m_rightClicks.empty());
    QVERIFY(!menu.isVisible());
    QCOMPARE(Column(*m_grid, 0), std::string("b|a"));
    QCOMPARE(m_grid->SortDirection(), TAdvStringGrid::sdAscending);

    // It only stops taking input: it looks the same.
    const QImage disabledLook = m_grid->grab().toImage();
    m_grid->setEnabled(true);
    QCOMPARE(m_grid->grab().toImage(), disabledLook);
    ClickHeader(0);
    QCOMPARE(Column(*m_grid, 0), std::string("b|a"));   // File is the sort column: descending
    QCOMPARE(m_grid->SortDirection(), TAdvStringGrid::sdDescending);
    QCOMPARE(m_clicks.size(), size_t(1));
}

void tst_AdvStringGrid::clickHandlerErrorIsShownNotThrown()
{
    std::vector<std::string> shown;
    // Keeps only the third text, the message itself. The hook refers to a local vector, and
    // cleanup takes it away after the test.
    Platform::SetMessageHook([&](const std::string &, const std::string &, const std::string &text) { shown.push_back(text); });
    // Takes the place of init's handler, so m_clicks records nothing in this test.
    m_grid->OnClickCell = [](QObject *, int, int) { throw EConvertError("'x' is not a valid integer value"); };
    Fill(*m_grid, {{"a"}});
    Show();
    // Qt does not support exceptions passing through its event delivery, so the grid has to catch
    // this one before its mouse handling returns.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, CellPos(1, 0));
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0], std::string("'x' is not a valid integer value"));
}

// ---------------------------------------------------------------- columns and tooltips

namespace {

// Sends one mouse event at a point local to w, with the held buttons given by the caller. A drag
// needs them: QHeaderView gives up a resize when a move arrives with no button down.
void SendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    const QPointF local(pos);
    // A move is caused by no button, a press or release by the left one. The held buttons are a
    // separate argument, so a release names the left button while none is held.
    QMouseEvent e(type, local, w->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

void tst_AdvStringGrid::headerBorderDragResizesTheColumn()
{
    Fill(*m_grid, {{"b", "C:\\b"}, {"a", "C:\\a"}});
    Show();
    QHeaderView *h = m_grid->horizontalHeader();
    QWidget *port = h->viewport();
    // The last pixel of File, 0 + 100 - 1 = 99, close enough to the border for the header to take
    // the press as the start of a resize.
    const int border = h->sectionViewportPosition(0) + h->sectionSize(0) - 1;
    const QPoint at(border, h->height() / 2);
    SendMouse(port, QEvent::MouseButtonPress, at, Qt::LeftButton);
    // Both moves are measured from the press, so the second replaces the first: 100 + 40 = 140,
    // not 160.
    SendMouse(port, QEvent::MouseMove, at + QPoint(20, 0), Qt::LeftButton);
    SendMouse(port, QEvent::MouseMove, at + QPoint(40, 0), Qt::LeftButton);
    SendMouse(port, QEvent::MouseButtonRelease, at + QPoint(40, 0), Qt::NoButton);
    QCOMPARE(m_grid->columnWidth(0), 140);
    QCOMPARE(m_grid->columnWidth(1), 346);
    // A drag on a border is no click on the header: nothing fired, nothing sorted.
    QVERIFY(m_clicks.empty());
    QCOMPARE(m_grid->Cells(0, 1), std::string("b"));
    QCOMPARE(m_grid->SortDirection(), TAdvStringGrid::sdAscending);
    // The middle of a header cell still clicks and sorts.
    ClickHeader(0);
    QCOMPARE(m_clicks.size(), size_t(1));
    QCOMPARE(m_grid->Cells(0, 1), std::string("b"));  // File was the sort column: now descending
    QCOMPARE(m_grid->SortDirection(), TAdvStringGrid::sdDescending);
    // The width the user gave stays through a reset of the rows (a new search).
    m_grid->SetFixedRows(0);
    m_grid->SetFixedRows(1);
    m_grid->DeleteRows(1, m_grid->RowCount() - 1);
    QCOMPARE(m_grid->columnWidth(0), 140);
}

void tst_AdvStringGrid::cutCellsShowTheirTextAsTooltip()
{
    const std::string longName = "a file name far too long for the hundred pixels of its column.txt";
    Fill(*m_grid, {{longName, "C:\\x", "1", "d"}, {"a", "C:\\a", "1", "d"}});
    Show();
    const QModelIndex cut = m_grid->model()->index(0, 0);
    const QModelIndex whole = m_grid->model()->index(1, 0);
    // CellToolTip returns the text only when the cell is too narrow for it. "a" and the short path
    // fit and give an empty string.
    QCOMPARE(m_grid->CellToolTip(cut), QString::fromStdString(longName));
    QVERIFY(m_grid->CellToolTip(whole).isEmpty());
    QVERIFY(m_grid->CellToolTip(m_grid->model()->index(1, 1)).isEmpty());

    // Hovering shows it; a cell that fits shows none.
    const QPoint cutPos = m_grid->visualRect(cut).center();
    // Qt asks for a tooltip by sending this event to the viewport. Sending it here avoids waiting
    // for the hover delay.
    QHelpEvent help(QEvent::ToolTip, cutPos, m_grid->viewport()->mapToGlobal(cutPos));
    QApplication::sendEvent(m_grid->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), QString::fromStdString(longName));
    const QPoint wholePos = m_grid->visualRect(whole).center();
    QHelpEvent none(QEvent::ToolTip, wholePos, m_grid->viewport()->mapToGlobal(wholePos));
    QApplication::sendEvent(m_grid->viewport(), &none);
    // Qt hides a tooltip after a short delay, so the check is repeated until it is gone.
    QTRY_VERIFY(!QToolTip::isVisible());

    // Widened enough, the cell is whole and shows no tooltip.
    m_grid->setColumnWidth(0, 600);
    QVERIFY(m_grid->CellToolTip(cut).isEmpty());
}

void tst_AdvStringGrid::fullPathKeepsItsEndVisible()
{
    // Two long paths that differ only at their end: elided in the middle,
    // the Fullpath cells look different; File cells are cut and look alike.
    const std::string folder = "C:\\" + std::string(120, 'w') + "\\";
    Fill(*m_grid, {{"first", "C:\\first"},  // may hold the focus frame
                   {std::string(60, 'w') + "one", folder + "one.txt"},
                   {std::string(60, 'w') + "two", folder + "two.txt"}});
    Show();
    // The picture of one cell, for comparing cells with each other. It takes a view row, so 1 and
    // 2 are the two long paths.
    auto look = [this](int viewRow, int col) {
        const QRect r = m_grid->visualRect(m_grid->model()->index(viewRow, col));
        return m_grid->viewport()->grab(r).toImage();
    };
    // The folder is too long for the column, so only the kept end, "one.txt" or "two.txt", can
    // make these pictures differ.
    QVERIFY(look(1, 1) != look(2, 1));
    // Sixty wide letters overrun the 100 pixels of File, and the differing ends lie past the cut.
    QCOMPARE(look(1, 0), look(2, 0));
    QVERIFY(!m_grid->CellToolTip(m_grid->model()->index(1, 1)).isEmpty());
}

// Creates the application object that widgets need, then runs the private slots. The moc file is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_AdvStringGrid)
#include "tst_AdvStringGrid.moc"
