/*
 * Checks the size and date filters, the probes that read a file's size, date and content, and how
 * those probes behave when called from a walk's handler. The filter tests are plain tables of
 * values; the others build a temporary tree, change it and compare what the probes return. A probe
 * that cannot answer gives size -1 and today's date, and many expectations rest on that. Date
 * texts depend on formats set for the whole process, so a test that changes the formats puts the
 * first ones back before the next test runs.
 */
#include "TempTree.h"

#include "platform/DateTime.h"
#include "search/FileFind.h"
#include "search/MapTextfile.h"
#include "search/SearchRun.h"

#include <QtTest>

#include <cstdio>
#include <map>
#include <unistd.h>

class tst_SearchRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeFilter_data();
    void sizeFilter();
    void dateFilter_data();
    void dateFilter();
    void probes_data();
    void probes();
    void dateProbe();
    void dateProbeAcrossDaysAndFormats_data();
    void dateProbeAcrossDaysAndFormats();
    void probesSeeChangesBetweenEntries();
    void probesOfWalkedEntries();
    void contentTestDuringWalk_data();
    void contentTestDuringWalk();
    void networkMountPointIsNotAsked_data();
    void networkMountPointIsNotAsked();
};

void tst_SearchRun::initTestCase()
{
    // Fixed formats keep the expected texts independent of the machine's locale. dateProbe also
    // needs the four-digit year, to read its texts back.
    Platform::SetDateFormats("%d.%m.%Y", "%H:%M:%S");
}

// The rows pin down three rules: bounds are exclusive, a failed probe takes part as the plain
// number -1, and a mode that is not spelled exactly as expected accepts nothing.
void tst_SearchRun::sizeFilter_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    QTest::addColumn<bool>("expected");

    QTest::newRow("all") << QByteArray("Include all") << 5LL << 0LL << 0LL << true;
    // "Include all" does not look at the size, so even -1 passes, with bounds that would reject
    // it.
    QTest::newRow("all, failed probe") << QByteArray("Include all") << -1LL << 10LL << 20LL << true;
    QTest::newRow("greater: above") << QByteArray("Greather than") << 11LL << 10LL << 0LL << true;
    QTest::newRow("greater: equal") << QByteArray("Greather than") << 10LL << 10LL << 0LL << false;
    // 5 GiB against 4 GiB: cut to 32 bits these would be 1 GiB and 0, or worse as signed numbers,
    // so both values have to stay 64 bits wide.
    QTest::newRow("greater: 64-bit") << QByteArray("Greather than") << (5LL << 30) << (4LL << 30) << 0LL << true;
    QTest::newRow("less: below") << QByteArray("Less than") << 9LL << 10LL << 0LL << true;
    QTest::newRow("less: equal") << QByteArray("Less than") << 10LL << 10LL << 0LL << false;
    // -1 is below 10, so a file whose size could not be read passes "Less than".
    QTest::newRow("less: failed probe") << QByteArray("Less than") << -1LL << 10LL << 0LL << true;
    QTest::newRow("between: inside") << QByteArray("Between") << 11LL << 10LL << 12LL << true;
    QTest::newRow("between: on first") << QByteArray("Between") << 10LL << 10LL << 12LL << false;
    QTest::newRow("between: on second") << QByteArray("Between") << 12LL << 10LL << 12LL << false;
    // With both ends excluded, 10 and 11 leave no whole number between them. The same rule rejects
    // 11 in the next row, where the bounds are not swapped into order.
    QTest::newRow("between: bounds 1 apart") << QByteArray("Between") << 11LL << 10LL << 11LL << false;
    QTest::newRow("between: reversed") << QByteArray("Between") << 11LL << 12LL << 10LL << false;
    // The mode is compared as text with the spelling "Greather than"; correcting the word on one
    // side only would make the filter reject every file.
    QTest::newRow("spelling counts") << QByteArray("Greater than") << 11LL << 10LL << 0LL << false;
    QTest::newRow("case counts") << QByteArray("include all") << 11LL << 10LL << 0LL << false;
    QTest::newRow("empty mode") << QByteArray("") << 11LL << 10LL << 0LL << false;
}

void tst_SearchRun::sizeFilter()
{
    QFETCH(QByteArray, mode);
    QFETCH(qint64, size);
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(bool, expected);
    QCOMPARE(SizeFilterAccepts(mode.toStdString(), size, first, second), expected);
}

