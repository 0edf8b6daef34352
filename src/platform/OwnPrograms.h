#pragma once

#include <string>

namespace Platform {

// The folder of the running program's own file (from /proc/self/exe, so a
// name on PATH or a symbolic link to it leads to the real place), without a
// trailing slash; empty if the kernel does not say.
std::string ProgramFolder();

// Where this program's companion `name` (travilo-window, travilo-extract) is:
// beside the running program, as in the build tree, or else where the install
// puts it, the public programs in bin/ and the window in lib/travilo/. The
// first that exists as a regular executable file; if none does, the path
// beside the running program, so an error names the expected place.
std::string OwnProgram(const std::string &name);

} // namespace Platform
