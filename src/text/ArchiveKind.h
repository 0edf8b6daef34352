#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Which archives "Inside archives" opens, told by their first bytes, never
// by name: a zip named ".txt" is a zip, a ".tar" of text is no archive.
enum class ArchiveKind {
    None,
    Zip,       // also jar, apk; OpenDocument and Office files when no document reader claims them
    Tar,
    Gzip,      // tar.gz, or one compressed file
    Bzip2,
    Xz,
    Zstd,
    SevenZip,
};

// Leading bytes ArchiveKindOf wants (a tar's "ustar" lies at 257).
constexpr std::size_t kArchiveHeadBytes = 512;

ArchiveKind ArchiveKindOf(std::string_view head);

// The name of the one file a compressed file holds: its own name without
// the compressor's extension ("a.txt.gz" → "a.txt", "b.tgz" → "b.tar"), or
// the name itself when it has none.
std::string CompressedFileName(std::string_view archiveName);
