#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

struct stat;

namespace Platform {

// stat (following links) of a Windows-form path of any length. True only for
// a regular file outside the kernel's territory (KernelFs.h: a link to
// /proc/kmsg is no file to list); then size and mtime (local TDateTime) are
// set. Opens nothing.
bool StatRegularFile(const std::string &winPath, int64_t &size, TDateTime &mtime);

// Opens a regular file (native path of any length) read-only and never
// anything else: stat before open, as opening a FIFO or device could block or
// have side effects, and files in the kernel's territory are refused there,
// before the open; then OpenCheckedFile. The descriptor (st from the fstat
// after the open), or -1.
int OpenRegularFile(const std::string &nativePath, struct stat &st);

// The open itself, of a file already judged by StatRegularFile, a listing
// (DirList.h) or OpenRegularFile: `path` relative to dirFd (AT_FDCWD for a
// native path of any length), flags O_RDONLY or O_RDWR. The opened file is
// what counts, as the name may have been swapped since it was judged: it is
// fstat'ed (into st) and refused unless it is a regular file outside the
// kernel's territory. The descriptor, or -1.
int OpenCheckedFile(int dirFd, const char *path, int flags, struct stat &st);

} // namespace Platform
