// ThhALed: properties, recoloured pictures, blinking, sizes and events.

#include "controls/ALed.h"
#include "platform/Application.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

namespace {

// Background of the two circular unframed pictures marked 'B'; the silver
// left inside the rims is the bevel and must stay silver.
const QStringList kNSMBackground = {
    "BBBBBBBBBBBBBBBB",
    "BBBBBKKKKKKBBBBB",
    "BBBBKWWWWWSKBBBB",
    "BBBKWWKKKKSSKBBB",
    "BBKWWKLLLLKSSKBB",
    "BKWWKWLWLLLKSGKB",
    "BKWKLLWLLLLLKGKB",
    "BKWKLWLLLLLLKGKB",
    "BKWKLLLLLLLLKGKB",
    "BKWKLLLLLLLLKGKB",
    "BKSSKLLLLLLKGGKB",
    "BBKSSKLLLLKGGKBB",
    "BBBKSSKKKKGGKBBB",
    "BBBBKGGGGGGKBBBB",
    "BBBBBKKKKKKBBBBB",
    "BBBBBBBBBBBBBBBB",
};

// The same map for the large lamp, 22 rows of 22 letters, looked up as [y][x]. IsBackground asks
// just for 'B'; the other letters outline the picture for the reader.
const QStringList kNLGBackground = {
    "BBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBKKKKKKBBBBBBBB",
    "BBBBBBKKWWWWWWKKBBBBBB",
    "BBBBKKWWKKKKKKSSKKBBBB",
    "BBBKWWKKLLLLLLKKSSKBBB",
    "BBBKWKLLLLLLLLLLKSKBBB",
    "BBKWKLLLWWLLLLLLLKSKBB",
    "BBKWKLLWWLLLLLLLLKSKBB",
    "BKWKLLWWLLLLLLLLLLKGKB",
    "BKWKLLWLLLLLLLLLLLKGKB",
    "BKWKLLLLLLLLLLLLLLKGKB",
    "BKWKLWWLLLLLLLLLLLKGKB",
    "BKWKLWWLLLLLLLLLLLKGKB",
    "BKWKLLLLLLLLLLLLLLKGKB",
    "BBKSKLLLLLLLLLLLLKGKBB",
    "BBKSKLLLLLLLLLLLLKGKBB",
    "BBBKSKLLLLLLLLLLKGKBBB",
    "BBBKSSKKLLLLLLKKGGKBBB",
    "BBBBKKSSKKKKKKGGKKBBBB",
    "BBBBBBKKGGGGGGKKBBBBBB",
    "BBBBBBBBKKKKKKBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBB",
};

// The widget itself names the resource, so the test follows its choice of file. The conversion to
// RGB32 matters: on a palette image setPixel would take a colour index, not a colour. A picture
// that failed to load is null and shows up in Difference as a size mismatch.
QImage Stored(TLEDStyle style, bool bordered)
{
    return QImage(QStringLiteral(":/leds/%1.bmp").arg(ThhALed::ResourceName(style, bordered)))
        .convertToFormat(QImage::Format_RGB32);
}

// True where an unframed picture's background is (the part BorderColor takes).
bool IsBackground(TLEDStyle style, int x, int y, QSize size)
{
    if (style == LEDSmall) {
        return kNSMBackground[y][x] == 'B';
    }
    if (style == LEDLarge) {
        return kNLGBackground[y][x] == 'B';
    }
    const int margin = style == LEDSqSmall ? 1 : 2;
    // Distance to the nearest edge. In a 22x16 picture with margin 2, pixel (1,8) has inset 1 and
    // is background, while (2,8) has inset 2 and belongs to the lamp's body.
    const int inset = std::min({x, y, size.width() - 1 - x, size.height() - 1 - y});
    return inset < margin;
}

// The stored picture with the lamp in `lamp` and, unframed, the background in
// `border`; every other pixel as stored.
QImage Recoloured(TLEDStyle style, bool bordered, QRgb lamp, QRgb border)
{
    QImage image = Stored(style, bordered);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The lamp is recognised by its stored lime before the background is considered, and
            // each pixel is visited once. A lime border written here is therefore not taken for
            // lamp afterwards. The mask drops the alpha byte, which is put back on writing because
            // callers pass plain 0xRRGGBB.
            if ((image.pixel(x, y) & 0xFFFFFF) == 0x00FF00) {
                image.setPixel(x, y, lamp | 0xFF000000);
            } else if (!bordered && IsBackground(style, x, y, image.size())) {
                image.setPixel(x, y, border | 0xFF000000);
            }
        }
    }
    return image;
}

