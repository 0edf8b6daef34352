#include "forms/Unit4.h"

#include "forms/FormFrame.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

QStringList HelpTextLines()
{
    QFile file(QStringLiteral(":/help.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();  // after the last line's end
    }
    // Each line is translated on its own, its indentation kept, so the
    // layout of the text stays whatever the language.
    for (QString &line : lines) {
        qsizetype indent = 0;
        while (indent < line.size() && (line.at(indent) == u' ' || line.at(indent) == u'\t')) {
            ++indent;
        }
        if (indent < line.size()) {
            const QByteArray source = line.mid(indent).toUtf8();
            line = line.left(indent) + QCoreApplication::translate("Help", source.constData());
        }
    }
    return lines;
}

TForm4::TForm4(QWidget *parent) : QDialog(parent)
{
    const FormFrame frame = SetUpFormFrame(this, QStringLiteral("Form4"), tr("Help"),
                                           QPoint(200, 63), QSize(544, 534));
    QVBoxLayout *layout = frame.Layout;
    RxGradientCaption1 = frame.Caption;

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    auto *clientLayout = TightLayout<QVBoxLayout>(ClientArea);
    layout->addWidget(ClientArea, 1);

    // Aligned to the top over the full width, 457 high.
    Memo1 = new QPlainTextEdit(ClientArea);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFixedHeight(457);
    Memo1->setPlainText(HelpTextLines().join(QLatin1Char('\n')));
    // Tab stops every eight average characters, like a plain edit control.
    Memo1->setTabStopDistance(Memo1->fontMetrics().averageCharWidth() * 8);
    clientLayout->addWidget(Memo1);

    // The button keeps its place below the text, left-top anchored.
    auto *buttonArea = new QWidget(ClientArea);
    buttonArea->setMinimumHeight(472 - 457 + 25);
    clientLayout->addWidget(buttonArea, 1);
    Button1 = new QPushButton(tr("Close"), buttonArea);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(232, 472 - 457, 75, 25);
    connect(Button1, &QPushButton::clicked, this, Platform::Handler([this] { Button1Click(); }));
}

void TForm4::Button1Click()
{
    close();
}
