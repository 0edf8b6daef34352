/*
 * Checks the conversions between day-count values, calendar fields and text, and the date and time
 * formats that the text side depends on. A value counts days from 30 December 1899 and carries the
 * time of day as its fraction. The formats are state shared by the whole process: a test sets them
 * first, converts, and compares, and they are reset after it. Slots ending in _data fill a table
 * whose rows the slot of the same name then fetches one at a time.
 */
#include "platform/DateTime.h"
#include "platform/Errors.h"

#include <QtTest>

#include <cstdlib>
#include <ctime>
#include <string>

class tst_DateTime : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row as well as after each plain test, including one that
    // failed, so a format set by one row cannot leak into the next.
    void cleanup() { Platform::SetDateFormats("", ""); }

    void encodeDecode_data();
    void encodeDecode();
    void encodeRejects();
    void strToDate_data();
    void strToDate();
    void dateRoundTrip_data();
    void dateRoundTrip();
    void timeToStr_data();
    void timeToStr();
    void localeFormats();
    void unixToDateTime();
    void corruptValues();
};

void tst_DateTime::encodeDecode_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<double>("serial");

    QTest::newRow("day zero") << 1899 << 12 << 30 << 0.0;
    QTest::newRow("1900-01-01") << 1900 << 1 << 1 << 2.0;
    QTest::newRow("before zero") << 1899 << 12 << 29 << -1.0;
    QTest::newRow("1970") << 1970 << 1 << 1 << 25569.0;
    QTest::newRow("2000") << 2000 << 1 << 1 << 36526.0;
    // 1 January 2000 is 36526; 31 days of January and 28 more days give 36585.
    QTest::newRow("leap day 2000") << 2000 << 2 << 29 << 36585.0;
    // 108 years from 2000 make 36526 + 108 * 365 + 26 leap days = 75972 for 1 January 2108, and
    // this is the day before. 2100 is no leap year, hence 26 and not 27.
    QTest::newRow("2107") << 2107 << 12 << 31 << 75971.0;
}

void tst_DateTime::encodeDecode()
{
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(double, serial);
    QCOMPARE(EncodeDate(y, m, d), serial);
    int yy = 0, mm = 0, dd = 0;
    // Three quarters of a day must not change the date, also below zero: for 29 December 1899 the
    // value is -1 + 0.75 = -0.25, which has to round down to -1. Cutting off the fraction would
    // give 0, the day after.
    DecodeDate(serial + 0.75, yy, mm, dd);
    QCOMPARE(yy, y);
    QCOMPARE(mm, m);
    QCOMPARE(dd, d);
}

void tst_DateTime::encodeRejects()
{
    QVERIFY_THROWS_EXCEPTION(EConvertError, EncodeDate(2001, 2, 29));
    QVERIFY_THROWS_EXCEPTION(EConvertError, EncodeDate(2000, 13, 1));
    QVERIFY_THROWS_EXCEPTION(EConvertError, EncodeDate(2000, 4, 31));
    // Hour 24 is refused rather than carried over into the next day as 1.0.
    QVERIFY_THROWS_EXCEPTION(EConvertError, EncodeTime(24, 0, 0));
    QCOMPARE(EncodeTime(12, 0, 0), 0.5);
    QCOMPARE(EncodeTime(6, 0, 0, 0), 0.25);
}

void tst_DateTime::strToDate_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("y");  // 0: not a date
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");

    const QByteArray us = "%m/%d/%y";
    QTest::newRow("us") << us << QByteArray("02/03/98") << 1998 << 2 << 3;
    // Two-digit years turn over between 68 and 69: 69 to 99 belong to the 1900s, 00 to 68 to the
    // 2000s. This row and the next sit on either side of that edge.
    QTest::newRow("us 69 is 1969") << us << QByteArray("12/31/69") << 1969 << 12 << 31;
    QTest::newRow("us 68 is 2068") << us << QByteArray("01/01/68") << 2068 << 1 << 1;
    QTest::newRow("us 00 is 2000") << us << QByteArray("02/29/00") << 2000 << 2 << 29;
    QTest::newRow("us single digits") << us << QByteArray("2/3/98") << 1998 << 2 << 3;
    QTest::newRow("us trailing blank") << us << QByteArray("02/03/98 ") << 1998 << 2 << 3;
    QTest::newRow("us garbage") << us << QByteArray("garbage") << 0 << 0 << 0;
    QTest::newRow("us empty") << us << QByteArray("") << 0 << 0 << 0;
    QTest::newRow("us trailing junk") << us << QByteArray("02/03/98x") << 0 << 0 << 0;
    // Blanks after the date are accepted, but only if nothing else follows them.
    QTest::newRow("us trailing number") << us << QByteArray("02/03/98 12") << 0 << 0 << 0;
    QTest::newRow("us missing year") << us << QByteArray("02/03") << 0 << 0 << 0;
    QTest::newRow("us wrong separator") << us << QByteArray("02-03-98") << 0 << 0 << 0;
    QTest::newRow("us month 13") << us << QByteArray("13/01/98") << 0 << 0 << 0;
    QTest::newRow("us feb 30") << us << QByteArray("02/30/98") << 0 << 0 << 0;
    QTest::newRow("us feb 29 non-leap") << us << QByteArray("02/29/01") << 0 << 0 << 0;

    const QByteArray de = "%d.%m.%Y";
    QTest::newRow("de") << de << QByteArray("03.02.1998") << 1998 << 2 << 3;
    QTest::newRow("de 2107") << de << QByteArray("31.12.2107") << 2107 << 12 << 31;
    QTest::newRow("de 1850") << de << QByteArray("01.06.1850") << 1850 << 6 << 1;
    QTest::newRow("de leap 2000") << de << QByteArray("29.02.2000") << 2000 << 2 << 29;
    // A year divisible by 100 is a leap year only if 400 divides it too, so 1900 has no 29
    // February while 2000 in the row above does.
    QTest::newRow("de leap 1900 no") << de << QByteArray("29.02.1900") << 0 << 0 << 0;
    QTest::newRow("de us text") << de << QByteArray("02/03/98") << 0 << 0 << 0;

    const QByteArray iso = "%Y-%m-%d";
    QTest::newRow("iso") << iso << QByteArray("2024-07-09") << 2024 << 7 << 9;
    QTest::newRow("iso junk") << iso << QByteArray("2024-07-09T00") << 0 << 0 << 0;
}

