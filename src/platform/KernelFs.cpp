#include "platform/KernelFs.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace Platform {

namespace {

std::string readMountInfo()
{
    const int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return {};
    }
    std::string out;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0 || out.size() > (16u << 20)) {
            break;
        }
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return out;
}

struct DeviceTable {
    std::mutex mutex;
    bool loaded = false;
    MountDevices devices;
    std::vector<dev_t> askedAgain;  // unknown devices the table was re-read for

    void load()
    {
        devices = KernelDevicesFromMountInfo(readMountInfo());
        std::sort(devices.kernel.begin(), devices.kernel.end());
        std::sort(devices.all.begin(), devices.all.end());
        loaded = true;
    }
};

DeviceTable &deviceTable()
{
    static DeviceTable table;
    return table;
}

bool contains(const std::vector<dev_t> &sorted, dev_t dev)
{
    return std::binary_search(sorted.begin(), sorted.end(), dev);
}

} // namespace

bool IsKernelFsType(long fType)
{
    switch (static_cast<unsigned long>(fType)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case PSTOREFS_MAGIC:
    case BPF_FS_MAGIC:
    case 0x19800202: // mqueue
    case HUGETLBFS_MAGIC:
    case 0x65735543: // fusectl
    case 0x62656570: // configfs
    case BINFMTFS_MAGIC:
    case AUTOFS_SUPER_MAGIC:
    case EFIVARFS_MAGIC:
    case 0x67596969: // rpc_pipefs
    case NSFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
        return true;
    default:
        return false;
    }
}

bool IsKernelDevice(dev_t dev)
{
    DeviceTable &t = deviceTable();
    const std::lock_guard<std::mutex> lock(t.mutex);
    if (!t.loaded) {
        t.load();
    }
    if (contains(t.devices.kernel, dev)) {
        return true;
    }
    if (contains(t.devices.all, dev) || contains(t.askedAgain, dev)) {
        return false;
    }
    // Mounted since the table was read, or a device the table never names
    // (btrfs subvolumes): read it again, once per such device.
    t.load();
    if (!contains(t.devices.all, dev)) {
        t.askedAgain.insert(std::upper_bound(t.askedAgain.begin(), t.askedAgain.end(), dev), dev);
    }
    return contains(t.devices.kernel, dev);
}

bool IsKernelFileSystem(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return true;
    }
    return IsKernelFileSystem(fd, st);
}

bool IsKernelFileSystem(int fd, const struct stat &st)
{
    // Files are opened folder after folder on the same device: one full
    // check per device in a row is enough.
    thread_local dev_t lastGood = 0;
    thread_local bool haveLastGood = false;
    if (haveLastGood && st.st_dev == lastGood) {
        return false;
    }
    struct statfs sfs {};
    if (::fstatfs(fd, &sfs) != 0 || IsKernelFsType(sfs.f_type) || IsKernelDevice(st.st_dev)) {
        return true;
    }
    lastGood = st.st_dev;
    haveLastGood = true;
    return false;
}

} // namespace Platform
