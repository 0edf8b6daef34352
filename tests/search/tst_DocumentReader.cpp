// Document text through the extraction helper and the cache: what the
// search sees, how it survives helpers that die, hang or are stopped, and
// what the cache keeps.
#include "DocumentFiles.h"
#include "ChildProcesses.h"
#include "TempTree.h"
#include "TestFiles.h"
#include "search/DocumentCache.h"
#include "search/DocumentReader.h"
#include "search/ExtractorPool.h"

#include <QtTest>

#include <QTemporaryDir>

#include <csignal>
#include <limits>
#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The macro must expand to a string literal, as it is joined to the name at compile time. These
// tests run the real helper, so it has to be built first.
const std::string kHelper = TRAVILO_BINARY_DIR "/travilo-extract";

// The cache folder's entries, without its ledger.
std::vector<std::string> CacheEntries(const std::string &folder)
{
    std::vector<std::string> names = FolderEntries(folder);
    names.erase(std::remove(names.begin(), names.end(), std::string(".usage")), names.end());
    return names;
}

// A helper that never answers: a sleep whose process name carries the
// arguments the pool started it with (so the address space limit it was
// given can be read back from its command line).
const std::string kSilentHelper = "/bin/bash";
const std::vector<std::string> kSilentArguments {"-c", "exec -a \"silent $*\" sleep 600", "silent"};

// The --address-space-mib a silent helper was started with (0: none).
int64_t StartedSpaceMiB(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> words = file.readAll().split('\0').value(0).split(' ');
    const qsizetype at = words.indexOf("--address-space-mib");
    return at >= 0 && at + 1 < words.size() ? words[at + 1].toLongLong() : 0;
}

// Signal 0 delivers nothing and just checks that the process exists. A dead child not yet waited
// for still exists, so false means both ended and reaped.
bool Alive(pid_t pid)
{
    // A helper the pool ended is reaped: no such process any more.
    return ::kill(pid, 0) == 0;
}

} // namespace

class tst_DocumentReader : public QObject
{
    Q_OBJECT

private slots:
    void readsDocumentsAndLeavesTheRest();
    void secondReadComesFromTheCache();
    void changedFileIsReadAgain();
    void rewrittenWithItsTimesSetBackIsReadAgain();
    void readWithinTheTickOfAChangeIsNotKept();
    void entryIsNeverSeenHalfWritten();
    void brokenCacheEntryIsIgnored_data();
    void brokenCacheEntryIsIgnored();
    void cacheStaysWithinItsBound();
    void helperKilledWhileIdleIsReplaced();
    void helperCrashingOnADocument();
    void stopEndsTheHelperAtOnce();
    void hungHelperEndsAtTheWallLimit();
    void nothingWrittenBesideTheDocuments();
    void cachesStoringAtOnceLoseNothing();
    void helpersAtWorkStayWithinTheMachine();
    void helpersOfBothKindsShareTheBudget();
    void helperEndsWithItsProgram();
    void failedDocumentIsRemembered_data();
    void failedDocumentIsRemembered();
    void oneExtractionOfAFileAtATime();
    void flippedStatusBitIsCaught();
    void boundKeptByProcessesAtOnce();
    void readingTrimsAnOverfullCache();
    void largerWorkingSetStillFindsEntries();
    void emptyTextPdfsEndQuickly_data();
    void emptyTextPdfsEndQuickly();
    void gzipIsInflatedWithoutAHelper();
    void askedAgainWhileItReadsIt();
};

void tst_DocumentReader::readsDocumentsAndLeavesTheRest()
{
    TempTree tree;
    TempTree cache;
    tree.File("a.pdf", PdfBytes({QStringLiteral("Travilo in a PDF")}));
    // The span's tags vanish without breaking the words apart, and the end of the paragraph
    // becomes a newline: hence "Travilo in ODT\n" below.
    tree.File("renamed.txt", OdtBytes("<text:p>Travilo in <text:span>ODT</text:span></text:p>"));
    tree.File("plain.pdf", "Travilo, but plain text");
    tree.File("archive.zip", ZipBytes({{"a.txt", "Travilo"}}));
    DocumentReader reader(kHelper, cache.Root());
    std::string text;
    QCOMPARE(reader.Read(tree.Native("a.pdf"), text), DocumentReader::Outcome::Text);
    QVERIFY2(text.find("Travilo in a PDF") != std::string::npos, text.c_str());
    QCOMPARE(reader.Read(tree.Native("renamed.txt"), text), DocumentReader::Outcome::Text);
    QCOMPARE(text, std::string("Travilo in ODT\n"));
    // By content, not by name; and a zip that is no document is bytes.
    QCOMPARE(reader.Read(tree.Native("plain.pdf"), text), DocumentReader::Outcome::NotDocument);
    QCOMPARE(reader.Read(tree.Native("archive.zip"), text), DocumentReader::Outcome::NotDocument);
    // A file that cannot be opened is not reported as Unreadable, which is kept for documents the
    // helper failed on.
    QCOMPARE(reader.Read(tree.Native("missing.pdf"), text), DocumentReader::Outcome::NotDocument);
    // One helper served them all.
    QCOMPARE(reader.Pool().Started(), 1);
}

