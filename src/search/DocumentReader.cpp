#include "search/DocumentReader.h"

#include "platform/FileIdentity.h"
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
    const DocumentCache::Key key = DocumentCache::Key::Of(st);
    ExtractStatus status;
    if (m_cache.Find(key, status, text)) {
        ++CacheHits;
        m_failure = ReadFailureOf(status);
        return OutcomeOf(status);
    }
    // A change after this moment gives the file another change time, unless
    // its last one lies in this very tick: then a change still to come could
    // leave every time as it is, and the text is not kept.
    const int64_t clock = Clock ? Clock() : Platform::FileIdentity::StampClockNs();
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
    const Platform::FileIdentity before = Platform::FileIdentity::Of(st);
    if (::fstat(fd, &after) == 0 && Platform::FileIdentity::Of(after) == before && before.SettledAt(clock)) {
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
