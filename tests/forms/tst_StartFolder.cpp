// A folder given at start (the command line) becomes the location exactly as
// if it had been picked with the folder button, and a search walks it.
#include "MainWindowFixture.h"
#include "TempTree.h"
#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit1Controls.h"
#include "platform/CommandLine.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace MainWindowFixture;

namespace {

// A snapshot held by value, so it outlives the form set it was read from. The comparison needs
// that, because the first set is destroyed before the second is built.
struct Location {
    std::string text;
    std::string mode;
    std::vector<std::string> memo;
};

// Reads through the global Form1, so a form set must be alive when this is called.
Location Current()
{
    return {Form1->LocationText(), Form1->SearchMode, Form1->Memo1->Lines()};
}

} // namespace

class tst_StartFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void sameAsTheFolderButton_data();
    void sameAsTheFolderButton();
    void searchWalksTheStartFolder();

private:
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    void Make();
};

// Forms are destroyed and rebuilt in the middle of a test, and losing the last window must not end
// the application.
void tst_StartFolder::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
}

// The browse hook is process-wide and would otherwise answer for the next test, so it is removed
// even when a check failed halfway.
void tst_StartFolder::cleanup()
{
    Platform::SetBrowseForFolderHook({});
    m_forms.reset();
    m_tree.reset();
}

// Called by each test in place of an init() slot. The folder caf\xe9 has a name that is not valid
// UTF-8, so paths have to survive as raw bytes.
void tst_StartFolder::Make()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    QVERIFY(m_tree->Dir("docs/deep"));
    QVERIFY(m_tree->Dir("caf\xe9"));
    m_forms = std::make_unique<TFormSet>();
}

void tst_StartFolder::sameAsTheFolderButton_data()
{
    QTest::addColumn<QByteArray>("folder");   // relative to the tree, native
    QTest::newRow("root") << QByteArray("");
    QTest::newRow("subfolder") << QByteArray("docs");
    QTest::newRow("deeper") << QByteArray("docs/deep");
    QTest::newRow("not utf-8") << QByteArray("caf\xe9");
}

void tst_StartFolder::sameAsTheFolderButton()
{
    QFETCH(QByteArray, folder);
    Make();
    const std::string native = m_tree->Native(folder.toStdString());

    // The native path is already complete, so the base folder may be empty.
    // searchWalksTheStartFolder() covers a relative one.
    const Platform::StartFolder start = Platform::ResolveStartFolder(native, "");
    QVERIFY(start.ok);
    Form1->SetFolderLocation(start.path);
    const Location fromStart = Current();

    // The folder button with the picker answering the same folder.
    m_forms.reset();
    // A new form set keeps the button from inheriting the location set above. The tree stays, so
    // both routes name the same folder.
    m_forms = std::make_unique<TFormSet>();
    // The picker answers with a Windows-style path while the start folder came in as a native one;
    // both must end as the same location text.
    const std::string picked = m_tree->WinDir(folder.toStdString());
    Platform::SetBrowseForFolderHook([picked] { return picked; });
    Form1->SpeedButton1->click();
    const Location fromButton = Current();

    QCOMPARE(fromStart.text, fromButton.text);
    // The modes are also held against the literal, since two equal but wrong modes would pass a
    // mere comparison.
    QCOMPARE(fromStart.mode, std::string("Folder"));
    QCOMPARE(fromButton.mode, std::string("Folder"));
    QCOMPARE(fromStart.memo, fromButton.memo);
    QVERIFY(fromStart.memo.empty());
}

void tst_StartFolder::searchWalksTheStartFolder()
{
    Make();
    QVERIFY(m_tree->File("docs/a.txt", "a search here"));
    QVERIFY(m_tree->File("docs/deep/b.txt", "search"));
    // Contains the search text but lies outside docs, so it shows up in the results if the walk
    // starts at the root instead.
    QVERIFY(m_tree->File("other.txt", "search"));

    // A relative folder is joined to the given base: docs under the tree's root becomes T:\docs.
    const Platform::StartFolder start = Platform::ResolveStartFolder("docs", m_tree->Root());
    QVERIFY(start.ok);
    QCOMPARE(start.path, std::string("T:\\docs"));
    Form1->SetFolderLocation(start.path);
    Form1->Edit3->setText(QStringLiteral("search"));
    Form1->Button3->click();

    std::vector<std::string> names = Names(Form1->AdvStringGrid1);
    // Sorted so that the check does not depend on the order in which the walk meets the files.
    // b.txt, one level down, proves that subfolders are walked.
    std::sort(names.begin(), names.end());
    QCOMPARE(names, (std::vector<std::string>{"a.txt", "b.txt"}));
}

QTEST_MAIN(tst_StartFolder)
#include "tst_StartFolder.moc"
