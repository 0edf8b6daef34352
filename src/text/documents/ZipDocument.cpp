/*
 * Walks a zip up to three times on one file descriptor: once to learn the kind of document, once
 * more for a workbook's styles and date system, and last to turn its text parts into text.
 * TextPart picks those parts by name for the container found first, and each is streamed through
 * an XML reader rather than held whole. One Budget runs through all the passes, so bytes inflated
 * early count against what later parts may use. Slides are kept aside and joined by number at the
 * end; other text goes straight to the sink.
 */
#include "text/documents/ZipDocument.h"

#include "text/documents/SheetText.h"
#include "text/documents/XmlText.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// None is both the starting value and the answer for a manifest that matches no known kind;
// TextPart finds no text in it.
enum class Container {
    None,
    OpenDocument,
    WordProcessing,
    Spreadsheet,
    Presentation,
    Epub,
};

// Frees the reader on an early return too. The descriptor is not closed with it and stays the
// caller's.
struct ArchiveFree {
    void operator()(archive *a) const { archive_read_free(a); }
};
using Archive = std::unique_ptr<archive, ArchiveFree>;

// Starts a fresh pass, since a libarchive reader only moves forward through the members. Null
// stands for a failed seek, a failed allocation or a file that does not open as a zip; callers
// answer Malformed.
Archive OpenZip(int fd)
{
    // An earlier pass leaves the shared offset wherever it stopped. A descriptor that cannot seek,
    // such as a pipe, fails here.
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return nullptr;
    }
    Archive a(archive_read_new());
    if (!a) {
        return nullptr;
    }
    // The seekable reader trusts the central directory, as every office
    // program does, rather than the local headers a streaming reader would.
    archive_read_support_format_zip_seekable(a.get());
    if (archive_read_open_fd(a.get(), fd, 64 * 1024) != ARCHIVE_OK) {
        return nullptr;
    }
    return a;
}

// Inflated bytes, counted against the member's and the document's caps.
class Budget
{
public:
    explicit Budget(const ExtractLimits &limits) : m_limits(limits) {}
    // Resets the member's count alone; the document total and a passed cap carry over.
    void StartMember() { m_member = 0; }
    // False once a cap is passed.
    bool Take(int64_t n)
    {
        // Both counts grow before the test, and reaching a cap exactly is allowed. With caps of
        // 100 a member and 150 a document, members of 90 and 70 bytes each fit their own cap, but
        // the total of 160 ends the reading.
        m_member += n;
        m_document += n;
        if (m_member > m_limits.MemberBytes || m_document > m_limits.DocumentBytes) {
            // Stays set for good, so the caller can still ask Over() after an XML reader has
            // returned and tell a limit from bad XML.
            m_over = true;
        }
        return !m_over;
    }
    bool Over() const { return m_over; }

private:
    // Held by reference: the limits must outlive the Budget.
    const ExtractLimits &m_limits;
    int64_t m_member = 0;
    int64_t m_document = 0;
    bool m_over = false;
};

// The current member whole, when it is at most `cap` bytes.
std::optional<std::string> ReadSmallMember(archive *a, int64_t cap, Budget &budget, bool &tooBig)
{
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
        if (n < 0) {
            // A read error leaves tooBig as the caller set it, so it must start false for the two
            // failures to be told apart.
            return std::nullopt;
        }
        if (n == 0) {
            return bytes;
        }
        // Tested before appending, so the string never outgrows the cap. With a cap of 20000, a
        // read of 16384 is kept and a further 5000 would make 21384, so the member is given up.
        if (!budget.Take(n) || int64_t(bytes.size()) + n > cap) {
            tooBig = true;
            return std::nullopt;
        }
        bytes.append(buffer, size_t(n));
    }
}

std::string_view Trimmed(std::string_view s)
{
    // Only the end is trimmed, so that a mimetype written with a final newline still compares
    // equal.
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) {
        s.remove_suffix(1);
    }
    return s;
}

Container FromMimetype(std::string_view mimetype)
{
    mimetype = Trimmed(mimetype);
    if (mimetype == "application/epub+zip") {
        return Container::Epub;
    }
    constexpr std::string_view odf = "application/vnd.oasis.opendocument.";
    // Comparing prefixes lets one test cover a kind and its template: "text" and "text-template"
    // both match, while "graphics" falls through to None.
    if (mimetype.substr(0, odf.size()) == odf) {
        const std::string_view kind = mimetype.substr(odf.size());
        // text, spreadsheet, presentation and their templates
        if (kind.substr(0, 4) == "text" || kind.substr(0, 11) == "spreadsheet"
            || kind.substr(0, 12) == "presentation") {
            return Container::OpenDocument;
        }
    }
    return Container::None;
}

