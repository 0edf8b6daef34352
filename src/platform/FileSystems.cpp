/*
 * Tells kernel and network file systems from the rest by looking up a type name or a statfs magic
 * number in two constant tables, and says whether a folder's times reveal changes to its entries.
 * The four Is functions differ only in the table and the column they search. FileSystemTypeOf gets
 * the magic number from an open descriptor and keeps the last answer per thread;
 * FolderTimesTellChanges decides on that number.
 */
#include "platform/FileSystems.h"

#include <cstring>
#include <linux/magic.h>
#include <sys/vfs.h>

namespace Platform {

namespace {

// A type name, its statfs magic number, or both: 0 and nullptr stand for
// "not known by this".
struct FsKind {
    const char *name;
    unsigned long magic;
};

constexpr FsKind kKernelFileSystems[] = {
    {"proc", PROC_SUPER_MAGIC},
    {"sysfs", SYSFS_MAGIC},
    {"devtmpfs", 0},   // tmpfs's magic: told by its device instead
    {"devpts", DEVPTS_SUPER_MAGIC},
    {"cgroup", CGROUP_SUPER_MAGIC},
    {"cgroup2", CGROUP2_SUPER_MAGIC},
    {"debugfs", DEBUGFS_MAGIC},
    {"tracefs", TRACEFS_MAGIC},
    {"securityfs", SECURITYFS_MAGIC},
    {"pstore", PSTOREFS_MAGIC},
    {"bpf", BPF_FS_MAGIC},
    {"mqueue", 0x19800202},
    {"hugetlbfs", HUGETLBFS_MAGIC},
    {"fusectl", 0x65735543},
    {"configfs", 0x62656570},
    {"binfmt_misc", BINFMTFS_MAGIC},
    {"autofs", AUTOFS_SUPER_MAGIC},
    {"efivarfs", EFIVARFS_MAGIC},
    {"rpc_pipefs", 0x67596969},
    {"nsfs", NSFS_MAGIC},
    {"selinuxfs", SELINUX_MAGIC},
    {"smackfs", SMACK_MAGIC},
};

// By name: the shares that get a drive letter wherever they are mounted. By
// magic: what the search never enters. FUSE's one magic number covers
// every FUSE file system, local ones included.
constexpr FsKind kNetworkFileSystems[] = {
    {"nfs", NFS_SUPER_MAGIC},
    {"nfs4", NFS_SUPER_MAGIC},
    {"cifs", 0xFF534D42},
    {"smb3", 0xFE534D42},
    {"smbfs", SMB_SUPER_MAGIC},
    {"fuse.sshfs", 0x65735546},
    {"sshfs", 0x65735546},
    {"ncpfs", NCP_SUPER_MAGIC},
    {"afs", AFS_FS_MAGIC},
    {nullptr, 0x5346414F},   // OpenAFS
    {"ceph", 0x00C36400},
    {"glusterfs", 0},
    {"fuse.glusterfs", 0x65735546},
    {"davfs", 0},
    {"fuse.davfs2", 0x65735546},
    {"fuse.rclone", 0x65735546},
    {"fuse.s3fs", 0x65735546},
    {"fuse.gvfsd-fuse", 0x65735546},
    {"fuse.curlftpfs", 0x65735546},
    {"fuse.smbnetfs", 0x65735546},
    {nullptr, CODA_SUPER_MAGIC},
    {nullptr, V9FS_MAGIC},
    {nullptr, 0x013111A8},   // ibrix
    {nullptr, 0x47504653},   // gpfs
    {nullptr, 0x0BD00BD0},   // lustre
};

template <size_t N>
bool hasName(const FsKind (&table)[N], const std::string &name)
{
    for (const FsKind &k : table) {
        // The null test must come first: rows known only by magic have no name, and comparing a
        // std::string with a null pointer is undefined.
        if (k.name && name == k.name) {
            return true;
        }
    }
    return false;
}

template <size_t N>
bool hasMagic(const FsKind (&table)[N], long fType)
{
    // Where long has 32 bits, a magic such as 0xFF534D42 arrives negative; the cast gives back the
    // unsigned value the table holds.
    const auto magic = static_cast<unsigned long>(fType);
    for (const FsKind &k : table) {
        // Rows with magic 0 are known by name only and must not match a file system that reports
        // 0.
        if (k.magic != 0 && k.magic == magic) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsKernelFsName(const std::string &fsType)
{
    return hasName(kKernelFileSystems, fsType);
}

bool IsKernelFsType(long fType)
{
    return hasMagic(kKernelFileSystems, fType);
}

bool IsNetworkFsName(const std::string &fsType)
{
    return hasName(kNetworkFileSystems, fsType);
}

bool IsNetworkFsType(long fType)
{
    return hasMagic(kNetworkFileSystems, fType);
}

long FileSystemTypeOf(int fd, dev_t dev)
{
    thread_local dev_t lastDev = 0;
    thread_local long lastType = -1;
    // On a hit fd is not looked at, so dev must really be the device of fd. A lastType of -1 means
    // nothing is remembered yet.
    if (lastType != -1 && dev == lastDev) {
        return lastType;
    }
    struct statfs sfs {};
    if (::fstatfs(fd, &sfs) != 0) {
        // A failure leaves the remembered pair alone, so the next call for this device asks the
        // system again.
        return -1;
    }
    lastDev = dev;
    lastType = long(sfs.f_type);
    return lastType;
}

bool FolderTimesTellChanges(int fd, dev_t dev)
{
    // A failed query gives -1, which the cast turns into the largest unsigned long; that matches
    // no case, so an unknown file system counts as not telling.
    switch (static_cast<unsigned long>(FileSystemTypeOf(fd, dev))) {
    case EXT4_SUPER_MAGIC: // also ext2/ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace Platform
