#pragma once

#include <functional>
#include <string>
#include <vector>

class QString;
class QWidget;

namespace Platform {

// file:// URL of a native path: every byte but the unreserved ones and "/"
// is percent-encoded, so any name (not UTF-8, holding "%", "#", "?") comes
// back byte for byte. What the desktop is given to open a file, and what a
// drag of a file carries.
std::string FileUrl(const std::string &nativePath);

// Opens a file (Windows-form path) with the desktop's associated program
// (xdg-open on the file's URL). Never goes through a shell command line. A
// path too long for the system to take is refused with a message box; an
// open the desktop cannot carry out (no program for the type, the launcher
// fails) is reported in a message box naming the file, once the launcher
// has said so.
void ShellOpen(const std::string &winPath);
// Tests record opens instead.
void SetShellOpenHook(std::function<void(const std::string &winPath)> hook);
// The launcher command the URL is appended to; empty: xdg-open again.
void SetShellOpenLauncher(std::vector<std::string> command);

// Shows the folder of a file (Windows-form path) in the desktop's file
// manager with the file selected: org.freedesktop.FileManager1.ShowItems
// with the file's URI over the session bus. Without a bus, or when no answer
// comes within kFileManagerWaitMs, the folder itself is opened as ShellOpen
// opens a file. Returns at once; `done` (may be empty) is told later which of
// the two it was. A file manager that answers only after the wait may show
// the folder as well.
enum class ShownBy { FileManager, FolderOpen, Nothing };
constexpr int kFileManagerWaitMs = 1000;
void ShowInFolder(const std::string &winPath, std::function<void(ShownBy)> done = {});
// Tests name the bus to ask by its address ("" is the session bus).
void SetFileManagerBus(const QString &address);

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
