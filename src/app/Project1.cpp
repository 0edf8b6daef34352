#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/Application.h"
#include "platform/CommandLine.h"
#include "platform/DateTime.h"
#include "platform/FileDescriptor.h"
#include "platform/StopSignals.h"
#include "search/FindCommand.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    // The command line is read before any window system is touched, so
    // --help and --version need no display.
    const std::vector<std::string> args(argv, argv + argc);
    const Platform::CommandLine commandLine = Platform::ParseCommandLine(args);
    if (commandLine.action != Platform::CommandLine::Action::Run
        && commandLine.action != Platform::CommandLine::Action::Find) {
        std::FILE *out = commandLine.action == Platform::CommandLine::Action::Error ? stderr : stdout;
        std::fputs(commandLine.output.c_str(), out);
        return commandLine.exitCode;
    }

    // Qt sees no arguments: FOLDER is ours, whatever it looks like.
    int qtArgc = 1;
    if (commandLine.action == Platform::CommandLine::Action::Find) {
        // A closed output is an error to report, not a number for the
        // search's own files to take.
        bool closed[3] = {};
        Platform::ReserveStandardDescriptors(closed);
        // No window, so no window system: a core application only.
        QCoreApplication app(qtArgc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("travilo"));
        Platform::InitLocale();
        const Platform::StopSignals stopSignals;
        FindCommand command(commandLine.find, Platform::CurrentFolder());
        const int status = command.Run(closed[1] ? -1 : STDOUT_FILENO, STDERR_FILENO,
                                       [] { return Platform::StopSignals::Received(); });
        if (status >= 128) {
            // Stopped by a signal: the output is whole and written (no stdio
            // buffer holds any of it); the workers need not be waited for.
            std::_Exit(status);
        }
        return status;
    }
    QApplication app(qtArgc, argv);
    // The window's class (WM_CLASS) and the desktop entry's name follow these.
    QApplication::setApplicationName(QStringLiteral("travilo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("travilo"));
    Platform::InitLocale();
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
