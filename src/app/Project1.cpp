#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/Application.h"
#include "platform/DateTime.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Platform::InitLocale();
    Platform::SetApplicationTitle("Travilo V1.0");
    QApplication::setApplicationDisplayName(QStringLiteral("Travilo V1.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/travilo.svg")));

    TFormSet forms;
    Form1->show();
    return app.exec();
}
