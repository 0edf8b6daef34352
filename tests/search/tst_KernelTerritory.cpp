#include "DrivesInUse.h"
#include "TempTree.h"

#include "platform/BatchReader.h"
#include "platform/DirList.h"
#include "platform/FileProbe.h"
#include "platform/FolderReader.h"
#include "platform/KernelFs.h"
#include "platform/MountInfo.h"
#include "platform/Paths.h"
#include "platform/SafeFileWriter.h"
#include "platform/Shell.h"
#include "search/MapTextfile.h"
#include "search/ContentTest.h"
#include "search/SearchEngine.h"
#include "search/SearchRun.h"

#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

using namespace Platform;

namespace {

constexpr long kTmpfsMagic = 0x01021994;

// A folder of the test's own on a tmpfs beneath the kernel's folders (/dev
// or /sys), made where this user can: in a tmpfs mounted there already
// (/dev/shm is one almost everywhere), or, for root, in one mounted for the
// test. Removed with what it holds.
class KernelTmpfs
{
public:
    explicit KernelTmpfs(const std::string &kernelRoot)
    {
        for (const MountEntry &m : ParseMountInfo(ReadMountInfo())) {
            if (m.fsType == "tmpfs" && m.mountPoint.rfind(kernelRoot + "/", 0) == 0 && Make(m.mountPoint)) {
                return;
            }
        }
        if (::geteuid() != 0) {
            m_why = "no tmpfs beneath " + kernelRoot + " that this user may write to";
            return;
        }
        std::string point = kernelRoot + "/travilo-test-XXXXXX";
        if (::mkdtemp(point.data()) && ::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=1m") == 0) {
            m_mounted = point;
            if (Make(point)) {
                return;
            }
        } else if (point.find('X') == std::string::npos) {
            ::rmdir(point.c_str());
        }
        m_why = "cannot mount a tmpfs beneath " + kernelRoot + " here";
    }
    ~KernelTmpfs()
    {
        if (!m_dir.empty()) {
            for (const char *name : {"/file.txt", "/x.txt", "/sub/inner.txt"}) {
                ::unlink((m_dir + name).c_str());
            }
            ::rmdir((m_dir + "/sub").c_str());
            ::rmdir(m_dir.c_str());
        }
        if (!m_mounted.empty()) {
            ::umount2(m_mounted.c_str(), MNT_DETACH);
            ::rmdir(m_mounted.c_str());
        }
    }
    bool Ok() const { return !m_dir.empty(); }
    const std::string &Why() const { return m_why; }
    const std::string &Dir() const { return m_dir; }   // holds file.txt and sub/inner.txt

private:
    bool Make(const std::string &point)
    {
        struct statfs sfs {};
        std::string dir = point + "/travilo-test-XXXXXX";
        if (::statfs(point.c_str(), &sfs) != 0 || sfs.f_type != kTmpfsMagic || !::mkdtemp(dir.data())) {
            return false;
        }
        m_dir = dir;
        const auto write = [](const std::string &path) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            return fd >= 0 && ::write(fd, "needle", 6) == 6 && ::close(fd) == 0;
        };
        return ::mkdir((dir + "/sub").c_str(), 0755) == 0 && write(dir + "/file.txt")
               && write(dir + "/sub/inner.txt");
    }

    std::string m_dir;
    std::string m_mounted;
    std::string m_why;
};

// Sees every open of the files and folders it watches.
class OpenWatch
{
public:
    OpenWatch() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OpenWatch()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int Add(const std::string &path) { return ::inotify_add_watch(m_fd, path.c_str(), IN_OPEN); }
    // The watches that saw an open since last asked.
    std::set<int> Opened()
    {
        std::set<int> seen;
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0) {
                return seen;
            }
            for (ssize_t pos = 0; pos < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buf + pos);
                seen.insert(e->wd);
                pos += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int m_fd;
};

std::set<std::string> Entries(const std::string &dir)
{
    std::set<std::string> names;
    if (DIR *d = ::opendir(dir.c_str())) {
        while (dirent *e = ::readdir(d)) {
            names.insert(e->d_name);
        }
        ::closedir(d);
    }
    return names;
}

} // namespace

