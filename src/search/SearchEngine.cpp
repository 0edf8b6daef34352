#include "search/SearchEngine.h"

#include "platform/BatchReader.h"
#include "platform/Errors.h"
#include "platform/FileDescriptor.h"
#include "platform/FileProbe.h"
#include "platform/FolderReader.h"
#include "platform/KernelFs.h"
#include "platform/Paths.h"
#include "search/ArchiveSearch.h"
#include "search/ContentTest.h"
#include "search/DocumentReader.h"
#include "search/FilterModes.h"
#include "search/MatchedLines.h"
#include "search/MemberFiles.h"
#include "search/OwnFiles.h"
#include "search/ProbeCache.h"
#include "search/SearchRun.h"
#include "search/WalkRules.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A part of a folder's tests is about this much work: a file to open costs
// one unit and one more per 64 KiB; a part holds up to kPartUnits. Small
// enough that a folder of many files keeps every worker busy, large enough
// that the queue is not asked once per file.
constexpr uint64_t kPartUnits = 48;
constexpr uint64_t kPartLooks = 512;
constexpr int kMinDefaultThreads = 8;
// Listed folders kept open for their parts, at most; beyond, parts open
// their files by path.
constexpr int kOpenFolders = 512;

// One folder of the walk.
struct Node {
    std::vector<uint32_t> key;   // its place in the one-thread walk
    std::size_t entry = 0;
    bool top = false;
    std::string folder;          // Windows form
    std::string below;           // what it resolves to, when known (DirList.h)
    TSearchRec rec;
    WalkRules::Place place;      // what the rules know of it, when there are rules

    // Written by the workers; read by the taker once done.
    std::vector<FoundEntry> found;
    std::string natives;                 // native names of found, NUL-terminated
    std::vector<uint32_t> nativeAt;      // offsets into natives
    std::vector<bool> unexamined;        // a lean listing's regular files
    std::vector<bool> vanished;          // gone before a part looked at them
    std::vector<uint32_t> partBegin;     // first entry of each part, then found.size()
    std::vector<std::unique_ptr<Node>> children;
    Platform::FileDescriptor dirFd;      // the listed folder, while parts run
    dev_t dev = 0;                       // its device
    std::atomic<int> partsLeft {0};      // parts to run (the first with the listing)
    bool done = false;                   // under the mutex
};

struct Job {
    Node *node = nullptr;
    uint32_t part = kListing;            // kListing: list the folder
    std::vector<uint32_t> key;
    static constexpr uint32_t kListing = UINT32_MAX;
};

// The queue is a min-heap on the walk's order.
struct Later {
    bool operator()(const Job &a, const Job &b) const
    {
        return std::lexicographical_compare(b.key.begin(), b.key.end(), a.key.begin(), a.key.end());
    }
};

} // namespace

int UsableCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) {
        return 1;
    }
    return std::max(1, CPU_COUNT(&set));
}

struct SearchEngine::Shared {
    SearchRequest request;
    std::vector<std::string> masks;   // of each entry
    // With tests to make, folders are listed lean (DirList.h): the parts
    // look at the regular files, on every worker, rather than the one that
    // lists a folder of thousands. openFirst: the part's open is that look.
    bool openFirst = false;
    bool batching = false;            // small files read in batches (BatchReader.h)
    bool archives = false;            // "Inside archives" (ArchiveSearch.h)
    std::unique_ptr<ArchiveReaders> archiveReaders;
    // The program's own files, never listed (OwnFiles.h): the folders they
    // lie in (resolved) and their names there.
    struct Own {
        std::string parent, name, whole;
        bool folder = false;
    };
    std::vector<Own> own;
    bool IsOwn(const std::string &resolved, const char *native) const;
    bool InOwnFolder(const std::string &resolved) const;
    int threads = 1;

    std::atomic<bool> cancel {false};
    std::atomic<int> openFolders {0};

    std::mutex mutex;
    std::condition_variable workCv;   // a job to take, or the end
    std::condition_variable takeCv;   // the node the taker waits for is done
    std::vector<Job> heap;
    int running = 0;                  // jobs being run
    int idle = 0;                     // workers waiting for a job
    std::size_t buffered = 0;         // entries of done nodes not taken
    Node *needed = nullptr;           // the node the taker waits for

    // The taker's side.
    std::vector<std::unique_ptr<Node>> roots;
    struct Frame {
        Node *node;
        std::size_t next;
    };
    std::vector<Frame> stack;
    std::size_t nextRoot = 0;
    Node *pending = nullptr;          // the next node to hand out

    std::atomic<uint64_t> folders {0}, entries {0}, parts {0}, extracted {0}, cacheHits {0}, skipped {0};
    std::size_t peakBuffered = 0;

    std::vector<std::thread> workers;   // grown under the mutex, never beyond threads
    // Starts workers for jobs that no waiting worker will take, up to the
    // thread count: a small walk then never pays for a thread, a ring and
    // buffers per core. Called with the mutex held.
    void StartWorkers(std::size_t jobs);

