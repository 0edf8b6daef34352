#pragma once

#include "search/DocumentCache.h"
#include "search/ExtractorPool.h"
#include "search/ReadFailure.h"
#include "search/SearchEngine.h"
#include "text/ArchiveListing.h"

#include <functional>
#include <mutex>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

// "Inside archives": the members of an archive file listed by an extraction
// helper in its archive mode (ArchiveMembers.h), kept in a cache of their
// own beside the documents' text, keyed by the archive's identity (device,
// inode, size, time), and tested as files are.

// A member that passed the search's tests: a row of its own.
struct FoundMember {
    std::vector<std::string> Path;   // as ArchiveMember::Path, the unnamed one named
    int64_t Size = 0;
    std::string DateText;
    int64_t Mtime = 0;   // seconds since 1970, UTC, as stored
    // With SearchFilters::countHits: its matches, as a file's; else -1.
    int64_t Hits = -1;
};

// What the search found inside one archive.
struct ArchiveFinds {
    std::vector<FoundMember> Members;
    // Archives or members that could not be read (limits, encryption,
    // damage, a helper that died): listed with the documents that could
    // not be read. Path as a member's; empty: the archive itself.
    struct Failure {
        std::vector<std::string> Path;
        ReadFailure Why = ReadFailure::Damaged;
    };
    std::vector<Failure> Failures;
    uint32_t CutShort = 0;    // a runaway pattern stopped on them
};

class ArchiveReader
{
public:
    enum class Outcome {
        NotArchive,   // no archive by its first bytes (or a document that claims it)
        Listed,
        Unreadable,   // helper crashed or hit a limit; the file is damaged
        Stopped,
    };

    // insideDocuments: document members come as their text (and zip
    // documents are no archives). documentCacheFolder: the documents' cache
    // this one lies beside (empty: the user's).
    explicit ArchiveReader(bool insideDocuments, const std::string &documentCacheFolder = std::string(),
                           std::string helper = std::string());

    // The address space of this reader's helper: an archive lister's, or a
    // document reader's when it reads document members as well.
    static int64_t HelperSpaceMiB(bool insideDocuments);
    // Whether the file open at fd begins as an archive does: one read of its
    // head, no helper.
    static bool LooksLikeArchive(int fd);

    // The folder of the archive cache beside a documents' cache folder.
    static std::string CacheFolderBeside(const std::string &documentCacheFolder, bool insideDocuments);

    // Reads the archive open at fd (a regular file; the descriptor stays the
    // caller's), st its fstat.
    Outcome ReadOpen(int fd, const struct stat &st, ArchiveListing &listing,
                     const std::function<bool()> &keepGoing = {});
    // The same by native path.
    Outcome Read(const std::string &nativePath, ArchiveListing &listing,
                 const std::function<bool()> &keepGoing = {});

    // The member of a result row (MemberPath::FromRow's Members, "\"-joined
    // over the levels) in a listing; null when it has none such.
    static const ArchiveMember *FindMember(const ArchiveListing &listing, const std::string &below,
                                           const std::string &archiveName);

    void Stop();
    // Why the last ReadOpen gave Unreadable.
    ReadFailure LastFailure() const { return m_lastFailure; }

    int Extracted = 0;
    int CacheHits = 0;

private:
    bool m_documents;
    ReadFailure m_lastFailure = ReadFailure::None;
    ExtractorPool m_pool;
    DocumentCache m_cache;
};

// The archive readers of one search, shared by its workers: a worker takes
// one for an archive and gives it back. At most as many as their helpers fit
// in the helpers' memory budget (ExtractorPool::ConcurrentLimit), and no
// more than the usable cpus, so a search on many threads starts no more
// helpers than can work; the others wait for a free one.
class ArchiveReaders
{
public:
    ArchiveReaders(bool insideDocuments, std::string documentCacheFolder);
    ~ArchiveReaders();
    ArchiveReaders(const ArchiveReaders &) = delete;
    ArchiveReaders &operator=(const ArchiveReaders &) = delete;

    // A free reader (null once keepGoing says stop), asked about every
    // 20 ms while all are busy.
    std::unique_ptr<ArchiveReader> Take(const std::function<bool()> &keepGoing);
    void Give(std::unique_ptr<ArchiveReader> reader);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The members of a listing that pass the search's tests: the mask on their
// names, the size and date tests on their stored size and time, the content
// test on their bytes or text (an archive's contents are its members: with a
// content test it is no row itself); and the listing's problems as
// failures. archiveName names the one file of a
// compressed file.
void TestMembers(const ArchiveListing &listing, const std::string &archiveName, const std::string &mask,
                 const SearchFilters &filters, ArchiveFinds &finds);
