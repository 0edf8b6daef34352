// Start-up state, layout, location box from the drive table, hints, command
// routing and closing of the main window.
#include "DrivesInUse.h"
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/ALed.h"
#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit1Controls.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "platform/Application.h"
#include "platform/Drives.h"
#include "platform/Shell.h"
#include "search/FileFind.h"
#include "platform/Text.h"

#include <QAction>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace MainWindowFixture;

// Qt Test suite that drives the main window through its real widgets and compares what they then
// hold. Most tests call Make(), which sets up a temporary tree as drive T: and then builds the
// forms; the drive table test puts its own table in place instead. The windows are then reached
// through Form1 to Form4, with events, clicks and triggered actions going in and panel texts,
// modes and signal counts coming out. cleanup() runs after every test row and takes the forms down
// before the tree. The metatype declarations let the data tables carry standard library types to
// QFETCH.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(std::vector<Platform::DriveInfo>)

namespace {

// Reads the entries by index, so a comparison with an expected vector checks their order and
// number as well as their texts.
std::vector<std::string> Items(const QComboBox *box)
{
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i) {
        items.push_back(Platform::FromQString(box->itemText(i)));
    }
    return items;
}

// Builds one drive table entry without touching a real volume. Only 'C' gets the root "/"; another
// letter gets a made-up path, so 'E' becomes "/nonexistent-travilo/E". That path turns up in
// expected entries where an unlabelled drive is shown by its root.
Platform::DriveInfo Drive(char letter, int type, const std::string &label = {},
                          const std::string &network = {})
{
    Platform::DriveInfo d;
    d.Letter = letter;
    d.Root = letter == 'C' ? "/" : "/nonexistent-travilo/" + std::string(1, letter);
    d.Type = type;
    d.Label = label;
    d.NetworkName = network;
    return d;
}

// Stands in for the pointer by sending an enter event straight to the widget, which need not be on
// screen. The event is handled before sendEvent returns; processEvents then clears whatever the
// handler queued, so the status panel can be read at once.
void Hover(QWidget *widget)
{
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget, &enter);
    QCoreApplication::processEvents();
}

// Runs `action`, which opens a modal window; returns the window that was
// modal meanwhile (closed again at once).
QWidget *ModalOpenedBy(const std::function<void()> &action)
{
    // A guarded pointer: it turns null if the window is destroyed before the return, so the caller
    // can't get a dangling address.
    QPointer<QWidget> seen;
    // The timer has to be armed before the action runs, because the action blocks in the modal
    // window's own event loop. That loop fires the zero timer, which is the one chance to look at
    // the window while it is open.
    QTimer::singleShot(0, [&] {
        seen = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QDialog *>(seen.data())) {
            // Rejecting the dialog ends its event loop; without this, action() below would not
            // return and the test would hang.
            dialog->reject();
        }
    });
    action();
    return seen.data();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// fills the table for the slot of the same name. Make() stands outside the slots section so that
// it is not run as a test itself.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void startupState();
    void locationEntriesFromDriveTable_data();
    void locationEntriesFromDriveTable();
    void controlsByName();
    void layout_data();
    void layout();
    void toolbarAndMenus();
    void hintsFollowThePointerAndMenus();
    void tooltipsOnlyWhereAsked();
    void routing();
    void helpAndAboutOpenTheSameWindows();
    void keysForHelpAndTheFolderPicker();
    void enterStartsSearch();
    void typedLocationIsNoChoice();
    void closeCommands();

private:
    std::unique_ptr<TempTree> m_tree;
    // Declared after m_tree, so it is destroyed first even without cleanup(): the forms were built
    // over the tree's drive.
    std::unique_ptr<TFormSet> m_forms;
    void Make();
};

// Runs once, before any form exists. Quitting on the last closed window is switched off because
// closeCommands() closes the main window three times and needs the application to carry on.
void tst_MainWindow::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
}

// The order matters: forms first, then the tree they were built over. Resetting an empty pointer
// does nothing, so this also suits a test that made no tree or has already dropped its forms.
void tst_MainWindow::cleanup()
{
    m_forms.reset();
    m_tree.reset();
}

// The tree must come first, because the forms take their location entries from the drives present
// when they are built. startupState() relies on this when it expects a "t:" entry naming the
// tree's root.
void tst_MainWindow::Make()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    m_forms = std::make_unique<TFormSet>();
}

