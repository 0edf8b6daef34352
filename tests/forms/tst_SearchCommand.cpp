// The Search command through the real main window over temporary trees.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/ALed.h"
#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit1Controls.h"
#include "platform/Application.h"
#include "platform/Integers.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "search/FileFind.h"
#include "search/MapTextfile.h"
#include "search/SearchRun.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace MainWindowFixture;

// QtTest passes column values through QVariant, which needs these types declared to Qt's meta-type
// system. The tables below use both as columns, the vector under the name Names_t.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

using Names_t = std::vector<std::string>;

// Calls hook(n) after the form's own handler has taken the n-th entry.
void AfterEntries(TForm1 *f, std::function<void(int n)> hook)
{
    // The form's handler is copied and then wrapped, so a test steps in once the form has dealt
    // with the entry and its counters are current. If that handler throws, the hook is not called
    // for the entry. The wrapper stays in place until a test sets another handler or the forms are
    // destroyed.
    auto original = f->FileSearch1->OnFileFind;
    // Shared, because the count must survive copies of the handler and a lambda's own copies
    // cannot be changed without mutable.
    auto count = std::make_shared<int>(0);
    f->FileSearch1->OnFileFind = [original, hook, count](const std::string &path, TSearchRec rec) {
        original(path, rec);
        hook(++*count);
    };
}

// Names of the data rows, sorted.
Names_t SortedNames(const TAdvStringGrid *grid)
{
    // For tests that care which files were found and not in what order the folders listed them. A
    // grid without finds keeps one blank row and so gives a single empty name, not an empty list.
    Names_t names = Names(grid);
    std::sort(names.begin(), names.end());
    return names;
}

// Names of the data rows, oldest find first.
Names_t FoundOrder(const TAdvStringGrid *grid)
{
    // New finds are put at the top of the grid, so reading the rows backwards gives the order of
    // the walk.
    Names_t names = Names(grid);
    return Names_t(names.rbegin(), names.rend());
}

// What a finished run must leave behind, whether it ended by itself, by a stop or by an error: the
// first lamp on and the second off, no busy cursor, the search button usable, the timer stopped
// and no run under way.
bool Idle(TForm1 *f)
{
    return f->hhALed1->Value() && !f->hhALed2->Value() && !QApplication::overrideCursor()
           && f->ToolbarButton971->isEnabled() && !f->Timer1->isActive() && !f->Searching();
}

// True when the result commands are enabled, false when they are disabled. A mixed state gives the
// opposite of ToolbarButton974: if that button is off while an action is on, the answer is true,
// and a test expecting false fails.
bool ResultCommandsEnabled(TForm1 *f)
{
    const bool on = f->ToolbarButton974->isEnabled();
    for (QAction *a : {f->byname1, f->byfullpath1, f->Sortbydate1, f->Exporttotextfile1,
                       f->ExporttoHTML1, f->ExporttoCSV1}) {
        if (a->isEnabled() != on) {
            return !on;  // not all alike: report the odd state as a failure either way
        }
    }
    return on && f->ToolbarButton975->isEnabled() && f->ToolbarButton977->isEnabled();
}

} // namespace

// Each test sets the criteria in the real controls, presses a real button and reads the result
// from the grid, the status bar and the recorded messages. A click returns only when the run is
// over, so events during a run are brought in through AfterEntries().
class tst_SearchCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void folderSearchRowsOrderAndStatus();
    void nothingFound();
    void emptyFindText();
    void emptyFindTextWithFilters_data();
    void emptyFindTextWithFilters();
    void typedLocation_data();
    void typedLocation();
    void typedEntryKeepsItsMode();
    void sizeModes_data();
    void sizeModes();
    void dateModes_data();
    void dateModes();
    void masks_data();
    void masks();
    void diskModeUsesTheDriveLetter();
    void viseModeWalksEveryListedDrive();
    void viseModeWithNoDrives();
    void conversionErrorLeavesTheWindowIdle_data();
    void conversionErrorLeavesTheWindowIdle();
    void criteriaReadForEveryEntry();
    void nestedSearchFromTheMenu();
    void escapeStopsTheRun();
    void escapeStopsEveryRemainingDrive();
    void stopButtonDuringARun();
    void stopFromTheMenu();
    void enterDuringARunStopsNothing();
    void closingDuringARunStopsIt();
    void elapsedTime();
    void elapsedTimeNextTick_data();
    void elapsedTimeNextTick();
    void foundFileNamedStarStays();
    void selectionSurvivesARun();

private:
    void PickFolder(const std::string &win);
    void ChooseSelectedDrives();
    void RemakeForms();
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    std::unique_ptr<MessageRecorder> m_messages;
    // Borrowed from m_forms; RemakeForms() points it at the new window.
    TForm1 *f = nullptr;
};

void tst_SearchCommand::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
}

// With *.txt and the find text left alone, a.txt, c.txt and d.txt are found: 11 + 13 + 9 = 33
// bytes. b.txt and empty.txt fail on content, and e.log is kept out by the mask until a test
// widens it. No location is chosen here, so the tests do that themselves.
void tst_SearchCommand::init()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    QVERIFY(m_tree->File("a.txt", "search here"));
    QVERIFY(m_tree->File("b.txt", "nothing"));
    QVERIFY(m_tree->File("empty.txt"));
    QVERIFY(m_tree->File("sub/c.txt", "search search"));
    QVERIFY(m_tree->File("sub/deep/d.txt", "xx search"));
    QVERIFY(m_tree->File("e.log", "search log"));
    m_messages = std::make_unique<MessageRecorder>();
    RemakeForms();
}

void tst_SearchCommand::cleanup()
{
    // Taken down in the reverse of init(): the forms go while the recorder and the tree are still
    // there.
    Platform::SetBrowseForFolderHook({});
    m_forms.reset();
    m_messages.reset();
    m_tree.reset();
    f = nullptr;
}

void tst_SearchCommand::PickFolder(const std::string &win)
{
    // win is captured by value because the hook stays set until cleanup(), long after this call
    // has returned.
    Platform::SetBrowseForFolderHook([win] { return win; });
    f->SpeedButton1->click();
    QCOMPARE(f->SearchMode, std::string("Folder"));
}

