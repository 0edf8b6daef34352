#pragma once

#include <string>
#include <sys/types.h>

// The two kinds of file system the program treats apart, each known both by
// the type name the mount table gives and by the magic number statfs gives.
namespace Platform {

// Kernel file systems (proc, sysfs, devtmpfs, devpts, cgroup, debugfs, ...)
// hold no user files: reading some of their entries has side effects
// (/proc/kmsg consumes the kernel's messages) or never ends. devtmpfs shows
// tmpfs's magic number, so its magic alone says nothing (KernelFs.h).
bool IsKernelFsName(const std::string &fsType);
bool IsKernelFsType(long fType);

// File systems whose files belong to another machine: asking them anything
// may hang on a dead server.
bool IsNetworkFsName(const std::string &fsType);
bool IsNetworkFsType(long fType);

// The type (statfs's magic number) of the file system an open descriptor
// lies on, dev the device its fstat gave. A walk opens folder after folder
// on one device: asked once per device in a row per thread. -1 when the
// system cannot tell.
long FileSystemTypeOf(int fd, dev_t dev);

// Whether the file system of the folder open at fd (dev its device) sets a
// folder's times from the kernel's clock on every change of its entries, so
// that unchanged times (read after the clock's tick moved on) tell unchanged
// entries. Local file systems do; network shares and FAT's two-second steps
// need not.
bool FolderTimesTellChanges(int fd, dev_t dev);

} // namespace Platform