void tst_MainWindow::startupState()
{
    Make();
    TForm1 *f = Form1;
    // All four forms exist from the start, but none is shown until something asks for it.
    QVERIFY(Form2 && Form3 && Form4);
    QVERIFY(!Form2->isVisible() && !Form3->isVisible() && !Form4->isVisible());
    QCOMPARE(f->windowTitle(), QStringLiteral("Travilo V1.0"));

    QCOMPARE(f->AdvStatusBar1->PanelCount(), 4);
    // rfind with position 0 is a "starts with" test, so text after the version in this panel is
    // left open.
    QVERIFY(f->AdvStatusBar1->PanelText(0).rfind("Travilo V1.0", 0) == 0);
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string());
    QCOMPARE(f->AdvStatusBar1->PanelText(2), std::string("00:00:00"));
    QVERIFY(f->hhALed1->Value());
    QVERIFY(!f->hhALed2->Value());
    QCOMPARE(f->hhALed1->TrueColor(), clGreen);
    QCOMPARE(f->hhALed2->TrueColor(), clRed);
    QVERIFY(!f->hhALed1->Blink() && !f->hhALed2->Blink());

    // With no results yet, the sort and export commands start disabled. routing() later turns the
    // sort ones on and off through SetResultCommandsEnabled.
    for (QToolButton *b : {f->ToolbarButton974, f->ToolbarButton975, f->ToolbarButton977}) {
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    }
    for (QAction *a : {f->byname1, f->byfullpath1, f->Sortbydate1, f->Exporttotextfile1,
                       f->ExporttoHTML1, f->ExporttoCSV1}) {
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    }
    for (QAction *a : {f->Search2, f->Close1, f->Help2, f->About1}) {
        QVERIFY(a->isEnabled());
    }
    QVERIFY(f->ToolbarButton971->isEnabled());
    QVERIFY(!f->AdvStringGrid1->isEnabled());
    // An empty grid still has two rows: the headings and one blank row beneath them.
    const std::vector<std::vector<std::string>> rows{{"File", "Fullpath", "Size", "Date"},
                                                     {"", "", "", ""}};
    QCOMPARE(Rows(f->AdvStringGrid1), rows);

    // Criteria panel.
    QCOMPARE(f->SearchMode, std::string("Disk"));
    // The system drive, though another volume comes second.
    // A volume without a label is named by its mount point.
    QCOMPARE(f->LocationText(), std::string("c: [/]"));
    // Memo1 holds drive letters, one to a line. At the start it has the letter of the preselected
    // location, in lower case as in the entry "c: [/]".
    QCOMPARE(f->Memo1->Lines(), std::vector<std::string>{"c"});
    // One entry for each of the two drives, then the two fixed choices. The last is built round
    // AllDrivesList, whose leading blank explains the gap after the bracket: "All drives (" + " C:
    // T:" + ")".
    const std::vector<std::string> entries{"c: [/]", "t: [" + m_tree->Root() + "]",
                                           "Selected drive for search", "All drives ( C: T:)"};
    QCOMPARE(Items(f->ComboBox1), entries);
    QCOMPARE(f->AllDrivesList, std::string(" C: T:"));
    QVERIFY(f->Panel3->isHidden());
    QCOMPARE(f->CheckListBox1->count(), 2);
    QCOMPARE(f->CheckListBox1->item(0)->text(), QStringLiteral("C:\\"));
    QCOMPARE(f->CheckListBox1->item(0)->checkState(), Qt::Checked);
    QCOMPARE(f->ComboBox2->currentText(), QStringLiteral("*.txt"));
    QCOMPARE(f->ComboBox2->count(), 13);
    QCOMPARE(f->ComboBox2->itemText(12), QStringLiteral("*.m3u"));
    QCOMPARE(f->Edit3->text(), QStringLiteral("search"));
    QCOMPARE(f->Label3->text(), QStringLiteral("Include all"));
    QCOMPARE(f->Label6->text(), QStringLiteral("Include all"));
    QCOMPARE(f->Edit1->text(), QStringLiteral("0"));
    QCOMPARE(f->Edit2->text(), QStringLiteral("0"));
    // The size and date filters are off at the start, so their fields can't be edited yet.
    for (QWidget *w : std::initializer_list<QWidget *>{f->Edit1, f->UpDown1, f->Edit2, f->UpDown2,
                                                       f->DateTimePicker1, f->DateTimePicker2}) {
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    }
    // Date() is today at midnight, counted in days, so adding 1 means tomorrow and EncodeTime adds
    // a fraction of a day. The range therefore runs from 14:26:25 today to 14:26:45 tomorrow,
    // which is 24 hours and 20 seconds. The display format shows the date alone, so the times can
    // only be checked through Value().
    QCOMPARE(f->DateTimePicker1->Value(), Date() + EncodeTime(14, 26, 25));
    QCOMPARE(f->DateTimePicker2->Value(), Date() + 1 + EncodeTime(14, 26, 45));
    QCOMPARE(f->DateTimePicker1->displayFormat(), QStringLiteral("MM/dd/yyyy"));
    QVERIFY(f->SelectedPath.empty() && f->SelectedName.empty());
    // The four headings are in Memo3 before any search, in the same order as the grid's heading
    // row.
    QCOMPARE(f->Memo3->Lines(), (std::vector<std::string>{"File", "Fullpath", "Size", "Date"}));
    QVERIFY(!f->Timer1->isActive());
    QCOMPARE(f->Timer1->interval(), 1000);
}

