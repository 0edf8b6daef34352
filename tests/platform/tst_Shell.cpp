/*
 * Checks the shell functions of Platform: copying a file without replacing another, opening a
 * path, picking a folder and building a file URL. A test typically builds a TempTree, hands the
 * code under test the Windows form of a path from Win(), then inspects the disk through the
 * Native() form. Opening and picking are caught by hooks, by a launcher command or by a timer that
 * answers the dialog. Hooks, launcher, environment variables and the file size limit belong to the
 * whole process, so a test that changes them puts them back before the next one runs.
 */
#include "TempTree.h"
#include "TestFiles.h"
#include "platform/Application.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QtTest>

#include <fstream>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

} // namespace

class tst_Shell : public QObject
{
    Q_OBJECT

private slots:
    // A _data slot runs before the test of the same name and fills the table; the test then runs
    // once per row and reads its columns with QFETCH.
    void fileUrl_data();
    void fileUrl();
    void copyIntoAnotherFolder();
    void copyIntoTheSameFolderTakesAFreeName_data();
    void copyIntoTheSameFolderTakesAFreeName();
    void takenNamesAreNeverReplaced();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void missingOrUnknownTargetFolder();
    void failedCopyLeavesNoPartialFile();
    void nonUtf8Name();
    void hooksAnswerOpenAndFolderPicker();
    void folderPickerTitleAndStart_data();
    void folderPickerTitleAndStart();
    void neverWritesIntoKernelFolders();
    void openRefusesPathsTooLong();
    void failedOpenIsReported();
};

// Content, time and permissions must all reach the copy. The size makes a copy in a single small
// read or write fall short.
void tst_Shell::copyIntoAnotherFolder()
{
    TempTree tree;
    QVERIFY(tree.IsValid());
    std::string bytes(300000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The step of 7 is odd, so the pattern runs through all 256 byte values (3, 10, 17, ...)
        // before it repeats; zeros and line ends are among them, and handling the data as text
        // would show.
        bytes[i] = char(i * 7 + 3);
    }
    QVERIFY(tree.File("src/a.txt", bytes));
    // A time years in the past differs from the moment of copying, so a copy that is merely new
    // fails the comparison of seconds below.
    QVERIFY(tree.SetTime("src/a.txt", 2001, 2, 3, 4, 5, 6));
    QVERIFY(tree.SetMode("src/a.txt", 0640));
    QVERIFY(tree.Dir("dst"));
    QVERIFY(Platform::CopyFileNoReplace(tree.Win("src/a.txt"), tree.Win("dst/a.txt")));
    QCOMPARE(ReadFile(tree.Native("dst/a.txt")), bytes);
    struct stat from {}, to {};
    QCOMPARE(::stat(tree.Native("src/a.txt").c_str(), &from), 0);
    QCOMPARE(::stat(tree.Native("dst/a.txt").c_str(), &to), 0);
    QCOMPARE(to.st_mtim.tv_sec, from.st_mtim.tv_sec);
    // The mask drops the file type bits that st_mode also holds: 0100640 & 0777 is 0640.
    QCOMPARE(to.st_mode & 0777, 0640u);
}

// The counter goes before the last dot of the file name, or at the end if the name has no
// extension. Counting starts at 2, the original being the first.
void tst_Shell::copyIntoTheSameFolderTakesAFreeName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::newRow("extension") << "a.txt" << "a (2).txt" << "a (3).txt";
    QTest::newRow("no extension") << "Makefile" << "Makefile (2)" << "Makefile (3)";
    // A dot that begins the name starts no extension; otherwise the copy would be called "
    // (2).profile".
    QTest::newRow("leading dot only") << ".profile" << ".profile (2)" << ".profile (3)";
    QTest::newRow("two dots") << "x.tar.gz" << "x.tar (2).gz" << "x.tar (3).gz";
    // Only the part after the last slash may be searched for a dot. Taking the folder's dot would
    // give "d (2).x/f", in a folder that does not exist.
    QTest::newRow("dot in the folder") << "d.x/f" << "d.x/f (2)" << "d.x/f (3)";
}

