/*
 * Turns mount table text into drive letters and checks the result: which mounts get a letter,
 * which paths a letter may reach, and which device numbers are the kernel's. The text, often
 * kSample, goes to DriveTable::FromMountInfo with callbacks for labels and removability, so those
 * results don't depend on the machine; KernelDevicesFromMountInfo reads the same format and gives
 * lists of device numbers. Two live tests ask the running system instead. The expected letters
 * hang on the whole sample: a volume added to it or renamed can shift the letters in several tests
 * at once.
 */
#include "DrivesInUse.h"
#include "platform/Drives.h"
#include "platform/KernelFs.h"

#include <QtTest>

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <string>

using namespace Platform;

namespace {

// A desktop machine: root on sda1, /home on its own partition, a USB stick
// whose label holds a blank (mounted twice, as happens with bind mounts), a
// DVD, an NFS and a CIFS share, a RAM disk under /mnt, the usual kernel file
// systems, a tmpfs below /sys, and garbled lines (one with a relative mount
// point) that give no drive.
const char *const kSample =
    "22 28 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "23 28 0:22 / /sys rw,nosuid,nodev,noexec,relatime shared:2 - sysfs sysfs rw\n"
    "24 28 0:6 / /dev rw,nosuid,relatime shared:8 - devtmpfs udev rw,size=8131420k\n"
    "25 24 0:23 / /dev/pts rw,nosuid,noexec,relatime shared:9 - devpts devpts rw,gid=5\n"
    "26 24 0:24 / /dev/shm rw,nosuid,nodev shared:10 - tmpfs tmpfs rw\n"
    "28 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
    "29 23 0:26 / /sys/fs/cgroup rw,nosuid,nodev shared:4 - tmpfs tmpfs rw,mode=755\n"
    "30 29 0:27 / /sys/fs/cgroup/unified rw shared:5 - cgroup2 cgroup2 rw\n"
    "31 22 0:28 / /proc/sys/fs/binfmt_misc rw,relatime shared:13 - autofs systemd-1 rw\n"
    "35 28 8:2 / /home rw,relatime shared:30 - ext4 /dev/sda2 rw\n"
    "40 28 0:45 / /run/user/1000 rw,nosuid,nodev shared:40 - tmpfs tmpfs rw\n"
    "41 28 8:17 / /media/user/USB\\040Stick rw,nosuid,nodev shared:50 - vfat /dev/sdb1 rw\n"
    "42 28 11:0 / /media/user/DVD ro,nosuid,nodev shared:51 - iso9660 /dev/sr0 ro\n"
    "43 28 0:50 / /mnt/nas rw,relatime shared:60 - nfs4 server:/export rw,vers=4.2\n"
    "44 35 0:51 / /home/user/share rw,relatime shared:61 - cifs //server/share rw\n"
    "45 28 0:52 / /mnt/ram rw,relatime shared:62 - tmpfs tmpfs rw,size=1G\n"
    "46 28 8:17 / /media/user/USB\\040Stick rw,nosuid,nodev shared:50 - vfat /dev/sdb1 rw\n"
    "47 28 0:53 / /mnt/back\\134slash rw - ext4 /dev/sdc1 rw\n"
    "48 28 0:54 / /srv/remote rw - fuse.sshfs user@host:/data rw\n"
    "49 28 0:55 / share rw - nfs4 server:/garbled rw\n"
    "garbage line\n"
    "\n";

// Gets the source field of a mount; an empty answer means no label. The stick's label MY STICK
// differs from its folder USB Stick, so a label taken from the path would fail.
std::string labelOf(const std::string &source)
{
    static const std::map<std::string, std::string> labels{
        {"/dev/sda1", "SYSTEM"}, {"/dev/sdb1", "MY STICK"}, {"/dev/sr0", "DVD_VIDEO"}};
    auto it = labels.find(source);
    return it == labels.end() ? std::string() : it->second;
}

// Gets the major:minor field of a mount. 8:17 is the stick's /dev/sdb1. The DVD at 11:0 gets
// false, so its DRIVE_CDROM has to come from other fields of its line.
bool isRemovable(const std::string &majMin)
{
    return majMin == "8:17";
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not run by itself:
// it fills the rows, and the test of that name runs once per row.
class tst_Drives : public QObject
{
    Q_OBJECT

private slots:
    void fromMountInfo_data();
    void fromMountInfo();
    void letterCount();
    void foreignOrKernel_data();
    void foreignOrKernel();
    void queries();
    void stackedMounts();
    void labelsFromByLabelFolder();
    void liveSystemHasRoot();
    void kernelDevices_data();
    void kernelDevices();
    void liveKernelDevices();
};

// The sample is not in letter order: the CIFS share follows the DVD in the text but gets D, as
// /home/user/share sorts before /media/user/DVD. The /home partition has no row because it gets no
// letter and belongs to C.
void tst_Drives::fromMountInfo_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("network");

    // Ascending mount-point order decides the letters.
    QTest::newRow("C") << "C" << QByteArray("/") << int(DRIVE_FIXED) << QByteArray("SYSTEM")
                       << QByteArray();
    QTest::newRow("D cifs") << "D" << QByteArray("/home/user/share") << int(DRIVE_REMOTE)
                            << QByteArray() << QByteArray("//server/share");
    QTest::newRow("E dvd") << "E" << QByteArray("/media/user/DVD") << int(DRIVE_CDROM)
                           << QByteArray("DVD_VIDEO") << QByteArray();
    // The table writes this mount point as USB\040Stick. Octal 040 is 32, a blank, and has to be
    // decoded before the root is stored. The line occurs twice with the same mount point and still
    // gives one drive.
    QTest::newRow("F usb") << "F" << QByteArray("/media/user/USB Stick") << int(DRIVE_REMOVABLE)
                           << QByteArray("MY STICK") << QByteArray();
    // Octal 134 is 92, the backslash, so back\134slash decodes to a single backslash.
    QTest::newRow("G backslash") << "G" << QByteArray("/mnt/back\\slash") << int(DRIVE_FIXED)
                                 << QByteArray() << QByteArray();
    QTest::newRow("H nfs") << "H" << QByteArray("/mnt/nas") << int(DRIVE_REMOTE) << QByteArray()
                           << QByteArray("server:/export");
    QTest::newRow("I ram") << "I" << QByteArray("/mnt/ram") << int(DRIVE_RAMDISK) << QByteArray()
                           << QByteArray();
    QTest::newRow("J sshfs") << "J" << QByteArray("/srv/remote") << int(DRIVE_REMOTE)
                             << QByteArray() << QByteArray("user@host:/data");
}

void tst_Drives::fromMountInfo()
{
    QFETCH(QString, letter);
    QFETCH(QByteArray, root);
    QFETCH(int, type);
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, network);

