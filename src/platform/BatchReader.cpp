#include "platform/BatchReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <liburing.h>

namespace Platform {

struct BatchReader::Ring {
    io_uring ring {};
    bool ok = false;
    struct File {
        int dirFd;
        const char *name;
        char *buf;
        std::size_t len;
    };
    File files[kMaxFiles];
    int count = 0;
    open_how how {};
};

BatchReader::BatchReader() : m_ring(std::make_unique<Ring>())
{
    Ring &r = *m_ring;
    // Three entries per file: open, read, close.
    if (::io_uring_queue_init(3 * kMaxFiles, &r.ring, 0) != 0) {
        return;
    }
    // The files live in the ring's own table of descriptors, one slot per
    // file of a batch: none is ever a descriptor of the process.
    if (::io_uring_register_files_sparse(&r.ring, kMaxFiles) != 0) {
        ::io_uring_queue_exit(&r.ring);
        return;
    }
    // No O_CLOEXEC: a descriptor of the ring only is never inherited anyway.
    r.how.flags = O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    r.how.resolve = RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_BENEATH;
    r.ok = true;
}

BatchReader::~BatchReader()
{
    if (m_ring->ok) {
        ::io_uring_queue_exit(&m_ring->ring);
    }
}

bool BatchReader::Ok() const
{
    return m_ring->ok;
}

bool BatchReader::Add(int dirFd, const char *name, char *buf, std::size_t len)
{
    Ring &r = *m_ring;
    if (!r.ok || r.count >= kMaxFiles) {
        return false;
    }
    r.files[r.count++] = Ring::File {dirFd, name, buf, len};
    return true;
}

int BatchReader::Count() const
{
    return m_ring->count;
}

void BatchReader::Run(std::vector<long> &results)
{
    Ring &r = *m_ring;
    results.assign(std::size_t(r.count), -ECANCELED);
    if (r.count == 0) {
        return;
    }
    for (int i = 0; i < r.count; ++i) {
        const Ring::File &f = r.files[i];
        if (::io_uring_sq_space_left(&r.ring) < 3) {
            // Never so with a ring of three entries per file; should it be,
            // the ring is given up before anything is asked.
            r.ok = false;
            r.count = 0;
            return;
        }
        io_uring_sqe *open = ::io_uring_get_sqe(&r.ring);
        ::io_uring_prep_openat2_direct(open, f.dirFd, f.name, &r.how, unsigned(i));
        // The read only when the open worked; the close whatever the read
        // gave (a short read ends an ordinary link).
        open->flags |= IOSQE_IO_LINK;
        open->user_data = uint64_t(i) * 3;
        io_uring_sqe *read = ::io_uring_get_sqe(&r.ring);
        ::io_uring_prep_read(read, i, f.buf, unsigned(f.len), 0);
        read->flags |= IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK;
        read->user_data = uint64_t(i) * 3 + 1;
        io_uring_sqe *close = ::io_uring_get_sqe(&r.ring);
        ::io_uring_prep_close_direct(close, unsigned(i));
        close->user_data = uint64_t(i) * 3 + 2;
    }
    std::vector<long> opened(std::size_t(r.count), 0);
    const unsigned want = unsigned(3 * r.count);
    unsigned seen = 0;
    int waited;
    do {
        // Interrupted before anything was taken, the entries wait in the
        // ring: asked again.
        waited = ::io_uring_submit_and_wait(&r.ring, want);
    } while (waited == -EINTR && ::io_uring_sq_ready(&r.ring) > 0);
    if (waited < 0 && waited != -EINTR) {
        // Not taken at all: the ring is given up, whatever it holds.
        r.ok = false;
        r.count = 0;
        return;
    }
    while (seen < want) {
        io_uring_cqe *cqe = nullptr;
        unsigned head;
        unsigned n = 0;
        io_uring_for_each_cqe(&r.ring, head, cqe)
        {
            const uint64_t id = cqe->user_data;
            const std::size_t file = std::size_t(id / 3);
            if (file < results.size()) {
                if (id % 3 == 0) {
                    opened[file] = cqe->res;
                } else if (id % 3 == 1) {
                    results[file] = cqe->res;
                }
            }
            ++n;
        }
        ::io_uring_cq_advance(&r.ring, n);
        seen += n;
        if (seen < want) {
            waited = ::io_uring_wait_cqe(&r.ring, &cqe);
            if (waited < 0 && waited != -EINTR && waited != -EAGAIN) {
                r.ok = false;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (opened[i] < 0) {
            results[i] = opened[i];
        }
    }
    r.count = 0;
}

} // namespace Platform
