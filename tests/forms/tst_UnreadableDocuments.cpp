// The documents a search could not read, listed with why: in the main
// window (the status text's tooltip, its list and Copy) and on the command
// line (--verbose).
#include "DocumentFiles.h"
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStatusBar.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/UnreadableForm.h"
#include "platform/Application.h"
#include "platform/Drives.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

using namespace MainWindowFixture;

Q_DECLARE_METATYPE(std::string)

namespace {

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// The documents of the tree, in the walk's order (names in byte order,
// a folder's files before its subfolders), and why each cannot be read.
struct Unreadable {
    const char *rel;
    const char *why;
};
const Unreadable kUnreadable[] = {
    {"a-encrypted.pdf", "encrypted"},
    {"b-truncated.docx", "damaged"},
    {"c-bomb.odt", "too large"},
    {"sub/d-noise.pdf", "damaged"},
};

} // namespace

class tst_UnreadableDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowListsThemWithWhy();
    void noneLeavesThePanelPlain();
    void commandLineNamesThemWithVerbose_data();
    void commandLineNamesThemWithVerbose();

private:
    void Search(const std::string &text);
    Ran Run(const std::vector<std::string> &args);

    std::unique_ptr<QTemporaryDir> m_cacheHome;
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    std::unique_ptr<MessageRecorder> m_messages;
    TForm1 *f = nullptr;
};

void tst_UnreadableDocuments::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
    m_cacheHome = std::make_unique<QTemporaryDir>();
    QVERIFY(m_cacheHome->isValid());
    qputenv("XDG_CACHE_HOME", m_cacheHome->path().toLocal8Bit());
    // One tree for all: the first search extracts, the later ones read the
    // document cache (which keeps why a document could not be read).
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    const std::string word = "needle words";
    const std::string docx = DocxBytes("<w:p><w:r><w:t>" + word + "</w:t></w:r></w:p>");
    QVERIFY(m_tree->File("a-encrypted.pdf", EncryptedPdfBytes()));
    QVERIFY(m_tree->File("b-truncated.docx", docx.substr(0, docx.size() - 30)));
    QVERIFY(m_tree->File("c-bomb.odt", ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                                                 BombMember("content.xml", int64_t(1) << 30)})));
    QVERIFY(m_tree->File("e-good.pdf", PdfBytes({QString::fromStdString(word)})));
    // Objects and noise: a damaged PDF (one without any object is a text).
    std::string noise = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 9 0 R >>\nendobj\n";
    for (int i = 0; i < 50000; ++i) {
        noise.push_back(char(i * 7919 % 251));
    }
    QVERIFY(m_tree->File("sub/d-noise.pdf", noise));
    QVERIFY(m_tree->File("sub/f-good.docx", docx));
}

void tst_UnreadableDocuments::cleanupTestCase()
{
    m_tree.reset();
}

void tst_UnreadableDocuments::init()
{
    m_messages = std::make_unique<MessageRecorder>();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
}

void tst_UnreadableDocuments::cleanup()
{
    Platform::SetBrowseForFolderHook({});
    m_forms.reset();
    m_messages.reset();
    f = nullptr;
}

void tst_UnreadableDocuments::Search(const std::string &text)
{
    const std::string win = m_tree->Win("");
    Platform::SetBrowseForFolderHook([win] { return win; });
    f->SpeedButton1->click();
    f->ComboBox2->setCurrentText(QStringLiteral("*.*"));
    f->Edit3->setText(QString::fromStdString(text));
    f->InsideDocuments1->setChecked(true);
    f->ToolbarButton971->click();
    QVERIFY(!f->Searching());
}