// A row gives a drive table and what the window must make of it: the location entries in order,
// the preselected entry, and the drives ticked in the drive panel. Only drives of type DRIVE_FIXED
// are expected to be ticked.
void tst_MainWindow::locationEntriesFromDriveTable_data()
{
    QTest::addColumn<std::vector<Platform::DriveInfo>>("drives");
    QTest::addColumn<std::vector<std::string>>("entries");
    QTest::addColumn<std::string>("location");
    QTest::addColumn<std::vector<std::string>>("checked");

    using namespace Platform;
    // The label "SYSTEM" is shown in lower case, and the removable drive has no brackets, just
    // "a:".
    QTest::newRow("floppy and system disk")
        << std::vector<DriveInfo>{Drive('A', DRIVE_REMOVABLE), Drive('C', DRIVE_FIXED, "SYSTEM")}
        << std::vector<std::string>{"a:", "c: [system]", "Selected drive for search",
                                    "All drives ( A: C:)"}
        << std::string("c: [system]") << std::vector<std::string>{"C:\\"};
    // The drive's type decides the text. Labels go in brackets in lower case, a network name
    // follows the letter without brackets, and the unlabelled RAM disk shows its root with its
    // case kept. The removable drive stays "s:" despite its label "Stick". The unknown drive U:
    // has no entry of its own but still counts in "All drives".
    QTest::newRow("every kind")
        << std::vector<DriveInfo>{Drive('C', DRIVE_FIXED, "Root Fs"), Drive('E', DRIVE_CDROM, "DVD"),
                                  Drive('M', DRIVE_REMOTE, "Net"),
                                  Drive('N', DRIVE_REMOTE, "", "//Server/Share"),
                                  Drive('R', DRIVE_RAMDISK), Drive('S', DRIVE_REMOVABLE, "Stick"),
                                  Drive('U', DRIVE_UNKNOWN)}
        << std::vector<std::string>{"c: [root fs]", "e: [dvd]", "m: [net]", "n: //server/share",
                                    "r: [/nonexistent-travilo/R]", "s:", "Selected drive for search",
                                    "All drives ( C: E: M: N: R: S: U:)"}
        << std::string("c: [root fs]") << std::vector<std::string>{"C:\\"};
    // On Linux the second entry is some other volume: the start is C: all the same.
    QTest::newRow("system disk and a scratch volume")
        << std::vector<DriveInfo>{Drive('C', DRIVE_FIXED), Drive('D', DRIVE_FIXED)}
        << std::vector<std::string>{"c: [/]", "d: [/nonexistent-travilo/D]", "Selected drive for search",
                                    "All drives ( C: D:)"}
        << std::string("c: [/]") << std::vector<std::string>{"C:\\", "D:\\"};
    // C: is the third entry here and is still chosen, so the start can't depend on a fixed
    // position in the list.
    QTest::newRow("system disk after two others")
        << std::vector<DriveInfo>{Drive('A', DRIVE_REMOVABLE), Drive('B', DRIVE_REMOVABLE),
                                  Drive('C', DRIVE_FIXED, "Sys")}
        << std::vector<std::string>{"a:", "b:", "c: [sys]", "Selected drive for search",
                                    "All drives ( A: B: C:)"}
        << std::string("c: [sys]") << std::vector<std::string>{"C:\\"};
    // Without C: the choice falls on index 1, "e: [two]", though both drives are fixed and ticked.
    QTest::newRow("no system drive: the second entry")
        << std::vector<DriveInfo>{Drive('D', DRIVE_FIXED, "One"), Drive('E', DRIVE_FIXED, "Two")}
        << std::vector<std::string>{"d: [one]", "e: [two]", "Selected drive for search",
                                    "All drives ( D: E:)"}
        << std::string("e: [two]") << std::vector<std::string>{"D:\\", "E:\\"};
    // The smallest table: index 1 is "Selected drive for search" here, so falling back to the
    // second entry would pick something that is no drive.
    QTest::newRow("one drive")
        << std::vector<DriveInfo>{Drive('C', DRIVE_FIXED)}
        << std::vector<std::string>{"c: [/]", "Selected drive for search", "All drives ( C:)"}
        << std::string("c: [/]") << std::vector<std::string>{"C:\\"};
}

