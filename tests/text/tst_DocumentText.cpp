// The document readers of the extraction helper, called directly: which
// documents they recognise, the text they give and where they stop.
#include "DocumentFiles.h"
#include "TempTree.h"
#include "text/DocumentKind.h"
#include "text/documents/DocumentText.h"

#include <QtTest>

#include <fcntl.h>
#include <random>
#include <unistd.h>

Q_DECLARE_METATYPE(ExtractStatus)

namespace {

// Status and text travel together, so a test can check that a refused document also hands back no
// text.
struct Extracted {
    ExtractStatus status;
    std::string text;
};

// Puts the bytes into a real file first, because ExtractDocumentText reads from a file descriptor
// and not from memory. The tree is declared first and so outlives the descriptor, which is closed
// before the return. Leaving out the limits runs the readers with the defaults of ExtractLimits.
Extracted ExtractFrom(const std::string &bytes, const ExtractLimits &limits = ExtractLimits())
{
    TempTree tree;
    tree.File("doc", bytes);
    const int fd = ::open(tree.Native("doc").c_str(), O_RDONLY | O_CLOEXEC);
    // Starting from Unreadable makes a failed open visible: no test here expects that status, so
    // the comparison fails instead of passing by chance.
    Extracted e {ExtractStatus::Unreadable, {}};
    if (fd >= 0) {
        e.status = ExtractDocumentText(fd, limits, e.text);
        ::close(fd);
    }
    return e;
}


// The C++ standard fixes the sequence of mt19937 for a given seed, so a row gets the same bytes on
// every run and a failure can be repeated. Each 32-bit number gives one char, its low eight bits.
std::string Noise(size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::string s(n, '\0');
    for (char &c : s) {
        c = char(random());
    }
    return s;
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name ending in
// _data, if there is one, to fill its table. The test then runs once per row.
class tst_DocumentText : public QObject
{
    Q_OBJECT

private slots:
    void kindByContent_data();
    void kindByContent();
    void text_data();
    void text();
    void pdfPagesInOrder();
    void hostile_data();
    void hostile();
    void textCap();
};

void tst_DocumentText::kindByContent_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("kind");
    QTest::newRow("pdf") << QByteArray("%PDF-1.7\n") << int(DocumentKind::Pdf);
    // The header may follow a few other bytes; here the three of a UTF-8 byte order mark.
    QTest::newRow("pdf after junk") << QByteArray("\xEF\xBB\xBF%PDF-1.4") << int(DocumentKind::Pdf);
    // The length is passed because the head holds a NUL, where the one-argument constructor would
    // stop.
    QTest::newRow("zip") << QByteArray("PK\x03\x04\x14\x00", 6) << int(DocumentKind::Zip);
    // An archive without members starts with the end-of-directory signature and not with a member
    // header, and has nothing to read.
    QTest::newRow("empty zip") << QByteArray("PK\x05\x06", 4) << int(DocumentKind::None);
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi x}") << int(DocumentKind::Rtf);
    QTest::newRow("gzip") << QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) << int(DocumentKind::Gzip);
    QTest::newRow("text naming a pdf") << QByteArray("see report.pdf, PDF-1") << int(DocumentKind::None);
    // Bytes that are not text may stand before the header. The next two rows also have %PDF- past
    // the start, but behind readable text, and must stay None.
    QTest::newRow("pdf after binary junk") << QByteArray("\x00\x01\x80junk\n%PDF-1.4\n", 15)
                                           << int(DocumentKind::Pdf);
    QTest::newRow("text mentioning the pdf header")
        << QByteArray("notes: a PDF starts with %PDF-1.4\nneedle\n") << int(DocumentKind::None);
    QTest::newRow("source quoting the pdf header")
        << QByteArray("    if (head.find(\"%PDF-\") != npos) {\n") << int(DocumentKind::None);
    QTest::newRow("pdf header without a version") << QByteArray("%PDF-x") << int(DocumentKind::None);
    QTest::newRow("zip signature inside text") << QByteArray("see PK\x03\x04 here") << int(DocumentKind::None);
    QTest::newRow("gzip signature inside text")
        << QByteArray("x \x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03") << int(DocumentKind::None);
    // The fourth byte holds the gzip flags. 0xe0 sets the top three bits, which the format
    // reserves and requires to be zero; the plain gzip row has 0 there.
    QTest::newRow("gzip with reserved flags")
        << QByteArray("\x1f\x8b\x08\xe0\x00\x00\x00\x00\x00\x03", 10) << int(DocumentKind::None);
    QTest::newRow("rtf signature not at the start") << QByteArray(" {\\rtf1 x}") << int(DocumentKind::None);
    QTest::newRow("empty") << QByteArray() << int(DocumentKind::None);
}