void tst_Shell::copyIntoTheSameFolderTakesAFreeName()
{
    QFETCH(QString, name);
    QFETCH(QString, second);
    QFETCH(QString, third);
    TempTree tree;
    const std::string n = name.toStdString();
    QVERIFY(tree.File(n, "original"));
    // Source and target are one path here. Opening the target for writing with truncation would
    // empty the source, so the original's text is checked as well as the copies'. The second call
    // finds " (2)" taken and moves on to " (3)".
    QVERIFY(Platform::CopyFileNoReplace(tree.Win(n), tree.Win(n)));
    QVERIFY(Platform::CopyFileNoReplace(tree.Win(n), tree.Win(n)));
    QCOMPARE(ReadFile(tree.Native(n)), std::string("original"));
    QCOMPARE(ReadFile(tree.Native(second.toStdString())), std::string("original"));
    QCOMPARE(ReadFile(tree.Native(third.toStdString())), std::string("original"));
}

// Whatever holds a name makes it taken, not just a regular file. With a.txt, (2) and (3) occupied,
// the copy lands on (4). A check that follows links would call (3) free, because the link's target
// is missing.
void tst_Shell::takenNamesAreNeverReplaced()
{
    TempTree tree;
    QVERIFY(tree.File("src/a.txt", "new"));
    QVERIFY(tree.File("dst/a.txt", "mine"));
    QVERIFY(tree.Dir("dst/a (2).txt"));              // a folder holds the next name
    QVERIFY(tree.Symlink("dst/a (3).txt", "nowhere"));  // a dangling link the one after
    QVERIFY(Platform::CopyFileNoReplace(tree.Win("src/a.txt"), tree.Win("dst/a.txt")));
    QCOMPARE(ReadFile(tree.Native("dst/a.txt")), std::string("mine"));
    QCOMPARE(ReadFile(tree.Native("dst/a (4).txt")), std::string("new"));
    // The folder must stay empty: the file may not be put inside it under its own name.
    QCOMPARE(FolderEntries(tree.Native("dst/a (2).txt")), std::vector<std::string>());
    QVERIFY(!QFileInfo::exists(QString::fromStdString(tree.Native("nowhere"))));
}

void tst_Shell::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
    QTest::newRow("missing") << "missing";
    // The kernel presents this file as a regular one, so looking at the file type alone would not
    // refuse it. This row reaches it through a link, the next by its own path.
    QTest::newRow("link to a kernel file") << "kernel";
    QTest::newRow("kernel file by its path") << "kernel path";
}

void tst_Shell::refusesWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    TempTree tree;
    QVERIFY(tree.Dir("dst"));
    std::string source;
    if (kind == "fifo") {
        QVERIFY(tree.Fifo("src"));   // opening it for reading would block
        source = tree.Win("src");
    } else if (kind == "socket") {
        QVERIFY(tree.Socket("src"));
        source = tree.Win("src");
    } else if (kind == "folder") {
        QVERIFY(tree.Dir("src"));
        source = tree.Win("src");
    } else if (kind == "device") {
        // Making a device node takes privileges a test run may lack, so this row names an existing
        // device instead of building one in the tree.
        source = "C:\\dev\\null";
    } else if (kind == "kernel") {
        QVERIFY(tree.Symlink("src", "/proc/self/status"));
        source = tree.Win("src");
    } else if (kind == "kernel path") {
        source = "C:\\proc\\self\\status";
    } else {
        // Takes the "missing" row: nothing in the tree has this name.
        source = tree.Win("absent");
    }
    QVERIFY(!Platform::CopyFileNoReplace(source, tree.Win("dst/src")));
    // A refusal must leave no trace, so an empty target file created before the source was
    // examined would fail here.
    QCOMPARE(FolderEntries(tree.Native("dst")), std::vector<std::string>());
}

// Covers a target folder that does not exist, an unknown drive in the target and an unknown drive
// in the source. The listing at the end shows that neither "nodir" nor "b.txt" came into being.
void tst_Shell::missingOrUnknownTargetFolder()
{
    TempTree tree;
    QVERIFY(tree.File("a.txt", "x"));
    QVERIFY(!Platform::CopyFileNoReplace(tree.Win("a.txt"), tree.Win("nodir/a.txt")));
    QVERIFY(!Platform::CopyFileNoReplace(tree.Win("a.txt"), "Q:\\a.txt"));
    QVERIFY(!Platform::CopyFileNoReplace("Q:\\a.txt", tree.Win("b.txt")));
    QCOMPARE(FolderEntries(tree.Root()), std::vector<std::string>{"a.txt"});
}

