/*
 * Checks how folders are listed, looked up and opened under Windows-style paths, by running the
 * platform code on real files. initTestCase builds one tree, reached as T:\, that most tests
 * share; a few build a tree of their own on another letter or put a different drive table in use
 * for the length of one test. The listing tests go through list(), and names() and byName() turn
 * its records into a form that is easy to compare. Qt Test runs the slots in the order they are
 * declared and calls a slot once for each row of its "_data" partner. What one test leaves in the
 * shared tree is therefore seen by the tests after it.
 */
#include "platform/DirList.h"
#include "platform/Drives.h"
#include "platform/FileProbe.h"
#include "platform/NativeAt.h"
#include "platform/Paths.h"

#include "DrivesInUse.h"
#include "OpenWatch.h"
#include "TempTree.h"
#include "TestFiles.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// Held as a std::string so that it can be joined to plain literals on both sides. A "\" inside a
// file's name would read as a separator in a Windows path, so a listing shows this text in its
// place: the file back\slash.txt comes out as "back" + SI + "slash.txt".
const std::string SI = BackslashStandIn;
// The bytes FF and FE cannot occur in valid UTF-8, so this name shows whether names travel as raw
// bytes. The "." after \xfe also ends the hex escape; a hex digit there would be read as part of
// it.
const std::string kBadName = "bad\xff\xfe.txt";

// Everything a listing gives, by name, in order.
std::vector<TSearchRec> list(const std::string &pattern, int attrMask = faAnyFile,
                             DirListing::Detail detail = DirListing::Detail::Full)
{
    // push_back stores a copy of each record, so the result stays usable after the listing object
    // is gone.
    std::vector<TSearchRec> out;
    // A new listing already stands on its first match, so Found() is asked before the first
    // Advance(). Nothing found means the body is not entered and the result is empty.
    for (DirListing l(pattern, attrMask, detail); l.Found(); l.Advance()) {
        out.push_back(l.Rec());
    }
    return out;
}

// Order and duplicates are kept, so comparing the result with a list of names also checks the
// sorting.
std::vector<std::string> names(const std::vector<TSearchRec> &recs)
{
    std::vector<std::string> out;
    for (const TSearchRec &r : recs) {
        out.push_back(r.Name);
    }
    return out;
}

// For tests that look at single entries. Sorting is lost here and a name that came twice would
// show once. Using at() on the result for a name that was not listed throws, while find() lets a
// test report the name.
std::map<std::string, TSearchRec> byName(const std::vector<TSearchRec> &recs)
{
    std::map<std::string, TSearchRec> out;
    for (const TSearchRec &r : recs) {
        out[r.Name] = r;
    }
    return out;
}

// C: over `cRoot` and D: over `dRoot`.
DriveTable TwoDrives(const std::string &cRoot, const std::string &dRoot, int dType = DRIVE_FIXED)
{
    // C: keeps the default type of DriveInfo; dType applies to D: alone. Callers pass a dRoot that
    // lies inside cRoot, which is how the tests get one drive nested in another.
    std::vector<DriveInfo> drives(2);
    drives[0].Letter = 'C';
    drives[0].Root = cRoot;
    drives[1].Letter = 'D';
    drives[1].Root = dRoot;
    drives[1].Type = dType;
    return DriveTable(drives);
}

} // namespace

// A slot and its "_data" partner are matched by name, so they have to be renamed together. A test
// that puts entries into the shared tree either removes them at its end or uses names that the
// later tests do not count, such as "auto" and "kept".
class tst_DirList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void matchesMask_data();
    void matchesMask();

    void attributes_data();
    void attributes();
    void sizeAndTime();
    void orderAndDots();
    void masks_data();
    void masks();
    void attrMaskExcludes();
    void folderLookUp();
    void dirsOnly();
    void listsNothing_data();
    void listsNothing();
    void unreadableFolder();
    void drivesAreDisjoint();
    void networkMountPointsAreNotAsked();
    void kernelFileSystems();
    void resolvedBeforeDecided_data();
    void resolvedBeforeDecided();
    void linksStayOnTheirDrive();
    void linkToAnAutomountPoint();
    void listingsThroughLinks_data();
    void listingsThroughLinks();
    void longPathWithDoubledSeparators_data();
    void longPathWithDoubledSeparators();
    void closesEverything();
    void deepWalkHoldsNoDescriptors();
    void statRegularFile_data();
    void statRegularFile();
    void openRegularFile_data();
    void openRegularFile();
    void openFileInFolder_data();
    void openFileInFolder();
    void nativeAtLongPaths();
    void folderChangedWithItsTimeSetBackIsReadAgain();

private:
    // A pointer, because the tree is to exist from initTestCase to cleanupTestCase and not as long
    // as the test object.
    std::unique_ptr<TempTree> m_tree;
};

void tst_DirList::initTestCase()
{
    m_tree = std::make_unique<TempTree>('T');
    TempTree &t = *m_tree;
    // A failed QVERIFY returns from the function at once, and Qt Test runs no test after a failed
    // initTestCase, so the tests can take each entry below as present.
    QVERIFY(t.IsValid());
    QVERIFY(t.File("a.txt", "hello"));
    // A fixed time, which sizeAndTime and statRegularFile compare exactly. The other files keep
    // the time of their creation.
    QVERIFY(t.SetTime("a.txt", 2001, 2, 3, 4, 5, 6));
    QVERIFY(t.File("B.TXT", "x"));
    QVERIFY(t.File(".hidden", ""));
    QVERIFY(t.Dir("sub"));
    QVERIFY(t.File("sub/inner.txt", "i"));
    QVERIFY(t.Dir(".hdir"));
    QVERIFY(t.Symlink("linkdir", "sub"));
    QVERIFY(t.Symlink("linkfile", "a.txt"));
    // A link to itself: following it fails with an error instead of ending anywhere.
    QVERIFY(t.Symlink("loop", "loop"));
    QVERIFY(t.Symlink("dangling", "nowhere"));
    QVERIFY(t.Fifo("fifo"));
    QVERIFY(t.Socket("sock"));
    QVERIFY(t.File("readonly.txt", "r"));
    QVERIFY(t.SetMode("readonly.txt", 0444));
    // The C++ escape makes a single "\" in the name on disk, an ordinary character for the file
    // system.
    QVERIFY(t.File("back\\slash.txt", "b"));
    QVERIFY(t.File(kBadName, "z"));
    QVERIFY(t.File("[x].txt", ""));
    // 5 * 2^30 = 5368709120 bytes, more than 32 bits hold. The cast comes before the shift because
    // 5 << 30 would overflow an int.
    QVERIFY(t.SizedFile("big.bin", int64_t(5) << 30));
    QVERIFY(t.Dir("Ünïcode"));
    QVERIFY(t.Symlink("proclink", "/proc"));
    QVERIFY(t.Symlink("devlink", "/dev"));
    QVERIFY(t.Symlink("devlink2", "devlink"));
    QVERIFY(t.Symlink("sysblock", "/sys/block"));
    // A ".." at "/" stays at "/", so surplus steps do no harm: the link reaches /dev as long as
    // the tree lies no deeper than the number of steps.
    QVERIFY(t.Symlink("uplink", "../../../../../../../../../../dev"));
    // This link and the next two lead to files that the kernel makes up on reading. Their mode
    // says "regular file", so looking at the type alone would not keep openRegularFile from
    // opening them.
    QVERIFY(t.Symlink("procstatus", "/proc/self/status"));
    QVERIFY(t.Symlink("kmsg", "/proc/kmsg"));
    QVERIFY(t.Symlink("sysfile", "/sys/kernel/uevent_seqnum"));
}