    bool Cancelled() const { return cancel.load(std::memory_order_relaxed); }
    void Work();
    void RunListing(Node &node, std::vector<Job> &jobs);
    void RunPart(Node &node, uint32_t part);
    // A worker's own means: its document helper, its batch of small files.
    struct Tools {
        std::unique_ptr<DocumentReader> reader;
        std::unique_ptr<Platform::BatchReader> batch;
        // A slot of kSlot bytes per file of the batch. Its pages are in place
        // before the first read: a ring's read into a page not yet there
        // cannot finish at once and goes the kernel's slow way round, which
        // cost a third of a content search of many mid-sized files. The
        // kernel puts them in (MAP_POPULATE) at a fraction of what touching
        // each from here costs.
        struct Buffer {
            char *bytes = nullptr;
            std::size_t size = 0;
            Buffer() = default;
            Buffer(const Buffer &) = delete;
            Buffer &operator=(const Buffer &) = delete;
            ~Buffer()
            {
                if (bytes) {
                    ::munmap(bytes, size);
                }
            }
            bool Allocate(std::size_t n)
            {
                void *p = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
                if (p == MAP_FAILED) {
                    return false;
                }
                bytes = static_cast<char *>(p);
                size = n;
                return true;
            }
            char *get() const { return bytes; }
        } buffer;
        std::vector<std::size_t> batched;    // entries of the node in the batch
        std::vector<long> results;
        static constexpr std::size_t kSlot = ContentTest::kBytesAtOnce + 1;
    };
    void RunPart(Node &node, uint32_t part, Tools &tools);
    void RunBatch(Node &node, Tools &tools);
    // The matches of the part's accepted files (SearchFilters::countHits).
    void CountHits(Node &node, uint32_t part, Tools &tools);
    Verdict Judge(Node &node, std::size_t i, int dirFd, Tools &tools, bool *deferred);
    Verdict TestContent(int fd, const struct stat &st, std::unique_ptr<DocumentReader> &reader);
    Verdict TestContentAt(const std::string &path, std::unique_ptr<DocumentReader> &reader,
                          struct stat *opened = nullptr);
    Verdict TestAsOpened(Node &node, std::size_t i, int dirFd, std::unique_ptr<DocumentReader> &reader);
    void PartDone(Node &node, std::unique_lock<std::mutex> &lock);
    // An unreadable document takes its reader's reason along.
    static void NoteFailure(FoundEntry &e, const Tools &tools)
    {
        e.failure = e.verdict == Verdict::Unreadable && tools.reader ? tools.reader->LastFailure()
                                                                      : ReadFailure::None;
    }
    void SearchArchive(Node &node, std::size_t i);
};

namespace {

// The date probe's text read back as the test compares it; the last text is
// kept with the format it was read in (a tree's files share a few days).
bool ReadBackDate(const std::string &text, TDateTime &value)
{
    struct Last {
        bool valid = false;
        std::string text;
        std::string format;
        TDateTime value = 0;
    };
    thread_local Last last;
    const std::string &format = Platform::ShortDateFormat();
    if (!last.valid || last.text != text || last.format != format) {
        last.valid = false;
        try {
            last.value = StrToDate(text);
        } catch (const Exception &) {
            return false;
        }
        last.text = text;
        last.format = format;
        last.valid = true;
    }
    value = last.value;
    return true;
}

// The size and date tests on what the probes read of path (seeded by the
// caller): Accepted with the row's size and date text, Rejected, or
// Unjudged when the date cannot be read back.
Verdict SizeAndDate(const SearchFilters &f, const std::string &path, int64_t &size, std::string &dateText)
{
    size = GetFileSizeBytes(path);
    if (!SizeFilterAccepts(f.sizeMode, size, f.sizeFirst, f.sizeSecond)) {
        return Verdict::Rejected;
    }
    dateText = GetFileDateText(path);
    TDateTime fileDate = 0;
    if (!ReadBackDate(dateText, fileDate)) {
        return Verdict::Unjudged;
    }
    if (!DateFilterAccepts(f.dateMode, fileDate, f.dateFirst, f.dateSecond)) {
        return Verdict::Rejected;
    }
    return Verdict::Accepted;
}

// The io_uring rings outlive the workers that use them: setting one up costs
// more than a small search, and a ring handed on through this lock is known
// by every checker to be one thread's at a time (a fresh one may be mapped
// where another thread's was, which no sanitizer can see).
class RingPool
{
public:
    static std::unique_ptr<Platform::BatchReader> Take()
    {
        {
            std::lock_guard<std::mutex> lock(Mutex());
            if (!Rings().empty()) {
                std::unique_ptr<Platform::BatchReader> ring = std::move(Rings().back());
                Rings().pop_back();
                return ring;
            }
        }
        return std::make_unique<Platform::BatchReader>();
    }
    static void Give(std::unique_ptr<Platform::BatchReader> ring)
    {
        if (!ring) {
            return;
        }
        std::lock_guard<std::mutex> lock(Mutex());
        if (Rings().size() < kKept) {
            Rings().push_back(std::move(ring));
        }
    }

private:
    static constexpr std::size_t kKept = 64;
    static std::mutex &Mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<std::unique_ptr<Platform::BatchReader>> &Rings()
    {
        static std::vector<std::unique_ptr<Platform::BatchReader>> rings;
        return rings;
    }
};

// What a content test's outcome says of the entry. Abandoned (a read that
// failed, or the end of the walk) is the caller's to test again.
Verdict VerdictOf(ContentTest::Outcome outcome)
{
    switch (outcome) {
    case ContentTest::Outcome::Holds:
        return Verdict::Accepted;
    case ContentTest::Outcome::Lacks:
        return Verdict::Rejected;
    case ContentTest::Outcome::CutShort:
        return Verdict::CutShort;
    case ContentTest::Outcome::Abandoned:
        break;
    }
    return Verdict::Unjudged;
}

Verdict VerdictOf(Text::MatchOutcome outcome)
{
    switch (outcome) {
    case Text::MatchOutcome::Match:
        return Verdict::Accepted;
    case Text::MatchOutcome::CutShort:
        return Verdict::CutShort;
    case Text::MatchOutcome::NoMatch:
        break;
    }
    return Verdict::Rejected;
}

// With "Inside archives" any file may be an archive, whose work is its
// inflated bytes (several times its own) and a helper's round trip: eight
// units at least, and its bytes counted eight times, so a folder of
// archives is cut into parts small enough to keep every reader busy (a
// lean listing knows no sizes: 200 archives were 5 parts of 48, 5 workers
// for 15 cpus).
uint64_t UnitsOf(const TSearchRec &rec, bool archives)
{
    if ((rec.Attr & faDirectory) != 0) {
        return 0;
    }
    const uint64_t size = uint64_t(std::max<int64_t>(rec.Size, 0));
    return archives ? std::max<uint64_t>(8, 1 + (size >> 13)) : 1 + (size >> 16);
}

} // namespace