void tst_DocumentReader::secondReadComesFromTheCache()
{
    TempTree tree;
    TempTree cache;
    tree.File("a.docx", DocxBytes("<w:p><w:r><w:t>cached words</w:t></w:r></w:p>"));
    WaitPastLastChange(tree.Native("a.docx"));
    std::string first;
    std::string second;
    {
        DocumentReader reader(kHelper, cache.Root());
        QCOMPARE(reader.Read(tree.Native("a.docx"), first), DocumentReader::Outcome::Text);
        QCOMPARE(reader.Extracted, 1);
    }
    DocumentReader reader(kHelper, cache.Root());
    QCOMPARE(reader.Read(tree.Native("a.docx"), second), DocumentReader::Outcome::Text);
    QCOMPARE(second, first);
    QCOMPARE(reader.CacheHits, 1);
    QCOMPARE(reader.Extracted, 0);
    QCOMPARE(reader.Pool().Started(), 0);
}

void tst_DocumentReader::changedFileIsReadAgain()
{
    TempTree tree;
    TempTree cache;
    // Stored, not deflated: both versions have the same size.
    const auto odt = [](const char *words) {
        // "old words" and "new words" both have nine characters and are stored as they are, so the
        // archives come out equally long.
        return ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                         {"content.xml", OdtContentXml(std::string("<text:p>") + words + "</text:p>"), true}});
    };
    tree.File("a.odt", odt("old words"));
    DocumentReader reader(kHelper, cache.Root());
    std::string text;
    QCOMPARE(reader.Read(tree.Native("a.odt"), text), DocumentReader::Outcome::Text);
    // Same size, same second, other nanoseconds: still another document.
    struct stat st {};
    QVERIFY(::stat(tree.Native("a.odt").c_str(), &st) == 0);
    const std::string bytes = odt("new words");
    // Guards the test itself: with different sizes the cache would notice the change by size, and
    // the time would not be tested.
    QCOMPARE(bytes.size(), size_t(st.st_size));
    tree.File("a.odt", bytes);
    timespec times[2] = {st.st_atim, st.st_mtim};
    // Moves the time by one nanosecond within the same second. The remainder keeps it in the range
    // utimensat accepts: 999999999 becomes 0, which still differs.
    times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
    // Has to follow the rewriting of the file, which sets a new modification time of its own.
    QVERIFY(::utimensat(AT_FDCWD, tree.Native("a.odt").c_str(), times, 0) == 0);
    QCOMPARE(reader.Read(tree.Native("a.odt"), text), DocumentReader::Outcome::Text);
    QCOMPARE(text, std::string("new words\n"));
    QCOMPARE(reader.Extracted, 2);
}

// As rsync and tar leave a file: other bytes, the same size, and the times
// it had before. Only its change time, which no program can set, tells.
void tst_DocumentReader::rewrittenWithItsTimesSetBackIsReadAgain()
{
    TempTree tree;
    TempTree cache;
    const auto odt = [](const char *words) {
        return ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                         {"content.xml", OdtContentXml(std::string("<text:p>") + words + "</text:p>"), true}});
    };
    tree.File("a.odt", odt("old words"));
    const std::string path = tree.Native("a.odt");
    struct stat st {};
    QVERIFY(::stat(path.c_str(), &st) == 0);
    std::string text;
    {
        DocumentReader reader(kHelper, cache.Root());
        // Read in a later tick than the file's last change, so kept.
        reader.Clock = [] { return std::numeric_limits<int64_t>::max(); };
        QCOMPARE(reader.Read(path, text), DocumentReader::Outcome::Text);
        QCOMPARE(text, std::string("old words\n"));
    }
    const std::string bytes = odt("new words");
    QCOMPARE(bytes.size(), size_t(st.st_size));
    // Rewritten in place (same inode), then its times put back.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(::pwrite(fd, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    ::close(fd);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    QVERIFY(::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0);
    struct stat now {};
    QVERIFY(::stat(path.c_str(), &now) == 0);
    QCOMPARE(now.st_ino, st.st_ino);
    QCOMPARE(now.st_size, st.st_size);
    QCOMPARE(now.st_mtim.tv_nsec, st.st_mtim.tv_nsec);

    DocumentReader reader(kHelper, cache.Root());
    QCOMPARE(reader.Read(path, text), DocumentReader::Outcome::Text);
    QCOMPARE(text, std::string("new words\n"));
    QCOMPARE(reader.Extracted, 1);
}

