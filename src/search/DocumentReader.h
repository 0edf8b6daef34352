#pragma once

#include "search/DocumentCache.h"
#include "search/ExtractorPool.h"
#include "search/ReadFailure.h"

#include <functional>
#include <vector>
#include <memory>
#include <string>

// The text inside documents for the content test and the viewer: recognises
// a document by its first bytes, takes its text from the cache or else from
// an extraction helper, and keeps the cache up to date; gzip files it
// inflates itself. Files that are no document (and documents a helper finds
// to be none, such as a plain zip) are left to the byte search.
struct stat;

class DocumentReader
{
public:
    enum class Outcome {
        NotDocument,  // search the bytes as usual
        Text,
        Unreadable,   // crashed or limited helper, encrypted, malformed
        Stopped,
    };

    // Empty arguments: the helper beside the program, the user's cache.
    explicit DocumentReader(std::string helper = std::string(), std::string cacheFolder = std::string(),
                            std::vector<std::string> helperArguments = {});
    ~DocumentReader();

    // Native path. keepGoing as for ExtractorPool::Extract.
    Outcome Read(const std::string &nativePath, std::string &text,
                 const std::function<bool()> &keepGoing = {});
    // The same for a regular file open at fd (read from its start; the
    // descriptor stays the caller's), st its fstat.
    Outcome ReadOpen(int fd, const struct stat &st, std::string &text,
                     const std::function<bool()> &keepGoing = {});

    // Why the last Read or ReadOpen gave Unreadable (None after any other
    // outcome).
    ReadFailure LastFailure() const { return m_failure; }

    // Ends the helpers at once; the next Read starts a fresh one.
    void Stop();

    ExtractorPool &Pool() { return m_pool; }
    DocumentCache &Cache() { return m_cache; }

    // Documents read from the cache / by a helper / inflated in this thread
    // (gzip) since this reader was made.
    int CacheHits = 0;
    int Extracted = 0;
    int Inflated = 0;

    // The clock as the kernel stamps file changes (FileIdentity.h); a text
    // read while the document's last change lies in the current tick is not
    // kept. Tests set another.
    std::function<int64_t()> Clock;

private:
    ExtractorPool m_pool;
    DocumentCache m_cache;
    ReadFailure m_failure = ReadFailure::None;
};
