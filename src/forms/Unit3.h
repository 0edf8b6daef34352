#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

class TRxGradientCaption;

// The About window: picture, name, version, licence and a Close button.
// Fixed size.
class TForm3 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    TRxGradientCaption *RxGradientCaption1 = nullptr;
    QWidget *ClientArea;  // the 332 x 254 client area below the title bar
    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label4;
    QLabel *Label5;   // the licence, below the version
    QFrame *Bevel1;
    QPushButton *BitBtn1;

    void BitBtn1Click();
};