// Searches the raw XML for substrings without parsing it, so attribute order and spacing do not
// matter. The first match wins, in the order word processing, spreadsheet, presentation.
Container FromContentTypes(std::string_view types)
{
    // The main part's content type names the kind of document.
    if (types.find("wordprocessingml.document.main+xml") != std::string_view::npos
        || types.find("wordprocessingml.template.main+xml") != std::string_view::npos) {
        return Container::WordProcessing;
    }
    if (types.find("spreadsheetml.sheet.main+xml") != std::string_view::npos
        || types.find("spreadsheetml.template.main+xml") != std::string_view::npos) {
        return Container::Spreadsheet;
    }
    if (types.find("presentationml.presentation.main+xml") != std::string_view::npos
        || types.find("presentationml.slideshow.main+xml") != std::string_view::npos) {
        return Container::Presentation;
    }
    return Container::None;
}

bool EndsWith(std::string_view s, std::string_view end)
{
    // The size test must come first: the unsigned subtraction would wrap for a shorter name and
    // substr would throw.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Accepts "xl/worksheets/sheet1.xml" but nothing in a deeper folder, such as
// "xl/worksheets/_rels/".
bool IsWorksheet(std::string_view name)
{
    constexpr std::string_view sheets = "xl/worksheets/";
    return name.substr(0, sheets.size()) == sheets && EndsWith(name, ".xml")
           && name.find('/', sheets.size()) == std::string_view::npos;
}

// The XML flavour of a member holding text, if it holds any. For slides,
// `order` is the slide's number.
std::optional<XmlFlavour> TextPart(Container container, std::string_view name, long &order)
{
    order = 0;
    switch (container) {
    case Container::OpenDocument:
        if (name == "content.xml") {
            return XmlFlavour::OpenDocument;
        }
        break;
    case Container::WordProcessing:
        if (name == "word/document.xml") {
            return XmlFlavour::WordProcessing;
        }
        break;
    case Container::Spreadsheet:
        if (name == "xl/sharedStrings.xml") {
            return XmlFlavour::SharedStrings;
        }
        if (IsWorksheet(name)) {
            // The flavour here only says that the member holds text. ReadZipDocument asks
            // IsWorksheet again to choose the reader, so the two places must stay in step.
            return XmlFlavour::SharedStrings;   // read by ReadSheetText
        }
        break;
    case Container::Presentation: {
        constexpr std::string_view slides = "ppt/slides/slide";
        if (name.substr(0, slides.size()) == slides && EndsWith(name, ".xml")) {
            // The 4 is the length of ".xml". For "ppt/slides/slide12.xml", 22 characters less the
            // prefix's 16 and those 4 leaves "12", so order becomes 12.
            const std::string_view number = name.substr(slides.size(), name.size() - slides.size() - 4);
            // Six digits at most, and digits only, keep std::stol from throwing on a name taken
            // from the zip.
            if (number.empty() || number.size() > 6
                || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                return std::nullopt;
            }
            order = std::stol(std::string(number));
            return XmlFlavour::Presentation;
        }
        break;
    }
    case Container::Epub:
        if (EndsWith(name, ".xhtml") || EndsWith(name, ".html") || EndsWith(name, ".htm")) {
            return XmlFlavour::Xhtml;
        }
        break;
    case Container::None:
        break;
    }
    return std::nullopt;
}

} // namespace

