#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/Application.h"
#include "platform/CommandLine.h"
#include "platform/DateTime.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    // travilo starts this program for the window, with its own arguments
    // (argv[0] too, so the window's class stays travilo's). It has answered
    // --help, --version and errors already; they are answered here the same
    // way for whoever starts this program directly.
    const std::vector<std::string> args(argv, argv + argc);
    const Platform::CommandLine commandLine = Platform::ParseCommandLine(args);
    if (const std::optional<int> code = Platform::AnswerCommandLine(commandLine)) {
        return *code;
    }

    if (commandLine.action == Platform::CommandLine::Action::Find) {
        // The search from the command line runs in travilo itself, which
        // loads no window system; this program only ever opens the window.
        std::fputs("travilo-window: --find is run by travilo\n", stderr);
        return 2;
    }

    // Qt sees no arguments: FOLDER is ours, whatever it looks like.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The window's class (WM_CLASS) and the desktop entry's name follow these.
    QApplication::setApplicationName(QStringLiteral("travilo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("travilo"));
    Platform::InitLocale();
    Platform::InstallTranslations();
    Platform::SetApplicationTitle("Travilo V1.0");
    QApplication::setApplicationDisplayName(QStringLiteral("Travilo V1.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/travilo.svg")));

    TFormSet forms;
    // The last search comes back; a FOLDER given now wins over its location.
    Form1->RememberSearches();
    std::string problem;
    if (!commandLine.folder.empty()) {
        const Platform::StartFolder start =
            Platform::ResolveStartFolder(commandLine.folder, Platform::CurrentFolder());
        if (start.ok) {
            Form1->SetFolderLocation(start.path);
        } else {
            problem = start.error;
            std::fprintf(stderr, "travilo: %s\n", problem.c_str());
        }
    }
    Form1->show();
    if (!problem.empty()) {
        // Over the window, once it is on the screen.
        QTimer::singleShot(0, Form1, [problem] {
            Platform::ShowErrorBox(Platform::ApplicationTitle(), problem);
        });
    }
    return app.exec();
}
