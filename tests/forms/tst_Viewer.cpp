/*
 * Loads files into the viewer form and checks the shown text, the red marks, the selection, the
 * caption and the messages. The form pulls its path and find text through two callbacks that
 * return m_path and m_find, so a test sets these first and then starts a fill. A fill starts in
 * one of two ways: View() calls FormActivate() directly and has finished when it returns, while
 * show() queues it, so those tests wait with QTRY macros. Messages land in m_messages through a
 * hook instead of opening a box. Positions count UTF-16 units of the shown text, not bytes of the
 * file.
 */
#include "TempTree.h"

#include "controls/TextView.h"
#include "forms/Unit2.h"
#include "platform/Application.h"
#include "platform/Text.h"
#include "search/MapTextfile.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// One message caught by the hook. The kind tells an error box shown by the form ("error") from an
// exception that escaped the handler ("exception").
struct Message {
    std::string kind, title, text;
};

const QColor kRed(255, 0, 0);

// Format a character of the view is drawn with.
QTextCharFormat FormatAt(TextView *view, int pos)
{
    return view->FormatAt(pos);
}

// Checks that a foreground is set at all before reading its colour, so text with the default
// format counts as not red.
bool IsRedAt(TextView *view, int pos)
{
    const QTextCharFormat f = FormatAt(view, pos);
    return f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().color() == kRed;
}

// A loaded file that would freeze a view that lays out everything at once
// must open well within this; it guards against hangs, it does not time.
constexpr qint64 kHangGuardMs = 60000;

} // namespace

class tst_Viewer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowLayout();
    void marksOccurrences_data();
    void marksOccurrences();
    void notFoundShowsOneErrorBoxAndKeepsFile();
    void emptyFindText_data();
    void emptyFindText();
    void secondFileReplacesFirst();
    void unopenableKeepsPreviousContent_data();
    void unopenableKeepsPreviousContent();
    void oddFileNames_data();
    void oddFileNames();
    void richTextKeepsFormattingAndIsMarked();
    void textThatIsNotUtf8();
    void longWrappedLineSelectsExactly();
    void showingRunsFormActivateOnce();
    void nextAndPreviousMark();
    void popupMenu();
    void searchAndViewerAgree_data();
    void searchAndViewerAgree();
    void controlBytesStayVisible();
    void hostileShapesOpen_data();
    void hostileShapesOpen();
    void closingWhileLoadingStops();
    void bigFilesOfLineEnds_data();
    void bigFilesOfLineEnds();
    void closingStopsAPlainLoad();
    void anotherFileWhileLoadingWins();

private:
    void View(const std::string &winPath, const std::string &find);

    // The form is declared after the tree and so is destroyed before it, the same order cleanup()
    // uses.
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TForm2> m_form;
    std::vector<Message> m_messages;
    // Read by the form's callbacks whenever a fill runs, not when the window is shown. Changing
    // them between two fills is how a test switches files.
    std::string m_path;
    std::string m_find;
};

// The hook and both callbacks capture this and are set before any fill, so a message from the
// first load is already caught. The tree stands for drive C, which leaves other letters, such as
// Q, unknown.
void tst_Viewer::init()
{
    m_tree = std::make_unique<TempTree>('C');
    QVERIFY(m_tree->IsValid());
    m_messages.clear();
    Platform::SetMessageHook([this](const std::string &kind, const std::string &title,
                                    const std::string &text) {
        m_messages.push_back({kind, title, text});
    });
    m_form = std::make_unique<TForm2>();
    m_form->GetSelectedPath = [this] { return m_path; };
    m_form->GetFindText = [this] { return m_find; };
}

// The form goes first, while the hook and the files still exist; then the hook is removed, since
// it holds a pointer to this test object.
void tst_Viewer::cleanup()
{
    m_form.reset();
    Platform::SetMessageHook({});
    m_tree.reset();
}

// As the main window's View command does it, minus the window: errors go to
// the error box.
void tst_Viewer::View(const std::string &winPath, const std::string &find)
{
    // Both fields must be set before FormActivate(), which asks for them through the callbacks.
    // RunHandler() turns an exception from it into a message, so a failed load is checked through
    // m_messages and not with a catch.
    m_path = winPath;
    m_find = find;
    Platform::RunHandler([this] { m_form->FormActivate(); });
}

