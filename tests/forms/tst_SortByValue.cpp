// Sorting the results grid: Size by byte count and Date by day, through the
// toolbar, the menu and the header alike; the other columns by their bytes.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/DateTime.h"

#include <QAction>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace MainWindowFixture;

// Qt Test runs init() and cleanup() around each data row, so a sort column or direction left by
// one row cannot reach the next. The expected orders rely on this, since the first click on a
// fresh form decides the direction.
class tst_SortByValue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sortTable_data();
    void sortTable();
    void nameTiesGoBySizeValue();
    void equalDatesKeepTheirOrder();
    void cellValues_data();
    void cellValues();

private:
    // Data rows n0, n1, ... with the given texts in column col.
    void Fill(int col, const QStringList &texts);
    QStringList Column(int col) const;

    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    TForm1 *f = nullptr;
};

void tst_SortByValue::initTestCase()
{
    PinDateFormats();
}

// The form set must exist before f is read, because f is a plain copy of the global Form1. The two
// enabling calls matter too: Qt ignores click() on a disabled button and trigger() on a disabled
// action, so a toolbar or menu sort would leave the rows untouched.
void tst_SortByValue::init()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    f->SetResultCommandsEnabled(true);
    f->AdvStringGrid1->setEnabled(true);
}

// sortTable() changes the date formats for the whole process, so they are pinned again here for
// the next test. The forms go before the tree, and f is cleared because it would otherwise dangle.
void tst_SortByValue::cleanup()
{
    m_forms.reset();
    m_tree.reset();
    PinDateFormats();
    f = nullptr;
}

// Row 0 is the header, so n texts need n + 1 grid rows. The other cells get plausible values, with
// today's date written in the current format; a test that wants another format must set it before
// calling this. With col 0 the given texts replace the names n0, n1 and so on.
void tst_SortByValue::Fill(int col, const QStringList &texts)
{
    TAdvStringGrid *grid = f->AdvStringGrid1;
    grid->SetRowCount(int(texts.size()) + 1);
    for (int i = 0; i < int(texts.size()); ++i) {
        std::vector<std::string> row{"n" + std::to_string(i), "C:\\n" + std::to_string(i), "1",
                                     DateToStr(Date())};
        row[size_t(col)] = texts[i].toStdString();
        grid->AssignRow(i + 1, row);
    }
}

// Reads from row 1 to skip the header, top to bottom, so the list is the order the user sees.
QStringList tst_SortByValue::Column(int col) const
{
    QStringList texts;
    for (int r = 1; r < f->AdvStringGrid1->RowCount(); ++r) {
        texts << QString::fromStdString(f->AdvStringGrid1->Cells(col, r));
    }
    return texts;
}

void tst_SortByValue::sortTable_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");

    const QString mdy = QStringLiteral("%m/%d/%Y");
    const QString dmy = QStringLiteral("%d/%m/%Y");
    // The first header click on Size sorts ascending; a second descending.
    QTest::newRow("sizes of different lengths, header")
        << mdy << 2 << QStringList{"114", "35", "9", "1000000", "0", "35"} << "header"
        << QStringList{"0", "9", "35", "35", "114", "1000000"};
    QTest::newRow("sizes, header twice")
        << mdy << 2 << QStringList{"114", "35", "9", "1000000"} << "header twice"
        << QStringList{"1000000", "114", "35", "9"};
    QTest::newRow("sizes beyond 4 GiB and a vanished file")
        << mdy << 2 << QStringList{"4294967296", "-1", "4294967295", "10000000000"} << "header"
        << QStringList{"-1", "4294967295", "4294967296", "10000000000"};
    // A file gone before its size was read shows -1: below every size, even
    // the empty files' and the smallest.
    QTest::newRow("a vanished file and empty files")
        << mdy << 2 << QStringList{"0", "-1", "12", "0", "1", "2"} << "header"
        << QStringList{"-1", "0", "0", "1", "2", "12"};
    QTest::newRow("a vanished file and empty files, header twice")
        << mdy << 2 << QStringList{"0", "-1", "12", "0", "1", "2"} << "header twice"
        << QStringList{"12", "2", "1", "0", "0", "-1"};
    // The first toolbar or menu sort after start-up sorts descending.
    QTest::newRow("day-first across years, toolbar")
        << dmy << 3 << QStringList{"31/12/2021", "16/12/2026", "01/01/2022", "15/06/2021"} << "toolbar"
        << QStringList{"16/12/2026", "01/01/2022", "31/12/2021", "15/06/2021"};
    QTest::newRow("day-first across years, menu")
        << dmy << 3 << QStringList{"31/12/2021", "16/12/2026", "01/01/2022"} << "menu"
        << QStringList{"16/12/2026", "01/01/2022", "31/12/2021"};
    QTest::newRow("month-first across years, toolbar twice")
        << mdy << 3 << QStringList{"12/31/2021", "12/16/2026", "01/01/2022", "06/15/2021"}
        << "toolbar twice" << QStringList{"06/15/2021", "12/31/2021", "01/01/2022", "12/16/2026"};
    QTest::newRow("month-first across years, header")
        << mdy << 3 << QStringList{"12/31/2021", "12/16/2026", "01/01/2022"} << "header"
        << QStringList{"12/31/2021", "01/01/2022", "12/16/2026"};
    QTest::newRow("two-digit years around the century")
        << QStringLiteral("%d.%m.%y") << 3 << QStringList{"31.12.68", "01.01.70", "15.03.99"}
        << "header" << QStringList{"01.01.70", "15.03.99", "31.12.68"};
    QTest::newRow("a text that is no date goes last")
        << dmy << 3 << QStringList{"16/12/2026", "?", "01/01/2021"} << "header"
        << QStringList{"01/01/2021", "16/12/2026", "?"};
    // File and Fullpath keep their byte order.
    QTest::newRow("names by bytes")
        << mdy << 0 << QStringList{"a9", "B", "a10", "b"} << "toolbar"
        << QStringList{"b", "a9", "a10", "B"};
}

