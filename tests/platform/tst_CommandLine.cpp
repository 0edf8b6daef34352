/*
 * Checks how command-line words become a start folder or a search, and how the paths among them
 * become Windows-form paths. The parsing tests hand a word list to ParseCommandLine and compare
 * the action, exit code, folder or search criteria it returns; no window or search is started. The
 * path tests build a temporary tree that appears as drive T:, then resolve native, relative and
 * Windows-form arguments against it. Most tests are tables: a function ending in _data fills the
 * rows, and its partner runs once per row, building what it needs afresh.
 */
#include "TempTree.h"
#include "platform/CommandLine.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

using Platform::CommandLine;

// Qt Test keeps table cells as QVariant, so these two types must be declared as metatypes before
// addColumn and QFETCH use them, and outside any namespace.
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// Puts a program path in front, as argv has it, so the rows list only what a user types. Args({})
// is thus one word, the program alone, while Args({""}) is two, the second of them empty.
std::vector<std::string> Args(std::initializer_list<const char *> list)
{
    std::vector<std::string> out{"/usr/bin/travilo"};
    for (const char *a : list) {
        out.emplace_back(a);
    }
    return out;
}

} // namespace

// The two resolvers differ in what they accept: resolve tests the start folder, which must be a
// folder, and searchPath tests a place to search, which may also be a file.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void folderBytesSurvive();
    void helpNamesTheOptions();
    void resolve_data();
    void resolve();
    void resolveWithoutCurrentFolder();
    void find_data();
    void find();
    void whereNotToLook_data();
    void whereNotToLook();
    void findErrors_data();
    void findErrors();
    void findHelp();
    void byteCounts_data();
    void byteCounts();
    void days_data();
    void days();
    void searchPath_data();
    void searchPath();
};

void tst_CommandLine::parse_data()
{
    QTest::addColumn<std::vector<std::string>>("args");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("folder");
    // Only a part of the output is named, so the rest of the wording can change freely. An empty
    // cell matches any output, which leaves the output of the Run rows unchecked.
    QTest::addColumn<QString>("outputHas");

    using A = CommandLine::Action;
    QTest::newRow("nothing") << Args({}) << A::Run << 0 << "" << "";
    QTest::newRow("folder") << Args({"/home/me"}) << A::Run << 0 << "/home/me" << "";
    QTest::newRow("relative") << Args({"docs/x"}) << A::Run << 0 << "docs/x" << "";
    // The folder is kept as typed at this stage, backslashes included; turning it into a path that
    // exists is left to ResolveStartFolder.
    QTest::newRow("windows form") << Args({"D:\\docs"}) << A::Run << 0 << "D:\\docs" << "";
    // After "--" a word is an argument even if it looks like an option, the only way to open a
    // folder named "-v".
    QTest::newRow("dash folder after --") << Args({"--", "-v"}) << A::Run << 0 << "-v" << "";
    QTest::newRow("lone dash is a folder") << Args({"-"}) << A::Run << 0 << "-" << "";
    QTest::newRow("--help") << Args({"--help"}) << A::Help << 0 << "" << "Usage: travilo";
    QTest::newRow("-h") << Args({"-h"}) << A::Help << 0 << "" << "[FOLDER]";
    // Help is given whatever else stands on the line, and the folder is dropped from the result.
    QTest::newRow("help wins over folder") << Args({"/tmp", "--help"}) << A::Help << 0 << "" << "--version";
    QTest::newRow("--version") << Args({"--version"}) << A::Version << 0 << "" << "Travilo 1.";
    QTest::newRow("-v") << Args({"-v"}) << A::Version << 0 << "" << "Travilo ";
    QTest::newRow("unknown long") << Args({"--frobnicate"}) << A::Error << 2 << ""
                                  << "unknown option '--frobnicate'";
    QTest::newRow("unknown short") << Args({"-x"}) << A::Error << 2 << "" << "unknown option '-x'";
    QTest::newRow("unknown with folder") << Args({"/tmp", "--bad"}) << A::Error << 2 << ""
                                         << "'--bad'";
    // Qt's own options are refused like any unknown one. The row checks only the general message,
    // not which part of "-style" is named.
    QTest::newRow("qt option is not ours") << Args({"-style", "fusion"}) << A::Error << 2 << ""
                                           << "unknown option";
    QTest::newRow("value for a switch") << Args({"--help=yes"}) << A::Error << 2 << "" << "--help";
    QTest::newRow("two folders") << Args({"/a", "/b"}) << A::Error << 2 << "" << "too many arguments";
    // An empty word is an error, not the same as no folder: a script with an unset variable should
    // not silently open the default.
    QTest::newRow("empty folder") << Args({""}) << A::Error << 2 << "" << "empty";
}

