#include "DrivesInUse.h"
#include "MatchTexts.h"
#include "OpenWatch.h"
#include "TempTree.h"

#include "platform/Paths.h"
#include "search/ContentTest.h"
#include "search/FileFind.h"
#include "search/MapTextfile.h"
#include "search/ProbeCache.h"
#include "search/ReadAhead.h"
#include "search/SearchRun.h"

#include <QtTest>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Everything a walk shows its handlers, in order: folders announced, entries
// reported with what the probes and the content test say of each at that
// moment, and the walk's end.
struct Trace {
    std::vector<std::string> lines;
    // What became of the answers made ahead, as the last entry saw it.
    ReadAhead::Counts answers;
    // Entries whose content test found an answer made ahead that it may use.
    int usable = 0;
    std::string Joined() const
    {
        std::string all;
        for (const std::string &l : lines) {
            all += l + "\n";
        }
        return all;
    }
};

struct Options {
    bool readAhead = false;
    ReadAhead::Criteria criteria;
    std::string text = "needle";
    bool recurse = true;
    // Threads that test contents, the walk's included (TRAVILO_THREADS);
    // 0 leaves the default. Only with readAhead and criteria.contents.
    int threads = 1;
    // The threads read small files in batches (TRAVILO_BATCH); false: one
    // by one, as where the system has no io_uring.
    bool batch = true;
    // How the handler's content test looks for the text (FileMatches).
    Text::MatchOptions match;
    // The text and options the threads test ahead, when not the handler's
    // own; otherTest: with a matcher of their own even when they are.
    std::string testedText;
    std::optional<Text::MatchOptions> testedMatch;
    bool otherTest = false;
    // The threads' test reads documents' text.
    bool testedInsideDocuments = false;
    // Called before each entry is probed, with the number of entries so far.
    std::function<void(TFileSearch &, int)> beforeEntry;
};

// Sets an environment variable for the life of the object.
class EnvSetting
{
public:
    EnvSetting(const char *name, const QByteArray &value) : m_name(name), m_saved(qgetenv(name))
    {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~EnvSetting()
    {
        if (m_saved.isNull()) {
            qunsetenv(m_name);
        } else {
            qputenv(m_name, m_saved);
        }
    }

private:
    const char *m_name;
    QByteArray m_saved;
};

// Waits until the system clock, as the kernel stamps file changes, has
// left the tick of the newest change under the native folder: the threads
// keep answers only for files whose change time lies in an earlier tick.
void WaitForNextTick(const std::string &native)
{
    struct stat st {};
    QVERIFY(::stat(native.c_str(), &st) == 0);
    const int64_t newest = Platform::FileIdentity::Of(st).ctimeNs;
    QTRY_VERIFY_WITH_TIMEOUT(Platform::FileIdentity::StampClockNs() > newest, 5000);
}

Platform::FileIdentity IdentityOf(const std::string &native)
{
    struct stat st {};
    if (::lstat(native.c_str(), &st) != 0) {
        return Platform::FileIdentity();
    }
    return Platform::FileIdentity::Of(st);
}

Trace Walk(const std::string &searchFile, const std::string &cut, const Options &o)
{
    Trace t;
    const EnvSetting threads("TRAVILO_THREADS",
                             o.threads > 0 ? QByteArray::number(o.threads) : QByteArray());
    const EnvSetting batch("TRAVILO_BATCH", o.batch ? QByteArray() : QByteArray("0"));
    TFileSearch search;
    search.UseReadAhead = o.readAhead;
    search.ReadAheadCriteria = o.criteria;
    // The handler's matcher, shared with the threads as a window's run does.
    const auto matcher = std::make_shared<const Text::Matcher>(o.text, o.match);
    if (o.criteria.contents && !o.text.empty()) {
        const bool other = o.otherTest || !o.testedText.empty() || o.testedMatch;
        const auto tested = other ? std::make_shared<const Text::Matcher>(
                                        o.testedText.empty() ? o.text : o.testedText, o.testedMatch.value_or(o.match))
                                  : matcher;
        search.ReadAheadCriteria.test = std::make_shared<const ContentTest>(tested, o.testedInsideDocuments);
    }
    search.RecurseSubFolders = o.recurse;
    auto shortPath = [&](const std::string &p) {
        return p.compare(0, cut.size(), cut) == 0 ? p.substr(cut.size()) : p;
    };
    int entries = 0;
    search.OnChangeFolder = [&](const std::string &folder, TSearchRec info) {
        t.lines.push_back("C " + shortPath(folder) + " " + info.Name);
    };
    search.OnFileFind = [&](const std::string &folder, TSearchRec info) {
        if (const ReadAhead *ahead = ReadAhead::Current()) {
            t.answers = ahead->AnswerCounts();
        }
        if (o.beforeEntry) {
            o.beforeEntry(search, entries);
        }
        ++entries;
        const std::string p = folder + info.Name;
        const int64_t size = GetFileSizeBytes(p);
        // The 5 GiB file is only probed: reading it takes long and proves
        // nothing more.
        Text::MatchOutcome ready;
        if (ProbeCache::ContentAnswer(p, o.text) >= 0 || ProbeCache::ContentAnswer(p, *matcher, false, ready)) {
            ++t.usable;
        }
        const Text::MatchOutcome outcome = !o.text.empty() && size < (int64_t(1) << 30)
                                               ? FileMatches(p, *matcher)
                                               : Text::MatchOutcome::NoMatch;
        t.lines.push_back("F " + shortPath(p) + " attr " + std::to_string(info.Attr) + " size "
                          + std::to_string(size) + " date " + GetFileDateText(p)
                          + (outcome == Text::MatchOutcome::Match      ? " HIT"
                             : outcome == Text::MatchOutcome::CutShort ? " CUT"
                                                                       : ""));
    };
    search.OnFinish = [&](QObject *) { t.lines.push_back("end"); };
    search.SetSearchFile(searchFile);
    search.Execute();
    for (const std::string &f : search.FilesFound()) {
        t.lines.push_back("found " + shortPath(f));
    }
    return t;
}

// Threads of this process now.
int ThreadCount()
{
    int n = 0;
    if (DIR *d = ::opendir("/proc/self/task")) {
        while (const dirent *e = ::readdir(d)) {
            if (e->d_name[0] != '.') {
                ++n;
            }
        }
        ::closedir(d);
    }
    return n;
}

// Files each option judges otherwise, in every folder of the tree, and files
// a runaway pattern cannot judge in some.
void AddOptionFiles(TempTree &t)
{
    const std::string utf16 = Utf16(QStringLiteral("hay needle"), false, true);
    for (int d = 0; d < 12; ++d) {
        const std::string dir = "r/d" + std::to_string(d) + "/";
        QVERIFY(t.File(dir + "o-upper.txt", "HAY NEEDLE HAY"));
        QVERIFY(t.File(dir + "o-plural.txt", "hay needles hay"));
        QVERIFY(t.File(dir + "o-dotted.txt", "hay ne.dle hay"));
        QVERIFY(t.File(dir + "o-utf16.txt", utf16));
        if (d % 4 == 1) {
            QVERIFY(t.File(dir + "o-runaway.txt", std::string(20000, 'a') + "!\n"));
        }
    }
}

} // namespace

