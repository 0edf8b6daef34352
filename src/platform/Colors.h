#pragma once

#include <QColor>
#include <cstdint>

// 0x00BBGGRR, or a system colour code: top bit set, index in the low byte.
using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clLime = 0x00FF00;
// Red sits in the low byte, the reverse of web notation: 0x0000FF is pure red and 0xFF0000 is
// blue.
constexpr TColor clRed = 0x0000FF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;

// System colours (COLOR_* indexes with the top bit set).
constexpr TColor clScrollBar = TColor(0x80000000);
constexpr TColor clActiveCaption = TColor(0x80000002);
constexpr TColor clInactiveCaption = TColor(0x80000003);
constexpr TColor clWindow = TColor(0x80000005);
constexpr TColor clWindowText = TColor(0x80000008);
constexpr TColor clCaptionText = TColor(0x80000009);
constexpr TColor clActiveBorder = TColor(0x8000000A);
// The low byte is the index that SystemColor switches on in decimal: 0x0F is its case 15.
constexpr TColor clBtnFace = TColor(0x8000000F);
constexpr TColor clBtnShadow = TColor(0x80000010);
constexpr TColor clBtnText = TColor(0x80000012);
constexpr TColor clInactiveCaptionText = TColor(0x80000013);
constexpr TColor clBtnHighlight = TColor(0x80000014);
constexpr TColor clBackground = TColor(0x80000001);
constexpr TColor clMenu = TColor(0x80000004);
constexpr TColor clWindowFrame = TColor(0x80000006);
constexpr TColor clMenuText = TColor(0x80000007);
constexpr TColor clInactiveBorder = TColor(0x8000000B);
constexpr TColor clAppWorkSpace = TColor(0x8000000C);
constexpr TColor clHighlight = TColor(0x8000000D);
constexpr TColor clHighlightText = TColor(0x8000000E);
constexpr TColor clGrayText = TColor(0x80000011);
constexpr TColor cl3DDkShadow = TColor(0x80000015);
constexpr TColor cl3DLight = TColor(0x80000016);
constexpr TColor clInfoText = TColor(0x80000017);
constexpr TColor clInfoBk = TColor(0x80000018);
// Index 0x19 (25) is passed over: SystemColor has no case for it and would give black.
constexpr TColor clHotLight = TColor(0x8000001A);
// Resolves to the same palette role as clActiveCaption, so a gradient between the two comes out
// flat.
constexpr TColor clGradientActiveCaption = TColor(0x8000001B);
constexpr TColor clGradientInactiveCaption = TColor(0x8000001C);
constexpr TColor clMenuHighlight = TColor(0x8000001D);
constexpr TColor clMenuBar = TColor(0x8000001E);

// Resolves system colours from the application palette (when used, not cached).
QColor ColorToQColor(TColor color);
// 0x00BBGGRR of the resolved colour.
TColor ColorToRGB(TColor color);

// The contrast ratio of two colours as the accessibility guidelines (WCAG 2)
// count it: 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);
// A fixed colour drawn on a background of the desktop's: the colour itself
// where it reads at `minimum` contrast or the background is lighter than
// it; on a dark background where it does not, the nearest lighter shade of
// the same hue that does (clRed on a dark grey becomes a light red).
QColor ReadableOn(const QColor &fixed, const QColor &background, double minimum = 4.5);
// True when the desktop's palette is a dark one: its window darker than its text.
bool IsDarkPalette();
// A text colour of the palette drawn on another of its colours: kept as it
// is on a light palette (the classic look) and wherever it reads at 4.5:1;
// on a dark palette where it does not, black or white, whichever reads better.
QColor ReadableText(const QColor &text, const QColor &background);