void tst_CommandLine::parse()
{
    QFETCH(std::vector<std::string>, args);
    QFETCH(CommandLine::Action, action);
    QFETCH(int, exitCode);
    QFETCH(QString, folder);
    QFETCH(QString, outputHas);

    const CommandLine result = Platform::ParseCommandLine(args);
    QCOMPARE(result.action, action);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(QString::fromStdString(result.folder), folder);
    QVERIFY2(QString::fromStdString(result.output).contains(outputHas), result.output.c_str());
    if (action == CommandLine::Action::Error) {
        // rfind with position 0 tests for a prefix without searching the rest of the string.
        // Errors begin with the bare program name, although Args passes a full path.
        QVERIFY(result.output.rfind("travilo: ", 0) == 0);
        QVERIFY(result.output.find("--help") != std::string::npos);
    }
}

void tst_CommandLine::folderBytesSurvive()
{
    // Latin-1, a lone continuation byte, and UTF-8: all bytes come back as given.
    const std::string name = "/tmp/caf\xe9-\x80-\xc3\xa9";
    const CommandLine result = Platform::ParseCommandLine({"travilo", name});
    QCOMPARE(result.action, CommandLine::Action::Run);
    QCOMPARE(result.folder, name);

    // The literal is split before "d" because a hex escape takes in all hex digits that follow:
    // "\xa4d" would be read as one escape too large for a char.
    const CommandLine bad = Platform::ParseCommandLine({"travilo", "--b\xc3\xa4""d"});
    QCOMPARE(bad.action, CommandLine::Action::Error);
    QVERIFY(bad.output.find("'--b\xc3\xa4""d'") != std::string::npos);
}

void tst_CommandLine::helpNamesTheOptions()
{
    // Started through a path on purpose: the usage line must still say plain "travilo".
    const CommandLine result = Platform::ParseCommandLine({"./build/travilo", "--help"});
    for (const char *part : {"Usage: travilo [OPTION]... [FOLDER]", "-h, --help", "-v, --version",
                             "C:\\home", "Exit status"}) {
        QVERIFY2(result.output.find(part) != std::string::npos, part);
    }
}

