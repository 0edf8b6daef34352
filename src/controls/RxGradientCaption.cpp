/*
 * Replaces the system title bar of a window: paints the caption, places its buttons and handles
 * moving and resizing. An event filter on the widget window keeps title, state and buttons
 * current, while a second one on its QWindow catches the mouse at the window edges. Dragging and
 * resizing are first offered to the window system; only when it declines do m_moving or m_resizing
 * switch on the manual versions, which then follow the mouse until the button is released.
 */
#include "controls/RxGradientCaption.h"

#include "platform/Colors.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int kHeight = 18;
constexpr int kButtonW = 16;
constexpr int kButtonH = 14;

// Mixes each channel linearly. Dividing by steps - 1 makes the last step land exactly on b, so
// steps must be at least 2. From 0 to 255 in 64 steps, step 32 gives 255 * 32 / 63 = 129.
QColor Blend(const QColor &a, const QColor &b, int step, int steps)
{
    const auto mix = [&](int x, int y) { return x + (y - x) * step / (steps - 1); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Expects at least one edge, as an empty set would come out as the vertical cursor. Opposite
// corners share a diagonal.
Qt::CursorShape CursorFor(Qt::Edges edges)
{
    const bool h = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool v = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (h && v) {
        const bool mainDiagonal = edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        return mainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return h ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

TRxGradientCaption::TRxGradientCaption(QWidget *window)
    : QWidget(window)
    , m_window(window)
    , m_close(new QToolButton(this))
    , m_minimize(new QToolButton(this))
    , m_maximize(new QToolButton(this))
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // paintEvent covers the full rectangle in both states, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    const struct {
        QToolButton *button;
        const char *name;
        QStyle::StandardPixmap pixmap;
    } buttons[] = {
        {m_close, "CaptionClose", QStyle::SP_TitleBarCloseButton},
        {m_minimize, "CaptionMinimize", QStyle::SP_TitleBarMinButton},
        {m_maximize, "CaptionMaximize", QStyle::SP_TitleBarMaxButton},
    };
    for (const auto &b : buttons) {
        b.button->setObjectName(QLatin1String(b.name));
        b.button->setIcon(style()->standardIcon(b.pixmap, nullptr, this));
        b.button->setIconSize(QSize(kButtonW - 4, kButtonH - 4));
        b.button->setFixedSize(kButtonW, kButtonH);
        // Clicking a caption button must not take the keyboard focus from the field being edited.
        b.button->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_close, &QToolButton::clicked, m_window, [this] { m_window->close(); });
    connect(m_minimize, &QToolButton::clicked, m_window, [this] { m_window->showMinimized(); });
    connect(m_maximize, &QToolButton::clicked, this, [this] { ToggleMaximized(); });

    if (window) {
        // Changing the flags hides a window that is already on screen, so it has to be shown
        // again.
        const bool visible = window->isVisible();
        window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
        if (visible) {
            window->show();
        }
        window->installEventFilter(this);
        // Finds nothing if the native window does not exist yet; the Show event then tries again.
        WatchHandle();
    }
    UpdateButtons();
}

bool TRxGradientCaption::IsResizable() const
{
    // Equal minimum and maximum sizes are what marks a window as fixed.
    return m_window && m_window->minimumSize() != m_window->maximumSize();
}

bool TRxGradientCaption::IsActive() const
{
    return m_window && m_window->isActiveWindow();
}

QColor TRxGradientCaption::GradientColor(int step)
{
    // From the window-text colour, black by default; a dark desktop's is
    // light, and the caption's light text would not read on it: black then.
    const QColor start = IsDarkPalette() ? QColor(Qt::black) : ColorToQColor(clWindowText);
    return Blend(start, ColorToQColor(clActiveCaption), step, kSteps);
}

QSize TRxGradientCaption::sizeHint() const
{
    return {200, kHeight};
}

Qt::Edges TRxGradientCaption::EdgesAt(const QPoint &pos) const
{
    Qt::Edges edges;
    if (!IsResizable() || m_window->isMaximized() || m_window->isFullScreen()) {
        return edges;
    }
    const QRect r = m_window->rect();
    if (!r.contains(pos)) {
        return edges;
    }
    // Both axes are tested separately, so a corner yields two edges. In a window 300 wide, x 0-3
    // is the left edge and 296-299 the right.
    if (pos.x() < kEdge) {
        edges |= Qt::LeftEdge;
    } else if (pos.x() >= r.width() - kEdge) {
        edges |= Qt::RightEdge;
    }
    if (pos.y() < kEdge) {
        edges |= Qt::TopEdge;
    } else if (pos.y() >= r.height() - kEdge) {
        edges |= Qt::BottomEdge;
    }
    return edges;
}

void TRxGradientCaption::WatchHandle()
{
    QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
    // Called repeatedly, since the handle is null before the native window is created and may be a
    // different object later. The comparison avoids installing the filter again on the same
    // handle.
    if (handle && handle != m_handle) {
        // The top-level QWindow sees every mouse event of the window before
        // any widget does, so the edges work over whatever child lies there.
        handle->installEventFilter(this);
        m_handle = handle;
    }
}

void TRxGradientCaption::UpdateButtons()
{
    const bool resizable = IsResizable();
    m_minimize->setVisible(resizable);
    m_maximize->setVisible(resizable);
    if (m_window) {
        m_maximize->setIcon(style()->standardIcon(
            m_window->isMaximized() ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton, nullptr, this));
    }
    // Laid out from the right: at width 200 close sits at x 182, maximise at 164 and minimise at
    // 148. This must run again whenever the width changes, which resizeEvent sees to.
    const int y = (height() - kButtonH) / 2;
    int x = width() - 2 - kButtonW;
    m_close->move(x, y);
    x -= kButtonW + 2;
    m_maximize->move(x, y);
    x -= kButtonW;
    m_minimize->move(x, y);
}

void TRxGradientCaption::ToggleMaximized()
{
    // A double click on the caption also ends up here, so hiding the button is not enough to keep
    // a fixed-size window from being maximised.
    if (!m_window || !IsResizable()) {
        return;
    }
    if (m_window->isMaximized()) {
        m_window->showNormal();
    } else {
        m_window->showMaximized();
    }
}

bool TRxGradientCaption::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange:
        case QEvent::WindowIconChange:
            update();
            break;
        case QEvent::WindowStateChange:
        case QEvent::Show:
            // Showing may have created the QWindow, and a state change calls for the other
            // maximise icon.
            WatchHandle();
            UpdateButtons();
            update();
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == m_handle) {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // The one place where the filter may swallow an event: a true result keeps it from the
            // widgets below.
            return WindowMouseEvent(static_cast<QMouseEvent *>(event));
        default:
            break;
        }
    }
    return false;
}

