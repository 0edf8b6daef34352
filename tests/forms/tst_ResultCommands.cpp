// Row selection, sort commands, Open, Copy file, View and export from the
// main window.
#include "MainWindowFixture.h"
#include "TempTree.h"
#include "TestFiles.h"

#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/SaveDialog.h"
#include "platform/Shell.h"
#include "platform/Text.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace MainWindowFixture;

// Lets QTest carry these types in data columns and QFETCH read them back. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

using Names_t = std::vector<std::string>;

// Takes a native path, not the "T:\" form, and decodes its bytes the way Qt decodes file names.
bool Exists(const std::string &native)
{
    return QFile::exists(QFile::decodeName(QByteArray::fromStdString(native)));
}

// Holds copies of what the save dialog was set up with, taken inside the hook so that they can be
// checked after the command has returned. The filter is flattened to description, pattern,
// description, pattern.
struct DialogSeen {
    std::string title, fileName, defaultExt;
    std::vector<std::string> filter;
};

} // namespace

// Each test starts from a finished search that lists three files, and works on the grid, the menu
// actions and the platform hooks from there.
class tst_ResultCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clicksSelectTheRow();
    void mouseOnTheGrid();
    void popupOpenActsOnTheClickedRow();
    void doubleClickOpensAndKeysOpenThePopup();
    void enterOpensTheHighlightedRow();
    void sortCommandsShareTheDirection();
    void copyFile();
    void copyFileFailures();
    void viewShowsTheViewerModally();
    void exportCommands_data();
    void exportCommands();
    void exportCancelAndFailure();

private:
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    std::unique_ptr<MessageRecorder> m_messages;
    // Points to the global Form1 and is set again by init for each test; the form belongs to the
    // form set.
    TForm1 *f = nullptr;
};

void tst_ResultCommands::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_ResultCommands::init()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    // The three names, with their times below, give a different order by name than by date: C, a,
    // b in byte order, but a, C, b from oldest to newest.
    QVERIFY(m_tree->File("files/b.txt", "search b"));
    QVERIFY(m_tree->File("files/a.txt", "search a"));
    QVERIFY(m_tree->File("files/C.txt", "search C, the longest of them"));
    QVERIFY(m_tree->SetTime("files/b.txt", 2020, 1, 3));
    QVERIFY(m_tree->SetTime("files/a.txt", 2020, 1, 1));
    QVERIFY(m_tree->SetTime("files/C.txt", 2020, 1, 2));
    // Lies beside the searched folder, not in it, so files copied or exported there are no part of
    // the search.
    QVERIFY(m_tree->Dir("out"));
    m_messages = std::make_unique<MessageRecorder>();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    const std::string folder = m_tree->Win("files");
    // Captures the folder by value, so the hook does not depend on this function's local.
    Platform::SetBrowseForFolderHook([folder] { return folder; });
    f->SpeedButton1->click();
    // Removed as soon as the folder has been chosen; a test that browses again sets its own
    // answer.
    Platform::SetBrowseForFolderHook({});
    f->Button3->click();
    QCOMPARE(f->FoundCount, 3);
    // Handles events still queued from building the forms and from the run before the test starts
    // to act.
    QCoreApplication::processEvents();
}

void tst_ResultCommands::cleanup()
{
    // The hooks are global, and those set by the tests may refer to locals of a function that has
    // ended, so each is cleared before the next test.
    Platform::SetBrowseForFolderHook({});
    Platform::SetShellOpenHook({});
    TSaveDialog::SetHook({});
    m_forms.reset();
    m_messages.reset();
    m_tree.reset();
}

