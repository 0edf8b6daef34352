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

// What OpenFileInFolder returns when it could not judge the name: the
// system cannot open that way, or the name is a mount point (a file bound
// over the entry). The caller then looks at the entry before it opens it.
constexpr int kOpenUnjudged = -2;

// A name dirFd's listing gave as a regular file, opened read-only without a
// look at it first, for a folder judged already (its own file system is no
// kernel's). The system itself refuses to follow a link or to cross a mount
// point, so what opens lies on the folder's file system; then it is checked
// as OpenCheckedFile checks it (st from its fstat). The descriptor, -1 when
// refused, or kOpenUnjudged.
int OpenFileInFolder(int dirFd, const char *name, struct stat &st);

} // namespace Platform