void SearchEngine::Shared::Work()
{
    Tools tools;
    std::vector<Job> jobs;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        ++idle;
        workCv.wait(lock, [this] {
            return Cancelled() || (heap.empty() && running == 0)
                   || (!heap.empty() && (buffered < kBufferedEntries || heap.front().node == needed));
        });
        --idle;
        if (Cancelled() || heap.empty()) {
            break;
        }
        std::pop_heap(heap.begin(), heap.end(), Later());
        Job job = std::move(heap.back());
        heap.pop_back();
        ++running;
        lock.unlock();

        jobs.clear();
        Node &node = *job.node;
        uint32_t part = job.part;
        if (part == Job::kListing) {
            try {
                RunListing(node, jobs);
            } catch (...) {
                // Out of memory, most likely: the folder counts as unlisted
                // beyond what was read, and the walk goes on.
                jobs.clear();
                node.children.clear();
                for (FoundEntry &e : node.found) {
                    e.verdict = Verdict::Unjudged;
                }
                node.partBegin.assign({0, uint32_t(node.found.size())});
                node.partsLeft.store(1);
            }
            if (!jobs.empty()) {
                // Subfolders and the other parts first, so that the other
                // workers start on them while this one tests the first part.
                lock.lock();
                for (Job &j : jobs) {
                    heap.push_back(std::move(j));
                    std::push_heap(heap.begin(), heap.end(), Later());
                }
                if (jobs.size() > std::size_t(idle)) {
                    StartWorkers(jobs.size() - std::size_t(idle));
                }
                // Only workers that wait are woken, and no more than there
                // are new jobs: a wake-up costs a system call.
                if (idle > 0 && jobs.size() >= std::size_t(idle)) {
                    workCv.notify_all();
                } else {
                    for (std::size_t k = 0; k < jobs.size() && int(k) < idle; ++k) {
                        workCv.notify_one();
                    }
                }
                lock.unlock();
            }
            part = node.partBegin.size() > 1 && request.filters ? 0 : Job::kListing;
        }
        if (part != Job::kListing) {
            RunPart(node, part, tools);
        }

        lock.lock();
        --running;
        PartDone(node, lock);
        if (heap.empty() && running == 0) {
            // The walk is over: the others leave too.
            workCv.notify_all();
            takeCv.notify_all();
        }
    }
    lock.unlock();
    RingPool::Give(std::move(tools.batch));
}

void SearchEngine::Shared::StartWorkers(std::size_t jobs)
{
    while (jobs-- > 0 && int(workers.size()) < threads && !Cancelled()) {
        workers.emplace_back([this] {
            // Named, so that a profile or a process list tells them apart.
            ::pthread_setname_np(::pthread_self(), "travilo-search");
            Work();
        });
    }
}

void SearchEngine::Shared::PartDone(Node &node, std::unique_lock<std::mutex> &)
{
    if (node.partsLeft.fetch_sub(1) != 1) {
        return;
    }
    if (node.dirFd.IsOpen()) {
        node.dirFd.Close();
        openFolders.fetch_sub(1, std::memory_order_relaxed);
    }
    if (archives) {
        // An entry the mask did not take stays only for what it holds.
        for (std::size_t i = 0; i < node.found.size(); ++i) {
            if (node.found[i].memberOnly && !node.found[i].archive) {
                node.vanished[i] = true;
            }
        }
    }
    if (std::find(node.vanished.begin(), node.vanished.end(), true) != node.vanished.end()) {
        // Entries gone before they were looked at are not reported, as a
        // listing that reaches them gone leaves them out.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < node.found.size(); ++i) {
            if (!node.vanished[i]) {
                if (kept != i) {
                    node.found[kept] = std::move(node.found[i]);   // never onto itself
                }
                ++kept;
            }
        }
        node.found.resize(kept);
    }
    std::vector<bool>().swap(node.vanished);
    std::vector<bool>().swap(node.unexamined);
    node.natives.clear();
    node.natives.shrink_to_fit();
    std::vector<uint32_t>().swap(node.nativeAt);
    std::vector<uint32_t>().swap(node.partBegin);
    node.done = true;
    buffered += node.found.size();
    peakBuffered = std::max(peakBuffered, buffered);
    if (&node == needed) {
        takeCv.notify_all();
    }
}

bool SearchEngine::Shared::IsOwn(const std::string &resolved, const char *native) const
{
    for (const Own &o : own) {
        if (resolved == o.parent && o.name == native) {
            return true;
        }
    }
    return false;
}

bool SearchEngine::Shared::InOwnFolder(const std::string &resolved) const
{
    for (const Own &o : own) {
        if (o.folder && (resolved == o.whole || resolved.compare(0, o.whole.size() + 1, o.whole + "/") == 0)) {
            return true;
        }
    }
    return false;
}

