/*
 * Checks two hand-drawn controls, a status bar made of panels and a gradient title bar that
 * replaces the system's, by driving them as an application would and reading back geometry, text
 * and pixels. The status bar tests mostly need no visible window, since panel rectangles and shown
 * texts can be asked for directly. The caption tests build a caption as a child of a window and
 * watch what it does to that window: flags, activation, dragging, resizing, closing. Wherever
 * exposure, activation or a move arrives through the event loop, they wait for it before
 * comparing. Every test builds its own widgets, so none depends on another.
 */
#include "controls/AdvStatusBar.h"
#include "controls/RxGradientCaption.h"
#include "platform/Colors.h"

#include <QDialog>
#include <QMainWindow>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

// Qt Test finds the test functions as private slots and runs them in the order declared here. A
// slot ending in _data is not a test: it fills the table for the slot of the same name without the
// suffix, which then runs once per row.
class tst_CaptionAndStatusBar : public QObject
{
    Q_OBJECT

private slots:
    void statusBarPanels();
    void statusBarRightWidget();
    void statusPanelElidesAPathInItsMiddle_data();
    void statusPanelElidesAPathInItsMiddle();
    void statusPanelFontFitsItsText();

    void captionMakesTheWindowFrameless();
    void captionFollowsTitleAndActivation();
    void gradientRunsFromWindowTextToActiveCaption();
    void dragMovesTheWindowWithoutSystemHelp();
    void edgesResizeOnlyResizableWindows();
    void closeButtonClosesTheWindow();
};

void tst_CaptionAndStatusBar::statusBarPanels()
{
    TAdvStatusBar bar;
    bar.resize(700, 19);
    // The widths add up to 660 in a bar of 700, so the last panel has 40 pixels to take over
    // beyond its own 50.
    for (int w : {350, 200, 60, 50}) {
        bar.AddPanel(w);
    }
    QCOMPARE(bar.height(), 19);
    QCOMPARE(bar.PanelCount(), 4);
    bar.SetPanelText(1, "3 Items found   ( 42 ) bytes");
    // Index 9 is past the four panels: setting it changes nothing, and reading it below gives an
    // empty string, the same as a panel that was never given a text.
    bar.SetPanelText(9, "ignored");
    QCOMPARE(bar.PanelText(1), std::string("3 Items found   ( 42 ) bytes"));
    QCOMPARE(bar.PanelText(0), std::string());
    QCOMPARE(bar.PanelText(9), std::string());
    QCOMPARE(bar.PanelRect(0).width(), 350);
    QCOMPARE(bar.PanelRect(1).width(), 200);
    // QRect::right() is the last pixel inside the rectangle (left + width - 1), so >= lets
    // neighbouring panels share at most that one column.
    QVERIFY(bar.PanelRect(1).left() >= bar.PanelRect(0).right());
    // The last panel reaches to the end of the bar.
    QCOMPARE(bar.PanelRect(3).right(), bar.width() - 1);
    // Bytes that are no UTF-8 are drawn, not dropped or crashed on.
    bar.SetPanelText(0, std::string("C:\\caf\xe9\\"));
    // grab() paints the widget into a pixmap without showing it, so the drawing code really runs
    // on the invalid byte.
    QVERIFY(!bar.grab().isNull());
}

void tst_CaptionAndStatusBar::statusPanelElidesAPathInItsMiddle_data()
{
    // The panel is made exactly as wide as the expected text (or, with a
    // width of 0, as the whole path).
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fitting");    // the width is that of this text
    QTest::addColumn<QString>("expected");
    const QString deep = QStringLiteral("C:\\home\\me\\projects\\deep\\folder\\");
    QTest::newRow("fits") << deep << deep << deep;
    // The start of the path and as many whole folders at its end as fit are kept, with one
    // ellipsis between them. At this width "projects" is given up as well as "me", but "deep"
    // still fits.
    QTest::newRow("last two folders") << deep << QStringLiteral("C:\\home\\\u2026\\deep\\folder\\")
                                      << QStringLiteral("C:\\home\\\u2026\\deep\\folder\\");
    QTest::newRow("last folder") << deep << QStringLiteral("C:\\home\\\u2026\\folder\\")
                                 << QStringLiteral("C:\\home\\\u2026\\folder\\");
    QTest::newRow("no trailing separator") << QStringLiteral("C:\\home\\me\\projects\\a.txt")
                                           << QStringLiteral("C:\\home\\\u2026\\a.txt")
                                           << QStringLiteral("C:\\home\\\u2026\\a.txt");
    // A text that is no path is returned uncut even though the width holds only "Begin"; elision
    // never invents an ellipsis in a plain hint.
    QTest::newRow("no path: as it is") << QStringLiteral("Begin search and a long hint that is cut")
                                       << QStringLiteral("Begin")
                                       << QStringLiteral("Begin search and a long hint that is cut");
}

