/*
 * Builds archives through libarchive's writer, either in memory (Make) or straight to a file
 * (WriteZerosZip, WriteManyMembers). The steps keep a fixed order: format and filter, then
 * options, then open, then a header and data for each member, and close last. Failure comes back
 * as an empty string or false, and the owning pointers free the writer and entries on each way
 * out.
 */
#include "ArchiveFiles.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <vector>

namespace ArchiveFiles {

namespace {

struct WriteFree {
    void operator()(struct archive *a) const { archive_write_free(a); }
};
using Writer = std::unique_ptr<struct archive, WriteFree>;

struct EntryFree {
    void operator()(struct archive_entry *e) const { archive_entry_free(e); }
};
using Entry = std::unique_ptr<struct archive_entry, EntryFree>;

// The write callback for Make: client is the address of its output string. Returning the full
// length tells libarchive that nothing is left to write.
la_ssize_t Append(struct archive *, void *client, const void *buffer, size_t length)
{
    static_cast<std::string *>(client)->append(static_cast<const char *>(buffer), length);
    return la_ssize_t(length);
}

// Chooses in two steps, the container and then the compression around it: TarGz is pax plus gzip,
// Gz is raw plus gzip. Must run before the archive is opened.
bool SetKind(struct archive *a, Kind kind)
{
    int r = ARCHIVE_OK;
    switch (kind) {
    case Kind::Zip:
        r = archive_write_set_format_zip(a);
        break;
    case Kind::SevenZip:
        r = archive_write_set_format_7zip(a);
        break;
    case Kind::Tar:
    case Kind::TarGz:
    case Kind::TarBz2:
    case Kind::TarXz:
    case Kind::TarZst:
        r = archive_write_set_format_pax_restricted(a);
        break;
    case Kind::Gz:
    case Kind::Bz2:
    case Kind::Xz:
    case Kind::Zst:
        // The raw format adds no container, so the output is just the member's bytes through the
        // filter.
        r = archive_write_set_format_raw(a);
        break;
    }
    if (r != ARCHIVE_OK) {
        return false;
    }
    switch (kind) {
    case Kind::TarGz:
    case Kind::Gz:
        r = archive_write_add_filter_gzip(a);
        break;
    case Kind::TarBz2:
    case Kind::Bz2:
        r = archive_write_add_filter_bzip2(a);
        break;
    case Kind::TarXz:
    case Kind::Xz:
        r = archive_write_add_filter_xz(a);
        break;
    case Kind::TarZst:
    case Kind::Zst:
        r = archive_write_add_filter_zstd(a);
        break;
    // Zip and 7z compress inside their own format and plain tar not at all, so no filter is added.
    default:
        break;
    }
    // A warning is accepted because libarchive gives one when it falls back on an external
    // compression program.
    return r == ARCHIVE_OK || r == ARCHIVE_WARN;
}

bool Add(struct archive *a, const Member &m)
{
    Entry e(archive_entry_new());
    archive_entry_set_pathname(e.get(), m.name.c_str());
    archive_entry_set_mtime(e.get(), time_t(m.mtime), 0);
    archive_entry_set_perm(e.get(), 0644);
    switch (m.type) {
    case Member::Type::File:
        archive_entry_set_filetype(e.get(), AE_IFREG);
        // The size goes into the header, so it has to be known before any data is written.
        archive_entry_set_size(e.get(), la_int64_t(m.data.size()));
        break;
    case Member::Type::Folder:
        archive_entry_set_filetype(e.get(), AE_IFDIR);
        // Replaces the 0644 set above: a folder needs its execute bits to be entered.
        archive_entry_set_perm(e.get(), 0755);
        break;
    case Member::Type::Symlink:
        archive_entry_set_filetype(e.get(), AE_IFLNK);
        archive_entry_set_symlink(e.get(), m.link.c_str());
        break;
    case Member::Type::Hardlink:
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_hardlink(e.get(), m.link.c_str());
        // A hard link carries no bytes of its own; the data belongs to the member it names.
        archive_entry_set_size(e.get(), 0);
        break;
    }
    // Libarchive's codes fall as they get worse: a warning is -20, a failure -25 and a fatal error
    // -30, so only the last two are refused here.
    if (archive_write_header(a, e.get()) < ARCHIVE_WARN) {
        return false;
    }
    if (m.type == Member::Type::File && !m.data.empty()
        && archive_write_data(a, m.data.data(), m.data.size()) != la_ssize_t(m.data.size())) {
        return false;
    }
    return true;
}

} // namespace

std::string Make(Kind kind, const std::vector<Member> &members, const std::string &passphrase)
{
    // Declared before the writer so that it is destroyed after it: freeing an unfinished writer
    // may still flush bytes through Append.
    std::string out;
    Writer a(archive_write_new());
    if (!SetKind(a.get(), kind)) {
        return std::string();
    }
    // Stops libarchive from padding the last block with zeros up to its full block size.
    archive_write_set_bytes_in_last_block(a.get(), 1);
    if (!passphrase.empty()) {
        // The option is addressed to the zip writer, so a passphrase belongs with Kind::Zip. Both
        // calls must precede the first header.
        if (archive_write_set_options(a.get(), "zip:encryption=zipcrypt") != ARCHIVE_OK
            || archive_write_set_passphrase(a.get(), passphrase.c_str()) != ARCHIVE_OK) {
            return std::string();
        }
    }
    if (archive_write_open(a.get(), &out, nullptr, Append, nullptr) != ARCHIVE_OK) {
        return std::string();
    }
    const bool single = kind == Kind::Gz || kind == Kind::Bz2 || kind == Kind::Xz || kind == Kind::Zst;
    for (const Member &m : members) {
        if (!Add(a.get(), m)) {
            return std::string();
        }
        // A raw stream has room for one member, so any further ones are ignored.
        if (single) {
            break;
        }
    }
    // Closing flushes the compressor and writes the closing records, such as a zip's central
    // directory. It is done explicitly because the deleter could not report an error.
    if (archive_write_close(a.get()) != ARCHIVE_OK) {
        return std::string();
    }
    return out;
}

bool WriteZerosZip(const std::string &path, const std::string &name, int64_t zeros)
{
    Writer a(archive_write_new());
    if (archive_write_set_format_zip(a.get()) != ARCHIVE_OK
        || archive_write_set_options(a.get(), "zip:compression-level=1") != ARCHIVE_OK
        || archive_write_open_filename(a.get(), path.c_str()) != ARCHIVE_OK) {
        return false;
    }
    Entry e(archive_entry_new());
    archive_entry_set_pathname(e.get(), name.c_str());
    archive_entry_set_filetype(e.get(), AE_IFREG);
    archive_entry_set_perm(e.get(), 0644);
    archive_entry_set_size(e.get(), zeros);
    if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK) {
        return false;
    }
    // One block of 1 MiB is written over and over, so memory use does not grow with the size asked
    // for. For 2.5 MiB the loop writes two full blocks and then 524288 bytes; for zero it writes
    // none.
    const std::vector<char> block(std::size_t(1) << 20, '\0');
    for (int64_t left = zeros; left > 0;) {
        const std::size_t n = std::size_t(std::min<int64_t>(left, int64_t(block.size())));
        if (archive_write_data(a.get(), block.data(), n) != la_ssize_t(n)) {
            return false;
        }
        left -= int64_t(n);
    }
    return archive_write_close(a.get()) == ARCHIVE_OK;
}

// Members are named by index, so a count of 3 gives m0, m1 and m2; only the name is set, and the
// other fields keep their defaults.
bool WriteManyMembers(const std::string &path, int count)
{
    Writer a(archive_write_new());
    if (archive_write_set_format_ustar(a.get()) != ARCHIVE_OK || archive_write_add_filter_gzip(a.get()) != ARCHIVE_OK
        || archive_write_open_filename(a.get(), path.c_str()) != ARCHIVE_OK) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        Member m;
        m.name = "m" + std::to_string(i);
        if (!Add(a.get(), m)) {
            return false;
        }
    }
    return archive_write_close(a.get()) == ARCHIVE_OK;
}

} // namespace ArchiveFiles