// The drive panel's mode, chosen as a user does in the location box.
void tst_SearchCommand::ChooseSelectedDrives()
{
    const int selected = f->ComboBox1->findText(QStringLiteral("Selected drive for search"));
    f->ComboBox1->setCurrentIndex(selected);
    // Setting the index from code does not send activated(), which Qt keeps for a choice made by
    // the user, so it is sent by hand.
    emit f->ComboBox1->activated(selected);
}

// The window reads the drive table when it is made.
void tst_SearchCommand::RemakeForms()
{
    // Emptied first: assigning directly would build the new forms while the old ones were still
    // alive. Tests that add drives call this afterwards, since a window made earlier does not know
    // them.
    m_forms.reset();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
}

void tst_SearchCommand::folderSearchRowsOrderAndStatus()
{
    PickFolder(m_tree->Win(""));
    QCOMPARE(f->LocationText(), std::string("T:"));
    std::string lastFolder;
    auto original = f->FileSearch1->OnChangeFolder;
    // Keeps the last folder the walk entered, to compare with what panel 0 shows once the run is
    // over.
    f->FileSearch1->OnChangeFolder = [&](const std::string &folder, TSearchRec rec) {
        original(folder, rec);
        lastFolder = folder;
    };
    f->ToolbarButton971->click();
    QVERIFY(m_messages->messages.empty());

    QCOMPARE(f->Edit4Text(), std::string("T:\\*.txt"));
    // Newest first: the rows hold the accepted entries of the walk in reverse.
    Names_t accepted;
    // FilesFound() also holds entries the content test turned down, so only the three expected
    // names are picked out. Their order depends on the folder listing and is taken from the walk
    // itself, not written down here.
    for (const std::string &path : f->FileSearch1->FilesFound()) {
        const std::string name = path.substr(path.rfind('\\') + 1);
        if (name == "a.txt" || name == "c.txt" || name == "d.txt") {
            accepted.push_back(name);
        }
    }
    QCOMPARE(accepted.size(), size_t(3));
    QCOMPARE(FoundOrder(f->AdvStringGrid1), accepted);
    QCOMPARE(f->AdvStringGrid1->RowCount(), 4);
    QCOMPARE(f->AdvStringGrid1->FixedRows(), 1);
    // Size and date are compared with what the helpers read from the file named in the same row,
    // so cells belonging to another row's file would show.
    for (int row = 1; row <= 3; ++row) {
        const std::string name = f->AdvStringGrid1->Cells(0, row);
        const std::string path = f->AdvStringGrid1->Cells(1, row);
        QCOMPARE(path.substr(path.rfind('\\') + 1), name);
        // rfind() with start 0 can match only at the beginning, so this asks whether the path
        // starts with the drive.
        QVERIFY(path.rfind("T:\\", 0) == 0);
        QCOMPARE(f->AdvStringGrid1->Cells(2, row), IntToStr(GetFileSizeBytes(path)));
        QCOMPARE(f->AdvStringGrid1->Cells(3, row), GetFileDateText(path));
    }
    QCOMPARE(f->AdvStringGrid1->Cells(1, 1).substr(0, 3), std::string("T:\\"));
    QCOMPARE(f->FoundCount, 3);
    QCOMPARE(f->FoundBytes, int64_t(11 + 13 + 9));
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("3 Items found   ( 33 ) bytes"));
    // Panel 0 keeps the last folder, with its closing backslash, after the run.
    QCOMPARE(f->AdvStatusBar1->PanelText(0), lastFolder);
    QVERIFY(lastFolder.back() == '\\');
    QVERIFY(Idle(f));
    QVERIFY(f->AdvStringGrid1->isEnabled());
    QVERIFY(ResultCommandsEnabled(f));
    QCOMPARE(f->AdvStringGrid1->Cells(0, 0), std::string("File"));
}

void tst_SearchCommand::nothingFound()
{
    PickFolder(m_tree->Win(""));
    // A run that found something first: the second one must clear it all.
    f->Button3->click();
    QCOMPARE(f->FoundCount, 3);
    // No file holds this text, so whatever is still shown afterwards would come from the first
    // run.
    f->Edit3->setText(QStringLiteral("not in any file"));
    f->Button3->click();
    const std::vector<std::vector<std::string>> rows{{"File", "Fullpath", "Size", "Date"},
                                                     {"", "", "", ""}};
    // One blank row stays under the header when nothing is found. Other tests rely on it when they
    // expect a single empty name.
    QCOMPARE(Rows(f->AdvStringGrid1), rows);
    QCOMPARE(f->AdvStatusBar1->PanelText(0), std::string());
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("0 Items found   ( 0 ) bytes"));
    QVERIFY(Idle(f));
    QVERIFY(!f->AdvStringGrid1->isEnabled());
    QVERIFY(!ResultCommandsEnabled(f));
}

void tst_SearchCommand::emptyFindText()
{
    // No content condition: every regular file (or link to one) that passes
    // the masks is listed; nothing else is, and nothing is opened.
    QVERIFY(m_tree->Symlink("link.txt", "a.txt"));
    // A link whose target is missing has no file behind it and must not be listed.
    QVERIFY(m_tree->Symlink("dangling.txt", "gone.txt"));
    // Opening a FIFO for reading blocks until a writer comes, so a run that opened this entry
    // would hang the test.
    QVERIFY(m_tree->Fifo("fifo.txt"));
    QVERIFY(m_tree->Socket("socket.txt"));
    QVERIFY(m_tree->Dir("folder.txt"));
    QVERIFY(m_tree->SizedFile("sub/big.txt", 5000));
    PickFolder(m_tree->Win(""));
    f->Edit3->clear();
    f->Button3->click();
    QVERIFY(m_messages->messages.empty());
    const Names_t expected{"a.txt", "b.txt", "big.txt", "c.txt", "d.txt", "empty.txt", "link.txt"};
    QCOMPARE(SortedNames(f->AdvStringGrid1), expected);
    QCOMPARE(f->FoundCount, 7);
    // link.txt counts with the 11 bytes of its target: 11 + 7 + 5000 + 13 + 9 + 0 + 11 = 5051.
    QCOMPARE(f->FoundBytes, int64_t(11 + 7 + 5000 + 13 + 9 + 0 + 11));
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("7 Items found   ( 5051 ) bytes"));
    for (int row = 1; row < f->AdvStringGrid1->RowCount(); ++row) {
        const std::string path = f->AdvStringGrid1->Cells(1, row);
        QCOMPARE(f->AdvStringGrid1->Cells(2, row), IntToStr(GetFileSizeBytes(path)));
        QCOMPARE(f->AdvStringGrid1->Cells(3, row), GetFileDateText(path));
    }
    // Newest first, as with a content condition.
    Names_t accepted;
    for (const std::string &path : f->FileSearch1->FilesFound()) {
        const std::string name = path.substr(path.rfind('\\') + 1);
        // The walk also met the entries that were turned down; dropping names that are not
        // expected leaves the accepted ones in walk order.
        if (std::find(expected.begin(), expected.end(), name) != expected.end()) {
            accepted.push_back(name);
        }
    }
    QCOMPARE(FoundOrder(f->AdvStringGrid1), accepted);
    QVERIFY(Idle(f));
    QVERIFY(ResultCommandsEnabled(f));
    // The content test itself still never finds an empty text.
    QVERIFY(!FileContainsText(m_tree->Win("a.txt"), ""));
}

