/*
 * Checks finding a byte string in a file by two routes: taking the file with MapFile and then
 * asking Locate for an offset, and the one-shot FileContainsText, which answers yes or no. Small
 * table-driven cases fix the range and text rules, and files of many megabytes exercise the
 * windowed reading and a file that shrinks in between. Other cases offer paths that lead to no
 * regular file, or into kernel file systems, and expect a refusal. The byte searcher is compared
 * with memmem on its own, without files. Each test that needs files builds them in its own
 * TempTree and reaches them through the Windows-style paths that Win returns.
 */
#include "TempTree.h"

#include "text/ByteSearch.h"
#include "search/MapTextfile.h"

#include <QtTest>

#include <cstring>
#include <random>
#include <unistd.h>

// QtTest runs these private slots in declaration order. A slot whose name ends in _data fills the
// table for its namesake, which then runs once per row, so such a pair must keep matching names.
class tst_MapTextfile : public QObject
{
    Q_OBJECT

private slots:
    void locate_data();
    void locate();
    void sizeFollowsState();
    void mapRefusesWhatIsNoFile();
    void largeFileWindows();
    void largeFileShrinks();
    void containsText_data();
    void containsText();
    void containsTextHostilePaths();
    void searcherMatchesNaiveScan();
    void kernelFilesAreNeverRead_data();
    void kernelFilesAreNeverRead();
};

// Locate over a small file (held in memory) with its start/end rules.
void tst_MapTextfile::locate_data()
{
    // Names and types here must match the QFETCH calls in locate exactly. That is why the rows
    // write 0LL: a plain 0 would be stored as an int and fail the type check for qint64.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<qint64>("expected");

    // File: "abcabcXYZ" (9 bytes).
    QTest::newRow("offset 0") << QByteArray("abc") << 0LL << 0LL << 0LL;
    // The match at 0 begins before the start, so the next one, at 3, is the answer.
    QTest::newRow("from start 1") << QByteArray("abc") << 1LL << 0LL << 3LL;
    QTest::newRow("negative start is position 0") << QByteArray("abc") << -1LL << 0LL << 0LL;
    QTest::newRow("last byte") << QByteArray("XYZ") << 0LL << 0LL << 6LL;
    // The end is exclusive. XYZ fills bytes 6 to 8, so it needs an end of at least 9; with 8 its
    // last byte falls outside.
    QTest::newRow("match must end by end") << QByteArray("XYZ") << 0LL << 8LL << -1LL;
    QTest::newRow("match ending at end") << QByteArray("XYZ") << 0LL << 9LL << 6LL;
    QTest::newRow("end beyond size") << QByteArray("XYZ") << 0LL << 100LL << 6LL;
    // Zero, a negative number and a number past the size each let the search run to the end of the
    // file.
    QTest::newRow("negative end is size") << QByteArray("XYZ") << 0LL << -7LL << 6LL;
    QTest::newRow("start after end") << QByteArray("abc") << 4LL << 3LL << -1LL;
    // A match does begin at 3, so just the empty range from 3 to 3 can give -1 here. An end of 0
    // would not be empty, as it stands for the file's size.
    QTest::newRow("start equals positive end") << QByteArray("abc") << 3LL << 3LL << -1LL;
    QTest::newRow("start at size") << QByteArray("abc") << 9LL << 0LL << -1LL;
    QTest::newRow("start beyond size") << QByteArray("abc") << 10LL << 0LL << -1LL;
    QTest::newRow("empty text") << QByteArray("") << 0LL << 0LL << -1LL;
    QTest::newRow("case differs") << QByteArray("ABC") << 0LL << 0LL << -1LL;
    QTest::newRow("longer than file") << QByteArray("abcabcXYZW") << 0LL << 0LL << -1LL;
    // YZ matches bytes 7 and 8, then the file is used up before Q can be compared.
    QTest::newRow("only a beginning at the end") << QByteArray("YZQ") << 0LL << 0LL << -1LL;
    // The explicit length keeps the bytes after the zero in the QByteArray. Locate looks for "cX"
    // alone, which begins at 5.
    QTest::newRow("text counts to its zero byte") << QByteArray("cX\0zz", 5) << 0LL << 0LL << 5LL;
    // Cut at its first byte, this text is empty and so finds nothing, as in the "empty text" row.
    QTest::newRow("text starting with zero byte") << QByteArray("\0a", 2) << 0LL << 0LL << -1LL;
    QTest::newRow("second occurrence") << QByteArray("ca") << 0LL << 0LL << 2LL;
}

