#pragma once

#include "text/Matcher.h"

#include <cstdint>
#include <string>
#include <vector>

// Byte-level read access to a whole file and a search of its bytes for a text.
//
// Only regular files are taken. A small file is read into memory owned by the
// object; a large one is kept open and read in overlapping windows when
// searched, so a file that shrinks meanwhile cannot kill the process (as a
// mapping would with SIGBUS) and any size is searched whole.
class TMapTextfile
{
public:
    TMapTextfile();
    ~TMapTextfile();
    TMapTextfile(const TMapTextfile &) = delete;
    TMapTextfile &operator=(const TMapTextfile &) = delete;

    // Takes the whole file at a Windows-form path; 0 on success, -1 on any
    // failure (missing, not a regular file, unreadable, empty). Call it on an
    // unmapped object. With write the file must also be writable; the object
    // itself never writes.
    int MapFile(const std::string &path, bool write);
    void Unmap();
    // Length of the file when it was taken, -1 while unmapped.
    int64_t GetSize() const;
    // Lowest offset p with start <= p and p + n <= end at which the file holds
    // the text's bytes (n: bytes up to the text's first zero byte), or -1.
    // end <= 0 means the size, end beyond the size is the size; a negative
    // start means the start position (0 after MapFile).
    int64_t Locate(const std::string &text, int64_t start, int64_t end) const;

private:
    bool m_mapped = false;
    int m_fd = -1;                 // only for files kept open (large ones)
    int64_t m_size = 0;
    int64_t m_position = 0;
    std::vector<char> m_bytes;     // the whole file, for small ones
};

// Does the file (Windows-form path) hold the text's bytes? Exact byte
// comparison. False for an empty text, an empty file, a folder, a missing
// path and anything that is not a regular file (which is never opened).
bool FileContainsText(const std::string &path, const std::string &text);

// Does the file match the matcher? The exact matcher takes FileContainsText's
// path; the others read the file whole (in overlapping windows when it is
// big). CutShort: a runaway regular expression was stopped. An empty find
// text and anything that is not a regular file give NoMatch.
Text::MatchOutcome FileMatches(const std::string &path, const Text::Matcher &matcher);
