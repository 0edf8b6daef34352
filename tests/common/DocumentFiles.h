#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Documents written by the tests themselves: PDFs through QPdfWriter, zip
// containers built byte by byte (so a test can make them lie), gzip through
// zlib.

// A PDF with one page per entry, each text drawn as one line.
std::string PdfBytes(const QStringList &pages);
// A PDF whose standard security handler wants a password nobody knows.
std::string EncryptedPdfBytes();

struct ZipMember {
    ZipMember(std::string name = {}, std::string bytes = {}, bool stored = false)
        : Name(std::move(name)), Bytes(std::move(bytes)), Stored(stored)
    {
    }
    std::string Name;
    std::string Bytes;           // the member's inflated bytes
    bool Stored = false;         // kept as it is rather than deflated
    int64_t DeclaredSize = -1;   // a size to claim instead of the true one
    std::string Deflated;        // when set: the member's data, already deflated
    uint32_t Crc = 0;            // with Deflated: the inflated bytes' CRC
};
std::string ZipBytes(const std::vector<ZipMember> &members);
// A member whose deflated data inflates to `size` bytes of `fill` (built in
// steps, never held whole); it declares its true size.
ZipMember BombMember(const std::string &name, int64_t size, char fill = ' ');

// Containers around the given body markup, with the namespaces and the
// members a reader looks for.
std::string OdtBytes(const std::string &bodyXml);    // inside <office:text>
std::string OdsBytes(const std::string &tableXml);   // inside <office:spreadsheet>
std::string DocxBytes(const std::string &bodyXml);   // inside <w:body>
std::string XlsxBytes(const std::vector<std::string> &sharedStrings);
// A workbook of one sheet with the given <sheetData> rows and the given
// <styleSheet> body (none: no styles part), its strings inline.
std::string XlsxSheetBytes(const std::string &rowsXml, const std::string &stylesXml = std::string(),
                           bool date1904 = false);
std::string PptxBytes(const std::vector<std::string> &slideParagraphs);  // one slide each
std::string EpubBytes(const std::string &bodyXhtml);  // inside <body>
std::string OdtContentXml(const std::string &bodyXml);
std::string DocxDocumentXml(const std::string &bodyXml);

std::string GzipBytes(const std::string &bytes);