// A file changed in the same clock tick as its read may change again in that
// tick and keep every time it shows: what was read is not kept.
void tst_DocumentReader::readWithinTheTickOfAChangeIsNotKept()
{
    TempTree tree;
    TempTree cache;
    tree.File("a.odt", OdtBytes("<text:p>fresh words</text:p>"));
    const std::string path = tree.Native("a.odt");
    struct stat st {};
    QVERIFY(::stat(path.c_str(), &st) == 0);
    const int64_t changed = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    std::string text;
    {
        DocumentReader reader(kHelper, cache.Root());
        // The clock still shows the tick the file was changed in.
        reader.Clock = [changed] { return changed; };
        QCOMPARE(reader.Read(path, text), DocumentReader::Outcome::Text);
        QCOMPARE(text, std::string("fresh words\n"));
    }
    DocumentReader reader(kHelper, cache.Root());
    QCOMPARE(reader.Read(path, text), DocumentReader::Outcome::Text);
    QCOMPARE(reader.CacheHits, 0);
    QCOMPARE(reader.Extracted, 1);
    // Read in a later tick, it is kept.
    WaitPastLastChange(path);
    DocumentReader again(kHelper, cache.Root());
    QCOMPARE(again.Read(path, text), DocumentReader::Outcome::Text);
    QCOMPARE(again.CacheHits, 1);
}

// One thread stores the same document's entry again and again while another
// reads it: every read gives a whole entry, never one half written, and the
// reader never takes the entry away from under the writer.
void tst_DocumentReader::entryIsNeverSeenHalfWritten()
{
    TempTree folder;
    const DocumentCache::Key key {1, 2, 3, 4, 5};
    const std::string first(256 << 10, 'a');
    const std::string second(256 << 10, 'b');
    DocumentCache(folder.Root()).Store(key, ExtractStatus::Text, first);
    std::atomic<bool> done {false};
    std::atomic<int> misses {0};
    std::atomic<int> wrong {0};
    std::atomic<int> reads {0};
    std::thread reader([&] {
        DocumentCache cache(folder.Root());
        while (!done.load() || reads.load() < 200) {
            ExtractStatus status {};
            std::string text;
            if (!cache.Find(key, status, text)) {
                ++misses;
            } else if (status != ExtractStatus::Text || (text != first && text != second)) {
                ++wrong;
            }
            ++reads;
        }
    });
    {
        DocumentCache cache(folder.Root());
        for (int i = 0; i < 400; ++i) {
            cache.Store(key, ExtractStatus::Text, i % 2 ? first : second);
        }
    }
    done.store(true);
    reader.join();
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(misses.load(), 0);
    ExtractStatus status {};
    std::string text;
    QVERIFY(DocumentCache(folder.Root()).Find(key, status, text));
    QCOMPARE(text, first);
}

void tst_DocumentReader::brokenCacheEntryIsIgnored_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("cut short") << 0;
    QTest::newRow("text scrambled") << 1;
    QTest::newRow("empty") << 2;
    QTest::newRow("a folder in its place") << 3;
}

