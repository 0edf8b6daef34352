// The worksheet reader of the document helper over any bytes: the first byte
// picks what the bytes are (the styles part, the workbook part, or a sheet
// read with styles of every kind); it must finish and never fault, keep its
// text within the sink's cap, and read a well-formed sheet the same in one
// piece or in small pieces.
#include "FuzzCheck.h"

#include "text/documents/SheetText.h"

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

Outcome Read(const char *data, size_t size, size_t piece, int64_t cap, bool date1904)
{
    size_t at = 0;
    const XmlSource source = [&](char *buffer, int length) {
        const size_t n = std::min({size - at, size_t(length), piece});
        std::memcpy(buffer, data + at, n);
        at += n;
        return int(n);
    };
    TextSink sink(cap);
    const std::vector<CellShows> styles {CellShows::Number, CellShows::Date, CellShows::Time, CellShows::DateTime};
    const XmlTextResult result = ReadSheetText(source, styles, date1904, sink);
    return {result, sink.Text(), sink.Full()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256 * 1024) {
        return 0;
    }
    const int what = data[0] % 4;
    const char *xml = reinterpret_cast<const char *>(data + 1);
    const size_t length = size - 1;
    if (what == 0) {
        const std::vector<CellShows> styles = ReadCellStyles(std::string_view(xml, length));
        FUZZ_CHECK(styles.size() <= 1000000);
        return 0;
    }
    if (what == 1) {
        (void)UsesDate1904(std::string_view(xml, length));
        return 0;
    }
    const int64_t cap = 4096;
    const Outcome whole = Read(xml, length, length + 1, cap, what == 3);
    FUZZ_CHECK(int64_t(whole.text.size()) <= cap);
    const Outcome pieces = Read(xml, length, 7, cap, what == 3);
    FUZZ_CHECK(int64_t(pieces.text.size()) <= cap);
    if (whole.result == XmlTextResult::Done && !whole.full) {
        FUZZ_CHECK(pieces.result == XmlTextResult::Done);
        FUZZ_CHECK(pieces.text == whole.text);
    }
    return 0;
}
