/*
 * Maps Linux mounts to Windows-style drive letters and answers questions about them. FromMountInfo
 * turns mount table text into drive records plus a separate list of kernel mount points: the root
 * becomes C:, other eligible mounts take letters from D on. The path queries of the table compare
 * text only, by whole components, and so touch no file system. Drives() builds one process-wide
 * table on first use, SetDrives replaces it, and the letter look-ups that follow them read
 * whichever table is installed.
 */
#include "platform/Drives.h"

#include "platform/FileDescriptor.h"
#include "platform/FileSystems.h"
#include "platform/KernelFs.h"
#include "platform/MountInfo.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <unistd.h>

namespace Platform {

namespace {

// udev's by-label names escape blanks and other unsafe bytes as "\xHH".
std::string unescapeHex(const std::string &s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // An escape needs all four bytes and two valid hex digits: "My\x20Disk" gives "My Disk",
        // while a cut-off "\x2" at the end is copied as it stands.
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x' && HexDigitValue(s[i + 2]) >= 0
            && HexDigitValue(s[i + 3]) >= 0) {
            out += char(HexDigitValue(s[i + 2]) * 16 + HexDigitValue(s[i + 3]));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool isUnder(const std::string &path, const char *prefix)
{
    const size_t n = std::strlen(prefix);
    // Strictly longer, so the folder itself does not count: a volume mounted right on "/mnt" is no
    // user volume, one on "/mnt/data" is.
    return path.size() > n && path.compare(0, n, prefix) == 0;
}

bool isUserVolumePoint(const std::string &mountPoint)
{
    return isUnder(mountPoint, "/media/") || isUnder(mountPoint, "/run/media/")
           || isUnder(mountPoint, "/mnt/");
}

// Length of `root` when it is a whole-component prefix of `path`, else -1.
long prefixLength(const std::string &root, const std::string &path)
{
    // "/" ends in its own separator, so the component check below would reject "/home" for it.
    if (root == "/") {
        return path.empty() || path[0] != '/' ? -1 : 1;
    }
    if (path.size() < root.size() || path.compare(0, root.size(), root) != 0) {
        return -1;
    }
    // Keeps "/mnt/a" from claiming "/mnt/ab"; "/mnt/a" and "/mnt/a/x" both pass and give 6.
    if (path.size() > root.size() && path[root.size()] != '/') {
        return -1;
    }
    return long(root.size());
}

std::string trimRoot(std::string root)
{
    // Stops at one character, so "/" survives while "/mnt/a/" becomes "/mnt/a". Roots must have
    // this form for prefixLength to find the separator after them.
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    return root;
}

std::string realPath(const std::string &path)
{
    std::unique_ptr<char, decltype(&free)> p(::realpath(path.c_str(), nullptr), &free);
    // A path that cannot be resolved is returned unchanged, so a look-up with it simply finds no
    // match.
    return p ? std::string(p.get()) : path;
}

// Labels of block devices, keyed by the resolved device node.
std::map<std::string, std::string> readLabels(std::string dir)
{
    std::map<std::string, std::string> labels;
    if (dir.empty() || dir.back() != '/') {
        dir += '/';
    }
    DIR *d = ::opendir(dir.c_str());
    if (!d) {
        return labels;
    }
    while (dirent *e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        // The key is the node behind the link, not the link, so that a mount source can be matched
        // after going through realPath too.
        labels[realPath(dir + name)] = unescapeHex(name);
    }
    ::closedir(d);
    return labels;
}

bool systemRemovable(const std::string &majMin)
{
    // Anonymous devices (major 0: tmpfs, overlay, btrfs subvolumes) have no
    // entry; a partition says nothing itself, its parent disk does.
    if (majMin.empty() || majMin.rfind("0:", 0) == 0) {
        return false;
    }
    const std::string base = "/sys/dev/block/" + majMin;
    std::string own = ReadSmallFile(base + "/removable");
    if (!own.empty()) {
        return own[0] == '1';
    }
    // The entry under /sys/dev/block is a link, and the system follows it before applying "..", so
    // this reaches the folder above the real device: for a partition, its disk.
    const std::string parent = ReadSmallFile(base + "/../removable");
    return !parent.empty() && parent[0] == '1';
}

} // namespace

// Fills the kernel mount list, which the DriveTable constructor leaves empty. A table made by that
// constructor alone therefore takes no path for a kernel one.
struct DriveTableBuilder {
    static void setMounts(DriveTable &t, std::vector<std::string> kernel)
    {
        t.m_kernelMounts = std::move(kernel);
    }
};

DriveTable::DriveTable(std::vector<DriveInfo> drives)
    : m_drives(std::move(drives))
{
    for (DriveInfo &d : m_drives) {
        d.Letter = char(std::toupper(static_cast<unsigned char>(d.Letter)));
        d.Root = trimRoot(d.Root);
    }
    // Letter order also decides ties in ForNativePath, where the first of two equal roots wins.
    std::sort(m_drives.begin(), m_drives.end(),
              [](const DriveInfo &a, const DriveInfo &b) { return a.Letter < b.Letter; });
}

DriveTable DriveTable::FromMountInfo(const std::string &mountinfo,
                                     const std::function<std::string(const std::string &)> &labelOf,
                                     const std::function<bool(const std::string &)> &isRemovable)
{
    // The last mount on a mount point is the one in sight; earlier ones on
    // the same point are hidden by it.
    std::map<std::string, MountEntry> byPoint;
    for (MountEntry &m : ParseMountInfo(mountinfo)) {
        m.mountPoint = trimRoot(m.mountPoint);
        // Later lines overwrite earlier ones. std::move is only a cast here, so the key is still
        // intact when the map copies it.
        byPoint[m.mountPoint] = std::move(m);
    }

    auto label = [&](const MountEntry &m) { return labelOf ? labelOf(m.source) : std::string(); };

    std::vector<DriveInfo> drives;
    DriveInfo c;
    c.Letter = 'C';
    c.Root = "/";
    // The root is fixed whatever its file system, and C: exists even when the text has no entry
    // for "/".
    c.Type = DRIVE_FIXED;
    if (auto it = byPoint.find("/"); it != byPoint.end()) {
        c.FsType = it->second.fsType;
        c.Source = it->second.source;
        c.Label = label(it->second);
    }
    drives.push_back(c);

    std::vector<std::string> kernel;
    char letter = 'D';
    // std::map iterates in ascending byte order of the mount point.
    for (const auto &[point, m] : byPoint) {
        // Tested before the letters run out, and the loop goes on after 'Z', so that kernel mounts
        // are still recorded once no letter is left.
        if (IsKernelMount(m)) {
            kernel.push_back(point);
            continue;
        }
        if (point == "/" || letter > 'Z') {
            continue;
        }
        // A network share gets a letter wherever it is mounted, a local volume only below the user
        // volume folders. Other local mounts, such as "/home", stay part of the drive above them.
        const bool network = IsNetworkFsName(m.fsType);
        if (!network && !isUserVolumePoint(point)) {
            continue;
        }
        DriveInfo d;
        // Letters follow the order of mount points, not of mounting: "/media/usb" and "/mnt/data"
        // become D: and E:, and a new "/media/cam" would shift both by one.
        d.Letter = letter++;
        d.Root = point;
        d.FsType = m.fsType;
        d.Source = m.source;
        if (network) {
            d.Type = DRIVE_REMOTE;
            d.NetworkName = m.source;
        } else {
            // The file system decides before the removable flag is asked, so a disc in a removable
            // drive is still a CD-ROM.
            if (m.fsType == "iso9660" || m.fsType == "udf") {
                d.Type = DRIVE_CDROM;
            } else if (m.fsType == "tmpfs" || m.fsType == "ramfs") {
                d.Type = DRIVE_RAMDISK;
            } else if (isRemovable && isRemovable(m.majMin)) {
                d.Type = DRIVE_REMOVABLE;
            } else {
                d.Type = DRIVE_FIXED;
            }
            d.Label = label(m);
        }
        drives.push_back(std::move(d));
    }

    DriveTable table(std::move(drives));
    DriveTableBuilder::setMounts(table, std::move(kernel));
    return table;
}

std::function<std::string(const std::string &)> DriveTable::LabelsFrom(const std::string &byLabelDir)
{
    // Copies of the returned function share this one result. The optional tells "not read yet"
    // from "read and empty", so a folder without labels is not read again.
    auto labels = std::make_shared<std::optional<std::map<std::string, std::string>>>();
    return [labels, byLabelDir](const std::string &source) -> std::string {
        // Only a device path can have a label; "//server/share" is no path.
        if (source.empty() || source[0] != '/' || source.rfind("//", 0) == 0) {
            return {};
        }
        if (!*labels) {
            *labels = readLabels(byLabelDir);
        }
        if ((*labels)->empty()) {
            return {};
        }
        auto it = (*labels)->find(realPath(source));
        return it == (*labels)->end() ? std::string() : it->second;
    };
}

DriveTable DriveTable::FromSystem()
{
    // Only local block devices are looked up (FromMountInfo asks no label of
    // a share) and no mount point is ever touched, so nothing here can hang
    // on a dead server.
    return FromMountInfo(ReadMountInfo(),
                         LabelsFrom("/dev/disk/by-label/"), systemRemovable);
}

const DriveInfo *DriveTable::Find(char letter) const
{
    const char up = char(std::toupper(static_cast<unsigned char>(letter)));
    for (const DriveInfo &d : m_drives) {
        if (d.Letter == up) {
            return &d;
        }
    }
    return nullptr;
}

const DriveInfo *DriveTable::ForNativePath(const std::string &nativePath) const
{
    const DriveInfo *best = nullptr;
    long bestLen = -1;
    for (const DriveInfo &d : m_drives) {
        const long len = prefixLength(d.Root, nativePath);
        // Among nested roots the longest wins: with "/" and "/mnt/data", the path "/mnt/data/x"
        // scores 1 and then 9. A relative or empty path matches no root and gives nullptr.
        if (len > bestLen) {
            best = &d;
            bestLen = len;
        }
    }
    return best;
}

bool DriveTable::IsForeignOrKernel(char letter, const std::string &nativePath) const
{
    const DriveInfo *drive = ForNativePath(nativePath);
    if (!drive) {
        return true;
    }
    // Letter 0 leaves out the comparison of drives; only the kernel check below then applies.
    if (letter != 0 && drive->Letter != char(std::toupper(static_cast<unsigned char>(letter)))) {
        return true;
    }
    // A kernel mount counts when it lies inside the path's drive: everything
    // beneath it (also a tmpfs under /sys) is the kernel's, but a drive
    // mounted deeper starts afresh.
    const long driveLen = long(drive->Root.size());
    for (const std::string &k : m_kernelMounts) {
        // For "/proc/1" on C: the root is 1 long and "/proc" 5, so the path is the kernel's.
        if (long(k.size()) > driveLen && prefixLength(k, nativePath) >= 0) {
            return true;
        }
    }
    return false;
}

bool DriveTable::IsNetworkRoot(const std::string &nativePath) const
{
    size_t len = nativePath.size();
    // Shortens the compared length instead of copying the path. Only the mount point itself
    // matches, not what lies below it.
    while (len > 1 && nativePath[len - 1] == '/') {
        --len;
    }
    for (const DriveInfo &d : m_drives) {
        if (d.Type == DRIVE_REMOTE && d.Root.size() == len
            && nativePath.compare(0, len, d.Root) == 0) {
            return true;
        }
    }
    return false;
}

namespace {

std::unique_ptr<DriveTable> &currentTable()
{
    static std::unique_ptr<DriveTable> table;
    return table;
}

} // namespace

const DriveTable &Drives()
{
    auto &t = currentTable();
    if (!t) {
        t = std::make_unique<DriveTable>(DriveTable::FromSystem());
    }
    return *t;
}

void SetDrives(DriveTable table)
{
    // Destroys the table before it, so references from Drives() and pointers from Find() must not
    // be kept across this call.
    currentTable() = std::make_unique<DriveTable>(std::move(table));
}

uint32_t GetLogicalDrives()
{
    uint32_t mask = 0;
    for (const DriveInfo &d : Drives().Drives()) {
        // Guards the shift, as a table built by hand may hold other characters. C: and D: together
        // give 0x0C.
        if (d.Letter >= 'A' && d.Letter <= 'Z') {
            mask |= 1u << (d.Letter - 'A');
        }
    }
    return mask;
}

int GetDriveKind(char letter)
{
    const DriveInfo *d = Drives().Find(letter);
    return d ? d->Type : DRIVE_NO_ROOT_DIR;
}

std::string GetVolumeLabel(char letter)
{
    const DriveInfo *d = Drives().Find(letter);
    return d ? d->Label : std::string();
}

std::string GetVolumeName(char letter)
{
    const DriveInfo *d = Drives().Find(letter);
    if (!d) {
        return std::string();
    }
    return d->Label.empty() ? d->Root : d->Label;
}

std::string GetNetworkName(char letter)
{
    const DriveInfo *d = Drives().Find(letter);
    return d ? d->NetworkName : std::string();
}

} // namespace Platform
