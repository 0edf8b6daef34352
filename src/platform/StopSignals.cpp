#include "platform/StopSignals.h"

#include <atomic>
#include <csignal>

namespace Platform {

namespace {

std::atomic<int> g_received {0};
struct sigaction g_oldInt {};
struct sigaction g_oldTerm {};
struct sigaction g_oldPipe {};

extern "C" void NoteSignal(int signal)
{
    int none = 0;
    g_received.compare_exchange_strong(none, signal);
}

} // namespace

StopSignals::StopSignals()
{
    g_received = 0;
    struct sigaction note {};
    note.sa_handler = NoteSignal;
    sigemptyset(&note.sa_mask);
    // Writes and waits go on after the handler: the search looks at the
    // flag itself, within its next wait.
    note.sa_flags = SA_RESTART;
    sigaction(SIGINT, &note, &g_oldInt);
    sigaction(SIGTERM, &note, &g_oldTerm);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &g_oldPipe);
}

StopSignals::~StopSignals()
{
    sigaction(SIGINT, &g_oldInt, nullptr);
    sigaction(SIGTERM, &g_oldTerm, nullptr);
    sigaction(SIGPIPE, &g_oldPipe, nullptr);
}

int StopSignals::Received()
{
    return g_received.load();
}

} // namespace Platform
