/*
 * Checks the conversion between drive-letter paths and native paths in both directions, and the
 * splitting of a drive-letter path into folder and name. A slot ending in _data fills a table of
 * rows, and the slot of the same name without the ending runs once per row. The conversions read
 * the drive table installed through SetDrives, which is shared state, so init() sets it before a
 * row runs. Rows hold raw bytes rather than QString, so names that are not valid UTF-8 are
 * compared unchanged.
 */
#include "platform/Drives.h"
#include "platform/Paths.h"

#include <QtTest>

#include <string>

using namespace Platform;

namespace {

// A std::string so that it can be joined to literals with +. In the drive-letter form it marks a
// backslash that belongs to a name, since a plain one there separates folders.
const std::string SI = BackslashStandIn;

// The roots are nested on purpose: F lies inside D, and D, E and F all lie inside C. A native path
// can therefore match several drives, which the toWindows rows rely on.
DriveTable sampleTable()
{
    std::vector<DriveInfo> drives(4);
    drives[0].Letter = 'C';
    drives[0].Root = "/";
    drives[1].Letter = 'D';
    drives[1].Root = "/media/user/USB Stick";
    drives[2].Letter = 'e';            // stored upper case
    drives[2].Root = "/mnt/ram/";      // trailing "/" dropped
    drives[3].Letter = 'F';
    drives[3].Root = "/media/user/USB Stick/inner";
    return DriveTable(drives);
}

} // namespace

class tst_Paths : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, not just once per test function, so no row depends
    // on a table left by another.
    void init() { SetDrives(sampleTable()); }

    void toNative_data();
    void toNative();
    void toWindows_data();
    void toWindows();
    void roundTrip_data();
    void roundTrip();
    void split_data();
    void split();
    void nameToNative_data();
    void nameToNative();
};

// A folder's native form and a name's give what the whole path gives: the
// command line builds its paths so, one drive look-up per folder.
void tst_Paths::nameToNative_data()
{
    QTest::addColumn<QByteArray>("name");
    const QByteArray s(BackslashStandIn);
    QTest::newRow("plain") << QByteArray("a.txt");
    QTest::newRow("stand-in inside") << QByteArray("a" + s + "b.txt");
    QTest::newRow("stand-in first and last") << QByteArray(s + "x" + s);
    QTest::newRow("two in a row") << QByteArray("x" + s + s + "y");
    QTest::newRow("stray bytes") << QByteArray("bad\xff\xfe.txt");
    QTest::newRow("stand-in alone") << s;
}

void tst_Paths::nameToNative()
{
    QFETCH(QByteArray, name);
    // The folder is below the drive's root because its native form then keeps the trailing slash
    // and a name can be appended directly. "D:\" alone converts to a root without a slash, and the
    // name would run into it.
    const std::string folder = "D:\\x\\";
    QCOMPARE(QByteArray::fromStdString(ToNative(folder) + NameToNative(name.toStdString())),
             QByteArray::fromStdString(ToNative(folder + name.toStdString())));
}

