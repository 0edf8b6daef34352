// The matching-lines pane of the main window: hidden at start, it follows
// the highlighted row, shows the lines as the viewer marks them, opens the
// viewer at the chosen occurrence and is remembered.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStringGrid.h"
#include "controls/MatchList.h"
#include "controls/MatchListModel.h"
#include "controls/TextView.h"
#include "forms/Forms.h"
#include "forms/MatchingLines.h"
#include "forms/SearchSettings.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "platform/Application.h"
#include "platform/Shell.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace MainWindowFixture;

// Each test starts with a finished search that listed a.txt and b.txt. The pane fills in its own
// time, so the tests wait with QTRY_ macros until it is complete for the expected path before they
// read its rows.
class tst_MatchingLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAtStartIsUnchanged();
    void paneFollowsTheHighlight();
    void enterOpensTheViewerAtTheOccurrence();
    void contextAndPaneAreRemembered();

private:
    // The pane's rows as "N|text".
    QStringList PaneRows() const;
    // Makes the row of this file the grid's highlighted row.
    void Highlight(const std::string &name);

    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    std::unique_ptr<MessageRecorder> m_messages;
    // Borrowed from m_forms; it has to be set again whenever the form set is rebuilt, as the last
    // test does.
    TForm1 *f = nullptr;
};

void tst_MatchingLines::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_MatchingLines::init()
{
    // The searched files sit in a subfolder, so a test can write its own file to the tree's root
    // without adding to what is searched.
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    QVERIFY(m_tree->File("files/a.txt", "one\nthe search a\nthree\n"));
    QVERIFY(m_tree->File("files/b.txt", "search b1\nx\nsearch b2\ny\nz\nw\nsearch b3\n"));
    m_messages = std::make_unique<MessageRecorder>();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    const std::string folder = m_tree->Win("files");
    // The path is copied into the hook, which is needed for this one click and removed right after
    // it.
    Platform::SetBrowseForFolderHook([folder] { return folder; });
    f->SpeedButton1->click();
    Platform::SetBrowseForFolderHook({});
    f->Edit3->setText(QStringLiteral("search"));
    f->Button3->click();
    QCOMPARE(f->FoundCount, 2);
    // Lets events queued by the search be handled before the test body begins.
    QCoreApplication::processEvents();
}

void tst_MatchingLines::cleanup()
{
    // Windows first, then the recorder and the tree, so that neither disappears under a living
    // form.
    m_forms.reset();
    m_messages.reset();
    m_tree.reset();
}

QStringList tst_MatchingLines::PaneRows() const
{
    QStringList rows;
    // Found by object name and read through the general model interface: column 0 is the line
    // number, column 1 the text. A gap between groups of lines has an empty number, which gives
    // "|" and an ellipsis.
    const QAbstractItemModel *model = f->findChild<QAbstractItemView *>(QStringLiteral("MatchList1"))->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        rows.append(model->index(r, 0).data().toString() + QLatin1Char('|') + model->index(r, 1).data().toString());
    }
    return rows;
}

void tst_MatchingLines::Highlight(const std::string &name)
{
    TAdvStringGrid *grid = f->AdvStringGrid1;
    // Cells() and RowCount() count the fixed rows while the model does not, hence the subtraction.
    // With one fixed row, grid row 1 is model row 0.
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
        if (grid->Cells(0, row) == name) {
            grid->setCurrentIndex(grid->model()->index(row - grid->FixedRows(), 0));
            return;
        }
    }
    // QFAIL records the failure but returns only from this helper, so the calling test goes on to
    // its next statement.
    QFAIL("no such row");
}

