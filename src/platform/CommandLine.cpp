/*
 * Turns the program's arguments into a CommandLine value, and the folders and files named there
 * into paths on a drive. ParseCommandLine first decides between two grammars: the window's, with
 * at most one FOLDER, and the search's in ParseFind, once --find is seen. Both share ParseOrAnswer
 * for wrong options, --help and --version. Nothing is printed while parsing: text and exit code
 * travel in the result, and AnswerCommandLine writes them out or tells the caller to go on. Paths
 * stay as typed until ResolveStartFolder or ResolveSearchPath takes them with the current folder,
 * normalizes them, checks them on disk and converts them to drive form.
 */
#include "platform/CommandLine.h"

#include "platform/Paths.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

#include <QDate>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <tuple>
#include <vector>

#ifndef TRAVILO_VERSION
// Used only when the build defines no version of its own; --version prints it.
#define TRAVILO_VERSION "1.0"
#endif

namespace Platform {

namespace {

// Arguments go to the parser as Latin-1: every byte becomes one character,
// the option names (ASCII) match as usual, and toLatin1() gives the bytes
// back unchanged.
QString FromBytes(const std::string &bytes)
{
    // A UTF-8 "é", bytes C3 A9, becomes the two characters U+00C3 and U+00A9, and ToBytes turns
    // them into the same two bytes again. A file name that is not valid UTF-8 therefore survives
    // the parser too.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The way back for whatever came in through FromBytes. Characters above U+00FF have no Latin-1
// byte, so text from elsewhere does not come through unchanged.
std::string ToBytes(const QString &text)
{
    return text.toLatin1().toStdString();
}

std::string HelpText(const std::string &program)
{
    // Written by hand, not generated from the QCommandLineOption objects, which carry no
    // descriptions. An option added or changed in ParseFind has to be changed here as well, or
    // --help no longer matches what is accepted.
    return "Usage: " + program + " [OPTION]... [FOLDER]\n"
           "  or:  " + program + " --find TEXT [OPTION]... [PATH]...\n"
           "Find files by name, size, date and content.\n"
           "\n"
           "With FOLDER the search looks in that folder and all its subfolders, as if\n"
           "the folder had been picked with the folder button. FOLDER is a Linux path\n"
           "(absolute, or relative to the current folder) or a Windows-form path with\n"
           "a drive letter, such as C:\\home or D:\\docs (C: is the root \"/\").\n"
           "Without FOLDER the program starts as usual, with a drive as the location.\n"
           "\n"
           "With --find the search runs without the window and prints what the window\n"
           "would list. An empty TEXT searches by name only. Each PATH is a folder\n"
           "(searched with its subfolders) or a file (searched alone), in either form;\n"
           "without PATH the current folder is searched.\n"
           "\n"
           "Options:\n"
           "  -h, --help           show this help and exit\n"
           "  -v, --version        show the version and exit\n"
           "      --find TEXT      search without the window for TEXT\n"
           "\n"
           "Search options (with --find), as the window's switches:\n"
           "  -m, --masks MASKS    file name masks joined by \";\" (default *.*)\n"
           "  -i, --ignore-case    match case off\n"
           "  -w, --whole-word     whole word\n"
           "  -e, --regex          TEXT is a regular expression (Perl syntax)\n"
           "      --any-encoding   also TEXT as UTF-16 and in code page 1252\n"
           "      --documents      search inside documents (PDF, OpenDocument, Office,\n"
           "                       EPUB, RTF, gzip) in their text\n"
           "      --archives       search the members of archives (zip, tar, 7z,\n"
           "                       compressed files) as files: ARCHIVE{MEMBER}\n"
           "      --larger N       only files of more than N bytes (k, M, G: 1024,\n"
           "                       1024^2, 1024^3)\n"
           "      --smaller N      only files of less than N bytes\n"
           "      --after DATE     only files changed after the day DATE (YYYY-MM-DD)\n"
           "      --before DATE    only files changed on DATE or before\n"
           "\n"
           "Where not to look (with --find); nothing is left out without them:\n"
           "      --skip NAMES     folder names and masks joined by \";\" not entered\n"
           "                       (without regard to case, at any depth)\n"
           "      --no-hidden      leave out hidden files and folders (names beginning\n"
           "                       with \".\")\n"
           "      --gitignore      leave out what .gitignore, .ignore and .git/info/exclude\n"
           "                       of the repositories on the way ignore\n"
           "      --one-file-system  enter no folder on another file system than its\n"
           "                       PATH's\n"
           "      --no-network     enter no network file system beneath a PATH\n"
           "\n"
           "Output (with --find), in the walk's order:\n"
           "      --format FORMAT  paths (native paths, one a line; the default), text,\n"
           "                       csv, html (the window's exports), json\n"
           "  -0, --null           native paths, each followed by a NUL byte\n"
           "      --lines          every line holding a match, as PATH:LINE:TEXT\n"
           "      --count          the matches in each file, as PATH:N\n"
           "      --verbose        name each document that could not be read, and why\n"
           "                       (on the error output)\n"
           "\n"
           "Exit status: 0 when the program ended normally, 2 for a wrong command line.\n"
           "With --find: 0 when something was listed, 1 when nothing was, 2 for an\n"
           "error, 130 and 143 when stopped by SIGINT and SIGTERM.\n";
}

std::string ProgramName(const std::vector<std::string> &args)
{
    // A caller may start a program with no arguments at all or with an empty first one; messages
    // still need a name to begin with.
    if (args.empty() || args.front().empty()) {
        return "travilo";
    }
    const std::string &first = args.front();
    const auto slash = first.find_last_of('/');
    // The part after the last slash: "/usr/bin/travilo" gives "travilo", and a name without a
    // slash is taken whole.
    return slash == std::string::npos ? first : first.substr(slash + 1);
}

CommandLine Failure(const std::string &program, const std::string &what)
{
    CommandLine result;
    // The Error action is what makes AnswerCommandLine write to the error output. Status 2 is the
    // one the help text promises for a wrong command line, so callers return this result as it is.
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
    // The bound is <= so that the piece after the last slash, possibly empty, is handled as well;
    // i then becomes size + 1 and the loop ends. Empty pieces come from leading, doubled and
    // trailing slashes and are dropped.
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) {
            j = path.size();
        }
        const std::string part = path.substr(i, j - i);
        if (part == "..") {
            // A ".." with nothing left to remove is ignored: "/../../etc" gives "/etc".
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
    // With no parts left the path is the root. The result is thus never empty, which lets NativeOf
    // use an empty string for failure alone.
    return out.empty() ? "/" : out;
}

bool LooksLikeWindowsPath(const std::string &path)
{
    // A letter and a colon, then the end or a backslash: "C:" and "D:\docs" match, while "a:b" and
    // "C:/x" do not and are treated as native names. The cast is needed because isalpha is
    // undefined for negative char values, which bytes above 0x7F can be.
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':'
           && (path.size() == 2 || path[2] == '\\');
}


// --find is the search without the window: its own options, so the
// window's command line stays as it was.
bool WantsFind(const std::vector<std::string> &args)
{
    // Starts at 1 to pass over the program name. The raw arguments are scanned because the choice
    // of parser has to be made before either parser runs.
    for (std::size_t i = 1; i < args.size(); ++i) {
        // After "--" everything is positional, so "travilo -- --find" names a folder called
        // "--find" and opens the window's grammar.
        if (args[i] == "--") {
            return false;
        }
        // rfind with position 0 tests for a prefix only, so "--find=TEXT" counts but "--finder"
        // does not, and is later reported as an unknown option.
        if (args[i] == "--find" || args[i].rfind("--find=", 0) == 0) {
            return true;
        }
    }
    return false;
}

// Parses; a wrong option, --help and --version end the command line here
// (the same for the window's and the search's), else nothing.
std::optional<CommandLine> ParseOrAnswer(QCommandLineParser &parser, const QStringList &arguments,
                                         const std::string &program, const QCommandLineOption &help,
                                         const QCommandLineOption &version)
{
    // parse() only reports failure, where process() would print and exit by itself. The whole line
    // is parsed before --help is looked at, so a wrong option next to --help gives the error, not
    // the help.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const std::string name = ToBytes(unknown.front());
            // The parser hands back names without their dashes. One letter is shown as a short
            // option, "-x", anything longer as "--name".
            const std::string dashes = name.size() == 1 ? "-" : "--";
            return Failure(program, "unknown option '" + dashes + name + "'");
        }
        // Reached for errors other than an unknown name, such as an option whose value is missing.
        return Failure(program, ToBytes(parser.errorText()));
    }
    // Asked before --version, so help wins when both are given.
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
    return std::nullopt;
}

CommandLine ParseFind(const std::string &program, const QStringList &arguments)
{
    QCommandLineParser parser;
    // Options may also stand after a PATH: "--find x dir -i" turns match case off and does not
    // search a path called "-i".
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const auto valued = [](QStringList names) {
        // Giving a value name is what makes the parser demand a value; options built without one
        // are plain switches.
        return QCommandLineOption(names, QString(), QStringLiteral("value"));
    };
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption find = valued({QStringLiteral("find")});
    const QCommandLineOption masks = valued({QStringLiteral("m"), QStringLiteral("masks")});
    const QCommandLineOption ignoreCase(QStringList{QStringLiteral("i"), QStringLiteral("ignore-case")});
    const QCommandLineOption wholeWord(QStringList{QStringLiteral("w"), QStringLiteral("whole-word")});
    const QCommandLineOption regex(QStringList{QStringLiteral("e"), QStringLiteral("regex")});
    const QCommandLineOption anyEncoding(QStringList{QStringLiteral("any-encoding")});
    const QCommandLineOption documents(QStringList{QStringLiteral("documents")});
    const QCommandLineOption archives(QStringList{QStringLiteral("archives")});
    const QCommandLineOption larger = valued({QStringLiteral("larger")});
    const QCommandLineOption smaller = valued({QStringLiteral("smaller")});
    const QCommandLineOption after = valued({QStringLiteral("after")});
    const QCommandLineOption before = valued({QStringLiteral("before")});
    const QCommandLineOption skip = valued({QStringLiteral("skip")});
    const QCommandLineOption noHidden(QStringList{QStringLiteral("no-hidden")});
    const QCommandLineOption gitignore(QStringList{QStringLiteral("gitignore")});
    const QCommandLineOption oneFileSystem(QStringList{QStringLiteral("one-file-system")});
    const QCommandLineOption noNetwork(QStringList{QStringLiteral("no-network")});
    const QCommandLineOption format = valued({QStringLiteral("format")});
    const QCommandLineOption null(QStringList{QStringLiteral("0"), QStringLiteral("null")});
    const QCommandLineOption lines(QStringList{QStringLiteral("lines")});
    const QCommandLineOption count(QStringList{QStringLiteral("count")});
    const QCommandLineOption verbose(QStringList{QStringLiteral("verbose")});
    // An option has to be in this list before isSet() or values() can answer for it. Declaring one
    // above without adding it here leaves it unknown to the parser.
    for (const QCommandLineOption *option : {&help, &version, &find, &masks, &ignoreCase, &wholeWord, &regex,
                                             &anyEncoding, &documents, &archives, &larger, &smaller, &after, &before,
                                             &skip, &noHidden, &gitignore, &oneFileSystem, &noNetwork,
                                             &format, &null, &lines, &count, &verbose}) {
        parser.addOption(*option);
    }
    // Checked before any value is read, since the values mean nothing after a failed parse.
    if (std::optional<CommandLine> done = ParseOrAnswer(parser, arguments, program, help, version)) {
        return *done;
    }
    // The last of a repeated option counts, as in most programs.
    const auto last = [&parser](const QCommandLineOption &option) { return ToBytes(parser.values(option).back()); };

    CommandLine result;
    result.action = CommandLine::Action::Find;
    // A reference into result, so the fields set below are returned with it. A later Failure()
    // builds a fresh CommandLine and drops what was gathered.
    FindArguments &f = result.find;
    f.text = last(find);
    if (parser.isSet(masks)) {
        f.masks = last(masks);
        // Refused here, because an empty value was typed on purpose and is not the same as leaving
        // the option out, which keeps the default.
        if (f.masks.empty()) {
            return Failure(program, "the masks are empty (the default is *.*)");
        }
    }
    f.ignoreCase = parser.isSet(ignoreCase);
    f.wholeWord = parser.isSet(wholeWord);
    f.regex = parser.isSet(regex);
    f.anyEncoding = parser.isSet(anyEncoding);
    f.documents = parser.isSet(documents);
    if (parser.isSet(skip)) {
        f.skip = last(skip);
    }
    f.noHidden = parser.isSet(noHidden);
    f.gitignore = parser.isSet(gitignore);
    f.oneFileSystem = parser.isSet(oneFileSystem);
    f.noNetwork = parser.isSet(noNetwork);
    f.archives = parser.isSet(archives);
    // Each row joins an option, the field it fills and the name for the message, so both sizes go
    // through one check. The field is written only after its value has parsed; an option not given
    // leaves it untouched.
    for (const auto &[option, bound, name] :
         {std::tuple{&larger, &f.larger, "--larger"}, std::tuple{&smaller, &f.smaller, "--smaller"}}) {
        if (parser.isSet(*option)) {
            int64_t bytes = 0;
            const std::string value = last(*option);
            if (!ParseByteCount(value, bytes)) {
                return Failure(program, std::string("invalid size for ") + name + ": '" + value
                                            + "' (bytes, or with k, M, G)");
            }
            *bound = bytes;
        }
    }
    // The same scheme for the two dates, with ParseDay as the check.
    for (const auto &[option, day, name] :
         {std::tuple{&after, &f.after, "--after"}, std::tuple{&before, &f.before, "--before"}}) {
        if (parser.isSet(*option)) {
            TDateTime value = 0;
            const std::string text = last(*option);
            if (!ParseDay(text, value)) {
                return Failure(program, std::string("invalid date for ") + name + ": '" + text + "' (YYYY-MM-DD)");
            }
            *day = value;
        }
    }
    if (parser.isSet(format)) {
        const std::string name = last(format);
        using F = FindArguments::Format;
        // The words are compared exactly, so "JSON" is refused. A new format needs a row here and
        // its word in the message below and in the help.
        const std::pair<const char *, F> formats[] = {
            {"paths", F::Paths}, {"text", F::Text}, {"csv", F::Csv}, {"html", F::Html}, {"json", F::Json}};
        bool known = false;
        for (const auto &[word, value] : formats) {
            if (name == word) {
                f.format = value;
                known = true;
            }
        }
        if (!known) {
            return Failure(program, "unknown format '" + name + "' (paths, text, csv, html, json)");
        }
    }
    f.nullSeparated = parser.isSet(null);
    f.verbose = parser.isSet(verbose);
    if (parser.isSet(lines) && parser.isSet(count)) {
        return Failure(program, "--lines and --count cannot be combined");
    }
    // Both switches together were turned away just above, so the order of these tests does not
    // matter.
    f.report = parser.isSet(lines)   ? FindArguments::Report::Lines
               : parser.isSet(count) ? FindArguments::Report::Count
                                     : FindArguments::Report::Rows;
    // Asking for "paths" by name is no conflict, since that is the default output: "-0 --format
    // paths" passes and "-0 --format csv" does not.
    const bool otherFormat = parser.isSet(format) && f.format != FindArguments::Format::Paths;
    if (f.nullSeparated && (otherFormat || f.report != FindArguments::Report::Rows)) {
        return Failure(program, "-0 prints paths alone: it cannot be combined with --format, --lines or --count");
    }
    if (f.report != FindArguments::Report::Rows) {
        const char *name = f.report == FindArguments::Report::Lines ? "--lines" : "--count";
        if (otherFormat) {
            return Failure(program, std::string(name) + " cannot be combined with --format");
        }
        // Both reports are about matches in the content, and an empty TEXT searches by name only,
        // so there would be nothing to print.
        if (f.text.empty()) {
            return Failure(program, std::string(name) + " needs a TEXT to find");
        }
    }
    for (const QString &path : parser.positionalArguments()) {
        f.paths.push_back(ToBytes(path));
        // NativeOf would join an empty PATH to the current folder and quietly search there, so it
        // is rejected before that.
        if (f.paths.back().empty()) {
            return Failure(program, "a PATH argument is empty");
        }
    }
    return result;
}

} // namespace