// sizePresses is how often BitBtn1 is clicked: 0 leaves all sizes in, 1 gives "greater than" and 2
// "less than". first is the bound in kilobytes.
void tst_SearchCommand::emptyFindTextWithFilters_data()
{
    QTest::addColumn<int>("sizePresses");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("masks");
    QTest::addColumn<Names_t>("expected");
    QTest::newRow("include all, *.log") << 0 << "0" << "*.log" << Names_t{"e.log"};
    // a.txt, b.txt, c.txt and d.txt hold a few bytes each, empty.txt none:
    // every one is below a kilobyte, none above it.
    QTest::newRow("greater than 0") << 1 << "0" << "*.txt" << Names_t{"a.txt", "b.txt", "c.txt", "d.txt"};
    // The empty name is the blank row of a grid without finds.
    QTest::newRow("greater than 1") << 1 << "1" << "*.txt" << Names_t{""};
    QTest::newRow("less than 1") << 2 << "1" << "*.txt" << Names_t{"a.txt", "b.txt", "c.txt", "d.txt", "empty.txt"};
    QTest::newRow("two masks") << 0 << "0" << "a.txt;e.log" << Names_t{"a.txt", "e.log"};
}

void tst_SearchCommand::emptyFindTextWithFilters()
{
    QFETCH(int, sizePresses);
    QFETCH(QString, first);
    QFETCH(QString, masks);
    QFETCH(Names_t, expected);
    // Folder mode comes first; the filters are then set in the same controls a user would use,
    // with the find text cleared last.
    PickFolder(m_tree->Win(""));
    for (int i = 0; i < sizePresses; ++i) {
        f->BitBtn1->click();
    }
    f->Edit1->setText(first);
    f->ComboBox2->setEditText(masks);
    f->Edit3->clear();
    f->Button3->click();
    QVERIFY(m_messages->messages.empty());
    QCOMPARE(SortedNames(f->AdvStringGrid1), expected);
}

void tst_SearchCommand::typedLocation_data()
{
    // How the typed text is made from the tree: "win:REL" is the tree's
    // Windows form, "native:REL" its native path, "home:REL" is "~/REL" with
    // the home folder at the tree's root, "raw:TEXT" is TEXT itself.
    QTest::addColumn<QString>("typed");
    // The mode matters because typed text that names a folder has to win over it, while a bare
    // drive or a text without a drive leaves it as it was.
    QTest::addColumn<QString>("mode");        // before the run
    QTest::addColumn<QString>("expectedMode");
    QTest::addColumn<QString>("expectedLocation");  // "win:REL", or "typed" for unchanged
    // A path form that names no folder is reported, and nothing is searched.
    QTest::addColumn<bool>("reported");
    QTest::newRow("folder in Disk mode") << "win:sub" << "Disk" << "Folder" << "win:sub" << false;
    QTest::newRow("trailing backslash") << "raw:T:\\sub\\" << "Disk" << "Folder" << "win:sub" << false;
    QTest::newRow("slashes") << "raw:T:/sub/deep/" << "Disk" << "Folder" << "win:sub/deep" << false;
    // The drive letter keeps the case it was typed in, so the expected location is written out
    // raw: the win: form would give an upper-case T.
    QTest::newRow("lower-case drive") << "raw:t:\\sub" << "Vise" << "Folder" << "raw:t:\\sub" << false;
    QTest::newRow("native path") << "native:sub/deep" << "Disk" << "Folder" << "win:sub/deep" << false;
    QTest::newRow("native trailing slash") << "native:sub/" << "Disk" << "Folder" << "win:sub" << false;
    QTest::newRow("home") << "home:sub" << "Disk" << "Folder" << "win:sub" << false;
    // A bare drive, like the root in the next row, is no folder of its own: the mode stays Disk
    // and the text is left as typed.
    QTest::newRow("bare drive") << "raw:T:" << "Disk" << "Disk" << "typed" << false;
    QTest::newRow("drive root") << "raw:T:\\" << "Disk" << "Disk" << "typed" << false;
    QTest::newRow("no drive") << "raw:sub" << "Disk" << "Disk" << "typed" << false;
    QTest::newRow("names nothing") << "win:nothing" << "Disk" << "Disk" << "typed" << true;
    QTest::newRow("names a file") << "win:a.txt" << "Disk" << "Disk" << "typed" << true;
    QTest::newRow("native names nothing") << "native:nothing" << "Disk" << "Disk" << "typed" << true;
    QTest::newRow("home names nothing") << "home:nothing" << "Disk" << "Disk" << "typed" << true;
    QTest::newRow("mistyped in Vise mode") << "raw:T:\\sbu" << "Vise" << "Vise" << "typed" << true;
    // Drive letters the table does not know are reported in the same way as a missing folder.
    QTest::newRow("drive not in the table") << "raw:Q:\\docs" << "Disk" << "Disk" << "typed" << true;
    QTest::newRow("bare drive not in the table") << "raw:q:" << "Disk" << "Disk" << "typed" << true;
    // Another user's home is never looked up, not even where the home
    // folder's name and the user's would name a folder ("<home>user"): it
    // names no folder here, and is reported.
    QTest::newRow("another user's home") << "raw:~user/docs" << "Disk" << "Disk" << "typed" << true;
    QTest::newRow("another user's home, backslash") << "raw:~user\\docs" << "Disk" << "Disk" << "typed" << true;
}

