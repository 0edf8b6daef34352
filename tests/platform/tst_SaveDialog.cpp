/*
 * Checks what the save dialog returns and remembers after being confirmed or cancelled. Most tests
 * install a hook that answers in place of the user by setting the name and the filter index and
 * returning whether to save. The last test opens the Qt dialog and answers it through its widgets.
 * Two tests switch the process's current folder to a temporary tree and switch it back before
 * comparing the paths.
 */
#include "TempTree.h"
#include "platform/Paths.h"
#include "platform/SaveDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QtTest>

class tst_SaveDialog : public QObject
{
    Q_OBJECT

private slots:
    // The hook is shared by all dialogs and may refer to a test's local variables, so it must not
    // outlast the test. realDialog also needs it gone.
    void cleanup() { TSaveDialog::SetHook({}); }
    void defaultExtension_data();
    void defaultExtension();
    void cancel();
    void filterIndexIsRememberedAfterAConfirmedUse();
    void bareNameLandsInTheCurrentFolder();
    void realDialog();
};

void tst_SaveDialog::defaultExtension_data()
{
    QTest::addColumn<QString>("defaultExt");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("added") << ".htm" << "C:\\tmp\\list" << "C:\\tmp\\list.htm";
    QTest::newRow("added without its own dot") << "htm" << "C:\\tmp\\list" << "C:\\tmp\\list.htm";
    QTest::newRow("other extension kept") << ".htm" << "C:\\tmp\\list.txt" << "C:\\tmp\\list.txt";
    // Only a dot in the last component counts as an extension; the one in "my.dir" must not stop
    // ".csv" from being added.
    QTest::newRow("dot in a folder only") << ".csv" << "C:\\my.dir\\list" << "C:\\my.dir\\list.csv";
    QTest::newRow("no default") << "" << "C:\\tmp\\list" << "C:\\tmp\\list";
}

void tst_SaveDialog::defaultExtension()
{
    QFETCH(QString, defaultExt);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    TSaveDialog d;
    d.DefaultExt = defaultExt.toStdString();
    TSaveDialog::SetHook([&](TSaveDialog &, std::string &name, int &) {
        name = typed.toStdString();
        return true;
    });
    QVERIFY(d.Execute());
    QCOMPARE(QString::fromStdString(d.FileName), saved);
}

void tst_SaveDialog::cancel()
{
    TSaveDialog d;
    d.FileName = "ExportFilesToText.txt";
    TSaveDialog::SetHook([](TSaveDialog &, std::string &, int &) { return false; });
    QVERIFY(!d.Execute());
    // Cancelling leaves the preset name and the starting filter index alone. The index counts from
    // 1.
    QCOMPARE(d.FileName, std::string("ExportFilesToText.txt"));
    QCOMPARE(d.FilterIndex, 1);
}

void tst_SaveDialog::filterIndexIsRememberedAfterAConfirmedUse()
{
    TSaveDialog d;
    d.Filter = {{"Text files (*.txt)", "*.txt"}, {"HTML files (*.htm)", "*.htm"},
                {"Comma Separated Value Files", "*.csv"}};
    d.FileName = "ExportFilesToText.txt";
    d.DefaultExt = ".txt";
    std::vector<int> offered;
    int choose = 3;
    bool confirm = true;
    std::vector<std::string> presetNames;
    TSaveDialog::SetHook([&](TSaveDialog &dialog, std::string &name, int &index) {
        presetNames.push_back(dialog.Title + "|" + name);
        offered.push_back(index);
        index = choose;
        name = "C:\\tmp\\out";
        return confirm;
    });
    QVERIFY(d.Execute());
    QCOMPARE(d.FilterIndex, 3);
    confirm = false;
    choose = 2;
    QVERIFY(!d.Execute());   // a cancelled use remembers nothing
    QCOMPARE(d.FilterIndex, 3);
    confirm = true;
    QVERIFY(d.Execute());
    // The first use is offered 1 and confirms 3. The second is offered 3 and picks 2 but is
    // cancelled, so the third is offered 3 again; its confirmed 2 is what remains.
    QCOMPARE(offered, (std::vector<int>{1, 3, 3}));
    // The title, and the offered name preset in the name box.
    QCOMPARE(presetNames[0], std::string("Save|ExportFilesToText.txt"));
    QCOMPARE(d.FilterIndex, 2);
}

void tst_SaveDialog::bareNameLandsInTheCurrentFolder()
{
    TempTree tree;
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QString::fromStdString(tree.Root())));
    TSaveDialog d;
    d.DefaultExt = ".csv";
    TSaveDialog::SetHook([](TSaveDialog &, std::string &name, int &) {
        name = "list";
        return true;
    });
    QVERIFY(d.Execute());
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // later tests in the temporary folder.
    QDir::setCurrent(old);
    QCOMPARE(Platform::ToNative(d.FileName), tree.Native("list.csv"));
}

void tst_SaveDialog::realDialog()
{
    // The Qt dialog itself, answered through its widgets.
    TempTree tree;
    QVERIFY(tree.File("old.htm", "old"));
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QString::fromStdString(tree.Root())));
    TSaveDialog d;
    d.Filter = {{"HTML files (*.htm)", "*.htm"}, {"Text files (*.txt)", "*.txt"},
                {"Comma Separated Value Files", "*.csv"}};
    d.FileName = "ExportFilesToHTML.htm";
    d.DefaultExt = ".htm";
    d.FilterIndex = 2;
    QString title, offered, selectedFilter;
    QStringList filters;
    // Starts with the value the test refuses, so it also fails if the callback never ran.
    bool confirmsOverwrite = true;
    // Execute() blocks until the dialog closes, so the answer is queued beforehand and runs in the
    // dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        offered = dialog->selectedFiles().value(0);
        confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // Position 2 counted from zero is the third filter, which comes back as FilterIndex 3.
        dialog->selectNameFilter(filters.value(2));
        dialog->selectFile(QStringLiteral("list"));
        // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
        // still reaches the file dialog's own version.
        static_cast<QDialog *>(dialog)->accept();   // as the Save button does
    });
    // The result is kept rather than verified here, so that the current folder is restored even
    // when it is false.
    const bool ok = d.Execute();
    QDir::setCurrent(old);
    QVERIFY(ok);
    QCOMPARE(title, QStringLiteral("Save"));
    // Each pattern is appended to its description, so a description that already names it shows it
    // twice.
    QCOMPARE(filters, (QStringList{"HTML files (*.htm) (*.htm)", "Text files (*.txt) (*.txt)",
                                   "Comma Separated Value Files (*.csv)"}));
    QCOMPARE(selectedFilter, QStringLiteral("Text files (*.txt)"));   // the remembered entry, as shown
    QVERIFY(offered.endsWith(QStringLiteral("/ExportFilesToHTML.htm")));
    QVERIFY(!confirmsOverwrite);
    // The extension comes from DefaultExt, not from the chosen filter: with the "*.csv" entry
    // selected, "list" still becomes "list.htm".
    QCOMPARE(Platform::ToNative(d.FileName), tree.Native("list.htm"));
    QCOMPARE(d.FilterIndex, 3);
}

QTEST_MAIN(tst_SaveDialog)
#include "tst_SaveDialog.moc"
