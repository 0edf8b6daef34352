#pragma once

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

// Value of a hexadecimal digit (either case), -1 for any other byte.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace Platform
