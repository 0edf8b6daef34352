#include "search/ExtractorPool.h"

#include "platform/OwnPrograms.h"
#include "text/ExtractProtocol.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <ctime>
#include <deque>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The helper's own CPU time, to tell a slow helper from a stalled one.
class Progress
{
public:
    Progress(pid_t pid, int stallSeconds) : m_stall(std::chrono::seconds(stallSeconds))
    {
        m_known = ::clock_getcpuclockid(pid, &m_clock) == 0;
        m_last = std::chrono::steady_clock::now();
        m_cpu = Cpu();
    }
    // False once the helper has used no CPU time for the stall limit.
    bool Going()
    {
        const auto now = std::chrono::steady_clock::now();
        const int64_t cpu = Cpu();
        if (cpu != m_cpu) {
            m_cpu = cpu;
            m_last = now;
        }
        return now - m_last <= m_stall;
    }

private:
    int64_t Cpu() const
    {
        timespec t {};
        if (!m_known || ::clock_gettime(m_clock, &t) != 0) {
            return 0;   // no clock: the limit counts wall time
        }
        return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    std::chrono::steady_clock::duration m_stall;
    clockid_t m_clock {};
    bool m_known = false;
    std::chrono::steady_clock::time_point m_last;
    int64_t m_cpu = 0;
};

// Reads exactly `length` bytes from a non-blocking socket, waiting in short
// polls between which keepGoing runs. 1: done; 0: the peer closed or failed;
// -1: stopped; -2: stalled.
int ReadReply(int socket, char *data, size_t length, const std::function<bool()> &keepGoing,
              Progress &progress, size_t &got)
{
    while (length > 0) {
        const ssize_t n = ::recv(socket, data, length, 0);
        if (n > 0) {
            data += n;
            length -= size_t(n);
            got += size_t(n);
            continue;
        }
        if (n == 0) {
            return 0;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return 0;
        }
        // Between waits the window runs its events (Stop and Esc among them).
        if (keepGoing && !keepGoing()) {
            return -1;
        }
        if (!progress.Going()) {
            return -2;
        }
        pollfd p {socket, POLLIN, 0};
        ::poll(&p, 1, 20);
    }
    return 1;
}

} // namespace

ExtractorPool::ExtractorPool(std::string helper, std::vector<std::string> arguments, int64_t addressSpaceMiB)
    : m_helper(helper.empty() ? DefaultHelper() : std::move(helper)), m_arguments(std::move(arguments)),
      m_spaceMiB(std::max<int64_t>(1, addressSpaceMiB))
{
    m_arguments.insert(m_arguments.end(), {"--address-space-mib", std::to_string(m_spaceMiB)});
}

ExtractorPool::~ExtractorPool()
{
    StopAll();
}

std::string ExtractorPool::DefaultHelper()
{
    return Platform::OwnProgram("travilo-extract");
}

