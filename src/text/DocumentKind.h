#pragma once

#include <string_view>

// Which document reader a file's first bytes call for. Recognised by content,
// never by name: a renamed PDF is still a PDF, a ".pdf" of plain text is not.
enum class DocumentKind {
    None,  // searched as its bytes
    Pdf,
    Zip,   // may hold OpenDocument, Office Open XML or EPUB; the helper decides
    Rtf,
    Gzip,
};

// How many leading bytes DocumentKindOf wants to see.
constexpr std::size_t kDocumentHeadBytes = 1024;

// The kind from the file's first bytes (up to kDocumentHeadBytes; fewer for a
// short file).
DocumentKind DocumentKindOf(std::string_view head);