void tst_DateTime::strToDate()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, text);
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    Platform::SetDateFormats(format.toStdString(), "%H:%M:%S");
    const std::string t = text.toStdString();
    // Year 0 marks a text that must be refused; such a row never reaches EncodeDate, which would
    // itself throw on 0/0/0.
    if (y) {
        QCOMPARE(StrToDate(t), EncodeDate(y, m, d));
        return;
    }
    try {
        StrToDate(t);
        // Reached only if StrToDate accepted the text. QFAIL records the failure and leaves the
        // slot.
        QFAIL("no error");
    } catch (const EConvertError &e) {
        // The message quotes the text exactly as it was given, for example '02/30/98' is not a
        // valid date.
        QCOMPARE(std::string(e.what()), "'" + t + "' is not a valid date");
    }
}

void tst_DateTime::dateRoundTrip_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("y");
    QTest::addColumn<QByteArray>("text");

    // A text always reads back to the day it shows: a 1998 file stays in 1998.
    QTest::newRow("us 1998") << QByteArray("%m/%d/%y") << 1998 << QByteArray("07/04/98");
    QTest::newRow("us 1970") << QByteArray("%m/%d/%y") << 1970 << QByteArray("07/04/70");
    QTest::newRow("us 2024") << QByteArray("%m/%d/%y") << 2024 << QByteArray("07/04/24");
    // 2068 is the last year that "%y" can bring back; 2069 would show as 69 and read as 1969.
    QTest::newRow("us 2068") << QByteArray("%m/%d/%y") << 2068 << QByteArray("07/04/68");
    QTest::newRow("en_US 1975") << QByteArray("%m/%d/%Y") << 1975 << QByteArray("07/04/1975");
    QTest::newRow("de 1960") << QByteArray("%d.%m.%Y") << 1960 << QByteArray("04.07.1960");
    QTest::newRow("de 2120") << QByteArray("%d.%m.%Y") << 2120 << QByteArray("04.07.2120");
    QTest::newRow("month name") << QByteArray("%d %b %Y") << 2003 << QByteArray("04 Jul 2003");
}

void tst_DateTime::dateRoundTrip()
{
    QFETCH(QByteArray, format);
    QFETCH(int, y);
    QFETCH(QByteArray, text);
    Platform::SetDateFormats(format.toStdString(), "%H:%M:%S");
    // The time of day is not shown and the day is not moved by it.
    const TDateTime dt = EncodeDate(y, 7, 4) + 0.9;
    // 0.9 of a day is 21:36, so rounding the value to the nearest day would show 5 July instead of
    // the 4th.
    QCOMPARE(QByteArray::fromStdString(DateToStr(dt)), text);
    QCOMPARE(StrToDate(DateToStr(dt)), EncodeDate(y, 7, 4));
}

void tst_DateTime::timeToStr_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("24h") << QByteArray("%H:%M:%S") << EncodeTime(13, 5, 9) << QByteArray("13:05:09");
    QTest::newRow("midnight") << QByteArray("%H:%M:%S") << 0.0 << QByteArray("00:00:00");
    QTest::newRow("date part ignored") << QByteArray("%H:%M:%S") << 36526.0 + EncodeTime(1, 2, 3)
                                       << QByteArray("01:02:03");
    // Whole days drop out of a span: one day and 42 seconds shows just the 42 seconds.
    QTest::newRow("span over a day") << QByteArray("%H:%M:%S") << 1.0 + EncodeTime(0, 0, 42)
                                     << QByteArray("00:00:42");
    // 1e-10 of a day is 8.64 microseconds, so the value is about 4.999009 s. Seconds are cut off,
    // not rounded, and the text stays at 4.
    QTest::newRow("rounding up to a second") << QByteArray("%H:%M:%S")
                                             << EncodeTime(0, 0, 4, 999) + 1e-10
                                             << QByteArray("00:00:04");
    // A 12-hour clock has no hour 0: the first hour after midnight shows as 12 AM.
    QTest::newRow("12h short run") << QByteArray("%I:%M:%S %p") << EncodeTime(0, 0, 5)
                                   << QByteArray("12:00:05 AM");
    QTest::newRow("12h afternoon") << QByteArray("%I:%M:%S %p") << EncodeTime(13, 0, 0)
                                   << QByteArray("01:00:00 PM");
    QTest::newRow("12h noon") << QByteArray("%r") << EncodeTime(12, 30, 0)
                              << QByteArray("12:30:00 PM");
}