void tst_SortByValue::sortTable()
{
    QFETCH(QString, dateFormat);
    QFETCH(int, column);
    QFETCH(QStringList, texts);
    QFETCH(QString, command);
    QFETCH(QStringList, expected);

    // Has to come before Fill(), which formats today's date, and before the sort, which reads the
    // cells in the same format.
    Platform::SetDateFormats(dateFormat.toStdString(), "%H:%M:%S");
    Fill(column, texts);
    TAdvStringGrid *grid = f->AdvStringGrid1;
    // Only the name and date commands are chosen here. The Size rows go through the header, so for
    // them the button and action stay unused.
    QToolButton *button = column == 0 ? f->ToolbarButton974 : f->ToolbarButton977;
    QAction *item = column == 0 ? f->byname1 : f->Sortbydate1;
    // The command text carries two things: how it starts picks the route, and a trailing "twice"
    // repeats it to flip the direction.
    const int times = command.endsWith(QLatin1String("twice")) ? 2 : 1;
    for (int i = 0; i < times; ++i) {
        if (command.startsWith(QLatin1String("toolbar"))) {
            button->click();
        } else if (command.startsWith(QLatin1String("menu"))) {
            item->trigger();
        } else {
            grid->HeaderClickSort(column);
        }
    }
    QCOMPARE(Column(column), expected);
}

void tst_SortByValue::nameTiesGoBySizeValue()
{
    // A header click on File orders equal names by Fullpath, then by Size:
    // by the byte count, in the same direction.
    TAdvStringGrid *grid = f->AdvStringGrid1;
    grid->SetRowCount(4);
    grid->AssignRow(1, {"a", "C:\\a", "20", "01/01/2020"});
    grid->AssignRow(2, {"a", "C:\\a", "100", "01/01/2020"});
    grid->AssignRow(3, {"a", "C:\\a", "3", "01/01/2020"});
    grid->HeaderClickSort(0);  // File is the sort column at start: descending
    // Names and paths are equal, so Size alone decides. By bytes, descending would read 3, 20,
    // 100, the reverse of what is expected.
    QCOMPARE(Column(2), (QStringList{"100", "20", "3"}));
    grid->HeaderClickSort(0);
    QCOMPARE(Column(2), (QStringList{"3", "20", "100"}));
}

void tst_SortByValue::equalDatesKeepTheirOrder()
{
    // The toolbar sort is stable: rows of one day keep their order either way.
    Fill(3, {"01/02/2020", "01/01/2020", "01/02/2020", "01/01/2020"});
    f->ToolbarButton977->click();
    // n0 and n2 share the later day, n1 and n3 the earlier. Making the ascending order by
    // reversing this list would give n3, n1, n2, n0 and fail the second check.
    QCOMPARE(Column(0), (QStringList{"n0", "n2", "n1", "n3"}));
    f->ToolbarButton977->click();
    QCOMPARE(Column(0), (QStringList{"n1", "n3", "n0", "n2"}));
}

void tst_SortByValue::cellValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isSize");
    QTest::addColumn<double>("value");  // NaN: no value
    // NaN marks rows where the parser must return false; it cannot clash with a real size or date,
    // not even with 0 or -1.
    const double none = std::nan("");
    QTest::newRow("size") << "1234" << true << 1234.0;
    QTest::newRow("size zero") << "0" << true << 0.0;
    QTest::newRow("vanished file") << "-1" << true << -1.0;
    QTest::newRow("size with a blank") << "12 3" << true << none;
    QTest::newRow("empty size") << "" << true << none;
    QTest::newRow("bare minus") << "-" << true << none;
    // Read month first under the pinned format, which is why the next row, with 31 in the month's
    // place, is no date.
    QTest::newRow("date") << "12/31/2021" << false << EncodeDate(2021, 12, 31);
    QTest::newRow("not a date") << "31/12/2021" << false << none;
    QTest::newRow("empty date") << "" << false << none;
}

void tst_SortByValue::cellValues()
{
    QFETCH(QString, text);
    QFETCH(bool, isSize);
    QFETCH(double, value);
    // No row expects this start value, so a parser that returns true without writing its result
    // fails the comparison. NaN never equals itself, hence the test with isnan() rather than a
    // direct comparison.
    double got = -12345;
    const std::string bytes = text.toStdString();
    const bool has = isSize ? SizeCellValue(bytes, got) : DateCellValue(bytes, got);
    QCOMPARE(has, !std::isnan(value));
    if (has) {
        QCOMPARE(got, value);
    }
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included here, after
// the class.
QTEST_MAIN(tst_SortByValue)
#include "tst_SortByValue.moc"
