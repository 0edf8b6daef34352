/*
 * Draws a read-only text by laying out only the pieces near the view and caching them until the
 * width, font, marks or content changes. The scroll position is the pair m_topPiece and m_topY,
 * the top piece and the pixels of it scrolled away; painting, hit testing and cursor placement all
 * walk down from there, adding piece heights. Changes to the layout go through Relayout, which
 * empties the cache, while scrolling only moves the pair. Both then call ClampTop before
 * SyncScrollBar, as the first sets the scroll bar's range and the second its value within it. The
 * selection is applied while painting, so changing it needs no new layout.
 */
#include "controls/TextView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Free space left and right of the text, as in a rich edit control.
constexpr int kMargin = 4;
// Laid-out pieces kept; a screen needs a few dozen at most.
constexpr size_t kMaxLaidPieces = 2048;

} // namespace

TextView::TextView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    // Runs for moves the user makes on the bar. The bar counts pieces, so such a move puts a
    // piece's start at the top. The m_syncing test keeps the view's own updates of the bar from
    // coming back here and zeroing m_topY, which would undo scrolling by pixels.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (m_syncing) {
            return;
        }
        m_topPiece = std::clamp(value, 0, std::max(0, PieceCount() - 1));
        m_topY = 0;
        ClampTop();
        viewport()->update();
    });
    SetContent({});
}

TextView::~TextView() = default;

void TextView::SetContent(Text::RichText content)
{
    Text::PieceIndex pieces;
    // The index is built before content is moved on, because Build reads the text that the move
    // takes away.
    pieces.Build(content.Text);
    SetContent(std::move(content), std::move(pieces));
}

// The pieces must have been built over exactly this text, since PieceStart and PieceOf combine the
// two without checking. Everything that refers to positions in the old text (marks, selection,
// top, line count and the remembered line number) is reset before Relayout, which already measures
// pieces of the new text.
void TextView::SetContent(Text::RichText content, Text::PieceIndex pieces)
{
    m_text = std::move(content.Text);
    m_formats = std::move(content.Formats);
    m_runs = std::move(content.Runs);
    m_pieces = std::move(pieces);
    m_markStarts.clear();
    m_markEnds.clear();
    m_markLength = 0;
    m_anchor = m_cursor = 0;
    m_topPiece = 0;
    m_topY = 0;
    m_lineCount = -1;
    m_lineAtPosition = 0;
    m_lineAt = 1;
    Relayout();
}

void TextView::SetLineNumbers(bool on)
{
    if (m_lineNumbers == on) {
        return;
    }
    m_lineNumbers = on;
    Relayout();
}

int TextView::LineNumberAt(int position) const
{
    position = std::clamp(position, 0, int(m_text.size()));
    // Counted on from the last answer: painting asks for the lines on
    // screen, which lie close together.
    const QChar *text = m_text.constData();
    int line = m_lineAt;
    if (position >= m_lineAtPosition) {
        for (int i = m_lineAtPosition; i < position; ++i) {
            line += text[i] == u'\n' ? 1 : 0;
        }
    } else if (position > m_lineAtPosition / 2) {
        for (int i = position; i < m_lineAtPosition; ++i) {
            line -= text[i] == u'\n' ? 1 : 0;
        }
    } else {
        line = 1;
        for (int i = 0; i < position; ++i) {
            line += text[i] == u'\n' ? 1 : 0;
        }
    }
    m_lineAtPosition = position;
    m_lineAt = line;
    return line;
}

int TextView::LineNumberWidth() const
{
    if (!m_lineNumbers) {
        return 0;
    }
    // Counting goes through the whole text, so it is done once for each content and only when the
    // margin is on. SetContent sets the count back to -1.
    if (m_lineCount < 0) {
        m_lineCount = int(m_text.count(u'\n')) + 1;
    }
    // The margin fits the largest number: 12345 lines reserve five digits, and fewer than ten
    // lines still reserve two. The width feeds into TextLeft and TextWidth, so turning the margin
    // on or off changes where lines wrap.
    const int digits = int(QString::number(m_lineCount).size());
    return fontMetrics().horizontalAdvance(QString(std::max(digits, 2), u'9')) + 2 * kMargin;
}

