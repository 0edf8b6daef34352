#include "TempTree.h"
#include "TestFiles.h"

#include "platform/Application.h"
#include "platform/FileProbe.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "search/FileFind.h"
#include "search/MapTextfile.h"
#include "search/SearchRun.h"

#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

// Folders and files below an open folder, made and removed relative to
// descriptors: a path to the deep end is longer than the system takes.
bool MakeFileAt(int dirFd, const std::string &name, const std::string &bytes)
{
    const int fd = ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return ::close(fd) == 0 && ok;
}

void RemoveAt(int dirFd, const std::string &name)
{
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        if (DIR *d = ::fdopendir(fd)) {
            std::vector<std::string> names;
            while (dirent *e = ::readdir(d)) {
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
                    names.push_back(e->d_name);
                }
            }
            for (const std::string &n : names) {
                RemoveAt(::dirfd(d), n);
            }
            ::closedir(d);
        } else {
            ::close(fd);
        }
        ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
    } else {
        ::unlinkat(dirFd, name.c_str(), 0);
    }
}

// Records the walk's events as "C folder" and "F folder+name", with the
// given prefix (the tree's drive) cut off, so expected walks read as short
// strings. A test that handles entries itself logs them with File().
struct WalkLog {
    std::string prefix;
    std::vector<std::string> events;
    std::vector<TSearchRec> folderRecs;
    int finished = 0;
    QObject *finishSender = nullptr;

    explicit WalkLog(TFileSearch &search, std::string cutPrefix = {}) : prefix(std::move(cutPrefix))
    {
        search.OnChangeFolder = [this](const std::string &folder, TSearchRec info) {
            events.push_back("C " + Cut(folder));
            folderRecs.push_back(info);
        };
        search.OnFileFind = [this](const std::string &folder, TSearchRec info) { File(folder, info); };
        search.OnFinish = [this](QObject *sender) {
            ++finished;
            finishSender = sender;
        };
    }
    WalkLog(const WalkLog &) = delete;
    WalkLog &operator=(const WalkLog &) = delete;

    void File(const std::string &folder, const TSearchRec &info)
    {
        events.push_back("F " + Cut(folder) + info.Name);
    }
    std::string Cut(const std::string &path) const
    {
        return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
    }
    QString Joined() const { return QString::fromStdString(JoinedBytes()); }
    std::string JoinedBytes() const
    {
        std::string all;
        for (const std::string &e : events) {
            all += (all.empty() ? "" : "|") + e;
        }
        return all;
    }
};

} // namespace

class tst_FileSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void walk_data();
    void walk();
    void folderChangedByHandler_data();
    void folderChangedByHandler();
    void topFolderRecord_data();
    void topFolderRecord();
    void filesFoundFollowsReports();
    void stopFromHandler();
    void stopBeforeExecuteHasNoEffect();
    void handlerErrorLeavesExecute();
    void nestedExecute();
    void cutAt255_data();
    void cutAt255();
    void bareMaskUsesCurrentFolder();
    void messagesArriveDuringWalk();
    void hostileEntries();
    void topFolderOutOfReach_data();
    void topFolderOutOfReach();
    void deeperThanAPathWalkedWhole();

private:
    std::unique_ptr<TempTree> m_tree;
};

void tst_FileSearch::init()
{
    m_tree = std::make_unique<TempTree>();
    TempTree &t = *m_tree;
    QVERIFY(t.File("s/a.txt", "alpha"));
    QVERIFY(t.File("s/b.doc", "bravo"));
    QVERIFY(t.File("s/c.log", "charlie"));
    QVERIFY(t.File("s/sub/d.txt", "delta"));
    QVERIFY(t.File("s/sub/e.doc", "echo"));
    QVERIFY(t.SetTime("s", 2011, 1, 2));
}

void tst_FileSearch::cleanup()
{
    m_tree.reset();
}

