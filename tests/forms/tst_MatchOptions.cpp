/*
 * Drives the main window through searches over a small temporary tree and checks how the match
 * case, whole word, regular expression and any encoding commands change the outcome. init() builds
 * a fresh tree, message recorder and form set, and picks the folder to search through a browse
 * hook. Run() then sets the options and the text and clicks the search button. Tests read the
 * grid, status bar and recorded messages straight afterwards, so they need that click to return
 * only when the run is over. The last two tests compare a run on one thread with the same run on
 * four.
 */
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/Application.h"
#include "platform/Shell.h"
#include "search/FileFind.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace MainWindowFixture;

// The four match commands of the main window and what they change in a run.
namespace {

// Enough files that the work is spread over the threads: eight folders of
// twenty files of each kind (a dotted kind only when asked for).
bool WriteManyFiles(TempTree &tree, bool dotted)
{
    // &= does not short-circuit, so one failed write leaves the remaining ones running but still
    // makes the result false, and the caller can check everything with one QVERIFY. This writes 8
    // x 20 x 4 = 640 files, or 800 with the dotted kind.
    bool ok = true;
    for (int d = 0; d < 8; ++d) {
        const std::string dir = "d" + std::to_string(d) + "/";
        for (int i = 0; i < 20; ++i) {
            const std::string n = std::to_string(i);
            ok &= tree.File(dir + "upper" + n + ".txt", "SEARCH here " + n);
            ok &= tree.File(dir + "lower" + n + ".txt", "search here " + n);
            ok &= tree.File(dir + "glued" + n + ".txt", "researched " + n);
            if (dotted) {
                // As a literal, "se.rch" is found in this kind alone. As a pattern, its dot also
                // takes the "a" of "search" in the lower and glued kinds.
                ok &= tree.File(dir + "dotted" + n + ".txt", "se.rch " + n);
            }
            // The length is given because the bytes contain zeros: read as a C string, the text
            // would end after the "s". A two-byte mark and six letters of two bytes each make 14.
            ok &= tree.File(dir + "wide" + n + ".txt", std::string("\xFF\xFEs\0e\0a\0r\0c\0h\0", 14));
        }
    }
    return ok;
}

} // namespace

// QtTest pairs a slot with the one of the same name plus _data, and runs init() and cleanup()
// around each data row, so options set for one row do not reach the next.
class tst_MatchOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void findBoxKeepsItsPlace();
    void optionsChangeWhatIsListed_data();
    void optionsChangeWhatIsListed();
    void invalidPatternStartsNothing();
    void runawayPatternIsCountedInTheSummary();
    void sameWithAnyThreadCount_data();
    void sameWithAnyThreadCount();
    void optionChangedDuringARun_data();
    void optionChangedDuringARun();

private:
    void Run(const QString &find, bool matchCase, bool wholeWord, bool regex, bool anyEncoding);
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    std::unique_ptr<MessageRecorder> m_messages;
    // Not owned: the window belongs to m_forms, so this is usable only between init() and
    // cleanup().
    TForm1 *f = nullptr;
};

void tst_MatchOptions::initTestCase()
{
    PinDateFormats();
    // The forms are destroyed and built again between tests; closing the last window must not end
    // the application.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_MatchOptions::init()
{
    // Each file answers to a different option: upper.txt needs case matching off, glued.txt has
    // the word inside "researched" and drops out with whole word, wide.txt is UTF-16 and needs any
    // encoding. lower.txt is the plain hit.
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    QVERIFY(m_tree->File("upper.txt", "SEARCH here"));
    QVERIFY(m_tree->File("lower.txt", "search here"));
    QVERIFY(m_tree->File("glued.txt", "researched"));
    QVERIFY(m_tree->File("wide.txt", std::string("\xFF\xFEs\0e\0a\0r\0c\0h\0", 14)));
    // Made before the forms and released after them, so the recorder is there for the whole life
    // of the windows.
    m_messages = std::make_unique<MessageRecorder>();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    // The hook answers in place of the folder dialog and reads m_tree when it is called, so it
    // must be removed before the tree goes.
    Platform::SetBrowseForFolderHook([this] { return m_tree->Win(""); });
    f->SpeedButton1->click();
}

void tst_MatchOptions::cleanup()
{
    // The hook goes first because it uses m_tree, then the windows, and the tree they searched
    // last.
    Platform::SetBrowseForFolderHook({});
    m_forms.reset();
    m_messages.reset();
    m_tree.reset();
    f = nullptr;
}

// Sets all four options each time, so a run does not depend on what an earlier one left checked.
// The text goes in as given; only the regex flag decides whether it is read as a pattern.
void tst_MatchOptions::Run(const QString &find, bool matchCase, bool wholeWord, bool regex,
                           bool anyEncoding)
{
    f->MatchCase1->setChecked(matchCase);
    f->WholeWord1->setChecked(wholeWord);
    f->RegularExpression1->setChecked(regex);
    f->AnyEncoding1->setChecked(anyEncoding);
    f->Edit3->setText(find);
    f->Button3->click();
}

void tst_MatchOptions::commands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checked");
    QTest::newRow("match case") << "MatchCase1" << "Match &case" << true;
    QTest::newRow("whole word") << "WholeWord1" << "&Whole word" << false;
    QTest::newRow("regular expression") << "RegularExpression1" << "&Regular expression" << false;
    QTest::newRow("any encoding") << "AnyEncoding1" << "Any &encoding" << false;
}