void tst_DirList::cleanupTestCase()
{
    m_tree.reset();
}

void tst_DirList::matchesMask_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<bool>("match");

    QTest::newRow("ext") << QByteArray("a.txt") << QByteArray("*.txt") << true;
    QTest::newRow("ext upper name") << QByteArray("A.TXT") << QByteArray("*.txt") << true;
    QTest::newRow("ext upper mask") << QByteArray("a.txt") << QByteArray("*.TXT") << true;
    QTest::newRow("ext not last") << QByteArray("a.txt.bak") << QByteArray("*.txt") << false;
    QTest::newRow("ext prefix") << QByteArray("a.txts") << QByteArray("*.txt") << false;
    // "Makefile" has no dot and still matches: "*.*" stands for every name, as on Windows, and
    // does not ask for a literal ".".
    QTest::newRow("star-dot-star no dot") << QByteArray("Makefile") << QByteArray("*.*") << true;
    QTest::newRow("star-dot-star dot") << QByteArray(".bashrc") << QByteArray("*.*") << true;
    QTest::newRow("star") << QByteArray("x") << QByteArray("*") << true;
    QTest::newRow("star matches empty run") << QByteArray("ab") << QByteArray("a*b") << true;
    QTest::newRow("question") << QByteArray("abc") << QByteArray("a?c") << true;
    QTest::newRow("question needs one") << QByteArray("ac") << QByteArray("a?c") << false;
    QTest::newRow("question not two") << QByteArray("abbc") << QByteArray("a?c") << false;
    QTest::newRow("inner star") << QByteArray("abc") << QByteArray("*b*") << true;
    QTest::newRow("inner star miss") << QByteArray("abc") << QByteArray("*d*") << false;
    // The first tries fail: "ss" at index 2 breaks off at the second letter, "sis" at index 3 at
    // the third, "ss" at index 5 again at the second. The match is "sip" at index 6, so the
    // matcher has to go back and try later places for the star.
    QTest::newRow("backtrack") << QByteArray("mississippi") << QByteArray("*sip*") << true;
    QTest::newRow("backtrack 2") << QByteArray("aaa") << QByteArray("a*a*a") << true;
    // The mask needs three separate "a", the name has two.
    QTest::newRow("backtrack short") << QByteArray("aa") << QByteArray("a*a*a") << false;
    QTest::newRow("trailing stars") << QByteArray("abc") << QByteArray("abc**") << true;
    // The name ends in "b" and the mask in "c", so nothing can match. A matcher that tried each
    // way of sharing the run of "a" among the stars would need an enormous number of steps to find
    // that out; the row would show it as a hang.
    QTest::newRow("many stars") << QByteArray("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab")
                                << QByteArray("*a*a*a*a*a*a*a*a*c") << false;
    QTest::newRow("bracket plain") << QByteArray("[a].txt") << QByteArray("[a].txt") << true;
    QTest::newRow("bracket no class") << QByteArray("a.txt") << QByteArray("[a].txt") << false;
    QTest::newRow("exact") << QByteArray("Readme") << QByteArray("README") << true;
    QTest::newRow("empty mask") << QByteArray("abc") << QByteArray("") << false;
    QTest::newRow("dots") << QByteArray("..") << QByteArray("*.*") << true;
    QTest::newRow("utf8 fold") << QByteArray("ÄBC.txt") << QByteArray("äbc.TXT") << true;
    QTest::newRow("utf8 sigma") << QByteArray("ΣΑ") << QByteArray("σα") << true;
    // Full case folding turns "ß" into "ss". Here letters are compared one for one, so a single
    // character does not equal two.
    QTest::newRow("utf8 no full folding") << QByteArray("ß") << QByteArray("SS") << false;
    QTest::newRow("question is one character") << QByteArray("é") << QByteArray("?") << true;
    // "€" takes three bytes in UTF-8 but uses up one "?", and "x" uses the other.
    QTest::newRow("question 3-byte char") << QByteArray("€x") << QByteArray("??") << true;
    // A byte that is not part of valid UTF-8 counts as one character, so such names can still be
    // matched.
    QTest::newRow("question invalid byte") << QByteArray("\xff") << QByteArray("?") << true;
    QTest::newRow("invalid bytes exact") << QByteArray("a\xff\xfe") << QByteArray("A\xff\xfe")
                                         << true;
    // Invalid bytes keep their own values. If both were turned into one replacement character, two
    // different files would match the same exact mask.
    QTest::newRow("invalid bytes differ") << QByteArray("a\xff") << QByteArray("a\xfe") << false;
    QTest::newRow("truncated sequence") << QByteArray("\xc3") << QByteArray("*") << true;
    // C3 is the first byte of "ä" (C3 A4). Alone it is an invalid byte and must not be completed
    // or taken as equal to the whole letter.
    QTest::newRow("truncated vs valid") << QByteArray("\xc3") << QByteArray("\xc3\xa4") << false;
    // F4 8F BF BF is U+10FFFF, the highest code point there is.
    QTest::newRow("top of Unicode is one character") << QByteArray("\xF4\x8F\xBF\xBF") << QByteArray("?")
                                                     << true;
    // F4 90 80 80 would be U+110000, one past the highest code point. The sequence is therefore no
    // character but four invalid bytes, and each of them takes its own "?".
    QTest::newRow("past the top: four bytes") << QByteArray("\xF4\x90\x80\x80") << QByteArray("????")
                                              << true;
    QTest::newRow("stand-in") << QByteArray(("a" + SI + "b").c_str()) << QByteArray("a?b") << true;
}

void tst_DirList::matchesMask()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, mask);
    QFETCH(bool, match);
    // Names and masks go through QByteArray and std::string byte for byte; a QString on the way
    // would lose the invalid bytes of some rows.
    QCOMPARE(MatchesMask(name.toStdString(), mask.toStdString()), match);
}

void tst_DirList::attributes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("attr");

    // A regular file has faArchive, a leading "." adds faHidden and missing write permission adds
    // faReadOnly. What is neither a regular file nor a folder has 0.
    QTest::newRow("file") << QByteArray("a.txt") << int(faArchive);
    QTest::newRow("hidden file") << QByteArray(".hidden") << int(faArchive | faHidden);
    QTest::newRow("folder") << QByteArray("sub") << int(faDirectory);
    QTest::newRow("hidden folder") << QByteArray(".hdir") << int(faDirectory | faHidden);
    // The entry describes the link and not its target. Without faDirectory, a walk that goes down
    // by that bit does not enter it, and so cannot run in circles through links.
    QTest::newRow("link to folder is no folder") << QByteArray("linkdir") << 0;
    QTest::newRow("link to file") << QByteArray("linkfile") << 0;
    QTest::newRow("link loop") << QByteArray("loop") << 0;
    QTest::newRow("dangling link") << QByteArray("dangling") << 0;
    QTest::newRow("fifo") << QByteArray("fifo") << 0;
    QTest::newRow("socket") << QByteArray("sock") << 0;
    QTest::newRow("read-only") << QByteArray("readonly.txt") << int(faArchive | faReadOnly);
    QTest::newRow("backslash as stand-in") << QByteArray(("back" + SI + "slash.txt").c_str())
                                           << int(faArchive);
    QTest::newRow("invalid UTF-8 name") << QByteArray::fromStdString(kBadName) << int(faArchive);
    QTest::newRow("UTF-8 folder") << QByteArray("Ünïcode") << int(faDirectory);
}

