// `travilo --find`: the real program run without a display over a small tree
// written here, its output, messages and exit status; the window's own
// exports of the same search are the oracle for text, CSV and HTML.
#include "DocumentFiles.h"
#include "MainWindowFixture.h"
#include "TempTree.h"
#include "TestFiles.h"

#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/DateTime.h"
#include "platform/Drives.h"
#include "platform/Paths.h"
#include "text/SurrogateEscape.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

using namespace MainWindowFixture;

// Runs the program as a child process and compares its output, messages and exit status with exact
// expectations. initTestCase builds two trees that the tests share: a small one with awkward
// names, encodings and file kinds, and a large one whose listing overfills a pipe. Most tests go
// through Run; those about signals and broken output start the process themselves, to control
// where its output goes. windowExports also runs the same search in the window, inside this
// process, and compares the two results. Tests that need other files make folders of their own,
// because the expected listings name everything that matches in the shared tree.
Q_DECLARE_METATYPE(std::string)

namespace {

// What one child process left behind. A status of -1 stands for no usable exit code; finished
// tells a run that ended by itself from one that never started or had to be killed.
struct Ran {
    int status = -1;
    bool finished = false;
    std::string out;
    std::string err;
};

// With names of 126 characters, 4000 paths come to more than 500,000 bytes, well above the 64 KiB
// that a Linux pipe holds by default. The tests of signals and of the closed pipe rely on the
// program being unable to write everything before its reader acts.
constexpr int kMany = 4000;

// TRAVILO_BINARY_DIR must be a string literal, as it is joined to the file name while compiling.
QString Program()
{
    return QStringLiteral(TRAVILO_BINARY_DIR "/travilo");
}

// Arguments are bytes: names that are no UTF-8 go through as they are.
QStringList Arguments(const std::vector<std::string> &args)
{
    QStringList list;
    for (const std::string &a : args) {
        list << QString::fromLocal8Bit(QByteArray::fromStdString(a));
    }
    return list;
}

// No display of any kind: a window-system connection would fail loudly.
QProcessEnvironment Environment(const std::string &cacheHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Fixes the character encoding and the language of system messages; unwritableOutput compares
    // the English text of a system error.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), QString::fromStdString(cacheHome));
    return env;
}

// The words of a table cell: "%R" the tree's native root, "%W" its
// Windows form, "\n" and "\0" as written, "\xff" a byte.
std::string Fill(std::string text, const std::string &root, const std::string &win)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Near the end of the text compare sees fewer than two characters, so a lone final "%" is
        // copied as it is. With the root /tmp/t, "%R/a" becomes "/tmp/t/a": the match at 0 appends
        // the root, the extra step passes the "R", and copying goes on at "/". The inserted root
        // is not scanned again.
        if (text.compare(i, 2, "%R") == 0) {
            out += root;
            ++i;
        } else if (text.compare(i, 2, "%W") == 0) {
            out += win;
            ++i;
        } else {
            // The loop goes by size and not by a terminator, so the NULs in the expected output of
            // -0 are kept.
            out += text[i];
        }
    }
    return out;
}

} // namespace

// The shared trees are written once in initTestCase and only read afterwards. A file added to
// m_tree can change many rows of the table as well as the JSON and default folder tests, which
// compare complete listings.
class tst_FindCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void invocations_data();
    void invocations();
    void currentFolderByDefault();
    void jsonRoundTrip();
    void jsonOfNothing();
    void insideDocuments();
    void textsMentioningSignatures();
    void windowExports_data();
    void windowExports();
    void stopSignals_data();
    void stopSignals();
    void whereNotToLook();
    void closedOutputEndsQuietly();
    void unwritableOutput();

private:
    // An empty cwd means the root of m_tree. Callers look at finished first where a hang is a
    // likely failure.
    Ran Run(const std::vector<std::string> &args, const std::string &cwd = {}, int timeoutMs = 60000);
    std::string Path(const std::string &rel) const { return m_tree->Native(rel); }

    // Taken before the first TempTree exists and set again after trees are made, so that this
    // process converts paths with the same drives as the program, which is a separate process.
    Platform::DriveTable m_systemDrives;
    std::unique_ptr<TempTree> m_tree;
    // Far more output than a pipe holds.
    std::unique_ptr<TempTree> m_many;
    // Cache folder of every child started here, so that the runs stay apart from the user's cache.
    std::unique_ptr<QTemporaryDir> m_cache;
    std::string m_win;   // the tree's root as the program names it
};

