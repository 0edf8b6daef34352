/*
 * Helpers that look at files, folders and descriptors on disk; failures show as empty or zero
 * results, or an early return.
 */
#include "TestFiles.h"

#include "platform/FileIdentity.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <dirent.h>
#include <fstream>
#include <sstream>

std::string ReadFile(const std::string &nativePath)
{
    std::ifstream in(nativePath, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> FolderEntries(const std::string &nativeDir)
{
    std::vector<std::string> names;
    if (DIR *d = ::opendir(nativeDir.c_str())) {
        while (const dirent *e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") {
                names.push_back(n);
            }
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Counts ".", ".." and the descriptor opendir itself holds too, so only the difference between two
// calls tells anything.
int OpenDescriptors()
{
    int n = 0;
    if (DIR *d = ::opendir("/proc/self/fd")) {
        while (::readdir(d)) {
            ++n;
        }
        ::closedir(d);
    }
    return n;
}

void WaitPastLastChange(const std::string &nativePath)
{
    struct stat st {};
    if (::stat(nativePath.c_str(), &st) != 0) {
        return;
    }
    const Platform::FileIdentity id = Platform::FileIdentity::Of(st);
    // The identity is taken once and only the clock moves on. After 2000 sleeps, about two
    // seconds, it returns even if the stamp has not settled.
    for (int i = 0; i < 2000 && !id.SettledAt(Platform::FileIdentity::StampClockNs()); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
