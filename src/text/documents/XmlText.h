#pragma once

#include "text/documents/TextSink.h"

#include <cstddef>
#include <functional>

// The words of one XML part of a document, read with a streaming reader so a
// part of any size costs a small buffer: runs and spans are joined as a
// reader sees them ("Travilo <span>document</span>" is "Travilo document"),
// every paragraph, heading or cell ends a line.
enum class XmlFlavour {
    OpenDocument,        // content.xml of ODT, ODS, ODP
    WordProcessing,      // word/document.xml of DOCX
    SharedStrings,       // xl/sharedStrings.xml of XLSX
    Presentation,        // ppt/slides/slideN.xml of PPTX
    Xhtml,               // the chapters of an EPUB
};

enum class XmlTextResult {
    Done,
    Malformed,
    Stopped,  // the source refused to give more (a limit), or the sink is full
};

// Pulls the part's bytes: fills up to `length` bytes, returns how many (0 at
// the end), or -1 to stop reading.
using XmlSource = std::function<int(char *buffer, int length)>;

XmlTextResult ReadXmlText(XmlFlavour flavour, const XmlSource &source, TextSink &sink);
