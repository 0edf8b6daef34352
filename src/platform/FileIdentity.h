#pragma once

#include <cstdint>
#include <ctime>
#include <sys/stat.h>
#include <sys/types.h>

namespace Platform {

// Which file, in which state: device and inode say which file, size and the
// modification and change times (nanoseconds) say that its bytes are the
// same. Any write, truncation or replacement changes the change time, which
// no program can set back, so two equal identities read the same bytes -
// provided the change time was older than the clock's current tick when it
// was read (SettledAt): the kernel stamps a change with the time of the last
// tick, so a write in that same tick could leave the change time as it was.
struct FileIdentity {
    dev_t dev = 0;
    ino_t ino = 0;
    int64_t size = -1;
    int64_t mtimeNs = 0;
    int64_t ctimeNs = 0;

    static FileIdentity Of(const struct stat &st)
    {
        FileIdentity id;
        id.dev = st.st_dev;
        id.ino = st.st_ino;
        id.size = int64_t(st.st_size);
        id.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        id.ctimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        return id;
    }

    // The system clock as the kernel stamps file changes (the last tick).
    static int64_t StampClockNs()
    {
        struct timespec ts {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &ts);
        return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }

    // Any later change of the file gives it another change time: read at
    // or after clockNs (StampClockNs), the change time lay in an earlier
    // tick.
    bool SettledAt(int64_t clockNs) const { return ctimeNs < clockNs; }

    // No file: what a listing gives for an entry it did not examine.
    bool Known() const { return size >= 0; }

    bool operator==(const FileIdentity &o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && mtimeNs == o.mtimeNs && ctimeNs == o.ctimeNs;
    }
    bool operator!=(const FileIdentity &o) const { return !(*this == o); }
};

} // namespace Platform