void tst_MapTextfile::locate()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(qint64, expected);

    TempTree tree;
    QVERIFY(tree.File("f.txt", "abcabcXYZ"));
    TMapTextfile map;
    QCOMPARE(map.MapFile(tree.Win("f.txt"), false), 0);
    QCOMPARE(map.GetSize(), 9);
    QCOMPARE(map.Locate(text.toStdString(), start, end), expected);
}

void tst_MapTextfile::sizeFollowsState()
{
    TempTree tree;
    QVERIFY(tree.File("f.txt", "hello"));
    TMapTextfile map;
    QCOMPARE(map.GetSize(), -1);
    QCOMPARE(map.Locate("hello", 0, 0), -1);
    // A failed MapFile returns -1 and leaves the object unmapped but usable: the same object takes
    // another file two lines further on.
    QCOMPARE(map.MapFile(tree.Win("missing.txt"), false), -1);
    QCOMPARE(map.GetSize(), -1);
    QCOMPARE(map.MapFile(tree.Win("f.txt"), false), 0);
    QCOMPARE(map.GetSize(), 5);
    QCOMPARE(map.Locate("llo", -1, 0), 2);
    map.Unmap();
    QCOMPARE(map.GetSize(), -1);
    QCOMPARE(map.Locate("llo", 0, 0), -1);
    map.Unmap();  // harmless when unmapped
    QCOMPARE(map.MapFile(tree.Win("f.txt"), true), 0);  // writable too
    QCOMPARE(map.Locate("hel", 0, 0), 0);
}

void tst_MapTextfile::mapRefusesWhatIsNoFile()
{
    TempTree tree;
    QVERIFY(tree.File("empty.txt"));
    QVERIFY(tree.Dir("folder"));
    QVERIFY(tree.Fifo("fifo"));
    QVERIFY(tree.Socket("sock"));
    QVERIFY(tree.Symlink("dangling", "nowhere"));
    // Each path gets a fresh object, so the size of -1 cannot be left over from the path before.
    for (const char *rel : {"empty.txt", "folder", "fifo", "sock", "dangling", "missing"}) {
        TMapTextfile map;
        QVERIFY2(map.MapFile(tree.Win(rel), false) == -1, rel);
        QCOMPARE(map.GetSize(), -1);
    }
    TMapTextfile dev;
    QCOMPARE(dev.MapFile("C:\\dev\\null", false), -1);
}

// A file too large to hold is read in windows; matches across a window's
// edge and at the very end must be found exactly where they are.
void tst_MapTextfile::largeFileWindows()
{
    TempTree tree;
    const int64_t size = int64_t(40) << 20;
    QVERIFY(tree.SizedFile("big.bin", size));
    const std::string needle = "needle-in-hay";
    // 262144 - 5 = 262139, so 5 of the needle's 13 bytes lie before the window's edge and 8 after
    // it.
    const int64_t across = (int64_t(256) << 10) - 5;   // straddles the first window
    const int64_t atEnd = size - int64_t(needle.size());
    {
        // The inner block closes the file, which flushes QFile's buffer, before MapFile looks at
        // it.
        QFile f(QString::fromStdString(tree.Native("big.bin")));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(across));
        QVERIFY(f.write(needle.data(), qint64(needle.size())) == qint64(needle.size()));
        QVERIFY(f.seek(atEnd));
        QVERIFY(f.write(needle.data(), qint64(needle.size())) == qint64(needle.size()));
    }
    TMapTextfile map;
    QCOMPARE(map.MapFile(tree.Win("big.bin"), false), 0);
    QCOMPARE(map.GetSize(), size);
    QCOMPARE(map.Locate(needle, 0, 0), across);
    // Starting one byte past the first match rules it out, which leaves the one that ends with the
    // file's last byte.
    QCOMPARE(map.Locate(needle, across + 1, 0), atEnd);
    // An end one byte short of the size cuts off the last byte of the final needle.
    QCOMPARE(map.Locate(needle, across + 1, size - 1), -1);
    QCOMPARE(map.Locate(needle, size, 0), -1);
    QVERIFY(FileContainsText(tree.Win("big.bin"), needle));
    // The needle's 13 bytes match at both places, but a zero byte follows the first and the end of
    // the file the second.
    QVERIFY(!FileContainsText(tree.Win("big.bin"), "needle-in-hayX"));
}

