#pragma once

#include "platform/FileSystems.h"
#include "platform/MountInfo.h"

#include <string>
#include <sys/types.h>
#include <vector>

struct stat;

// Kernel file systems (proc, sysfs, devtmpfs, devpts, cgroup, debugfs, ...)
// hold no user files: reading some of their entries has side effects
// (/proc/kmsg consumes the kernel's messages) or never ends. Nothing of the
// program lists or reads them.
namespace Platform {

// A device number that the mount table gives to a kernel file system, or to
// whatever is mounted on /dev. devtmpfs reports tmpfs's magic number, so the
// type alone cannot tell it from an ordinary RAM disk; its device can. The
// table is read on first use and again when a device it does not know turns
// up (a later mount). Thread-safe.
bool IsKernelDevice(dev_t dev);

// An open descriptor (also O_PATH) on a kernel file system, by its statfs
// type or by its device. True as well when the descriptor cannot be asked.
bool IsKernelFileSystem(int fd);
// The same with an fstat of fd already at hand; checks each device fully
// only once in a row per thread.
bool IsKernelFileSystem(int fd, const struct stat &st);

// A mount whose files are the kernel's: a kernel file system (FileSystems.h),
// or whatever is mounted on /dev. Its mount point may end in "/".
bool IsKernelMount(const MountEntry &m);

// The parser behind IsKernelDevice: device numbers ("maj:min" as dev_t) of
// the kernel mounts in /proc/self/mountinfo text, and of every mount at all.
struct MountDevices {
    std::vector<dev_t> kernel;
    std::vector<dev_t> all;
};
MountDevices KernelDevicesFromMountInfo(const std::string &mountinfo);

} // namespace Platform