void tst_DirList::attributes()
{
    QFETCH(QByteArray, name);
    QFETCH(int, attr);
    // The FIFO is listed from its lstat, never opened: this would hang otherwise.
    const auto recs = byName(list("T:\\*.*"));
    const auto it = recs.find(name.toStdString());
    // Checked before the iterator is used, since reading through end() is undefined; the message
    // names the entry that is missing.
    QVERIFY2(it != recs.end(), name.constData());
    // The whole value is compared, so a surplus bit fails the row just as a missing one does.
    QCOMPARE(it->second.Attr, attr);
}

void tst_DirList::sizeAndTime()
{
    const auto recs = byName(list("T:\\*.*"));
    QCOMPARE(recs.at("a.txt").Size, int64_t(5));
    QCOMPARE(recs.at("a.txt").Time, EncodeDate(2001, 2, 3) + EncodeTime(4, 5, 6));
    // Shows that the size is not cut to 32 bits, which would leave 1073741824 here.
    QCOMPARE(recs.at("big.bin").Size, int64_t(5) << 30);
    // Only regular files have a size.
    QCOMPARE(recs.at("sub").Size, int64_t(0));
    // The target holds five bytes, but the listing does not follow the link. StatRegularFile does
    // follow it and reports 5 for the same name.
    QCOMPARE(recs.at("linkfile").Size, int64_t(0));
}

void tst_DirList::orderAndDots()
{
    // A drive root has no "." and "..", as on Windows.
    const auto root = names(list("T:\\*.*"));
    QVERIFY(std::find(root.begin(), root.end(), ".") == root.end());
    QVERIFY(std::find(root.begin(), root.end(), "..") == root.end());
    // The order is that of std::string, byte by byte: "B.TXT" (42) comes before "[x].txt" (5B) and
    // that before "a.txt" (61). It is not the case-blind order that the masks might suggest.
    QVERIFY(std::is_sorted(root.begin(), root.end()));

    // A folder below it lists both, first, with the directory bit only.
    const auto recs = list("T:\\sub\\*.*");
    QCOMPARE(int(recs.size()), 3);
    QCOMPARE(recs[0].Name, std::string("."));
    QCOMPARE(recs[1].Name, std::string(".."));
    QCOMPARE(recs[2].Name, std::string("inner.txt"));
    QCOMPARE(recs[0].Attr, int(faDirectory));
    QCOMPARE(recs[1].Attr, int(faDirectory));
}

void tst_DirList::masks_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArrayList>("expected");

    // The expected lists are in listing order, since masks() compares them as they come: capitals,
    // then "[", then small letters, with "back" before "bad" because "c" sorts before "d".
    QTest::newRow("ext any case") << QByteArray("T:\\*.txt")
                                  << QByteArrayList{"B.TXT", "[x].txt", "a.txt",
                                                    QByteArray(("back" + SI + "slash.txt").c_str()),
                                                    QByteArray::fromStdString(kBadName),
                                                    "readonly.txt"};
    // The drive letter is written small here, so the row also checks that "t:" and "T:" are the
    // same drive.
    QTest::newRow("question") << QByteArray("t:\\?.TXT") << QByteArrayList{"B.TXT", "a.txt"};
    QTest::newRow("bracket literal") << QByteArray("T:\\[x].txt") << QByteArrayList{"[x].txt"};
    QTest::newRow("no match") << QByteArray("T:\\*.none") << QByteArrayList{};
    // All after the last separator is the mask. Here that is nothing, and an empty mask matches no
    // name, not every name.
    QTest::newRow("empty mask") << QByteArray("T:\\") << QByteArrayList{};
    QTest::newRow("utf8 folded") << QByteArray("T:\\üNÏ*") << QByteArrayList{"Ünïcode"};
    QTest::newRow("stand-in matched") << QByteArray(("T:\\back" + SI + "*").c_str())
                                      << QByteArrayList{QByteArray(("back" + SI + "slash.txt").c_str())};
    QTest::newRow("subfolder") << QByteArray("T:\\sub\\*.txt") << QByteArrayList{"inner.txt"};
    // The steps are worked out before the folder is opened: sub, up to the root, sub again, and
    // "." stays there, which leaves T:\sub.
    QTest::newRow("dotted path") << QByteArray("T:\\sub\\..\\sub\\.\\*.txt")
                                 << QByteArrayList{"inner.txt"};
}

void tst_DirList::masks()
{
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArrayList, expected);
    QByteArrayList got;
    // names() returns a vector of its own, which the loop keeps alive; the one from list() is gone
    // before the body first runs.
    for (const std::string &n : names(list(pattern.toStdString()))) {
        got << QByteArray::fromStdString(n);
    }
    QCOMPARE(got, expected);
}

void tst_DirList::attrMaskExcludes()
{
    // As on Windows: hidden and directory entries need their bit in the mask;
    // plain, read-only and archive entries are always listed.
    const auto plain = byName(list("T:\\*.*", faArchive));
    QVERIFY(plain.count("a.txt"));
    QVERIFY(plain.count("readonly.txt"));
    // The FIFO has attribute 0, so there is no bit that a mask could leave out to exclude it.
    QVERIFY(plain.count("fifo"));
    QVERIFY(!plain.count(".hidden"));
    QVERIFY(!plain.count("sub"));
    QVERIFY(!plain.count(".hdir"));

    const auto dirs = byName(list("T:\\*.*", faDirectory));
    QVERIFY(dirs.count("sub"));
    // .hdir is both a folder and hidden, and each of the two bits has to be in the mask.
    // faDirectory alone is not enough.
    QVERIFY(!dirs.count(".hdir"));
    // faArchive is not in this mask, yet the file is listed: that bit does not filter.
    QVERIFY(dirs.count("a.txt"));
}

void tst_DirList::folderLookUp()
{
    // "T:\sub" without its trailing "\": the folder's own entry.
    const auto recs = list("T:\\sub");
    QCOMPARE(int(recs.size()), 1);
    QCOMPARE(recs[0].Name, std::string("sub"));
    QCOMPARE(recs[0].Attr, int(faDirectory));

    // A drive alone gives nothing (empty mask).
    QVERIFY(list("T:").empty());
    // A name that does not exist is a mask without a match, so the result is empty and not an
    // error.
    QVERIFY(list("T:\\missing").empty());
}

