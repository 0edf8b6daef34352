#pragma once

#include "text/ByteSearch.h"

#include <atomic>
#include <cstdint>
#include <string>

// The content test of one search: does a file hold the find text? Built once
// per search from the find text and then shared, read-only, by the walk and
// by the threads that test files ahead of it (ReadAhead), so that all of
// them answer alike. Thread-safe: each thread reads into a buffer of its own.
//
// The text counts up to its first zero byte; an empty text is found nowhere.
// The comparison is exact, byte for byte.
class ContentTest
{
public:
    explicit ContentTest(const std::string &text);
    ContentTest(const ContentTest &) = delete;
    ContentTest &operator=(const ContentTest &) = delete;

    // What is searched for.
    const std::string &Text() const { return m_text; }
    bool Empty() const { return m_text.empty(); }
    // A handler's test of this text is this test.
    bool IsFor(const std::string &text) const;

    enum class Outcome { Holds, Lacks, Abandoned };

    // Searches the first size bytes of an open regular file, read from its
    // current position (the start) in overlapping chunks, so that a match
    // across two chunks is found as in one piece. Bytes the file no longer
    // has (it shrank) match nothing. Abandoned when a read fails or cancel
    // is set between two chunks: then nothing is known.
    Outcome Test(int fd, int64_t size, const std::atomic<bool> *cancel = nullptr) const;

private:
    std::string m_text;
    ByteSearcher m_searcher;   // points into m_text: the object never moves
};
