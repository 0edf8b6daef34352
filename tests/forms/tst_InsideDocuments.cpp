// Searching inside documents through the real main window: the command, the
// content test on document text, hostile documents, the summary and the
// viewer.
#include "DocumentFiles.h"
#include "MainWindowFixture.h"
#include "ChildProcesses.h"
#include "TempTree.h"
#include "TestFiles.h"

#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "controls/TextView.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "platform/Application.h"
#include "platform/Shell.h"
#include "search/DocumentReader.h"
#include "search/FileFind.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <csignal>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace MainWindowFixture;

namespace {

// Hits are listed in the order the walk meets them, which a test on names alone should not depend
// on.
std::vector<std::string> SortedNames(const TAdvStringGrid *grid)
{
    std::vector<std::string> names = Names(grid);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class tst_InsideDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void command();
    void foundOnlyInsideDocuments_data();
    void foundOnlyInsideDocuments();
    void otherFilesAsBefore();
    void matchIsExactOnText();
    void optionsApplyToDocumentText_data();
    void optionsApplyToDocumentText();
    void hostileDocumentsAreCountedAndTheRestListed();
    void unreadableCountInWords_data();
    void unreadableCountInWords();
    void helperKilledDuringASearch();
    void escapeEndsTheHelperAtOnce();
    void viewerShowsTheTextWithMarks();
    void viewerWithoutTheOptionShowsBytes();
    void secondSearchReadsTheCache_data();
    void secondSearchReadsTheCache();
    void documentRewrittenWithItsTimesSetBack();
    void sameWithAnyThreadCount_data();
    void sameWithAnyThreadCount();
    void threadsExtractAhead();

private:
    // In the tree's folder `folder` ("" the tree itself).
    void Search(const std::string &text, bool inside, const std::string &folder = std::string());
    // Made once in initTestCase and kept until the test object goes, unlike the members below; the
    // folder is deleted with it.
    std::unique_ptr<QTemporaryDir> m_cacheHome;
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    std::unique_ptr<MessageRecorder> m_messages;
    TForm1 *f = nullptr;
};

void tst_InsideDocuments::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
    // The cache goes to a folder of the test's own.
    m_cacheHome = std::make_unique<QTemporaryDir>();
    QVERIFY(m_cacheHome->isValid());
    qputenv("XDG_CACHE_HOME", m_cacheHome->path().toLocal8Bit());
}

void tst_InsideDocuments::init()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    m_messages = std::make_unique<MessageRecorder>();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
}

void tst_InsideDocuments::cleanup()
{
    Platform::SetBrowseForFolderHook({});
    m_forms.reset();
    m_messages.reset();
    m_tree.reset();
    f = nullptr;
}

// Fills in the form and presses its button. The click returns once the search has ended, which is
// why callers can read the grid at once; events are still handled meanwhile, as the timer in
// escapeEndsTheHelperAtOnce needs. Case, whole word and regular expression are left as the test
// set them.
void tst_InsideDocuments::Search(const std::string &text, bool inside, const std::string &folder)
{
    const std::string win = m_tree->Win(folder);
    // The path is captured by value, since the hook stays installed after this method returns,
    // until the next Search or cleanup.
    Platform::SetBrowseForFolderHook([win] { return win; });
    f->SpeedButton1->click();
    f->ComboBox2->setCurrentText(QStringLiteral("*.*"));
    f->Edit3->setText(QString::fromStdString(text));
    f->InsideDocuments1->setChecked(inside);
    f->ToolbarButton971->click();
}

void tst_InsideDocuments::command()
{
    QAction *a = f->InsideDocuments1;
    QCOMPARE(a->objectName(), QStringLiteral("InsideDocuments1"));
    QCOMPARE(a->text(), QStringLiteral("Inside &documents"));
    QVERIFY(a->isCheckable());
    // Off on a new form: looking inside documents is something the user has to ask for.
    QVERIFY(!a->isChecked());
    QVERIFY(!a->statusTip().isEmpty());
    QVERIFY(f->Search1->actions().contains(a));
}

