/*
 * Builds small documents in memory: PDFs, gzip streams and the zip containers of the office and
 * e-book formats. Each container function fills a list of ZipMember; Prepare turns these into
 * final data, CRC and size, and Zip lays them out as local headers, a central directory and an end
 * record. A member can override its size or its deflated data, so a container can misreport what
 * it holds. Markup and strings are pasted in unescaped, so callers must escape them where they
 * want valid XML. No state is kept between calls.
 */
#include "DocumentFiles.h"

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

// Low byte first, as zip wants it whatever the host's byte order: 0x0102 is written as 02 01. Bits
// above the lowest 16 are dropped.
void Put16(std::string &out, unsigned v)
{
    out.push_back(char(v & 0xff));
    out.push_back(char((v >> 8) & 0xff));
}

void Put32(std::string &out, uint32_t v)
{
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// One deflate stream of all the bytes; windowBits as zlib takes it (negative:
// raw, as in a zip member; 16 + MAX_WBITS: with the gzip wrapper).
std::string Deflate(const std::string &bytes, int windowBits)
{
    z_stream z {};
    deflateInit2(&z, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound leaves out a wrapper's header and trailer.
    std::string out(deflateBound(&z, uLong(bytes.size())) + 32, '\0');
    // zlib's next_in is not const in its default declaration, hence the cast; deflate only reads
    // the input.
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    // One call with Z_FINISH is enough because the output buffer is sized for the worst case
    // beforehand; there is no loop to continue a partial stream.
    deflate(&z, Z_FINISH);
    // Cuts the buffer from its worst-case size down to the bytes deflate wrote.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string RawDeflate(const std::string &bytes)
{
    return Deflate(bytes, -MAX_WBITS);
}

// A member with everything its headers need already settled. The data is what goes into the
// archive, while crc and size speak of the inflated bytes and need not agree with it.
struct Prepared {
    std::string name;
    std::string data;
    uint16_t method;
    uint32_t crc;
    int64_t size;
};

// Local headers and data go to out while the central directory grows beside it, to be appended
// once its offset is known. One stored member "a" with the data "x" takes 30 + 1 + 1 = 32 bytes,
// so the directory starts at 32, takes 46 + 1 = 47 bytes, and the 22-byte end record brings the
// archive to 101.
std::string Zip(const std::vector<Prepared> &members)
{
    std::string out;
    std::string central;
    for (const Prepared &m : members) {
        // Taken before the local header is written, since the central entry must point at that
        // header's first byte.
        const uint32_t offset = uint32_t(out.size());
        // 0xffffffff in this field would announce a zip64 extra field, which is not written here,
        // so larger sizes stop one below it.
        const uint32_t usize = uint32_t(std::min<int64_t>(m.size, 0xfffffffe));
        // Both header kinds share the fields from the version needed to the extra length, so one
        // lambda writes them and the two copies cannot disagree. The central one has a second
        // version in front, and the comment length, disk, attributes and offset behind.
        auto header = [&](std::string &to, bool isCentral) {
            Put32(to, isCentral ? 0x02014b50 : 0x04034b50);
            if (isCentral) {
                Put16(to, 20);
            }
            Put16(to, 20);
            Put16(to, 0);
            Put16(to, m.method);
            Put16(to, 0);
            // The DOS date 1980-01-01, month 1 and day 1 in their bit fields; a zero would name no
            // valid day.
            Put16(to, 0x21);
            Put32(to, m.crc);
            Put32(to, uint32_t(m.data.size()));
            Put32(to, usize);
            Put16(to, unsigned(m.name.size()));
            Put16(to, 0);
            if (isCentral) {
                Put16(to, 0);
                Put16(to, 0);
                Put16(to, 0);
                Put32(to, 0);
                Put32(to, offset);
            }
            to += m.name;
        };
        header(out, false);
        out += m.data;
        header(central, true);
    }
    const uint32_t centralOffset = uint32_t(out.size());
    out += central;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, unsigned(members.size()));
    Put16(out, unsigned(members.size()));
    Put32(out, uint32_t(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}

// Settles the data, CRC and size of each member. A declared size replaces only the size field:
// Bytes "abc" with DeclaredSize 10 gives a header claiming 10 bytes over data and a CRC for 3.
std::vector<Prepared> Prepare(const std::vector<ZipMember> &members)
{
    std::vector<Prepared> prepared;
    for (const ZipMember &m : members) {
        Prepared p;
        p.name = m.Name;
        p.method = m.Stored ? 0 : 8;
        // Data deflated by the caller goes in untouched with the caller's CRC, because the
        // inflated bytes are not at hand to compute one.
        if (!m.Deflated.empty()) {
            p.data = m.Deflated;
            p.crc = m.Crc;
        } else {
            p.data = m.Stored ? m.Bytes : RawDeflate(m.Bytes);
            p.crc = uint32_t(crc32(0, reinterpret_cast<const Bytef *>(m.Bytes.data()), uInt(m.Bytes.size())));
        }
        // Any negative DeclaredSize means the true length; 0 is a size that can be claimed.
        p.size = m.DeclaredSize >= 0 ? m.DeclaredSize : int64_t(m.Bytes.size());
        prepared.push_back(std::move(p));
    }
    return prepared;
}

const char kOdfNamespaces[] =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" office:version=\"1.2\"";

} // namespace

std::string PdfBytes(const QStringList &pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Writes land in bytes, which must outlive both the buffer and the writer.
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter first and then the writer, which completes the PDF;
        // bytes read before that would lack its end.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At 72 dots per inch one unit is one point, so the positions below are points.
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        for (int i = 0; i < pages.size(); ++i) {
            // The writer starts out on its first page, so a new one is asked for only from the
            // second entry on.
            if (i > 0) {
                writer.newPage();
            }
            int y = 60;
            // "a\nb" is drawn as two lines with baselines at 60 and 80. Nothing wraps, and a long
            // entry runs off the bottom instead of starting another page.
            for (const QString &line : pages[i].split(QLatin1Char('\n'))) {
                painter.drawText(40, y, line);
                y += 20;
            }
        }
    }
    return bytes.toStdString();
}

std::string ZipBytes(const std::vector<ZipMember> &members)
{
    return Zip(Prepare(members));
}

// Feeds the same 1 MiB block to deflate again and again, so only the small compressed result
// grows. A size of 2.5 MiB takes three steps of 1, 1 and 0.5 MiB. With size 0 the loop is skipped
// and Deflated stays empty, so Prepare deflates the empty Bytes instead.
ZipMember BombMember(const std::string &name, int64_t size, char fill)
{
    ZipMember p;
    p.Name = name;
    p.DeclaredSize = size;
    z_stream z {};
    deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1 << 20, fill);
    uLong crc = crc32(0, nullptr, 0);
    char out[1 << 16];
    for (int64_t left = size; left > 0 || z.avail_in > 0;) {
        const size_t take = size_t(std::min<int64_t>(left, int64_t(zeros.size())));
        if (take > 0) {
            crc = crc32(crc, reinterpret_cast<const Bytef *>(zeros.data()), uInt(take));
        }
        left -= int64_t(take);
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.data()));
        z.avail_in = uInt(take);
        // The step that uses up the size must finish the stream in the same call; a size of
        // exactly 1 MiB finishes in the first step.
        const int flush = left > 0 ? Z_NO_FLUSH : Z_FINISH;
        int r;
        do {
            z.next_out = reinterpret_cast<Bytef *>(out);
            z.avail_out = sizeof out;
            r = deflate(&z, flush);
            // avail_out is what deflate left unused, so the difference is what it wrote this
            // round.
            p.Deflated.append(out, sizeof out - z.avail_out);
        } while (z.avail_out == 0 || (flush == Z_FINISH && r != Z_STREAM_END));
        if (flush == Z_FINISH) {
            break;
        }
    }
    deflateEnd(&z);
    p.Crc = uint32_t(crc);
    return p;
}