void tst_Viewer::windowLayout()
{
    TForm2 &f = *m_form;
    QCOMPARE(f.pos(), QPoint(12, 26));
    QCOMPARE(f.size(), QSize(750, 563));
    QVERIFY(f.isModal());
    QVERIFY(f.minimumSize() != f.maximumSize());  // resizable
    QVERIFY(f.RxGradientCaption1 != nullptr);
    QCOMPARE(f.Dock971->height(), 26);
    QCOMPARE(f.ToolbarButton971->size(), QSize(23, 22));
    // The blank at the end of the tooltip is part of the expected text.
    QCOMPARE(f.ToolbarButton971->toolTip(), QStringLiteral("Close "));
    const QIcon icon = f.ToolbarButton971->icon();
    const QImage normal = icon.pixmap(QSize(16, 16), QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    QVERIFY(!normal.isNull());
    QVERIFY(!disabled.isNull());
    QVERIFY(normal != disabled);  // a picture of its own for the disabled state
    QVERIFY(f.RichEdit1->isReadOnly());
    QCOMPARE(f.RichEdit1->font().pixelSize(), 9);
    QCOMPARE(f.RichEdit1->font().families().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(f.RichEdit1->palette().color(QPalette::Text), QColor(Qt::black));
}

// Expected positions are indexes into the text as shown, after decoding and after a CR LF has
// become one character. Marks run left to right without overlap.
void tst_Viewer::marksOccurrences_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("find");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("three times")
        << QByteArray("a search, b search\nc search.") << QByteArray("search")
        << QList<int>{2, 12, 21};
    // Matching is case-sensitive: the word at 0 begins with a capital, so only the one at 12
    // counts.
    QTest::newRow("capital letter stays black")
        << QByteArray("Search then search") << QByteArray("search") << QList<int>{12};
    QTest::newRow("two letters in four: 0 and 2")
        << QByteArray("aaaa") << QByteArray("aa") << QList<int>{0, 2};
    // The first match takes 0 and 1, the second 2 and 3; the single letter left at 4 is too short
    // for a third.
    QTest::newRow("odd run: no overlap")
        << QByteArray("aaaaa") << QByteArray("aa") << QList<int>{0, 2};
    // Shown as x, one line end, then search at 2 to 7, two line ends at 8 and 9, and search at 10.
    // Counting CR and LF apart would give 3 and 13.
    QTest::newRow("crlf line ends count once")
        << QByteArray("x\r\nsearch\r\n\r\nsearch") << QByteArray("search") << QList<int>{2, 10};
    // Tab, é, tab, euro sign and blank are five characters but eight bytes, so a byte offset would
    // put the mark at 8 instead of 5.
    QTest::newRow("tabs and non-ascii before")
        << QByteArray("\t\xC3\xA9\t\xE2\x82\xAC search") << QByteArray("search") << QList<int>{5};
    // The emoji lies outside the basic plane and takes two UTF-16 units: 0 and 1, then a blank at
    // 2 and the word at 3. The second emoji, at 10 and 11, puts the last mark at 12.
    QTest::newRow("surrogate pair before")
        << QByteArray("\xF0\x9F\x98\x80 search \xF0\x9F\x98\x80search")
        << QByteArray("search") << QList<int>{3, 12};
    QTest::newRow("non-ascii find text")
        << QByteArray("caf\xC3\xA9 and caf\xC3\xA9") << QByteArray("caf\xC3\xA9")
        << QList<int>{0, 9};
    QTest::newRow("utf-8 byte-order mark dropped")
        << QByteArray("\xEF\xBB\xBFsearch") << QByteArray("search") << QList<int>{0};
    // The length is given because the text holds NUL bytes: two for the byte-order mark and two
    // for each of the six letters make 14. The find text is not UTF-16, so it can match only after
    // decoding.
    QTest::newRow("utf-16 with byte-order mark")
        << QByteArray("\xFF\xFEs\0e\0a\0r\0c\0h\0", 14) << QByteArray("search") << QList<int>{0};
    // The part starting at 4 has two blanks between its letters and does not match, so blanks are
    // compared exactly.
    QTest::newRow("find text with blank")
        << QByteArray("a b a  b a b") << QByteArray("a b") << QList<int>{0, 9};
}

void tst_Viewer::marksOccurrences()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, find);
    QFETCH(QList<int>, expected);
    QVERIFY(m_tree->File("view.txt", content.toStdString()));
    View(m_tree->Win("view.txt"), find.toStdString());

    // The conditional keeps front() from being called on an empty vector when there is no message.
    QVERIFY2(m_messages.empty(), m_messages.empty() ? "" : m_messages.front().text.c_str());
    const std::vector<int> marks = m_form->MarkedPositions();
    QCOMPARE(QList<int>(marks.begin(), marks.end()), expected);

    TextView *doc = m_form->RichEdit1;
    const QString t = QString::fromUtf8(find);
    const QString shown = doc->toPlainText();
    // Red exactly on the marked characters, black everywhere else.
    for (int pos = 0; pos < shown.size(); ++pos) {
        bool inside = false;
        for (const int m : expected) {
            inside = inside || (pos >= m && pos < m + t.size());
        }
        // Checks both directions: a marked character that is not red fails, and so does a red one
        // outside the marks.
        QVERIFY2(IsRedAt(doc, pos) == inside, qPrintable(QStringLiteral("position %1").arg(pos)));
    }
    for (const int m : expected) {
        QCOMPARE(shown.mid(m, t.size()), t);
    }
    // The first occurrence is selected.
    QCOMPARE(doc->SelectionStart(), expected.front());
    QCOMPARE(doc->SelectionEnd(), expected.front() + int(t.size()));
    QCOMPARE(doc->SelectedText(), t);
    QCOMPARE(m_form->windowTitle(),
             QStringLiteral("Viewer   ") + Platform::ToQString(m_tree->Win("view.txt")));
    QVERIFY(m_form->RichEdit1->isReadOnly());
    QCOMPARE(doc->font().pixelSize(), 9);
    // Tab stops are half an inch apart at the view's logical resolution, for example 48 pixels at
    // 96 dpi.
    QCOMPARE(doc->TabStopDistance(), m_form->RichEdit1->logicalDpiX() / 2.0);
}