    const DriveTable t = DriveTable::FromMountInfo(kSample, labelOf, isRemovable);
    // Checked for each row, so a surplus drive from a kernel mount, the tmpfs below /run, a
    // garbled line or the repeated stick fails even if the row's own letter is right.
    QCOMPARE(int(t.Drives().size()), 8);
    const DriveInfo *d = t.Find(letter.at(0).toLatin1());
    QVERIFY(d);
    // Both sides are pointers into t, so equality means the very same entry: the lookup ignores
    // case.
    QCOMPARE(t.Find(letter.toLower().at(0).toLatin1()), d);
    QCOMPARE(QByteArray::fromStdString(d->Root), root);
    QCOMPARE(d->Type, type);
    QCOMPARE(QByteArray::fromStdString(d->Label), label);
    QCOMPARE(QByteArray::fromStdString(d->NetworkName), network);
}

void tst_Drives::letterCount()
{
    // Letters stop at Z: 23 volumes after C:, the rest gets none.
    std::string text = "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n";
    // The padding in %02d makes text order equal number order. With a plain %d, v10 would sort
    // before v2 and Z would go to v29. The ids and minor numbers start at i + 2 because root
    // already uses 1.
    for (int i = 0; i < 30; ++i) {
        char line[128];
        std::snprintf(line, sizeof line, "%d 1 8:%d / /mnt/v%02d rw - ext4 /dev/x%d rw\n", i + 2,
                      i + 2, i, i);
        text += line;
    }
    const DriveTable t = DriveTable::FromMountInfo(text);
    // C plus D to Z makes 1 + 23 = 24. With v00 at D, the 23rd volume is v22 at Z; v23 to v29 are
    // dropped without an error.
    QCOMPARE(int(t.Drives().size()), 24);
    QCOMPARE(t.Drives().back().Letter, 'Z');
    QCOMPARE(QByteArray::fromStdString(t.Find('Z')->Root), QByteArray("/mnt/v22"));

    // An empty mount table still gives C:.
    const DriveTable empty = DriveTable::FromMountInfo("");
    QCOMPARE(int(empty.Drives().size()), 1);
    QCOMPARE(QByteArray::fromStdString(empty.Find('c')->Root), QByteArray("/"));
}

