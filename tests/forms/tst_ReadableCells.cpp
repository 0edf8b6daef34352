// The results as the user asks to read them: native paths wherever a path
// is shown or written, sizes in binary units and the time of day beside the
// date, with sorting still by value and the exports writing what is shown.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "controls/AdvStringGridModel.h"
#include "forms/Forms.h"
#include "forms/SearchSettings.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "platform/SaveDialog.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "search/FileFind.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace MainWindowFixture;

namespace {

// Gives the bytes unchanged, and an empty string when the file cannot be opened. A check that some
// text is absent would pass on that empty string, so the tests first check that an expected text
// is present.
std::string ReadFile(const std::string &native)
{
    QFile file(QString::fromStdString(native));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    // The length is passed along because a constructor given the pointer alone would stop at the
    // first zero byte.
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

// Two files of known size and time are set up afresh for each test and each data row, since QtTest
// runs init() and cleanup() around both. The tests switch the three options and compare what the
// cells store, Cells(), with what the model gives for display.
class tst_ReadableCells : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offAtStartAndRemembered();
    void nativePathsEverywhere_data();
    void nativePathsEverywhere();
    void cellsThatNameNoDriveShownAsTheyAre();
    void humanSizesSortByValue();
    void dateAndTimeSortsByTime();
    void linkShowsItsTargetsTime_data();
    void linkShowsItsTargetsTime();
    void exportsWriteWhatIsShown_data();
    void exportsWriteWhatIsShown();

private:
    void Search();
    std::string Export(int command);
    QStringList ShownColumn(int col) const;

    // cleanup() empties these in its own order: forms, recorder, tree. Left to the destructor they
    // would go in reverse order of declaration, the recorder before the forms.
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    std::unique_ptr<MessageRecorder> m_messages;
    // Borrowed from m_forms: it has to be set again whenever the forms are made anew.
    TForm1 *f = nullptr;
};

void tst_ReadableCells::initTestCase()
{
    PinDateFormats();
    // Forms come and go with the tests. Without this, Qt would ask the application to quit when
    // the last visible window closes.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_ReadableCells::init()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    // "search " is 7 bytes, so 1529 fill bytes bring a.txt to 1536, which is 1.5 * 1024. b.txt
    // comes to 7 + 600 = 607, below 1024 and so shown in plain bytes. Both hold the word the
    // window looks for when a test leaves its find text alone.
    QVERIFY(m_tree->File("docs/a.txt", "search " + std::string(1536 - 7, 'x')));  // 1.5 KiB
    QVERIFY(m_tree->SetTime("docs/a.txt", 2020, 5, 10, 9, 5, 7));
    QVERIFY(m_tree->File("docs/b.txt", "search " + std::string(600, 'y')));
    // The same day as a.txt but later, so that only the time of day can put the two in order.
    QVERIFY(m_tree->SetTime("docs/b.txt", 2020, 5, 10, 17, 30, 0));
    // Exports go beside docs and not into it, so the searched folder keeps its two files.
    QVERIFY(m_tree->Dir("out"));
    m_messages = std::make_unique<MessageRecorder>();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    // The hook answers in place of the folder dialog, so the click returns with docs chosen and
    // the mode set to Folder.
    Platform::SetBrowseForFolderHook([this] { return m_tree->Win("docs"); });
    f->SpeedButton1->click();
    QCOMPARE(f->SearchMode, std::string("Folder"));
}

void tst_ReadableCells::cleanup()
{
    // The browse hook reads m_tree, so it is taken out before the tree goes. The objects then go
    // in the reverse of the order in which init() made them.
    Platform::SetBrowseForFolderHook({});
    TSaveDialog::SetHook({});
    m_forms.reset();
    m_messages.reset();
    m_tree.reset();
    f = nullptr;
}

void tst_ReadableCells::Search()
{
    // The click returns when the run is over, so the count can be checked at once. A failed check
    // leaves only this helper: the calling test goes on, with the failure already recorded.
    f->Button3->click();
    QVERIFY(m_messages->messages.empty());
    QCOMPARE(f->FoundCount, 2);
}

// Writes the grid with export command 0 (text), 1 (HTML) or 2 (CSV) and
// gives the file's bytes.
std::string tst_ReadableCells::Export(int command)
{
    // The name is handed over without an extension and the file is read back with one: command 2
    // answers with out\list2 and reads out/list2.csv.
    const std::string target = m_tree->Win("out") + "\\list" + std::to_string(command);
    // target is captured by value because the hook stays set after this function returns, until
    // the next Export() or cleanup().
    TSaveDialog::SetHook([target](TSaveDialog &, std::string &name, int &) {
        name = target;
        return true;
    });
    QAction *item = command == 0 ? f->Exporttotextfile1 : command == 1 ? f->ExporttoHTML1 : f->ExporttoCSV1;
    item->trigger();
    const char *ext = command == 0 ? ".txt" : command == 1 ? ".htm" : ".csv";
    return ReadFile(m_tree->Native("out/list" + std::to_string(command) + ext));
}

// Goes through the model's display text, so it gives what the user sees where Cells() gives what
// is stored. The model leaves the header out of its rows: its row 0 is grid row 1.
QStringList tst_ReadableCells::ShownColumn(int col) const
{
    QStringList texts;
    const QAbstractItemModel *model = f->AdvStringGrid1->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        texts.append(model->data(model->index(r, col)).toString());
    }
    return texts;
}

