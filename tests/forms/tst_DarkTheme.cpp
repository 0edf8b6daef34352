// The windows take the desktop's colours: with a dark palette the main
// window and the viewer are dark, and their texts, the viewer's red marks
// and the grid's selection keep a readable contrast (at least 4.5:1). With
// the light palette the marks stay pure red.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStringGrid.h"
#include "controls/RxGradientCaption.h"
#include "controls/TextView.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "platform/Application.h"
#include "platform/Colors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

using namespace MainWindowFixture;

namespace {

// The "darker" scheme of qt6ct, as a dark desktop hands it over (its Light
// is a bright grey: light text on it would not read).
QPalette DarkPalette()
{
    // This list and the one below run in step, colour i belonging to role i, so an entry added or
    // removed in one needs the same in the other. The last colour has eight digits, of which the
    // first two are its opacity, about one half.
    const char *const roles[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                                 "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                                 "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};
    const QPalette::ColorRole order[] = {
        QPalette::WindowText, QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
        QPalette::Mid, QPalette::Text, QPalette::BrightText, QPalette::ButtonText, QPalette::Base,
        QPalette::Window, QPalette::Shadow, QPalette::Highlight, QPalette::HighlightedText, QPalette::Link,
        QPalette::LinkVisited, QPalette::AlternateBase, QPalette::NoRole, QPalette::ToolTipBase,
        QPalette::ToolTipText, QPalette::PlaceholderText};
    QPalette p;
    for (size_t i = 0; i < std::size(order); ++i) {
        // NoRole only holds a place, so that the colours after it keep their index; there is
        // nothing to set for it.
        if (order[i] == QPalette::NoRole) {
            continue;
        }
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(group, order[i], QColor(QString::fromLatin1(roles[i])));
        }
    }
    // This has to follow the loop above, which gives the disabled group the same colours as the
    // others and would overwrite the grey.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    return p;
}

// A colour counts as dark when white stands out on it more than black does. The comparison needs
// no threshold of its own; a tie counts as light.
bool IsDark(const QColor &c)
{
    return ContrastRatio(c, Qt::black) < ContrastRatio(c, Qt::white);
}

// The drawn colour of a region: its most frequent pixel.
QColor MostFrequent(const QImage &image, const QRect &area)
{
    // In a window or a cell the plain fill covers more pixels than letters, lines and blended
    // edges, so the highest count gives the background. The area has to lie inside the image.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb best = 0;
    // Starting at -1 lets the first colour take the lead whatever its count. An empty area has no
    // colours and gives black.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

// Every visible caption of the window against the colour behind it.
QStringList FaintTexts(QWidget *window)
{
    // Works on palette colours and not on pixels: the text and background roles of each control
    // are looked up in its own palette. The result lists every pair below 4.5:1, and an empty list
    // means that the window passes.
    QStringList out;
    const auto check = [&](const QWidget *w, const QString &text, QPalette::ColorRole fg, QPalette::ColorRole bg) {
        if (text.isEmpty() || !w->isVisible()) {
            return;
        }
        // Greyed-out controls are faint on purpose, in the desktop's own
        // disabled colours (the guidelines exempt them).
        if (!w->isEnabled()) {
            return;
        }
        const double ratio = ContrastRatio(w->palette().color(fg), w->palette().color(bg));
        if (ratio < 4.5) {
            out << QStringLiteral("%1 \"%2\": %3:1").arg(w->objectName(), text).arg(ratio, 0, 'f', 2);
        }
    };
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // A label that does not fill its background lets the window show through, so its text is
        // compared with the window colour then.
        check(label, label->text(), label->foregroundRole(),
              label->autoFillBackground() ? label->backgroundRole() : QPalette::Window);
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        check(button, button->text(), QPalette::ButtonText, QPalette::Button);
    }
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        check(edit, edit->text(), QPalette::Text, QPalette::Base);
    }
    return out;
}

} // namespace

class tst_DarkTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mainWindow();
    void gridSelection();
    void viewer();
    void readableRed_data();
    void readableRed();

private:
    std::unique_ptr<TFormSet> m_forms;
    // The palette from before the dark one, which cleanup puts back after each test.
    QPalette m_light;
};

void tst_DarkTheme::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
    // A fixed style makes the drawn colours comparable from one desktop to the next. The light
    // palette is read only afterwards, because a change of style can change the application's
    // palette.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_light = QApplication::palette();
}