// Splitting of the ";" list, walk order, recursion and what is reported.
// Search files are relative to the tree's drive ("T:\").
void tst_FileSearch::walk_data()
{
    QTest::addColumn<QString>("searchFile");
    QTest::addColumn<bool>("recurse");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one mask") << "s\\*.txt" << false << "C s\\|F s\\a.txt";
    QTest::newRow("two bare masks, same folder")
        << "s\\*.txt;*.doc" << false << "C s\\|F s\\a.txt|C s\\|F s\\b.doc";
    QTest::newRow("trailing ; adds nothing") << "s\\*.txt;" << false << "C s\\|F s\\a.txt";
    QTest::newRow("empty piece: folder alone")
        << "s\\*.txt;;*.doc" << false << "C s\\|F s\\a.txt|C s\\|C s\\|F s\\b.doc";
    QTest::newRow("piece with subfolder, later pieces follow it")
        << "s\\*.txt;sub\\*.doc;*.txt" << false
        << "C s\\|F s\\a.txt|C s\\sub\\|F s\\sub\\e.doc|C s\\sub\\|F s\\sub\\d.txt";
    QTest::newRow("piece going up")
        << "s\\sub\\*.txt;..\\*.doc" << false << "C s\\sub\\|F s\\sub\\d.txt|C s\\sub\\..\\|F s\\sub\\..\\b.doc";
    QTest::newRow("file matching two masks") << "s\\*.txt;A.*" << false << "C s\\|F s\\a.txt|C s\\|F s\\a.txt";
    QTest::newRow("case-blind mask, real name") << "s\\A.TXT" << false << "C s\\|F s\\a.txt";
    QTest::newRow("recursive, mask by mask")
        << "s\\*.doc;*.txt" << true
        << "C s\\|F s\\b.doc|C s\\sub\\|F s\\sub\\e.doc|C s\\|F s\\a.txt|C s\\sub\\|F s\\sub\\d.txt";
    QTest::newRow("folders reported and walked, dots never")
        << "s\\*.*" << true
        << "C s\\|F s\\a.txt|F s\\b.doc|F s\\c.log|F s\\sub|C s\\sub\\|F s\\sub\\d.txt|F s\\sub\\e.doc";
    QTest::newRow("recursion off: top folder only")
        << "s\\*.*" << false << "C s\\|F s\\a.txt|F s\\b.doc|F s\\c.log|F s\\sub";
    QTest::newRow("no match: folders still announced") << "s\\*.none" << true << "C s\\|C s\\sub\\";
    QTest::newRow("missing folder: announced only") << "gone\\*.*" << true << "C gone\\";
}

void tst_FileSearch::walk()
{
    QFETCH(QString, searchFile);
    QFETCH(bool, recurse);
    QFETCH(QString, expected);

    TFileSearch search;
    WalkLog log(search, m_tree->Win(""));
    search.RecurseSubFolders = recurse;
    search.SetSearchFile(log.prefix + searchFile.toStdString());
    search.Execute();
    QCOMPARE(log.Joined(), expected);
    QCOMPARE(log.finished, 1);
    QCOMPARE(log.finishSender, &search);
}

// The walk lists a folder's subfolders when it lists the folder, on its
// own threads and ahead of the handlers: a handler that changes them later
// sees the walk go on as a walk that listed the folder before the change
// (each subfolder entered at most once, nothing from a folder it did not
// enter); whether the moved subfolder was listed before the change or after
// is the threads' timing. A second walk sees the change.
void tst_FileSearch::folderChangedByHandler_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("after");

    const QString files = "C s\\|F s\\a.txt|F s\\b.doc|F s\\c.log|F s\\sub";
    const QString sub = files + "|C s\\sub\\|F s\\sub\\d.txt|F s\\sub\\e.doc";
    QTest::newRow("unchanged") << "" << QStringList {sub} << sub;
    QTest::newRow("subfolder made")
        << "mkdir" << QStringList {sub}
        << "C s\\|F s\\a.txt|F s\\b.doc|F s\\c.log|F s\\new|F s\\sub|C s\\new\\|C s\\sub\\|F s\\sub\\d.txt"
           "|F s\\sub\\e.doc";
    QTest::newRow("subfolder renamed")
        << "rename" << QStringList {sub, files + "|C s\\sub\\"}
        << "C s\\|F s\\a.txt|F s\\b.doc|F s\\c.log|F s\\sub2|C s\\sub2\\|F s\\sub2\\d.txt|F s\\sub2\\e.doc";
    QTest::newRow("subfolder replaced by a file")
        << "replace" << QStringList {sub, files + "|C s\\sub\\"} << files;
}

