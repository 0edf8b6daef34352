#pragma once

#include "search/ReadFailure.h"
#include "text/ExtractLimits.h"

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// The extraction helpers (travilo-extract) of a search: started when first
// needed, reused for every document, replaced when one dies. Each talks over
// a socket pair; the process limits live in the helper (CPU seconds of its
// own, memory), and here a limit for a helper that makes no progress (stuck
// in a read that uses no CPU): a busy machine slows a helper down but never
// makes it fail.
class ExtractorPool
{
public:
    struct Result {
        enum class Kind {
            Replied,  // Status and Text hold the helper's answer
            Failed,   // the helper died, hit a limit or could not start
            Stopped,  // keepGoing said stop; the helper was ended
        };
        Kind How = Kind::Failed;
        ExtractStatus Status = ExtractStatus::Unreadable;
        std::string Text;
        // For Failed: what the helper's end says of the document.
        ReadFailure Why = ReadFailure::NoReader;
        // Failed on the document itself: the helper died while it worked
        // on it (a crash, its CPU or memory limit). Not so when the helper
        // could not start, was stopped or stalled.
        bool DocumentFailed = false;
    };

    // `helper` empty: travilo-extract beside the running program. Each
    // helper is started with `--address-space-mib addressSpaceMiB` after the
    // arguments, and that limit is what it takes of the memory budget while
    // it works.
    explicit ExtractorPool(std::string helper = std::string(), std::vector<std::string> arguments = {},
                           int64_t addressSpaceMiB = ExtractLimits::HelperSpaceMiB);
    ~ExtractorPool();
    ExtractorPool(const ExtractorPool &) = delete;
    ExtractorPool &operator=(const ExtractorPool &) = delete;

    static std::string DefaultHelper();

    // Seconds a helper may go without using any CPU time while it works on
    // a document before it is ended as stalled.
    int WallSeconds = 60;

    // Reads the text of the open document `fd` (the descriptor stays the
    // caller's). keepGoing is asked while the helper works (about every
    // 20 ms): it keeps the window alive; false ends the helper at once.
    // The helpers of the whole program at work at once never have more
    // address space together than BudgetMiB(); the others wait (asking
    // keepGoing), first come first served, for room.
    Result Extract(int fd, const std::function<bool()> &keepGoing);

    // The memory the helpers at work share: half the physical memory.
    static int64_t BudgetMiB();
    // Helpers with this address space limit that may work at once, 1 at
    // least (one helper alone may always work).
    static int ConcurrentLimit(int64_t addressSpaceMiB = ExtractLimits::HelperSpaceMiB);
    int64_t AddressSpaceMiB() const { return m_spaceMiB; }

    // Ends every helper now (Stop, Esc, the window closing).
    void StopAll();

    // Process ids of the running helpers (tests end them on purpose).
    std::vector<pid_t> HelperPids() const;
    // Helpers started since this pool was made.
    int Started() const { return m_started; }

private:
    struct Helper {
        pid_t Pid = -1;
        int Socket = -1;
    };
    bool Start(Helper &h);
    // Ends the helper; its wait status (-1: none was running).
    int End(Helper &h);
    // A helper that broke off its answer: its end, once it came (or ended
    // here after a moment), tells why.
    ReadFailure EndBroken(Helper &h);

    std::string m_helper;
    std::vector<std::string> m_arguments;
    int64_t m_spaceMiB;
    std::vector<Helper> m_helpers;
    int m_started = 0;
};