void tst_DirList::dirsOnly()
{
    const auto full = byName(list("T:\\*.*"));
    const auto cheap = byName(list("T:\\*.*", faAnyFile, DirListing::Detail::DirsOnly));
    // The cheaper listing may leave out details but no entries; equal sizes, and at() below
    // throwing for an absent name, together show that the names are the same.
    QCOMPARE(cheap.size(), full.size());
    for (const auto &[name, rec] : full) {
        const TSearchRec &c = cheap.at(name);
        // For entries that are not folders, the folder and hidden bits are all that is compared.
        // Callers of DirsOnly should not count on read-only, time or size for them.
        QCOMPARE(c.Attr & faDirectory, rec.Attr & faDirectory);
        QCOMPARE(c.Attr & faHidden, rec.Attr & faHidden);
        if (rec.Attr & faDirectory) {
            // Folders get the full record: the walk hands it on.
            QCOMPARE(c.Attr, rec.Attr);
            QCOMPARE(c.Time, rec.Time);
        }
    }
    QCOMPARE(cheap.at("a.txt").Attr, int(faArchive));
    // Even the cheap listing has to tell a link to a folder from a folder, or a walk would follow
    // it.
    QCOMPARE(cheap.at("linkdir").Attr, 0);
}

void tst_DirList::listsNothing_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::newRow("missing folder") << QByteArray("T:\\nothere\\*.*");
    QTest::newRow("file as folder") << QByteArray("T:\\a.txt\\*.*");
    // Opening a FIFO for reading waits for a writer, and none ever comes here. The row has to end
    // with an empty list and not hang.
    QTest::newRow("fifo as folder") << QByteArray("T:\\fifo\\*.*");
    QTest::newRow("socket as folder") << QByteArray("T:\\sock\\*.*");
    QTest::newRow("loop as folder") << QByteArray("T:\\loop\\*.*");
    QTest::newRow("dangling as folder") << QByteArray("T:\\dangling\\*.*");
    QTest::newRow("unknown drive") << QByteArray("Q:\\*.*");
    // From here on the paths lead through links to folders that do exist and have entries. An
    // empty result thus shows that they were refused, not that they were missing.
    QTest::newRow("through a link to /proc") << QByteArray("T:\\proclink\\*.*");
    QTest::newRow("through a link to /dev") << QByteArray("T:\\devlink\\*.*");
    QTest::newRow("link to a link to /dev") << QByteArray("T:\\devlink2\\*.*");
    QTest::newRow("below a link to /dev") << QByteArray("T:\\devlink\\shm\\*.*");
    QTest::newRow("through a link into /sys") << QByteArray("T:\\sysblock\\*.*");
    QTest::newRow("relative link up to /dev") << QByteArray("T:\\uplink\\*.*");
    // The "/" inside the path separates too, and the many ".." must stop at the drive's root. From
    // there the path asks for T:\etc, which the tree does not have, while the system's own /etc
    // would list entries.
    QTest::newRow("slash dotdot cannot leave") << QByteArray("T:\\sub/../../../../../../../../etc\\*.*");
    // Resolves to T:\devlink. The link shows up after the ".." step is done, so judging the
    // written path alone would miss it.
    QTest::newRow("slash dotdot into a link") << QByteArray("T:\\sub/../devlink\\*.*");
}

void tst_DirList::listsNothing()
{
    QFETCH(QByteArray, pattern);
    QVERIFY(list(pattern.toStdString()).empty());
}

void tst_DirList::unreadableFolder()
{
    // Root may read a folder whatever its mode says, so the empty listing expected below would not
    // come about.
    if (!TempTree::ModeBitsBind()) {
        QSKIP("running as root: mode bits do not bind");
    }
    // A tree of its own, so that no locked folder is left in the one the other tests share.
    TempTree t('U');
    QVERIFY(t.Dir("locked"));
    QVERIFY(t.File("locked/x.txt", "x"));
    // The file is put in first: the empty listing below then comes from the folder's mode and not
    // from there being nothing to list.
    QVERIFY(t.UnreadableDir("locked"));
    QVERIFY(list("U:\\locked\\*.*").empty());
    // Its own entry is still listed by its parent.
    QCOMPARE(int(list("U:\\locked").size()), 1);
}

void tst_DirList::drivesAreDisjoint()
{
    // T: is not in this table, so until the end of the test the tree is reached as C:, and its
    // folder "sub" also as D:.
    const DrivesInUse drives(TwoDrives(m_tree->Root(), m_tree->Native("sub")));

    // The folder is D:'s root: through C: it lists nothing, through D: it does.
    QVERIFY(list("C:\\sub\\*.*").empty());
    // The same folder that was empty through C:. Each folder belongs to one drive, so a search
    // over all drives meets its files once.
    QCOMPARE(names(list("D:\\*.*")), std::vector<std::string>{"inner.txt"});
    // Its entry in the parent is still there.
    QCOMPARE(int(list("C:\\sub").size()), 1);
    // And ".." cannot climb out of D:.
    QCOMPARE(names(list("D:\\..\\*.*")), std::vector<std::string>{"inner.txt"});
}

void tst_DirList::networkMountPointsAreNotAsked()
{
    // A regular file stands in for the mount point of a share: if anything
    // stat'ed it, it would show as a file.
    QVERIFY(m_tree->File("share", "s"));
    // D: is a remote drive whose root is the file just made, so the path C:\share is a mount point
    // of that drive.
    const DrivesInUse drives(TwoDrives(m_tree->Root(), m_tree->Native("share"), DRIVE_REMOTE));

    const auto recs = byName(list("C:\\*.*"));
    // The record comes from the drive table, which says that a mount point is here. Asking the
    // file itself would give faArchive, and asking a dead share could block for a long time.
    QCOMPARE(recs.at("share").Attr, int(faDirectory));
    // With no stat there is no time to report, so it is 0.
    QCOMPARE(recs.at("share").Time, TDateTime(0));
    QCOMPARE(recs.at("a.txt").Attr, int(faArchive));
    int64_t size = -1;
    TDateTime time = 0;
    // Refused by way of C: and, in the next line, by way of D: itself; C:\a.txt beside it is still
    // answered, so the refusal covers the mount point and not the whole drive.
    QVERIFY(!StatRegularFile("C:\\share", size, time));
    QVERIFY(!StatRegularFile("D:\\", size, time));
    QVERIFY(StatRegularFile("C:\\a.txt", size, time));
    // The tests after this one list the same tree and must not find "share" in it.
    QVERIFY(::unlink(m_tree->Native("share").c_str()) == 0);
}

void tst_DirList::kernelFileSystems()
{
    // The drives and mounts of the machine the test runs on, since the paths below are the real
    // system folders.
    const DrivesInUse drives(DriveTable::FromSystem());
    QVERIFY(list("C:\\proc\\*.*").empty());
    QVERIFY(list("C:\\proc\\self\\*.*").empty());
    QVERIFY(list("C:\\sys\\*.*").empty());
    QVERIFY(list("C:\\dev\\*.*").empty());
    // The mount points themselves are still entries of "/".
    QCOMPARE(int(list("C:\\proc").size()), 1);
    // Shows that C: itself can be listed. Without this the empty results above could just as well
    // come from a C: that does not exist.
    QVERIFY(!list("C:\\*.*").empty());
}

void tst_DirList::resolvedBeforeDecided_data()
{
    QTest::addColumn<QByteArray>("pattern");
    // As text, the first folder is "tmp/..", which looks harmless; resolved, it is /dev. The
    // choice to refuse has to be made on the resolved path.
    QTest::newRow("slash dotdot to /dev") << QByteArray("C:\\tmp/../dev\\*.*");
    QTest::newRow("slash dotdot to /proc") << QByteArray("C:\\usr/../proc\\*.*");
    // Forward slashes throughout: they have to be understood as separators before the path is
    // compared with /sys.
    QTest::newRow("slashes to /sys") << QByteArray("C:/sys/*.*");
    QTest::newRow("dev by slash") << QByteArray("C:/dev\\*.*");
}

