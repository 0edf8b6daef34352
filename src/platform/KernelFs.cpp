/*
 * Judges whether a device, path or descriptor belongs to the kernel, from a table built out of the
 * mount table and shared by all threads. KernelDevicesFromMountInfo turns the mount text into
 * lists of devices and mount points, and kindOf looks a device up in them, reading the text again
 * for an unknown one. The IsKernelTerritory overloads ask kindOf first and resolve a path only
 * when the device is mounted on both sides. When a query they depend on fails, they answer true.
 */
#include "platform/KernelFs.h"

#include "platform/FileSystems.h"
#include "platform/MountInfo.h"
#include "platform/NativeAt.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace Platform {

namespace {

// The members are used only with mutex held; load does not lock by itself, so its caller must.
struct DeviceTable {
    std::mutex mutex;
    bool loaded = false;
    MountDevices devices;
    std::vector<dev_t> askedAgain;  // unknown devices the table was re-read for

    // Sorts each device list because contains searches by halves. askedAgain survives a reload, or
    // the devices noted there would cause another read each time.
    void load()
    {
        devices = KernelDevicesFromMountInfo(ReadMountInfo());
        std::sort(devices.kernel.begin(), devices.kernel.end());
        std::sort(devices.partly.begin(), devices.partly.end());
        std::sort(devices.all.begin(), devices.all.end());
        std::sort(devices.network.begin(), devices.network.end());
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

// `path` is `point` or lies beneath it (whole components).
bool isBeneath(const std::string &path, const std::string &point)
{
    if (path.size() < point.size() || path.compare(0, point.size(), point) != 0) {
        return false;
    }
    return path.size() == point.size() || path[point.size()] == '/' || point == "/";
}

enum class DeviceKind { Other, Kernel, Partly, Network };

// The kind of a device, loading the table on first use. A device in several lists gets the first
// match in the order kernel, partly, network, so a network share mounted only beneath /dev is
// Kernel.
DeviceKind kindOf(dev_t dev)
{
    DeviceTable &t = deviceTable();
    const std::lock_guard<std::mutex> lock(t.mutex);
    if (!t.loaded) {
        t.load();
    }
    const auto known = [&t](dev_t d) {
        return contains(t.devices.kernel, d) ? DeviceKind::Kernel
               : contains(t.devices.partly, d)  ? DeviceKind::Partly
               : contains(t.devices.network, d) ? DeviceKind::Network
                                                 : DeviceKind::Other;
    };
    const DeviceKind kind = known(dev);
    // Other alone is ambiguous: it is final only if the table lists the device or a re-read has
    // already failed to find it.
    if (kind != DeviceKind::Other || contains(t.devices.all, dev) || contains(t.askedAgain, dev)) {
        return kind;
    }
    // Mounted since the table was read, or a device the table never names
    // (btrfs subvolumes): read it again, once per such device.
    t.load();
    if (!contains(t.devices.all, dev)) {
        // Inserted at its sorted place, as contains relies on the order here too.
        t.askedAgain.insert(std::upper_bound(t.askedAgain.begin(), t.askedAgain.end(), dev), dev);
    }
    return known(dev);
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
    std::vector<MountEntry> mounts = ParseMountInfo(mountinfo);
    MountDevices out;
    for (MountEntry &m : mounts) {
        // isBeneath expects a "/" in the path right after the point; with "/proc/" as the point,
        // "/proc/kmsg" would have a "k" there and fail.
        while (m.mountPoint.size() > 1 && m.mountPoint.back() == '/') {
            m.mountPoint.pop_back();
        }
        // The root file system is C: whatever it is.
        if (IsKernelMount(m) && m.mountPoint != "/") {
            out.points.push_back(m.mountPoint);
        }
    }
    // What all mounts of one device add up to. A tmpfs seen only on /dev/shm is inside and becomes
    // kernel; bound to /mnt/shm as well, it is also outside and becomes partly.
    struct Seen {
        bool kernelType = false;
        bool inside = false;
        bool outside = false;
    };
    std::vector<std::pair<dev_t, Seen>> devices;
    // A second pass, because a mount can be placed only once every kernel mount point is known.
    for (const MountEntry &m : mounts) {
        dev_t dev = 0;
        if (!ParseDeviceNumber(m.majMin, dev)) {
            continue;
        }
        auto it = std::find_if(devices.begin(), devices.end(),
                               [dev](const auto &d) { return d.first == dev; });
        if (IsNetworkFsName(m.fsType) && std::find(out.network.begin(), out.network.end(), dev) == out.network.end()) {
            out.network.push_back(dev);
        }
        if (it == devices.end()) {
            out.all.push_back(dev);
            devices.emplace_back(dev, Seen());
            // emplace_back may move the elements, which invalidates the iterator, so it is taken
            // anew.
            it = devices.end() - 1;
        }
        const bool inside = m.mountPoint != "/"
                            && std::any_of(out.points.begin(), out.points.end(),
                                           [&m](const std::string &p) { return isBeneath(m.mountPoint, p); });
        // Requiring inside keeps a root file system with a kernel type name from counting here,
        // since "/" is never inside.
        it->second.kernelType |= inside && IsKernelFsName(m.fsType);
        it->second.inside |= inside;
        it->second.outside |= !inside;
    }
    for (const auto &[dev, seen] : devices) {
        if (seen.kernelType || (seen.inside && !seen.outside)) {
            out.kernel.push_back(dev);
        } else if (seen.inside) {
            out.partly.push_back(dev);
        }
    }
    return out;
}

bool MountDevices::Beneath(const std::string &resolvedPath) const
{
    return std::any_of(points.begin(), points.end(),
                       [&resolvedPath](const std::string &p) { return isBeneath(resolvedPath, p); });
}

bool IsKernelDevice(dev_t dev)
{
    return kindOf(dev) == DeviceKind::Kernel;
}

bool IsNetworkDevice(dev_t dev)
{
    return kindOf(dev) == DeviceKind::Network;
}

// Takes the table as it stands and does not look for later mounts. It locks the same non-recursive
// mutex as kindOf, so it must not be called with that lock held.
bool IsKernelPath(const std::string &resolvedPath)
{
    DeviceTable &t = deviceTable();
    const std::lock_guard<std::mutex> lock(t.mutex);
    if (!t.loaded) {
        t.load();
    }
    return t.devices.Beneath(resolvedPath);
}

bool IsKernelTerritory(const std::string &nativePath, const struct stat &st)
{
    switch (kindOf(st.st_dev)) {
    case DeviceKind::Kernel:
        return true;
    case DeviceKind::Other:
    case DeviceKind::Network:
        return false;
    case DeviceKind::Partly:
        break;
    }
    // realpath allocates its result with malloc, hence the deleter free. It returns null when the
    // path cannot be resolved.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(nativePath.c_str(), nullptr),
                                                         &std::free);
    // Unsure is refused.
    return !resolved || IsKernelPath(resolved.get());
}

bool IsKernelTerritory(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return true;
    }
    return IsKernelTerritory(fd, st);
}

bool IsKernelTerritory(int fd, const struct stat &st)
{
    // Files are opened folder after folder on the same device: one full
    // check per device in a row is enough.
    thread_local dev_t lastGood = 0;
    // Needed beside lastGood because 0 could itself be a device number.
    thread_local bool haveLastGood = false;
    if (haveLastGood && st.st_dev == lastGood) {
        return false;
    }
    struct statfs sfs {};
    // The type is asked before the table, so a file system with a known kernel magic is refused
    // whatever the mount table says.
    if (::fstatfs(fd, &sfs) != 0 || IsKernelFsType(sfs.f_type)) {
        return true;
    }
    switch (kindOf(st.st_dev)) {
    case DeviceKind::Kernel:
        return true;
    case DeviceKind::Partly: {
        const std::string resolved = ResolvedPathOf(fd);
        // Returns without remembering the device: another descriptor on it may lie on the other
        // side, so each one is judged by its own path.
        return resolved.empty() || IsKernelPath(resolved);
    }
    case DeviceKind::Other:
    case DeviceKind::Network:
        break;
    }
    // Reached only for Other and Network, where the answer holds for the whole device.
    lastGood = st.st_dev;
    haveLastGood = true;
    return false;
}

} // namespace Platform