void tst_UnreadableDocuments::windowListsThemWithWhy()
{
    Search("needle words");
    const std::string summary = f->AdvStatusBar1->PanelText(1);
    QVERIFY2(summary.find("2 Items found") == 0, summary.c_str());
    QVERIFY2(summary.find("4 documents could not be read") != std::string::npos, summary.c_str());

    // Each, as the grid names a file, with why, in the order met.
    std::string expected;
    for (const Unreadable &u : kUnreadable) {
        expected += m_tree->Win(u.rel) + "\t" + u.why + "\n";
    }
    QCOMPARE(UnreadableListText(f->UnreadableList), expected);

    // The status text's tooltip names them; the rest of the bar keeps its own.
    TAdvStatusBar *bar = f->AdvStatusBar1;
    const QString tip = bar->PanelToolTip(1);
    for (const Unreadable &u : kUnreadable) {
        const QString line = QString::fromStdString(m_tree->Win(u.rel)).toHtmlEscaped() + QStringLiteral(" (")
                             + QString::fromLatin1(u.why) + QStringLiteral(")");
        QVERIFY2(tip.contains(line), qPrintable(tip));
    }
    QVERIFY(bar->PanelToolTip(0).isEmpty());
    QCOMPARE(bar->toolTip(), QStringLiteral("Status bar"));
    QCOMPARE(bar->PanelAt(bar->PanelRect(1).center()), 1);

    // A click on the text opens the list.
    QVERIFY(!f->findChild<TUnreadableForm *>(QStringLiteral("UnreadableForm")));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->PanelRect(1).center());
    auto *list = f->findChild<TUnreadableForm *>(QStringLiteral("UnreadableForm"));
    QVERIFY(list);
    QVERIFY(list->isVisible());
    QCOMPARE(list->windowTitle(), QStringLiteral("Documents that could not be read"));
    QTreeWidget *rows = list->UnreadableList1;
    QCOMPARE(rows->topLevelItemCount(), int(std::size(kUnreadable)));
    for (int i = 0; i < rows->topLevelItemCount(); ++i) {
        QCOMPARE(rows->topLevelItem(i)->text(0), QString::fromStdString(m_tree->Win(kUnreadable[i].rel)));
        QCOMPARE(rows->topLevelItem(i)->text(1), QString::fromLatin1(kUnreadable[i].why));
    }
    // Copy puts the whole list on the clipboard: path, tab, why.
    QApplication::clipboard()->clear();
    QCOMPARE(list->CopyUnreadable1->text(), QStringLiteral("&Copy"));
    list->CopyUnreadable1->click();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(expected));
    list->CloseUnreadable1->click();
    QVERIFY(!list->isVisible());
    // A click elsewhere on the bar opens nothing.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->PanelRect(0).center());
    QVERIFY(!list->isVisible());

    // With Linux paths the list and its copy name them natively, as the grid.
    f->NativePaths1->setChecked(true);
    f->ShowUnreadableLink();
    for (const Unreadable &u : kUnreadable) {
        QVERIFY2(bar->PanelToolTip(1).contains(QString::fromStdString(m_tree->Native(u.rel)).toHtmlEscaped()),
                 qPrintable(bar->PanelToolTip(1)));
    }
    f->ShowUnreadableDocuments();
    for (int i = 0; i < rows->topLevelItemCount(); ++i) {
        QCOMPARE(rows->topLevelItem(i)->text(0), QString::fromStdString(m_tree->Native(kUnreadable[i].rel)));
    }
    list->CopyUnreadable1->click();
    QVERIFY(QApplication::clipboard()->text().startsWith(QString::fromStdString(m_tree->Native(kUnreadable[0].rel))));
    list->CloseUnreadable1->click();
    f->NativePaths1->setChecked(false);
}

void tst_UnreadableDocuments::noneLeavesThePanelPlain()
{
    Search("needle words");
    QVERIFY(!f->AdvStatusBar1->PanelToolTip(1).isEmpty());
    // The next search reads nothing it cannot: the list goes with it.
    f->InsideDocuments1->setChecked(false);
    f->ToolbarButton971->click();
    QVERIFY(!f->Searching());
    QVERIFY(f->UnreadableList.empty());
    QVERIFY(f->AdvStatusBar1->PanelToolTip(1).isEmpty());
    QTest::mouseClick(f->AdvStatusBar1, Qt::LeftButton, {}, f->AdvStatusBar1->PanelRect(1).center());
    QVERIFY(!f->findChild<TUnreadableForm *>(QStringLiteral("UnreadableForm")));
}

Ran tst_UnreadableDocuments::Run(const std::vector<std::string> &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_cacheHome->path());
    p.setProcessEnvironment(env);
    QStringList all {QStringLiteral("--find")};
    for (const std::string &a : args) {
        all << QString::fromStdString(a);
    }
    p.start(QStringLiteral(TRAVILO_BINARY_DIR "/travilo"), all);
    Ran ran;
    if (!p.waitForStarted() || !p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return ran;
    }
    ran.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    ran.out = p.readAllStandardOutput().toStdString();
    ran.err = p.readAllStandardError().toStdString();
    return ran;
}

void tst_UnreadableDocuments::commandLineNamesThemWithVerbose_data()
{
    QTest::addColumn<QStringList>("report");
    QTest::addColumn<bool>("verbose");
    QTest::newRow("rows") << QStringList() << false;
    QTest::newRow("rows, verbose") << QStringList() << true;
    QTest::newRow("lines, verbose") << QStringList {QStringLiteral("--lines")} << true;
    QTest::newRow("count, verbose") << QStringList {QStringLiteral("--count")} << true;
}

void tst_UnreadableDocuments::commandLineNamesThemWithVerbose()
{
    QFETCH(QStringList, report);
    QFETCH(bool, verbose);
    std::vector<std::string> args {"needle words", "--documents"};
    for (const QString &r : report) {
        args.push_back(r.toStdString());
    }
    if (verbose) {
        args.push_back("--verbose");
    }
    args.push_back(m_tree->Root());
    {
        const Ran ran = Run(args);
        QCOMPARE(ran.status, 0);
        std::string expected;
        if (verbose) {
            for (const Unreadable &u : kUnreadable) {
                expected += "travilo: " + m_tree->Native(u.rel) + ": could not be read (" + u.why + ")\n";
            }
        }
        expected += "travilo: 4 documents could not be read\n";
        QCOMPARE(ran.err, expected);
        QVERIFY2(ran.out.find("e-good.pdf") != std::string::npos, ran.out.c_str());
    }
}

QTEST_MAIN(tst_UnreadableDocuments)
#include "tst_UnreadableDocuments.moc"