void tst_Viewer::notFoundShowsOneErrorBoxAndKeepsFile()
{
    QVERIFY(m_tree->File("a.txt", "nothing to see here\n"));
    m_path = m_tree->Win("a.txt");
    m_find = "search";
    m_form->show();  // runs the routine once the window is up
    // show() only queues the fill, so the message has to be waited for.
    QTRY_COMPARE(m_messages.size(), size_t(1));
    QCOMPARE(m_messages[0].kind, std::string("error"));
    QCOMPARE(m_messages[0].title, std::string("Error"));
    QCOMPARE(m_messages[0].text, std::string("Could not find \"search\" in Memo1."));
    QCOMPARE(m_form->RichEdit1->toPlainText(), QStringLiteral("nothing to see here\n"));
    QVERIFY(m_form->MarkedPositions().empty());
    QVERIFY(!m_form->RichEdit1->HasSelection());
    QVERIFY(m_form->isVisible());
    // Gives a second, unwanted run time to happen; without the wait, the count below would pass
    // before such a run could add its message.
    QTest::qWait(50);
    QCOMPARE(m_messages.size(), size_t(1));  // the routine did not run again
}

void tst_Viewer::emptyFindText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("abc search") << QStringLiteral("abc search");
    // The literal is split because a is a hex digit and would otherwise be taken into the \xFE
    // escape. Eight bytes: the byte-order mark and three letters of two bytes each.
    QTest::newRow("utf-16") << QByteArray("\xFF\xFE" "a\0b\0c\0", 8) << QStringLiteral("abc");
    QTest::newRow("rich text") << QByteArray("{\\rtf1\\ansi abc}") << QStringLiteral("abc");
}

void tst_Viewer::emptyFindText()
{
    // After a search by name alone there is nothing to find: the file is
    // shown as it is, unmarked, without a message.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QVERIFY(m_tree->File("before.txt", "search and search"));
    // Leaves two marks behind on purpose, so that marks or red text surviving into the next load
    // are noticed.
    View(m_tree->Win("before.txt"), "search");
    QCOMPARE(m_form->MarkedPositions().size(), size_t(2));
    QVERIFY(m_tree->File("a.txt", bytes.toStdString()));
    View(m_tree->Win("a.txt"), "");
    QVERIFY(m_messages.empty());
    QCOMPARE(m_form->RichEdit1->toPlainText(), shown);
    QVERIFY(m_form->MarkedPositions().empty());
    for (int pos = 0; pos < int(shown.size()); ++pos) {
        QVERIFY(!IsRedAt(m_form->RichEdit1, pos));
    }
    // A text that is there but not found still says so.
    View(m_tree->Win("a.txt"), "absent");
    QCOMPARE(m_messages.size(), size_t(1));
    QCOMPARE(m_messages[0].text, std::string("Could not find \"absent\" in Memo1."));
}

void tst_Viewer::secondFileReplacesFirst()
{
    QVERIFY(m_tree->File("one.txt", "search one search"));
    QVERIFY(m_tree->File("two.txt", "two: the word is here"));
    View(m_tree->Win("one.txt"), "search");
    QCOMPARE(m_form->MarkedPositions().size(), size_t(2));
    View(m_tree->Win("two.txt"), "word");
    QVERIFY(m_messages.empty());
    QCOMPARE(m_form->RichEdit1->toPlainText(), QStringLiteral("two: the word is here"));
    QCOMPARE(m_form->windowTitle(),
             QStringLiteral("Viewer   ") + Platform::ToQString(m_tree->Win("two.txt")));
    TextView *doc = m_form->RichEdit1;
    // The new text has 21 characters with word at 9 to 12. Positions 0 to 5 were red in the first
    // file, so old formatting left in place would show here.
    for (int pos = 0; pos < 21; ++pos) {
        QCOMPARE(IsRedAt(doc, pos), pos >= 9 && pos < 13);
    }
    QCOMPARE(m_form->RichEdit1->SelectedText(), QStringLiteral("word"));
}

void tst_Viewer::unopenableKeepsPreviousContent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("empty path") << "empty";
    QTest::newRow("unknown drive") << "drive";
    QTest::newRow("too big for the view") << "big";
}

void tst_Viewer::unopenableKeepsPreviousContent()
{
    QFETCH(QString, kind);
    QVERIFY(m_tree->File("one.txt", "search here"));
    // Gives the view content, a mark and a selection to keep; the failing load that follows must
    // leave them alone.
    View(m_tree->Win("one.txt"), "search");
    QVERIFY(m_messages.empty());

    std::string path;
    if (kind == "missing") {
        path = m_tree->Win("missing.txt");
    } else if (kind == "fifo") {
        QVERIFY(m_tree->Fifo("pipe"));  // opening it for reading would block
        path = m_tree->Win("pipe");
    } else if (kind == "folder") {
        QVERIFY(m_tree->Dir("sub"));
        path = m_tree->Win("sub");
    } else if (kind == "drive") {
        path = "Q:\\nothing.txt";
    } else if (kind == "big") {
        // 300 MiB by size. The file exists and can be opened, so this one fails with the load
        // message and not with "Cannot open file".
        QVERIFY(m_tree->SizedFile("big.txt", int64_t(300) << 20));  // sparse
        path = m_tree->Win("big.txt");
    }
    // For the kind "empty" no branch above matches, so the path is still empty here and the
    // message ends right after the blank.
    View(path, "search");
    QCOMPARE(m_messages.size(), size_t(1));
    QCOMPARE(m_messages[0].kind, std::string("exception"));
    QCOMPARE(m_messages[0].text,
             kind == "big" ? std::string("Failed to Load Stream") : "Cannot open file " + path);
    // The caption already names the file that failed, while the text and marks below still belong
    // to the earlier one.
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Viewer   ") + Platform::ToQString(path));
    QCOMPARE(m_form->RichEdit1->toPlainText(), QStringLiteral("search here"));
    QVERIFY(IsRedAt(m_form->RichEdit1, 0));
    QCOMPARE(m_form->MarkedPositions(), std::vector<int>{0});
}

