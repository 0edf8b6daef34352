/*
 * Checks a grid row that packs its cell texts into one block, by comparing what Cell returns with
 * what Assign and SetCell were given and by counting the block's bytes through BlockSize. The two
 * data-driven tests take their inputs from the _data method of the same name, which Qt Test runs
 * first. The other two pin down the storage cost: a name that ends the path is not stored twice,
 * and a row of blank texts takes no block.
 */
#include "controls/GridRow.h"

#include <QtTest>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

std::string Repeat(char c, size_t n)
{
    return std::string(n, c);
}

} // namespace

// Lets addColumn and QFETCH carry a whole list of texts as one value.
Q_DECLARE_METATYPE(Texts)

class tst_GridRow : public QObject
{
    Q_OBJECT

private slots:
    void assignKeepsEveryText_data();
    void assignKeepsEveryText();
    void setCellRebuildsFromItsOwnTexts_data();
    void setCellRebuildsFromItsOwnTexts();
    void fileNameSharesThePathsBytes();
    void blankRowHasNoBlock();
};

void tst_GridRow::assignKeepsEveryText_data()
{
    QTest::addColumn<Texts>("texts");

    QTest::newRow("typical") << Texts{"a.txt", "C:\\dir\\a.txt", "1234", "12/15/2026"};
    QTest::newRow("name not at the path's end") << Texts{"a.txt", "C:\\a.txt.bak", "1", "x"};
    QTest::newRow("name is the whole path") << Texts{"a.txt", "a.txt", "", ""};
    QTest::newRow("name longer than path") << Texts{"long name", "name", "", ""};
    QTest::newRow("empty name, path set") << Texts{"", "C:\\x", "0", ""};
    QTest::newRow("only the last cell") << Texts{"", "", "", "d"};
    QTest::newRow("fewer texts than cells") << Texts{"a", "b"};
    QTest::newRow("more texts than cells") << Texts{"a", "b", "c", "d", "e", "ignored"};
    // The lengths are spelled out because a string built from the bare literal would end at the
    // NUL. The name is still the path's last three bytes.
    QTest::newRow("NUL bytes") << Texts{std::string("a\0b", 3), std::string("x\\a\0b", 5), "", ""};
    QTest::newRow("lengths 127 and 128") << Texts{Repeat('n', 127), Repeat('p', 128), "", ""};
    // The path is 16383 + 1 = 16384 characters long and ends with the name "z", so a shared name
    // meets a long length.
    QTest::newRow("length 16384") << Texts{"z", Repeat('p', 16383) + "z", Repeat('s', 16384), "d"};
    QTest::newRow("long shared name") << Texts{Repeat('n', 300), "C:\\" + Repeat('n', 300), "", ""};
}

void tst_GridRow::assignKeepsEveryText()
{
    QFETCH(Texts, texts);
    TGridRow row;
    row.Assign(texts);
    // Cells past the given texts must read as empty: with {"a", "b"} that is cell 2 onwards.
    // Surplus texts are not compared, as the loop ends at kCols.
    for (int c = 0; c < TGridRow::kCols; ++c) {
        const std::string want = c < int(texts.size()) ? texts[size_t(c)] : std::string();
        QCOMPARE(std::string(row.Cell(c)), want);
    }
    QVERIFY(row.Cell(-1).empty());
    QVERIFY(row.Cell(TGridRow::kCols).empty());

    // Moved rows keep their texts.
    TGridRow moved(std::move(row));
    QCOMPARE(std::string(moved.Cell(1)), texts.size() > 1 ? texts[1] : std::string());
}

void tst_GridRow::setCellRebuildsFromItsOwnTexts_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("fromCol");

    for (int col = 0; col < TGridRow::kCols; ++col) {
        for (int from = 0; from < TGridRow::kCols; ++from) {
            QTest::addRow("cell %d from cell %d", col, from) << col << from;
        }
    }
}

void tst_GridRow::setCellRebuildsFromItsOwnTexts()
{
    QFETCH(int, col);
    QFETCH(int, fromCol);
    // The name is the path's tail, so replacing either one with another text must leave the other
    // intact.
    const Texts texts{"b.doc", "D:\\x\\b.doc", Repeat('9', 200), "01/02/2003", "17"};
    TGridRow row;
    row.Assign(texts);
    // The new text is a view into the row's own block.
    row.SetCell(col, row.Cell(fromCol));
    for (int c = 0; c < TGridRow::kCols; ++c) {
        const std::string want = c == col ? texts[size_t(fromCol)] : texts[size_t(c)];
        QCOMPARE(std::string(row.Cell(c)), want);
    }
    row.SetCell(col, "");
    QVERIFY(row.Cell(col).empty());
}

void tst_GridRow::fileNameSharesThePathsBytes()
{
    // A result row's name is the end of its path: stored once, the row is
    // no bigger than its other texts and one byte per short length.
    const std::string name = "report-2026.txt";
    const std::string path = "C:\\home\\user\\documents\\" + name;
    TGridRow row;
    // 5 + 38 + 4 + 10 = 57 bytes, with the name's 15 counted only as part of the path.
    row.Assign({name, path, "1234", "12/15/2026"});
    // Five lengths: the four columns and the window's Hits column.
    QCOMPARE(row.BlockSize(), size_t(5 + path.size() + 4 + 10));
    // Pointers compared as such: QCOMPARE would compare the texts as C strings.
    QVERIFY(row.Cell(1).data() + path.size() - name.size() == row.Cell(0).data());

    TGridRow other;
    // "x.txt" does not end this path, so its 5 bytes come on top: 62 in all.
    other.Assign({"x.txt", path, "1234", "12/15/2026"});
    QCOMPARE(other.BlockSize(), size_t(5 + 5 + path.size() + 4 + 10));
}

void tst_GridRow::blankRowHasNoBlock()
{
    TGridRow row;
    QCOMPARE(row.BlockSize(), size_t(0));
    row.Assign({"", "", "", ""});
    QCOMPARE(row.BlockSize(), size_t(0));
    row.SetCell(2, "s");
    // Five lengths plus the one byte of "s".
    QCOMPARE(row.BlockSize(), size_t(6));
    row.Clear();
    QVERIFY(row.Cell(2).empty());
}

QTEST_MAIN(tst_GridRow)
#include "tst_GridRow.moc"