// Everything beneath /proc, /sys and /dev, a tmpfs mounted there included,
// is the kernel's: reached through any shape of link, nothing there is
// listed, opened, read or written.
class tst_KernelTerritory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void namesThatOnlyBeginAlike_data();
    void namesThatOnlyBeginAlike();
    void contentTestOpensNothing_data();
    void contentTestOpensNothing();
    void linkedKernelFilesAreNotListed_data();
    void linkedKernelFilesAreNotListed();
    void foldersThroughLinks_data();
    void foldersThroughLinks();
    void engineListsNothing_data();
    void engineListsNothing();
    void engineOpensNoFileBoundFromThere();
    void openInFolderCrossesNoMount();
    void copyRefused_data();
    void copyRefused();
    void exportRefused_data();
    void exportRefused();

private:
    // The tmpfs folder for a row's place ("dev", "sys"); skips the row when
    // none can be had.
    const KernelTmpfs *Place(const QString &place);
    std::string Win(const std::string &rel) const { return ToWindows(m_tree->Native(rel)); }
    // A whole search for "needle" by the window-free engine on four
    // threads: the files it took.
    static int SearchAll(const std::vector<std::string> &entries)
    {
        SearchRequest request;
        request.entries = entries;
        request.threads = 4;
        request.filters.emplace();
        request.filters->sizeMode = "Include all";
        request.filters->dateMode = "Include all";
        request.filters->content = std::make_shared<const ContentTest>(std::string("needle"));
        SearchEngine engine(std::move(request));
        FolderVisit visit;
        int found = 0;
        while (engine.Take(visit, 1000) != SearchEngine::Next::Done) {
            for (const FoundEntry &e : visit.found) {
                found += e.verdict == Verdict::Accepted ? 1 : 0;
            }
        }
        return found;
    }

    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<DrivesInUse> m_drives;
    std::unique_ptr<KernelTmpfs> m_dev;
    std::unique_ptr<KernelTmpfs> m_sys;
};

void tst_KernelTerritory::initTestCase()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    // The live table: C: is "/", and the kernel's mounts are known.
    m_drives = std::make_unique<DrivesInUse>(DriveTable::FromSystem());
    m_dev = std::make_unique<KernelTmpfs>("/dev");
    m_sys = std::make_unique<KernelTmpfs>("/sys");
    TempTree &t = *m_tree;
    QVERIFY(t.File("plain.txt", "needle"));
    QVERIFY(t.Dir("out"));
    QVERIFY(t.Symlink("devlink", "/dev"));
    QVERIFY(t.Symlink("syslink", "/sys"));
    QVERIFY(t.Symlink("devlink2", "devlink"));
    QVERIFY(t.Symlink("uplink", "../../../../../../../../../../dev"));
    QVERIFY(t.Symlink("kmsg", "/proc/kmsg"));
    QVERIFY(t.Symlink("environ", "/proc/self/environ"));
    QVERIFY(t.Symlink("mem", "/proc/self/mem"));
    QVERIFY(t.Symlink("notes", "/sys/kernel/notes"));
    for (const auto &[place, tmpfs] : {std::pair{"dev", m_dev.get()}, std::pair{"sys", m_sys.get()}}) {
        if (tmpfs->Ok()) {
            const std::string p(place);
            QVERIFY(t.Symlink(p + "tmpfs", tmpfs->Dir()));
            QVERIFY(t.Symlink(p + "file.txt", tmpfs->Dir() + "/file.txt"));
            QVERIFY(t.Symlink(p + "chain.txt", p + "file.txt"));
            QVERIFY(t.Symlink(p + "new.txt", tmpfs->Dir() + "/x.txt"));   // dangling
        } else {
            qInfo("%s", tmpfs->Why().c_str());
        }
    }
}

void tst_KernelTerritory::cleanupTestCase()
{
    m_drives.reset();
    m_tree.reset();
    m_dev.reset();
    m_sys.reset();
}

const KernelTmpfs *tst_KernelTerritory::Place(const QString &place)
{
    const KernelTmpfs *tmpfs = place == "dev" ? m_dev.get() : place == "sys" ? m_sys.get() : nullptr;
    if (tmpfs && !tmpfs->Ok()) {
        return nullptr;
    }
    return tmpfs;
}

