#include "text/PieceIndex.h"

#include <QtTest>

#include <algorithm>
#include <vector>

using Text::PieceIndex;

namespace {

// Every piece start, found the long way: a piece ends after its "\n", or a
// line longer than the limit is cut after its last blank within the blank
// search before the limit (right at the limit without one), never between
// the two halves of a pair, and never just before the line's "\n".
std::vector<int> AllStarts(const QString &text)
{
    std::vector<int> starts{0};
    const int n = int(text.size());
    int start = 0;
    for (int i = 0; i < n; ++i) {
        if (text[i] == u'\n') {
            start = i + 1;
            starts.push_back(start);
            continue;
        }
        const int length = i + 1 - start;
        if (length < PieceIndex::kMaxPieceLength || i + 1 == n || text[i + 1] == u'\n') {
            continue;
        }
        int cut = i + 1;
        const QString window = text.mid(i + 1 - PieceIndex::kBlankSearch, PieceIndex::kBlankSearch);
        const qsizetype blank = std::max(window.lastIndexOf(u' '), window.lastIndexOf(u'\t'));
        if (blank >= 0) {
            cut = i + 1 - PieceIndex::kBlankSearch + int(blank) + 1;
        }
        if (text[cut - 1].isHighSurrogate()) {
            --cut;
        }
        start = cut;
        starts.push_back(start);
    }
    return starts;
}

QString Lines(int count, int width)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QString(width, QLatin1Char('a' + i % 26)) + QLatin1Char('\n');
    }
    return text;
}

// One line of `length` characters: words of `word` letters, or none.
QString LongLine(int length, int word)
{
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        text += word > 0 && i % (word + 1) == word ? QLatin1Char(' ') : QLatin1Char('x');
    }
    return text;
}

} // namespace

// Where pieces start and which piece holds a position, checked against every
// start listed the long way: only one start in each block is kept, the rest
// are scanned for, so the edges of blocks are where an index would go wrong.
class tst_PieceIndex : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithEveryStart_data();
    void agreesWithEveryStart();
    void blocksVisitedInAnyOrder();
    void stopsWhenAsked();
};

void tst_PieceIndex::agreesWithEveryStart_data()
{
    QTest::addColumn<QString>("text");
    const int block = PieceIndex::kBlock;
    QTest::newRow("empty") << QString();
    QTest::newRow("one line without a line end") << QStringLiteral("abc");
    QTest::newRow("only a line end") << QStringLiteral("\n");
    QTest::newRow("one block less one") << Lines(block - 2, 3);
    QTest::newRow("exactly one block, last line open") << Lines(block - 1, 3) + QStringLiteral("end");
    QTest::newRow("one block and the empty piece after it") << Lines(block, 3);
    QTest::newRow("a block and one") << Lines(block + 1, 0);
    QTest::newRow("many blocks of empty lines") << QString(10 * block + 7, QLatin1Char('\n'));
    QTest::newRow("last line without a line end") << Lines(3 * block, 2) + QStringLiteral("tail");
    QTest::newRow("long line cut at blanks")
        << LongLine(40 * PieceIndex::kMaxPieceLength, 7) + QStringLiteral("\nafter");
    QTest::newRow("long line without blanks")
        << Lines(block - 3, 1) + LongLine(90 * PieceIndex::kMaxPieceLength + 11, 0);
    QTest::newRow("line end right after the limit")
        << LongLine(PieceIndex::kMaxPieceLength, 0) + QStringLiteral("\n")
               + LongLine(PieceIndex::kMaxPieceLength + 1, 0) + QStringLiteral("\nx");
    QString pairs;
    while (pairs.size() < 5 * PieceIndex::kMaxPieceLength) {
        pairs += QString::fromUtf16(u"\U0001F600");
    }
    pairs.prepend(QLatin1Char('x'));  // a pair across the limit
    QTest::newRow("surrogate pairs at the limit") << pairs;
}

void tst_PieceIndex::agreesWithEveryStart()
{
    QFETCH(QString, text);
    const std::vector<int> starts = AllStarts(text);
    PieceIndex index;
    QVERIFY(index.Build(text));
    QCOMPARE(index.Count(), int(starts.size()));
    for (int p = 0; p < index.Count(); ++p) {
        QCOMPARE(index.Start(text, p), starts[size_t(p)]);
    }
    for (int pos = 0; pos <= int(text.size()); ++pos) {
        const int expected = int(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin()) - 1;
        QCOMPARE(index.PieceOf(text, pos), expected);
    }
}

// Scrolling, painting and finding marks ask for pieces far apart in turn:
// what is remembered of one block must never answer for another.
void tst_PieceIndex::blocksVisitedInAnyOrder()
{
    QString text;
    for (int i = 0; i < 40 * PieceIndex::kBlock; ++i) {
        text += QString(i % 5, QLatin1Char('y')) + QLatin1Char('\n');
    }
    const std::vector<int> starts = AllStarts(text);
    PieceIndex index;
    QVERIFY(index.Build(text));
    QCOMPARE(index.Count(), int(starts.size()));
    uint32_t seed = 7;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int p = int((seed >> 8) % uint32_t(starts.size()));
        QCOMPARE(index.Start(text, p), starts[size_t(p)]);
        const int pos = starts[size_t(p)] + int(seed % 3);
        const int expected = int(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin()) - 1;
        QCOMPARE(index.PieceOf(text, pos), expected);
    }
}

// A stopped build leaves the index of an empty text, not half of one.
void tst_PieceIndex::stopsWhenAsked()
{
    const QString text(10 << 20, QLatin1Char('\n'));
    PieceIndex index;
    int asked = 0;
    QVERIFY(!index.Build(text, [&asked] { return ++asked < 2; }));
    QCOMPARE(asked, 2);
    QCOMPARE(index.Count(), 1);
    QCOMPARE(index.Start(QString(), 0), 0);
    QVERIFY(index.Build(text, [] { return true; }));
    QCOMPARE(index.Count(), (10 << 20) + 1);
    QCOMPARE(index.Start(text, index.Count() - 1), 10 << 20);
}

QTEST_MAIN(tst_PieceIndex)
#include "tst_PieceIndex.moc"
