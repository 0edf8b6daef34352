#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

struct stat;

namespace Platform {

// stat (following links) of a Windows-form path of any length. True only for
// a regular file; then size and mtime (local TDateTime) are set. Opens
// nothing.
bool StatRegularFile(const std::string &winPath, int64_t &size, TDateTime &mtime);

// Opens a regular file (native path of any length) read-only and never
// anything else: stat before open, as opening a FIFO or device could block or
// have side effects, then fstat the opened file in case the name was swapped
// between. Files on kernel file systems (KernelFs.h) are refused the same way,
// before the open by their device and after it by the opened file's.
// The descriptor (st from that fstat), or -1.
int OpenRegularFile(const std::string &nativePath, struct stat &st);

} // namespace Platform
