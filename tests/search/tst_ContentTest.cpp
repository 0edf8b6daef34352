#include "DocumentFiles.h"
#include "MatchTexts.h"
#include "TestFiles.h"

#include "search/ContentTest.h"
#include "search/DocumentCache.h"
#include "search/DocumentReader.h"

#include <QTemporaryDir>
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
    void withOptions_data();
    void withOptions();
    void withOptionsAbandoned_data();
    void withOptionsAbandoned();
    void isForMatcher_data();
    void isForMatcher();
    void documents_data();
    void documents();
    void documentsExtractedAhead_data();
    void documentsExtractedAhead();
    void matchAcrossAWindowEdge_data();
    void matchAcrossAWindowEdge();

private:
    // Replaces the content of the file init made. A failed check inside returns from Write alone,
    // so the test is marked failed but its caller still runs on.
    void Write(const std::string &bytes);
    // Writes the bytes and opens the file for reading: the descriptor (st its
    // fstat), or -1.
    int WriteAndOpen(const QByteArray &bytes, struct stat &st);
    // Set by init and unlinked by cleanup; the tests open the file by this path, once to write and
    // once to read.
    std::string m_path;
};

namespace {

// Offset of the match in a file of this many bytes that straddles two of the
// test's 256 KiB reads.
constexpr int64_t kChunk = 256 << 10;

// Gives size bytes of 'x' with text laid over them at offset at; a negative at leaves the filler
// alone. The size stays as asked as long as the text fits: Filled(100, 94, "needle") fills bytes
// 94 to 99. The filler shares no letter with "needle", so it cannot form a match by chance.
std::string Filled(int64_t size, int64_t at, const std::string &text)
{
    std::string bytes(size_t(size), 'x');
    if (at >= 0) {
        bytes.replace(size_t(at), text.size(), text);
    }
    return bytes;
}

} // namespace

