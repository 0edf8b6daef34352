// Where not to look, in the window: the skip box and the four commands, what
// a search with them lists, the summary, and what is remembered.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "controls/TextHistory.h"
#include "forms/Forms.h"
#include "forms/SearchSettings.h"
#include "forms/Unit1.h"
#include "platform/Shell.h"
#include "search/WalkRules.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace MainWindowFixture;

namespace {

// Object names of the four commands, looked up with findChild. The same strings select a command
// in the data rows and serve as keys in the saved options.
const char *const kRules[] = {"SkipHidden1", "UseGitignore1", "OneFileSystem1", "SkipNetwork1"};

// Puts the grid's names into a fixed order, so a comparison doesn't depend on the order in which
// the walk met the files. The sort is by byte: dot, then capitals, then small letters, which is
// why ".gitignore" comes before "HEAD" and "HEAD" before "a.txt". An expected list has to be
// written in that order.
std::vector<std::string> SortedNames(const TAdvStringGrid *grid)
{
    std::vector<std::string> names = Names(grid);
    // Blank names are dropped, so a grid row without a name doesn't count as a found file.
    names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Each test function, and each data row, gets a new tree and a new set of forms from init(), so a
// box text or checked command can't leak into the next case. Search() is a plain private method,
// not a slot, because Qt Test would run a private slot as a test of its own.
class tst_SkipFolders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startState();
    void commands_data();
    void commands();
    void presetFillsTheBox();
    void searchLeavesOut_data();
    void searchLeavesOut();
    void settingsComeBack();

private:
    void Search();
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<TFormSet> m_forms;
    // Borrowed pointer into the forms owned by m_forms. It has to be set again whenever that set
    // is replaced.
    TForm1 *f = nullptr;
};

// Builds a tree in which each rule has something of its own to leave out. The file contents matter
// by their length: 5 + 1 + 1 + 1 + 1 + 6 + 1 + 3 makes the 19 bytes that the summaries start from,
// so a changed or added file changes the expected rows too.
void tst_SkipFolders::init()
{
    PinDateFormats();
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    QVERIFY(m_tree->File("a.txt", "12345"));
    QVERIFY(m_tree->File("node_modules/b.txt", "1"));
    QVERIFY(m_tree->File("src/Build/c.txt", "1"));
    QVERIFY(m_tree->File(".hidden.txt", "1"));
    QVERIFY(m_tree->File("repo/.git/HEAD", "1"));
    QVERIFY(m_tree->File("repo/.gitignore", "*.log\n"));
    QVERIFY(m_tree->File("repo/d.log", "1"));
    QVERIFY(m_tree->File("repo/e.txt", "123"));
    m_messages = std::make_unique<MessageRecorder>();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
}

void tst_SkipFolders::cleanup()
{
    // The hook is set through Platform and not through the forms, so destroying them wouldn't
    // clear it.
    Platform::SetBrowseForFolderHook({});
    // The forms go first, while the recorder and the tree they were used with still exist.
    m_forms.reset();
    m_messages.reset();
    m_tree.reset();
    f = nullptr;
}

// Runs a search as a user would, with the folder button, the mask and the start button. Callers
// set the skip box and commands beforehand and read the grid straight afterwards, so the search
// has to be finished when the last click returns.
void tst_SkipFolders::Search()
{
    const std::string win = m_tree->Win("");
    // The path is captured by value because the hook stays installed after this method returns. It
    // must be in place before the click on SpeedButton1, which would otherwise have no prepared
    // answer.
    Platform::SetBrowseForFolderHook([win] { return win; });
    f->SpeedButton1->click();
    f->ComboBox2->setCurrentText(QStringLiteral("*.*"));
    f->Edit3->setText(QString());
    f->ToolbarButton971->click();
}

void tst_SkipFolders::startState()
{
    // Faults caught: a box that starts filled (a walk that skips without
    // being asked), a label without its key, or a control moved to make room.
    QLineEdit *edit = f->findChild<QLineEdit *>(QStringLiteral("Edit5"));
    QVERIFY(edit);
    QCOMPARE(edit, f->Edit5);
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(edit->parentWidget(), static_cast<QWidget *>(f->Panel4));
    QCOMPARE(f->Label8->text(), QStringLiteral("S&kip"));
    QCOMPARE(f->Label8->buddy(), static_cast<QWidget *>(edit));
    // Where the panel had room: nothing else moved, nothing overlaps.
    QCOMPARE(f->ComboBox1->geometry(), QRect(84, 16, 309, 21));
    QCOMPARE(f->SpeedButton1->geometry(), QRect(400, 16, 25, 25));
    QCOMPARE(f->ComboBox2->geometry(), QRect(84, 48, 185, 21));
    QCOMPARE(f->Edit3->geometry(), QRect(84, 80, 181, 21));
    QCOMPARE(f->Panel4->height(), 119);
    for (QWidget *other : f->Panel4->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // isVisibleTo() asks whether the control would show if the panel did, so the check doesn't
        // depend on the window being on screen.
        if (other != edit && other != f->Label8 && other->isVisibleTo(f->Panel4)) {
            QVERIFY2(!other->geometry().intersects(edit->geometry()), qPrintable(other->objectName()));
            QVERIFY2(!other->geometry().intersects(f->Label8->geometry()), qPrintable(other->objectName()));
        }
    }
    // No further right than the size row below it.
    QVERIFY(edit->geometry().right() <= f->Panel1->geometry().right());
    // The key is no other's.
    for (QLabel *label : f->findChildren<QLabel *>()) {
        if (label != f->Label8) {
            QVERIFY(!label->text().contains(QStringLiteral("&k"), Qt::CaseInsensitive));
        }
    }
    for (QAction *menu : f->MainMenu1->actions()) {
        QVERIFY(!menu->text().contains(QStringLiteral("&k"), Qt::CaseInsensitive));
    }
    for (const char *name : kRules) {
        QAction *a = f->findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY(a);
        QVERIFY(!a->isChecked());
    }
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string());
}