void tst_FindCommand::initTestCase()
{
    // The program reads the locale's date format; so does the window here.
    Platform::InitLocale();
    // windowExports creates and destroys the forms once for each of its rows; the end of one set
    // must not make the application quit.
    QApplication::setQuitOnLastWindowClosed(false);
    m_systemDrives = Platform::Drives();
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    m_many = std::make_unique<TempTree>('M');
    QVERIFY(m_many->IsValid());
    // Numbers from 10000 to 13999 all have five digits, so every name has the same length: 1 + 5 +
    // 120 = 126 characters.
    const std::string longName(120, 'n');
    for (int i = 0; i < kMany; ++i) {
        QVERIFY(m_many->File("f" + std::to_string(10000 + i) + longName, "x"));
    }
    // The program has the system's drive table: so has the window here.
    Platform::SetDrives(m_systemDrives);
    // Has to come after SetDrives, as the Windows form depends on the drive table in force.
    m_win = Platform::ToWindows(m_tree->Root());
    // The rows that use %W need a drive letter and a colon at the front; a failure here stops the
    // whole test before it gives misleading results.
    QVERIFY2(m_win.size() > 2 && m_win[1] == ':', m_win.c_str());
    m_cache = std::make_unique<QTemporaryDir>();
    QVERIFY(m_cache->isValid());

    TempTree &t = *m_tree;
    QVERIFY(t.File("a.txt", "hello world\nsecond Hello\nthird\r\nhello again hello\n"));
    QVERIFY(t.File("b.txt", "nothing here\n"));
    QVERIFY(t.File("sub/c.doc", "x hello\n"));
    // A NUL, an escape sequence and a lone CR: shown, never passed on.
    static const char bin[] = "bin\0hello\x1b[31m\rend\n";
    // The length is given because the text holds a NUL; the 1 taken off is the literal's own
    // terminator.
    QVERIFY(t.File("sub/bin.dat", std::string(bin, sizeof bin - 1)));
    // "hellö" in code page 1252, and a UTF-16 text with its byte-order mark.
    QVERIFY(t.File("enc/cp.txt", "say hell\xf6!"));
    static const char u16[] = "\xff\xfeo\0n\0e\0\r\0\n\0h\0e\0l\0l\0o\0 \0t\0h\0e\0r\0e\0\r\0\n\0";
    QVERIFY(t.File("enc/u16.txt", std::string(u16, sizeof u16 - 1)));
    // A newline is a legal character in a Unix file name; this one shows why -0 is needed to split
    // a list of paths reliably.
    QVERIFY(t.File("n\nl.txt", "hello"));
    // The byte 0xff never occurs in valid UTF-8, so this name tests that paths pass through as
    // bytes.
    QVERIFY(t.File("bad\xff.txt", "hello"));
    // Here the backslash is part of a native name and no separator. The nine bytes of content also
    // serve the size rows.
    QVERIFY(t.File("back\\slash.txt", "say hello"));
    // 5 + 4995 = 5000 bytes, the exact figure that the --larger rows test against.
    QVERIFY(t.File("big.log", "hello" + std::string(4995, '.')));
    // As a whole word, "hello" occurs only in "hello-dash": "helloworld" goes on with a letter,
    // and the underscore of "hello_x" counts as part of the word.
    QVERIFY(t.File("words.txt", "helloworld hello_x\nhellö hello-dash\n"));
    // Opening a FIFO for reading blocks until a writer comes, and none ever does; a program that
    // opened it would hang until Run's time limit.
    QVERIFY(t.Fifo("fifo.txt"));
    QVERIFY(t.Symlink("proc.txt", "/proc/self/status"));
    QVERIFY(t.Symlink("procdir", "/proc"));
    // The numbers are not padded, so the sorted walk gives d10, d11, d12, d8, d9.
    for (int day = 8; day <= 12; ++day) {
        const std::string rel = "dates/d" + std::to_string(day) + ".txt";
        QVERIFY(t.File(rel, "dated"));
        // Late in the day: later than the window's pickers' time of day.
        QVERIFY(t.SetTime(rel, 2020, 5, day, 23, 59, 0));
    }
}

void tst_FindCommand::cleanupTestCase()
{
    m_many.reset();
    m_tree.reset();
    m_cache.reset();
}

// Starts the program with --find put before the given arguments, waits, and collects both streams.
// A child still running after timeoutMs is killed, and whatever it had written is still returned.
Ran tst_FindCommand::Run(const std::vector<std::string> &args, const std::string &cwd, int timeoutMs)
{
    QProcess p;
    p.setProcessEnvironment(Environment(m_cache->path().toStdString()));
    p.setWorkingDirectory(QString::fromStdString(cwd.empty() ? m_tree->Root() : cwd));
    std::vector<std::string> all {"--find"};
    all.insert(all.end(), args.begin(), args.end());
    p.start(Program(), Arguments(all));
    Ran ran;
    if (!p.waitForStarted()) {
        // finished is still false here, so invocations reports a program that cannot start as
        // "hung" too.
        return ran;
    }
    ran.finished = p.waitForFinished(timeoutMs);
    if (!ran.finished) {
        p.kill();
        p.waitForFinished();
    }
    // exitCode means something only after a normal exit. A crash, or the kill above, gives -1.
    ran.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    ran.out = p.readAllStandardOutput().toStdString();
    ran.err = p.readAllStandardError().toStdString();
    return ran;
}