void tst_ResultCommands::clicksSelectTheRow()
{
    TAdvStringGrid *grid = f->AdvStringGrid1;
    for (int col = 0; col < 4; ++col) {
        // OnClickCell takes row then column, while Cells takes column then row. Whichever column
        // is clicked, the path comes from column 1 and the name from column 0.
        grid->OnClickCell(grid, 2, col);
        QCOMPARE(f->SelectedPath, grid->Cells(1, 2));
        QCOMPARE(f->SelectedName, grid->Cells(0, 2));
    }
    grid->OnRightClickCell(grid, 1, 3);
    QCOMPARE(f->SelectedName, grid->Cells(0, 1));
    grid->OnClickCell(grid, 0, 2);  // the header row like any other
    QCOMPARE(f->SelectedPath, std::string("Fullpath"));
    QCOMPARE(f->SelectedName, std::string("File"));
}

void tst_ResultCommands::mouseOnTheGrid()
{
    TAdvStringGrid *grid = f->AdvStringGrid1;
    f->show();
    // The mouse events go to the viewport at a position taken from visualRect, so the grid must be
    // on screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // The model does not count the header row: model row 1 is row 2 for Cells.
    const QModelIndex index = grid->model()->index(1, 3);  // data row 2, Date column
    QVERIFY(index.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    const std::string expectedName = grid->Cells(0, 2);
    // An empty name would equal an empty selection, and the comparison below would pass without a
    // click having worked.
    QVERIFY(!expectedName.empty());
    QCOMPARE(f->SelectedName, expectedName);
    QCOMPARE(f->SelectedPath, grid->Cells(1, 2));
    // A disabled grid (during a run, or after one that found nothing) takes no clicks.
    grid->setEnabled(false);
    // Aims at another row than the one selected, so a click that got through would change
    // SelectedName.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    QCOMPARE(f->SelectedName, expectedName);
}

void tst_ResultCommands::popupOpenActsOnTheClickedRow()
{
    std::vector<std::string> opened;
    // Records the path in place of handing it to the desktop, so no program is started.
    Platform::SetShellOpenHook([&](const std::string &path) { opened.push_back(path); });
    TAdvStringGrid *grid = f->AdvStringGrid1;
    grid->OnRightClickCell(grid, 3, 0);
    f->Open1->trigger();
    QCOMPARE(opened, std::vector<std::string>{grid->Cells(1, 3)});
    // "T:\files\" has nine characters; Open passes on the path in its drive-letter form.
    QCOMPARE(opened[0].substr(0, 9), std::string("T:\\files\\"));
}

void tst_ResultCommands::doubleClickOpensAndKeysOpenThePopup()
{
    std::vector<std::string> opened;
    Platform::SetShellOpenHook([&](const std::string &path) { opened.push_back(path); });
    TAdvStringGrid *grid = f->AdvStringGrid1;
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // A double click on a data row opens its file, as Open does.
    const QPoint row2 = grid->visualRect(grid->model()->index(1, 2)).center();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row2);
    // Sent separately so that the gesture ends with the button up before the next one starts.
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, row2);
    QCOMPARE(opened, std::vector<std::string>{grid->Cells(1, 2)});
    QCOMPARE(f->SelectedName, grid->Cells(0, 2));
    // One on the header sorts instead.
    QHeaderView *header = grid->horizontalHeader();
    const QPoint fileHeader(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, fileHeader);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, fileHeader);
    // The count stays at one, so the header did not open anything. The selection now holds the
    // header's own text, as after a click on row 0.
    QCOMPARE(opened.size(), size_t(1));
    QCOMPARE(f->SelectedName, std::string("File"));

    // The context-menu key: the highlighted row is selected as by a right
    // click, and the popup opens; Open then acts on that row.
    grid->setFocus();
    // Moves the highlight without a click, so the selected file is still another one until the key
    // is handled.
    grid->setCurrentIndex(grid->model()->index(2, 1));
    QTest::keyClick(grid, Qt::Key_Menu);
    QCOMPARE(f->SelectedPath, grid->Cells(1, 3));
    // Waits for the popup, which need not be visible by the time keyClick returns.
    QTRY_VERIFY(f->PopupMenu1->isVisible());
    f->PopupMenu1->hide();
    f->Open1->trigger();
    QCOMPARE(opened.back(), grid->Cells(1, 3));
}

