#include "search/DocumentReader.h"

#include "platform/FileDescriptor.h"
#include "platform/FileIdentity.h"
#include "platform/FileProbe.h"
#include "text/DocumentKind.h"
#include "text/GzipText.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <map>
#include <thread>
#include <tuple>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Any status without a case of its own, a newly added one included, comes out as Unreadable.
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

// Documents being extracted in this process now, by their cache key: one
// extraction of one file at a time, whoever asks (two workers that meet the
// same file through two links, the viewer and a search). The later asker
// waits and then takes the first one's verdict from the cache.
class Extractions
{
public:
    static Extractions &Instance()
    {
        static Extractions instance;
        return instance;
    }
    using Id = std::tuple<uint64_t, uint64_t, int64_t, int64_t, int64_t>;
    // Waits while another thread has the key (asking keepGoing about every
    // 20 ms); false when told to stop. `waited` says whether it had to;
    // `claimed` whether the key is now this caller's to release. The thread
    // that has the key asks again without waiting (keepGoing runs the
    // window's events, and the viewer may open the same document meanwhile).
    bool Claim(const Id &id, const std::function<bool()> &keepGoing, bool &waited, bool &claimed)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        waited = false;
        claimed = false;
        for (;;) {
            const auto at = m_busy.find(id);
            if (at == m_busy.end()) {
                break;
            }
            if (at->second == std::this_thread::get_id()) {
                return true;
            }
            waited = true;
            if (keepGoing && !keepGoing()) {
                return false;
            }
            m_done.wait_for(lock, std::chrono::milliseconds(20));
        }
        m_busy.emplace(id, std::this_thread::get_id());
        claimed = true;
        return true;
    }
    void Release(const Id &id)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_busy.erase(id);
        }
        m_done.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::map<Id, std::thread::id> m_busy;
};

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
    const Platform::FileDescriptor fd(Platform::OpenRegularFile(nativePath, st));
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
    const DocumentKind kind = n > 0 ? DocumentKindOf(std::string_view(head, size_t(n))) : DocumentKind::None;
    if (kind == DocumentKind::None) {
        return Outcome::NotDocument;
    }
    if (kind == DocumentKind::Gzip) {
        // Inflated here, within the helper's limits: no round trip to a
        // helper, and no cache entry (inflating again costs about what
        // reading the entry back would, and leaves the room to documents
        // that are dear to read).
        ++Inflated;
        const ExtractStatus inflated = ReadGzipText(fd, ExtractLimits(), text);
        m_failure = ReadFailureOf(inflated);
        return OutcomeOf(inflated);
    }
    const DocumentCache::Key key = DocumentCache::Key::Of(st);
    ExtractStatus status;
    if (m_cache.Find(key, status, text)) {
        ++CacheHits;
        m_failure = ReadFailureOf(status);
        return OutcomeOf(status);
    }
    Extractions &extractions = Extractions::Instance();
    const Extractions::Id id {key.Device, key.Inode, key.Size, key.MtimeNs, key.CtimeNs};
    bool waited = false;
    bool mine = false;
    if (!extractions.Claim(id, keepGoing, waited, mine)) {
        return Outcome::Stopped;
    }
    struct Claimed {
        Extractions &extractions;
        const Extractions::Id &id;
        bool mine;
        ~Claimed()
        {
            if (mine) {
                extractions.Release(id);
            }
        }
    } claimed {extractions, id, mine};
    if (waited && m_cache.Find(key, status, text)) {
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
        if (!r.DocumentFailed) {
            return Outcome::Unreadable;
        }
        // The helper died on it, or it took more than its share: the same
        // would happen next time, so the verdict is kept like any other.
        r.Status = r.Why == ReadFailure::TooSlow    ? ExtractStatus::TooSlow
                   : r.Why == ReadFailure::TooLarge ? ExtractStatus::TooBig
                                                    : ExtractStatus::Malformed;
        r.Text.clear();
        break;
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