int TextView::TextLeft() const
{
    return LineNumberWidth() + kMargin;
}

void TextView::SetMarks(std::vector<int> starts, std::vector<int> ends, int length,
                        const QColor &color)
{
    m_markStarts = std::move(starts);
    m_markEnds = std::move(ends);
    m_markLength = length;
    m_markColor = color;
    // The mark colour is part of the cached layouts, so a repaint alone would show the old marks.
    // IsMarked and LaidOut find marks by binary search, which depends on the starts being sorted.
    Relayout();
}

int TextView::MarkEnd(size_t index) const
{
    return m_markEnds.empty() ? m_markStarts[index] + m_markLength : m_markEnds[index];
}

QString TextView::toPlainText() const
{
    QString text = m_text;
    // One character replaces one character, so positions in the result are the same as in m_text.
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return text;
}

qreal TextView::TabStopDistance() const
{
    return logicalDpiX() / 2.0;  // every half inch, as in a rich edit control
}

// Both ends are clamped to the text, and start may lie after end: the anchor then follows the
// cursor, and SelectionStart and SelectionEnd put them in order.
void TextView::Select(int start, int end)
{
    const int n = int(m_text.size());
    m_anchor = std::clamp(start, 0, n);
    m_cursor = std::clamp(end, 0, n);
    viewport()->update();
}

QString TextView::SelectedText() const
{
    QString text = m_text.mid(SelectionStart(), SelectionEnd() - SelectionStart());
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return text;
}

void TextView::selectAll()
{
    Select(0, int(m_text.size()));
}

void TextView::copy()
{
    if (HasSelection()) {
        QApplication::clipboard()->setText(SelectedText());
    }
}

// For the text "ab\ncd" cut after the line end, the first piece spans 0 to 3 and its shown text
// ends at 2. A piece cut from within a long line has no "\n" to drop, and an empty piece is kept
// from looking at the character before its start.
int TextView::PieceTextEnd(int piece) const
{
    int end = piece + 1 < PieceCount() ? PieceStart(piece + 1) : int(m_text.size());
    if (end > PieceStart(piece) && m_text.at(end - 1) == QLatin1Char('\n')) {
        --end;
    }
    return end;
}

int TextView::PieceOf(int position) const
{
    return m_pieces.PieceOf(m_text, position);
}

qreal TextView::TextWidth() const
{
    // The lower bound keeps the wrapping width positive when the window is narrower than the
    // margins.
    return std::max(16, viewport()->width() - TextLeft() - kMargin);
}

// The cache is emptied first because ClampTop and SyncScrollBar measure pieces and would otherwise
// use the old heights.
void TextView::Relayout()
{
    m_laid.clear();
    ClampTop();
    SyncScrollBar();
    viewport()->update();
}

bool TextView::IsMarked(int position) const
{
    // Finds the last mark that starts at or before the position; as marks don't overlap, no other
    // can hold it. With starts 5 and 20 and length 3, position 6 falls in the mark from 5 to 8,
    // while position 10 is past its end.
    const auto it = std::upper_bound(m_markStarts.begin(), m_markStarts.end(), position);
    if (it == m_markStarts.begin()) {
        return false;
    }
    return position < MarkEnd(size_t(it - m_markStarts.begin() - 1));
}

