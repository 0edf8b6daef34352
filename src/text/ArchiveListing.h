#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The members of one archive as the extraction helper hands them to the
// search (and as the archive cache keeps them): for every regular member its
// path, stored size and time, and what the content test reads of it (its
// bytes, or a document's text). Encoded flat; Decode takes hostile bytes.
struct ArchiveMember {
    // One element per archive level: the member's path inside the top
    // archive, then inside the archive that member is, and so on ("/"
    // separated, never absolute, no "." or ".."). An empty element stands
    // for the one file of a compressed file whose own name the helper does
    // not know (the top file's, or another such): named after it.
    std::vector<std::string> Path;
    int64_t Size = 0;        // as stored in the archive
    int64_t Mtime = 0;       // seconds since 1970, UTC
    enum class Content : uint8_t {
        Bytes = 0,   // Data holds the member's bytes
        Text = 1,    // Data holds a document's text ("Inside documents")
        Archive = 2, // Data holds its bytes, and its members follow it
    };
    Content Kind = Content::Bytes;
    std::string Data;
};

// An archive or member that could not be read: beyond a limit, encrypted,
// damaged. Path as a member's; empty: the top archive itself.
struct ArchiveProblem {
    std::vector<std::string> Path;
    uint32_t Status = 0;     // ExtractStatus
};

struct ArchiveListing {
    std::vector<ArchiveMember> Members;
    std::vector<ArchiveProblem> Problems;
    // The file was claimed as a document ("Inside documents"): no archive.
    bool Document = false;

    std::string Encode() const;
    // The same bytes handed on piece by piece (false once `out` fails), so a
    // helper writes a listing on without a second copy of it in memory;
    // EncodedSize says beforehand how many there will be.
    using Sink = std::function<bool(const char *, std::size_t)>;
    bool EncodeTo(const Sink &out) const;
    uint64_t EncodedSize() const;
    // False (and the listing cleared) on bytes that are no whole listing.
    bool Decode(std::string_view bytes);
};