void SearchEngine::Shared::RunListing(Node &node, std::vector<Job> &jobs)
{
    folders.fetch_add(1, std::memory_order_relaxed);
    const std::string &mask = masks[node.entry];
    if (node.top) {
        node.rec = SearchEngine::TopFolderRecord(node.folder);
    }
    const std::string *below = node.below.empty() ? nullptr : &node.below;
    std::string resolved;
    const bool filters = request.filters.has_value();
    // The rules judge each entry as it is listed and each subfolder before
    // it becomes a job: a folder they leave out is never opened.
    const WalkRules *rules = request.rules && request.rules->Any() ? request.rules.get() : nullptr;
    const bool takesAll = Platform::NameMask(mask).TakesAll();
    std::vector<dev_t> devs;                  // of the found entries' folders, with rules
    std::vector<WalkRules::Place> places;     // of the subfolders, with rules
    auto enters = [&](dev_t dev) {
        if (!rules) {
            return true;
        }
        WalkRules::Place place;
        if (!rules->Enters(node.place, dev, place)) {
            skipped.fetch_add(1, std::memory_order_relaxed);
            return false;
        }
        places.push_back(std::move(place));
        return true;
    };
    {
        // "Inside archives" looks into every archive, whatever its name:
        // the mask is applied here, to the entries' own names.
        Platform::NameMask ownNames(mask);
        // A walk of one folder alone (a file named on the command line) keeps
        // to the names it was given.
        const bool allNames = !archives || ownNames.TakesAll() || !request.recurse;
        Platform::DirListing list(node.folder + (allNames ? mask : std::string("*")), faAnyFile,
                                  filters ? Platform::DirListing::Detail::Lean : Platform::DirListing::Detail::Full,
                                  Platform::DirListing::Dots::Skipped, below);
        resolved = list.Resolved();
        const bool inOwn = !resolved.empty() && InOwnFolder(resolved);
        if (rules && !inOwn) {
            if (node.top) {
                node.place = rules->TopPlace(resolved);
            }
            rules->Enter(node.place, resolved);
        }
        while (list.Found() && !Cancelled() && !inOwn) {
            if (!resolved.empty() && IsOwn(resolved, list.NativeName())) {
                list.Advance();
                continue;
            }
            if (rules) {
                const bool folder = (list.Rec().Attr & faDirectory) != 0;
                if (rules->Drops(node.place, resolved, list.Rec().Name, list.NativeName(), folder)) {
                    if (folder && takesAll) {
                        skipped.fetch_add(1, std::memory_order_relaxed);
                    }
                    list.Advance();
                    continue;
                }
                devs.push_back(folder ? list.Identity().dev : 0);
            }
            if (filters && !node.dirFd.IsOpen() && openFolders.load(std::memory_order_relaxed) < kOpenFolders) {
                node.dirFd = Platform::FileDescriptor(::fcntl(list.FolderFd(), F_DUPFD_CLOEXEC, 0));
                struct stat st {};
                if (node.dirFd.IsOpen()) {
                    openFolders.fetch_add(1, std::memory_order_relaxed);
                    if (::fstat(node.dirFd.Get(), &st) == 0) {
                        node.dev = st.st_dev;
                    }
                }
            }
            FoundEntry e;
            e.rec = list.Rec();
            if (!allNames && !ownNames.Matches(list.NativeName())) {
                if ((e.rec.Attr & faDirectory) != 0) {
                    if (rules) {
                        devs.pop_back();   // kept beside found
                    }
                    list.Advance();
                    continue;
                }
                e.memberOnly = true;
            }
            node.found.push_back(std::move(e));
            node.nativeAt.push_back(uint32_t(node.natives.size()));
            node.natives.append(list.NativeName());
            node.natives.push_back('\0');
            node.unexamined.push_back(!list.Examined());
            node.vanished.push_back(false);
            list.Advance();
        }
    }
    entries.fetch_add(node.found.size(), std::memory_order_relaxed);

    // Subfolders, each a job of its own after this folder's parts.
    std::vector<std::pair<TSearchRec, std::string>> subfolders;
    if (request.recurse && !Cancelled()) {
        if (takesAll) {
            for (std::size_t i = 0; i < node.found.size(); ++i) {
                if ((node.found[i].rec.Attr & faDirectory) != 0 && enters(rules ? devs[i] : 0)) {
                    subfolders.emplace_back(node.found[i].rec, node.natives.data() + node.nativeAt[i]);
                }
            }
        } else {
            Platform::DirListing list(node.folder + "*.*", faAnyFile, Platform::DirListing::Detail::DirsOnly,
                                      Platform::DirListing::Dots::Skipped, below);
            if (resolved.empty()) {
                resolved = list.Resolved();
            }
            const bool inOwn = !resolved.empty() && InOwnFolder(resolved);
            while (list.Found() && !Cancelled() && !inOwn) {
                if ((list.Rec().Attr & faDirectory) != 0 && !(!resolved.empty() && IsOwn(resolved, list.NativeName()))) {
                    if (rules && rules->Drops(node.place, resolved, list.Rec().Name, list.NativeName(), true)) {
                        skipped.fetch_add(1, std::memory_order_relaxed);
                    } else if (enters(list.Identity().dev)) {
                        subfolders.emplace_back(list.Rec(), list.NativeName());
                    }
                }
                list.Advance();
            }
        }
    }

    // This folder's tests, in parts.
    node.partBegin.push_back(0);
    if (filters) {
        const bool archives = request.filters->archives;
        const bool contents = archives || (request.filters->content && !request.filters->content->Empty());
        // Without contents (nor archives to look into) an entry costs a
        // look: a part is many of them.
        const uint64_t perPart = contents ? kPartUnits : kPartLooks;
        uint64_t units = 0;
        for (std::size_t i = 0; i < node.found.size(); ++i) {
            if (units >= perPart) {
                node.partBegin.push_back(uint32_t(i));
                units = 0;
            }
            units += contents ? UnitsOf(node.found[i].rec, archives) : 1;
        }
    }
    node.partBegin.push_back(uint32_t(node.found.size()));
    const uint32_t partCount = filters ? uint32_t(node.partBegin.size() - 1) : 0;
    // The listing's own slot counts the first part, which its worker runs.
    node.partsLeft.store(int(std::max<uint32_t>(partCount, 1)));

    const uint32_t childBase = partCount;
    node.children.reserve(subfolders.size());
    for (std::size_t i = 0; i < subfolders.size(); ++i) {
        auto child = std::make_unique<Node>();
        child->key = node.key;
        child->key.push_back(childBase + uint32_t(i));
        child->entry = node.entry;
        const TSearchRec &rec = subfolders[i].first;
        child->folder = node.folder + rec.Name + "\\";
        if (!resolved.empty()) {
            child->below = resolved == "/" ? resolved + subfolders[i].second : resolved + "/" + subfolders[i].second;
        }
        child->rec = rec;
        if (rules) {
            child->place = std::move(places[i]);
        }
        Job job;
        job.node = child.get();
        job.key = child->key;
        jobs.push_back(std::move(job));
        node.children.push_back(std::move(child));
    }
    // The parts after the first go to whoever is free.
    for (uint32_t p = 1; p < partCount; ++p) {
        Job job;
        job.node = &node;
        job.part = p;
        job.key = node.key;
        job.key.push_back(p);
        jobs.push_back(std::move(job));
    }
    parts.fetch_add(partCount, std::memory_order_relaxed);
}

