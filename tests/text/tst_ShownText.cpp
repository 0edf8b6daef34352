/*
 * Checks how raw bytes become the text shown on screen, and how matches given as byte offsets are
 * moved to positions in that text. Small rows fix the rules for mixed encodings, control
 * characters and line ends. Larger rows place a line end, a sequence or a match across the edge of
 * a decoding step and expect the same result as if there were no edge. The same rows go through
 * DecodeShownText and DecodeViewedText where both apply, and the last test checks that a refusing
 * callback makes them report failure.
 */
#include "text/ShownText.h"

#include <QStringDecoder>
#include <QtTest>

#include <string>
#include <vector>

// Positions in these tables count UTF-16 units, as QString does, so a character outside the basic
// plane takes two.
class tst_ShownText : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void placesMatches_data();
    void placesMatches();
    void decodesInSteps_data();
    void decodesInSteps();
    void utf16InSteps_data();
    void utf16InSteps();
    void stopsWhenAsked();
};

namespace {

// The decoders ask their caller between steps of this many bytes; the rows
// below put what must not be split right across the first step's edge.
constexpr int kStep = 2 << 20;

// One byte gives one character, so byte offsets and text positions agree up to the end of the
// filler. The rows can then state both in terms of kStep.
QByteArray Filler(int size)
{
    return QByteArray(size, 'a');
}

QString FillerText(int size)
{
    return QString(size, QLatin1Char('a'));
}

} // namespace

void tst_ShownText::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ascii") << QByteArray("plain text") << QStringLiteral("plain text");
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80")
                           << QStringLiteral("caf\u00e9 \u20ac \U0001F600");
    // Validity is judged sequence by sequence: FF alone is read as code page 1252, while the valid
    // pairs on both sides stay UTF-8.
    QTest::newRow("stray byte among utf-8") << QByteArray("\xC3\xA9\xFF\xC3\xA9")
                                            << QStringLiteral("\u00e9\u00ff\u00e9");
    QTest::newRow("latin-1") << QByteArray("caf\xE9") << QStringLiteral("caf\u00e9");
    QTest::newRow("code page 1252 high half") << QByteArray("\x80\x93\x94")
                                              << QStringLiteral("\u20ac\u201c\u201d");
    // These five bytes have no character in code page 1252 and show as U+FFFD, one for each byte.
    QTest::newRow("bytes 1252 leaves undefined") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                                 << QStringLiteral("\ufffd\ufffd\ufffd\ufffd\ufffd");
    // Control characters show as their pictures at U+2400 plus the code, so ESC, 0x1B, becomes
    // U+241B. DEL has its own picture, U+2421. The length 5 keeps the NUL from ending the literal.
    QTest::newRow("NUL and controls") << QByteArray("a\0b\x1B\x7F", 5)
                                      << QStringLiteral("a\u2400b\u241b\u2421");
    QTest::newRow("tab stays") << QByteArray("a\tb") << QStringLiteral("a\tb");
    QTest::newRow("cr lf, lone cr, lf") << QByteArray("a\r\nb\rc\nd\r")
                                        << QStringLiteral("a\nb\nc\nd\n");
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBFx") << QStringLiteral("x");
    // Once the sequence fails, each byte stands for itself: E2 becomes U+00E2, 82 becomes U+201A,
    // and the x is not swallowed.
    QTest::newRow("truncated sequence") << QByteArray("\xE2\x82x") << QStringLiteral("\u00e2\u201ax");
    // C0 AF would spell a slash in two bytes, a form UTF-8 forbids, so both bytes are shown
    // singly.
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QStringLiteral("\u00c0\u00af");
    QTest::newRow("surrogate encoded") << QByteArray("\xED\xA0\x80")
                                       << QStringLiteral("\u00ed\u00a0\u20ac");
    QTest::newRow("top of Unicode") << QByteArray("\xF4\x8F\xBF\xBF")
                                    << QString::fromUtf16(u"\U0010FFFF");
    // F4 90 would start a code point above the Unicode limit. Read singly, 90 has no character in
    // code page 1252, hence the one U+FFFD in the middle.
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
    // The first match starts at byte 6, after 2 + 3 + 1 bytes, but these are only three
    // characters, so it is placed at 3.
    QTest::newRow("after multi-byte sequences")
        << QByteArray("\xC3\xA9\xE2\x82\xAC ab ab") << 2 << QList<int>{6, 9} << QList<int>{3, 6}
        << QList<int>{5, 8};
    // Each CR LF shrinks to one character: three of them come before byte 9, which therefore lands
    // at 6.
    QTest::newRow("after cr lf") << QByteArray("x\r\nab\r\n\r\nab") << 2 << QList<int>{3, 9}
                                 << QList<int>{2, 6} << QList<int>{4, 8};
    QTest::newRow("after a byte-order mark") << QByteArray("\xEF\xBB\xBF" "ab") << 2
                                             << QList<int>{3} << QList<int>{0} << QList<int>{2};
    QTest::newRow("spanning a surrogate pair") << QByteArray("a\xF0\x9F\x98\x80z") << 6
                                               << QList<int>{0} << QList<int>{0} << QList<int>{4};
    // The match covers one byte of a three-byte character. Half a character cannot be marked, so
    // the mark takes in all of it.
    QTest::newRow("inside a sequence: widened") << QByteArray("\xE9\x80\x80 x") << 1
                                                << QList<int>{0} << QList<int>{0} << QList<int>{1};
    // The match ends between CR and LF. Both show as one line end, which the mark includes, giving
    // an end of 3.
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
    // This vector goes in holding byte offsets and comes back holding text positions, one for one.
    // The ends are returned separately, and all matches share one byte length.
    std::vector<int> positions(byteStarts.begin(), byteStarts.end());
    std::vector<int> placedEnds;
    Text::DecodeShownText(std::string_view(bytes.constData(), size_t(bytes.size())), &positions,
                              byteLength, &placedEnds);
    QCOMPARE(QList<int>(positions.begin(), positions.end()), starts);
    QCOMPARE(QList<int>(placedEnds.begin(), placedEnds.end()), ends);
}