void tst_Viewer::oddFileNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("not UTF-8") << QByteArray("caf\xE9.txt");
    // A backslash is a legal character in a Unix file name but the separator in a Windows path, so
    // the mapping made by Win() has to lead back to this very file.
    QTest::newRow("backslash in the name") << QByteArray("back\\slash.txt");
    QTest::newRow("blanks") << QByteArray(" two  blanks .txt");
}

// Names are bytes: the file opens whatever its name, the caption shows it.
void tst_Viewer::oddFileNames()
{
    QFETCH(QByteArray, name);
    QVERIFY(m_tree->File(name.toStdString(), "a search"));
    const std::string path = m_tree->Win(name.toStdString());
    View(path, "search");
    QVERIFY2(m_messages.empty(), m_messages.empty() ? "" : m_messages.front().text.c_str());
    QCOMPARE(m_form->RichEdit1->toPlainText(), QStringLiteral("a search"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Viewer   ") + Platform::ToQString(path));
}

void tst_Viewer::richTextKeepsFormattingAndIsMarked()
{
    // \ansicpg1252 makes \'e9 an é. Of the two blanks after \cf0 one ends the control word and the
    // other is shown, so the text begins "bold green café search", and \par becomes one line end.
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
        "{\\colortbl ;\\red0\\green128\\blue0;}"
        "{\\b bold} \\cf1 green\\cf0  caf\\'e9 search\\par {\\b search}}";
    QVERIFY(m_tree->File("doc.rtf", rtf));
    View(m_tree->Win("doc.rtf"), "search");
    QVERIFY(m_messages.empty());
    TextView *doc = m_form->RichEdit1;
    QCOMPARE(doc->toPlainText(), QStringLiteral("bold green caf\u00e9 search\nsearch"));
    QCOMPARE(FormatAt(doc, 0).fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatAt(doc, 5).foreground().color(), QColor(0, 128, 0));
    // The document's own green is a foreground colour as well, so IsRedAt() must compare the
    // colour and not just find one set.
    QVERIFY(!IsRedAt(doc, 5));
    // The first word starts after bold, green and café with their blanks (4 + 1 + 5 + 1 + 4 + 1 =
    // 16) and ends at 21; the line end is 22 and the bold word starts at 23.
    QCOMPARE(m_form->MarkedPositions(), (std::vector<int>{16, 23}));
    QVERIFY(IsRedAt(doc, 16));
    QVERIFY(IsRedAt(doc, 23));
    QCOMPARE(FormatAt(doc, 23).fontWeight(), int(QFont::Bold));  // red, and still bold
    QVERIFY(!IsRedAt(doc, 15));

    // The accented word is found through the find text's own encoding.
    m_messages.clear();
    // The find text spells é as two UTF-8 bytes, the document as an escape, so they can match only
    // as characters.
    View(m_tree->Win("doc.rtf"), "caf\xC3\xA9");
    QVERIFY(m_messages.empty());
    QCOMPARE(m_form->MarkedPositions(), std::vector<int>{11});
}

void tst_Viewer::textThatIsNotUtf8()
{
    // \xE9 followed by a blank is not valid UTF-8, so the bytes are read as Windows-1252, where
    // \xE9 is é and \x80 the euro sign. Each byte then gives one character, and the word starts at
    // 7.
    QVERIFY(m_tree->File("latin.txt", "caf\xE9 \x80 search"));
    View(m_tree->Win("latin.txt"), "search");
    QVERIFY(m_messages.empty());
    QCOMPARE(m_form->RichEdit1->toPlainText(), QStringLiteral("caf\u00e9 \u20ac search"));
    QCOMPARE(m_form->MarkedPositions(), std::vector<int>{7});
}

void tst_Viewer::longWrappedLineSelectsExactly()
{
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += "filler words that wrap ";
    }
    // The filler is 23 characters long, so 2000 of them make 46000; "the " adds 4 and the word
    // starts at 46004. The text is plain ASCII, so byte and character positions agree.
    const int first = int(text.size()) + 4;
    text += "the search ends here\nsecond search";
    QVERIFY(m_tree->File("long.txt", text));
    m_path = m_tree->Win("long.txt");
    m_find = "search";
    // The window has to be really shown: wrapping and scrolling depend on the width and height of
    // its viewport.
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_COMPARE(m_form->windowTitle(), QStringLiteral("Viewer   ") + Platform::ToQString(m_path));
    QTRY_COMPARE(m_form->MarkedPositions().size(), size_t(2));
    QVERIFY(m_messages.empty());
    TextView *edit = m_form->RichEdit1;
    QCOMPARE(edit->SelectionStart(), first);
    QCOMPARE(edit->SelectedText(), QStringLiteral("search"));
    // The line wrapped, and the selection was scrolled into view.
    QVERIFY(edit->RowsOfLine(0) > 10);
    // Lets pending layout and scroll events run before the scroll bar and cursor are read.
    QCoreApplication::processEvents();
    QVERIFY(edit->verticalScrollBar()->value() > 0);
    QVERIFY(edit->viewport()->rect().contains(edit->cursorRect()));
}

void tst_Viewer::showingRunsFormActivateOnce()
{
    QVERIFY(m_tree->File("a.txt", "search"));
    m_path = m_tree->Win("a.txt");
    m_find = "search";
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_COMPARE(m_form->RichEdit1->toPlainText(), QStringLiteral("search"));
    QCOMPARE(m_form->focusWidget(), m_form->RichEdit1);
    QVERIFY(m_messages.empty());

    // Closed by the toolbar button, and filled again when shown again.
    m_form->ToolbarButton971->click();
    QVERIFY(!m_form->isVisible());
    // The file changes while the window is closed. Showing it again must read it anew, and as
    // "other" lacks the find text, that second fill also leaves exactly one message to count.
    QVERIFY(m_tree->File("a.txt", "other"));
    m_form->show();
    QTRY_COMPARE(m_form->RichEdit1->toPlainText(), QStringLiteral("other"));
    QTRY_COMPARE(m_messages.size(), size_t(1));
    QCoreApplication::processEvents();
    QCOMPARE(m_messages.size(), size_t(1));
    m_form->close();
    QVERIFY(!m_form->isVisible());
}

void tst_Viewer::nextAndPreviousMark()
{
    QVERIFY(m_tree->File("a.txt", "x ab ab ab"));
    View(m_tree->Win("a.txt"), "ab");  // shown below: the same file again
    // The fill has selected the first mark, at 2, so the first step forward goes to 5.
    QCOMPARE(m_form->MarkedPositions(), (std::vector<int>{2, 5, 8}));
    TextView *edit = m_form->RichEdit1;
    const auto selStart = [edit] { return edit->SelectionStart(); };
    m_form->SelectNextMark();
    QCOMPARE(selStart(), 5);
    QCOMPARE(edit->SelectedText(), QStringLiteral("ab"));
    m_form->SelectNextMark();
    QCOMPARE(selStart(), 8);
    m_form->SelectNextMark();  // nothing after the last
    QCOMPARE(selStart(), 8);
    m_form->SelectPreviousMark();
    QCOMPARE(selStart(), 5);
    m_form->SelectPreviousMark();
    // The second step back starts from the first mark and stays there. Stepping stops at both ends
    // and does not wrap round.
    m_form->SelectPreviousMark();
    QCOMPARE(selStart(), 2);

    // Bound to F3 and Shift+F3.
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // The fill queued by show() selects the first mark again. If it ran after the key press, it
    // would undo the step and the check for 5 would fail.
    QTest::qWait(20);  // let the queued fill run before keys arrive
    m_messages.clear();
    QCOMPARE(selStart(), 2);
    QTest::keyClick(edit, Qt::Key_F3);
    QCOMPARE(selStart(), 5);
    QTest::keyClick(edit, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(selStart(), 2);
    QVERIFY(m_messages.empty());
}

void tst_Viewer::popupMenu()
{
    TForm2 &f = *m_form;
    QCOMPARE(f.Cut1->text(), QStringLiteral("Cu&t"));
    QCOMPARE(f.Cut1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QCOMPARE(f.Copy1->text(), QStringLiteral("&Copy"));
    QCOMPARE(f.Copy1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(f.Paste1->text(), QStringLiteral("&Paste"));
    QCOMPARE(f.Paste1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(f.Selectall1->text(), QStringLiteral("Se&lect all"));
    // Select all is the one entry of the menu without a shortcut of its own.
    QVERIFY(f.Selectall1->shortcut().isEmpty());
    QCOMPARE(f.PopupMenu1->actions(), (QList<QAction *>{f.Cut1, f.Copy1, f.Paste1, f.Selectall1}));

    QVERIFY(m_tree->File("a.txt", "one search two"));
    m_path = m_tree->Win("a.txt");
    m_find = "search";
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_COMPARE(f.MarkedPositions().size(), size_t(1));
    f.RichEdit1->setFocus();
    QCOMPARE(f.focusWidget(), f.RichEdit1);

    // Puts a known text on the clipboard first, so the check after Copy proves that it was
    // replaced by the selection, which is the mark made by the fill.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    f.Copy1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("search"));
    // Runs while a mark is still selected, so an editable view would lose the word here.
    f.Cut1->trigger();  // read-only: the text stays
    f.Paste1->trigger();
    QCOMPARE(f.RichEdit1->toPlainText(), QStringLiteral("one search two"));
    f.Selectall1->trigger();
    QCOMPARE(f.RichEdit1->SelectedText(), QStringLiteral("one search two"));
    QVERIFY(m_messages.empty());
}

void tst_Viewer::searchAndViewerAgree_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("find");
    QTest::addColumn<QString>("shownMark");  // what every mark shows

    const QString cafe = QStringLiteral("caf\u00e9");
    QTest::newRow("pure utf-8")
        << QByteArray("caf\xC3\xA9 au lait, caf\xC3\xA9") << QByteArray("caf\xC3\xA9") << cafe;
    // One byte that is not UTF-8 must not turn the rest into Latin-1: the é before and after it
    // still shows as one character.
    QTest::newRow("utf-8 with a stray byte")
        << QByteArray("caf\xC3\xA9 \xFF caf\xC3\xA9!") << QByteArray("caf\xC3\xA9") << cafe;
    QTest::newRow("latin-1 text, latin-1 find text")
        << QByteArray("caf\xE9 or caf\xE9") << QByteArray("caf\xE9") << cafe;
    // The search compares bytes, and C3 A9 does not occur in this file, so it finds nothing. The
    // viewer must then mark nothing either, although the shown text reads the same as the find
    // text; shownMark is not used in this row.
    QTest::newRow("latin-1 text, utf-8 find text")
        << QByteArray("caf\xE9 or caf\xE9") << QByteArray("caf\xC3\xA9") << cafe;
    // The length of 21 is needed because the literal holds NUL bytes and would otherwise end at
    // the first one.
    QTest::newRow("binary with NULs")
        << QByteArray("\0\0search\0\x01\xFFsearch\0\xC3\xA9\0", 21) << QByteArray("search")
        << QStringLiteral("search");
    QTest::newRow("binary, non-ascii find text")
        << QByteArray("\0\x02\xC3\xA9\0\xFE\xC3\xA9\x80", 9) << QByteArray("\xC3\xA9")
        << QStringLiteral("\u00e9");
    QTest::newRow("cr lf")
        << QByteArray("a\r\nsearch\r\n\r\nsearch\r\n") << QByteArray("search")
        << QStringLiteral("search");
    QTest::newRow("lone cr")
        << QByteArray("a\rsearch\r\rb search") << QByteArray("search") << QStringLiteral("search");
    // Lead bytes whose sequence is never completed stand right before the word. Decoding must give
    // up on them without swallowing the s.
    QTest::newRow("stray lead byte just before")
        << QByteArray("\xC3search \xE2\x82search") << QByteArray("search") << QStringLiteral("search");
    QTest::newRow("runs do not overlap")
        << QByteArray("aaaaa") << QByteArray("aa") << QStringLiteral("aa");
    // E9 80 80 is one character, U+9000. The find text matches its first byte alone, and as half a
    // character cannot be shown, the mark covers the whole of it.
    QTest::newRow("a find byte that begins a longer sequence")
        << QByteArray("\xE9\x80\x80 x \xE9\x80\x80") << QByteArray("\xE9")
        << QStringLiteral("\u9000");
    // An empty shownMark, since no mark is expected and a message is.
    QTest::newRow("not there")
        << QByteArray("nothing \xFF here") << QByteArray("search") << QString();
}

// Every occurrence the content search finds is marked, and only those.
void tst_Viewer::searchAndViewerAgree()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, find);
    QFETCH(QString, shownMark);
    // Built with explicit sizes so that NUL bytes inside the content survive.
    const std::string bytes(content.constData(), size_t(content.size()));
    const std::string needle(find.constData(), size_t(find.size()));
    QVERIFY(m_tree->File("file.bin", bytes));
    const std::string path = m_tree->Win("file.bin");
    View(path, needle);

    // An independent count taken on the raw bytes, moving on by the whole find text after each
    // hit. In "aaaaa" with "aa" it gives 2, the same rule the marks follow.
    size_t found = 0;
    for (size_t at = bytes.find(needle); at != std::string::npos;
         at = bytes.find(needle, at + needle.size())) {
        ++found;
    }
    QCOMPARE(FileContainsText(path, needle), found > 0);
    TextView *view = m_form->RichEdit1;
    const std::vector<int> &marks = m_form->MarkedPositions();
    QCOMPARE(marks.size(), found);
    for (size_t i = 0; i < marks.size(); ++i) {
        // The end comes from the view, because a mark can be longer or shorter in characters than
        // the find text is in bytes: café is five bytes but four characters.
        const int end = view->MarkEnd(i);
        QCOMPARE(view->Text().mid(marks[i], end - marks[i]), shownMark);
        for (int pos = marks[i]; pos < end; ++pos) {
            QVERIFY(IsRedAt(view, pos));
        }
    }
    if (found == 0) {
        QCOMPARE(m_messages.size(), size_t(1));
    } else {
        QVERIFY(m_messages.empty());
        QCOMPARE(view->SelectionStart(), marks.front());
        QCOMPARE(view->SelectedText(), shownMark);
    }
}

// Control bytes show as symbols, undecodable bytes as their own character,
// and the text after them is there.
void tst_Viewer::controlBytesStayVisible()
{
    // Sixteen bytes: ten before the word and six in it. The length is explicit because of the NUL
    // at index 1.
    QVERIFY(m_tree->File("bin.dat", std::string("a\0b\x01\x7F\tc\xFF\x81 search", 16)));
    View(m_tree->Win("bin.dat"), "search");
    QVERIFY(m_messages.empty());
    // NUL, 01 and 7F become their control pictures, while the tab stays a tab. FF is ÿ in
    // Windows-1252; 81 has no character there and becomes U+FFFD. Each byte gives one character,
    // so the word keeps its offset of 10.
    QCOMPARE(m_form->RichEdit1->toPlainText(),
             QStringLiteral("a\u2400b\u2401\u2421\tc\u00ff\ufffd search"));
    QCOMPARE(m_form->MarkedPositions(), std::vector<int>{10});
}

void tst_Viewer::hostileShapesOpen_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("marks");
    QTest::newRow("one line of 4 MB") << "digits" << 3;
    QTest::newRow("one line of 4 MB of NUL bytes") << "nuls" << 3;
    QTest::newRow("a million short lines") << "lines" << 3;
    QTest::newRow("rich text of a million paragraphs") << "paragraphs" << 3;
    QTest::newRow("rich text nested 200,000 groups deep") << "nested" << 1;
}

// Shapes that froze a view laying out the whole text open, are marked and
// show their first mark. The time limit only catches a hang.
void tst_Viewer::hostileShapesOpen()
{
    QFETCH(QString, shape);
    QFETCH(int, marks);
    std::string bytes;
    // Overwrites and does not insert, so the size of the shape stays the same. The last place is 7
    // bytes before the end, which leaves one byte after the word; for the short lines that is the
    // final line end.
    const auto placeNeedles = [&bytes] {
        for (const size_t at : {size_t(0), bytes.size() / 2, bytes.size() - 7}) {
            bytes.replace(at, 6, "search");
        }
    };
    if (shape == "digits" || shape == "nuls") {
        bytes.assign(size_t(4) << 20, shape == "digits" ? '7' : '\0');
        placeNeedles();
    } else if (shape == "lines") {
        // Lines alternate between one and two letters, so a line's start cannot be had by
        // multiplying its number by a fixed length.
        for (int i = 0; i < 1000000; ++i) {
            bytes += i % 2 ? "ab\n" : "a\n";
        }
        placeNeedles();
    } else if (shape == "paragraphs") {
        bytes = "{\\rtf1\\ansi ";
        for (int i = 0; i < 1000000; ++i) {
            // The words stand in the first, middle and last paragraph, matching the start, middle
            // and end used for the plain shapes.
            bytes += i == 0 || i == 500000 || i == 999999 ? "search\\par\n" : "x\\par\n";
        }
        bytes += "}";
    } else if (shape == "nested") {
        // A reader that called itself for each group would need 200,000 nested calls to reach the
        // word.
        bytes = "{\\rtf1 " + std::string(200000, '{') + "search" + std::string(200000, '}') + "}";
    }
    QVERIFY(m_tree->File("shape", bytes));
    m_path = m_tree->Win("shape");
    m_find = "search";
    QElapsedTimer timer;
    timer.start();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->MarkedPositions().size(), size_t(marks), int(kHangGuardMs));
    // Unlike update(), repaint() paints at once, so the time spent drawing falls within the limit
    // checked next.
    m_form->RichEdit1->viewport()->repaint();
    QVERIFY2(timer.elapsed() < kHangGuardMs, "the viewer hung");
    QVERIFY(m_messages.empty());
    TextView *view = m_form->RichEdit1;
    QCOMPARE(view->SelectionStart(), m_form->MarkedPositions().front());
    QCOMPARE(view->SelectedText(), QStringLiteral("search"));
    // The last mark can be reached and shown too.
    for (int i = 1; i < marks; ++i) {
        m_form->SelectNextMark();
    }
    QCOMPARE(view->SelectionStart(), m_form->MarkedPositions().back());
    QVERIFY(view->viewport()->rect().contains(view->cursorRect()));
}