void tst_SearchCommand::typedLocation()
{
    QFETCH(QString, typed);
    QFETCH(QString, mode);
    QFETCH(QString, expectedMode);
    QFETCH(QString, expectedLocation);
    QFETCH(bool, reported);
    const QByteArray home = qgetenv("HOME");
    // HOME belongs to the whole process, so it must be put back even when a failed check leaves
    // the function early. A scope guard does that on each way out.
    const auto restoreHome = qScopeGuard([home] { qputenv("HOME", home); });
    qputenv("HOME", m_tree->Root().c_str());
    auto make = [&](const QString &form) {
        // Cuts at the first colon only, so "raw:T:\sub" gives "T:\sub" with its own colon kept.
        const std::string rest = form.section(QLatin1Char(':'), 1).toStdString();
        if (form.startsWith(QLatin1String("win:"))) {
            return m_tree->Win(rest);
        }
        if (form.startsWith(QLatin1String("native:"))) {
            return m_tree->Native(rest);
        }
        if (form.startsWith(QLatin1String("home:"))) {
            return "~/" + rest;
        }
        return rest;
    };
    const std::string text = make(typed);
    // A sibling of the home folder named as its name and "user" would be.
    const QString sibling = QString::fromStdString(m_tree->Root() + "user");
    // The folder lies beside the tree and not in it, so the tree's own cleanup would leave it
    // behind.
    const auto removeSibling = qScopeGuard([sibling] { QDir(sibling).removeRecursively(); });
    if (text.rfind("~user", 0) == 0) {
        QVERIFY(QDir().mkpath(sibling + QStringLiteral("/docs")));
        QFile hit(sibling + QStringLiteral("/docs/a.txt"));
        QVERIFY(hit.open(QIODevice::WriteOnly));
        hit.write("search");
    }
    f->SearchMode = mode.toStdString();
    // A marker in the drive list: it must be gone once a typed folder is taken and still be there
    // when the text is left alone.
    f->Memo1->SetLines({"Q"});
    f->ComboBox1->setEditText(Platform::ToQString(text));
    f->Button3->click();
    if (reported) {
        QCOMPARE(m_messages->Texts(), std::vector<std::string>{"The folder " + text + " does not exist."});
        QCOMPARE(m_messages->messages[0].kind, std::string("message"));
        // No run: no walk, no summary, nothing changed.
        QVERIFY(f->Edit4Text().empty());
        QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string());
        QVERIFY(Idle(f));
    } else {
        QVERIFY(m_messages->messages.empty());
    }
    QCOMPARE(QString::fromStdString(f->SearchMode), expectedMode);
    if (expectedLocation == QLatin1String("typed")) {
        QCOMPARE(f->LocationText(), text);
        QCOMPARE(f->Memo1->Lines(), std::vector<std::string>{"Q"});
        // With the text unchanged there is no new folder to check, whether the location was
        // reported or searched as it was.
        return;
    }
    const std::string location = make(expectedLocation);
    QCOMPARE(f->LocationText(), location);
    QVERIFY(f->Memo1->Lines().empty());
    // The walk went through that folder only, and every row is in Windows form.
    QCOMPARE(f->Edit4Text(), location + "\\*.txt");
    QVERIFY(f->FoundCount > 0);
    for (int row = 1; row < f->AdvStringGrid1->RowCount(); ++row) {
        // Rows must start with the expected folder and contain no slash, even where the location
        // was typed as a native path.
        const std::string path = f->AdvStringGrid1->Cells(1, row);
        QVERIFY2(path.rfind(location + "\\", 0) == 0, path.c_str());
        QVERIFY2(path.find('/') == std::string::npos, path.c_str());
    }
}

void tst_SearchCommand::typedEntryKeepsItsMode()
{
    // The text of a list entry is that entry, even when typed.
    const std::string entry = ItemBytes(f->ComboBox1, 0);
    f->ComboBox1->setEditText(Platform::ToQString(entry));
    f->SearchMode = "Disk";
    f->Button3->click();
    QCOMPARE(f->SearchMode, std::string("Disk"));
    QCOMPARE(f->LocationText(), entry);
}

// presses walks BitBtn1 through its modes: all, greater than, less than, between, and all again at
// the fourth press. Both limits are exclusive: "greater than 1" leaves out s1024, and "less than
// 1" leaves it out too.
void tst_SearchCommand::sizeModes_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<Names_t>("expected");
    // The bounds count kilobytes of 1,024 bytes, as their "kb" captions say.
    // Sizes: s1023 1,023 bytes, s1024 1,024, s1025 1,025, s2049 2,049.
    QTest::newRow("include all") << 0 << "0" << "0" << Names_t{"s1023", "s1024", "s1025", "s2049"};
    QTest::newRow("greater than 1") << 1 << "1" << "0" << Names_t{"s1025", "s2049"};
    QTest::newRow("greater than 2") << 1 << "2" << "0" << Names_t{"s2049"};
    QTest::newRow("greater than 0") << 1 << "0" << "0" << Names_t{"s1023", "s1024", "s1025", "s2049"};
    QTest::newRow("less than 1") << 2 << "1" << "0" << Names_t{"s1023"};
    QTest::newRow("less than 2") << 2 << "2" << "0" << Names_t{"s1023", "s1024", "s1025"};
    QTest::newRow("between 0 and 1") << 3 << "0" << "1" << Names_t{"s1023"};
    // Between 1 and 3 means more than 1024 and fewer than 3072 bytes, which takes s1025 and s2049
    // but not s1024.
    QTest::newRow("between 1 and 3") << 3 << "1" << "3" << Names_t{"s1025", "s2049"};
    // No size is both above and below the same limit. The empty list is turned into the blank
    // row's empty name by the test.
    QTest::newRow("between 1 and 1") << 3 << "1" << "1" << Names_t{};
    QTest::newRow("between, second below first") << 3 << "3" << "1" << Names_t{};
    QTest::newRow("back to include all") << 4 << "1" << "1" << Names_t{"s1023", "s1024", "s1025", "s2049"};
}