void tst_FindCommand::invocations_data()
{
    QTest::addColumn<QStringList>("args");     // after --find; cells as Fill reads them
    // 0 when something was found, 1 when nothing was, 2 for an error, even if other paths gave
    // matches.
    QTest::addColumn<int>("status");
    QTest::addColumn<std::string>("out");      // exactly, as Fill reads it
    QTest::addColumn<QString>("errHas");       // "" : nothing on stderr

    // The files of a folder come before its subfolders, each group sorted by name. The files in
    // enc and dates are missing because none of them holds "hello" as plain bytes.
    const std::string found = "%R/a.txt\n%R/back\\slash.txt\n%R/bad\xff.txt\n%R/big.log\n%R/n\nl.txt\n"
                              "%R/words.txt\n%R/sub/bin.dat\n%R/sub/c.doc\n";
    QTest::newRow("paths, the walk's order") << QStringList{"hello", "%R"} << 0 << found << "";
    // The folder is given in Windows form, yet the paths come out in native form.
    QTest::newRow("windows-form folder") << QStringList{"hello", "%W"} << 0 << found << "";
    QTest::newRow("windows-form folder, trailing") << QStringList{"hello", "%W\\"} << 0 << found << "";
    QTest::newRow("match case") << QStringList{"HELLO", "%R"} << 1 << std::string() << "";
    QTest::newRow("ignore case") << QStringList{"SECOND hello", "-i", "%R"} << 0 << std::string("%R/a.txt\n")
                                 << "";
    QTest::newRow("whole word") << QStringList{"hello", "-w", "-m", "words.txt", "%R"} << 0
                                << std::string("%R/words.txt\n") << "";
    QTest::newRow("whole word, none") << QStringList{"hel", "-w", "%R"} << 1 << std::string() << "";
    QTest::newRow("regex") << QStringList{"^x hel+o$", "-e", "%R"} << 0 << std::string("%R/sub/c.doc\n") << "";
    // The pattern is two characters long, so offset 2 is its end, where the closing parenthesis
    // was still expected.
    QTest::newRow("bad regex") << QStringList{"a(", "-e", "%R"} << 2 << std::string()
                               << "travilo: invalid regular expression: missing closing parenthesis (at offset 2)";
    // The search text is UTF-8, where ö is the two bytes C3 B6; cp.txt holds the single byte F6.
    // The next row finds it by trying other encodings.
    QTest::newRow("one encoding") << QStringList{"hell\xc3\xb6", "%R/enc"} << 1 << std::string() << "";
    QTest::newRow("any encoding, cp1252") << QStringList{"hell\xc3\xb6", "--any-encoding", "%R/enc"} << 0
                                          << std::string("%R/enc/cp.txt\n") << "";
    QTest::newRow("any encoding, UTF-16 lines")
        << QStringList{"hello", "--any-encoding", "--lines", "%R/enc"} << 0
        << std::string("%R/enc/u16.txt:2:hello there\n") << "";
    QTest::newRow("UTF-16 without any encoding") << QStringList{"hello", "%R/enc"} << 1 << std::string() << "";
    // Each mask is a walk of its own, one after the other, as in the window.
    QTest::newRow("masks") << QStringList{"hello", "-m", "*.doc;*.dat", "%R"} << 0
                           << std::string("%R/sub/c.doc\n%R/sub/bin.dat\n") << "";
    // Masks ignore case, although the search text does not unless -i is given.
    QTest::newRow("mask case") << QStringList{"hello", "-m", "*.LOG", "%R"} << 0 << std::string("%R/big.log\n")
                               << "";
    QTest::newRow("larger, strict") << QStringList{"hello", "--larger", "4k", "%R"} << 0
                                    << std::string("%R/big.log\n") << "";
    // The file has exactly 5000 bytes, and the limit itself is excluded; the row above finds it
    // with 4k.
    QTest::newRow("larger than the size itself") << QStringList{"hello", "--larger", "5000", "%R"} << 1
                                                 << std::string() << "";
    // Only the two files of exactly 5 bytes that hold "hello" are below 6. The dates files are as
    // small but hold "dated".
    QTest::newRow("smaller, strict") << QStringList{"hello", "--smaller", "6", "%R"} << 0
                                     << std::string("%R/bad\xff.txt\n%R/n\nl.txt\n") << "";
    // Both limits are excluded: back\slash.txt has 9 bytes and c.doc has 8, while the files of 5
    // bytes fall out.
    QTest::newRow("between") << QStringList{"hello", "--larger", "5", "--smaller", "10", "%R"} << 0
                             << std::string("%R/back\\slash.txt\n%R/sub/c.doc\n") << "";
    // d10.txt is dated 23:59 on the 10th and is still left out: --after starts with the next day,
    // whatever the time.
    QTest::newRow("after: not that day") << QStringList{"", "--after", "2020-05-10", "%R/dates"} << 0
                                         << std::string("%R/dates/d11.txt\n%R/dates/d12.txt\n") << "";
    // --before includes the whole day it names, so d10.txt at 23:59 belongs to the result.
    QTest::newRow("before: that day too") << QStringList{"", "--before", "2020-05-10", "%R/dates"} << 0
                                          << std::string("%R/dates/d10.txt\n%R/dates/d8.txt\n%R/dates/d9.txt\n")
                                          << "";
    QTest::newRow("after and before") << QStringList{"", "--after", "2020-05-09", "--before", "2020-05-11",
                                                     "%R/dates"}
                                      << 0 << std::string("%R/dates/d10.txt\n%R/dates/d11.txt\n") << "";
    // Each path is ended, not separated, by a NUL, so the last one has its own. sizeof counts that
    // one and the literal's terminator, and only the latter is taken off.
    static const char nulls[] = "%R/n\nl.txt\0%R/bad\xff.txt\0";
    QTest::newRow("null") << QStringList{"hello", "-0", "-m", "n*;bad*", "%R"} << 0
                          << std::string(nulls, sizeof nulls - 1) << "";
    // Counts are of matches and not of lines: a.txt gives 3 from two lines, words.txt gives 3 from
    // two lines.
    QTest::newRow("count") << QStringList{"hello", "--count", "%R"} << 0
                           << std::string("%R/a.txt:3\n%R/back\\slash.txt:1\n%R/bad\xff.txt:1\n%R/big.log:1\n"
                                          "%R/n\nl.txt:1\n%R/words.txt:3\n%R/sub/bin.dat:1\n%R/sub/c.doc:1\n")
                           << "";
    // Control characters are shown as the Unicode symbols at U+2400 plus their code: NUL as
    // U+2400, ESC (1B) as U+241B, CR (0D) as U+240D. The literal is split before "end" because "e"
    // is a hexadecimal digit and would otherwise be read into the escape \x8d.
    QTest::newRow("lines") << QStringList{"hello", "--lines", "-m", "a.txt;*.dat;words.txt", "%R"} << 0
                           << std::string("%R/a.txt:1:hello world\n%R/a.txt:4:hello again hello\n"
                                          "%R/sub/bin.dat:1:bin\xe2\x90\x80hello\xe2\x90\x9b[31m\xe2\x90\x8d" "end\n"
                                          "%R/words.txt:1:helloworld hello_x\n%R/words.txt:2:hell\xc3\xb6 hello-dash\n")
                           << "";
    // The CR of a CR LF pair belongs to the line end and is dropped, unlike the lone CR inside
    // bin.dat, which is shown.
    QTest::newRow("lines, CR LF line") << QStringList{"third", "--lines", "%R/a.txt"} << 0
                                       << std::string("%R/a.txt:3:third\n") << "";
    QTest::newRow("lines, whole word") << QStringList{"hello", "-w", "--lines", "%R/words.txt"} << 0
                                       << std::string("%R/words.txt:2:hell\xc3\xb6 hello-dash\n") << "";
    // The regular expression receives a backslash and an "n". One match that spans two lines
    // prints both of them.
    QTest::newRow("lines, across a line end") << QStringList{"world\\nsecond", "-e", "--lines", "%R/a.txt"} << 0
                                              << std::string("%R/a.txt:1:hello world\n%R/a.txt:2:second Hello\n")
                                              << "";
    QTest::newRow("a file alone, whatever the masks") << QStringList{"hello", "-m", "*.doc", "%R/a.txt"} << 0
                                                      << std::string("%R/a.txt\n") << "";
    QTest::newRow("a file in windows form") << QStringList{"hello", "%W\\big.log"} << 0
                                            << std::string("%R/big.log\n") << "";
    QTest::newRow("a file that does not match") << QStringList{"hello", "%R/b.txt"} << 1 << std::string() << "";
    // The command line sets the order between the arguments, and the walk's order holds only
    // within each folder. The dates folder adds nothing because no file there holds "hello".
    QTest::newRow("files and folders, in the order given")
        << QStringList{"hello", "%R/sub", "%R/a.txt", "%R/big.log", "%R/dates"} << 0
        << std::string("%R/sub/bin.dat\n%R/sub/c.doc\n%R/a.txt\n%R/big.log\n") << "";
    // A bad path does not stop the search: a.txt is still printed, but the status is 2.
    QTest::newRow("missing path: named, the rest searched")
        << QStringList{"hello", "%R/nope", "%R/a.txt"} << 2 << std::string("%R/a.txt\n")
        << "travilo: \"%R/nope\": no such file or folder";
    QTest::newRow("unknown drive") << QStringList{"hello", "Q:\\x"} << 2 << std::string() << "no drive Q:";
    QTest::newRow("a FIFO is never opened") << QStringList{"", "%R/fifo.txt"} << 1 << std::string() << "";
    QTest::newRow("a FIFO in a name-only walk") << QStringList{"", "-m", "fifo*", "%R"} << 1 << std::string() << "";
    QTest::newRow("a link into /proc") << QStringList{"", "%R/proc.txt"} << 1 << std::string() << "";
    QTest::newRow("a link into /proc, content") << QStringList{"Name", "-m", "proc*", "%R"} << 1 << std::string()
                                                << "";
    QTest::newRow("a link to /proc is no folder to walk") << QStringList{"", "%R/procdir"} << 1 << std::string()
                                                          << "";
    QTest::newRow("/proc itself") << QStringList{"", "/proc"} << 1 << std::string() << "";
    // fifo.txt and proc.txt fit the mask as well, and are expected to be missing from the list.
    QTest::newRow("name only") << QStringList{"", "-m", "*.txt", "%R"} << 0
                               << std::string("%R/a.txt\n%R/b.txt\n%R/back\\slash.txt\n%R/bad\xff.txt\n%R/n\nl.txt\n"
                                              "%R/words.txt\n%R/dates/d10.txt\n%R/dates/d11.txt\n%R/dates/d12.txt\n"
                                              "%R/dates/d8.txt\n%R/dates/d9.txt\n%R/enc/cp.txt\n%R/enc/u16.txt\n")
                               << "";
    QTest::newRow("unknown option") << QStringList{"hello", "--frob", "%R"} << 2 << std::string()
                                    << "unknown option '--frob'";
    // No folder is given: the bad size has to be refused before the current folder would be
    // searched.
    QTest::newRow("bad size") << QStringList{"hello", "--larger", "1X"} << 2 << std::string() << "invalid size";
}

