#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

// Attribute bits of a directory entry.
enum : int {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faVolumeID = 0x08,
    faDirectory = 0x10,
    faArchive = 0x20,
    faAnyFile = 0x3F,
};

// One directory entry: name bytes (no folder), attributes, size, mtime.
struct TSearchRec {
    std::string Name;
    int Attr = 0;
    int64_t Size = 0;
    TDateTime Time = 0;
};

namespace Platform {

// Case-insensitive wildcard match: "*" any run (also empty), "?" one
// character, "*.*" every name. Nothing else is special.
bool MatchesMask(const std::string &name, const std::string &mask);

// A listing of the entries of a folder whose names match a mask, opened from
// a Windows-form pattern ("C:\dir\*.txt"). Closed by the destructor.
// Attributes come from lstat: a symlink to a folder is no directory.
class DirListing
{
public:
    DirListing(const std::string &winPattern, int attrMask);
    ~DirListing();
    DirListing(const DirListing &) = delete;
    DirListing &operator=(const DirListing &) = delete;

    bool Found() const;             // an entry is current
    const TSearchRec &Rec() const;  // the current entry
    void Advance();                 // to the next entry; Found() false at the end

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Platform