class tst_ReadAhead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sameWalk_data();
    void sameWalk();
    void treeChangesDuringWalk_data();
    void treeChangesDuringWalk();
    void stopAndNestedRun_data();
    void stopAndNestedRun();
    void handlerTextDiffers();
    void sameWalkWithOptions_data();
    void sameWalkWithOptions();
    void answersOnlyForTheSameTest_data();
    void answersOnlyForTheSameTest();
    void neverOpensFifos();
    void noThreadLeftBehind_data();
    void noThreadLeftBehind();
    void neverOpensRefusedFolders_data();
    void neverOpensRefusedFolders();
    void restsThenKeepsUpAgain();
    void switchedOff();

private:
    void MakeTree(TempTree &t);
    std::unique_ptr<TempTree> m_tree;
};

void tst_ReadAhead::MakeTree(TempTree &t)
{
    // Enough folders and files that the threads run ahead of the walk, and
    // everything a drive may hold that is not a plain file.
    for (int d = 0; d < 12; ++d) {
        const std::string dir = "r/d" + std::to_string(d) + "/";
        for (int f = 0; f < 25; ++f) {
            const std::string name = dir + "f" + std::to_string(f) + (f % 3 ? ".txt" : ".dat");
            QVERIFY(t.File(name, f % 4 == 0 ? "hay needle hay" : "hay hay"));
        }
        QVERIFY(t.File(dir + "deep/er/est/n.txt", "needle"));
        QVERIFY(t.SetTime(dir + "f1.txt", 2001, 5, 6));
    }
    QVERIFY(t.File("r/empty.txt", ""));
    QVERIFY(t.SizedFile("r/huge.bin", int64_t(5) << 30));   // sparse, 5 GiB
    QVERIFY(t.File("r/odd/bad\xff\xfe.txt", "needle"));
    QVERIFY(t.File("r/odd/back\\slash.txt", "needle"));
    QVERIFY(t.File("r/odd/.hidden.txt", "needle"));
    QVERIFY(t.Fifo("r/odd/pipe.txt"));
    QVERIFY(t.Socket("r/odd/sock.txt"));
    QVERIFY(t.Symlink("r/odd/loop", "loop"));
    QVERIFY(t.Symlink("r/odd/up", ".."));
    QVERIFY(t.Symlink("r/odd/link.txt", "bad\xff\xfe.txt"));
    QVERIFY(t.Symlink("r/odd/dangling.txt", "nothing"));
    QVERIFY(t.Symlink("r/odd/tonull", "/dev/null"));
    QVERIFY(t.File("r/locked/inner.txt", "needle"));
    QVERIFY(t.SetMode("r/locked", 0));
}

