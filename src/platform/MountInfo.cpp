#include "platform/MountInfo.h"

#include "platform/FileDescriptor.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <sys/sysmacros.h>

namespace Platform {

namespace {

// mountinfo escapes blank, tab, newline and "\" as "\ooo".
std::string unescapeOctal(const std::string &s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '3'
            && s[i + 2] >= '0' && s[i + 2] <= '7' && s[i + 3] >= '0' && s[i + 3] <= '7') {
            out += char(((s[i + 1] - '0') << 6) | ((s[i + 2] - '0') << 3) | (s[i + 3] - '0'));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::optional<MountEntry> parseLine(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> fields;
    std::string field;
    while (in >> field) {
        fields.push_back(field);
    }
    // id parent maj:min root mountpoint options [optional...] - fstype source superopts
    if (fields.size() < 9) {
        return std::nullopt;
    }
    auto dash = std::find(fields.begin() + 6, fields.end(), "-");
    if (dash == fields.end() || fields.end() - dash < 3) {
        return std::nullopt;
    }
    MountEntry m;
    m.majMin = fields[2];
    m.mountPoint = unescapeOctal(fields[4]);
    m.fsType = unescapeOctal(*(dash + 1));
    m.source = unescapeOctal(*(dash + 2));
    // A mount point is an absolute path; anything else is a garbled line
    // and would give a drive whose root is relative to the current folder.
    if (m.mountPoint.empty() || m.mountPoint[0] != '/') {
        return std::nullopt;
    }
    return m;
}

} // namespace

std::vector<MountEntry> ParseMountInfo(const std::string &mountinfo)
{
    std::vector<MountEntry> out;
    std::istringstream in(mountinfo);
    std::string line;
    while (std::getline(in, line)) {
        if (auto m = parseLine(line)) {
            out.push_back(std::move(*m));
        }
    }
    return out;
}

std::string ReadMountInfo()
{
    return ReadSmallFile("/proc/self/mountinfo");
}

bool ParseDeviceNumber(const std::string &majMin, dev_t &dev)
{
    unsigned major = 0;
    unsigned minor = 0;
    char tail = 0;
    if (std::sscanf(majMin.c_str(), "%u:%u%c", &major, &minor, &tail) != 2) {
        return false;
    }
    dev = makedev(major, minor);
    return true;
}

} // namespace Platform