void SearchEngine::Shared::CountHits(Node &node, uint32_t part, Tools &tools)
{
    const ContentTest &test = *request.filters->content;
    const int dirFd = node.dirFd.Get();
    std::unique_ptr<DocumentReader> &reader = tools.reader;
    if (test.InsideDocuments() && !reader) {
        reader = std::make_unique<DocumentReader>(std::string(), test.CacheFolder());
    }
    MatchedLines counter(test.Matcher(), test.InsideDocuments() ? reader.get() : nullptr);
    const std::function<bool()> keepGoing = [this] { return !Cancelled(); };
    std::vector<FindOutput::Line> none;
    for (std::size_t i = node.partBegin[part]; i < node.partBegin[part + 1] && !Cancelled(); ++i) {
        FoundEntry &e = node.found[i];
        if (e.verdict != Verdict::Accepted) {
            continue;
        }
        struct stat st {};
        const char *native = node.natives.data() + node.nativeAt[i];
        const Platform::FileDescriptor fd(dirFd >= 0 ? Platform::OpenFileInFolder(dirFd, native, st)
                                                     : Platform::OpenRegularFile(
                                                           Platform::ToNative(node.folder + e.rec.Name), st));
        if (fd.Get() < 0) {
            continue;
        }
        int64_t count = 0;
        // A count cut short or a document gone unreadable stays unknown: the
        // caller counts again and tells why.
        const MatchedLines::Outcome outcome = counter.OfOpen(fd.Get(), st, false, none, count, keepGoing);
        if (outcome == MatchedLines::Outcome::Found || outcome == MatchedLines::Outcome::None) {
            e.hits = count;
        }
    }
}

void SearchEngine::Shared::RunPart(Node &node, uint32_t part, Tools &tools)
{
    const int dirFd = node.dirFd.Get();
    bool batch = batching && dirFd >= 0;
    if (batch && !tools.batch && tools.buffer.Allocate(Tools::kSlot * Platform::BatchReader::kMaxFiles)) {
        tools.batch = RingPool::Take();
    }
    // Without room for a batch, this worker opens each file itself.
    batch = batch && tools.batch;
    for (std::size_t i = node.partBegin[part]; i < node.partBegin[part + 1]; ++i) {
        bool deferred = false;
        if (node.found[i].memberOnly) {
            node.found[i].verdict = Verdict::Rejected;
            continue;
        }
        try {
            node.found[i].verdict = Judge(node, i, dirFd, tools, batch ? &deferred : nullptr);
        } catch (...) {
            node.found[i].verdict = Verdict::Unjudged;   // the caller tests it
        }
        NoteFailure(node.found[i], tools);
        if (deferred && tools.batch->Count() == Platform::BatchReader::kMaxFiles) {
            RunBatch(node, tools);
        }
    }
    if (batch && tools.batch->Count() > 0) {
        RunBatch(node, tools);
    }
    if (request.filters->countHits && request.filters->content && !request.filters->content->Empty()) {
        try {
            CountHits(node, part, tools);
        } catch (...) {
            // Counts left unknown: the files are found all the same.
        }
    }
    if (archives) {
        for (std::size_t i = node.partBegin[part]; i < node.partBegin[part + 1] && !Cancelled(); ++i) {
            try {
                SearchArchive(node, i);
            } catch (...) {
                // Out of memory: the archive counts as unreadable.
                auto finds = std::make_shared<ArchiveFinds>();
                finds->Failures.push_back({{}, ReadFailure::TooLarge});
                node.found[i].archive = std::move(finds);
            }
        }
    }
}

