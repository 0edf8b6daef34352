/*
 * Lists the members of archive files and tests them against a search's filters. ArchiveReader
 * knows an archive by its first bytes, then takes the listing from its cache or, failing that,
 * from its extractor pool, and stores what it got. ArchiveReaders lends such readers to several
 * threads, up to a fixed limit: each Take() that yields a reader is to be followed by a Give(), or
 * that place stays occupied. TestMembers() needs no reader; it works on a finished listing and
 * appends to the finds. NamedPath() gives members their shown names both there and in
 * FindMember(), so a shown path can be found again.
 */
#include "search/ArchiveSearch.h"

#include "platform/FileDescriptor.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/FileProbe.h"
#include "platform/FolderReader.h"
#include "search/ContentTest.h"
#include "search/MatchedLines.h"
#include "platform/MemberPath.h"
#include "search/SearchRun.h"
#include "text/ArchiveKind.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <unistd.h>

namespace {

std::vector<std::string> HelperArguments(bool insideDocuments)
{
    std::vector<std::string> args {"--archives", "1"};
    if (insideDocuments) {
        args.insert(args.end(), {"--inside-documents", "1"});
    }
    return args;
}

// The path a row shows: the unnamed file of a compressed file named after
// the file it is in (a gzip of a gzip: after the name given to the outer).
std::vector<std::string> NamedPath(const ArchiveMember &m, const std::string &archiveName)
{
    std::vector<std::string> path = m.Path;
    std::string outer = archiveName;
    for (std::string &part : path) {
        if (part.empty()) {
            part = CompressedFileName(outer);
        }
        // Only the last component names what is unpacked next: after "dir/b.gz" an unnamed part is
        // named from "b.gz".
        const std::size_t slash = part.rfind('/');
        outer = slash == std::string::npos ? part : part.substr(slash + 1);
    }
    return path;
}

} // namespace

// The one flag sets the helper's arguments, its space limit and its cache folder; the three must
// agree, or listings of one kind would be stored among the other's.
ArchiveReader::ArchiveReader(bool insideDocuments, const std::string &documentCacheFolder, std::string helper)
    : m_documents(insideDocuments),
      m_pool(std::move(helper), HelperArguments(insideDocuments), HelperSpaceMiB(insideDocuments)),
      m_cache(CacheFolderBeside(documentCacheFolder, insideDocuments))
{
}

int64_t ArchiveReader::HelperSpaceMiB(bool insideDocuments)
{
    return insideDocuments ? ExtractLimits::HelperSpaceMiB : ArchiveLimits::HelperSpaceMiB;
}

std::string ArchiveReader::CacheFolderBeside(const std::string &documentCacheFolder, bool insideDocuments)
{
    // A listing with documents' text differs from one with their bytes:
    // each has a cache of its own.
    const std::string base = documentCacheFolder.empty() ? DocumentCache::DefaultFolder() : documentCacheFolder;
    // The ending is added to the folder's own name, so "/x/docs" gives "/x/docs.archives" beside
    // it, not a folder inside it.
    return base + (insideDocuments ? ".archives-documents" : ".archives");
}

ArchiveReader::Outcome ArchiveReader::Read(const std::string &nativePath, ArchiveListing &listing,
                                           const std::function<bool()> &keepGoing)
{
    struct stat st {};
    const Platform::FileDescriptor fd(Platform::OpenRegularFile(nativePath, st));
    if (fd.Get() < 0) {
        listing = ArchiveListing();
        return Outcome::NotArchive;
    }
    return ReadOpen(fd.Get(), st, listing, keepGoing);
}

// Reads at offset 0 without moving the file position. An empty file or a failed read counts as no
// archive.
bool ArchiveReader::LooksLikeArchive(int fd)
{
    char head[kArchiveHeadBytes];
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    return n > 0 && ArchiveKindOf(std::string_view(head, std::size_t(n))) != ArchiveKind::None;
}

