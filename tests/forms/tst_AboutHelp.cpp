/*
 * Checks the Help and About windows, the icons and the desktop entry against fixed expected
 * values. The help text is compared twice over: its designed part with the table below, and the
 * memo as a whole with HelpTextLines(). The window tests build their own form, so no form state
 * passes from one test to the next. Pixel positions are compared exactly, so a layout change has
 * to be made here as well.
 */
#include "controls/RxGradientCaption.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

namespace {

// The help text as the Help window must show it, one entry per line.
const char *const kHelpLines[] = {
    "Travilo v1.0",
    "",
    "",
    "Travilo is used to facilitate to allocation of files on your system with specific string.",
    "",
    "",
    "Menu commands:",
    "     Search",
    "        Search - Select this command to begin searching",
    "        Close - Exit programs",
    "     Sort",
    "        Sort by name - sort listview by name",
    "        Sort by fullpath - sort listview by fullpath",
    "        Sort by date - sort listview by date",
    "     Export ",
    "        Export to text files - Exports result od serching(data grid) to text file( *.txt)",
    "        Export to HTML files - Exports result od serching(data grid) to HTML file( *.htm)",
    "        Export to Excel Comma Separated Value File - Exports result od serching(data grid) to CSV file( *.csv) ",
    "     Help",
    "        Help - this screen",
    "        About - About program",
    "",
    "",
    "Toolbar :",
    "     The Toolbar is a row of buttons at the top of the main window which represent ",
    "     application commands. ",
    "     Clicking one of the buttons is a quick alternative to choosing a command from the menu. ",
    "     Buttons on the toolbar activate and deactivate according to the state of the application.",
    "",
    "      By pausing the mouse over a button it will display a tool tip with the name of the command.",
    "",
    "",
    "Searching control panel:",
    "        Search From\t\tWhere to start the search from.",
    "        Search For\t\tWhich type of files to search for.",
    "        Find In File\t\tWhat text to find in the file.",
    "        Size Is\t\t\tUsed to narrow the search results by file size.",
    "        Date Is\t\t\tUsed to narrow the search results by file date.",
    "",
    "",
    "List view:",
    "        The List View control is used to display the current project entries. ",
    "        Each entry consist of the Name, Path, Size, and Date of a file. ",
    "        The list view control also contains the Speed Menu that provides easy access ",
    "        to many of the Travilo menu commands.",
    "",
    "",
    "Speed menu:",
    "        Open - Open file with associate program.",
    "        Copy file - Copy file to specific location.",
    "        View - View file with Travilo viewer where is found word colored in red.",
    "",
    "",
    "Status bar:",
    "         The Status Bar is a row of controls at the bottom of the main window which ",
    "         are used to display the progress of the search, as well as the results of the search. ",
    "         Below is a description of each control along with what they represent.",
    "",
    "          Status:",
    "           The first control displays the status of the search operation while searching. ",
    "           Once the search is completed it will display the number of matching entries found along with their total ",
    "            size.",
    "          Elapse Timer:",
    "           The second control displays how many seconds it took to perform the last search. ",
    "           This is an important control as it can help you to determine which options you can select to ",
    "           make the search as fast as possible.",
    "          Status Indicators:",
    "           The last control displays when Travilo is working and when Travilo is at idle. When the little ",
    "           red light is on you should not attempt to perform any tasks other than indicated.",
    "",
    "",
    "Technical support:",
    "       If you're experiencing problems with Travilo, or perhapes you have any suggestion to improve its ",
    "       flexibility, you can contact me using one of the methods below:",
    "",
    "\tIn Writing:",
    "\tThrough the issue tracker of the Travilo project.",
    "",
    "        E-mail:",
    "        Report problems through the project's issue tracker.",
    "",
};

} // namespace

// Qt Test runs the private slots as tests. The one ending in _data is not a test itself: it
// supplies the rows for the slot with the same name before the ending.
class tst_AboutHelp : public QObject
{
    Q_OBJECT

private slots:
    void helpTextLineByLine();
    void helpNamesTheKeys();
    void helpMemoReadOnlyWrapping();
    void helpWindowLayoutAndClose();
    void aboutLayout();
    void aboutEnterCloses();
    void pictures_data();
    void pictures();
    void desktopEntry();
};

