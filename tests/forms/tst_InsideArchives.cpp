// "Inside archives" through the real main window: the command, member rows,
// the count of unreadable archives, and the result commands on a member row
// (viewer, Open, Copy file, Copy path).
#include "ArchiveFiles.h"
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "controls/TextView.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "search/MemberFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace MainWindowFixture;
using ArchiveFiles::Kind;
using ArchiveFiles::Member;

namespace {

// Searches a small tree holding a zip, a tar inside that zip and a plain file, then uses the
// result commands on rows whose path leads into an archive. Search sets the folder, mask, text and
// option and presses the button; RowOf finds the member's row, and calling the grid's click
// handler selects it for the command under test. The results are checked where they arrive: the
// grid, the status bar, the viewer, the clipboard or the disk. Hooks replace the folder dialog and
// the shell, and cleanup removes them after each test.
std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string &path)
{
    // lstat does not follow links, so a link whose target is missing still counts as something
    // left on the disk.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

class tst_InsideArchives : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void command();
    void membersAreRows();
    void offListsNoMember();
    void hitsOfMembers();
    void unreadableArchivesAreCounted();
    void viewerShowsTheMemberWithMarks();
    void openExtractsIntoThePrivateFolder();
    void copyFileExtractsIntoTheChosenFolder();
    void copyPathGivesTheRowsPath();
    void remembered();

private:
    void Search(const std::string &text, bool archives);
    int RowOf(const std::string &name) const;
    // Made once for all tests, unlike the tree, so files in it outlast a rebuilt form set.
    std::unique_ptr<QTemporaryDir> m_cacheHome;
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    std::unique_ptr<MessageRecorder> m_messages;
    TForm1 *f = nullptr;
};

void tst_InsideArchives::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
    m_cacheHome = std::make_unique<QTemporaryDir>();
    QVERIFY(m_cacheHome->isValid());
    // Set before the first forms are built, so that the cache goes to the test's own folder and
    // not to the user's.
    qputenv("XDG_CACHE_HOME", m_cacheHome->path().toLocal8Bit());
    // The private folder of opened members goes where the test can search.
    QVERIFY(QDir().mkpath(m_cacheHome->path() + QStringLiteral("/tmp")));
    qputenv("TMPDIR", (m_cacheHome->path() + QStringLiteral("/tmp")).toLocal8Bit());
}

void tst_InsideArchives::init()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    Member zz {"in/deep/zz.txt", "one needle\nand a second needle\n"};
    Member x {"x.txt", "needle in the inner tar\n"};
    // The tar is packed first and its bytes become a member of the zip, which puts x.txt two
    // archives deep.
    Member inner {"inner.tar", ArchiveFiles::Make(Kind::Tar, {x})};
    QVERIFY(m_tree->File("d/a.zip", ArchiveFiles::Make(Kind::Zip, {zz, inner})));
    QVERIFY(m_tree->File("d/plain.txt", "a needle on disk\n"));
    // Beside the searched folder d and not in it, so copies made here cannot turn up in a search
    // of d.
    QVERIFY(m_tree->Dir("out"));
    m_messages = std::make_unique<MessageRecorder>();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
}

void tst_InsideArchives::cleanup()
{
    // The hooks are not part of the forms and would stay for the next test. The shell hook also
    // refers to a string local to its test, which is gone by now.
    Platform::SetBrowseForFolderHook({});
    Platform::SetShellOpenHook({});
    m_forms.reset();
    m_messages.reset();
    m_tree.reset();
    f = nullptr;
}

void tst_InsideArchives::Search(const std::string &text, bool archives)
{
    const std::string win = m_tree->Win("d");
    Platform::SetBrowseForFolderHook([win] { return win; });
    f->SpeedButton1->click();
    // The mask applies to member names too: a.zip and inner.tar are not listed themselves, yet
    // their .txt members are.
    f->ComboBox2->setCurrentText(QStringLiteral("*.txt"));
    f->Edit3->setText(QString::fromStdString(text));
    f->InsideArchives1->setChecked(archives);
    f->ToolbarButton971->click();
}