void tst_ShownText::decodesInSteps_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("byteLength");
    QTest::addColumn<QList<int>>("byteStarts");
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QList<int>>("ends");
    // CR is the last byte of the first step and LF the first of the next. Treating the CR alone
    // would show two line ends and move the match from kStep to kStep + 1.
    QTest::newRow("cr lf across a step")
        << Filler(kStep - 1) + "\r\nab" << FillerText(kStep - 1) + QStringLiteral("\nab") << 2
        << QList<int>{kStep + 1} << QList<int>{kStep} << QList<int>{kStep + 2};
    // The counterpart: the byte after the edge is no LF, so the CR held at the edge must still
    // give its line end.
    QTest::newRow("lone cr before a step")
        << Filler(kStep - 1) + "\rab" << FillerText(kStep - 1) + QStringLiteral("\nab") << 2
        << QList<int>{kStep} << QList<int>{kStep} << QList<int>{kStep + 2};
    QTest::newRow("utf-8 sequence across a step")
        << Filler(kStep - 1) + "\xE2\x82\xAC!" << FillerText(kStep - 1) + QStringLiteral("\u20ac!") << 3
        << QList<int>{kStep - 1} << QList<int>{kStep - 1} << QList<int>{kStep};
    QTest::newRow("four-byte sequence across a step")
        << Filler(kStep - 2) + "\xF0\x9F\x98\x80!"
        << FillerText(kStep - 2) + QString::fromUtf16(u"\U0001F600!") << 4 << QList<int>{kStep - 2}
        << QList<int>{kStep - 2} << QList<int>{kStep};
    QTest::newRow("mark across a step")
        << Filler(kStep - 3) + "search" << FillerText(kStep - 3) + QStringLiteral("search") << 6
        << QList<int>{kStep - 3} << QList<int>{kStep - 3} << QList<int>{kStep + 3};
    // The match takes x and the first byte of the euro sign, the last two bytes of the step. Its
    // end can only be settled once the rest of the sequence has been read, and widens to kStep.
    QTest::newRow("mark ending inside a sequence across a step")
        << Filler(kStep - 2) + "x\xE2\x82\xAC!" << FillerText(kStep - 2) + QStringLiteral("x\u20ac!") << 2
        << QList<int>{kStep - 2} << QList<int>{kStep - 2} << QList<int>{kStep};
}

