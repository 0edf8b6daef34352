// Windows-form paths <-> native paths over a fixed drive table.
// - ToNative of a path with a known drive stays on that drive: the result
//   starts with the drive's root and holds no "." or ".." component.
// - Native -> Windows -> native gives the same path back for absolute paths
//   without ".", "..", doubled or trailing "/" and without the stand-in.
// - Windows -> native -> Windows -> native changes nothing more.
// Input: any bytes, used both as a Windows-form and as a native path.
#include "FuzzCheck.h"

#include "platform/Drives.h"
#include "platform/Paths.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace Platform;

namespace {

void installTable()
{
    std::vector<DriveInfo> drives(4);
    drives[0].Letter = 'C';
    drives[0].Root = "/";
    drives[1].Letter = 'D';
    drives[1].Root = "/media/user/USB Stick";
    drives[2].Letter = 'E';
    drives[2].Root = "/mnt/share";
    drives[2].Type = DRIVE_REMOTE;
    drives[3].Letter = 'F';
    drives[3].Root = "/media/user/USB Stick/inner";
    SetDrives(DriveTable(drives));
}

std::vector<std::string> components(const std::string &native)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i <= native.size()) {
        size_t j = native.find('/', i);
        if (j == std::string::npos) {
            j = native.size();
        }
        out.push_back(native.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

bool startsWithRoot(const std::string &native, const std::string &root)
{
    if (root == "/") {
        return !native.empty() && native[0] == '/';
    }
    return native.compare(0, root.size(), root) == 0
           && (native.size() == root.size() || native[root.size()] == '/');
}

// Absolute, no empty, "." or ".." component, no trailing "/", no stand-in.
bool isPlainNative(const std::string &p)
{
    if (p.empty() || p[0] != '/' || p.find(BackslashStandIn) != std::string::npos) {
        return false;
    }
    if (p == "/") {
        return true;
    }
    const std::vector<std::string> parts = components(p.substr(1));
    for (const std::string &c : parts) {
        if (c.empty() || c == "." || c == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool installed = (installTable(), true);
    (void)installed;
    if (size > 4096) {
        return 0;
    }
    const std::string input(reinterpret_cast<const char *>(data), size);

    // As a Windows-form path.
    const std::string native = ToNative(input);
    if (input.size() >= 2 && input[1] == ':') {
        if (const DriveInfo *drive = Drives().Find(input[0])) {
            FUZZ_CHECK(startsWithRoot(native, drive->Root));
            const std::vector<std::string> parts = components(native.substr(drive->Root.size()));
            for (const std::string &c : parts) {
                FUZZ_CHECK(c != "." && c != "..");
            }
            const std::string win = ToWindows(native);
            FUZZ_CHECK(ToNative(win) == native || ToNative(win) + "/" == native);
        }
    }
    (void)ExtractFilePath(input);
    (void)ExtractFileName(input);
    FUZZ_CHECK(ExtractFilePath(input) + ExtractFileName(input) == input);

    // As a native path.
    const std::string win = ToWindows(input);
    if (isPlainNative(input)) {
        FUZZ_CHECK(win.size() >= 3 && win[1] == ':' && win[2] == '\\');
        FUZZ_CHECK(ToNative(win) == input);
    }
    return 0;
}