// The sink may already hold part of the text when the status is not Text, because most parts are
// written to it as they are read.
ExtractStatus ReadZipDocument(int fd, const ExtractLimits &limits, TextSink &sink)
{
    Budget budget(limits);

    // First pass: what kind of container is it?
    Container container = Container::None;
    {
        Archive a = OpenZip(fd);
        if (!a) {
            return ExtractStatus::Malformed;
        }
        archive_entry *entry = nullptr;
        int r;
        // A warning still yields a usable entry, so the walk goes on; the end of the zip or a
        // harder error stops it.
        while ((r = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK || r == ARCHIVE_WARN) {
            const char *raw = archive_entry_pathname(entry);
            const std::string_view name = raw ? raw : "";
            if (name != "mimetype" && name != "[Content_Types].xml") {
                continue;
            }
            // Asked before any data is read, so a locked member is reported as Encrypted and not
            // as a failed read.
            if (archive_entry_is_encrypted(entry)) {
                return ExtractStatus::Encrypted;
            }
            budget.StartMember();
            bool tooBig = false;
            const std::optional<std::string> bytes = ReadSmallMember(a.get(), limits.ManifestBytes, budget, tooBig);
            if (!bytes) {
                return tooBig ? ExtractStatus::TooBig : ExtractStatus::Malformed;
            }
            container = name == "mimetype" ? FromMimetype(*bytes) : FromContentTypes(*bytes);
            // An unrecognised manifest does not settle the matter: the other one may still follow.
            if (container != Container::None) {
                break;
            }
        }
        if (container == Container::None) {
            // A damaged zip that shows no document is read as bytes, like any file.
            return ExtractStatus::NotDocument;
        }
    }

    // A workbook's cell styles and date system, wherever they are in the
    // zip: its numbers are shown as those say.
    std::vector<CellShows> cellStyles;
    bool date1904 = false;
    // Needs a pass of its own because a sheet may precede the styles in the zip, and its numbers
    // are written as soon as it is read. A workbook lacking either part keeps the defaults: no
    // styles, and dates not counted from 1904.
    if (container == Container::Spreadsheet) {
        Archive a = OpenZip(fd);
        if (!a) {
            return ExtractStatus::Malformed;
        }
        archive_entry *entry = nullptr;
        int r;
        while ((r = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK || r == ARCHIVE_WARN) {
            const char *raw = archive_entry_pathname(entry);
            const std::string_view name = raw ? raw : "";
            if (name != "xl/styles.xml" && name != "xl/workbook.xml") {
                continue;
            }
            if (archive_entry_is_encrypted(entry)) {
                return ExtractStatus::Encrypted;
            }
            budget.StartMember();
            bool tooBig = false;
            const std::optional<std::string> bytes =
                ReadSmallMember(a.get(), limits.ManifestBytes * 16, budget, tooBig);
            if (!bytes) {
                return tooBig ? ExtractStatus::TooBig : ExtractStatus::Malformed;
            }
            if (name == "xl/styles.xml") {
                cellStyles = ReadCellStyles(*bytes);
            } else {
                date1904 = UsesDate1904(*bytes);
            }
        }
    }

    // Second pass: the text parts, in the order a reader meets them.
    Archive a = OpenZip(fd);
    if (!a) {
        return ExtractStatus::Malformed;
    }
    std::map<long, std::string> slides;
    archive_entry *entry = nullptr;
    int r;
    bool anyPart = false;
    while ((r = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK || r == ARCHIVE_WARN) {
        const char *raw = archive_entry_pathname(entry);
        long order = 0;
        const std::optional<XmlFlavour> flavour = TextPart(container, raw ? raw : "", order);
        if (!flavour) {
            continue;
        }
        if (archive_entry_is_encrypted(entry)) {
            return ExtractStatus::Encrypted;
        }
        anyPart = true;
        budget.StartMember();
        bool readFailed = false;
        // Both failures give the XML reader the same -1; readFailed and budget.Over() keep the
        // reason for the checks after it returns.
        const XmlSource source = [&](char *buffer, int length) -> int {
            const la_ssize_t n = archive_read_data(a.get(), buffer, size_t(length));
            if (n < 0) {
                readFailed = true;
                return -1;
            }
            if (!budget.Take(n)) {
                return -1;
            }
            return int(n);
        };
        // Slides come in the zip's order, which need not be theirs.
        TextSink slide(limits.TextBytes);
        // Each slide may fill a whole TextBytes of its own; the cap on the sink is applied when
        // the slides are joined.
        TextSink &target = *flavour == XmlFlavour::Presentation ? slide : sink;
        const XmlTextResult result = container == Container::Spreadsheet && IsWorksheet(raw ? raw : "")
                                         ? ReadSheetText(source, cellStyles, date1904, target)
                                         : ReadXmlText(*flavour, source, target);
        // Must come before the test of the result: a reader stopped by a limit does not return
        // Done either, and would be reported as Malformed.
        if (budget.Over() || target.Full()) {
            return ExtractStatus::TooBig;
        }
        if (result != XmlTextResult::Done || readFailed) {
            return ExtractStatus::Malformed;
        }
        if (&target == &slide) {
            slides[order] = std::move(slide.Text());
        } else if (container == Container::Epub && sink.Last() != '\n') {
            sink.Append('\n');
        }
    }
    // Anything but a clean end means the listing broke off, and parts may have been missed.
    if (r != ARCHIVE_EOF) {
        return ExtractStatus::Malformed;
    }
    // The map is ordered by number, so slide 2 comes before slide 10, which sorting by name would
    // reverse.
    for (auto &[number, text] : slides) {
        sink.Append(text.data(), text.size());
        if (sink.Full()) {
            return ExtractStatus::TooBig;
        }
    }
    // A text document without its text part is damaged; a workbook without
    // strings or a book without chapters is merely empty.
    const bool partRequired = container == Container::OpenDocument || container == Container::WordProcessing;
    return anyPart || !partRequired ? ExtractStatus::Text : ExtractStatus::Malformed;
}
