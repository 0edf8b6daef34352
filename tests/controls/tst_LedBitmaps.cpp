// The twelve LED pictures in the resources: file format, and the drawing
// rules the LED's recolouring relies on.

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtTest>

namespace {

// K black, G grey, S silver, W white, L lime; anything else '?'.
QStringList Grid(const QImage &source)
{
    // One pixel format for all pictures lets the colours be compared as numbers; the mask below
    // drops the alpha byte.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            switch (image.pixel(x, y) & 0xFFFFFF) {
            case 0x000000: row += 'K'; break;
            case 0x808080: row += 'G'; break;
            case 0xC0C0C0: row += 'S'; break;
            case 0xFFFFFF: row += 'W'; break;
            case 0x00FF00: row += 'L'; break;
            default: row += '?'; break;
            }
        }
        rows << row;
    }
    return rows;
}

// A picture that cannot be loaded gives an empty list, so rows may be indexed only once the list
// is known to have some.
QStringList Load(const QString &name)
{
    QImage image(QStringLiteral(":/leds/%1.bmp").arg(name));
    return image.isNull() ? QStringList() : Grid(image);
}

char At(const QStringList &g, int x, int y)
{
    // The row comes first, then the column, and nothing is checked here; the loop in Area tests
    // the range before it calls.
    return g[y][x].toLatin1();
}

// 4-connected area of pixels with letter `c` that holds `start`.
QSet<QPair<int, int>> Area(const QStringList &g, int sx, int sy, char c)
{
    QSet<QPair<int, int>> seen;
    if (At(g, sx, sy) != c) {
        return seen;
    }
    QList<QPair<int, int>> todo{{sx, sy}};
    const int h = int(g.size());
    const int w = int(g[0].size());
    // Neighbours are pushed unchecked and sorted out when taken off again: outside the picture,
    // already seen or of another letter. A pixel may therefore wait in the list more than once but
    // is counted once. Diagonals must not count: in kNSM the silver at (11,1) is outside the black
    // ring and that at (10,2) inside, and they touch only at a corner.
    while (!todo.isEmpty()) {
        const auto p = todo.takeLast();
        if (p.first < 0 || p.second < 0 || p.first >= w || p.second >= h
            || seen.contains(p) || At(g, p.first, p.second) != c) {
            continue;
        }
        seen.insert(p);
        todo << qMakePair(p.first + 1, p.second) << qMakePair(p.first - 1, p.second)
             << qMakePair(p.first, p.second + 1) << qMakePair(p.first, p.second - 1);
    }
    return seen;
}

int Count(const QStringList &g, char c)
{
    int n = 0;
    for (const QString &row : g) {
        n += int(row.count(QLatin1Char(c)));
    }
    return n;
}

// Silver has two roles here. In the third row the first four letters are background, while the S
// at x 10, inside the black ring, belongs to the bevel.
const QStringList kNSM = {
    "SSSSSSSSSSSSSSSS",
    "SSSSSKKKKKKSSSSS",
    "SSSSKWWWWWSKSSSS",
    "SSSKWWKKKKSSKSSS",
    "SSKWWKLLLLKSSKSS",
    "SKWWKWLWLLLKSGKS",
    "SKWKLLWLLLLLKGKS",
    "SKWKLWLLLLLLKGKS",
    "SKWKLLLLLLLLKGKS",
    "SKWKLLLLLLLLKGKS",
    "SKSSKLLLLLLKGGKS",
    "SSKSSKLLLLKGGKSS",
    "SSSKSSKKKKGGKSSS",
    "SSSSKGGGGGGKSSSS",
    "SSSSSKKKKKKSSSSS",
    "SSSSSSSSSSSSSSSS",
};

const QStringList kNLG = {
    "SSSSSSSSSSSSSSSSSSSSSS",
    "SSSSSSSSKKKKKKSSSSSSSS",
    "SSSSSSKKWWWWWWKKSSSSSS",
    "SSSSKKWWKKKKKKSSKKSSSS",
    "SSSKWWKKLLLLLLKKSSKSSS",
    "SSSKWKLLLLLLLLLLKSKSSS",
    "SSKWKLLLWWLLLLLLLKSKSS",
    "SSKWKLLWWLLLLLLLLKSKSS",
    "SKWKLLWWLLLLLLLLLLKGKS",
    "SKWKLLWLLLLLLLLLLLKGKS",
    "SKWKLLLLLLLLLLLLLLKGKS",
    "SKWKLWWLLLLLLLLLLLKGKS",
    "SKWKLWWLLLLLLLLLLLKGKS",
    "SKWKLLLLLLLLLLLLLLKGKS",
    "SSKSKLLLLLLLLLLLLKGKSS",
    "SSKSKLLLLLLLLLLLLKGKSS",
    "SSSKSKLLLLLLLLLLKGKSSS",
    "SSSKSSKKLLLLLLKKGGKSSS",
    "SSSSKKSSKKKKKKGGKKSSSS",
    "SSSSSSKKGGGGGGKKSSSSSS",
    "SSSSSSSSKKKKKKSSSSSSSS",
    "SSSSSSSSSSSSSSSSSSSSSS",
};