// Checks the three actions as the window starts, then saves with two of them on and reads the
// settings into a second set of forms. HumanSizes1 stays off, so options that came back mixed up
// or all switched on would show.
void tst_ReadableCells::offAtStartAndRemembered()
{
    const QString file = QString::fromStdString(m_tree->Native("travilo.conf"));
    for (QAction *a : {f->NativePaths1, f->HumanSizes1, f->DateAndTime1}) {
        QVERIFY(a->isCheckable());
        QVERIFY(!a->isChecked());
        QCOMPARE(f->findChild<QAction *>(a->objectName()), a);
        QVERIFY(f->Search1->actions().contains(a));
    }
    QCOMPARE(f->NativePaths1->text(), QStringLiteral("&Linux paths"));
    QCOMPARE(f->HumanSizes1->text(), QStringLiteral("Sizes in &KiB, MiB\u2026"));
    QCOMPARE(f->DateAndTime1->text(), QStringLiteral("Date and &time"));

    f->RememberSearches(file);
    f->NativePaths1->setChecked(true);
    f->DateAndTime1->setChecked(true);
    f->SaveSettings();
    // The old forms go before the new ones are made. f points to a destroyed window until it is
    // set again below.
    m_forms.reset();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    // The new window learns of the file here, so the saved options can come back no earlier than
    // this call.
    f->RememberSearches(file);
    QVERIFY(f->NativePaths1->isChecked());
    QVERIFY(!f->HumanSizes1->isChecked());
    QVERIFY(f->DateAndTime1->isChecked());
}

// Ten places in two forms give twenty rows. The place text is also the key the test branches on,
// so a wording changed here has to change there too: a place without a branch leaves shown empty
// and fails the final comparison.
void tst_ReadableCells::nativePathsEverywhere_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("native");
    for (const char *place : {"Fullpath column", "cell tooltip text", "panel 0 while walking",
                              "panel 0 after the run", "Ctrl+C in the grid", "text export", "HTML export",
                              "CSV export", "viewer title", "Copy path"}) {
        for (bool native : {false, true}) {
            QTest::newRow(qPrintable(QString::fromLatin1(place) + (native ? ", native" : ", Windows form")))
                << QString::fromLatin1(place) << native;
        }
    }
}