void tst_Paths::toNative_data()
{
    QTest::addColumn<QByteArray>("win");
    QTest::addColumn<QByteArray>("native");

    QTest::newRow("root") << QByteArray("C:\\") << QByteArray("/");
    QTest::newRow("bare drive") << QByteArray("C:") << QByteArray("/");
    QTest::newRow("lower case letter") << QByteArray("c:\\") << QByteArray("/");
    QTest::newRow("file") << QByteArray("C:\\dir\\a.txt") << QByteArray("/dir/a.txt");
    QTest::newRow("folder with trailing sep") << QByteArray("c:\\Dir\\") << QByteArray("/Dir/");
    // There is no current folder per drive: a path without a separator after the colon counts from
    // the drive's root.
    QTest::newRow("drive-relative") << QByteArray("C:dir") << QByteArray("/dir");
    // A drive's root comes out without a trailing slash even though the input ends in a separator,
    // unlike an ordinary folder such as "c:\Dir\", which keeps its own.
    QTest::newRow("other drive root") << QByteArray("D:\\") << QByteArray("/media/user/USB Stick");
    QTest::newRow("other drive bare") << QByteArray("d:") << QByteArray("/media/user/USB Stick");
    QTest::newRow("other drive path") << QByteArray("d:\\x\\y.txt")
                                      << QByteArray("/media/user/USB Stick/x/y.txt");
    QTest::newRow("letter stored lower") << QByteArray("E:\\a") << QByteArray("/mnt/ram/a");
    // An unknown drive gives an empty string, the same result as empty input, so callers can't
    // tell the two apart by the result.
    QTest::newRow("unknown letter") << QByteArray("Q:\\x") << QByteArray("");
    QTest::newRow("relative") << QByteArray("dir\\a.txt") << QByteArray("dir/a.txt");
    QTest::newRow("bare name") << QByteArray("a.txt") << QByteArray("a.txt");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("doubled sep") << QByteArray("C:\\a\\\\b") << QByteArray("/a/b");
    QTest::newRow("dot") << QByteArray("C:\\a\\.\\b") << QByteArray("/a/b");
    QTest::newRow("dotdot") << QByteArray("C:\\a\\b\\..\\c") << QByteArray("/a/c");
    // Steps up stop at the drive's root. Followed literally from /media/user/USB Stick, the two
    // would reach /media/x, outside the drive.
    QTest::newRow("dotdot stays in drive") << QByteArray("D:\\..\\..\\x")
                                           << QByteArray("/media/user/USB Stick/x");
    QTest::newRow("dotdot to root") << QByteArray("C:\\a\\..\\") << QByteArray("/");
    QTest::newRow("stand-in") << QByteArray(("C:\\back" + SI + "slash.txt").c_str())
                              << QByteArray("/back\\slash.txt");
    QTest::newRow("stand-in relative") << QByteArray(("a" + SI + "b").c_str())
                                       << QByteArray("a\\b");
    QTest::newRow("non-UTF-8 bytes kept") << QByteArray("C:\\x\xff\xfe.txt")
                                          << QByteArray("/x\xff\xfe.txt");
    // Only a component that is exactly "." or ".." is a step; other dots are part of the name.
    QTest::newRow("dots in names") << QByteArray("C:\\...\\a..b") << QByteArray("/.../a..b");
    QTest::newRow("slash separates") << QByteArray("C:\\a/b") << QByteArray("/a/b");
    QTest::newRow("slashes only") << QByteArray("C:/a/b/") << QByteArray("/a/b/");
    QTest::newRow("slash after drive") << QByteArray("d:/") << QByteArray("/media/user/USB Stick");
    QTest::newRow("trailing slash") << QByteArray("C:\\dir/") << QByteArray("/dir/");
    QTest::newRow("slash dotdot") << QByteArray("C:\\tmp/../dev") << QByteArray("/dev");
    QTest::newRow("slash dotdot stays in drive")
        << QByteArray("D:\\x/../../../../..\\etc") << QByteArray("/media/user/USB Stick/etc");
    // The first two ".." remove b and a, the later ones find nothing left to remove, and the empty
    // component between the doubled slashes is dropped, leaving c under the root.
    QTest::newRow("mixed dotdot") << QByteArray("E:\\a/b\\../../..//..\\c")
                                  << QByteArray("/mnt/ram/c");
    QTest::newRow("slash dot") << QByteArray("C:\\a/./b") << QByteArray("/a/b");
    QTest::newRow("slash dotdot to root") << QByteArray("F:\\x/..") << QByteArray("/media/user/USB Stick/inner");
    QTest::newRow("dotdot with a slash is a step") << QByteArray("C:\\a\\b/..\\c")
                                                   << QByteArray("/a/c");
}

void tst_Paths::toNative()
{
    QFETCH(QByteArray, win);
    QFETCH(QByteArray, native);
    QCOMPARE(QByteArray::fromStdString(ToNative(win.toStdString())), native);
}