// Closing the window while a big file loads stops the load; the view keeps
// what it showed.
void tst_Viewer::closingWhileLoadingStops()
{
    QVERIFY(m_tree->File("one.txt", "search here"));
    // Also leaves m_find set to "search" for the big file, and gives the view the content that
    // must survive.
    View(m_tree->Win("one.txt"), "search");
    std::string rtf = "{\\rtf1\\ansi ";
    while (rtf.size() < (size_t(3) << 20)) {
        rtf += "a few words\\par\n";
    }
    // The find text stands at the very end, so a load that ran to completion would move the mark
    // and change the text, and the checks below would notice.
    rtf += "search}";
    QVERIFY(m_tree->File("big.rtf", rtf));
    m_path = m_tree->Win("big.rtf");
    m_form->show();
    // Queued behind the fill, so it arrives while the file loads.
    QTimer::singleShot(0, m_form.get(), [this] { m_form->close(); });
    QTRY_VERIFY(!m_form->isVisible());
    // Time for a load that had not really stopped to come back and replace the text.
    QTest::qWait(50);
    // The caption was set when the load began and is not put back, unlike the text and marks,
    // which still belong to one.txt.
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Viewer   ") + Platform::ToQString(m_path));
    QCOMPARE(m_form->RichEdit1->toPlainText(), QStringLiteral("search here"));
    QCOMPARE(m_form->MarkedPositions(), std::vector<int>{0});
    QVERIFY(m_messages.empty());
}

