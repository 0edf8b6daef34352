#pragma once

#include <string>
#include <vector>

// A member of an archive, as a result row shows it and as the window's
// commands find it again: the one place that turns a member into the row's
// Fullpath ("C:\d\a.zip\in\deep\zz.txt", nested "C:\d\a.zip\inner.tar\x.txt"),
// into the command line's native form ("/d/a.zip{in/deep/zz.txt}", nested
// "/d/a.zip{inner.tar{x.txt}}"), and that tells a member's row from a file's.
struct MemberPath {
    std::string Archive;               // the archive file, Windows form
    std::vector<std::string> Members;  // its path in each archive level, "/" separated

    // The member's own name: the last part of its path.
    std::string Name() const;
    // The row's Fullpath.
    std::string WinForm() const;
    // What the command line prints.
    std::string NativeForm() const;
    // The member's path below the archive as WinForm shows it ("in\deep\zz.txt").
    static std::string Below(const std::vector<std::string> &members);

    // Reads a row's Fullpath: a member's when a leading part of it (not the
    // whole) is a regular file on disk, which can have nothing below it;
    // then Archive is that file and Members the one path below it, as the
    // row shows it ("\"-separated; the levels are told apart by the archive
    // itself, see ArchiveReader::FindMember). False for a file's row.
    static bool FromRow(const std::string &winFullpath, MemberPath &out);
};
