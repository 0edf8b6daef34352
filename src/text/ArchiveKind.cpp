/*
 * Recognises an archive's format from the first bytes of its content and works out what the single
 * file inside a compressed one is called. ArchiveKindOf tries the formats with a fixed signature
 * first and falls back on a tar header's checksum, the one test that needs a whole 512-byte block.
 * CompressedFileName looks at the name alone.
 */
#include "text/ArchiveKind.h"

namespace {

bool StartsWith(std::string_view head, std::string_view magic)
{
    // A head shorter than the magic gives a shorter piece, which compares unequal, so callers need
    // no length check.
    return head.substr(0, magic.size()) == magic;
}

// A tar header's checksum: the header's bytes summed with the checksum field
// read as spaces. Old (v7) tars have no "ustar" magic: the sum tells them
// from text that happens to be 512 bytes long.
bool TarChecksumHolds(std::string_view head)
{
    if (head.size() < 512) {
        return false;
    }
    unsigned long stored = 0;
    bool digits = false;
    // The field holds octal digits: blanks and NULs before them are skipped, the first one after
    // them ends the number. "000644", a NUL and a space read as 420.
    for (std::size_t i = 148; i < 156; ++i) {
        const char c = head[i];
        if (c >= '0' && c <= '7') {
            stored = stored * 8 + unsigned(c - '0');
            digits = true;
        } else if (c == ' ' || c == '\0') {
            if (digits) {
                break;
            }
        } else {
            return false;
        }
    }
    if (!digits) {
        return false;
    }
    unsigned long sum = 0;
    for (std::size_t i = 0; i < 512; ++i) {
        sum += (i >= 148 && i < 156) ? unsigned(' ') : static_cast<unsigned char>(head[i]);
    }
    return sum == stored && head[0] != '\0';
}

} // namespace

ArchiveKind ArchiveKindOf(std::string_view head)
{
    using namespace std::string_view_literals;
    // The second signature is the end record, which comes first in a zip without members.
    if (StartsWith(head, "PK\x03\x04"sv) || StartsWith(head, "PK\x05\x06"sv)) {
        return ArchiveKind::Zip;
    }
    if (StartsWith(head, "\x1f\x8b"sv)) {
        return ArchiveKind::Gzip;
    }
    if (StartsWith(head, "BZh"sv) && head.size() > 3 && head[3] >= '1' && head[3] <= '9') {
        return ArchiveKind::Bzip2;
    }
    // The sv suffix keeps the closing NUL in the magic, and the split literal keeps the 7 out of
    // the hex escape.
    if (StartsWith(head, "\xfd" "7zXZ\x00"sv)) {
        return ArchiveKind::Xz;
    }
    if (StartsWith(head, "\x28\xb5\x2f\xfd"sv)) {
        return ArchiveKind::Zstd;
    }
    if (StartsWith(head, "7z\xbc\xaf\x27\x1c"sv)) {
        return ArchiveKind::SevenZip;
    }
    if (head.size() >= 262 && head.substr(257, 5) == "ustar"sv) {
        return ArchiveKind::Tar;
    }
    if (TarChecksumHolds(head)) {
        return ArchiveKind::Tar;
    }
    return ArchiveKind::None;
}

std::string CompressedFileName(std::string_view name)
{
    struct Ending {
        std::string_view from, to;
    };
    static constexpr Ending kEndings[] = {
        {".tgz", ".tar"}, {".tbz2", ".tar"}, {".tbz", ".tar"}, {".txz", ".tar"}, {".tzst", ".tar"},
        {".gz", ""},      {".bz2", ""},      {".xz", ""},      {".zst", ""},     {".z", ""},
    };
    for (const Ending &e : kEndings) {
        // Strictly longer, so a file named just ".gz" keeps its name instead of becoming empty.
        if (name.size() > e.from.size()) {
            const std::string_view tail = name.substr(name.size() - e.from.size());
            bool same = true;
            for (std::size_t i = 0; i < tail.size(); ++i) {
                const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? char(tail[i] - 'A' + 'a') : tail[i];
                same = same && c == e.from[i];
            }
            if (same) {
                // Only one ending is replaced: "a.tar.gz" gives "a.tar", "B.TGZ" gives "B.tar".
                return std::string(name.substr(0, name.size() - e.from.size())) + std::string(e.to);
            }
        }
    }
    return std::string(name);
}