void tst_DocumentReader::brokenCacheEntryIsIgnored()
{
    QFETCH(int, damage);
    TempTree tree;
    TempTree cache;
    tree.File("a.odt", OdtBytes("<text:p>the true words of the document</text:p>"));
    WaitPastLastChange(tree.Native("a.odt"));
    DocumentReader reader(kHelper, cache.Root());
    std::string text;
    QCOMPARE(reader.Read(tree.Native("a.odt"), text), DocumentReader::Outcome::Text);
    const std::vector<std::string> entries = CacheEntries(cache.Root() + "/" );
    struct stat st {};
    QVERIFY(::stat(tree.Native("a.odt").c_str(), &st) == 0);
    const DocumentCache::Key key = DocumentCache::Key::Of(st);
    const std::string entry = reader.Cache().Folder() + "/" + DocumentCache::EntryName(key);
    std::string bytes = ReadFile(entry);
    QVERIFY(!bytes.empty());
    QVERIFY(::unlink(entry.c_str()) == 0);
    if (damage == 0) {
        bytes.resize(bytes.size() - 5);
    } else if (damage == 1) {
        bytes[bytes.size() - 3] ^= 0x20;
    } else if (damage == 2) {
        bytes.clear();
    }
    if (damage == 3) {
        QVERIFY(::mkdir(entry.c_str(), 0700) == 0);
    } else {
        const int fd = ::open(entry.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        ::close(fd);
    }
    text.clear();
    QCOMPARE(reader.Read(tree.Native("a.odt"), text), DocumentReader::Outcome::Text);
    QCOMPARE(text, std::string("the true words of the document\n"));
    QCOMPARE(reader.CacheHits, 0);
    QCOMPARE(reader.Extracted, 2);
}

void tst_DocumentReader::cacheStaysWithinItsBound()
{
    TempTree cache;
    const int64_t capacity = 64 * 1024;
    DocumentCache store(cache.Root(), capacity);
    const std::string text(10000, 'x');
    for (uint64_t i = 0; i < 40; ++i) {
        store.Store({1, i, 1, 1}, ExtractStatus::Text, text);
        QVERIFY(store.TotalBytes() <= capacity);
    }
    // All were used just now: the first ones stay, the later ones found no
    // room.
    ExtractStatus status;
    std::string back;
    QVERIFY(store.Find({1, 0, 1, 1}, status, back));
    QCOMPARE(back, text);
    QVERIFY(!store.Find({1, 39, 1, 1}, status, back));
    // Entries left unused for longer than the keeping time make room, the
    // least recently used first.
    const timespec old[2] = {{1000000, 0}, {1000000, 0}};
    const timespec older[2] = {{900000, 0}, {900000, 0}};
    for (const std::string &name : CacheEntries(cache.Root())) {
        const bool first = name == DocumentCache::EntryName({1, 0, 1, 1});
        QVERIFY(::utimensat(AT_FDCWD, (cache.Root() + "/" + name).c_str(), first ? older : old, 0) == 0);
    }
    QVERIFY(store.Store({1, 100, 1, 1}, ExtractStatus::Text, text));
    QVERIFY(store.Find({1, 100, 1, 1}, status, back));
    QVERIFY(!store.Find({1, 0, 1, 1}, status, back));
    QVERIFY(store.TotalBytes() <= capacity);
    // A fresh cache over the same folder counts what is there.
    DocumentCache again(cache.Root(), capacity);
    QVERIFY(again.TotalBytes() > 0 && again.TotalBytes() <= capacity);
    // No temporary file is left.
    for (const std::string &name : CacheEntries(cache.Root())) {
        QVERIFY2(name[0] != '.', name.c_str());
    }
}

void tst_DocumentReader::helperKilledWhileIdleIsReplaced()
{
    TempTree tree;
    TempTree cache;
    tree.File("a.odt", OdtBytes("<text:p>one</text:p>"));
    tree.File("b.odt", OdtBytes("<text:p>two</text:p>"));
    DocumentReader reader(kHelper, cache.Root());
    std::string text;
    QCOMPARE(reader.Read(tree.Native("a.odt"), text), DocumentReader::Outcome::Text);
    const std::vector<pid_t> pids = reader.Pool().HelperPids();
    QCOMPARE(pids.size(), size_t(1));
    // The helper dies between two documents, so the next read must not blame b.odt for it: the
    // caller gets the text, and the second start is the sole trace.
    QVERIFY(::kill(pids.front(), SIGKILL) == 0);
    QCOMPARE(reader.Read(tree.Native("b.odt"), text), DocumentReader::Outcome::Text);
    QCOMPARE(text, std::string("two\n"));
    QCOMPARE(reader.Pool().Started(), 2);
}

void tst_DocumentReader::helperCrashingOnADocument()
{
    TempTree tree;
    TempTree cache;
    tree.File("a.pdf", PdfBytes({QStringLiteral("page one"), QStringLiteral("page two")}));
    tree.File("b.odt", OdtBytes("<text:p>after the crash</text:p>"));
    // Read once the clock left the tick of its writing, so its verdict is kept.
    WaitPastLastChange(tree.Native("a.pdf"));
    DocumentReader reader(kHelper, cache.Root());
    std::string text;
    // The helper dies while it works on the document, as a reader that
    // crashes would.
    bool crashed = false;
    const auto crash = [&] {
        if (!crashed) {
            crashed = true;
            for (pid_t pid : reader.Pool().HelperPids()) {
                ::kill(pid, SIGSEGV);
            }
        }
        return true;
    };
    // The first question comes before any wait, while the fresh helper is
    // still starting: the crash falls before its reply.
    QCOMPARE(reader.Read(tree.Native("a.pdf"), text, crash), DocumentReader::Outcome::Unreadable);
    QVERIFY(crashed);
    QVERIFY(text.empty());
    // The next document is read by a fresh helper.
    QCOMPARE(reader.Read(tree.Native("b.odt"), text), DocumentReader::Outcome::Text);
    QCOMPARE(text, std::string("after the crash\n"));
    QCOMPARE(reader.Pool().Started(), 2);
    // The crash is kept as the document's verdict: not read again.
    QCOMPARE(reader.Read(tree.Native("a.pdf"), text), DocumentReader::Outcome::Unreadable);
    QCOMPARE(reader.Pool().Started(), 2);
}

// The callback freezes the helper and then asks for a stop by returning false. Since the helper
// can no longer answer or leave by itself, Read has to end it and reap it before returning.
void tst_DocumentReader::stopEndsTheHelperAtOnce()
{
    TempTree tree;
    TempTree cache;
    tree.File("a.pdf", PdfBytes({QStringLiteral("stopped")}));
    DocumentReader reader(kHelper, cache.Root());
    std::string text;
    pid_t helper = -1;
    const auto stop = [&] {
        const std::vector<pid_t> pids = reader.Pool().HelperPids();
        helper = pids.empty() ? -1 : pids.front();
        // Holding the helper: it cannot answer while stopped.
        ::kill(helper, SIGSTOP);
        return false;
    };
    QCOMPARE(reader.Read(tree.Native("a.pdf"), text, stop), DocumentReader::Outcome::Stopped);
    QVERIFY(helper > 0);
    QVERIFY(!Alive(helper));
    QVERIFY(reader.Pool().HelperPids().empty());
    // Nothing was cached for a stopped read; the next one works.
    QCOMPARE(reader.Read(tree.Native("a.pdf"), text), DocumentReader::Outcome::Text);
    // The stopped read is not counted, so the one extraction is that of the second read.
    QCOMPARE(reader.Extracted, 1);
}

void tst_DocumentReader::hungHelperEndsAtTheWallLimit()
{
    TempTree tree;
    TempTree cache;
    tree.File("a.odt", OdtBytes("<text:p>hung</text:p>"));
    tree.File("b.odt", OdtBytes("<text:p>next</text:p>"));
    DocumentReader reader(kHelper, cache.Root());
    // Set before the first Read, so that the test waits about a second instead of the usual limit.
    reader.Pool().WallSeconds = 1;
    std::string text;
    // A helper that stops answering (stuck in a read from a dead server,
    // say) uses no CPU, so only the wall-clock limit ends it.
    const auto hang = [&] {
        // Runs at each question; stopping a helper that is already stopped changes nothing.
        for (pid_t pid : reader.Pool().HelperPids()) {
            ::kill(pid, SIGSTOP);
        }
        // The caller never asks for a stop, so Unreadable can come from the time limit alone.
        return true;
    };
    QCOMPARE(reader.Read(tree.Native("a.odt"), text, hang), DocumentReader::Outcome::Unreadable);
    QCOMPARE(reader.Read(tree.Native("b.odt"), text), DocumentReader::Outcome::Text);
    QCOMPARE(text, std::string("next\n"));
}

void tst_DocumentReader::nothingWrittenBesideTheDocuments()
{
    TempTree tree;
    TempTree cache;
    tree.File("a.pdf", PdfBytes({QStringLiteral("x")}));
    tree.File("b.odt", OdtBytes("<text:p>y</text:p>"));
    WaitPastLastChange(tree.Native("b.odt"));
    const std::vector<std::string> before = FolderEntries(tree.Root());
    DocumentReader reader(kHelper, cache.Root());
    std::string text;
    reader.Read(tree.Native("a.pdf"), text);
    reader.Read(tree.Native("b.odt"), text);
    QCOMPARE(FolderEntries(tree.Root()), before);
    QCOMPARE(CacheEntries(cache.Root()).size(), size_t(2));  // one entry each
}

// Every worker of a search keeps a cache object of its own on the same
// folder: entries stored by several at once are all kept (their temporary
// names must never meet).
void tst_DocumentReader::cachesStoringAtOnceLoseNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&folder, t] {
            DocumentCache cache(folder.path().toStdString());
            for (int i = 0; i < kEach; ++i) {
                cache.Store(DocumentCache::Key {1, uint64_t(t * kEach + i + 1), 10, 20}, ExtractStatus::Text,
                            "text " + std::to_string(t * kEach + i));
            }
        });
    }
    for (std::thread &t : threads) {
        t.join();
    }
    DocumentCache cache(folder.path().toStdString());
    int kept = 0;
    for (int i = 0; i < kThreads * kEach; ++i) {
        ExtractStatus status {};
        std::string text;
        kept += cache.Find(DocumentCache::Key {1, uint64_t(i + 1), 10, 20}, status, text)
                        && text == "text " + std::to_string(i)
                    ? 1
                    : 0;
    }
    QCOMPARE(kept, kThreads * kEach);
}

