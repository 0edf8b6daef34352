// The XML text reader of the document helper over any bytes: it must finish
// and never fault whatever the nesting, entities or encoding declarations,
// keep its text within the sink's cap, and give the same text whether the
// part arrives in one piece or in small pieces. The first byte picks the
// flavour (OpenDocument, WordprocessingML, shared strings, slides, XHTML).
#include "FuzzCheck.h"

#include "text/documents/XmlText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct Outcome {
    XmlTextResult result;
    std::string text;
    bool full;
};

Outcome Read(XmlFlavour flavour, const char *data, size_t size, size_t piece, int64_t cap)
{
    size_t at = 0;
    const XmlSource source = [&](char *buffer, int length) {
        const size_t n = std::min({size - at, size_t(length), piece});
        std::memcpy(buffer, data + at, n);
        at += n;
        return int(n);
    };
    TextSink sink(cap);
    const XmlTextResult result = ReadXmlText(flavour, source, sink);
    return {result, sink.Text(), sink.Full()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256 * 1024) {
        return 0;
    }
    const XmlFlavour flavour = XmlFlavour(data[0] % 5);
    const char *xml = reinterpret_cast<const char *>(data + 1);
    const size_t length = size - 1;
    const int64_t cap = 4096;

    const Outcome whole = Read(flavour, xml, length, length + 1, cap);
    FUZZ_CHECK(int64_t(whole.text.size()) <= cap);
    const Outcome pieces = Read(flavour, xml, length, 7, cap);
    FUZZ_CHECK(int64_t(pieces.text.size()) <= cap);
    if (whole.result == XmlTextResult::Done && !whole.full) {
        // Split into pieces, a well-formed part reads the same.
        FUZZ_CHECK(pieces.result == XmlTextResult::Done);
        FUZZ_CHECK(pieces.text == whole.text);
    }
    return 0;
}