void tst_Viewer::bigFilesOfLineEnds_data()
{
    QTest::addColumn<QByteArray>("fill");
    QTest::addColumn<int>("unitsPerLine");  // bytes of one line end
    QTest::newRow("only CR") << QByteArray("\r") << 1;
    QTest::newRow("only LF") << QByteArray("\n") << 1;
    QTest::newRow("CR LF") << QByteArray("\r\n") << 2;
}

// Millions of empty lines, loaded in steps while the window is up: every
// mark found (one across the edge of a search window, one on the last line
// with no line end), the first selected and F3 reaching the others.
void tst_Viewer::bigFilesOfLineEnds()
{
    QFETCH(QByteArray, fill);
    QFETCH(int, unitsPerLine);
    // 10 MiB of line ends: 10485760 lines for a single byte, 5242880 for CR LF.
    const int lines = (10 << 20) / unitsPerLine;
    std::string bytes;
    bytes.reserve(size_t(lines) * size_t(unitsPerLine) + 16);
    for (int i = 0; i < lines; ++i) {
        bytes.append(fill.constData(), size_t(fill.size()));
    }
    // Byte offsets chosen on line starts, so each mark's line is known.
    const std::vector<int> lineOf{1000, (4 << 20) / unitsPerLine - 2, lines / 2};
    // The second word is placed across the 4 MiB boundary at byte 4194304: it starts at 4194302
    // for one-byte line ends and at 4194300 for CR LF. Six bytes replace whole line ends in both
    // cases, six or three of them, so no CR is parted from its LF.
    for (const int line : lineOf) {
        bytes.replace(size_t(line) * size_t(unitsPerLine), 6, "search");
    }
    bytes += "search";
    QVERIFY(m_tree->File("ends.txt", bytes));
    m_path = m_tree->Win("ends.txt");
    m_find = "search";
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->MarkedPositions().size(), size_t(4), int(kHangGuardMs));
    QVERIFY(m_messages.empty());
    TextView *view = m_form->RichEdit1;
    // Each line end shows as one character; "search" took the place of
    // 6 / unitsPerLine line ends.
    std::vector<int> expected;
    int lost = 0;
    for (const int line : lineOf) {
        expected.push_back(line - lost);
        lost += 6 / unitsPerLine - 6;
    }
    // Line ends left after the three replacements: 10485742 or, with CR LF, 5242871. The last word
    // follows them and the 18 letters of the other three words; its own six letters bring the
    // total to shownLines + 24.
    const int shownLines = lines - 3 * (6 / unitsPerLine);
    expected.push_back(shownLines + 18);
    QCOMPARE(m_form->MarkedPositions(), expected);
    QCOMPARE(view->Text().size(), qsizetype(shownLines + 24));
    QCOMPARE(view->SelectionStart(), expected.front());
    QCOMPARE(view->SelectedText(), QStringLiteral("search"));
    for (size_t i = 1; i < expected.size(); ++i) {
        m_form->SelectNextMark();
        QCOMPARE(view->SelectionStart(), expected[i]);
        QCOMPARE(view->SelectedText(), QStringLiteral("search"));
        // Checked after each step, since a jump over millions of lines must scroll as well as
        // select.
        QVERIFY(view->viewport()->rect().contains(view->cursorRect()));
    }
    // From the fourth mark one step back is the third, at index 2, so scrolling is tried upwards
    // too.
    m_form->SelectPreviousMark();
    QCOMPARE(view->SelectionStart(), expected[2]);
    QVERIFY(view->viewport()->rect().contains(view->cursorRect()));
}