void tst_DirList::resolvedBeforeDecided()
{
    QFETCH(QByteArray, pattern);
    const DrivesInUse drives(DriveTable::FromSystem());
    QVERIFY(list(pattern.toStdString()).empty());
    // The walk's second listing of a folder (subfolders only) likewise.
    QVERIFY(list(pattern.toStdString(), faAnyFile, DirListing::Detail::DirsOnly).empty());
}

void tst_DirList::linksStayOnTheirDrive()
{
    // C: is the tree, D: its folder "sub"; links lead from one to the other.
    QVERIFY(m_tree->Symlink("sub/upC", ".."));
    QVERIFY(m_tree->Symlink("sub/selfD", "."));
    const DrivesInUse drives(TwoDrives(m_tree->Root(), m_tree->Native("sub")));

    // Into D:'s root from C:, and from D: back to C:'s folders: nothing.
    QVERIFY(list("C:\\linkdir\\*.*").empty());
    // The link itself lies on D:, but what counts is the folder it ends in, and that belongs to
    // C:.
    QVERIFY(list("D:\\upC\\*.*").empty());
    // Starts on C: and ends on C:, but the way leads through "sub", which is D:'s.
    QVERIFY(list("C:\\sub\\upC\\*.*").empty());
    // A link that stays on its drive lists as the folder it leads to.
    QCOMPARE(names(list("D:\\selfD\\*.txt")), std::vector<std::string>{"inner.txt"});
    // A folder opened right after one reached through a link is resolved
    // afresh, not taken as lying below it.
    QVERIFY(list("D:\\*.txt").size() == 1);
    // Asked a second time, now directly after D:'s root was listed, so that the answer for the
    // root cannot be carried over to the link below it.
    QVERIFY(list("D:\\upC\\*.*").empty());
    QVERIFY(!list("C:\\*.txt").empty());
    // Both links lie in "sub", where tests after this one expect no extra entries.
    QVERIFY(::unlink(m_tree->Native("sub/upC").c_str()) == 0);
    QVERIFY(::unlink(m_tree->Native("sub/selfD").c_str()) == 0);
}

void tst_DirList::linkToAnAutomountPoint()
{
    // The table says an automount point sits at "auto" (a plain folder here):
    // a link to it lists nothing, like the point itself.
    QVERIFY(m_tree->Dir("auto"));
    QVERIFY(m_tree->File("auto/x.txt", "x"));
    QVERIFY(m_tree->Symlink("autolink", "auto"));
    // Text in the form of /proc/self/mountinfo: mount 1 is an ext4 at "/", mount 2 an autofs below
    // it (parent 1) at the folder made above. No mount is made; the code just has to believe the
    // table.
    const std::string info = "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                             "2 1 0:40 / " + m_tree->Native("auto") + " rw - autofs systemd-1 rw\n";
    const DrivesInUse drives(DriveTable::FromMountInfo(info));
    // Opening an automount point mounts it: the link is refused before
    // anything opens the point, also right after its folder was listed.
    OpenWatch watch;
    // Set before the first listing, because an open that happens earlier would go unnoticed.
    QVERIFY(watch.Add(m_tree->Native("auto")));
    const std::string viaC = ToWindows(m_tree->Native("autolink"));
    QVERIFY(list(viaC + "\\*.*").empty());
    // Lists the folder that holds the link, so that the next two listings start with that folder
    // as the one read last.
    QVERIFY(!list(ToWindows(m_tree->Root()) + "\\*.txt").empty());
    QVERIFY(list(viaC + "\\*.*").empty());
    QVERIFY(list(viaC + "\\*.*", faAnyFile, DirListing::Detail::DirsOnly).empty());
    QVERIFY(list(ToWindows(m_tree->Native("auto")) + "\\*.*").empty());
    const std::vector<OpenWatch::Open> opened = watch.Take();
    // The result should be empty. If not, QFAIL leaves the test at the first entry and names what
    // was opened.
    for (const OpenWatch::Open &o : opened) {
        QFAIL(("opened: " + o.folder + "/" + o.name).c_str());
    }
}

// What a folder lists when folders listed just before on the same thread
// were reached through links: the record of what they resolved to must
// neither let a foreign folder through nor refuse a plain one.
void tst_DirList::listingsThroughLinks_data()
{
    // Patterns to list first, in this order, on the same thread; they set up what the thread
    // remembers when "pattern" is listed.
    QTest::addColumn<QByteArrayList>("before");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArrayList>("expected");

    // L: holds sub (with sub\d, the root of M:), lnk -> sub, lnkx (a folder
    // of its own), subx (the root of N:, where "lnkx" would lead if taken as
    // "lnk" and more), linkdir -> sub\d, proclink -> /proc.
    QTest::newRow("below a link to another drive's root")
        << QByteArrayList{} << QByteArray("L:\\lnk\\d\\*.*") << QByteArrayList{};
    // lnk leads to sub, so lnk\d is really sub\d, the root of M:. Having just accepted lnk on L:
    // must not make what lies below it acceptable too.
    QTest::newRow("below a link, right after the link was listed")
        << QByteArrayList{"L:\\lnk\\*.*"} << QByteArray("L:\\lnk\\d\\*.*") << QByteArrayList{};
    QTest::newRow("below a link, after it and its folder were listed")
        << QByteArrayList{"L:\\*.*", "L:\\lnk\\*.*"} << QByteArray("L:\\lnk\\d\\*.*")
        << QByteArrayList{};
    // The counterpart to the refused rows: sub\e belongs to L:, so here the link on the way must
    // not stop the listing.
    QTest::newRow("a plain folder below a listed link")
        << QByteArrayList{"L:\\lnk\\*.*"} << QByteArray("L:\\lnk\\e\\*.*") << QByteArrayList{"e.txt"};
    QTest::newRow("link to another drive's root, after its folder was listed")
        << QByteArrayList{"L:\\*.*"} << QByteArray("L:\\linkdir\\*.*") << QByteArrayList{};
    QTest::newRow("link into the kernel's folders, after its folder was listed")
        << QByteArrayList{"L:\\*.*"} << QByteArray("L:\\proclink\\*.*") << QByteArrayList{};
    QTest::newRow("link on its own drive, after its folder was listed")
        << QByteArrayList{"L:\\*.*"} << QByteArray("L:\\lnk\\*.txt") << QByteArrayList{"s.txt"};
    QTest::newRow("a folder named like a listed link plus more")
        << QByteArrayList{"L:\\lnk\\*.*"} << QByteArray("L:\\lnkx\\*.*") << QByteArrayList{"own.txt"};
}