// st must describe the file open as fd, since the cache key is made from it. The descriptor stays
// the caller's, but its position is changed when the cache has no answer.
ArchiveReader::Outcome ArchiveReader::ReadOpen(int fd, const struct stat &st, ArchiveListing &listing,
                                               const std::function<bool()> &keepGoing)
{
    listing = ArchiveListing();
    m_lastFailure = ReadFailure::None;
    if (!LooksLikeArchive(fd)) {
        return Outcome::NotArchive;
    }
    // The time is one number of nanoseconds: 5 s and 7 ns give 5000000007. The path is not part of
    // the key, so a renamed file still finds its entry, while a changed size or time misses it.
    const DocumentCache::Key key {uint64_t(st.st_dev), uint64_t(st.st_ino), int64_t(st.st_size),
                                  int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    ExtractStatus status = ExtractStatus::Unreadable;
    std::string encoded;
    bool cached = m_cache.Find(key, status, encoded);
    // Only a Text entry carries a listing to decode. Other statuses are cached too, so a file
    // found malformed once is not extracted again until it changes.
    if (cached && status == ExtractStatus::Text && !listing.Decode(encoded)) {
        cached = false;   // an entry of another kind: read afresh
    }
    if (cached) {
        ++CacheHits;
    } else {
        // The caller may have read from the descriptor already, so it is rewound before the pool
        // gets it.
        if (::lseek(fd, 0, SEEK_SET) != 0) {
            m_lastFailure = ReadFailure::ReadError;
            return Outcome::Unreadable;
        }
        ExtractorPool::Result r = m_pool.Extract(fd, keepGoing);
        // A stopped or failed extraction returns before the store below: it says nothing lasting
        // about the file, which is tried again next time.
        if (r.How == ExtractorPool::Result::Kind::Stopped) {
            return Outcome::Stopped;
        }
        if (r.How == ExtractorPool::Result::Kind::Failed) {
            m_lastFailure = r.Why;
            return Outcome::Unreadable;
        }
        ++Extracted;
        status = r.Status;
        if (status == ExtractStatus::Text && !listing.Decode(r.Text)) {
            status = ExtractStatus::Malformed;
        }
        struct stat after {};
        // If the file changed while it was being read, the listing may not belong to the key taken
        // beforehand. It is still returned, but not cached.
        if (::fstat(fd, &after) == 0 && after.st_size == st.st_size && after.st_mtim.tv_sec == st.st_mtim.tv_sec
            && after.st_mtim.tv_nsec == st.st_mtim.tv_nsec) {
            m_cache.Store(key, status, status == ExtractStatus::Text ? r.Text : std::string());
        }
    }
    switch (status) {
    case ExtractStatus::Text:
        // A listing marked as a document is answered as NotArchive yet stays filled in, so callers
        // must go by the outcome and not by whether the listing is empty.
        return listing.Document ? Outcome::NotArchive : Outcome::Listed;
    case ExtractStatus::NotDocument:
        return Outcome::NotArchive;
    default:
        listing = ArchiveListing();
        m_lastFailure = ReadFailureOf(status);
        return Outcome::Unreadable;
    }
}

// archiveName must be the name the rows were made with, as unnamed parts are named from it. Of
// members with equal paths the first is returned. The pointer leads into listing and is good only
// while that lives unchanged.
const ArchiveMember *ArchiveReader::FindMember(const ArchiveListing &listing, const std::string &below,
                                               const std::string &archiveName)
{
    for (const ArchiveMember &m : listing.Members) {
        if (MemberPath::Below(NamedPath(m, archiveName)) == below) {
            return &m;
        }
    }
    return nullptr;
}

void ArchiveReader::Stop()
{
    m_pool.StopAll();
}

// The mutex guards free and made; the other settings are written in the constructor and only read
// afterwards. made counts readers ever created and does not go down, so it covers those lent out
// as well as those in free.
struct ArchiveReaders::State {
    bool documents;
    std::string cacheFolder;
    std::mutex mutex;
    std::condition_variable freed;
    std::vector<std::unique_ptr<ArchiveReader>> free;
    int made = 0;
    int limit = 1;
};

ArchiveReaders::ArchiveReaders(bool insideDocuments, std::string documentCacheFolder)
    : m_state(std::make_unique<State>())
{
    m_state->documents = insideDocuments;
    m_state->cacheFolder = std::move(documentCacheFolder);
    // The smaller bound wins: room for 6 helpers on 4 CPUs gives 4. At least 1 is kept, since with
    // 0 Take() would never have a reader to hand out.
    m_state->limit = std::max(1, std::min(ExtractorPool::ConcurrentLimit(ArchiveReader::HelperSpaceMiB(insideDocuments)),
                                          UsableCpus()));
}

ArchiveReaders::~ArchiveReaders() = default;

// Returns null only when keepGoing says stop; without a keepGoing it waits until a reader is free.
// keepGoing is called with the mutex held, so it must not call Take() or Give() on the same
// object.
std::unique_ptr<ArchiveReader> ArchiveReaders::Take(const std::function<bool()> &keepGoing)
{
    State &s = *m_state;
    std::unique_lock<std::mutex> lock(s.mutex);
    for (;;) {
        if (keepGoing && !keepGoing()) {
            return nullptr;
        }
        if (!s.free.empty()) {
            std::unique_ptr<ArchiveReader> reader = std::move(s.free.back());
            s.free.pop_back();
            return reader;
        }
        if (s.made < s.limit) {
            // The place is counted before the lock is released, so threads arriving together
            // cannot exceed the limit, and the reader is then built without holding up the others.
            ++s.made;
            lock.unlock();
            return std::make_unique<ArchiveReader>(s.documents, s.cacheFolder);
        }
        // The wait is short so that keepGoing is asked again about every 20 ms, even when no
        // reader comes back.
        s.freed.wait_for(lock, std::chrono::milliseconds(20));
    }
}

void ArchiveReaders::Give(std::unique_ptr<ArchiveReader> reader)
{
    // Null is accepted, so the result of a stopped Take() can be given back unchecked.
    if (!reader) {
        return;
    }
    State &s = *m_state;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.free.push_back(std::move(reader));
    }
    s.freed.notify_one();
}

