#include "platform/Shell.h"

#include "platform/Application.h"
#include "platform/FileDescriptor.h"
#include "platform/FileProbe.h"
#include "platform/KernelFs.h"
#include "platform/NativeAt.h"
#include "platform/Paths.h"
#include "platform/Translations.h"
#include "platform/Text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

#include <QCoreApplication>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char **environ;

namespace Platform {

namespace {

std::function<void(const std::string &)> &OpenHook()
{
    static std::function<void(const std::string &)> hook;
    return hook;
}

std::function<std::string()> &FolderHook()
{
    static std::function<std::string()> hook;
    return hook;
}

std::vector<std::string> &OpenLauncher()
{
    static std::vector<std::string> launcher{"xdg-open"};
    return launcher;
}

// A launcher that ends in failure within this time is reported; one still
// running then has started a program of its own.
constexpr auto kLauncherVerdict = std::chrono::seconds(20);

void ReportOpenFailed(const std::string &winPath)
{
    ShowMessage(Fill(QCoreApplication::translate(
                         "Platform", "The desktop could not open %1 (no program is set up for files of its type, "
                                     "or the program failed)."),
                     {winPath}));
}

// Looks after a started launcher without blocking: reaps it when it ends and
// reports a failure that comes soon enough.
void WatchLauncher(pid_t pid, std::string winPath, std::chrono::steady_clock::time_point started, int waitMs)
{
    QTimer::singleShot(waitMs, QCoreApplication::instance(), [pid, winPath, started, waitMs] {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == 0) {
            WatchLauncher(pid, winPath, started, std::min(waitMs * 2, 500));
            return;
        }
        const bool failed = done < 0 ? false : !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (failed && std::chrono::steady_clock::now() - started < kLauncherVerdict) {
            RunHandler([&] { ReportOpenFailed(winPath); });
        }
    });
}

// Starts the launcher on the URL, without a shell. False when it cannot be
// started at all (not installed).
bool StartLauncher(const QByteArray &url, const std::string &winPath)
{
    std::vector<std::string> args = OpenLauncher();
    args.push_back(url.toStdString());
    std::vector<char *> argv;
    for (std::string &a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    if (QCoreApplication::instance()) {
        WatchLauncher(pid, winPath, std::chrono::steady_clock::now(), 20);
    }
    return true;
}

const char *const kPathTooLongToOpen = QT_TRANSLATE_NOOP("Platform",
    "This file's path is longer than 4095 bytes, more than other programs can be given. "
    "Copy it into a shorter folder and open it there.");

bool CopyBytes(int from, int to)
{
    std::vector<char> buffer(size_t(1) << 18);
    for (;;) {
        bool failed = false;
        const size_t r = ReadFully(from, buffer.data(), buffer.size(), -1, &failed);
        if (failed || !WriteAll(to, buffer.data(), r)) {
            return false;
        }
        if (r < buffer.size()) {
            return true;
        }
    }
}

// "a.txt" -> "a (n).txt"; a name whose only dot leads it (".profile") has no
// extension.
std::string NumberedName(const std::string &path, int n)
{
    const auto slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    auto dot = path.rfind('.');
    if (dot == std::string::npos || dot <= nameStart) {
        dot = path.size();
    }
    return path.substr(0, dot) + " (" + std::to_string(n) + ")" + path.substr(dot);
}

bool Unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
           || c == '.' || c == '_' || c == '~' || c == '/';
}

} // namespace

std::string FileUrl(const std::string &nativePath)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char ch : nativePath) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            url += ch;
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0x0F];
        }
    }
    return url;
}

void SetShellOpenHook(std::function<void(const std::string &winPath)> hook)
{
    OpenHook() = std::move(hook);
}

void SetShellOpenLauncher(std::vector<std::string> command)
{
    OpenLauncher() = command.empty() ? std::vector<std::string>{"xdg-open"} : std::move(command);
}

void ShellOpen(const std::string &winPath)
{
    const std::string native = ToNative(winPath);
    if (!NativeAt::IsShort(native)) {
        // The other program gets a path, and the system takes none this long.
        ShowMessage(FromQString(QCoreApplication::translate("Platform", kPathTooLongToOpen)));
        return;
    }
    if (OpenHook()) {
        OpenHook()(winPath);
        return;
    }
    if (native.empty()) {
        if (!winPath.empty()) {
            ReportOpenFailed(winPath);  // on no drive
        }
        return;
    }
    // Percent-encoded from the bytes, so a name that is not UTF-8 survives.
    const QByteArray url = QByteArray::fromStdString(FileUrl(native));
    // The desktop's launcher, as Qt would start it, but watched: its
    // failure would otherwise only reach stderr.
    if (StartLauncher(url, winPath)) {
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromEncoded(url))) {
        ReportOpenFailed(winPath);
    }
}