void tst_SearchCommand::sizeModes()
{
    QFETCH(int, presses);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(Names_t, expected);
    for (int size : {1023, 1024, 1025, 2049}) {
        const std::string name = "size/s" + std::to_string(size) + ".txt";
        // "search" is 6 bytes, so the fill is size - 6: for 1023 that is 1017 further bytes.
        QVERIFY(m_tree->File(name, "search" + std::string(size - 6, 'x')));
    }
    // A folder of their own keeps the files made by init() out of the result.
    PickFolder(m_tree->Win("size"));
    f->ComboBox2->setEditText(QStringLiteral("*"));
    for (int i = 0; i < presses; ++i) {
        f->BitBtn1->click();
    }
    f->Edit1->setText(first);
    f->Edit2->setText(second);
    f->Button3->click();
    QVERIFY(m_messages->messages.empty());
    const Names_t names = SortedNames(f->AdvStringGrid1);
    // Has to come before the extension is added: a grid without finds gives one empty name, which
    // must not become ".txt".
    if (expected.empty()) {
        QCOMPARE(names, Names_t{""});
    } else {
        for (std::string &n : expected) {
            n += ".txt";
        }
        QCOMPARE(names, expected);
    }
}

// Whole days are compared. The first picker's day is left out and the second's is taken in:
// between the 9th and the 11th gives d10 and d11. "Before the 10th" includes d10 as well. The
// names are in text order, so d10 comes before d8.
void tst_SearchCommand::dateModes_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("firstDay");   // picker days relative to 2020-05-10
    QTest::addColumn<int>("secondDay");
    QTest::addColumn<Names_t>("expected");
    // Files dated 8, 9, 10, 11 and 12 May 2020 (d8 ... d12).
    QTest::newRow("include all") << 0 << 0 << 1 << Names_t{"d10", "d11", "d12", "d8", "d9"};
    QTest::newRow("after the 10th") << 1 << 0 << 1 << Names_t{"d11", "d12"};
    QTest::newRow("before the 10th") << 2 << 0 << 1 << Names_t{"d10", "d8", "d9"};
    QTest::newRow("between 9th and 11th") << 3 << -1 << 1 << Names_t{"d10", "d11"};
    // With the 10th and the 11th, only the 11th is after the first day and not after the second.
    QTest::newRow("between one day apart") << 3 << 0 << 1 << Names_t{"d11"};
}

void tst_SearchCommand::dateModes()
{
    QFETCH(int, presses);
    QFETCH(int, firstDay);
    QFETCH(int, secondDay);
    QFETCH(Names_t, expected);
    for (int day = 8; day <= 12; ++day) {
        const std::string rel = "dates/d" + std::to_string(day) + ".txt";
        QVERIFY(m_tree->File(rel, "search"));
        // Late in the day: later than the pickers' time of day.
        QVERIFY(m_tree->SetTime(rel, 2020, 5, day, 23, 59, 0));
    }
    PickFolder(m_tree->Win("dates"));
    for (int i = 0; i < presses; ++i) {
        f->BitBtn2->click();
    }
    const TDateTime base = EncodeDate(2020, 5, 10);
    // A TDateTime counts in days, so adding 1 gives the same time on the next day and -1 the day
    // before.
    f->DateTimePicker1->SetDate(base + firstDay);
    f->DateTimePicker2->SetDate(base + secondDay);
    f->Button3->click();
    QVERIFY(m_messages->messages.empty());
    for (std::string &n : expected) {
        n += ".txt";
    }
    QCOMPARE(SortedNames(f->AdvStringGrid1), expected);
}

// Masks are separated by semicolons and take no notice of case.
void tst_SearchCommand::masks_data()
{
    QTest::addColumn<QString>("masks");
    QTest::addColumn<Names_t>("expected");
    QTest::newRow("one mask") << "*.log" << Names_t{"e.log"};
    QTest::newRow("two masks") << "*.txt;*.log" << Names_t{"a.txt", "c.txt", "d.txt", "e.log"};
    // A file that matches two masks is listed (and counted) twice.
    QTest::newRow("overlapping") << "*.txt;a*" << Names_t{"a.txt", "a.txt", "c.txt", "d.txt"};
    QTest::newRow("upper case") << "*.TXT" << Names_t{"a.txt", "c.txt", "d.txt"};
}

void tst_SearchCommand::masks()
{
    QFETCH(QString, masks);
    QFETCH(Names_t, expected);
    PickFolder(m_tree->Win(""));
    f->ComboBox2->setEditText(masks);
    f->Button3->click();
    QCOMPARE(SortedNames(f->AdvStringGrid1), expected);
    // The count follows the rows, duplicates included: "*.txt;a*" gives 4 although only three
    // files match.
    QCOMPARE(f->FoundCount, int(expected.size()));
}

void tst_SearchCommand::diskModeUsesTheDriveLetter()
{
    // The tree's volume has no label: its mount point names it.
    const std::string tree = "t: [" + m_tree->Root() + "]";
    // The entry is looked up by its whole text, so this also checks how a drive without a label is
    // listed.
    const int entry = f->ComboBox1->findText(QString::fromStdString(tree));
    f->ComboBox1->setCurrentIndex(entry);
    emit f->ComboBox1->activated(entry);
    QCOMPARE(f->SearchMode, std::string("Disk"));
    QCOMPARE(f->LocationText(), tree);
    f->ComboBox2->setEditText(QStringLiteral("*.log"));
    f->Button3->click();
    // The search path is built from the letter of the entry as listed, in lower case, and not from
    // the bracketed mount point.
    QCOMPARE(f->Edit4Text(), std::string("t:\\*.log"));
    QCOMPARE(Names(f->AdvStringGrid1), Names_t{"e.log"});
}