// However many threads read documents at once, no more helpers work than
// their address space limits fit in half the machine's memory: the rest
// wait, and a stop ends their wait too. The helper here never answers (a
// program that sleeps), so every one that exists is at work until the stop.
void tst_DocumentReader::helpersAtWorkStayWithinTheMachine()
{
    TempTree tree;
    const int limit = ExtractorPool::ConcurrentLimit();
    QVERIFY(limit >= 1);
    const int readers = limit + 3;
    // A document each: one file is extracted by one helper at a time.
    for (int i = 0; i < readers; ++i) {
        QVERIFY(tree.File("a" + std::to_string(i) + ".odt", OdtBytes("<text:p>slots</text:p>")));
    }
    std::atomic<int> next {0};
    const std::vector<pid_t> before = ChildPids();
    std::atomic<bool> stop {false};
    std::atomic<int> stopped {0};
    std::vector<std::thread> threads;
    for (int i = 0; i < readers; ++i) {
        threads.emplace_back([&] {
            QTemporaryDir cache;
            DocumentReader reader(kSilentHelper, cache.path().toStdString(), kSilentArguments);
            std::string text;
            if (reader.Read(tree.Native("a" + std::to_string(next++) + ".odt"), text, [&] { return !stop.load(); })
                == DocumentReader::Outcome::Stopped) {
                ++stopped;
            }
        });
    }
    auto atWork = [&before] {
        std::set<pid_t> now;
        for (pid_t pid : ChildPids()) {
            if (std::find(before.begin(), before.end(), pid) == before.end()) {
                now.insert(pid);
            }
        }
        return now;
    };
    // Until the limit's worth works (however slowly a busy machine starts
    // them), then a while longer: one more would be one too many.
    std::set<pid_t> seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (atWork().size() < std::size_t(limit) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    seen = atWork();
    stop.store(true);
    for (std::thread &t : threads) {
        t.join();
    }
    QCOMPARE(seen.size(), std::size_t(limit));
    QCOMPARE(stopped.load(), readers);
    for (pid_t pid : seen) {
        QVERIFY(!Alive(pid));
    }
}

// Document helpers (2 GiB each) and archive listers (a smaller limit) at
// work together: the limits they were started with never add up to more
// than the budget, and the budget is filled (no helper waits while its
// limit fits), whatever the number of threads asking.
void tst_DocumentReader::helpersOfBothKindsShareTheBudget()
{
    TempTree tree;
    QVERIFY(tree.File("any.bin", "bytes"));
    const int64_t budget = ExtractorPool::BudgetMiB();
    const int64_t large = ExtractLimits::HelperSpaceMiB;
    const int64_t small = ArchiveLimits::HelperSpaceMiB;
    QVERIFY(small < large);
    const int threads = int(budget / small + budget / large) + 4;
    const std::vector<pid_t> before = ChildPids();
    std::atomic<bool> stop {false};
    std::atomic<int> stopped {0};
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        const int64_t space = i % 2 == 0 ? large : small;
        workers.emplace_back([&, space] {
            ExtractorPool pool(kSilentHelper, kSilentArguments, space);
            const int fd = ::open(tree.Native("any.bin").c_str(), O_RDONLY | O_CLOEXEC);
            if (pool.Extract(fd, [&] { return !stop.load(); }).How == ExtractorPool::Result::Kind::Stopped) {
                ++stopped;
            }
            ::close(fd);
        });
    }
    // The space of the helpers at work now; false if one shows no limit.
    auto atWork = [&before](int64_t &sum) {
        sum = 0;
        for (pid_t pid : ChildPids()) {
            if (std::find(before.begin(), before.end(), pid) == before.end()) {
                const int64_t space = StartedSpaceMiB(pid);
                if (space <= 0) {
                    return false;   // not yet exec'd: read it again
                }
                sum += space;
            }
        }
        return true;
    };
    int64_t sum = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((!atWork(sum) || sum <= budget - large) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    int64_t most = 0;
    for (int look = 0; look < 30; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (atWork(sum)) {
            most = std::max(most, sum);
        }
    }
    stop.store(true);
    for (std::thread &t : workers) {
        t.join();
    }
    QVERIFY2(most <= budget, qPrintable(QStringLiteral("%1 MiB at work, budget %2").arg(most).arg(budget)));
    QVERIFY2(most > budget - large, qPrintable(QStringLiteral("%1 MiB at work, budget %2").arg(most).arg(budget)));
    QCOMPARE(stopped.load(), threads);
}

// A program that dies while its helper reads (killed, crashed, or leaving at
// once after a signal) leaves no helper behind.
void tst_DocumentReader::helperEndsWithItsProgram()
{
    TempTree tree;
    std::string paragraphs;
    for (int i = 0; i < 200000; ++i) {
        paragraphs += "<text:p>filler words of a long document</text:p>";
    }
    QVERIFY(tree.File("long.odt", OdtBytes(paragraphs)));
    QTemporaryDir cache;
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    const pid_t program = ::fork();
    QVERIFY(program >= 0);
    if (program == 0) {
        // The program: a thread reads, the main thread holds the helper,
        // tells its process id and dies at once.
        ::close(fds[0]);
        DocumentReader reader(kHelper, cache.path().toStdString());
        std::thread read([&] {
            std::string text;
            reader.Read(tree.Native("long.odt"), text);
        });
        for (int i = 0; i < 5000; ++i) {
            const std::vector<pid_t> pids = ChildPids();
            if (!pids.empty()) {
                // Held still once at work, it would never notice its socket
                // close.
                const pid_t helper = pids.front();
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                ::kill(helper, SIGSTOP);
                (void)::write(fds[1], &helper, sizeof helper);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    pid_t helper = -1;
    const bool told = ::read(fds[0], &helper, sizeof helper) == ssize_t(sizeof helper);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(program, &status, 0);
    QVERIFY(told);
    struct NoOrphan {
        pid_t pid;
        ~NoOrphan()
        {
            // Whatever the test says, no held helper stays (and no other
            // process that took its number is touched).
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("travilo-extract")) {
                ::kill(pid, SIGKILL);
            }
        }
    } noOrphan {helper};
    // Gone, or ended and waiting for whoever took it over to reap it.
    const auto ended = [helper] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(helper));
        if (!stat.open(QIODevice::ReadOnly)) {
            return true;
        }
        const QByteArray line = stat.readAll();
        return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), 5000);
}