// Each branch brings its text to the full path of a.txt, so one comparison near the end serves all
// the places. Where a place gives only the folder, the file name is added to it.
void tst_ReadableCells::nativePathsEverywhere()
{
    QFETCH(QString, place);
    QFETCH(bool, native);
    f->NativePaths1->setChecked(native);
    const std::string win = m_tree->Win("docs/a.txt");
    const std::string nat = m_tree->Native("docs/a.txt");
    // Copy path has always carried the native path, which file managers take.
    const std::string file = native || place == "Copy path" ? nat : win;
    const std::string folder = native ? m_tree->Native("docs") + "/" : m_tree->WinDir("docs");

    std::vector<std::string> walking;
    auto original = f->FileSearch1->OnChangeFolder;
    // The form's own handler runs first, so the panel is read as it stands once the new folder has
    // been taken in.
    f->FileSearch1->OnChangeFolder = [&](const std::string &path, TSearchRec rec) {
        original(path, rec);
        walking.push_back(f->AdvStatusBar1->PanelText(0));
    };
    Search();
    // Put back because the replacement refers to locals of this test.
    f->FileSearch1->OnChangeFolder = original;
    TAdvStringGrid *grid = f->AdvStringGrid1;
    int row = 1;
    // The rows follow the order of the walk, so the file is looked up by name and not by a fixed
    // row.
    for (; row < grid->RowCount() && grid->Cells(0, row) != "a.txt"; ++row) {
    }
    QVERIFY(row < grid->RowCount());
    // The cell keeps the Windows form the run wrote, whatever is shown.
    QCOMPARE(grid->Cells(1, row), win);
    const QModelIndex cell = grid->model()->index(row - 1, 1);

    std::string shown;
    if (place == "Fullpath column") {
        shown = Platform::FromQString(cell.data().toString());
    } else if (place == "cell tooltip text") {
        grid->setColumnWidth(1, 20);   // cut: the tooltip shows the whole text
        shown = Platform::FromQString(grid->CellToolTip(cell));
    } else if (place == "panel 0 while walking") {
        QVERIFY(!walking.empty());
        // The panel text ends with a separator, so the bare file name completes the path. The
        // first folder walked is docs itself.
        shown = walking.front() + "a.txt";
        QCOMPARE(walking.front(), folder);
    } else if (place == "panel 0 after the run") {
        shown = f->AdvStatusBar1->PanelText(0) + "a.txt";
    } else if (place == "Ctrl+C in the grid") {
        // Emptied first, so that text left by an earlier copy cannot pass for this one.
        QApplication::clipboard()->clear();
        grid->setCurrentIndex(cell);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        shown = Platform::FromQString(QApplication::clipboard()->text());
    } else if (place.endsWith("export")) {
        // The start of the place text picks the command: text gives 0, HTML gives 1, and what is
        // left, CSV, gives 2.
        const std::string written = Export(place.startsWith("text") ? 0 : place.startsWith("HTML") ? 1 : 2);
        QVERIFY(written.find(file) != std::string::npos);
        // And no form but the one shown.
        QCOMPARE(written.find(native ? win : nat) == std::string::npos, true);
        shown = file;
    } else if (place == "viewer title") {
        // SelectedPath is given the Windows form whichever form is shown; turning it into the
        // shown form is left to the viewer.
        f->SelectedPath = win;
        Form2->FormActivate();
        QTRY_VERIFY(!Form2->windowTitle().isEmpty());
        // The title is a prefix of nine characters, "Viewer" and three spaces, followed by the
        // path.
        shown = Platform::FromQString(Form2->windowTitle().mid(9));
        QCOMPARE(Form2->windowTitle().left(9), QStringLiteral("Viewer   "));
    } else if (place == "Copy path") {
        f->SelectedPath = win;
        f->CopyPath1Click();
        shown = Platform::FromQString(QApplication::clipboard()->text());
    }
    QCOMPARE(shown, file);
    // The other forms: turning the option back shows the Windows form again.
    if (place == "Fullpath column" && native) {
        // No new search is made: the cell is worded anew from the Windows form it stores.
        f->NativePaths1->setChecked(false);
        QCOMPARE(Platform::FromQString(cell.data().toString()), win);
    }
    if (place == "panel 0 after the run") {
        // Panel 0 has to follow the switch too, in either direction, although the run that wrote
        // it is over.
        f->NativePaths1->setChecked(!native);
        QCOMPARE(f->AdvStatusBar1->PanelText(0),
                 native ? m_tree->WinDir("docs") : m_tree->Native("docs") + "/");
    }
}

