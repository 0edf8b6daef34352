#pragma once

#include <cstdint>
#include <string>

// Integers as the edit boxes and the grid write them: plain decimal (an
// optional sign, no separators, no blanks). Reading anything else throws
// EConvertError "'%s' is not a valid integer value".
int StrToInt(const std::string &text);
int64_t StrToInt64(const std::string &text);
std::string IntToStr(int64_t value);
