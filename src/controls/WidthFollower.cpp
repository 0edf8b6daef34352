/*
 * Keeps the controls of a fixed layout in step with the extra width of their window, recomputing
 * it at each resize. Places are always worked out from the designed geometry, so repeated resizing
 * adds up no drift.
 */
#include "controls/WidthFollower.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

WidthFollower::WidthFollower(QWidget *window, int designedWidth)
    : QObject(window), m_window(window), m_designedWidth(designedWidth)
{
    window->installEventFilter(this);
}

void WidthFollower::Grow(QWidget *control)
{
    m_controls.push_back({control, control->geometry(), true});
}

void WidthFollower::Shift(QWidget *control)
{
    m_controls.push_back({control, control->geometry(), false});
}

void WidthFollower::OnChange(std::function<void(int delta)> onChange)
{
    m_onChange.push_back(std::move(onChange));
}

void WidthFollower::Follow()
{
    // A window designed 400 wide and now 460 has 60 extra; shrinking it to 380 gives 0 and passes
    // -60 to the callbacks.
    const int extra = std::max(0, m_window->width() - m_designedWidth);
    if (extra == m_extra) {
        return;
    }
    const int delta = extra - m_extra;
    m_extra = extra;
    for (const Control &c : m_controls) {
        // The QPointer becomes null when its widget is deleted, so such a control is skipped.
        if (!c.widget) {
            continue;
        }
        QRect r = c.designed;
        if (c.grows) {
            r.setWidth(r.width() + extra);
        } else {
            r.translate(extra, 0);
        }
        c.widget->setGeometry(r);
    }
    for (const auto &onChange : m_onChange) {
        onChange(delta);
    }
}

bool WidthFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize) {
        Follow();
    }
    return QObject::eventFilter(watched, event);
}