void SearchEngine::Shared::SearchArchive(Node &node, std::size_t i)
{
    FoundEntry &e = node.found[i];
    if (node.vanished[i] || (e.rec.Attr & faDirectory) != 0) {
        return;
    }
    const char *native = node.natives.data() + node.nativeAt[i];
    struct stat st {};
    int opened = node.dirFd.IsOpen() ? Platform::OpenFileInFolder(node.dirFd.Get(), native, st) : Platform::kOpenUnjudged;
    if (opened == Platform::kOpenUnjudged) {
        opened = Platform::OpenRegularFile(Platform::ToNative(node.folder + e.rec.Name), st);
    }
    const Platform::FileDescriptor fd(opened);
    // Most files are no archives: told by their head before waiting for one
    // of the few readers.
    if (!fd.IsOpen() || !ArchiveReader::LooksLikeArchive(fd.Get())) {
        return;
    }
    const SearchFilters &f = *request.filters;
    const auto keepGoing = [this] { return !Cancelled(); };
    std::unique_ptr<ArchiveReader> reader = archiveReaders->Take(keepGoing);
    if (!reader) {
        return;   // stopped
    }
    const int extractedBefore = reader->Extracted;
    const int hitsBefore = reader->CacheHits;
    ArchiveListing listing;
    ArchiveReader::Outcome read = ArchiveReader::Outcome::Stopped;
    try {
        read = reader->ReadOpen(fd.Get(), st, listing, keepGoing);
    } catch (...) {
        archiveReaders->Give(std::move(reader));
        throw;
    }
    extracted.fetch_add(uint64_t(reader->Extracted - extractedBefore), std::memory_order_relaxed);
    cacheHits.fetch_add(uint64_t(reader->CacheHits - hitsBefore), std::memory_order_relaxed);
    const ReadFailure why = reader->LastFailure();
    archiveReaders->Give(std::move(reader));
    auto finds = std::make_shared<ArchiveFinds>();
    switch (read) {
    case ArchiveReader::Outcome::NotArchive:
    case ArchiveReader::Outcome::Stopped:
        return;
    case ArchiveReader::Outcome::Unreadable:
        finds->Failures.push_back({{}, why});
        break;
    case ArchiveReader::Outcome::Listed:
        TestMembers(listing, e.rec.Name, masks[node.entry], f, *finds);
        break;
    }
    if (f.content && !f.content->Empty() && e.verdict != Verdict::Unjudged) {
        // An archive's contents are its members, not its compressed bytes.
        e.verdict = Verdict::Rejected;
        e.size = -1;
        e.dateText.clear();
    }
    if (!finds->Members.empty() || !finds->Failures.empty() || finds->CutShort > 0) {
        e.archive = std::move(finds);
    }
}

void SearchEngine::Shared::RunBatch(Node &node, Tools &tools)
{
    // Read all at once; a file whose size is no longer what its look said
    // (or that could not be read so) is tested the usual way.
    tools.results.clear();
    tools.batch->Run(tools.results);
    const ContentTest &test = *request.filters->content;
    for (std::size_t k = 0; k < tools.batched.size(); ++k) {
        FoundEntry &e = node.found[tools.batched[k]];
        Verdict v = Verdict::Unjudged;
        if (k < tools.results.size() && tools.results[k] == long(e.size) && !Cancelled()) {
            v = VerdictOf(test.TestBytes(std::string_view(tools.buffer.get() + k * Tools::kSlot, std::size_t(e.size))));
        } else if (!Cancelled()) {
            v = TestAsOpened(node, tools.batched[k], node.dirFd.Get(), tools.reader);
        }
        if (v != Verdict::Accepted) {
            e.size = -1;
            e.dateText.clear();
        }
        e.verdict = v;
        NoteFailure(e, tools);
    }
    tools.batched.clear();
}