// A mount table where the root file system is also mounted beneath /dev and
// /sys (so its files are judged by their paths), and folders whose names
// only begin with the letters of a kernel folder lie on it and on disks of
// their own.
void tst_KernelTerritory::namesThatOnlyBeginAlike_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("kernel");
    QTest::newRow("/devel") << "/devel" << false;
    QTest::newRow("below /devel") << "/devel/src/main.c" << false;
    QTest::newRow("/system") << "/system/etc" << false;
    QTest::newRow("/process") << "/process/report.txt" << false;
    QTest::newRow("/dev-notes on the root") << "/dev-notes/a.txt" << false;
    QTest::newRow("/sysadmin on the root") << "/sysadmin" << false;
    QTest::newRow("/proceedings on the root") << "/proceedings/2026" << false;
    QTest::newRow("the root") << "/" << false;
    QTest::newRow("/dev") << "/dev" << true;
    QTest::newRow("below /dev") << "/dev/nodes/a" << true;
    QTest::newRow("below /sys") << "/sys/kernel/srv/x" << true;
    QTest::newRow("/proc") << "/proc" << true;
    QTest::newRow("below /proc") << "/proc/1/environ" << true;
}

void tst_KernelTerritory::namesThatOnlyBeginAlike()
{
    QFETCH(QString, path);
    QFETCH(bool, kernel);
    const std::string mountinfo =
        "21 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "22 21 0:5 / /dev rw,nosuid shared:2 - devtmpfs udev rw,size=10240k\n"
        "23 21 0:21 / /proc rw,nosuid,nodev,noexec shared:12 - proc proc rw\n"
        "24 21 0:20 / /sys rw,nosuid,nodev,noexec shared:7 - sysfs sysfs rw\n"
        "25 22 0:30 / /dev/shm rw,nosuid,nodev shared:3 - tmpfs tmpfs rw\n"
        "26 22 8:1 /srv/nodes /dev/nodes rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "27 24 8:1 /srv/sys /sys/kernel/srv rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "28 21 8:2 / /devel rw,relatime shared:20 - ext4 /dev/sda2 rw\n"
        "29 21 8:3 / /system rw,relatime shared:21 - ext4 /dev/sda3 rw\n"
        "30 21 8:4 / /process rw,relatime shared:22 - xfs /dev/sda4 rw\n";
    const MountDevices devices = KernelDevicesFromMountInfo(mountinfo);
    QCOMPARE(devices.Beneath(path.toStdString()), kernel);
    const auto has = [](const std::vector<dev_t> &list, int major, int minor) {
        return std::find(list.begin(), list.end(), makedev(major, minor)) != list.end();
    };
    // The kernel's own mounts and what lies only beneath them.
    for (const auto &[major, minor] : {std::pair{0, 5}, std::pair{0, 21}, std::pair{0, 20}, std::pair{0, 30}}) {
        QVERIFY(has(devices.kernel, major, minor));
    }
    // The root, mounted inside and outside: judged by path.
    QVERIFY(has(devices.partly, 8, 1));
    QVERIFY(!has(devices.kernel, 8, 1));
    // Disks mounted on /devel, /system and /process are no kernel's.
    for (const int minor : {2, 3, 4}) {
        QVERIFY2(!has(devices.kernel, 8, minor) && !has(devices.partly, 8, minor), std::to_string(minor).c_str());
    }
}

void tst_KernelTerritory::contentTestOpensNothing_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QByteArray>("rel");
    QTest::newRow("link to a file in a tmpfs in /dev") << "dev" << QByteArray("devfile.txt");
    QTest::newRow("link to that link (/dev)") << "dev" << QByteArray("devchain.txt");
    QTest::newRow("through a link to that tmpfs (/dev)") << "dev" << QByteArray("devtmpfs/file.txt");
    QTest::newRow("deeper through it (/dev)") << "dev" << QByteArray("devtmpfs/sub/inner.txt");
    QTest::newRow("link to a file in a tmpfs in /sys") << "sys" << QByteArray("sysfile.txt");
    QTest::newRow("link to that link (/sys)") << "sys" << QByteArray("syschain.txt");
    QTest::newRow("through a link to that tmpfs (/sys)") << "sys" << QByteArray("systmpfs/sub/inner.txt");
    QTest::newRow("kernel messages") << "" << QByteArray("kmsg");
    QTest::newRow("environment") << "" << QByteArray("environ");
    QTest::newRow("process memory") << "" << QByteArray("mem");
    QTest::newRow("sysfs file") << "" << QByteArray("notes");
}

