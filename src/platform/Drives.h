#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

// Windows drive types.
enum DriveType : int {
    DRIVE_UNKNOWN = 0,
    DRIVE_NO_ROOT_DIR = 1,
    DRIVE_REMOVABLE = 2,
    DRIVE_FIXED = 3,
    DRIVE_REMOTE = 4,
    DRIVE_CDROM = 5,
    DRIVE_RAMDISK = 6,
};

struct DriveInfo {
    char Letter = 'C';        // upper case
    std::string Root;         // native mount point, "/" for C:
    std::string FsType;       // "ext4", "nfs4", ...
    std::string Source;       // mount source ("/dev/sda1", "//server/share")
    int Type = DRIVE_FIXED;
    std::string Label;        // volume label, empty when none
    std::string NetworkName;  // mount source of a network share, else empty
};

class DriveTable
{
public:
    DriveTable() = default;
    explicit DriveTable(std::vector<DriveInfo> drives);

    // Builds the table from /proc/self/mountinfo text. The two look-ups are
    // seams for tests: label of a mount source device, removable flag of a
    // "MAJ:MIN" device number.
    static DriveTable FromMountInfo(
        const std::string &mountinfo,
        const std::function<std::string(const std::string &source)> &labelOf = {},
        const std::function<bool(const std::string &majMin)> &isRemovable = {});
    // The live system's table.
    static DriveTable FromSystem();
    // The label look-up of FromSystem over a folder laid out like udev's
    // /dev/disk/by-label (links named after labels, "\x20" for a blank):
    // a source device's label is the name of the link that resolves to the
    // same node. Read once, on first use; "" when none.
    static std::function<std::string(const std::string &source)>
    LabelsFrom(const std::string &byLabelDir);

    const std::vector<DriveInfo> &Drives() const { return m_drives; }
    const DriveInfo *Find(char letter) const;  // either case; nullptr if none
    // Drive whose root is the longest whole-component prefix of a native path.
    const DriveInfo *ForNativePath(const std::string &nativePath) const;
    // True when a native folder lies on a kernel file system (lists nothing)
    // or belongs to another drive's root than `letter`'s.
    bool IsForeignOrKernel(char letter, const std::string &nativePath) const;
    // True when a native path (trailing "/" ignored) is the mount point of a
    // network share. Asking such a point anything (stat) may hang on a dead
    // server, so the listing of its parent and the probes leave it alone.
    bool IsNetworkRoot(const std::string &nativePath) const;

private:
    std::vector<DriveInfo> m_drives;
    std::vector<std::string> m_kernelMounts;  // mount points of kernel file systems
    friend struct DriveTableBuilder;
};

// The table in use: built from the system on first use, or installed by a test.
const DriveTable &Drives();
void SetDrives(DriveTable table);

uint32_t GetLogicalDrives();                  // bit 0 = A:
int GetDriveKind(char letter);                // DriveType
std::string GetVolumeLabel(char letter);      // "" when none
// What names the volume of that letter in the drive list: its label, or,
// for a volume without one, its native mount point ("/mnt/data"), which is
// all that tells two such volumes apart. "" for a letter not in the table.
std::string GetVolumeName(char letter);
std::string GetNetworkName(char letter);      // "" when none

} // namespace Platform