void tst_SearchRun::dateFilter_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<double>("file");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("expected");

    // Picker values carry a time of day (14:26); the file date is midnight.
    const double d1 = EncodeDate(2020, 5, 10);
    // A date is a number of days with the time of day as its fraction, so 14:26 adds about 0.6.
    // The comparisons are strict, which makes the two ends of a range behave differently: a file
    // from D1 lies before D1 + 0.6 and is out, while one from D2 lies before D2 + 0.6 and is in.
    const double d2 = EncodeDate(2020, 5, 20);
    const double t = EncodeTime(14, 26, 0);
    // The bounds are in the wrong order on purpose; "Include all" must not look at them.
    QTest::newRow("all") << QByteArray("Include all") << d1 << d2 + t << d1 + t << true;
    QTest::newRow("after: D1 itself") << QByteArray("After") << d1 << d1 + t << 0.0 << false;
    QTest::newRow("after: day after D1") << QByteArray("After") << d1 + 1 << d1 + t << 0.0 << true;
    QTest::newRow("before: D1 itself") << QByteArray("Before") << d1 << d1 + t << 0.0 << true;
    QTest::newRow("before: day after D1") << QByteArray("Before") << d1 + 1 << d1 + t << 0.0 << false;
    // Without a time of day in the bound the day itself is no longer before it, unlike two rows
    // above.
    QTest::newRow("before: exact equal") << QByteArray("Before") << d1 << d1 << 0.0 << false;
    QTest::newRow("between: D1") << QByteArray("Between") << d1 << d1 + t << d2 + t << false;
    QTest::newRow("between: D1+1") << QByteArray("Between") << d1 + 1 << d1 + t << d2 + t << true;
    QTest::newRow("between: D2") << QByteArray("Between") << d2 << d1 + t << d2 + t << true;
    QTest::newRow("between: D2+1") << QByteArray("Between") << d2 + 1 << d1 + t << d2 + t << false;
    // D2 - 1 + 0.6 < D2 < D2 + 0.6, so bounds one day apart still let exactly one day through, the
    // later one.
    QTest::newRow("between: one day apart") << QByteArray("Between") << d2 << d2 - 1 + t << d2 + t << true;
    QTest::newRow("between: one day apart, D1") << QByteArray("Between") << d2 - 1 << d2 - 1 + t << d2 + t << false;
    QTest::newRow("unknown mode") << QByteArray("Since") << d2 << d1 << d1 << false;
}

void tst_SearchRun::dateFilter()
{
    QFETCH(QByteArray, mode);
    QFETCH(double, file);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, expected);
    QCOMPARE(DateFilterAccepts(mode.toStdString(), file, first, second), expected);
}

// The size probe on every kind of entry: only regular files (links followed)
// have a size; nothing is opened, so FIFOs and devices are harmless.
void tst_SearchRun::probes_data()
{
    QTest::addColumn<QByteArray>("rel");
    QTest::addColumn<qint64>("size");
    // Rows with false here and a size of 0 or more have their size compared but not their date.
    QTest::addColumn<bool>("dated");   // set to 2003-04-05

    QTest::newRow("file") << QByteArray("a.txt") << 5LL << true;
    QTest::newRow("empty file") << QByteArray("empty") << 0LL << false;
    // More than 32 bits can hold. The file is sparse, so it takes up next to no disk space.
    QTest::newRow("sparse 5 GiB") << QByteArray("big") << (5LL << 30) << false;
    QTest::newRow("link to file") << QByteArray("tofile") << 5LL << true;
    QTest::newRow("dangling link") << QByteArray("dangling") << -1LL << false;
    // The link points to itself, so following it fails in the system call instead of going on for
    // ever.
    QTest::newRow("link loop") << QByteArray("loop") << -1LL << false;
    QTest::newRow("link to folder") << QByteArray("todir") << -1LL << false;
    QTest::newRow("folder") << QByteArray("dir") << -1LL << false;
    QTest::newRow("fifo") << QByteArray("fifo") << -1LL << false;
    QTest::newRow("socket") << QByteArray("sock") << -1LL << false;
    QTest::newRow("missing") << QByteArray("missing") << -1LL << false;
    // On Linux a backslash is an ordinary character in a name, yet it is the separator in the
    // paths the probes take, so the name has to survive the way there and back.
    QTest::newRow("name with backslash") << QByteArray("a\\b.txt") << 3LL << true;
    // The byte 0xff occurs nowhere in valid UTF-8, so this name would be damaged by any step that
    // decodes it as text.
    QTest::newRow("name not UTF-8") << QByteArray("bad\xff.txt") << 2LL << true;
}

