#include "controls/TextView.h"

#include <QImage>
#include <QScrollBar>
#include <QtTest>

#include <vector>

// What the view draws and where a click lands, seen on its pixels and its
// caret rather than on its model.
class tst_TextView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void markIsPaintedOverItsCharacters_data();
    void markIsPaintedOverItsCharacters();
    void pairAtThePieceLimitIsOneCharacter();
    void rowsOfACutLineBeginWithAWord();
    void lineAfterALongWrappedLine();

private:
    void Show(const QString &text);
    // The caret's rectangle at `pos`, with that place scrolled into view.
    QRect CaretAt(int pos, bool scroll = true);
    // Where a plain click puts the caret.
    int ClickAt(const QPoint &point);

    std::unique_ptr<TextView> m_view;
};

namespace {

const QColor kRed(255, 0, 0);

bool IsRed(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110 && qRed(p) - qGreen(p) > 90;
}

bool IsInk(QRgb p)
{
    return qGray(p) < 160;
}

// Words of six characters ("w0001 "), `length` characters without a line end.
QString Words(int length)
{
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        text += QStringLiteral("w%1 ").arg(i % 10000, 4, 10, QLatin1Char('0'));
    }
    return text;
}

} // namespace

void tst_TextView::init()
{
    m_view = std::make_unique<TextView>();
    QFont font = m_view->font();
    font.setPixelSize(14);
    m_view->setFont(font);
    QPalette pal = m_view->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    m_view->setPalette(pal);
    m_view->resize(420, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_TextView::cleanup()
{
    m_view.reset();
}

void tst_TextView::Show(const QString &text)
{
    Text::RichText content;
    content.Text = text;
    m_view->SetContent(std::move(content));
}

QRect tst_TextView::CaretAt(int pos, bool scroll)
{
    m_view->Select(pos, pos);
    if (scroll) {
        m_view->ensureCursorVisible();
    }
    return m_view->cursorRect();
}

int tst_TextView::ClickAt(const QPoint &point)
{
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, point);
    return m_view->HasSelection() ? -1 : m_view->SelectionStart();
}

// A mark is drawn red over exactly its own characters: on the row and
// between the x of its first and past its last character, wherever in the
// text it lies.
void tst_TextView::markIsPaintedOverItsCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");

    QTest::newRow("first line") << QStringLiteral("plain words, then MARKED and more") << 18 << 6;
    QTest::newRow("after wide and narrow letters")
        << QStringLiteral("WWWWW iiiii MARKED mmm") << 12 << 6;
    QTest::newRow("third line") << QStringLiteral("one\ntwo\nsome words MARKED after") << 19 << 6;
    const QString longLine = Words(5000) + QStringLiteral("MARKED tail");
    QTest::newRow("second piece of a long line") << longLine << int(longLine.indexOf(QStringLiteral("MARKED"))) << 6;
    QTest::newRow("after tabs") << QStringLiteral("a\tb\tMARKED") << 4 << 6;
    QTest::newRow("part of a word") << QStringLiteral("xxMARKEDxx") << 2 << 6;
}

void tst_TextView::markIsPaintedOverItsCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QCOMPARE(text.mid(start, length), QStringLiteral("MARKED"));
    Show(text);
    m_view->SetMarks({start}, {}, length, kRed);
    const QRect first = CaretAt(start);
    const QRect past = CaretAt(start + length, false);
    QCOMPARE(past.y(), first.y());
    QVERIFY(past.x() > first.x());
    m_view->Select(start, start);

    const QImage shot = m_view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = shot.devicePixelRatio();
    int redInside = 0;
    int inkOutside = 0;
    std::vector<int> perChar(size_t(length), 0);
    std::vector<int> edges;
    for (int i = 0; i <= length; ++i) {
        edges.push_back(CaretAt(start + i, false).x());
    }
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            const QPoint at(int(x / dpr), int(y / dpr));
            const bool onMark = at.y() >= first.top() && at.y() <= first.bottom()
                                && at.x() >= first.x() - 1 && at.x() <= past.x() + 1;
            if (IsRed(p)) {
                QVERIFY2(onMark, qPrintable(QStringLiteral("red at %1,%2; the mark is %3..%4 at %5")
                                                .arg(at.x()).arg(at.y()).arg(first.x())
                                                .arg(past.x()).arg(first.y())));
                ++redInside;
                for (int i = 0; i < length; ++i) {
                    if (at.x() >= edges[size_t(i)] && at.x() < edges[size_t(i) + 1]) {
                        ++perChar[size_t(i)];
                    }
                }
            } else if (!onMark && IsInk(p)) {
                ++inkOutside;
            }
        }
    }
    QVERIFY(redInside > 0);
    for (int i = 0; i < length; ++i) {
        QVERIFY2(perChar[size_t(i)] > 0, qPrintable(QStringLiteral("character %1 of the mark is not red").arg(i)));
    }
    // The rest is drawn, in black.
    QVERIFY(inkOutside > 0);
}