void tst_FileSearch::folderChangedByHandler()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    QFETCH(QString, after);

    TempTree &t = *m_tree;
    struct stat st {};
    QCOMPARE(::stat(t.Native("s").c_str(), &st), 0);
    const time_t last = std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec);
    for (;;) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > last) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    TFileSearch search;
    WalkLog log(search, t.Win(""));
    const std::string how = change.toStdString();
    bool changed = false;
    search.OnFileFind = [&](const std::string &folder, TSearchRec info) {
        log.File(folder, info);
        // "sub" is the folder's last entry: its file listing is done.
        if (changed || info.Name != "sub") {
            return;
        }
        changed = true;
        if (how == "mkdir") {
            QVERIFY(t.Dir("s/new"));
        } else if (how == "rename") {
            QCOMPARE(std::rename(t.Native("s/sub").c_str(), t.Native("s/sub2").c_str()), 0);
        } else if (how == "replace") {
            QCOMPARE(std::rename(t.Native("s/sub").c_str(), t.Native("moved").c_str()), 0);
            QVERIFY(t.File("s/sub", "now a file"));
        }
    };
    search.SetSearchFile(t.WinDir("s") + "*.*");
    search.Execute();
    QVERIFY(changed);
    QVERIFY2(expected.contains(log.Joined()), qPrintable(log.Joined()));

    TFileSearch again;
    WalkLog second(again, t.Win(""));
    again.SetSearchFile(t.WinDir("s") + "*.*");
    again.Execute();
    QCOMPARE(second.Joined(), after);
}

// The first OnChangeFolder of each walk gets the top folder's own record.
void tst_FileSearch::topFolderRecord_data()
{
    QTest::addColumn<QString>("searchFile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isDir");

    QTest::newRow("folder") << "s\\*.txt" << "s" << true;
    QTest::newRow("subfolder piece") << "s\\sub\\*.txt" << "sub" << true;
    QTest::newRow("missing folder: blank") << "gone\\*.txt" << "" << false;
    QTest::newRow("drive root: blank") << "*.txt" << "" << false;
}

void tst_FileSearch::topFolderRecord()
{
    QFETCH(QString, searchFile);
    QFETCH(QString, name);
    QFETCH(bool, isDir);

    TFileSearch search;
    WalkLog log(search);
    search.RecurseSubFolders = false;
    search.SetSearchFile(m_tree->Win("") + searchFile.toStdString());
    search.Execute();
    QVERIFY(!log.folderRecs.empty());
    const TSearchRec &rec = log.folderRecs.front();
    QCOMPARE(QString::fromStdString(rec.Name), name);
    QCOMPARE((rec.Attr & faDirectory) != 0, isDir);
    if (name.isEmpty()) {
        QCOMPARE(rec.Attr, 0);
        QCOMPARE(rec.Size, 0);
        QCOMPARE(rec.Time, 0.0);
    } else if (name == "s") {
        int y, m, d;
        DecodeDate(rec.Time, y, m, d);
        QCOMPARE(y * 10000 + m * 100 + d, 20110102);
    }
}

void tst_FileSearch::filesFoundFollowsReports()
{
    TFileSearch search;
    WalkLog log(search, m_tree->Win(""));
    search.SetSearchFile(m_tree->WinDir("s") + "*.txt;*.doc");
    search.Execute();
    const std::string s = m_tree->WinDir("s");
    const std::vector<std::string> expected{s + "a.txt", s + "sub\\d.txt", s + "b.doc", s + "sub\\e.doc"};
    QCOMPARE(search.FilesFound(), expected);

    // Each run starts empty; without OnFileFind nothing is collected, but
    // the walk still runs.
    search.OnFileFind = nullptr;
    log.events.clear();
    search.Execute();
    QVERIFY(search.FilesFound().empty());
    QCOMPARE(log.Joined(), QString("C s\\|C s\\sub\\|C s\\|C s\\sub\\"));
}

// Stop from a handler ends the walk; every later entry of the list is still
// begun (its folder announced once), then OnFinish comes.
void tst_FileSearch::stopFromHandler()
{
    TFileSearch search;
    WalkLog log(search, m_tree->Win(""));
    search.OnFileFind = [&](const std::string &folder, TSearchRec info) {
        log.File(folder, info);
        search.Stop = true;
    };
    search.SetSearchFile(m_tree->WinDir("s") + "*.*;*.txt;*.doc");
    search.Execute();
    QCOMPARE(log.Joined(), QString("C s\\|F s\\a.txt|C s\\|C s\\"));
    QCOMPARE(log.finished, 1);
    QCOMPARE(search.FilesFound(), std::vector<std::string>{m_tree->WinDir("s") + "a.txt"});
    QVERIFY(search.Stop);  // stays set until the next Execute
}