void tst_FindCommand::invocations()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(std::string, out);
    QFETCH(QString, errHas);
    const std::string root = m_tree->Root();
    std::vector<std::string> filled;
    for (const QString &a : args) {
        // Only now are the roots known: the data function stores placeholders, which this step
        // fills in for the arguments and the lines below fill in for the expected texts.
        filled.push_back(Fill(a.toLocal8Bit().toStdString(), root, m_win));
    }
    const Ran ran = Run(filled);
    // Checked before the status, so that a timeout is reported as such and not as a wrong exit
    // code.
    QVERIFY2(ran.finished, "hung");
    QVERIFY2(ran.status == status, ran.err.c_str());
    QCOMPARE(ran.out, Fill(out, root, m_win));
    if (errHas.isEmpty()) {
        // A search without a message must leave standard error empty; stray warnings fail the row.
        QCOMPARE(ran.err, std::string());
    } else {
        const std::string want = Fill(errHas.toLocal8Bit().toStdString(), root, m_win);
        QVERIFY2(ran.err.find(want) != std::string::npos, ran.err.c_str());
        // One line per message.
        QVERIFY(!ran.err.empty() && ran.err.back() == '\n');
    }
}

void tst_FindCommand::currentFolderByDefault()
{
    // No folder is named, so the working directory is searched, and the paths are still printed in
    // full.
    const Ran ran = Run({"hello"}, Path("sub"));
    QCOMPARE(ran.status, 0);
    QCOMPARE(ran.out, Path("sub/bin.dat") + "\n" + Path("sub/c.doc") + "\n");
}