void tst_AboutHelp::helpTextLineByLine()
{
    TForm4 form;
    QTextDocument *doc = form.Memo1->document();
    // Ties the table's length to the 81 used as a bound below and as the start of the key list in
    // helpNamesTheKeys. Adding or dropping a designed line means changing all of them together.
    QCOMPARE(int(std::size(kHelpLines)), 81);
    // The designed text first, line by line; the keys follow it.
    QVERIFY(doc->blockCount() > 81);
    QTextBlock block = doc->firstBlock();
    for (int i = 0; i < 81; ++i, block = block.next()) {
        QVERIFY2(block.isValid(), qPrintable(QStringLiteral("line %1").arg(i + 1)));
        QCOMPARE(block.text(), QString::fromUtf8(kHelpLines[i]));
    }
    QVERIFY(HelpTextLines().size() > 81);
    // Indexes start at 0, so entry 81 is the 82nd line, the first one after the designed text. The
    // size check before it keeps at() within range.
    QCOMPARE(HelpTextLines().at(81), QStringLiteral("Keys:"));
}

void tst_AboutHelp::helpNamesTheKeys()
{
    // After the designed text, every key a keyboard user needs is named.
    const QStringList keys = HelpTextLines().mid(81);
    // The lines are joined so that a key or phrase may stand on whichever line after the designed
    // text; their order and layout stay free.
    const QString text = keys.join(QLatin1Char('\n'));
    for (const char *key : {"Enter", "Esc", "F1", "F3", "Shift+F3", "Shift+F10", "context-menu key",
                            "Ctrl+B", "Alt+X"}) {
        QVERIFY2(text.contains(QString::fromLatin1(key)), key);
    }
    QVERIFY(text.contains(QStringLiteral("stop")));
    QVERIFY(text.contains(QStringLiteral("open the highlighted file")));
}

void tst_AboutHelp::helpMemoReadOnlyWrapping()
{
    TForm4 form;
    QPlainTextEdit *memo = form.Memo1;
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Keys are sent to the memo itself. If it accepted input, the word would show up in the text
    // and the comparison that follows would fail.
    QTest::keyClicks(memo, QStringLiteral("typed"));
    QCOMPARE(memo->toPlainText(), HelpTextLines().join(QLatin1Char('\n')));
    // Line 18 is longer than the memo is wide: it wraps.
    const QTextBlock line18 = memo->document()->findBlockByNumber(17);
    // Blocks are numbered from 0, so 17 is the CSV export entry of the table. The count is of
    // laid-out lines inside that one block, which is why the window has to be exposed first.
    QVERIFY(line18.layout()->lineCount() > 1);
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
}

void tst_AboutHelp::helpWindowLayoutAndClose()
{
    TForm4 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Help"));
    QCOMPARE(form.pos(), QPoint(200, 63));
    QCOMPARE(form.size(), QSize(544, 534));
    QVERIFY(form.RxGradientCaption1 != nullptr);
    // Different limits mean the user can resize this window, unlike About, where aboutLayout
    // expects them to be equal.
    QVERIFY(form.minimumSize() != form.maximumSize());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Memo1->height(), 457);
    QCOMPARE(form.Memo1->width(), form.width());
    QCOMPARE(form.Memo1->mapTo(&form, QPoint(0, 0)), form.ClientArea->mapTo(&form, QPoint(0, 0)));
    QCOMPARE(form.Button1->text(), QStringLiteral("Close"));
    QCOMPARE(form.Button1->size(), QSize(75, 25));
    // Measured from ClientArea, so the height of the caption strip does not enter into it. The
    // memo starts at the client origin and is 457 high, which leaves 15 pixels above the button at
    // 472.
    QCOMPARE(form.Button1->mapTo(form.ClientArea, QPoint(0, 0)), QPoint(232, 472));
    form.resize(700, 600);  // the memo follows the width, the button stays
    // The new width may only arrive once events are processed, so the check is retried instead of
    // made once.
    QTRY_COMPARE(form.Memo1->width(), 700);
    QCOMPARE(form.Button1->mapTo(form.ClientArea, QPoint(0, 0)), QPoint(232, 472));
    form.Button1->click();
    QVERIFY(!form.isVisible());
}