// Decoded in steps, with the caller asked between them: the same text and
// marks as decoded at once.
void tst_ShownText::decodesInSteps()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(int, byteLength);
    QFETCH(QList<int>, byteStarts);
    QFETCH(QList<int>, starts);
    QFETCH(QList<int>, ends);
    const std::string_view view(bytes.constData(), size_t(bytes.size()));
    std::vector<int> positions(byteStarts.begin(), byteStarts.end());
    std::vector<int> placedEnds;
    int asked = 0;
    QString text;
    // The callback agrees each time and only counts, so a test that never got asked would fail on
    // the next check.
    QVERIFY(Text::DecodeShownText(view, positions, byteLength, placedEnds,
                                  [&asked] { return ++asked > 0; }, text));
    QVERIFY(asked > 0);
    QCOMPARE(text.size(), shown.size());
    // Comparing inside QVERIFY keeps texts of two million characters out of the failure message;
    // the size check before it reports plain numbers.
    QVERIFY(text == shown);
    QCOMPARE(QList<int>(positions.begin(), positions.end()), starts);
    QCOMPARE(QList<int>(placedEnds.begin(), placedEnds.end()), ends);
    QVERIFY(Text::DecodeViewedText(view) == shown);
}

void tst_ShownText::utf16InSteps_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    // The body after the byte-order mark is fed in steps.
    QByteArray le = "\xFF\xFE";
    // This makes a body of kStep - 2 bytes, so the first two bytes a row adds still belong to the
    // first step and the following ones to the second.
    for (int i = 0; i < (kStep - 2) / 2; ++i) {
        le += "a";
        // The zero is added as a char: as a string literal it would count as empty and add
        // nothing.
        le += '\0';
    }
    QByteArray be = "\xFE\xFF";
    for (int i = 0; i < (kStep - 2) / 2; ++i) {
        be += '\0';
        be += "a";
    }
    const QString filler = FillerText((kStep - 2) / 2);
    const QString pair = QString::fromUtf16(u"\U0001F600");
    // The bytes 3D D8 are the high half 0xD83D and close the first step; 00 DE, the low half
    // 0xDE00, opens the second. The decoder has to remember the first half in between.
    QTest::newRow("pair across a step, little end first")
        << le + QByteArray("\x3D\xD8\x00\xDE" "z\0", 6) << filler + pair + QStringLiteral("z");
    QTest::newRow("pair across a step, big end first")
        << be + QByteArray("\xD8\x3D\xDE\x00\0z", 6) << filler + pair + QStringLiteral("z");
    // The single zero shifts the pairing: 00 62 fills up the first step as U+6200, 00 63 follows
    // as U+6300, and the last zero has no partner.
    QTest::newRow("odd byte just after a step")
        << le + QByteArray("\0", 1) + QByteArray("b\0c\0", 4) << QString();
    QTest::newRow("odd byte at the end") << le + QByteArray("b\0c", 3) << QString();
}

// UTF-16 decoded in steps: what one decoding of the whole gives (an empty
// `shown` means: as decoded in one go).
void tst_ShownText::utf16InSteps()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    if (shown.isEmpty()) {
        // For an odd byte count, Qt's own decoder sets the expectation, given the whole body at
        // once without the mark.
        QStringDecoder whole(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        shown = whole.decode(bytes.mid(2));
    }
    const std::string_view view(bytes.constData(), size_t(bytes.size()));
    int asked = 0;
    QString text;
    QVERIFY(Text::DecodeViewedText(view, [&asked] { return ++asked > 0; }, text));
    QVERIFY(asked > 0);
    QCOMPARE(text.size(), shown.size());
    QVERIFY(text == shown);
    QVERIFY(Text::DecodeViewedText(view) == shown);
}

void tst_ShownText::stopsWhenAsked()
{
    const QByteArray bytes = Filler(3 * kStep);
    const std::string_view view(bytes.constData(), size_t(bytes.size()));
    QString text;
    int asked = 0;
    // The callback agrees once and then refuses. A count of exactly 2 shows that decoding ends at
    // the refusal and does not ask again, although three steps of input are there.
    QVERIFY(!Text::DecodeViewedText(view, [&asked] { return ++asked < 2; }, text));
    QCOMPARE(asked, 2);
    std::vector<int> starts{0};
    std::vector<int> ends;
    QVERIFY(!Text::DecodeShownText(view, starts, 1, ends, [] { return false; }, text));
    // With the mark in front, the same bytes take the UTF-16 path, which has to obey the callback
    // as well. What they decode to does not matter here.
    const QByteArray utf16 = "\xFF\xFE" + bytes;
    QVERIFY(!Text::DecodeViewedText(std::string_view(utf16.constData(), size_t(utf16.size())),
                                    [] { return false; }, text));
}

QTEST_MAIN(tst_ShownText)
#include "tst_ShownText.moc"