void tst_ContentTest::Write(const std::string &bytes)
{
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    QVERIFY(fd >= 0);
    // One write must take the lot: a short count would leave a file without the match the row
    // placed near its end.
    QCOMPARE(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::close(fd);
}

// The fstat comes after the write, so st carries the final size and modification time; documents()
// builds its cache key from them. Opening anew also puts the read offset at 0.
int tst_ContentTest::WriteAndOpen(const QByteArray &bytes, struct stat &st)
{
    Write(bytes.toStdString());
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && ::fstat(fd, &st) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Qt Test calls this before each data row, not once per test function, so no row sees bytes left
// by the one before.
void tst_ContentTest::init()
{
    // mkstemp writes the chosen name over the X's, so this has to be a writable array and m_path
    // is taken from it afterwards.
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

// Rows place the match around the borders of the 256 KiB reads and vary the size the caller
// claims. A size other than -1 stands for a file that changed after its fstat, or for a limit on
// how far to look.
void tst_ContentTest::test_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("size");      // what the caller's fstat said; -1: the file's
    QTest::addColumn<bool>("holds");

    const std::string t = "needle";
    auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    row("at the start") << QByteArray::fromStdString(Filled(100, 0, t)) << QByteArray("needle") << -1LL << true;
    // 94 + 6 = 100: no byte follows the match, so a search that stops one position early misses
    // it.
    row("ends at the last byte") << QByteArray::fromStdString(Filled(100, 94, t)) << QByteArray("needle") << -1LL
                                 << true;
    // The match takes bytes 262141 to 262146 and the second read starts at 262144: "nee" ends one
    // read and "dle" begins the next. Without carrying the tail of a read over, neither part
    // matches.
    row("across two reads") << QByteArray::fromStdString(Filled(3 * kChunk, kChunk - 3, t))
                            << QByteArray("needle") << -1LL << true;
    // Bytes 262138 to 262143: the match is whole in the first read, with nothing of it in the
    // second.
    row("ends where the first read ends") << QByteArray::fromStdString(Filled(3 * kChunk, kChunk - 6, t))
                                          << QByteArray("needle") << -1LL << true;
    row("starts where the second read starts") << QByteArray::fromStdString(Filled(3 * kChunk, kChunk, t))
                                               << QByteArray("needle") << -1LL << true;
    // The last 17 bytes are what remains after five full reads, and the match fills the final six
    // of them.
    row("in the last of many reads") << QByteArray::fromStdString(Filled(5 * kChunk + 17, 5 * kChunk + 11, t))
                                     << QByteArray("needle") << -1LL << true;
    row("absent from many reads") << QByteArray::fromStdString(Filled(5 * kChunk + 17, -1, t))
                                  << QByteArray("needle") << -1LL << false;
    // "nee" at 97 to 99 is a partial match still open when the file ends; it must not count.
    row("only its beginning at the end") << QByteArray::fromStdString(Filled(100, 97, "nee"))
                                         << QByteArray("needle") << -1LL << false;
    // The match takes bytes 50 to 55, but with a size of 52 just its "ne" is looked at, although
    // the file goes on.
    row("beyond the size looked at") << QByteArray::fromStdString(Filled(100, 50, t)) << QByteArray("needle")
                                     << 52LL << false;
    // The file ends at 100 bytes where 1000 were promised. An early end is no read error, so what
    // was read still gives an answer instead of Abandoned.
    row("file shorter than its size (shrank)") << QByteArray::fromStdString(Filled(100, 94, t))
                                               << QByteArray("needle") << 1000LL << true;
    row("text longer than the size") << QByteArray("needle") << QByteArray("needle") << 5LL << false;
    row("empty file") << QByteArray() << QByteArray("needle") << -1LL << false;
    // An empty text is found nowhere, unlike with std::string::find, which finds it at offset 0.
    row("empty text") << QByteArray("needle") << QByteArray() << -1LL << false;
    row("letter case counts") << QByteArray("NEEDLE") << QByteArray("needle") << -1LL << false;
    // The explicit length of 9 keeps the zero byte and "zz" in the array. The text counts up to
    // that zero, so "needle" is what gets searched for.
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
    // A size of -1 in the row becomes the true length here; other values are passed on as they
    // are.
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

// The file does not contain the text, so reading it through would give Lacks. Abandoned can come
// just from the flag or from the failing read, one per row.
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
    // Already set when Test starts in the first row; in the second it stays false, so the failed
    // read alone has to lead to Abandoned.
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
    // Eight bytes each: "needle", a zero and one letter. Both texts end at the zero, so the
    // differing last letters do not make them different searches.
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

// The test with the options' matcher answers as the matcher does on the
// whole file, all three ways.
void tst_ContentTest::withOptions_data()
{
    // The flags are letters that Opts turns into the matcher's options; going by the rows, c
    // ignores case, w wants whole words, r takes a regular expression and e tries any encoding.
    // Outcomes travel as int and are compared as int.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("expected");   // ContentTest::Outcome
    const int holds = int(ContentTest::Outcome::Holds);
    const int lacks = int(ContentTest::Outcome::Lacks);
    const int cut = int(ContentTest::Outcome::CutShort);
    QTest::newRow("case ignored") << QByteArray("a NEEDLE") << "needle" << "c" << holds;
    QTest::newRow("case counts") << QByteArray("a NEEDLE") << "needle" << "" << lacks;
    QTest::newRow("whole word") << QByteArray("needles") << "needle" << "w" << lacks;
    QTest::newRow("regular expression") << QByteArray("a neeedle") << "ne+dle" << "r" << holds;
    // Each letter is followed by a zero byte, as in little-endian UTF-16. The length 12 is spelled
    // out because the array would otherwise end at the first zero.
    QTest::newRow("any encoding") << QByteArray("n\0e\0e\0d\0l\0e\0", 12) << "needle" << "e" << holds;
    // The match starts at 524288 + 5 = 524293, beyond the first 256 KiB, so an answer based on the
    // first read alone would be wrong.
    QTest::newRow("after the first exact read")
        << QByteArray::fromStdString(Filled(3 * kChunk, 2 * kChunk + 5, "NEEDLE")) << "needle" << "c" << holds;
    // The run of 20000 a's is followed by "!", so $ never matches after it, and the run can be
    // split into a and aa in a vast number of ways. The matcher gives up, and the answer must say
    // CutShort, not Lacks.
    QTest::newRow("runaway pattern") << QByteArray::fromStdString(std::string(20000, 'a') + "!\n") << "(a|aa)+$"
                                     << "r" << cut;
    // As a regular expression an empty pattern would match anywhere; here it has to behave like
    // the empty text and find nothing.
    QTest::newRow("empty pattern") << QByteArray("needle") << "" << "r" << lacks;
}

void tst_ContentTest::withOptions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, flags);
    QFETCH(int, expected);
    Write(bytes.toStdString());
    const ContentTest test(std::make_shared<const Text::Matcher>(text.toStdString(), Opts(flags)));
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    struct stat st {};
    QVERIFY(::fstat(fd, &st) == 0);
    // TestFile takes the whole fstat result where Test takes a size, since the file's identity is
    // needed to find a document's text in the cache.
    QCOMPARE(int(test.TestFile(fd, st)), expected);
    ::close(fd);
}

// A matcher's test that could not read the file, or was stopped, knows
// nothing: a thread keeping "no match" would hide a file the walk finds.
void tst_ContentTest::withOptionsAbandoned_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("cancelled") << true;
    QTest::newRow("read fails") << false;
}