void tst_InsideDocuments::foundOnlyInsideDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("find");

    auto row = [](const char *name, const std::string &bytes, const char *find) {
        QTest::newRow(name) << QByteArray::fromStdString(bytes) << QString::fromUtf8(find);
    };
    // The text is on the second page, so a reader that stopped after the first would fail. The
    // xlsx and pptx rows do the same with their second item.
    row("pdf", PdfBytes({QStringLiteral("cover"), QStringLiteral("the Travilo document")}), "Travilo document");
    row("odt with a span", OdtBytes("<text:p>the Travilo <text:span>document</text:span></text:p>"),
        "Travilo document");
    // A word processor may split a word between runs: "Trav" and "ilo document" must be joined
    // with nothing in between.
    row("docx split runs", DocxBytes("<w:p><w:r><w:t>the Trav</w:t></w:r><w:r><w:t>ilo document</w:t></w:r></w:p>"),
        "Travilo document");
    row("xlsx", XlsxBytes({"one", "Travilo document"}), "Travilo document");
    row("pptx", PptxBytes({"one", "Travilo document"}), "Travilo document");
    row("epub", EpubBytes("<p>the <b>Travilo</b> document</p>"), "Travilo document");
    // The document writes the letter as the escape 'e9 of a one-byte code page, the search text
    // has the two UTF-8 bytes C3 A9. They meet only if the reader converts.
    row("rtf escape", "{\\rtf1\\ansi un caf\\'e9 noir}", "caf\xC3\xA9");
    // The words lie between two fillings of 5000 bytes, so they are neither at the start nor at
    // the end of the unpacked data.
    row("gzip", GzipBytes(std::string(5000, 'x') + " Travilo document " + std::string(5000, 'y')),
        "Travilo document");
}

void tst_InsideDocuments::foundOnlyInsideDocuments()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, find);
    // The raw bytes do not hold the text: only a reader finds it.
    QVERIFY(!bytes.contains(find.toUtf8()));
    // The extension says nothing about the format, so the reader has to recognise each one by its
    // content.
    QVERIFY(m_tree->File("doc.bin", bytes.toStdString()));

    Search(find.toStdString(), false);
    // A search without hits leaves one row with an empty name, so a list holding just "" means
    // nothing found. The other tests look for that form.
    QVERIFY(Names(f->AdvStringGrid1).empty() || Names(f->AdvStringGrid1) == std::vector<std::string> {""});

    Search(find.toStdString(), true);
    QCOMPARE(SortedNames(f->AdvStringGrid1), std::vector<std::string> {"doc.bin"});
    // Nothing unreadable: the summary is the usual one.
    QCOMPARE(f->AdvStatusBar1->PanelText(1),
             "1 Items found   ( " + std::to_string(bytes.size()) + " ) bytes");
}

void tst_InsideDocuments::otherFilesAsBefore()
{
    QVERIFY(m_tree->File("plain.txt", "a Travilo document"));
    // The name alone does not make a document: with no PDF content the file is searched as plain
    // bytes and found.
    QVERIFY(m_tree->File("named.pdf", "a Travilo document, not a PDF"));
    // A zip that is no known document format is treated like other files, so the hit comes from
    // its own bytes.
    QVERIFY(m_tree->File("other.zip", ZipBytes({{"a.txt", "x", true}, {"b.txt", "a Travilo document", true}})));
    // The one true document lacks the words and must stay off the list.
    QVERIFY(m_tree->File("doc.odt", OdtBytes("<text:p>no such words</text:p>")));
    Search("Travilo document", true);
    QCOMPARE(SortedNames(f->AdvStringGrid1), (std::vector<std::string> {"named.pdf", "other.zip", "plain.txt"}));
}