// A document its helper dies on (a crash, a limit) is kept as failed: asked
// again, by one thread or many, it starts no helper and is unreadable still.
// The helper here dies of a crash on every request it gets.
void tst_DocumentReader::failedDocumentIsRemembered_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("eight threads") << 8;
}

void tst_DocumentReader::failedDocumentIsRemembered()
{
    QFETCH(int, threads);
    TempTree tree;
    TempTree cache;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(tree.File("bomb" + std::to_string(i) + ".odt", OdtBytes("<text:p>boom</text:p>")));
    }
    WaitPastLastChange(tree.Native("bomb2.odt"));
    const std::vector<std::string> crasher {"-c", "head -c 1 >/dev/null; kill -SEGV $$"};
    for (int round = 0; round < 2; ++round) {
        std::atomic<int> started {0};
        std::atomic<int> unreadable {0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                DocumentReader reader("/bin/sh", cache.Root(), crasher);
                for (int i = 0; i < 3; ++i) {
                    std::string text;
                    if (reader.Read(tree.Native("bomb" + std::to_string(i) + ".odt"), text)
                        == DocumentReader::Outcome::Unreadable) {
                        ++unreadable;
                    }
                }
                started += reader.Pool().Started();
            });
        }
        for (std::thread &w : workers) {
            w.join();
        }
        QCOMPARE(unreadable.load(), 3 * threads);
        // Once per document the first time (the second try of a helper
        // that died is for one that was gone already, not this one), never
        // again after.
        QCOMPARE(started.load(), round == 0 ? 3 : 0);
    }
}