void tst_FileSearch::stopBeforeExecuteHasNoEffect()
{
    TFileSearch search;
    WalkLog log(search);
    search.SetSearchFile(m_tree->WinDir("s") + "*.txt");
    search.Stop = true;
    search.Execute();
    QCOMPARE(search.FilesFound().size(), std::size_t(2));
    QVERIFY(!search.Stop);
}

// A handler's error leaves Execute at once, without OnFinish, and every
// listing the walk held is closed.
void tst_FileSearch::handlerErrorLeavesExecute()
{
    TFileSearch search;
    WalkLog log(search);
    int calls = 0;
    search.OnFileFind = [&](const std::string &, TSearchRec) {
        if (++calls == 3) {
            throw std::runtime_error("bound is no number");
        }
    };
    search.SetSearchFile(m_tree->WinDir("s") + "*.*");
    const int before = OpenDescriptors();
    bool thrown = false;
    try {
        search.Execute();
    } catch (const std::runtime_error &e) {
        thrown = std::string(e.what()) == "bound is no number";
    }
    QVERIFY(thrown);
    QCOMPARE(calls, 3);
    QCOMPARE(log.finished, 0);
    QCOMPARE(OpenDescriptors(), before);
    QCOMPARE(search.FilesFound().size(), std::size_t(2));
}

// An Execute from a handler clears FilesFound and Stop, runs whole, and the
// outer walk then resumes where it was.
void tst_FileSearch::nestedExecute()
{
    TFileSearch search;
    WalkLog log(search, m_tree->Win(""));
    const std::string s = m_tree->WinDir("s");
    bool nested = false;
    search.OnFileFind = [&](const std::string &folder, TSearchRec info) {
        log.File(folder, info);
        if (!nested && info.Name == "a.txt") {
            nested = true;
            search.SetSearchFile(s + "sub\\*.doc");
            search.Execute();
            log.events.push_back("inner done");
        }
    };
    search.OnFinish = [&](QObject *) { log.events.push_back("finish"); };
    search.SetSearchFile(s + "*.*");
    search.Execute();
    QCOMPARE(log.Joined(),
             QString("C s\\|F s\\a.txt|C s\\sub\\|F s\\sub\\e.doc|finish|inner done|"
                     "F s\\b.doc|F s\\c.log|F s\\sub|C s\\sub\\|F s\\sub\\d.txt|F s\\sub\\e.doc|finish"));
    const std::vector<std::string> expected{s + "sub\\e.doc", s + "a.txt",     s + "b.doc",
                                            s + "c.log",      s + "sub",       s + "sub\\d.txt",
                                            s + "sub\\e.doc"};
    QCOMPARE(search.FilesFound(), expected);
}

void tst_FileSearch::cutAt255_data()
{
    QTest::addColumn<int>("stars");
    QTest::addColumn<QString>("expected");
    // "T:\s\" + stars + ".txt;*.doc": 255 characters end right after ".txt";
    // two more stars cut into the mask itself.
    QTest::newRow("later mask lost") << 0 << "C s\\|F s\\a.txt";
    QTest::newRow("mask itself cut") << 2 << "C s\\";
}

void tst_FileSearch::cutAt255()
{
    QFETCH(int, stars);
    QFETCH(QString, expected);

    const std::string top = m_tree->WinDir("s");
    const std::size_t fill = TFileSearch::MaxSearchFile - top.size() - 4 + std::size_t(stars);
    const std::string searchFile = top + std::string(fill, '*') + ".txt;*.doc";
    TFileSearch search;
    WalkLog log(search, m_tree->Win(""));
    search.RecurseSubFolders = false;
    search.SetSearchFile(searchFile);
    QCOMPARE(search.SearchFile(), searchFile.substr(0, 255));
    search.Execute();
    QCOMPARE(log.Joined(), expected);
}