void tst_DocumentText::kindByContent()
{
    QFETCH(QByteArray, head);
    QFETCH(int, kind);
    // The view gets its size explicitly, so heads with NUL bytes arrive whole.
    QCOMPARE(int(DocumentKindOf(std::string_view(head.constData(), size_t(head.size())))), kind);
}

void tst_DocumentText::text_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");

    // The document comes as a std::string, so NUL bytes inside it survive. The expected text is a
    // C string and would end at the first NUL.
    auto row = [](const char *name, const std::string &bytes, const char *expected) {
        QTest::newRow(name) << QByteArray::fromStdString(bytes) << QByteArray(expected);
    };
    row("odt span joins its run", OdtBytes("<text:p>Travilo <text:span>document</text:span></text:p>"),
        "Travilo document\n");
    // Every paragraph ends in a newline, even an empty one: the bare text:p element gives the
    // blank line between "one" and "two".
    row("odt paragraphs and headings are lines",
        OdtBytes("<text:h>Title</text:h><text:p>one</text:p><text:p/><text:p>two</text:p>"),
        "Title\none\n\ntwo\n");
    row("odt spaces, tabs, breaks",
        OdtBytes("<text:p>a<text:s text:c=\"3\"/>b<text:tab/>c<text:line-break/>d</text:p>"), "a   b\tc\nd\n");
    row("odt whitespace collapses", OdtBytes("<text:p>a\n   b</text:p>"), "a b\n");
    row("ods cells are lines",
        OdsBytes("<table:table><table:table-row><table:table-cell><text:p>alpha</text:p></table:table-cell>"
                 "<table:table-cell><text:p>beta</text:p></table:table-cell></table:table-row></table:table>"),
        "alpha\nbeta\n");
    row("docx runs join",
        DocxBytes("<w:p><w:r><w:t>Trav</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>ilo</w:t></w:r>"
                  "<w:r><w:t xml:space=\"preserve\"> doc</w:t></w:r></w:p><w:p><w:r><w:t>next</w:t></w:r></w:p>"),
        "Travilo doc\nnext\n");
    // w:tab has two meanings: inside w:tabs it defines a tab stop, inside a run it is a tab
    // character. Only the second may give text, so the name of the element alone does not decide.
    row("docx tab stops and deleted text are no text",
        DocxBytes("<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr>"
                  "<w:r><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r><w:del><w:r><w:delText>gone</w:delText></w:r></w:del>"
                  "</w:p>"),
        "a\tb\n");
    row("docx table cells are lines",
        DocxBytes("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>c1</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>c2</w:t>"
                  "</w:r></w:p></w:tc></w:tr></w:tbl>"),
        "c1\nc2\n");
    row("docx entities", DocxBytes("<w:p><w:r><w:t>caf&#233; &amp; more</w:t></w:r></w:p>"), "caf\xC3\xA9 & more\n");
    row("xlsx shared strings", XlsxBytes({"first", "second"}), "first\nsecond\n");
    // The r pieces of one cell join into one line, and the rPh reading aid is left out.
    row("xlsx inline strings",
        XlsxSheetBytes("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>inline words</t></is></c>"
                       "<c r=\"B1\" t=\"inlineStr\"><is><r><t>rich </t></r><r><t>run</t></r>"
                       "<rPh><t>phonetic</t></rPh></is></c></row>"),
        "inline words\nrich run\n");
    // 3.1400000000000001 is the same double as 3.14, and the short form is expected. The formula
    // cell gives its stored result, not the formula. The last cell, of type s, adds no line.
    row("xlsx numbers, truth values, formula results",
        XlsxSheetBytes("<row r=\"1\"><c r=\"A1\"><v>3.1400000000000001</v></c><c r=\"B1\"><v>42</v></c>"
                       "<c r=\"C1\" t=\"b\"><v>1</v></c><c r=\"D1\" t=\"str\"><f>A1&amp;\"x\"</f>"
                       "<v>3.14x</v></c><c r=\"E1\" t=\"s\"><v>0</v></c></row>"),
        "3.14\n42\nTRUE\n3.14x\n");
    // A cell's s counts from 0 into cellXfs, not cellStyleXfs, whose only entry is a date format
    // to catch a mix-up. So s="1" is the built-in date 14, s="2" the custom date and time 164, and
    // s="4" the built-in time 20. s="3" leads to 165, where the d and y of "day" are quoted, so it
    // stays a number format.
    const std::string styles = "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd hh:mm\"/>"
                               "<numFmt numFmtId=\"165\" formatCode=\"&quot;day&quot;\\ 0.0\"/></numFmts>"
                               "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
                               "<cellXfs count=\"5\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"
                               "<xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"20\"/></cellXfs>";
    // Serial 1 is 1900-01-01, and the fraction is the time of day: .5 is noon, 0.75 is 18:00.
    // Serial 61 is March 1 because this calendar counts a February 29, 1900 that never existed, as
    // serial 60. A1 has no style and stays a number.
    row("xlsx dates by their cell styles",
        XlsxSheetBytes("<row r=\"1\"><c r=\"A1\"><v>38280</v></c><c r=\"B1\" s=\"1\"><v>38280</v></c>"
                       "<c r=\"C1\" s=\"2\"><v>38280.5</v></c><c r=\"D1\" s=\"3\"><v>38280</v></c>"
                       "<c r=\"E1\" s=\"4\"><v>0.75</v></c><c r=\"F1\" s=\"1\"><v>1</v></c>"
                       "<c r=\"G1\" s=\"1\"><v>61</v></c></row>",
                       styles),
        "38280\n2004-10-20\n2004-10-20 12:00:00\n38280\n18:00:00\n1900-01-01\n1900-03-01\n");
    // The 1904 calendar runs 1462 days behind: 38280 - 1462 = 36818 is the same day as in the row
    // above.
    row("xlsx dates counted from 1904",
        XlsxSheetBytes("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>36818</v></c></row>", styles, true), "2004-10-20\n");
    row("pptx slides in their order", PptxBytes({"one", "two", "three"}), "one\ntwo\nthree\n");
    row("epub body only", EpubBytes("<h1>Head</h1><p>Travilo\n  <em>document</em></p><script>x()</script>"),
        "Head\nTravilo document\n");
    // The \'e9 escape is a byte in the ANSI code page and comes out as two bytes of UTF-8. \par
    // only separates here, so no newline follows "next".
    row("rtf plain text", "{\\rtf1\\ansi caf\\'e9 ok\\par next}", "caf\xC3\xA9 ok\nnext");
    row("gzip inflated bytes", GzipBytes("plain \x01 bytes"), "plain \x01 bytes");
    // Gzip files may be joined end to end; stopping after the first member would lose "two".
    row("gzip members joined", GzipBytes("one ") + GzipBytes("two"), "one two");
}

