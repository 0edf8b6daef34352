#include "platform/OwnPrograms.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <initializer_list>

// The install's two program folders, each relative to the other (the build
// gives them; a build tree never needs them, all programs are side by side).
#ifndef TRAVILO_BIN_TO_PRIVATE
#define TRAVILO_BIN_TO_PRIVATE "../lib/travilo"
#endif
#ifndef TRAVILO_PRIVATE_TO_BIN
#define TRAVILO_PRIVATE_TO_BIN "../../bin"
#endif

namespace Platform {

namespace {

bool isExecutableFile(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

std::string ProgramFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buffer)) {
        return {};
    }
    std::string path(buffer, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    path.resize(slash == 0 ? 1 : slash);
    return path == "/" ? std::string() : path;
}

std::string OwnProgram(const std::string &name)
{
    const std::string folder = ProgramFolder();
    const std::string beside = folder + "/" + name;
    for (const char *relative : {"", TRAVILO_BIN_TO_PRIVATE, TRAVILO_PRIVATE_TO_BIN}) {
        const std::string candidate =
            *relative ? folder + "/" + relative + "/" + name : beside;
        if (isExecutableFile(candidate)) {
            return candidate;
        }
    }
    return beside;
}

} // namespace Platform