void tst_DirList::listingsThroughLinks()
{
    QFETCH(QByteArrayList, before);
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArrayList, expected);
    // Built anew for each row, so no row sees another one's files.
    TempTree t('L');
    // No call to Dir comes first, so File has to make the folders on the way.
    QVERIFY(t.File("sub/s.txt", "s"));
    QVERIFY(t.File("sub/d/inside.txt", "d"));
    QVERIFY(t.File("sub/e/e.txt", "e"));
    QVERIFY(t.Symlink("lnk", "sub"));
    QVERIFY(t.File("lnkx/own.txt", "o"));
    QVERIFY(t.File("subx/foreign.txt", "f"));
    QVERIFY(t.Symlink("linkdir", "sub/d"));
    QVERIFY(t.Symlink("proclink", "/proc"));
    // Both roots lie inside L:, which makes sub\d and subx foreign folders to L: although they are
    // in its tree.
    t.AddDrive('M', t.Native("sub/d"));
    t.AddDrive('N', t.Native("subx"));
    // Whatever this thread listed before the row's history.
    QVERIFY(!list("C:\\*.*").empty());
    for (const QByteArray &b : before) {
        // A listing that comes back empty would leave the thread with no history, and the row
        // would then test nothing.
        QVERIFY2(!list(b.toStdString()).empty(), b.constData());
    }
    QByteArrayList got;
    for (const std::string &n : names(list(pattern.toStdString()))) {
        // Folders below a drive's root list "." and ".." for "*.*", while the expected lists give
        // just the entries put there.
        if (n != "." && n != "..") {
            got << QByteArray::fromStdString(n);
        }
    }
    QCOMPARE(got, expected);
    // The walk's subfolder listing of it says the same.
    got.clear();
    // The same expectation holds with DirsOnly, because that mode still lists files, just with
    // less detail.
    for (const std::string &n : names(list(pattern.toStdString(), faAnyFile, DirListing::Detail::DirsOnly))) {
        if (n != "." && n != "..") {
            got << QByteArray::fromStdString(n);
        }
    }
    QCOMPARE(got, expected);
}

// A path longer than the system takes, with separators doubled, names the
// same file as with single ones.
void tst_DirList::longPathWithDoubledSeparators_data()
{
    // The separator is used between all parts of the path; windowsForm chooses whether the path
    // starts with "W:" or with the tree's native root.
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<bool>("windowsForm");
    QTest::newRow("single") << QByteArray("/") << false;
    QTest::newRow("doubled") << QByteArray("//") << false;
    QTest::newRow("tripled") << QByteArray("///") << false;
    QTest::newRow("doubled, Windows form") << QByteArray("\\\\") << true;
}

void tst_DirList::longPathWithDoubledSeparators()
{
    QFETCH(QByteArray, separator);
    QFETCH(bool, windowsForm);
    TempTree t('W');
    const std::string sep = separator.toStdString();
    // The Windows form reaches the system with its separators made single.
    const std::string nativeSep = windowsForm ? std::string("/") : sep;
    // A long path is cut into stretches the system takes at the last "/"
    // before its limit: the first folder's length is chosen so that the
    // limit falls on each byte of a run of separators in turn.
    constexpr int kParts = 100;
    // Names are 60 characters, 56 "n" and a number from 1000 to 1099, which has four digits for
    // each part. The first name gets up to 69 more and so reaches 129, below the usual limit of
    // 255 for one name. A hundred parts give over 6000 bytes.
    auto nameOf = [](int i, int extra) {
        return std::string(size_t(56 + (i == 0 ? extra : 0)), 'n') + std::to_string(1000 + i);
    };
    // The native form of the path below, with folder "s0" on top.
    const std::string top0 = t.Native("s0");
    // Slot k is to hold a length for which the limit falls on byte k of a run of separators; -1
    // means none found yet.
    std::vector<int> extras(nativeSep.size(), -1);
    // One more letter in the first name moves all that follows by one byte. Name and separators
    // repeat after 61 to 63 bytes, so 70 tries bring each byte of a run to the limit.
    for (int extra = 0; extra < 70; ++extra) {
        std::string path = top0;
        for (int i = 0; i < kParts; ++i) {
            path += nativeSep + nameOf(i, extra);
        }
        // 4094 where PATH_MAX is 4096. The bytes 0 to 4094 are 4095 in number, the longest path
        // that still counts as short in nativeAtLongPaths.
        const size_t limit = PATH_MAX - 2;
        if (path[limit] == '/') {
            // Goes back to the first separator of the run. With "//" and the limit on the second
            // "/", run ends at limit - 1, and so slot 1 is filled. A name stands before each run,
            // so the loop ends.
            size_t run = limit;
            while (path[run - 1] == '/') {
                --run;
            }
            if (extras[limit - run] < 0) {
                extras[limit - run] = extra;
            }
        }
    }
    for (size_t k = 0; k < extras.size(); ++k) {
        const int extra = extras[k];
        // Fails if some position in the run was not reached, as a case would then go untested
        // unnoticed.
        QVERIFY(extra >= 0);
        // k has one digit, so "s1" and "s2" are as long as the "s0" used above and the computed
        // lengths hold for them too.
        const std::string top = "s" + std::to_string(k);
        QVERIFY(t.Dir(top));
        // The tree is built step by step from an open folder, because a call with the full path
        // would fail with ENAMETOOLONG.
        int dir = ::open(t.Native(top).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(dir >= 0);
        std::vector<std::string> parts;
        for (int i = 0; i < kParts; ++i) {
            const std::string part = nameOf(i, extra);
            QVERIFY(::mkdirat(dir, part.c_str(), 0755) == 0);
            // The next folder is opened before the current one is closed, since it can be reached
            // just through that one; this keeps at most two of these descriptors open at a time.
            const int next = ::openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(dir);
            dir = next;
            QVERIFY(dir >= 0);
            parts.push_back(part);
        }
        const int fd = ::openat(dir, "leaf.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "leaf!", 5), ssize_t(5));
        ::close(fd);
        struct stat want {};
        QVERIFY(::fstatat(dir, "leaf.txt", &want, 0) == 0);
        ::close(dir);

        std::string path = windowsForm ? "W:" + sep + top : t.Native(top);
        for (const std::string &p : parts) {
            path += sep + p;
        }
        path += sep + "leaf.txt";
        // Confirms that the path is well past the limit, so that it has to be cut at least once.
        QVERIFY(path.size() > PATH_MAX + 1000);
        if (windowsForm) {
            int64_t size = -1;
            TDateTime time = 0;
            QVERIFY(StatRegularFile(path, size, time));
            QCOMPARE(size, int64_t(5));
            // Removing the file's name leaves the separators at the end, so "*.txt" becomes the
            // mask of that folder.
            const std::string folder = path.substr(0, path.size() - std::strlen("leaf.txt"));
            QCOMPARE(names(list(folder + "*.txt")), std::vector<std::string>{"leaf.txt"});
            continue;
        }
        // The descriptor from Dir() and the path from Rest() belong together: the remaining path
        // is relative to that folder and short enough for one call.
        const NativeAt at(path);
        QVERIFY(at.Ok());
        struct stat got {};
        QVERIFY(::fstatat(at.Dir(), at.Rest(), &got, 0) == 0);
        // Inode and device together identify a file. An inode number alone can occur again on
        // another file system.
        QCOMPARE(got.st_ino, want.st_ino);
        QCOMPARE(got.st_dev, want.st_dev);
    }
}

void tst_DirList::closesEverything()
{
    const int before = OpenDescriptors();
    for (int i = 0; i < 50; ++i) {
        // Dropped on its first entry, so the destructor has to clean up a listing that was not
        // read to the end.
        DirListing l("T:\\*.*", faAnyFile);
        QVERIFY(l.Found());
    }
    try {
        // Leaving by an exception has to release the listing as well, through the unwinding of the
        // stack.
        DirListing l("T:\\*.*", faAnyFile);
        throw std::runtime_error("leave early");
    } catch (const std::runtime_error &) {
    }
    QCOMPARE(OpenDescriptors(), before);
}

void tst_DirList::deepWalkHoldsNoDescriptors()
{
    // A walk holds one subfolder listing per level. With a descriptor limit
    // far below the depth, every level must still list its subfolder.
    TempTree t('V');
    std::string rel = "d";
    const int depth = 40;
    // One "d" and 39 times "/d" give 40 nested folders.
    for (int i = 1; i < depth; ++i) {
        rel += "/d";
    }
    QVERIFY(t.Dir(rel));
    QVERIFY(t.File(rel + "/leaf.txt", "x"));

    struct rlimit old {};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &old) == 0);
    // A copy of the old limits, so the hard limit stays as it is and the soft one can be raised
    // again afterwards without special rights.
    struct rlimit low = old;
    // Room for a dozen more descriptors against 40 levels: if each held listing kept its folder
    // open, the walk would run out long before the bottom. The min keeps the new limit from
    // exceeding the old one.
    low.rlim_cur = std::min<rlim_t>(old.rlim_cur, rlim_t(OpenDescriptors() + 12));
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &low) == 0);

    // Keeps the listings of all levels alive at once, as a recursive walk does. As they are held
    // by pointer, they stay in place when the vector grows.
    std::vector<std::unique_ptr<DirListing>> held;
    std::string folder = "V:\\";
    int levels = 0;
    bool leafSeen = false;
    for (;;) {
        held.push_back(std::make_unique<DirListing>(folder + "*.*", faAnyFile,
                                                    DirListing::Detail::DirsOnly));
        DirListing &l = *held.back();
        std::string sub;
        for (; l.Found(); l.Advance()) {
            if (l.Rec().Name == "leaf.txt") {
                leafSeen = true;
            }
            // The name is asked for too, because "." and ".." also have faDirectory and would send
            // the walk in circles. The break leaves this listing half read while the walk goes
            // down.
            if ((l.Rec().Attr & faDirectory) && l.Rec().Name == "d") {
                sub = l.Rec().Name;
                break;
            }
        }
        // No "d" was found, so this is the bottom folder, or a listing that failed; the count of
        // levels below tells the two apart.
        if (sub.empty()) {
            break;
        }
        ++levels;
        folder += sub + "\\";
    }
    // The mask listing (full records, lazily stat'ed) at the bottom works too.
    const auto leaf = list(folder + "*.txt");
    ::setrlimit(RLIMIT_NOFILE, &old);
    // The checks wait until the old limit is back, because a failing one leaves the function at
    // once and the later tests would have to run with the low limit.
    QCOMPARE(levels, depth);
    QVERIFY(leafSeen);
    QCOMPARE(int(leaf.size()), 1);
    QCOMPARE(leaf[0].Size, int64_t(1));
}

