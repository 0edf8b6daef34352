#include "search/ReadAhead.h"

#include "platform/BatchReader.h"
#include "platform/DirList.h"
#include "platform/FileDescriptor.h"
#include "platform/FileProbe.h"
#include "platform/FileSystems.h"
#include "platform/FolderReader.h"
#include "platform/Drives.h"
#include "platform/KernelFs.h"
#include "platform/ListingsAhead.h"
#include "platform/Paths.h"
#include "search/FilterModes.h"
#include "search/ContentTest.h"
#include "search/DocumentReader.h"
#include "search/ReadyAnswers.h"
#include "search/SearchRun.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <queue>
#include <sched.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// How far the threads may run ahead of the walk: a step is a folder entered
// or an entry reported, bytes are contents asked for. Enough to keep the
// disk's queue full, little to waste when the user stops.
constexpr uint64_t kStepsAhead = 4096;
// The answers' table has room for the window's at a quarter of its slots.
static_assert(ReadyAnswers::Capacity >= 4 * kStepsAhead);
constexpr int64_t kBytesAhead = 256 << 20;
// Folders listed ahead of the enumeration; each holds its names meanwhile.
constexpr int kFoldersAhead = 64;
// Listings go first while fewer than this are ready ahead of the
// enumeration: they are what it waits on.
constexpr int kListFirst = 4;
// Beyond this, a large file's contents are left to the kernel's own
// read-ahead of the walk's sequential reads.
constexpr int64_t kFileBytes = 8 << 20;
constexpr int kDefaultThreads = 16;
// Threads poll the walk's progress at this pace while the window is full.
constexpr auto kPoll = std::chrono::milliseconds(2);
// and at this pace while they rest.
constexpr auto kRestPoll = std::chrono::milliseconds(20);
// Listed folders kept open for their files' tasks, at most.
constexpr int kFoldersOpen = 256;
// Contents tested ahead of the walk and not yet passed by it, at most; a
// larger file is left to the walk.
constexpr int64_t kTestBytesAhead = 64 << 20;
// A file the options' matcher reads whole, at most: a larger one is left to
// the walk, as one look of the matcher at it cannot be stopped midway.
constexpr int64_t kMatcherFileBytes = 8 << 20;
// A test is started only on a file at least this many steps ahead of the
// walk (TRAVILO_TEST_LEAD sets it): nearer, the walk would reach the file
// while the test runs and test it again itself, both processors doing the
// same work. Measured on a warm tree of 100k files: 0 left 40% of the
// answers unused, 32 none.
constexpr uint64_t kTestLead = 32;

uint64_t TestLead()
{
    const char *v = std::getenv("TRAVILO_TEST_LEAD");
    if (v && *v) {
        char *end = nullptr;
        const unsigned long long n = std::strtoull(v, &end, 10);
        if (*end == '\0') {
            return uint64_t(n);
        }
    }
    return kTestLead;
}
// How long the walk's end waits for the threads before leaving the
// stragglers (inside a slow system call) to end by themselves. They see the
// stop between two system calls, within milliseconds.
constexpr auto kJoinGrace = std::chrono::seconds(2);

int ThreadCount()
{
    const char *v = std::getenv("TRAVILO_READAHEAD");
    if (!v || !*v) {
        return kDefaultThreads;
    }
    char *end = nullptr;
    const long n = std::strtol(v, &end, 10);
    if (*end != '\0' || n < 0) {
        return kDefaultThreads;
    }
    return int(std::min<long>(n, 64));
}

// The processors this process may run on (taskset narrows them).
int UsableCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) {
        return 1;
    }
    return std::max(1, CPU_COUNT(&set));
}

} // namespace

struct ReadAhead::Shared {
    // A listed folder kept open while tasks for its files wait: a look at a file
    // and its opening by name in the folder spare walking its whole path again.
    struct FolderFd {
        FolderFd(int fd, std::atomic<int> &open) : fd(fd), open(open) { open.fetch_add(1); }
        ~FolderFd()
        {
            ::close(fd);
            open.fetch_sub(1);
        }
        FolderFd(const FolderFd &) = delete;
        FolderFd &operator=(const FolderFd &) = delete;
        const int fd;
        std::atomic<int> &open;
    };

    // One folder of the walk's trees, from the moment its parent was listed
    // until the enumeration has passed it and everything below it.
    struct Folder {
        enum class State { Pending, Listing, Listed };
        std::vector<uint32_t> key;      // walk order: lexicographic
        std::string native;             // full native path, no trailing "/"
        // What it resolves to as a real folder below its parent (judged
        // already), else empty: then it is resolved afresh.
        std::string below;
        std::string resolved;           // once listed
        State state = State::Pending;
        bool ahead = false;             // counted in listedAhead
        // What the listing gave: names of the entries the mask selects (files
        // and folders alike, in the walk's order) and of the subfolders.
        std::shared_ptr<const Platform::FolderEntries> listing;   // the names
        const char *names = nullptr;    // listing's, NUL-terminated, one after another
        std::vector<uint32_t> files;    // offsets into names
        std::vector<unsigned char> fileTypes;
        std::vector<uint32_t> subs;     // offsets into names
        // Made when listed. After picking up the walk's place, children[0] is
        // the folder the walk is in and only the subfolders after it follow.
        std::vector<std::unique_ptr<Folder>> children;
        std::string resumeAfter;        // that folder's name, else empty
        std::shared_ptr<FolderFd> dir;  // open while its files wait, if it could be
    };

    struct FolderLess {
        bool operator()(const Folder *a, const Folder *b) const
        {
            return a->key < b->key;
        }
    };