void tst_MatchingLines::windowAtStartIsUnchanged()
{
    auto *command = f->findChild<QAction *>(QStringLiteral("MatchingLines1"));
    QVERIFY(command);
    QVERIFY(command->isCheckable());
    QVERIFY(!command->isChecked());
    QCOMPARE(command->text(), QStringLiteral("&Matching lines"));
    auto *pane = f->findChild<QAbstractItemView *>(QStringLiteral("MatchList1"));
    QVERIFY(pane);
    // isHidden() tells the pane's own state. isVisible() would be false here in any case, as the
    // window has not been shown yet.
    QVERIFY(pane->isHidden());
    // The View menu stands before Help; the others keep their places.
    QStringList menus;
    for (QAction *action : f->MainMenu1->actions()) {
        menus.append(action->text());
    }
    QCOMPARE(menus, (QStringList{"Se&arch", "S&ort", "&Export", "&View", "&Help"}));
    QCOMPARE(f->Toolbar971->geometry(), QRect(0, 0, 192, 26));
    auto *button = f->findChild<QToolButton *>(QStringLiteral("ToolbarButton980"));
    QVERIFY(button && !button->toolTip().isEmpty() && !button->isChecked());
    // The button and the menu command share one state; two clicks show that it follows in both
    // directions and leave the pane off for the next part.
    button->click();
    QVERIFY(command->isChecked());
    button->click();
    QVERIFY(!command->isChecked());

    // Shown and hidden again, the grid gets its place back.
    f->show();
    // Geometry is compared only once the window is on screen, so that the starting rectangle is a
    // settled one.
    QVERIFY(QTest::qWaitForWindowExposed(f));
    const QRect grid = f->AdvStringGrid1->geometry();
    command->setChecked(true);
    QTRY_VERIFY(pane->isVisible());
    // Layout changes arrive through the event loop, so the sizes are polled instead of read once.
    QTRY_VERIFY(f->AdvStringGrid1->geometry().height() < grid.height());
    command->setChecked(false);
    QTRY_COMPARE(f->AdvStringGrid1->geometry(), grid);
    QVERIFY(pane->isHidden());
}

void tst_MatchingLines::paneFollowsTheHighlight()
{
    f->MatchingLines->SetContext(1);
    f->findChild<QAction *>(QStringLiteral("MatchingLines1"))->setChecked(true);
    Highlight("a.txt");
    // Both conditions are needed: Complete() by itself could still describe the file shown before.
    QTRY_VERIFY(f->MatchingLines->Complete() && f->MatchingLines->ShownPath() == m_tree->Win("files/a.txt"));
    QCOMPARE(PaneRows(), (QStringList{"1|one", "2|the search a", "3|three"}));
    const QVariantList marks =
        f->MatchingLines->MatchList1->model()->index(1, 1).data(TMatchListModel::MarksRole).toList();
    // Start and end of the match within the line: in "the search a" the word begins at 4 and,
    // being six letters long, ends before 10.
    QCOMPARE(marks, (QVariantList{4, 10}));

    Highlight("b.txt");
    QTRY_VERIFY(f->MatchingLines->Complete() && f->MatchingLines->ShownPath() == m_tree->Win("files/b.txt"));
    QCOMPARE(PaneRows(), (QStringList{"1|search b1", "2|x", "3|search b2", "4|y", "|\u2026", "6|w",
                                      "7|search b3"}));

    // A key in the grid moves the highlight, and the pane with it.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->AdvStringGrid1->setFocus();
    // The order of the two files is not assumed. b.txt is highlighted now, so a.txt is one step up
    // if it holds the first row and one step down otherwise.
    const bool aFirst = f->AdvStringGrid1->Cells(0, 1) == "a.txt";
    QTest::keyClick(f->AdvStringGrid1, aFirst ? Qt::Key_Up : Qt::Key_Down);
    QTRY_VERIFY(f->MatchingLines->Complete() && f->MatchingLines->ShownPath() == m_tree->Win("files/a.txt"));
    QCOMPARE(PaneRows().size(), 3);

    // Another text, other lines.
    f->Edit3->setText(QStringLiteral("three"));
    QTRY_VERIFY(f->MatchingLines->Complete() && PaneRows().size() == 2);
    QCOMPARE(PaneRows(), (QStringList{"2|the search a", "3|three"}));
}