// Many threads asking for one file at once: one helper reads it, the others
// wait for its verdict.
void tst_DocumentReader::oneExtractionOfAFileAtATime()
{
    TempTree tree;
    TempTree cache;
    std::string paragraphs;
    for (int i = 0; i < 2000; ++i) {
        paragraphs += "<text:p>words of a document read once</text:p>";
    }
    QVERIFY(tree.File("a.odt", OdtBytes(paragraphs)));
    WaitPastLastChange(tree.Native("a.odt"));
    constexpr int kThreads = 8;
    std::atomic<int> extracted {0};
    std::atomic<int> same {0};
    std::atomic<int> ready {0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&] {
            DocumentReader reader(kHelper, cache.Root());
            ++ready;
            while (ready.load() < kThreads) {
                std::this_thread::yield();
            }
            std::string text;
            if (reader.Read(tree.Native("a.odt"), text) == DocumentReader::Outcome::Text
                && text.find("words of a document read once") == 0) {
                ++same;
            }
            extracted += reader.Extracted;
        });
    }
    for (std::thread &w : workers) {
        w.join();
    }
    QCOMPARE(same.load(), kThreads);
    QCOMPARE(extracted.load(), 1);
}

void tst_DocumentReader::flippedStatusBitIsCaught()
{
    TempTree cache;
    DocumentCache store(cache.Root());
    const DocumentCache::Key key {7, 8, 9, 10};
    QVERIFY(store.Store(key, ExtractStatus::Text, "good words"));
    const std::string entry = cache.Root() + "/" + DocumentCache::EntryName(key);
    std::string bytes = ReadFile(entry);
    // The status word follows the magic and the four key fields.
    constexpr size_t kStatusAt = 8 + 4 * 8;
    QCOMPARE(uint8_t(bytes[kStatusAt]), uint8_t(ExtractStatus::Text));
    bytes[kStatusAt] ^= 0x02;   // "Text" becomes "Encrypted"
    QVERIFY(::unlink(entry.c_str()) == 0);
    const int fd = ::open(entry.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::close(fd);
    ExtractStatus status {};
    std::string text;
    QVERIFY(!store.Find(key, status, text));
    QVERIFY(::access(entry.c_str(), F_OK) != 0);   // and it is gone
}

// Two programs storing into one cache folder at once stay within its bound
// together, and so do several cache objects in each.
void tst_DocumentReader::boundKeptByProcessesAtOnce()
{
    TempTree cache;
    const int64_t capacity = 256 * 1024;
    const std::string text(8000, 'y');
    std::vector<pid_t> children;
    for (int p = 0; p < 2; ++p) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Four cache objects taking turns (no threads: a forked test
            // process starts none; threads storing at once are
            // cachesStoringAtOnceLoseNothing's).
            std::vector<std::unique_ptr<DocumentCache>> stores;
            for (int t = 0; t < 4; ++t) {
                stores.push_back(std::make_unique<DocumentCache>(cache.Root(), capacity));
            }
            for (int i = 0; i < 40; ++i) {
                for (int t = 0; t < 4; ++t) {
                    stores[std::size_t(t)]->Store({uint64_t(p + 1), uint64_t(t * 1000 + i), 1, 1},
                                                  ExtractStatus::Text, text);
                }
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    int exited = 0;
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        exited += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
    }
    QCOMPARE(exited, 2);
    DocumentCache store(cache.Root(), capacity);
    const int64_t total = store.TotalBytes();
    QVERIFY2(total <= capacity && total > capacity / 2, std::to_string(total).c_str());
}

// A search that only reads brings a cache over its bound (a smaller bound
// than the one it was written with) back within it.
void tst_DocumentReader::readingTrimsAnOverfullCache()
{
    TempTree cache;
    const std::string text(10000, 'z');
    {
        DocumentCache big(cache.Root(), 1 << 20);
        for (uint64_t i = 0; i < 30; ++i) {
            QVERIFY(big.Store({2, i, 1, 1}, ExtractStatus::Text, text));
        }
    }
    QVERIFY(DocumentCache(cache.Root()).TotalBytes() > 200000);
    const int64_t capacity = 100000;
    DocumentCache small(cache.Root(), capacity);
    ExtractStatus status {};
    std::string back;
    small.Find({2, 29, 1, 1}, status, back);
    QVERIFY(small.TotalBytes() <= capacity);
}

// Documents that do not all fit: a repeated pass in the same order finds
// the ones kept instead of each store pushing out the next one asked for.
void tst_DocumentReader::largerWorkingSetStillFindsEntries()
{
    TempTree cache;
    const int64_t capacity = 64 * 1024;
    const std::string text(10000, 'w');
    DocumentCache store(cache.Root(), capacity);
    for (int pass = 0; pass < 3; ++pass) {
        int hits = 0;
        for (uint64_t i = 0; i < 20; ++i) {
            ExtractStatus status {};
            std::string back;
            if (store.Find({3, i, 1, 1}, status, back)) {
                ++hits;
            } else {
                store.Store({3, i, 1, 1}, ExtractStatus::Text, text);
            }
        }
        QVERIFY(store.TotalBytes() <= capacity);
        if (pass > 0) {
            QVERIFY2(hits >= 5, std::to_string(hits).c_str());
        }
    }
}

// PDFs whose text is empty however they lie about their size end at once,
// the same way every time: their text is empty (no match, counted nowhere).
void tst_DocumentReader::emptyTextPdfsEndQuickly_data()
{
    QTest::addColumn<QByteArray>("pdf");
    const auto pdf = [](const std::vector<std::string> &objects) {
        std::string bytes = "%PDF-1.4\n";
        std::vector<size_t> offsets;
        for (const std::string &body : objects) {
            offsets.push_back(bytes.size());
            bytes += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
        }
        const size_t xref = bytes.size();
        bytes += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
        for (size_t at : offsets) {
            char line[32];
            std::snprintf(line, sizeof line, "%010zu 00000 n \n", at);
            bytes += line;
        }
        bytes += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
                 + std::to_string(xref) + "\n%%EOF\n";
        return QByteArray::fromStdString(bytes);
    };
    QTest::newRow("page count 2147483647")
        << pdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 2147483647 >>",
                "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>"});
    std::string deep = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Deep ";
    for (int i = 0; i < 100000; ++i) {
        deep += "<< /A ";
    }
    deep += "1";
    for (int i = 0; i < 100000; ++i) {
        deep += " >>";
    }
    deep += " >>";
    QTest::newRow("dictionaries 100000 deep")
        << pdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", deep});
}

