#include "search/OwnFiles.h"

#include <QFile>
#include <QStandardPaths>

#include <climits>
#include <cstdlib>
#include <memory>

namespace OwnFiles {

std::string CacheFolder()
{
    const char *xdg = std::getenv("XDG_CACHE_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char *home = std::getenv("HOME");
        base = std::string(home && home[0] == '/' ? home : "/tmp") + "/.cache";
    }
    return base + "/travilo";
}

std::string SettingsFile()
{
    // The folder QSettings takes for the user scope ($XDG_CONFIG_HOME, else
    // ~/.config), found without opening the file.
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
               .toStdString()
           + "/travilo/travilo.conf";
}

std::string Resolved(const std::string &nativePath)
{
    // The longest part that exists, resolved, and the rest as written.
    std::string head = nativePath;
    std::string tail;
    while (!head.empty()) {
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(head.c_str(), nullptr), &std::free);
        if (real) {
            std::string out(real.get());
            if (!tail.empty()) {
                out += (out == "/" ? "" : "/") + tail;
            }
            return out;
        }
        const std::size_t slash = head.rfind('/');
        if (slash == std::string::npos || slash == 0) {
            break;
        }
        tail = head.substr(slash + 1) + (tail.empty() ? "" : "/" + tail);
        head.resize(slash);
    }
    return nativePath;
}

} // namespace OwnFiles