// Nested rectangles around a lime lamp with white highlights.
QStringList Rectangular(int w, int h, int m, const QList<QPoint> &highlights)
{
    QStringList rows;
    for (int y = 0; y < h; ++y) {
        QString row;
        for (int x = 0; x < w; ++x) {
            const int left = x, top = y, right = w - 1 - x, bottom = h - 1 - y;
            // The distance to the nearest edge numbers the nested rings from outside in. For 16 by
            // 16 with m 1, ring 0 is background, 1 black, 2 bevel and 3 black, which leaves a lamp
            // of 8 by 8 from ring 4 on. In the bevel the top right corner (13,2) stays silver and
            // the bottom left (2,13) is grey.
            const int inset = std::min({left, top, right, bottom});
            char c;
            if (inset < m) {
                c = 'S';
            } else if (inset == m || inset == m + 2) {
                c = 'K';
            } else if (inset == m + 1) {
                // Shadow side: bottom row, and right column below the top row.
                c = (bottom == inset || (right == inset && top != inset)) ? 'G' : 'S';
            } else {
                // Highlights are given in picture coordinates and count only inside the lamp; a
                // point on a ring would have no effect.
                c = highlights.contains(QPoint(x, y)) ? 'W' : 'L';
            }
            row += c;
        }
        rows << row;
    }
    return rows;
}

// The two round pictures are compared with drawn-out rows, since rings of equal inset can describe
// only the rectangular ones. A name that matches none of the tests gets the wide 22 by 16 picture,
// which serves NHZ.
QStringList Expected(const QString &unframed)
{
    if (unframed == "NSM") {
        return kNSM;
    }
    if (unframed == "NLG") {
        return kNLG;
    }
    if (unframed == "NSQSM") {
        return Rectangular(16, 16, 1, {{6, 5}, {7, 5}, {8, 5}, {5, 6}, {6, 6}, {5, 7}});
    }
    if (unframed == "NSQLG") {
        return Rectangular(22, 22, 2, {{8, 6}, {9, 6}, {7, 7}, {8, 7}, {6, 8}, {7, 8}, {6, 9}});
    }
    if (unframed == "NVT") {
        return Rectangular(16, 22, 2, {{7, 6}, {8, 6}, {6, 7}, {7, 7}, {6, 8}, {6, 9}});
    }
    return Rectangular(22, 16, 2, {{7, 6}, {8, 6}, {9, 6}, {6, 7}, {7, 7}, {6, 8}});
}

quint32 U32(const QByteArray &b, int at)
{
    // The lowest byte comes first. The cast to quint8 matters where char is signed: a size of 246
    // is stored as F6 00 00 00, and F6 would otherwise widen to a negative number and fill the
    // upper bits.
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8
           | quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}

quint16 U16(const QByteArray &b, int at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

} // namespace

class tst_LedBitmaps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test does not run a slot whose name ends in _data as a test. It looks for the rows of a
    // test under the test's own name plus that ending, hence the small forwarding slots below.
    void pictures_data();
    void fileFormat();
    void fileFormat_data() { pictures_data(); }
    void colours();
    void colours_data() { pictures_data(); }
    void lampIsOneAreaHoldingTheCentre();
    void lampIsOneAreaHoldingTheCentre_data() { pictures_data(); }
    void unframedDrawing();
    void unframedDrawing_data();
    void framedTwin();
    void framedTwin_data();
};

void tst_LedBitmaps::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const struct {
        const char *b, *n;
        QSize size;
    } styles[] = {{"BSM", "NSM", {16, 16}},     {"BLG", "NLG", {22, 22}},
                  {"BSQSM", "NSQSM", {16, 16}}, {"BSQLG", "NSQLG", {22, 22}},
                  {"BVT", "NVT", {16, 22}},     {"BHZ", "NHZ", {22, 16}}};
    // A framed and an unframed picture share each size, so the six styles give twelve rows.
    for (const auto &s : styles) {
        QTest::newRow(s.b) << QString(s.b) << s.size;
        QTest::newRow(s.n) << QString(s.n) << s.size;
    }
}

void tst_LedBitmaps::fileFormat()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFile f(QStringLiteral(":/leds/%1.bmp").arg(name));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // File header, info header and sixteen palette entries of four bytes: 118 bytes. A failed
    // check leaves the function, so the fixed offsets read below lie inside the data.
    QVERIFY(b.size() >= 14 + 40 + 64);
    QCOMPARE(b.left(2), QByteArray("BM"));
    QCOMPARE(U32(b, 2), quint32(b.size()));
    QCOMPARE(U32(b, 14), 40u);                         // plain info header
    QCOMPARE(int(U32(b, 18)), size.width());
    QCOMPARE(int(U32(b, 22)), size.height());          // positive: bottom-up rows
    QCOMPARE(U16(b, 26), quint16(1));
    QCOMPARE(U16(b, 28), quint16(4));                  // 4 bits per pixel
    QCOMPARE(U32(b, 30), 0u);                          // uncompressed
    // Zero in this field means the full palette for the bit depth, which is 16 at four bits per
    // pixel.
    const quint32 used = U32(b, 46);
    QVERIFY(used == 0 || used == 16);
    // The standard 16-colour palette in its standard order (stored B, G, R, 0).
    const quint32 palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                 0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // The palette follows the two headers, so it starts at byte 54.
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(U32(b, 54 + 4 * i), palette[i]); // little-endian BGR0 reads as 0x00RRGGBB
    }
    // Rows are padded to a multiple of four bytes. A width of 16 takes 64 bits, so 8 bytes; a
    // width of 22 takes 88 bits, which is 11 bytes and becomes 12. The 22 by 22 file must then
    // have 118 + 12 * 22 = 382 bytes, with nothing after the pixels.
    const int stride = ((size.width() * 4 + 31) / 32) * 4;
    QCOMPARE(int(U32(b, 10)), 54 + 64);
    QCOMPARE(b.size(), 54 + 64 + stride * size.height());

    const QImage image(QStringLiteral(":/leds/%1.bmp").arg(name));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
}