void tst_InsideDocuments::matchIsExactOnText()
{
    QVERIFY(m_tree->File("a.odt", OdtBytes("<text:p>Travilo Document</text:p>")));
    // Case counts unless the option is changed, so "document" does not match "Document".
    Search("Travilo document", true);
    QVERIFY(Names(f->AdvStringGrid1) == std::vector<std::string> {""});
    Search("Travilo Document", true);
    QCOMPARE(Names(f->AdvStringGrid1), std::vector<std::string> {"a.odt"});
    // A line ends at a paragraph: text across two paragraphs is not one line.
    QVERIFY(m_tree->File("b.odt", OdtBytes("<text:p>end of one</text:p><text:p>start of two</text:p>")));
    // "one" ends the first paragraph and "start" begins the second. A reader that joined
    // paragraphs with a blank would wrongly give a hit.
    Search("one start", true);
    QVERIFY(Names(f->AdvStringGrid1) == std::vector<std::string> {""});
}

void tst_InsideDocuments::optionsApplyToDocumentText_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<bool>("documentsListed");

    // Each document's text is the one line "The Travilo Documents here";
    // no document's raw bytes hold any of the texts.
    QTest::newRow("case off") << "travilo DOCUMENTS" << false << false << false << true;
    QTest::newRow("case on") << "travilo DOCUMENTS" << true << false << false << false;
    // "Travilo Document" is followed by an s in the text, so it ends inside a word. The next row
    // adds the s and matches.
    QTest::newRow("whole word, part of a word") << "Travilo Document" << true << true << false << false;
    QTest::newRow("whole word, the words") << "Travilo Documents" << true << true << false << true;
    QTest::newRow("regex") << "Trav[a-z]+ Doc" << true << false << true << true;
    // The caret stands for the start of the line of extracted text. "The Travilo" is there; in the
    // next row "Travilo" is not, as it comes second.
    QTest::newRow("regex anchored at the line") << "^The Travilo" << true << false << true << true;
    QTest::newRow("regex not at the line start") << "^Travilo" << true << false << true << false;
    // The \w* takes the rest of "Documents", so the match ends at a word's end and passes the
    // whole word test too.
    QTest::newRow("regex, case off, whole word") << "travilo\\s+doc\\w*" << false << true << true << true;
}

void tst_InsideDocuments::optionsApplyToDocumentText()
{
    QFETCH(QString, find);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(bool, regex);
    QFETCH(bool, documentsListed);

    const char *line = "The Travilo Documents here";
    // The same line in three formats: the options have to act on the text alone, so the three
    // files are listed together or not at all.
    QVERIFY(m_tree->File("a.odt", OdtBytes(std::string("<text:p>") + line + "</text:p>")));
    QVERIFY(m_tree->File("b.docx", DocxBytes(std::string("<w:p><w:r><w:t>") + line + "</w:t></w:r></w:p>")));
    QVERIFY(m_tree->File("c.pdf", PdfBytes({QString::fromLatin1(line)})));
    // Set before Search, which does not touch these three options; both searches below run with
    // them.
    f->MatchCase1->setChecked(matchCase);
    f->WholeWord1->setChecked(wholeWord);
    f->RegularExpression1->setChecked(regex);

    Search(find.toStdString(), true);
    const std::vector<std::string> all {"a.odt", "b.docx", "c.pdf"};
    if (documentsListed) {
        QCOMPARE(SortedNames(f->AdvStringGrid1), all);
    } else {
        QVERIFY(Names(f->AdvStringGrid1) == std::vector<std::string> {""});
    }
    // Without the command the same options find nothing in the raw bytes.
    Search(find.toStdString(), false);
    QVERIFY(Names(f->AdvStringGrid1) == std::vector<std::string> {""});
}

