#pragma once

#include <QString>

#include <string>
#include <string_view>

// Bytes that need not be UTF-8 (file names) as text that gives them back:
// every valid UTF-8 sequence is its character, every other byte b the lone
// low surrogate U+DC00 + b (b >= 0x80), as Python's "surrogateescape" error
// handler does. Such text can be written as JSON ("\udcff" for the byte FF)
// and read back byte for byte, e.g. with Python's json.loads and
// os.fsencode. Valid UTF-8 never holds a surrogate, so nothing is ambiguous.
namespace Text {

QString SurrogateEscaped(std::string_view bytes);
// The way back: characters as UTF-8, U+DC80..U+DCFF as their byte.
std::string SurrogateUnescaped(const QString &text);

} // namespace Text
