#include "search/DocumentReader.h"

#include "platform/FileProbe.h"
#include "text/DocumentKind.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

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

DocumentReader::Outcome OutcomeOf(ExtractStatus status)
{
    switch (status) {
    case ExtractStatus::Text:
        return DocumentReader::Outcome::Text;
    case ExtractStatus::NotDocument:
        return DocumentReader::Outcome::NotDocument;
    default:
        return DocumentReader::Outcome::Unreadable;
    }
}

} // namespace

DocumentReader::DocumentReader(std::string helper, std::string cacheFolder,
                               std::vector<std::string> helperArguments)
    : m_pool(std::move(helper), std::move(helperArguments)), m_cache(std::move(cacheFolder))
{
}

DocumentReader::~DocumentReader() = default;

DocumentReader::Outcome DocumentReader::Read(const std::string &nativePath, std::string &text,
                                             const std::function<bool()> &keepGoing)
{
    text.clear();
    m_failure = ReadFailure::None;
    struct stat st {};
    const FdOwner fd(Platform::OpenRegularFile(nativePath, st));
    if (fd.Get() < 0) {
        return Outcome::NotDocument;  // the byte search fails on it as well
    }
    return ReadOpen(fd.Get(), st, text, keepGoing);
}

DocumentReader::Outcome DocumentReader::ReadOpen(int fd, const struct stat &st, std::string &text,
                                                 const std::function<bool()> &keepGoing)
{
    text.clear();
    m_failure = ReadFailure::None;
    char head[kDocumentHeadBytes];
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    if (n <= 0 || DocumentKindOf(std::string_view(head, size_t(n))) == DocumentKind::None) {
        return Outcome::NotDocument;
    }
    const DocumentCache::Key key {uint64_t(st.st_dev), uint64_t(st.st_ino), int64_t(st.st_size),
                                  int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    ExtractStatus status;
    if (m_cache.Find(key, status, text)) {
        ++CacheHits;
        m_failure = ReadFailureOf(status);
        return OutcomeOf(status);
    }
    ExtractorPool::Result r = m_pool.Extract(fd, keepGoing);
    switch (r.How) {
    case ExtractorPool::Result::Kind::Stopped:
        return Outcome::Stopped;
    case ExtractorPool::Result::Kind::Failed:
        m_failure = r.Why;
        return Outcome::Unreadable;
    case ExtractorPool::Result::Kind::Replied:
        break;
    }
    ++Extracted;
    // The file may have changed while it was read: keep the text only under
    // the key it still has.
    struct stat after {};
    if (::fstat(fd, &after) == 0 && after.st_size == st.st_size && after.st_mtim.tv_sec == st.st_mtim.tv_sec
        && after.st_mtim.tv_nsec == st.st_mtim.tv_nsec) {
        m_cache.Store(key, r.Status, r.Text);
    }
    text = std::move(r.Text);
    m_failure = ReadFailureOf(r.Status);
    return OutcomeOf(r.Status);
}

void DocumentReader::Stop()
{
    m_pool.StopAll();
}
