#include "search/ContentTest.h"

#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// The content test the walk and the threads ahead of it share: it reads an
// open file in chunks and must answer as a search of the whole file would.
class tst_ContentTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void test_data();
    void test();
    void abandoned_data();
    void abandoned();
    void isFor_data();
    void isFor();

private:
    std::string m_path;
};

namespace {

// Offset of the match in a file of this many bytes that straddles two of the
// test's 256 KiB reads.
constexpr int64_t kChunk = 256 << 10;

std::string Filled(int64_t size, int64_t at, const std::string &text)
{
    std::string bytes(size_t(size), 'x');
    if (at >= 0) {
        bytes.replace(size_t(at), text.size(), text);
    }
    return bytes;
}

} // namespace

void tst_ContentTest::init()
{
    char templ[] = "/tmp/tst_ContentTest-XXXXXX";
    const int fd = ::mkstemp(templ);
    QVERIFY(fd >= 0);
    ::close(fd);
    m_path = templ;
}

void tst_ContentTest::cleanup()
{
    ::unlink(m_path.c_str());
}

void tst_ContentTest::test_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("size");      // what the caller's fstat said; -1: the file's
    QTest::addColumn<bool>("holds");

    const std::string t = "needle";
    auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    row("at the start") << QByteArray::fromStdString(Filled(100, 0, t)) << QByteArray("needle") << -1LL << true;
    row("ends at the last byte") << QByteArray::fromStdString(Filled(100, 94, t)) << QByteArray("needle") << -1LL
                                 << true;
    row("across two reads") << QByteArray::fromStdString(Filled(3 * kChunk, kChunk - 3, t))
                            << QByteArray("needle") << -1LL << true;
    row("ends where the first read ends") << QByteArray::fromStdString(Filled(3 * kChunk, kChunk - 6, t))
                                          << QByteArray("needle") << -1LL << true;
    row("starts where the second read starts") << QByteArray::fromStdString(Filled(3 * kChunk, kChunk, t))
                                               << QByteArray("needle") << -1LL << true;
    row("in the last of many reads") << QByteArray::fromStdString(Filled(5 * kChunk + 17, 5 * kChunk + 11, t))
                                     << QByteArray("needle") << -1LL << true;
    row("absent from many reads") << QByteArray::fromStdString(Filled(5 * kChunk + 17, -1, t))
                                  << QByteArray("needle") << -1LL << false;
    row("only its beginning at the end") << QByteArray::fromStdString(Filled(100, 97, "nee"))
                                         << QByteArray("needle") << -1LL << false;
    row("beyond the size looked at") << QByteArray::fromStdString(Filled(100, 50, t)) << QByteArray("needle")
                                     << 52LL << false;
    row("file shorter than its size (shrank)") << QByteArray::fromStdString(Filled(100, 94, t))
                                               << QByteArray("needle") << 1000LL << true;
    row("text longer than the size") << QByteArray("needle") << QByteArray("needle") << 5LL << false;
    row("empty file") << QByteArray() << QByteArray("needle") << -1LL << false;
    row("empty text") << QByteArray("needle") << QByteArray() << -1LL << false;
    row("letter case counts") << QByteArray("NEEDLE") << QByteArray("needle") << -1LL << false;
    row("text up to its zero byte") << QByteArray("a needle") << QByteArray("needle\0zz", 9) << -1LL << true;
}

void tst_ContentTest::test()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    QFETCH(qint64, size);
    {
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
    }
    const ContentTest test(text.toStdString());
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const ContentTest::Outcome got = test.Test(fd, size < 0 ? int64_t(bytes.size()) : int64_t(size));
    ::close(fd);
    QFETCH(bool, holds);
    QCOMPARE(got, holds ? ContentTest::Outcome::Holds : ContentTest::Outcome::Lacks);
}

// Nothing is known when the reading stopped: a thread must not keep "lacks".
void tst_ContentTest::abandoned_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("cancelled") << true;
    QTest::newRow("read fails") << false;
}

void tst_ContentTest::abandoned()
{
    QFETCH(bool, cancelled);
    {
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const std::string bytes = Filled(2 * kChunk, -1, "");
        QCOMPARE(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        ::close(fd);
    }
    const ContentTest test("needle");
    std::atomic<bool> cancel{cancelled};
    // Opened for writing only, reading it fails.
    const int fd = ::open(m_path.c_str(), (cancelled ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(test.Test(fd, 2 * kChunk, &cancel), ContentTest::Outcome::Abandoned);
    ::close(fd);
}

// The walk's handler takes an answer made ahead only for its own text.
void tst_ContentTest::isFor_data()
{
    QTest::addColumn<QByteArray>("made");
    QTest::addColumn<QByteArray>("asked");
    QTest::addColumn<bool>("same");
    QTest::newRow("same") << QByteArray("needle") << QByteArray("needle") << true;
    QTest::newRow("other") << QByteArray("needle") << QByteArray("noodle") << false;
    QTest::newRow("a beginning") << QByteArray("needle") << QByteArray("need") << false;
    QTest::newRow("longer") << QByteArray("need") << QByteArray("needle") << false;
    QTest::newRow("case") << QByteArray("needle") << QByteArray("Needle") << false;
    QTest::newRow("same up to the zero byte") << QByteArray("needle\0a", 8) << QByteArray("needle\0b", 8)
                                              << true;
    QTest::newRow("empty") << QByteArray() << QByteArray() << true;
}

void tst_ContentTest::isFor()
{
    QFETCH(QByteArray, made);
    QFETCH(QByteArray, asked);
    QFETCH(bool, same);
    const ContentTest test(made.toStdString());
    QCOMPARE(test.IsFor(asked.toStdString()), same);
}

QTEST_MAIN(tst_ContentTest)
#include "tst_ContentTest.moc"
