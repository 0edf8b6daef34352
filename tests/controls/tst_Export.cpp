/*
 * Runs the grid's text, HTML and CSV exports into real files and checks both the bytes written and
 * what happens to the file system around them. The first half compares whole outputs with expected
 * strings, made by filling a grid, exporting to a fresh folder and reading the file back. The
 * second half sets up difficult targets, such as links, foreign owners, full disks and kernel
 * files, and checks that a failed export leaves the old file untouched and nothing stray behind.
 * Several of those cases need root and are skipped or reduced without it. Process-wide state, such
 * as the file size limit and the effective user, is changed only for a short scope and then put
 * back.
 */
#include "TempTree.h"
#include "TestFiles.h"
#include "controls/AdvStringGrid.h"
#include "platform/Errors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

#include <csignal>
#include <stdexcept>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The header always takes row 0, so data row i lands in grid row i + 1 and the grid needs one row
// more than the data. Rows may be shorter than the header; the cells they leave out are exported
// as empty.
void Fill(TAdvStringGrid &g, const Rows &rows)
{
    g.SetRowCount(int(rows.size()) + 1);
    g.AssignRow(0, {"File", "Fullpath", "Size", "Date"});
    for (size_t i = 0; i < rows.size(); ++i) {
        g.AssignRow(int(i) + 1, rows[i]);
    }
}

// A comma, a quote, "&", "<", ">" and an empty cell.
const Rows kAwkward{
    {"a,b.txt", "C:\\x\\a,b.txt", "12", "01/02/2024"},
    {"say \"hi\".txt", "C:\\x\\say \"hi\".txt", "5", "03/04/2024"},
    {"R&D<1>.txt", "C:\\x\\R&D<1>.txt", "", "05/06/2024"},
};

// Only a CR LF pair ends a line, so a lone CR or LF stays inside its line. A tail without an
// ending is marked instead of accepted: "a\r\nb" gives "a" and "<unterminated>b", which makes a
// comparison fail visibly.
std::vector<std::string> Lines(const std::string &bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2) {
        lines.push_back(bytes.substr(start, at - start));
    }
    if (start != bytes.size()) {
        lines.push_back("<unterminated>" + bytes.substr(start));
    }
    return lines;
}

enum class Writer { Text, Html, Csv };

// The names become part of the row names in the data tables, so each test reports which format
// failed.
const std::pair<const char *, Writer> kWriters[] = {
    {"text", Writer::Text}, {"html", Writer::Html}, {"csv", Writer::Csv}};

void Export(TAdvStringGrid &g, Writer w, const std::string &path)
{
    switch (w) {
    case Writer::Text: g.ExportAsText(path); break;
    case Writer::Html: g.ExportAsHtml(path); break;
    case Writer::Csv: g.ExportAsCsv(path); break;
    }
}

// The bytes an export writes for the grid, through a file in a fresh folder.
std::string ExportedGrid(TAdvStringGrid &g, Writer w)
{
    // The tree gives the same file two names: Win() is the form handed to the grid, Native() the
    // one used to look at the result behind its back. The folder goes out of use with the
    // function, so only the bytes are returned.
    TempTree tree;
    if (!tree.IsValid()) {
        throw std::runtime_error("no temporary folder");
    }
    Export(g, w, tree.Win("out"));
    return ReadFile(tree.Native("out"));
}

// The same for a grid holding `rows` below the header.
std::string Exported(const Rows &rows, Writer w)
{
    TAdvStringGrid g;
    Fill(g, rows);
    return ExportedGrid(g, w);
}

// Files may grow only so far while it lives: writes beyond fail with EFBIG.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal must be ignored before the limit is lowered. By default SIGXFSZ ends the
        // process, and the write would never get to return EFBIG.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit l = m_old;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order, so the signal is still ignored for as long as the low limit
        // holds.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

constexpr uid_t kNobody = 65534;

} // namespace

// Lets the enum travel through QTest::addColumn() and QFETCH(), which store their values by
// meta-type.
Q_DECLARE_METATYPE(Writer)