// The content test refuses before the open: the watched file sees none.
void tst_KernelTerritory::contentTestOpensNothing()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, rel);
    const KernelTmpfs *tmpfs = Place(place);
    if (!place.isEmpty() && !tmpfs) {
        QSKIP("no tmpfs beneath the kernel's folders here (see the start of the log)");
    }
    OpenWatch watch;
    if (tmpfs) {
        QVERIFY(watch.Add(tmpfs->Dir() + "/file.txt") >= 0);
        QVERIFY(watch.Add(tmpfs->Dir() + "/sub/inner.txt") >= 0);
    }
    // "Name:" and "PATH=" stand in /proc/self's files: found only if read.
    for (const char *text : {"needle", "Name:", "PATH=", "a"}) {
        QVERIFY(!FileContainsText(Win(rel.toStdString()), text));
    }
    struct stat st {};
    QCOMPARE(OpenRegularFile(m_tree->Native(rel.toStdString()), st), -1);
    QVERIFY(watch.Opened().empty());
    // The fixture sees opens: the plain file through the same calls is.
    QVERIFY(FileContainsText(Win("plain.txt"), "needle"));
}

void tst_KernelTerritory::linkedKernelFilesAreNotListed_data()
{
    contentTestOpensNothing_data();
}

// A name-only search lists what the probes call a file: no link to the
// kernel's, as a content search could never list it either.
void tst_KernelTerritory::linkedKernelFilesAreNotListed()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, rel);
    if (!place.isEmpty() && !Place(place)) {
        QSKIP("no tmpfs beneath the kernel's folders here (see the start of the log)");
    }
    QVERIFY(!IsListableFile(Win(rel.toStdString())));
    QCOMPARE(GetFileSizeBytes(Win(rel.toStdString())), int64_t(-1));
    QVERIFY(IsListableFile(Win("plain.txt")));
}

void tst_KernelTerritory::foldersThroughLinks_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QByteArray>("rel");
    QTest::newRow("tmpfs in /dev, by link") << "dev" << QByteArray("devtmpfs");
    QTest::newRow("its subfolder") << "dev" << QByteArray("devtmpfs/sub");
    QTest::newRow("tmpfs in /sys, by link") << "sys" << QByteArray("systmpfs");
    QTest::newRow("/dev/shm through /dev") << "" << QByteArray("devlink/shm");
    QTest::newRow("link to a link") << "" << QByteArray("devlink2/shm");
    QTest::newRow("relative link up") << "" << QByteArray("uplink/shm");
    QTest::newRow("cgroups through /sys") << "" << QByteArray("syslink/fs/cgroup");
}

// The one judgement every thread of the search makes: nothing to list,
// whether the folder is resolved afresh or taken as lying below one judged.
void tst_KernelTerritory::foldersThroughLinks()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, rel);
    if (!place.isEmpty() && !Place(place)) {
        QSKIP("no tmpfs beneath the kernel's folders here (see the start of the log)");
    }
    const std::string win = Win(rel.toStdString()) + "\\";
    DirListing list(win + "*.*", faAnyFile);
    QVERIFY(!list.Found());
    const NativeFolder folder = NativeFolderOf(win);
    QVERIFY(folder.ok);
    std::string resolved;
    struct stat st {};
    // Even when told it lies where its text says (a wrong hint), the opened
    // folder's device gives it away.
    for (const std::string &below : {std::string(), folder.absolute}) {
        QCOMPARE(OpenListableFolder(Drives(), folder, below, resolved, st), -1);
    }
}

void tst_KernelTerritory::engineListsNothing_data()
{
    // "@": the test's folder in the tmpfs, reached through the link before it.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QByteArray>("rel");
    QTest::newRow("tmpfs in /dev, by link") << "dev" << QByteArray("devtmpfs");
    QTest::newRow("its subfolder") << "dev" << QByteArray("devtmpfs/sub");
    QTest::newRow("through a link to /dev") << "dev" << QByteArray("devlink@");
    QTest::newRow("through a link to that link") << "dev" << QByteArray("devlink2@");
    QTest::newRow("through a relative link up") << "dev" << QByteArray("uplink@");
    QTest::newRow("tmpfs in /sys, by link") << "sys" << QByteArray("systmpfs");
    QTest::newRow("through a link to /sys") << "sys" << QByteArray("syslink@");
}

