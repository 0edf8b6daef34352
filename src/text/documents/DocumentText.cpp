#include "text/documents/DocumentText.h"

#include "text/RtfReader.h"
#include "text/DocumentKind.h"
#include "text/GzipText.h"
#include "text/documents/TextSink.h"
#include "text/documents/ZipDocument.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-page.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads up to `cap` bytes from the start of the file; false on a read error
// or when there is more than `cap`.
bool ReadWhole(int fd, int64_t cap, std::string &bytes)
{
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return false;
    }
    bytes.clear();
    char buffer[65536];
    for (;;) {
        // Never more than one byte past the cap: that byte tells the file
        // is too big, without reading on through it.
        const size_t want = size_t(std::min<int64_t>(int64_t(sizeof buffer), cap - int64_t(bytes.size()) + 1));
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return true;
        }
        if (int64_t(bytes.size()) + n > cap) {
            return false;
        }
        bytes.append(buffer, size_t(n));
    }
}

// pread leaves the file offset alone. The string shrinks to what was read, so a short file gives a
// short head, and an empty file or a failed read an empty one.
std::string Head(int fd)
{
    std::string head(kDocumentHeadBytes, '\0');
    const ssize_t n = ::pread(fd, head.data(), head.size(), 0);
    head.resize(n > 0 ? size_t(n) : 0);
    return head;
}

void QuietPoppler(const std::string &, void *) {}

// Owns a read-only mapping for one scope; Data() is null when mapping failed. Copying is deleted
// because two owners would unmap the same range twice.
class Mapping
{
public:
    Mapping(int fd, size_t size) : m_size(size)
    {
        void *p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        m_data = p == MAP_FAILED ? nullptr : p;
    }
    ~Mapping()
    {
        if (m_data) {
            ::munmap(m_data, m_size);
        }
    }
    Mapping(const Mapping &) = delete;
    Mapping &operator=(const Mapping &) = delete;
    const char *Data() const { return static_cast<const char *>(m_data); }

private:
    void *m_data = nullptr;
    size_t m_size;
};

ExtractStatus ReadPdf(int fd, const ExtractLimits &limits, TextSink &sink)
{
    poppler::set_debug_error_function(QuietPoppler, nullptr);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) {
        return ExtractStatus::Unreadable;
    }
    if (st.st_size > int64_t(INT32_MAX)) {
        return ExtractStatus::TooBig;  // the library takes an int length
    }
    // A file that shrinks under the mapping kills the helper, not the search.
    const Mapping map(fd, size_t(st.st_size));
    if (!map.Data()) {
        return ExtractStatus::Unreadable;
    }
    std::unique_ptr<poppler::document> doc(
        poppler::document::load_from_raw_data(map.Data(), int(st.st_size)));
    if (!doc) {
        // Not one object in it: a text that starts like a PDF, searched as
        // bytes; with objects, a damaged PDF.
        const std::string_view bytes(map.Data(), size_t(st.st_size));
        return bytes.find("endobj") == std::string_view::npos ? ExtractStatus::NotDocument
                                                               : ExtractStatus::Malformed;
    }
    if (doc->is_locked()) {
        return ExtractStatus::Encrypted;
    }
    // A page is an object of a dozen bytes at the least: a page count the
    // file cannot hold (a made-up /Count) is cut to what it can, so the
    // loop ends in a time set by the file's size.
    const int pages = int(std::min<int64_t>(doc->pages(), st.st_size / 12));
    for (int i = 0; i < pages; ++i) {
        std::unique_ptr<poppler::page> page(doc->create_page(i));
        if (!page) {
            continue;
        }
        // Raw order: the text as the page's content stream writes it, lines
        // as they come; the layout analysis buys nothing for a search.
        const poppler::byte_array utf8 = page->text(poppler::rectf(), poppler::page::raw_order_layout).to_utf8();
        sink.Append(utf8.data(), utf8.size());
        if (sink.Last() != '\n') {
            sink.Append('\n');
        }
        if (sink.Full()) {
            return ExtractStatus::TooBig;
        }
    }
    (void)limits;
    return ExtractStatus::Text;
}

// Two caps apply: DocumentBytes to the raw RTF, and TextBytes, through the sink, to the decoded
// text. The text goes in as one append, so it either fits whole or leaves the sink full.
ExtractStatus ReadRtfText(int fd, const ExtractLimits &limits, TextSink &sink)
{
    std::string bytes;
    if (!ReadWhole(fd, limits.DocumentBytes, bytes)) {
        return ExtractStatus::TooBig;
    }
    Text::RichText rich;
    Text::ReadRtf(bytes, rich);
    // Line breaks within a paragraph are lines too.
    QString text = rich.Text;
    text.replace(QChar(0x2028), QLatin1Char('\n'));
    const QByteArray out = text.toUtf8();
    sink.Append(out.constData(), size_t(out.size()));
    return sink.Full() ? ExtractStatus::TooBig : ExtractStatus::Text;
}

ExtractStatus ReadGzip(int fd, const ExtractLimits &limits, TextSink &sink)
{
    std::string text;
    const ExtractStatus status = ReadGzipText(fd, limits, text);
    sink.Append(text.data(), text.size());
    return status;
}

} // namespace

ExtractStatus ExtractDocumentText(int fd, const ExtractLimits &limits, std::string &text)
{
    TextSink sink(limits.TextBytes);
    ExtractStatus status = ExtractStatus::NotDocument;
    switch (DocumentKindOf(Head(fd))) {
    case DocumentKind::Pdf:
        status = ReadPdf(fd, limits, sink);
        break;
    case DocumentKind::Zip:
        status = ReadZipDocument(fd, limits, sink);
        break;
    case DocumentKind::Rtf:
        status = ReadRtfText(fd, limits, sink);
        break;
    case DocumentKind::Gzip:
        status = ReadGzip(fd, limits, sink);
        break;
    case DocumentKind::None:
        break;
    }
    // Whatever a reader reported, a full sink has refused some text, so the result would be
    // incomplete.
    if (status == ExtractStatus::Text && sink.Full()) {
        status = ExtractStatus::TooBig;
    }
    text = status == ExtractStatus::Text ? std::move(sink.Text()) : std::string();
    return status;
}