void tst_MatchingLines::enterOpensTheViewerAtTheOccurrence()
{
    f->MatchingLines->SetContext(0);
    f->findChild<QAction *>(QStringLiteral("MatchingLines1"))->setChecked(true);
    Highlight("b.txt");
    QTRY_VERIFY(f->MatchingLines->Complete() && f->MatchingLines->ShownPath() == m_tree->Win("files/b.txt"));
    QCOMPARE(PaneRows(), (QStringList{"1|search b1", "|\u2026", "3|search b2", "|\u2026", "7|search b3"}));

    TMatchList *pane = f->MatchingLines->MatchList1;
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    pane->setFocus();
    pane->setCurrentIndex(pane->model()->index(2, 1));   // line 3: the second occurrence

    int selectedAt = -1;
    QString selected;
    int afterF3 = -1;
    std::vector<int> marks;
    QTimer poll;
    poll.setInterval(5);
    // The key press below does not return until the viewer is closed, so this timer has to look at
    // the viewer and close it from inside. It waits for the marks, as the window may be visible
    // before they are set.
    connect(&poll, &QTimer::timeout, [&] {
        if (Form2->isVisible() && !Form2->MarkedPositions().empty()) {
            // Stopped first, so that no later tick can overwrite the values gathered here.
            poll.stop();
            marks = Form2->MarkedPositions();
            selectedAt = Form2->RichEdit1->SelectionStart();
            selected = Form2->RichEdit1->SelectedText();
            Form2->SelectNextMark();
            afterF3 = Form2->RichEdit1->SelectionStart();
            // Closes the viewer, which lets the key press return. The checks stand after it and
            // use the copies taken above.
            Form2->reject();
        }
    });
    poll.start();
    QTest::keyClick(pane, Qt::Key_Return);
    QCOMPARE(marks.size(), std::size_t(3));
    // The chosen row holds the second match of the file, hence index 1; moving on from there must
    // reach index 2.
    QCOMPARE(selectedAt, marks[1]);
    QCOMPARE(selected, QStringLiteral("search"));
    QCOMPARE(afterF3, marks[2]);
    QCOMPARE(f->SelectedPath, m_tree->Win("files/b.txt"));
    // The next showing starts at the first again.
    QCOMPARE(Form2->FirstMark, 0);
}

void tst_MatchingLines::contextAndPaneAreRemembered()
{
    f->findChild<QAction *>(QStringLiteral("MatchingLines1"))->setChecked(true);
    f->findChild<QAction *>(QStringLiteral("ContextLines5"))->trigger();
    QCOMPARE(f->MatchingLines->Context(), 5);
    const SearchSettings saved = f->CurrentSettings();
    QCOMPARE(saved.options.value(QStringLiteral("MatchingLines1")), true);
    QCOMPARE(saved.contextLines, std::optional<int>(5));

    // Written beside the "files" folder, and removed together with the tree.
    const QString file = QDir(QString::fromStdString(m_tree->Root())).filePath(QStringLiteral("s.conf"));
    QVERIFY(saved.Write(file));
    // A separate object, so the values checked next can only have come from the file.
    SearchSettings read;
    QCOMPARE(read.Read(file), SearchSettings::ReadStatus::Read);
    QCOMPARE(read.contextLines, std::optional<int>(5));

    // The old set is released before the new one is built. A plain assignment would construct the
    // new forms while the old ones still existed.
    m_forms.reset();
    m_forms = std::make_unique<TFormSet>();
    // The earlier pointer belonged to the destroyed set.
    f = Form1;
    // The new window starts with the pane hidden and the default context, so what is checked after
    // ApplySettings() comes from the settings and not from the window before.
    QVERIFY(f->MatchingLines->MatchList1->isHidden());
    QCOMPARE(f->MatchingLines->Context(), TMatchingLines::kDefaultContext);
    f->ApplySettings(read);
    QVERIFY(f->findChild<QAction *>(QStringLiteral("MatchingLines1"))->isChecked());
    QVERIFY(!f->MatchingLines->MatchList1->isHidden());
    QCOMPARE(f->MatchingLines->Context(), 5);
    QVERIFY(f->findChild<QAction *>(QStringLiteral("ContextLines5"))->isChecked());
}

QTEST_MAIN(tst_MatchingLines)
#include "tst_MatchingLines.moc"
