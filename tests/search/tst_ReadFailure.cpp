// Why a document could not be read, as the search reports it: from the
// helper's own answer, from the cache that keeps that answer, and from how
// a helper that broke off ended.
#include "DocumentFiles.h"
#include "TempTree.h"
#include "TestFiles.h"
#include "search/DocumentReader.h"
#include "search/ReadFailure.h"

#include <QtTest>

#include <csignal>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(ReadFailure)

namespace {

const std::string kHelper = TRAVILO_BINARY_DIR "/travilo-extract";

} // namespace

class tst_ReadFailure : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void theHelpersAnswer_data();
    void theHelpersAnswer();
    void theHelpersEnd_data();
    void theHelpersEnd();
    void helperThatCannotStart();
    void clipboardList();
};

void tst_ReadFailure::words_data()
{
    QTest::addColumn<ReadFailure>("failure");
    QTest::addColumn<std::string>("text");
    QTest::newRow("none") << ReadFailure::None << std::string();
    QTest::newRow("encrypted") << ReadFailure::Encrypted << std::string("encrypted");
    QTest::newRow("damaged") << ReadFailure::Damaged << std::string("damaged");
    QTest::newRow("too large") << ReadFailure::TooLarge << std::string("too large");
    QTest::newRow("too slow") << ReadFailure::TooSlow << std::string("too slow");
    QTest::newRow("read error") << ReadFailure::ReadError << std::string("read error");
    QTest::newRow("no reader") << ReadFailure::NoReader << std::string("no reader");
}

void tst_ReadFailure::words()
{
    QFETCH(ReadFailure, failure);
    QFETCH(std::string, text);
    QCOMPARE(ReadFailureText(failure), text);
}

void tst_ReadFailure::theHelpersAnswer_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<ReadFailure>("failure");
    const std::string docx = DocxBytes("<w:p><w:r><w:t>some words</w:t></w:r></w:p>");
    QTest::newRow("encrypted pdf") << EncryptedPdfBytes() << ReadFailure::Encrypted;
    QTest::newRow("truncated docx") << docx.substr(0, docx.size() - 30) << ReadFailure::Damaged;
    QTest::newRow("zip bomb") << ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                                           BombMember("content.xml", int64_t(1) << 30)})
                              << ReadFailure::TooLarge;
    QTest::newRow("good pdf") << PdfBytes({QStringLiteral("fine")}) << ReadFailure::None;
    QTest::newRow("no document") << std::string("plain words") << ReadFailure::None;
}

void tst_ReadFailure::theHelpersAnswer()
{
    QFETCH(std::string, bytes);
    QFETCH(ReadFailure, failure);
    TempTree tree;
    TempTree cache;
    QVERIFY(tree.File("doc", bytes));
    // Read once the clock left the tick of its writing, so the answer is kept.
    WaitPastLastChange(tree.Native("doc"));
    const bool unreadable = failure != ReadFailure::None;
    std::string text;
    {
        DocumentReader reader(kHelper, cache.Root());
        QCOMPARE(reader.Read(tree.Native("doc"), text) == DocumentReader::Outcome::Unreadable, unreadable);
        QCOMPARE(reader.LastFailure(), failure);
        QCOMPARE(reader.Extracted + reader.CacheHits, bytes.rfind("plain", 0) == 0 ? 0 : 1);
    }
    // The cache keeps the helper's answer, and with it the reason.
    DocumentReader again(kHelper, cache.Root());
    QCOMPARE(again.Read(tree.Native("doc"), text) == DocumentReader::Outcome::Unreadable, unreadable);
    QCOMPARE(again.LastFailure(), failure);
    QCOMPARE(again.Extracted, 0);
    // A readable document after it says no failure.
    QVERIFY(tree.File("good.odt", OdtBytes("<text:p>fine</text:p>")));
    QCOMPARE(again.Read(tree.Native("good.odt"), text), DocumentReader::Outcome::Text);
    QCOMPARE(again.LastFailure(), ReadFailure::None);
}

