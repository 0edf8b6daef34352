// The viewer's own find bar (Ctrl+F) and its line-number margin, on the
// viewer window alone, as the main window wires it.
#include "TempTree.h"

#include "controls/TextView.h"
#include "forms/Unit2.h"
#include "forms/ViewerFindBar.h"
#include "platform/Application.h"
#include "platform/Text.h"
#include "text/Matcher.h"
#include "text/ViewedContent.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

// Qt Test runs init before and cleanup after a test function, and again for each row of a
// data-driven one, so no marks, options or find text pass from one row to the next. The form takes
// its input only through the three callbacks set in init, which read the members below. A test
// therefore sets those members, lets View activate the form, and then works the bar as a user
// would, with keys and clicks.
class tst_ViewerFind : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandsAndBarAtStart();
    void ctrlFOpensTheBarOnTheMarks();
    void statusCountsThroughF3AndShiftF3();
    void enterMarksTheBarsText_data();
    void enterMarksTheBarsText();
    void marksAreThoseOfTheOneMatcher_data();
    void marksAreThoseOfTheOneMatcher();
    void newMarksStartWhereTheSelectionStood();
    void escapeClosesTheBarNotTheViewer();
    void lineNumbers();

private:
    // The path and the find text must be in their members before FormActivate runs, because the
    // form fetches both through its callbacks.
    void View(const std::string &rel, const std::string &bytes, const std::string &find);
    // Shift as the modifier turns the search backwards when the text is the one already marked.
    void TypeAndEnter(const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString Status() const { return m_form->ViewerFindBar1->ViewerMatches1->text(); }

    // Declared before the form, so that even without cleanup the form would be destroyed first and
    // the folder with the viewed file last.
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TForm2> m_form;
    std::string m_path;
    std::string m_find;
    Text::MatchOptions m_options;
    // Counts message boxes through the hook, so a test can demand that a failed search stays
    // silent.
    int m_messages = 0;
};

void tst_ViewerFind::init()
{
    m_tree = std::make_unique<TempTree>('C');
    QVERIFY(m_tree->IsValid());
    m_messages = 0;
    // The hook stands in for the real message box, which would stop the run until someone answered
    // it.
    Platform::SetMessageHook([this](const std::string &, const std::string &, const std::string &) { ++m_messages; });
    m_options = Text::MatchOptions();
    m_form = std::make_unique<TForm2>();
    // The lambdas read the members when called, not now, so a test may still change the path, text
    // or options after the form is built.
    m_form->GetSelectedPath = [this] { return m_path; };
    m_form->GetFindText = [this] { return m_find; };
    m_form->GetMatchOptions = [this] { return m_options; };
}

void tst_ViewerFind::cleanup()
{
    // The form goes while the hook and the tree still stand, so whatever it does on its way out
    // meets both. The hook is cleared next because it holds a pointer to this object.
    m_form.reset();
    Platform::SetMessageHook({});
    m_tree.reset();
}

void tst_ViewerFind::View(const std::string &rel, const std::string &bytes, const std::string &find)
{
    QVERIFY(m_tree->File(rel, bytes));
    m_path = m_tree->Win(rel);
    m_find = find;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Called directly rather than left to the window system, so the file is loaded and marked by
    // the time View returns.
    Platform::RunHandler([this] { m_form->FormActivate(); });
}

void tst_ViewerFind::TypeAndEnter(const QString &text, Qt::KeyboardModifiers modifiers)
{
    QLineEdit *box = m_form->ViewerFindBar1->ViewerFindText1;
    box->setText(text);
    // The key is sent straight to the box, so this works whether or not the box has the focus.
    QTest::keyClick(box, Qt::Key_Return, modifiers);
}