void tst_DarkTheme::init()
{
    // The dark palette is set before the forms are built, so that colours chosen during their
    // construction follow it too.
    QApplication::setPalette(DarkPalette());
    m_forms = std::make_unique<TFormSet>();
}

void tst_DarkTheme::cleanup()
{
    m_forms.reset();
    QApplication::setPalette(m_light);
}

void tst_DarkTheme::mainWindow()
{
    TForm1 *f = Form1;
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // The window is painted dark, not in the classic light grey.
    const QImage shot = f->grab().toImage();
    QVERIFY(IsDark(MostFrequent(shot, shot.rect())));
    // The panel is judged on its own as well, since in the count over the whole window a large
    // dark area could outvote a light panel.
    const QImage panel = f->Label1->parentWidget()->grab().toImage();
    QVERIFY(IsDark(MostFrequent(panel, panel.rect())));
    const QStringList faint = FaintTexts(f);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
    // The title: the caption text on both ends of the gradient, and on the
    // inactive caption.
    const QImage title = f->RxGradientCaption1->grab().toImage();
    const QColor captionText = ColorToQColor(clCaptionText);
    // A gradient changes along its width, so it is sampled near both ends and in the middle: at 2,
    // 200 and 398 on a title 400 pixels wide. Row 1 lies near the upper edge, clear of the
    // letters.
    for (const int x : {2, title.width() / 2, title.width() - 2}) {
        const QColor behind = title.pixelColor(x, 1);
        QVERIFY2(ContrastRatio(captionText, behind) >= 4.5, qPrintable(behind.name()));
    }
    MessageRecorder messages;
    // This window is shown only to take the activation from the main window, whose caption is then
    // drawn as inactive. The change comes through the window system, hence the waiting check.
    QWidget *other = Form3;
    other->show();
    other->activateWindow();
    QTRY_VERIFY(!f->isActiveWindow());
    const QImage inactive = f->RxGradientCaption1->grab().toImage();
    // The text colour is found in the picture: it is the pixel that stands out most from the
    // background. The edges of letters are blended with what is behind them, so the strongest
    // pixel comes nearest to the true colour.
    QColor lightest = Qt::black;
    const QColor behind = inactive.pixelColor(inactive.width() / 2, 1);
    // The scan starts at 21 to leave out the icon and ends in the middle to keep away from the
    // buttons on the right.
    for (int x = 21; x < inactive.width() / 2; ++x) {
        for (int y = 0; y < inactive.height(); ++y) {
            const QColor c = inactive.pixelColor(x, y);
            if (ContrastRatio(c, behind) > ContrastRatio(lightest, behind)) {
                lightest = c;
            }
        }
    }
    QVERIFY2(ContrastRatio(lightest, behind) >= 4.5, qPrintable(lightest.name() + " on " + behind.name()));
    other->hide();
    // The grid's cells and header.
    const QPalette grid = f->AdvStringGrid1->palette();
    QVERIFY(IsDark(grid.color(QPalette::Base)));
    QVERIFY(ContrastRatio(grid.color(QPalette::Text), grid.color(QPalette::Base)) >= 4.5);
    QVERIFY(ContrastRatio(grid.color(QPalette::ButtonText), grid.color(QPalette::Button)) >= 4.5);
}

void tst_DarkTheme::gridSelection()
{
    TForm1 *f = Form1;
    TAdvStringGrid *grid = f->AdvStringGrid1;
    f->show();
    grid->setEnabled(true);
    grid->SetRowCount(3);
    grid->AssignRow(1, {"a.txt", "C:\\a.txt", "1", "01.01.2026"});
    grid->AssignRow(2, {"b.txt", "C:\\b.txt", "2", "01.01.2026"});
    // Current cell and focus are set before the wait, so that the picture taken below already
    // shows the selection.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    grid->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    const QPalette pal = grid->palette();
    QVERIFY(ContrastRatio(pal.color(QPalette::HighlightedText), pal.color(QPalette::Highlight)) >= 4.5);
    // Drawn: the selected row's cell carries the selection colour.
    const QRect cell = grid->visualRect(grid->model()->index(1, 0));
    const QImage shot = grid->viewport()->grab().toImage();
    // The cell is reduced by one pixel on each side to keep grid lines out of the count; its most
    // frequent pixel is then the fill behind the text.
    const QColor drawn = MostFrequent(shot, cell.adjusted(1, 1, -1, -1));
    QVERIFY2(ContrastRatio(drawn, pal.color(QPalette::HighlightedText)) >= 4.5, qPrintable(drawn.name()));
    // This asks for much less than the text does: the fill only has to stand apart from the cells
    // that are not selected.
    QVERIFY2(ContrastRatio(drawn, pal.color(QPalette::Base)) > 1.5, qPrintable(drawn.name()));
}

