#include "text/documents/ArchiveMembers.h"

#include "text/ArchiveKind.h"
#include "text/DocumentKind.h"
#include "text/documents/DocumentText.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct ArchiveFree {
    void operator()(struct archive *a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<struct archive, ArchiveFree>;

// The member's path as shown: never absolute, no "." or "..", no empty
// parts, so it can never name a place outside the archive.
std::string CleanName(const char *raw)
{
    std::string out;
    if (!raw) {
        return out;
    }
    const std::string_view name(raw);
    std::size_t at = 0;
    while (at <= name.size()) {
        std::size_t end = name.find_first_of("/\\", at);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        const std::string_view part = name.substr(at, end - at);
        if (!part.empty() && part != "." && part != "..") {
            if (!out.empty()) {
                out.push_back('/');
            }
            out.append(part);
        }
        at = end + 1;
    }
    return out;
}

std::string BaseName(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

class FdOwner
{
public:
    explicit FdOwner(int fd) : m_fd(fd) {}
    ~FdOwner()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FdOwner(const FdOwner &) = delete;
    FdOwner &operator=(const FdOwner &) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

class Lister
{
public:
    Lister(const ArchiveLimits &limits, bool insideDocuments, const ExtractLimits &documentLimits,
           ArchiveListing &listing, int64_t stored)
        : m_limits(limits), m_documents(insideDocuments), m_documentLimits(documentLimits), m_listing(listing),
          m_stored(stored)
    {
    }

    // Lists the archive a reads; false when it could not be opened as one.
    // prefix: the path of the archive itself in the ones around it; name:
    // its own name (for the one file of a compressed file).
    bool List(struct archive *a, std::vector<std::string> &prefix, const std::string &name,
              int64_t ownMtime, int depth);
    bool Stopped() const { return m_stopped; }

private:
    enum class Read { Whole, TooBig, Failed, Fatal };
    Read ReadData(struct archive *a, std::string &data);
    void Member(std::vector<std::string> &prefix, std::string path, int64_t size, int64_t mtime,
                std::string data, int depth);
    // An archive or member that could not be read, at prefix (+ path).
    void Problem(const std::vector<std::string> &prefix, const std::string *path, ExtractStatus status)
    {
        ArchiveProblem p;
        p.Path = prefix;
        if (path) {
            p.Path.push_back(*path);
        }
        p.Status = uint32_t(status);
        m_listing.Problems.push_back(std::move(p));
    }
    bool DocumentText(const std::string &bytes, std::string &text, ExtractStatus &status);

    const ArchiveLimits &m_limits;
    bool m_documents;
    const ExtractLimits &m_documentLimits;
    ArchiveListing &m_listing;
    int64_t m_stored;
    int64_t m_inflated = 0;
    int64_t m_entries = 0;
    bool m_stopped = false;   // a limit of the whole archive was reached
};

void SetFormats(struct archive *a, ArchiveKind kind)
{
    archive_read_support_filter_all(a);
    // Only the formats asked for: a reader that bids on plain text (mtree)
    // would take a compressed text file for an archive.
    archive_read_support_format_zip(a);
    archive_read_support_format_tar(a);
    archive_read_support_format_gnutar(a);
    archive_read_support_format_7zip(a);
    switch (kind) {
    case ArchiveKind::Gzip:
    case ArchiveKind::Bzip2:
    case ArchiveKind::Xz:
    case ArchiveKind::Zstd:
        // One compressed file, when no archive is inside.
        archive_read_support_format_raw(a);
        break;
    default:
        break;
    }
}

Lister::Read Lister::ReadData(struct archive *a, std::string &data)
{
    data.clear();
    for (;;) {
        // The reader's own blocks: one copy, into the member's bytes.
        const void *block = nullptr;
        size_t n = 0;
        la_int64_t offset = 0;
        const int r = archive_read_data_block(a, &block, &n, &offset);
        if (r == ARCHIVE_EOF) {
            // A member of unknown size grew by doubling: what it did not
            // fill would be address space held with the listing.
            if (data.capacity() - data.size() > data.size() / 8) {
                data.shrink_to_fit();
            }
            return Read::Whole;
        }
        if (r < ARCHIVE_WARN) {
            return r == ARCHIVE_FATAL ? Read::Fatal : Read::Failed;
        }
        if (offset < 0 || uint64_t(offset) < data.size()) {
            return Read::Failed;   // blocks out of order: damaged
        }
        // A sparse member's holes are zeros, and count as inflated bytes.
        const uint64_t end = uint64_t(offset) + n;
        const int64_t grown = int64_t(end - data.size());
        m_inflated += grown;
        if (m_inflated > m_limits.ArchiveBytes
            || (m_inflated > m_limits.RatioFloor && m_inflated / std::max<int64_t>(m_stored, 1) > m_limits.Ratio)) {
            m_stopped = true;
            return Read::TooBig;
        }
        if (end > uint64_t(m_limits.MemberBytes)) {
            return Read::TooBig;
        }
        data.resize(std::size_t(offset), '\0');
        data.append(static_cast<const char *>(block), n);
    }
}

bool Lister::DocumentText(const std::string &bytes, std::string &text, ExtractStatus &status)
{
    // The document readers take a file: the bytes go to one in memory, not
    // on any disk.
    const FdOwner fd(::memfd_create("travilo-member", MFD_CLOEXEC));
    if (fd.Get() < 0) {
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += std::size_t(n);
    }
    if (::lseek(fd.Get(), 0, SEEK_SET) != 0) {
        return false;
    }
    status = ExtractDocumentText(fd.Get(), m_documentLimits, text);
    return true;
}

void Lister::Member(std::vector<std::string> &prefix, std::string path, int64_t size, int64_t mtime,
                    std::string data, int depth)
{
    const std::string_view head(data.data(), std::min(data.size(), kArchiveHeadBytes));
    const ArchiveKind kind = ArchiveKindOf(head);
    const DocumentKind document = m_documents ? DocumentKindOf(std::string_view(data).substr(0, kDocumentHeadBytes))
                                              : DocumentKind::None;
    ArchiveMember m;
    m.Path = prefix;
    m.Path.push_back(path);
    m.Size = size;
    m.Mtime = mtime;
    bool nested = kind != ArchiveKind::None && depth < m_limits.Depth;
    if (document != DocumentKind::None && (kind == ArchiveKind::Zip || !nested)) {
        // A zip that a document reader claims is that document; any other
        // document is read as one unless it is an archive to open.
        std::string text;
        ExtractStatus status = ExtractStatus::Unreadable;
        if (!DocumentText(data, text, status)) {
            Problem(prefix, &path, ExtractStatus::Unreadable);
            return;
        }
        if (status == ExtractStatus::Text) {
            m.Kind = ArchiveMember::Content::Text;
            m.Data = std::move(text);
            m_listing.Members.push_back(std::move(m));
            return;
        }
        if (status != ExtractStatus::NotDocument) {
            Problem(prefix, &path, status);
            return;
        }
    }
    if (!nested) {
        m.Data = std::move(data);
        m_listing.Members.push_back(std::move(m));
        return;
    }
    // An archive is a member as any file is, and then its members are.
    // Its bytes join its row once its members are read from them: one copy
    // in memory, not two.
    m.Kind = ArchiveMember::Content::Archive;
    const std::size_t row = m_listing.Members.size();
    m_listing.Members.push_back(std::move(m));
    struct GiveBytes {
        ArchiveListing &listing;
        std::size_t row;
        std::string &data;
        ~GiveBytes() { listing.Members[row].Data = std::move(data); }
    } give {m_listing, row, data};
    ArchivePtr inner(archive_read_new());
    if (!inner) {
        Problem(prefix, &path, ExtractStatus::Unreadable);
        return;
    }
    SetFormats(inner.get(), kind);
    if (archive_read_open_memory(inner.get(), data.data(), data.size()) != ARCHIVE_OK) {
        Problem(prefix, &path, ExtractStatus::Malformed);
        return;
    }
    prefix.push_back(path);
    const bool listed = List(inner.get(), prefix, BaseName(path), mtime, depth + 1);
    prefix.pop_back();
    inner.reset();   // done with the bytes before they move
    if (!listed) {
        Problem(prefix, &path, ExtractStatus::Malformed);
    }
}

bool Lister::List(struct archive *a, std::vector<std::string> &prefix, const std::string &name,
                  int64_t ownMtime, int depth)
{
    bool any = false;
    for (;;) {
        if (m_stopped) {
            return true;
        }
        struct archive_entry *e = nullptr;
        const int r = archive_read_next_header(a, &e);
        if (r == ARCHIVE_EOF) {
            return true;
        }
        if (r == ARCHIVE_FATAL || (r != ARCHIVE_OK && r != ARCHIVE_WARN)) {
            if (any || depth > 1) {
                Problem(prefix, nullptr, ExtractStatus::Malformed);  // damaged after what was read
                return true;
            }
            return false;
        }
        any = true;
        if (++m_entries > m_limits.Members) {
            Problem(prefix, nullptr, ExtractStatus::TooBig);
            m_stopped = true;
            return true;
        }
        if (archive_entry_filetype(e) != AE_IFREG || archive_entry_hardlink(e) != nullptr
            || archive_entry_symlink(e) != nullptr) {
            continue;   // folders, links and devices are no members
        }
        const bool raw = archive_format(a) == ARCHIVE_FORMAT_RAW;
        std::string path;
        if (raw) {
            // The one file of a compressed file: named after it (the top
            // file's name is the search's to give).
            path = name.empty() ? std::string() : CompressedFileName(name);
        } else {
            const char *p = archive_entry_pathname_utf8(e);
            path = CleanName(p ? p : archive_entry_pathname(e));
            if (path.empty()) {
                path = "_";
            }
        }
        if (archive_entry_is_encrypted(e)) {
            Problem(prefix, &path, ExtractStatus::Encrypted);
            continue;
        }
        std::string data;
        if (archive_entry_size_is_set(e) && archive_entry_size(e) > 0) {
            // One allocation for what the archive says it holds (a lie costs
            // at most the member limit).
            data.reserve(std::size_t(std::min<int64_t>(archive_entry_size(e), m_limits.MemberBytes)));
        }
        const Read read = ReadData(a, data);
        if (read == Read::Fatal) {
            Problem(prefix, &path, ExtractStatus::Malformed);
            return true;
        }
        if (read != Read::Whole) {
            Problem(prefix, &path, read == Read::TooBig ? ExtractStatus::TooBig : ExtractStatus::Malformed);
            continue;
        }
        const int64_t size = raw || !archive_entry_size_is_set(e) ? int64_t(data.size()) : archive_entry_size(e);
        const int64_t mtime = raw || !archive_entry_mtime_is_set(e) ? ownMtime : int64_t(archive_entry_mtime(e));
        Member(prefix, std::move(path), size, mtime, std::move(data), depth);
    }
}

} // namespace

ExtractStatus ListArchive(int fd, const ArchiveLimits &limits, bool insideDocuments,
                          const ExtractLimits &documentLimits, ArchiveListing &listing)
{
    listing = ArchiveListing();
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return ExtractStatus::Unreadable;
    }
    char head[kArchiveHeadBytes];
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    if (n <= 0) {
        return ExtractStatus::NotDocument;
    }
    const ArchiveKind kind = ArchiveKindOf(std::string_view(head, std::size_t(n)));
    if (kind == ArchiveKind::None) {
        return ExtractStatus::NotDocument;
    }
    if (insideDocuments && kind == ArchiveKind::Zip) {
        // "Inside documents" reads OpenDocument, Office and EPUB files as
        // documents: such a zip is no archive.
        std::string text;
        if (ExtractDocumentText(fd, documentLimits, text) == ExtractStatus::Text) {
            listing.Document = true;
            return ExtractStatus::Text;
        }
    }
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return ExtractStatus::Unreadable;
    }
    ArchivePtr a(archive_read_new());
    if (!a) {
        return ExtractStatus::Unreadable;
    }
    SetFormats(a.get(), kind);
    if (archive_read_open_fd(a.get(), fd, 65536) != ARCHIVE_OK) {
        return ExtractStatus::Malformed;
    }
    Lister lister(limits, insideDocuments, documentLimits, listing, int64_t(st.st_size));
    std::vector<std::string> prefix;
    if (!lister.List(a.get(), prefix, std::string(), int64_t(st.st_mtim.tv_sec), 1)) {
        listing = ArchiveListing();
        return ExtractStatus::Malformed;
    }
    return ExtractStatus::Text;
}

ExtractStatus ListArchiveBytes(std::string_view bytes, const ArchiveLimits &limits, bool insideDocuments,
                               const ExtractLimits &documentLimits, ArchiveListing &listing)
{
    listing = ArchiveListing();
    const ArchiveKind kind = ArchiveKindOf(bytes.substr(0, kArchiveHeadBytes));
    if (kind == ArchiveKind::None) {
        return ExtractStatus::NotDocument;
    }
    ArchivePtr a(archive_read_new());
    if (!a) {
        return ExtractStatus::Unreadable;
    }
    SetFormats(a.get(), kind);
    if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        return ExtractStatus::Malformed;
    }
    Lister lister(limits, insideDocuments, documentLimits, listing, int64_t(bytes.size()));
    std::vector<std::string> prefix;
    if (!lister.List(a.get(), prefix, std::string(), 0, 1)) {
        listing = ArchiveListing();
        return ExtractStatus::Malformed;
    }
    return ExtractStatus::Text;
}