// A path is refused when it lies in the kernel's folders or on a volume that belongs to a letter
// other than the one given. With no letter there is nothing to compare, and the kernel check alone
// remains.
void tst_Drives::foreignOrKernel_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("refused");

    QTest::newRow("root") << "C" << QByteArray("/") << false;
    QTest::newRow("plain folder") << "C" << QByteArray("/usr/include") << false;
    QTest::newRow("home partition is C") << "C" << QByteArray("/home/user") << false;
    QTest::newRow("proc") << "C" << QByteArray("/proc") << true;
    QTest::newRow("inside proc") << "C" << QByteArray("/proc/self/fd") << true;
    // /processes starts with the same five characters as /proc, so a match has to end at a slash
    // or at the end of the path.
    QTest::newRow("prefix is not a component") << "C" << QByteArray("/processes") << false;
    QTest::newRow("tmpfs below sysfs") << "C" << QByteArray("/sys/fs/cgroup/x") << true;
    QTest::newRow("dev") << "C" << QByteArray("/dev") << true;
    QTest::newRow("tmpfs below devtmpfs") << "C" << QByteArray("/dev/shm") << true;
    QTest::newRow("parent of volumes") << "C" << QByteArray("/media/user") << false;
    QTest::newRow("volume through C") << "C" << QByteArray("/media/user/USB Stick/dir") << true;
    QTest::newRow("volume through its letter") << "F" << QByteArray("/media/user/USB Stick/dir")
                                               << false;
    QTest::newRow("volume root through its letter") << "f" << QByteArray("/media/user/USB Stick")
                                                    << false;
    QTest::newRow("share through C") << "C" << QByteArray("/home/user/share") << true;
    QTest::newRow("C through a volume letter") << "F" << QByteArray("/usr") << true;
    QTest::newRow("relative check, no letter") << "" << QByteArray("/proc/1") << true;
    QTest::newRow("no letter, ordinary") << "" << QByteArray("/media/user/DVD/x") << false;
}

void tst_Drives::foreignOrKernel()
{
    QFETCH(QString, letter);
    QFETCH(QByteArray, path);
    QFETCH(bool, refused);
    const DriveTable t = DriveTable::FromMountInfo(kSample, labelOf, isRemovable);
    // at(0) needs a non-empty string, so an empty column becomes '\0', which stands for no letter.
    const char l = letter.isEmpty() ? '\0' : letter.at(0).toLatin1();
    QCOMPARE(t.IsForeignOrKernel(l, path.toStdString()), refused);
}