// Each row builds the whole tree anew and probes one entry of it, so the links always find their
// targets and no row sees what another left behind.
void tst_SearchRun::probes()
{
    QFETCH(QByteArray, rel);
    QFETCH(qint64, size);
    QFETCH(bool, dated);

    TempTree tree;
    QVERIFY(tree.File("a.txt", "hello"));
    QVERIFY(tree.File("empty"));
    QVERIFY(tree.SizedFile("big", 5LL << 30));
    QVERIFY(tree.Symlink("tofile", "a.txt"));
    QVERIFY(tree.Symlink("dangling", "nothing"));
    QVERIFY(tree.Symlink("loop", "loop"));
    QVERIFY(tree.Dir("dir"));
    QVERIFY(tree.Symlink("todir", "dir"));
    QVERIFY(tree.Fifo("fifo"));
    QVERIFY(tree.Socket("sock"));
    QVERIFY(tree.File("a\\b.txt", "abc"));
    QVERIFY(tree.File("bad\xff.txt", "ab"));
    QVERIFY(tree.SetTime("a.txt", 2003, 4, 5));
    QVERIFY(tree.SetTime("a\\b.txt", 2003, 4, 5));
    QVERIFY(tree.SetTime("bad\xff.txt", 2003, 4, 5));

    const std::string path = tree.Win(rel.toStdString());
    QCOMPARE(GetFileSizeBytes(path), size);
    if (dated) {
        // The row "link to file" expects this day too: the date was set on a.txt, and the link
        // itself was made just now.
        QCOMPARE(GetFileDateText(path), DateToStr(EncodeDate(2003, 4, 5)));
    } else if (size < 0) {
        // What has no size has no date of its own either, and gets today's.
        QCOMPARE(GetFileDateText(path), DateToStr(Date()));
    }
}

// Real dates also before 1980 and after 2107; the text reads back to its day.
void tst_SearchRun::dateProbe()
{
    TempTree tree;
    struct Case {
        int y, m, d;
    };
    // The years lie on both sides of the range that 16-bit DOS dates can hold, 1980 to 2107, and
    // 2000 is a century year that does have a 29 February.
    const Case cases[] = {{1975, 6, 1}, {1998, 12, 31}, {2000, 2, 29}, {2026, 1, 15}, {2110, 3, 4}};
    for (const std::string &format : {std::string("%d.%m.%Y"), std::string("%m/%d/%y")}) {
        Platform::SetDateFormats(format, "%H:%M:%S");
        for (const Case &c : cases) {
            const std::string rel = "f" + std::to_string(c.y);
            QVERIFY(tree.File(rel, "x"));
            // One second past midnight is the most telling time: any shift towards the past gives
            // the day before.
            QVERIFY(tree.SetTime(rel, c.y, c.m, c.d, 0, 0, 1));
            const std::string text = GetFileDateText(tree.Win(rel));
            QCOMPARE(text, DateToStr(EncodeDate(c.y, c.m, c.d)));
            // Two digits cannot tell 2110 from 2010, so only the format with a full year is read
            // back.
            if (format == "%d.%m.%Y") {
                QCOMPARE(StrToDate(text), EncodeDate(c.y, c.m, c.d));
            }
        }
    }
    Platform::SetDateFormats("%d.%m.%Y", "%H:%M:%S");
}

// Files probed one after another, on the same day, across midnight, and
// again after the date format changed: each text is its own file's day.
void tst_SearchRun::dateProbeAcrossDaysAndFormats_data()
{
    // The order of the rows is part of the test. Neighbouring rows repeat a day, step one second
    // over midnight, go back, or keep the day and change the format, so a text remembered from the
    // row before would show up as a wrong one.
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("format");
    QTest::newRow("noon") << 15 << 12 << 0 << 0 << "%d.%m.%Y";
    QTest::newRow("same day, last second") << 15 << 23 << 59 << 59 << "%d.%m.%Y";
    QTest::newRow("next day, first second") << 16 << 0 << 0 << 0 << "%d.%m.%Y";
    QTest::newRow("back to the first day") << 15 << 0 << 0 << 1 << "%d.%m.%Y";
    QTest::newRow("same day, other format") << 15 << 8 << 0 << 0 << "%m/%d/%y";
    QTest::newRow("same day, first format again") << 15 << 9 << 0 << 0 << "%d.%m.%Y";
}