// The file shrinks after it was taken: the lost bytes match nothing and the
// process survives (a live mapping would die of SIGBUS here).
void tst_MapTextfile::largeFileShrinks()
{
    TempTree tree;
    const int64_t size = int64_t(20) << 20;
    QVERIFY(tree.SizedFile("big.bin", size));
    {
        QFile f(QString::fromStdString(tree.Native("big.bin")));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(size - 10));
        QVERIFY(f.write("tail", 4) == 4);
    }
    TMapTextfile map;
    QCOMPARE(map.MapFile(tree.Win("big.bin"), false), 0);
    // The order matters: the size is taken at 20 MiB first, then the file is cut to 1 MiB, which
    // removes "tail" near the old end. GetSize keeps the size from the moment of taking.
    QVERIFY(::truncate(tree.Native("big.bin").c_str(), 1 << 20) == 0);
    QCOMPARE(map.GetSize(), size);
    QCOMPARE(map.Locate("tail", 0, 0), -1);
}

void tst_MapTextfile::containsText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("offset 0") << QByteArray("search me") << QByteArray("search") << true;
    QTest::newRow("last byte") << QByteArray("find the end") << QByteArray("end") << true;
    QTest::newRow("longer than file") << QByteArray("abc") << QByteArray("abcd") << false;
    QTest::newRow("partial at end") << QByteArray("xxsea") << QByteArray("search") << false;
    QTest::newRow("empty text") << QByteArray("anything") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << QByteArray("a") << false;
    QTest::newRow("case counts") << QByteArray("Search") << QByteArray("search") << false;
    QTest::newRow("whole file") << QByteArray("exact") << QByteArray("exact") << true;
    // Both bytes do stand next to each other in the content. The answer is still false, because
    // the text starts with a zero byte and so counts as empty.
    QTest::newRow("binary bytes") << QByteArray("\x01\xff\0\x80z", 5) << QByteArray("\0\x80", 2) << false;
    QTest::newRow("high bytes") << QByteArray("a\xff\x80z", 4) << QByteArray("\xff\x80") << true;
    QTest::newRow("one byte") << QByteArray("xyz") << QByteArray("z") << true;
    QByteArray longFile(300000, 'a');
    // The letters after "abcd" stay 'a', so "aabcda" begins at 299989, while "abce" fails at its
    // fourth byte.
    longFile.replace(299990, 4, "abcd");
    QTest::newRow("deep in a long file") << longFile << QByteArray("aabcda") << true;
    QTest::newRow("absent from a long file") << longFile << QByteArray("abce") << false;
}

void tst_MapTextfile::containsText()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, text);
    QFETCH(bool, expected);

    TempTree tree;
    QVERIFY(tree.File("f.bin", content.toStdString()));
    QCOMPARE(FileContainsText(tree.Win("f.bin"), text.toStdString()), expected);
    // The held copy gives the same answer as the streamed test.
    TMapTextfile map;
    if (map.MapFile(tree.Win("f.bin"), false) == 0) {
        QCOMPARE(map.Locate(text.toStdString(), 0, map.GetSize()) != -1, expected);
    } else {
        // An empty file cannot be mapped, so its row ends here; a refusal is right just where no
        // match is expected.
        QVERIFY(!expected);
    }
}

// Nothing that is not a regular file is opened: a FIFO without a writer
// would block an open for reading forever.
void tst_MapTextfile::containsTextHostilePaths()
{
    TempTree tree;
    QVERIFY(tree.File("target.txt", "pointed at"));
    QVERIFY(tree.Symlink("tofile", "target.txt"));
    QVERIFY(tree.Symlink("dangling", "missing.txt"));
    // This link points to itself, so resolving it fails instead of reaching a file.
    QVERIFY(tree.Symlink("loop", "loop"));
    QVERIFY(tree.Fifo("fifo"));
    QVERIFY(tree.Socket("sock"));
    QVERIFY(tree.Dir("folder"));
    QVERIFY(tree.File("back\\slash.txt", "pointed at"));
    QVERIFY(tree.File("bad\xff\xfe.txt", "pointed at"));

    // Links are followed: what counts is the kind of file at the far end.
    QVERIFY(FileContainsText(tree.Win("tofile"), "pointed"));
    QVERIFY(FileContainsText(tree.Win("back\\slash.txt"), "pointed"));
    QVERIFY(FileContainsText(tree.Win("bad\xff\xfe.txt"), "pointed"));
    QVERIFY(!FileContainsText(tree.Win("dangling"), "a"));
    QVERIFY(!FileContainsText(tree.Win("loop"), "a"));
    QVERIFY(!FileContainsText(tree.Win("fifo"), "a"));
    QVERIFY(!FileContainsText(tree.Win("sock"), "a"));
    QVERIFY(!FileContainsText(tree.Win("folder"), "a"));
    QVERIFY(!FileContainsText(tree.Win("missing"), "a"));
    // The device yields zero bytes without end, so a search for another byte would never return if
    // it were read.
    QVERIFY(!FileContainsText("C:\\dev\\zero", "\x01"));
    QVERIFY(!FileContainsText("Q:\\nodrive.txt", "a"));
}

