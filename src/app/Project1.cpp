#include "platform/CommandLine.h"
#include "platform/DateTime.h"
#include "platform/FileDescriptor.h"
#include "platform/OwnPrograms.h"
#include "platform/StopSignals.h"
#include "search/FindCommand.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// The window is a program of its own (travilo-window): this one stays free of
// the window system's libraries, which would take most of a small search's
// time just to load. Same arguments, argv[0] kept, so the window's class and
// the application's name are the ones of travilo.
int StartWindow(char *argv[])
{
    const std::string window = Platform::OwnProgram("travilo-window");
    ::execv(window.c_str(), argv);
    const int error = errno;
    std::fprintf(stderr, "travilo: cannot start the window program %s: %s\n", window.c_str(),
                 std::strerror(error));
    return 127;
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is answered here, without any window system: --help,
    // --version and --find need no display and load only Qt's core.
    const std::vector<std::string> args(argv, argv + argc);
    const Platform::CommandLine commandLine = Platform::ParseCommandLine(args);
    if (const std::optional<int> code = Platform::AnswerCommandLine(commandLine)) {
        return *code;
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
    return StartWindow(argv);
}