void tst_Paths::toWindows_data()
{
    QTest::addColumn<QByteArray>("native");
    QTest::addColumn<QByteArray>("win");

    QTest::newRow("root") << QByteArray("/") << QByteArray("C:\\");
    QTest::newRow("file") << QByteArray("/dir/a.txt") << QByteArray("C:\\dir\\a.txt");
    QTest::newRow("trailing slash") << QByteArray("/dir/") << QByteArray("C:\\dir\\");
    QTest::newRow("drive root") << QByteArray("/media/user/USB Stick") << QByteArray("D:\\");
    QTest::newRow("drive root slash") << QByteArray("/media/user/USB Stick/") << QByteArray("D:\\");
    QTest::newRow("in drive") << QByteArray("/media/user/USB Stick/x/y")
                              << QByteArray("D:\\x\\y");
    // A root must match up to a component boundary. "USB Sticks" merely starts with D's root text,
    // so the path falls to C.
    QTest::newRow("prefix is not a component") << QByteArray("/media/user/USB Sticks/x")
                                               << QByteArray("C:\\media\\user\\USB Sticks\\x");
    // The roots of C, D and F all contain this path; the longest one decides, giving F:\z and not
    // D:\inner\z.
    QTest::newRow("longest root wins") << QByteArray("/media/user/USB Stick/inner/z")
                                       << QByteArray("F:\\z");
    QTest::newRow("parent of a root") << QByteArray("/media/user") << QByteArray("C:\\media\\user");
    // E's root was given as "/mnt/ram/", so this matches only if the trailing slash is dropped
    // when the table is built.
    QTest::newRow("ram") << QByteArray("/mnt/ram/a") << QByteArray("E:\\a");
    QTest::newRow("doubled slash") << QByteArray("/a//b") << QByteArray("C:\\a\\b");
    QTest::newRow("backslash in name") << QByteArray("/dir/back\\slash")
                                       << QByteArray(("C:\\dir\\back" + SI + "slash").c_str());
    QTest::newRow("relative") << QByteArray("rel/x") << QByteArray("rel\\x");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("non-UTF-8") << QByteArray("/\xff/\xc3") << QByteArray("C:\\\xff\\\xc3");
}

void tst_Paths::toWindows()
{
    QFETCH(QByteArray, native);
    QFETCH(QByteArray, win);
    QCOMPARE(QByteArray::fromStdString(ToWindows(native.toStdString())), win);
}

// Rows must already be in normal form. "/a//b" would come back as "/a/b", and a drive's root with
// a trailing slash would lose it.
void tst_Paths::roundTrip_data()
{
    QTest::addColumn<QByteArray>("native");
    QTest::newRow("plain") << QByteArray("/usr/include/stdio.h");
    // The last backslash belongs to the name c and must not come back as a trailing separator.
    QTest::newRow("backslashes") << QByteArray("/a\\b/\\c\\");
    QTest::newRow("other drive") << QByteArray("/media/user/USB Stick/a b/c");
    QTest::newRow("invalid UTF-8") << QByteArray("/x/\x80\xff.bin");
}

void tst_Paths::roundTrip()
{
    QFETCH(QByteArray, native);
    const std::string n = native.toStdString();
    QCOMPARE(ToNative(ToWindows(n)), n);
}

// The folder part keeps its final backslash or colon, so in these rows folder plus name gives the
// path back unchanged.
void tst_Paths::split_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("full") << QByteArray("C:\\dir\\a.txt") << QByteArray("C:\\dir\\")
                          << QByteArray("a.txt");
    QTest::newRow("folder") << QByteArray("C:\\dir\\") << QByteArray("C:\\dir\\") << QByteArray("");
    QTest::newRow("drive only") << QByteArray("C:") << QByteArray("C:") << QByteArray("");
    QTest::newRow("drive and name") << QByteArray("C:a.txt") << QByteArray("C:")
                                    << QByteArray("a.txt");
    QTest::newRow("folder look-up") << QByteArray("C:\\dir") << QByteArray("C:\\")
                                    << QByteArray("dir");
    QTest::newRow("bare mask") << QByteArray("*.txt") << QByteArray("") << QByteArray("*.txt");
    QTest::newRow("relative") << QByteArray("sub\\x\\*.t") << QByteArray("sub\\x\\")
                              << QByteArray("*.t");
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << QByteArray("");
    // Splitting differs from ToNative here: that one treats "/" as a separator too, while this
    // keeps "a/b" as one name.
    QTest::newRow("slash is no separator") << QByteArray("a/b") << QByteArray("")
                                           << QByteArray("a/b");
}

void tst_Paths::split()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, name);
    QCOMPARE(QByteArray::fromStdString(ExtractFilePath(path.toStdString())), folder);
    QCOMPARE(QByteArray::fromStdString(ExtractFileName(path.toStdString())), name);
}

// Runs without a GUI application object, so no display is needed.
QTEST_GUILESS_MAIN(tst_Paths)
#include "tst_Paths.moc"
