/*
 * Feeds folder and name pairs to a TFoundPaths and checks that the joined paths come back in
 * order, byte for byte. The data rows run through one round trip that adds, compacts, then reads
 * by index, by iteration and as a vector against a plain concatenated list. Two further tests
 * bound the memory used and check reuse after Clear.
 */
#include "search/FoundPaths.h"

#include <QtTest>

#include <string>
#include <utility>
#include <vector>

namespace {

using Adds = std::vector<std::pair<std::string, std::string>>;

} // namespace

// Needed for Adds to travel through addColumn and QFETCH; it specialises a global Qt template, so
// it stays outside the unnamed namespace.
Q_DECLARE_METATYPE(Adds)

class tst_FoundPaths : public QObject
{
    Q_OBJECT

private slots:
    void keepsEveryPath_data();
    void keepsEveryPath();
    void folderTextKeptOncePerRun();
    void clearEmpties();
};

void tst_FoundPaths::keepsEveryPath_data()
{
    QTest::addColumn<Adds>("adds");

    QTest::newRow("one folder") << Adds{{"C:\\d\\", "a.txt"}, {"C:\\d\\", "b.txt"}};
    QTest::newRow("folders alternate") << Adds{{"C:\\a\\", "1"}, {"C:\\b\\", "2"}, {"C:\\a\\", "3"}};
    QTest::newRow("folder is a prefix of the next")
        << Adds{{"C:\\a\\", "x"}, {"C:\\a\\b\\", "y"}, {"C:\\a\\", "z"}};
    QTest::newRow("empty folder and name") << Adds{{"", "rel.txt"}, {"C:\\", ""}, {"", ""}};
    // The explicit length 3 keeps the name's zero byte; the bare literal would end at "n".
    QTest::newRow("bytes as they come")
        << Adds{{std::string("C:\\\xff\0\\", 5), std::string("n\0\xfe", 3)}, {"C:\\", "\xc3\xa9"}};
}

void tst_FoundPaths::keepsEveryPath()
{
    QFETCH(Adds, adds);
    TFoundPaths list;
    std::vector<std::string> want;
    for (const auto &[folder, name] : adds) {
        list.Add(folder, name);
        want.push_back(folder + name);
    }
    list.Compact();
    QCOMPARE(list.size(), adds.size());
    QVERIFY(list == want);
    QCOMPARE(list.ToVector(), want);
    for (size_t i = 0; i < adds.size(); ++i) {
        QCOMPARE(std::string(list.Folder(i)), adds[i].first);
        QCOMPARE(std::string(list.Name(i)), adds[i].second);
        QCOMPARE(list[i], want[i]);
    }
    std::vector<std::string> walked;
    for (const std::string &path : list) {
        walked.push_back(path);
    }
    QCOMPARE(walked, want);
    // Equality must fail on a changed last path, then on a list one shorter.
    want.back() += "x";
    QVERIFY(!(list == want));
    want.pop_back();
    QVERIFY(!(list == want));
}

void tst_FoundPaths::folderTextKeptOncePerRun()
{
    // 1000 names in one long folder take little more than the names.
    const std::string folder = "C:\\" + std::string(200, 'f') + "\\";
    TFoundPaths list;
    size_t names = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string name = "file" + std::to_string(i);
        names += name.size();
        list.Add(folder, name);
    }
    list.Compact();
    // Here 204 + 6890 + 16000 + 64 = 23158 bytes, while repeating the folder for each name would
    // take 204000.
    QVERIFY(list.MemoryBytes() <= folder.size() + names + 1000 * 16 + 64);
}

void tst_FoundPaths::clearEmpties()
{
    TFoundPaths list;
    list.Add("C:\\", "a");
    list.Clear();
    QVERIFY(list.empty());
    QCOMPARE(list.MemoryBytes(), TFoundPaths().MemoryBytes());
    list.Add("C:\\", "b");
    QVERIFY(list == std::vector<std::string>{"C:\\b"});
}

QTEST_MAIN(tst_FoundPaths)
#include "tst_FoundPaths.moc"