// Returns the cached layout or builds it. The reference lasts only until the cache is next
// cleared, which a later call for another piece may do once kMaxLaidPieces is reached. Callers
// therefore take what they need from it before asking for further pieces.
const TextView::Laid &TextView::LaidOut(int piece) const
{
    const qreal width = TextWidth();
    // All cached layouts share one wrapping width, so a new width makes every one of them stale. A
    // full cache is dropped whole, which costs laying out the visible pieces again.
    if (width != m_laidWidth || m_laid.size() >= kMaxLaidPieces) {
        m_laid.clear();
        m_laidWidth = width;
    }
    const auto found = m_laid.find(piece);
    if (found != m_laid.end()) {
        return found->second;
    }
    const int start = PieceStart(piece);
    const int end = PieceTextEnd(piece);
    auto layout = std::make_unique<QTextLayout>(m_text.mid(start, end - start), font(), viewport());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(TabStopDistance());
    layout->setTextOption(option);

    // The text's own formats, then the marks over them.
    QList<QTextLayout::FormatRange> ranges;
    if (!m_runs.empty()) {
        auto run = std::upper_bound(m_runs.begin(), m_runs.end(), start,
                                    [](int pos, const Text::RichText::Run &r) { return pos < r.Start; });
        // The search gives the first run starting after the piece's start; the one before it is
        // the run in force there. A run lasts until the next one starts. For a piece from 50 to
        // 120 with runs at 0 and 100, the ranges become 0 to 50 and 50 to 70, relative to the
        // piece.
        if (run != m_runs.begin()) {
            --run;
        }
        for (; run != m_runs.end() && run->Start < end; ++run) {
            const int runEnd = run + 1 != m_runs.end() ? (run + 1)->Start : int(m_text.size());
            const int from = std::max(start, run->Start);
            const int to = std::min(end, runEnd);
            if (to > from) {
                ranges.append({from - start, to - from, m_formats[size_t(run->Format)]});
            }
        }
    }
    if (!m_markStarts.empty()) {
        QTextCharFormat red;
        red.setForeground(m_markColor);
        auto it = std::upper_bound(m_markStarts.begin(), m_markStarts.end(), start);
        // Steps back for a mark that began in an earlier piece and may reach into this one. If it
        // ends before the piece, the test of to against from drops it.
        if (it != m_markStarts.begin()) {
            --it;
        }
        for (; it != m_markStarts.end() && *it < end; ++it) {
            const int from = std::max(start, *it);
            const int to = std::min(end, MarkEnd(size_t(it - m_markStarts.begin())));
            if (to > from) {
                ranges.append({from - start, to - from, red});
            }
        }
    }
    layout->setFormats(ranges);

    qreal y = 0;
    layout->beginLayout();
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    Laid &laid = m_laid[piece];
    laid.Layout = std::move(layout);
    // Whole pixels keep pieces from starting at fractions of a pixel, and a height of at least 1
    // means that walking over pieces always uses up some of the view.
    laid.Height = std::max<qreal>(1, std::ceil(y));
    return laid;
}

// ------------------------------------------------------------------ scrolling

void TextView::ClampTop()
{
    if (PieceCount() == 0) {
        return;
    }
    m_topPiece = std::clamp(m_topPiece, 0, PieceCount() - 1);
    // The furthest top: the last pieces just fill the viewport.
    qreal room = viewport()->height();
    int piece = PieceCount() - 1;
    qreal y = 0;
    // Walks up from the last piece, using up the viewport's height. With a height of 100 and last
    // pieces of 30, 50 and 40, room falls to 60, then 10, and the piece of 30 is the furthest top
    // with 20 of its pixels scrolled away. A text shorter than the view reaches piece 0 and stays
    // at its start.
    for (;;) {
        const qreal h = PieceHeight(piece);
        if (h >= room) {
            y = h - room;
            break;
        }
        room -= h;
        if (piece == 0) {
            y = 0;
            break;
        }
        --piece;
    }
    if (m_topPiece > piece || (m_topPiece == piece && m_topY > y)) {
        m_topPiece = piece;
        m_topY = y;
    }
    m_topY = std::max<qreal>(0, m_topY);
    // Shrinking the range can change the bar's value and emit valueChanged, so the handler is held
    // off here.
    m_syncing = true;
    verticalScrollBar()->setRange(0, piece);
    m_syncing = false;
}

