#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

namespace Platform {

// stat (following links) of a Windows-form path. True only for a regular
// file; then size and mtime (local TDateTime) are set. Opens nothing.
bool StatRegularFile(const std::string &winPath, int64_t &size, TDateTime &mtime);

} // namespace Platform
