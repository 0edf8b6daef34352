#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

// The size test: mode is the caption of the size mode label (SizeModes(),
// FilterModes.h); comparisons are strict. A text that names no mode passes
// nothing.
bool SizeFilterAccepts(const std::string &mode, int64_t size, int64_t first, int64_t second);

// The date test: mode is one of DateModes() (FilterModes.h); file is
// midnight of the file's day, first/second the full picker values; strict.
bool DateFilterAccepts(const std::string &mode, TDateTime file, TDateTime first, TDateTime second);

// Size of a regular file at a Windows-form path (links followed), else -1.
// Opens nothing.
int64_t GetFileSizeBytes(const std::string &path);

// Modification date of a regular file in the short date format, else today's.
// Opens nothing.
std::string GetFileDateText(const std::string &path);

// Modification time of a regular file at a Windows-form path (its day and
// time of day), else now. Opens nothing.
TDateTime GetFileDateTime(const std::string &path);

// True for a regular file, or a link to one, at a Windows-form path: what a
// name-only search (an empty find text) lists in place of a content match.
// Folders, FIFOs, sockets and devices are not; opens nothing.
bool IsListableFile(const std::string &path);