void TextView::SyncScrollBar()
{
    m_syncing = true;
    QScrollBar *bar = verticalScrollBar();
    // The page step is the number of pieces at least partly in view, so it varies with how many
    // rows they wrap to.
    int shown = 0;
    qreal y = -m_topY;
    for (int p = m_topPiece; p < PieceCount() && y < viewport()->height(); ++p) {
        y += PieceHeight(p);
        ++shown;
    }
    bar->setPageStep(std::max(1, shown));
    bar->setValue(m_topPiece);
    m_syncing = false;
}

// A positive dy moves down the text. With 30 of a 40 pixel piece scrolled away, 25 more use up its
// last 10 and leave 15 for the next piece. Moving up enters the previous piece at its bottom edge.
// Overshoot at the end is left to ClampTop.
void TextView::ScrollByPixels(qreal dy)
{
    while (dy > 0) {
        const qreal rest = PieceHeight(m_topPiece) - m_topY;
        if (dy < rest || m_topPiece + 1 >= PieceCount()) {
            m_topY += std::min(dy, rest);
            break;
        }
        dy -= rest;
        ++m_topPiece;
        m_topY = 0;
    }
    while (dy < 0) {
        if (-dy <= m_topY || m_topPiece == 0) {
            m_topY = std::max<qreal>(0, m_topY + dy);
            break;
        }
        dy += m_topY;
        --m_topPiece;
        m_topY = PieceHeight(m_topPiece);
    }
    ClampTop();
    SyncScrollBar();
    viewport()->update();
}

void TextView::scrollContentsBy(int, int)
{
    // Scrolling is drawn from m_topPiece; the bar's own moves come through
    // valueChanged.
}

void TextView::ensureCursorVisible()
{
    const int piece = PieceOf(m_cursor);
    const Laid &laid = LaidOut(piece);
    const QTextLine line = laid.Layout->lineForTextPosition(
        std::min(m_cursor, PieceTextEnd(piece)) - PieceStart(piece));
    const qreal lineTop = line.isValid() ? line.y() : 0;
    const qreal lineBottom = line.isValid() ? line.y() + line.height() : laid.Height;
    const qreal room = viewport()->height();

    if (piece < m_topPiece || (piece == m_topPiece && lineTop < m_topY)) {
        m_topPiece = piece;
        m_topY = lineTop;
    } else {
        // Distance from the top of the view to the piece, as far as a screen.
        qreal y = -m_topY;
        int p = m_topPiece;
        // Stops after one screen, so a cursor far below doesn't cause all the pieces in between to
        // be laid out.
        while (p < piece && y < room) {
            y += PieceHeight(p);
            ++p;
        }
        if (p < piece || y + lineBottom > room) {
            // Below: the row goes to the bottom of the view.
            qreal top = lineBottom - room;
            int q = piece;
            while (top < 0 && q > 0) {
                --q;
                top += PieceHeight(q);
            }
            m_topPiece = q;
            m_topY = std::max<qreal>(0, top);
        }
    }
    ClampTop();
    SyncScrollBar();
    viewport()->update();
}

// The place is exact for a piece in view. For a piece above it a fixed offset stands in for the
// distance, and below it the adding stops once past the bottom, so neither case measures the
// pieces in between.
QRect TextView::cursorRect() const
{
    const int piece = PieceOf(m_cursor);
    const Laid &laid = LaidOut(piece);
    const int inPiece = std::min(m_cursor, PieceTextEnd(piece)) - PieceStart(piece);
    const QTextLine line = laid.Layout->lineForTextPosition(inPiece);
    const qreal lineY = line.isValid() ? line.y() : 0;
    const qreal lineH = line.isValid() ? line.height() : laid.Height;
    const qreal x = line.isValid() ? line.cursorToX(inPiece) : 0;
    qreal y = -m_topY;
    if (piece < m_topPiece) {
        y = -2 * viewport()->height() - lineH;  // above the view
    } else {
        for (int p = m_topPiece; p < piece; ++p) {
            y += PieceHeight(p);
            if (y > viewport()->height()) {
                break;  // below the view
            }
        }
    }
    return QRect(int(TextLeft() + x), int(y + lineY), 1, int(std::ceil(lineH)));
}