void tst_MainWindow::locationEntriesFromDriveTable()
{
    QFETCH(std::vector<Platform::DriveInfo>, drives);
    QFETCH(std::vector<std::string>, entries);
    QFETCH(std::string, location);
    QFETCH(std::vector<std::string>, checked);

    // The table has to be in place before the forms are built and must outlast them. As a local it
    // ends when this function returns, which is before cleanup() runs; that is why the forms are
    // reset by hand at the end.
    const DrivesInUse inUse{Platform::DriveTable(drives)};
    m_forms = std::make_unique<TFormSet>();
    TForm1 *f = Form1;
    QCOMPARE(Items(f->ComboBox1), entries);
    QCOMPARE(f->LocationText(), location);
    // The first character of the location is the drive letter: "c: [system]" gives "c".
    QCOMPARE(f->Memo1->Lines(), std::vector<std::string>{location.substr(0, 1)});
    QCOMPARE(f->SearchMode, std::string("Disk"));
    std::vector<std::string> isChecked;
    for (int i = 0; i < f->CheckListBox1->count(); ++i) {
        if (f->CheckListBox1->item(i)->checkState() == Qt::Checked) {
            isChecked.push_back(Platform::FromQString(f->CheckListBox1->item(i)->text()));
        }
    }
    QCOMPARE(isChecked, checked);

    // The All-drives entry takes every drive of the drive panel, checked or not.
    const int all = f->ComboBox1->count() - 1;
    f->ComboBox1->setCurrentIndex(all);
    // Changing the index in code does not send activated, which Qt keeps for a choice made by the
    // user, so the test sends it itself.
    emit f->ComboBox1->activated(all);
    QCOMPARE(f->SearchMode, std::string("Vise"));
    // The expected letters are in upper case and in table order. For "every kind" that is C, E, M,
    // N, R, S, U, with the unknown drive included.
    std::vector<std::string> letters;
    for (const Platform::DriveInfo &d : drives) {
        letters.push_back(std::string(1, d.Letter));
    }
    QCOMPARE(f->Memo1->Lines(), letters);
    m_forms.reset();   // before its drive table goes
}

void tst_MainWindow::controlsByName()
{
    Make();
    TForm1 *f = Form1;
    // Object names are part of what the tests rely on: layout() finds its widgets by name alone.
    const std::vector<std::pair<const char *, QObject *>> named{
        {"Button1", f->Button1}, {"Button3", f->Button3}, {"Button4", f->Button4},
        {"ComboBox1", f->ComboBox1}, {"ComboBox2", f->ComboBox2}, {"Edit1", f->Edit1},
        {"Edit2", f->Edit2}, {"Edit3", f->Edit3}, {"Edit4", f->Edit4}, {"Label3", f->Label3},
        {"Label6", f->Label6}, {"AdvStringGrid1", f->AdvStringGrid1}, {"AdvStatusBar1", f->AdvStatusBar1},
        {"Search2", f->Search2}, {"Close1", f->Close1}, {"byname1", f->byname1},
        {"Sortbydate1", f->Sortbydate1}, {"ExporttoCSV1", f->ExporttoCSV1},
        {"ToolbarButton971", f->ToolbarButton971}, {"ToolbarButton979", f->ToolbarButton979},
        {"hhALed1", f->hhALed1}, {"hhALed2", f->hhALed2}, {"Panel3", f->Panel3}, {"Panel4", f->Panel4},
        {"Panel5", f->Panel5}, {"CheckListBox1", f->CheckListBox1}, {"Memo1", f->Memo1},
        {"Memo3", f->Memo3}, {"DriveComboBox1", f->DriveComboBox1}, {"SpeedButton1", f->SpeedButton1},
        {"BitBtn1", f->BitBtn1}, {"BitBtn2", f->BitBtn2}, {"UpDown1", f->UpDown1},
        {"UpDown2", f->UpDown2}, {"DateTimePicker1", f->DateTimePicker1},
        {"DateTimePicker2", f->DateTimePicker2}, {"PopupMenu1", f->PopupMenu1}, {"Open1", f->Open1},
        {"Copyfile1", f->Copyfile1}, {"View1", f->View1}, {"FileSearch1", f->FileSearch1},
        {"Timer1", f->Timer1}};
    for (const auto &[name, object] : named) {
        // The null check comes first because the next line dereferences the object. The findChild
        // test then shows that the object sits in Form1's tree and is the one found under its
        // name.
        QVERIFY2(object, name);
        QCOMPARE(object->objectName(), QString::fromLatin1(name));
        QVERIFY2(f->findChild<QObject *>(QString::fromLatin1(name)) == object, name);
    }
    // The working controls are never seen.
    for (QWidget *w : std::initializer_list<QWidget *>{f->Button1, f->Button3, f->Memo1, f->Memo3,
                                                       f->Edit4, f->DriveComboBox1}) {
        // isHidden() is used because the form itself is not shown: isVisible() would be false for
        // every child and prove nothing.
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    }
    QCOMPARE(f->Button3->text(), QStringLiteral("Search"));
}