Verdict SearchEngine::Shared::Judge(Node &node, std::size_t i, int dirFd, Tools &tools, bool *deferred)
{
    std::unique_ptr<DocumentReader> &reader = tools.reader;
    // The test chain of the search run, on the probes it uses: size, date,
    // then contents, each only after the one before passed. The probes share
    // one look at the entry, its listing's (ProbeCache.h).
    if (Cancelled()) {
        return Verdict::Unjudged;
    }
    const SearchFilters &f = *request.filters;
    FoundEntry &e = node.found[i];
    const char *native = node.natives.data() + node.nativeAt[i];
    const std::string path = node.folder + e.rec.Name;
    if (node.unexamined[i]) {
        struct stat st {};
        if (openFirst) {
            // A regular file by the folder's read: opened straight from its
            // folder, it tells its record itself; the size and date tests
            // take everything.
            const Platform::FileDescriptor fd(dirFd >= 0 ? Platform::OpenFileInFolder(dirFd, native, st)
                                                         : Platform::kOpenUnjudged);
            if (fd.Get() >= 0) {
                Platform::RecordFromStat(st, e.rec);
                ProbeCache::Scope scope;
                ProbeCache::Seed(path, e.rec, dirFd, native);
                std::string dateText = GetFileDateText(path);
                TDateTime fileDate = 0;
                if (!ReadBackDate(dateText, fileDate)) {
                    return Verdict::Unjudged;   // the caller raises the error
                }
                const Verdict v = TestContent(fd.Get(), st, tools.reader);
                if (v == Verdict::Accepted) {
                    e.size = int64_t(st.st_size);
                    e.dateText = std::move(dateText);
                }
                return v;
            }
            // Refused (a link, a mount point, no access): looked at first.
        }
        // The look the listing spared, as the listing takes it.
        const int at = dirFd >= 0 ? dirFd : AT_FDCWD;
        const std::string where = dirFd >= 0 ? std::string(native) : Platform::ToNative(path);
        if (::fstatat(at, where.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            node.vanished[i] = true;
            return Verdict::Rejected;
        }
        if (!S_ISDIR(st.st_mode) && (dirFd < 0 || st.st_dev != node.dev) && Platform::IsKernelDevice(st.st_dev)) {
            // A kernel file bound over the user's: not the user's to list.
            node.vanished[i] = true;
            return Verdict::Rejected;
        }
        Platform::RecordFromStat(st, e.rec);
    }
    ProbeCache::Scope scope;
    ProbeCache::Seed(path, e.rec, dirFd, native);
    int64_t size = -1;
    std::string dateText;
    if (const Verdict v = SizeAndDate(f, path, size, dateText); v != Verdict::Accepted) {
        return v;   // Unjudged: the caller raises the error, at this entry
    }
    if (!f.content || f.content->Empty()) {
        if (!IsListableFile(path)) {
            return Verdict::Rejected;
        }
    } else if (deferred && (e.rec.Attr & faArchive) != 0 && e.rec.Size > 0
               && std::size_t(e.rec.Size) <= ContentTest::kBytesAtOnce) {
        // A small regular file by its look: read with others in one go. A
        // byte more is asked for, so a file grown since shows.
        const std::size_t slot = std::size_t(tools.batch->Count());
        if (tools.batch->Add(dirFd, native, tools.buffer.get() + slot * Tools::kSlot, Tools::kSlot)) {
            tools.batched.push_back(i);
            e.size = size;
            e.dateText = std::move(dateText);
            *deferred = true;
            return Verdict::Unjudged;   // until the batch is read
        }
    }
    e.size = size;
    e.dateText = std::move(dateText);
    if (f.content && !f.content->Empty()) {
        // Not read with a batch (none, or it was full or refused the file).
        const Verdict v = TestAsOpened(node, i, dirFd, reader);
        if (v != Verdict::Accepted) {
            e.size = -1;
            e.dateText.clear();
        }
        return v;
    }
    return Verdict::Accepted;
}

Verdict SearchEngine::Shared::TestContentAt(const std::string &path, std::unique_ptr<DocumentReader> &reader,
                                            struct stat *opened)
{
    ProbeCache::Info info;
    ProbeCache::Location where;
    if (!ProbeCache::Stat(path, info, &where)) {
        return Verdict::Rejected;
    }
    struct stat st {};
    const Platform::FileDescriptor fd(Platform::OpenCheckedFile(where.dirFd, where.path.c_str(), O_RDONLY, st));
    if (!fd.IsOpen()) {
        return Verdict::Rejected;
    }
    if (opened) {
        *opened = st;
    }
    return TestContent(fd.Get(), st, reader);
}

// The content test of an entry whose size and date passed on its look
// (e.size, e.dateText, e.rec): the file it opens is the one the verdict is
// about. When the name was given to another file since the look, or the file
// changed, its record, size and date are taken again from what was opened
// and the size and date tests asked again, so an entry never shows one
// file's size with another's content.
Verdict SearchEngine::Shared::TestAsOpened(Node &node, std::size_t i, int dirFd,
                                           std::unique_ptr<DocumentReader> &reader)
{
    FoundEntry &e = node.found[i];
    const std::string path = node.folder + e.rec.Name;
    const char *native = node.natives.data() + node.nativeAt[i];
    struct stat opened {};
    Verdict v = Verdict::Rejected;
    {
        ProbeCache::Scope scope;
        ProbeCache::Seed(path, e.rec, dirFd, native);
        v = TestContentAt(path, reader, &opened);
    }
    if (v != Verdict::Accepted) {
        return v;
    }
    if (int64_t(opened.st_size) == e.size) {
        return v;
    }
    // The probes answer from what was opened; a regular file's record (not
    // a link's, which stays the link's) is what was opened too.
    TSearchRec now = e.rec;
    Platform::RecordFromStat(opened, now);
    if ((e.rec.Attr & faArchive) != 0) {
        e.rec = now;
    }
    ProbeCache::Scope scope;
    ProbeCache::Seed(path, now);
    int64_t size = -1;
    std::string dateText;
    if (const Verdict sd = SizeAndDate(*request.filters, path, size, dateText); sd != Verdict::Accepted) {
        return sd;
    }
    e.size = size;
    e.dateText = std::move(dateText);
    return v;
}

Verdict SearchEngine::Shared::TestContent(int fd, const struct stat &st, std::unique_ptr<DocumentReader> &reader)
{
    const ContentTest &test = *request.filters->content;
    if (test.InsideDocuments()) {
        if (!reader) {
            reader = std::make_unique<DocumentReader>(std::string(), test.CacheFolder());
        }
        std::string text;
        const int extractedBefore = reader->Extracted;
        const int hitsBefore = reader->CacheHits;
        const DocumentReader::Outcome read = reader->ReadOpen(fd, st, text, [this] { return !Cancelled(); });
        extracted.fetch_add(uint64_t(reader->Extracted - extractedBefore), std::memory_order_relaxed);
        cacheHits.fetch_add(uint64_t(reader->CacheHits - hitsBefore), std::memory_order_relaxed);
        switch (read) {
        case DocumentReader::Outcome::Text:
            return VerdictOf(test.Matcher().ContainsText(text));
        case DocumentReader::Outcome::Unreadable:
            return Verdict::Unreadable;
        case DocumentReader::Outcome::Stopped:
            return Verdict::Unjudged;
        case DocumentReader::Outcome::NotDocument:
            // A helper that found no document in it read through this very
            // descriptor: its bytes from the start.
            if (::lseek(fd, 0, SEEK_SET) != 0) {
                return Verdict::Unjudged;
            }
            break;
        }
    }
    return VerdictOf(test.Test(fd, int64_t(st.st_size), &cancel));
}

SearchEngine::SearchEngine(SearchRequest request) : m_shared(std::make_shared<Shared>())
{
    Shared &s = *m_shared;
    s.request = std::move(request);
    s.threads = s.request.threads > 0 ? std::min(s.request.threads, 256) : DefaultThreads();
    // Read when the search starts, as the program's own files lie now.
    for (const auto &[path, folder] : {std::pair<std::string, bool>(OwnFiles::CacheFolder(), true),
                                       std::pair<std::string, bool>(OwnFiles::SettingsFile(), false),
                                       std::pair<std::string, bool>(MemberFiles::TempFolderIfMade(), true)}) {
        const std::string whole = OwnFiles::Resolved(path);
        const std::size_t slash = whole.rfind('/');
        if (slash == std::string::npos || slash + 1 >= whole.size()) {
            continue;
        }
        Shared::Own o;
        o.parent = slash == 0 ? std::string("/") : whole.substr(0, slash);
        o.name = whole.substr(slash + 1);
        o.whole = whole;
        o.folder = folder;
        s.own.push_back(std::move(o));
    }
    // Where every file is opened anyway and no size or date test can refuse
    // one, the open's own look replaces the listing's.
    if (const std::optional<SearchFilters> &f = s.request.filters) {
        const bool contents = f->content && !f->content->Empty();
        // Small files read in batches, where the system lets us: bytes only,
        // a document's text needs its helper.
        const char *batch = std::getenv("TRAVILO_BATCH");
        s.batching = contents && !f->content->InsideDocuments() && !(batch && std::strcmp(batch, "0") == 0)
                     && Platform::BatchReader().Ok();
        s.archives = f->archives;
        if (s.archives) {
            s.archiveReaders = std::make_unique<ArchiveReaders>(f->content && f->content->InsideDocuments(),
                                                                f->content ? f->content->CacheFolder() : std::string());
        }
        s.openFirst = contents && !s.batching && f->sizeMode == SizeModes().front().caption
                 && f->dateMode == DateModes().front().caption;
    }
    for (std::size_t i = 0; i < s.request.entries.size(); ++i) {
        const std::string &entry = s.request.entries[i];
        auto root = std::make_unique<Node>();
        root->key.push_back(uint32_t(i));
        root->entry = i;
        root->top = true;
        root->folder = ExtractFilePath(entry);
        s.masks.push_back(ExtractFileName(entry));
        Job job;
        job.node = root.get();
        job.key = root->key;
        s.heap.push_back(std::move(job));
        s.roots.push_back(std::move(root));
    }
    std::make_heap(s.heap.begin(), s.heap.end(), Later());
    if (s.heap.empty()) {
        return;
    }
    s.workers.reserve(std::size_t(s.threads));
    std::lock_guard<std::mutex> lock(s.mutex);
    s.StartWorkers(s.heap.size());
}

SearchEngine::~SearchEngine()
{
    Stop();
    // Once stopped no worker starts another, so the list is final.
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        workers.swap(m_shared->workers);
    }
    for (std::thread &t : workers) {
        t.join();
    }
}