void tst_ReadAhead::init()
{
    m_tree = std::make_unique<TempTree>();
    MakeTree(*m_tree);
}

void tst_ReadAhead::cleanup()
{
    m_tree.reset();
}

// The handlers see the same entries in the same order with the same answers,
// whatever the read-ahead is told to warm.
void tst_ReadAhead::sameWalk_data()
{
    QTest::addColumn<QString>("searchFile");
    QTest::addColumn<bool>("recurse");
    QTest::addColumn<bool>("contents");
    QTest::addColumn<QString>("sizeMode");
    QTest::addColumn<QString>("dateMode");
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("batch");

    // One thread: the read-ahead only warms; four: three of its threads test
    // contents ahead of the walk too, reading small files in batches or one
    // by one.
    for (const auto &[threads, batch] : {std::pair{1, true}, std::pair{4, true}, std::pair{4, false}}) {
        const QByteArray tail = threads == 1 ? QByteArray()
                                : batch      ? QByteArray(", contents tested ahead")
                                             : QByteArray(", contents tested ahead one by one");
        auto row = [&, threads = threads, batch = batch](const char *name) -> QTestData & {
            return QTest::newRow((QByteArray(name) + tail).constData());
        };
        row("everything") << "r\\*.*" << true << true << "Include all" << "Include all" << threads << batch;
        row("name only") << "r\\*.*" << true << false << "Include all" << "Include all" << threads << batch;
        row("one mask") << "r\\*.txt" << true << true << "Include all" << "Include all" << threads << batch;
        row("several masks, one in a subfolder")
            << "r\\*.dat;d3\\*.txt;*.t?t;" << true << true << "Include all" << "Include all" << threads << batch;
        row("recursion off") << "r\\*" << false << true << "Include all" << "Include all" << threads << batch;
        row("size test refuses most") << "r\\*.*" << true << true << "Greather than" << "Include all" << threads << batch;
        row("date test refuses most") << "r\\*.*" << true << true << "Include all" << "Before" << threads << batch;
        row("missing root") << "gone\\*.*" << true << true << "Include all" << "Include all" << threads << batch;
        row("folder of odd entries") << "r\\odd\\*" << true << true << "Include all" << "Include all" << threads << batch;
    }
}

void tst_ReadAhead::sameWalk()
{
    QFETCH(QString, searchFile);
    QFETCH(bool, recurse);
    QFETCH(bool, contents);
    QFETCH(QString, sizeMode);
    QFETCH(QString, dateMode);
    QFETCH(int, threads);
    QFETCH(bool, batch);
    TempTree &t = *m_tree;
    const std::string cut = t.Win("");
    WaitForNextTick(t.Native("r/locked"));

    Options plain;
    plain.recurse = recurse;
    plain.text = contents ? "needle" : "";
    const Trace expected = Walk(cut + searchFile.toStdString(), cut, plain);

    Options ahead = plain;
    ahead.readAhead = true;
    ahead.threads = threads;
    ahead.batch = batch;
    ahead.criteria.contents = contents;
    ahead.criteria.sizeMode = sizeMode.toStdString();
    ahead.criteria.sizeFirst = 10;
    ahead.criteria.dateMode = dateMode.toStdString();
    ahead.criteria.dateFirst = EncodeDate(2002, 1, 1) + EncodeTime(14, 26, 0);
    const bool answersDue = threads > 1 && contents && recurse && !searchFile.startsWith("gone");
    if (answersDue) {
        // Once with the walk held at its first entry until the threads have
        // answered something, so that answers are there to take.
        ahead.beforeEntry = [](TFileSearch &, int n) {
            if (n == 0) {
                QTRY_VERIFY_WITH_TIMEOUT(ReadAhead::Current()->AnswerCounts().made > 0, 10000);
            }
        };
    }
    uint64_t taken = 0;
    for (int round = 0; round < 3; ++round) {
        const Trace got = Walk(cut + searchFile.toStdString(), cut, ahead);
        QCOMPARE(QByteArray::fromStdString(got.Joined()), QByteArray::fromStdString(expected.Joined()));
        taken += got.answers.taken;
        ahead.beforeEntry = nullptr;
    }
    // The answers made ahead were used where there were files to test.
    if (answersDue) {
        QVERIFY(taken > 0);
    } else if (threads == 1) {
        QCOMPARE(taken, uint64_t(0));
    }
    QVERIFY(expected.lines.size() > 2 || searchFile.startsWith("gone"));
}

