#include "controls/AdvStatusBar.h"

#include "platform/Text.h"

#include <QPainter>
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
    update();
}

void TAdvStatusBar::SetPanelText(int index, const std::string &text)
{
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
        w = std::max(w, end - x);
    }
    return QRect(x, 1, w, height() - 2);
}

void TAdvStatusBar::SetRightWidget(QWidget *widget)
{
    m_right = widget;
    if (widget) {
        widget->setParent(this);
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
    const QSize s = m_right->size().isValid() && !m_right->size().isEmpty() ? m_right->size() : m_right->sizeHint();
    const int h = std::min(s.height(), height());
    m_right->setGeometry(width() - s.width(), (height() - h) / 2, s.width(), h);
}

QSize TAdvStatusBar::sizeHint() const
{
    int w = 0;
    for (const Panel &p : m_panels) {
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
        const QRect textRect = r.adjusted(kTextIndent, 1, -1, -1);
        p.save();
        p.setClipRect(textRect);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   Platform::ToQString(m_panels[size_t(i)].Text));
        p.restore();
    }
}