// Rectangles are relative to the widget's direct parent, not to the window. An x of -1 marks a row
// where only the size counts, as for Panel5 and hhALed1.
void tst_MainWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("ComboBox1") << "ComboBox1" << QRect(84, 16, 309, 21);
    QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(400, 16, 25, 25);
    QTest::newRow("ComboBox2") << "ComboBox2" << QRect(84, 48, 185, 21);
    QTest::newRow("Edit3") << "Edit3" << QRect(84, 80, 181, 21);
    QTest::newRow("Panel1") << "Panel1" << QRect(280, 48, 305, 29);
    QTest::newRow("Panel2") << "Panel2" << QRect(280, 80, 305, 29);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(2, 2, 65, 25);
    QTest::newRow("Edit1") << "Edit1" << QRect(147, 3, 33, 21);
    QTest::newRow("UpDown1") << "UpDown1" << QRect(180, 3, 15, 21);
    QTest::newRow("Edit2") << "Edit2" << QRect(224, 4, 33, 21);
    QTest::newRow("UpDown2") << "UpDown2" << QRect(257, 4, 15, 21);
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(2, 2, 65, 25);
    QTest::newRow("DateTimePicker1") << "DateTimePicker1" << QRect(147, 2, 78, 23);
    QTest::newRow("DateTimePicker2") << "DateTimePicker2" << QRect(227, 2, 78, 23);
    QTest::newRow("Panel3") << "Panel3" << QRect(112, 150, 249, 145);
    QTest::newRow("CheckListBox1") << "CheckListBox1" << QRect(24, 27, 121, 97);
    QTest::newRow("Button4") << "Button4" << QRect(155, 63, 75, 25);
    QTest::newRow("Toolbar971") << "Toolbar971" << QRect(0, 0, 192, 26);
    QTest::newRow("Panel5") << "Panel5" << QRect(-1, -1, 40, 19);
    QTest::newRow("hhALed1") << "hhALed1" << QRect(-1, -1, 16, 16);
}

void tst_MainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    Make();
    // The window is shown and exposed first, because Qt may settle sizes and positions only when a
    // window is shown.
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    auto *w = Form1->findChild<QWidget *>(name);
    QVERIFY(w);
    if (rect.x() >= 0) {
        QCOMPARE(w->geometry(), rect);
    } else {
        QCOMPARE(w->size(), rect.size());
    }
}