// Files that vanish, shrink or turn into FIFOs, and folders that go, while
// the walk (and the read-ahead ahead of it) is on its way.
void tst_ReadAhead::treeChangesDuringWalk_data()
{
    QTest::addColumn<bool>("readAhead");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("batch");
    QTest::newRow("without") << false << 1 << "" << true;
    QTest::newRow("with") << true << 1 << "" << true;
    QTest::newRow("with contents tested ahead") << true << 4 << "" << true;
    QTest::newRow("with contents tested ahead one by one") << true << 4 << "" << false;
    // The options' matcher reads the files its own way: the same changes
    // must show through it.
    for (const char *flags : {"c", "w", "r", "e", "cwre"}) {
        QTest::newRow(("options " + std::string(flags)).c_str()) << false << 1 << flags << true;
        QTest::newRow(("options " + std::string(flags) + ", contents tested ahead").c_str())
            << true << 4 << flags << true;
    }
}

namespace {

// Writes bytes over the start of a file in place and sets its modification
// time back to what it was: only its change time tells.
bool RewriteKeepingTime(const std::string &native, const std::string &bytes)
{
    struct stat st {};
    if (::stat(native.c_str(), &st) != 0) {
        return false;
    }
    const int fd = ::open(native.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = ::pwrite(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size());
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    const bool timed = ::futimens(fd, times) == 0;
    ::close(fd);
    return written && timed;
}

// Puts a new file of the same size and modification time in the place of
// the old one (another inode).
bool ReplaceKeepingTime(const std::string &native, const std::string &bytes)
{
    struct stat st {};
    if (::stat(native.c_str(), &st) != 0) {
        return false;
    }
    const std::string temp = native + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    const bool timed = ::futimens(fd, times) == 0;
    ::close(fd);
    return written && timed && ::rename(temp.c_str(), native.c_str()) == 0;
}

} // namespace

void tst_ReadAhead::treeChangesDuringWalk()
{
    QFETCH(bool, readAhead);
    QFETCH(int, threads);
    QFETCH(QString, flags);
    QFETCH(bool, batch);
    auto run = [&](bool withReadAhead, int withThreads) {
        TempTree t('U');
        MakeTree(t);
        WaitForNextTick(t.Native("r/locked"));
        Options o;
        o.readAhead = withReadAhead;
        o.threads = withThreads;
        o.batch = batch;
        o.criteria.contents = true;
        o.match = Opts(flags);
        o.beforeEntry = [&](TFileSearch &, int n) {
            if (n != 5) {
                return;
            }
            // Same size and modification time, other bytes: in place (only
            // the change time differs) and as a new file (another inode).
            const std::string holds = t.Native("r/d4/f0.dat");     // "hay needle hay"
            const std::string lacks = t.Native("r/d4/f1.txt");     // "hay hay"
            const std::string replaced = t.Native("r/d4/f4.txt");  // "hay needle hay"
            if (withThreads > 1) {
                // Tested ahead before they change, so that the answers wait.
                for (const std::string &p : {holds, lacks, replaced}) {
                    QTRY_VERIFY_WITH_TIMEOUT(ReadAhead::Current()->AnswerWaiting(IdentityOf(p)), 10000);
                }
            }
            QVERIFY(RewriteKeepingTime(holds, "hay noodle hay"));
            QVERIFY(RewriteKeepingTime(lacks, "needle!"));
            QVERIFY(ReplaceKeepingTime(replaced, "hay hay hay ha"));
            for (int f = 0; f < 25; f += 2) {
                ::unlink(t.Native("r/d0/f" + std::to_string(f) + (f % 3 ? ".txt" : ".dat")).c_str());
            }
            for (int f = 0; f < 25; ++f) {
                ::truncate(t.Native("r/d1/f" + std::to_string(f) + (f % 3 ? ".txt" : ".dat")).c_str(), 3);
            }
            ::unlink(t.Native("r/d2/deep/er/est/n.txt").c_str());
            ::rmdir(t.Native("r/d2/deep/er/est").c_str());
            ::unlink(t.Native("r/d3/f4.txt").c_str());
            QVERIFY(t.Fifo("r/d3/f4.txt"));
            ::truncate(t.Native("r/huge.bin").c_str(), 1);
        };
        return Walk(t.Win("") + "r\\*.*", t.Win(""), o);
    };
    const Trace expected = run(false, 1);
    const Trace got = run(readAhead, threads);
    QCOMPARE(QByteArray::fromStdString(got.Joined()), QByteArray::fromStdString(expected.Joined()));
    // The walk alone sees the new bytes: a stale answer would differ.
    auto hit = [&](const std::string &name) {
        for (const std::string &l : expected.lines) {
            if (l.rfind("F r\\d4\\" + name + " ", 0) == 0) {
                return l.size() > 4 && l.compare(l.size() - 4, 4, " HIT") == 0 ? 1 : 0;
            }
        }
        return -1;
    };
    QCOMPARE(hit("f0.dat"), 0);
    QCOMPARE(hit("f1.txt"), 1);
    QCOMPARE(hit("f4.txt"), 0);
    if (threads > 1) {
        // The three changed files at least were answered before they changed.
        QVERIFY2(got.answers.refused >= 3, std::to_string(got.answers.refused).c_str());
        QVERIFY(got.answers.taken > 0);
    }
}

// A stop from a handler and a nested run inside a handler end or interrupt
// the read-ahead; the walks show the same as without it.
void tst_ReadAhead::stopAndNestedRun_data()
{
    QTest::addColumn<bool>("nested");
    QTest::addColumn<int>("threads");
    QTest::newRow("stop") << false << 1;
    QTest::newRow("nested run") << true << 1;
    QTest::newRow("stop, contents tested ahead") << false << 4;
    QTest::newRow("nested run, contents tested ahead") << true << 4;
}

void tst_ReadAhead::stopAndNestedRun()
{
    QFETCH(bool, nested);
    QFETCH(int, threads);
    TempTree &t = *m_tree;
    const std::string cut = t.Win("");
    const int before = ThreadCount();
    int innerExtra = -1;       // threads beyond those before, in the inner walk
    int innerOwn = -1;         // the inner walk's own
    auto run = [&](bool readAhead) {
        Trace inner;
        Options o;
        o.readAhead = readAhead;
        o.threads = threads;
        o.criteria.contents = true;
        o.beforeEntry = [&](TFileSearch &search, int n) {
            if (n != 40) {
                return;
            }
            if (nested) {
                Options io = o;
                io.beforeEntry = [&](TFileSearch &, int m) {
                    if (m == 0 && ReadAhead::Current()) {
                        innerExtra = ThreadCount() - before;
                        innerOwn = ReadAhead::Current()->Threads();
                    }
                };
                inner = Walk(cut + "r\\d5\\*.txt", cut, io);
            } else {
                search.Stop = true;
            }
        };
        Trace outer = Walk(cut + "r\\*.*;d7\\*.txt", cut, o);
        return outer.Joined() + "inner:\n" + inner.Joined();
    };
    const std::string expected = run(false);
    QCOMPARE(QByteArray::fromStdString(run(true)), QByteArray::fromStdString(expected));
    // The walk's end took every thread back; a nested walk ran with its own
    // threads only, those of the walk it interrupted gone.
    QCOMPARE(ThreadCount(), before);
    if (nested) {
        QVERIFY(innerOwn > 0);
        QVERIFY2(innerExtra <= innerOwn, (std::to_string(innerExtra) + " > " + std::to_string(innerOwn)).c_str());
    }
}

// The find text changed after the walk began (the handler reads it afresh
// for every entry): the answers made for the old text are not taken.
void tst_ReadAhead::handlerTextDiffers()
{
    TempTree &t = *m_tree;
    WaitForNextTick(t.Native("r/locked"));
    const std::string cut = t.Win("");
    Options plain;
    plain.text = "hay";
    const Trace expected = Walk(cut + "r\\*.*", cut, plain);
    Options ahead = plain;
    ahead.readAhead = true;
    ahead.threads = 4;
    ahead.criteria.contents = true;
    ahead.testedText = "needle";
    ahead.beforeEntry = [](TFileSearch &, int n) {
        if (n == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(ReadAhead::Current()->AnswerCounts().made > 0, 10000);
        }
    };
    const Trace got = Walk(cut + "r\\*.*", cut, ahead);
    QCOMPARE(QByteArray::fromStdString(got.Joined()), QByteArray::fromStdString(expected.Joined()));
    QVERIFY(got.answers.taken > 0);
}

// With the options' matcher the threads answer as the handler's test would:
// matches, files it lacks and files a runaway pattern cuts short, in the
// same order, whatever the count of threads.
void tst_ReadAhead::sameWalkWithOptions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("threads");
    for (const int threads : {1, 4}) {
        const QByteArray tail = threads == 1 ? QByteArray() : QByteArray(", contents tested ahead");
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow((QByteArray(name) + tail).constData()); };
        row("case ignored") << "NEEDLE" << "c" << threads;
        row("whole word") << "needle" << "w" << threads;
        row("regular expression") << "ne+dle|ne\\.dle" << "r" << threads;
        row("any encoding") << "needle" << "e" << threads;
        row("all four") << "NEEDLE" << "cwre" << threads;
        row("runaway pattern") << "(a|aa)+$" << "r" << threads;
    }
}

