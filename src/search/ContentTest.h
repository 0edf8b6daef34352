#pragma once

#include "text/ByteSearch.h"
#include "text/Matcher.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

// The content test of one search: does a file match the find text, with the
// options' matcher and, when "inside documents" is on, on a document's text?
// Built once per search from the matcher the window uses and then shared,
// read-only, by all the search's workers (SearchEngine), so that all of them
// answer alike. Thread-safe: each thread reads into a buffer of its own.
//
// With the exact matcher (the defaults) the text counts up to its first zero
// byte and the comparison is byte for byte; an empty text is found nowhere.
class DocumentReader;

class ContentTest
{
public:
    // The exact byte test of this text.
    explicit ContentTest(const std::string &text);
    // The matcher's test. insideDocuments: a document's text (as the document
    // cache in cacheFolder holds it; empty: the user's cache) is searched
    // instead of its bytes.
    explicit ContentTest(std::shared_ptr<const Text::Matcher> matcher, bool insideDocuments = false,
                         std::string cacheFolder = std::string());
    ContentTest(const ContentTest &) = delete;
    ContentTest &operator=(const ContentTest &) = delete;

    const Text::Matcher &Matcher() const { return *m_matcher; }
    bool InsideDocuments() const { return m_documents; }
    // Nothing can match: no text (or an unreadable pattern).
    bool Empty() const;
    // A handler's exact byte test of this text (FileContainsText) is this
    // test.
    bool IsFor(const std::string &text) const;
    // A handler's test with this matcher (the same object, or one with the
    // same text and options) and this "inside documents" state is this test.
    bool IsFor(const Text::Matcher &matcher, bool insideDocuments) const;

    enum class Outcome { Holds, Lacks, CutShort, Abandoned };

    // Searches the bytes of an open regular file of this size (as its fstat
    // said), read from its current position (the start), as FileMatches
    // does. Bytes the file no longer has (it shrank) match nothing.
    // Abandoned when a read fails or cancel is set: then nothing is known.
    Outcome Test(int fd, int64_t size, const std::atomic<bool> *cancel = nullptr) const;

    // What Test says of a whole file of at most 64 KiB whose bytes are
    // these, read at once. Not for "inside documents", where a document's
    // text counts.
    static constexpr std::size_t kBytesAtOnce = std::size_t(64) << 10;
    Outcome TestBytes(std::string_view bytes) const;
    // What the walk's whole test would say of an open regular file, st its
    // fstat: its bytes, or with "inside documents" a document's text when
    // the document cache holds it. Abandoned where only the walk can tell
    // (a document to extract, one that could not be read, a failed read)
    // and for a cached text over 8 MiB (a thread's memory stays small).
    // With a reader of the calling thread's own (its cache this test's), a
    // document the cache lacks is extracted by the reader's helper and kept
    // in the cache; cancel ends the helper at once.
    Outcome TestFile(int fd, const struct stat &st, const std::atomic<bool> *cancel = nullptr,
                     DocumentReader *reader = nullptr) const;
    // Where the document cache this test reads lies (empty: the user's).
    const std::string &CacheFolder() const { return m_cacheFolder; }

    // How MatchBytes reads a file: whole up to `Whole` bytes, a bigger one in
    // windows of `Window` bytes that overlap by the matcher's longest match,
    // or by `PatternOverlap` for a regular expression (whose matches have no
    // bound). Tests lower them to reach a window's edge with a small file.
    struct Windows {
        std::size_t Whole = std::size_t(64) << 20;
        std::size_t Window = std::size_t(32) << 20;
        std::size_t PatternOverlap = std::size_t(1) << 20;
    };

    // The matcher's search of the first size bytes of an open file, read
    // from its current position, in windows as above. buf is the caller's,
    // kept between files. failed (when given) is set when a read failed or
    // cancel was set; the outcome then covers the bytes read before.
    static Text::MatchOutcome MatchBytes(int fd, int64_t size, const Text::Matcher &matcher,
                                         std::vector<char> &buf, const std::atomic<bool> *cancel = nullptr,
                                         bool *failed = nullptr);
    static Text::MatchOutcome MatchBytes(int fd, int64_t size, const Text::Matcher &matcher,
                                         std::vector<char> &buf, const std::atomic<bool> *cancel, bool *failed,
                                         const Windows &windows);

private:
    Outcome ExactTest(int fd, int64_t size, const std::atomic<bool> *cancel) const;

    std::shared_ptr<const Text::Matcher> m_matcher;
    bool m_documents = false;
    std::string m_cacheFolder;
    std::string m_text;        // the exact test's text, up to its zero byte
    ByteSearcher m_searcher;   // points into m_text: the object never moves
};