bool TRxGradientCaption::WindowMouseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();

    if (m_resizing) {
        if (event->type() == QEvent::MouseMove) {
            // Each move starts again from the geometry at the press and adds the whole distance
            // travelled, so a clamped move leaves no error behind for the next.
            QRect g = m_resizeStart;
            const QPoint d = global - m_resizeGrab;
            const QSize minSize = m_window->minimumSizeHint().expandedTo(m_window->minimumSize());
            if (m_resizing & Qt::LeftEdge) {
                // Left and top are capped against the opposite side. Without that, a window
                // already at its minimum size would be pushed along by the drag instead of
                // stopping.
                g.setLeft(std::min(g.left() + d.x(), g.right() - minSize.width()));
            }
            if (m_resizing & Qt::RightEdge) {
                g.setRight(g.right() + d.x());
            }
            if (m_resizing & Qt::TopEdge) {
                g.setTop(std::min(g.top() + d.y(), g.bottom() - minSize.height()));
            }
            if (m_resizing & Qt::BottomEdge) {
                g.setBottom(g.bottom() + d.y());
            }
            m_window->setGeometry(g);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_resizing = {};
        }
        // While a manual resize runs, the widgets under the pointer see none of its mouse events.
        return true;
    }

    const Qt::Edges edges = EdgesAt(pos);
    // Hovering only sets the cursor and lets the event through. m_edgeCursor remembers that the
    // cursor was replaced, so it is put back once on leaving the edge, to that of the widget under
    // the pointer.
    if (event->type() == QEvent::MouseMove && event->buttons() == Qt::NoButton) {
        if (edges) {
            m_handle->setCursor(CursorFor(edges));
            m_edgeCursor = true;
        } else if (m_edgeCursor) {
            QWidget *under = m_window->childAt(pos);
            m_handle->setCursor((under ? under : m_window)->cursor());
            m_edgeCursor = false;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton && edges) {
        // A false return means the window system will not do the resize, so the starting state for
        // the manual one is recorded. Either way the press is consumed, or the child lying at the
        // edge would react to it.
        if (!m_handle->startSystemResize(edges)) {
            m_resizing = edges;
            m_resizeStart = m_window->geometry();
            m_resizeGrab = global;
        }
        return true;
    }
    return false;
}

