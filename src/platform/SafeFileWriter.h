#pragma once

#include <string>
#include <string_view>

// Writes a file so that it either appears complete or not at all: the bytes go
// to a temporary file in the target's folder, which is flushed to disk and
// then replaces the target (the folder is flushed after the rename too). A
// failure leaves the old target untouched and no temporary file behind.
//
// Where a rename cannot stand in for the target - no new file can be made in
// its folder, the target has other hard links, or the replacement could not
// keep the target's owner - the existing file is emptied and written in
// place, once the whole content is known to fit (free space, file size
// limit). A failure while writing in place leaves what was written.
//
// A target that is a symbolic link is written through (the link stays); a
// dangling link creates the file it names. A target that exists but is no
// regular file (folder, FIFO, device) is refused without being opened, and so
// is any target on a kernel file system (KernelFs.h).
class TSafeFileWriter
{
public:
    explicit TSafeFileWriter(std::string nativeTarget);
    ~TSafeFileWriter();   // discards the temporary file unless committed
    TSafeFileWriter(const TSafeFileWriter &) = delete;
    TSafeFileWriter &operator=(const TSafeFileWriter &) = delete;

    bool Open();
    // Buffered; a failure is remembered and reported by Commit().
    void Write(std::string_view bytes);
    bool Commit();

    // After Open: true when the file is written in place, not replaced.
    bool InPlace() const { return m_inPlace; }
    // The file that is written, links resolved.
    const std::string &Target() const { return m_target; }

private:
    bool ResolveLinks();
    bool OpenInPlace();
    bool CommitInPlace();
    bool Flush();
    void Discard();

    std::string m_target;
    std::string m_tempPath;
    std::string m_buffer;
    int m_fd = -1;
    bool m_failed = false;
    bool m_inPlace = false;
    long long m_oldBytesOnDisk = 0;
};
