/*
 * Shows an indicator lamp from two pixmaps, one lit and one unlit, both made from a single stored
 * picture. Property changes that affect the look rebuild the pair through BuildBitmaps, and
 * paintEvent draws whichever FShown selects. The blink timer exists while both FValue and FBlink
 * are true; a tick flips FShown, repaints and then calls OnTimer. The outside handlers run through
 * Platform::RunHandler.
 */
#include "controls/ALed.h"

#include "platform/Application.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <vector>

namespace {

constexpr QRgb kLime = 0x00FF00;   // marks the lamp in the stored pictures
constexpr QRgb kSilver = 0xC0C0C0; // background of the unframed pictures

QRgb ResolvedRgb(TColor color)
{
    // The colour is resolved when the pictures are built, so a later change in what it stands for
    // shows up at the next BuildBitmaps.
    return ColorToQColor(color).rgb();
}

QImage LoadPicture(const char *name)
{
    QImage image(QStringLiteral(":/leds/%1.bmp").arg(QLatin1String(name)));
    // The flood fill works on 32-bit pixels, and a picture with a colour table could not take
    // arbitrary lamp colours. A picture that fails to load stays null.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

ThhALed::ThhALed(QWidget *owner)
    : QWidget(owner)
{
    resize(16, 16);
    // The picture covers the whole control, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    BuildBitmaps();
}

ThhALed::~ThhALed()
{
    // The timer goes first, so no tick can ask for a picture that has been dropped.
    StopBlink();
    FreeBitmaps();
}

QSize ThhALed::StyleSize(TLEDStyle style)
{
    switch (style) {
    case LEDLarge:
    case LEDSqLarge:
        return {22, 22};
    case LEDVertical:
        return {16, 22};
    case LEDHorizontal:
        return {22, 16};
    case LEDSmall:
    case LEDSqSmall:
    default:
        return {16, 16};
    }
}

const char *ThhALed::ResourceName(TLEDStyle style, bool bordered)
{
    switch (style) {
    case LEDLarge:
        return bordered ? "BLG" : "NLG";
    case LEDSqSmall:
        return bordered ? "BSQSM" : "NSQSM";
    case LEDSqLarge:
        return bordered ? "BSQLG" : "NSQLG";
    case LEDVertical:
        return bordered ? "BVT" : "NVT";
    case LEDHorizontal:
        return bordered ? "BHZ" : "NHZ";
    case LEDSmall:
    default:
        return bordered ? "BSM" : "NSM";
    }
}

QSize ThhALed::sizeHint() const
{
    return StyleSize(FLEDStyle);
}

void ThhALed::FloodFillSurface(QImage &image, QPoint start, QRgb target, QRgb fill)
{
    constexpr QRgb rgbMask = 0x00FFFFFF;
    // Colours are compared without their alpha byte, and filled pixels are written fully opaque.
    target &= rgbMask;
    fill = (fill & rgbMask) | 0xFF000000;
    // Filling with the colour being replaced would change nothing (and would
    // never finish, since filled pixels would still match).
    if (target == (fill & rgbMask) || !image.rect().contains(start)) {
        return;
    }
    // The lambda below reads a scan line as an array of QRgb, which holds for 32-bit formats
    // alone. The caller's image itself is converted.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    auto at = [&image](int x, int y) -> QRgb & {
        return reinterpret_cast<QRgb *>(image.scanLine(y))[x];
    };
    if ((at(start.x(), start.y()) & rgbMask) != target) {
        return;
    }
    const int w = image.width();
    const int h = image.height();
    std::vector<QPoint> pending{start};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        QRgb &px = at(p.x(), p.y());
        // A pixel may be queued by several neighbours before its turn comes. In a 2x2 area started
        // at (0,0), pixel (1,1) queues (1,0) a second time, and the later visit ends here because
        // the colour no longer matches.
        if ((px & rgbMask) != target) {
            continue;
        }
        px = fill;
        if (p.x() > 0) {
            pending.emplace_back(p.x() - 1, p.y());
        }
        if (p.x() + 1 < w) {
            pending.emplace_back(p.x() + 1, p.y());
        }
        if (p.y() > 0) {
            pending.emplace_back(p.x(), p.y() - 1);
        }
        if (p.y() + 1 < h) {
            pending.emplace_back(p.x(), p.y() + 1);
        }
    }
}

