#pragma once

#include "platform/DateTime.h"
#include "search/FilterModes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Tells the disk early what a walk of TFileSearch will want next.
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
// The walk itself is unchanged: it never waits for the read-ahead nor takes
// a lock the threads hold, and every test is still made by the walk. The
// read-ahead only warms the page cache, so results are the same with it or
// without it. It opens regular files only (never a FIFO or device), and only
// to advise the kernel.
//
// Switched off with the environment variable TRAVILO_READAHEAD=0; a number
// there sets the count of threads. TRAVILO_READAHEAD_STATS=1 has each walk's
// end tell on stderr what the threads did.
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
    };

    // entries: the walk's Windows-form entries (folder followed by a mask),
    // in the walk's order. Starts the threads at once; nullptr when the
    // read-ahead is switched off. Call on the walk's thread.
    static std::unique_ptr<ReadAhead> Start(const std::vector<std::string> &entries, bool recurse,
                                            const Criteria &criteria);

    // Stops the threads (Cancel) and takes them back; one that is still
    // inside a system call is left to end by itself.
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

    // Ends the read-ahead for good: the threads stop before their next
    // system call. Also done when another walk starts on the same thread (a
    // nested run), so the outer walk goes on without read-ahead.
    void Cancel();

    // False when TRAVILO_READAHEAD is 0.
    static bool Enabled();

    struct Shared;

private:
    ReadAhead();
    void TellPlace(size_t entry, const std::string &folder);

    std::shared_ptr<Shared> m_shared;
    std::atomic<uint64_t> *m_progress = nullptr;
    std::atomic<bool> *m_wantPlace = nullptr;
    uint64_t m_steps = 0;
    ReadAhead *m_outer = nullptr;   // the walk this one interrupted
};
