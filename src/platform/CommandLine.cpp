/*
 * Turns the program's arguments into an action, and a folder argument into a start location.
 * ParseCommandLine neither prints nor exits: text and exit code go back to the caller in the
 * result. The folder stays raw bytes until ResolveStartFolder makes it an absolute native path,
 * checks it on disk and converts it to Windows form. A relative folder also needs the current
 * folder, which the caller passes in, for instance from CurrentFolder.
 */
#include "platform/CommandLine.h"

#include "platform/Paths.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <vector>

#ifndef TRAVILO_VERSION
// Fallback for a build that defines no version; a definition from the build must also be a string,
// as it is appended to one.
#define TRAVILO_VERSION "1.0"
#endif

namespace Platform {

namespace {

// Arguments go to the parser as Latin-1: every byte becomes one character,
// the option names (ASCII) match as usual, and toLatin1() gives the bytes
// back unchanged.
QString FromBytes(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Exact only for characters up to U+00FF, which is all FromBytes makes: the bytes C3 A9 become two
// characters and come back as the same two bytes.
std::string ToBytes(const QString &text)
{
    return text.toLatin1().toStdString();
}

std::string HelpText(const std::string &program)
{
    return "Usage: " + program + " [OPTION]... [FOLDER]\n"
           "Find files by name, size, date and content.\n"
           "\n"
           "With FOLDER the search looks in that folder and all its subfolders, as if\n"
           "the folder had been picked with the folder button. FOLDER is a Linux path\n"
           "(absolute, or relative to the current folder) or a Windows-form path with\n"
           "a drive letter, such as C:\\home or D:\\docs (C: is the root \"/\").\n"
           "Without FOLDER the program starts as usual, with a drive as the location.\n"
           "\n"
           "Options:\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "Exit status: 0 when the program ended normally, 2 for a wrong command line.\n";
}

std::string ProgramName(const std::vector<std::string> &args)
{
    // Whoever starts a process chooses its argument list, so it may be empty or begin with an
    // empty name.
    if (args.empty() || args.front().empty()) {
        return "travilo";
    }
    const std::string &first = args.front();
    const auto slash = first.find_last_of('/');
    return slash == std::string::npos ? first : first.substr(slash + 1);
}

CommandLine Failure(const std::string &program, const std::string &what)
{
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.exitCode = 2;
    result.output = program + ": " + what + "\nTry '" + program + " --help' for more information.\n";
    return result;
}

// "/a/./b/../c/" -> "/a/c"; never above "/".
std::string NormalizeNative(const std::string &path)
{
    std::vector<std::string> parts;
    size_t i = 0;
    // i may equal the size, as after a trailing "/": substr then gives an empty part, which is
    // skipped, and i moves past the end.
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) {
            j = path.size();
        }
        const std::string part = path.substr(i, j - i);
        // Cancels the name before it by text alone: if "b" is a link, "/a/b/.." gives "/a", not
        // the parent of the link's target.
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    std::string out;
    for (const std::string &part : parts) {
        out += "/" + part;
    }
    return out.empty() ? "/" : out;
}

bool LooksLikeWindowsPath(const std::string &path)
{
    // "c:" and "C:\docs" match, while "C:/docs" and "c:docs" count as native relative paths. A
    // local folder really named "a:" can be given as "./a:". The cast matters because isalpha is
    // undefined for negative char values.
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':'
           && (path.size() == 2 || path[2] == '\\');
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string> &args)
{
    const std::string program = ProgramName(args);

    QCommandLineParser parser;
    // Options are recognised after the folder too, so "docs --help" shows the help; a folder whose
    // name starts with "-" has to follow "--" or be written "./-name".
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);

    QStringList arguments;
    for (const std::string &arg : args) {
        arguments << FromBytes(arg);
    }
    // The parser takes the first element as the program's name and skips it, so the list must not
    // be empty.
    if (arguments.isEmpty()) {
        arguments << QStringLiteral("travilo");
    }

    // parse() only reports problems, where process() would print a message and end the program
    // itself.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const std::string name = ToBytes(unknown.front());
            // Unknown names come without their dashes: "x" is shown as "-x", "colour" as
            // "--colour".
            const std::string dashes = name.size() == 1 ? "-" : "--";
            return Failure(program, "unknown option '" + dashes + name + "'");
        }
        return Failure(program, ToBytes(parser.errorText()));
    }
    // Tested before the version and the folder count, so "-v -h a b" still gives the help with
    // exit code 0.
    if (parser.isSet(help)) {
        CommandLine result;
        result.action = CommandLine::Action::Help;
        result.output = HelpText(program);
        return result;
    }
    if (parser.isSet(version)) {
        CommandLine result;
        result.action = CommandLine::Action::Version;
        result.output = std::string("Travilo ") + TRAVILO_VERSION + "\n";
        return result;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        return Failure(program, "too many arguments: only one FOLDER can be given");
    }
    CommandLine result;
    if (!positional.isEmpty()) {
        result.folder = ToBytes(positional.front());
        // An empty folder in the result means none was given, so an explicit "" must be refused
        // here or it would pass for a plain start.
        if (result.folder.empty()) {
            return Failure(program, "the FOLDER argument is empty");
        }
    }
    return result;
}

std::string CurrentFolder()
{
    std::vector<char> buffer(PATH_MAX);
    // PATH_MAX is only the first guess: ERANGE means the path is longer, and the buffer doubles
    // until it fits. Other errors, such as a current folder that has been deleted, give "".
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

// Stops at the first failed step with its message in error; ok and path are set only once every
// check has passed.
StartFolder ResolveStartFolder(const std::string &folder, const std::string &cwd)
{
    StartFolder result;
    const std::string shown = "\"" + folder + "\"";
    std::string native;
    if (LooksLikeWindowsPath(folder)) {
        // A bare "D:" gets its backslash so that it names the root of the drive.
        native = ToNative(folder.size() == 2 ? folder + "\\" : folder);
        if (native.empty()) {
            result.error = shown + " is not a folder: there is no drive " + folder.substr(0, 2);
            return result;
        }
    } else if (!folder.empty() && folder.front() == '/') {
        native = folder;
    } else {
        // Only a relative folder depends on cwd, so an unknown current folder does no harm to the
        // other two forms.
        if (cwd.empty()) {
            result.error = shown + " is not a folder: the current folder is unknown";
            return result;
        }
        // With cwd "/" this gives "//docs"; NormalizeNative drops the empty part.
        native = cwd + "/" + folder;
    }
    native = NormalizeNative(native);

    struct stat st {};
    // stat follows links, so a link to a folder passes the directory test below and a dangling one
    // fails here.
    if (::stat(native.c_str(), &st) != 0) {
        result.error = shown + " is not a folder: it does not exist";
        return result;
    }
    if (!S_ISDIR(st.st_mode)) {
        result.error = shown + " is not a folder";
        return result;
    }
    std::string win = ToWindows(native);
    // An existing folder may still lie outside the drive table; without a drive letter in its
    // converted form it cannot be a location.
    if (win.size() < 2 || win[1] != ':') {
        result.error = shown + " is not a folder on any drive";
        return result;
    }
    // "C:\" becomes "C:", the form StartFolder promises for a root; "D:\docs" stays as it is.
    if (win.size() > 2 && win.back() == '\\') {
        win.pop_back();
    }
    result.ok = true;
    result.path = win;
    return result;
}

} // namespace Platform
