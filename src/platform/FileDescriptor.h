#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Platform {

// Owns an open file descriptor: closed when the owner goes, also when a
// check half-way returns early.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(FileDescriptor &&other) noexcept : m_fd(other.Release()) {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Gives the descriptor up without closing it.
    int Release();
    // False when the system reports an error on closing (a write that did not
    // reach the disk shows there); true when nothing was open.
    bool Close();

private:
    int m_fd;
};

// Reads up to len bytes at offset (at the file position when offset < 0);
// stops early only at the end of the file or on an error (then *failed is
// set, when given). The bytes read.
size_t ReadFully(int fd, char *buf, size_t len, int64_t offset = -1, bool *failed = nullptr);

// Writes all n bytes; false on an error.
bool WriteAll(int fd, const char *p, size_t n);

// Everything a small file holds (a table of the kernel's, a flag in /sys),
// read until its end, an error or once more than `limit` bytes are in; ""
// when it cannot be opened. Opened without waiting, should it be a FIFO.
std::string ReadSmallFile(const std::string &path, size_t limit = 16u << 20);

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed, so that no file the program opens later takes its number (and a
// write meant for the output goes nowhere else). closed[i] tells which were.
void ReserveStandardDescriptors(bool closed[3]);

} // namespace Platform