class tst_Export : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textGolden();
    void textLongPathWidensItsColumn();
    void textCutsACellAtCrLf();
    void htmlGolden();
    void htmlLineCount_data();
    void htmlLineCount();
    void csvGolden();
    void exportFollowsSortOrder();

    void cannotCreate_data();
    void cannotCreate();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void replacesExistingFileKeepingItsMode();
    void writesThroughASymlink();
    void writesInPlaceWhereARenameCannot_data();
    void writesInPlaceWhereARenameCannot();
    void inPlaceThatCannotFitKeepsTheOldFile();
    void inPlaceCountsTheOldBlocksAsRoom_data();
    void inPlaceCountsTheOldBlocksAsRoom();
    void linksThatLeadNowhere_data();
    void linksThatLeadNowhere();

private:
    QPalette m_palette;
};

// Qt Test calls this once before the first test. The palette is global to the application, so it
// covers each grid built later.
void tst_Export::initTestCase()
{
    // The header cells take the active border colour: pin it.
    m_palette = QGuiApplication::palette();
    QPalette p = m_palette;
    // These channels return as "#12ABCD" in the header cells that htmlGolden() expects.
    p.setColor(QPalette::Active, QPalette::Window, QColor(0x12, 0xAB, 0xCD));
    QGuiApplication::setPalette(p);
}

void tst_Export::textGolden()
{
    // Each column is as wide as its longest cell, header included, plus one blank, and the last
    // column is padded too. The longest name, say "hi".txt, has 12 characters, so the first column
    // takes 13, and "Size" is padded to 5.
    const std::string expected =
        "File         Fullpath          Size Date       \r\n"
        "a,b.txt      C:\\x\\a,b.txt      12   01/02/2024 \r\n"
        "say \"hi\".txt C:\\x\\say \"hi\".txt 5    03/04/2024 \r\n"
        "R&D<1>.txt   C:\\x\\R&D<1>.txt        05/06/2024 \r\n";
    QCOMPARE(Exported(kAwkward, Writer::Text), expected);
    QVERIFY(!QGuiApplication::overrideCursor());   // the hourglass is gone again
}

void tst_Export::textLongPathWidensItsColumn()
{
    // 3 + 293 + 4 characters make 300, well beyond 255, so a width cut off at one byte's range
    // would show.
    const std::string path = "C:\\" + std::string(293, 'p') + ".txt";
    QCOMPARE(path.size(), size_t(300));
    const auto lines =
        Lines(Exported({{"long.txt", path, "7", "07/08/2024"}, {"b", "C:\\b", "123", "x"}}, Writer::Text));
    QCOMPARE(lines.size(), size_t(3));
    for (const std::string &line : lines) {
        // The columns are 9 (long.txt + 1), 301, 5 and 11 wide, 326 in all. Every line has this
        // length, including the header and the row with the short path.
        QCOMPARE(line.size(), size_t(9 + 301 + 5 + 11));
    }
    QCOMPARE(lines[0].substr(9, 301), "Fullpath" + std::string(293, ' '));
    QCOMPARE(lines[1].substr(9, 301), path + " ");
    QCOMPARE(lines[2], "b        C:\\b" + std::string(297, ' ') + "123  x          ");
}

void tst_Export::textCutsACellAtCrLf()
{
    // The text after the line break is dropped, not carried to another row. The column is measured
    // after the cut: it stays 5 wide for "File", where the uncut 6 characters would have made it
    // 7.
    QCOMPARE(Exported({{"ab\r\ncd", "p", "1", "d"}}, Writer::Text),
             std::string("File Fullpath Size Date \r\n"
                         "ab   p        1    d    \r\n"));
}