void tst_LedBitmaps::colours()
{
    QFETCH(QString, name);
    const QStringList g = Load(name);
    QVERIFY(!g.isEmpty());
    for (char c : {'K', 'G', 'S', 'W', 'L'}) {
        QVERIFY2(Count(g, c) > 0, qPrintable(QString("colour %1 missing").arg(c)));
    }
    // Any colour outside the five letters was read as a question mark, so a single stray pixel
    // fails here.
    QCOMPARE(Count(g, '?'), 0);
}

void tst_LedBitmaps::lampIsOneAreaHoldingTheCentre()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QStringList g = Load(name);
    const auto lamp = Area(g, size.width() / 2, size.height() / 2, 'L');
    QVERIFY(!lamp.isEmpty());
    // Equal counts mean that no lime pixel lies apart from the area around the centre, so a fill
    // started there reaches the whole lamp. The white highlights must not cut a piece off.
    QCOMPARE(int(lamp.size()), Count(g, 'L'));
}

void tst_LedBitmaps::unframedDrawing_data()
{
    QTest::addColumn<QString>("name");
    for (const char *n : {"NSM", "NLG", "NSQSM", "NSQLG", "NVT", "NHZ"}) {
        QTest::newRow(n) << QString(n);
    }
}

void tst_LedBitmaps::unframedDrawing()
{
    QFETCH(QString, name);
    const QStringList g = Load(name);
    // This also stops the test when the picture did not load, before the first row is used for the
    // width.
    QCOMPARE(g, Expected(name));

    const int h = int(g.size());
    const int w = int(g[0].size());
    for (int x = 0; x < w; ++x) {
        QCOMPARE(At(g, x, 0), 'S');
        QCOMPARE(At(g, x, h - 1), 'S');
    }
    for (int y = 0; y < h; ++y) {
        QCOMPARE(At(g, 0, y), 'S');
        QCOMPARE(At(g, w - 1, y), 'S');
    }
    // The background fill must stop at the black rims: the background touches
    // only black, and the bevel keeps silver of its own.
    const auto background = Area(g, 0, 0, 'S');
    for (const auto &p : background) {
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const int x = p.first + d.x(), y = p.second + d.y();
            // Background pixels on the edge have neighbours outside the picture, which are
            // skipped.
            if (x >= 0 && y >= 0 && x < w && y < h) {
                const char c = At(g, x, y);
                QVERIFY2(c == 'S' || c == 'K',
                         qPrintable(QString("background (%1,%2) touches %3").arg(p.first).arg(p.second).arg(c)));
            }
        }
    }
    // Strictly fewer, because the bevel's silver must not be reachable from the corner. If the rim
    // had a gap, both areas would join, the counts could become equal, and recolouring the
    // background would change the bevel too.
    QVERIFY(int(background.size()) < Count(g, 'S'));
}

void tst_LedBitmaps::framedTwin_data()
{
    unframedDrawing_data();
}

void tst_LedBitmaps::framedTwin()
{
    QFETCH(QString, name);
    const QStringList n = Load(name);
    // Only the first letter differs between the twins: NSQSM is compared with BSQSM.
    const QStringList b = Load("B" + name.mid(1));
    QCOMPARE(b.size(), n.size());
    const int h = int(n.size());
    const int w = int(n[0].size());
    QCOMPARE(At(b, 0, 0), 'W');
    QCOMPARE(At(b, w - 1, 0), 'W');
    QCOMPARE(At(b, 0, h - 1), 'G');
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Inside the outermost ring the twins must be equal. The frame itself covers only
            // silver, as unframedDrawing checks for the edge of each unframed picture.
            char expected = At(n, x, y);
            // The order of the tests settles the corners. In a 16 by 16 picture (15,0) belongs to
            // the white top row, while (0,15) is left out of the white column and becomes grey
            // with the bottom row.
            if (y == 0 || (x == 0 && y != h - 1)) {
                expected = 'W';
            } else if (y == h - 1 || x == w - 1) {
                expected = 'G';
            }
            QVERIFY2(At(b, x, y) == expected, qPrintable(QString("(%1,%2)").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(tst_LedBitmaps)
#include "tst_LedBitmaps.moc"
