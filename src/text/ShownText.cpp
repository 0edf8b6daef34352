#include "text/ShownText.h"

#include "text/Cp1252.h"
#include "text/Utf8.h"

#include <QStringDecoder>

#include <algorithm>

namespace Text {

namespace {

// Bytes decoded between two questions to the caller.
constexpr size_t kStep = size_t(2) << 20;

// Gives back the room a decoded text left unused (a text of CR LF line ends
// needs half of what was set aside); shrinking in place copies nothing.
void Trim(QString &text)
{
    if (text.capacity() - text.size() > text.size() / 8 + 4096) {
        text.squeeze();
    }
}

// Decodes and turns the byte ranges [starts[k], endBytes[k]) into character
// ranges: starts rewritten in place, `ends` (when given) filled. False when
// `keepGoing` said stop.
bool Decode(std::string_view bytes, std::vector<int> &st, const std::vector<int> &endBytes,
            std::vector<int> *ends, const std::function<bool()> &keepGoing, QString &out,
            bool everyByteCp1252 = false)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const size_t n = bytes.size();
    // Never more characters than bytes: every sequence gives at most one
    // UTF-16 unit per byte.
    out = QString(qsizetype(n), Qt::Uninitialized);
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
    size_t ask = kStep;
    while (i < n) {
        if (i >= ask) {
            ask = i + kStep;
            if (keepGoing && !keepGoing()) {
                return false;
            }
        }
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
            const int len = everyByteCp1252 ? 0 : Utf8SequenceLength(p + i, n - i);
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
    Trim(out);
    return true;
}

// Byte offsets of the ends of matches `byteLength` long, kept apart from the
// starts that are rewritten.
std::vector<int> EndBytes(const std::vector<int> &starts, int byteLength)
{
    std::vector<int> endBytes(starts.size());
    for (size_t k = 0; k < starts.size(); ++k) {
        endBytes[k] = starts[k] + byteLength;
    }
    return endBytes;
}

} // namespace

QString DecodeShownText(std::string_view bytes, std::vector<int> *starts, int byteLength,
                        std::vector<int> *ends)
{
    std::vector<int> noStarts;
    std::vector<int> &st = starts ? *starts : noStarts;
    const std::vector<int> endBytes = ends ? EndBytes(st, byteLength) : std::vector<int>();
    QString text;
    Decode(bytes, st, endBytes, ends, {}, text);
    return text;
}

bool DecodeShownText(std::string_view bytes, std::vector<int> &starts, int byteLength,
                     std::vector<int> &ends, const std::function<bool()> &keepGoing, QString &text)
{
    const std::vector<int> endBytes = EndBytes(starts, byteLength);
    return Decode(bytes, starts, endBytes, &ends, keepGoing, text);
}

QString DecodeShownTextRanges(std::string_view bytes, std::vector<int> &starts,
                              std::vector<int> &ends)
{
    QString text;
    DecodeShownTextRanges(bytes, starts, ends, {}, text);
    return text;
}

bool DecodeShownTextRanges(std::string_view bytes, std::vector<int> &starts, std::vector<int> &ends,
                           const std::function<bool()> &keepGoing, QString &text, bool everyByteCp1252)
{
    const std::vector<int> endBytes = std::move(ends);
    return Decode(bytes, starts, endBytes, &ends, keepGoing, text, everyByteCp1252);
}

bool IsUtf16Text(std::string_view bytes)
{
    return bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
}

QString DecodeViewedText(std::string_view bytes)
{
    QString text;
    DecodeViewedText(bytes, {}, text);
    return text;
}

bool DecodeViewedText(std::string_view bytes, const std::function<bool()> &keepGoing, QString &text)
{
    if (!IsUtf16Text(bytes)) {
        std::vector<int> none;
        return Decode(bytes, none, none, nullptr, keepGoing, text);
    }
    // Fed in steps to one decoder, which carries a pair or a byte cut at a
    // step's edge over to the next.
    QStringDecoder dec(bytes[0] == '\xFF' ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    const std::string_view body = bytes.substr(2);
    text = QString(dec.requiredSpace(qsizetype(body.size())), Qt::Uninitialized);
    QChar *const begin = text.data();
    QChar *end = begin;
    for (size_t at = 0; at < body.size();) {
        if (at > 0 && keepGoing && !keepGoing()) {
            return false;
        }
        const size_t step = std::min(kStep, body.size() - at);
        end = dec.appendToBuffer(end, QByteArrayView(body.data() + at, qsizetype(step)));
        at += step;
    }
    text.truncate(end - begin);
    Trim(text);
    return true;
}

} // namespace Text
