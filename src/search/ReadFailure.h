#pragma once

#include "text/ExtractLimits.h"

#include <cstdint>
#include <string>

// Why a document's text could not be read, as the search reports it beside
// the document's path (the window's list, `travilo --find --verbose`).
enum class ReadFailure : uint8_t {
    None,         // read, or not a document
    Encrypted,    // the document says it is encrypted
    Damaged,      // malformed, or its reader broke on it
    TooLarge,     // a size limit of the reader was reached
    TooSlow,      // the reader's time ran out
    ReadError,    // the file itself could not be read
    NoReader,     // the extraction helper could not be started
};

// The helper's own answer, as it tells why.
ReadFailure ReadFailureOf(ExtractStatus status);

// The words shown for a failure ("encrypted", "damaged", "too large",
// "too slow", ...); empty for None.
std::string ReadFailureText(ReadFailure failure);

#include <vector>

// A document a search could not read: its path as the front-end shows it.
struct UnreadableDocument {
    std::string path;
    ReadFailure why = ReadFailure::None;
};

// The list as the clipboard takes it: a line per document, its path and
// why, split by a tab (a spreadsheet's two columns).
std::string UnreadableListText(const std::vector<UnreadableDocument> &documents);
