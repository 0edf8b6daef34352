/*
 * Reads an archive again to fetch one member's bytes, either into a string or into a new file in a
 * temporary folder. Content and ExtractToTemp share the same path: Listing reads the archive, Find
 * picks the member, and its data is used while that listing is still in scope. All copies go below
 * one folder held by a single shared object, which is made on demand and deleted by its
 * destructor.
 */
#include "search/MemberFiles.h"

#include "platform/Paths.h"
#include "search/ArchiveSearch.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <ftw.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace MemberFiles {

namespace {

int RemoveOne(const char *path, const struct stat *, int, struct FTW *)
{
    ::remove(path);
    // A nonzero return would end the nftw walk, so an entry that can't be removed doesn't keep the
    // rest from going.
    return 0;
}

class PrivateFolder
{
public:
    ~PrivateFolder()
    {
        if (!m_path.empty()) {
            // Depth first, never following a link out of the folder.
            ::nftw(m_path.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
        }
    }
    const std::string &Path()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A failed mkdtemp leaves the path empty, so the next call tries again.
        if (m_path.empty()) {
            const char *tmp = std::getenv("TMPDIR");
            std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/travilo-members-XXXXXX";
            // mkdtemp replaces the X's in place, so afterwards the pattern holds the real name.
            if (::mkdtemp(pattern.data())) {   // mode 0700
                m_path = pattern;
            }
        }
        return m_path;
    }
    std::string IfMade()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_path;
    }

private:
    std::mutex m_mutex;
    std::string m_path;
};

PrivateFolder &Folder()
{
    static PrivateFolder folder;
    return folder;
}

bool Listing(const MemberPath &row, bool insideDocuments, ArchiveListing &listing,
             const std::function<bool()> &keepGoing)
{
    ArchiveReader reader(insideDocuments);
    return reader.Read(Platform::ToNative(row.Archive), listing, keepGoing) == ArchiveReader::Outcome::Listed;
}

const ArchiveMember *Find(const MemberPath &row, const ArchiveListing &listing)
{
    return ArchiveReader::FindMember(listing, MemberPath::Below(row.Members), ExtractFileName(row.Archive));
}

bool WriteAll(int fd, const std::string &bytes)
{
    // One write may take only part: of 10 bytes, if 6 go, the next starts at offset 6 with 4 left.
    // Empty input succeeds without a write.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

} // namespace

std::string TempFolder()
{
    return Folder().Path();
}

std::string TempFolderIfMade()
{
    return Folder().IfMade();
}

bool Content(const MemberPath &row, bool insideDocuments, std::string &content,
             const std::function<bool()> &keepGoing)
{
    ArchiveListing listing;
    if (!Listing(row, insideDocuments, listing, keepGoing)) {
        return false;
    }
    const ArchiveMember *m = Find(row, listing);
    if (!m) {
        return false;
    }
    // Assigned only on success; on failure the caller's string is left as it was.
    content = m->Data;
    return true;
}

std::string ExtractToTemp(const MemberPath &row)
{
    const std::string folder = TempFolder();
    ArchiveListing listing;
    if (folder.empty() || !Listing(row, false, listing, {})) {
        return std::string();
    }
    const ArchiveMember *m = Find(row, listing);
    if (!m) {
        return std::string();
    }
    // Each copy in a folder of its own, so that two members of one name
    // (or the same one opened twice) never meet.
    static std::atomic<unsigned> serial {0};
    const std::string own = folder + "/" + std::to_string(++serial);
    if (::mkdir(own.c_str(), 0700) != 0) {
        return std::string();
    }
    std::string name = row.Name();
    // The name must be a single path component: ".." or a slash would lead out of the copy's own
    // folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        name = "member";
    }
    const std::string path = own + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return std::string();
    }
    const bool written = WriteAll(fd, m->Data);
    ::close(fd);
    // A partly written copy is deleted, so a returned path names a complete one.
    if (!written) {
        ::unlink(path.c_str());
        return std::string();
    }
    return path;
}

} // namespace MemberFiles