void tst_FindCommand::jsonRoundTrip()
{
    const Ran ran = Run({"hello", "--format", "json", m_tree->Root()});
    QCOMPARE(ran.status, 0);
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(ran.out), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QVERIFY(doc.isArray());
    // The same order as in the table's first rows, since the array is compared by index.
    const std::vector<std::string> rels {"a.txt",     "back\\slash.txt", "bad\xff.txt",  "big.log",
                                         "n\nl.txt",  "words.txt",       "sub/bin.dat", "sub/c.doc"};
    const QJsonArray array = doc.array();
    QCOMPARE(array.size(), qsizetype(rels.size()));
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonObject o = array[i].toObject();
        // path, name, size and modified, and nothing else; a new field has to be added here too.
        QCOMPARE(o.size(), qsizetype(4));
        const std::string native = Path(rels[std::size_t(i)]);
        // Bytes that are no UTF-8 come back as they were.
        QCOMPARE(Text::SurrogateUnescaped(o.value("path").toString()), native);
        const std::string name = Text::SurrogateUnescaped(o.value("name").toString());
        // Cut at the last slash only: for back\slash.txt the whole name has to come back,
        // backslash included.
        QVERIFY2(name == native.substr(native.rfind('/') + 1), name.c_str());
        struct stat st {};
        QCOMPARE(::stat(native.c_str(), &st), 0);
        QCOMPARE(qint64(o.value("size").toDouble()), qint64(st.st_size));
        const QDateTime modified = QDateTime::fromString(o.value("modified").toString(), Qt::ISODate);
        QVERIFY(modified.isValid());
        // Compared as seconds since the epoch, which drops the fraction that the file system may
        // store.
        QCOMPARE(modified.toSecsSinceEpoch(), qint64(st.st_mtim.tv_sec));
    }
    // A stray byte is written as an escape: the output itself is UTF-8.
    QVERIFY(ran.out.find("bad\\udcff.txt") != std::string::npos);
    // Decoding replaces invalid bytes with U+FFFD, so the text comes back unchanged only if the
    // output was valid UTF-8.
    QVERIFY(QString::fromUtf8(QByteArray::fromStdString(ran.out)).toUtf8().toStdString() == ran.out);
}

void tst_FindCommand::jsonOfNothing()
{
    const Ran ran = Run({"not anywhere", "--format", "json", m_tree->Root()});
    QCOMPARE(ran.status, 1);
    // Even without a match the output is a complete JSON document; only the status tells that
    // nothing was found.
    QCOMPARE(ran.out, std::string("[]\n"));
}