void tst_Export::htmlGolden()
{
    // Header cells are bold and coloured, data cells plain. Markup characters and quotes are
    // escaped, and an empty cell is written as <br> instead of being left without content.
    const std::string expected =
        "<table border=1>\r\n"
        "<tr>\r\n"
        "<td nowrap BGCOLOR=\"#12ABCD\"><B>File</B></td>\r\n"
        "<td nowrap BGCOLOR=\"#12ABCD\"><B>Fullpath</B></td>\r\n"
        "<td nowrap BGCOLOR=\"#12ABCD\"><B>Size</B></td>\r\n"
        "<td nowrap BGCOLOR=\"#12ABCD\"><B>Date</B></td>\r\n"
        "</tr>\r\n"
        "<tr>\r\n"
        "<td nowrap>a,b.txt</td>\r\n"
        "<td nowrap>C:\\x\\a,b.txt</td>\r\n"
        "<td nowrap>12</td>\r\n"
        "<td nowrap>01/02/2024</td>\r\n"
        "</tr>\r\n"
        "<tr>\r\n"
        "<td nowrap>say &quot;hi&quot;.txt</td>\r\n"
        "<td nowrap>C:\\x\\say &quot;hi&quot;.txt</td>\r\n"
        "<td nowrap>5</td>\r\n"
        "<td nowrap>03/04/2024</td>\r\n"
        "</tr>\r\n"
        "<tr>\r\n"
        "<td nowrap>R&amp;D&lt;1&gt;.txt</td>\r\n"
        "<td nowrap>C:\\x\\R&amp;D&lt;1&gt;.txt</td>\r\n"
        "<td nowrap><br></td>\r\n"
        "<td nowrap>05/06/2024</td>\r\n"
        "</tr>\r\n"
        "</table><p>\r\n";
    QCOMPARE(Exported(kAwkward, Writer::Html), expected);

    // A CR inside a text becomes a line break of the page.
    QVERIFY(Exported({{"a\rb", "p", "1", "d"}}, Writer::Html).find("<td nowrap>a<br>b</td>\r\n")
            != std::string::npos);
}

void tst_Export::htmlLineCount_data()
{
    QTest::addColumn<int>("dataRows");
    QTest::newRow("1") << 1;
    QTest::newRow("7") << 7;
}

void tst_Export::htmlLineCount()
{
    QFETCH(int, dataRows);
    const auto lines = Lines(Exported(Rows(size_t(dataRows), {"f", "p", "1", "d"}), Writer::Html));
    // Each row takes 6 lines: <tr>, four cells and </tr>. The table's opening and closing lines
    // add 2, so one data row plus the header gives 6 * 2 + 2 = 14, and seven give 50.
    QCOMPARE(int(lines.size()), 6 * (dataRows + 1) + 2);
    QCOMPARE(lines.back(), std::string("</table><p>"));
}

void tst_Export::csvGolden()
{
    // A field is quoted when it holds a comma or a quote, and quotes inside it are doubled. An
    // empty field is written as "" rather than as nothing, while characters that matter only to
    // HTML pass unchanged.
    const std::string expected =
        "File,Fullpath,Size,Date\r\n"
        "\"a,b.txt\",\"C:\\x\\a,b.txt\",12,01/02/2024\r\n"
        "\"say \"\"hi\"\".txt\",\"C:\\x\\say \"\"hi\"\".txt\",5,03/04/2024\r\n"
        "R&D<1>.txt,C:\\x\\R&D<1>.txt,\"\",05/06/2024\r\n";
    QCOMPARE(Exported(kAwkward, Writer::Csv), expected);

    // Line breaks inside a field are quoted too, so the row stays one record.
    QCOMPARE(Lines(Exported({{"a\nb", "c\rd", "1", "x"}}, Writer::Csv))[1],
             std::string("\"a\nb\",\"c\rd\",1,x"));
}

void tst_Export::exportFollowsSortOrder()
{
    TAdvStringGrid g;
    // The rows have only two cells, so Size and Date are expected as "" in the output. The header
    // must stay on top while the rows below it are sorted.
    Fill(g, {{"b", "p"}, {"c", "p"}, {"a", "p"}});
    g.SortRowsByColumn(0);
    QCOMPARE(ExportedGrid(g, Writer::Csv),
             std::string("File,Fullpath,Size,Date\r\na,p,\"\",\"\"\r\nb,p,\"\",\"\"\r\nc,p,\"\",\"\"\r\n"));
}

