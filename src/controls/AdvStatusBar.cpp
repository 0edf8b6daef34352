/*
 * Draws a row of sunken text panels and keeps an optional widget at the right end. PanelRect works
 * out a panel's place afresh from the stored widths, and painting, repaint requests, hit testing
 * and tooltips go through it, so they agree on where a panel lies. Text goes from the stored 8-bit
 * string through ShownPanelText, which may shorten a path, to PanelFont and then the painter. The
 * tooltip text doubles as the link mark: it decides the cursor, mouse tracking and whether a click
 * is signalled.
 */
#include "controls/AdvStatusBar.h"

#include "controls/FitFont.h"
#include "platform/Text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QStyle>
#include <qdrawutil.h>

namespace {
constexpr int kHeight = 19;
constexpr int kGap = 2;          // between panels
constexpr int kTextIndent = 3;
} // namespace

TAdvStatusBar::TAdvStatusBar(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TAdvStatusBar::AddPanel(int width)
{
    m_panels.push_back(Panel{std::max(width, 0), {}});
    // The whole bar is repainted because the panel that was last until now shrinks back to its set
    // width.
    update();
}

void TAdvStatusBar::SetPanelText(int index, const std::string &text)
{
    // An unchanged text returns early, so setting the same text repeatedly costs no repaint.
    if (index < 0 || index >= PanelCount() || m_panels[size_t(index)].Text == text) {
        return;
    }
    m_panels[size_t(index)].Text = text;
    update(PanelRect(index));
}

std::string TAdvStatusBar::PanelText(int index) const
{
    return index >= 0 && index < PanelCount() ? m_panels[size_t(index)].Text : std::string();
}

QRect TAdvStatusBar::PanelRect(int index) const
{
    if (index < 0 || index >= PanelCount()) {
        return {};
    }
    int x = 0;
    for (int i = 0; i < index; ++i) {
        x += m_panels[size_t(i)].Width + kGap;
    }
    int w = m_panels[size_t(index)].Width;
    if (index == PanelCount() - 1) {
        // The last panel runs on to whatever sits at the right end.
        const int end = m_right && m_right->isVisible() ? m_right->x() - kGap : width();
        // With widths 100 and 50 in a bar 300 wide, panel 1 starts at 102 and becomes 198 wide; a
        // visible right widget at x 260 makes it 156. It never gets narrower than its set width.
        w = std::max(w, end - x);
    }
    return QRect(x, 1, w, height() - 2);
}

QRect TAdvStatusBar::PanelTextRect(int index) const
{
    // The text loses three pixels on the left and one on the right, so a panel 100 wide leaves 96
    // for it.
    return PanelRect(index).adjusted(kTextIndent, 1, -1, -1);
}

void TAdvStatusBar::SetPanelElidesPath(int index, bool elide)
{
    if (index >= 0 && index < PanelCount()) {
        m_panels[size_t(index)].ElidesPath = elide;
        update(PanelRect(index));
    }
}

QFont TAdvStatusBar::PanelFont(int index) const
{
    // The font is fitted to the text as shown, after any path shortening, which itself measures
    // with the bar's own font.
    return FitFont(font(), {ShownPanelText(index)}, PanelTextRect(index).width());
}

QString TAdvStatusBar::ShownPanelText(int index) const
{
    if (index < 0 || index >= PanelCount()) {
        return {};
    }
    const Panel &panel = m_panels[size_t(index)];
    const QString text = Platform::ToQString(panel.Text);
    if (!panel.ElidesPath) {
        return text;
    }
    return ElidePath(text, fontMetrics(), PanelTextRect(index).width());
}

QString TAdvStatusBar::ElidePath(const QString &path, const QFontMetrics &metrics, int width)
{
    // A Windows-form path keeps its drive and first folder, a native one its
    // first folder ("/home/").
    const bool native = path.startsWith(u'/');
    const QChar sep = native ? QChar(u'/') : QChar(u'\\');
    const bool drivePath = native || (path.size() >= 3 && path.at(1) == u':' && path.at(2) == sep);
    if (!drivePath || metrics.horizontalAdvance(path) <= width) {
        return path;
    }
    const QStringList parts = path.split(sep);   // a trailing "\" gives a last empty part
    // Splitting "/home/u/x" gives an empty first part, so the head becomes "/home/"; "C:\a\b\c"
    // gives "C:\a\".
    const QString head = parts.size() > 2 ? parts[0] + sep + parts[1] + sep : QString();
    const QString ellipsis(QChar(0x2026));
    QString best;
    // Tails grow from the last component backwards. Stopping above 2 means at least one component
    // is really left out: "C:\a\b\c\" can become "C:\a\…\c\", while a tail from "b" would save
    // nothing.
    for (qsizetype k = parts.size() - 1; k > 2; --k) {
        const QString tail = QStringList(parts.mid(k)).join(sep);
        if (tail.isEmpty()) {
            continue;
        }
        const QString candidate = head + ellipsis + sep + tail;
        if (metrics.horizontalAdvance(candidate) > width) {
            // Every further tail is longer still, so the last one that fitted stands.
            break;
        }
        best = candidate;
    }
    return best.isEmpty() ? metrics.elidedText(path, Qt::ElideMiddle, width) : best;
}

void TAdvStatusBar::SetPanelToolTip(int index, const QString &tip)
{
    if (index < 0 || index >= PanelCount()) {
        return;
    }
    m_panels[size_t(index)].ToolTip = tip;
    bool any = false;
    for (const Panel &panel : m_panels) {
        any = any || !panel.ToolTip.isEmpty();
    }
    // The hand follows the mouse only while some panel is a link.
    setMouseTracking(any);
    if (!any) {
        unsetCursor();
    }
}

QString TAdvStatusBar::PanelToolTip(int index) const
{
    return index >= 0 && index < PanelCount() ? m_panels[size_t(index)].ToolTip : QString();
}

int TAdvStatusBar::PanelAt(const QPoint &point) const
{
    // Gaps and the pixel rows above and below the panels give -1, which PanelToolTip answers with
    // an empty text, so the mouse handlers need no range check.
    for (int i = 0; i < PanelCount(); ++i) {
        if (PanelRect(i).contains(point)) {
            return i;
        }
    }
    return -1;
}

bool TAdvStatusBar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int panel = PanelAt(help->pos());
        const QString tip = PanelToolTip(panel);
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, this, PanelRect(panel));
            return true;
        }
    }
    // Without a panel tooltip the base class handles the event and shows the bar's own.
    return QWidget::event(event);
}

