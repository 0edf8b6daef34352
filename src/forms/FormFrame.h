#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QDialog;
class QVBoxLayout;
class QWidget;
class TRxGradientCaption;

// A box layout (QVBoxLayout, QHBoxLayout) for `widget` whose items touch
// each other and the widget's edges, as the designed windows have them.
template <class Box>
Box *TightLayout(QWidget *widget)
{
    auto *layout = new Box(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// What the viewer, About and Help windows share: the column they are built
// in and the gradient caption at its top.
struct FormFrame {
    QVBoxLayout *Layout = nullptr;           // no margins, no gaps; the caption is its first row
    TRxGradientCaption *Caption = nullptr;
};

// Makes `dialog` one of the program's captioned windows: modal, in the
// classic font, at its designed place (and size, where one is given), with
// the gradient caption, which makes the window frameless, as the first row.
FormFrame SetUpFormFrame(QDialog *dialog, const QString &name, const QString &title, QPoint pos,
                         QSize size = QSize());