void tst_Export::cannotCreate_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("where");
    for (const auto &[name, w] : kWriters) {
        for (const char *where : {"missing folder", "a folder", "a fifo", "unknown drive",
                                  "a kernel setting", "a kernel folder"}) {
            // Three writers and six places give 18 rows, since each format has to refuse each
            // place in the same way.
            QTest::addRow("%s, %s", name, where) << w << QString::fromLatin1(where);
        }
    }
}

// Each target must be refused with the same error, naming the path as the caller wrote it, and
// without leaving a trace at the target, in the tree or in /dev.
void tst_Export::cannotCreate()
{
    QFETCH(Writer, writer);
    QFETCH(QString, where);
    TempTree tree;
    QVERIFY(tree.Dir("adir"));
    QVERIFY(tree.Fifo("pipe"));
    // Taken once the folder and the fifo exist, so any later difference comes from the export.
    const auto before = FolderEntries(tree.Root());
    std::string path;
    if (where == "missing folder") {
        path = tree.Win("nodir/out.txt");
    } else if (where == "a folder") {
        path = tree.Win("adir");
    } else if (where == "a fifo") {
        path = tree.Win("pipe");   // never opened: that could block
    } else if (where == "a kernel setting") {
        path = "C:\\proc\\self\\comm";   // writable: the thread's name
    } else if (where == "a kernel folder") {
        // The process id keeps runs at the same time apart, and the fixed prefix lets the clean-up
        // below find what an export may have left.
        path = "C:\\dev\\travilo-export-" + std::to_string(::getpid()) + ".txt";
    } else {
        path = "Q:\\out.txt";
    }
    // The thread's name would change if the export wrote to this file, so comparing it before and
    // after shows whether the target was touched.
    const std::string comm = ReadFile("/proc/self/comm");
    const auto devBefore = FolderEntries("/dev");
    TAdvStringGrid g;
    Fill(g, kAwkward);
    bool raised = false;
    try {
        Export(g, writer, path);
    } catch (const EFCreateError &e) {
        raised = true;
        QCOMPARE(std::string(e.what()), "Cannot create file " + path);
    }
    const auto devAfter = FolderEntries("/dev");
    for (const std::string &name : devAfter) {
        // The second prefix, with a leading dot, catches a temporary file made beside the target.
        // The clean-up comes before the checks on the results because a failing QVERIFY or
        // QCOMPARE returns at once; devAfter was read earlier, so it still shows the leftovers.
        if (name.rfind("travilo-export-", 0) == 0 || name.rfind(".travilo-export-", 0) == 0) {
            ::unlink(("/dev/" + name).c_str());
        }
    }
    QVERIFY(raised);
    QCOMPARE(ReadFile("/proc/self/comm"), comm);
    QCOMPARE(devAfter, devBefore);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(FolderEntries(tree.Root()), before);
    // For the folder target, this shows that nothing was written into the folder in place of the
    // file.
    QCOMPARE(FolderEntries(tree.Native("adir")), std::vector<std::string>());
}

void tst_Export::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<Writer>("writer");
    for (const auto &[name, w] : kWriters) {
        QTest::newRow(name) << w;
    }
}

