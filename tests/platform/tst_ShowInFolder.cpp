// Showing a found file in the file manager over a private D-Bus bus, with
// a stand-in file manager that answers, keeps silent or is not there.
#include "TempTree.h"
#include "platform/Shell.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// org.freedesktop.FileManager1 as file managers offer it; ShowItems only.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    bool answers = true;
    int calls = 0;
    QStringList uris;
    QString startupId;

public slots:
    void ShowItems(const QStringList &itemUris, const QString &id, const QDBusMessage &message)
    {
        ++calls;
        uris = itemUris;
        startupId = id;
        if (!answers) {
            message.setDelayedReply(true);  // and never sent
        }
    }
};

// A bus of the test's own: no service files, so nothing is started on
// demand, whatever the machine has installed.
const char *const kBusConfig =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:dir=@DIR@</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "    <allow eavesdrop=\"true\"/>\n"
    "    <allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

} // namespace

class tst_ShowInFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void theFileManagerShowsTheFile();
    void silenceOpensTheFolderAfterTheWait();
    void noFileManagerOpensTheFolder();
    void noBusOpensTheFolder();
    void aPathOfNoFileShowsNothing();

private:
    void Show(const std::string &winPath);

    QTemporaryDir m_busDir;
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<TempTree> m_tree;
    std::vector<std::string> m_opened;
    std::optional<Platform::ShownBy> m_shown;
};

void tst_ShowInFolder::initTestCase()
{
    QVERIFY(m_busDir.isValid());
    const QString config = m_busDir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kBusConfig).replace("@DIR@", QFile::encodeName(m_busDir.path())));
    file.close();
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address")});
    QVERIFY2(m_daemon.waitForStarted(), "dbus-daemon is not installed (scripts/deps.sh)");
    while (!m_daemon.canReadLine()) {
        QVERIFY(m_daemon.waitForReadyRead(10000));
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void tst_ShowInFolder::cleanupTestCase()
{
    Platform::SetFileManagerBus(QString());
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

void tst_ShowInFolder::init()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    m_opened.clear();
    m_shown.reset();
    Platform::SetShellOpenHook([this](const std::string &winPath) { m_opened.push_back(winPath); });
    Platform::SetFileManagerBus(m_address);
}

void tst_ShowInFolder::cleanup()
{
    Platform::SetShellOpenHook({});
    m_tree.reset();
}

void tst_ShowInFolder::Show(const std::string &winPath)
{
    Platform::ShowInFolder(winPath, [this](Platform::ShownBy by) { m_shown = by; });
}

void tst_ShowInFolder::theFileManagerShowsTheFile()
{
    // Faults caught: the wrong method, path or interface; a URI made from
    // text that loses a name's bytes or leaves blanks unencoded; the folder
    // opened as well although the file manager answered.
    const std::string name = "a b\xe9%.txt";
    QVERIFY(m_tree->File("sub/" + name, "x"));
    FakeFileManager fake;
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("fake file manager"));
    QVERIFY(bus.isConnected());
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fake,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    Show(m_tree->Win("sub/" + name));
    QTRY_VERIFY(m_shown.has_value());
    QCOMPARE(*m_shown, Platform::ShownBy::FileManager);
    QCOMPARE(fake.calls, 1);
    const QByteArray uri = QByteArray::fromStdString("file://" + m_tree->Native("sub/")) + "a%20b%E9%25.txt";
    QCOMPARE(fake.uris, QStringList{QString::fromLatin1(uri)});
    QVERIFY(fake.startupId.isEmpty());
    QVERIFY(m_opened.empty());

    bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
}

void tst_ShowInFolder::silenceOpensTheFolderAfterTheWait()
{
    // Fault caught: waiting on a file manager that never answers (the
    // command would do nothing, or block the window).
    QVERIFY(m_tree->File("sub/a.txt", "x"));
    FakeFileManager fake;
    fake.answers = false;
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("silent file manager"));
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fake,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    Show(m_tree->Win("sub/a.txt"));
    QVERIFY(!m_shown.has_value());  // asked, not waited for
    QTRY_VERIFY_WITH_TIMEOUT(m_shown.has_value(), 10000);
    QCOMPARE(fake.calls, 1);
    QCOMPARE(*m_shown, Platform::ShownBy::FolderOpen);
    QCOMPARE(m_opened, std::vector<std::string>{m_tree->Win("sub/")});

    bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
}

void tst_ShowInFolder::noFileManagerOpensTheFolder()
{
    // Fault caught: an error answer (no such service) taken as success.
    QVERIFY(m_tree->File("a.txt", "x"));
    Show(m_tree->Win("a.txt"));
    QTRY_VERIFY(m_shown.has_value());
    QCOMPARE(*m_shown, Platform::ShownBy::FolderOpen);
    QCOMPARE(m_opened, std::vector<std::string>{m_tree->Win("")});
}

void tst_ShowInFolder::noBusOpensTheFolder()
{
    // Fault caught: nothing at all happening on a desktop without a bus.
    QVERIFY(m_tree->File("sub/a.txt", "x"));
    Platform::SetFileManagerBus(QStringLiteral("unix:path=") + m_busDir.filePath(QStringLiteral("none")));
    Show(m_tree->Win("sub/a.txt"));
    QTRY_VERIFY(m_shown.has_value());
    QCOMPARE(*m_shown, Platform::ShownBy::FolderOpen);
    QCOMPARE(m_opened, std::vector<std::string>{m_tree->Win("sub/")});
}

void tst_ShowInFolder::aPathOfNoFileShowsNothing()
{
    // Fault caught: the header row's "Fullpath", or no selection at all,
    // opening the current folder.
    for (const std::string path : {"", "Fullpath", "*"}) {
        m_shown.reset();
        Show(path);
        QVERIFY(m_shown.has_value());
        QCOMPARE(*m_shown, Platform::ShownBy::Nothing);
    }
    QVERIFY(m_opened.empty());
}

QTEST_MAIN(tst_ShowInFolder)
#include "tst_ShowInFolder.moc"
