#pragma once

#include <cstdint>

// What one document may cost its reader. Documents are hostile input: a zip
// member can inflate a thousandfold, a PDF can loop, so every reader stops at
// these and reports the document as beyond its limits.
struct ExtractLimits {
    // Bytes inflated from one zip member, and from all of a document's members
    // (or a gzip file) together.
    int64_t MemberBytes = int64_t(128) << 20;
    int64_t DocumentBytes = int64_t(256) << 20;
    // Text handed back for one document.
    int64_t TextBytes = int64_t(64) << 20;
    // Bytes of a container part read whole to tell what the container is
    // (an OpenDocument "mimetype", an Office "[Content_Types].xml").
    int64_t ManifestBytes = int64_t(1) << 20;
    // The helper's address space (RLIMIT_AS): poppler and libxml2 at work on
    // a large document, with the inflated bytes above.
    static constexpr int64_t HelperSpaceMiB = 2048;
};

// How reading a document's text ended.
enum class ExtractStatus : uint32_t {
    Text = 0,         // the text is complete
    NotDocument = 1,  // no document this reader knows: search its bytes
    Encrypted = 2,
    Malformed = 3,
    TooBig = 4,       // a limit was reached
    Unreadable = 5,   // the file itself could not be read
    TooSlow = 6,      // its CPU time ran out (the helper's end says so; no
                      // reader answers it)
};

// What one archive may cost "Inside archives": members' bytes are inflated
// in the helper and handed to the search whole, so every figure bounds the
// memory of one worker as well. An archive (or member) beyond them is counted
// as unreadable and the search goes on.
struct ArchiveLimits {
    // Bytes inflated from one member, and from all of an archive's members
    // together (nested archives count towards their top archive).
    int64_t MemberBytes = int64_t(128) << 20;
    int64_t ArchiveBytes = int64_t(256) << 20;
    // Inflated bytes over the archive's stored bytes, once past RatioFloor.
    int64_t Ratio = 1000;
    int64_t RatioFloor = int64_t(16) << 20;
    // Entries (of any type) read from one archive, nested ones included.
    int64_t Members = 65536;
    // Archives opened one inside another: the top one is 1.
    int Depth = 3;
    // The address space of a helper that lists archives (without document
    // readers): the listing (ArchiveBytes of members, capacity trimmed to
    // their bytes), its encoded copy growing while the listing's bytes are
    // let go (so at most ArchiveBytes plus one member together), a member
    // being inflated, libarchive's and zlib's buffers and the mapped
    // libraries (about 140 MiB of address space at start). Measured: the
    // 256 MiB worst case peaks near 560 MiB.
    static constexpr int64_t HelperSpaceMiB = 768;
};