bool CopyFileNoReplace(const std::string &winSource, const std::string &winTarget)
{
    const std::string source = ToNative(winSource);
    const std::string target = ToNative(winTarget);
    const size_t slash = target.rfind('/');
    if (source.empty() || target.empty() || slash == std::string::npos || slash + 1 == target.size()) {
        return false;
    }
    struct stat st {};
    FileDescriptor in(OpenRegularFile(source, st));
    if (in.Get() < 0) {
        return false;
    }

    // The target folder, opened once (a path of any length) and judged as
    // the system resolves it: nothing is ever written into the kernel's
    // territory.
    const std::string folder = slash == 0 ? std::string("/") : target.substr(0, slash);
    const std::string name = target.substr(slash + 1);
    const NativeAt at(folder);
    const FileDescriptor dir(at.Ok() ? ::openat(at.Dir(), at.Rest(), O_PATH | O_DIRECTORY | O_CLOEXEC) : -1);
    if (dir.Get() < 0 || IsKernelTerritory(dir.Get())) {
        return false;
    }

    // Take the target name, or the first free numbered one, exclusively:
    // whatever exists under any of these names is never touched.
    const mode_t mode = st.st_mode & 0777;
    std::string created;
    int outFd = -1;
    for (int n = 1; n <= 10000 && outFd < 0; ++n) {
        created = n == 1 ? name : NumberedName(name, n);
        outFd = ::openat(dir.Get(), created.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (outFd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (outFd < 0) {
        return false;
    }
    FileDescriptor out(outFd);

    bool ok = CopyBytes(in.Get(), out.Get());
    if (ok) {
        // A copy keeps the original's modification time, as the shell's does.
        const struct timespec times[2] = {{0, UTIME_NOW}, st.st_mtim};
        ::futimens(out.Get(), times);
    }
    ok = out.Close() && ok;
    if (!ok) {
        ::unlinkat(dir.Get(), created.c_str(), 0);
    }
    return ok;
}

namespace {

QString &FileManagerBusAddress()
{
    static QString address;
    return address;
}

QDBusConnection FileManagerBus()
{
    const QString &address = FileManagerBusAddress();
    if (address.isEmpty()) {
        return QDBusConnection::sessionBus();
    }
    return QDBusConnection::connectToBus(address, QStringLiteral("travilo-file-manager ") + address);
}

} // namespace

void SetFileManagerBus(const QString &address)
{
    FileManagerBusAddress() = address;
}

void ShowInFolder(const std::string &winPath, std::function<void(ShownBy)> done)
{
    auto report = [done](ShownBy by) {
        if (done) {
            done(by);
        }
    };
    const std::string native = ToNative(winPath);
    const std::string folder = ExtractFilePath(winPath);
    if (native.empty() || native.front() != '/' || folder.empty()) {
        report(ShownBy::Nothing);
        return;
    }
    auto openFolder = [folder, report] {
        ShellOpen(folder);
        report(ShownBy::FolderOpen);
    };

    QDBusConnection bus = FileManagerBus();
    if (!bus.isConnected()) {
        openFolder();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // Percent-encoded from the bytes, so a name that is not UTF-8 survives.
    const QByteArray uri = "file://" + QByteArray::fromStdString(native).toPercentEncoding("/");
    call << QStringList{QString::fromLatin1(uri)} << QString();
    // Asked without blocking: the window stays alive while the file manager
    // starts; no answer within the wait is an error like any other.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kFileManagerWaitMs),
                                                QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, openFolder, report] {
                         watcher->deleteLater();
                         if (watcher->isError()) {
                             openFolder();
                         } else {
                             report(ShownBy::FileManager);
                         }
                     });
}

void SetBrowseForFolderHook(std::function<std::string()> hook)
{
    FolderHook() = std::move(hook);
}

std::string BrowseForFolder(QWidget *owner)
{
    if (FolderHook()) {
        return FolderHook()();
    }
    // Rooted at the desktop: the user's desktop folder, else the home folder.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (start.isEmpty() || !QFileInfo(start).isDir()) {
        start = QDir::homePath();
    }
    QFileDialog dialog(owner, QCoreApplication::translate("Platform", "Folder"), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // The window system adds the application's display name to every window
    // title ("Folder - Travilo V1.0"); the picker is titled "Folder" alone.
    const QString displayName = QGuiApplication::applicationDisplayName();
    const bool hideName = displayName != QCoreApplication::applicationName();
    if (hideName) {
        QGuiApplication::setApplicationDisplayName(QString());
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (hideName) {
        QGuiApplication::setApplicationDisplayName(displayName);
    }
    const QStringList chosen = dialog.selectedFiles();
    if (!accepted || chosen.isEmpty() || chosen.first().isEmpty()) {
        return {};
    }
    return ToWindows(QFile::encodeName(chosen.first()).toStdString());
}

} // namespace Platform
