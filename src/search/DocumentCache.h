#pragma once

#include "text/ExtractLimits.h"

#include <cstdint>
#include <string>

struct stat;

// Extracted document text kept between searches, so a repeated search over
// the same documents does not read them again. One file per document under
// the cache folder, named after the document's device, inode, size and
// modification and change times in nanoseconds: a changed file has another
// name and is read afresh, also one rewritten at its size with its times set
// back (as rsync and tar leave it), whose change time moved all the same.
//
// Bounded: when the entries pass the capacity the least recently used are
// dropped (a hit refreshes an entry's time). Entries are written to a
// temporary name and renamed, so a reader sees a whole entry or none; an
// entry that does not check out (cut short, wrong key, bad checksum) is
// removed and counts as absent. Nothing is ever written beside the user's
// files.
class DocumentCache
{
public:
    struct Key {
        uint64_t Device = 0;
        uint64_t Inode = 0;
        int64_t Size = 0;
        int64_t MtimeNs = 0;
        int64_t CtimeNs = 0;

        // The key of a document in the state its stat shows.
        static Key Of(const struct stat &st);
    };

    static constexpr int64_t kDefaultCapacity = int64_t(256) << 20;

    // `folder` empty: $XDG_CACHE_HOME/travilo/documents (~/.cache when unset).
    explicit DocumentCache(std::string folder = std::string(), int64_t capacity = kDefaultCapacity);

    const std::string &Folder() const { return m_folder; }

    // An entry whose text is longer than maxLength is left where it is and
    // counts as absent.
    bool Find(const Key &key, ExtractStatus &status, std::string &text, uint64_t maxLength = UINT64_MAX);
    void Store(const Key &key, ExtractStatus status, const std::string &text);

    // Bytes of all entries as last counted (for tests and the benchmark).
    int64_t TotalBytes();

    static std::string DefaultFolder();
    static std::string EntryName(const Key &key);

private:
    void CountOnce();
    void Trim();

    std::string m_folder;
    int64_t m_capacity;
    int64_t m_total = 0;
    bool m_counted = false;
};