QTextCharFormat TextView::FormatAt(int position) const
{
    QTextCharFormat format;
    if (!m_runs.empty()) {
        auto run = std::upper_bound(m_runs.begin(), m_runs.end(), position,
                                    [](int pos, const Text::RichText::Run &r) { return pos < r.Start; });
        if (run != m_runs.begin()) {
            format = m_formats[size_t((run - 1)->Format)];
        }
    }
    if (IsMarked(position)) {
        format.setForeground(m_markColor);
    }
    return format;
}

// A long line may be cut into several pieces, so this goes back to the piece that follows a "\n"
// and adds up rows until the next line starts. It lays out every piece of the line, so its cost
// grows with the line's length.
int TextView::RowsOfLine(int position) const
{
    int first = PieceOf(position);
    while (first > 0 && m_text.at(PieceStart(first) - 1) != QLatin1Char('\n')) {
        --first;
    }
    int rows = 0;
    for (int p = first; p < PieceCount(); ++p) {
        if (p > first && m_text.at(PieceStart(p) - 1) == QLatin1Char('\n')) {
            break;
        }
        rows += LaidOut(p).Layout->lineCount();
    }
    return rows;
}

// ---------------------------------------------------------------- painting

void TextView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().brush(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    const int selStart = SelectionStart();
    const int selEnd = SelectionEnd();
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));

    qreal y = -m_topY;
    const qreal bottom = viewport()->height();
    for (int p = m_topPiece; p < PieceCount() && y < bottom; ++p) {
        const Laid &laid = LaidOut(p);
        QList<QTextLayout::FormatRange> selections;
        const int start = PieceStart(p);
        const int from = std::max(selStart, start);
        // Clips the selection to the piece's shown text and makes it relative to the piece: a
        // selection from 5 to 30 over a piece from 10 to 25 gives start 0 and length 15. The "\n"
        // itself is never highlighted.
        const int to = std::min(selEnd, PieceTextEnd(p));
        if (to > from) {
            selections.append({from - start, to - from, selected});
        }
        laid.Layout->draw(&painter, QPointF(TextLeft(), y), selections);
        y += laid.Height;
    }
    if (m_lineNumbers) {
        PaintLineNumbers(painter);
    }
}

void TextView::PaintLineNumbers(QPainter &painter)
{
    const int width = LineNumberWidth();
    const qreal bottom = viewport()->height();
    painter.fillRect(QRect(0, 0, width, viewport()->height()), palette().brush(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());
    qreal y = -m_topY;
    for (int p = m_topPiece; p < PieceCount() && y < bottom; ++p) {
        const Laid &laid = LaidOut(p);
        const int start = PieceStart(p);
        // A stretch cut from a long line carries no number of its own.
        if (start == 0 || m_text.at(start - 1) == u'\n') {
            // The number is centred on the first row's height rather than the piece's, so it stays
            // beside the start of a wrapped line.
            const qreal rowHeight = laid.Layout->lineCount() > 0 ? laid.Layout->lineAt(0).height() : laid.Height;
            painter.drawText(QRectF(0, y, width - kMargin, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(LineNumberAt(start)));
        }
        y += laid.Height;
    }
}

void TextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Needed even when only the height changes, because the furthest top and the page step depend
    // on it.
    Relayout();
}

void TextView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // LaidOut notices a new width by itself but not a new font, so the cache has to be emptied
    // here.
    if (event->type() == QEvent::FontChange) {
        Relayout();
    }
}

// ------------------------------------------------------------------- input