void SearchEngine::Stop()
{
    Shared &s = *m_shared;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.cancel.store(true);
    }
    s.workCv.notify_all();
    s.takeCv.notify_all();
}

bool SearchEngine::Stopped() const
{
    return m_shared->Cancelled();
}

SearchEngine::Next SearchEngine::Take(FolderVisit &out, int waitMs)
{
    Shared &s = *m_shared;
    std::unique_lock<std::mutex> lock(s.mutex);
    for (;;) {
        if (s.Cancelled()) {
            return Next::Done;
        }
        if (!s.pending) {
            // The next folder in the walk's order: the next child of the
            // folder handed out last, else of its parent, and so on up.
            while (!s.pending) {
                if (s.stack.empty()) {
                    if (s.nextRoot == s.roots.size()) {
                        return Next::Done;
                    }
                    s.pending = s.roots[s.nextRoot++].get();
                    break;
                }
                Shared::Frame &f = s.stack.back();
                if (f.next < f.node->children.size()) {
                    s.pending = f.node->children[f.next++].get();
                    break;
                }
                Node *finished = f.node;
                s.stack.pop_back();
                finished->children.clear();
                if (s.stack.empty()) {
                    s.roots[s.nextRoot - 1].reset();
                }
            }
        }
        Node *n = s.pending;
        if (n->done) {
            s.pending = nullptr;
            if (s.needed == n) {
                s.needed = nullptr;
            }
            const bool wasFull = s.buffered >= kBufferedEntries;
            s.buffered -= n->found.size();
            out.entry = n->entry;
            out.folder = n->folder;
            out.rec = n->rec;
            out.found = std::move(n->found);
            n->found = std::vector<FoundEntry>();
            s.stack.push_back({n, 0});
            if (wasFull && s.buffered < kBufferedEntries) {
                s.workCv.notify_all();
            }
            return Next::Visit;
        }
        if (s.needed != n) {
            s.needed = n;
            // Workers held back by the bound may take this one.
            if (s.buffered >= kBufferedEntries && s.idle > 0) {
                s.workCv.notify_all();
            }
        }
        if (waitMs <= 0) {
            return Next::Pending;
        }
        if (!s.takeCv.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return n->done || s.Cancelled(); })) {
            return Next::Pending;
        }
    }
}

TSearchRec SearchEngine::TopFolderRecord(const std::string &folder)
{
    // The folder's entry in its parent's listing.
    const std::string self = folder.empty() ? folder : folder.substr(0, folder.size() - 1);
    Platform::DirListing lookup(self, faAnyFile);
    return lookup.Found() ? lookup.Rec() : TSearchRec();
}

int SearchEngine::Threads() const
{
    return m_shared->threads;
}

int SearchEngine::DefaultThreads()
{
    const char *v = std::getenv("TRAVILO_THREADS");
    if (v && *v) {
        char *end = nullptr;
        const long n = std::strtol(v, &end, 10);
        if (*end == '\0' && n >= 1) {
            return int(std::min<long>(n, 256));
        }
    }
    // A worker spends much of its time waiting: for the disk when the cache
    // is cold, for the kernel's locks when it is warm. A few more workers
    // than processors keep the processors busy (on 2 processors 8 workers
    // search a warm tree 1.25 times as fast as 2, a cold one twice as fast).
    return std::max(UsableCpus(), kMinDefaultThreads);
}

SearchEngine::Counts SearchEngine::Stats() const
{
    Shared &s = *m_shared;
    Counts c;
    c.folders = s.folders.load();
    c.entries = s.entries.load();
    c.parts = s.parts.load();
    c.extracted = s.extracted.load();
    c.cacheHits = s.cacheHits.load();
    c.skippedFolders = s.skipped.load();
    std::lock_guard<std::mutex> lock(s.mutex);
    c.peakBuffered = s.peakBuffered;
    return c;
}
