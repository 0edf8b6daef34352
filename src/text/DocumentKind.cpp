#include "text/DocumentKind.h"

DocumentKind DocumentKindOf(std::string_view head)
{
    // Readers accept a PDF header anywhere in the first kilobyte (some
    // writers put a byte-order mark or junk first).
    if (head.substr(0, kDocumentHeadBytes).find("%PDF-") != std::string_view::npos) {
        return DocumentKind::Pdf;
    }
    if (head.substr(0, 4) == std::string_view("PK\x03\x04", 4)) {
        return DocumentKind::Zip;
    }
    if (head.substr(0, 5) == "{\\rtf") {
        return DocumentKind::Rtf;
    }
    // gzip magic and the only method it defines (deflate).
    if (head.size() >= 3 && head[0] == '\x1f' && head[1] == '\x8b' && head[2] == '\x08') {
        return DocumentKind::Gzip;
    }
    return DocumentKind::None;
}
