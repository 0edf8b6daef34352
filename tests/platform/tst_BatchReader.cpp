#include "platform/BatchReader.h"

#include "TempTree.h"

#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Platform;

// Many small files opened, read and closed with one call: what each gives,
// and what is never opened or never waited for.
class tst_BatchReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachFileAsSeen_data();
    void eachFileAsSeen();
    void fullBatchesOneAfterAnother();

private:
    std::unique_ptr<TempTree> m_tree;
    int m_dir = -1;
};

void tst_BatchReader::initTestCase()
{
    m_tree = std::make_unique<TempTree>('T');
    TempTree &t = *m_tree;
    QVERIFY(t.IsValid());
    QVERIFY(t.File("a.txt", "hello"));
    QVERIFY(t.File("empty", ""));
    QVERIFY(t.File("big.bin", std::string(40000, 'b') + "tail"));
    QVERIFY(t.File("\xff\xfe bad name", "odd"));
    QVERIFY(t.Dir("sub"));
    QVERIFY(t.File("sub/in.txt", "inner"));
    QVERIFY(t.Symlink("link", "a.txt"));
    QVERIFY(t.Fifo("fifo"));
    QVERIFY(t.Socket("sock"));
    m_dir = ::open(t.Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(m_dir >= 0);
}

void tst_BatchReader::cleanupTestCase()
{
    if (m_dir >= 0) {
        ::close(m_dir);
    }
    m_tree.reset();
}

// name, bytes asked for, and what comes back: the bytes read, or a refusal
// (any error; -1 here).
void tst_BatchReader::eachFileAsSeen_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("len");
    QTest::addColumn<QByteArray>("expected");   // "-" for a refusal
    QTest::newRow("file") << QByteArray("a.txt") << 5 << QByteArray("hello");
    QTest::newRow("its start") << QByteArray("a.txt") << 2 << QByteArray("he");
    QTest::newRow("shrank since the look") << QByteArray("a.txt") << 9 << QByteArray("hello");
    QTest::newRow("empty") << QByteArray("empty") << 0 << QByteArray("");
    QTest::newRow("40 KB") << QByteArray("big.bin") << 40004 << QByteArray(40000, 'b') + "tail";
    QTest::newRow("invalid UTF-8 name") << QByteArray("\xff\xfe bad name") << 3 << QByteArray("odd");
    QTest::newRow("in a subfolder") << QByteArray("sub/in.txt") << 5 << QByteArray("inner");
    QTest::newRow("link") << QByteArray("link") << 5 << QByteArray("-");
    QTest::newRow("folder") << QByteArray("sub") << 5 << QByteArray("-");
    QTest::newRow("gone") << QByteArray("not-there") << 5 << QByteArray("-");
    QTest::newRow("above the folder") << QByteArray("../x") << 5 << QByteArray("-");
    QTest::newRow("socket") << QByteArray("sock") << 5 << QByteArray("-");
}

// Each row among neighbours in one batch: a refusal costs only its file.
void tst_BatchReader::eachFileAsSeen()
{
    QFETCH(QByteArray, name);
    QFETCH(int, len);
    QFETCH(QByteArray, expected);
    BatchReader reader;
    if (!reader.Ok()) {
        QSKIP("the system here refuses io_uring; the threads read one file at a time");
    }
    std::vector<char> before(5), row(std::size_t(len) + 1, '\0'), after(5);
    QVERIFY(reader.Add(m_dir, "a.txt", before.data(), 5));
    QVERIFY(reader.Add(m_dir, name.constData(), row.data(), std::size_t(len)));
    // A FIFO that took a file's name since the look: no wait for a writer,
    // and nothing read as if it were the file.
    QVERIFY(reader.Add(m_dir, "fifo", after.data(), 5));
    QCOMPARE(reader.Count(), 3);
    std::vector<long> results;
    reader.Run(results);
    QCOMPARE(results.size(), std::size_t(3));
    QCOMPARE(results[0], 5L);
    QCOMPARE(QByteArray(before.data(), 5), QByteArray("hello"));
    if (expected == "-") {
        QVERIFY2(results[1] < 0, std::to_string(results[1]).c_str());
    } else {
        QCOMPARE(results[1], long(expected.size()));
        QCOMPARE(QByteArray(row.data(), int(results[1])), expected);
    }
    QVERIFY(results[2] <= 0);
    QCOMPARE(reader.Count(), 0);
}

// The ring's own table of descriptors is used again and again: batch after
// full batch reads right, and the process's own descriptors stay as they were.
void tst_BatchReader::fullBatchesOneAfterAnother()
{
    BatchReader reader;
    if (!reader.Ok()) {
        QSKIP("the system here refuses io_uring; the threads read one file at a time");
    }
    const int probe = ::dup(0);
    ::close(probe);
    std::vector<std::vector<char>> bufs(BatchReader::kMaxFiles, std::vector<char>(8));
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < BatchReader::kMaxFiles; ++i) {
            QVERIFY(reader.Add(m_dir, (i % 2 ? "a.txt" : "sub/in.txt"), bufs[std::size_t(i)].data(), 5));
        }
        std::vector<char> extra(5);
        QVERIFY(!reader.Add(m_dir, "a.txt", extra.data(), 5));
        std::vector<long> results;
        reader.Run(results);
        QCOMPARE(results.size(), std::size_t(BatchReader::kMaxFiles));
        for (int i = 0; i < BatchReader::kMaxFiles; ++i) {
            QCOMPARE(results[std::size_t(i)], 5L);
            QCOMPARE(QByteArray(bufs[std::size_t(i)].data(), 5), QByteArray(i % 2 ? "hello" : "inner"));
        }
    }
    const int next = ::dup(0);
    ::close(next);
    QCOMPARE(next, probe);
}

QTEST_MAIN(tst_BatchReader)
#include "tst_BatchReader.moc"
