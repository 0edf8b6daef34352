#pragma once

#include "platform/DateTime.h"
#include "search/FilterModes.h"
#include "platform/FileIdentity.h"
#include "search/ProbeCache.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class ContentTest;

// Tells the disk early what a walk of TFileSearch will want next, and tests
// contents ahead of it on the other processors.
//
// Over a cold page cache a walk spends its time waiting for the disk, one
// request at a time, while the disk answers many requests at once far
// faster. A few background threads walk the same trees in the same order
// (same roots and masks, no links to folders, no kernel file systems, no
// network shares) and read folder listings, look at every listed entry and
// ask the kernel to read ahead the contents of the regular files that the
// walk may test. They stay within a window of steps (folders entered plus
// entries reported) and of bytes ahead of the walk, which reports every step
// it passes through Passed().
//
// Where the cache is warm the threads have nothing to gain: they notice that
// their work reads nothing from the disk, rest while the walk goes on, and
// then look again from the walk's current folder.
//
// Where the cache is warm the cost is the content test itself, which the
// walk makes one file after the other on one processor. So the same threads
// also run the search's content test (ContentTest: the options' matcher and,
// with "inside documents", a document's text - from the document cache, or
// extracted by a helper of the thread's own into that cache) on the regular
// files the walk will test, as many at once as there are other processors,
// within the window of steps and of bytes ahead of the walk, and keep each
// answer (match, no match, cut short) with the identity of the file it was
// made on (ReadyAnswers). Documents that could not be read are left to the
// walk, which counts them once. The walk takes an answer
// only when its own look at the entry (its listing's lstat) shows the very
// same device, inode, size, modification and change time, and only for the
// very test it runs (ContentTest::IsFor); otherwise it tests the file
// itself. Answers are made only on files whose change time lay before the
// clock tick of the test, so a write after the test always shows.
//
// Each system call costs more than the work it asks for on some machines
// (about a microsecond on a virtual one): a testing thread looks at several
// small files one by one, then opens, reads and closes them all with one
// call (BatchReader), and tests their bytes in memory. A listed file is
// opened straight from its open folder without crossing a mount point, so
// it lies on the folder's own file system, judged with the folder. And a
// folder is read once: whichever of the walk and the threads reads it first
// offers the read to the other (ListingsAhead), taken only while the folder
// is unchanged.
//
// The walk itself is unchanged: same order, same handler calls, same
// results; it never waits for the threads, and shares no lock with them but
// the short one of the listings offered. The threads open regular files
// only (never a FIFO, device or kernel file), never follow a link, and only
// to advise the kernel or to read them for the test.
//
// Warming is switched off with the environment variable TRAVILO_READAHEAD=0;
// a number there sets the count of threads that warm. TRAVILO_THREADS sets
// the count of threads that test contents, the walk's own included (default:
// the processors the process may run on; 1: the walk alone tests).
// TRAVILO_TEST_LEAD sets how many steps ahead of the walk a file must lie
// for a thread to start testing it (default 32; the tests use 0 on their
// trees of a few files).
// TRAVILO_BATCH=0 has the threads read every file by itself, as where the
// system refuses io_uring. TRAVILO_READAHEAD_STATS=1 has each walk's end
// tell on stderr what the threads did.
class ReadAhead
{
public:
    // What the walk's caller will test, as far as it is known when the walk
    // starts: files the tests will refuse from their size or date alone need
    // no contents. A mere hint: the walk still reads the criteria afresh.
    struct Criteria {
        bool contents = false;                 // contents will be tested
        std::string sizeMode = SizeModes().front().caption;  // as SizeFilterAccepts
        int64_t sizeFirst = 0;
        int64_t sizeSecond = 0;
        std::string dateMode = DateModes().front().caption;  // as DateFilterAccepts
        TDateTime dateFirst = 0;
        TDateTime dateSecond = 0;
        // The search's content test, built from the matcher the walk uses,
        // for testing ahead of the walk; none leaves every test to the walk.
        std::shared_ptr<const ContentTest> test;
    };

    // entries: the walk's Windows-form entries (folder followed by a mask),
    // in the walk's order. Starts the threads at once; nullptr when the
    // read-ahead is switched off. Call on the walk's thread.
    static std::unique_ptr<ReadAhead> Start(const std::vector<std::string> &entries, bool recurse,
                                            const Criteria &criteria);

    // Stops the threads and takes them back (StopThreads).
    ~ReadAhead();
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // The walk has entered a folder or reported one entry. Cheap: one
    // relaxed atomic store.
    void Passed()
    {
        m_progress->store(++m_steps, std::memory_order_relaxed);
    }

    // The walk has entered a folder (Windows form) of its entry'th entry,
    // right after Passed() for it. Costs nothing unless the read-ahead asked
    // where the walk is (after a stretch of warm cache it rests, then picks
    // up the walk's place).
    void Entered(size_t entry, const std::string &folder)
    {
        if (m_wantPlace->load(std::memory_order_relaxed)) {
            TellPlace(entry, folder);
        }
    }

    // The walk is about to test a regular file whose listing record it just
    // read: the content test's answer made ahead for that very file (same
    // identity), else none. The answer is used up.
    ProbeCache::ReadyAnswer Answer(const Platform::FileIdentity &id);

    // Ends the read-ahead for good: the threads stop before their next
    // system call.
    void Cancel();
    // Cancel, then waits for the threads to end (milliseconds) and takes
    // them back; one still inside a slow system call after 2 s is left to end
    // by itself. Also done when another walk starts on the same thread (a
    // nested run), so the outer walk goes on alone.
    void StopThreads();

    // False when TRAVILO_READAHEAD is 0.
    static bool Enabled();
    // Threads that test contents, the walk's included: TRAVILO_THREADS, else
    // the processors this process may run on.
    static int TestThreads();

    // For tests: the read-ahead of the walk running on this thread (the
    // innermost), else null; whether an answer waits for exactly this file;
    // what became of the answers; threads started and not yet taken back.
    static ReadAhead *Current();
    bool AnswerWaiting(const Platform::FileIdentity &id) const;
    struct Counts {
        uint64_t made = 0, taken = 0, refused = 0;
    };
    Counts AnswerCounts() const;
    int Threads() const;

    struct Shared;

private:
    ReadAhead();
    void TellPlace(size_t entry, const std::string &folder);

    std::shared_ptr<Shared> m_shared;
    std::vector<std::thread> m_threads;
    std::atomic<uint64_t> *m_progress = nullptr;
    std::atomic<bool> *m_wantPlace = nullptr;
    uint64_t m_steps = 0;
    ReadAhead *m_outer = nullptr;   // the walk this one interrupted
    bool m_sharing = false;         // shares listings with the walk (ListingsAhead.h)
};