// Texts that mention a document's signature are texts, with or without
// "Inside documents"; so is a text that starts like a PDF and holds none.
void tst_FindCommand::textsMentioningSignatures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string native = dir.path().toStdString();
    const std::vector<std::pair<QString, QByteArray>> files {
        {"notes.txt", "notes: a PDF starts with %PDF-1.4\nneedle\n"},
        {"kind.cpp", "    if (head.find(\"%PDF-\") != npos) { // needle\n"},
        {"zip.txt", QByteArray("a zip starts with PK\x03\x04 and a gzip with \x1f\x8b\x08 needle\n")},
        {"rtf.txt", "write {\\rtf1 at the start; needle\n"},
        {"version.txt", "%PDF-1.7 is the version we write\nneedle\n"},
    };
    for (const auto &[name, bytes] : files) {
        // Closed, and so written out, at the end of each turn, before the program reads the
        // folder.
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Written in sorted order to agree with the lambda below.
    const std::string all = native + "/kind.cpp\n" + native + "/notes.txt\n" + native + "/rtf.txt\n" + native
                            + "/version.txt\n" + native + "/zip.txt\n";
    // Sorts the lines before comparing, so this test checks which files are found and not in what
    // order.
    const auto sorted = [](const std::string &out) {
        QStringList lines = QString::fromStdString(out).split('\n', Qt::SkipEmptyParts);
        lines.sort();
        return (lines.join('\n') + '\n').toStdString();
    };
    const Ran bytes = Run({"needle", native});
    QCOMPARE(sorted(bytes.out), all);
    const Ran documents = Run({"needle", "--documents", native});
    QCOMPARE(sorted(documents.out), all);
    // version.txt begins with the PDF signature itself, yet it must neither be lost from the
    // results nor be counted as an unreadable document.
    QVERIFY2(documents.err.find("could not be read") == std::string::npos, documents.err.c_str());
}