void TAdvStatusBar::mouseMoveEvent(QMouseEvent *event)
{
    if (PanelToolTip(PanelAt(event->position().toPoint())).isEmpty()) {
        unsetCursor();
    } else {
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::mouseMoveEvent(event);
}

void TAdvStatusBar::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = PanelAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && !PanelToolTip(index).isEmpty()) {
        emit PanelClicked(index);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TAdvStatusBar::SetRightWidget(QWidget *widget)
{
    m_right = widget;
    if (widget) {
        widget->setParent(this);
        // setParent hides a widget, so it has to be shown again.
        widget->show();
        PlaceRightWidget();
    }
    update();
}

void TAdvStatusBar::PlaceRightWidget()
{
    if (!m_right) {
        return;
    }
    // A widget with no usable size yet gets its size hint; its height is then cut to the bar's and
    // centred.
    const QSize s = m_right->size().isValid() && !m_right->size().isEmpty() ? m_right->size() : m_right->sizeHint();
    const int h = std::min(s.height(), height());
    m_right->setGeometry(width() - s.width(), (height() - h) / 2, s.width(), h);
}

QSize TAdvStatusBar::sizeHint() const
{
    int w = 0;
    for (const Panel &p : m_panels) {
        // The gap counted after the last panel is the one PanelRect keeps before the right widget.
        w += p.Width + kGap;
    }
    if (m_right) {
        w += m_right->width();
    }
    return {w, kHeight};
}

void TAdvStatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PlaceRightWidget();
}

void TAdvStatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect r = PanelRect(i);
        if (r.width() <= 0) {
            continue;
        }
        qDrawShadePanel(&p, r, palette(), true, 1);
        const QRect textRect = PanelTextRect(i);
        p.save();
        // Clipping keeps a text that is still too wide off the frame and the next panel; save and
        // restore confine clip, pen and font to this panel.
        p.setClipRect(textRect);
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(PanelFont(i));
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ShownPanelText(i));
        p.restore();
    }
}