void tst_ReadFailure::theHelpersEnd_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<ReadFailure>("failure");
    // Over its CPU time its timer ends it with SIGPROF (the kernel's limit
    // over its whole life with SIGXCPU); out of memory its allocator aborts;
    // a reader that breaks on a document crashes.
    QTest::newRow("cpu time") << int(SIGPROF) << ReadFailure::TooSlow;
    QTest::newRow("cpu time of its life") << int(SIGXCPU) << ReadFailure::TooSlow;
    QTest::newRow("out of memory") << int(SIGABRT) << ReadFailure::TooLarge;
    QTest::newRow("crash") << int(SIGSEGV) << ReadFailure::Damaged;
    QTest::newRow("bus error") << int(SIGBUS) << ReadFailure::Damaged;
    // Stopped and never answering: the wall-clock limit (1 s here) ends it.
    QTest::newRow("wall clock") << int(SIGSTOP) << ReadFailure::TooSlow;
}

void tst_ReadFailure::theHelpersEnd()
{
    QFETCH(int, signal);
    QFETCH(ReadFailure, failure);
    TempTree tree;
    TempTree cache;
    QVERIFY(tree.File("a.pdf", PdfBytes({QStringLiteral("page one")})));
    // Read once the clock left the tick of its writing, so a verdict is kept.
    WaitPastLastChange(tree.Native("a.pdf"));
    DocumentReader reader(kHelper, cache.Root());
    reader.Pool().WallSeconds = 1;
    bool sent = false;
    // The first question comes before any wait, while the fresh helper is
    // still starting: the signal falls before its reply.
    const auto end = [&] {
        if (!sent) {
            sent = true;
            for (pid_t pid : reader.Pool().HelperPids()) {
                ::kill(pid, signal);
            }
        }
        return true;
    };
    std::string text;
    QCOMPARE(reader.Read(tree.Native("a.pdf"), text, end), DocumentReader::Outcome::Unreadable);
    QVERIFY(sent);
    QCOMPARE(reader.LastFailure(), failure);
    QVERIFY(reader.Pool().HelperPids().empty());
    const int started = reader.Pool().Started();
    if (signal == SIGSTOP) {
        // A stall is the file's place, not the document: read again, it reads.
        QCOMPARE(reader.Read(tree.Native("a.pdf"), text), DocumentReader::Outcome::Text);
        QCOMPARE(reader.LastFailure(), ReadFailure::None);
        return;
    }
    // The helper died on the document: that is its verdict, kept with its
    // reason; read again, no helper starts.
    QCOMPARE(reader.Read(tree.Native("a.pdf"), text), DocumentReader::Outcome::Unreadable);
    QCOMPARE(reader.LastFailure(), failure);
    QCOMPARE(reader.Pool().Started(), started);
    QCOMPARE(reader.CacheHits, 1);
}

void tst_ReadFailure::helperThatCannotStart()
{
    TempTree tree;
    TempTree cache;
    QVERIFY(tree.File("a.pdf", PdfBytes({QStringLiteral("page one")})));
    DocumentReader reader(tree.Native("no-such-helper"), cache.Root());
    std::string text;
    QCOMPARE(reader.Read(tree.Native("a.pdf"), text), DocumentReader::Outcome::Unreadable);
    QCOMPARE(reader.LastFailure(), ReadFailure::NoReader);
}

void tst_ReadFailure::clipboardList()
{
    const std::vector<UnreadableDocument> list {{"C:\\a\\x.pdf", ReadFailure::Encrypted},
                                                {"C:\\a b\\y.docx", ReadFailure::TooSlow}};
    QCOMPARE(UnreadableListText(list), std::string("C:\\a\\x.pdf\tencrypted\nC:\\a b\\y.docx\ttoo slow\n"));
    QCOMPARE(UnreadableListText({}), std::string());
}

QTEST_MAIN(tst_ReadFailure)
#include "tst_ReadFailure.moc"
