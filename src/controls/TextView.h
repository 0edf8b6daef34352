#pragma once

#include "text/PieceIndex.h"
#include "text/RtfReader.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <QTextCharFormat>

#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;
class QTextLayout;

// A read-only view of a text of any size and line structure, with wrapped
// lines, formatted runs, marked ranges and a selection.
//
// The text is kept as one string and cut into pieces: every line, and every
// stretch of at most kMaxPieceLength characters of a longer line (cut after a
// blank where there is one near the limit; see Text::PieceIndex, which keeps
// where they start in a few bytes per block of pieces). Only the pieces on
// screen are laid out, so opening, scrolling and selecting cost the same for
// one line of 20 MB as for a page. Positions are character indexes into the text, where
// each line end is one "\n", like the positions of a text document.
//
// The vertical scroll bar counts pieces; wheel, keys and selecting scroll by
// pixels within them.
class TextView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int kMaxPieceLength = Text::PieceIndex::kMaxPieceLength;

    explicit TextView(QWidget *parent = nullptr);
    ~TextView() override;

    // Replaces the text, its formats, the marks and the selection.
    void SetContent(Text::RichText content);
    // The same with the pieces already indexed over content.Text (built
    // apart, in steps, for a big text).
    void SetContent(Text::RichText content, Text::PieceIndex pieces);
    // Ranges [starts[i], ends[i]) drawn in `color`; sorted and not overlapping.
    // With `ends` empty every range is `length` characters long.
    void SetMarks(std::vector<int> starts, std::vector<int> ends, int length, const QColor &color);
    const std::vector<int> &MarkStarts() const { return m_markStarts; }
    const QColor &MarkColor() const { return m_markColor; }
    int MarkEnd(size_t index) const;

    const QString &Text() const { return m_text; }
    QString toPlainText() const;
    bool isReadOnly() const { return true; }
    qreal TabStopDistance() const;

    // Selects [start, end) with the cursor at `end`.
    void Select(int start, int end);
    int SelectionStart() const { return std::min(m_anchor, m_cursor); }
    int SelectionEnd() const { return std::max(m_anchor, m_cursor); }
    bool HasSelection() const { return m_anchor != m_cursor; }
    QString SelectedText() const;

    void selectAll();
    void copy();
    // The view is read-only: cut and paste change nothing.
    void cut() {}
    void paste() {}

    // Scrolls as little as needed to show the cursor's row.
    void ensureCursorVisible();
    // The cursor's place in viewport coordinates.
    QRect cursorRect() const;
    // The format a character is drawn with: its own, with a mark's colour.
    QTextCharFormat FormatAt(int position) const;
    // Display rows of the whole line that holds `position`.
    int RowsOfLine(int position) const;

    // A margin left of the text with each line's number (counted from 1 at
    // every "\n"), on the first row of the line. Off at start.
    void SetLineNumbers(bool on);
    bool LineNumbers() const { return m_lineNumbers; }
    // The number of the line that holds `position`.
    int LineNumberAt(int position) const;
    // The margin's width in pixels (0 while it is off); the text starts
    // after it.
    int LineNumberWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Laid {
        std::unique_ptr<QTextLayout> Layout;
        qreal Height = 0;
    };

    int PieceCount() const { return m_pieces.Count(); }
    int PieceStart(int piece) const { return m_pieces.Start(m_text, piece); }
    // End of the piece's shown text (before its "\n", if any).
    int PieceTextEnd(int piece) const;
    int PieceOf(int position) const;
    const Laid &LaidOut(int piece) const;
    qreal PieceHeight(int piece) const { return LaidOut(piece).Height; }
    qreal TextWidth() const;
    // Where the text starts, from the viewport's left edge.
    int TextLeft() const;
    void PaintLineNumbers(QPainter &painter);
    void Relayout();
    bool IsMarked(int position) const;

    void ScrollByPixels(qreal dy);
    void ClampTop();
    void SyncScrollBar();
    int PositionAt(const QPoint &point) const;
    void MoveCursorTo(int position, bool keepAnchor);

    QString m_text;
    std::vector<QTextCharFormat> m_formats;
    std::vector<Text::RichText::Run> m_runs;
    Text::PieceIndex m_pieces;

    std::vector<int> m_markStarts;
    std::vector<int> m_markEnds;  // empty: all m_markLength long
    int m_markLength = 0;
    QColor m_markColor;

    int m_anchor = 0;
    int m_cursor = 0;
    bool m_dragging = false;

    int m_topPiece = 0;
    qreal m_topY = 0;  // pixels of the top piece scrolled away
    bool m_syncing = false;

    bool m_lineNumbers = false;
    mutable int m_lineCount = -1;      // -1: not counted yet
    // The last line number asked for, to count on from there.
    mutable int m_lineAtPosition = 0;
    mutable int m_lineAt = 1;

    mutable std::unordered_map<int, Laid> m_laid;
    mutable qreal m_laidWidth = -1;
};
