#pragma once

#include <string_view>

// Which document reader a file's first bytes call for. Recognised by content,
// never by name: a renamed PDF is still a PDF, a ".pdf" of plain text is not.
//
// PDF: "%PDF-" and a digit at the start, after a UTF-8 byte-order mark, or
// anywhere in the first kilobyte after bytes that are no text (a binary
// header some writers put first); never after text, which only mentions it.
// Zip ("PK" 03 04), RTF ("{\rtf") and gzip (1f 8b 08, no reserved flag
// bits) at the very start only: no text begins with those control bytes
// (RTF's start is text, but a text that mentions it elsewhere is no RTF).
// A "PDF" in which its reader finds no object at all is a text that begins
// like one, and is searched as its bytes; a zip or gzip that cannot be read
// is a damaged document.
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