// First differing pixel, for readable failures.
QString Difference(const QImage &actual, const QImage &expected)
{
    // Sizes are compared first, since the loops below read both images at the same coordinates. An
    // empty result means the pictures are equal.
    if (actual.size() != expected.size()) {
        return QString("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y) & 0xFFFFFF;
            const QRgb e = expected.pixel(x, y) & 0xFFFFFF;
            if (a != e) {
                return QString("(%1,%2) is %3, expected %4")
                    .arg(x).arg(y).arg(a, 6, 16, QChar('0')).arg(e, 6, 16, QChar('0'));
            }
        }
    }
    return {};
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: this way a
// difference ends the test itself and is reported at the line that made the comparison. The
// do/while makes it a single statement.
#define COMPARE_IMAGE(actual, expected)                                                  \
    do {                                                                                 \
        const QString diff_ = Difference((actual), (expected));                          \
        QVERIFY2(diff_.isEmpty(), qPrintable(diff_));                                    \
    } while (false)

// Resolves a colour, system colours included, to 0xRRGGBB without alpha, the form Recoloured
// takes.
QRgb Rgb(TColor c)
{
    return ColorToQColor(c).rgb() & 0xFFFFFF;
}

// Counts OnTimer calls and notes which picture each one left on show.
struct TickLog {
    // One Shown() value for each tick: 0 stands for the on picture, 1 for the off picture.
    QList<int> shown;
    // The handler keeps the addresses of this log and of the lamp, so both must stay where they
    // are while ticks can still arrive.
    void Attach(ThhALed &led)
    {
        led.OnTimer = [this, &led](QObject *sender) {
            QCOMPARE(sender, &led);
            shown << led.Shown();
        };
    }
};

} // namespace

// Each test makes lamps of its own, so blink state does not carry over from one to the next.
// Shared are the application palette, set once in initTestCase, and m_messages, which the message
// hook fills and cleanup empties. Expected pictures are computed here from the stored bitmaps
// instead of being taken from the widget. Timing tests use short periods and let the event loop
// run until a state is reached, or for several periods to show that nothing happens.
class tst_ALed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void defaults();
    void recolouring_data();
    void recolouring();
    void borderColorIgnoredWhenFramed();
    void systemColoursResolved();
    void grabShowsPicture();
    void styleSizes_data();
    void styleSizes();
    void blinkSequence();
    void valueToItsOwnValueChangesNothing();
    void steadyWhenNotBlinking();
    void blinkSwitchedWhileOn();
    void intervalZeroAndChanges();
    void colourChangeRestartsBlink();
    void stopFromOnTimer();
    void errorInOnTimerKeepsBlinking();
    void mouseEvents();
    void floodFill_data();
    void floodFill();

private:
    // Kind, title and text of each message the hook received, in order of arrival.
    QList<std::tuple<QString, QString, QString>> m_messages;
};

void tst_ALed::initTestCase()
{
    // Give the system colours values of their own so a wrong mapping shows.
    QPalette pal = QApplication::palette();
    // These two values come back as 0x123456 and 0x654321 in the expected pictures of
    // systemColoursResolved and styleSizes; change them together.
    pal.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
    pal.setColor(QPalette::WindowText, QColor(0x65, 0x43, 0x21));
    QApplication::setPalette(pal);
    Platform::SetMessageHook([this](const std::string &kind, const std::string &title,
                                    const std::string &text) {
        m_messages << std::make_tuple(QString::fromStdString(kind), QString::fromStdString(title),
                                      QString::fromStdString(text));
    });
}

// Qt Test calls this after each test function and each data row, so a message seen in one cannot
// satisfy a check in the next.
void tst_ALed::cleanup()
{
    m_messages.clear();
}

