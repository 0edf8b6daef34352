#include "platform/Paths.h"

#include "platform/Drives.h"

#include <cstring>
#include <vector>

namespace Platform {

// U+F05C, the code point Windows' own SMB/WSL layers use for a "\" in a name.
const char *const BackslashStandIn = "\xEF\x81\x9C";

std::string NameToNative(const std::string &winName)
{
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = winName.find(BackslashStandIn); at != std::string::npos;
         at = winName.find(BackslashStandIn, from)) {
        out.append(winName, from, at - from).push_back('\\');
        from = at + std::strlen(BackslashStandIn);
    }
    if (from == 0) {
        return winName;
    }
    out.append(winName, from, std::string::npos);
    return out;
}

namespace {

constexpr size_t kStandInLen = 3;

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool startsWithStandIn(const std::string &s, size_t i)
{
    return s.compare(i, kStandInLen, BackslashStandIn) == 0;
}

// Windows-form text to native text: "\" -> "/", stand-in -> "\".
void appendNative(std::string &out, const std::string &win, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i) {
        const char c = win[i];
        if (c == '\\') {
            out += '/';
        } else if (c == '\xEF' && i + kStandInLen <= to && startsWithStandIn(win, i)) {
            out += '\\';
            i += kStandInLen - 1;
        } else {
            out += c;
        }
    }
}

} // namespace

std::string ToNative(const std::string &winPath)
{
    if (winPath.size() < 2 || winPath[1] != ':' || !isLetter(winPath[0])) {
        // No drive: relative to the current folder (or to its root when it
        // starts with "\"), separators turned round.
        std::string out;
        out.reserve(winPath.size());
        appendNative(out, winPath, 0, winPath.size());
        return out;
    }
    const DriveInfo *drive = Drives().Find(winPath[0]);
    if (!drive) {
        return {};
    }

    // Resolve ".", ".." and repeated separators by text, as Windows does, so
    // that no path can climb out of its drive's root. "/" separates as "\"
    // does on Windows: taken as part of a name, "x/.." would reach the system
    // as a step up that the text never saw.
    const bool trailingSep = winPath.size() > 2 && isSeparator(winPath.back());
    std::vector<std::pair<size_t, size_t>> parts;
    size_t i = 2;
    while (i < winPath.size()) {
        size_t j = winPath.find_first_of("\\/", i);
        if (j == std::string::npos) {
            j = winPath.size();
        }
        const size_t len = j - i;
        if (len == 0 || (len == 1 && winPath[i] == '.')) {
            // skip
        } else if (len == 2 && winPath[i] == '.' && winPath[i + 1] == '.') {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else {
            parts.emplace_back(i, j);
        }
        i = j + 1;
    }

    std::string out = drive->Root;
    out.reserve(out.size() + winPath.size());
    for (const auto &[from, to] : parts) {
        if (out.empty() || out.back() != '/') {
            out += '/';
        }
        appendNative(out, winPath, from, to);
    }
    if (trailingSep && !parts.empty()) {
        out += '/';
    }
    return out;
}

std::string ToWindows(const std::string &nativePath)
{
    std::string out;
    size_t from = 0;
    if (!nativePath.empty() && nativePath[0] == '/') {
        if (const DriveInfo *drive = Drives().ForNativePath(nativePath)) {
            out += drive->Letter;
            out += ":\\";
            from = drive->Root.size();
            while (from < nativePath.size() && nativePath[from] == '/') {
                ++from;
            }
        }
    }
    out.reserve(out.size() + nativePath.size() + 8);
    for (size_t i = from; i < nativePath.size(); ++i) {
        const char c = nativePath[i];
        if (c == '/') {
            // Repeated slashes mean one separator natively; keep it so.
            if (!out.empty() && out.back() == '\\' && i > from) {
                continue;
            }
            out += '\\';
        } else if (c == '\\') {
            out += BackslashStandIn;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace Platform

namespace {

size_t pathSplit(const std::string &path)
{
    const size_t pos = path.find_last_of("\\:");
    return pos == std::string::npos ? 0 : pos + 1;
}

} // namespace

std::string ExtractFilePath(const std::string &path)
{
    return path.substr(0, pathSplit(path));
}

std::string ExtractFileName(const std::string &path)
{
    return path.substr(pathSplit(path));
}