void tst_Export::failedWriteKeepsTheOldFile()
{
    QFETCH(Writer, writer);
    TempTree tree;
    QVERIFY(tree.File("out.txt", "old content\r\n"));
    TAdvStringGrid g;
    // A CSV row is 50 bytes here, so 2000 rows make about 100,000, and the text and HTML forms are
    // larger still. Each writer therefore runs far past the limit of 4096.
    Fill(g, Rows(2000, {"name.txt", "C:\\some\\folder\\name.txt", "1234", "01/02/2024"}));
    {
        FileSizeLimit limit(4096);   // the disk "fills up" part way
        QVERIFY_THROWS_EXCEPTION(EFCreateError, Export(g, writer, tree.Win("out.txt")));
    }
    QCOMPARE(ReadFile(tree.Native("out.txt")), std::string("old content\r\n"));
    // The old file being the only entry shows that the half-written content was removed as well.
    QCOMPARE(FolderEntries(tree.Root()), std::vector<std::string>{"out.txt"});
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_Export::replacesExistingFileKeepingItsMode()
{
    TempTree tree;
    // The old content is far longer than the 34 bytes that replace it, so a file that was
    // overwritten but not shortened would keep a tail of x.
    QVERIFY(tree.File("out.csv", std::string(10000, 'x')));
    QVERIFY(tree.SetMode("out.csv", 0640));
    const bool root = ::geteuid() == 0;
    if (root) {
        // Only root may give a file away. Owner and group get different numbers so that mixing
        // them up would be noticed.
        QCOMPARE(::chown(tree.Native("out.csv").c_str(), 1234, 4321), 0);
    }
    TAdvStringGrid g;
    Fill(g, {{"a", "b", "c", "d"}});
    g.ExportAsCsv(tree.Win("out.csv"));
    QCOMPARE(ReadFile(tree.Native("out.csv")), std::string("File,Fullpath,Size,Date\r\na,b,c,d\r\n"));
    struct stat st {};
    QCOMPARE(::stat(tree.Native("out.csv").c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions together with the set-id and
    // sticky bits.
    QCOMPARE(st.st_mode & 07777, 0640u);
    if (root) {
        QCOMPARE(st.st_uid, uid_t(1234));
        QCOMPARE(st.st_gid, gid_t(4321));
    }
    QCOMPARE(FolderEntries(tree.Root()), std::vector<std::string>{"out.csv"});
}

void tst_Export::writesThroughASymlink()
{
    TempTree tree;
    QVERIFY(tree.File("real.htm", "old"));
    QVERIFY(tree.Symlink("link.htm", "real.htm"));
    TAdvStringGrid g;
    Fill(g, {{"a", "b", "c", "d"}});
    g.ExportAsHtml(tree.Win("link.htm"));
    struct stat st {};
    // lstat() looks at the link itself. With stat() the test could not tell a kept link from one
    // replaced by a regular file.
    QCOMPARE(::lstat(tree.Native("link.htm").c_str(), &st), 0);
    QVERIFY(S_ISLNK(st.st_mode));
    // Header and one data row make 6 * 2 + 2 = 14 lines, written to the file behind the link.
    QCOMPARE(Lines(ReadFile(tree.Native("real.htm"))).size(), size_t(14));
}

namespace {

// Runs body with the permissions of an unprivileged user: as root, the
// effective user becomes `nobody` (mode bits bind again); otherwise as is.
template <class Body>
void AsUnprivileged(Body body)
{
    if (::geteuid() != 0) {
        body();
        return;
    }
    // Only the effective user changes; the real one stays root, which is what allows the way back.
    if (::seteuid(kNobody) != 0) {
        throw std::runtime_error("seteuid");
    }
    try {
        body();
    } catch (...) {
        // The original exception matters more than a failure to switch back, so the result is
        // dropped here. Without the switch, all later tests would run unprivileged.
        [[maybe_unused]] const int ignored = ::seteuid(0);
        throw;
    }
    if (::seteuid(0) != 0) {
        throw std::runtime_error("seteuid back");
    }
}

// Tells a rewritten file from one replaced by another of the same name. A file that cannot be
// examined gives 0.
ino_t Inode(const std::string &native)
{
    struct stat st {};
    return ::stat(native.c_str(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

void tst_Export::writesInPlaceWhereARenameCannot_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("why");
    for (const auto &[name, w] : kWriters) {
        for (const char *why : {"hard link", "read-only folder", "other owner"}) {
            QTest::addRow("%s, %s", name, why) << w << QString::fromLatin1(why);
        }
    }
}

// In all three cases, putting a new file in the old one's place would fail or lose something, so
// the export has to write into the existing file. The unchanged inode is the proof.
void tst_Export::writesInPlaceWhereARenameCannot()
{
    QFETCH(Writer, writer);
    QFETCH(QString, why);
    const bool root = ::geteuid() == 0;
    if (why == "other owner" && !root) {
        QSKIP("only root can make a file of another owner");
    }
    TempTree tree;
    QVERIFY(tree.Dir("dir"));
    QVERIFY(tree.File("dir/out.txt", std::string(5000, 'o')));
    const std::string out = tree.Native("dir/out.txt");
    const ino_t inode = Inode(out);
    QVERIFY(tree.SetMode("", 0755));
    uid_t owner = ::geteuid();
    if (why == "hard link") {
        // A rename would give out.txt a new inode and leave other.txt with the old content;
        // writing in place updates both names.
        QCOMPARE(::link(out.c_str(), tree.Native("other.txt").c_str()), 0);
    } else if (why == "read-only folder") {
        if (root) {
            // Mode bits do not stop root, so as root the export runs as this user, who must own
            // the file to be allowed to write it under mode 0644.
            owner = kNobody;
            QCOMPARE(::chown(out.c_str(), owner, owner), 0);
        }
        QVERIFY(tree.SetMode("dir/out.txt", 0644));
        // Without write permission on the folder no entry can be added or renamed, so a temporary
        // file beside the target is impossible, while the file itself stays writable.
        QVERIFY(tree.SetMode("dir", 0555));
    } else {
        owner = 1234;
        QCOMPARE(::chown(out.c_str(), owner, owner), 0);
        // Here a rename would be permitted, but the new file would belong to the exporting user,
        // who cannot give it back to owner 1234. Writing into the old file keeps the owner.
        QVERIFY(tree.SetMode("dir/out.txt", 0666));
        QVERIFY(tree.SetMode("dir", 0777));
    }
    TAdvStringGrid g;
    Fill(g, kAwkward);
    const std::string expected = ExportedGrid(g, writer);
    if (why == "hard link") {
        Export(g, writer, tree.Win("dir/out.txt"));
    } else {
        AsUnprivileged([&] { Export(g, writer, tree.Win("dir/out.txt")); });
    }
    // Opens the folder again, since without write permission an ordinary user could not remove its
    // entries when the tree is cleared away.
    QVERIFY(tree.SetMode("dir", 0755));
    QCOMPARE(ReadFile(out), expected);
    QCOMPARE(Inode(out), inode);   // the same file, emptied and written
    QCOMPARE(FolderEntries(tree.Native("dir")), std::vector<std::string>{"out.txt"});
    struct stat st {};
    QCOMPARE(::stat(out.c_str(), &st), 0);
    QCOMPARE(st.st_uid, owner);
    if (why == "hard link") {
        QCOMPARE(ReadFile(tree.Native("other.txt")), expected);
    }
}

// Writing in place has no second copy to fall back on, so lack of room must be found before the
// old content is cut.
void tst_Export::inPlaceThatCannotFitKeepsTheOldFile()
{
    TempTree tree;
    QVERIFY(tree.File("out.txt", "old content\r\n"));
    // The second name forces the in-place way, which is what separates this test from
    // failedWriteKeepsTheOldFile().
    QCOMPARE(::link(tree.Native("out.txt").c_str(), tree.Native("other.txt").c_str()), 0);
    TAdvStringGrid g;
    Fill(g, Rows(2000, {"name.txt", "C:\\some\\folder\\name.txt", "1234", "01/02/2024"}));
    for (const auto &[name, w] : kWriters) {
        FileSizeLimit limit(4096);   // known before anything is emptied
        QVERIFY_THROWS_EXCEPTION(EFCreateError, Export(g, w, tree.Win("out.txt")));
    }
    QCOMPARE(ReadFile(tree.Native("out.txt")), std::string("old content\r\n"));
    QCOMPARE(ReadFile(tree.Native("other.txt")), std::string("old content\r\n"));
}

// Written in place, the new content takes the old one's blocks: on a full
// file system a hard-linked file that fits only in its own blocks is still
// rewritten.
void tst_Export::inPlaceCountsTheOldBlocksAsRoom_data()
{
    QTest::addColumn<Writer>("writer");
    for (const auto &[name, w] : kWriters) {
        QTest::newRow(name) << w;
    }
}

void tst_Export::inPlaceCountsTheOldBlocksAsRoom()
{
    QFETCH(Writer, writer);
    if (::geteuid() != 0) {
        QSKIP("only root can mount the small file system this needs");
    }
    TempTree tree;
    QVERIFY(tree.Dir("small"));
    const std::string small = tree.Native("small");
    if (::mount("tmpfs", small.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") != 0) {
        QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: %1").arg(qt_error_string(errno))));
    }
    // Declared after the tree, so it runs before the tree goes, also when a check returns early.
    // MNT_DETACH takes the mount out of the folder even if something on it is still in use.
    const auto unmount = qScopeGuard([&] { ::umount2(small.c_str(), MNT_DETACH); });

    TAdvStringGrid g;
    Fill(g, Rows(1500, {"name.txt", "C:\\some\\folder\\name.txt", "1234", "01/02/2024"}));
    const std::string expected = ExportedGrid(g, writer);
    // Large enough to span many blocks, small enough for the old copy to fit on the 1 MB file
    // system. As CSV it is 25 + 1500 * 50 = 75,025 bytes, between 65,536 and 524,288.
    QVERIFY(expected.size() > 64 * 1024 && expected.size() < 512 * 1024);
    // The old content as long as the new, under two names.
    QVERIFY(tree.File("small/out.txt", std::string(expected.size(), 'o')));
    QCOMPARE(::link(tree.Native("small/out.txt").c_str(), tree.Native("small/other.txt").c_str()), 0);
    // Nothing else free.
    {
        const int fd = ::open(tree.Native("small/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        const std::string chunk(4096, 'f');
        // Writes until the file system takes no more; a partial write still counts as progress,
        // and the loop ends on the first error or zero.
        while (::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        ::close(fd);
    }
    // With no free space left, a check that looked only at free blocks would refuse here, although
    // the old content's own blocks are enough.
    Export(g, writer, tree.Win("small/out.txt"));
    QCOMPARE(ReadFile(tree.Native("small/out.txt")), expected);
    QCOMPARE(ReadFile(tree.Native("small/other.txt")), expected);
}

void tst_Export::linksThatLeadNowhere_data()
{
    QTest::addColumn<QString>("link");      // where link.csv points
    QTest::addColumn<QString>("created");   // the file the export makes, "" for an error
    QTest::newRow("dangling, relative") << "made.csv" << "made.csv";
    QTest::newRow("dangling, into a folder") << "sub/made.csv" << "sub/made.csv";
    // Two steps: link.csv leads to link2.csv, which leads to made2.csv. The file has to appear at
    // the end of the chain, and neither link may be replaced.
    QTest::newRow("dangling, through a second link") << "link2.csv" << "made2.csv";
    QTest::newRow("into a missing folder") << "nodir/made.csv" << "";
    // link.csv and loop.csv point at each other, so following them never reaches a file; the
    // export has to give up with its usual error.
    QTest::newRow("a loop") << "loop.csv" << "";
}

void tst_Export::linksThatLeadNowhere()
{
    QFETCH(QString, link);
    QFETCH(QString, created);
    TempTree tree;
    QVERIFY(tree.Dir("sub"));
    QVERIFY(tree.Symlink("link2.csv", "made2.csv"));
    QVERIFY(tree.Symlink("loop.csv", "link.csv"));
    QVERIFY(tree.Symlink("link.csv", link.toStdString()));
    TAdvStringGrid g;
    Fill(g, {{"a", "b", "c", "d"}});
    // Taken after all links are in place, so a failed export must leave precisely these entries.
    const auto before = FolderEntries(tree.Root());
    if (created.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(EFCreateError, g.ExportAsCsv(tree.Win("link.csv")));
        QCOMPARE(FolderEntries(tree.Root()), before);
        return;
    }
    g.ExportAsCsv(tree.Win("link.csv"));
    struct stat st {};
    QCOMPARE(::lstat(tree.Native("link.csv").c_str(), &st), 0);
    QVERIFY(S_ISLNK(st.st_mode));   // the link stays a link
    // Reading the expected target by its own name shows that the file was created where the link
    // points, relative to the link's folder.
    QCOMPARE(ReadFile(tree.Native(created.toStdString())),
             std::string("File,Fullpath,Size,Date\r\na,b,c,d\r\n"));
}

QTEST_MAIN(tst_Export)
#include "tst_Export.moc"