std::string OdtContentXml(const std::string &bodyXml)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content ") + kOdfNamespaces
           + "><office:body><office:text>" + bodyXml + "</office:text></office:body></office:document-content>";
}

std::string OdtBytes(const std::string &bodyXml)
{
    // The mimetype member comes first and stored, so its text can be read at a fixed place near
    // the start of the file without inflating.
    return ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                     {"content.xml", OdtContentXml(bodyXml)},
                     {"META-INF/manifest.xml", "<manifest/>"}});
}

std::string OdsBytes(const std::string &tableXml)
{
    const std::string content = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content ")
                                + kOdfNamespaces + "><office:body><office:spreadsheet>" + tableXml
                                + "</office:spreadsheet></office:body></office:document-content>";
    return ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
                     {"content.xml", content}});
}

std::string DocxDocumentXml(const std::string &bodyXml)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
           + bodyXml + "</w:body></w:document>";
}

std::string DocxBytes(const std::string &bodyXml)
{
    return ZipBytes(
        {{"[Content_Types].xml",
          "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
          "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
         {"_rels/.rels", "<Relationships/>"},
         {"word/document.xml", DocxDocumentXml(bodyXml)}});
}

// Holds only the content types and the string table: each string becomes one <si> entry, in the
// order given, with no sheet that refers to it.
std::string XlsxBytes(const std::vector<std::string> &sharedStrings)
{
    std::string strings = "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/"
                          "spreadsheetml/2006/main\">";
    for (const std::string &s : sharedStrings) {
        strings += "<si><t>" + s + "</t></si>";
    }
    strings += "</sst>";
    return ZipBytes(
        {{"[Content_Types].xml",
          "<Types><Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
          "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/></Types>"},
         {"xl/sharedStrings.xml", strings}});
}

std::string XlsxSheetBytes(const std::string &rowsXml, const std::string &stylesXml, bool date1904)
{
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    std::vector<ZipMember> members {
        {"[Content_Types].xml",
         "<Types><Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/></Types>"},
        {"xl/workbook.xml", "<workbook " + ns + ">" + (date1904 ? "<workbookPr date1904=\"1\"/>" : "")
                                + "<sheets><sheet name=\"Sheet1\" sheetId=\"1\"/></sheets></workbook>"},
        // Before the styles, as several writers put it.
        {"xl/worksheets/sheet1.xml", "<worksheet " + ns + "><sheetData>" + rowsXml + "</sheetData></worksheet>"}};
    // Without styles the part is left out altogether, which is not the same case as an empty style
    // sheet.
    if (!stylesXml.empty()) {
        members.push_back({"xl/styles.xml", "<styleSheet " + ns + ">" + stylesXml + "</styleSheet>"});
    }
    return ZipBytes(members);
}

std::string PptxBytes(const std::vector<std::string> &slideParagraphs)
{
    std::vector<ZipMember> members {
        {"[Content_Types].xml",
         "<Types><Override PartName=\"/ppt/presentation.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.presentationml.presentation.main+xml\"/></Types>"}};
    // Written last slide first: a reader must put them back in order.
    for (size_t i = slideParagraphs.size(); i-- > 0;) {
        // Names count from 1 while i counts from 0: three slides are written as slide3, slide2,
        // slide1. The loop tests i before lowering it, so the unsigned index never wraps inside
        // the body.
        members.push_back({"ppt/slides/slide" + std::to_string(i + 1) + ".xml",
                           "<p:sld xmlns:p=\"p\" xmlns:a=\"a\"><p:txBody><a:p><a:r><a:t>" + slideParagraphs[i]
                               + "</a:t></a:r></a:p></p:txBody></p:sld>"});
    }
    return ZipBytes(members);
}

std::string EpubBytes(const std::string &bodyXhtml)
{
    // The head holds a title and a style rule, so that a reader taking more than the body's text
    // gives itself away.
    return ZipBytes({{"mimetype", "application/epub+zip", true},
                     {"META-INF/container.xml", "<container/>"},
                     {"OEBPS/chapter1.xhtml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\">"
                      "<head><title>Not the text</title><style>p { x }</style></head><body>"
                          + bodyXhtml + "</body></html>"}});
}

std::string GzipBytes(const std::string &bytes)
{
    return Deflate(bytes, 16 + MAX_WBITS);
}

// A PDF whose standard security handler wants a password nobody knows.
std::string EncryptedPdfBytes()
{
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    // Notes where an object starts, then numbers it by the count so far. The references in the
    // bodies, such as "2 0 R", therefore depend on the order of the calls.
    auto object = [&](const std::string &body) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    // 64 hex digits, the 32 bytes that /O and /U each take; they are filler, not derived from a
    // password.
    const std::string hex32(64, 'A');
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>");
    object("<< /Filter /Standard /V 1 /R 2 /O <" + hex32 + "> /U <" + hex32 + "> /P -44 >>");
    const size_t xref = pdf.size();
    // Five entries: the free entry 0 and the four objects, matching /Size 5 in the trailer.
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (size_t at : offsets) {
        char line[32];
        // A cross-reference entry must be exactly 20 bytes, hence the blank before the newline.
        // The first object follows the 9-byte header line, so its entry begins with 0000000009.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", at);
        pdf += line;
    }
    pdf += "trailer\n<< /Size 5 /Root 1 0 R /Encrypt 4 0 R /ID [<0123456789ABCDEF0123456789ABCDEF> "
           "<0123456789ABCDEF0123456789ABCDEF>] >>\nstartxref\n"
           + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}
