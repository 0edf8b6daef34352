/*
 * Lines up one flat button per action inside the right end of a text box. Add hands the action to
 * the box and its button, and Place then recomputes the whole row, as it does again on each resize
 * the event filter sees.
 */
#include "controls/BoxButtons.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

BoxButtons::BoxButtons(QLineEdit *box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
}

void BoxButtons::Add(QAction *action)
{
    m_box->addAction(action);
    auto *button = new QToolButton(m_box);   // owned by the box
    button->setObjectName(action->objectName() + QStringLiteral("Button"));
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setIconSize(QSize(kButtonWidth, kButtonWidth));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // No frame of its own: the icon shows whether it is on.
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; margin: 0px; }"));
    // Listed before Place runs, since Place takes both the row's width and the text margin from
    // the count.
    m_buttons.push_back(button);
    Place();
}

void BoxButtons::Place()
{
    const int frame = 2;
    const int height = std::max(1, m_box->height() - 2 * frame);
    // With two buttons in a box 200 wide, x starts at 200 - 2 - 24 = 174, then 186.
    int x = m_box->width() - frame - kButtonWidth * int(m_buttons.size());
    for (QToolButton *button : m_buttons) {
        button->setGeometry(x, frame, kButtonWidth, height);
        x += kButtonWidth;
    }
    QMargins margins = m_box->textMargins();
    margins.setRight(kButtonWidth * int(m_buttons.size()));
    m_box->setTextMargins(margins);
}

bool BoxButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::Resize) {
        Place();
    }
    return QObject::eventFilter(watched, event);
}