void tst_DocumentText::text()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    const Extracted e = ExtractFrom(bytes.toStdString());
    QCOMPARE(int(e.status), int(ExtractStatus::Text));
    QCOMPARE(QByteArray::fromStdString(e.text), expected);
}

void tst_DocumentText::pdfPagesInOrder()
{
    // (No "fi" or "fl": the font would draw them as one ligature glyph.)
    const std::string pdf = PdfBytes({QStringLiteral("opening page"), QStringLiteral("Travilo document on two")});
    // The words are not in the file's bytes: only a reader finds them.
    QVERIFY(pdf.find("Travilo") == std::string::npos);
    const Extracted e = ExtractFrom(pdf);
    QCOMPARE(int(e.status), int(ExtractStatus::Text));
    const size_t first = e.text.find("opening page");
    const size_t second = e.text.find("Travilo document on two");
    // Only presence and order are checked, not the exact text with its line breaks. On failure the
    // extracted text is printed.
    QVERIFY2(first != std::string::npos && second != std::string::npos && first < second, e.text.c_str());
}

void tst_DocumentText::hostile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    auto row = [](const char *name, const std::string &bytes, ExtractStatus status) {
        QTest::newRow(name) << QByteArray::fromStdString(bytes) << int(status);
    };
    // 1 GiB of spaces is well-formed XML until the member's cap stops it.
    row("member inflating to 1 GiB",
        ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                  BombMember("content.xml", int64_t(1) << 30)}),
        ExtractStatus::TooBig);
    // The header claims 100 bytes, so the cap has to count what really inflates and cannot rely on
    // the declared size.
    ZipMember liar = BombMember("content.xml", int64_t(200) << 20);
    liar.DeclaredSize = 100;
    row("member declaring 100 bytes, inflating to 200 MiB",
        ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.text", true}, liar}), ExtractStatus::TooBig);
    row("mimetype member inflating past its cap",
        ZipBytes({BombMember("mimetype", int64_t(64) << 20)}), ExtractStatus::TooBig);
    const std::string docx = DocxBytes("<w:p><w:r><w:t>cut</w:t></w:r></w:p>");
    // A zip keeps its directory at the end, so half the file still starts like a zip but has lost
    // the list of its members.
    row("truncated docx", docx.substr(0, docx.size() / 2), ExtractStatus::Malformed);
    row("docx without its document part",
        ZipBytes({{"[Content_Types].xml", "wordprocessingml.document.main+xml"}}), ExtractStatus::Malformed);
    row("docx with broken xml", DocxBytes("<w:p><w:r><w:t>open"), ExtractStatus::Malformed);
    // Taken for documents by their first bytes, found to be none: bytes.
    row("pdf header then noise", "%PDF-1.5\n" + Noise(64 * 1024, 1), ExtractStatus::NotDocument);
    row("text that starts like a pdf", "%PDF-1.4 is the version we use\nneedle\n", ExtractStatus::NotDocument);
    // With objects in it, a damaged PDF.
    row("pdf objects then noise", "%PDF-1.5\n1 0 obj\n<< /Type /Catalog >>\nendobj\n" + Noise(4096, 4),
        ExtractStatus::Malformed);
    row("encrypted pdf", EncryptedPdfBytes(), ExtractStatus::Encrypted);
    // Noise hardly compresses, so 5000 bytes end far inside the stream of 100000.
    row("gzip cut off", GzipBytes(Noise(100000, 2)).substr(0, 5000), ExtractStatus::Malformed);
    // No text begins with gzip's control bytes: damaged, not text.
    row("gzip noise", std::string("\x1f\x8b\x08\x00", 4) + Noise(5000, 3), ExtractStatus::Malformed);
    // A sound zip that is no known document is NotDocument; Malformed is for recognised documents
    // that are damaged.
    row("zip of something else", ZipBytes({{"readme.txt", "hello"}}), ExtractStatus::NotDocument);
    row("plain text", "just text", ExtractStatus::NotDocument);
}

