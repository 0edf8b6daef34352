#include "text/ShownText.h"

#include <QtTest>

#include <string>
#include <vector>

class tst_ShownText : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void placesMatches_data();
    void placesMatches();
};

void tst_ShownText::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ascii") << QByteArray("plain text") << QStringLiteral("plain text");
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80")
                           << QStringLiteral("caf\u00e9 \u20ac \U0001F600");
    QTest::newRow("stray byte among utf-8") << QByteArray("\xC3\xA9\xFF\xC3\xA9")
                                            << QStringLiteral("\u00e9\u00ff\u00e9");
    QTest::newRow("latin-1") << QByteArray("caf\xE9") << QStringLiteral("caf\u00e9");
    QTest::newRow("code page 1252 high half") << QByteArray("\x80\x93\x94")
                                              << QStringLiteral("\u20ac\u201c\u201d");
    QTest::newRow("bytes 1252 leaves undefined") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                                 << QStringLiteral("\ufffd\ufffd\ufffd\ufffd\ufffd");
    QTest::newRow("NUL and controls") << QByteArray("a\0b\x1B\x7F", 5)
                                      << QStringLiteral("a\u2400b\u241b\u2421");
    QTest::newRow("tab stays") << QByteArray("a\tb") << QStringLiteral("a\tb");
    QTest::newRow("cr lf, lone cr, lf") << QByteArray("a\r\nb\rc\nd\r")
                                        << QStringLiteral("a\nb\nc\nd\n");
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBFx") << QStringLiteral("x");
    QTest::newRow("truncated sequence") << QByteArray("\xE2\x82x") << QStringLiteral("\u00e2\u201ax");
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QStringLiteral("\u00c0\u00af");
    QTest::newRow("surrogate encoded") << QByteArray("\xED\xA0\x80")
                                       << QStringLiteral("\u00ed\u00a0\u20ac");
    QTest::newRow("top of Unicode") << QByteArray("\xF4\x8F\xBF\xBF")
                                    << QString::fromUtf16(u"\U0010FFFF");
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80")
                                   << QStringLiteral("\u00f4\ufffd\u20ac\u20ac");
    QTest::newRow("cut off at the end") << QByteArray("ab\xF0\x9F") << QStringLiteral("ab\u00f0\u0178");
}

void tst_ShownText::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(Text::DecodeShownText(std::string_view(bytes.constData(), size_t(bytes.size()))),
             shown);
}

void tst_ShownText::placesMatches_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("byteLength");
    QTest::addColumn<QList<int>>("byteStarts");
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QList<int>>("ends");
    QTest::newRow("after multi-byte sequences")
        << QByteArray("\xC3\xA9\xE2\x82\xAC ab ab") << 2 << QList<int>{6, 9} << QList<int>{3, 6}
        << QList<int>{5, 8};
    QTest::newRow("after cr lf") << QByteArray("x\r\nab\r\n\r\nab") << 2 << QList<int>{3, 9}
                                 << QList<int>{2, 6} << QList<int>{4, 8};
    QTest::newRow("after a byte-order mark") << QByteArray("\xEF\xBB\xBF" "ab") << 2
                                             << QList<int>{3} << QList<int>{0} << QList<int>{2};
    QTest::newRow("spanning a surrogate pair") << QByteArray("a\xF0\x9F\x98\x80z") << 6
                                               << QList<int>{0} << QList<int>{0} << QList<int>{4};
    QTest::newRow("inside a sequence: widened") << QByteArray("\xE9\x80\x80 x") << 1
                                                << QList<int>{0} << QList<int>{0} << QList<int>{1};
    QTest::newRow("ends inside cr lf") << QByteArray("ab\r\ncd") << 3 << QList<int>{0}
                                       << QList<int>{0} << QList<int>{3};
}

void tst_ShownText::placesMatches()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, byteLength);
    QFETCH(QList<int>, byteStarts);
    QFETCH(QList<int>, starts);
    QFETCH(QList<int>, ends);
    std::vector<int> positions(byteStarts.begin(), byteStarts.end());
    std::vector<int> placedEnds;
    Text::DecodeShownText(std::string_view(bytes.constData(), size_t(bytes.size())), &positions,
                              byteLength, &placedEnds);
    QCOMPARE(QList<int>(positions.begin(), positions.end()), starts);
    QCOMPARE(QList<int>(placedEnds.begin(), placedEnds.end()), ends);
}

QTEST_MAIN(tst_ShownText)
#include "tst_ShownText.moc"