void tst_Shell::failedCopyLeavesNoPartialFile()
{
    TempTree tree;
    QVERIFY(tree.File("src/big.bin", std::string(200000, 'b')));
    QVERIFY(tree.Dir("dst"));
    // Kept for checking after the block: a failing QVERIFY returns at once and would leave the
    // size limit and the ignored signal in force for the rest of the process.
    bool copied = true;
    {
        // The disk "fills up" part way through the copy.
        auto *oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Writing past the limit normally raises SIGXFSZ, which ends the process; with the signal
        // ignored, the write fails with an error instead.
        rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        // Only the soft limit is lowered, since an unprivileged process cannot raise a hard limit
        // again. Of the 200000 bytes, the first 50000 fit, so the copy fails after it has begun.
        limit.rlim_cur = 50000;
        setrlimit(RLIMIT_FSIZE, &limit);
        copied = Platform::CopyFileNoReplace(tree.Win("src/big.bin"), tree.Win("dst/big.bin"));
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    QVERIFY(!copied);
    QCOMPARE(FolderEntries(tree.Native("dst")), std::vector<std::string>());
}

// File names are bytes on this platform. Here 0xE9 is followed by a dot, which is no valid UTF-8;
// a detour through QString::fromStdString would replace the byte and the file would not be found.
void tst_Shell::nonUtf8Name()
{
    TempTree tree;
    const std::string name("caf\xe9.txt");   // Latin-1, not UTF-8
    QVERIFY(tree.File(name, "bytes"));
    QVERIFY(tree.Dir("dst"));
    QVERIFY(Platform::CopyFileNoReplace(tree.Win(name), tree.Win("dst/" + name)));
    QCOMPARE(ReadFile(tree.Native("dst/" + name)), std::string("bytes"));
}

void tst_Shell::hooksAnswerOpenAndFolderPicker()
{
    std::vector<std::string> opened;
    Platform::SetShellOpenHook([&](const std::string &p) { opened.push_back(p); });
    Platform::ShellOpen("C:\\tmp\\a b.txt");
    QCOMPARE(opened, std::vector<std::string>{"C:\\tmp\\a b.txt"});
    // An empty hook removes the current one. It must go before the test returns, because it refers
    // to the local list.
    Platform::SetShellOpenHook({});

    Platform::SetBrowseForFolderHook([] { return std::string("D:\\"); });
    QCOMPARE(Platform::BrowseForFolder(nullptr), std::string("D:\\"));
    // An empty string stands for a cancelled choice, the same answer a rejected dialog gives in
    // folderPickerTitleAndStart.
    Platform::SetBrowseForFolderHook([] { return std::string(); });
    QCOMPARE(Platform::BrowseForFolder(nullptr), std::string());
    Platform::SetBrowseForFolderHook({});
}

void tst_Shell::folderPickerTitleAndStart_data()
{
    QTest::addColumn<QString>("desktopDir");   // as user-dirs.dirs names it, "" for none
    QTest::addColumn<QString>("made");         // folder made under home, "" for none
    QTest::addColumn<QString>("expected");     // where the picker opens, under home
    QTest::newRow("Desktop") << "" << "Desktop" << "Desktop";
    QTest::newRow("no desktop folder") << "" << "" << "";
    QTest::newRow("named desktop folder") << "$HOME/Schreibtisch" << "Schreibtisch" << "Schreibtisch";
    // A configured folder that does not exist is passed over and the picker opens in the home
    // folder.
    QTest::newRow("named but missing") << "$HOME/Bureau" << "" << "";
}

// BrowseForFolder returns only when its dialog closes, so the checks cannot simply follow the
// call. A timer runs inside the dialog's event loop, notes what is shown and rejects the dialog.
void tst_Shell::folderPickerTitleAndStart()
{
    QFETCH(QString, desktopDir);
    QFETCH(QString, made);
    QFETCH(QString, expected);
    TempTree tree;
    QVERIFY(tree.Dir("home/.config"));
    if (!made.isEmpty()) {
        QVERIFY(tree.Dir("home/" + made.toStdString()));
    }
    if (!desktopDir.isEmpty()) {
        // The stream is a temporary and closes at the end of this statement, so the file is fully
        // written before the picker reads it.
        std::ofstream(tree.Native("home/.config/user-dirs.dirs"))
            << "XDG_DESKTOP_DIR=\"" << desktopDir.toStdString() << "\"\n";
    }
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // A guard restores the settings even when a failing check leaves the function early.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QApplication::setApplicationDisplayName(QString());
    });
    const QString home = QString::fromStdString(tree.Native("home"));
    qputenv("HOME", home.toUtf8());
    // This variable takes precedence over ~/.config, so changing HOME alone could still lead to
    // the real user's settings.
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    QApplication::setApplicationDisplayName(QStringLiteral("Travilo V1.0"));

    QString title, directory, displayName;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        // Null until the dialog is up; the timer then simply tries again 10 ms later.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        poll.stop();
        title = dialog->windowTitle();
        directory = dialog->directory().absolutePath();
        // Read while the dialog is open, because the name is back once the call returns, as the
        // last check demands. windowTitle() does not include a name Qt adds to the visible title,
        // so the title check alone would miss it.
        displayName = QGuiApplication::applicationDisplayName();
        dialog->reject();
    });
    poll.start();
    QCOMPARE(Platform::BrowseForFolder(nullptr), std::string());
    QCOMPARE(title, QStringLiteral("Folder"));
    // Nothing is appended to the title while the picker is up.
    QVERIFY2(displayName.isEmpty(), qPrintable(displayName));
    QCOMPARE(directory, expected.isEmpty() ? home : home + "/" + expected);
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Travilo V1.0"));
}