void tst_SearchCommand::viseModeWalksEveryListedDrive()
{
    // A local object, gone when this function returns and thus before cleanup() runs. That is why
    // the forms are reset by hand at the end.
    TempTree second('U');
    QVERIFY(second.File("u.txt", "search"));
    QVERIFY(second.File("v.txt", "search"));
    second.AddDrive('T', m_tree->Root());   // C:, T: and U:
    RemakeForms();

    // Pick T: and U: on the drive panel.
    ChooseSelectedDrives();
    QVERIFY(f->Panel3->isVisibleTo(f));
    QCOMPARE(f->SearchMode, std::string("Vise"));
    // Item 0 is C:, the machine's own drive; unchecking it keeps the run to the two temporary
    // trees.
    f->CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    f->Button4->click();
    QCOMPARE(f->Memo1->Lines(), (Names_t{"T", "U"}));

    std::vector<bool> timerDuringSecondDrive;
    AfterEntries(f, [&](int) {
        // SearchFile() names the walk under way, so the timer is looked at only while entries of
        // the second drive come in.
        if (f->FileSearch1->SearchFile().rfind("U:", 0) == 0) {
            timerDuringSecondDrive.push_back(f->Timer1->isActive());
        }
    });
    // Folder and disk runs write their search path into Edit4; a run over several drives must
    // leave it alone.
    f->Edit4->setText(QStringLiteral("untouched"));
    f->Button3->click();
    QCOMPARE(SortedNames(f->AdvStringGrid1), (Names_t{"a.txt", "c.txt", "d.txt", "u.txt", "v.txt"}));
    QCOMPARE(f->FileSearch1->SearchFile(), std::string("U:\\*.txt"));
    QCOMPARE(f->Edit4->text(), QStringLiteral("untouched"));
    // The timer stops with the first drive's walk.
    QVERIFY(!timerDuringSecondDrive.empty());
    for (bool active : timerDuringSecondDrive) {
        QVERIFY(!active);
    }
    QVERIFY(Idle(f));
    // The forms go while the second tree still stands.
    m_forms.reset();
}

void tst_SearchCommand::viseModeWithNoDrives()
{
    ChooseSelectedDrives();
    // With every drive unchecked the list is empty: the location shows empty brackets, and the run
    // ends at once with zero finds.
    for (int i = 0; i < f->CheckListBox1->count(); ++i) {
        f->CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
    }
    f->Button4->click();
    QCOMPARE(f->LocationText(), std::string("Selected drive for search  (  )"));
    QCOMPARE(f->Memo1->LineCount(), 0);
    f->Button3->click();
    QCOMPARE(f->FoundCount, 0);
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("0 Items found   ( 0 ) bytes"));
    QVERIFY(Idle(f));
}

// Both bounds are converted in any size mode, the second before the first. So "1,000" fails
// although all sizes are included, an empty second bound fails under "greater than", and of "x"
// and "y" it is "y" that is named.
void tst_SearchCommand::conversionErrorLeavesTheWindowIdle_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<std::string>("message");
    QTest::newRow("separator under include all") << 0 << "1,000" << "0"
                                                 << std::string("'1,000' is not a valid integer value");
    QTest::newRow("empty second bound") << 1 << "5" << ""
                                        << std::string("'' is not a valid integer value");
    QTest::newRow("both bad quotes the second") << 3 << "x" << "y"
                                                << std::string("'y' is not a valid integer value");
}

void tst_SearchCommand::conversionErrorLeavesTheWindowIdle()
{
    QFETCH(int, presses);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(std::string, message);
    PickFolder(m_tree->Win(""));
    for (int i = 0; i < presses; ++i) {
        f->BitBtn1->click();
    }
    f->Edit1->setText(first);
    f->Edit2->setText(second);
    // The hook runs only after the form's handler has returned. The failed conversion leaves that
    // handler early, so the count stays 0.
    int entries = 0;
    AfterEntries(f, [&](int n) { entries = n; });
    f->ToolbarButton971->click();
    QCOMPARE(m_messages->Texts(), Names_t{message});
    // "exception" sets this apart from the notice about a missing folder, whose kind is "message".
    QCOMPARE(m_messages->messages[0].kind, std::string("exception"));
    QCOMPARE(entries, 0);  // ended at the first entry
    QVERIFY(Idle(f));
    // Header and blank row, as after a run without finds.
    QCOMPARE(Rows(f->AdvStringGrid1).size(), size_t(2));
    QCOMPARE(f->AdvStringGrid1->Cells(0, 1), std::string());  // no placeholder left
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("0 Items found   ( 0 ) bytes"));
}

void tst_SearchCommand::criteriaReadForEveryEntry()
{
    // A bound typed during the run applies from the next entry on; here it is
    // a bad one, which ends the run with the rows found so far.
    PickFolder(m_tree->Win(""));
    // Four files match these masks, so after the second find there are still entries to come at
    // which the changed bound is read.
    f->ComboBox2->setEditText(QStringLiteral("*.txt;*.log"));
    AfterEntries(f, [&](int) {
        if (f->FoundCount == 2) {
            f->Edit2->setText(QStringLiteral("1 0"));
        }
    });
    f->Button3->click();
    QCOMPARE(m_messages->Texts(), Names_t{"'1 0' is not a valid integer value"});
    QCOMPARE(f->FoundCount, 2);
    QCOMPARE(f->AdvStringGrid1->RowCount(), 3);
    // Longer than "T:\", so the cell holds a real path.
    QVERIFY(f->AdvStringGrid1->Cells(1, 2).size() > 3);  // two real rows, no placeholder
    QVERIFY(Idle(f));
    QVERIFY(f->AdvStringGrid1->isEnabled());
    QVERIFY(ResultCommandsEnabled(f));
    // Only the start is compared: the byte total depends on which two files were found first.
    QCOMPARE(f->AdvStatusBar1->PanelText(1).substr(0, 15), std::string("2 Items found  "));
}

