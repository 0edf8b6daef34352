/*
 * Turns short flag strings and Qt strings into the options and raw bytes that matcher tests feed
 * in.
 */
#include "MatchTexts.h"

Text::MatchOptions Opts(const QString &flags)
{
    Text::MatchOptions o;
    o.MatchCase = !flags.contains(QLatin1Char('c'));
    o.WholeWord = flags.contains(QLatin1Char('w'));
    o.RegularExpression = flags.contains(QLatin1Char('r'));
    o.AnyEncoding = flags.contains(QLatin1Char('e'));
    return o;
}

std::string Utf16(const QString &text, bool bigEndian, bool bom)
{
    std::string out;
    if (bom) {
        out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    }
    for (const QChar c : text) {
        const char hi = char(c.unicode() >> 8);
        const char lo = char(c.unicode() & 0xFF);
        // Built from two chars, not a C string, because a Latin letter has a zero byte: "A" is 00
        // 41 big-endian.
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}
