#pragma once

#include "text/Ascii.h"

#include <QString>
#include <string>
#include <string_view>

// 8-bit texts are bytes as the file system gives them; QString only for show.
namespace Platform {

// Bytes to a QString for display (locale encoding, i.e. UTF-8; invalid bytes
// shown as replacement characters). Never round-trip a path through this.
QString ToQString(std::string_view bytes);
// Typed text to bytes in the locale encoding.
std::string FromQString(const QString &text);

using Text::HexDigitValue;

} // namespace Platform
