/*
 * Passes folder listings between two sides through two bounded queues, one for each direction.
 * Offer checks the folder's stamps before it takes the lock, then drops waiting listings from the
 * front until the new one fits and appends it. Take looks for the folder's identity and removes
 * everything up to the hit. One mutex guards both queues and the counts; the sharing count is an
 * atomic of its own.
 */
#include "platform/ListingsAhead.h"

#include "platform/FileIdentity.h"
#include "platform/FileSystems.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <sys/stat.h>

namespace Platform {

namespace {

struct Offered {
    FileIdentity folder;
    std::shared_ptr<const FolderEntries> listing;
    std::size_t bytes = 0;
};

struct Queue {
    std::deque<Offered> offered;
    // The sum of bytes over the waiting listings; whoever changes the deque must change it too.
    std::size_t bytes = 0;
    std::size_t most = 0;
    std::size_t mostBytes = 0;

    void PopFront()
    {
        bytes -= offered.front().bytes;
        offered.pop_front();
    }
};

std::mutex g_mu;
Queue g_forWalk {{}, 0, ListingsAhead::kForWalk, ListingsAhead::kForWalkBytes};
Queue g_forReadAhead {{}, 0, ListingsAhead::kForReadAhead, ListingsAhead::kForWalkBytes};
ListingsAhead::Counts g_counts;
std::atomic<int> g_sharing {0};

// A folder's identity for this purpose: its size says nothing (and may stay
// as it is while entries come and go).
FileIdentity FolderIdentity(const struct stat &st)
{
    FileIdentity id = FileIdentity::Of(st);
    id.size = 0;
    return id;
}

// Counts capacity rather than size, since the limit is on memory held, not on memory used.
std::size_t BytesOf(const FolderEntries &l)
{
    return l.names.capacity() + l.entries.capacity() * sizeof(FolderEntries::Entry) + sizeof(l);
}

} // namespace

void ListingsAhead::Offer(Side by, int fd, const struct stat &st, int64_t clockNs,
                          std::shared_ptr<const FolderEntries> listing)
{
    const FileIdentity id = FolderIdentity(st);
    // Kept only while a walk shares: a thread that outlived its walk's end
    // leaves nothing behind.
    if (!Sharing() || !listing || !id.SettledAt(clockNs) || id.mtimeNs >= clockNs || !FolderTimesTellChanges(fd, st.st_dev)) {
        return;
    }
    const std::size_t bytes = BytesOf(*listing);
    std::lock_guard<std::mutex> lock(g_mu);
    Queue &q = by == Side::Walk ? g_forReadAhead : g_forWalk;
    // Turned away before the loop below, which would otherwise empty the queue and still not make
    // room.
    if (bytes > q.mostBytes) {
        return;
    }
    // With 256 listings waiting and a most of 256, one goes and the new one makes 256 again; a
    // large listing may push out several.
    while (!q.offered.empty() && (q.offered.size() >= q.most || q.bytes + bytes > q.mostBytes)) {
        q.PopFront();
    }
    q.offered.push_back(Offered {id, std::move(listing), bytes});
    q.bytes += bytes;
    ++g_counts.offered;
}

std::shared_ptr<const FolderEntries> ListingsAhead::Take(Side by, const struct stat &st)
{
    const FileIdentity id = FolderIdentity(st);
    std::lock_guard<std::mutex> lock(g_mu);
    Queue &q = by == Side::Walk ? g_forWalk : g_forReadAhead;
    for (auto it = q.offered.begin(); it != q.offered.end(); ++it) {
        if (it->folder == id) {
            // The pops below destroy this entry, so the pointer leaves first; the size stored
            // beside it keeps PopFront's sum right.
            std::shared_ptr<const FolderEntries> listing = std::move(it->listing);
            // Offered in the walk's order: the ones before are behind the
            // taker now.
            const std::size_t through = std::size_t(it - q.offered.begin()) + 1;
            for (std::size_t i = 0; i < through; ++i) {
                q.PopFront();
            }
            ++g_counts.taken;
            return listing;
        }
    }
    return nullptr;
}

void ListingsAhead::Clear()
{
    std::lock_guard<std::mutex> lock(g_mu);
    g_forWalk.offered.clear();
    g_forWalk.bytes = 0;
    g_forReadAhead.offered.clear();
    g_forReadAhead.bytes = 0;
}

void ListingsAhead::StartSharing()
{
    g_sharing.fetch_add(1, std::memory_order_relaxed);
}

void ListingsAhead::StopSharing()
{
    // fetch_sub returns the count before the subtraction, so 1 means that this was the last run.
    if (g_sharing.fetch_sub(1, std::memory_order_relaxed) == 1) {
        Clear();
    }
}

bool ListingsAhead::Sharing()
{
    return g_sharing.load(std::memory_order_relaxed) > 0;
}

ListingsAhead::Counts ListingsAhead::Stats()
{
    std::lock_guard<std::mutex> lock(g_mu);
    return g_counts;
}

std::size_t ListingsAhead::Size()
{
    std::lock_guard<std::mutex> lock(g_mu);
    return g_forWalk.offered.size() + g_forReadAhead.offered.size();
}

} // namespace Platform