void tst_CommandLine::resolve_data()
{
    QTest::addColumn<QString>("make");      // what to create at "x": dir, file, fifo, socket, dirlink, none
    QTest::addColumn<QString>("argument");  // "%N" the tree's native root, "%W" its Windows form
    QTest::addColumn<QString>("cwd");       // relative to the tree's root
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");  // Windows form ("%W" the tree) or a part of the error

    QTest::newRow("native folder") << "dir" << "%N/x" << "" << true << "%W\\x";
    QTest::newRow("trailing slash") << "dir" << "%N/x/" << "" << true << "%W\\x";
    // "y" is a real folder that the test makes for every row, so stepping into it and back out is
    // valid on disk as well as in the text.
    QTest::newRow("dots") << "dir" << "%N/./y/../x/." << "" << true << "%W\\x";
    QTest::newRow("relative") << "dir" << "x" << "" << true << "%W\\x";
    // The third cell is the current folder, so "." asked from inside x is x itself.
    QTest::newRow("relative dot") << "dir" << "." << "x" << true << "%W\\x";
    QTest::newRow("relative parent") << "dir" << "../x" << "x" << true << "%W\\x";
    QTest::newRow("windows form") << "dir" << "%W\\x" << "" << true << "%W\\x";
    QTest::newRow("windows form trailing") << "dir" << "%W\\x\\" << "" << true << "%W\\x";
    // A drive's root comes back as the drive alone, "T:", with or without the backslash in the
    // argument.
    QTest::newRow("drive root") << "dir" << "%W\\" << "" << true << "%W";
    QTest::newRow("bare drive") << "dir" << "%W" << "" << true << "%W";
    // "%w" is the lower-case drive; the result must have the capital letter.
    QTest::newRow("lower-case drive") << "dir" << "%w\\x" << "" << true << "%W\\x";
    // The native root lies outside the tree and is reached through drive C:.
    QTest::newRow("system root") << "dir" << "/" << "" << true << "C:";
    // A link to a folder is accepted under its own name; the result is not the target's path,
    // "real".
    QTest::newRow("link to a folder") << "dirlink" << "%N/x" << "" << true << "%W\\x";
    QTest::newRow("file") << "file" << "%N/x" << "" << false << "is not a folder";
    QTest::newRow("fifo") << "fifo" << "%N/x" << "" << false << "is not a folder";
    QTest::newRow("socket") << "socket" << "%N/x" << "" << false << "is not a folder";
    QTest::newRow("missing") << "none" << "%N/x" << "" << false << "does not exist";
    QTest::newRow("missing relative") << "none" << "x" << "" << false << "does not exist";
    // No drive Q: is set up, and the message names the drive rather than calling the path missing.
    QTest::newRow("unknown drive") << "none" << "Q:\\x" << "" << false << "no drive Q:";
}

void tst_CommandLine::resolve()
{
    QFETCH(QString, make);
    QFETCH(QString, argument);
    QFETCH(QString, cwd);
    QFETCH(bool, ok);
    QFETCH(QString, expected);

    // A new tree for each row, so an x made as a file in one row can't meet a folder x in the
    // next.
    TempTree tree('T');
    QVERIFY(tree.IsValid());
    QVERIFY(tree.Dir("y"));
    // "none" matches no branch, so x stays absent for the rows that expect an error.
    if (make == "dir") {
        QVERIFY(tree.Dir("x"));
    } else if (make == "file") {
        QVERIFY(tree.File("x", "text"));
    } else if (make == "fifo") {
        QVERIFY(tree.Fifo("x"));
    } else if (make == "socket") {
        QVERIFY(tree.Socket("x"));
    } else if (make == "dirlink") {
        QVERIFY(tree.Dir("real"));
        QVERIFY(tree.Symlink("x", "real"));
    }
    const QString native = QString::fromStdString(tree.Root());
    const QString win = QStringLiteral("T:");
    // The string is taken by value because replace changes it in place. The replacement is
    // case-sensitive, which keeps "%W" and "%w" apart: "%w\x" becomes "t:\x".
    auto fill = [&](QString s) {
        return s.replace("%N", native).replace("%W", win).replace("%w", win.toLower());
    };
    // An empty cell means the root of the tree, not an empty current folder; that case has its own
    // test below.
    const std::string current = cwd.isEmpty() ? tree.Root() : tree.Native(cwd.toStdString());

    const Platform::StartFolder result =
        Platform::ResolveStartFolder(fill(argument).toStdString(), current);
    QCOMPARE(result.ok, ok);
    if (ok) {
        QCOMPARE(QString::fromStdString(result.path), fill(expected));
        // Path and error exclude each other: a success carries no message and a failure no path,
        // so a caller can't go on with half a result.
        QVERIFY(result.error.empty());
    } else {
        QVERIFY2(QString::fromStdString(result.error).contains(expected), result.error.c_str());
        QVERIFY(result.path.empty());
    }
}

void tst_CommandLine::resolveWithoutCurrentFolder()
{
    TempTree tree('T');
    QVERIFY(tree.IsValid());
    QVERIFY(tree.Dir("caf\xe9"));
    // A name that is no UTF-8 keeps its bytes.
    const Platform::StartFolder named = Platform::ResolveStartFolder(tree.Native("caf\xe9"), "");
    QVERIFY(named.ok);
    QCOMPARE(named.path, std::string("T:\\caf\xe9"));
    const Platform::StartFolder relative = Platform::ResolveStartFolder("caf\xe9", "");
    QVERIFY(!relative.ok);
}