void tst_InsideDocuments::hostileDocumentsAreCountedAndTheRestListed()
{
    const std::string word = "needle words";
    QVERIFY(m_tree->File("a-bomb.odt", ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                                                 BombMember("content.xml", int64_t(1) << 30)})));
    const std::string docx = DocxBytes("<w:p><w:r><w:t>" + word + "</w:t></w:r></w:p>");
    QVERIFY(m_tree->File("b-truncated.docx", docx.substr(0, docx.size() - 30)));
    // Objects and noise: a damaged PDF (without any object it would be a
    // text that starts like one, and searched as its bytes).
    std::string noise = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 9 0 R >>\nendobj\n";
    for (int i = 0; i < 50000; ++i) {
        noise.push_back(char(i * 7919 % 251));
    }
    QVERIFY(m_tree->File("c-noise.pdf", noise));
    ZipMember liar = BombMember("word/document.xml", int64_t(300) << 20);
    liar.DeclaredSize = 50;
    QVERIFY(m_tree->File("d-liar.docx", ZipBytes({{"[Content_Types].xml", "wordprocessingml.document.main+xml"}, liar})));
    QVERIFY(m_tree->File("e-good.pdf", PdfBytes({QString::fromStdString(word)})));
    QVERIFY(m_tree->File("f-good.odt", OdtBytes("<text:p>" + word + "</text:p>")));
    QVERIFY(m_tree->File("sub/g-good.docx", docx));

    Search(word, true);
    QCOMPARE(SortedNames(f->AdvStringGrid1), (std::vector<std::string> {"e-good.pdf", "f-good.odt", "g-good.docx"}));
    const std::string summary = f->AdvStatusBar1->PanelText(1);
    QVERIFY2(summary.find("3 Items found") == 0, summary.c_str());
    QVERIFY2(summary.find("4 documents could not be read") != std::string::npos, summary.c_str());
    QVERIFY(!f->Searching());
    // The helpers were for that search only.
    QVERIFY(f->Documents().Pool().HelperPids().empty());
    // Nothing was written beside the documents.
    QCOMPARE(FolderEntries(m_tree->Root()).size(), size_t(7));
}

void tst_InsideDocuments::unreadableCountInWords_data()
{
    QTest::addColumn<int>("unreadable");
    QTest::addColumn<QString>("words");
    QTest::newRow("one") << 1 << "1 document could not be read";
    QTest::newRow("two") << 2 << "2 documents could not be read";
}

void tst_InsideDocuments::unreadableCountInWords()
{
    QFETCH(int, unreadable);
    QFETCH(QString, words);
    const std::string docx = DocxBytes("<w:p><w:r><w:t>needle words</w:t></w:r></w:p>");
    for (int i = 0; i < unreadable; ++i) {
        QVERIFY(m_tree->File("cut" + std::to_string(i) + ".docx", docx.substr(0, docx.size() - 30)));
    }
    QVERIFY(m_tree->File("good.docx", docx));
    Search("needle words", true);
    QCOMPARE(Names(f->AdvStringGrid1), (std::vector<std::string> {"good.docx"}));
    const std::string summary = f->AdvStatusBar1->PanelText(1);
    QVERIFY2(summary.find("1 Items found") == 0, summary.c_str());
    const std::string expected = "   " + words.toStdString();
    QVERIFY2(summary.size() >= expected.size()
                 && summary.compare(summary.size() - expected.size(), expected.size(), expected) == 0,
             summary.c_str());
}

void tst_InsideDocuments::helperKilledDuringASearch()
{
    for (int i = 0; i < 6; ++i) {
        QVERIFY(m_tree->File("doc" + std::to_string(i) + ".odt",
                             OdtBytes("<text:p>kill test " + std::to_string(i) + "</text:p>")));
    }
    int kills = 0;
    // The form's own handler is kept and called first, so the hits are still listed. The wrapper
    // refers to locals of this test, so no search may run on f after the test returns.
    auto original = f->FileSearch1->OnFileFind;
    f->FileSearch1->OnFileFind = [&](const std::string &path, TSearchRec rec) {
        original(path, rec);
        // After every second document the helper is gone when the next one
        // comes: killed from outside, as the system's OOM killer would.
        for (pid_t pid : f->Documents().Pool().HelperPids()) {
            // Counts the helpers met over the whole search and kills on even counts. With one
            // helper at a time, the first is spared, the second time it is killed, and so on.
            if (++kills % 2 == 0) {
                ::kill(pid, SIGKILL);
            }
        }
    };
    Search("kill test", true);
    // The six documents are listed and none counts as unreadable: losing a helper must not be
    // taken for a fault in the document.
    QCOMPARE(Names(f->AdvStringGrid1).size(), size_t(6));
    QVERIFY(f->AdvStatusBar1->PanelText(1).find("could not be read") == std::string::npos);
}