// Builds the window's result itself and leaves the search's to ParseFind. The returned folder is
// still the text as typed; whether it exists is not looked at here.
CommandLine ParseCommandLine(const std::vector<std::string> &args)
{
    const std::string program = ProgramName(args);

    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);

    QStringList arguments;
    for (const std::string &arg : args) {
        arguments << FromBytes(arg);
    }
    // The parser takes the first entry as the program's name and needs at least that one.
    if (arguments.isEmpty()) {
        arguments << QStringLiteral("travilo");
    }
    // Has to come before the parse below: the window's parser does not know --find and would
    // report it as unknown.
    if (WantsFind(args)) {
        return ParseFind(program, arguments);
    }

    if (std::optional<CommandLine> done = ParseOrAnswer(parser, arguments, program, help, version)) {
        return *done;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        return Failure(program, "too many arguments: only one FOLDER can be given");
    }
    CommandLine result;
    if (!positional.isEmpty()) {
        result.folder = ToBytes(positional.front());
        // An empty argument could not be told from no FOLDER at all later on, so it is an error
        // here.
        if (result.folder.empty()) {
            return Failure(program, "the FOLDER argument is empty");
        }
    }
    return result;
}

std::string CurrentFolder()
{
    std::vector<char> buffer(PATH_MAX);
    // ERANGE means the path did not fit, so the buffer is doubled and the call repeated. Other
    // errors, such as a current folder that has been deleted, give an empty string, which NativeOf
    // reports as unknown once a relative path needs it.
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

namespace {

// FOLDER or PATH as a native path: "." and ".." resolved by text. Empty,
// with why in error, when it names no drive or needs an unknown current
// folder.
std::string NativeOf(const std::string &given, const std::string &cwd, const std::string &what,
                     std::string &error)
{
    const std::string shown = "\"" + given + "\"";
    std::string native;
    if (LooksLikeWindowsPath(given)) {
        // A bare "C:" gets its backslash first, so it means the root of the drive. An empty answer
        // from ToNative is taken as "no such drive".
        native = ToNative(given.size() == 2 ? given + "\\" : given);
        if (native.empty()) {
            error = shown + " is not " + what + ": there is no drive " + given.substr(0, 2);
            return {};
        }
    } else if (!given.empty() && given.front() == '/') {
        native = given;
    } else {
        // Only relative paths need the current folder, so an unknown one does no harm to absolute
        // or drive paths.
        if (cwd.empty()) {
            error = shown + " is not " + what + ": the current folder is unknown";
            return {};
        }
        // "../docs" under "/home/u" becomes "/home/u/../docs" here and "/home/docs" after
        // normalizing.
        native = cwd + "/" + given;
    }
    return NormalizeNative(native);
}

} // namespace

// Success is marked by ok with the drive form in path; otherwise error holds a sentence quoting
// the folder as the user typed it, not the normalized path.
StartFolder ResolveStartFolder(const std::string &folder, const std::string &cwd)
{
    StartFolder result;
    const std::string shown = "\"" + folder + "\"";
    const std::string native = NativeOf(folder, cwd, "a folder", result.error);
    if (native.empty()) {
        return result;
    }

    struct stat st {};
    // stat follows links, so a link to a folder is accepted as a folder.
    if (::stat(native.c_str(), &st) != 0) {
        result.error = shown + " is not a folder: it does not exist";
        return result;
    }
    if (!S_ISDIR(st.st_mode)) {
        result.error = shown + " is not a folder";
        return result;
    }
    std::string win = ToWindows(native);
    // Anything that does not begin with a letter's place and a colon lies on no drive, and the
    // window could not show it as a location.
    if (win.size() < 2 || win[1] != ':') {
        result.error = shown + " is not a folder on any drive";
        return result;
    }
    // The closing backslash goes even for a root: "C:\" is returned as "C:". The size test leaves
    // a bare drive alone.
    if (win.size() > 2 && win.back() == '\\') {
        win.pop_back();
    }
    result.ok = true;
    result.path = win;
    return result;
}

// Works like ResolveStartFolder but accepts files too, tells the two apart in folder, and gives
// the system's own reason when the path cannot be looked at.
SearchPath ResolveSearchPath(const std::string &path, const std::string &cwd)
{
    SearchPath result;
    const std::string shown = "\"" + path + "\"";
    const std::string native = NativeOf(path, cwd, "a file or folder", result.error);
    if (native.empty()) {
        return result;
    }
    // Only looked at, never opened: a FIFO or device named here is left to
    // the search, which lists no such thing.
    struct stat st {};
    if (::stat(native.c_str(), &st) != 0) {
        // Saved at once, because building the message may itself change errno. ENOTDIR is what a
        // path going through a plain file gives, such as "notes.txt/x", and counts as not found.
        const int error = errno;
        result.error = shown + ": " + (error == ENOENT || error == ENOTDIR ? "no such file or folder"
                                                                           : std::strerror(error));
        return result;
    }
    std::string win = ToWindows(native);
    if (win.size() < 2 || win[1] != ':') {
        result.error = shown + " is on no drive";
        return result;
    }
    result.folder = S_ISDIR(st.st_mode);
    // A file keeps its path exactly as ToWindows gave it; the backslash is cut for folders alone.
    if (result.folder && win.size() > 2 && win.back() == '\\') {
        win.pop_back();
    }
    if (!result.folder && native == "/") {
        result.error = shown + " is no file or folder";
        return result;
    }
    result.ok = true;
    result.path = win;
    return result;
}

// Whole digits with at most one unit letter: "10k" has two digits and shift 10, so bytes becomes
// 10 << 10 = 10240. On failure bytes is left as it was.
bool ParseByteCount(const std::string &text, int64_t &bytes)
{
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
        ++digits;
    }
    // Refuses "", "-5" and "k", which have no leading digit, and "10kb" or "10 k", which have more
    // than one character after the digits.
    if (digits == 0 || text.size() - digits > 1) {
        return false;
    }
    int shift = 0;
    if (digits < text.size()) {
        switch (text.back()) {
        case 'k': case 'K': shift = 10; break;
        case 'm': case 'M': shift = 20; break;
        case 'g': case 'G': shift = 30; break;
        default: return false;
        }
    }
    int64_t value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int d = text[i] - '0';
        // Tested before multiplying, since signed overflow is undefined. 9223372036854775807 still
        // passes; with 8 as its last digit the bound drops by one and the number is refused.
        if (value > (INT64_MAX - d) / 10) {
            return false;
        }
        value = value * 10 + d;
    }
    // The same care for the unit: with G the largest number is 8589934591, as 8589934592 << 30
    // would be 2^63, one past the largest int64_t.
    if (value > (INT64_MAX >> shift)) {
        return false;
    }
    bytes = value << shift;
    return true;
}

bool ParseDay(const std::string &text, TDateTime &day)
{
    // Exactly four, two and two digits: QDate alone would take "2024-1-5".
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    // Positions 4 and 7 hold the dashes checked above. The length test has to come first, or these
    // indexes could lie past the end.
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    const QDate date = QDate::fromString(QString::fromLatin1(text.c_str()), Qt::ISODate);
    // The shape alone is not enough: "2023-02-29" has ten proper characters but is no day of the
    // calendar.
    if (!date.isValid() || date.year() < 1) {
        return false;
    }
    day = EncodeDate(date.year(), date.month(), date.day());
    return true;
}

// No value means the program should go on, with the window or the search. A value is the exit
// status to end with, after the text has been written: errors to the error output, help and
// version to standard output, where they can be piped.
std::optional<int> AnswerCommandLine(const CommandLine &commandLine)
{
    if (commandLine.action == CommandLine::Action::Run || commandLine.action == CommandLine::Action::Find) {
        return std::nullopt;
    }
    std::FILE *out = commandLine.action == CommandLine::Action::Error ? stderr : stdout;
    std::fputs(commandLine.output.c_str(), out);
    return commandLine.exitCode;
}

} // namespace Platform