void tst_ResultCommands::enterOpensTheHighlightedRow()
{
    std::vector<std::string> opened;
    Platform::SetShellOpenHook([&](const std::string &path) { opened.push_back(path); });
    TAdvStringGrid *grid = f->AdvStringGrid1;
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // Another row was clicked before; Enter opens the highlighted one, as a
    // double click on it would, and makes it the selected file.
    grid->OnClickCell(grid, 1, 0);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(2, 3));  // data row 3
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(opened, std::vector<std::string>{grid->Cells(1, 3)});
    QCOMPARE(f->SelectedPath, grid->Cells(1, 3));
    QCOMPARE(f->SelectedName, grid->Cells(0, 3));
    // The keypad's Enter too.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so each needs its
    // own check.
    QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(opened.back(), grid->Cells(1, 1));
    // A disabled grid (during a run) opens nothing.
    grid->setEnabled(false);
    QTest::keyClick(grid, Qt::Key_Return);
    // Two from the two Enter keys before; the disabled grid added none.
    QCOMPARE(opened.size(), size_t(2));
}

void tst_ResultCommands::sortCommandsShareTheDirection()
{
    TAdvStringGrid *grid = f->AdvStringGrid1;
    // The first sort command after start-up sorts descending.
    f->ToolbarButton974->click();
    // By byte value C is 67, a is 97 and b is 98, so descending gives b, a, C.
    QCOMPARE(Names(grid), (Names_t{"b.txt", "a.txt", "C.txt"}));
    f->byname1->trigger();
    QCOMPARE(Names(grid), (Names_t{"C.txt", "a.txt", "b.txt"}));  // bytes: upper case first
    // The direction is shared: the next command, on dates, flips it again.
    f->Sortbydate1->trigger();
    // Descending once more, now by time: 3, 2 and 1 January.
    QCOMPARE(Names(grid), (Names_t{"b.txt", "C.txt", "a.txt"}));
    f->ToolbarButton977->click();
    QCOMPARE(Names(grid), (Names_t{"a.txt", "C.txt", "b.txt"}));
    f->byfullpath1->trigger();
    // The files share one folder, so the full paths sort as the names do. This is the fifth
    // command, and so descending again.
    QCOMPARE(Names(grid), (Names_t{"b.txt", "a.txt", "C.txt"}));
    QCOMPARE(grid->SortColumn(), 0);  // the commands leave the mark where it was
    QCOMPARE(grid->Cells(0, 0), std::string("File"));
}

void tst_ResultCommands::copyFile()
{
    TAdvStringGrid *grid = f->AdvStringGrid1;
    // The row is searched for, since the order of the list is not fixed here. The loop ends only
    // because init has made sure that all three files were found.
    int row = 1;
    while (grid->Cells(0, row) != "a.txt") {
        ++row;
    }
    grid->OnClickCell(grid, row, 0);

    // Into a drive root: "T:\" gives "T:\a.txt".
    Platform::SetBrowseForFolderHook([] { return std::string("T:\\"); });
    f->Copyfile1->trigger();
    QCOMPARE(ReadFile(m_tree->Native("a.txt")), std::string("search a"));

    // Into another folder.
    const std::string out = m_tree->Win("out");
    Platform::SetBrowseForFolderHook([out] { return out; });
    f->Copyfile1->trigger();
    QCOMPARE(ReadFile(m_tree->Native("out/a.txt")), std::string("search a"));

    // Into its own folder: a second copy under a new name, no message.
    const std::string own = m_tree->Win("files");
    Platform::SetBrowseForFolderHook([own] { return own; });
    f->Copyfile1->trigger();
    // The original must keep its content; the copy gets its number before the extension.
    QCOMPARE(ReadFile(m_tree->Native("files/a.txt")), std::string("search a"));
    QVERIFY(Exists(m_tree->Native("files/a (2).txt")));
    QVERIFY(m_messages->messages.empty());
}