void tst_DateTime::timeToStr()
{
    QFETCH(QByteArray, format);
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    // The date format is the same for all rows, so only the time format and the value vary.
    Platform::SetDateFormats("%m/%d/%y", format.toStdString());
    QCOMPARE(QByteArray::fromStdString(TimeToStr(value)), text);
}

void tst_DateTime::localeFormats()
{
    // CTest runs under C.UTF-8, whose "%m/%d/%y" is taken with a four-digit
    // year so that every date text reads back to its own day.
    Platform::InitLocale();
    QCOMPARE(Platform::ShortDateFormat(), std::string("%m/%d/%Y"));
    QCOMPARE(Platform::LongTimeFormat(), std::string("%H:%M:%S"));
    // A format set explicitly is given back unchanged, here even a time without seconds.
    Platform::SetDateFormats("%d.%m.%Y", "%H.%M");
    QCOMPARE(Platform::ShortDateFormat(), std::string("%d.%m.%Y"));
    QCOMPARE(Platform::LongTimeFormat(), std::string("%H.%M"));
    Platform::SetDateFormats("", "");
    QCOMPARE(Platform::ShortDateFormat(), std::string("%m/%d/%Y"));

    // Days a two-digit year would move by a century read back to themselves.
    for (const TDateTime day : {EncodeDate(1960, 6, 15), EncodeDate(2080, 1, 2), EncodeDate(1998, 12, 31)}) {
        // With "%y", 1960 would show as 60 and read back as 2060, and 2080 would show as 80 and
        // read back as 1980. 1998 would survive either way.
        QCOMPARE(StrToDate(DateToStr(day)), day);
    }

    // Today reads back to today.
    const TDateTime today = Date();
    QCOMPARE(StrToDate(DateToStr(Now())), today);
    // Now() is read afresh here and may already lie past midnight; 0.0001 of a day allows for 8.64
    // seconds.
    QVERIFY(Now() >= today && Now() < today + 1.0001);
}

void tst_DateTime::unixToDateTime()
{
    const char *old = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv. From here on the
    // pointer only tells whether TZ was set at all, so that an unset variable is unset again at
    // the end.
    const std::string saved = old ? old : "";
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    QCOMPARE(UnixToDateTime(0), 25569.0);
    // One and a half days after the epoch: 25569 + 1.5.
    QCOMPARE(UnixToDateTime(86400 + 43200), 25570.5);
    // POSIX TZ: two hours east of UTC.
    ::setenv("TZ", "XYZ-2", 1);
    ::tzset();
    QCOMPARE(UnixToDateTime(0), 25569.0 + 2.0 / 24);
    // Before 1970 and after 2038 (64-bit time_t).
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    QCOMPARE(UnixToDateTime(-86400), 25568.0);
    // 4102444800 / 86400 is 47482 days, and 25569 + 47482 = 73051, the first day of 2100.
    QCOMPARE(UnixToDateTime(time_t(4102444800LL)), EncodeDate(2100, 1, 1));
    if (old) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

void tst_DateTime::corruptValues()
{
    // Time stamps far outside any calendar come from corrupt file systems;
    // they must show as something, never crash.
    Platform::SetDateFormats("%d.%m.%Y", "%H:%M:%S");
    QCOMPARE(DateToStr(1e300), std::string("31.12.9999"));
    // Only day and month are compared, which leaves open the year that the lower limit falls in.
    QCOMPARE(DateToStr(-1e300).substr(0, 6), std::string("01.01."));
    // NaN compares false with both a lower and an upper limit, so a range check alone does not
    // catch it.
    QVERIFY(!DateToStr(std::numeric_limits<double>::quiet_NaN()).empty());
    QVERIFY(!TimeToStr(std::numeric_limits<double>::infinity()).empty());
    // The largest 64-bit time_t lies so many years ahead that the year does not fit the int field
    // of struct tm. The conversion has to cope with that and still end at the upper limit.
    QCOMPARE(DateToStr(UnixToDateTime(std::numeric_limits<time_t>::max())), std::string("31.12.9999"));
    // The year 2107 and beyond keep their real date.
    QCOMPARE(DateToStr(EncodeDate(2150, 5, 6)), std::string("06.05.2150"));
    QCOMPARE(DateToStr(EncodeDate(1970, 1, 1)), std::string("01.01.1970"));
}

// Runs on a QCoreApplication, so no display is needed. The .moc file is included below because the
// Q_OBJECT class stands in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_DateTime)
#include "tst_DateTime.moc"