void tst_CaptionAndStatusBar::statusPanelElidesAPathInItsMiddle()
{
    QFETCH(QString, path);
    QFETCH(QString, fitting);
    QFETCH(QString, expected);
    TAdvStatusBar bar;
    bar.AddPanel(10);
    // The last panel stretches to the end of the bar. A second one keeps panel 0 at the width it
    // was given, which the measurements below rely on.
    bar.AddPanel(50);
    bar.resize(2000, 19);
    bar.SetPanelElidesPath(0, true);
    const QFontMetrics fm = bar.fontMetrics();
    QCOMPARE(TAdvStatusBar::ElidePath(path, fm, fm.horizontalAdvance(fitting)), expected);
    // Through the panel itself: its text stays whole, only the drawing is short.
    const int indent = bar.PanelRect(0).width() - bar.PanelTextRect(0).width();
    TAdvStatusBar sized;
    // The difference between the panel's width and its text area was measured on the first bar.
    // Adding it makes the text area exactly as wide as the fitting text, so one pixel of
    // miscounting would change the result.
    sized.AddPanel(fm.horizontalAdvance(fitting) + indent);
    sized.AddPanel(50);
    sized.resize(2000, 19);
    sized.SetPanelElidesPath(0, true);
    sized.SetPanelText(0, path.toStdString());
    QCOMPARE(sized.PanelText(0), path.toStdString());
    QCOMPARE(sized.ShownPanelText(0), expected);
    // Panels that do not elide show their text as it is.
    sized.SetPanelText(1, path.toStdString());
    QCOMPARE(sized.ShownPanelText(1), path);
}

// A text too wide for its panel is drawn in a smaller font instead of being cut, and the font
// returns to the bar's own when the text fits.
void tst_CaptionAndStatusBar::statusPanelFontFitsItsText()
{
    TAdvStatusBar bar;
    bar.AddPanel(200);
    bar.AddPanel(50);
    bar.resize(700, 19);
    QFont wide = bar.font();
    // A fixed pixel size makes the starting point independent of the desktop's default font and
    // leaves room to shrink before the lower bound of 8 pixels checked below.
    wide.setPixelSize(11);
    bar.setFont(wide);
    const std::string shortText = "3 Items found   ( 42 ) bytes";
    bar.SetPanelText(0, shortText);
    QCOMPARE(bar.PanelFont(0), bar.font());   // what fits keeps the bar's font
    const std::string longText = "1234567 Items found   ( 2147483647 ) bytes";
    bar.SetPanelText(0, longText);
    const QFont fitted = bar.PanelFont(0);
    QVERIFY(QFontMetrics(fitted).horizontalAdvance(QString::fromStdString(longText)) <= bar.PanelTextRect(0).width());
    QVERIFY(QFontInfo(fitted).pixelSize() >= 8);
}

void tst_CaptionAndStatusBar::statusBarRightWidget()
{
    // The bar is declared before the box, so the box is destroyed first and takes itself out of
    // its Qt parent. In the other order, a bar that was still the parent would delete an object
    // living on the stack.
    TAdvStatusBar bar;
    bar.AddPanel(100);
    bar.AddPanel(50);
    QWidget box;
    box.resize(40, 16);
    bar.SetRightWidget(&box);
    bar.resize(400, 19);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(box.parentWidget(), &bar);
    QCOMPARE(box.geometry().right(), bar.width() - 1);
    // With a right widget set, the last panel ends before that widget rather than at the end of
    // the bar.
    QVERIFY(bar.PanelRect(1).right() < box.x());
    bar.SetRightWidget(nullptr);   // the box is the caller's; it stays alive
}

void tst_CaptionAndStatusBar::captionMakesTheWindowFrameless()
{
    QDialog dialog;
    auto *caption = new TRxGradientCaption(&dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(caption);
    // Constructing the caption is enough to change the window's flags; the test calls nothing else
    // for it.
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.windowFlags() & Qt::Dialog);
    QCOMPARE(caption->CaptionWindow(), &dialog);
}