void tst_ReadAhead::sameWalkWithOptions()
{
    QFETCH(QString, text);
    QFETCH(QString, flags);
    QFETCH(int, threads);
    TempTree &t = *m_tree;
    AddOptionFiles(t);
    const std::string cut = t.Win("");
    WaitForNextTick(t.Native("r/locked"));

    Options plain;
    plain.text = text.toStdString();
    plain.match = Opts(flags);
    const Trace expected = Walk(cut + "r\\*.*", cut, plain);
    if (text.startsWith(QLatin1Char('('))) {
        QVERIFY(expected.Joined().find(" CUT\n") != std::string::npos);
    } else {
        QVERIFY(expected.Joined().find(" HIT\n") != std::string::npos);
    }

    Options ahead = plain;
    ahead.readAhead = true;
    ahead.threads = threads;
    ahead.criteria.contents = true;
    if (threads > 1) {
        ahead.beforeEntry = [](TFileSearch &, int n) {
            if (n == 0) {
                QTRY_VERIFY_WITH_TIMEOUT(ReadAhead::Current()->AnswerCounts().made > 0, 10000);
            }
        };
    }
    int usable = 0;
    for (int round = 0; round < 3; ++round) {
        const Trace got = Walk(cut + "r\\*.*", cut, ahead);
        QCOMPARE(QByteArray::fromStdString(got.Joined()), QByteArray::fromStdString(expected.Joined()));
        usable += got.usable;
        ahead.beforeEntry = nullptr;
    }
    // The threads' answers were there for the handler to take.
    QCOMPARE(usable > 0, threads > 1);
}

