#pragma once

#include <map>
#include <string>
#include <vector>

// Opens of watched folders and of the files in them, as inotify reports
// them: what a test sees of code that must not open something.
class OpenWatch
{
public:
    OpenWatch();
    ~OpenWatch();
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    // Watches a folder (not its subfolders): opens of it and of its entries.
    bool Add(const std::string &folder);

    struct Open {
        std::string folder;
        std::string name;   // empty for the folder itself
    };
    // What was opened since the last call.
    std::vector<Open> Take();
    // Waits until `folder` (watched) is opened, keeping whatever else was
    // opened meanwhile in `seen`; false when it is not within a generous
    // while.
    bool WaitFor(const std::string &folder, std::vector<Open> &seen);

private:
    int m_fd;
    std::map<int, std::string> m_folders;
};
