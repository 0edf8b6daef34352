#pragma once

#include "text/ExtractLimits.h"
#include "text/documents/TextSink.h"

// The text of a zip container that is a document: OpenDocument (text,
// spreadsheet, presentation: told by its "mimetype" member), Office Open XML
// (DOCX, XLSX, PPTX: told by "[Content_Types].xml") or EPUB ("mimetype").
// Any other zip is NotDocument. Reads the open file `fd` from its start.
ExtractStatus ReadZipDocument(int fd, const ExtractLimits &limits, TextSink &sink);