int tst_InsideArchives::RowOf(const std::string &name) const
{
    TAdvStringGrid *grid = f->AdvStringGrid1;
    // Row 0 is the header, so a found row is at least 1 and -1 means not listed. With equal names
    // the first row wins.
    for (int row = 1; row < grid->RowCount(); ++row) {
        if (grid->Cells(0, row) == name) {
            return row;
        }
    }
    return -1;
}

void tst_InsideArchives::command()
{
    QAction *a = f->InsideArchives1;
    QCOMPARE(a->objectName(), QStringLiteral("InsideArchives1"));
    QCOMPARE(a->text(), QStringLiteral("Inside &archives"));
    QVERIFY(a->isCheckable());
    QVERIFY(!a->isChecked());
    QVERIFY(!a->statusTip().isEmpty());
    const QList<QAction *> items = f->Search1->actions();
    // The command comes directly after "Inside documents" in the menu.
    QCOMPARE(items.indexOf(a), items.indexOf(f->InsideDocuments1) + 1);
}

void tst_InsideArchives::membersAreRows()
{
    Search("needle", true);
    const std::vector<std::vector<std::string>> rows = Rows(f->AdvStringGrid1);
    const std::string a = m_tree->Win("d/a.zip");
    bool deep = false, nested = false, plain = false;
    for (const std::vector<std::string> &r : rows) {
        // The path is the archive's Windows path followed by the member's, with its slashes turned
        // to backslashes. The size is that of the unpacked text: 11 + 20 = 31 bytes.
        deep = deep || (r[0] == "zz.txt" && r[1] == a + "\\in\\deep\\zz.txt" && r[2] == "31");
        // A nested archive appears in the path as if it were a folder.
        nested = nested || (r[0] == "x.txt" && r[1] == a + "\\inner.tar\\x.txt");
        plain = plain || r[0] == "plain.txt";
    }
    QVERIFY(deep);
    QVERIFY(nested);
    QVERIFY(plain);
    QCOMPARE(rows.size(), std::size_t(4));
    QVERIFY(m_messages->messages.empty());
}

void tst_InsideArchives::hitsOfMembers()
{
    f->findChild<QAction *>(QStringLiteral("HitsColumn1"))->setChecked(true);
    Search("needle", true);
    const int row = RowOf("zz.txt");
    QVERIFY(row > 0);
    // One match in each of the two lines of zz.txt.
    QCOMPARE(f->AdvStringGrid1->Cells(4, row), std::string("2"));
}

void tst_InsideArchives::offListsNoMember()
{
    Search("needle", false);
    QCOMPARE(Names(f->AdvStringGrid1), std::vector<std::string> {"plain.txt"});
}

void tst_InsideArchives::unreadableArchivesAreCounted()
{
    // With a password given, the member can be named but not read.
    QVERIFY(m_tree->File("d/secret.zip", ArchiveFiles::Make(Kind::Zip, {{"s.txt", "needle\n"}}, "pass")));
    Search("needle", true);
    // One locked archive does not keep the members of the others from being listed.
    QVERIFY(RowOf("zz.txt") > 0);
    const std::string summary = f->AdvStatusBar1->PanelText(1);
    QVERIFY2(summary.find("1 document could not be read") != std::string::npos, summary.c_str());
    // Listed with the documents that could not be read: the member, and why.
    QCOMPARE(f->UnreadableList.size(), std::size_t(1));
    QCOMPARE(f->UnreadableList[0].path, m_tree->Win("d/secret.zip") + "\\s.txt");
    QCOMPARE(f->UnreadableList[0].why, ReadFailure::Encrypted);
}

void tst_InsideArchives::viewerShowsTheMemberWithMarks()
{
    Search("needle", true);
    const int row = RowOf("zz.txt");
    QVERIFY(row > 0);
    // Called directly in place of a mouse click; it makes this row the one that the viewer and the
    // commands work on.
    f->AdvStringGrid1->OnClickCell(f->AdvStringGrid1, row, 0);
    Form2->show();
    // The handler is run by hand, so the text is loaded without waiting for the window system to
    // activate the window.
    Platform::RunHandler([] { Form2->FormActivate(); });
    const QString shown = Form2->RichEdit1->Text();
    QVERIFY2(shown.contains(QStringLiteral("and a second needle")), qPrintable(shown));
    QCOMPARE(Form2->MarkedPositions().size(), std::size_t(2));
    Form2->hide();
    QVERIFY(m_messages->messages.empty());
}