// A bare mask walks the current folder; the folder paths are relative, the
// first one empty.
void tst_FileSearch::bareMaskUsesCurrentFolder()
{
    char saved[4096];
    QVERIFY(::getcwd(saved, sizeof saved));
    QVERIFY(::chdir(m_tree->Native("s").c_str()) == 0);
    TFileSearch search;
    WalkLog log(search);
    search.SetSearchFile("*.txt");
    search.Execute();
    QVERIFY(::chdir(saved) == 0);
    QCOMPARE(log.Joined(), QString("C |F a.txt|C sub\\|F sub\\d.txt"));
    QCOMPARE(search.FilesFound(), (std::vector<std::string>{"a.txt", "sub\\d.txt"}));
}

// Messages are processed between entries: a queued request to stop, posted
// before the walk, takes effect after the first entry (which takes long
// enough that the throttled pump really runs).
void tst_FileSearch::messagesArriveDuringWalk()
{
    TFileSearch search;
    WalkLog log(search, m_tree->Win(""));
    search.OnFileFind = [&](const std::string &folder, TSearchRec info) {
        log.File(folder, info);
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    };
    QMetaObject::invokeMethod(qApp, [&] { search.Stop = true; }, Qt::QueuedConnection);
    // No "." and ".." in this listing: they too are entries after which the
    // pump runs.
    search.SetSearchFile(m_tree->WinDir("s") + "*.?o?");
    search.Execute();
    QCOMPARE(log.Joined(), QString("C s\\|F s\\b.doc"));
}

// FIFOs, sockets, links of every kind, odd names, an unreadable folder: the
// walk reports them, never follows a link into a folder, and ends.
void tst_FileSearch::hostileEntries()
{
    TempTree &t = *m_tree;
    QVERIFY(t.File("h/back\\slash.txt", "abc"));
    QVERIFY(t.File("h/bad\xff.txt", "abcd"));
    QVERIFY(t.File("h/.hidden", "x"));
    QVERIFY(t.Fifo("h/pipe"));
    QVERIFY(t.Socket("h/sock"));
    QVERIFY(t.Symlink("h/loop", "loop"));
    QVERIFY(t.Symlink("h/up", ".."));
    QVERIFY(t.Symlink("h/dangling", "nothing"));
    QVERIFY(t.Symlink("h/tofile", "bad\xff.txt"));
    QVERIFY(t.File("h/locked/inner.txt", "in"));
    QVERIFY(t.SetMode("h/locked", 0));

    TFileSearch search;
    WalkLog log(search, t.Win(""));
    std::map<std::string, std::pair<int64_t, bool>> probed;
    search.OnFileFind = [&](const std::string &folder, TSearchRec info) {
        log.File(folder, info);
        const std::string path = folder + info.Name;
        probed[info.Name] = {GetFileSizeBytes(path), FileContainsText(path, "ab")};
    };
    search.SetSearchFile(t.WinDir("h") + "*");
    search.Execute();

    const std::string stand = Platform::BackslashStandIn;
    std::string expected = "C h\\|F h\\.hidden|F h\\back" + stand
                           + "slash.txt|F h\\bad\xff.txt|F h\\dangling|F h\\locked|F h\\loop|"
                             "F h\\pipe|F h\\sock|F h\\tofile|F h\\up|C h\\locked\\";
    if (!TempTree::ModeBitsBind()) {
        // Root reads the folder all the same.
        expected += "|F h\\locked\\inner.txt";
    }
    QCOMPARE(QByteArray::fromStdString(log.JoinedBytes()), QByteArray::fromStdString(expected));

    using P = std::pair<int64_t, bool>;
    QCOMPARE(probed["back" + stand + "slash.txt"], P(3, true));
    QCOMPARE(probed["bad\xff.txt"], P(4, true));
    QCOMPARE(probed["tofile"], P(4, true));
    QCOMPARE(probed[".hidden"], P(1, false));
    for (const char *odd : {"pipe", "sock", "loop", "dangling", "locked", "up"}) {
        QVERIFY2(probed[odd] == P(-1, false), odd);
    }
}

// A top folder is taken as the system resolves it: a link or a "/.." leading
// into the kernel's folders or out of the drive is announced and lists
// nothing.
void tst_FileSearch::topFolderOutOfReach_data()
{
    QTest::addColumn<QByteArray>("folder");
    QTest::newRow("link to /dev") << QByteArray("devlink\\");
    QTest::newRow("link to /proc") << QByteArray("proclink\\");
    QTest::newRow("below a link to /dev") << QByteArray("devlink\\shm\\");
    QTest::newRow("slash dotdot stays in the drive")
        << QByteArray("s/../../../../../../../../../../etc\\");
    QTest::newRow("slash dotdot to a link") << QByteArray("s/../devlink\\");
}

