#pragma once

#include <string>

// Windows-form paths ("C:\dir\a.txt") <-> native paths ("/dir/a.txt"), over
// the drive table (Drives.h). Pure string functions apart from the table.
namespace Platform {

// Drive letter (either case) selects the drive root, "\" becomes "/", the
// private-use stand-in for a native "\" becomes "\" again. "X:" and "X:\" are
// the root. Without a drive the path stays relative (to the current folder).
// A letter that is not in the table gives an empty string. With a drive,
// ".", ".." and doubled separators are resolved by text as Windows does,
// never above the drive's root, and "/" separates like "\"; a trailing
// separator stays a trailing "/".
std::string ToNative(const std::string &winPath);

// Longest whole-component drive root prefix gives the letter; "/" becomes
// "\", a native "\" in a name becomes the private-use stand-in. A relative
// path (or one outside every drive of a test's table) gets no letter.
// A native name that itself holds the stand-in's bytes cannot round-trip.
std::string ToWindows(const std::string &nativePath);

// A Windows-form name (no folder) as its native bytes: the stand-in becomes
// "\" again. With the native folder of its Windows-form folder it gives what
// ToNative gives for the whole path, without looking up the drive again.
std::string NameToNative(const std::string &winName);

// UTF-8 bytes of the private-use character that stands for a native "\".
extern const char *const BackslashStandIn;

} // namespace Platform

// Everything up to and including the last "\" or ":" (empty when neither).
std::string ExtractFilePath(const std::string &path);
// The rest after that.
std::string ExtractFileName(const std::string &path);