void tst_Drives::queries()
{
    // The free functions below take no table. This object hands them the sample one, so it has to
    // exist before the first query.
    const DrivesInUse drives(DriveTable::FromMountInfo(kSample, labelOf, isRemovable));
    // C..J
    QCOMPARE(GetLogicalDrives(), uint32_t(0xFF) << 2);
    QCOMPARE(GetDriveKind('c'), int(DRIVE_FIXED));
    QCOMPARE(GetDriveKind('F'), int(DRIVE_REMOVABLE));
    QCOMPARE(GetDriveKind('A'), int(DRIVE_NO_ROOT_DIR));
    QCOMPARE(GetDriveKind('Z'), int(DRIVE_NO_ROOT_DIR));
    QCOMPARE(GetVolumeLabel('f'), std::string("MY STICK"));
    QCOMPARE(GetVolumeLabel('A'), std::string());
    // A volume without a label is named by its mount point.
    QCOMPARE(GetVolumeName('f'), std::string("MY STICK"));
    QCOMPARE(GetVolumeName('I'), std::string("/mnt/ram"));
    QCOMPARE(GetVolumeName('g'), std::string("/mnt/back\\slash"));
    QCOMPARE(GetVolumeName('A'), std::string());
    QCOMPARE(GetNetworkName('H'), std::string("server:/export"));
    QCOMPARE(GetNetworkName('C'), std::string());
}

void tst_Drives::stackedMounts()
{
    // An automount point not yet triggered is the kernel's: no letter, and
    // listing it would trigger the mount.
    const std::string root = "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n";
    const std::string autofs = "2 1 0:40 / /mnt/auto rw - autofs systemd-1 rw\n";
    const DriveTable idle = DriveTable::FromMountInfo(root + autofs);
    QCOMPARE(int(idle.Drives().size()), 1);
    QVERIFY(idle.IsForeignOrKernel('C', "/mnt/auto"));
    QVERIFY(idle.IsForeignOrKernel('C', "/mnt/auto/x"));

    // Once the share is mounted over it, the top mount counts.
    const DriveTable live = DriveTable::FromMountInfo(
        root + autofs + "3 2 0:41 / /mnt/auto rw - nfs4 nas:/vol rw\n");
    // Two lines now name /mnt/auto, autofs first and nfs4 after it. The later one wins, so the
    // path refused above now has the letter D.
    QCOMPARE(int(live.Drives().size()), 2);
    QCOMPARE(live.Find('D')->Type, int(DRIVE_REMOTE));
    QCOMPARE(live.Find('D')->NetworkName, std::string("nas:/vol"));
    QVERIFY(!live.IsForeignOrKernel('D', "/mnt/auto/x"));
    // A trailing slash makes no difference, but the path has to be the share's own root: neither a
    // folder inside it nor its parent counts.
    QVERIFY(live.IsNetworkRoot("/mnt/auto/"));
    QVERIFY(!live.IsNetworkRoot("/mnt/auto/x"));
    QVERIFY(!live.IsNetworkRoot("/mnt"));
}

