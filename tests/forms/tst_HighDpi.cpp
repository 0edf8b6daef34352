// The windows on a screen scaled by 2: everything is twice the size in
// device pixels, the SVG pictures are rendered at that resolution and the
// indicator lights are their bitmaps in blocks of 2 x 2 pixels.
#include "MainWindowFixture.h"
#include "TempTree.h"
#include "controls/ALed.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit3.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The icon at a scale of 2 is drawn from its SVG at twice the size, not a
// picture of the plain size blown up (which would be all 2 x 2 blocks).
bool RenderedAtScale2(const QIcon &icon, QSize size, QIcon::Mode mode)
{
    // Both pictures are brought to one pixel format first: images of different formats compare as
    // unequal even with the same colours.
    const QImage scaled =
        icon.pixmap(size, 2.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage direct =
        icon.pixmap(size * 2, 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    // An icon of 16 x 16 must give 32 x 32 device pixels, the same ones as when 32 x 32 is asked
    // for at plain scale.
    if (scaled.size() != size * 2 || scaled != direct) {
        return false;
    }
    // Looks at the picture in blocks of 2 x 2. One block with two colours is proof of finer
    // detail; the bounds keep the neighbour to the right and below inside the image.
    for (int y = 0; y + 1 < scaled.height(); y += 2) {
        for (int x = 0; x + 1 < scaled.width(); x += 2) {
            const QRgb p = scaled.pixel(x, y);
            if (scaled.pixel(x + 1, y) != p || scaled.pixel(x, y + 1) != p
                || scaled.pixel(x + 1, y + 1) != p) {
                return true;
            }
        }
    }
    // Blocks of one colour throughout: an enlarged picture, but also an empty one, which thus
    // fails as well.
    return false;
}

} // namespace

// Checks a window shown at a scale factor of 2, which main sets before the application exists.
// Each test gets new forms on a new tree. The recurring point is the difference between a widget's
// logical size and the device pixels of its pictures.
class tst_HighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsTwiceTheSize();
    void lightsAreBlocksOfTheirBitmaps();
    void toolbarPicturesAtDeviceResolution();
    void aboutPictureAtDeviceResolution();
    void criteriaLabelsKeepClearOfTheirNeighbours();

private:
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
};

void tst_HighDpi::initTestCase()
{
    MainWindowFixture::PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
    // If the scale did not take effect, a failure here makes Qt Test skip the tests below, whose
    // numbers hold only for 2.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void tst_HighDpi::init()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    m_forms = std::make_unique<TFormSet>();
    // Unlike in the criteria tests the main window is shown for each test, since its pixels and
    // its final layout are what is checked.
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void tst_HighDpi::cleanup()
{
    m_forms.reset();
    m_tree.reset();
}

void tst_HighDpi::windowIsTwiceTheSize()
{
    QCOMPARE(Form1->devicePixelRatioF(), 2.0);
    const QPixmap shot = Form1->grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    // A pixmap's size counts device pixels, a widget's size logical ones, hence the factor.
    QCOMPARE(shot.size(), Form1->size() * 2);
}

void tst_HighDpi::lightsAreBlocksOfTheirBitmaps()
{
    // One lamp is lit and the other dark on a new form, so the loop covers both pictures.
    QVERIFY(Form1->hhALed1->Value());
    QVERIFY(!Form1->hhALed2->Value());
    for (ThhALed *led : {Form1->hhALed1, Form1->hhALed2}) {
        const QImage picture = led->Value() ? led->OnPicture() : led->OffPicture();
        QCOMPARE(picture.size(), QSize(16, 16));
        const QImage shot = led->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(32, 32));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The top byte is forced to opaque on both sides, so that only the colours decide.
                const QRgb want = picture.pixel(x, y) | 0xFF000000;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        // Bitmap pixel (5,3) must fill the device pixels 10 and 11 across and 6
                        // and 7 down. Smoothing while enlarging would mix neighbouring colours and
                        // fail here.
                        const QRgb got = shot.pixel(2 * x + dx, 2 * y + dy) | 0xFF000000;
                        if (got != want) {
                            QFAIL(qPrintable(QStringLiteral("%1: pixel (%2,%3) is %4, bitmap has %5")
                                                 .arg(led->objectName())
                                                 .arg(2 * x + dx)
                                                 .arg(2 * y + dy)
                                                 .arg(got, 8, 16)
                                                 .arg(want, 8, 16)));
                        }
                    }
                }
            }
        }
    }
    // The green lamp is in the picture on the screen.
    const QImage on = Form1->hhALed1->grab().toImage();
    // Device pixel (16,16) belongs to bitmap pixel (8,8), near the middle of the lamp. The loop
    // above compares a lamp only with its own bitmap; this also pins the colour.
    QCOMPARE(on.pixelColor(16, 16), QColor(0, 0x80, 0));
}

void tst_HighDpi::toolbarPicturesAtDeviceResolution()
{
    const QList<QToolButton *> buttons = {
        Form1->ToolbarButton971, Form1->ToolbarButton974, Form1->ToolbarButton975,
        Form1->ToolbarButton977, Form1->ToolbarButton976, Form1->ToolbarButton978,
        Form1->ToolbarButton979, Form1->SpeedButton1};
    for (QToolButton *button : buttons) {
        // The disabled look is a picture of its own and could be an enlarged one even where the
        // normal look is sharp.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QString what = button->objectName() + (mode == QIcon::Normal ? "" : " disabled");
            QVERIFY2(RenderedAtScale2(button->icon(), button->iconSize(), mode), qPrintable(what));
        }
    }
}

void tst_HighDpi::aboutPictureAtDeviceResolution()
{
    const QPixmap picture = Form3->Image1->pixmap();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    // 98 device pixels at a ratio of 2 take up 49 logical ones.
    QCOMPARE(picture.size(), QSize(98, 98));
}

void tst_HighDpi::criteriaLabelsKeepClearOfTheirNeighbours()
{
    // Text scales with the window, so a label's text must still end before
    // the control to its right begins.
    const std::vector<std::pair<QLabel *, QWidget *>> pairs = {
        {Form1->Label1, Form1->ComboBox1},
        {Form1->Label2, Form1->ComboBox2},
        {Form1->Label5, Form1->Edit3},
    };
    for (const auto &[label, neighbour] : pairs) {
        // The text as drawn: a key letter's "&" only underlines it.
        const QString shown = label->text().remove(u'&');
        // The width is that of the text and not of the label, which may be wider. Both x values
        // count from the parent widget, so a pair added here must share its parent.
        const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(shown);
        QVERIFY2(textEnd <= neighbour->x(), qPrintable(label->objectName()));
    }
}

// Written out instead of QTEST_MAIN because the scale factor is read when the QApplication is
// made; setting it in initTestCase would be too late.
int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_HighDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HighDpi.moc"
