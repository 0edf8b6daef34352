/*
 * Checks the two steps from program arguments to a start folder. ParseCommandLine sorts the
 * arguments into run, help, version or error and passes the folder on as typed, without looking at
 * the disk. ResolveStartFolder then takes that folder and a current folder and returns either a
 * path in Windows form or an error text. Both are driven by data tables; the resolve rows also
 * build a temporary tree that is reached as drive T:. Names that are not valid UTF-8 get tests of
 * their own, since they must keep their bytes through both steps.
 */
#include "TempTree.h"
#include "platform/CommandLine.h"

#include <QtTest>

#include <string>
#include <vector>

using Platform::CommandLine;

// Lets Qt Test keep these types in table columns and fetch them again; the declarations must stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// Puts a program path in front, because ParseCommandLine expects the full argument list with the
// program name first. Args({"-h"}) thus gives two strings, and Args({}) still gives one.
std::vector<std::string> Args(std::initializer_list<const char *> list)
{
    std::vector<std::string> out{"/usr/bin/travilo"};
    for (const char *a : list) {
        out.emplace_back(a);
    }
    return out;
}

} // namespace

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
};

void tst_CommandLine::parse_data()
{
    QTest::addColumn<std::vector<std::string>>("args");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("folder");
    // Holds a part of the output, not the whole text, so the wording around it may change.
    QTest::addColumn<QString>("outputHas");

    using A = CommandLine::Action;
    QTest::newRow("nothing") << Args({}) << A::Run << 0 << "" << "";
    QTest::newRow("folder") << Args({"/home/me"}) << A::Run << 0 << "/home/me" << "";
    QTest::newRow("relative") << Args({"docs/x"}) << A::Run << 0 << "docs/x" << "";
    // The Windows form comes back untouched; turning it into a real folder is left to
    // ResolveStartFolder.
    QTest::newRow("windows form") << Args({"D:\\docs"}) << A::Run << 0 << "D:\\docs" << "";
    // After "--" nothing is an option any more, so "-v" names a folder here, while alone it asks
    // for the version.
    QTest::newRow("dash folder after --") << Args({"--", "-v"}) << A::Run << 0 << "-v" << "";
    QTest::newRow("lone dash is a folder") << Args({"-"}) << A::Run << 0 << "-" << "";
    QTest::newRow("--help") << Args({"--help"}) << A::Help << 0 << "" << "Usage: travilo";
    QTest::newRow("-h") << Args({"-h"}) << A::Help << 0 << "" << "[FOLDER]";
    // The order of arguments does not matter: the folder stands first and --help still decides.
    QTest::newRow("help wins over folder") << Args({"/tmp", "--help"}) << A::Help << 0 << "" << "--version";
    QTest::newRow("--version") << Args({"--version"}) << A::Version << 0 << "" << "Travilo 1.";
    QTest::newRow("-v") << Args({"-v"}) << A::Version << 0 << "" << "Travilo ";
    // Wrong usage gives exit code 2 in all rows, while help and version end with 0.
    QTest::newRow("unknown long") << Args({"--frobnicate"}) << A::Error << 2 << ""
                                  << "unknown option '--frobnicate'";
    QTest::newRow("unknown short") << Args({"-x"}) << A::Error << 2 << "" << "unknown option '-x'";
    QTest::newRow("unknown with folder") << Args({"/tmp", "--bad"}) << A::Error << 2 << ""
                                         << "'--bad'";
    // Options that Qt itself knows are refused like any unknown one, and "fusion" is not taken for
    // the folder.
    QTest::newRow("qt option is not ours") << Args({"-style", "fusion"}) << A::Error << 2 << ""
                                           << "unknown option";
    // A switch takes no value, so "--help=yes" is an error and not a request for help.
    QTest::newRow("value for a switch") << Args({"--help=yes"}) << A::Error << 2 << "" << "--help";
    QTest::newRow("two folders") << Args({"/a", "/b"}) << A::Error << 2 << "" << "too many arguments";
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
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix. Each error begins with the program name and, by the next check, points to
        // --help.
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
    // Compared as std::string on purpose: a detour through QString would replace the invalid bytes
    // and hide a loss.
    QCOMPARE(result.folder, name);

    // The literal is split before "d" because that letter is a hex digit and would otherwise be
    // read as part of the \xa4 escape.
    const CommandLine bad = Platform::ParseCommandLine({"travilo", "--b\xc3\xa4""d"});
    QCOMPARE(bad.action, CommandLine::Action::Error);
    QVERIFY(bad.output.find("'--b\xc3\xa4""d'") != std::string::npos);
}