// The criteria and output of --find, each as a short description of what
// was read: "text|masks|icwead|larger|smaller|after|before|format|0|report|paths".
namespace {

// Folding all criteria into one string lets a row show at a glance that an option changed its own
// field and left the others alone.
std::string Described(const Platform::FindArguments &f)
{
    std::string flags;
    // A flag has a fixed place in the group, so "i----" and "-w---" can't be confused.
    flags += f.ignoreCase ? 'i' : '-';
    flags += f.wholeWord ? 'w' : '-';
    flags += f.regex ? 'e' : '-';
    flags += f.anyEncoding ? 'a' : '-';
    flags += f.documents ? 'd' : '-';
    // "none" keeps a missing bound apart from a bound of 0, which is a valid size.
    const auto bound = [](const std::optional<int64_t> &b) { return b ? std::to_string(*b) : std::string("none"); };
    const auto day = [](const std::optional<TDateTime> &d) {
        if (!d) {
            return std::string("none");
        }
        int y = 0, m = 0, dd = 0;
        DecodeDate(*d, y, m, dd);
        // A TDateTime counts days, with the time of day as the fraction, so a whole number is
        // midnight. The "+time" suffix would reveal a date that was read with a stray time. Months
        // and days have no leading zeros: 2024-02-29 is shown as 2024-2-29.
        return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(dd)
               + (*d == std::floor(*d) ? "" : "+time");
    };
    // Both arrays are indexed by the value of the enum, so their order must follow its
    // declaration; a new format or report needs its name added at the same place.
    const char *formats[] = {"paths", "text", "csv", "html", "json"};
    const char *reports[] = {"rows", "lines", "count"};
    std::string paths;
    for (const std::string &p : f.paths) {
        // The comma goes before all paths but the first. No row has a comma in a path, which would
        // look like two.
        paths += (paths.empty() ? "" : ",") + p;
    }
    return f.text + "|" + f.masks + "|" + flags + "|" + bound(f.larger) + "|" + bound(f.smaller) + "|"
           + day(f.after) + "|" + day(f.before) + "|" + formats[int(f.format)] + "|"
           + (f.nullSeparated ? "0" : "-") + "|" + reports[int(f.report)] + "|" + paths;
}

} // namespace