void tst_DarkTheme::viewer()
{
    TempTree tree('T');
    QVERIFY(tree.IsValid());
    // The text holds the search word twice, which is the number of marks expected below. The forty
    // blanks move the first one away from the left edge.
    QVERIFY(tree.File("marks.txt", std::string(40, ' ') + "needle and more needle"));
    MessageRecorder messages;
    TForm2 *v = Form2;
    // The viewer asks these two functions which file to open and which word to mark, so no search
    // has to be run in the main window.
    v->GetSelectedPath = [&] { return tree.Win("marks.txt"); };
    v->GetFindText = [] { return std::string("needle"); };
    Platform::RunHandler([v] { v->FormActivate(); });
    // An empty recorder shows that the file was opened without an error box; only then does the
    // number of marks mean anything.
    QVERIFY(messages.messages.empty());
    QCOMPARE(v->MarkedPositions().size(), size_t(2));
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    const QPalette pal = v->RichEdit1->palette();
    const QColor base = pal.color(QPalette::Base);
    QVERIFY(IsDark(base));
    QVERIFY(ContrastRatio(pal.color(QPalette::Text), base) >= 4.5);
    const QColor mark = v->RichEdit1->MarkColor();
    QVERIFY2(ContrastRatio(mark, base) >= 4.5, qPrintable(mark.name()));
    QCOMPARE(mark.hslHue(), 0);   // still red
    // Drawn: the view is dark and the marks show in their colour.
    v->RichEdit1->setFocus();
    // An empty selection keeps the selection colours from covering a mark in the picture.
    v->RichEdit1->Select(0, 0);
    const QImage shot = v->RichEdit1->viewport()->grab().toImage();
    QVERIFY(IsDark(MostFrequent(shot, shot.rect())));
    int reddish = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Red must be above 200 and lead both green and blue by more than 60: (255, 91, 91)
            // counts, a light grey of (220, 220, 220) does not. More than ten such pixels are
            // required, so a few blended edges are not enough.
            reddish += c.red() > 200 && c.green() < c.red() - 60 && c.blue() < c.red() - 60;
        }
    }
    QVERIFY(reddish > 10);
    v->hide();
}

void tst_DarkTheme::readableRed_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("white keeps pure red") << QColor(Qt::white) << QColor(255, 0, 0);
    QTest::newRow("light grey keeps pure red") << QColor(0xf0, 0xf0, 0xf0) << QColor(255, 0, 0);
    QTest::newRow("black keeps pure red") << QColor(Qt::black) << QColor(255, 0, 0);
    // By the usual contrast formula pure red reaches about 4.2:1 on this grey and has to be
    // lightened. On black it reaches 5.25:1 and can stay as it is.
    QTest::newRow("dark grey: a light red") << QColor(0x1e, 0x1e, 0x1e) << QColor(0xff, 0x2f, 0x2f);
    QTest::newRow("Adwaita dark") << QColor(0x2d, 0x2d, 0x2d) << QColor(0xff, 0x5b, 0x5b);
    QTest::newRow("Breeze dark") << QColor(0x1b, 0x1e, 0x20) << QColor(0xff, 0x2d, 0x2d);
}

void tst_DarkTheme::readableRed()
{
    QFETCH(QColor, background);
    QFETCH(QColor, expected);
    const QColor red = ReadableOn(ColorToQColor(clRed), background);
    // The names hold just the red, green and blue values, so two equal colours match even if one
    // is stored as HSL and the other as RGB.
    QCOMPARE(red.name(), expected.name());
    // Pure red is exempt from the contrast check: on white it reaches only about 4:1 and is to be
    // kept all the same.
    if (red != QColor(255, 0, 0)) {
        QVERIFY(ContrastRatio(red, background) >= 4.5);
        // The nearest: one step darker would not read.
        QColor darker = red.toHsl();
        // Hue and saturation stay and the lightness drops by one of its 255 steps. As this colour
        // must fail, the one returned is the first light enough to read.
        darker = QColor::fromHsl(darker.hslHue(), darker.hslSaturation(), darker.lightness() - 1);
        QVERIFY(ContrastRatio(darker, background) < 4.5);
    }
}

QTEST_MAIN(tst_DarkTheme)
#include "tst_DarkTheme.moc"
