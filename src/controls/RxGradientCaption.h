#pragma once

#include <QPointer>
#include <QWidget>

class QToolButton;
class QWindow;

// A client-side title bar. It makes its window frameless and stands in for the
// system's title bar: it shows the window's title in bold on a horizontal
// gradient (window-text colour to active-caption colour in 64 steps) while the
// window is active and on the plain inactive-caption colour otherwise; it
// moves the window when dragged, closes it with its close button, and for a
// resizable window offers minimise and maximise and resizes the window from
// its edges.
//
// The window places the caption itself: a QMainWindow above its menu bar (in
// a container given to setMenuWidget), a QDialog as the first item of its
// top-level layout.
class TRxGradientCaption : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSteps = 64;
    static constexpr int kEdge = 4;   // width of the resize zone at the window edges

    explicit TRxGradientCaption(QWidget *window);

    QWidget *CaptionWindow() const { return m_window; }
    bool IsResizable() const;
    bool IsActive() const;
    // Colour of gradient band i (0 .. kSteps-1) while active.
    static QColor GradientColor(int step);
    // The window edges a point (window coordinates) would resize; none when
    // the window is not resizable or maximised.
    Qt::Edges EdgesAt(const QPoint &pos) const;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool WindowMouseEvent(QMouseEvent *event);
    void WatchHandle();
    void UpdateButtons();
    void ToggleMaximized();

    QWidget *m_window;
    QPointer<QWindow> m_handle;
    QToolButton *m_close;
    QToolButton *m_minimize;
    QToolButton *m_maximize;

    // Moving and resizing by hand where the window system offers no help.
    bool m_moving = false;
    QPoint m_moveOffset;
    Qt::Edges m_resizing;
    QRect m_resizeStart;
    QPoint m_resizeGrab;
    bool m_edgeCursor = false;
};