void ThhALed::BuildBitmaps()
{
    FreeBitmaps();
    const QSize size = StyleSize(FLEDStyle);
    resize(size);
    // Tells a surrounding layout that sizeHint has changed with the style.
    updateGeometry();

    QImage on = LoadPicture(ResourceName(FLEDStyle, FBordered));
    // The copy must come before the fills: they replace the lime marker that the second picture
    // still needs.
    QImage off = on.copy();
    // The centre is taken from the picture itself: a size constraint set by
    // the owner may keep the control from taking the style's size.
    const QPoint centre(on.width() / 2, on.height() / 2);
    FloodFillSurface(on, centre, kLime, ResolvedRgb(FTrueColor));
    FloodFillSurface(off, centre, kLime, ResolvedRgb(FFalseColor));
    // Without a frame the background shows at the corners, so the silver area joined to the top
    // left pixel takes the border colour. Silver not connected to that corner is left as it is.
    if (!FBordered) {
        const QRgb border = ResolvedRgb(FBorderColor);
        FloodFillSurface(on, QPoint(0, 0), kSilver, border);
        FloodFillSurface(off, QPoint(0, 0), kSilver, border);
    }
    FOnPicture = QPixmap::fromImage(on);
    FOffPicture = QPixmap::fromImage(off);
}

void ThhALed::FreeBitmaps()
{
    FOnPicture = QPixmap();
    FOffPicture = QPixmap();
}

void ThhALed::paintEvent(QPaintEvent * /*event*/)
{
    const QPixmap &picture = FShown == 0 ? FOnPicture : FOffPicture;
    if (picture.isNull()) {
        return;
    }
    QPainter painter(this);
    // On a scaled screen each bitmap pixel becomes a block of device pixels:
    // nearest neighbour keeps the 16-colour picture sharp instead of blurred.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Drawing into rect() stretches the picture when the owner has forced another size on the
    // control.
    painter.drawPixmap(rect(), picture);
}

void ThhALed::ShowOn()
{
    FShown = 0;
    repaint();
}

void ThhALed::ShowOff()
{
    FShown = 1;
    repaint();
}

void ThhALed::StartTimerAtInterval()
{
    // A zero (or negative) period means no ticks at all; a zero-period QTimer
    // would fire on every pass of the event loop instead.
    if (FInterval <= 0) {
        // Needs an existing timer, which both callers make sure of. A running timer with the same
        // period is left alone, so setting the interval again does not delay the next tick.
        FBlinkTimer->stop();
    } else if (!FBlinkTimer->isActive() || FBlinkTimer->interval() != FInterval) {
        FBlinkTimer->start(FInterval);
    }
}

void ThhALed::StartBlink()
{
    if (FBlinkTimer) {
        return;
    }
    // Blinking starts in the lit phase. With an interval of 1000 the lamp goes dark after one
    // second and lights again after two.
    FShown = 0;
    FBlinkTimer = new QTimer(this);
    connect(FBlinkTimer, &QTimer::timeout, this,
            [this] { Platform::RunHandler([this] { BlinkTimerTick(); }); });
    StartTimerAtInterval();
}

void ThhALed::StopBlink()
{
    if (!FBlinkTimer) {
        return;
    }
    QTimer *timer = FBlinkTimer;
    // Cleared before the timer goes, so a handler that stops and restarts blinking within one tick
    // gets a new timer while the old one awaits deletion. FShown is left as it was; the callers
    // choose the steady picture.
    FBlinkTimer = nullptr;
    if (FInTick) {
        // Stopped from OnTimer: the timer is still delivering its signal, so
        // it goes once that is over.
        timer->stop();
        timer->disconnect(this);
        timer->deleteLater();
    } else {
        delete timer;
    }
}