void tst_MatchOptions::commands()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, checked);
    // The object name is the key here, so renaming an action breaks this lookup even if its
    // caption stays.
    auto *action = f->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QVERIFY(action->isCheckable());
    QCOMPARE(action->isChecked(), checked);
    QVERIFY(!action->statusTip().isEmpty());
    QVERIFY(!action->toolTip().isEmpty());
    // One action in the Search menu and on the find box.
    QVERIFY(f->Search1->actions().contains(action));
    QVERIFY(f->Edit3->actions().contains(action));
    const auto actions = f->Search1->actions();
    QVERIFY(actions.indexOf(action) > actions.indexOf(f->Search2));
    QVERIFY(actions.indexOf(action) < actions.indexOf(f->Close1));
}

void tst_MatchOptions::findBoxKeepsItsPlace()
{
    QCOMPARE(f->Edit3->geometry(), QRect(84, 80, 181, 21));
}

void tst_MatchOptions::optionsChangeWhatIsListed_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<bool>("anyEncoding");
    QTest::addColumn<QStringList>("names");
    // "search" also occurs inside "researched", so without whole word glued.txt is listed beside
    // lower.txt.
    QTest::newRow("defaults") << "search" << true << false << false << false
                              << QStringList{"glued.txt", "lower.txt"};
    QTest::newRow("case off") << "search" << false << false << false << false
                              << QStringList{"glued.txt", "lower.txt", "upper.txt"};
    QTest::newRow("whole word") << "search" << true << true << false << false << QStringList{"lower.txt"};
    // The anchor rules out glued.txt, which starts with "r", and with case off the "s" also takes
    // the "S" of upper.txt.
    QTest::newRow("regex") << "^s\\w+" << false << false << true << false
                           << QStringList{"lower.txt", "upper.txt"};
    QTest::newRow("any encoding") << "search" << true << false << false << true
                                  << QStringList{"glued.txt", "lower.txt", "wide.txt"};
}

void tst_MatchOptions::optionsChangeWhatIsListed()
{
    QFETCH(QString, find);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(bool, regex);
    QFETCH(bool, anyEncoding);
    QFETCH(QStringList, names);
    Run(find, matchCase, wholeWord, regex, anyEncoding);
    QVERIFY(m_messages->messages.empty());
    QStringList got;
    for (const std::string &n : Names(f->AdvStringGrid1)) {
        got << QString::fromStdString(n);
    }
    // Sorted because this test is about which files are listed, not in what order; the expected
    // names are written in sorted order.
    got.sort();
    QCOMPARE(got, names);
}

void tst_MatchOptions::invalidPatternStartsNothing()
{
    // Taken before the run, to show below that a rejected pattern leaves the grid as it was.
    const auto rowsBefore = Rows(f->AdvStringGrid1);
    Run(QStringLiteral("a(b"), true, false, true, false);
    QCOMPARE(m_messages->messages.size(), size_t(1));
    const std::string &text = m_messages->messages[0].text;
    QVERIFY2(text.find("missing closing parenthesis") != std::string::npos, text.c_str());
    // "a(b" has three characters, so offset 3 is the end of the pattern, where the closing
    // parenthesis is still awaited.
    QVERIFY2(text.find("offset 3") != std::string::npos, text.c_str());
    QVERIFY(f->FileSearch1->FilesFound().empty());
    QCOMPARE(f->FoundCount, 0);
    QCOMPARE(Rows(f->AdvStringGrid1), rowsBefore);
    // The same text as a literal searches.
    Run(QStringLiteral("a(b"), true, false, false, false);
    // Still the one message from the first run: as a literal, the parenthesis needs no partner.
    QCOMPARE(m_messages->messages.size(), size_t(1));
}

void tst_MatchOptions::runawayPatternIsCountedInTheSummary()
{
    // The "!" stops "$" from matching after the letters, and 20000 of them can be split into "a"
    // and "aa" in a vast number of ways, so the matcher gives up on this file before it has tried
    // them all.
    QVERIFY(m_tree->File("long.txt", std::string(20000, 'a') + "!\n"));
    Run(QStringLiteral("(a|aa)+$"), true, false, true, false);
    QVERIFY(m_messages->messages.empty());
    QCOMPARE(f->FoundCount, 0);
    // The file that was cut short is not a hit: it adds nothing to the items or the bytes and
    // appears only in its own count.
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("0 Items found   ( 0 ) bytes   1 cut short"));
    // Nothing cut short: the summary as always.
    Run(QStringLiteral("here$"), true, false, true, false);
    // upper.txt and lower.txt both end in "here" and hold 11 bytes each, which gives the 22.
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("2 Items found   ( 22 ) bytes"));
}

