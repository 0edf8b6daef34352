/*
 * Turns code page 1252 bytes into Unicode and back through one 32-entry table: decoding indexes
 * it, encoding searches it, so both directions agree.
 */
#include "text/Cp1252.h"

namespace Text {

namespace {

// 0x80..0x9F of code page 1252; the rest of the high half equals Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar Cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0) {
        return QChar(kCp1252High[byte - 0x80]);
    }
    return QChar(char16_t(byte));
}

QString DecodeCp1252(std::string_view bytes)
{
    // One byte gives exactly one UTF-16 unit, so this size is final.
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar *d = out.data();
    for (const char c : bytes) {
        *d++ = Cp1252ToUnicode(static_cast<unsigned char>(c));
    }
    return out;
}

int UnicodeToCp1252(char32_t cp)
{
    // These code points equal their byte. U+0085 is neither here nor in the table and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return int(cp);
    }
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == cp) {
            return 0x80 + i;
        }
    }
    return -1;
}

} // namespace Text