// Same two causes as in abandoned(), but through the matcher's reading, which needs its own check
// that a stop is not turned into Lacks.
void tst_ContentTest::withOptionsAbandoned()
{
    QFETCH(bool, cancelled);
    Write(Filled(2 * kChunk, -1, ""));
    const ContentTest test(std::make_shared<const Text::Matcher>("needle", Opts("c")));
    std::atomic<bool> cancel{cancelled};
    const int fd = ::open(m_path.c_str(), (cancelled ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(test.Test(fd, 2 * kChunk, &cancel), ContentTest::Outcome::Abandoned);
    ::close(fd);
}

// The walk's test takes an answer only from a test that is its own: the
// same text, options and "inside documents" state.
void tst_ContentTest::isForMatcher_data()
{
    // After the two equal rows, each row differs from its question in exactly one thing, so a
    // comparison that forgets one option fails under that option's name.
    QTest::addColumn<QString>("madeText");
    QTest::addColumn<QString>("madeFlags");
    QTest::addColumn<bool>("madeDocuments");
    QTest::addColumn<QString>("askedText");
    QTest::addColumn<QString>("askedFlags");
    QTest::addColumn<bool>("askedDocuments");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << "needle" << "cw" << false << "needle" << "cw" << false << true;
    QTest::newRow("equal, documents") << "needle" << "c" << true << "needle" << "c" << true << true;
    QTest::newRow("other text") << "needle" << "c" << false << "noodle" << "c" << false << false;
    QTest::newRow("case") << "needle" << "" << false << "needle" << "c" << false << false;
    QTest::newRow("whole word") << "needle" << "" << false << "needle" << "w" << false << false;
    QTest::newRow("regular expression") << "needle" << "" << false << "needle" << "r" << false << false;
    QTest::newRow("any encoding") << "needle" << "" << false << "needle" << "e" << false << false;
    QTest::newRow("documents on, asked off") << "needle" << "" << true << "needle" << "" << false << false;
    QTest::newRow("documents off, asked on") << "needle" << "" << false << "needle" << "" << true << false;
}

void tst_ContentTest::isForMatcher()
{
    QFETCH(QString, madeText);
    QFETCH(QString, madeFlags);
    QFETCH(bool, madeDocuments);
    QFETCH(QString, askedText);
    QFETCH(QString, askedFlags);
    QFETCH(bool, askedDocuments);
    QFETCH(bool, same);
    const auto made = std::make_shared<const Text::Matcher>(madeText.toStdString(), Opts(madeFlags));
    const ContentTest test(made, madeDocuments);
    const Text::Matcher asked(askedText.toStdString(), Opts(askedFlags));
    QCOMPARE(test.IsFor(asked, askedDocuments), same);
    // Asks again with the very matcher the test was built from. With text and flags equal, just
    // the documents state can still differ, so being the same object must not be enough for a yes.
    if (madeText == askedText && madeFlags == askedFlags) {
        QCOMPARE(test.IsFor(*made, askedDocuments), same);
    }
    // The exact text's test (FileContainsText's) is only the plain one's.
    QCOMPARE(test.IsFor(askedText.toStdString()), madeFlags.isEmpty() && !madeDocuments && madeText == askedText);
}

// With "inside documents" a document's text comes from the cache; what only
// the walk can do (extract it, count it as unreadable) is left to the walk.
void tst_ContentTest::documents_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("insideDocuments");
    QTest::addColumn<int>("cached");      // -1 none, else ExtractStatus
    QTest::addColumn<QByteArray>("cachedText");
    QTest::addColumn<int>("expected");    // ContentTest::Outcome
    // Begins like a PDF but has no "needle" in its own bytes, so Holds can come from the cached
    // text alone.
    const QByteArray pdf("%PDF-1.4\nstream of bytes, no words\n");
    const int text = int(ExtractStatus::Text);
    const int holds = int(ContentTest::Outcome::Holds);
    const int lacks = int(ContentTest::Outcome::Lacks);
    const int left = int(ContentTest::Outcome::Abandoned);
    QTest::newRow("text cached, holds") << pdf << true << text << QByteArray("the Needle here") << holds;
    QTest::newRow("text cached, lacks") << pdf << true << text << QByteArray("nothing") << lacks;
    QTest::newRow("not cached: the walk extracts") << pdf << true << -1 << QByteArray() << left;
    // 9 MiB of filler with the match at its very end. The thread must give up with Abandoned;
    // Lacks would be a wrong answer that the walk would then keep.
    QTest::newRow("text too long for a thread: the walk reads it")
        << pdf << true << text << (QByteArray(9 << 20, 'x') + "needle") << left;
    QTest::newRow("cached as malformed: the walk counts")
        << pdf << true << int(ExtractStatus::Malformed) << QByteArray() << left;
    QTest::newRow("cached as encrypted: the walk counts")
        << pdf << true << int(ExtractStatus::Encrypted) << QByteArray() << left;
    // Starts with the zip signature, so it could be a document, but the cache already says it is
    // none; then its raw bytes are searched.
    QTest::newRow("cached as no document: its bytes")
        << QByteArray("PK\x03\x04 needle") << true << int(ExtractStatus::NotDocument) << QByteArray() << holds;
    QTest::newRow("no document: its bytes") << QByteArray("plain needle") << true << -1 << QByteArray() << holds;
    // The cached text would match, yet with the option off the cache has no say and the file's
    // bytes decide.
    QTest::newRow("option off: a document's bytes")
        << pdf << false << text << QByteArray("the Needle here") << lacks;
}

void tst_ContentTest::documents()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, insideDocuments);
    QFETCH(int, cached);
    QFETCH(QByteArray, cachedText);
    QFETCH(int, expected);
    QTemporaryDir cacheDir;
    QVERIFY(cacheDir.isValid());
    const std::string folder = cacheDir.path().toStdString();
    struct stat st {};
    const int fd = WriteAndOpen(bytes, st);
    QVERIFY(fd >= 0);
    if (cached >= 0) {
        DocumentCache cache(folder);
        const DocumentCache::Key key = DocumentCache::Key::Of(st);
        cache.Store(key, ExtractStatus(cached), cachedText.toStdString());
    }
    const ContentTest test(std::make_shared<const Text::Matcher>("needle", Opts("c")), insideDocuments, folder);
    QCOMPARE(int(test.TestFile(fd, st)), expected);
    ::close(fd);
}