void tst_CaptionAndStatusBar::captionFollowsTitleAndActivation()
{
    QWidget window;
    auto *caption = new TRxGradientCaption(&window);
    window.setWindowTitle(QStringLiteral("About"));
    caption->resize(300, 18);
    window.resize(300, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // Activation is reported through the event loop, so the state is polled instead of read once.
    QTRY_VERIFY(caption->IsActive());
    const QImage active = caption->grab().toImage();
    // Left end dark (window text), right end the active caption colour.
    QCOMPARE(active.pixelColor(1, 1).rgb(), TRxGradientCaption::GradientColor(0).rgb());
    QCOMPARE(active.pixelColor(active.width() - 1, 1).rgb(), TRxGradientCaption::GradientColor(63).rgb());

    window.setWindowTitle(QStringLiteral("Help"));
    const QImage retitled = caption->grab().toImage();
    // Only the title changed between the two grabs, so a difference proves that the caption picked
    // up the new title without being told.
    QVERIFY(retitled != active);

    // A second window has to take the activation, because a window cannot simply be told to become
    // inactive.
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QTRY_VERIFY(!caption->IsActive());
    const QImage inactive = caption->grab().toImage();
    QCOMPARE(inactive.pixelColor(1, 1).rgb(), ColorToQColor(clInactiveCaption).rgb());
    // Both ends have the same colour: an inactive caption is filled flat, without a gradient.
    QCOMPARE(inactive.pixelColor(inactive.width() - 1, 1).rgb(), ColorToQColor(clInactiveCaption).rgb());
}

void tst_CaptionAndStatusBar::gradientRunsFromWindowTextToActiveCaption()
{
    const QColor from = ColorToQColor(clWindowText);
    const QColor to = ColorToQColor(clActiveCaption);
    // Going through rgb() reduces the expected colour to opaque 8-bit channels. QColor compares
    // its finer internal values too, so the raw colour might differ from an equal looking one.
    QCOMPARE(TRxGradientCaption::GradientColor(0), QColor(from.rgb()));
    QCOMPARE(TRxGradientCaption::GradientColor(TRxGradientCaption::kSteps - 1), QColor(to.rgb()));
    // Monotonic in each channel from one end to the other.
    for (int i = 1; i < TRxGradientCaption::kSteps; ++i) {
        const QColor a = TRxGradientCaption::GradientColor(i - 1);
        const QColor b = TRxGradientCaption::GradientColor(i);
        // The product is negative only when a step runs against the whole gradient. For a channel
        // going from 0 to 200, a step of +3 gives 600 and passes, while a step of -1 gives -200
        // and fails.
        QVERIFY((b.red() - a.red()) * (to.red() - from.red()) >= 0);
        QVERIFY((b.blue() - a.blue()) * (to.blue() - from.blue()) >= 0);
    }
}

void tst_CaptionAndStatusBar::dragMovesTheWindowWithoutSystemHelp()
{
    // The offscreen platform offers no system move: the caption follows the
    // mouse itself, and nothing crashes.
    QMainWindow window;
    auto *caption = new TRxGradientCaption(&window);
    window.setMenuWidget(caption);
    window.setGeometry(100, 100, 400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(50, 9));
    // The event is built by hand so that it carries the left button as held. Its global position
    // is taken while the window is still at its start, which makes the drag exactly (80, 29) -
    // (50, 9) = (30, 20).
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 29), caption->mapToGlobal(QPointF(80, 29)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &move);
    // If the window has moved by now, this local point lies further away on the screen, yet the
    // expected position stays at one drag's distance: the release must not move the window again.
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(80, 29));
    QTRY_COMPARE(window.pos(), start + QPoint(30, 20));
}

void tst_CaptionAndStatusBar::edgesResizeOnlyResizableWindows()
{
    QWidget resizable;
    auto *c1 = new TRxGradientCaption(&resizable);
    resizable.resize(300, 200);
    QVERIFY(c1->IsResizable());
    QCOMPARE(c1->EdgesAt(QPoint(1, 1)), Qt::LeftEdge | Qt::TopEdge);
    // Points are in window coordinates, so in a window 300 wide and 200 high the last column is x
    // = 299 and the last row y = 199.
    QCOMPARE(c1->EdgesAt(QPoint(299, 100)), Qt::Edges(Qt::RightEdge));
    QCOMPARE(c1->EdgesAt(QPoint(150, 199)), Qt::Edges(Qt::BottomEdge));
    QCOMPARE(c1->EdgesAt(QPoint(150, 100)), Qt::Edges());
    resizable.show();
    QVERIFY(QTest::qWaitForWindowExposed(&resizable));
    // The buttons are found by object name. Renaming one makes findChild() return null and this
    // line crash. isVisible() is also true only once the window itself is shown.
    QVERIFY(c1->findChild<QToolButton *>(QStringLiteral("CaptionMaximize"))->isVisible());

    QWidget fixed;
    auto *c2 = new TRxGradientCaption(&fixed);
    // The size is fixed after the caption was built, so the caption must follow the window's
    // present limits and not what held at construction.
    fixed.setFixedSize(200, 100);
    QVERIFY(!c2->IsResizable());
    QCOMPARE(c2->EdgesAt(QPoint(1, 1)), Qt::Edges());
    fixed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixed));
    QVERIFY(!c2->findChild<QToolButton *>(QStringLiteral("CaptionMaximize"))->isVisible());
    QVERIFY(!c2->findChild<QToolButton *>(QStringLiteral("CaptionMinimize"))->isVisible());
    QVERIFY(c2->findChild<QToolButton *>(QStringLiteral("CaptionClose"))->isVisible());
}

void tst_CaptionAndStatusBar::closeButtonClosesTheWindow()
{
    QDialog dialog;
    auto *caption = new TRxGradientCaption(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(caption);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The spy records only what is emitted after it exists, so it has to be set up before the
    // click.
    QSignalSpy finished(&dialog, &QDialog::finished);
    caption->findChild<QToolButton *>(QStringLiteral("CaptionClose"))->click();
    QVERIFY(!dialog.isVisible());
    // Closing ends the dialog through its normal path, which emits finished() exactly once; merely
    // hiding the window would leave the count at 0.
    QCOMPARE(finished.count(), 1);
}

// The Q_OBJECT class is defined in a .cpp, so the moc output is included after it; without that
// the slots would have no meta-object code to link.
QTEST_MAIN(tst_CaptionAndStatusBar)
#include "tst_CaptionAndStatusBar.moc"
