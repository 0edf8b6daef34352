#pragma once

#include <functional>
#include <string>

class QWidget;

namespace Platform {

// file:// URL of a native path: every byte but the unreserved ones and "/"
// is percent-encoded, so any name (not UTF-8, holding "%", "#", "?") comes
// back byte for byte. What the desktop is given to open a file, and what a
// drag of a file carries.
std::string FileUrl(const std::string &nativePath);

// Opens a file (Windows-form path) with the desktop's associated program.
// Never goes through a shell command line. The result is not reported; a
// path too long for the system to take is refused with a message box.
void ShellOpen(const std::string &winPath);
// Tests record opens instead.
void SetShellOpenHook(std::function<void(const std::string &winPath)> hook);

// Copies one regular file to the Windows-form target path (paths of any
// length; never into the kernel's territory, KernelFs.h). If the target
// exists, the copy takes a free new name in that folder ("a (2).txt", ...),
// created exclusively; nothing is ever replaced. On failure no partial file is
// left and false is returned.
bool CopyFileNoReplace(const std::string &winSource, const std::string &winTarget);

// Qt's folder dialog titled "Folder"; the chosen folder in Windows form, or ""
// when cancelled.
std::string BrowseForFolder(QWidget *owner);
// Tests answer the picker instead of a person.
void SetBrowseForFolderHook(std::function<std::string()> hook);

} // namespace Platform