void tst_SkipFolders::commands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("hidden") << "SkipHidden1" << "Skip &hidden files and folders";
    QTest::newRow("gitignore") << "UseGitignore1" << "Honour .&gitignore";
    QTest::newRow("one file system") << "OneFileSystem1" << "Stay on one &file system";
    QTest::newRow("network") << "SkipNetwork1" << "Skip &network folders";
}

// The key is the letter after the ampersand: in "Honour .&gitignore" the ampersand is at index 8,
// so the key is the "g" at 9. Both sides are lowered before they are compared, as menu keys ignore
// case.
void tst_SkipFolders::commands()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QAction *a = f->findChild<QAction *>(name);
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QVERIFY(a->isCheckable());
    QVERIFY(!a->isChecked());
    QVERIFY(!a->statusTip().isEmpty());
    QVERIFY(f->Search1->actions().contains(a));
    // Its key is free in the menu.
    const QChar key = text.at(text.indexOf('&') + 1).toLower();
    for (QAction *other : f->Search1->actions()) {
        const qsizetype amp = other->text().indexOf('&');
        // Entries without an ampersand, such as separators, have no key, and the bound keeps at()
        // in range when the ampersand is the last character.
        if (other != a && amp >= 0 && amp + 1 < other->text().size()) {
            QVERIFY2(other->text().at(amp + 1).toLower() != key, qPrintable(other->text()));
        }
    }
}

void tst_SkipFolders::presetFillsTheBox()
{
    QVERIFY(f->Search1->actions().contains(f->SkipPreset1));
    f->SkipPreset1->trigger();
    // The whole text is compared, so names, order and separators all count, and a change to the
    // preset has to be repeated here.
    QCOMPARE(f->Edit5->text(),
             QStringLiteral(".git;.hg;.svn;CVS;node_modules;__pycache__;.cache;.npm;.yarn;CMakeFiles;target;build;"
                            "dist;.tox;.venv;lost+found"));
}