// An answer made by another test - another text, any option otherwise, the
// other "inside documents" state - is never used, while one made by an equal
// test is, even through a matcher of its own.
void tst_ReadAhead::answersOnlyForTheSameTest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("testedText");
    QTest::addColumn<QString>("testedFlags");
    QTest::addColumn<bool>("testedDocuments");
    QTest::addColumn<bool>("usable");
    QTest::newRow("case differs") << "needle" << "" << "needle" << "c" << false << false;
    QTest::newRow("whole word differs") << "needle" << "" << "needle" << "w" << false << false;
    QTest::newRow("regular expression differs") << "ne.dle" << "" << "ne.dle" << "r" << false << false;
    QTest::newRow("any encoding differs") << "needle" << "" << "needle" << "e" << false << false;
    QTest::newRow("case differs, the other way") << "needle" << "cw" << "needle" << "w" << false << false;
    QTest::newRow("text differs, same options") << "needle" << "c" << "hay" << "c" << false << false;
    QTest::newRow("documents' text tested") << "needle" << "c" << "needle" << "c" << true << false;
    QTest::newRow("exact, documents' text tested") << "needle" << "" << "needle" << "" << true << false;
    QTest::newRow("an equal test") << "needle" << "c" << "needle" << "c" << false << true;
    QTest::newRow("an equal exact test") << "needle" << "" << "needle" << "" << false << true;
}

void tst_ReadAhead::answersOnlyForTheSameTest()
{
    QFETCH(QString, text);
    QFETCH(QString, flags);
    QFETCH(QString, testedText);
    QFETCH(QString, testedFlags);
    QFETCH(bool, testedDocuments);
    QFETCH(bool, usable);
    TempTree &t = *m_tree;
    AddOptionFiles(t);
    WaitForNextTick(t.Native("r/locked"));
    const std::string cut = t.Win("");
    Options plain;
    plain.text = text.toStdString();
    plain.match = Opts(flags);
    const Trace expected = Walk(cut + "r\\*.*", cut, plain);
    Options ahead = plain;
    ahead.readAhead = true;
    ahead.threads = 4;
    ahead.criteria.contents = true;
    ahead.otherTest = true;
    ahead.testedText = testedText.toStdString();
    ahead.testedMatch = Opts(testedFlags);
    ahead.testedInsideDocuments = testedDocuments;
    ahead.beforeEntry = [](TFileSearch &, int n) {
        if (n == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(ReadAhead::Current()->AnswerCounts().made > 0, 10000);
        }
    };
    const Trace got = Walk(cut + "r\\*.*", cut, ahead);
    QCOMPARE(QByteArray::fromStdString(got.Joined()), QByteArray::fromStdString(expected.Joined()));
    QVERIFY(got.answers.made > 0);
    QCOMPARE(got.usable > 0, usable);
}