void tst_SearchCommand::nestedSearchFromTheMenu()
{
    PickFolder(m_tree->Win(""));
    // During the outer run, after its second accepted file, the Search menu
    // item starts a complete second run.
    bool nested = false;
    bool idleAfterInner = false;
    int outerAcceptedBefore = 0;
    AfterEntries(f, [&](int) {
        // The flag is set before the inner run begins, because this hook is called during that run
        // as well, and its count passes 2 again.
        if (!nested && f->FoundCount == 2) {
            nested = true;
            outerAcceptedBefore = f->FoundCount;
            f->Search2->trigger();
            // Idle() is not asked here, as the outer run is still under way; the lamp and the
            // cursor are what the inner run puts back.
            idleAfterInner = f->hhALed1->Value() && !QApplication::overrideCursor();
        }
    });
    f->Button3->click();
    QVERIFY(nested);
    QVERIFY(idleAfterInner);  // the inner run ended as any run ends
    // The inner run found all 3; the outer one went on with the 1 left.
    QCOMPARE(outerAcceptedBefore, 2);
    // The inner run starts the counters anew and finds 3; the outer run then adds its last file to
    // them. The two files it had found before are not counted again.
    QCOMPARE(f->FoundCount, 3 + 1);
    QCOMPARE(f->AdvStringGrid1->RowCount(), 1 + 4);
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("4 Items found   ( ") + IntToStr(f->FoundBytes)
                                                   + " ) bytes");
    for (int row = 1; row < f->AdvStringGrid1->RowCount(); ++row) {
        // A "*" in the name column is the placeholder row, which must not be left by either run.
        QVERIFY(f->AdvStringGrid1->Cells(0, row) != "*");
    }
    QVERIFY(Idle(f));
    QVERIFY(f->AdvStringGrid1->isEnabled());
}

void tst_SearchCommand::escapeStopsTheRun()
{
    PickFolder(m_tree->Win(""));
    f->show();
    f->ComboBox2->setEditText(QStringLiteral("*.txt;*.log"));
    AfterEntries(f, [&](int) {
        // Esc is pressed from inside the run, right after the first find, with three matching
        // files still to come.
        if (f->FoundCount == 1) {
            QTest::keyClick(f->Edit3, Qt::Key_Escape);
        }
    });
    f->Button3->click();
    QCOMPARE(f->FoundCount, 1);
    QCOMPARE(f->AdvStringGrid1->RowCount(), 2);
    QVERIFY(Idle(f));
    QVERIFY(m_messages->messages.empty());
    // Esc outside a run does nothing of the kind: the next run is whole.
    QTest::keyClick(f->Edit3, Qt::Key_Escape);
    // Sets the form's handler without the hook, which would otherwise press Esc again at the first
    // find of the next run.
    f->FileSearch1->OnFileFind = [this](const std::string &p, TSearchRec r) { f->FileSearch1FileFind(p, r); };
    f->Button3->click();
    QCOMPARE(f->FoundCount, 4);
}

void tst_SearchCommand::escapeStopsEveryRemainingDrive()
{
    TempTree second('U');
    QVERIFY(second.File("u.txt", "search"));
    second.AddDrive('T', m_tree->Root());   // C:, T: and U:
    RemakeForms();
    // The drive list and the mode are set directly; choosing them on the panel is covered by
    // another test.
    f->Memo1->SetLines({"T", "U"});
    f->SearchMode = "Vise";
    f->show();
    AfterEntries(f, [&](int) {
        if (f->FoundCount == 1) {
            QTest::keyClick(f->Edit3, Qt::Key_Escape);
        }
    });
    f->Button3->click();
    QCOMPARE(f->FoundCount, 1);
    // SearchFile() still names the first drive, so the stop ended the whole list of drives and not
    // just the current walk.
    QVERIFY(f->FileSearch1->SearchFile().rfind("T:", 0) == 0);  // U: never started
    QVERIFY(Idle(f));
    m_forms.reset();
}

void tst_SearchCommand::stopButtonDuringARun()
{
    PickFolder(m_tree->Win(""));
    f->show();
    f->ComboBox2->setEditText(QStringLiteral("*.txt;*.log"));
    QCOMPARE(f->ToolbarButton971->toolTip(), QStringLiteral("Begin search"));
    QVERIFY(!f->Stop1->isVisible());
    bool enabled = false;
    QString tip;
    bool stopOffered = false;
    AfterEntries(f, [&](int) {
        // An empty tip means that nothing has been recorded yet, so the state is read and the
        // button clicked just once.
        if (f->FoundCount == 1 && tip.isEmpty()) {
            enabled = f->ToolbarButton971->isEnabled();
            tip = f->ToolbarButton971->toolTip();
            stopOffered = f->Stop1->isVisible() && f->Stop1->isEnabled();
            // The same button that starts a search: during a run its click has to stop the run and
            // not start a second one inside it.
            f->ToolbarButton971->click();
        }
    });
    f->Button3->click();
    // While the run went on, the button was the Stop button, and it stopped it.
    QVERIFY(enabled);
    QCOMPARE(tip, QStringLiteral("Stop search"));
    QVERIFY(stopOffered);
    QCOMPARE(f->FoundCount, 1);
    QCOMPARE(f->AdvStatusBar1->PanelText(0), std::string("Search stopped"));
    // Back to the Search button; Stop leaves the menu.
    QCOMPARE(f->ToolbarButton971->toolTip(), QStringLiteral("Begin search"));
    QCOMPARE(f->ToolbarButton971->statusTip(), QStringLiteral("Begin search"));
    QVERIFY(!f->Stop1->isVisible());
    QVERIFY(Idle(f));
    QVERIFY(m_messages->messages.empty());

    // Idle, the button starts a whole run, which is not reported as stopped.
    f->FileSearch1->OnFileFind = [this](const std::string &p, TSearchRec r) { f->FileSearch1FileFind(p, r); };
    f->ToolbarButton971->click();
    QCOMPARE(f->FoundCount, 4);
    QVERIFY(f->AdvStatusBar1->PanelText(0) != "Search stopped");
}