void tst_ALed::defaults()
{
    ThhALed led;
    QCOMPARE(led.size(), QSize(16, 16));
    QCOMPARE(led.sizeHint(), QSize(16, 16));
    QCOMPARE(led.Value(), false);
    QCOMPARE(led.Blink(), true);
    QCOMPARE(led.Bordered(), true);
    // 65280 is 0x00FF00 (lime) and 12632256 is 0xC0C0C0 (silver). The border's -2147483633 is
    // 0x8000000F as unsigned: a system colour, not an RGB value, so what it paints depends on the
    // palette.
    QCOMPARE(led.TrueColor(), TColor(65280));
    QCOMPARE(led.FalseColor(), TColor(12632256));
    QCOMPARE(led.BorderColor(), TColor(-2147483633));
    QCOMPARE(led.Interval(), 1000);
    QCOMPARE(led.LEDStyle(), LEDSmall);
    QCOMPARE(led.Shown(), 1);
    // Blink is on by default, yet there is no timer: one is needed only once Value is true as
    // well.
    QVERIFY(!led.BlinkTimer());
    QVERIFY(!led.testAttribute(Qt::WA_NativeWindow));
    // On picture as stored (lime lamp), off picture a silver lamp in the frame.
    COMPARE_IMAGE(led.OnPicture(), Stored(LEDSmall, true));
    // The last argument has no effect here, because a framed picture has no background to
    // recolour.
    COMPARE_IMAGE(led.OffPicture(), Recoloured(LEDSmall, true, 0xC0C0C0, 0));
}

// The style travels as an int and is cast back in recolouring(). Framed rows carry a border colour
// too, which must not appear in the result.
void tst_ALed::recolouring_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("bordered");
    QTest::addColumn<TColor>("onColor");
    QTest::addColumn<TColor>("offColor");
    QTest::addColumn<TColor>("borderColor");

    QTest::newRow("small framed red/maroon") << int(LEDSmall) << true << clRed << clMaroon << clBlue;
    QTest::newRow("small unframed, silver off lamp") << int(LEDSmall) << false << clRed << clSilver << clBlue;
    QTest::newRow("large unframed") << int(LEDLarge) << false << clLime << clGreen << clYellow;
    QTest::newRow("large framed") << int(LEDLarge) << true << clAqua << clNavy << clYellow;
    QTest::newRow("square small unframed") << int(LEDSqSmall) << false << clRed << clSilver << clTeal;
    QTest::newRow("square large unframed") << int(LEDSqLarge) << false << clFuchsia << clGray << clBlack;
    QTest::newRow("vertical unframed") << int(LEDVertical) << false << clWhite << clSilver << clPurple;
    QTest::newRow("horizontal unframed") << int(LEDHorizontal) << false << clOlive << clBlack << clWhite;
    QTest::newRow("vertical framed") << int(LEDVertical) << true << clRed << clBlack << clWhite;
    QTest::newRow("horizontal framed") << int(LEDHorizontal) << true << clRed << clBlack << clWhite;
    // Colours equal to the ones being replaced: the fills change nothing.
    QTest::newRow("unframed, border silver, off lime") << int(LEDSqSmall) << false << clRed << clLime << clSilver;
    // Lamp and background in one colour stay apart in the next rebuild too.
    QTest::newRow("unframed, lamp = border") << int(LEDSmall) << false << clBlue << clBlue << clBlue;
    // A lime background does not leak into the lamp fill.
    QTest::newRow("unframed, lime border") << int(LEDLarge) << false << clRed << clSilver << clLime;
}

void tst_ALed::recolouring()
{
    QFETCH(int, style);
    QFETCH(bool, bordered);
    QFETCH(TColor, onColor);
    QFETCH(TColor, offColor);
    QFETCH(TColor, borderColor);
    const auto s = TLEDStyle(style);

    ThhALed led;
    led.SetLEDStyle(s);
    led.SetBordered(bordered);
    led.SetTrueColor(onColor);
    led.SetFalseColor(offColor);
    led.SetBorderColor(borderColor);
    // In the row "small unframed, silver off lamp" the off picture gets a silver lamp and a blue
    // background, while the silver bevel between them has to survive. A fill that went by colour
    // alone, without regard to place, would fail here.
    COMPARE_IMAGE(led.OnPicture(), Recoloured(s, bordered, Rgb(onColor), Rgb(borderColor)));
    COMPARE_IMAGE(led.OffPicture(), Recoloured(s, bordered, Rgb(offColor), Rgb(borderColor)));

    // Built in the other order (colours first, then shape and frame): same pictures.
    ThhALed other;
    other.SetBorderColor(borderColor);
    other.SetFalseColor(offColor);
    other.SetTrueColor(onColor);
    other.SetBordered(bordered);
    other.SetLEDStyle(s);
    COMPARE_IMAGE(other.OnPicture(), led.OnPicture());
    COMPARE_IMAGE(other.OffPicture(), led.OffPicture());
}