    // Set up once on the walk's thread, read-only afterwards.
    std::vector<std::string> rootPaths; // per root, native
    std::vector<std::string> masks;     // per root
    std::vector<char> letters;          // per root
    bool recurse = true;
    ReadAhead::Criteria criteria;
    Platform::DriveTable drives;
    int threads = 0;
    bool warming = true;                // warms the page cache ahead
    int testers = 0;                    // threads that may test at once
    uint64_t testLead = kTestLead;      // steps ahead of the walk a test starts at least
    const ContentTest *test = nullptr;  // criteria.test, when testers > 0
    bool batch = false;                 // tests read small files in batches

    std::atomic<uint64_t> progress{0};  // steps the walk has passed
    std::atomic<bool> cancel{false};
    std::atomic<bool> wantPlace{false}; // asks the walk where it is

    // The walk's place when asked: its entry, native folder and step.
    std::mutex placeMu;                 // the walk only ever try-locks it
    bool placeTold = false;
    size_t placeEntry = 0;
    std::string placeFolder;
    uint64_t placeStep = 0;

    // Everything below is the threads' own, under mu. The walk never takes it.
    std::mutex mu;
    std::condition_variable cv;
    // Where the threads beyond the testers wait while the cache is warm:
    // apart from cv, so the notices meant for the busy ones do not wake
    // them all.
    std::condition_variable parked;
    std::vector<std::unique_ptr<Folder>> roots;
    size_t nextRoot = 0;
    struct Frame {
        Folder *folder;
        int phase = 0;      // 0 not entered, 1 its entries, 2 its subfolders
        size_t index = 0;
    };
    std::vector<Frame> stack;           // the enumeration, in the walk's order
    bool enumerated = false;
    uint64_t steps = 0;                 // steps enumerated
    std::set<Folder *, FolderLess> pending;   // folders waiting to be listed
    int listedAhead = 0;                // listed or being listed, not yet entered
    int listing = 0;                    // being listed now
    struct FileTask {
        uint64_t step;
        std::string path;                 // full native path
        unsigned char type;
        std::shared_ptr<FolderFd> dir;    // the folder, when kept open
        uint32_t nameAt = 0;              // where the name begins in path
        // Where to look the file up: in its open folder, else by path.
        int At() const { return dir ? dir->fd : AT_FDCWD; }
        const char *Name() const { return dir ? path.c_str() + nameAt : path.c_str(); }
    };
    std::deque<FileTask> files;         // in the walk's order
    // Contents asked for ahead of the walk: (step, bytes), earliest on top.
    std::priority_queue<std::pair<uint64_t, int64_t>, std::vector<std::pair<uint64_t, int64_t>>,
                        std::greater<>> advised;
    int64_t bytesAhead = 0;

    // Files whose contents are to be tested, in the walk's order, and the
    // bytes tested (or being tested) ahead of the walk: (step, bytes).
    std::deque<FileTask> tests;
    std::atomic<int> foldersOpen{0};    // FolderFd alive
    std::priority_queue<std::pair<uint64_t, int64_t>, std::vector<std::pair<uint64_t, int64_t>>,
                        std::greater<>> tested;
    int64_t testBytesAhead = 0;
    int testing = 0;                    // tests under way
    ReadyAnswers answers;               // the walk reads it without a lock

    // Resting over a warm cache: tasks done in a row that read nothing from
    // the disk, and the walk's step at which to look again.
    int quietTasks = 0;
    bool resting = false;
    uint64_t restUntil = 0;
    uint64_t restSpan = 0;

    // What the threads did, told on stderr with TRAVILO_READAHEAD_STATS set
    // (for the benchmarks).
    bool printStats = false;
    struct Stats {
        long listed = 0, advised = 0, behind = 0, late = 0, byteWaits = 0, idle = 0, rests = 0, pickups = 0;
        long tested = 0, testLate = 0, unsettled = 0, leftToWalk = 0;
    } stats;

    // Threads that have ended, for the join at the walk's end.
    std::vector<char> done;
    int running = 0;

    void Work(int index);
    void Enumerate();
    void Release();
    void List(Folder *f);
    // 0 when there was nothing to do, 1 for a look at the entry, 2 when its
    // contents were asked for too.
    int Warm(const FileTask &task);
    // Runs the content test on the task's file and keeps the answer.
    void Test(const FileTask &task);
    // The same for several tasks at once: small regular files opened, read
    // and closed together (BatchReader), the others one by one.
    void TestBatch(std::vector<FileTask> &tasks);
    // Opens the task's file, st its look at the entry, through the
    // platform's checked open, no link followed; -1 unless it is still that
    // very regular file (now: its fstat).
    int OpenSeenFile(const FileTask &task, const struct stat &st, struct stat &now) const;
    bool Wanted(const struct stat &st) const;
    void AddChildren(Folder *f);
    void Seen(Folder *f);
    void Counted(bool readDisk, int weight);
    bool PickUpPlace();
    std::unique_ptr<Folder> NewRoot(size_t i);
};

namespace {

thread_local ReadAhead *t_active = nullptr;

// A testing thread's own reader of documents, for those the cache does not
// hold yet: its helper extracts them ahead of the walk, into the cache the
// walk reads. Ended with the thread, at the walk's end.
DocumentReader *ThreadDocuments(const ContentTest &test)
{
    thread_local std::unique_ptr<DocumentReader> reader;
    thread_local std::string folder;
    if (!test.InsideDocuments()) {
        return nullptr;
    }
    if (!reader || folder != test.CacheFolder()) {
        reader = std::make_unique<DocumentReader>(std::string(), test.CacheFolder());
        folder = test.CacheFolder();
    }
    return reader.get();
}

// Blocks this thread has read from the disk so far.
long BlocksRead()
{
    struct rusage u {};
    ::getrusage(RUSAGE_THREAD, &u);
    return u.ru_inblock;
}

std::string Join(const std::string &folder, const char *name)
{
    return folder == "/" ? "/" + std::string(name) : folder + "/" + name;
}

} // namespace