void tst_InsideDocuments::escapeEndsTheHelperAtOnce()
{
    // Documents long enough to read that the helper is surely caught at
    // work, however fast the machine (many thousand paragraphs).
    std::string paragraphs;
    for (int i = 0; i < 200000; ++i) {
        paragraphs += "<text:p>filler words of a long document</text:p>";
    }
    QVERIFY(m_tree->File("a.odt", OdtBytes(paragraphs + "<text:p>held words</text:p>")));
    QVERIFY(m_tree->File("b.odt", OdtBytes(paragraphs + "<text:p>held words</text:p>")));
    f->show();
    // The helper is held still as soon as it exists, so it is surely at
    // work on a document when Esc comes; nothing but ending it ends the wait.
    // A thread of the test's own watches, as a worker of the search starts
    // the helper while the window's thread may be between two looks; the
    // window's thread sends Esc once the helper is held.
    std::atomic<pid_t> held {-1};
    std::atomic<bool> watching {true};
    std::thread watch([&] {
        while (watching.load() && held.load() < 0) {
            const std::vector<pid_t> pids = ChildPids();
            if (!pids.empty()) {
                ::kill(pids.front(), SIGSTOP);
                held.store(pids.front());
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    bool escaped = false;
    QTimer escape;
    escape.setInterval(1);
    connect(&escape, &QTimer::timeout, this, [&] {
        if (!escaped && held.load() > 0) {
            escaped = true;
            QTest::keyClick(f->Edit3, Qt::Key_Escape);
        }
    });
    escape.start();
    Search("held words", true);
    escape.stop();
    watching.store(false);
    watch.join();
    QVERIFY(escaped);
    QVERIFY(held > 0);
    QVERIFY(!f->Searching());
    QVERIFY(Names(f->AdvStringGrid1) == std::vector<std::string> {""});
    // Ended and reaped, at once; and a stopped document is no unreadable one.
    QVERIFY(ChildPids().empty());
    QVERIFY(::kill(held.load(), 0) != 0);
    QVERIFY(f->AdvStatusBar1->PanelText(1).find("could not be read") == std::string::npos);
    QCOMPARE(f->Documents().Extracted, 0);
}

void tst_InsideDocuments::viewerShowsTheTextWithMarks()
{
    QVERIFY(m_tree->File("v.pdf", PdfBytes({QStringLiteral("mark one here"), QStringLiteral("and mark two")})));
    Search("mark", true);
    QCOMPARE(Names(f->AdvStringGrid1), std::vector<std::string> {"v.pdf"});
    // Set by hand, in place of choosing the row in the grid; the viewer takes the file from here.
    f->SelectedPath = m_tree->Win("v.pdf");
    Form2->show();
    Platform::RunHandler([] { Form2->FormActivate(); });
    const QString shown = Form2->RichEdit1->Text();
    QVERIFY2(shown.contains(QStringLiteral("mark one here")) && shown.contains(QStringLiteral("and mark two")),
             qPrintable(shown));
    QVERIFY(!shown.contains(QStringLiteral("%PDF")));
    const std::vector<int> &marks = Form2->MarkedPositions();
    // One mark for each page. Positions count in the text shown and not in the file, which the
    // comparison with "mark" at each position confirms.
    QCOMPARE(marks.size(), size_t(2));
    for (int at : marks) {
        QCOMPARE(shown.mid(at, 4), QStringLiteral("mark"));
    }
    // The first is selected, F3 goes to the next.
    QCOMPARE(Form2->RichEdit1->SelectionStart(), marks[0]);
    // Called directly in place of the key, so the step to the second mark is tested without
    // depending on focus.
    Form2->SelectNextMark();
    QCOMPARE(Form2->RichEdit1->SelectionStart(), marks[1]);
    Form2->hide();
    QVERIFY(m_messages->messages.empty());
}

void tst_InsideDocuments::viewerWithoutTheOptionShowsBytes()
{
    QVERIFY(m_tree->File("v.pdf", PdfBytes({QStringLiteral("mark one here")})));
    // No search is run here: the option, the text in Edit3 and the path are all the viewer gets.
    f->InsideDocuments1->setChecked(false);
    f->Edit3->setText(QStringLiteral("mark"));
    f->SelectedPath = m_tree->Win("v.pdf");
    Form2->show();
    Platform::RunHandler([] { Form2->FormActivate(); });
    QVERIFY(Form2->RichEdit1->Text().startsWith(QStringLiteral("%PDF")));
    // The file's bytes do not hold the word in readable form, so there is nothing to mark.
    QVERIFY(Form2->MarkedPositions().empty());
    Form2->hide();
}

void tst_InsideDocuments::secondSearchReadsTheCache_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("the walk alone") << 1;
    QTest::newRow("four threads") << 4;
}

void tst_InsideDocuments::secondSearchReadsTheCache()
{
    QFETCH(int, threads);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(m_tree->File("c" + std::to_string(i) + ".odt", OdtBytes("<text:p>cached text</text:p>")));
    }
    WaitPastLastChange(m_tree->Native("c2.odt"));
    Search("cached text", true);
    QCOMPARE(Names(f->AdvStringGrid1).size(), size_t(3));
    const int extracted = f->Documents().Extracted;
    const int hits = f->Documents().CacheHits;
    RunWithThreads(f, threads, [&] { Search("cached text", true); });
    QCOMPARE(Names(f->AdvStringGrid1).size(), size_t(3));
    // Neither the walk's threads nor the window extracted anything again.
    QCOMPARE(f->FileSearch1->LastCounts.extracted, uint64_t(0));
    QCOMPARE(f->FileSearch1->LastCounts.cacheHits + uint64_t(f->Documents().CacheHits - hits), uint64_t(3));
    QCOMPARE(f->Documents().Extracted, extracted);
    // Under the user's cache folder, nowhere else.
    QVERIFY(f->Documents().Cache().Folder().find(m_cacheHome->path().toStdString()) == 0);
}

// The search's workers judge documents and plain files alike, with the
// options' matcher: the list, its order and the summary - with each document
// that could not be read counted once - are those of a search on one
// thread, and a search with the option off lists the bytes' hits.
// Rewritten at its size with its times put back (as rsync and tar leave a
// file): the next search reads the new text, not the cached one.
void tst_InsideDocuments::documentRewrittenWithItsTimesSetBack()
{
    const auto odt = [](const char *words) {
        return ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                         {"content.xml", OdtContentXml(std::string("<text:p>") + words + "</text:p>"), true}});
    };
    QVERIFY(m_tree->File("a.odt", odt("older words")));
    const std::string path = m_tree->Native("a.odt");
    WaitPastLastChange(path);
    struct stat st {};
    QVERIFY(::stat(path.c_str(), &st) == 0);
    Search("older words", true);
    QCOMPARE(Names(f->AdvStringGrid1), (std::vector<std::string> {"a.odt"}));

    const std::string bytes = odt("newer words");
    QCOMPARE(bytes.size(), size_t(st.st_size));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(::pwrite(fd, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    ::close(fd);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    QVERIFY(::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0);

    Search("newer words", true);
    QCOMPARE(Names(f->AdvStringGrid1), (std::vector<std::string> {"a.odt"}));
    Search("older words", true);
    QVERIFY(Names(f->AdvStringGrid1) == std::vector<std::string> {""});
}

// Threads ahead of the walk answer for files that are no documents and for
// documents whose text the cache holds, with the options' matcher; the rest
// is the walk's. The list, its order and the summary - with each document
// that could not be read counted once - are those of the walk alone.
void tst_InsideDocuments::sameWithAnyThreadCount_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("regex");
    QTest::newRow("defaults") << "Travilo document" << true << false;
    QTest::newRow("case off") << "travilo DOCUMENT" << false << false;
    QTest::newRow("regex") << "Travilo\\s+doc\\w+" << true << true;
}

void tst_InsideDocuments::sameWithAnyThreadCount()
{
    QFETCH(QString, find);
    QFETCH(bool, matchCase);
    QFETCH(bool, regex);
    const std::string docx = DocxBytes("<w:p><w:r><w:t>a Travilo document</w:t></w:r></w:p>");
    for (int d = 0; d < 6; ++d) {
        const std::string dir = "d" + std::to_string(d) + "/";
        for (int i = 0; i < 15; ++i) {
            const std::string n = std::to_string(i);
            QVERIFY(m_tree->File(dir + "plain" + n + ".txt", i % 2 ? "a Travilo document" : "a Travilo paper"));
            QVERIFY(m_tree->File(dir + "named" + n + ".pdf", "a Travilo document, not a PDF"));
            QVERIFY(m_tree->File(dir + "doc" + n + ".odt",
                                 OdtBytes(i % 3 ? "<text:p>the Travilo document</text:p>" : "<text:p>other words</text:p>")));
        }
        QVERIFY(m_tree->File(dir + "p.pdf", PdfBytes({QStringLiteral("cover"), QStringLiteral("the Travilo document")})));
        QVERIFY(m_tree->File(dir + "other.zip", ZipBytes({{"b.txt", "a Travilo document", true}})));
        QVERIFY(m_tree->File(dir + "cut.docx", docx.substr(0, docx.size() - 30)));
    }
    f->MatchCase1->setChecked(matchCase);
    f->RegularExpression1->setChecked(regex);
    // The first run extracts and fills the cache; the second is what the
    // threads must equal.
    RunWithThreads(f, 1, [&] { Search(find.toStdString(), true); });
    QVERIFY(RunWithThreads(f, 1, [&] { Search(find.toStdString(), true); }) > 0);
    const auto expected = Rows(f->AdvStringGrid1);
    const std::string summary = f->AdvStatusBar1->PanelText(1);
    QVERIFY(expected.size() > 100);
    QVERIFY2(summary.find(" 6 documents could not be read") != std::string::npos, summary.c_str());
    const int usable = RunWithThreads(f, 4, [&] { Search(find.toStdString(), true); });
    QCOMPARE(Rows(f->AdvStringGrid1), expected);
    QCOMPARE(f->AdvStatusBar1->PanelText(1), summary);
    QVERIFY(usable > 0);
    // Files no longer documents' text, nor the other way round: the option
    // off, answers for it on are not used.
    f->InsideDocuments1->setChecked(false);
    QVERIFY(RunWithThreads(f, 1, [&] { Search(find.toStdString(), false); }) > 0);
    const auto bytesOnly = Rows(f->AdvStringGrid1);
    QVERIFY(bytesOnly != expected);
    RunWithThreads(f, 4, [&] { Search(find.toStdString(), false); });
    QCOMPARE(Rows(f->AdvStringGrid1), bytesOnly);
}

// Documents the cache does not hold yet are extracted by the workers' own
// helpers, each once, whatever the thread count; the window's helper reads
// none of them, and the list is the same.
void tst_InsideDocuments::threadsExtractAhead()
{
    constexpr int kDocuments = 12;
    for (int i = 0; i < kDocuments; ++i) {
        QVERIFY(m_tree->File("ahead/d" + std::to_string(i) + ".odt",
                             OdtBytes(i % 2 ? "<text:p>an ahead word</text:p>" : "<text:p>other</text:p>")));
        QVERIFY(m_tree->File("alone/d" + std::to_string(i) + ".odt",
                             OdtBytes(i % 2 ? "<text:p>an ahead word</text:p>" : "<text:p>other</text:p>")));
    }
    RunWithThreads(f, 1, [&] { Search("ahead word", true, "alone"); });
    const auto alone = SortedNames(f->AdvStringGrid1);
    QCOMPARE(alone.size(), size_t(kDocuments / 2));
    const int extracted = f->Documents().Extracted;
    QCOMPARE(f->FileSearch1->LastCounts.extracted, uint64_t(kDocuments));
    RunWithThreads(f, 4, [&] { Search("ahead word", true, "ahead"); });
    QCOMPARE(SortedNames(f->AdvStringGrid1), alone);
    QCOMPARE(f->FileSearch1->LastCounts.extracted, uint64_t(kDocuments));
    QCOMPARE(f->Documents().Extracted, extracted);
}

QTEST_MAIN(tst_InsideDocuments)
#include "tst_InsideDocuments.moc"
