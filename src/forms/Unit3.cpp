#include "forms/Unit3.h"

#include "controls/FitFont.h"
#include "forms/FormFrame.h"
#include "platform/Application.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A bevel drawn as a lowered line along the bottom edge of its box.
class TBevel : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The two lines fill the last two rows: at the height of 17 set in TForm3, y is 15, so
        // dark goes on row 15 and light on row 16.
        const int y = height() - 2;
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, y, width() - 1, y);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, y + 1, width() - 1, y + 1);
    }
};

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    // No layout manages these labels, so each must take its size from its own text here.
    label->adjustSize();
    return label;
}

} // namespace

TForm3::TForm3(QWidget *parent) : QDialog(parent)
{
    const FormFrame frame = SetUpFormFrame(this, QStringLiteral("Form3"), tr("About"),
                                           QPoint(289, 131));
    QVBoxLayout *layout = frame.Layout;
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed single border
    RxGradientCaption1 = frame.Caption;

    // The controls sit at fixed places in the client area, as designed.
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFixedSize(332, 254);
    layout->addWidget(ClientArea);

    Image1 = new QLabel(ClientArea);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 24, 49, 49);
    Image1->setPixmap(QIcon(QStringLiteral(":/icons/butterfly.svg")).pixmap(QSize(49, 49)));

    Label1 = MakeLabel(ClientArea, "Label1", QStringLiteral("Travilo"), 136, 24);
    Label4 = MakeLabel(ClientArea, "Label4", tr("Version v1.0"), 136, 40);
    Label5 = MakeLabel(ClientArea, "Label5", tr("Licence: GNU GPL 3 or later"), 136, 56);

    Bevel1 = new TBevel(ClientArea);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(56, 136, 257, 17);

    BitBtn1 = new QPushButton(QIcon(QStringLiteral(":/icons/check.svg")), tr("Close"),
                              ClientArea);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(136, 192, 75, 25);
    FitCaption(BitBtn1);
    BitBtn1->setToolTip(tr("Close"));
    BitBtn1->setStatusTip(tr("Close"));
    BitBtn1->setDefault(true);  // Enter presses it
    BitBtn1->setFocus();
    connect(BitBtn1, &QPushButton::clicked, this, Platform::Handler([this] { BitBtn1Click(); }));
}

void TForm3::BitBtn1Click()
{
    close();
}
