/*
 * Both directions copy ordinary stretches in bulk and handle only the stray bytes one at a time,
 * in a single pass.
 */
#include "text/SurrogateEscape.h"

#include "text/Utf8.h"

namespace Text {

QString SurrogateEscaped(std::string_view bytes)
{
    QString out;
    out.reserve(qsizetype(bytes.size()));
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        // Runs of valid sequences go to the decoder whole.
        std::size_t j = i;
        int length = 0;
        while (j < n && (length = Utf8SequenceLength(p + j, n - j)) > 0) {
            j += std::size_t(length);
        }
        if (j > i) {
            out += QString::fromUtf8(bytes.data() + i, qsizetype(j - i));
        }
        if (j < n) {
            // The validator accepts every byte below 0x80, so p[j] is at least 0x80 here and the
            // unit falls in U+DC80..U+DCFF, the range SurrogateUnescaped looks for.
            out += QChar(char16_t(0xDC00 + p[j]));
            ++j;
        }
        i = j;
    }
    return out;
}

std::string SurrogateUnescaped(const QString &text)
{
    std::string out;
    qsizetype from = 0;
    const auto flush = [&](qsizetype to) {
        if (to > from) {
            out += text.mid(from, to - from).toStdString();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A low surrogate after a high one belongs to a real character: U+1F480 is D83D DC80, and
        // its second half must not become the byte 80.
        const bool paired = i > 0 && text.at(i - 1).isHighSurrogate();
        if (c >= 0xDC80 && c <= 0xDCFF && !paired) {
            // Text before the escape goes out first, to keep the order.
            flush(i);
            out += char(c - 0xDC00);
            from = i + 1;
        }
    }
    flush(text.size());
    return out;
}

} // namespace Text
