/*
 * Checks the conversions between text and whole numbers in 32 and 64 bits. Each test takes its
 * rows from the matching _data slot: a text, whether it is a number, and the value to expect.
 * Accepted rows are converted and then turned back into text, while refused rows must raise
 * EConvertError.
 */
#include "platform/Errors.h"
#include "platform/Integers.h"

#include <QtTest>

#include <limits>
#include <string>

class tst_Integers : public QObject
{
    Q_OBJECT

private slots:
    void strToInt_data();
    void strToInt();
    void strToInt64_data();
    void strToInt64();
};

void tst_Integers::strToInt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    QTest::newRow("zero") << QByteArray("0") << true << 0;
    QTest::newRow("plain") << QByteArray("42") << true << 42;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
    QTest::newRow("minus") << QByteArray("-42") << true << -42;
    QTest::newRow("plus") << QByteArray("+7") << true << 7;
    QTest::newRow("max") << QByteArray("2147483647") << true << 2147483647;
    // The digits do not fit an int before the minus is applied, hence the wider literal. The cast
    // then gives the type the column was declared with, which QtTest insists on.
    QTest::newRow("min") << QByteArray("-2147483648") << true << int(-2147483648LL);
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("sign only") << QByteArray("-") << false << 0;
    QTest::newRow("leading blank") << QByteArray(" 1") << false << 0;
    QTest::newRow("trailing blank") << QByteArray("1 ") << false << 0;
    QTest::newRow("group separator") << QByteArray("1,000") << false << 0;
    QTest::newRow("dot separator") << QByteArray("1.000") << false << 0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0;
    QTest::newRow("trailing letter") << QByteArray("12k") << false << 0;
    QTest::newRow("hex") << QByteArray("0x10") << false << 0;
    QTest::newRow("exponent") << QByteArray("1e3") << false << 0;
    QTest::newRow("double sign") << QByteArray("--1") << false << 0;
    // One past the largest int: a conversion that wrapped round would return -2147483648 instead
    // of failing.
    QTest::newRow("overflow") << QByteArray("2147483648") << false << 0;
    QTest::newRow("underflow") << QByteArray("-2147483649") << false << 0;
    QTest::newRow("huge") << QByteArray("99999999999999999999999") << false << 0;
    QTest::newRow("arabic digits") << QByteArray("١٢") << false << 0;
}

void tst_Integers::strToInt()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const std::string t = text.toStdString();
    if (ok) {
        QCOMPARE(StrToInt(t), value);
        QCOMPARE(StrToInt64(t), int64_t(value));
        // Text starting with a plus or a zero does not come back as typed: "007" becomes 7 and
        // then "7". Other rows, such as "-42", must return unchanged.
        QCOMPARE(IntToStr(value), t[0] == '+' || t[0] == '0' ? std::to_string(value) : t);
        return;
    }
    try {
        StrToInt(t);
        QFAIL("no error");
    } catch (const EConvertError &e) {
        // The message quotes the text untrimmed, so " 1" keeps its blank between the quotes.
        QCOMPARE(std::string(e.what()), "'" + t + "' is not a valid integer value");
    }
}

void tst_Integers::strToInt64_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");

    // Cut to 32 bits this would be 1073741824, a believable int, so StrToInt must refuse it rather
    // than truncate.
    QTest::newRow("beyond 32 bits") << QByteArray("5368709120") << true << qint64(5368709120LL);
    QTest::newRow("max") << QByteArray("9223372036854775807") << true
                         << std::numeric_limits<qint64>::max();
    QTest::newRow("min") << QByteArray("-9223372036854775808") << true
                         << std::numeric_limits<qint64>::min();
    QTest::newRow("overflow") << QByteArray("9223372036854775808") << false << qint64(0);
    QTest::newRow("underflow") << QByteArray("-9223372036854775809") << false << qint64(0);
    QTest::newRow("blank") << QByteArray(" ") << false << qint64(0);
}

void tst_Integers::strToInt64()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    if (ok) {
        QCOMPARE(StrToInt64(text.toStdString()), int64_t(value));
        QCOMPARE(IntToStr(value), text.toStdString());
    } else {
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt64(text.toStdString()));
    }
    // Refused rows carry the value 0 and skip this; valid numbers too wide for an int must still
    // fail in StrToInt.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(text.toStdString()));
    }
}

QTEST_MAIN(tst_Integers)
#include "tst_Integers.moc"