// The first path lies on the tree's drive and is turned into its native form. A drive that is not
// set up, an empty cell and a path without a drive come out unchanged.
void tst_ReadableCells::cellsThatNameNoDriveShownAsTheyAre()
{
    f->NativePaths1->setChecked(true);
    TAdvStringGrid *grid = f->AdvStringGrid1;
    const std::vector<std::string> paths{m_tree->Win("docs/a.txt"), "Q:\\nothing.txt", "", "relative\\x.txt"};
    // Row 0 is the header, so four paths need five rows and go into rows 1 to 4.
    grid->SetRowCount(int(paths.size()) + 1);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        grid->AssignRow(int(i) + 1, {"n", paths[i], "1", "05/10/2020"});
    }
    QCOMPARE(ShownColumn(1), (QStringList{QString::fromStdString(m_tree->Native("docs/a.txt")),
                                          QStringLiteral("Q:\\nothing.txt"), QString(),
                                          QStringLiteral("relative\\x.txt")}));
    // The header keeps its caption.
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Fullpath"));
    f->SelectedPath = "Q:\\nothing.txt";
    QCOMPARE(f->ShownPath(f->SelectedPath), f->SelectedPath);
}

// The cells keep the byte counts and the option changes only how they are shown. Units step by
// 1024: 512 stays in bytes, 2048 / 1024 gives 2.0 KiB and 1572864 / 1048576 gives 1.5 MiB. The
// negative value is shown as it stands.
void tst_ReadableCells::humanSizesSortByValue()
{
    f->HumanSizes1->setChecked(true);
    TAdvStringGrid *grid = f->AdvStringGrid1;
    const std::vector<std::string> sizes{"2048", "512", "1572864", "1536", "-1", "10240", "1048576"};
    grid->SetRowCount(int(sizes.size()) + 1);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        grid->AssignRow(int(i) + 1, {"n" + std::to_string(i), "T:\\n" + std::to_string(i), sizes[i], "05/10/2020"});
    }
    // No search has run here, so the grid and the result commands are enabled by hand, as a run
    // with finds leaves them.
    grid->setEnabled(true);
    f->SetResultCommandsEnabled(true);
    QCOMPARE(ShownColumn(2), (QStringList{"2.0 KiB", "512 B", "1.5 MiB", "1.5 KiB", "-1", "10.0 KiB", "1.0 MiB"}));
    grid->HeaderClickSort(2);
    // By the bytes, not by the text shown ("1.0 MiB" before "1.5 KiB" by text).
    QCOMPARE(ShownColumn(2), (QStringList{"-1", "512 B", "1.5 KiB", "2.0 KiB", "10.0 KiB", "1.0 MiB", "1.5 MiB"}));
    // Row 7 is the last one after the upward sort, and its stored text is still the full count.
    QCOMPARE(grid->Cells(2, 7), std::string("1572864"));
    f->HumanSizes1->setChecked(false);
    QCOMPARE(ShownColumn(2), (QStringList{"-1", "512", "1536", "2048", "10240", "1048576", "1572864"}));
}

