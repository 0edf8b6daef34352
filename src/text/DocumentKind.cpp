#include "text/DocumentKind.h"

namespace {

// A byte a text file is made of: printable ASCII, the usual white space, or
// any byte of a multi-byte encoding.
bool IsTextByte(unsigned char c)
{
    return (c >= 0x20 && c != 0x7f) || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsPdfHeaderAt(std::string_view head, std::size_t at)
{
    // "%PDF-" and the version's first digit.
    return head.size() > at + 5 && head[at + 5] >= '0' && head[at + 5] <= '9';
}

bool IsPdf(std::string_view head)
{
    head = head.substr(0, kDocumentHeadBytes);
    const std::size_t at = head.find("%PDF-");
    if (at == std::string_view::npos || !IsPdfHeaderAt(head, at)) {
        return false;
    }
    if (at == 0) {
        return true;
    }
    // Readers accept a header anywhere in the first kilobyte, after what
    // some writers and mail programs put first: a byte-order mark, or a
    // binary header (MacBinary, a broken download's garbage). A text that
    // merely mentions the header is all text bytes before it, and no PDF.
    const std::string_view before = head.substr(0, at);
    if (before == "\xEF\xBB\xBF") {
        return true;
    }
    for (const char c : before) {
        if (!IsTextByte(static_cast<unsigned char>(c))) {
            return true;
        }
    }
    return false;
}

} // namespace

DocumentKind DocumentKindOf(std::string_view head)
{
    if (IsPdf(head)) {
        return DocumentKind::Pdf;
    }
    // The other signatures count at the very start only (no text begins
    // with their control bytes; one that mentions them elsewhere is text).
    if (head.substr(0, 4) == std::string_view("PK\x03\x04", 4)) {
        return DocumentKind::Zip;
    }
    if (head.substr(0, 5) == "{\\rtf") {
        return DocumentKind::Rtf;
    }
    // gzip magic, the only method it defines (deflate), and flags without
    // the reserved bits.
    if (head.size() >= 3 && head[0] == '\x1f' && head[1] == '\x8b' && head[2] == '\x08'
        && (head.size() < 4 || (static_cast<unsigned char>(head[3]) & 0xe0) == 0)) {
        return DocumentKind::Gzip;
    }
    return DocumentKind::None;
}
