// The results popup's Open containing folder and Copy path, from the mouse
// and from the keyboard, over a real search.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/Shell.h"
#include "platform/Text.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace MainWindowFixture;

class tst_ResultsAtHand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void popupHoldsTheNewCommandsBesideTheirKin();
    void copyPathGivesNativePathAndUri();
    void copyPathOfTheHeaderRowCopiesNothing();
    void openFolderFallsBackToOpeningTheFolder();
    void keysReachBothCommands();

private:
    int RowOf(const std::string &name) const;

    QTemporaryDir m_noBus;
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    TForm1 *f = nullptr;
    std::vector<std::string> m_opened;
};

void tst_ResultsAtHand::init()
{
    PinDateFormats();
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    QVERIFY(m_tree->File("sub/r\xc3\xa9sum\xc3\xa9 100%.txt", "search"));
    QVERIFY(m_tree->File("sub/deeper/b.txt", "search"));
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
    f->SetFolderLocation(m_tree->Win(""));
    f->Button3->click();
    QCOMPARE(f->FoundCount, 2);
    m_opened.clear();
    Platform::SetShellOpenHook([this](const std::string &path) { m_opened.push_back(path); });
    // No bus here: the file manager cannot be asked, the folder is opened.
    Platform::SetFileManagerBus(QStringLiteral("unix:path=") + m_noBus.filePath(QStringLiteral("none")));
    QGuiApplication::clipboard()->clear();
}

void tst_ResultsAtHand::cleanup()
{
    Platform::SetShellOpenHook({});
    Platform::SetFileManagerBus(QString());
    m_forms.reset();
    m_tree.reset();
}

int tst_ResultsAtHand::RowOf(const std::string &name) const
{
    for (int r = 1; r < f->AdvStringGrid1->RowCount(); ++r) {
        if (f->AdvStringGrid1->Cells(0, r) == name) {
            return r;
        }
    }
    return -1;
}

void tst_ResultsAtHand::popupHoldsTheNewCommandsBesideTheirKin()
{
    // Faults caught: a command missing from the popup, under another name
    // (other parts find them by name), or without its key letter.
    const QList<QAction *> popup = f->PopupMenu1->actions();
    QCOMPARE(popup.size(), 7);
    QCOMPARE(popup[0], f->Open1);
    QCOMPARE(popup[1], f->OpenFolder1);
    QVERIFY(popup[2]->isSeparator());
    QCOMPARE(popup[3], f->Copyfile1);
    QCOMPARE(popup[4], f->CopyPath1);
    QVERIFY(popup[5]->isSeparator());
    QCOMPARE(popup[6], f->View1);
    QCOMPARE(f->OpenFolder1->text(), QStringLiteral("Open containing &folder"));
    QCOMPARE(f->CopyPath1->text(), QStringLiteral("Copy &path"));
    QCOMPARE(f->findChild<QAction *>(QStringLiteral("OpenFolder1")), f->OpenFolder1);
    QCOMPARE(f->findChild<QAction *>(QStringLiteral("CopyPath1")), f->CopyPath1);
}

void tst_ResultsAtHand::copyPathGivesNativePathAndUri()
{
    // Faults caught: the Windows-form path on the clipboard (of no use in a
    // terminal), a URI that loses the name's bytes, the wrong row's file.
    const std::string name = "r\xc3\xa9sum\xc3\xa9 100%.txt";
    const int row = RowOf(name);
    QVERIFY(row > 0);
    f->AdvStringGrid1->OnRightClickCell(f->AdvStringGrid1, row, 2);
    f->CopyPath1->trigger();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), Platform::ToQString(m_tree->Native("sub/" + name)));
    const QByteArray list = data->data(QStringLiteral("text/uri-list"));
    QCOMPARE(list, QByteArray::fromStdString("file://" + m_tree->Native("sub/"))
                       + "r%C3%A9sum%C3%A9%20100%25.txt\r\n");
    QVERIFY(m_opened.empty());
}

void tst_ResultsAtHand::copyPathOfTheHeaderRowCopiesNothing()
{
    // Fault caught: "Fullpath" (the header row's text) taken as a path in
    // the current folder.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    f->AdvStringGrid1->OnClickCell(f->AdvStringGrid1, 0, 1);
    QCOMPARE(f->SelectedPath, std::string("Fullpath"));
    f->CopyPath1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

void tst_ResultsAtHand::openFolderFallsBackToOpeningTheFolder()
{
    // Faults caught: the file itself opened instead of its folder, or the
    // folder of another row.
    const int row = RowOf("b.txt");
    QVERIFY(row > 0);
    f->AdvStringGrid1->OnRightClickCell(f->AdvStringGrid1, row, 0);
    f->OpenFolder1->trigger();
    QTRY_COMPARE(m_opened.size(), size_t(1));
    QCOMPARE(m_opened[0], m_tree->Win("sub/deeper/"));
}

void tst_ResultsAtHand::keysReachBothCommands()
{
    // Fault caught: a command the keyboard cannot reach (no key letter, or
    // one that another item of the popup takes first).
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    TAdvStringGrid *grid = f->AdvStringGrid1;
    const int row = RowOf("b.txt");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row - 1, 0));

    QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(f->PopupMenu1->isVisible());
    QTest::keyClick(f->PopupMenu1, Qt::Key_P);
    QTRY_VERIFY(!f->PopupMenu1->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), Platform::ToQString(m_tree->Native("sub/deeper/b.txt")));

    QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(f->PopupMenu1->isVisible());
    QTest::keyClick(f->PopupMenu1, Qt::Key_F);
    QTRY_COMPARE(m_opened.size(), size_t(1));
    QCOMPARE(m_opened[0], m_tree->Win("sub/deeper/"));
}

QTEST_MAIN(tst_ResultsAtHand)
#include "tst_ResultsAtHand.moc"
