#pragma once

#include "text/ExtractLimits.h"

#include <string>

// The text of a document: PDF, OpenDocument, Office Open XML, EPUB, RTF, or
// the inflated bytes of a gzip file. Recognised by content. Reads the open
// regular file `fd` from its start; on Text, `text` holds UTF-8 text (for
// gzip: the inflated bytes as they are), lines ending in "\n".
//
// Runs in the extraction helper: PDF and zip readers are large and have had
// crashes and hangs, so the helper's process limits are the last line of
// defence behind the caps of `limits`.
ExtractStatus ExtractDocumentText(int fd, const ExtractLimits &limits, std::string &text);