void tst_FindCommand::insideDocuments()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string native = dir.path().toStdString();
    {
        QFile f(dir.filePath("doc.gz"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const std::string bytes = GzipBytes("first line\nthe packed hello\n");
        f.write(bytes.data(), qint64(bytes.size()));
    }
    {
        QFile f(dir.filePath("broken.gz"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\x1f\x8b\x08\x00garbage that is no deflate stream hello");
    }
    const Ran bytes = Run({"packed hello", native});
    // Without --documents only the compressed bytes are searched, and the phrase is not found in
    // them.
    QCOMPARE(bytes.status, 1);
    const Ran lines = Run({"packed hello", "--documents", "--lines", native});
    // Line numbers count within the unpacked text, where the phrase is on the second line.
    QCOMPARE(lines.out, native + "/doc.gz:2:the packed hello\n");
    QCOMPARE(lines.status, 0);
    const Ran rows = Run({"hello", "--documents", native});
    QCOMPARE(rows.out, native + "/doc.gz\n");
    // The file that cannot be unpacked is counted in a message and does not hide the match in
    // doc.gz.
    QVERIFY2(rows.err.find("travilo: 1 document could not be read\n") != std::string::npos, rows.err.c_str());
}

void tst_FindCommand::windowExports_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masks");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QString>("format");
    // Three formats by four searches give twelve rows. The searches that find nothing check what
    // an export without results looks like.
    for (const char *format : {"text", "csv", "html"}) {
        const QString f = QString::fromLatin1(format);
        QTest::newRow(qPrintable(f + ", text")) << "hello" << "*.*" << false << f;
        QTest::newRow(qPrintable(f + ", name only")) << "" << "*.txt;*.dat" << false << f;
        QTest::newRow(qPrintable(f + ", ignore case")) << "SAY" << "*.*" << true << f;
        QTest::newRow(qPrintable(f + ", nothing")) << "not anywhere" << "*.*" << false << f;
    }
}

void tst_FindCommand::windowExports()
{
    QFETCH(QString, text);
    QFETCH(QString, masks);
    QFETCH(bool, ignoreCase);
    QFETCH(QString, format);

    std::vector<std::string> args {text.toStdString(), "-m", masks.toStdString(), "--format", format.toStdString()};
    if (ignoreCase) {
        args.push_back("-i");
    }
    args.push_back(m_tree->Root());
    const Ran ran = Run(args);

    // The window's search of the same criteria, its rows put in the walk's
    // order (the grid shows the newest first), exported by the window.
    TFormSet forms;
    // Collects the messages the window would show; the check after the click wants none.
    MessageRecorder messages;
    Form1->SetFolderLocation(m_win);
    Form1->ComboBox2->setEditText(masks);
    Form1->Edit3->setText(text);
    // The window asks whether to match case, the command line whether to ignore it, hence the
    // negation.
    Form1->MatchCase1->setChecked(!ignoreCase);
    Form1->Button3->click();
    QVERIFY(messages.messages.empty());
    // The first row holds the headings, so both steps below leave it in place.
    std::vector<std::vector<std::string>> rows = Rows(Form1->AdvStringGrid1);
    if (Form1->FoundCount == 0) {
        rows.resize(1);   // the window keeps a blank row, and exports nothing
    }
    std::reverse(rows.begin() + 1, rows.end());
    // A separate grid exports the reordered rows, with the same export methods that the window's
    // grid type has.
    TAdvStringGrid grid;
    grid.SetRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        grid.AssignRow(int(r), rows[r]);
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string file = dir.filePath("export").toStdString();
    // The export takes the Windows form of the path, while ReadFile below takes the native one.
    const std::string win = Platform::ToWindows(file);
    if (format == "text") {
        grid.ExportAsText(win);
    } else if (format == "csv") {
        grid.ExportAsCsv(win);
    } else {
        grid.ExportAsHtml(win);
    }
    // Compared byte for byte, line ends and headings included.
    QCOMPARE(ran.out, ReadFile(file));
    QCOMPARE(ran.status, Form1->FoundCount > 0 ? 0 : 1);
}

void tst_FindCommand::stopSignals_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("format");
    QTest::newRow("SIGINT, paths") << int(SIGINT) << "paths";
    QTest::newRow("SIGTERM, paths") << int(SIGTERM) << "paths";
    // The CSV row also checks that the heading line comes out whole and that later records are not
    // cut.
    QTest::newRow("SIGINT, csv") << int(SIGINT) << "csv";
}

void tst_FindCommand::stopSignals()
{
    QFETCH(int, signal);
    QFETCH(QString, format);
    // Far more output than a pipe holds, into a FIFO this test reads only
    // after the signal: once the first bytes are there, the program is
    // half-way through and cannot end before it is read, whatever the
    // machine's speed.
    TempTree &many = *m_many;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string fifo = dir.filePath("out").toStdString();
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
    // Without O_NONBLOCK this open would wait for a writer that is not started yet. The reader
    // must exist first, or the shell would block on its redirection. O_CLOEXEC keeps the child
    // from inheriting the reading end.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(reader >= 0);
    QProcess p;
    p.setProcessEnvironment(Environment(m_cache->path().toStdString()));
    // exec puts the program in the shell's place, so the process ID and the exit code below are
    // the program's own. The paths are passed as $0 to $3 and not written into the script, which
    // spares them any quoting.
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --find '' --format \"$1\" \"$2\" >\"$3\""), Program(),
             format, QString::fromStdString(many.Root()), QString::fromStdString(fifo)});
    QVERIFY(p.waitForStarted());
    int waiting = 0;
    // Waits at most 3000 times 10 ms, about 30 seconds, for 4096 bytes. FIONREAD only asks how
    // much is waiting and takes nothing out, so the pipe goes on filling.
    for (int tries = 0; tries < 3000 && waiting < 4096; ++tries) {
        ::usleep(10 * 1000);
        QCOMPARE(::ioctl(reader, FIONREAD, &waiting), 0);
    }
    QVERIFY(waiting >= 4096);
    QVERIFY(p.state() == QProcess::Running);
    ::kill(pid_t(p.processId()), signal);
    std::string out;
    for (;;) {
        struct pollfd pfd {reader, POLLIN, 0};
        // A program that neither writes nor closes its output for 30 seconds fails the test
        // instead of hanging it.
        QVERIFY(::poll(&pfd, 1, 30000) == 1);
        char buf[65536];
        const ssize_t n = ::read(reader, buf, sizeof buf);
        // Zero is the end of the data: the program has closed its side. A negative result, such as
        // no data yet, just leads to another poll.
        if (n == 0) {
            break;
        }
        if (n > 0) {
            out.append(buf, std::size_t(n));
        }
    }
    ::close(reader);
    QVERIFY(p.waitForFinished(30000));
    // The program has to catch the signal and end by itself; death by the signal would be a crash
    // exit.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // The shell's convention for a stop by signal: 130 for SIGINT (2) and 143 for SIGTERM (15).
    QCOMPARE(p.exitCode(), 128 + signal);
    QVERIFY(!out.empty());
    // Whole records only: every line names a file of the tree in full.
    QCOMPARE(out.back(), '\n');
    std::size_t start = 0;
    int lines = 0;
    // The counting stands in the loop's header so that the continue for the CSV heading also moves
    // on to the next line.
    for (std::size_t at; (at = out.find('\n', start)) != std::string::npos; start = at + 1, ++lines) {
        std::string line = out.substr(start, at - start);
        if (format == "csv") {
            if (lines == 0) {
                QCOMPARE(line, std::string("File,Fullpath,Size,Date\r"));
                continue;
            }
            // The first field is the bare name, without a comma in this tree. Native makes it a
            // full path that stat can check.
            line = many.Native(line.substr(0, line.find(',')));
        }
        struct stat st {};
        // A record cut off in the middle of a name would name no existing file.
        QVERIFY2(::stat(line.c_str(), &st) == 0 && S_ISREG(st.st_mode), line.c_str());
    }
    // Nothing may follow the last newline.
    QCOMPARE(start, out.size());
    // Fewer lines than files proves that the signal did cut the walk short.
    QVERIFY(lines < kMany);
}