void ThhALed::BlinkTimerTick()
{
    // The picture changes before OnTimer runs, so a handler asking Shown() gets the new phase.
    FShown = FShown == 0 ? 1 : 0;
    repaint();
    if (OnTimer) {
        // Restores the former value instead of plain false: if a handler runs its own event loop
        // and a second tick nests inside, the flag stays true until the outer handler ends. The
        // destructor does this on an exception too.
        struct TickScope {
            bool &flag;
            bool saved;
            explicit TickScope(bool &f) : flag(f), saved(f) { flag = true; }
            ~TickScope() { flag = saved; }
        } scope(FInTick);
        OnTimer(this);
    }
}

void ThhALed::SetValue(bool value)
{
    if (value == FValue) {
        return;
    }
    FValue = value;
    if (value) {
        ShowOn();
        if (FBlink) {
            StartBlink();
        }
    } else {
        StopBlink();
        ShowOff();
    }
}

void ThhALed::SetBlink(bool value)
{
    if (value == FBlink) {
        return;
    }
    // Puts the steady picture for the current value on the screen first, so a lamp switched off
    // blinking in its dark phase ends up lit if its value is true.
    if (FValue) {
        ShowOn();
    } else {
        ShowOff();
    }
    FBlink = value;
    if (FBlink && FValue) {
        StartBlink();
    } else {
        StopBlink();
    }
}

void ThhALed::SetColor(TColor &field, TColor value)
{
    if (value == field) {
        return;
    }
    // Blinking is suspended during the rebuild and resumed afterwards, so a lit blinking lamp
    // starts again in its lit phase with a full interval ahead. If FBlink was false, the second
    // SetBlink returns at once.
    const bool blink = FBlink;
    if (blink) {
        SetBlink(false);
    }
    field = value;
    BuildBitmaps();
    SetBlink(blink);
    repaint();
}

void ThhALed::SetTrueColor(TColor value)
{
    SetColor(FTrueColor, value);
}

void ThhALed::SetFalseColor(TColor value)
{
    SetColor(FFalseColor, value);
}

void ThhALed::SetBorderColor(TColor value)
{
    SetColor(FBorderColor, value);
}

void ThhALed::SetBordered(bool value)
{
    if (value == FBordered) {
        return;
    }
    FBordered = value;
    BuildBitmaps();
    repaint();
}

void ThhALed::SetLEDStyle(TLEDStyle value)
{
    if (value == FLEDStyle) {
        return;
    }
    FLEDStyle = value;
    BuildBitmaps();
    repaint();
}

void ThhALed::SetInterval(int value)
{
    FInterval = value;
    // Without a timer the value is just stored for the next StartBlink. An interval of 0 halts the
    // ticks but keeps the timer, so a later 500 sets it going again.
    if (FBlinkTimer) {
        StartTimerAtInterval();
    }
}

void ThhALed::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (OnMouseEnter) {
        Platform::RunHandler([this] { OnMouseEnter(this); });
    }
}

void ThhALed::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (OnMouseLeave) {
        Platform::RunHandler([this] { OnMouseLeave(this); });
    }
}

void ThhALed::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Accepting the press keeps the release with this control.
    event->accept();
    FPressed = true;
}

void ThhALed::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // A click needs the left press and the release both on the control; dragging off before
    // letting go cancels it. FPressed is cleared before the handler runs, so the handler finds no
    // press pending.
    const bool clicked = FPressed && rect().contains(event->position().toPoint());
    FPressed = false;
    if (clicked && OnClick) {
        Platform::RunHandler([this] { OnClick(this); });
    }
}