// ---------------------------------------------------------------- threads

void ReadAhead::Shared::Release()
{
    const uint64_t passed = progress.load(std::memory_order_relaxed);
    while (!advised.empty() && advised.top().first <= passed) {
        bytesAhead -= advised.top().second;
        advised.pop();
    }
    while (!tested.empty() && tested.top().first <= passed) {
        testBytesAhead -= tested.top().second;
        tested.pop();
    }
}

auto ReadAhead::Shared::NewRoot(size_t i) -> std::unique_ptr<Folder>
{
    auto root = std::make_unique<Folder>();
    root->key = {uint32_t(i)};
    root->native = rootPaths[i];
    if (root->native.empty()) {
        // Lists nothing, as the walk's listing of it.
        root->state = Folder::State::Listed;
    } else {
        pending.insert(root.get());
    }
    return root;
}

void ReadAhead::Shared::AddChildren(Folder *f)
{
    size_t first = 0;
    if (!f->resumeAfter.empty()) {
        // Only the subfolders after the one the walk is in.
        while (first < f->subs.size()
               && std::strcmp(f->names + f->subs[first], f->resumeAfter.c_str()) <= 0) {
            ++first;
        }
    }
    for (size_t j = first; j < f->subs.size(); ++j) {
        auto child = std::make_unique<Folder>();
        child->key = f->key;
        child->key.push_back(uint32_t(f->children.size()));
        child->native = Join(f->native, f->names + f->subs[j]);
        if (!f->resolved.empty()) {
            child->below = Join(f->resolved, f->names + f->subs[j]);
        }
        pending.insert(child.get());
        f->children.push_back(std::move(child));
    }
}

void ReadAhead::Shared::Seen(Folder *f)
{
    if (f->ahead) {
        f->ahead = false;
        --listedAhead;
    }
}

// A task is done; readDisk when it made the disk read, weight 8 when it
// asked for contents, else 1. Under mu.
void ReadAhead::Shared::Counted(bool readDisk, int weight)
{
    if (readDisk) {
        quietTasks = 0;
        restSpan = 0;
        return;
    }
    // Asking for contents that are not cached always reads the disk; a
    // look at an entry alone may not, as one read of an inode table brings
    // hundreds of entries at once: such looks weigh less.
    // A look after a rest needs less: the cache was warm just before.
    const int quiet = restSpan == 0 ? 1024 : 512;
    constexpr uint64_t kFirstRest = 32768;
    constexpr uint64_t kLongestRest = 1 << 20;
    quietTasks += weight;
    if (quietTasks < quiet || resting) {
        return;
    }
    // All of it came from the cache: rest, longer each time in a row.
    quietTasks = 0;
    resting = true;
    restSpan = restSpan == 0 ? kFirstRest : std::min(restSpan * 4, kLongestRest);
    restUntil = progress.load(std::memory_order_relaxed) + restSpan;
    ++stats.rests;
    files.clear();
}

// After a rest: starts the enumeration afresh from the folder the walk is
// in, when it has said where that is and no listing is under way. Under mu.
bool ReadAhead::Shared::PickUpPlace()
{
    size_t entry;
    std::string folder;
    uint64_t step;
    {
        std::lock_guard<std::mutex> lock(placeMu);
        if (!placeTold) {
            return false;
        }
        if (listing > 0) {
            return false;
        }
        placeTold = false;
        entry = placeEntry;
        folder = std::move(placeFolder);
        step = placeStep;
    }
    stack.clear();
    pending.clear();
    files.clear();
    tests.clear();
    roots.clear();
    listedAhead = 0;
    resting = false;
    quietTasks = 0;
    const std::string &rootPath = rootPaths[entry];
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    const bool inside = !rootPath.empty() && folder.size() > rootPath.size()
                        && folder.compare(0, rootPath.size(), rootPath) == 0
                        && (rootPath == "/" || folder[rootPath.size()] == '/');
    if (entry >= rootPaths.size() || (folder != rootPath && !inside)) {
        // Cannot tell where that is: the rest lasts.
        resting = true;
        restUntil = UINT64_MAX;
        return true;
    }
    for (size_t i = 0; i < rootPaths.size(); ++i) {
        roots.push_back(i > entry ? NewRoot(i) : nullptr);
    }
    // The chain from the root down to the walk's folder: each folder above
    // goes on with the subfolders after the one on the chain.
    auto top = NewRoot(entry);
    Folder *at = top.get();
    roots[entry] = std::move(top);
    nextRoot = entry + 1;
    size_t pos = rootPath == "/" ? 1 : rootPath.size() + 1;
    while (folder != rootPath && pos <= folder.size()) {
        const size_t slash = std::min(folder.find('/', pos), folder.size());
        const std::string name = folder.substr(pos, slash - pos);
        pos = slash + 1;
        at->resumeAfter = name;
        auto child = std::make_unique<Folder>();
        child->key = at->key;
        child->key.push_back(0);
        child->native = Join(at->native, name.c_str());
        pending.insert(child.get());
        Folder *next = child.get();
        at->children.push_back(std::move(child));
        stack.push_back(Frame{at, 2, 1});
        at = next;
        if (slash == folder.size()) {
            break;
        }
    }
    stack.push_back(Frame{at, 0, 0});
    steps = step > 0 ? step - 1 : 0;
    enumerated = false;
    return true;
}