void tst_Drives::labelsFromByLabelFolder()
{
    // A fake /dev: two partitions, a mapper link to one of them, and a
    // by-label folder whose names escape blanks and slashes as udev does.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const std::string root = tmp.path().toStdString();
    QVERIFY(QDir(tmp.path()).mkpath("by-label"));
    QVERIFY(QDir(tmp.path()).mkpath("mapper"));
    // Plain empty files serve as devices, since the lookup goes by where the links lead. No link
    // points to sdc1, so it has no label.
    for (const char *dev : {"/sdb1", "/dm-0", "/sdc1"}) {
        QFile f(QString::fromStdString(root + dev));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(::symlink("../dm-0", (root + "/mapper/crypt").c_str()) == 0);
    // The doubled backslash puts the four characters \x20 into the link's name. 0x20 is a blank
    // and 0x2f a slash; a file name can't hold a slash, so the label a/b needs the escape.
    QVERIFY(::symlink("../sdb1", (root + "/by-label/MY\\x20STICK").c_str()) == 0);
    QVERIFY(::symlink("../dm-0", (root + "/by-label/a\\x2fb").c_str()) == 0);

    const auto labelOf = DriveTable::LabelsFrom(root + "/by-label");
    QCOMPARE(labelOf(root + "/sdb1"), std::string("MY STICK"));
    // The source may itself be a link. mapper/crypt and by-label/a\x2fb share no name and meet
    // only at dm-0, so both have to be followed before they are compared.
    QCOMPARE(labelOf(root + "/mapper/crypt"), std::string("a/b"));
    QCOMPARE(labelOf(root + "/sdc1"), std::string());
    QCOMPARE(labelOf("//server/share"), std::string());
    QCOMPARE(labelOf("server:/export"), std::string());
    QCOMPARE(labelOf(""), std::string());

    // Wired through the mount table.
    const std::string info = "1 0 8:1 / / rw - ext4 " + root + "/sdc1 rw\n"
                             "2 1 8:17 / /media/u/S rw - vfat " + root + "/sdb1 rw\n";
    const DriveTable t = DriveTable::FromMountInfo(info, labelOf);
    QCOMPARE(t.Find('D')->Label, std::string("MY STICK"));
    QCOMPARE(t.Find('C')->Label, std::string());

    // A missing folder gives no labels and no error.
    QCOMPARE(DriveTable::LabelsFrom(root + "/nothere")(root + "/sdb1"), std::string());
}

void tst_Drives::liveSystemHasRoot()
{
    // Whatever the machine mounts, C: is "/" and fixed, and the letters are
    // consecutive from C:.
    const DriveTable t = DriveTable::FromSystem();
    QVERIFY(!t.Drives().empty());
    QCOMPARE(t.Drives().front().Letter, 'C');
    QCOMPARE(t.Drives().front().Root, std::string("/"));
    QCOMPARE(t.Drives().front().Type, int(DRIVE_FIXED));
    char expect = 'C';
    for (const DriveInfo &d : t.Drives()) {
        QCOMPARE(d.Letter, expect++);
    }
    QVERIFY(t.IsForeignOrKernel('C', "/proc/self"));
}

void tst_Drives::kernelDevices_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("majMin");
    QTest::addColumn<bool>("kernel");

    const QByteArray sample(kSample);
    QTest::newRow("proc") << sample << "0:21" << true;
    QTest::newRow("sysfs") << sample << "0:22" << true;
    QTest::newRow("devtmpfs") << sample << "0:6" << true;
    QTest::newRow("devpts") << sample << "0:23" << true;
    QTest::newRow("cgroup2") << sample << "0:27" << true;
    QTest::newRow("autofs") << sample << "0:28" << true;
    QTest::newRow("root") << sample << "8:1" << false;
    // Whatever is mounted beneath the kernel's folders is the kernel's too.
    QTest::newRow("tmpfs in /dev") << sample << "0:24" << true;
    QTest::newRow("tmpfs in /sys") << sample << "0:26" << true;
    QTest::newRow("RAM disk") << sample << "0:52" << false;
    QTest::newRow("share") << sample << "0:50" << false;
    QTest::newRow("unknown") << sample << "0:99" << false;
    // Containers often put a plain tmpfs on /dev: it still holds the
    // device nodes.
    const QByteArray container("1 0 0:40 / / rw - overlay overlay rw\n"
                               "2 1 0:41 / /dev rw,nosuid - tmpfs tmpfs rw,size=65536k\n"
                               "3 2 0:42 / /dev/shm rw - tmpfs shm rw\n");
    QTest::newRow("tmpfs on /dev") << container << "0:41" << true;
    QTest::newRow("overlay root") << container << "0:40" << false;
    QTest::newRow("shm") << container << "0:42" << true;
    // A device mounted both there and elsewhere (a bind mount) is judged by
    // the path, not by the device; a kernel file system is the kernel's
    // wherever it is mounted.
    const QByteArray binds("1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                           "2 1 0:6 / /dev rw - devtmpfs udev rw\n"
                           "3 2 8:1 /var/log /dev/log-bind rw - ext4 /dev/sda1 rw\n"
                           "4 1 0:30 / /mnt/shared rw - tmpfs tmpfs rw\n"
                           "5 2 0:30 / /dev/shm rw - tmpfs tmpfs rw\n"
                           "6 1 0:20 / /home/me/proc rw - proc proc rw\n");
    // 8:1 is mounted at / and at /dev/log-bind. Listing it as the kernel's would claim every file
    // on the root volume.
    QTest::newRow("root bound into /dev") << binds << "8:1" << false;
    QTest::newRow("tmpfs in /dev and /mnt") << binds << "0:30" << false;
    QTest::newRow("proc mounted anywhere") << binds << "0:20" << true;
    // Whatever "/" is, it is C:.
    QTest::newRow("root never") << QByteArray("1 0 0:5 / / rw - proc proc rw\n") << "0:5"
                                << false;
}

