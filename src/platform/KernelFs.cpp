#include "platform/KernelFs.h"

#include "platform/FileSystems.h"
#include "platform/MountInfo.h"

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

struct DeviceTable {
    std::mutex mutex;
    bool loaded = false;
    MountDevices devices;
    std::vector<dev_t> askedAgain;  // unknown devices the table was re-read for

    void load()
    {
        devices = KernelDevicesFromMountInfo(ReadMountInfo());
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

bool IsKernelMount(const MountEntry &m)
{
    // The folder of device nodes is the kernel's whatever backs it: devtmpfs
    // normally, a plain tmpfs in many containers.
    return IsKernelFsName(m.fsType) || m.mountPoint == "/dev";
}

MountDevices KernelDevicesFromMountInfo(const std::string &mountinfo)
{
    MountDevices out;
    for (MountEntry &m : ParseMountInfo(mountinfo)) {
        dev_t dev = 0;
        if (!ParseDeviceNumber(m.majMin, dev)) {
            continue;
        }
        while (m.mountPoint.size() > 1 && m.mountPoint.back() == '/') {
            m.mountPoint.pop_back();
        }
        out.all.push_back(dev);
        // The root file system is C: whatever it is.
        if (IsKernelMount(m) && m.mountPoint != "/") {
            out.kernel.push_back(dev);
        }
    }
    return out;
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
