#pragma once

#include "text/ArchiveListing.h"
#include "text/ExtractLimits.h"

#include <string_view>

// The members of an archive (zip, tar, 7z, each maybe compressed, or one
// gzip/bzip2/xz/zstd-compressed file), with the archives inside it to
// limits.Depth: libarchive reads them all. Runs in the extraction helper.
//
// Every regular member comes with its bytes; with insideDocuments a member
// that is a document comes with its text instead, and a top file or member
// that is a zip document (OpenDocument, Office, EPUB) is that document, not
// an archive. Links, folders and devices are no members; names are cleaned
// of "/", "." and ".." at their start and between their parts, and nothing
// is ever written under them.
//
// Status: Text when the listing is whole or a part of it was counted in
// listing.Unreadable; NotDocument when the file is no archive at all.
ExtractStatus ListArchive(int fd, const ArchiveLimits &limits, bool insideDocuments,
                          const ExtractLimits &documentLimits, ArchiveListing &listing);
// The same of bytes in memory (the fuzz harness; nested archives).
ExtractStatus ListArchiveBytes(std::string_view bytes, const ArchiveLimits &limits, bool insideDocuments,
                               const ExtractLimits &documentLimits, ArchiveListing &listing);
