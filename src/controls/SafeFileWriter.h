#pragma once

#include <string>
#include <string_view>

// Writes a file so that it either appears complete or not at all: the bytes go
// to a temporary file in the target's folder, which replaces the target only
// when everything was written. A failure leaves the old target untouched and
// no temporary file behind.
//
// A target that is a symbolic link is written through (the link stays); a
// target that exists but is no regular file (folder, FIFO, device) is refused
// without being opened.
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

private:
    bool Flush();
    void Discard();

    std::string m_target;
    std::string m_tempPath;
    std::string m_buffer;
    int m_fd = -1;
    bool m_failed = false;
};
