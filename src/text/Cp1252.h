#pragma once

#include <QChar>
#include <QString>

#include <string_view>

// Windows code page 1252 (the default RTF code page, and what most legacy
// "ANSI" text files are written in): every byte is one character, the five
// bytes that 1252 leaves undefined map to the C1 controls.
namespace Text {

QChar Cp1252ToUnicode(unsigned char byte);
QString DecodeCp1252(std::string_view bytes);

// The 1252 byte of a code point, -1 when 1252 has none (the five undefined
// bytes count as their C1 controls, as Cp1252ToUnicode maps them).
int UnicodeToCp1252(char32_t cp);

} // namespace Text
