#pragma once

#include "platform/FileSystems.h"
#include "platform/MountInfo.h"

#include <string>
#include <sys/types.h>
#include <vector>

struct stat;

// The kernel's territory: everything beneath the kernel's mounts (/proc,
// /sys, /dev and the like), whatever is mounted there too (a tmpfs on
// /dev/shm or /sys/fs/cgroup), and a kernel file system wherever it is
// mounted. Reading some of its entries has side effects (/proc/kmsg consumes
// the kernel's messages) or never ends, and writing there changes the
// system: nothing of the program lists, opens, reads or writes there.
//
// This is the one place that judges it. Every file and folder is judged by
// its device first (one look-up in a table made from the mount table); a
// device mounted both inside the territory and outside it (a bind mount) is
// judged by the path as the system resolves it, and an opened one by its
// file system's type too (devtmpfs shows tmpfs's magic number, so the type
// alone cannot tell it from an ordinary RAM disk; its device can).
namespace Platform {

// A device mounted only in the kernel's territory, or holding a kernel file
// system. The table is read on first use and again when a device it does not
// know turns up (a later mount). Thread-safe.
bool IsKernelDevice(dev_t dev);

// A resolved native path (no links, no "." or "..") beneath a kernel mount.
bool IsKernelPath(const std::string &resolvedPath);

// Something not opened, reached by nativePath (links followed) with st its
// stat: judged before it is ever opened. The path is resolved only for a
// device that cannot tell.
bool IsKernelTerritory(const std::string &nativePath, const struct stat &st);

// An open descriptor (also O_PATH), st its fstat: by device and by its file
// system's type. Checks each device fully only once in a row per thread.
bool IsKernelTerritory(int fd, const struct stat &st);
// The same, asking fstat itself; true when the descriptor cannot be asked.
bool IsKernelTerritory(int fd);

// A mount whose files are the kernel's: a kernel file system (FileSystems.h),
// or whatever is mounted on /dev. Its mount point may end in "/".
bool IsKernelMount(const MountEntry &m);

// A device mounted with a network file system (FileSystems.h): a share of
// another machine, whose server may be dead. The same table as
// IsKernelDevice.
bool IsNetworkDevice(dev_t dev);

// The parser behind the device table, over /proc/self/mountinfo text.
struct MountDevices {
    std::vector<dev_t> kernel;          // see IsKernelDevice
    std::vector<dev_t> partly;          // mounted both in the territory and outside it
    std::vector<dev_t> all;             // every mounted device
    std::vector<dev_t> network;         // mounted with a network file system
    std::vector<std::string> points;    // mount points of the kernel mounts

    // A resolved path at or beneath one of the points, by whole components
    // ("/devel" lies beneath no "/dev").
    bool Beneath(const std::string &resolvedPath) const;
};
MountDevices KernelDevicesFromMountInfo(const std::string &mountinfo);

} // namespace Platform