void tst_SearchRun::dateProbeAcrossDaysAndFormats()
{
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QString, format);
    TempTree tree;
    QVERIFY(tree.File("f", "x"));
    QVERIFY(tree.SetTime("f", 2026, 1, day, hour, minute, second));
    Platform::SetDateFormats(format.toStdString(), "%H:%M:%S");
    const std::string text = GetFileDateText(tree.Win("f"));
    // The expected text is made while the row's format is still set. The old format comes back
    // before the comparison because a failed QCOMPARE returns at once and would leave the other
    // format to later tests.
    const std::string expected = DateToStr(EncodeDate(2026, 1, day));
    Platform::SetDateFormats("%d.%m.%Y", "%H:%M:%S");
    QCOMPARE(text, expected);
}

// Within one entry the probes may share one look at the file; the next entry
// (even the same file reported again) and any probe outside a walk look anew.
// The probes answer from the walk's own records where these tell: a folder
// is no regular file; a link is followed.
void tst_SearchRun::probesOfWalkedEntries()
{
    TempTree tree;
    QVERIFY(tree.File("s/file.txt", "12345"));
    QVERIFY(tree.Dir("s/sub"));
    QVERIFY(tree.Symlink("s/link", tree.Native("s/file.txt")));
    QVERIFY(tree.SetTime("s/file.txt", 2012, 3, 4));
    TFileSearch search;
    std::map<std::string, std::pair<int64_t, std::string>> seen;
    // The probes run inside the handler, while the walk stands at this entry, and get the full
    // path: the folder comes with its separator at the end, so the name is simply appended.
    search.OnFileFind = [&](const std::string &folder, TSearchRec info) {
        const std::string p = folder + info.Name;
        seen[info.Name] = {GetFileSizeBytes(p), GetFileDateText(p)};
    };
    // The subfolder is still reported as an entry of s, but it is not entered.
    search.RecurseSubFolders = false;
    search.SetSearchFile(tree.WinDir("s") + "*.*");
    search.Execute();
    QCOMPARE(seen.size(), std::size_t(3));
    const std::string fileDate = DateToStr(EncodeDate(2012, 3, 4));
    QCOMPARE(seen["file.txt"].first, 5);
    QCOMPARE(seen["file.txt"].second, fileDate);
    // The link has the size and date of the file it points to, not its own.
    QCOMPARE(seen["link"].first, 5);
    QCOMPARE(seen["link"].second, fileDate);
    QCOMPARE(seen["sub"].first, -1);
    // For a folder the probes answer as they do for a missing file, although its true date could
    // be had from the walk.
    QCOMPARE(seen["sub"].second, DateToStr(Date()));
}

// A handler's content test opens the entry as it is then: names that need
// converting, an entry swapped for a FIFO after it was listed (never read),
// and a folder renamed under the walk (its path leads nowhere; the walk's
// own tests, made on its threads, read it through the folder they listed).
void tst_SearchRun::contentTestDuringWalk_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("expected");

    QTest::newRow("plain") << QByteArray("a.txt") << "" << true;
    QTest::newRow("backslash in name") << QByteArray("a\\b.txt") << "" << true;
    QTest::newRow("non-UTF-8 name") << QByteArray("bad\xff\xfe.txt") << "" << true;
    // Opening a FIFO for reading waits until somebody writes, so a test that trusted the earlier
    // listing would hang here.
    QTest::newRow("swapped for a FIFO after listing: not read") << QByteArray("a.txt") << "fifo" << false;
    QTest::newRow("emptied") << QByteArray("a.txt") << "empty" << false;
    QTest::newRow("folder renamed: the path leads nowhere")
        << QByteArray("a.txt") << "rename" << false;
}