// A testing thread with a reader of its own extracts a document the cache
// lacks, keeps its text in the cache for the walk, and tests it; a file its
// helper finds no document in is tested by its bytes from the start, though
// the helper read through the same descriptor.
void tst_ContentTest::documentsExtractedAhead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expected");
    const int holds = int(ContentTest::Outcome::Holds);
    const int lacks = int(ContentTest::Outcome::Lacks);
    QTest::newRow("document, holds")
        << QByteArray::fromStdString(OdtBytes("<text:p>a Needle inside</text:p>")) << holds;
    QTest::newRow("document, lacks") << QByteArray::fromStdString(OdtBytes("<text:p>nothing</text:p>")) << lacks;
    QTest::newRow("a zip of no document: its bytes")
        << QByteArray::fromStdString(ZipBytes({{"a.txt", "x", true}, {"b.txt", "a needle", true}})) << holds;
    QTest::newRow("malformed: the walk counts it")
        << QByteArray("%PDF-1.4\n1 0 obj\n<< /Length 99 >>\nendobj\nstream of bytes, no words\n")
        << int(ContentTest::Outcome::Abandoned);
}

void tst_ContentTest::documentsExtractedAhead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expected);
    QTemporaryDir cacheDir;
    QVERIFY(cacheDir.isValid());
    const std::string folder = cacheDir.path().toStdString();
    struct stat st {};
    const int fd = WriteAndOpen(bytes, st);
    QVERIFY(fd >= 0);
    WaitPastLastChange(m_path);
    const ContentTest test(std::make_shared<const Text::Matcher>("needle", Opts("c")), true, folder);
    DocumentReader reader(std::string(), folder);
    QCOMPARE(int(test.TestFile(fd, st, nullptr, &reader)), expected);
    // What the helper read is in the cache: a thread without a helper (and
    // the walk) reads it from there.
    QVERIFY(::lseek(fd, 0, SEEK_SET) == 0);
    if (expected != int(ContentTest::Outcome::Abandoned)) {
        QCOMPARE(int(test.TestFile(fd, st)), expected);
    }
    ::close(fd);
}