void tst_DirList::statRegularFile_data()
{
    QTest::addColumn<QByteArray>("rel");
    QTest::addColumn<bool>("regular");
    QTest::addColumn<qint64>("size");

    QTest::newRow("file") << QByteArray("a.txt") << true << qint64(5);
    QTest::newRow("big") << QByteArray("big.bin") << true << (qint64(5) << 30);
    // Unlike a listing, this look follows the link and reports the five bytes of a.txt.
    QTest::newRow("link to file follows") << QByteArray("linkfile") << true << qint64(5);
    QTest::newRow("stand-in name") << QByteArray(("back" + SI + "slash.txt").c_str()) << true
                                   << qint64(1);
    QTest::newRow("invalid UTF-8") << QByteArray::fromStdString(kBadName) << true << qint64(1);
    QTest::newRow("folder") << QByteArray("sub") << false << qint64(0);
    QTest::newRow("fifo") << QByteArray("fifo") << false << qint64(0);
    QTest::newRow("socket") << QByteArray("sock") << false << qint64(0);
    QTest::newRow("loop") << QByteArray("loop") << false << qint64(0);
    QTest::newRow("dangling") << QByteArray("dangling") << false << qint64(0);
    QTest::newRow("missing") << QByteArray("missing") << false << qint64(0);
}

void tst_DirList::statRegularFile()
{
    QFETCH(QByteArray, rel);
    QFETCH(bool, regular);
    QFETCH(qint64, size);
    // -7 is a value no file has, so a change made by a call that returned false would show.
    int64_t gotSize = -7;
    TDateTime gotTime = -7;
    const std::string win = "T:\\" + rel.toStdString();
    QCOMPARE(StatRegularFile(win, gotSize, gotTime), regular);
    if (regular) {
        // QCOMPARE wants the same type on both sides, and on 64-bit Linux int64_t is long while
        // qint64 is long long.
        QCOMPARE(gotSize, int64_t(size));
        // A coarse lower bound that holds for a.txt, set to 2001, as well as for the files made
        // during this run.
        QVERIFY(gotTime > EncodeDate(2000, 1, 1));
    } else {
        QCOMPARE(gotSize, int64_t(-7));
    }
    if (rel == "a.txt") {
        QCOMPARE(gotTime, EncodeDate(2001, 2, 3) + EncodeTime(4, 5, 6));
    }
}

// The one open of a user file for reading whole (viewer, copy): regular
// files only, and none on a kernel file system.
void tst_DirList::openRegularFile_data()
{
    QTest::addColumn<QByteArray>("rel");
    QTest::addColumn<bool>("opens");
    QTest::newRow("file") << QByteArray("a.txt") << true;
    QTest::newRow("link to file") << QByteArray("linkfile") << true;
    QTest::newRow("invalid UTF-8") << QByteArray::fromStdString(kBadName) << true;
    QTest::newRow("folder") << QByteArray("sub") << false;
    QTest::newRow("fifo") << QByteArray("fifo") << false;
    QTest::newRow("socket") << QByteArray("sock") << false;
    QTest::newRow("dangling") << QByteArray("dangling") << false;
    // The link is followed and its target calls itself a regular file, so the refusal has to come
    // from the file system it lies on.
    QTest::newRow("link to process status") << QByteArray("procstatus") << false;
    QTest::newRow("link to kernel messages") << QByteArray("kmsg") << false;
    QTest::newRow("link to a sysfs file") << QByteArray("sysfile") << false;
    QTest::newRow("link to /dev, a file in it") << QByteArray("devlink/null") << false;
}

void tst_DirList::openRegularFile()
{
    QFETCH(QByteArray, rel);
    QFETCH(bool, opens);
    struct stat st {};
    const int fd = OpenRegularFile(m_tree->Native(rel.toStdString()), st);
    QCOMPARE(fd >= 0, opens);
    if (fd >= 0) {
        // st describes the file that was opened, so the caller needs no second look at the path,
        // where something else might be by then.
        QVERIFY(S_ISREG(st.st_mode));
        ::close(fd);
    }
}

