#pragma once

#include <QColor>
#include <cstdint>

// 0x00BBGGRR, or a system colour code: top bit set, index in the low byte.
using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;

// System colours (COLOR_* indexes with the top bit set).
constexpr TColor clScrollBar = TColor(0x80000000);
constexpr TColor clActiveCaption = TColor(0x80000002);
constexpr TColor clInactiveCaption = TColor(0x80000003);
constexpr TColor clWindow = TColor(0x80000005);
constexpr TColor clWindowText = TColor(0x80000008);
constexpr TColor clCaptionText = TColor(0x80000009);
constexpr TColor clActiveBorder = TColor(0x8000000A);
constexpr TColor clBtnFace = TColor(0x8000000F);
constexpr TColor clBtnShadow = TColor(0x80000010);
constexpr TColor clBtnText = TColor(0x80000012);
constexpr TColor clInactiveCaptionText = TColor(0x80000013);
constexpr TColor clBtnHighlight = TColor(0x80000014);

// Resolves system colours from the application palette (when used, not cached).
QColor ColorToQColor(TColor color);
// 0x00BBGGRR of the resolved colour.
TColor ColorToRGB(TColor color);