void tst_FindCommand::whereNotToLook()
{
    // Faults caught: a switch that does not reach the walk, or rules that
    // also judge a file named on the command line.
    TempTree t('W');
    QVERIFY(t.IsValid());
    // Set again because a further TempTree has been made since initTestCase.
    Platform::SetDrives(m_systemDrives);
    QVERIFY(t.File("a.txt", "hello"));
    QVERIFY(t.File(".h.txt", "hello"));
    QVERIFY(t.File("node_modules/b.txt", "hello"));
    QVERIFY(t.File("Build/c.txt", "hello"));
    QVERIFY(t.File("repo/.git/HEAD", "hello"));
    // Holds no "hello" itself, so it is never in the results; it only supplies the rule that
    // --gitignore applies to d.log.
    QVERIFY(t.File("repo/.gitignore", "*.log\n"));
    QVERIFY(t.File("repo/d.log", "hello"));
    QVERIFY(t.File("repo/e.txt", "hello"));
    const std::string r = t.Root();
    // The first case is the baseline without any switch. --skip ignores case, since "build" leaves
    // out Build. --one-file-system and --no-network must change nothing in a tree that lies on one
    // local file system. The last case names a hidden file and an ignored one directly, and both
    // are still searched.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"hello", r}, r + "/.h.txt\n" + r + "/a.txt\n" + r + "/Build/c.txt\n" + r + "/node_modules/b.txt\n" + r
                           + "/repo/d.log\n" + r + "/repo/e.txt\n" + r + "/repo/.git/HEAD\n"},
        {{"hello", "--skip", "NODE_MODULES;build", r},
         r + "/.h.txt\n" + r + "/a.txt\n" + r + "/repo/d.log\n" + r + "/repo/e.txt\n" + r + "/repo/.git/HEAD\n"},
        {{"hello", "--no-hidden", r},
         r + "/a.txt\n" + r + "/Build/c.txt\n" + r + "/node_modules/b.txt\n" + r + "/repo/d.log\n" + r
             + "/repo/e.txt\n"},
        {{"hello", "--gitignore", r},
         r + "/.h.txt\n" + r + "/a.txt\n" + r + "/Build/c.txt\n" + r + "/node_modules/b.txt\n" + r
             + "/repo/e.txt\n"},
        {{"hello", "--one-file-system", "--no-network", r},
         r + "/.h.txt\n" + r + "/a.txt\n" + r + "/Build/c.txt\n" + r + "/node_modules/b.txt\n" + r
             + "/repo/d.log\n" + r + "/repo/e.txt\n" + r + "/repo/.git/HEAD\n"},
        {{"hello", "--no-hidden", "--gitignore", r + "/.h.txt", r + "/repo/d.log"}, r + "/.h.txt\n" + r + "/repo/d.log\n"},
    };
    for (const auto &[args, out] : cases) {
        const Ran ran = Run(args);
        QVERIFY2(ran.finished, "hung");
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.out, out);
        QCOMPARE(ran.err, std::string());
    }
}

void tst_FindCommand::closedOutputEndsQuietly()
{
    // The reader takes one line and goes: the program ends without a word.
    QProcess p;
    p.setProcessEnvironment(Environment(m_cache->path().toStdString()));
    // PIPESTATUS[0] is the program's own status, where the pipeline alone would give that of head.
    // The large tree matters: a short listing would fit in the pipe, and the program might never
    // notice that its reader has gone.
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-c"), QStringLiteral("\"$0\" --find '' \"$1\" | head -n 1 >/dev/null; "
                                                  "echo \"status ${PIPESTATUS[0]}\""),
             Program(), QString::fromStdString(m_many->Root())});
    QVERIFY(p.waitForFinished(30000));
    // Death by SIGPIPE would show here as 141, that is 128 + 13.
    QCOMPARE(p.readAllStandardOutput(), QByteArray("status 0\n"));
    QCOMPARE(p.readAllStandardError(), QByteArray());
}

void tst_FindCommand::unwritableOutput()
{
    QProcess p;
    p.setProcessEnvironment(Environment(m_cache->path().toStdString()));
    // Every write to /dev/full fails as if the disk were full, so the error can be tested without
    // filling one.
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(Program(), Arguments({"--find", "hello", m_tree->Root()}));
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 2);
    QCOMPARE(p.readAllStandardError(), QByteArray("travilo: cannot write the output: No space left on device\n"));

    QProcess closed;
    closed.setProcessEnvironment(Environment(m_cache->path().toStdString()));
    // ">&-" starts the program with its standard output closed, a different failure from a write
    // that does not succeed, and one with its own message.
    closed.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("\"$0\" --find hello \"$1\" >&-"),
                                          Program(), QString::fromStdString(m_tree->Root())});
    QVERIFY(closed.waitForFinished(30000));
    QCOMPARE(closed.exitCode(), 2);
    QCOMPARE(closed.readAllStandardError(), QByteArray("travilo: cannot write the output: it is closed\n"));
}

// Creates a full QApplication, which the forms in windowExports need in this process, although the
// child processes run without a display.
QTEST_MAIN(tst_FindCommand)
#include "tst_FindCommand.moc"
