#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

struct stat;

namespace Platform {

// stat (following links) of a Windows-form path. True only for a regular
// file; then size and mtime (local TDateTime) are set. Opens nothing.
bool StatRegularFile(const std::string &winPath, int64_t &size, TDateTime &mtime);

// Opens a regular file (native path) read-only and never anything else:
// stat before open, as opening a FIFO or device could block or have side
// effects, then fstat the opened file in case the name was swapped between.
// The descriptor (st from that fstat), or -1.
int OpenRegularFile(const std::string &nativePath, struct stat &st);

} // namespace Platform