void tst_SearchCommand::stopFromTheMenu()
{
    PickFolder(m_tree->Win(""));
    // The key is part of the caption after a tab, which Qt shows in the menu's shortcut column
    // without binding the key.
    QVERIFY(f->Stop1->text().endsWith(QStringLiteral("\tEsc")));
    QCOMPARE(f->Search1->actions().indexOf(f->Stop1), f->Search1->actions().indexOf(f->Search2) + 1);
    AfterEntries(f, [&](int) {
        if (f->FoundCount == 2) {
            // Triggers the action itself, which a user can reach only while the item is visible.
            f->Stop1->trigger();
        }
    });
    f->Button3->click();
    QCOMPARE(f->FoundCount, 2);
    QCOMPARE(f->AdvStatusBar1->PanelText(0), std::string("Search stopped"));
    QVERIFY(Idle(f));
    // Idle, the hidden item does nothing.
    f->Stop1->trigger();
    QVERIFY(!f->Searching());
}

void tst_SearchCommand::enterDuringARunStopsNothing()
{
    // Enter in a criteria box starts a search only when none runs; it must
    // not reach the button while that button stops the run.
    PickFolder(m_tree->Win(""));
    f->show();
    AfterEntries(f, [&](int n) {
        if (n == 1) {
            // Return goes to the find box during the run; the events are then processed so that a
            // click queued by it would arrive while the run goes on.
            QTest::keyClick(f->Edit3, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
    });
    f->Button3->click();
    QCOMPARE(f->FoundCount, 3);
    QVERIFY(f->AdvStatusBar1->PanelText(0) != "Search stopped");
    // A search start that was only queued would come through here, after the run, and the window
    // would no longer be idle as left.
    QCoreApplication::processEvents();
    QVERIFY(Idle(f));
}

// Closing the window during a run stops the run, as Esc does; the window
// goes once the run has unwound, its threads taken back.
void tst_SearchCommand::closingDuringARunStopsIt()
{
    PickFolder(m_tree->Win(""));
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    bool visibleAfterClose = false;
    AfterEntries(f, [&](int n) {
        if (n == 1) {
            f->close();
            // The window must still be there right after close(): destroying or hiding it at once
            // would pull it away from the run that is using it.
            visibleAfterClose = f->isVisible();
        }
    });
    f->Button3->click();
    QVERIFY(visibleAfterClose);
    // The first entry of the walk need not be a match, so the count may be 0 or 1.
    QVERIFY(f->FoundCount <= 1);  // nothing after the entry where it closed
    QCOMPARE(f->AdvStatusBar1->PanelText(0), std::string("Search stopped"));
    QVERIFY(f->ClosePending());
    // The window goes later, from the event loop, so the check waits for it.
    QTRY_VERIFY(!f->isVisible());
}

void tst_SearchCommand::elapsedTime()
{
    using namespace std::chrono;
    const std::string before = f->AdvStatusBar1->PanelText(2);
    // A tick before the first whole second (a timer may fire early) shows
    // nothing; the next one is asked for just after that second.
    f->SetRunClockStart(steady_clock::now());
    f->Timer1Timer();
    QCOMPARE(f->AdvStatusBar1->PanelText(2), before);
    QVERIFY(f->Timer1->interval() > TForm1::kTickSlackMs);
    QVERIFY(f->Timer1->interval() <= TForm1::kTickMs + TForm1::kTickSlackMs);
    f->SetRunClockStart(steady_clock::now() - seconds(5));
    f->Timer1Timer();
    QCOMPARE(f->AdvStatusBar1->PanelText(2), std::string("00:00:05"));
    // Whole days drop out: 48 hours and 3723 seconds show as 3723 seconds, which is 01:02:03.
    f->SetRunClockStart(steady_clock::now() - hours(48) - seconds(3600 + 120 + 3));
    f->Timer1Timer();
    QCOMPARE(f->AdvStatusBar1->PanelText(2), std::string("01:02:03"));
    // Whole seconds, never rounded up.
    f->ShowElapsedTime(1999);
    QCOMPARE(f->AdvStatusBar1->PanelText(2), std::string("00:00:01"));
    // A run shorter than a second shows its own time, not the one before.
    f->AdvStatusBar1->SetPanelText(2, "00:00:04");
    PickFolder(m_tree->Win(""));
    f->Button3->click();
    QCOMPARE(f->AdvStatusBar1->PanelText(2), std::string("00:00:00"));
}

// The wait reaches to the next whole second and 2 ms past it: at 1350 that is 650 + 2 = 652, at
// 2999 it is 1 + 2 = 3. A late or early tick is thus made good by the next one.
void tst_SearchCommand::elapsedTimeNextTick_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<int>("wait");
    QTest::newRow("at the start") << qint64(0) << 1002;
    QTest::newRow("early first tick") << qint64(996) << 6;
    QTest::newRow("on time") << qint64(1000) << 1002;
    QTest::newRow("late tick") << qint64(1350) << 652;
    QTest::newRow("early later tick") << qint64(2999) << 3;
}

void tst_SearchCommand::elapsedTimeNextTick()
{
    QFETCH(qint64, elapsed);
    QFETCH(int, wait);
    QCOMPARE(TForm1::NextTickMs(elapsed), wait);
    // The tick lands after the next whole second.
    QVERIFY((elapsed + wait) / 1000 > elapsed / 1000);
}

// "*" is also the name in the placeholder row, so removing that row must not take a real file of
// the same name with it. Such a name is allowed on Linux.
void tst_SearchCommand::foundFileNamedStarStays()
{
    QVERIFY(m_tree->File("star/*", "search"));
    QVERIFY(m_tree->File("star/x", "search"));
    PickFolder(m_tree->Win("star"));
    f->ComboBox2->setEditText(QStringLiteral("*"));
    f->Button3->click();
    QCOMPARE(SortedNames(f->AdvStringGrid1), (Names_t{"*", "x"}));
    QCOMPARE(f->FoundCount, 2);
}

// The selection made before a run has to outlast it, even when the run finds nothing and clears
// the grid.
void tst_SearchCommand::selectionSurvivesARun()
{
    f->SelectedPath = "T:\\a.txt";
    f->SelectedName = "a.txt";
    PickFolder(m_tree->Win(""));
    f->Edit3->setText(QStringLiteral("nowhere"));
    f->Button3->click();
    QCOMPARE(f->SelectedPath, std::string("T:\\a.txt"));
    QCOMPARE(f->SelectedName, std::string("a.txt"));
}

QTEST_MAIN(tst_SearchCommand)
#include "tst_SearchCommand.moc"