// The cheap tests on name, size and date come before the content test, which has to go through the
// member's data. Problems in the listing are passed on whatever the filters say.
void TestMembers(const ArchiveListing &listing, const std::string &archiveName, const std::string &mask,
                 const SearchFilters &f, ArchiveFinds &finds)
{
    Platform::NameMask names(mask);
    const ContentTest *content = f.content && !f.content->Empty() ? f.content.get() : nullptr;
    for (const ArchiveProblem &p : listing.Problems) {
        ArchiveMember named;
        named.Path = p.Path;
        ArchiveFinds::Failure failure;
        failure.Path = p.Path.empty() ? p.Path : NamedPath(named, archiveName);
        failure.Why = ReadFailureOf(ExtractStatus(p.Status));
        finds.Failures.push_back(std::move(failure));
    }
    for (const ArchiveMember &m : listing.Members) {
        FoundMember found;
        found.Path = NamedPath(m, archiveName);
        MemberPath member;
        member.Members = found.Path;
        const std::string name = member.Name();
        if (!names.TakesAll() && !names.Matches(name.c_str())) {
            continue;
        }
        if (!SizeFilterAccepts(f.sizeMode, m.Size, f.sizeFirst, f.sizeSecond)) {
            continue;
        }
        // The date as a file's is tested: its day's text read back.
        found.DateText = DateToStr(UnixToDateTime(time_t(m.Mtime)));
        TDateTime day = 0;
        try {
            // A date whose text cannot be read back leaves the member out, whatever the date mode.
            day = StrToDate(found.DateText);
        } catch (const Exception &) {
            continue;
        }
        if (!DateFilterAccepts(f.dateMode, day, f.dateFirst, f.dateSecond)) {
            continue;
        }
        if (content && m.Kind == ArchiveMember::Content::Archive) {
            continue;   // an archive's contents are its members
        }
        if (content) {
            Text::MatchOutcome r = Text::MatchOutcome::NoMatch;
            // Data marked as Text is matched as it stands; other data goes through the content
            // test for raw bytes.
            if (m.Kind == ArchiveMember::Content::Text) {
                r = content->Matcher().ContainsText(m.Data);
            } else {
                switch (content->TestBytes(m.Data)) {
                case ContentTest::Outcome::Holds:
                    r = Text::MatchOutcome::Match;
                    break;
                case ContentTest::Outcome::CutShort:
                    r = Text::MatchOutcome::CutShort;
                    break;
                default:
                    break;
                }
            }
            // A test cut short proves neither a match nor its absence, so the member is counted
            // apart and not listed.
            if (r == Text::MatchOutcome::CutShort) {
                ++finds.CutShort;
                continue;
            }
            if (r != Text::MatchOutcome::Match) {
                continue;
            }
        }
        found.Size = m.Size;
        found.Mtime = m.Mtime;
        if (content && f.countHits) {
            // Counted as a found file's are (MatchedLines), on this worker.
            std::vector<FindOutput::Line> lines;
            int64_t count = 0;
            MatchedLines(content->Matcher(), nullptr)
                .OfBytes(m.Data, m.Kind == ArchiveMember::Content::Text, 1, false, lines, count);
            found.Hits = count;
        }
        finds.Members.push_back(std::move(found));
    }
}
