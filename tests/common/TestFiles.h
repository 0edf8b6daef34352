#pragma once

#include <string>
#include <vector>

// Looks at what the code under test left on disk.

// The whole file's bytes; "" when it cannot be read.
std::string ReadFile(const std::string &nativePath);
// The names in a folder, sorted, without "." and ".."; none when unreadable.
std::vector<std::string> FolderEntries(const std::string &nativeDir);
// How many descriptors the process holds, to show that nothing leaks.
int OpenDescriptors();
// Returns once the system clock has left the tick in which the file was last
// changed (a few milliseconds at most): a document read from then on may be
// kept in the document cache.
void WaitPastLastChange(const std::string &nativePath);