void tst_ViewerFind::commandsAndBarAtStart()
{
    TForm2 &f = *m_form;
    QCOMPARE(f.ViewerFind1->objectName(), QStringLiteral("ViewerFind1"));
    QCOMPARE(f.ViewerFind1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    QCOMPARE(f.LineNumbers1->objectName(), QStringLiteral("LineNumbers1"));
    QVERIFY(f.LineNumbers1->isCheckable());
    QVERIFY(!f.LineNumbers1->isChecked());
    QVERIFY(!f.RichEdit1->LineNumbers());
    // The bar must be reachable by object name as well as through the member, and both must lead
    // to the same widget.
    QVERIFY(f.findChild<TViewerFindBar *>(QStringLiteral("ViewerFindBar1")) == f.ViewerFindBar1);
    // Hidden at start: the viewer is laid out as without it.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(!f.ViewerFindBar1->isVisible());
    // Taken only after the window is exposed, since the layout has no final sizes before that. It
    // is the reference for the bar's opening and closing below.
    const QRect text = f.RichEdit1->geometry();
    f.ViewerFind1->trigger();
    // The layout is redone from the event loop, so the new height is waited for instead of read at
    // once.
    QTRY_VERIFY(f.RichEdit1->geometry().height() < text.height());
    // QRect::bottom() is top + height - 1, so the next free row is one further: a text area 300
    // high from row 0 has bottom 299, and the bar starts at 300.
    QCOMPARE(f.ViewerFindBar1->geometry().top(), f.RichEdit1->geometry().bottom() + 1);
    f.ViewerFindBar1->ViewerFindClose1->click();
    QTRY_COMPARE(f.RichEdit1->geometry(), text);
    // Its popup menu is as it was.
    QCOMPARE(f.PopupMenu1->actions().size(), 4);
}

void tst_ViewerFind::ctrlFOpensTheBarOnTheMarks()
{
    m_options.MatchCase = false;
    View("a.txt", "one Two two\n", "two");
    // With case ignored "Two" counts too: "one " takes offsets 0 to 3, "Two " 4 to 7, and "two"
    // starts at 8.
    QCOMPARE(m_form->MarkedPositions(), (std::vector<int> {4, 8}));
    QTest::keyClick(m_form->RichEdit1, Qt::Key_F, Qt::ControlModifier);
    TViewerFindBar *bar = m_form->ViewerFindBar1;
    QVERIFY(bar->isVisible());
    QVERIFY(bar->ViewerFindText1->hasFocus());
    QCOMPARE(bar->ViewerFindText1->text(), QStringLiteral("two"));
    // The whole text is selected, so typing replaces it without clearing the box first.
    QCOMPARE(bar->ViewerFindText1->selectedText(), QStringLiteral("two"));
    // The main window's options, as the marks were made with.
    QVERIFY(!bar->ViewerMatchCase1->isChecked());
    QVERIFY(!bar->ViewerWholeWord1->isChecked());
    QVERIFY(!bar->ViewerRegularExpression1->isChecked());
    QVERIFY(!bar->ViewerAnyEncoding1->isChecked());
    QCOMPARE(Status(), QStringLiteral("match 1 of 2"));
}

void tst_ViewerFind::statusCountsThroughF3AndShiftF3()
{
    std::string text;
    // A line is 14 characters with its line end and "abc" stands at offset 10 in it, so match 3
    // starts at 2 * 14 + 10 = 38.
    for (int i = 0; i < 12; ++i) {
        text += "line with abc\n";
    }
    View("a.txt", text, "abc");
    m_form->ViewerFind1->trigger();
    QCOMPARE(Status(), QStringLiteral("match 1 of 12"));
    // Sent to the bar's text box, not to the viewer: F3 has to work while the user is typing in
    // the bar.
    QTest::keyClick(m_form->ViewerFindBar1->ViewerFindText1, Qt::Key_F3);
    QTest::keyClick(m_form->ViewerFindBar1->ViewerFindText1, Qt::Key_F3);
    QCOMPARE(Status(), QStringLiteral("match 3 of 12"));
    QCOMPARE(m_form->RichEdit1->SelectionStart(), m_form->MarkedPositions()[2]);
    QTest::keyClick(m_form->ViewerFindBar1->ViewerFindText1, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(Status(), QStringLiteral("match 2 of 12"));
    // The bar's buttons do the same.
    m_form->ViewerFindBar1->ViewerFindNext1->click();
    QCOMPARE(Status(), QStringLiteral("match 3 of 12"));
    m_form->ViewerFindBar1->ViewerFindPrevious1->click();
    m_form->ViewerFindBar1->ViewerFindPrevious1->click();
    QCOMPARE(Status(), QStringLiteral("match 1 of 12"));
    // Nothing before the first, as F3 does past the last.
    m_form->ViewerFindBar1->ViewerFindPrevious1->click();
    QCOMPARE(Status(), QStringLiteral("match 1 of 12"));
    // A selection of the user's own is none of the matches.
    m_form->RichEdit1->Select(0, 4);
    m_form->ViewerFind1->trigger();
    QCOMPARE(Status(), QStringLiteral("12 matches"));
}

void tst_ViewerFind::enterMarksTheBarsText_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("marks");
    // The old mark "alpha" is at offset 0 and "beta" at 6, 11 and 28, so the first one after the
    // old selection is match 1.
    QTest::newRow("other word") << QStringLiteral("beta") << QStringLiteral("match 1 of 3") << 3;
    QTest::newRow("found once") << QStringLiteral("gamma") << QStringLiteral("match 1 of 1") << 1;
    QTest::newRow("found nowhere") << QStringLiteral("delta") << QStringLiteral("no match") << 0;
    // Clearing the text is no failed search: the status is blank here, not "no match".
    QTest::newRow("empty text: no marks") << QString() << QString() << 0;
}

void tst_ViewerFind::enterMarksTheBarsText()
{
    QFETCH(QString, find);
    QFETCH(QString, status);
    QFETCH(int, marks);
    View("a.txt", "alpha beta\nbeta alpha\ngamma beta\n", "alpha");
    QCOMPARE(m_form->MarkedPositions().size(), size_t(2));
    m_form->ViewerFind1->trigger();
    TypeAndEnter(find);
    QCOMPARE(int(m_form->MarkedPositions().size()), marks);
    QCOMPARE(Status(), status);
    // The marked text follows the bar even where nothing was found, so it can't be taken as a sign
    // that marks exist.
    QCOMPARE(m_form->MarkedText(), find.toStdString());
    // No error box from the bar: its status says it.
    QCOMPARE(m_messages, 0);
}

void tst_ViewerFind::marksAreThoseOfTheOneMatcher_data()
{
    // Raw bytes rather than QString, because one row holds a byte sequence that is not valid
    // UTF-8.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<bool>("anyEncoding");
    QTest::newRow("case off") << QByteArray("Cat cat CAT") << QStringLiteral("cat") << false << false << false << false;
    // Only the first and last words qualify, at offsets 0 and 16; "concat" and "cats" contain the
    // text but are longer words.
    QTest::newRow("whole word") << QByteArray("cat concat cats cat") << QStringLiteral("cat") << true << true << false
                                << false;
    QTest::newRow("regular expression") << QByteArray("a1 b22 c333") << QStringLiteral("[0-9]+") << true << false
                                        << true << false;
    QTest::newRow("any encoding, code page 1252")
        << QByteArray("caf\xE9 and caf\xC3\xA9") << QString::fromUtf8("caf\xC3\xA9") << true << false << false << true;
    // The text does contain "(", so a fallback to plain search would give a mark and fail the row.
    QTest::newRow("bad pattern") << QByteArray("a(b") << QStringLiteral("(") << true << false << true << false;
}

void tst_ViewerFind::marksAreThoseOfTheOneMatcher()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, find);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(bool, regex);
    QFETCH(bool, anyEncoding);
    // None of the rows contains "zzz", so marks found later can only come from the bar.
    View("a.txt", bytes.toStdString(), "zzz");
    m_form->ViewerFind1->trigger();
    TViewerFindBar *bar = m_form->ViewerFindBar1;
    // Marked first with the main window's options (the defaults); then
    // each switch marks anew at once.
    bar->SetOptions(Text::MatchOptions());
    TypeAndEnter(find);
    // setChecked signals only a change of state, so a switch that already has the row's value
    // triggers no new marking. The options are compared after all four are set.
    bar->ViewerMatchCase1->setChecked(matchCase);
    bar->ViewerWholeWord1->setChecked(wholeWord);
    bar->ViewerRegularExpression1->setChecked(regex);
    bar->ViewerAnyEncoding1->setChecked(anyEncoding);
    Text::MatchOptions options;
    options.MatchCase = matchCase;
    options.WholeWord = wholeWord;
    options.RegularExpression = regex;
    options.AnyEncoding = anyEncoding;
    QCOMPARE(m_form->MarkedOptions(), options);
    // What the viewer shows for the main window's search with these options.
    const Text::Matcher matcher(Platform::FromQString(find), options);
    Text::ViewedContent expected;
    QVERIFY(Text::BuildViewedContent(bytes.toStdString(), matcher, {}, expected));
    QCOMPARE(m_form->MarkedPositions(), expected.Starts);
    if (!matcher.IsValid()) {
        QCOMPARE(Status(), QStringLiteral("invalid regular expression"));
    } else {
        // Two empty lists would compare equal above; this keeps a valid row from passing with
        // nothing found.
        QVERIFY(!expected.Starts.empty());
        // From where the selection stood: which one depends on the row.
        QVERIFY2(Status().startsWith(QStringLiteral("match "))
                     && Status().endsWith(QStringLiteral(" of %1").arg(expected.Starts.size())),
                 qPrintable(Status()));
    }
}