void tst_ALed::borderColorIgnoredWhenFramed()
{
    ThhALed led;
    // These copies keep the old pixels even if the lamp rebuilds its pictures, as QImage shares
    // data only until one side writes.
    const QImage on = led.OnPicture();
    const QImage off = led.OffPicture();
    led.SetBorderColor(clRed);
    COMPARE_IMAGE(led.OnPicture(), on);
    COMPARE_IMAGE(led.OffPicture(), off);
    // The colour is still stored while framed, ready for when the frame is taken off.
    QCOMPARE(led.BorderColor(), clRed);
}

void tst_ALed::systemColoursResolved()
{
    ThhALed led;
    led.SetBordered(false); // default BorderColor: button face
    led.SetTrueColor(clWindowText);
    // The lamp takes the palette's WindowText and the background its Button colour, both as set in
    // initTestCase. The silver off lamp is a plain RGB value and passes unchanged.
    COMPARE_IMAGE(led.OnPicture(), Recoloured(LEDSmall, false, 0x654321, 0x123456));
    COMPARE_IMAGE(led.OffPicture(), Recoloured(LEDSmall, false, 0xC0C0C0, 0x123456));
}

void tst_ALed::grabShowsPicture()
{
    ThhALed led;
    // Without blinking no timer can swap the picture between the grab and the comparison.
    led.SetBlink(false);
    COMPARE_IMAGE(led.grab().toImage().convertToFormat(QImage::Format_RGB32), led.OffPicture());
    led.SetValue(true);
    COMPARE_IMAGE(led.grab().toImage().convertToFormat(QImage::Format_RGB32), led.OnPicture());

    // Given another size by its owner, the picture is stretched over it.
    led.resize(32, 48);
    const QImage big = led.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(big.size(), QSize(32, 48));
    const QImage pic = led.OnPicture();
    for (int y = 0; y < big.height(); ++y) {
        for (int x = 0; x < big.width(); ++x) {
            // 32x48 is 2 by 3 times the 16x16 picture, so pixel (31,47) must equal (15,15) of the
            // original. Exact equality also rules out smoothing. The grabbed size matches the
            // widget's at a device pixel ratio of 1.
            QCOMPARE(big.pixel(x, y) & 0xFFFFFF, pic.pixel(x / 2, y / 3) & 0xFFFFFF);
        }
    }
}

void tst_ALed::styleSizes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::newRow("LEDSmall") << int(LEDSmall) << QSize(16, 16);
    QTest::newRow("LEDLarge") << int(LEDLarge) << QSize(22, 22);
    QTest::newRow("LEDSqSmall") << int(LEDSqSmall) << QSize(16, 16);
    QTest::newRow("LEDSqLarge") << int(LEDSqLarge) << QSize(22, 22);
    QTest::newRow("LEDVertical") << int(LEDVertical) << QSize(16, 22);
    QTest::newRow("LEDHorizontal") << int(LEDHorizontal) << QSize(22, 16);
}

void tst_ALed::styleSizes()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    ThhALed led;
    // Ten seconds is far longer than the test runs, so no tick disturbs the checks.
    led.SetInterval(10000);
    led.SetValue(true);
    // QPointer turns null when the timer is deleted. The later comparisons thus show that the same
    // timer is still alive, which a plain pointer could not tell from a new timer at the same
    // address.
    QPointer<QTimer> timer = led.BlinkTimer();
    QVERIFY(timer);

    led.resize(40, 40); // the owner's size is replaced by the style's
    // Going through LEDLarge first makes the row's style a real change even when it is the default
    // LEDSmall. Setting the default directly might leave the 40x40 size in place.
    led.SetLEDStyle(LEDLarge);
    led.SetLEDStyle(TLEDStyle(style));
    QCOMPARE(led.size(), size);
    QCOMPARE(led.sizeHint(), size);
    QCOMPARE(led.OnPicture().size(), size);
    COMPARE_IMAGE(led.OnPicture(), Stored(TLEDStyle(style), true));
    // A new shape leaves the blink running.
    QCOMPARE(led.BlinkTimer(), timer.data());

    led.SetBordered(false);
    QCOMPARE(led.size(), size);
    COMPARE_IMAGE(led.OnPicture(), Recoloured(TLEDStyle(style), false, 0x00FF00, 0x123456));
    QCOMPARE(led.BlinkTimer(), timer.data());
    QVERIFY(timer->isActive());
}