int TextView::PositionAt(const QPoint &point) const
{
    if (PieceCount() == 0) {
        return 0;
    }
    qreal y = -m_topY;
    int p = m_topPiece;
    if (point.y() < 0) {
        return PieceStart(p);
    }
    for (; p < PieceCount(); ++p) {
        const qreal h = PieceHeight(p);
        if (point.y() < y + h || p + 1 == PieceCount()) {
            break;
        }
        y += h;
    }
    const Laid &laid = LaidOut(p);
    const qreal inY = point.y() - y;
    QTextLine hit;
    for (int i = 0; i < laid.Layout->lineCount(); ++i) {
        hit = laid.Layout->lineAt(i);
        if (inY < hit.y() + hit.height()) {
            break;
        }
    }
    if (!hit.isValid()) {
        return PieceStart(p);
    }
    return PieceStart(p) + hit.xToCursor(point.x() - TextLeft());
}

void TextView::MoveCursorTo(int position, bool keepAnchor)
{
    m_cursor = std::clamp(position, 0, int(m_text.size()));
    if (!keepAnchor) {
        m_anchor = m_cursor;
    }
    viewport()->update();
}

void TextView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    const qreal row = fontMetrics().lineSpacing();
    // A page is one row less than the view, so a row of context stays visible; in a very low view
    // it is still a full row.
    const qreal page = std::max<qreal>(row, viewport()->height() - row);
    switch (event->key()) {
    case Qt::Key_Down:
        ScrollByPixels(row);
        return;
    case Qt::Key_Up:
        ScrollByPixels(-row);
        return;
    case Qt::Key_PageDown:
        ScrollByPixels(page);
        return;
    case Qt::Key_PageUp:
        ScrollByPixels(-page);
        return;
    case Qt::Key_Home:
        m_topPiece = 0;
        m_topY = 0;
        // A distance of 0 skips both scrolling loops and leaves just the clamping, the bar update
        // and the repaint. The End key relies on the same call: it sets a top beyond the last
        // piece's end and lets ClampTop pull it back.
        ScrollByPixels(0);
        return;
    case Qt::Key_End:
        m_topPiece = PieceCount() - 1;
        m_topY = PieceHeight(m_topPiece);
        ScrollByPixels(0);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TextView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // With Shift the anchor stays where it was, so the click extends the selection instead of
    // starting a new one.
    MoveCursorTo(PositionAt(event->position().toPoint()),
                 event->modifiers() & Qt::ShiftModifier);
}

void TextView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        return;
    }
    const QPoint at = event->position().toPoint();
    // Outside the view each move event scrolls one row. Scrolling comes before PositionAt, so the
    // selection reaches the text that has just come into view.
    if (at.y() < 0) {
        ScrollByPixels(-fontMetrics().lineSpacing());
    } else if (at.y() > viewport()->height()) {
        ScrollByPixels(fontMetrics().lineSpacing());
    }
    MoveCursorTo(PositionAt(at), true);
}

void TextView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        // On platforms with a separate mouse selection, such as X11, the selected text goes there
        // and leaves the normal clipboard alone.
        if (HasSelection() && QApplication::clipboard()->supportsSelection()) {
            QApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
        }
    }
}

void TextView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int at = PositionAt(event->position().toPoint());
    const auto isWord = [this](int i) { return m_text.at(i).isLetterOrNumber() || m_text.at(i) == u'_'; };
    int start = at;
    int end = at;
    const int n = int(m_text.size());
    // Each direction is limited to kMaxPieceLength characters, so a huge unbroken run of letters
    // can't stall the click. In "foo bar", position 5 gives 4 to 7; with no word character on
    // either side the selection is empty.
    while (start > 0 && at - start < kMaxPieceLength && isWord(start - 1)) {
        --start;
    }
    while (end < n && end - at < kMaxPieceLength && isWord(end)) {
        ++end;
    }
    Select(start, end);
}

void TextView::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y();
    // A purely sideways movement is passed on by ignoring the event.
    if (steps == 0) {
        event->ignore();
        return;
    }
    // Three rows per notch, as text controls scroll.
    ScrollByPixels(-steps / 120.0 * 3 * fontMetrics().lineSpacing());
    event->accept();
}
