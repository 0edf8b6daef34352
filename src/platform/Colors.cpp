#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <cmath>

namespace {

bool IsSystemColor(TColor color)
{
    return (static_cast<uint32_t>(color) & 0x80000000u) != 0;
}

// The system colour indexes mapped onto the roles of the current palette, so
// the program follows the desktop theme the way it would follow the Windows
// scheme. Indexes without a sensible role give black, as the system does.
QColor SystemColor(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 0:  // scroll bar track
        return pal.color(QPalette::Active, QPalette::Window);
    case 1:  // desktop
        return pal.color(QPalette::Active, QPalette::Dark);
    case 2:  // active caption
    case 13: // highlight
    case 27: // gradient end of the active caption
    case 29: // menu highlight
        return pal.color(QPalette::Active, QPalette::Highlight);
    case 3:  // inactive caption: a neutral grey, not the selection colour
        return pal.color(QPalette::Active, QPalette::Mid);
    case 4:  // menu
    case 10: // active border
    case 11: // inactive border
    case 30: // menu bar
        return pal.color(QPalette::Active, QPalette::Window);
    case 5:  // window (text background)
        return pal.color(QPalette::Active, QPalette::Base);
    case 6:  // window frame
    case 21: // 3D dark shadow
        return pal.color(QPalette::Active, QPalette::Shadow);
    case 7:  // menu text
    case 8:  // window text
        return pal.color(QPalette::Active, QPalette::WindowText);
    case 9:  // caption text (on the active caption)
    case 14: // highlighted text
        return pal.color(QPalette::Active, QPalette::HighlightedText);
    case 12: // application work space
        return pal.color(QPalette::Active, QPalette::Mid);
    case 15: // button face
        return pal.color(QPalette::Active, QPalette::Button);
    case 16: // button shadow
        return pal.color(QPalette::Active, QPalette::Dark);
    case 17: // grey (disabled) text
        return pal.color(QPalette::Disabled, QPalette::WindowText);
    case 18: // button text
        return pal.color(QPalette::Active, QPalette::ButtonText);
    case 19: // inactive caption text: light on the grey inactive caption
        return pal.color(QPalette::Active, QPalette::Light);
    case 20: // button highlight
        return pal.color(QPalette::Active, QPalette::Light);
    case 22: // 3D light
    case 28: // gradient end of the inactive caption
        return pal.color(QPalette::Active, QPalette::Midlight);
    case 23: // tooltip text
        return pal.color(QPalette::Active, QPalette::ToolTipText);
    case 24: // tooltip background
        return pal.color(QPalette::Active, QPalette::ToolTipBase);
    case 26: // hot-tracked item
        return pal.color(QPalette::Active, QPalette::Link);
    default:
        return QColor(0, 0, 0);
    }
}

double Channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &c)
{
    return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor &fixed, const QColor &background, double minimum)
{
    if (ContrastRatio(fixed, background) >= minimum || Luminance(background) >= Luminance(fixed)) {
        return fixed;
    }
    // Lighter in steps of the HSL lightness, hue and saturation kept.
    const QColor hsl = fixed.toHsl();
    for (int lightness = hsl.lightness() + 1; lightness <= 255; ++lightness) {
        const QColor lighter = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
        if (ContrastRatio(lighter, background) >= minimum) {
            return lighter;
        }
    }
    return QColor(Qt::white);
}

bool IsDarkPalette()
{
    const QPalette pal = QGuiApplication::palette();
    return Luminance(pal.color(QPalette::Active, QPalette::Window))
           < Luminance(pal.color(QPalette::Active, QPalette::WindowText));
}

QColor ReadableText(const QColor &text, const QColor &background)
{
    if (!IsDarkPalette() || ContrastRatio(text, background) >= 4.5) {
        return text;
    }
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                       : QColor(Qt::white);
}

QColor ColorToQColor(TColor color)
{
    if (IsSystemColor(color)) {
        QColor c = SystemColor(color & 0xFF);
        c.setAlpha(255);
        return c;
    }
    const auto v = static_cast<uint32_t>(color);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TColor ColorToRGB(TColor color)
{
    const QColor c = ColorToQColor(color);
    return TColor(uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16));
}