void tst_SearchRun::contentTestDuringWalk()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, change);
    QFETCH(bool, expected);

    TempTree tree;
    const std::string rel = "s/" + name.toStdString();
    QVERIFY(tree.File(rel, "some text with a needle in it"));
    TFileSearch search;
    int files = 0;
    // Starts as the wrong answer, so the last check fails if the handler is not called, or if one
    // of its own checks makes it return early.
    bool found = !expected;
    search.OnFileFind = [&](const std::string &folder, TSearchRec info) {
        ++files;
        // The entry was listed before the handler runs, so each of these changes leaves the walk
        // holding outdated knowledge of it.
        if (change == "fifo") {
            QCOMPARE(::unlink(tree.Native(rel).c_str()), 0);
            QVERIFY(tree.Fifo(rel));
        } else if (change == "empty") {
            QVERIFY(tree.File(rel, ""));
        } else if (change == "rename") {
            // The handler's path still names s, which is gone by now, so the content cannot be
            // reached through it.
            QCOMPARE(std::rename(tree.Native("s").c_str(), tree.Native("t").c_str()), 0);
        }
        found = FileContainsText(folder + info.Name, "needle");
    };
    search.SetSearchFile(tree.WinDir("s") + "*.*");
    search.Execute();
    // The change must not make the walk report the entry a second time, or skip it.
    QCOMPARE(files, 1);
    QCOMPARE(found, expected);
}

// The file is 3, then 6, then 10 bytes long. As no size comes twice, a wrong result tells which
// earlier look it was taken from.
void tst_SearchRun::probesSeeChangesBetweenEntries()
{
    TempTree tree;
    QVERIFY(tree.File("s/a.txt", "abc"));
    const std::string a = tree.Win("s/a.txt");
    QCOMPARE(GetFileSizeBytes(a), 3);
    QVERIFY(tree.File("s/a.txt", "abcdef"));
    // Outside a walk two calls in a row must both look at the file.
    QCOMPARE(GetFileSizeBytes(a), 6);

    TFileSearch search;
    std::vector<int64_t> seen;
    search.OnFileFind = [&](const std::string &, TSearchRec) {
        seen.push_back(GetFileSizeBytes(a));
        // The file grows after the first report has been probed, so only the second report can see
        // 10 bytes.
        if (seen.size() == 1) {
            QVERIFY(tree.File("s/a.txt", "0123456789"));
        }
    };
    // Both masks match a.txt, the second one because case does not count, so the same file is
    // reported twice.
    search.SetSearchFile(tree.WinDir("s") + "a.txt;*.TXT");
    search.Execute();
    QCOMPARE(seen, (std::vector<int64_t>{6, 10}));
    QCOMPARE(GetFileSizeBytes(a), 10);
}

// The mount point of a network share is never stat'ed nor opened by the
// probes and the content test (a dead server would hang the walk): it counts
// as no regular file. A regular file stands in for it, so any look would show.
void tst_SearchRun::networkMountPointIsNotAsked_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("inWalk");

    // The same file is reached in two ways, as the entry share on T: and as the root of drive S:,
    // and both have to be recognised as the mount point.
    QTest::newRow("entry of its parent") << QByteArray("T:\\share") << false;
    QTest::newRow("drive root") << QByteArray("S:\\") << false;
    QTest::newRow("entry of its parent, during a walk") << QByteArray("T:\\share") << true;
}

void tst_SearchRun::networkMountPointIsNotAsked()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, inWalk);

    TempTree tree;
    QVERIFY(tree.File("share", "search me"));
    // A date from 2003 cannot be mistaken for today's, so a probe that did look would give itself
    // away. The word searched for is in the file for the same reason.
    QVERIFY(tree.SetTime("share", 2003, 4, 5));
    tree.AddDrive('S', tree.Native("share"), Platform::DRIVE_REMOTE);

    // None of these starting values is an expected result, so a probe that did not run fails the
    // checks below.
    int64_t size = 0;
    std::string date;
    bool contains = true;
    int mapped = 0;
    auto probe = [&] {
        size = GetFileSizeBytes(path.toStdString());
        date = GetFileDateText(path.toStdString());
        contains = FileContainsText(path.toStdString(), "search");
        TMapTextfile map;
        mapped = map.MapFile(path.toStdString(), false);
    };
    if (inWalk) {
        TFileSearch search;
        search.OnFileFind = [&](const std::string &, TSearchRec) { probe(); };
        search.SetSearchFile(tree.WinDir("") + "share");
        search.Execute();
        // The walk still lists the mount point; it is only looking into it that is left out.
        QCOMPARE(search.FilesFound().size(), std::size_t(1));
    } else {
        probe();
    }
    QCOMPARE(size, -1);
    QCOMPARE(date, DateToStr(Date()));
    QVERIFY(!contains);
    QCOMPARE(mapped, -1);
}

QTEST_MAIN(tst_SearchRun)
#include "tst_SearchRun.moc"
