#include "text/ShownText.h"

#include "text/Cp1252.h"
#include "text/Utf8.h"

#include <QStringDecoder>

namespace Text {

namespace {

// Decodes and turns the byte ranges [starts[k], endBytes[k]) into character
// ranges: starts rewritten in place, `ends` (when given) filled.
QString Decode(std::string_view bytes, std::vector<int> &st, const std::vector<int> &endBytes,
               std::vector<int> *ends)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const size_t n = bytes.size();
    // Never more characters than bytes: every sequence gives at most one
    // UTF-16 unit per byte.
    QString out(qsizetype(n), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    char16_t *const d0 = d;

    if (ends) {
        ends->assign(st.size(), 0);
    }
    size_t ks = 0;  // next start to place
    size_t ke = 0;  // next end to place

    size_t i = 0;
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        i = 3;
    }
    while (ks < st.size() && size_t(st[ks]) < i) {
        st[ks++] = 0;
    }
    while (ke < endBytes.size() && size_t(endBytes[ke]) <= i) {
        (*ends)[ke++] = 0;
    }
    while (i < n) {
        const int c = int(d - d0);
        const unsigned char b = p[i];
        if (b >= 0x20 && b < 0x7F) {
            *d++ = b;
            ++i;
        } else if (b == '\n' || b == '\t') {
            *d++ = b;
            ++i;
        } else if (b == '\r') {
            *d++ = u'\n';
            i += (i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
        } else if (b < 0x20) {
            *d++ = char16_t(0x2400 + b);  // the control's visible symbol
            ++i;
        } else if (b == 0x7F) {
            *d++ = 0x2421;
            ++i;
        } else {
            const int len = Utf8SequenceLength(p + i, n - i);
            if (len == 4) {
                const char32_t cp = Utf8CodePoint(p + i, len);
                *d++ = QChar::highSurrogate(cp);
                *d++ = QChar::lowSurrogate(cp);
            } else if (len > 0) {
                *d++ = char16_t(Utf8CodePoint(p + i, len));
            } else {
                const QChar ch = Cp1252ToUnicode(b);
                // The five bytes 1252 leaves undefined would be invisible controls.
                *d++ = (b >= 0x80 && b < 0xA0 && ch.unicode() == b) ? char16_t(0xFFFD) : ch.unicode();
            }
            i += size_t(len > 0 ? len : 1);
        }
        // Edges up to this sequence's end: a start inside it takes the whole
        // sequence, as does an end inside it.
        const int c2 = int(d - d0);
        while (ks < st.size() && size_t(st[ks]) < i) {
            st[ks++] = c;
        }
        while (ke < endBytes.size() && size_t(endBytes[ke]) <= i) {
            (*ends)[ke++] = c2;
        }
    }
    const int total = int(d - d0);
    while (ks < st.size()) {
        st[ks++] = total;
    }
    while (ke < endBytes.size()) {
        (*ends)[ke++] = total;
    }
    out.truncate(total);
    return out;
}

} // namespace

QString DecodeShownText(std::string_view bytes, std::vector<int> *starts, int byteLength,
                        std::vector<int> *ends)
{
    std::vector<int> noStarts;
    std::vector<int> &st = starts ? *starts : noStarts;
    // Byte offsets of the ends, kept apart from the starts that are rewritten.
    std::vector<int> endBytes;
    if (ends) {
        endBytes.resize(st.size());
        for (size_t k = 0; k < st.size(); ++k) {
            endBytes[k] = st[k] + byteLength;
        }
    }
    return Decode(bytes, st, endBytes, ends);
}

QString DecodeShownTextRanges(std::string_view bytes, std::vector<int> &starts,
                              std::vector<int> &ends)
{
    const std::vector<int> endBytes = std::move(ends);
    return Decode(bytes, starts, endBytes, &ends);
}

bool IsUtf16Text(std::string_view bytes)
{
    return bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
}

QString DecodeViewedText(std::string_view bytes)
{
    if (IsUtf16Text(bytes)) {
        QStringDecoder dec(bytes[0] == '\xFF' ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return dec.decode(QByteArrayView(bytes.data() + 2, qsizetype(bytes.size() - 2)));
    }
    return DecodeShownText(bytes);
}

} // namespace Text