void tst_CommandLine::helpNamesTheOptions()
{
    // Started through a path, the usage line must still show the bare name "travilo".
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
    // Goes into y and back out, which is why resolve creates y for every row; what remains is x.
    QTest::newRow("dots") << "dir" << "%N/./y/../x/." << "" << true << "%W\\x";
    QTest::newRow("relative") << "dir" << "x" << "" << true << "%W\\x";
    QTest::newRow("relative dot") << "dir" << "." << "x" << true << "%W\\x";
    // Starting in x, ".." leads to the tree's root and "x" back in, so the result is T:\x.
    QTest::newRow("relative parent") << "dir" << "../x" << "x" << true << "%W\\x";
    QTest::newRow("windows form") << "dir" << "%W\\x" << "" << true << "%W\\x";
    QTest::newRow("windows form trailing") << "dir" << "%W\\x\\" << "" << true << "%W\\x";
    // The root of a drive comes back without its backslash: "T:\" becomes "T:".
    QTest::newRow("drive root") << "dir" << "%W\\" << "" << true << "%W";
    QTest::newRow("bare drive") << "dir" << "%W" << "" << true << "%W";
    // "t:\x" is accepted, but the result carries the drive letter in upper case.
    QTest::newRow("lower-case drive") << "dir" << "%w\\x" << "" << true << "%W\\x";
    // The system root is reached as drive C: and has nothing to do with the temporary tree.
    QTest::newRow("system root") << "dir" << "/" << "" << true << "C:";
    // The result keeps the link's own name x and does not switch to its target "real".
    QTest::newRow("link to a folder") << "dirlink" << "%N/x" << "" << true << "%W\\x";
    QTest::newRow("file") << "file" << "%N/x" << "" << false << "is not a folder";
    // Existing is not enough: a fifo or a socket is refused with the same words as a plain file.
    QTest::newRow("fifo") << "fifo" << "%N/x" << "" << false << "is not a folder";
    QTest::newRow("socket") << "socket" << "%N/x" << "" << false << "is not a folder";
    QTest::newRow("missing") << "none" << "%N/x" << "" << false << "does not exist";
    QTest::newRow("missing relative") << "none" << "x" << "" << false << "does not exist";
    QTest::newRow("unknown drive") << "none" << "Q:\\x" << "" << false << "no drive Q:";
}

void tst_CommandLine::resolve()
{
    QFETCH(QString, make);
    QFETCH(QString, argument);
    QFETCH(QString, cwd);
    QFETCH(bool, ok);
    QFETCH(QString, expected);

    TempTree tree('T');
    QVERIFY(tree.IsValid());
    QVERIFY(tree.Dir("y"));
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
    // The replacement is case-sensitive, so %W and %w stay apart: "%w\x" becomes "t:\x" and "%W\x"
    // becomes "T:\x". The string is taken by value, so the fetched row is not changed.
    auto fill = [&](QString s) {
        return s.replace("%N", native).replace("%W", win).replace("%w", win.toLower());
    };
    // The current folder is handed over as an argument, so the test never has to change the
    // working directory of the process.
    const std::string current = cwd.isEmpty() ? tree.Root() : tree.Native(cwd.toStdString());

    const Platform::StartFolder result =
        Platform::ResolveStartFolder(fill(argument).toStdString(), current);
    QCOMPARE(result.ok, ok);
    // Just one side is filled: a path without an error on success, an error without a path on
    // failure.
    if (ok) {
        QCOMPARE(QString::fromStdString(result.path), fill(expected));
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
    // The single byte 0xE9 is not valid UTF-8, yet it must reach the Windows form unchanged.
    QCOMPARE(named.path, std::string("T:\\caf\xe9"));
    // The folder exists in the tree, but a relative name has nothing to start from without a
    // current folder, so it is refused; the absolute name above needs none.
    const Platform::StartFolder relative = Platform::ResolveStartFolder("caf\xe9", "");
    QVERIFY(!relative.ok);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