void tst_DocumentText::hostile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    const Extracted e = ExtractFrom(bytes.toStdString());
    QCOMPARE(int(e.status), status);
    // A reader may have gathered text before it fails, as with "open" in the broken docx row. None
    // of it may reach the caller.
    if (e.status != ExtractStatus::Text) {
        QVERIFY(e.text.empty());
    }
}

void tst_DocumentText::textCap()
{
    // The text cap holds for text that inflates modestly, too.
    std::string body;
    // Each paragraph gives 20 characters, the number and a newline, about 49,000 bytes in all:
    // over the first cap of 10,000 and well under the second of 1 MiB.
    for (int i = 0; i < 2000; ++i) {
        body += "<text:p>line of text number " + std::to_string(i) + "</text:p>";
    }
    ExtractLimits limits;
    limits.TextBytes = 10000;
    QCOMPARE(int(ExtractFrom(OdtBytes(body), limits).status), int(ExtractStatus::TooBig));
    limits.TextBytes = 1 << 20;
    QCOMPARE(int(ExtractFrom(OdtBytes(body), limits).status), int(ExtractStatus::Text));
    // The same cap binds the gzip reader: 1000 inflated bytes against 100.
    limits.TextBytes = 100;
    QCOMPARE(int(ExtractFrom(GzipBytes(std::string(1000, 'x')), limits).status), int(ExtractStatus::TooBig));
}

QTEST_MAIN(tst_DocumentText)
#include "tst_DocumentText.moc"