// A FIFO in the walked folders is never opened: a writer that asks for a
// reader without waiting never finds one while the walk runs.
void tst_ReadAhead::neverOpensFifos()
{
    TempTree &t = *m_tree;
    for (int d = 0; d < 12; ++d) {
        QVERIFY(t.Fifo("r/d" + std::to_string(d) + "/zz.txt"));
    }
    const std::string fifo = t.Native("r/d11/zz.txt");
    Options o;
    o.readAhead = true;
    o.threads = 4;
    o.criteria.contents = true;
    int readers = 0;
    o.beforeEntry = [&](TFileSearch &, int) {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ++readers;
            ::close(fd);
        } else {
            QCOMPARE(errno, ENXIO);
        }
    };
    const Trace got = Walk(t.Win("") + "r\\*.*", t.Win(""), o);
    QCOMPARE(readers, 0);
    QVERIFY(got.lines.size() > 300);
}

// A walk that ends, is stopped or is interrupted by another leaves none of
// the read-ahead's threads behind, also when they rest over a warm cache.
void tst_ReadAhead::noThreadLeftBehind_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("ends") << "ends";
    QTest::newRow("stopped") << "stopped";
    QTest::newRow("nested") << "nested";
}

void tst_ReadAhead::noThreadLeftBehind()
{
    QFETCH(QString, how);
    TempTree &t = *m_tree;
    const std::string cut = t.Win("");
    const int before = ThreadCount();
    Options o;
    o.readAhead = true;
    o.criteria.contents = true;
    o.beforeEntry = [&](TFileSearch &search, int n) {
        if (n != 200) {
            return;
        }
        if (how == "stopped") {
            search.Stop = true;
        } else if (how == "nested") {
            Options io = o;
            io.beforeEntry = nullptr;
            const Trace inner = Walk(cut + "r\\d5\\*.txt", cut, io);
            QVERIFY(inner.lines.size() > 10);
        }
    };
    for (int round = 0; round < 3; ++round) {
        const Trace got = Walk(cut + "r\\*.*", cut, o);
        QVERIFY(got.lines.size() > 200);
    }
    // The threads may take a moment to see the end; they must all go.
    QTRY_COMPARE_WITH_TIMEOUT(ThreadCount(), before, 20000);
}

// A folder the walk refuses by its path alone (another drive's root, an
// automount point) inside the walked tree is never opened by the read-ahead
// either: opening an automount point mounts it.
void tst_ReadAhead::neverOpensRefusedFolders_data()
{
    QTest::addColumn<bool>("automount");
    QTest::newRow("another drive's root") << false;
    QTest::newRow("automount point") << true;
}

void tst_ReadAhead::neverOpensRefusedFolders()
{
    QFETCH(bool, automount);
    TempTree t('U');
    // "0.txt" is reported before the walk enters any folder; "b" is refused;
    // "c" and "c/x" come after it in the walk's order.
    QVERIFY(t.File("w/0.txt", "needle"));
    for (const char *dir : {"a", "b", "c", "c/x"}) {
        for (int f = 0; f < 5; ++f) {
            QVERIFY(t.File("w/" + std::string(dir) + "/f" + std::to_string(f) + ".txt", "needle"));
        }
    }
    std::unique_ptr<DrivesInUse> table;
    std::string start = t.Win("w");
    if (automount) {
        // The mount table says an automount point sits at "b" (a plain folder
        // here); the tree is walked through C:.
        const std::string info = "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                 "2 1 0:40 / " + t.Native("w/b") + " rw - autofs systemd-1 rw\n";
        table = std::make_unique<DrivesInUse>(Platform::DriveTable::FromMountInfo(info));
        start = Platform::ToWindows(t.Native("w"));
    } else {
        t.AddDrive('V', t.Native("w/b"));
    }
    OpenWatch watch;
    QVERIFY(watch.Add(t.Native("w/b")));
    QVERIFY(watch.Add(t.Native("w/c/x")));

    Options o;
    o.readAhead = true;
    o.criteria.contents = true;
    o.text = "";
    std::vector<OpenWatch::Open> seen;
    bool reached = false;
    o.beforeEntry = [&](TFileSearch &, int n) {
        if (n == 0) {
            // The read-ahead has got past "b" once it lists "c/x".
            reached = watch.WaitFor(t.Native("w/c/x"), seen);
        }
    };
    const Trace got = Walk(start + "\\*.*", t.Win(""), o);
    QVERIFY(reached);
    QVERIFY(got.lines.size() > 20);
    for (OpenWatch::Open &e : watch.Take()) {
        seen.push_back(std::move(e));
    }
    for (const OpenWatch::Open &e : seen) {
        QVERIFY2(e.folder != t.Native("w/b"), (e.folder + "/" + e.name).c_str());
    }
}