void tst_CommandLine::find_data()
{
    QTest::addColumn<std::vector<std::string>>("args");
    QTest::addColumn<QString>("described");

    // With no other option the search covers all names, sets no bounds, and prints paths as rows.
    // The last field is empty because no path was given.
    QTest::newRow("defaults") << Args({"--find", "foo"}) << "foo|*.*|-----|none|none|none|none|paths|-|rows|";
    QTest::newRow("value joined") << Args({"--find=foo"}) << "foo|*.*|-----|none|none|none|none|paths|-|rows|";
    // An empty text is allowed and means a search by name only, unlike an empty mask or path,
    // which findErrors expects to be refused.
    QTest::newRow("empty text: name only") << Args({"--find", ""})
                                           << "|*.*|-----|none|none|none|none|paths|-|rows|";
    // The word after --find is its value whatever it looks like, so "-i" is searched for and the
    // case flag stays off.
    QTest::newRow("text that looks like an option") << Args({"--find", "-i"})
                                                    << "-i|*.*|-----|none|none|none|none|paths|-|rows|";
    QTest::newRow("switches, short") << Args({"--find", "x", "-i", "-w", "-e"})
                                     << "x|*.*|iwe--|none|none|none|none|paths|-|rows|";
    QTest::newRow("switches, joined") << Args({"--find", "x", "-iwe"})
                                      << "x|*.*|iwe--|none|none|none|none|paths|-|rows|";
    QTest::newRow("switches, long") << Args({"--find", "x", "--ignore-case", "--whole-word", "--regex",
                                             "--any-encoding", "--documents"})
                                    << "x|*.*|iwead|none|none|none|none|paths|-|rows|";
    QTest::newRow("masks") << Args({"--find", "x", "-m", "*.txt;*.doc"})
                           << "x|*.txt;*.doc|-----|none|none|none|none|paths|-|rows|";
    QTest::newRow("masks long") << Args({"--find", "x", "--masks", "a*"})
                                << "x|a*|-----|none|none|none|none|paths|-|rows|";
    // A bare number is in bytes, and suffixes count in steps of 1024, so 2k is 2 * 1024 = 2048.
    QTest::newRow("sizes") << Args({"--find", "x", "--larger", "10", "--smaller", "2k"})
                           << "x|*.*|-----|10|2048|none|none|paths|-|rows|";
    // 3M is 3 * 1048576 = 3145728, and 1G is 1024 * 1024 * 1024 = 1073741824.
    QTest::newRow("sizes M G") << Args({"--find", "x", "--larger", "3M", "--smaller", "1G"})
                               << "x|*.*|-----|3145728|1073741824|none|none|paths|-|rows|";
    QTest::newRow("dates, midnights") << Args({"--find", "x", "--after", "2024-02-29", "--before", "2025-01-01"})
                                      << "x|*.*|-----|none|none|2024-2-29|2025-1-1|paths|-|rows|";
    QTest::newRow("formats") << Args({"--find", "x", "--format", "csv"})
                             << "x|*.*|-----|none|none|none|none|csv|-|rows|";
    // A repeated option replaces its earlier value and is no conflict.
    QTest::newRow("last format counts") << Args({"--find", "x", "--format", "csv", "--format", "json"})
                                        << "x|*.*|-----|none|none|none|none|json|-|rows|";
    QTest::newRow("null") << Args({"--find", "x", "-0"}) << "x|*.*|-----|none|none|none|none|paths|0|rows|";
    // Naming the default format along with --null is accepted; another format with it is an error,
    // as findErrors shows.
    QTest::newRow("null with paths format") << Args({"--find", "x", "--null", "--format", "paths"})
                                            << "x|*.*|-----|none|none|none|none|paths|0|rows|";
    QTest::newRow("lines") << Args({"--find", "x", "--lines"}) << "x|*.*|-----|none|none|none|none|paths|-|lines|";
    QTest::newRow("count") << Args({"--find", "x", "--count"}) << "x|*.*|-----|none|none|none|none|paths|-|count|";
    // Paths keep their order and their form as typed, and an option after them is still read as an
    // option.
    QTest::newRow("paths, either form, options after")
        << Args({"--find", "x", "/a", "D:\\b", "-i"}) << "x|*.*|i----|none|none|none|none|paths|-|rows|/a,D:\\b";
    QTest::newRow("path that looks like an option after --")
        << Args({"--find", "x", "--", "-i"}) << "x|*.*|-----|none|none|none|none|paths|-|rows|-i";
    // A path ahead of --find joins the search paths; it is not taken as the start folder of the
    // window.
    QTest::newRow("--find after other words") << Args({"/a", "--find", "x"})
                                              << "x|*.*|-----|none|none|none|none|paths|-|rows|/a";
}

void tst_CommandLine::find()
{
    QFETCH(std::vector<std::string>, args);
    QFETCH(QString, described);
    const CommandLine result = Platform::ParseCommandLine(args);
    // On failure the parser's own message is printed, which tells why the row was refused.
    QVERIFY2(result.action == CommandLine::Action::Find, result.output.c_str());
    QCOMPARE(QString::fromStdString(Described(result.find)), described);
}

void tst_CommandLine::whereNotToLook_data()
{
    QTest::addColumn<std::vector<std::string>>("args");
    QTest::addColumn<QString>("described");   // the skip box, then hidden, gitignore, one fs, network

    QTest::newRow("none") << Args({"--find", "x"}) << "|----";
    QTest::newRow("skip") << Args({"--find", "x", "--skip", ".git;node_modules"}) << ".git;node_modules|----";
    // A second --skip replaces the first instead of adding to it; several names go into one value,
    // separated by semicolons.
    QTest::newRow("skip joined, last counts") << Args({"--find", "x", "--skip=a", "--skip=b*"}) << "b*|----";
    QTest::newRow("switches") << Args({"--find", "x", "--no-hidden", "--gitignore", "--one-file-system",
                                       "--no-network", "/p"})
                              << "|hgon";
    // One switch alone, so that reading it into a neighbour's field would show; with all four set
    // a swap would go unseen.
    QTest::newRow("one switch") << Args({"--find", "x", "--gitignore"}) << "|-g--";
}

