#pragma once

#include "text/ExtractLimits.h"

#include <string>

// The bytes inside a gzip file, read with zlib: concatenated members make
// one text, as `gzip -d` gives; what follows the last member other than
// another member is ignored, as `gzip -d` ignores it. At most the smaller of
// the document and text limits is inflated (the inflated bytes are the
// text), so any file costs at most that much memory and time linear in it.
//
// zlib is small and well kept, and these limits hold in any process: the
// search inflates gzip files in its own threads, where the other document
// readers run in the extraction helper.
//
// Text: `text` holds the bytes; TooBig: past the cap; Malformed: a damaged
// or cut-off stream; Unreadable: the file could not be read.
ExtractStatus ReadGzipText(int fd, const ExtractLimits &limits, std::string &text);
