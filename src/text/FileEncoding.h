#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Text {

// Which one encoding a plain file is read in when "Any encoding" is on: the
// matcher (literal text and regular expression alike), the matched lines and
// the viewer all ask this, so they agree on every file.
//
// In this order:
// 1. a UTF-16 byte-order mark (FF FE, FE FF): UTF-16 in that order;
// 2. a UTF-8 byte-order mark: UTF-8;
// 3. the shape of UTF-16 without a mark: in the first 64 KiB, zero bytes in
//    one position of the two-byte units in at least one unit of 16 (the
//    high byte of spaces, digits, Latin letters, line ends) and at most a
//    quarter as many in the other position (so runs of zeros, as binary
//    files hold, do not count);
// 4. valid UTF-8 (in bytes of 1 MiB or more, a window of a big file, a
//    sequence cut by their very start or end allowed): UTF-8 only;
// 5. anything else: code page 1252, every byte a character.
// UTF-16 is read in units at even offsets from the start of the bytes.
enum class FileEncoding {
    Utf8,
    Utf16Le,
    Utf16Be,
    Cp1252,
};

FileEncoding EncodingOf(std::string_view bytes);

inline bool IsUtf16(FileEncoding encoding)
{
    return encoding == FileEncoding::Utf16Le || encoding == FileEncoding::Utf16Be;
}

// UTF-16 bytes (after their byte-order mark, if any) as UTF-8; a lone
// surrogate or a cut last unit becomes U+FFFD. When `source` is given it
// gets, for every byte of `utf8`, the offset in `bytes` of the unit it came
// from, and one more entry: bytes.size().
void DecodeUtf16(std::string_view bytes, FileEncoding encoding, std::string &utf8,
                 std::vector<uint32_t> *source = nullptr);

} // namespace Text