void tst_ResultCommands::copyFileFailures()
{
    TAdvStringGrid *grid = f->AdvStringGrid1;
    grid->OnClickCell(grid, 1, 0);
    // An empty answer from the browse hook stands for a dialog closed without a choice.
    Platform::SetBrowseForFolderHook([] { return std::string(); });
    f->Copyfile1->trigger();
    QCOMPARE(m_messages->Texts(), Names_t{"No Directory Selected."});
    QVERIFY(!Exists(m_tree->Native("out/") + f->SelectedName));

    // Cleared so that the next comparison sees only the message of the next attempt.
    m_messages->messages.clear();
    const std::string missing = m_tree->Win("no such folder");
    Platform::SetBrowseForFolderHook([missing] { return missing; });
    f->Copyfile1->trigger();
    QCOMPARE(m_messages->Texts(), Names_t{"Copy Failed"});

    // Skipped where permission bits do not hold the process back, as when it runs as root; the
    // copy would then succeed.
    if (TempTree::ModeBitsBind()) {
        m_messages->messages.clear();
        // The owner may read and enter the folder but not write, so the new file cannot be
        // created.
        QVERIFY(m_tree->SetMode("out", 0500));
        const std::string locked = m_tree->Win("out");
        Platform::SetBrowseForFolderHook([locked] { return locked; });
        f->Copyfile1->trigger();
        QCOMPARE(m_messages->Texts(), Names_t{"Copy Failed"});
        // Write permission is given back so that the tree's contents can be removed later.
        QVERIFY(m_tree->SetMode("out", 0700));
    }
}

void tst_ResultCommands::viewShowsTheViewerModally()
{
    TAdvStringGrid *grid = f->AdvStringGrid1;
    grid->OnClickCell(grid, 2, 1);
    f->Edit3->setText(QStringLiteral("search"));
    // Turns null by itself if the widget is deleted, so the later comparison does not use a
    // dangling pointer.
    QPointer<QWidget> modal;
    std::string viewedPath, findText;
    // Has to be queued before the trigger, which does not return until the viewer closes; the
    // timer then fires inside the viewer's own event loop.
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        viewedPath = Form2->GetSelectedPath();
        findText = Form2->GetFindText();
        // Ends the modal loop. Without it the trigger below would never return.
        Form2->reject();
    });
    f->View1->trigger();
    QCOMPARE(modal.data(), static_cast<QWidget *>(Form2));
    QCOMPARE(viewedPath, f->SelectedPath);
    QCOMPARE(findText, std::string("search"));
    QVERIFY(!Form2->isVisible());
}

void tst_ResultCommands::exportCommands_data()
{
    QTest::addColumn<int>("command");  // 0 text, 1 HTML, 2 CSV
    QTest::addColumn<std::string>("offered");
    QTest::addColumn<std::string>("ext");
    QTest::addColumn<Names_t>("filter");
    QTest::addColumn<std::string>("saved");
    QTest::addColumn<std::string>("start");
    // In each row the format's own filter comes first, then the other two. The last column is only
    // the beginning of the expected file.
    QTest::newRow("text") << 0 << std::string("ExportFilesToText.txt") << std::string("txt")
                          << Names_t{"Text files (*.txt)", "*.txt", "HTML files (*.htm)", "*.htm",
                                     "Comma Separated Value Files", "*.csv"}
                          << std::string("list.txt") << std::string("File  ");
    QTest::newRow("html") << 1 << std::string("ExportFilesToHTML.htm") << std::string("htm")
                          << Names_t{"HTML files (*.htm)", "*.htm", "Text files (*.txt)", "*.txt",
                                     "Comma Separated Value Files", "*.csv"}
                          << std::string("list.htm") << std::string("<table border=1>\r\n<tr>\r\n");
    QTest::newRow("csv") << 2 << std::string("ExportFilesToCSV.csv") << std::string("csv")
                         << Names_t{"Comma Separated Value Files", "*.csv", "HTML files (*.htm)", "*.htm",
                                    "Text files (*.txt)", "*.txt"}
                         << std::string("list.csv") << std::string("File,Fullpath,Size,Date\r\n");
}