void tst_AboutHelp::aboutLayout()
{
    TForm3 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("About"));
    QCOMPARE(form.pos(), QPoint(289, 131));
    QVERIFY(form.RxGradientCaption1 != nullptr);
    QCOMPARE(form.minimumSize(), form.maximumSize());  // fixed size
    QCOMPARE(form.ClientArea->size(), QSize(332, 254));
    QCOMPARE(form.width(), 332);
    // The caption strip takes its height on top of the client area: a strip 20 pixels high would
    // give a window of 274.
    QCOMPARE(form.height(), 254 + form.RxGradientCaption1->height());
    QCOMPARE(form.Image1->geometry(), QRect(16, 24, 49, 49));
    QVERIFY(!form.Image1->pixmap().isNull());
    QCOMPARE(form.Label1->text(), QStringLiteral("Travilo"));
    QCOMPARE(form.Label1->pos(), QPoint(136, 24));
    QCOMPARE(form.Label4->text(), QStringLiteral("Version v1.0"));
    QCOMPARE(form.Label4->pos(), QPoint(136, 40));
    // The licence, in the free room between the version and the rule: it
    // touches none of the designed controls and fits the window.
    QVERIFY(form.Label5->text().contains(QStringLiteral("GNU GPL 3 or later")));
    QVERIFY(form.ClientArea->rect().contains(form.Label5->geometry()));
    for (QWidget *w : std::initializer_list<QWidget *>{form.Image1, form.Label1, form.Label4, form.Bevel1,
                                                       form.BitBtn1}) {
        // geometry() is relative to a widget's parent, so this comparison means something only
        // while these controls share one parent with Label5. The failing control is named by its
        // object name.
        QVERIFY2(!w->geometry().intersects(form.Label5->geometry()), qPrintable(w->objectName()));
    }
    QCOMPARE(form.Bevel1->geometry(), QRect(56, 136, 257, 17));
    QCOMPARE(form.BitBtn1->text(), QStringLiteral("Close"));
    QCOMPARE(form.BitBtn1->geometry(), QRect(136, 192, 75, 25));
    QCOMPARE(form.BitBtn1->toolTip(), QStringLiteral("Close"));
    // In a Qt dialog the Enter key presses the default button; aboutEnterCloses checks the effect.
    QVERIFY(form.BitBtn1->isDefault());
    QVERIFY(!form.BitBtn1->icon().isNull());
}

void tst_AboutHelp::aboutEnterCloses()
{
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
    // tried. The form is built anew for each, because the first key has already closed the
    // previous one.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        TForm3 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.isVisible());
        QTest::keyClick(&form, key);
        QVERIFY(!form.isVisible());
    }
}

void tst_AboutHelp::pictures_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"binoculars", "sort_name", "folder_tree", "folder_tree_disabled",
                             "calendar", "help", "info", "info_disabled", "exit", "exit_disabled",
                             "open_folder", "butterfly", "check", "travilo", "stop"}) {
        // The row carries the icon's name, so a failure report says which picture is at fault. A
        // new icon is covered once its name is added to this list.
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void tst_AboutHelp::pictures()
{
    QFETCH(QString, name);
    const QIcon icon(QStringLiteral(":/icons/%1.svg").arg(name));
    // An icon can be non-null and still draw nothing, so this check alone is not enough and the
    // painted pixels are counted below.
    QVERIFY(!icon.isNull());
    for (const int side : {16, 32}) {  // plain and at scale 2
        // The loops use the image's own size, as pixmap() need not return exactly the size asked
        // for.
        const QImage img = icon.pixmap(QSize(side, side)).toImage();
        QVERIFY(!img.isNull());
        int painted = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                // A pixel counts as painted when it is not fully transparent, whatever its colour.
                painted += qAlpha(img.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        // More than a tenth of the picture must be painted. With integer division a 16 by 16 image
        // has 256 pixels and a limit of 25, so 26 pass; at 32 by 32 the limit is 102 and 103 pass.
        QVERIFY2(painted > img.width() * img.height() / 10,
                 qPrintable(QStringLiteral("%1 px painted").arg(painted)));
    }
}

void tst_AboutHelp::desktopEntry()
{
    // The path is put together at compile time from the source directory macro, so the test needs
    // the source tree at run time.
    QFile file(QStringLiteral(TRAVILO_SOURCE_DIR "/resources/travilo.desktop"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("[Desktop Entry]"));
    for (const char *entry : {"Name=Travilo", "Exec=travilo %f", "Icon=travilo", "Type=Application",
                              "Categories=Utility;FileTools;"}) {
        // contains() on a string list compares whole entries, so the line must match exactly;
        // extra text or a carriage return at its end makes it fail.
        QVERIFY2(lines.contains(QString::fromLatin1(entry)), entry);
    }
    QVERIFY(QFile::exists(QStringLiteral(TRAVILO_SOURCE_DIR "/resources/icons/travilo.svg")));
}

// Supplies main() with the application object that the widgets in these tests need before they can
// be created.
QTEST_MAIN(tst_AboutHelp)
#include "tst_AboutHelp.moc"