void tst_ALed::blinkSequence()
{
    ThhALed led;
    TickLog log;
    log.Attach(led);
    led.SetInterval(15);
    led.SetValue(true);
    // The on picture at once, no OnTimer for the switch itself.
    QCOMPARE(led.Shown(), 0);
    QVERIFY(log.shown.isEmpty());
    QVERIFY(led.BlinkTimer());
    QCOMPARE(led.BlinkTimer()->interval(), 15);

    QTRY_VERIFY(log.shown.size() >= 4);
    // The lamp starts on the on picture, so the first tick shows off (1), the second on (0), and
    // so on. OnTimer sees the picture after the swap. More than four ticks may have come by now,
    // hence the mid().
    QCOMPARE(log.shown.mid(0, 4), (QList<int>{1, 0, 1, 0}));

    led.SetValue(false);
    QCOMPARE(led.Shown(), 1);
    QVERIFY(!led.BlinkTimer());
    const qsizetype ticks = log.shown.size();
    // Four periods of 15 ms: a timer still running would have added to the log.
    QTest::qWait(60);
    QCOMPARE(log.shown.size(), ticks);
    QCOMPARE(led.Shown(), 1);
}

void tst_ALed::valueToItsOwnValueChangesNothing()
{
    ThhALed led;
    TickLog log;
    log.Attach(led);

    led.SetValue(false);
    QCOMPARE(led.Shown(), 1);
    QVERIFY(!led.BlinkTimer());

    led.SetInterval(15);
    led.SetValue(true);
    QTRY_COMPARE(led.Shown(), 1); // off phase of the blink
    // Changing the period must not restart the blink, so the off picture stays on show. If
    // SetValue(true) below started over, Shown() would go back to 0.
    led.SetInterval(100000);      // hold the phase still
    QTimer *timer = led.BlinkTimer();
    const qsizetype ticks = log.shown.size();
    led.SetValue(true);
    QCOMPARE(led.Shown(), 1);
    QCOMPARE(led.BlinkTimer(), timer);
    QVERIFY(timer->isActive());
    QCOMPARE(log.shown.size(), ticks);
}

void tst_ALed::steadyWhenNotBlinking()
{
    ThhALed led;
    TickLog log;
    log.Attach(led);
    led.SetInterval(10);
    led.SetBlink(false);
    led.SetValue(true);
    QCOMPARE(led.Shown(), 0);
    QVERIFY(!led.BlinkTimer());
    // Five periods of 10 ms without a tick.
    QTest::qWait(50);
    QCOMPARE(led.Shown(), 0);
    QVERIFY(log.shown.isEmpty());

    // Blink switched on while off: nothing blinks.
    led.SetValue(false);
    led.SetBlink(true);
    QVERIFY(!led.BlinkTimer());
    QCOMPARE(led.Shown(), 1);
}

void tst_ALed::blinkSwitchedWhileOn()
{
    ThhALed led;
    TickLog log;
    log.Attach(led);
    led.SetBlink(false);
    led.SetInterval(15);
    led.SetValue(true);
    // Switching to blinking starts with the on picture and a fresh wait, so the lamp does not go
    // dark at once.
    led.SetBlink(true);
    QVERIFY(led.BlinkTimer());
    QCOMPARE(led.Shown(), 0);
    QTRY_COMPARE(led.Shown(), 1);

    // Stopping the blink in the off phase goes back to the steady on picture.
    led.SetBlink(false);
    QVERIFY(!led.BlinkTimer());
    QCOMPARE(led.Shown(), 0);
    QCOMPARE(led.Value(), true);
}