void tst_DocumentReader::emptyTextPdfsEndQuickly()
{
    QFETCH(QByteArray, pdf);
    TempTree tree;
    TempTree cache;
    QVERIFY(tree.File("empty.pdf", pdf.toStdString()));
    // Two CPU seconds are far more than either needs.
    DocumentReader reader(kHelper, cache.Root(), {"--cpu-seconds", "2"});
    std::string text = "x";
    QCOMPARE(reader.Read(tree.Native("empty.pdf"), text), DocumentReader::Outcome::Text);
    QVERIFY(text.find_first_not_of("\n\f ") == std::string::npos);
}

// gzip is read in the asking thread, within the same limits, and keeps no
// cache entry; a gzip that inflates past the text limit is unreadable.
void tst_DocumentReader::gzipIsInflatedWithoutAHelper()
{
    TempTree tree;
    TempTree cache;
    QVERIFY(tree.File("a.gz", GzipBytes("first\nthe packed words\n")));
    QVERIFY(tree.File("bomb.gz", GzipBytes(std::string((int64_t(64) << 20) + 1, 'x'))));
    DocumentReader reader(kHelper, cache.Root());
    std::string text;
    QCOMPARE(reader.Read(tree.Native("a.gz"), text), DocumentReader::Outcome::Text);
    QCOMPARE(text, std::string("first\nthe packed words\n"));
    QCOMPARE(reader.Read(tree.Native("bomb.gz"), text), DocumentReader::Outcome::Unreadable);
    QVERIFY(text.empty());
    QCOMPARE(reader.Inflated, 2);
    QCOMPARE(reader.Pool().Started(), 0);
    QVERIFY(CacheEntries(cache.Root()).empty());
}

// While a thread waits for a document's helper it runs the window's events,
// and the viewer may ask for the same document then: that thread reads it
// again instead of waiting for itself.
void tst_DocumentReader::askedAgainWhileItReadsIt()
{
    TempTree tree;
    TempTree cache;
    QVERIFY(tree.File("a.odt", OdtBytes("<text:p>asked twice</text:p>")));
    DocumentReader outer(kHelper, cache.Root());
    DocumentReader inner(kHelper, cache.Root());
    bool asked = false;
    DocumentReader::Outcome innerOutcome = DocumentReader::Outcome::Stopped;
    std::string innerText;
    const auto events = [&] {
        if (!asked) {
            asked = true;
            innerOutcome = inner.Read(tree.Native("a.odt"), innerText);
        }
        return true;
    };
    std::string text;
    QCOMPARE(outer.Read(tree.Native("a.odt"), text, events), DocumentReader::Outcome::Text);
    QVERIFY(asked);
    QCOMPARE(innerOutcome, DocumentReader::Outcome::Text);
    QCOMPARE(innerText, std::string("asked twice\n"));
    QCOMPARE(text, innerText);
}

QTEST_MAIN(tst_DocumentReader)
#include "tst_DocumentReader.moc"
