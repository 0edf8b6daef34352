#pragma once

#include "platform/FindArguments.h"

#include <optional>
#include <string>
#include <vector>

// The program's command line: `travilo [OPTION]... [FOLDER]`, or
// `travilo --find TEXT [OPTION]... [PATH]...` for a search without the
// window. Parsed before any window exists, so --help, --version and --find
// work without a display.
namespace Platform {

struct CommandLine {
    enum class Action { Run, Help, Version, Error, Find };
    Action action = Action::Run;
    std::string folder;    // the FOLDER argument as given (bytes), empty if none
    FindArguments find;    // for Find
    std::string output;    // help or version text (stdout), or the error (stderr)
    int exitCode = 0;      // for Help, Version and Error: 0, 0, 2
};

// args[0] is the program's name. Arguments are bytes as the system gave them,
// so a FOLDER whose name is not valid UTF-8 survives.
CommandLine ParseCommandLine(const std::vector<std::string> &args);

// Prints what a command line that ends here asks for (help and version on
// stdout, an error on stderr) and gives its exit code; nothing for one that
// runs the window or a search.
std::optional<int> AnswerCommandLine(const CommandLine &commandLine);

struct StartFolder {
    bool ok = false;
    std::string path;      // Windows form, no trailing "\" (the root is "C:")
    std::string error;     // why FOLDER cannot be the location
};

// FOLDER to a location: a Windows-form path ("D:\docs", "c:") through the
// drive table, or a native one, absolute or relative to `cwd`. "." and ".."
// are resolved by text, links are kept as named. Only an existing folder (a
// link to one counts) is taken; nothing is opened.
StartFolder ResolveStartFolder(const std::string &folder, const std::string &cwd);

// A PATH of --find: a folder (searched with its subfolders) or a single
// file, in Windows or native form as ResolveStartFolder reads FOLDER.
struct SearchPath {
    bool ok = false;
    bool folder = false;
    std::string path;      // Windows form; a folder without trailing "\" (the root is "C:")
    std::string error;     // names the PATH as given
};
SearchPath ResolveSearchPath(const std::string &path, const std::string &cwd);

// The current folder's native path ("" when it cannot be had).
std::string CurrentFolder();

} // namespace Platform