void tst_ResultCommands::exportCommands()
{
    QFETCH(int, command);
    QFETCH(std::string, offered);
    QFETCH(std::string, ext);
    QFETCH(Names_t, filter);
    QFETCH(std::string, saved);
    QFETCH(std::string, start);

    DialogSeen seen;
    const std::string typed = m_tree->Win("out") + "\\list";  // typed without an extension
    // Called in place of showing the dialog: it notes the settings, puts the typed path into name,
    // and returns true as if Save had been pressed.
    TSaveDialog::SetHook([&](TSaveDialog &dialog, std::string &name, int &) {
        seen.title = dialog.Title;
        seen.fileName = dialog.FileName;
        seen.defaultExt = dialog.DefaultExt;
        for (const auto &entry : dialog.Filter) {
            seen.filter.push_back(entry.Description);
            seen.filter.push_back(entry.Pattern);
        }
        name = typed;
        return true;
    });
    QAction *item = command == 0 ? f->Exporttotextfile1 : command == 1 ? f->ExporttoHTML1 : f->ExporttoCSV1;
    item->trigger();
    QVERIFY(m_messages->messages.empty());
    QCOMPARE(seen.title, std::string("Save"));
    QCOMPARE(seen.fileName, offered);
    // Compares the last three characters only, so the extension may be held with or without its
    // dot; it must have at least three.
    QCOMPARE(seen.defaultExt.substr(seen.defaultExt.size() - 3), ext);
    QCOMPARE(seen.filter, filter);
    // The typed path ended in "list", so finding list.txt, list.htm or list.csv shows that the
    // default extension was added.
    const std::string written = ReadFile(m_tree->Native("out/" + saved));
    QCOMPARE(written.substr(0, start.size()), start);
    // The rows in the order the grid shows them.
    const size_t first = written.find(f->AdvStringGrid1->Cells(1, 1));
    const size_t last = written.find(f->AdvStringGrid1->Cells(1, 3));
    // Both must be found before they are compared: npos is the largest size_t, so a missing last
    // row would otherwise count as coming later.
    QVERIFY(first != std::string::npos && last != std::string::npos && first < last);
}

void tst_ResultCommands::exportCancelAndFailure()
{
    // Returning false stands for Cancel: no message and no file under the offered name.
    TSaveDialog::SetHook([](TSaveDialog &, std::string &, int &) { return false; });
    f->ExporttoHTML1->trigger();
    QVERIFY(m_messages->messages.empty());
    QVERIFY(!Exists(m_tree->Native("out/ExportFilesToHTML.htm")));

    const std::string bad = m_tree->Win("no such folder") + "\\list.htm";
    TSaveDialog::SetHook([bad](TSaveDialog &, std::string &name, int &) {
        name = bad;
        return true;
    });
    f->ExporttoHTML1->trigger();
    QCOMPARE(m_messages->Texts(), Names_t{"Cannot create file " + bad});
    // The failure reaches the user as an exception's text, which names the full path in its
    // drive-letter form.
    QCOMPARE(m_messages->messages[0].kind, std::string("exception"));
    m_messages->messages.clear();
    // The hook still answers with the bad path, so the CSV export fails as well, again with a
    // single message, and the main window must be enabled afterwards.
    f->ExporttoCSV1->trigger();
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QVERIFY(f->isEnabled());
}

QTEST_MAIN(tst_ResultCommands)
#include "tst_ResultCommands.moc"