// A surrogate pair where a line without blanks is cut into pieces stays one
// character: drawn on one row, selected and clicked as a whole.
void tst_TextView::pairAtThePieceLimitIsOneCharacter()
{
    const int at = TextView::kMaxPieceLength - 1;
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    // Short after it, so that it shares its row with what follows.
    const QString text = QString(at, QLatin1Char('x')) + emoji + QStringLiteral("yy");
    QCOMPARE(text.at(at).isHighSurrogate(), true);
    Show(text);
    const QRect before = CaretAt(at);
    const QRect after = CaretAt(at + 2, false);
    QCOMPARE(after.y(), before.y());
    QVERIFY(after.x() > before.x());

    // A click anywhere on it lands before or after it, never inside.
    for (int x = before.x(); x <= after.x(); ++x) {
        const int pos = ClickAt(QPoint(x, before.center().y()));
        QVERIFY2(pos == at || pos == at + 2, qPrintable(QStringLiteral("x %1 gives %2").arg(x).arg(pos)));
    }
    // Selected from its left to its right edge: the one character.
    QCOMPARE(ClickAt(QPoint(before.x(), before.center().y())), at);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(after.x() + 1, before.center().y()));
    QCOMPARE(m_view->SelectedText(), emoji);

    // Drawn: something between its edges on its row.
    m_view->Select(0, 0);
    const QImage shot = m_view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = shot.devicePixelRatio();
    int ink = 0;
    for (int y = int(before.top() * dpr); y <= int(before.bottom() * dpr); ++y) {
        for (int x = int(before.x() * dpr); x < int(after.x() * dpr); ++x) {
            ink += shot.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    QVERIFY(ink > 0);
}

// A long line of words is cut into pieces after a blank: every row begins
// with a word, and a click at a row's left edge gives that word's position.
void tst_TextView::rowsOfACutLineBeginWithAWord()
{
    const QString text = Words(3 * TextView::kMaxPieceLength);
    Show(text);
    const int left = CaretAt(0).x();
    int rows = 0;
    for (int pos = 1; pos < text.size(); ++pos) {
        const QRect r = CaretAt(pos, false);
        if (r.x() != left) {
            continue;
        }
        ++rows;
        QVERIFY2(text.at(pos - 1) == QLatin1Char(' ') && text.at(pos) == QLatin1Char('w'),
                 qPrintable(QStringLiteral("a row begins at %1: \"%2\"").arg(pos).arg(text.mid(pos - 3, 8))));
        const QRect shown = CaretAt(pos);
        QVERIFY(m_view->viewport()->rect().contains(shown));
        QCOMPARE(ClickAt(QPoint(shown.x() + 1, shown.center().y())), pos);
    }
    // Enough rows that the cuts between pieces were among them.
    QVERIFY(rows > 3 * TextView::kMaxPieceLength / 100);
}

// The line after a long wrapped one: its row follows the long line's last
// row, it is one row, and its caret and clicks are where it is drawn.
void tst_TextView::lineAfterALongWrappedLine()
{
    const QString longLine = Words(3 * TextView::kMaxPieceLength + 500);
    const QString text = longLine + QStringLiteral("\nnext line\nlast");
    const int next = int(longLine.size()) + 1;
    Show(text);
    const QRect caret = CaretAt(next);
    const QRect endOfLong = CaretAt(next - 1, false);
    const QRect firstOfLong = CaretAt(0, false);
    QCOMPARE(caret.x(), firstOfLong.x());
    QVERIFY(m_view->viewport()->rect().contains(caret));
    QVERIFY(m_view->viewport()->rect().contains(endOfLong));
    QCOMPARE(caret.top(), endOfLong.bottom() + 1);
    QCOMPARE(m_view->RowsOfLine(next), 1);
    QVERIFY(m_view->RowsOfLine(0) > 3 * TextView::kMaxPieceLength / 100);
    QCOMPARE(CaretAt(next + 4, false).y(), caret.y());
    QCOMPARE(ClickAt(QPoint(caret.x() + 1, caret.center().y())), next);

    // "next line" is drawn on that row.
    m_view->Select(next, next);
    const QImage shot = m_view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = shot.devicePixelRatio();
    const int lineEndX = CaretAt(next + 9, false).x();
    int ink = 0;
    for (int y = int(caret.top() * dpr); y <= int(caret.bottom() * dpr); ++y) {
        for (int x = int(caret.x() * dpr); x < int(lineEndX * dpr); ++x) {
            ink += IsInk(shot.pixel(x, y)) ? 1 : 0;
        }
    }
    QVERIFY(ink > 0);
}

QTEST_MAIN(tst_TextView)
#include "tst_TextView.moc"