void tst_SkipFolders::searchLeavesOut_data()
{
    QTest::addColumn<QString>("skip");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("summary");

    // Listed in the byte order that SortedNames() gives.
    const QStringList everything = {".gitignore", ".hidden.txt", "HEAD", "a.txt", "b.txt", "c.txt", "d.log", "e.txt"};
    QTest::newRow("nothing set") << "" << "" << everything << "8 Items found   ( 19 ) bytes";
    // Shows that names match without regard to case and that wildcards work: "NODE_MODULES" drops
    // node_modules and "bui*" drops src/Build. That takes away b.txt and c.txt, 19 - 2 = 17 bytes.
    QTest::newRow("skip box") << "NODE_MODULES;bui*" << "" << QStringList {".gitignore", ".hidden.txt", "HEAD", "a.txt", "d.log", "e.txt"}
                              << "6 Items found   ( 17 ) bytes, 2 folders skipped";
    // Drops .hidden.txt (1), .gitignore (6) and HEAD (1), so 19 - 8 = 11 bytes. Only .git counts
    // as a skipped folder; hidden files are left out without being counted.
    QTest::newRow("hidden") << "" << "SkipHidden1" << QStringList {"a.txt", "b.txt", "c.txt", "d.log", "e.txt"}
                            << "5 Items found   ( 11 ) bytes, 1 folders skipped";
    // Besides d.log, which matches "*.log", the .git folder is left out, and it is the one folder
    // counted: 19 - 2 = 17 bytes.
    QTest::newRow("gitignore") << "" << "UseGitignore1"
                               << QStringList {".gitignore", ".hidden.txt", "a.txt", "b.txt", "c.txt", "e.txt"}
                               << "6 Items found   ( 17 ) bytes, 1 folders skipped";
    // The whole tree lies on one device, so the rule must change nothing and the summary must not
    // mention folders.
    QTest::newRow("one file system, one device") << "" << "OneFileSystem1" << everything
                                                 << "8 Items found   ( 19 ) bytes";
}

void tst_SkipFolders::searchLeavesOut()
{
    // Faults caught: the box or a command not reaching the walk, the count
    // missing or shown when nothing was skipped.
    QFETCH(QString, skip);
    QFETCH(QString, rule);
    QFETCH(QStringList, listed);
    QFETCH(QString, summary);
    f->Edit5->setText(skip);
    if (!rule.isEmpty()) {
        // setChecked() emits toggled() but not triggered(), so the rule has to take effect from
        // the checked state alone.
        f->findChild<QAction *>(rule)->setChecked(true);
    }
    Search();
    std::vector<std::string> expected;
    for (const QString &name : listed) {
        expected.push_back(name.toStdString());
    }
    QCOMPARE(SortedNames(f->AdvStringGrid1), expected);
    QCOMPARE(QString::fromStdString(f->AdvStatusBar1->PanelText(1)), summary);
}

void tst_SkipFolders::settingsComeBack()
{
    // Faults caught: the box, its recent texts or a command not saved, or
    // read back under another key.
    QTemporaryDir config;
    QVERIFY(config.isValid());
    const QString file = config.path() + QStringLiteral("/travilo.conf");
    f->RememberSearches(file);
    QVERIFY(f->Edit5History());
    f->Edit5->setText(QStringLiteral("first"));
    Search();
    f->Edit5->setText(QStringLiteral(".git;node_modules"));
    f->UseGitignore1->setChecked(true);
    f->SkipNetwork1->setChecked(true);
    Search();
    // Newest first, and each searched text is kept once.
    QCOMPARE(f->SkipHistory(), (QStringList {QStringLiteral(".git;node_modules"), QStringLiteral("first")}));
    QVERIFY(f->close());

    // The old set is destroyed before the new one is built; a plain assignment would have both
    // alive for a moment. Form1 then names the new window, and f has to follow it.
    m_forms.reset();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    // Still empty before the file is read, which proves that the text checked next comes from the
    // file.
    QVERIFY(f->Edit5->text().isEmpty());
    f->RememberSearches(file);
    QCOMPARE(f->Edit5->text(), QStringLiteral(".git;node_modules"));
    QCOMPARE(f->SkipHistory(), (QStringList {QStringLiteral(".git;node_modules"), QStringLiteral("first")}));
    QVERIFY(!f->SkipHidden1->isChecked());
    QVERIFY(f->UseGitignore1->isChecked());
    QVERIFY(!f->OneFileSystem1->isChecked());
    QVERIFY(f->SkipNetwork1->isChecked());

    SearchSettings s;
    QCOMPARE(s.Read(file), SearchSettings::ReadStatus::Read);
    QCOMPARE(s.skip, std::optional<QString>(QStringLiteral(".git;node_modules")));
    QCOMPARE(s.options.value(QStringLiteral("UseGitignore1")), true);
    // The fallback here is true, so a missing key fails the test: the unchecked state must really
    // be stored as false. The line above works the other way round, with false as its fallback.
    QCOMPARE(s.options.value(QStringLiteral("SkipHidden1"), true), false);
}

// Supplies main() with an application object, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_SkipFolders)
#include "tst_SkipFolders.moc"