void tst_CommandLine::whereNotToLook()
{
    // Faults caught: a switch read into another, or not read at all.
    QFETCH(std::vector<std::string>, args);
    QFETCH(QString, described);
    const CommandLine result = Platform::ParseCommandLine(args);
    QVERIFY2(result.action == CommandLine::Action::Find, result.output.c_str());
    const Platform::FindArguments &f = result.find;
    std::string d = f.skip + "|";
    d += f.noHidden ? 'h' : '-';
    d += f.gitignore ? 'g' : '-';
    d += f.oneFileSystem ? 'o' : '-';
    d += f.noNetwork ? 'n' : '-';
    QCOMPARE(QString::fromStdString(d), described);
    // Takes the first two fields, text and masks, to make sure that the names to skip did not end
    // up among the masks.
    QCOMPARE(QString::fromStdString(Described(f)).section('|', 0, 1), QStringLiteral("x|*.*"));
}

void tst_CommandLine::findErrors_data()
{
    QTest::addColumn<std::vector<std::string>>("args");
    QTest::addColumn<QString>("outputHas");

    QTest::newRow("no text") << Args({"--find"}) << "Missing value after '--find'";
    QTest::newRow("unknown option") << Args({"--find", "x", "--frob"}) << "unknown option '--frob'";
    QTest::newRow("unknown short") << Args({"--find", "x", "-q"}) << "unknown option '-q'";
    QTest::newRow("bad size") << Args({"--find", "x", "--larger", "ten"}) << "invalid size for --larger: 'ten'";
    // "-1" is taken as the value and then refused as a size, not reported as an unknown option, so
    // the message must name --smaller.
    QTest::newRow("negative size") << Args({"--find", "x", "--smaller", "-1"}) << "--smaller";
    QTest::newRow("size suffix unknown") << Args({"--find", "x", "--larger", "5T"}) << "'5T'";
    // The digits alone fit in 64 bits; it is the multiplication by 1024 * 1024 * 1024 that goes
    // past the limit.
    QTest::newRow("size overflow") << Args({"--find", "x", "--larger", "99999999999G"}) << "invalid size";
    QTest::newRow("bad date") << Args({"--find", "x", "--after", "2024-13-01"}) << "invalid date for --after";
    // Fields must have their full width, and the message shows the expected form.
    QTest::newRow("short date") << Args({"--find", "x", "--before", "2024-1-5"}) << "YYYY-MM-DD";
    // Well formed, but 2023 is no leap year, so the calendar has to be checked too.
    QTest::newRow("no such day") << Args({"--find", "x", "--before", "2023-02-29"}) << "'2023-02-29'";
    QTest::newRow("unknown format") << Args({"--find", "x", "--format", "xml"}) << "unknown format 'xml'";
    // The rows from here to "null and count" pair options that ask for different kinds of output;
    // they are refused rather than letting one win.
    QTest::newRow("lines and count") << Args({"--find", "x", "--lines", "--count"}) << "cannot be combined";
    QTest::newRow("lines and format") << Args({"--find", "x", "--lines", "--format", "csv"}) << "--lines";
    QTest::newRow("null and format") << Args({"--find", "x", "-0", "--format", "json"}) << "-0";
    QTest::newRow("null and count") << Args({"--find", "x", "-0", "--count"}) << "-0";
    // A search by name only has no matching lines to print.
    QTest::newRow("lines without text") << Args({"--find", "", "--lines"}) << "needs a TEXT";
    QTest::newRow("empty masks") << Args({"--find", "x", "-m", ""}) << "masks are empty";
    QTest::newRow("skip without names") << Args({"--find", "x", "--skip"}) << "Missing value after '--skip'";
    // The first empty word would be a valid text; this one comes after the text and is therefore a
    // path.
    QTest::newRow("empty path") << Args({"--find", "x", ""}) << "PATH argument is empty";
}

