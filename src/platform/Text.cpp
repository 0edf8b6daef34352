#include "platform/Text.h"


namespace Platform {

QString ToQString(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

std::string FromQString(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

namespace {

// 0x80..0x9F of code page 1252; the rest of the high half equals Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at p (1 to 4), 0 when there is none.
// Overlong forms, surrogates and code points past U+10FFFF are not valid.
int Utf8SequenceLength(const unsigned char *p, size_t left)
{
    const unsigned char b = p[0];
    if (b >= 0xC2 && b <= 0xDF) {
        return left >= 2 && IsContinuation(p[1]) ? 2 : 0;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (left < 3 || !IsContinuation(p[1]) || !IsContinuation(p[2])) {
            return 0;
        }
        if ((b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] > 0x9F)) {
            return 0;
        }
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (left < 4 || !IsContinuation(p[1]) || !IsContinuation(p[2]) || !IsContinuation(p[3])) {
            return 0;
        }
        if ((b == 0xF0 && p[1] < 0x90) || (b == 0xF4 && p[1] > 0x8F)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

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
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar *d = out.data();
    for (const char c : bytes) {
        *d++ = Cp1252ToUnicode(static_cast<unsigned char>(c));
    }
    return out;
}

QString DecodeShownText(std::string_view bytes, std::vector<int> *starts, int byteLength,
                        std::vector<int> *ends)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const size_t n = bytes.size();
    // Never more characters than bytes: every sequence gives at most one
    // UTF-16 unit per byte.
    QString out(qsizetype(n), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    char16_t *const d0 = d;

    // Match edges still to place, as byte offsets: starts[k] and its end.
    std::vector<int> noStarts;
    std::vector<int> &st = starts ? *starts : noStarts;
    if (ends) {
        ends->assign(st.size(), 0);
    }
    size_t ks = 0;  // next start to place
    size_t ke = 0;  // next end to place

    // Byte offsets of the ends, kept apart from the starts that are rewritten.
    std::vector<int> endBytes;
    if (ends) {
        endBytes.resize(st.size());
        for (size_t k = 0; k < st.size(); ++k) {
            endBytes[k] = st[k] + byteLength;
        }
    }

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
            if (len == 2) {
                *d++ = char16_t(((p[i] & 0x1F) << 6) | (p[i + 1] & 0x3F));
            } else if (len == 3) {
                *d++ = char16_t(((p[i] & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F));
            } else if (len == 4) {
                const char32_t cp = (char32_t(p[i] & 0x07) << 18) | (char32_t(p[i + 1] & 0x3F) << 12)
                    | (char32_t(p[i + 2] & 0x3F) << 6) | char32_t(p[i + 3] & 0x3F);
                *d++ = QChar::highSurrogate(cp);
                *d++ = QChar::lowSurrogate(cp);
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

} // namespace Platform