// With the start folder reached through a link, the search's threads
// neither list the kernel's folder nor open a file in it; a second start
// folder of the test's own shows that they did open files.
void tst_KernelTerritory::engineListsNothing()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, rel);
    const KernelTmpfs *tmpfs = Place(place);
    if (!tmpfs) {
        QSKIP("no tmpfs beneath the kernel's folders here (see the start of the log)");
    }
    std::string start = rel.toStdString();
    if (start.back() == '@') {
        start.pop_back();
        start += tmpfs->Dir().substr(4);   // after "/dev" or "/sys"
    }
    QVERIFY(m_tree->File("control/c.txt", "needle"));
    OpenWatch watch;
    std::set<int> kernelSide;
    for (const char *p : {"", "/sub", "/file.txt", "/sub/inner.txt"}) {
        kernelSide.insert(watch.Add(tmpfs->Dir() + p));
    }
    QVERIFY(!kernelSide.count(-1));
    const int control = watch.Add(m_tree->Native("control/c.txt"));
    QVERIFY(control >= 0);

    const int found = SearchAll({Win(start) + "\\*.*", Win("control") + "\\*.*"});
    QCOMPARE(found, 1);
    std::set<int> seen;
    QTRY_VERIFY_WITH_TIMEOUT((seen.merge(watch.Opened()), seen.count(control) > 0), 20000);
    for (int wd : kernelSide) {
        QVERIFY2(!seen.count(wd), "opened in the kernel's territory");
    }
}

// A kernel file mounted over a user's file (a bind mount) is listed as a
// regular file of the user's folder: the search's threads judge it by what
// their look at the entry shows, before any open.
void tst_KernelTerritory::engineOpensNoFileBoundFromThere()
{
    const KernelTmpfs *tmpfs = Place("dev");
    if (!tmpfs) {
        QSKIP("no tmpfs beneath the kernel's folders here (see the start of the log)");
    }
    QVERIFY(m_tree->File("bound/b.txt", "plain"));
    QVERIFY(m_tree->File("boundcontrol/c.txt", "needle"));
    const std::string target = m_tree->Native("bound/b.txt");
    if (::mount((tmpfs->Dir() + "/file.txt").c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        QSKIP("cannot bind-mount a file here");
    }
    struct Unmount {
        std::string point;
        ~Unmount() { ::umount2(point.c_str(), MNT_DETACH); }
    } unmount{target};
    OpenWatch watch;
    const int kernelSide = watch.Add(tmpfs->Dir() + "/file.txt");
    QVERIFY(kernelSide >= 0);
    const int control = watch.Add(m_tree->Native("boundcontrol/c.txt"));
    QVERIFY(control >= 0);

    const int found = SearchAll({Win("bound") + "\\*.*", Win("boundcontrol") + "\\*.*"});
    QCOMPARE(found, 1);
    std::set<int> seen;
    QTRY_VERIFY_WITH_TIMEOUT((seen.merge(watch.Opened()), seen.count(control) > 0), 20000);
    QVERIFY2(!seen.count(kernelSide), "opened a kernel file bound into the user's folder");
    // The walk's own probe refuses it too.
    QVERIFY(!FileContainsText(Win("bound/b.txt"), "a"));
}

// The search's workers open listed files by name without a look first, alone or
// in batches: a file bound over the entry (from the kernel's territory, or
// any other) is not opened but handed back unjudged, for the look before
// the open.
void tst_KernelTerritory::openInFolderCrossesNoMount()
{
    const KernelTmpfs *tmpfs = Place("dev");
    if (!tmpfs) {
        QSKIP("no tmpfs beneath the kernel's folders here (see the start of the log)");
    }
    QVERIFY(m_tree->File("over/k.txt", "plain"));
    QVERIFY(m_tree->File("over/u.txt", "plain"));
    QVERIFY(m_tree->File("over/source.txt", "mine"));
    struct Unmount {
        std::vector<std::string> points;
        ~Unmount()
        {
            for (const std::string &p : points) {
                ::umount2(p.c_str(), MNT_DETACH);
            }
        }
    } unmount;
    const std::pair<std::string, std::string> binds[] = {
        {tmpfs->Dir() + "/file.txt", m_tree->Native("over/k.txt")},
        {m_tree->Native("over/source.txt"), m_tree->Native("over/u.txt")},
    };
    for (const auto &[from, onto] : binds) {
        if (::mount(from.c_str(), onto.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            QSKIP("cannot bind-mount a file here");
        }
        unmount.points.push_back(onto);
    }
    OpenWatch watch;
    const int kernelSide = watch.Add(tmpfs->Dir() + "/file.txt");
    QVERIFY(kernelSide >= 0);
    const int dir = ::open(m_tree->Native("over").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(dir >= 0);
    struct stat st {};
    const int kernelFd = OpenFileInFolder(dir, "k.txt", st);
    const int userFd = OpenFileInFolder(dir, "u.txt", st);
    const int plainFd = OpenFileInFolder(dir, "source.txt", st);
    // The batches of small files open alike.
    BatchReader reader;
    std::vector<long> results;
    char bufs[3][8] = {};
    if (reader.Ok()) {
        QVERIFY(reader.Add(dir, "k.txt", bufs[0], 5));
        QVERIFY(reader.Add(dir, "u.txt", bufs[1], 4));
        QVERIFY(reader.Add(dir, "source.txt", bufs[2], 4));
        reader.Run(results);
        QCOMPARE(results.size(), std::size_t(3));
        QVERIFY(results[0] < 0);
        QVERIFY(results[1] < 0);
        QCOMPARE(results[2], 4L);
    }
    ::close(dir);
    if (plainFd == kOpenUnjudged) {
        QSKIP("the system here cannot open without crossing a mount point (no openat2)");
    }
    QVERIFY(plainFd >= 0);
    ::close(plainFd);
    QCOMPARE(kernelFd, kOpenUnjudged);
    QCOMPARE(userFd, kOpenUnjudged);
    QVERIFY2(!watch.Opened().count(kernelSide), "opened a kernel file bound into the user's folder");
}

void tst_KernelTerritory::copyRefused_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QByteArray>("target");   // folder, by the tree's name for it
    QTest::newRow("into the tmpfs in /dev") << "dev" << QByteArray("=");
    QTest::newRow("through a link into it") << "dev" << QByteArray("devtmpfs");
    QTest::newRow("into its subfolder by link") << "dev" << QByteArray("devtmpfs/sub");
    QTest::newRow("into the tmpfs in /sys") << "sys" << QByteArray("=");
    QTest::newRow("through a link into it (/sys)") << "sys" << QByteArray("systmpfs");
}

// Copy file judges the folder that would hold the copy by its resolved
// path: refused, nothing created.
void tst_KernelTerritory::copyRefused()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, target);
    const KernelTmpfs *tmpfs = Place(place);
    if (!tmpfs) {
        QSKIP("no tmpfs beneath the kernel's folders here (see the start of the log)");
    }
    const std::string folder = target == "=" ? ToWindows(tmpfs->Dir()) : Win(target.toStdString());
    const auto before = Entries(tmpfs->Dir());
    const auto beforeSub = Entries(tmpfs->Dir() + "/sub");
    QVERIFY(!CopyFileNoReplace(Win("plain.txt"), folder + "\\plain.txt"));
    QCOMPARE(Entries(tmpfs->Dir()), before);
    QCOMPARE(Entries(tmpfs->Dir() + "/sub"), beforeSub);
    // The same copy into a folder of the user's is made.
    QVERIFY(CopyFileNoReplace(Win("plain.txt"), Win("out") + "\\plain.txt"));
}

