#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Reads the start of many small files at once: one system call opens, reads
// and closes a whole batch (the kernel's io_uring), where each call of its
// own costs more than the work it asks for. For the search's workers, on
// files a look has just shown to be regular.
//
// Each file is opened by name in an open folder as OpenFileInFolder opens
// it (FileProbe.h): no link followed, no mount point crossed, and without
// waiting should a FIFO have taken the name since the look. Its descriptor
// never leaves the kernel: it is closed in the same batch whatever the read
// gave.
namespace Platform {

class BatchReader
{
public:
    static constexpr int kMaxFiles = 32;

    BatchReader();
    ~BatchReader();
    BatchReader(const BatchReader &) = delete;
    BatchReader &operator=(const BatchReader &) = delete;

    // False when the system refuses (an older kernel, a filter of system
    // calls): then nothing can be added.
    bool Ok() const;

    // Adds a file: `name` in the folder open at dirFd (both must stay valid
    // until Run), its first len bytes read into buf. False when the batch is
    // full.
    bool Add(int dirFd, const char *name, char *buf, std::size_t len);
    int Count() const;

    // Runs the batch and empties it. results[i]: the bytes read from the
    // i-th file added, or -errno when it could not be opened or read.
    void Run(std::vector<long> &results);

private:
    struct Ring;
    std::unique_ptr<Ring> m_ring;
};

} // namespace Platform