void tst_InsideArchives::openExtractsIntoThePrivateFolder()
{
    Search("needle", true);
    const int row = RowOf("x.txt");
    QVERIFY(row > 0);
    f->AdvStringGrid1->OnClickCell(f->AdvStringGrid1, row, 0);
    std::string opened;
    // Only notes the path; no program is started for the opened file.
    Platform::SetShellOpenHook([&opened](const std::string &winPath) { opened = winPath; });
    f->Open1->trigger();
    QVERIFY(!opened.empty());
    const std::string native = Platform::ToNative(opened);
    QCOMPARE(ReadFile(native), std::string("needle in the inner tar\n"));
    const std::string folder = MemberFiles::TempFolder();
    // The slash belongs to the compared prefix, so a folder whose name merely begins the same way
    // does not match.
    QCOMPARE(native.compare(0, folder.size() + 1, folder + "/"), 0);
    struct stat st {};
    QCOMPARE(::stat(folder.c_str(), &st), 0);
    // The mask drops the file type bits; what remains must give access to the owner alone.
    QCOMPARE(int(st.st_mode & 0777), 0700);
    // Nothing beside the archive.
    QVERIFY(!Exists(m_tree->Native("d/x.txt")));
    QVERIFY(!Exists(m_tree->Native("d/inner.tar")));
    // A search never lists the program's own copies.
    const std::string parent = Platform::ToWindows(m_cacheHome->path().toStdString() + "/tmp");
    Platform::SetBrowseForFolderHook([parent] { return parent; });
    f->SpeedButton1->click();
    // With this mask and no text every file would match, so a count of zero shows that the
    // extracted x.txt was passed over.
    f->ComboBox2->setCurrentText(QStringLiteral("*.*"));
    f->Edit3->setText(QString());
    f->ToolbarButton971->click();
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("0 Items found   ( 0 ) bytes"));
}

void tst_InsideArchives::copyFileExtractsIntoTheChosenFolder()
{
    Search("needle", true);
    const int row = RowOf("zz.txt");
    QVERIFY(row > 0);
    f->AdvStringGrid1->OnClickCell(f->AdvStringGrid1, row, 0);
    const std::string out = m_tree->Win("out");
    Platform::SetBrowseForFolderHook([out] { return out; });
    f->Copyfile1->trigger();
    // The copy takes only the member's file name; its folders in/deep are not created, as the last
    // check confirms.
    QCOMPARE(ReadFile(m_tree->Native("out/zz.txt")), std::string("one needle\nand a second needle\n"));
    // The same collision rule as for files.
    f->Copyfile1->trigger();
    QVERIFY(Exists(m_tree->Native("out/zz (2).txt")));
    QVERIFY(m_messages->messages.empty());
    QVERIFY(!Exists(m_tree->Native("out/in")));
}

void tst_InsideArchives::copyPathGivesTheRowsPath()
{
    Search("needle", true);
    const int row = RowOf("zz.txt");
    QVERIFY(row > 0);
    f->AdvStringGrid1->OnClickCell(f->AdvStringGrid1, row, 0);
    f->CopyPath1->trigger();
    // The same text as in the row's path column, though no file exists on disk under that path.
    QCOMPARE(QApplication::clipboard()->text().toStdString(), m_tree->Win("d/a.zip") + "\\in\\deep\\zz.txt");
}

void tst_InsideArchives::remembered()
{
    // Saved when a search starts, read when the window starts.
    const QString file = m_cacheHome->path() + QStringLiteral("/remembered.conf");
    // From here on a search writes its settings to this file; the call also applies what the file
    // already holds, which the new windows below rely on.
    f->RememberSearches(file);
    Search("needle", true);
    m_forms.reset();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    QVERIFY(!f->InsideArchives1->isChecked());   // off at start
    f->RememberSearches(file);
    QVERIFY(f->InsideArchives1->isChecked());
    // Starting this search overwrites the saved option with off, which the third window then
    // reads.
    Search("needle", false);
    m_forms.reset();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    f->RememberSearches(file);
    QVERIFY(!f->InsideArchives1->isChecked());
}

QTEST_MAIN(tst_InsideArchives)
#include "tst_InsideArchives.moc"