void tst_KernelTerritory::exportRefused_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("a new file in the tmpfs in /dev") << "dev" << QByteArray("=/x.txt");
    QTest::newRow("replacing a file there") << "dev" << QByteArray("=/file.txt");
    QTest::newRow("through a link to its folder") << "dev" << QByteArray("devtmpfs/x.txt");
    QTest::newRow("through a dangling link into it") << "dev" << QByteArray("devnew.txt");
    QTest::newRow("through a link to a file there") << "dev" << QByteArray("devfile.txt");
    QTest::newRow("a new file in the tmpfs in /sys") << "sys" << QByteArray("=/x.txt");
    QTest::newRow("through a dangling link (/sys)") << "sys" << QByteArray("sysnew.txt");
}

// Export writes nothing there: no temporary file, no rename, the old
// content kept.
void tst_KernelTerritory::exportRefused()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, target);
    const KernelTmpfs *tmpfs = Place(place);
    if (!tmpfs) {
        QSKIP("no tmpfs beneath the kernel's folders here (see the start of the log)");
    }
    const std::string native = target.startsWith('=') ? tmpfs->Dir() + target.mid(1).toStdString()
                                                      : m_tree->Native(target.toStdString());
    const auto before = Entries(tmpfs->Dir());
    OpenWatch watch;
    const int file = watch.Add(tmpfs->Dir() + "/file.txt");
    {
        TSafeFileWriter writer(native);
        QVERIFY(!writer.Open());
        writer.Write("replaced");
        QVERIFY(!writer.Commit());
    }
    QCOMPARE(Entries(tmpfs->Dir()), before);
    QVERIFY(!watch.Opened().count(file));
    // A writer into the user's own folder works.
    TSafeFileWriter writer(m_tree->Native("out/x.txt"));
    QVERIFY(writer.Open());
    writer.Write("x");
    QVERIFY(writer.Commit());
}

QTEST_MAIN(tst_KernelTerritory)
#include "tst_KernelTerritory.moc"
