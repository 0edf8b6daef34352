#pragma once

#include "platform/FolderReader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct stat;

// Folder listings shared between a walk and the threads that read ahead of
// it: whichever reads a folder first offers its read to the other, which
// then need not read the folder again.
//
// A listing is offered only when it was read whole, on a file system that
// sets a folder's times from the kernel's clock on every change, and from a
// folder whose times lay before the clock's tick when its entries began to
// be read: any later change gives the folder other times. It is taken only
// for a look at the folder that shows the same device, inode, modification
// and change times (nanoseconds), so the taker gets exactly the entries its
// own read would give. Each side's offers wait in a queue of their own,
// bounded in listings and bytes (the oldest go first); a listing taken also
// ends the wait of those offered before it, which the taker has passed.
// Thread-safe.
namespace Platform {

class ListingsAhead
{
public:
    enum class Side { Walk, ReadAhead };
    // Listings the read-ahead may keep offered to the walk: as many folders
    // as its window of steps may hold.
    static constexpr std::size_t kForWalk = 4096;
    static constexpr std::size_t kForWalkBytes = std::size_t(32) << 20;
    // Listings the walk may keep offered to the read-ahead (it reads them
    // only when it has fallen behind).
    static constexpr std::size_t kForReadAhead = 256;

    // `by` read the folder open at fd; st its fstat, taken before the read,
    // and clockNs the file stamps' clock (FileIdentity::StampClockNs) read
    // before the entries were. Kept only when the rules above hold.
    static void Offer(Side by, int fd, const struct stat &st, int64_t clockNs,
                      std::shared_ptr<const FolderEntries> listing);
    // The listing the other side offered for the folder in the state st
    // shows, else none. Given once.
    static std::shared_ptr<const FolderEntries> Take(Side by, const struct stat &st);
    // Forgets every listing.
    static void Clear();
    // Listings are offered only while a read-ahead that shares them runs
    // (Start ... Stop, nested runs counted); the last Stop forgets them all.
    static void StartSharing();
    static void StopSharing();
    static bool Sharing();

    struct Counts {
        uint64_t offered = 0, taken = 0;
    };
    // Since the program started, and listings waiting now.
    static Counts Stats();
    static std::size_t Size();
};

} // namespace Platform