void TRxGradientCaption::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateButtons();
}

void TRxGradientCaption::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool active = IsActive();
    if (active) {
        const int w = r.width();
        for (int i = 0; i < kSteps; ++i) {
            // Each band ends where the next begins because both use the same formula, so rounding
            // leaves no gaps. At width 200 the first bands span 0-3 and 3-6, and the last ends at
            // 200.
            const int x0 = w * i / kSteps;
            const int x1 = w * (i + 1) / kSteps;
            p.fillRect(QRect(x0, 0, x1 - x0, r.height()), GradientColor(i));
        }
    } else {
        p.fillRect(r, ColorToQColor(clInactiveCaption));
    }

    int textLeft = 4;
    const QIcon icon = m_window ? m_window->windowIcon() : QIcon();
    if (!icon.isNull()) {
        icon.paint(&p, QRect(2, (r.height() - 16) / 2, 16, 16));
        textLeft = 21;
    }
    int textRight = r.width() - 4;
    // The title stops 4 pixels before the leftmost visible button; in a fixed-size window only
    // close counts.
    for (QToolButton *b : {m_minimize, m_maximize, m_close}) {
        if (b->isVisible()) {
            textRight = std::min(textRight, b->x() - 4);
        }
    }
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(active ? ColorToQColor(clCaptionText)
                    : ReadableText(ColorToQColor(clInactiveCaptionText), ColorToQColor(clInactiveCaption)));
    const QRect textRect(textLeft, 0, std::max(0, textRight - textLeft), r.height());
    const QString title = m_window ? m_window->windowTitle() : QString();
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QFontMetrics(f).elidedText(title, Qt::ElideRight, textRect.width()));
}

void TRxGradientCaption::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_window) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    if (m_window->isMaximized()) {
        return;
    }
    WatchHandle();
    if (m_handle && m_handle->startSystemMove()) {
        return;
    }
    // No help from the window system (or none on this platform): follow the
    // mouse ourselves.
    m_moving = true;
    // Measured from the frame's corner because QWidget::move positions the frame; the grabbed
    // point thus stays under the pointer.
    m_moveOffset = event->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
}

void TRxGradientCaption::mouseMoveEvent(QMouseEvent *event)
{
    // Checking the button as well stops the window from following the mouse if the release was
    // missed.
    if (m_moving && (event->buttons() & Qt::LeftButton)) {
        m_window->move(event->globalPosition().toPoint() - m_moveOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void TRxGradientCaption::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_moving = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void TRxGradientCaption::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The first press of the double click may have begun a manual move; left on, it would drag
        // the window right after its state changes.
        m_moving = false;
        ToggleMaximized();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}