void tst_ALed::intervalZeroAndChanges()
{
    ThhALed led;
    TickLog log;
    log.Attach(led);
    led.SetInterval(0);
    led.SetValue(true);
    QVERIFY(led.BlinkTimer());
    // The timer exists but stands still. A Qt timer started with interval 0 would fire on each
    // pass of the event loop, so 0 has to mean stopped here.
    QVERIFY(!led.BlinkTimer()->isActive());
    QTest::qWait(50);
    QVERIFY(log.shown.isEmpty());
    QCOMPARE(led.Shown(), 0);

    // A period set on the waiting timer starts the blink.
    led.SetInterval(10);
    QCOMPARE(led.BlinkTimer()->interval(), 10);
    QTRY_VERIFY(log.shown.size() >= 2);

    // Back to 0: ticks stop; a negative period is no period either.
    led.SetInterval(0);
    QCOMPARE(led.Interval(), 0);
    qsizetype ticks = log.shown.size();
    QTest::qWait(50);
    QCOMPARE(log.shown.size(), ticks);
    led.SetInterval(-5);
    // The value is kept as given and not clamped, although it starts nothing.
    QCOMPARE(led.Interval(), -5);
    QVERIFY(!led.BlinkTimer()->isActive());
    QTest::qWait(30);
    QCOMPARE(log.shown.size(), ticks);

    // Interval is stored even unchanged and without a timer.
    led.SetValue(false);
    led.SetInterval(250);
    QCOMPARE(led.Interval(), 250);
    led.SetValue(true);
    QCOMPARE(led.BlinkTimer()->interval(), 250);
    // Setting the same period again must leave the timer running.
    led.SetInterval(250);
    QCOMPARE(led.BlinkTimer()->interval(), 250);
    QVERIFY(led.BlinkTimer()->isActive());
}

void tst_ALed::colourChangeRestartsBlink()
{
    ThhALed led;
    TickLog log;
    log.Attach(led);
    led.SetInterval(15);
    led.SetValue(true);
    QTRY_COMPARE(led.Shown(), 1);
    // Null later on proves the old timer was deleted during SetTrueColor itself: the event loop
    // does not run in between, so a deferred deletion would still be pending.
    QPointer<QTimer> old = led.BlinkTimer();
    const qsizetype ticks = log.shown.size();

    led.SetTrueColor(clRed);
    QCOMPARE(led.Shown(), 0); // restarted with the (new) on picture
    QVERIFY(old.isNull());    // the old timer is gone
    QVERIFY(led.BlinkTimer());
    QCOMPARE(led.Blink(), true);
    // The restart puts the on picture back without counting as a tick.
    QCOMPARE(log.shown.size(), ticks);
    // (8,8) lies inside the small lamp, an 'L' in row 8 of kNSMBackground, so it shows the lamp
    // colour directly.
    QCOMPARE(led.OnPicture().pixel(8, 8) & 0xFFFFFF, 0xFF0000u);
    COMPARE_IMAGE(led.grab().toImage().convertToFormat(QImage::Format_RGB32), led.OnPicture());

    // A colour change while off creates no timer.
    led.SetValue(false);
    led.SetFalseColor(clMaroon);
    QVERIFY(!led.BlinkTimer());
    QCOMPARE(led.Shown(), 1);
    QCOMPARE(led.Blink(), true);
    QCOMPARE(led.OffPicture().pixel(8, 8) & 0xFFFFFF, 0x800000u);
}

// The handler changes the very timer that is calling it. The first tick replaces the timer through
// a colour change, the second comes from the replacement and switches the lamp off. The blink must
// survive both, then stay silent.
void tst_ALed::stopFromOnTimer()
{
    ThhALed led;
    int calls = 0;
    led.OnTimer = [&](QObject *) {
        ++calls;
        if (calls == 1) {
            led.SetTrueColor(clRed); // restarts the blink from inside a tick
        } else {
            led.SetValue(false);
        }
    };
    led.SetInterval(10);
    led.SetValue(true);
    QTRY_COMPARE(calls, 2);
    QVERIFY(!led.BlinkTimer());
    QCOMPARE(led.Shown(), 1);
    // Four more periods: neither the first timer nor its replacement may call again.
    QTest::qWait(40);
    QCOMPARE(calls, 2);
}

void tst_ALed::errorInOnTimerKeepsBlinking()
{
    ThhALed led;
    int calls = 0;
    led.OnTimer = [&](QObject *) {
        ++calls;
        throw std::runtime_error("tick failed");
    };
    led.SetInterval(10);
    led.SetValue(true);
    // A second call shows that the exception from the first neither left the event loop nor
    // stopped the timer.
    QTRY_VERIFY(calls >= 2);
    QVERIFY(!m_messages.isEmpty());
    // Element 0 is the kind and element 2 the exception's own text. The title in between is left
    // unchecked.
    QCOMPARE(std::get<0>(m_messages.first()), QString("exception"));
    QCOMPARE(std::get<2>(m_messages.first()), QString("tick failed"));
    QVERIFY(led.BlinkTimer());
}

