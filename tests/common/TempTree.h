#pragma once

#include "platform/Drives.h"

#include <cstdint>
#include <string>
#include <vector>

// A temporary folder tree for tests, removed with all it holds when the
// object goes. While it lives, the drive table maps Letter() to its root and
// C: to "/"; the table in use before is put back afterwards.
//
// Entries are named by paths relative to the root with "/" between
// components ("sub/a.txt"); a "\" in such a path is part of a name. Parent
// folders are created as needed. Every maker returns false on failure.
class TempTree
{
public:
    explicit TempTree(char letter = 'T');
    ~TempTree();
    TempTree(const TempTree &) = delete;
    TempTree &operator=(const TempTree &) = delete;

    bool IsValid() const { return !m_root.empty(); }
    char Letter() const { return m_letter; }
    const std::string &Root() const { return m_root; }      // native, no trailing "/"

    std::string Native(const std::string &rel) const;       // "" is the root
    std::string Win(const std::string &rel) const;          // "T:\sub\a.txt"; "" gives "T:\"
    std::string WinDir(const std::string &rel) const;       // Win() with a trailing "\"

    bool Dir(const std::string &rel);
    bool File(const std::string &rel, const std::string &bytes = {});
    bool SizedFile(const std::string &rel, int64_t size);   // sparse: costs no disk
    // Modification (and access) time in local time; the entry itself, not a
    // link's target.
    bool SetTime(const std::string &rel, int year, int month, int day, int hour = 12,
                 int minute = 0, int second = 0);
    bool Symlink(const std::string &rel, const std::string &target);  // target as given
    bool Fifo(const std::string &rel);
    bool Socket(const std::string &rel);                    // a bound Unix socket
    bool UnreadableDir(const std::string &rel);             // mode 000; see ModeBitsBind
    bool SetMode(const std::string &rel, unsigned mode);

    // Adds a drive to the table in use; the tree puts back the table it
    // found all the same.
    void AddDrive(char letter, const std::string &nativeRoot,
                  int type = Platform::DRIVE_FIXED) const;

    // Root ignores mode bits: an "unreadable" folder is read all the same.
    static bool ModeBitsBind();

private:
    bool MakeParents(const std::string &rel);

    char m_letter;
    std::string m_root;
    std::vector<std::string> m_locked;   // entries to open up before removal
    Platform::DriveTable m_saved;
};