// Over a warm cache the read-ahead rests after a while and then looks again
// from the walk's place: files the walk has yet to reach are opened (to
// advise the kernel) before it reaches them, in a stretch after the rest.
void tst_ReadAhead::restsThenKeepsUpAgain()
{
    TempTree t('U');
    // Big enough that a rest ends well before the walk does.
    constexpr int kFolders = 200;
    constexpr int kFiles = 250;
    auto folderName = [](int d) {
        char name[16];
        std::snprintf(name, sizeof name, "w/d%03d", d);
        return std::string(name);
    };
    OpenWatch watch;
    for (int d = 0; d < kFolders; ++d) {
        QVERIFY(t.Dir(folderName(d)));
        for (int f = 0; f < kFiles; ++f) {
            char name[16];
            std::snprintf(name, sizeof name, "/f%03d", f);
            const int fd = ::open(t.Native(folderName(d) + name).c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "needle", 6), ssize_t(6));
            ::close(fd);
        }
        QVERIFY(watch.Add(t.Native(folderName(d))));
    }
    std::map<std::string, int> folderIndex;
    for (int d = 0; d < kFolders; ++d) {
        folderIndex[t.Native(folderName(d))] = d;
    }

    // The walk tests no contents itself, so every open of a file is the
    // read-ahead's. A file's place: folder * kFiles + its number.
    Options o;
    o.readAhead = true;
    o.criteria.contents = true;
    o.text = "";
    int walkAt = 0;
    std::vector<int> aheadOpens;   // places opened before the walk got there
    o.beforeEntry = [&](TFileSearch &, int n) {
        walkAt = n;
        for (const OpenWatch::Open &e : watch.Take()) {
            if (e.name.size() == 4 && e.name[0] == 'f') {
                const int place = folderIndex.at(e.folder) * kFiles + std::atoi(e.name.c_str() + 1);
                // The walk reports the folders' own records first, then
                // their files in order.
                const int entry = kFolders + place;
                if (entry > walkAt) {
                    aheadOpens.push_back(place);
                }
            }
        }
    };
    const Trace got = Walk(t.Win("w") + "\\*.*", t.Win(""), o);
    QVERIFY(got.lines.size() > size_t(kFolders * kFiles));
    std::sort(aheadOpens.begin(), aheadOpens.end());
    // A stretch ahead, a long gap (the rest), and a stretch ahead again.
    int gapAt = -1;
    for (size_t i = 1; i < aheadOpens.size(); ++i) {
        if (aheadOpens[i] - aheadOpens[i - 1] > 2 * kFiles) {
            gapAt = int(i);
            break;
        }
    }
    QVERIFY2(!aheadOpens.empty(), "the read-ahead never got ahead of the walk");
    QVERIFY2(gapAt > 0, qPrintable(QStringLiteral("one stretch ahead, files %1 to %2 of %3: "
                                                  "no rest, or none ahead after it")
                                       .arg(aheadOpens.front()).arg(aheadOpens.back())
                                       .arg(kFolders * kFiles)));
}

void tst_ReadAhead::switchedOff()
{
    const QByteArray saved = qgetenv("TRAVILO_READAHEAD");
    qputenv("TRAVILO_READAHEAD", "0");
    QVERIFY(!ReadAhead::Enabled());
    QVERIFY(!ReadAhead::Start({m_tree->Win("") + "r\\*.*"}, true, ReadAhead::Criteria()));
    qputenv("TRAVILO_READAHEAD", "3");
    QVERIFY(ReadAhead::Enabled());
    QVERIFY(ReadAhead::Start({m_tree->Win("") + "r\\*.*"}, true, ReadAhead::Criteria()) != nullptr);
    if (saved.isNull()) {
        qunsetenv("TRAVILO_READAHEAD");
    } else {
        qputenv("TRAVILO_READAHEAD", saved);
    }
    QVERIFY(!ReadAhead::Start({}, true, ReadAhead::Criteria()));
}

void tst_ReadAhead::initTestCase()
{
    // The trees here hold a few files each: threads test them however near
    // the walk they lie, so that answers are made and taken at all.
    qputenv("TRAVILO_TEST_LEAD", "0");
}

QTEST_MAIN(tst_ReadAhead)
#include "tst_ReadAhead.moc"