bool ExtractorPool::Start(Helper &h)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 0);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Nothing the helper might leave (it is not meant to leave anything) can
    // land in a user's folder.
    posix_spawn_file_actions_addchdir_np(&actions, "/");
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXCPU);
    sigaddset(&defaults, SIGPROF);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> args {m_helper};
    args.insert(args.end(), m_arguments.begin(), m_arguments.end());
    std::vector<char *> argv;
    for (std::string &a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int r = ::posix_spawn(&pid, m_helper.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(pair[1]);
    if (r != 0) {
        ::close(pair[0]);
        return false;
    }
    ::fcntl(pair[0], F_SETFL, ::fcntl(pair[0], F_GETFL) | O_NONBLOCK);
    h.Pid = pid;
    h.Socket = pair[0];
    ++m_started;
    return true;
}

int ExtractorPool::End(Helper &h)
{
    int status = -1;
    if (h.Pid > 0) {
        ::kill(h.Pid, SIGKILL);
        while (::waitpid(h.Pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (h.Socket >= 0) {
        ::close(h.Socket);
    }
    h = Helper();
    return status;
}

namespace {

// How a helper that died on a document ended: over its CPU time, out of
// memory (its allocator aborts at the address space limit), or anything
// else, which a malformed document makes it do.
ReadFailure FailureOfEnd(int status)
{
    if (status != -1 && WIFSIGNALED(status)) {
        switch (WTERMSIG(status)) {
        case SIGXCPU:
        case SIGPROF:   // the document's CPU time ran out
            return ReadFailure::TooSlow;
        case SIGABRT:
            return ReadFailure::TooLarge;
        default:
            break;
        }
    }
    return ReadFailure::Damaged;
}

} // namespace

ReadFailure ExtractorPool::EndBroken(Helper &h)
{
    // A helper that closed its side is on its way out: a moment for it to
    // end by itself, so its own end is the one read.
    int status = -1;
    for (int waited = 0; h.Pid > 0 && waited < 50; ++waited) {
        const pid_t r = ::waitpid(h.Pid, &status, WNOHANG);
        if (r == h.Pid) {
            h.Pid = -1;
            break;
        }
        if (r < 0 && errno != EINTR) {
            break;
        }
        status = -1;
        ::usleep(2000);
    }
    if (h.Pid > 0) {
        End(h);   // still running (or not ours to wait for): ended here
        return ReadFailure::Damaged;
    }
    End(h);
    return FailureOfEnd(status);
}

namespace {

// The memory of the helpers at work at once, in the whole program: each may
// take its address space limit, and a search runs a helper per worker, so
// without a bound hostile files could together ask for more than the
// machine has. Half the physical memory is theirs to share; a helper waits
// until its own limit fits in what the others at work leave. Waiters are
// served in the order they came, so a large helper is not passed over for
// ever by smaller ones.
class ExtractionBudget
{
public:
    static ExtractionBudget &Instance()
    {
        static ExtractionBudget instance;
        return instance;
    }
    // Waits for room while keepGoing says so (asked about every 20 ms).
    bool Acquire(int64_t mib, const std::function<bool()> &keepGoing)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const uint64_t ticket = m_nextTicket++;
        m_waiting.push_back(ticket);
        for (;;) {
            // Alone, a helper may always work (a machine smaller than one
            // helper's limit still reads, one file at a time).
            if (m_waiting.front() == ticket && (m_used == 0 || m_used + mib <= m_budget)) {
                m_waiting.pop_front();
                m_used += mib;
                lock.unlock();
                m_changed.notify_all();   // the next in line may fit as well
                return true;
            }
            if (keepGoing && !keepGoing()) {
                m_waiting.erase(std::find(m_waiting.begin(), m_waiting.end(), ticket));
                lock.unlock();
                m_changed.notify_all();
                return false;
            }
            m_changed.wait_for(lock, std::chrono::milliseconds(20));
        }
    }
    void Release(int64_t mib)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_used -= mib;
        }
        m_changed.notify_all();
    }
    int64_t Budget() const { return m_budget; }

private:
    ExtractionBudget()
    {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        const int64_t memory = pages > 0 && pageSize > 0 ? int64_t(pages) * pageSize : int64_t(4) << 30;
        m_budget = std::max<int64_t>(1, memory / 2 >> 20);
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<uint64_t> m_waiting;
    uint64_t m_nextTicket = 0;
    int64_t m_used = 0;
    int64_t m_budget = 1;
};

} // namespace

int64_t ExtractorPool::BudgetMiB()
{
    return ExtractionBudget::Instance().Budget();
}

int ExtractorPool::ConcurrentLimit(int64_t addressSpaceMiB)
{
    return int(std::clamp<int64_t>(BudgetMiB() / std::max<int64_t>(1, addressSpaceMiB), 1, 1024));
}

ExtractorPool::Result ExtractorPool::Extract(int fd, const std::function<bool()> &keepGoing)
{
    Result result;
    ExtractionBudget &budget = ExtractionBudget::Instance();
    if (!budget.Acquire(m_spaceMiB, keepGoing)) {
        result.How = Result::Kind::Stopped;
        return result;
    }
    struct Share {
        ExtractionBudget &budget;
        int64_t mib;
        ~Share() { budget.Release(mib); }
    } share {budget, m_spaceMiB};
    if (m_helpers.empty()) {
        m_helpers.emplace_back();
    }
    Helper &h = m_helpers.front();
    // A helper that ended while idle (killed, or retired after its CPU
    // budget) is replaced and the document sent again, once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (h.Pid <= 0 && !Start(h)) {
            return result;
        }
        if (!ExtractProtocol::SendRequest(h.Socket, fd)) {
            End(h);
            continue;
        }
        ExtractProtocol::ReplyHeader header {};
        size_t got = 0;
        Progress progress(h.Pid, WallSeconds);
        int r = ReadReply(h.Socket, reinterpret_cast<char *>(&header), sizeof header, keepGoing, progress, got);
        if (r == 0 && got == 0 && attempt == 0) {
            // Gone before it answered: did it die on this document, or was
            // it gone already? Only a clean exit is worth a second try.
            int status = 0;
            const pid_t pid = h.Pid;
            h.Pid = -1;
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            ::close(h.Socket);
            h.Socket = -1;
            const bool killedIdle = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            if ((WIFEXITED(status) && WEXITSTATUS(status) == 0) || killedIdle) {
                continue;
            }
            result.Why = FailureOfEnd(status);
            result.DocumentFailed = true;
            return result;
        }
        if (r == 1 && (header.Magic != ExtractProtocol::kMagic
                       || header.Status > uint32_t(ExtractStatus::Unreadable))) {
            r = 0;
        }
        if (r == 1) {
            try {
                result.Text.resize(size_t(header.Length));
            } catch (const std::exception &) {
                r = 0;
            }
        }
        if (r == 1) {
            got = 0;
            r = ReadReply(h.Socket, result.Text.data(), result.Text.size(), keepGoing, progress, got);
        }
        if (r == 1) {
            result.How = Result::Kind::Replied;
            result.Status = ExtractStatus(header.Status);
            return result;
        }
        result.Text.clear();
        result.How = r == -1 ? Result::Kind::Stopped : Result::Kind::Failed;
        if (r == -2) {
            End(h);
            result.Why = ReadFailure::TooSlow;
        } else if (r == 0) {
            result.Why = EndBroken(h);
        } else {
            End(h);
        }
        // Died or answered nonsense while at the document (a stall is the
        // file's place, not the document).
        result.DocumentFailed = r == 0;
        return result;
    }
    return result;
}

void ExtractorPool::StopAll()
{
    for (Helper &h : m_helpers) {
        End(h);
    }
}

std::vector<pid_t> ExtractorPool::HelperPids() const
{
    std::vector<pid_t> pids;
    for (const Helper &h : m_helpers) {
        if (h.Pid > 0) {
            pids.push_back(h.Pid);
        }
    }
    return pids;
}
