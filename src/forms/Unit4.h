#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QWidget;

class TRxGradientCaption;

// The Help window: the help text, read-only, and a Close button. Resizable.
class TForm4 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);

    TRxGradientCaption *RxGradientCaption1 = nullptr;
    QWidget *ClientArea;
    QPlainTextEdit *Memo1;
    QPushButton *Button1;

    void Button1Click();
};

// The help text, one line per entry (kept as a resource).
QStringList HelpTextLines();
