/*
 * Builds a real folder tree under /tmp and points the process-wide drive table at it for as long
 * as the object lives. The makers share one path: MakeParents creates the folders above an entry,
 * Native turns the relative name into a system path, and a system call makes the entry. Modes
 * changed through SetMode are remembered in m_locked, because the destructor has to open those
 * entries again before it can walk and delete the tree. The drive table found at construction is
 * kept in m_saved and put back first on the way out.
 */
#include "TempTree.h"

#include "platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <ftw.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Returns 0 even when the removal fails, since any other value would stop nftw and leave the rest
// of the tree behind.
int RemoveOne(const char *path, const struct stat *, int, struct FTW *)
{
    ::remove(path);
    return 0;
}

} // namespace

// m_saved takes the table in use before SetDrives replaces it. If mkdtemp fails, m_root stays
// empty, which is what IsValid() reports, and the drives are left alone.
TempTree::TempTree(char letter) : m_letter(letter), m_saved(Platform::Drives())
{
    char templ[] = "/tmp/travilo-test-XXXXXX";
    if (::mkdtemp(templ) == nullptr) {
        return;
    }
    // As the system resolves it: listings check the folder they reach
    // against the drive table.
    char *real = ::realpath(templ, nullptr);
    m_root = real ? real : templ;
    std::free(real);

    Platform::DriveInfo c;
    c.Letter = 'C';
    c.Root = "/";
    c.FsType = "ext4";
    Platform::DriveInfo t;
    t.Letter = letter;
    t.Root = m_root;
    t.FsType = "ext4";
    std::vector<Platform::DriveInfo> drives{c};
    // With the letter 'C' just the "/" entry goes in, so this table does not list C: twice.
    if (letter != 'C') {
        drives.push_back(t);
    }
    Platform::SetDrives(Platform::DriveTable(drives));
}

TempTree::~TempTree()
{
    Platform::SetDrives(m_saved);
    if (m_root.empty()) {
        return;
    }
    // A folder of mode 000 could not be listed by the walk below. FTW_DEPTH then hands over
    // contents before their folder, and FTW_PHYS keeps the walk from following links out of the
    // tree.
    for (const std::string &dir : m_locked) {
        ::chmod(dir.c_str(), 0700);
    }
    ::nftw(m_root.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
}

std::string TempTree::Native(const std::string &rel) const
{
    return rel.empty() ? m_root : m_root + "/" + rel;
}

std::string TempTree::Win(const std::string &rel) const
{
    // The root is spelled from the letter alone; anything below it is translated by the platform
    // code.
    if (rel.empty()) {
        return std::string(1, m_letter) + ":\\";
    }
    return Platform::ToWindows(Native(rel));
}

std::string TempTree::WinDir(const std::string &rel) const
{
    std::string w = Win(rel);
    if (w.empty() || w.back() != '\\') {
        w += '\\';
    }
    return w;
}

// Creates what stands before each "/": for "a/b/c.txt" first "a", then "a/b", while "c.txt" is
// left to the caller. A folder already there is fine.
bool TempTree::MakeParents(const std::string &rel)
{
    for (std::size_t slash = rel.find('/'); slash != std::string::npos;
         slash = rel.find('/', slash + 1)) {
        const std::string dir = Native(rel.substr(0, slash));
        if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return true;
}

bool TempTree::Dir(const std::string &rel)
{
    if (!MakeParents(rel)) {
        return false;
    }
    return ::mkdir(Native(rel).c_str(), 0755) == 0 || errno == EEXIST;
}

bool TempTree::File(const std::string &rel, const std::string &bytes)
{
    if (!MakeParents(rel)) {
        return false;
    }
    const int fd = ::open(Native(rel).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    // write may take fewer bytes than offered, so the loop goes on from where it stopped.
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(w);
    }
    return ::close(fd) == 0;
}

bool TempTree::SizedFile(const std::string &rel, int64_t size)
{
    if (!File(rel)) {
        return false;
    }
    return ::truncate(Native(rel).c_str(), static_cast<off_t>(size)) == 0;
}

bool TempTree::SetTime(const std::string &rel, int year, int month, int day, int hour, int minute,
                       int second)
{
    struct tm tm {};
    // struct tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    // The -1 below lets mktime work out whether summer time applies.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    const time_t t = ::mktime(&tm);
    struct timespec times[2];
    times[0].tv_sec = t;
    times[0].tv_nsec = 0;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, Native(rel).c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

bool TempTree::Symlink(const std::string &rel, const std::string &target)
{
    return MakeParents(rel) && ::symlink(target.c_str(), Native(rel).c_str()) == 0;
}

bool TempTree::Fifo(const std::string &rel)
{
    return MakeParents(rel) && ::mkfifo(Native(rel).c_str(), 0644) == 0;
}

bool TempTree::Socket(const std::string &rel)
{
    if (!MakeParents(rel)) {
        return false;
    }
    const std::string path = Native(rel);
    struct sockaddr_un addr {};
    // A path that fills sun_path is refused too: copy() adds no terminator, so the last zero byte
    // of the cleared array has to remain.
    if (path.size() >= sizeof(addr.sun_path)) {
        return false;
    }
    addr.sun_family = AF_UNIX;
    path.copy(addr.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // The socket file stays after the descriptor is closed.
    const bool ok = ::bind(fd, reinterpret_cast<const struct sockaddr *>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    return ok;
}

bool TempTree::UnreadableDir(const std::string &rel)
{
    return Dir(rel) && SetMode(rel, 0);
}

bool TempTree::SetMode(const std::string &rel, unsigned mode)
{
    if (::chmod(Native(rel).c_str(), mode) != 0) {
        return false;
    }
    // Noted after chmod has succeeded, so the destructor resets just what was really changed.
    m_locked.push_back(Native(rel));
    return true;
}

void TempTree::AddDrive(char letter, const std::string &nativeRoot, int type) const
{
    // Works on a copy of the current list, so drives added earlier stay. m_saved is not touched.
    std::vector<Platform::DriveInfo> drives = Platform::Drives().Drives();
    Platform::DriveInfo d;
    d.Letter = letter;
    d.Root = nativeRoot;
    d.Type = type;
    drives.push_back(d);
    Platform::SetDrives(Platform::DriveTable(drives));
}

bool TempTree::ModeBitsBind()
{
    return ::geteuid() != 0;
}
