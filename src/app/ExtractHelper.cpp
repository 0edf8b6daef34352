// travilo-extract: reads the text of documents for the search, one at a time,
// in a process of its own with hard limits, so a hostile PDF or zip can at
// worst end this process. Started by the search with a socket as standard
// input and output (ExtractProtocol.h); not meant to be run by hand.
#include "text/documents/ArchiveMembers.h"
#include "text/documents/DocumentText.h"
#include "text/ExtractProtocol.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TRAVILO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRAVILO_ASAN 1
#endif
#endif

namespace {

struct Options {
    ExtractLimits Limits;
    // Per document, in CPU time of this process alone: a busy machine makes
    // a document take longer, never fail. Enough for manuals of thousands
    // of pages; what needs more ends the helper (SIGPROF), and the search
    // counts and remembers the document as unreadable.
    long CpuSeconds = 30;
    long AddressSpaceMiB = long(ExtractLimits::HelperSpaceMiB);
    // "--archives 1": every request is an archive to list (ArchiveMembers.h);
    // "--inside-documents 1": its document members are read as documents.
    bool Archives = false;
    bool InsideDocuments = false;
    ArchiveLimits Archive;
};

long Number(const char *text)
{
    char *end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (!end || *end || n <= 0) {
        std::exit(2);
    }
    return n;
}

Options ParseOptions(int argc, char **argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = Number(argv[i + 1]);
        if (name == "--cpu-seconds") {
            o.CpuSeconds = value;
        } else if (name == "--address-space-mib") {
            o.AddressSpaceMiB = value;
        } else if (name == "--inflate-mib") {
            o.Limits.DocumentBytes = int64_t(value) << 20;
            o.Limits.MemberBytes = std::min(o.Limits.MemberBytes, o.Limits.DocumentBytes);
        } else if (name == "--archives") {
            o.Archives = true;
        } else if (name == "--inside-documents") {
            o.InsideDocuments = true;
        } else if (name == "--text-mib") {
            o.Limits.TextBytes = int64_t(value) << 20;
        } else {
            std::exit(2);
        }
    }
    return o;
}

long CpuSecondsUsed()
{
    rusage u {};
    ::getrusage(RUSAGE_SELF, &u);
    return long(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1;
}

// Small pieces gathered into one send, large ones sent as they are.
class ReplyWriter
{
public:
    bool Put(const char *data, std::size_t n)
    {
        if (m_used + n > sizeof m_buffer) {
            if (!Flush()) {
                return false;
            }
            if (n >= sizeof m_buffer / 2) {
                return ExtractProtocol::WriteAll(1, data, n);
            }
        }
        std::memcpy(m_buffer + m_used, data, n);
        m_used += n;
        return true;
    }
    bool Flush()
    {
        const bool ok = ExtractProtocol::WriteAll(1, m_buffer, m_used);
        m_used = 0;
        return ok;
    }

private:
    char m_buffer[64 * 1024];
    std::size_t m_used = 0;
};

void SetLimit(int resource, rlim_t soft, rlim_t hard)
{
    rlimit r {soft, hard};
    ::setrlimit(resource, &r);
}

} // namespace

int main(int argc, char **argv)
{
    // A helper never outlives the thread that started it (its reader ends it
    // before that thread does): not when the program is killed, crashes or
    // leaves at once after a signal, nor when the helper is held stopped.
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
        return 0;   // gone already
    }

    const Options options = ParseOptions(argc, argv);

    // This process never writes a file: no core dumps next to anything, and
    // writing to a pipe or socket is not limited by RLIMIT_FSIZE.
    SetLimit(RLIMIT_CORE, 0, 0);
    // An archive's document members are read from a file in memory
    // (memfd), which this limit covers as well: as big as a member may be.
    const rlim_t fileSize = options.Archives ? rlim_t(options.Archive.MemberBytes) : 0;
    SetLimit(RLIMIT_FSIZE, fileSize, fileSize);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // A sanitizer reserves terabytes of shadow memory: no limit on the
    // address space in a sanitizer's build.
    const rlim_t space = rlim_t(options.AddressSpaceMiB) << 20;
    SetLimit(RLIMIT_AS, space, space);
#endif
    // The hard limit bounds the helper's whole life; each document's own
    // budget is a CPU-time timer, to the microsecond (the CPU limit counts
    // whole seconds only).
    const rlim_t lifetime = 3600;
    SetLimit(RLIMIT_CPU, lifetime, lifetime);

    const int socket = 0;
    for (;;) {
        const int fd = ExtractProtocol::ReceiveRequest(socket);
        if (fd < 0) {
            return 0;
        }
        const long now = CpuSecondsUsed();
        if (now + options.CpuSeconds >= long(lifetime)) {
            return 0;  // worn out: the search starts a fresh one
        }
        itimerval budget {};
        budget.it_value.tv_sec = options.CpuSeconds;
        ::setitimer(ITIMER_PROF, &budget, nullptr);

        std::string text;
        ExtractStatus status;
        if (options.Archives) {
            ArchiveListing listing;
            status = ListArchive(fd, options.Archive, options.InsideDocuments, options.Limits, listing);
            ::close(fd);
            const itimerval off {};
            ::setitimer(ITIMER_PROF, &off, nullptr);
            // The listing is written on as it is encoded: never a second
            // copy of its bytes here.
            const uint64_t length = status == ExtractStatus::Text ? listing.EncodedSize() : 0;
            const ExtractProtocol::ReplyHeader header {ExtractProtocol::kMagic, uint32_t(status), length};
            ReplyWriter out;
            if (!out.Put(reinterpret_cast<const char *>(&header), sizeof header)
                || (length > 0 && !listing.EncodeTo([&out](const char *data, std::size_t n) { return out.Put(data, n); }))
                || !out.Flush()) {
                return 0;
            }
            continue;
        }
        status = ExtractDocumentText(fd, options.Limits, text);
        ::close(fd);
        const itimerval off {};
        ::setitimer(ITIMER_PROF, &off, nullptr);

        const ExtractProtocol::ReplyHeader header {ExtractProtocol::kMagic, uint32_t(status),
                                                   uint64_t(text.size())};
        if (!ExtractProtocol::WriteAll(1, &header, sizeof header)
            || !ExtractProtocol::WriteAll(1, text.data(), text.size())) {
            return 0;
        }
    }
}
