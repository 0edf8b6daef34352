#pragma once

#include "platform/DateTime.h"
#include "platform/DirList.h"
#include "search/ReadFailure.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ContentTest;
class WalkRules;
struct ArchiveFinds;

// The search without a window: walks folder trees on every processor,
// applies the size, date and content tests to each entry, and hands the
// folders back one by one in exactly the order a walk on one thread visits
// them (depth-first, a folder before its contents, entries in listing
// order, subfolders in listing order, each whole subtree before the next),
// whatever the number of threads and whatever their timing.
//
// The window's TFileSearch, the command line and the benchmarks are its
// front-ends: each takes the visits in order (Take) on a thread of its own
// and does with them what it shows.
//
// How it works: every folder is a job. A worker lists it once (DirListing,
// the one folder reader: same entries, same order, same refusal of other
// drives and the kernel's files as everywhere else), tests its entries
// (SearchFilters; a folder with many contents to test is cut into parts that
// other workers test at the same time) and makes its subfolders jobs. Jobs
// wait in a queue ordered by their place in the one-thread walk, so the
// workers always take the earliest one and the visits are ready roughly in
// the order they are taken. Memory is bounded: once kBufferedEntries entries
// are ready and not taken, the workers take only the jobs of the folder the
// taker waits for (a worker that began listing a folder just below the
// bound finishes it: at most kBufferedEntries plus one folder per worker).
struct SearchFilters {
    // As SizeFilterAccepts and DateFilterAccepts (SearchRun.h); the bounds
    // read already.
    std::string sizeMode;
    int64_t sizeFirst = 0;
    int64_t sizeSecond = 0;
    std::string dateMode;
    TDateTime dateFirst = 0;
    TDateTime dateSecond = 0;
    // The content test; none, or one that can match nothing, asks for no
    // content: every regular file that passed the other tests is taken.
    std::shared_ptr<const ContentTest> content;
    // With a content test: each accepted file's matches are counted too
    // (FoundEntry::hits), on the worker that accepted it.
    bool countHits = false;
    // "Inside archives": the members of every archive file (ArchiveSearch.h)
    // are tested as files, whatever the archive's own name.
    bool archives = false;
};

struct SearchRequest {
    // The walk's entries: a Windows-form folder followed by a mask
    // ("C:\dir\*.txt"), each walked whole, in this order.
    std::vector<std::string> entries;
    bool recurse = true;
    // None: a bare walk; every entry comes back Unjudged.
    std::optional<SearchFilters> filters;
    // Worker threads; 0: SearchEngine::DefaultThreads().
    int threads = 0;
    // Where not to look (WalkRules.h); none: everything is walked.
    std::shared_ptr<const WalkRules> rules;
};

// What the tests said of one entry.
enum class Verdict : uint8_t {
    Unjudged,     // not tested (a bare walk), or left to the caller (below)
    Rejected,     // fails a test, or no regular file
    Accepted,     // passes every test: a result
    CutShort,     // a runaway pattern was stopped on it: not a result
    Unreadable,   // a document that could not be read: not a result
};

struct FoundEntry {
    TSearchRec rec;       // as the folder's listing gave it
    Verdict verdict = Verdict::Unjudged;
    // For an accepted entry: the size probe's result and the date probe's
    // text, as the results grid shows them.
    int64_t size = -1;
    std::string dateText;
    // For an unreadable document: why.
    ReadFailure failure = ReadFailure::None;
    // With SearchFilters::countHits: the matches in an accepted file, as
    // `--count` counts them (MatchedLines); -1 when not counted.
    int64_t hits = -1;
    // "Inside archives": what was found inside the entry (none when it is
    // no archive or nothing was). memberOnly: the entry is listed only for
    // its members (the mask did not take its own name): never a result.
    std::shared_ptr<const ArchiveFinds> archive;
    bool memberOnly = false;
};

// One folder the walk entered, with every entry of it that the mask took.
// Unjudged entries that a search did test (a date text that does not read
// back, a read that failed) are the caller's to test: only it can raise the
// error or tell why.
struct FolderVisit {
    std::size_t entry = 0;    // of SearchRequest::entries
    std::string folder;       // Windows form, ending in "\" below the top
    TSearchRec rec;           // the folder's own record (blank at a top not found)
    std::vector<FoundEntry> found;
};

// The processors this program may run on (its affinity mask).
int UsableCpus();

class SearchEngine
{
public:
    // Ready and not taken before the workers hold back (see above).
    static constexpr std::size_t kBufferedEntries = std::size_t(1) << 16;

    // Starts the workers at once.
    explicit SearchEngine(SearchRequest request);
    // Stop, then takes the workers back.
    ~SearchEngine();
    SearchEngine(const SearchEngine &) = delete;
    SearchEngine &operator=(const SearchEngine &) = delete;

    enum class Next { Visit, Pending, Done };
    // The next folder of the walk into out: Visit. Pending when it is not
    // ready within waitMs (0: do not wait); Done after the last folder, and
    // once stopped.
    Next Take(FolderVisit &out, int waitMs);

    // Ends the walk: every worker leaves its system call's loop, its
    // content test and its document helper at once; Take gives Done. Safe
    // from any thread.
    void Stop();
    bool Stopped() const;

    // The record of a top folder's own entry (blank when its parent does
    // not list it), as a walk announces the folder.
    static TSearchRec TopFolderRecord(const std::string &winFolder);

    int Threads() const;
    // TRAVILO_THREADS, else the processors this process may run on, and at
    // least 8.
    static int DefaultThreads();

    // What the walk did, for the benchmarks and tests.
    struct Counts {
        uint64_t folders = 0, entries = 0, parts = 0;
        std::size_t peakBuffered = 0;   // entries ready and not taken, at most
        // Documents whose text the workers' helpers extracted / the
        // document cache gave.
        uint64_t extracted = 0, cacheHits = 0;
        // Folders the rules left out or did not enter.
        uint64_t skippedFolders = 0;
    };
    Counts Stats() const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};