// The open without a look before it, by name in a listed folder: only a
// regular file opens; a link is not followed, and a FIFO neither blocks the
// open nor passes.
void tst_DirList::openFileInFolder_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("outcome");   // "opens", "refused", "unjudged"
    QTest::newRow("file") << QByteArray("a.txt") << "opens";
    QTest::newRow("invalid UTF-8") << QByteArray::fromStdString(kBadName) << "opens";
    QTest::newRow("in a subfolder") << QByteArray("sub/inner.txt") << "opens";
    // OpenRegularFile opens this same link. Here the name is taken as the entry in the folder
    // itself, and a link is not a regular file.
    QTest::newRow("link to file") << QByteArray("linkfile") << "refused";
    QTest::newRow("link to kernel messages") << QByteArray("kmsg") << "refused";
    QTest::newRow("link to /dev") << QByteArray("devlink") << "refused";
    QTest::newRow("folder") << QByteArray("sub") << "refused";
    QTest::newRow("fifo") << QByteArray("fifo") << "refused";
    QTest::newRow("socket") << QByteArray("sock") << "refused";
    QTest::newRow("dangling") << QByteArray("dangling") << "refused";
    QTest::newRow("gone") << QByteArray("not-there.txt") << "refused";
    // Never from a listing; left to the look before the open.
    QTest::newRow("above the folder") << QByteArray("../x") << "unjudged";
}

void tst_DirList::openFileInFolder()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, outcome);
    const int dir = ::open(m_tree->Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(dir >= 0);
    struct stat st {};
    // A trial with a file that is known to open. If even that cannot be judged, the system lacks
    // the call this rests on, and the rows would say nothing about the code.
    const int plain = OpenFileInFolder(dir, "a.txt", st);
    if (plain == kOpenUnjudged) {
        ::close(dir);
        QSKIP("the system here cannot open without crossing a mount point (no openat2)");
    }
    ::close(plain);
    // Clears what the trial filled in, so the checks of st below hold just if the second open
    // filled it itself.
    st = {};
    const int fd = OpenFileInFolder(dir, name.constData(), st);
    ::close(dir);
    // Any descriptor means "opens". Of the other results, kOpenUnjudged leaves the decision to the
    // caller, and the rest are refusals.
    QCOMPARE(fd >= 0 ? QString("opens") : fd == kOpenUnjudged ? QString("unjudged") : QString("refused"),
             outcome);
    if (fd >= 0) {
        QVERIFY(S_ISREG(st.st_mode));
        QVERIFY(st.st_ino != 0);
        ::close(fd);
    }
}

void tst_DirList::nativeAtLongPaths()
{
    // PATH_MAX is 4096 and counts the closing null byte, so 4095 characters are the most a single
    // call takes.
    QVERIFY(NativeAt::IsShort(std::string(4095, 'x')));
    QVERIFY(!NativeAt::IsShort(std::string(4096, 'x')));
    {
        const std::string path = m_tree->Native("a.txt");
        const NativeAt at(path);
        QVERIFY(at.Ok());
        // A short path is passed on unchanged with AT_FDCWD, and no folder is opened for it.
        QCOMPARE(at.Dir(), int(AT_FDCWD));
        QCOMPARE(std::string(at.Rest()), path);
    }
    {
        // Long only through "." steps: the folders on the way are opened and
        // the rest is short.
        std::string path = m_tree->Root();
        // Each step adds two bytes and stays in the same folder, so the path gets long without any
        // deep tree on disk.
        while (path.size() < 5000) {
            path += "/.";
        }
        path += "/a.txt";
        const NativeAt at(path);
        QVERIFY(at.Ok());
        // AT_FDCWD is negative, so this shows that a real folder was opened on the way.
        QVERIFY(at.Dir() >= 0);
        QVERIFY(std::strlen(at.Rest()) < 4096);
        struct stat st {};
        QVERIFY(::fstatat(at.Dir(), at.Rest(), &st, 0) == 0);
        QCOMPARE(int64_t(st.st_size), int64_t(5));
    }
    {
        // One name longer than any file system takes fails, and cleanly.
        const std::string path = m_tree->Root() + "/" + std::string(5000, 'n');
        const NativeAt at(path);
        QVERIFY(!at.Ok());
        struct stat st {};
        // Even after a failure, Dir() and Rest() can be handed to a system call, which then fails
        // too and does not find some other file.
        QVERIFY(::fstatat(at.Dir(), at.Rest(), &st, 0) != 0);
    }
    {
        // A missing folder on the way.
        std::string path = m_tree->Root() + "/nothere";
        // The first folder on the way does not exist, so opening the first stretch of the path
        // already fails.
        while (path.size() < 5000) {
            path += "/sub";
        }
        const NativeAt at(path);
        QVERIFY(!at.Ok());
    }
}

// The last folder read on a thread is read again only when it may have
// changed. A folder whose entries change and whose modification time is then
// set back (as rsync and tar do) shows it by its change time alone.
void tst_DirList::folderChangedWithItsTimeSetBackIsReadAgain()
{
    TempTree &tree = *m_tree;
    QVERIFY(tree.Dir("kept"));
    QVERIFY(tree.File("kept/a.txt", "a"));
    const std::string dir = tree.Native("kept");
    struct stat st {};
    QVERIFY(::stat(dir.c_str(), &st) == 0);
    // The access time and the modification time, in the order utimensat expects. The same array is
    // used again below, which is what makes the two modification times equal.
    timespec times[2] = {st.st_atim, st.st_mtim};
    times[1].tv_sec -= 3600;
    QVERIFY(::utimensat(AT_FDCWD, dir.c_str(), times, 0) == 0);
    // A listing is kept for reuse once the folder's times lie in a past
    // second: wait for the next one.
    QVERIFY(::stat(dir.c_str(), &st) == 0);
    // Waits until the clock has passed the second of the folder's change time. 300 rounds of 5 ms
    // are about 1.5 seconds, enough to reach the next second, and the bound keeps the loop from
    // running on.
    for (int i = 0; i < 300 && ::time(nullptr) <= st.st_ctim.tv_sec; ++i) {
        QTest::qWait(5);
    }
    // This listing is the one that may be kept for reuse. The extra parentheses are there for the
    // macro, which would otherwise split its arguments at the commas in the braces.
    QCOMPARE(names(list("T:\\kept\\*.*")), (std::vector<std::string> {".", "..", "a.txt"}));
    QVERIFY(tree.File("kept/b.txt", "b"));
    QVERIFY(::unlink((dir + "/a.txt").c_str()) == 0);
    // Puts the modification time back, but the system sets the change time to now on this very
    // call, and a program cannot choose that value.
    QVERIFY(::utimensat(AT_FDCWD, dir.c_str(), times, 0) == 0);
    struct stat now {};
    QVERIFY(::stat(dir.c_str(), &now) == 0);
    // Makes sure that the modification time really is the old one, to the nanosecond in the next
    // line. Otherwise the listing below could notice the change by that time and prove nothing.
    QCOMPARE(now.st_mtim.tv_sec, st.st_mtim.tv_sec);
    QCOMPARE(now.st_mtim.tv_nsec, st.st_mtim.tv_nsec);
    // A reused listing would still show a.txt and lack b.txt.
    QCOMPARE(names(list("T:\\kept\\*.*")), (std::vector<std::string> {".", "..", "b.txt"}));
}

// Starts the tests without a GUI application, so no display is needed. The .moc file is included
// below because a class with Q_OBJECT that is defined in a .cpp file needs its generated code in
// the same unit.
QTEST_GUILESS_MAIN(tst_DirList)
#include "tst_DirList.moc"