// A file too big to be matched whole is matched in windows; a match lying
// across the edge of two is found all the same. The windows are lowered to
// tens of KiB, so the file is small; one row keeps the program's own sizes,
// with a file of 64 MiB and 4 KiB.
void tst_ContentTest::matchAcrossAWindowEdge_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("utf16");        // the file, and the text in it, as UTF-16LE with a mark
    QTest::addColumn<QString>("inFile");    // what lies in the file across the edge
    QTest::addColumn<int>("before");        // bytes of it before the edge
    QTest::addColumn<bool>("fullSize");     // the program's own window sizes

    const QString text = QStringLiteral("twenty letters right");
    QTest::newRow("utf-16 copy, any encoding") << text << "e" << true << text << 30 << false;
    QTest::newRow("utf-16 copy, folded") << text << "ce" << true << text.toUpper() << 36 << false;
    QTest::newRow("utf-16 copy, whole word") << text << "we" << true << text << 38 << false;
    QTest::newRow("utf-16 copy, program's windows") << text << "e" << true << text << 30 << true;
    const QString longMatch = QStringLiteral("abc") + QString(104, QLatin1Char('-')) + QStringLiteral("xyz");
    QTest::newRow("regex match longer than its pattern") << "abc.*xyz" << "r" << false << longMatch << 50
                                                         << false;
    QTest::newRow("regex, folded") << "abc.*xyz" << "rc" << false << longMatch.toUpper() << 100 << false;
    QTest::newRow("regex, program's windows") << "abc.*xyz" << "r" << false << longMatch << 50 << true;
}

void tst_ContentTest::matchAcrossAWindowEdge()
{
    QFETCH(QString, find);
    QFETCH(QString, flags);
    QFETCH(bool, utf16);
    QFETCH(QString, inFile);
    QFETCH(int, before);
    QFETCH(bool, fullSize);

    ContentTest::Windows windows;
    if (!fullSize) {
        windows.Whole = std::size_t(64) << 10;
        windows.Window = std::size_t(32) << 10;
        windows.PatternOverlap = std::size_t(4) << 10;
    }
    const std::size_t size = windows.Whole + (std::size_t(4) << 10);
    const std::size_t edge = windows.Window;
    std::string bytes;
    const std::string copy = utf16 ? Utf16(inFile, false, false) : inFile.toStdString();
    bytes.assign(size, ' ');
    if (utf16) {
        bytes[0] = '\xFF';
        bytes[1] = '\xFE';
        for (std::size_t i = 3; i < size; i += 2) {
            bytes[i] = '\0';
        }
    }
    QVERIFY(edge > std::size_t(before) && copy.size() > std::size_t(before));
    bytes.replace(edge - std::size_t(before), copy.size(), copy);
    Write(bytes);

    const Text::Matcher matcher(find.toStdString(), Opts(flags));
    QVERIFY(matcher.IsValid());
    std::vector<char> buf;
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const Text::MatchOutcome got = ContentTest::MatchBytes(fd, int64_t(size), matcher, buf, nullptr, nullptr, windows);
    ::close(fd);
    QCOMPARE(got, Text::MatchOutcome::Match);
    // Neither side of the edge alone holds it.
    QCOMPARE(matcher.Contains(std::string_view(bytes).substr(0, edge)), Text::MatchOutcome::NoMatch);
    QCOMPARE(matcher.Contains(std::string_view(bytes).substr(edge)), Text::MatchOutcome::NoMatch);
}

// Supplies main. The moc include after it is needed because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_MAIN(tst_ContentTest)
#include "tst_ContentTest.moc"
