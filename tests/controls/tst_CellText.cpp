// Readable Size and Date cells: the binary units, the texts left alone, and
// the value a Date cell with a time of day sorts by.
#include "controls/CellText.h"
#include "platform/DateTime.h"

#include <QtTest>

// Each test runs once per row of its _data function. The date formats are process-wide state, so
// the set-up fixes them and the clean-up resets them.
class tst_CellText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void humanSize_data();
    void humanSize();
    void humanSizeCell_data();
    void humanSizeCell();
    void dateCellValue_data();
    void dateCellValue();
};

void tst_CellText::initTestCase()
{
    Platform::SetDateFormats("%m/%d/%Y", "%H:%M:%S");
}

void tst_CellText::cleanupTestCase()
{
    Platform::SetDateFormats("", "");
}

void tst_CellText::humanSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0 B";
    QTest::newRow("below a KiB") << qint64(1023) << "1023 B";
    QTest::newRow("one KiB") << qint64(1024) << "1.0 KiB";
    QTest::newRow("a KiB and a half") << qint64(1536) << "1.5 KiB";
    // 1076 / 1024 is 1.0508, just past the middle between 1.0 and 1.1; 1075 would give 1.0498 and
    // stay at 1.0.
    QTest::newRow("rounds half up") << qint64(1024 + 52) << "1.1 KiB";
    // 1048575 / 1024 is 1023.999, which one decimal would show as 1024.0 KiB, so the unit must be
    // chosen with the rounding in mind.
    QTest::newRow("just below a MiB rounds into MiB") << qint64(1024 * 1024 - 1) << "1.0 MiB";
    // 1048474 / 1024 is 1023.9004, the other side of that edge: it rounds to 1023.9 and keeps its
    // unit.
    QTest::newRow("1023.9 KiB stays") << qint64(1048474) << "1023.9 KiB";
    QTest::newRow("one and a half MiB") << qint64(1572864) << "1.5 MiB";
    // The cast comes before the shift because 5 << 30 does not fit an int.
    QTest::newRow("GiB") << (qint64(5) << 30) << "5.0 GiB";
    QTest::newRow("TiB") << (qint64(3) << 40) << "3.0 TiB";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "8.0 EiB";
}

void tst_CellText::humanSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(CellText::HumanSize(bytes)), text);
}

// Only a plain count is rewritten; other cells must come back exactly as they were. The last row
// has 22 digits, more than the 19 a qint64 can hold.
void tst_CellText::humanSizeCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    QTest::newRow("byte count") << "1536" << "1.5 KiB";
    QTest::newRow("not measured") << "-1" << "-1";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("placeholder") << "*" << "*";
    QTest::newRow("not digits") << "12a" << "12a";
    QTest::newRow("too long to be a count") << "1234567890123456789012" << "1234567890123456789012";
}

void tst_CellText::humanSizeCell()
{
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(CellText::HumanSizeCell(cell.toStdString())), shown);
}

void tst_CellText::dateCellValue_data()
{
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("value");
    // Values count in days, with the time as a fraction: 14:26:25 is 51985 of 86400 seconds, about
    // 0.6017 on top of the day.
    const double day = EncodeDate(2020, 5, 10);
    QTest::newRow("date alone") << "%H:%M:%S" << "05/10/2020" << true << day;
    QTest::newRow("date and time") << "%H:%M:%S" << "05/10/2020 14:26:25" << true
                                   << day + EncodeTime(14, 26, 25);
    QTest::newRow("twelve-hour time") << "%I:%M:%S %p" << "05/10/2020 02:26:25 PM" << true
                                      << day + EncodeTime(14, 26, 25);
    QTest::newRow("a time that is none") << "%H:%M:%S" << "05/10/2020 25:00:00" << false << 0.0;
    QTest::newRow("trailing words") << "%H:%M:%S" << "05/10/2020 14:26:25 x" << false << 0.0;
    QTest::newRow("empty") << "%H:%M:%S" << "" << false << 0.0;
    QTest::newRow("no date") << "%H:%M:%S" << "14:26:25" << false << 0.0;
}

void tst_CellText::dateCellValue()
{
    QFETCH(QString, longTime);
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(double, value);
    // Set anew for each row, as the format of the row before would otherwise still apply.
    Platform::SetDateFormats("%m/%d/%Y", longTime.toStdString());
    double got = -1;
    QCOMPARE(CellText::DateCellValue(text.toStdString(), got), readable);
    // For unreadable text only the result is checked; the 0.0 in those rows is never compared.
    if (readable) {
        QVERIFY(qAbs(got - value) < 1e-9);
        // What DateAndTime writes reads back to the same second.
        QCOMPARE(QString::fromStdString(CellText::DateAndTime(value)).isEmpty(), false);
        double back = -1;
        QVERIFY(CellText::DateCellValue(CellText::DateAndTime(value), back));
        // The text carries whole seconds, so the round trip may differ by less than half a second,
        // written here as a fraction of a day.
        QVERIFY(qAbs(back - value) < 1.0 / 86400 / 2);
    }
}

QTEST_MAIN(tst_CellText)
#include "tst_CellText.moc"
