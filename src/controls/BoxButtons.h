#pragma once

#include <QObject>

#include <vector>

class QAction;
class QLineEdit;
class QToolButton;

// Small buttons for checkable actions, lined up inside the right end of a
// text box: narrower than the box's own action buttons, so a short box keeps
// room for its text. The box's text stops short of them; they follow the
// box's right edge when it grows. The actions are the box's too.
class BoxButtons : public QObject
{
    Q_OBJECT

public:
    explicit BoxButtons(QLineEdit *box);

    void Add(QAction *action);
    const std::vector<QToolButton *> &Buttons() const { return m_buttons; }

    static constexpr int kButtonWidth = 12;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Place();

    QLineEdit *m_box;
    std::vector<QToolButton *> m_buttons;
};