void tst_MainWindow::toolbarAndMenus()
{
    Make();
    TForm1 *f = Form1;
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QCOMPARE(f->frameGeometry().size(), QSize(674, 513));
    QCOMPARE(f->pos(), QPoint(124, 60));
    QCOMPARE(f->Dock971->height(), 26);
    QCOMPARE(f->Panel4->height(), 119);
    QCOMPARE(f->AdvStatusBar1->height(), 19);

    // Left to right, 23 x 22 each, with their hints as tooltips.
    const std::vector<std::pair<QToolButton *, const char *>> buttons{
        {f->ToolbarButton971, "Begin search"},      {f->ToolbarButton974, "Sort by file name"},
        {f->ToolbarButton975, "Sort by full path name"}, {f->ToolbarButton977, "Sort by date"},
        {f->ToolbarButton976, "Help"},              {f->ToolbarButton978, "Info"},
        {f->ToolbarButton979, "Close program"}};
    // Starting at -1 lets the first button stand at x = 0; after that each x must be greater than
    // the one before, which proves the order from left to right.
    int lastX = -1;
    for (const auto &[button, hint] : buttons) {
        QCOMPARE(button->size(), QSize(23, 22));
        QCOMPARE(button->toolTip(), QString::fromLatin1(hint));
        QCOMPARE(button->statusTip(), QString::fromLatin1(hint));
        QVERIFY(!button->icon().isNull());
        QVERIFY(button->x() > lastX);
        lastX = button->x();
    }

    // Captions keep the "&" that marks the access key, while the hints are plain text. The CSV
    // export is the exception: its hint is the caption itself, "&" included.
    const std::vector<std::tuple<QAction *, const char *, const char *>> items{
        {f->Search1->menuAction(), "Se&arch", "Search"},
        {f->Search2, "&Search", "Begin search"},
        {f->Close1, "Close", "Close program"},
        {f->Sort1->menuAction(), "S&ort", "Sort"},
        {f->byname1, "Sort by &name", "Sort by name"},
        {f->byfullpath1, "Sort by &fullpath", "Sort by fullpath"},
        {f->Sortbydate1, "Sort by &date", "Sort by date"},
        {f->Export1->menuAction(), "&Export", "Export"},
        {f->Exporttotextfile1, "Export to &text file", "Export to text file"},
        {f->ExporttoHTML1, "Export to &HTML", "Export to HTML"},
        {f->ExporttoCSV1, "Export to Excel Comma Separated &Value File",
         "Export to Excel Comma Separated &Value File"},
        {f->Help1->menuAction(), "&Help", "Help"},
        {f->Help2, "He&lp", "Help"},
        {f->About1, "&About", "About program"}};
    for (const auto &[action, caption, hint] : items) {
        QCOMPARE(action->text(), QString::fromLatin1(caption));
        QCOMPARE(action->statusTip(), QString::fromLatin1(hint));
    }
    QCOMPARE(f->Close1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    // The four menus, and the View menu added before Help.
    QCOMPARE(f->MainMenu1->actions().size(), 5);
    // Index 3 is View and index 4 is Help, so code that picks these menus by position depends on
    // this order.
    QCOMPARE(f->MainMenu1->actions().at(3)->text(), QStringLiteral("&View"));
    QCOMPARE(f->MainMenu1->actions().at(4), f->Help1->menuAction());
    QVERIFY(f->N3->isSeparator() && f->N4->isSeparator());

    const QList<QAction *> popup = f->PopupMenu1->actions();
    // The designed items in their order; the two added beside their kin.
    QCOMPARE(popup.size(), 7);
    QCOMPARE(popup[0]->text(), QStringLiteral("Open"));
    QCOMPARE(popup[1]->text(), QStringLiteral("Open containing &folder"));
    QVERIFY(popup[2]->isSeparator());
    QCOMPARE(popup[3]->text(), QStringLiteral("Copy file"));
    QCOMPARE(popup[4]->text(), QStringLiteral("Copy &path"));
    QVERIFY(popup[5]->isSeparator());
    QCOMPARE(popup[6]->text(), QStringLiteral("View"));
    QCOMPARE(f->AdvStringGrid1->PopupMenu(), f->PopupMenu1);
}

void tst_MainWindow::hintsFollowThePointerAndMenus()
{
    Make();
    TForm1 *f = Form1;
    // Reads the panel afresh at each call, since nearly every step below changes it.
    auto panel0 = [f] { return f->AdvStatusBar1->PanelText(0); };

    // The event goes to the inner line edit, as that is the widget a real pointer enters; the
    // grid's viewport below is the same case. The hint must therefore be found for a child of the
    // control that carries it.
    Hover(f->ComboBox1->lineEdit());
    QCOMPARE(panel0(), std::string("Search from"));
    Hover(f->ToolbarButton971);
    QCOMPARE(panel0(), std::string("Begin search"));
    Hover(f->AdvStringGrid1->viewport());
    QCOMPARE(panel0(), std::string());
    Hover(f->Edit3);
    QCOMPARE(panel0(), std::string("Find in file"));
    Hover(f->Label1);  // the panel and its labels have no hint
    QCOMPARE(panel0(), std::string());
    Hover(f->hhALed2);
    QCOMPARE(panel0(), std::string("Status Indicators"));
    Hover(f->AdvStatusBar1);
    QCOMPARE(panel0(), std::string("Status bar"));
    // Buttons of the other windows show their hints there too.
    Hover(Form2->ToolbarButton971);
    QCOMPARE(panel0(), std::string("Close "));
    Hover(Form3->BitBtn1);
    QCOMPARE(panel0(), std::string("Close"));
    // Makes "Status bar" the current hint, so that the second hover over the bar below brings no
    // change of hint.
    Hover(f->AdvStatusBar1);
    QCOMPARE(panel0(), std::string("Status bar"));

    // Panel 0 is rewritten only when the hint changes: the folder a search
    // showed stays while the pointer moves within the same hint.
    f->AdvStatusBar1->SetPanelText(0, "T:\\folder\\");
    Hover(f->AdvStatusBar1);
    QCOMPARE(panel0(), std::string("T:\\folder\\"));

    // Menus: the highlighted item's hint, empty when the menu closes.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // popup() returns at once, unlike exec(), so the panel can be checked while the menu is open.
    // Before an item is highlighted it shows the hint of the menu itself.
    f->Search1->popup(f->mapToGlobal(QPoint(10, 40)));
    QCOMPARE(panel0(), std::string("Search"));
    f->Search1->setActiveAction(f->Close1);
    QCOMPARE(panel0(), std::string("Close program"));
    f->Search1->hide();
    // Lets the closing of the menu be handled fully before the panel is expected to be empty.
    QCoreApplication::processEvents();
    QCOMPARE(panel0(), std::string());
    f->Export1->popup(f->mapToGlobal(QPoint(10, 40)));
    f->Export1->setActiveAction(f->ExporttoCSV1);
    QCOMPARE(panel0(), std::string("Export to Excel Comma Separated &Value File"));
    f->Export1->hide();
}

void tst_MainWindow::tooltipsOnlyWhereAsked()
{
    Make();
    TForm1 *f = Form1;
    // These fields carry their hint only as a status tip: it reaches the status bar but no tooltip
    // pops up over the field.
    for (QWidget *w : std::initializer_list<QWidget *>{f->ComboBox1, f->ComboBox2, f->Edit3}) {
        QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
        QVERIFY(!w->statusTip().isEmpty());
    }
    for (QWidget *w : std::initializer_list<QWidget *>{f->SpeedButton1, f->BitBtn1, f->BitBtn2,
                                                       f->AdvStatusBar1, f->hhALed1, f->hhALed2}) {
        QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(f->SpeedButton1->toolTip(), QStringLiteral("Select folder"));
    QCOMPARE(f->BitBtn1->toolTip(), QStringLiteral("Change data for size filter"));
    QVERIFY(f->BitBtn2->toolTip().contains(QStringLiteral("date filter")));
    QCOMPARE(f->hhALed1->toolTip(), QStringLiteral("Status Indicators"));
}

void tst_MainWindow::routing()
{
    Make();
    TForm1 *f = Form1;
    f->SetFolderLocation(m_tree->Win(""));  // a run of the tree, not of C:
    // Button3 is hidden but is where a search starts: the menu item and the toolbar button both
    // end in its click. The same spy serves both, so the count goes from 1 to 2.
    QSignalSpy search(f->Button3, &QPushButton::clicked);
    f->Search2->trigger();
    QCOMPARE(search.count(), 1);
    f->ToolbarButton971->click();
    QCOMPARE(search.count(), 2);

    // The commands must be enabled first, because a disabled action ignores trigger() and a
    // disabled button ignores click().
    f->SetResultCommandsEnabled(true);
    const std::vector<std::pair<QAction *, QToolButton *>> sorts{{f->byname1, f->ToolbarButton974},
                                                                 {f->byfullpath1, f->ToolbarButton975},
                                                                 {f->Sortbydate1, f->ToolbarButton977}};
    for (const auto &[item, button] : sorts) {
        // A new spy for each pair keeps the counts apart, so 1 means that this item clicked its
        // own button exactly once.
        QSignalSpy clicked(button, &QToolButton::clicked);
        item->trigger();
        QCOMPARE(clicked.count(), 1);
    }
    // The menu item has exactly the button's effect, direction flip included.
    QCOMPARE(f->AdvStringGrid1->SortDirection(), TAdvStringGrid::sdDescending);
    f->SetResultCommandsEnabled(false);
    for (const auto &[item, button] : sorts) {
        QVERIFY(!item->isEnabled() && !button->isEnabled());
    }
}

void tst_MainWindow::helpAndAboutOpenTheSameWindows()
{
    Make();
    TForm1 *f = Form1;
    f->show();
    // The casts bring both sides to QWidget *, since QCOMPARE needs the same type on each side.
    // The menu item and the toolbar button must open the very same form object.
    QCOMPARE(ModalOpenedBy([f] { f->Help2->trigger(); }), static_cast<QWidget *>(Form4));
    QCOMPARE(ModalOpenedBy([f] { f->ToolbarButton976->click(); }), static_cast<QWidget *>(Form4));
    QCOMPARE(ModalOpenedBy([f] { f->About1->trigger(); }), static_cast<QWidget *>(Form3));
    QCOMPARE(ModalOpenedBy([f] { f->ToolbarButton978->click(); }), static_cast<QWidget *>(Form3));
    QVERIFY(f->isVisible());
}

void tst_MainWindow::keysForHelpAndTheFolderPicker()
{
    Make();
    TForm1 *f = Form1;
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // F1 opens Help from wherever the focus is in the window.
    for (QWidget *focus : std::initializer_list<QWidget *>{f->Edit3, f->ComboBox1->lineEdit(), f->ComboBox2}) {
        // Shortcuts work only in the active window, and the Help window of the previous pass took
        // the activation away, so it is claimed again in each pass.
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        focus->setFocus();
        QCOMPARE(ModalOpenedBy([focus] { QTest::keyClick(focus, Qt::Key_F1); }), static_cast<QWidget *>(Form4));
    }
    QCOMPARE(f->Help2->shortcut(), QKeySequence(Qt::Key_F1));

    // Ctrl+B opens the folder picker, as the folder button (which takes no
    // focus) does; the key is named in Help.
    int asked = 0;
    const std::string folder = m_tree->Win("");
    // The hook answers in place of the folder dialog, so nothing opens and the test does not
    // block. It refers to locals of this test, so the guard below must remove it however the test
    // ends, including an early return from a failed QCOMPARE.
    Platform::SetBrowseForFolderHook([&] {
        ++asked;
        return folder;
    });
    const auto restore = qScopeGuard([] { Platform::SetBrowseForFolderHook({}); });
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    f->Edit3->setFocus();
    QTest::keyClick(f->Edit3, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(asked, 1);
    QCOMPARE(f->SearchMode, std::string("Folder"));
    // The first two characters are the letter and its colon, so the root of the drive is shown as
    // "T:" without a backslash.
    QCOMPARE(f->LocationText(), folder.substr(0, 2));
    QCOMPARE(f->Edit3->text(), QStringLiteral("search"));  // the key typed nothing
    QVERIFY(HelpTextLines().join(QLatin1Char('\n')).contains(QStringLiteral("Ctrl+B")));
    // No other command of the window answers to these keys.
    int owners = 0;
    // Counts the owners of both keys: one for F1 and one for Ctrl+B make 2. If two active commands
    // shared a key, Qt would treat it as ambiguous and trigger neither.
    for (QAction *a : f->findChildren<QAction *>()) {
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_B) || a->shortcut() == QKeySequence(Qt::Key_F1)) {
            ++owners;
        }
    }
    QCOMPARE(owners, 2);
}

void tst_MainWindow::enterStartsSearch()
{
    Make();
    TForm1 *f = Form1;
    // The file fits the start values: its name matches "*.txt" and its text contains "search", so
    // no other field has to be filled in.
    QVERIFY(m_tree->File("a.txt", "search me"));
    // The location "T:" together with the mode "Folder" keeps the search inside the tree.
    f->SetLocationText(m_tree->Win("").substr(0, 2));
    f->SearchMode = "Folder";
    for (QWidget *box : std::initializer_list<QWidget *>{f->Edit3, f->ComboBox2, f->ComboBox1}) {
        QSignalSpy search(f->Button3, &QPushButton::clicked);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(search.count(), 1);
        // Stays at 1 in all three passes instead of rising to 2 and 3, so each search must start
        // its count anew.
        QCOMPARE(f->FoundCount, 1);
    }
    QVERIFY(f->Panel3->isHidden());
}

void tst_MainWindow::typedLocationIsNoChoice()
{
    Make();
    TForm1 *f = Form1;
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QApplication::setActiveWindow(f);
    f->ComboBox1->lineEdit()->setFocus();
    // The text is exactly that of a list entry, but setEditText does not send activated. This
    // tells typing from choosing: the window must not react to the text alone.
    f->ComboBox1->setEditText(QStringLiteral("Selected drive for search"));
    f->Edit3->setFocus();  // leaving the box
    QCoreApplication::processEvents();
    QVERIFY(f->Panel3->isHidden());
    QCOMPARE(f->SearchMode, std::string("Disk"));
    // The typed text stays in the box, while the mode and the drive letter keep their start
    // values.
    QCOMPARE(f->LocationText(), std::string("Selected drive for search"));
    QCOMPARE(f->Memo1->Lines(), std::vector<std::string>{"c"});
}

void tst_MainWindow::closeCommands()
{
    Make();
    TForm1 *f = Form1;
    // Closing hides the form without destroying it, so the same object is shown again for the next
    // way. Ways 0, 1 and 2 are the key, the menu item and the toolbar button; the number is the
    // message of a failed check.
    for (int way = 0; way < 3; ++way) {
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The Alt+X shortcut needs an active window, so the test waits for that before sending the
        // key.
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        switch (way) {
        case 0: QTest::keyClick(f, Qt::Key_X, Qt::AltModifier); break;
        case 1: f->Close1->trigger(); break;
        default: f->ToolbarButton979->click(); break;
        }
        QCoreApplication::processEvents();
        QVERIFY2(!f->isVisible(), qPrintable(QString::number(way)));
    }
}

// Supplies main() and the application object. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
