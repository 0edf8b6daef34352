#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Archives for tests, written with libarchive: every kind "Inside archives"
// opens, with plain, link and hostile members.
namespace ArchiveFiles {

enum class Kind { Zip, Tar, TarGz, TarBz2, TarXz, TarZst, SevenZip, Gz, Bz2, Xz, Zst };

struct Member {
    std::string name;
    std::string data;
    int64_t mtime = 1577966400;   // 2020-01-02 12:00 UTC
    enum class Type { File, Folder, Symlink, Hardlink } type = Type::File;
    std::string link;             // a link's target
};

// The archive's bytes; empty on failure. A compressed file (Gz, Bz2, Xz,
// Zst) takes the first member's data only. passphrase: an encrypted zip.
std::string Make(Kind kind, const std::vector<Member> &members, const std::string &passphrase = std::string());

// Writes a zip at path holding one member of `zeros` zero bytes, streamed:
// the test never holds them, the disk never sees them inflated.
bool WriteZerosZip(const std::string &path, const std::string &name, int64_t zeros);
// A tar.gz of `count` empty members named m0, m1, ...
bool WriteManyMembers(const std::string &path, int count);

} // namespace ArchiveFiles