// Moves the enumeration on as far as the listings and the window allow,
// turning every entry it passes into a task. Under mu.
void ReadAhead::Shared::Enumerate()
{
    const uint64_t limit = progress.load(std::memory_order_relaxed) + kStepsAhead;
    while (!enumerated) {
        if (stack.empty()) {
            if (nextRoot >= roots.size()) {
                enumerated = true;
                cv.notify_all();
                return;
            }
            stack.push_back(Frame{roots[nextRoot++].get()});
            continue;
        }
        Frame &fr = stack.back();
        Folder *f = fr.folder;
        if (f->state != Folder::State::Listed) {
            return;
        }
        Seen(f);
        if (fr.phase == 0) {
            if (steps + 1 > limit) {
                return;
            }
            ++steps;   // the folder is entered
            fr.phase = 1;
            fr.index = 0;
        }
        if (fr.phase == 1) {
            const uint64_t passed = progress.load(std::memory_order_relaxed);
            while (fr.index < f->files.size()) {
                if (steps + 1 > limit) {
                    return;
                }
                ++steps;
                const size_t i = fr.index++;
                // Behind the walk already: nothing left to warm there.
                if (steps <= passed) {
                    ++stats.behind;
                    continue;
                }
                // Folders are not tested; links are left to the walk, whose
                // probes follow them.
                const unsigned char type = f->fileTypes[i];
                const bool testIt = test && (type == DT_REG || type == DT_UNKNOWN);
                if (!testIt && (resting || !warming)) {
                    continue;
                }
                const char *name = f->names + f->files[i];
                FileTask task{steps, Join(f->native, name), type, f->dir, 0};
                task.nameAt = uint32_t(task.path.size() - std::strlen(name));
                if (testIt) {
                    if (!resting && warming) {
                        files.push_back(task);
                    }
                    tests.push_back(std::move(task));
                } else {
                    files.push_back(std::move(task));
                }
            }
            // Its tasks keep the folder open as long as they need it.
            f->dir.reset();
            fr.phase = 2;
            fr.index = 0;
            cv.notify_all();
        }
        if (fr.phase == 2) {
            if (fr.index > 0) {
                // The subfolder before is done with.
                f->children[fr.index - 1].reset();
            }
            if (fr.index < f->children.size()) {
                Folder *child = f->children[fr.index++].get();
                stack.push_back(Frame{child});
                continue;
            }
            f->children.clear();
            stack.pop_back();
            if (stack.empty() && f->key.size() == 1) {
                roots[f->key[0]].reset();
            }
        }
    }
}

bool ReadAhead::Shared::Wanted(const struct stat &st) const
{
    if (!criteria.contents || st.st_size <= 0) {
        return false;
    }
    // The walk's size probe of a regular file is its byte size.
    if (!SizeFilterAccepts(criteria.sizeMode, int64_t(st.st_size), criteria.sizeFirst,
                           criteria.sizeSecond)) {
        return false;
    }
    // Every mode but one that passes all compares the file's day.
    const FilterMode *dateMode = FindMode(DateModes(), criteria.dateMode);
    if (!dateMode || dateMode->test != FilterMode::Test::All) {
        // Midnight of the file's local day, as the date test sees it.
        const TDateTime day = std::floor(UnixToDateTime(st.st_mtim.tv_sec));
        if (!DateFilterAccepts(criteria.dateMode, day, criteria.dateFirst, criteria.dateSecond)) {
            return false;
        }
    }
    return true;
}

void ReadAhead::Shared::List(Folder *f)
{
    auto finish = [&] {
        std::lock_guard<std::mutex> lock(mu);
        f->state = Folder::State::Listed;
        --listing;
        if (!cancel.load(std::memory_order_relaxed)) {
            AddChildren(f);
        }
        cv.notify_all();
    };

    const std::string &path = f->native;
    const size_t root = f->key[0];
    // A network share is not even opened; otherwise judged as the walk's
    // listing judges it, so that no folder it leaves alone (another drive's,
    // the kernel's, also through a link) is listed here.
    if (path.size() >= PATH_MAX || drives.IsNetworkRoot(path)
        || cancel.load(std::memory_order_relaxed)) {
        finish();
        return;
    }
    Platform::NativeFolder folder;
    folder.ok = true;
    folder.open = path;
    folder.absolute = path;
    folder.letter = letters[root];
    struct stat st {};
    std::string resolved;
    // Read before the entries are: any change after this instant stamps
    // the folder with this time or a later one (ListingsAhead.h).
    const int64_t clock = Platform::FileIdentity::StampClockNs();
    const int fd = Platform::OpenListableFolder(drives, folder, f->below, resolved, st);
    if (fd < 0) {
        finish();
        return;
    }
    const long fsType = Platform::FileSystemTypeOf(fd, st.st_dev);
    if (cancel.load(std::memory_order_relaxed) || fsType == -1 || Platform::IsNetworkFsType(fsType)) {
        ::close(fd);
        finish();
        return;
    }
    f->resolved = std::move(resolved);

    // Every entry, in the order and by the mask of the walk's listings.
    // Read by the walk already, when it came first.
    std::shared_ptr<const Platform::FolderEntries> listing =
        testers > 0 ? Platform::ListingsAhead::Take(Platform::ListingsAhead::Side::ReadAhead, st) : nullptr;
    bool offer = false;
    if (!listing) {
        auto fresh = std::make_shared<Platform::FolderEntries>();
        offer = Platform::ReadFolderEntries(fd, *fresh, &cancel) && testers > 0;
        listing = std::move(fresh);
    }
    const Platform::FolderEntries &read = *listing;
    Platform::NameMask mask(masks[root]);
    std::vector<uint32_t> files, subs;
    std::vector<unsigned char> types;
    for (const Platform::FolderEntries::Entry &r : read.entries) {
        const char *name = read.Name(r);
        if (Platform::IsDotOrDotDot(name)) {
            continue;
        }
        unsigned char type = r.type;
        if (type == DT_UNKNOWN && !cancel.load(std::memory_order_relaxed)) {
            // The file system does not say: ask (this warms the entry too).
            struct stat st {};
            if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
            }
        }
        if (mask.Matches(name)) {
            files.push_back(r.offset);
            types.push_back(type);
        }
        if (type == DT_DIR && recurse) {
            subs.push_back(r.offset);
        }
    }
    if (offer && !cancel.load(std::memory_order_relaxed)) {
        // The walk's own listing of the folder takes this read when the
        // folder is still as it was: over a warm cache the walk's time is
        // what counts.
        Platform::ListingsAhead::Offer(Platform::ListingsAhead::Side::ReadAhead, fd, st, clock, listing);
    }
    if (!files.empty() && foldersOpen.load(std::memory_order_relaxed) < kFoldersOpen
        && !cancel.load(std::memory_order_relaxed)) {
        f->dir = std::make_shared<FolderFd>(fd, foldersOpen);
    } else {
        ::close(fd);
    }

    f->names = read.names.data();
    f->listing = std::move(listing);
    f->files = std::move(files);
    f->fileTypes = std::move(types);
    f->subs = std::move(subs);
    finish();
}

