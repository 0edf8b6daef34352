// DriveTable::FromMountInfo over any text, then the table's look-ups over
// paths taken from the same text. The table must stay well formed: C: is
// "/", letters ascend without gaps from D:, roots are distinct and carry no
// trailing "/", and each root (and what lies below it) maps back to its own
// drive.
#include "FuzzCheck.h"

#include "platform/Drives.h"
#include "platform/KernelFs.h"

#include <algorithm>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>

using namespace Platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char *>(data), size);
    auto labelOf = [](const std::string &source) {
        return source.size() > 3 ? source.substr(source.size() - 3) : std::string();
    };
    auto isRemovable = [](const std::string &majMin) { return !majMin.empty() && majMin[0] == '8'; };
    const DriveTable table = DriveTable::FromMountInfo(text, labelOf, isRemovable);

    const auto &drives = table.Drives();
    FUZZ_CHECK(!drives.empty() && drives.size() <= 24);
    FUZZ_CHECK(drives[0].Letter == 'C' && drives[0].Root == "/");
    std::set<std::string> roots;
    for (size_t i = 0; i < drives.size(); ++i) {
        const DriveInfo &d = drives[i];
        FUZZ_CHECK(d.Letter == char('C' + i));
        FUZZ_CHECK(!d.Root.empty() && d.Root[0] == '/');
        FUZZ_CHECK(d.Root == "/" || d.Root.back() != '/');
        FUZZ_CHECK(roots.insert(d.Root).second);
        FUZZ_CHECK(table.Find(d.Letter) == &d);
        FUZZ_CHECK(table.Find(char(d.Letter - 'A' + 'a')) == &d);
        FUZZ_CHECK(table.ForNativePath(d.Root) == &d);
        // A path below the root maps back to the drive, unless another drive
        // is mounted exactly there ("/mnt/a" and "/mnt/a/x"; "/" and a
        // mount point written "//x").
        const std::string below = d.Root + "/x";
        const DriveInfo *mountedThere = nullptr;
        for (const DriveInfo &other : drives) {
            if (other.Root == below) {
                mountedThere = &other;
            }
        }
        FUZZ_CHECK(table.ForNativePath(below) == (mountedThere ? mountedThere : &d));
        FUZZ_CHECK(!table.IsForeignOrKernel(d.Letter, d.Root));
        FUZZ_CHECK(table.IsNetworkRoot(d.Root) == (d.Type == DRIVE_REMOTE));
        FUZZ_CHECK(d.Type != DRIVE_REMOTE || d.NetworkName == d.Source);
        FUZZ_CHECK(d.Type == DRIVE_REMOTE || d.NetworkName.empty());
    }

    // The kernel's devices: wholly or partly the kernel's, never both, and
    // every one of them mounted.
    const MountDevices devices = KernelDevicesFromMountInfo(text);
    const auto has = [](const std::vector<dev_t> &v, dev_t dev) {
        return std::find(v.begin(), v.end(), dev) != v.end();
    };
    for (dev_t dev : devices.kernel) {
        FUZZ_CHECK(has(devices.all, dev) && !has(devices.partly, dev));
    }
    for (dev_t dev : devices.partly) {
        FUZZ_CHECK(has(devices.all, dev));
    }
    for (const std::string &point : devices.points) {
        FUZZ_CHECK(!point.empty() && point[0] == '/' && point != "/");
    }

    // Every blank-separated word of the input as a path to look up.
    std::istringstream words(text);
    std::string word;
    int count = 0;
    while (words >> word && count++ < 64) {
        const DriveInfo *d = table.ForNativePath(word);
        FUZZ_CHECK(d != nullptr || word[0] != '/');
        (void)table.IsForeignOrKernel('C', word);
        (void)table.IsForeignOrKernel(word[0], word);
        (void)table.IsNetworkRoot(word);
    }
    return 0;
}