void tst_Shell::neverWritesIntoKernelFolders()
{
    TempTree tree;
    const std::string name = "travilo-copy-test-" + std::to_string(::getpid());
    QVERIFY(tree.File(name, "x"));
    // The link leads to /dev, yet the target path built from it has no /dev in its text. Only
    // resolving the link reveals where the file would go.
    QVERIFY(tree.Symlink("devlink", "/dev/shm/.."));
    const bool copied = Platform::CopyFileNoReplace(tree.Win(name), tree.Win("devlink/" + name));
    const std::string written = "/dev/" + name;
    struct stat st {};
    // The result is noted and a written file removed before any check can return, so a failure
    // leaves nothing behind in /dev.
    const bool exists = ::stat(written.c_str(), &st) == 0;
    if (exists) {
        ::unlink(written.c_str());
    }
    QVERIFY(!copied);
    QVERIFY(!exists);
    QVERIFY(!Platform::CopyFileNoReplace(tree.Win(name), "C:\\proc\\" + name));
}

void tst_Shell::openRefusesPathsTooLong()
{
    std::vector<std::string> opened;
    std::vector<std::string> shown;
    Platform::SetShellOpenHook([&](const std::string &p) { opened.push_back(p); });
    Platform::SetMessageHook([&](const std::string &, const std::string &, const std::string &text) {
        shown.push_back(text);
    });
    std::string deep = "C:";
    // Each round adds 101 characters, so 42 rounds give 2 + 42 * 101 = 4244, above the 4096 of
    // Linux's PATH_MAX. Each folder name stays within the 255 allowed, leaving the total length as
    // the only reason to refuse.
    while (deep.size() < 4200) {
        deep += "\\" + std::string(100, 'd');
    }
    Platform::ShellOpen(deep + "\\a.txt");
    Platform::ShellOpen("C:\\short.txt");
    Platform::SetShellOpenHook({});
    Platform::SetMessageHook({});
    // The long path must be stopped before the hook, with one message, and must not keep the next
    // call from working.
    QCOMPARE(opened, std::vector<std::string>{"C:\\short.txt"});
    QCOMPARE(int(shown.size()), 1);
    QVERIFY(QByteArray::fromStdString(shown[0]).contains("too long")
            || QByteArray::fromStdString(shown[0]).contains("longer than"));
}

