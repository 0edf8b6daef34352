// How the real program starts: `travilo --find` runs in a process that loads
// no window system, and `travilo` alone hands its arguments on to the window
// program wherever the build or the install put it, or says it is missing.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

extern char **environ;

namespace {

QString Program()
{
    return QStringLiteral(TRAVILO_BINARY_DIR "/travilo");
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The libraries a process has mapped, by file name.
QStringList MappedLibraries(pid_t pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QStringList names;
    if (!maps.open(QIODevice::ReadOnly)) {
        return names;
    }
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.lastIndexOf('/');
        if (slash >= 0 && line.contains(".so")) {
            const QString name = QString::fromLocal8Bit(line.mid(slash + 1));
            if (!names.contains(name)) {
                names << name;
            }
        }
    }
    return names;
}

} // namespace

class tst_ProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void findMapsNoWindowSystem();
    void windowProgramGetsTheArguments_data();
    void windowProgramGetsTheArguments();
    void missingWindowProgram();
};

// The search's own process, looked at while it is writing its results: the
// output pipe is kept small and unread, so the program waits there, after its
// libraries are all loaded and before it ends.
void tst_ProgramStart::findMapsNoWindowSystem()
{
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    for (int i = 0; i < 400; ++i) {
        QVERIFY(WriteFile(tree.filePath(QStringLiteral("file-%1.txt").arg(i)), "a needle here\n"));
    }
    int out[2];
    QVERIFY(::pipe2(out, O_CLOEXEC) == 0);
    ::fcntl(out[0], F_SETPIPE_SZ, 4096);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string program = Program().toStdString();
    const std::string folder = tree.path().toStdString();
    std::vector<std::string> args = {program, "--find", "needle", folder};
    std::vector<char *> argv;
    for (std::string &a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // No display of any kind: the search needs none.
    std::vector<std::string> envStrings;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("WAYLAND_DISPLAY=", 0) != 0) {
            envStrings.push_back(entry);
        }
    }
    std::vector<char *> envp;
    for (std::string &e : envStrings) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    QCOMPARE(spawned, 0);

    pollfd p{out[0], POLLIN, 0};
    QCOMPARE(::poll(&p, 1, 60000), 1);
    const QStringList libraries = MappedLibraries(pid);

    // Drained, the search ends as usual.
    QByteArray printed;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) {
        printed.append(buffer, int(n));
    }
    ::close(out[0]);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(printed.count('\n'), 400);

    QVERIFY2(libraries.filter(QStringLiteral("libQt6Core.so")).size() == 1,
             qPrintable(libraries.join(u' ')));
    for (const QString &windowSystem : {QStringLiteral("libQt6Gui"), QStringLiteral("libQt6Widgets"),
                                        QStringLiteral("libQt6DBus"), QStringLiteral("libQt6Svg"),
                                        QStringLiteral("libxcb"), QStringLiteral("libGL")}) {
        QVERIFY2(libraries.filter(windowSystem).isEmpty(),
                 qPrintable(windowSystem + QStringLiteral(" mapped: ") + libraries.join(u' ')));
    }
}

void tst_ProgramStart::windowProgramGetsTheArguments_data()
{
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("windowPath");
    // As in the build tree: side by side.
    QTest::newRow("beside") << QStringLiteral("travilo") << QStringLiteral("travilo-window");
    // As installed: the window in the package's private folder.
    QTest::newRow("installed") << QStringLiteral("bin/travilo")
                               << QStringLiteral("lib/travilo/travilo-window");
}

// A stand-in window program says what it was given: the FOLDER reaches it
// unchanged, whatever it looks like.
void tst_ProgramStart::windowProgramGetsTheArguments()
{
    QFETCH(QString, programPath);
    QFETCH(QString, windowPath);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(programPath);
    const QString window = root.filePath(windowPath);
    QVERIFY(QDir().mkpath(QFileInfo(program).path()));
    QVERIFY(QDir().mkpath(QFileInfo(window).path()));
    QVERIFY(QFile::copy(Program(), program));
    QVERIFY(WriteFile(window, "#!/bin/sh\nprintf '[%s]\\n' \"$@\"\nexit 7\n"));
    QVERIFY(QFile::setPermissions(window, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcess p;
    p.start(program, {QStringLiteral(" two  words\n* ?")});
    QVERIFY(p.waitForFinished(60000));
    // execv: the same process, so the window's status is the program's.
    QCOMPARE(p.exitCode(), 7);
    QCOMPARE(p.readAllStandardOutput(), QByteArray("[ two  words\n* ?]\n"));
}

void tst_ProgramStart::missingWindowProgram()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(QStringLiteral("travilo"));
    QVERIFY(QFile::copy(Program(), program));

    QProcess p;
    p.start(program, {});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 127);
    const QByteArray err = p.readAllStandardError();
    QVERIFY2(err.startsWith("travilo: cannot start the window program "
                            + QFile::encodeName(root.filePath(QStringLiteral("travilo-window")))
                            + ": "),
             err.constData());
    // The command line is still answered without it.
    p.start(program, {QStringLiteral("--version")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().startsWith("Travilo "));
}

QTEST_GUILESS_MAIN(tst_ProgramStart)
#include "tst_ProgramStart.moc"