void tst_Drives::kernelDevices()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, majMin);
    QFETCH(bool, kernel);
    // The result has three lists: kernel for devices settled by number alone, partly for those
    // that need the path as well, and all for the devices the table names.
    const MountDevices devices = KernelDevicesFromMountInfo(info.toStdString());
    const QStringList parts = majMin.split(':');
    // makedev packs the two numbers into the dev_t form that stat() reports: "0:24" becomes major
    // 0, minor 24.
    const dev_t dev = makedev(parts[0].toUInt(), parts[1].toUInt());
    const auto has = [dev](const std::vector<dev_t> &v) {
        return std::find(v.begin(), v.end(), dev) != v.end();
    };
    QCOMPARE(has(devices.kernel), kernel);
    // 0:99 occurs in none of the tables. Its absence from this list tells an unknown device from a
    // known one that isn't the kernel's.
    QCOMPARE(has(devices.all), majMin != "0:99");
    // Only the bound devices are left to the path to decide.
    const QByteArray tag(QTest::currentDataTag());
    // The expected answer is picked by the row's tag, so renaming either of these two rows needs
    // the same change here.
    QCOMPARE(has(devices.partly), tag == "root bound into /dev" || tag == "tmpfs in /dev and /mnt");
}

void tst_Drives::liveKernelDevices()
{
    struct stat st {};
    // /proc/self is a link that stat() follows, so st_dev is the device of proc itself.
    QVERIFY(::stat("/proc/self", &st) == 0);
    QVERIFY(IsKernelDevice(st.st_dev));
    QVERIFY(::stat("/dev", &st) == 0);
    QVERIFY(IsKernelDevice(st.st_dev));
    QVERIFY(::stat("/", &st) == 0);
    QVERIFY(!IsKernelDevice(st.st_dev));

    const int proc = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    QVERIFY(proc >= 0);
    QVERIFY(IsKernelTerritory(proc));
    ::close(proc);
    const int dev = ::open("/dev", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(dev >= 0);
    QVERIFY(IsKernelTerritory(dev));
    ::close(dev);
    QTemporaryFile file;
    // open() creates the file, and handle() gives a usable descriptor only after that. The
    // temporary folder has to lie outside the kernel's folders for the answer to be no.
    QVERIFY(file.open());
    QVERIFY(!IsKernelTerritory(file.handle()));
    // st still holds the result for "/". The overload taking a stat needs the one that belongs to
    // the descriptor passed with it.
    QVERIFY(::fstat(file.handle(), &st) == 0);
    QVERIFY(!IsKernelTerritory(file.handle(), st));
    // Asked again for the same device, still no.
    QVERIFY(!IsKernelTerritory(file.handle(), st));
}

// Makes a main() that runs without a display. The .moc file below holds the meta-object code that
// Q_OBJECT calls for; as the class is declared in a .cpp file, that code has to be included here,
// after the class.
QTEST_GUILESS_MAIN(tst_Drives)
#include "tst_Drives.moc"
