#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// The kernel's table of mounts as /proc/self/mountinfo gives it. Both the
// drive table (Drives.h) and the kernel devices (KernelFs.h) are made from
// it; this is the one place that reads and parses it.
namespace Platform {

struct MountEntry {
    std::string majMin;       // the device, "maj:min"
    std::string mountPoint;   // absolute, unescaped, as written (a trailing "/" kept)
    std::string fsType;       // "ext4", "nfs4", ...
    std::string source;       // "/dev/sda1", "//server/share", ...
};

// The mounts of mountinfo text in the order given; garbled lines (too few
// fields, no "-", a relative mount point) are left out.
std::vector<MountEntry> ParseMountInfo(const std::string &mountinfo);

// The live process's mountinfo text; empty when it cannot be read.
std::string ReadMountInfo();

// "maj:min" as a device number; false when it is none.
bool ParseDeviceNumber(const std::string &majMin, dev_t &dev);

} // namespace Platform