void tst_CommandLine::findErrors()
{
    QFETCH(std::vector<std::string>, args);
    QFETCH(QString, outputHas);
    const CommandLine result = Platform::ParseCommandLine(args);
    QCOMPARE(result.action, CommandLine::Action::Error);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(QString::fromStdString(result.output).contains(outputHas), result.output.c_str());
    QVERIFY(result.output.rfind("travilo: ", 0) == 0);
    // One line for the fault, one pointing to --help.
    QCOMPARE(std::count(result.output.begin(), result.output.end(), '\n'), 2);
}

void tst_CommandLine::findHelp()
{
    for (const char *flag : {"--help", "-h"}) {
        // Help wins here as well, although the rest of the line is a complete search.
        const CommandLine result = Platform::ParseCommandLine({"travilo", "--find", "x", flag});
        QCOMPARE(result.action, CommandLine::Action::Help);
        for (const char *part : {"--find TEXT [OPTION]... [PATH]...", "-m, --masks MASKS", "-i, --ignore-case",
                                 "-w, --whole-word", "-e, --regex", "--any-encoding", "--documents",
                                 "--larger N", "--smaller N", "--after DATE", "--before DATE", "--format FORMAT",
                                 "-0, --null", "--lines", "--count", "130"}) {
            QVERIFY2(result.output.find(part) != std::string::npos, part);
        }
        // There is a single help text, the same with and without --find, so the two forms can't
        // drift apart.
        QCOMPARE(result.output, Platform::ParseCommandLine({"travilo", "--help"}).output);
    }
}

void tst_CommandLine::byteCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qlonglong>("bytes");
    QTest::newRow("plain") << "100" << true << 100LL;
    QTest::newRow("zero") << "0" << true << 0LL;
    // Suffixes are accepted in either case: 4k and 4K are both 4 * 1024 = 4096.
    QTest::newRow("k") << "4k" << true << 4096LL;
    QTest::newRow("K") << "4K" << true << 4096LL;
    QTest::newRow("M") << "2M" << true << 2097152LL;
    QTest::newRow("G") << "1G" << true << 1073741824LL;
    // The largest value of a signed 64-bit integer, 2^63 - 1; the next row is one more and must
    // fail instead of wrapping to a negative size.
    QTest::newRow("largest") << "9223372036854775807" << true << 9223372036854775807LL;
    QTest::newRow("past the largest") << "9223372036854775808" << false << 0LL;
    // 8589934592 is 2^33, and times 2^30 that is exactly 2^63, one past the largest value: the
    // smallest count of G that overflows.
    QTest::newRow("G overflow") << "8589934592G" << false << 0LL;
    QTest::newRow("empty") << "" << false << 0LL;
    QTest::newRow("suffix alone") << "k" << false << 0LL;
    QTest::newRow("two suffixes") << "1kk" << false << 0LL;
    // A leading blank or a plus sign, which the C library's number functions would accept, is
    // refused: the text must start with a digit.
    QTest::newRow("blank") << " 1" << false << 0LL;
    QTest::newRow("sign") << "+1" << false << 0LL;
    QTest::newRow("fraction") << "1.5k" << false << 0LL;
}

void tst_CommandLine::byteCounts()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qlonglong, bytes);
    // A start value that no row expects, so a success that forgot to store its result would fail
    // the comparison. After a refusal the value is not looked at.
    int64_t got = -7;
    QCOMPARE(Platform::ParseByteCount(text.toStdString(), got), ok);
    if (ok) {
        QCOMPARE(qlonglong(got), bytes);
    }
}