void tst_ViewerFind::newMarksStartWhereTheSelectionStood()
{
    // "one" starts at offsets 2 and 14, "two" at 8 and 20. F3 moves the selection to 14, so the
    // search for "two" passes over 8 and lands on 20.
    View("a.txt", "x one\ny two\nz one\nw two\n", "one");
    m_form->ViewerFind1->trigger();
    QTest::keyClick(m_form->ViewerFindBar1->ViewerFindText1, Qt::Key_F3);
    QCOMPARE(Status(), QStringLiteral("match 2 of 2"));   // "one" on line 3
    TypeAndEnter(QStringLiteral("two"));
    // The first "two" after line 3's "one": line 4's.
    QCOMPARE(Status(), QStringLiteral("match 2 of 2"));
    QCOMPARE(m_form->RichEdit1->SelectedText(), QStringLiteral("two"));
    QCOMPARE(m_form->RichEdit1->SelectionStart(), 20);
    // Past the last match the marks start again from the top.
    TypeAndEnter(QStringLiteral("one"));
    QCOMPARE(Status(), QStringLiteral("match 1 of 2"));
    // Shift+Enter with the same text goes back, Enter on.
    TypeAndEnter(QStringLiteral("one"));
    QCOMPARE(Status(), QStringLiteral("match 2 of 2"));
    TypeAndEnter(QStringLiteral("one"), Qt::ShiftModifier);
    QCOMPARE(Status(), QStringLiteral("match 1 of 2"));
}