int ReadAhead::Shared::OpenSeenFile(const FileTask &task, const struct stat &st, struct stat &now) const
{
    // The one judgement of the walk's own opens: never anything but a
    // regular file outside the kernel's territory, and a FIFO swapped in
    // meanwhile neither blocks the open nor passes the check after it. A
    // kernel file bound over a user's file shows in the look at the entry:
    // refused before the open, as the walk refuses it.
    if (Platform::IsKernelTerritory(task.path, st)) {
        return -1;
    }
    const int fd = Platform::OpenCheckedFile(task.At(), task.Name(), O_RDONLY | O_NOFOLLOW, now);
    if (fd < 0) {
        return -1;
    }
    if (now.st_ino != st.st_ino || now.st_dev != st.st_dev) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int ReadAhead::Shared::Warm(const FileTask &task)
{
    if (task.type == DT_DIR) {
        // Its own listing looks at it.
        return 0;
    }
    struct stat st {};
    if (::fstatat(task.At(), task.Name(), &st, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(st.st_mode) || !Wanted(st)) {
        return 1;
    }
    const int64_t len = std::min<int64_t>(int64_t(st.st_size), kFileBytes);
    {
        std::unique_lock<std::mutex> lock(mu);
        for (;;) {
            if (cancel.load(std::memory_order_relaxed)) {
                return 1;
            }
            Release();
            const uint64_t passed = progress.load(std::memory_order_relaxed);
            if (task.step <= passed) {
                ++stats.late;
                return 0;   // the walk got there first
            }
            if (bytesAhead == 0 || bytesAhead + len <= kBytesAhead) {
                break;
            }
            ++stats.byteWaits;
            cv.wait_for(lock, kPoll);
        }
        ++stats.advised;
        bytesAhead += len;
        advised.emplace(task.step, len);
    }
    if (cancel.load(std::memory_order_relaxed)) {
        return 1;
    }
    struct stat now {};
    const int fd = OpenSeenFile(task, st, now);
    if (fd < 0) {
        return 1;
    }
    if (!cancel.load(std::memory_order_relaxed)) {
        ::posix_fadvise(fd, 0, len, POSIX_FADV_WILLNEED);
    }
    ::close(fd);
    return 2;
}

void ReadAhead::Shared::Test(const FileTask &task)
{
    if (task.step <= progress.load(std::memory_order_relaxed)) {
        return;
    }
    // Read before the look at the open file: a change time older than this
    // tick changes with any later write (FileIdentity.h).
    const int64_t clock = Platform::FileIdentity::StampClockNs();
    struct stat now {};
    Platform::FileDescriptor fd;
    if (task.dir && task.type == DT_REG) {
        // Opened straight from its listed folder, no look before: the open
        // crosses no mount point, so the file is on the folder's own file
        // system, judged with the folder. Spares a system call per file.
        const int opened = Platform::OpenFileInFolder(task.dir->fd, task.Name(), now);
        if (opened == -1) {
            return;
        }
        fd = Platform::FileDescriptor(opened);
    }
    if (!fd.IsOpen()) {
        struct stat st {};
        if (::fstatat(task.At(), task.Name(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || !Wanted(st)) {
            return;
        }
        fd = Platform::FileDescriptor(OpenSeenFile(task, st, now));
        if (!fd.IsOpen()) {
            return;
        }
    }
    if (!Wanted(now)) {
        return;
    }
    const int64_t len = int64_t(now.st_size);
    if (len > (test->Matcher().IsExact() ? kTestBytesAhead : kMatcherFileBytes)) {
        // Left to the walk: alone it would fill the window of bytes ahead,
        // or a matcher's one look at it could not be stopped at once.
        return;
    }
    {
        std::unique_lock<std::mutex> lock(mu);
        for (;;) {
            if (cancel.load(std::memory_order_relaxed)) {
                return;
            }
            Release();
            if (task.step <= progress.load(std::memory_order_relaxed)) {
                ++stats.testLate;
                return;   // the walk got there first
            }
            if (testBytesAhead + len <= kTestBytesAhead) {
                break;
            }
            ++stats.byteWaits;
            cv.wait_for(lock, kPoll);
        }
        testBytesAhead += len;
        tested.emplace(task.step, len);
    }
    const ContentTest::Outcome outcome = cancel.load(std::memory_order_relaxed)
                                             ? ContentTest::Outcome::Abandoned
                                             : test->TestFile(fd.Get(), now, &cancel, ThreadDocuments(*test));
    fd.Close();
    const Platform::FileIdentity id = Platform::FileIdentity::Of(now);
    if (outcome == ContentTest::Outcome::Abandoned) {
        // Left to the walk.
        std::lock_guard<std::mutex> lock(mu);
        ++stats.leftToWalk;
        return;
    }
    if (!id.SettledAt(clock)) {
        // Written in this very tick: a write just after the look would
        // leave the same identity behind.
        std::lock_guard<std::mutex> lock(mu);
        ++stats.unsettled;
        return;
    }
    if (task.step > progress.load(std::memory_order_relaxed)) {
        answers.Put(id, task.step, progress.load(std::memory_order_relaxed),
                    outcome == ContentTest::Outcome::Holds       ? Text::MatchOutcome::Match
                    : outcome == ContentTest::Outcome::CutShort ? Text::MatchOutcome::CutShort
                                                                : Text::MatchOutcome::NoMatch);
    }
    std::lock_guard<std::mutex> lock(mu);
    ++stats.tested;
}

void ReadAhead::Shared::TestBatch(std::vector<FileTask> &tasks)
{
    thread_local std::unique_ptr<Platform::BatchReader> reader;
    if (!reader) {
        reader = std::make_unique<Platform::BatchReader>();
    }
    if (!reader->Ok()) {
        for (const FileTask &task : tasks) {
            Test(task);
        }
        return;
    }
    struct Item {
        const FileTask *task;
        Platform::FileIdentity id;
        size_t at;
        size_t len;
    };
    thread_local std::vector<Item> items;
    thread_local std::vector<long> results;
    // Room for every file of a batch at its largest.
    thread_local std::vector<char> arena(size_t(Platform::BatchReader::kMaxFiles) * ContentTest::kBytesAtOnce);
    items.clear();
    // Read before the looks: a change time older than this tick changes
    // with any later write (FileIdentity.h).
    const int64_t clock = Platform::FileIdentity::StampClockNs();
    size_t used = 0;
    for (const FileTask &task : tasks) {
        if (cancel.load(std::memory_order_relaxed)) {
            return;
        }
        if (task.step <= progress.load(std::memory_order_relaxed)) {
            continue;
        }
        if (!task.dir || task.type != DT_REG) {
            Test(task);
            continue;
        }
        struct stat st {};
        if (::fstatat(task.dir->fd, task.Name(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || !Wanted(st) || Platform::IsKernelTerritory(task.path, st)) {
            continue;
        }
        const size_t len = size_t(st.st_size);
        if (len > ContentTest::kBytesAtOnce) {
            Test(task);
            continue;
        }
        reader->Add(task.dir->fd, task.Name(), arena.data() + used, len);
        items.push_back(Item{&task, Platform::FileIdentity::Of(st), used, len});
        used += len;
    }
    if (items.empty()) {
        return;
    }
    {
        // Counted without waiting for room: a batch is at most 2 MiB over
        // the window's bound.
        std::unique_lock<std::mutex> lock(mu);
        for (const Item &item : items) {
            testBytesAhead += int64_t(item.len);
            tested.emplace(item.task->step, int64_t(item.len));
        }
    }
    reader->Run(results);
    long answered = 0, unsettled = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        // A file that shrank, or that could not be opened or read as it
        // was seen, is left to the walk.
        if (i >= results.size() || results[i] != long(item.len)) {
            continue;
        }
        if (!item.id.SettledAt(clock)) {
            ++unsettled;
            continue;
        }
        const ContentTest::Outcome outcome = test->TestBytes(std::string_view(arena.data() + item.at, item.len));
        if (item.task->step > progress.load(std::memory_order_relaxed)) {
            answers.Put(item.id, item.task->step, progress.load(std::memory_order_relaxed),
                        outcome == ContentTest::Outcome::Holds ? Text::MatchOutcome::Match
                        : outcome == ContentTest::Outcome::CutShort ? Text::MatchOutcome::CutShort
                                                                    : Text::MatchOutcome::NoMatch);
        }
        ++answered;
    }
    std::lock_guard<std::mutex> lock(mu);
    stats.tested += answered;
    stats.unsettled += unsettled;
}

void ReadAhead::Shared::Work(int index)
{
    // Named for profilers and debuggers.
    ::pthread_setname_np(::pthread_self(), "travilo-ahead");
    std::unique_lock<std::mutex> lock(mu);
    for (;;) {
        if (cancel.load(std::memory_order_relaxed)) {
            break;
        }
        Release();
        if (resting && progress.load(std::memory_order_relaxed) >= restUntil) {
            if (test) {
                // The enumeration went on for the tests, ahead of the walk:
                // warming goes on from there.
                resting = false;
                quietTasks = 0;
                ++stats.pickups;
                parked.notify_all();
            } else {
                wantPlace.store(true, std::memory_order_relaxed);
                if (PickUpPlace()) {
                    ++stats.pickups;
                    wantPlace.store(false, std::memory_order_relaxed);
                    continue;
                }
            }
        }
        if (resting && !test) {
            cv.wait_for(lock, kRestPoll);
            continue;
        }
        if (resting && index >= std::max(testers, 1)) {
            // Over a warm cache the testers keep the enumeration going; the
            // others would only wake each other: they look again at the
            // pace of a rest.
            parked.wait_for(lock, kRestPoll);
            continue;
        }
        Enumerate();
        const bool listFirst = !pending.empty() && listedAhead < kListFirst;
        if (resting) {
            files.clear();
        }
        // Over a warm cache a test is work for a processor: as many at once
        // as there are other processors. Over a cold one it is mostly a
        // wait for the disk: any thread may test, once the contents ahead
        // have been asked for (which keeps the disk's queue full).
        const int maxTesting = resting || !warming ? testers : std::max(testers, threads);
        const bool mayTest = testers > 0 && testing < maxTesting && !tests.empty() && !listFirst;
        const bool mayWarm = !files.empty() && !listFirst;
        if (mayWarm && (!mayTest || bytesAhead < kBytesAhead)) {
            FileTask task = std::move(files.front());
            files.pop_front();
            lock.unlock();
            const long before = BlocksRead();
            const int worked = Warm(task);
            const bool readDisk = BlocksRead() != before;
            lock.lock();
            if (worked > 0) {
                Counted(readDisk, worked == 2 ? 8 : 1);
            }
            continue;
        }
        if (mayTest) {
            // Several files at once where they can be read together.
            const size_t most = batch ? size_t(Platform::BatchReader::kMaxFiles) : 1;
            thread_local std::vector<FileTask> taken;
            taken.clear();
            while (!tests.empty() && taken.size() < most) {
                FileTask task = std::move(tests.front());
                tests.pop_front();
                if (task.step <= progress.load(std::memory_order_relaxed) + testLead) {
                    // Too near the walk to be done before it gets there.
                    ++stats.testLate;
                    continue;
                }
                taken.push_back(std::move(task));
            }
            if (taken.empty()) {
                continue;
            }
            ++testing;
            lock.unlock();
            if (taken.size() == 1) {
                Test(taken.front());
            } else {
                TestBatch(taken);
            }
            taken.clear();
            lock.lock();
            --testing;
            continue;
        }
        if (!pending.empty() && listedAhead < kFoldersAhead) {
            Folder *f = *pending.begin();
            pending.erase(pending.begin());
            f->state = Folder::State::Listing;
            f->ahead = true;
            ++listedAhead;
            ++listing;
            // While resting over a warm cache, one listing in eight tells
            // whether the disk is read again: a cold stretch spans many
            // folders, and two system calls per folder are spared.
            const bool measure = !resting || stats.listed % 8 == 0;
            lock.unlock();
            const long before = measure ? BlocksRead() : 0;
            List(f);
            const bool readDisk = measure && BlocksRead() != before;
            lock.lock();
            Counted(readDisk, 1);
            ++stats.listed;
            continue;
        }
        if (enumerated && files.empty() && tests.empty()) {
            break;
        }
        ++stats.idle;
        cv.wait_for(lock, resting ? kRestPoll : kPoll);
    }
    done[size_t(index)] = 1;
    --running;
    cv.notify_all();
}

// ---------------------------------------------------------------- the walk's side

bool ReadAhead::Enabled()
{
    return ThreadCount() > 0;
}

ReadAhead::ReadAhead() = default;

int ReadAhead::TestThreads()
{
    const char *v = std::getenv("TRAVILO_THREADS");
    if (v && *v) {
        char *end = nullptr;
        const long n = std::strtol(v, &end, 10);
        if (*end == '\0' && n >= 1) {
            return int(std::min<long>(n, 64));
        }
    }
    return UsableCpus();
}

std::unique_ptr<ReadAhead> ReadAhead::Start(const std::vector<std::string> &entries, bool recurse,
                                            const Criteria &criteria)
{
    // Any walk that starts ends the read-ahead of the walk it interrupts.
    if (t_active) {
        t_active->StopThreads();
    }
    const int warmers = ThreadCount();
    // The walk tests too: the others are the threads' to run.
    const int testers = criteria.test && !criteria.test->Empty() ? TestThreads() - 1 : 0;
    const int threads = std::max(warmers, testers);
    if (threads <= 0 || entries.empty()) {
        return nullptr;
    }
    auto shared = std::make_shared<Shared>();
    shared->recurse = recurse;
    shared->criteria = criteria;
    shared->drives = Platform::Drives();
    shared->threads = threads;
    shared->warming = warmers > 0;
    shared->testers = testers;
    shared->testLead = TestLead();
    shared->test = testers > 0 ? shared->criteria.test.get() : nullptr;
    // A document's text is the cache's to give: its files go one by one.
    // TRAVILO_BATCH=0 reads every file by itself (as where the system has
    // no io_uring).
    const char *batch = std::getenv("TRAVILO_BATCH");
    shared->batch = shared->test && !shared->test->InsideDocuments() && !(batch && std::strcmp(batch, "0") == 0);
    shared->printStats = std::getenv("TRAVILO_READAHEAD_STATS") != nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Lists nothing when empty, as the walk's listing of it.
        const Platform::NativeFolder folder = Platform::NativeFolderOf(ExtractFilePath(entries[i]));
        const std::string native = folder.ok ? folder.absolute : std::string();
        const char letter = folder.letter;
        shared->rootPaths.push_back(native);
        shared->masks.push_back(ExtractFileName(entries[i]));
        shared->letters.push_back(letter);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        shared->roots.push_back(shared->NewRoot(i));
    }

    std::unique_ptr<ReadAhead> ahead(new ReadAhead());
    ahead->m_shared = shared;
    ahead->m_progress = &shared->progress;
    ahead->m_wantPlace = &shared->wantPlace;
    shared->done.assign(size_t(threads), 0);
    shared->running = threads;
    for (int i = 0; i < threads; ++i) {
        // Each thread keeps the shared state alive: one left behind in a slow
        // system call still finds it.
        ahead->m_threads.emplace_back([shared, i] { shared->Work(i); });
    }
    if (testers > 0) {
        ahead->m_sharing = true;
        Platform::ListingsAhead::StartSharing();
    }
    ahead->m_outer = t_active;
    t_active = ahead.get();
    return ahead;
}

ReadAhead *ReadAhead::Current()
{
    return t_active;
}

ProbeCache::ReadyAnswer ReadAhead::Answer(const Platform::FileIdentity &id)
{
    Shared &s = *m_shared;
    if (!s.test || !id.Known()) {
        return ProbeCache::ReadyAnswer();
    }
    const std::optional<Text::MatchOutcome> answer = s.answers.Take(id);
    if (!answer) {
        return ProbeCache::ReadyAnswer();
    }
    return ProbeCache::ReadyAnswer{s.test, *answer};
}

bool ReadAhead::AnswerWaiting(const Platform::FileIdentity &id) const
{
    return m_shared->answers.Waiting(id);
}

ReadAhead::Counts ReadAhead::AnswerCounts() const
{
    const ReadyAnswers::Counts c = m_shared->answers.Stats();
    Counts counts;
    counts.made = c.put;
    counts.taken = c.taken;
    counts.refused = c.refused;
    return counts;
}

int ReadAhead::Threads() const
{
    return int(m_threads.size());
}

void ReadAhead::TellPlace(size_t entry, const std::string &folder)
{
    Shared &s = *m_shared;
    // Never waits: when a thread holds the lock, the next folder tells.
    std::unique_lock<std::mutex> lock(s.placeMu, std::try_to_lock);
    if (!lock.owns_lock()) {
        return;
    }
    s.placeEntry = entry;
    const Platform::NativeFolder native = Platform::NativeFolderOf(folder);
    s.placeFolder = native.ok ? native.absolute : std::string();
    s.placeStep = m_steps;
    s.placeTold = true;
    s.wantPlace.store(false, std::memory_order_relaxed);
}

void ReadAhead::Cancel()
{
    if (!m_shared) {
        return;
    }
    m_shared->cancel.store(true, std::memory_order_relaxed);
    m_shared->cv.notify_all();
    m_shared->parked.notify_all();
}

void ReadAhead::StopThreads()
{
    Cancel();
    if (m_sharing) {
        // Listings offered and not taken are of no more use.
        m_sharing = false;
        Platform::ListingsAhead::StopSharing();
    }
    if (m_threads.empty()) {
        return;
    }
    // They see the flag between two system calls; none of them holds
    // anything of the walk. One stuck in a slow system call is left to end
    // by itself: it keeps the shared state alive.
    {
        std::unique_lock<std::mutex> lock(m_shared->mu);
        m_shared->cv.wait_for(lock, kJoinGrace, [this] { return m_shared->running == 0; });
    }
    bool stragglers = false;
    for (size_t i = 0; i < m_threads.size(); ++i) {
        bool ended;
        {
            std::lock_guard<std::mutex> lock(m_shared->mu);
            ended = m_shared->done[i] != 0;
        }
        if (ended) {
            m_threads[i].join();
        } else {
            m_threads[i].detach();
            stragglers = true;
        }
    }
    m_threads.clear();
    if (!stragglers) {
        // What was left to do, and the folders it kept open, go now.
        std::lock_guard<std::mutex> lock(m_shared->mu);
        m_shared->files.clear();
        m_shared->tests.clear();
        m_shared->stack.clear();
        m_shared->pending.clear();
        m_shared->roots.clear();
    }
}

ReadAhead::~ReadAhead()
{
    StopThreads();
    if (t_active == this) {
        t_active = m_outer;
    }
    if (m_shared->printStats) {
        std::lock_guard<std::mutex> lock(m_shared->mu);
        const Shared::Stats &st = m_shared->stats;
        const ReadyAnswers::Counts a = m_shared->answers.Stats();
        const Platform::ListingsAhead::Counts listings = Platform::ListingsAhead::Stats();
        std::fprintf(stderr,
                     "read-ahead: %ld folders listed, %ld files advised, %ld passed by the walk before "
                     "their turn, %ld just after it, %ld waits for the byte windows, %ld idle polls, "
                     "%ld rests, %ld times picked up the walk's place; %llu of the walk's %llu steps "
                     "enumerated; %d testing threads: %ld files tested, %ld passed by the walk first, "
                     "%ld changed in the tick they were tested, %ld left to the walk; answers %llu kept, %llu taken, %llu refused "
                     "(file changed), %llu unused, %llu not kept (no room); listings offered to the walk %llu, taken %llu "
                     "(since the start)\n",
                     st.listed, st.advised, st.behind, st.late, st.byteWaits, st.idle, st.rests, st.pickups,
                     static_cast<unsigned long long>(m_shared->steps), static_cast<unsigned long long>(m_steps),
                     m_shared->testers, st.tested, st.testLate, st.unsettled, st.leftToWalk,
                     static_cast<unsigned long long>(a.put), static_cast<unsigned long long>(a.taken),
                     static_cast<unsigned long long>(a.refused),
                     static_cast<unsigned long long>(a.put - a.taken - a.refused),
                     static_cast<unsigned long long>(a.full),
                     static_cast<unsigned long long>(listings.offered),
                     static_cast<unsigned long long>(listings.taken));
    }
}