void tst_ALed::mouseEvents()
{
    QWidget window;
    window.resize(100, 100);
    ThhALed led(&window);
    led.move(10, 10);
    QList<QString> events;
    led.OnMouseEnter = [&](QObject *s) { QCOMPARE(s, &led); events << "enter"; };
    led.OnMouseLeave = [&](QObject *s) { QCOMPARE(s, &led); events << "leave"; };
    led.OnClick = [&](QObject *s) { QCOMPARE(s, &led); events << "click"; };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Enter and leave are sent by hand, so the result does not hang on where the real pointer is.
    // With the lamp at (10,10), its point (4,4) is (14,14) in the window.
    QEnterEvent enter(QPointF(4, 4), QPointF(14, 14), QPointF(14, 14));
    QCoreApplication::sendEvent(&led, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&led, &leave);
    QCOMPARE(events, (QList<QString>{"enter", "leave"}));
    events.clear();

    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(events, QList<QString>{"click"});
    events.clear();
    QTest::mouseClick(&led, Qt::RightButton, {}, QPoint(8, 8));
    QVERIFY(events.isEmpty());
    // Released outside the lamp: no click.
    QTest::mousePress(&led, Qt::LeftButton, {}, QPoint(8, 8));
    // (40,40) is beyond the 16x16 lamp, though the release still goes to it.
    QTest::mouseRelease(&led, Qt::LeftButton, {}, QPoint(40, 40));
    QVERIFY(events.isEmpty());

    // Without handlers nothing is called and nothing breaks.
    led.OnMouseEnter = nullptr;
    led.OnClick = nullptr;
    QCoreApplication::sendEvent(&led, &enter);
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(events.isEmpty());
}

// Each string is one row of pixels and each letter one column, while QPoint gives the column
// first.
void tst_ALed::floodFill_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QStringList>("after");
    // a = target colour, b = other, X = fill colour.
    QTest::newRow("four neighbours, not diagonals")
        << QStringList{"aab", "bba", "aba"} << QPoint(0, 0) << QStringList{"XXb", "bba", "aba"};
    // (2,0) is a 'b', so there is no area of the target colour to fill.
    QTest::newRow("start on another colour: nothing")
        << QStringList{"aab", "bba"} << QPoint(2, 0) << QStringList{"aab", "bba"};
    QTest::newRow("around a wall")
        << QStringList{"aaaa", "abba", "abaa", "bbab"} << QPoint(3, 3)
        << QStringList{"aaaa", "abba", "abaa", "bbab"};
    // From (2,2) the fill reaches (3,2), climbs the right side, crosses the top row and comes down
    // the left side to (0,2). It also takes (2,3) just below the start.
    QTest::newRow("around a wall from inside")
        << QStringList{"aaaa", "abba", "abaa", "bbab"} << QPoint(2, 2)
        << QStringList{"XXXX", "XbbX", "XbXX", "bbXb"};
    QTest::newRow("start outside: nothing")
        << QStringList{"aa"} << QPoint(5, 0) << QStringList{"aa"};
}

void tst_ALed::floodFill()
{
    QFETCH(QStringList, before);
    QFETCH(QPoint, start);
    QFETCH(QStringList, after);
    // The alpha byte is FF because pixel() on an RGB32 image returns opaque colours; without it
    // the comparisons below would not match.
    const QRgb a = 0xFF00FF00, b = 0xFF000000, x = 0xFFFF0000;
    QImage image(int(before[0].size()), int(before.size()), QImage::Format_RGB32);
    for (int r = 0; r < image.height(); ++r) {
        for (int c = 0; c < image.width(); ++c) {
            image.setPixel(c, r, before[r][c] == 'a' ? a : b);
        }
    }
    ThhALed::FloodFillSurface(image, start, a, x);
    QStringList result;
    for (int r = 0; r < image.height(); ++r) {
        QString row;
        for (int c = 0; c < image.width(); ++c) {
            const QRgb p = image.pixel(c, r);
            // Any colour outside the three becomes '?', so a stray pixel shows up in the compared
            // rows.
            row += p == a ? 'a' : p == b ? 'b' : p == x ? 'X' : '?';
        }
        result << row;
    }
    QCOMPARE(result, after);

    // Filling with the colour being replaced changes nothing (and ends).
    QImage same = image;
    ThhALed::FloodFillSurface(same, start, a, a);
    QCOMPARE(same, image);
}

// QTEST_MAIN creates the QApplication that the palette and the widgets need before it runs the
// slots. The moc output is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(tst_ALed)
#include "tst_ALed.moc"