void tst_ViewerFind::escapeClosesTheBarNotTheViewer()
{
    View("a.txt", "text\n", "text");
    m_form->ViewerFind1->trigger();
    QVERIFY(m_form->ViewerFindBar1->isVisible());
    QTest::keyClick(m_form->ViewerFindBar1->ViewerFindText1, Qt::Key_Escape);
    QVERIFY(!m_form->ViewerFindBar1->isVisible());
    QVERIFY(m_form->isVisible());
    // The focus must return to the text, or the keyboard would be left on a hidden box.
    QVERIFY(m_form->RichEdit1->hasFocus());
    m_form->ViewerFind1->trigger();
    m_form->ViewerFindBar1->ViewerFindClose1->click();
    QVERIFY(!m_form->ViewerFindBar1->isVisible());
}

void tst_ViewerFind::lineNumbers()
{
    std::string text;
    for (int i = 1; i <= 120; ++i) {
        text += "line " + std::to_string(i) + "\n";
    }
    View("a.txt", text, "line 117");
    TextView *view = m_form->RichEdit1;
    // The caret stays put from here on, so a change in its left edge is due to the margin alone.
    const int textLeft = view->cursorRect().left();
    QCOMPARE(view->LineNumberWidth(), 0);
    QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(m_form->LineNumbers1->isChecked());
    QVERIFY(view->LineNumbers());
    // Room for "121" (the line after the last line end), the text after it.
    QVERIFY(view->LineNumberWidth() >= view->fontMetrics().horizontalAdvance(QStringLiteral("121")));
    QCOMPARE(view->cursorRect().left(), textLeft + view->LineNumberWidth());
    QCOMPARE(view->LineNumberAt(0), 1);
    QCOMPARE(view->LineNumberAt(m_form->MarkedPositions().front()), 117);
    QCOMPARE(view->LineNumberAt(7), 2);
    QCOMPARE(view->LineNumberAt(6), 1);   // the line end is its line's
    // The offset just past the text belongs to the empty line after the 120th line end.
    QCOMPARE(view->LineNumberAt(int(view->Text().size())), 121);
    // The bar's switch is the same command.
    m_form->ViewerFind1->trigger();
    // Button and menu command share one QAction, so their checked states can't drift apart.
    QCOMPARE(m_form->ViewerFindBar1->ViewerLineNumbers1->defaultAction(), m_form->LineNumbers1);
    m_form->ViewerFindBar1->ViewerLineNumbers1->click();
    QVERIFY(!view->LineNumbers());
    QCOMPARE(view->LineNumberWidth(), 0);
    QCOMPARE(view->cursorRect().left(), textLeft);
}

// The widgets need the QApplication that this macro creates. The moc output is included below
// because the class is declared in this source.
QTEST_MAIN(tst_ViewerFind)
#include "tst_ViewerFind.moc"
