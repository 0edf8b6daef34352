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
// back (as rsync and tar leave it), whose change time moved all the same. A
// document that could not be read (damaged, encrypted, past a limit, or its
// helper died on it) is kept too, as that verdict.
//
// Bounded across every instance and every process on the folder: the bytes
// of all entries are kept in a ledger (".usage") changed only under its
// lock, so a store that would pass the capacity first trims, and two
// programs at once stay within it. The first look at a folder in a process
// counts it afresh and trims it if it is over (a smaller capacity, a
// folder written by hand).
//
// Which entries go: the least recently used, but never one used within
// kKeepSeconds; when every entry is that recent a new entry is not stored.
// A search whose documents do not all fit thus keeps the ones it met first
// and finds them again next time, instead of each store pushing out the
// entry the next search asks for first.
//
// Entries are written to a temporary name and renamed, so a reader sees a
// whole entry or none; an entry that does not check out (cut short, wrong
// key, bad checksum over header and text) is removed and counts as absent.
// Nothing is ever written beside the user's files.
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
    static constexpr int kKeepSeconds = 600;

    // `folder` empty: $XDG_CACHE_HOME/travilo/documents (~/.cache when unset).
    explicit DocumentCache(std::string folder = std::string(), int64_t capacity = kDefaultCapacity);

    const std::string &Folder() const { return m_folder; }

    // An entry whose text is longer than maxLength is left where it is and
    // counts as absent.
    bool Find(const Key &key, ExtractStatus &status, std::string &text, uint64_t maxLength = UINT64_MAX);
    // False when the entry was not kept (the cache is full of recent
    // entries, the entry alone is too big, the folder refuses it).
    bool Store(const Key &key, ExtractStatus status, const std::string &text);

    // Bytes of all entries, counted on disk now (for tests and the benchmark).
    int64_t TotalBytes();

    static std::string DefaultFolder();
    static std::string EntryName(const Key &key);

private:
    void FirstLook();

    std::string m_folder;
    int64_t m_capacity;
    bool m_looked = false;
};