void tst_FileSearch::topFolderOutOfReach()
{
    QFETCH(QByteArray, folder);
    TempTree &t = *m_tree;
    QVERIFY(t.Symlink("devlink", "/dev"));
    QVERIFY(t.Symlink("proclink", "/proc"));

    TFileSearch search;
    WalkLog log(search, t.Win(""));
    search.SetSearchFile(t.Win("") + folder.toStdString() + "*.*");
    search.Execute();
    QCOMPARE(QByteArray::fromStdString(log.JoinedBytes()), "C " + folder);
    QVERIFY(search.FilesFound().empty());
}

// A tree whose deep end lies further than PATH_MAX bytes from "/": every file
// is found, probed and searched, and the viewer's and the copy's open reach
// it.
void tst_FileSearch::deeperThanAPathWalkedWhole()
{
    TempTree &t = *m_tree;
    const std::string name(120, 'd');
    const int depth = 45;  // 45 * 121 bytes: well past 4096
    const int root = ::open(t.Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(root >= 0);
    int fd = ::dup(root);
    bool made = true;
    for (int level = 0; level < depth && made; ++level) {
        made = ::mkdirat(fd, name.c_str(), 0755) == 0;
        const int next = made ? ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        ::close(fd);
        fd = next;
        made = made && fd >= 0
               && MakeFileAt(fd, "f.txt", "level " + std::to_string(level + 1) + " text");
    }
    made = made && ::symlinkat("f.txt", fd, "link.txt") == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    struct Cleanup {
        int root;
        std::string name;
        ~Cleanup()
        {
            RemoveAt(root, name);
            ::close(root);
        }
    } cleanup{root, name};
    QVERIFY(made);

    TFileSearch search;
    std::vector<std::string> found;
    int contains = 0;
    int64_t bytes = 0;
    search.OnFileFind = [&](const std::string &folder, TSearchRec info) {
        const std::string path = folder + info.Name;
        found.push_back(path);
        bytes += GetFileSizeBytes(path);
        contains += FileContainsText(path, " text") ? 1 : 0;
    };
    search.SetSearchFile(t.WinDir(name) + "*.txt");
    search.Execute();

    // f.txt on every level, and the link beside the deepest.
    QCOMPARE(int(found.size()), depth + 1);
    QCOMPARE(contains, depth + 1);
    int64_t expected = 0;
    for (int level = 1; level <= depth; ++level) {
        expected += int64_t(std::string("level " + std::to_string(level) + " text").size());
    }
    expected += int64_t(std::string("level 45 text").size());
    QCOMPARE(bytes, expected);
    std::string deepest;
    for (const std::string &path : found) {
        if (path.size() > deepest.size() && path.compare(path.size() - 5, 5, "f.txt") == 0) {
            deepest = path;
        }
    }
    QVERIFY(deepest.size() > 4096);
    QVERIFY(deepest.size() > 5 && deepest.compare(deepest.size() - 5, 5, "f.txt") == 0);

    // The viewer's open.
    struct stat st {};
    const int viewed = Platform::OpenRegularFile(Platform::ToNative(deepest), st);
    QVERIFY(viewed >= 0);
    char buf[64] = {};
    const ssize_t got = ::read(viewed, buf, sizeof buf - 1);
    ::close(viewed);
    QCOMPARE(std::string(buf, size_t(std::max<ssize_t>(got, 0))), std::string("level 45 text"));

    // Copy file: out of the deep end, and into it.
    QVERIFY(Platform::CopyFileNoReplace(deepest, t.Win("copied.txt")));
    QCOMPARE(ReadFile(t.Native("copied.txt")), std::string("level 45 text"));
    QVERIFY(Platform::CopyFileNoReplace(t.Win("copied.txt"), ExtractFilePath(deepest) + "f.txt"));
    int64_t size = 0;
    TDateTime time = 0;
    QVERIFY(Platform::StatRegularFile(ExtractFilePath(deepest) + "f (2).txt", size, time));
    QCOMPARE(size, int64_t(13));
}

QTEST_MAIN(tst_FileSearch)
#include "tst_FileSearch.moc"