// A link into /proc or /sys leads to files that stat as regular ones; they
// are refused like files that cannot be opened.
void tst_MapTextfile::kernelFilesAreNeverRead_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("text");
    // The text does occur in this file, so false shows a refusal and not a failed search.
    QTest::newRow("process status") << QByteArray("/proc/self/status") << QByteArray("Name:");
    QTest::newRow("kernel messages") << QByteArray("/proc/kmsg") << QByteArray("a");
    QTest::newRow("sysfs file") << QByteArray("/sys/kernel/uevent_seqnum") << QByteArray("0");
    QTest::newRow("mount table") << QByteArray("/proc/self/mountinfo") << QByteArray("/");
}

void tst_MapTextfile::kernelFilesAreNeverRead()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, text);
    // F_OK asks just whether the path exists, so a file this user may not read still runs the
    // test.
    if (::access(target.constData(), F_OK) != 0) {
        QSKIP("not on this system");
    }
    TempTree tree;
    QVERIFY(tree.Symlink("link", target.toStdString()));
    QVERIFY(!FileContainsText(tree.Win("link"), text.toStdString()));
    TMapTextfile map;
    QCOMPARE(map.MapFile(tree.Win("link"), false), -1);
    QCOMPARE(map.GetSize(), int64_t(-1));
    // Through the drive's own path as well.
    QVERIFY(!FileContainsText("C:" + target.replace('/', '\\').toStdString(), text.toStdString()));
}

// The SIMD scan must give exactly memmem's answer; a small alphabet makes
// many near misses, lengths around the vector widths test the edges.
void tst_MapTextfile::searcherMatchesNaiveScan()
{
    // The fixed seed gives the same cases on each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t hayLen = rng() % 200;
        // Needles have 1 to 6 bytes and haystacks 0 to 199, so a needle may be longer than its
        // haystack; memmem then returns null and Find must too.
        const std::size_t n = 1 + rng() % 6;
        const int alphabet = 2 + int(rng() % 3);
        std::string hay(hayLen, 'a'), needle(n, 'a');
        for (char &c : hay) {
            c = char('a' + rng() % alphabet);
        }
        for (char &c : needle) {
            c = char('a' + rng() % alphabet);
        }
        const ByteSearcher searcher(needle.data(), n);
        const char *got = searcher.Find(hay.data(), hay.size());
        const char *want = static_cast<const char *>(memmem(hay.data(), hay.size(), needle.data(), n));
        // Comparing the pointers demands the same, first occurrence, not merely some match.
        QVERIFY2(got == want, qPrintable(QString("hay %1 needle %2")
                                             .arg(QString::fromStdString(hay), QString::fromStdString(needle))));
    }
    // Long haystacks: a needle of common bytes forces the fallback mid-way.
    std::string hay(100000, ' ');
    for (std::size_t i = 0; i < hay.size(); i += 7) {
        hay[i] = 'e';
    }
    // Elsewhere the letters stand 7 bytes apart. This puts two of them 3 apart, at 99995 and
    // 99998, so "e  e" occurs there alone and the scan has to cross nearly the whole haystack.
    hay.replace(hay.size() - 5, 4, "e  e");
    for (const char *needle : {"e  e", "e      e", "  "}) {
        const ByteSearcher searcher(needle, std::strlen(needle));
        // QCOMPARE compares C strings by content. Both pointers lead into the same buffer, which
        // holds no zero byte before its end, so equal content still means the same position.
        QCOMPARE(searcher.Find(hay.data(), hay.size()),
                 static_cast<const char *>(memmem(hay.data(), hay.size(), needle, std::strlen(needle))));
    }
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here too.
QTEST_MAIN(tst_MapTextfile)
#include "tst_MapTextfile.moc"
