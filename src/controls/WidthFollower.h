#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

class QWidget;

// Lets a window laid out at fixed places use the room it is given: while the
// watched window is wider than its designed width, the controls named here
// grow (or move right) by the extra width; at the designed width and below
// every one of them is where it was designed. The designed geometry is the
// one a control has when it is named.
class WidthFollower : public QObject
{
    Q_OBJECT

public:
    WidthFollower(QWidget *window, int designedWidth);

    void Grow(QWidget *control);      // wider by the extra width
    void Shift(QWidget *control);     // right by the extra width
    // Told the extra width's change (new minus old), for what is no widget
    // (a grid column).
    void OnChange(std::function<void(int delta)> onChange);

    int Extra() const { return m_extra; }
    // Places everything for the window's present width.
    void Follow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect designed;
        bool grows;
    };
    QWidget *m_window;
    int m_designedWidth;
    int m_extra = 0;
    std::vector<Control> m_controls;
    std::vector<std::function<void(int)>> m_onChange;
};