// Letters, digits, "-", "_", ".", "~" and the slash stay as they are; other bytes become % and two
// uppercase hex digits. The encoding works on bytes, not characters: the same letter gives %E9
// from Latin-1 and %C3%A9 from UTF-8.
void tst_Shell::fileUrl_data()
{
    QTest::addColumn<QByteArray>("native");
    QTest::addColumn<QByteArray>("url");

    QTest::newRow("plain") << QByteArray("/tmp/a.txt") << QByteArray("file:///tmp/a.txt");
    QTest::newRow("root") << QByteArray("/") << QByteArray("file:///");
    QTest::newRow("blank") << QByteArray("/a b/c") << QByteArray("file:///a%20b/c");
    QTest::newRow("url specials") << QByteArray("/c%d#e?f&g;h:i") << QByteArray("file:///c%25d%23e%3Ff%26g%3Bh%3Ai");
    QTest::newRow("latin-1 byte") << QByteArray("/caf\xe9") << QByteArray("file:///caf%E9");
    QTest::newRow("utf-8") << QByteArray("/caf\xc3\xa9") << QByteArray("file:///caf%C3%A9");
    QTest::newRow("newline and tab") << QByteArray("/a\nb\tc") << QByteArray("file:///a%0Ab%09c");
    QTest::newRow("backslash") << QByteArray("/a\\b") << QByteArray("file:///a%5Cb");
    QTest::newRow("unreserved") << QByteArray("/A-z_0.9~") << QByteArray("file:///A-z_0.9~");
}

void tst_Shell::fileUrl()
{
    QFETCH(QByteArray, native);
    QFETCH(QByteArray, url);
    const std::string got = Platform::FileUrl(native.toStdString());
    QCOMPARE(QByteArray::fromStdString(got), url);
    // Decoding gives the bytes back.
    QCOMPARE(QByteArray::fromPercentEncoding(url.mid(7)), native);
}

void tst_Shell::failedOpenIsReported()
{
    // The launcher gets the file's URL; when it fails (no program for the
    // type, or the program could not start) a message names the file. A
    // launcher that succeeds is not reported.
    TempTree tree('T');
    QVERIFY(tree.File("ok.txt", "x"));
    QVERIFY(tree.File("odd type.xyz", "x"));
    const std::string said = tree.Native("said");
    const std::string done = tree.Native("done");
    std::vector<std::string> messages;
    Platform::SetMessageHook([&](const std::string &, const std::string &, const std::string &text) {
        messages.push_back(text);
    });
    const auto restore = qScopeGuard([] {
        Platform::SetMessageHook({});
        Platform::SetShellOpenLauncher({});
    });

    // With sh -c, the word after the script becomes $0, so the URL added behind it arrives as $1.
    Platform::SetShellOpenLauncher({"sh", "-c", "echo ok > '" + done + "'", "sh"});
    Platform::ShellOpen(tree.Win("ok.txt"));
    QTRY_VERIFY(QFile::exists(QString::fromStdString(done)));

    Platform::SetShellOpenLauncher({"sh", "-c", "printf %s \"$1\" > '" + said + "'; exit 3", "sh"});
    Platform::ShellOpen(tree.Win("odd type.xyz"));
    // The message comes some time after ShellOpen returns, once the launcher has ended with status
    // 3, so the test polls for it.
    QTRY_COMPARE(messages.size(), size_t(1));
    QTest::qWait(600);  // the first launcher has long been reaped by now
    QCOMPARE(messages.size(), size_t(1));
    // The message has to give the path in the form the caller used, while the launcher received
    // the native one as a URL.
    QVERIFY2(messages[0].find(tree.Win("odd type.xyz")) != std::string::npos, messages[0].c_str());
    std::ifstream in(said);
    std::string url;
    std::getline(in, url);
    // The slash is exempt from encoding, the blank is not: the URL ends in "odd%20type.xyz".
    QCOMPARE(url, "file://" + QByteArray::fromStdString(tree.Native("odd type.xyz")).toPercentEncoding("/").toStdString());
}

// This macro creates a QApplication, which the folder dialog needs.
QTEST_MAIN(tst_Shell)
#include "tst_Shell.moc"