// Closing the window while a big plain file loads stops the load; the view
// keeps what it showed.
void tst_Viewer::closingStopsAPlainLoad()
{
    QVERIFY(m_tree->File("one.txt", "search here"));
    View(m_tree->Win("one.txt"), "search");
    // 24 MiB of CR with the word at the end. This is plain text, so it tests stopping separately
    // from the rich text load above.
    QVERIFY(m_tree->File("big.txt", std::string(size_t(24) << 20, '\r') + "search"));
    m_path = m_tree->Win("big.txt");
    m_form->show();
    QTimer::singleShot(0, m_form.get(), [this] { m_form->close(); });
    QTRY_VERIFY(!m_form->isVisible());
    // The window is already hidden here; the wait would let a load still running replace the text.
    QTest::qWait(50);
    QCOMPARE(m_form->RichEdit1->toPlainText(), QStringLiteral("search here"));
    QCOMPARE(m_form->MarkedPositions(), std::vector<int>{0});
    QVERIFY(m_messages.empty());
}

// Shown again with another file while a big one loads: the other file is
// shown, and the first load, stopped, does not come back over it.
void tst_Viewer::anotherFileWhileLoadingWins()
{
    QVERIFY(m_tree->File("big.txt", std::string(size_t(24) << 20, '\n') + "search"));
    QVERIFY(m_tree->File("small.txt", "a small search"));
    m_path = m_tree->Win("big.txt");
    m_find = "search";
    m_form->show();
    // Queued behind the fill, so it arrives while the big file loads.
    QTimer::singleShot(0, m_form.get(), [this] {
        m_form->hide();
        // Set between hide() and show(), because the fill that the second show() queues asks for
        // the path when it runs.
        m_path = m_tree->Win("small.txt");
        m_form->show();
    });
    QTRY_COMPARE(m_form->RichEdit1->toPlainText(), QStringLiteral("a small search"));
    // The small file can be up before the first load would have finished. The extra time lets a
    // load that was not stopped write its text over it and fail the checks that follow.
    QTest::qWait(200);
    QCoreApplication::processEvents();
    QCOMPARE(m_form->RichEdit1->toPlainText(), QStringLiteral("a small search"));
    QCOMPARE(m_form->MarkedPositions(), std::vector<int>{8});
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Viewer   ") + Platform::ToQString(m_tree->Win("small.txt")));
    QVERIFY(m_messages.empty());
}

QTEST_MAIN(tst_Viewer)
#include "tst_Viewer.moc"