// The search's workers use the options' matcher: the list, its order and
// the summary (with its count of files cut short) are the same with one
// thread and with four, and the window took the workers' verdicts.
void tst_MatchOptions::sameWithAnyThreadCount_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<bool>("anyEncoding");
    QTest::newRow("defaults") << "search" << true << false << false << false;
    QTest::newRow("case off") << "SEARCH" << false << false << false << false;
    QTest::newRow("whole word") << "search" << true << true << false << false;
    QTest::newRow("regex") << "^s\\w+" << false << false << true << false;
    QTest::newRow("any encoding") << "search" << true << false << false << true;
    QTest::newRow("all four") << "search|here" << false << true << true << true;
    // Matches no file and exists for the cut-short count, which has to come out the same on one
    // thread and on four.
    QTest::newRow("runaway pattern") << "(a|aa)+$" << true << false << true << false;
}

void tst_MatchOptions::sameWithAnyThreadCount()
{
    QFETCH(QString, find);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(bool, regex);
    QFETCH(bool, anyEncoding);
    QVERIFY(WriteManyFiles(*m_tree, false));
    // One long file in each folder spreads the costly matches over the tree instead of leaving
    // them in one place.
    for (int d = 0; d < 8; ++d) {
        QVERIFY(m_tree->File("d" + std::to_string(d) + "/long.txt", std::string(20000, 'a') + "!\n"));
    }
    auto run = [&] { Run(find, matchCase, wholeWord, regex, anyEncoding); };
    QVERIFY(RunWithThreads(f, 1, run) > 0);
    const auto expected = Rows(f->AdvStringGrid1);
    const std::string summary = f->AdvStatusBar1->PanelText(1);
    // Two empty results would agree without proving anything, so the first run must have listed
    // files or, for the runaway pattern, reported some as cut short.
    QVERIFY(expected.size() > 2 || summary.find("cut short") != std::string::npos);
    const int usable = RunWithThreads(f, 4, run);
    QCOMPARE(Rows(f->AdvStringGrid1), expected);
    QCOMPARE(f->AdvStatusBar1->PanelText(1), summary);
    // Looked at after the comparisons: equal lists alone would not show that the workers' verdicts
    // were used.
    QVERIFY(usable > 0);
    QVERIFY(m_messages->messages.empty());
}

// The handler reads the options afresh for every entry: one changed while
// the run goes on (as a nested run's user may) applies from the next entry,
// and the workers' verdicts for the options the run began with are not
// used. The list and summary are those of the walk alone.
void tst_MatchOptions::optionChangedDuringARun_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("option");
    // Each text gives a different list once its option flips. "SEARCH" finds the upper files at
    // first and, with case off, the lower and glued ones too; "search" loses the glued files when
    // whole word comes on.
    QTest::newRow("match case") << "SEARCH" << "MatchCase1";
    QTest::newRow("whole word") << "search" << "WholeWord1";
    QTest::newRow("regular expression") << "se.rch" << "RegularExpression1";
    QTest::newRow("any encoding") << "search" << "AnyEncoding1";
}

void tst_MatchOptions::optionChangedDuringARun()
{
    QFETCH(QString, find);
    QFETCH(QString, option);
    QVERIFY(WriteManyFiles(*m_tree, true));
    auto *action = f->findChild<QAction *>(option);
    QVERIFY(action);
    const bool initially = action->isChecked();
    // These are also the values the options have in a new window, so each run starts from the same
    // state and only the flip in change() sets it apart.
    auto run = [&] { Run(find, true, false, false, false); };
    auto change = [&](int n) {
        // Equality, not a threshold, makes the flip happen at one fixed point, so both thread
        // counts change the option at the same number.
        if (n == 100) {
            action->setChecked(!initially);
        }
    };
    action->setChecked(initially);
    RunWithThreads(f, 1, run, change);
    const auto expected = Rows(f->AdvStringGrid1);
    const std::string summary = f->AdvStatusBar1->PanelText(1);
    action->setChecked(initially);
    RunWithThreads(f, 4, run, change);
    QCOMPARE(Rows(f->AdvStringGrid1), expected);
    QCOMPARE(f->AdvStatusBar1->PanelText(1), summary);
    // Both options were in force for a part of the run.
    action->setChecked(initially);
    // The same run without the flip. If its rows equalled the expected ones, the change would have
    // had no effect and the comparison above would mean little.
    RunWithThreads(f, 1, run);
    QVERIFY(Rows(f->AdvStringGrid1) != expected);
}

QTEST_MAIN(tst_MatchOptions)
#include "tst_MatchOptions.moc"