void tst_CommandLine::days_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("day") << "2024-05-17" << true;
    QTest::newRow("leap day") << "2024-02-29" << true;
    QTest::newRow("no leap day") << "2023-02-29" << false;
    QTest::newRow("month 13") << "2024-13-01" << false;
    QTest::newRow("day 0") << "2024-01-00" << false;
    // One missing zero is enough for a refusal, so a date can be written in one way only.
    QTest::newRow("short fields") << "2024-1-01" << false;
    // As long as a valid date and also with two dashes, so checking the length alone would not
    // catch it.
    QTest::newRow("other order") << "17-05-2024" << false;
    // A valid day followed by more text is refused as a whole, not cut off after the day.
    QTest::newRow("time too") << "2024-05-17T10:00" << false;
    QTest::newRow("slashes") << "2024/05/17" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_CommandLine::days()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    TDateTime day = -1;
    QCOMPARE(Platform::ParseDay(text.toStdString(), day), ok);
    if (ok) {
        // Accepted rows have exactly three fields, which makes the indexes below valid; rows to be
        // refused never get here.
        const QStringList fields = text.split('-');
        // EncodeDate gives midnight of that day, so equality also shows that no time of day was
        // added.
        QCOMPARE(day, EncodeDate(fields[0].toInt(), fields[1].toInt(), fields[2].toInt()));
    }
}

void tst_CommandLine::searchPath_data()
{
    QTest::addColumn<QString>("make");      // dir, file, fifo, filelink, none
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("ok");
    // Compared only when the path is accepted; in the error rows the cell is a filler.
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("expected");  // Windows form or a part of the error

    QTest::newRow("folder") << "dir" << "%N/x" << true << true << "%W\\x";
    QTest::newRow("folder, windows form") << "dir" << "%W\\x\\" << true << true << "%W\\x";
    QTest::newRow("relative folder") << "dir" << "x" << true << true << "%W\\x";
    QTest::newRow("the root") << "dir" << "%W\\" << true << true << "%W";
    QTest::newRow("file") << "file" << "%N/x" << true << false << "%W\\x";
    QTest::newRow("file, windows form") << "file" << "%W\\x" << true << false << "%W\\x";
    // As with folders, the link's own name is kept, and whether it counts as a folder is decided
    // by what it points to.
    QTest::newRow("link to a file") << "filelink" << "x" << true << false << "%W\\x";
    // A start folder of this kind is refused, but here it is enough that something exists under
    // the name.
    QTest::newRow("fifo: there, left to the search") << "fifo" << "%N/x" << true << false << "%W\\x";
    QTest::newRow("missing") << "none" << "%N/x" << false << false << "\"%N/x\": no such file or folder";
    // Going below a file makes the system report a different error from a missing name, yet the
    // user gets the same message.
    QTest::newRow("missing below a file") << "file" << "%N/x/y" << false << false << "no such file or folder";
    QTest::newRow("unknown drive") << "none" << "Q:\\x" << false << false << "no drive Q:";
}

void tst_CommandLine::searchPath()
{
    QFETCH(QString, make);
    QFETCH(QString, argument);
    QFETCH(bool, ok);
    QFETCH(bool, folder);
    QFETCH(QString, expected);

    TempTree tree('T');
    QVERIFY(tree.IsValid());
    if (make == "dir") {
        QVERIFY(tree.Dir("x"));
    } else if (make == "file") {
        QVERIFY(tree.File("x", "text"));
    } else if (make == "fifo") {
        QVERIFY(tree.Fifo("x"));
    } else if (make == "filelink") {
        QVERIFY(tree.File("real", "text"));
        QVERIFY(tree.Symlink("x", "real"));
    }
    const QString native = QString::fromStdString(tree.Root());
    auto fill = [&](QString s) { return s.replace("%N", native).replace("%W", QStringLiteral("T:")); };
    // The current folder is the root of the tree, so the relative argument "x" comes out as T:\x.
    const Platform::SearchPath result = Platform::ResolveSearchPath(fill(argument).toStdString(), tree.Root());
    QCOMPARE(result.ok, ok);
    if (ok) {
        QCOMPARE(result.folder, folder);
        QCOMPARE(QString::fromStdString(result.path), fill(expected));
    } else {
        // The expected text is filled in too, because one message quotes the argument with the
        // tree's real path in it.
        QVERIFY2(QString::fromStdString(result.error).contains(fill(expected)), result.error.c_str());
    }
}

// Nothing here needs a window, so a main without a GUI application lets the test run where there
// is no display.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