void tst_ReadableCells::dateAndTimeSortsByTime()
{
    // Set before the search, because the run itself writes the time into the date cells. The size
    // option differs: it can be switched over rows already there.
    f->DateAndTime1->setChecked(true);
    Search();
    TAdvStringGrid *grid = f->AdvStringGrid1;
    const std::string day = DateToStr(EncodeDate(2020, 5, 10));
    std::vector<std::string> dates;
    for (int r = 1; r < grid->RowCount(); ++r) {
        dates.push_back(grid->Cells(3, r));
    }
    std::vector<std::string> expected{day + " " + TimeToStr(EncodeTime(17, 30, 0)),
                                      day + " " + TimeToStr(EncodeTime(9, 5, 7))};
    // Which file is found first is left open, so both lists are sorted before they are compared.
    std::sort(dates.begin(), dates.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(dates, expected);
    // The same day: the time of day orders them, either way round.
    for (int pass = 0; pass < 2; ++pass) {
        f->ToolbarButton977->click();
        // The direction is read from the grid and not assumed. Ascending puts a.txt at 09:05:07
        // before b.txt at 17:30:00.
        const bool ascending = grid->SortDirection() == TAdvStringGrid::sdAscending;
        QCOMPARE(grid->Cells(0, 1), std::string(ascending ? "a.txt" : "b.txt"));
        QCOMPARE(grid->Cells(0, 2), std::string(ascending ? "b.txt" : "a.txt"));
    }
    // Off: the next search writes the date alone, as before.
    f->DateAndTime1->setChecked(false);
    Search();
    QCOMPARE(grid->Cells(3, 1), day);
}

void tst_ReadableCells::linkShowsItsTargetsTime_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("four threads") << 4;
}

void tst_ReadableCells::linkShowsItsTargetsTime()
{
    // The date is the target's (the probes follow links): so is the time,
    // not the link's own.
    QFETCH(int, threads);
    QVERIFY(m_tree->Symlink("docs/link.txt", "a.txt"));
    // The link gets 20:00:00, later than its target. If that time were shown, or had been set on
    // a.txt through the link, the rows would not match 09:05:07.
    QVERIFY(m_tree->SetTime("docs/link.txt", 2020, 5, 10, 20, 0, 0));
    f->DateAndTime1->setChecked(true);
    // Search() cannot serve here: it expects two finds, and the link makes a third.
    RunWithThreads(f, threads, [&] { f->Button3->click(); });
    QVERIFY(m_messages->messages.empty());
    TAdvStringGrid *grid = f->AdvStringGrid1;
    const std::string want = DateToStr(EncodeDate(2020, 5, 10)) + " " + TimeToStr(EncodeTime(9, 5, 7));
    int rows = 0;
    for (int r = 1; r < grid->RowCount(); ++r) {
        if (grid->Cells(0, r) == "link.txt" || grid->Cells(0, r) == "a.txt") {
            QCOMPARE(grid->Cells(3, r), want);
            ++rows;
        }
    }
    // Counts the rows compared, so a missing link or file cannot pass by leaving the loop with
    // nothing to check.
    QCOMPARE(rows, 2);
}

void tst_ReadableCells::exportsWriteWhatIsShown_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("text") << 0;
    QTest::newRow("HTML") << 1;
    QTest::newRow("CSV") << 2;
}

// Both exports come from one search. Sizes are switched back in between, which shows that their
// wording is chosen when the file is written and not when the rows are found.
void tst_ReadableCells::exportsWriteWhatIsShown()
{
    QFETCH(int, command);
    f->HumanSizes1->setChecked(true);
    f->DateAndTime1->setChecked(true);
    Search();
    const std::string written = Export(command);
    QVERIFY(m_messages->messages.empty());
    QVERIFY(written.find("1.5 KiB") != std::string::npos);
    QVERIFY(written.find("607 B") != std::string::npos);
    QVERIFY(written.find("1536") == std::string::npos);
    QVERIFY(written.find(TimeToStr(EncodeTime(9, 5, 7))) != std::string::npos);
    // The header row is written as it is.
    QVERIFY(written.find("Size") != std::string::npos);
    // Plain again: the bytes as counted.
    f->HumanSizes1->setChecked(false);
    const std::string plain = Export(command);
    QVERIFY(plain.find("1536") != std::string::npos);
    QVERIFY(plain.find("KiB") == std::string::npos);
}

QTEST_MAIN(tst_ReadableCells)
#include "tst_ReadableCells.moc"
