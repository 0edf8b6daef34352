#include "OpenWatch.h"
#include "TempTree.h"

#include "platform/DateTime.h"
#include "platform/DirList.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "search/ContentTest.h"
#include "search/MapTextfile.h"
#include "search/SearchEngine.h"
#include "search/SearchRun.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Platform;

namespace {

// Every wait of these tests is a bound on a hang, never an expectation of
// speed: a loaded machine with two cores is still far inside them.
constexpr int kWalkTimeoutMs = 120000;

// Empty files "<prefix>0000" ... in an existing folder, made relative to it
// and without opening them: tens of thousands cost a second, not several.
bool FillFolder(const std::string &nativeDir, int count, const char *prefix)
{
    const int dirFd = ::open(nativeDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return false;
    }
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%04d", prefix, i);
        ok = ::mknodat(dirFd, name, S_IFREG | 0644, 0) == 0;
    }
    ::close(dirFd);
    return ok;
}

int ThreadsOfProcess()
{
    int n = 0;
    if (DIR *d = ::opendir("/proc/self/task")) {
        while (const dirent *e = ::readdir(d)) {
            n += e->d_name[0] != '.' ? 1 : 0;
        }
        ::closedir(d);
    }
    return n;
}

const char *VerdictName(Verdict v)
{
    switch (v) {
    case Verdict::Unjudged:
        return "unjudged";
    case Verdict::Rejected:
        return "rejected";
    case Verdict::Accepted:
        return "accepted";
    case Verdict::CutShort:
        return "cutshort";
    case Verdict::Unreadable:
        return "unreadable";
    }
    return "?";
}

std::string RecText(const TSearchRec &r)
{
    char buf[96];
    // %a: the time bit for bit, so a record taken from another stat shows.
    std::snprintf(buf, sizeof buf, " attr=%x size=%lld time=%a", r.Attr, static_cast<long long>(r.Size), r.Time);
    return r.Name + buf;
}

// A walk as lines of text: each visit, then each of its entries with what
// the tests said. Two walks are the same when their lines are.
std::vector<std::string> Lines(const std::vector<FolderVisit> &visits)
{
    std::vector<std::string> lines;
    for (const FolderVisit &v : visits) {
        lines.push_back("visit " + std::to_string(v.entry) + " " + v.folder + " | " + RecText(v.rec));
        for (const FoundEntry &e : v.found) {
            lines.push_back("  " + RecText(e.rec) + " " + VerdictName(e.verdict) + " " + std::to_string(e.size)
                            + " [" + e.dateText + "]");
        }
    }
    return lines;
}

// Bytes of a name as the failure message can show them (the trees hold
// names that are no UTF-8).
QByteArray Shown(const std::string &s)
{
    return QByteArray::fromStdString(s).toPercentEncoding(" []|=:\\/.+-");
}

// The first line where two walks differ, else empty.
QByteArray FirstDifference(const std::vector<std::string> &expected, const std::vector<std::string> &actual)
{
    const std::size_t n = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (expected[i] != actual[i]) {
            return "line " + QByteArray::number(qulonglong(i)) + ": expected \"" + Shown(expected[i])
                   + "\", got \"" + Shown(actual[i]) + "\"";
        }
    }
    if (expected.size() != actual.size()) {
        return "expected " + QByteArray::number(qulonglong(expected.size())) + " lines, got "
               + QByteArray::number(qulonglong(actual.size())) + "; first extra: \""
               + Shown(n < expected.size() ? expected[n] : actual[n]) + "\"";
    }
    return {};
}

// Takes every visit, in order, until Done; false when the walk hangs.
bool TakeAll(SearchEngine &engine, std::vector<FolderVisit> &visits)
{
    QElapsedTimer clock;
    clock.start();
    FolderVisit visit;
    for (;;) {
        switch (engine.Take(visit, 200)) {
        case SearchEngine::Next::Done:
            return true;
        case SearchEngine::Next::Visit:
            visits.push_back(std::move(visit));
            visit = FolderVisit();
            break;
        case SearchEngine::Next::Pending:
            if (clock.elapsed() > kWalkTimeoutMs) {
                return false;
            }
            break;
        }
    }
}

// The walk as one thread does it, written plainly on the same listing and
// probes as the search's handlers: what the engine must give on any number
// of threads.
class ReferenceWalk
{
public:
    // contentText: the content test's text; empty for none.
    ReferenceWalk(const SearchRequest &request, std::string contentText)
        : m_request(request), m_text(std::move(contentText))
    {
        for (std::size_t i = 0; i < request.entries.size(); ++i) {
            const std::string folder = ExtractFilePath(request.entries[i]);
            // The folder's own entry in its parent's listing.
            const std::string self = folder.substr(0, folder.size() - 1);
            DirListing lookup(self, faAnyFile);
            Walk(i, folder, ExtractFileName(request.entries[i]), lookup.Found() ? lookup.Rec() : TSearchRec());
        }
    }
    const std::vector<FolderVisit> &Visits() const { return m_visits; }

private:
    void Walk(std::size_t entry, const std::string &folder, const std::string &mask, const TSearchRec &rec)
    {
        FolderVisit v;
        v.entry = entry;
        v.folder = folder;
        v.rec = rec;
        {
            DirListing list(folder + mask, faAnyFile, DirListing::Detail::Full, DirListing::Dots::Skipped);
            for (; list.Found(); list.Advance()) {
                FoundEntry e;
                e.rec = list.Rec();
                if (m_request.filters) {
                    e.verdict = Judge(folder + e.rec.Name, e);
                }
                v.found.push_back(std::move(e));
            }
        }
        m_visits.push_back(std::move(v));
        if (!m_request.recurse) {
            return;
        }
        std::vector<TSearchRec> subfolders;
        {
            DirListing list(folder + "*.*", faAnyFile, DirListing::Detail::Full, DirListing::Dots::Skipped);
            for (; list.Found(); list.Advance()) {
                if ((list.Rec().Attr & faDirectory) != 0) {
                    subfolders.push_back(list.Rec());
                }
            }
        }
        for (const TSearchRec &sub : subfolders) {
            Walk(entry, folder + sub.Name + "\\", mask, sub);
        }
    }

    Verdict Judge(const std::string &path, FoundEntry &e) const
    {
        const SearchFilters &f = *m_request.filters;
        const int64_t size = GetFileSizeBytes(path);
        if (!SizeFilterAccepts(f.sizeMode, size, f.sizeFirst, f.sizeSecond)) {
            return Verdict::Rejected;
        }
        const std::string dateText = GetFileDateText(path);
        TDateTime date = 0;
        try {
            date = StrToDate(dateText);
        } catch (const Exception &) {
            return Verdict::Unjudged;
        }
        if (!DateFilterAccepts(f.dateMode, date, f.dateFirst, f.dateSecond)) {
            return Verdict::Rejected;
        }
        if (m_text.empty() ? !IsListableFile(path) : !FileContainsText(path, m_text)) {
            return Verdict::Rejected;
        }
        e.size = size;
        e.dateText = dateText;
        return Verdict::Accepted;
    }

    const SearchRequest &m_request;
    std::string m_text;
    std::vector<FolderVisit> m_visits;
};

SearchFilters AllPass()
{
    SearchFilters f;
    f.sizeMode = "Include all";
    f.dateMode = "Include all";
    return f;
}

std::shared_ptr<const ContentTest> Needle()
{
    return std::make_shared<const ContentTest>(std::string("needle"));
}

} // namespace

class tst_SearchEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameVisitsOnAnyThreads_data();
    void sameVisitsOnAnyThreads();
    void treeChangingDuringWalk_data();
    void treeChangingDuringWalk();
    void stopEndsWalkAtOnce_data();
    void stopEndsWalkAtOnce();
    void bufferBoundedWhileNothingTaken_data();
    void bufferBoundedWhileNothingTaken();
    void fifosNeverOpened_data();
    void fifosNeverOpened();
    void ownFilesNeverListed_data();
    void ownFilesNeverListed();
    void rewrittenWithTimesSetBackIsTestedAgain_data();
    void rewrittenWithTimesSetBackIsTestedAgain();
    void replacedWhileTestedNeverMixesTwoFiles();

private:
    // The big tree: kFolders folders of kFilesEach files.
    static constexpr int kFolders = 20;
    static constexpr int kFilesEach = 1000;
    bool MakeFixedTrees();
    std::unique_ptr<TempTree> m_tree;
    // A folder on no drive but C:, holding outside.txt and outside.dir.
    std::unique_ptr<TempTree> m_outside;
    int m_churns = 0;
};

bool tst_SearchEngine::MakeFixedTrees()
{
    TempTree &t = *m_tree;
    const std::string filler(160, 'x');
    bool ok = true;

    // deep: a chain of sixty folders, two files on each level and a side
    // branch half-way down.
    std::string level = "deep";
    ok = t.File("deep/top.txt", "needle on top");
    for (int i = 0; i < 60 && ok; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "/lv%02d", i);
        level += name;
        ok = t.File(level + "/a.txt", filler.substr(0, std::size_t(i * 2)) + (i % 3 == 0 ? "needle" : "needl"))
             && t.File(level + "/b.log", filler.substr(0, std::size_t(i)) + "needle");
        if (i == 30) {
            ok = ok && t.File(level + "/side/c.txt", "a needle") && t.Dir(level + "/side/empty");
        }
        if (i % 4 == 0) {
            ok = ok && t.SetTime(level + "/a.txt", 2001, 2, 3);
        }
    }
    ok = ok && t.Dir(level + "/end");

    // wide: one folder of thousands of files, cut into many parts by a
    // content test, with folders and big files among them.
    ok = ok && t.Dir("wide");
    for (int i = 0; i < 3000 && ok; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "wide/w%04d.txt", i);
        ok = t.File(name, filler.substr(0, std::size_t(i % 150)) + (i % 7 == 0 ? "needle" : ""));
        if (ok && i % 11 == 0) {
            ok = t.SetTime(name, 2001, 2, 3);
        }
        if (ok && i % 10 == 0) {
            std::snprintf(name, sizeof name, "wide/w%04d.log", i);
            ok = t.File(name, i % 20 == 0 ? "needle" : "hay");
        }
    }
    ok = ok && t.File("wide/w0999d/in.txt", "needle") && t.File("wide/w2000d/in.log", "needle")
         && t.Dir("wide/w2500d");
    const std::string big(200 << 10, 'y');
    ok = ok && t.File("wide/w1500big.txt", big + "needle") && t.File("wide/w1501big.txt", big)
         && t.File("wide/w1502big.txt", "needle" + big);

    // small: many small folders, some empty.
    ok = ok && t.File("small/top.txt", "needle on top");
    for (int s = 0; s < 40 && ok; ++s) {
        char name[16];
        std::snprintf(name, sizeof name, "small/s%02d", s);
        const std::string dir(name);
        for (int k = 0; k < 3 && ok; ++k) {
            const std::string sub = dir + "/t" + std::to_string(k);
            ok = t.File(sub + "/x.txt", (s + k) % 2 == 0 ? "needle" : "haystack")
                 && t.File(sub + "/y.log", std::string(std::size_t(s * 5), 'n') + "needle");
        }
        ok = ok && t.Dir(dir + "/e");
        if (s % 5 == 0) {
            ok = ok && t.SetTime(dir + "/t0/x.txt", 2001, 2, 3);
        }
    }

    // names: what a walk must take care with.
    ok = ok && t.File("names/plain.txt", "a needle in plain")
         && t.File("names/a long needle.txt", std::string(60, '-') + "needle" + std::string(60, '-'))
         && t.File("names/back\\slash.txt", "needle behind a backslash")
         && t.File("names/bad\xff\xfe.txt", "needle in bad bytes") && t.File("names/.hidden.txt", "hidden needle")
         && t.File("names/.hiddendir/inner.txt", "needle") && t.File("names/emptyfile.txt")
         && t.Dir("names/empty") && t.File("names/dir\\slash/in.txt", "needle")
         && t.File("names/bad\xff/in.log", "needle") && t.File("names/Upper.TXT", "NEEDLE needle")
         && t.File("names/sub/deeper/d.txt", "needle") && t.Symlink("names/tofile.txt", "plain.txt")
         && t.Symlink("names/tofolder", "sub") && t.Symlink("names/tofolder.txt", "sub")
         && t.Symlink("names/dangling.txt", "missing") && t.Symlink("names/loop", ".")
         && t.Fifo("names/fifo.txt") && t.Fifo("names/sub/fifo") && t.Socket("names/sock.txt")
         && t.SetTime("names/plain.txt", 2001, 2, 3);
    return ok;
}

void tst_SearchEngine::initTestCase()
{
    // Made first, on C: alone; the tree's drive table comes on top of it.
    m_outside = std::make_unique<TempTree>('C');
    QVERIFY(m_outside->IsValid());
    QVERIFY(m_outside->File("outside.txt", "needle"));
    QVERIFY(m_outside->File("outside.dir/outside.txt", "needle"));
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    QVERIFY(MakeFixedTrees());

    // big: tens of thousands of entries in folders of the same size; huge:
    // files whose content test would take many seconds.
    QVERIFY(m_tree->Dir("big"));
    for (int i = 0; i < kFolders; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "big/f%02d", i);
        QVERIFY(m_tree->Dir(name));
        QVERIFY(FillFolder(m_tree->Native(name), kFilesEach, "e"));
    }
    for (int i = 0; i < 4; ++i) {
        QVERIFY(m_tree->SizedFile("huge/h" + std::to_string(i) + ".bin", int64_t(32) << 30));
    }

    QVERIFY(m_tree->File("fifos/a.txt", "needle"));
    QVERIFY(m_tree->Fifo("fifos/p1.txt"));
    QVERIFY(m_tree->Fifo("fifos/p2"));
    QVERIFY(m_tree->Fifo("fifos/needle.txt"));
    QVERIFY(m_tree->Symlink("fifos/link.txt", "p1.txt"));
    QVERIFY(m_tree->File("fifos/sub/b.txt", "needle"));
    QVERIFY(m_tree->Fifo("fifos/sub/p3.txt"));
}

void tst_SearchEngine::cleanupTestCase()
{
    m_tree.reset();
    m_outside.reset();
}

// The engine's walk against the plain one-thread walk, over trees of every
// shape and requests of every kind, on 1 to 32 threads, several times each:
// the order of visits, their records and every verdict, size and date.
void tst_SearchEngine::sameVisitsOnAnyThreads_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("shape");

    for (const char *tree : {"deep", "wide", "small", "names"}) {
        for (const char *shape : {"bare", "needle", "greater than, needle", "less than, names only", "names only",
                                  "two masks", "recurse off", "after a date"}) {
            QTest::addRow("%s, %s", tree, shape) << QString(tree) << QString(shape);
        }
    }
}

void tst_SearchEngine::sameVisitsOnAnyThreads()
{
    QFETCH(QString, tree);
    QFETCH(QString, shape);

    const std::string top = m_tree->WinDir(tree.toStdString());
    SearchRequest request;
    request.entries = {top + "*.*"};
    std::string text;
    if (shape != "bare") {
        request.filters = AllPass();
    }
    if (shape == "needle" || shape == "two masks" || shape == "recurse off") {
        text = "needle";
    } else if (shape == "greater than, needle") {
        text = "needle";
        request.filters->sizeMode = "Greather than";
        request.filters->sizeFirst = 50;
    } else if (shape == "less than, names only") {
        request.filters->sizeMode = "Less than";
        request.filters->sizeFirst = 120;
    } else if (shape == "after a date") {
        request.filters->dateMode = "After";
        request.filters->dateFirst = EncodeDate(2010, 1, 1);
    }
    if (!text.empty()) {
        request.filters->content = std::make_shared<const ContentTest>(text);
    }
    if (shape == "two masks") {
        request.entries = {top + "*.txt", top + "*.log"};
    }
    request.recurse = shape != "recurse off";

    const std::vector<FolderVisit> reference = ReferenceWalk(request, text).Visits();
    if (request.filters) {
        // Verdicts of every kind to compare, not a walk where all alike.
        std::set<Verdict> verdicts;
        for (const FolderVisit &v : reference) {
            for (const FoundEntry &e : v.found) {
                verdicts.insert(e.verdict);
            }
        }
        QVERIFY(verdicts.count(Verdict::Accepted) == 1 && verdicts.count(Verdict::Rejected) == 1);
    }
    const std::vector<std::string> expected = Lines(reference);
    QVERIFY(expected.size() > 1);
    for (int threads : {1, 2, 3, 8, 32}) {
        for (int run = 0; run < 3; ++run) {
            SearchRequest r = request;
            r.threads = threads;
            SearchEngine engine(std::move(r));
            QCOMPARE(engine.Threads(), threads);
            std::vector<FolderVisit> visits;
            QVERIFY2(TakeAll(engine, visits), "the walk did not end");
            const QByteArray diff = FirstDifference(expected, Lines(visits));
            QVERIFY2(diff.isEmpty(),
                     QByteArray("on " + QByteArray::number(threads) + " threads, run " + QByteArray::number(run)
                                + ": " + diff)
                         .constData());
            if (tree == "wide" && !text.empty()) {
                // The wide folder was cut into parts, tested side by side.
                QVERIFY(engine.Stats().parts > 10);
            }
        }
    }
}

// Another thread creates, removes and renames files and folders, and swaps
// folders for links (to the top, and out of the drive) while the engine
// walks: whatever it sees, it hands out each folder and entry once, a folder
// after its parent and siblings in listing order, never leaves the drive,
// and ends.
void tst_SearchEngine::treeChangingDuringWalk_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<QString>("mask");

    QTest::newRow("every name, 1 thread") << 1 << "*.*";
    QTest::newRow("every name, 8 threads") << 8 << "*.*";
    QTest::newRow("a mask, 1 thread") << 1 << "*.txt";
    QTest::newRow("a mask, 8 threads") << 8 << "*.txt";
}

void tst_SearchEngine::treeChangingDuringWalk()
{
    QFETCH(int, threads);
    QFETCH(QString, mask);
    const bool everyName = mask == "*.*";
    static const char kLetters[] = "abcdef";

    for (int run = 0; run < 3; ++run) {
        const std::string rel = "churn" + std::to_string(m_churns++);
        const std::string nativeTop = m_tree->Native(rel);
        for (char a : std::string(kLetters)) {
            for (char b : std::string(kLetters)) {
                const std::string dir = rel + "/" + a + "/" + b;
                for (int f = 0; f < 5; ++f) {
                    QVERIFY(m_tree->File(dir + "/n" + std::to_string(f) + ".txt", f % 2 ? "needle" : "hay"));
                }
                if (b < 'c') {
                    QVERIFY(m_tree->File(dir + "/c/n0.txt", "needle"));
                }
            }
        }

        // Links lead to the top, which lies on the drive, or out of it, to
        // the outside folder: a folder swapped for a link between its
        // parent's listing and its own may be walked through while the link
        // stays on the drive (the listing judges afresh where a name leads),
        // never out of it.
        const std::string outside = m_outside->Root();
        std::atomic<bool> stop {false};
        std::atomic<int> ops {0};
        std::thread churn([&, seed = unsigned(run * 7 + threads)] {
            std::mt19937 random(seed);
            const auto pick = [&](int depth) {
                std::string p = nativeTop;
                for (int i = 0; i < depth; ++i) {
                    p += '/';
                    p += kLetters[random() % 6];
                }
                return p;
            };
            const auto fileName = [&] { return "/n" + std::to_string(random() % 6) + ".txt"; };
            for (int i = 0; i < 2000000 && !stop.load(); ++i) {
                const std::string dir = pick(1 + int(random() % 3));
                switch (random() % 9) {
                case 0:
                    ::mkdir(dir.c_str(), 0755);
                    break;
                case 1:
                case 2: {
                    const int fd = ::open((dir + fileName()).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                    if (fd >= 0) {
                        (void)!::write(fd, "needle", 6);
                        ::close(fd);
                    }
                    break;
                }
                case 3:
                    ::unlink((dir + fileName()).c_str());
                    break;
                case 4:
                    ::rename((dir + fileName()).c_str(), (pick(1 + int(random() % 3)) + fileName()).c_str());
                    break;
                case 5: {
                    std::string other = dir;
                    other.back() = kLetters[random() % 6];
                    ::rename(dir.c_str(), other.c_str());
                    break;
                }
                case 6:
                    if (::rmdir(dir.c_str()) != 0) {
                        ::unlink(dir.c_str());   // a link put there
                    }
                    break;
                case 7:
                    (void)!::symlink(random() % 2 ? nativeTop.c_str() : outside.c_str(), dir.c_str());
                    break;
                case 8:
                    // A folder swapped for a link, and back: the walk may
                    // open the name a moment after its parent listed it as
                    // a folder.
                    if (::rename(dir.c_str(), (dir + "~").c_str()) == 0) {
                        (void)!::symlink(random() % 2 ? nativeTop.c_str() : outside.c_str(), dir.c_str());
                    } else if (::unlink(dir.c_str()) == 0) {
                        ::rename((dir + "~").c_str(), dir.c_str());
                    }
                    break;
                }
                ops.fetch_add(1);
            }
        });
        // The walk starts once the tree is changing.
        while (ops.load() < 200) {
            std::this_thread::yield();
        }

        SearchRequest request;
        request.entries = {m_tree->WinDir(rel) + mask.toStdString()};
        request.filters = AllPass();
        request.filters->content = Needle();
        request.threads = threads;
        std::vector<FolderVisit> visits;
        bool ended = false;
        {
            SearchEngine engine(std::move(request));
            ended = TakeAll(engine, visits);
        }
        stop.store(true);
        churn.join();
        QVERIFY2(ended, "the walk of a changing tree did not end");
        QVERIFY(!visits.empty());

        const std::string topWin = m_tree->WinDir(rel);
        QCOMPARE(visits.front().folder, topWin);
        std::set<std::string> folders;
        std::set<std::string> paths;
        std::map<std::string, const FolderVisit *> byFolder;
        std::map<std::string, std::string> lastChild;   // of each folder, the one visited last
        std::vector<std::string> open;                  // the folders whose subtree is being walked
        for (const FolderVisit &v : visits) {
            const QByteArray where = Shown(v.folder);
            QVERIFY2(folders.insert(v.folder).second, "visited twice: " + where);
            QVERIFY2(v.folder.compare(0, topWin.size(), topWin) == 0, "outside the walk: " + where);
            if (&v != &visits.front()) {
                // Depth first: the parent is the folder visited last or one
                // of the folders it lies in.
                const std::string name = ExtractFileName(v.folder.substr(0, v.folder.size() - 1));
                const std::string parent = v.folder.substr(0, v.folder.size() - name.size() - 1);
                while (!open.empty() && open.back() != parent) {
                    open.pop_back();
                }
                QVERIFY2(!open.empty(), "visited out of the walk's order: " + where);
                QVERIFY2(v.rec.Name == name, "record of another entry: " + where);
                QVERIFY2((v.rec.Attr & faDirectory) != 0, "a visit of no folder: " + where);
                auto last = lastChild.find(parent);
                QVERIFY2(last == lastChild.end() || last->second < name, "siblings out of order: " + where);
                lastChild[parent] = name;
                if (everyName) {
                    // The parent's listing had it as a folder.
                    const std::vector<FoundEntry> &siblings = byFolder.at(parent)->found;
                    QVERIFY2(std::any_of(siblings.begin(), siblings.end(),
                                         [&](const FoundEntry &e) {
                                             return e.rec.Name == name && (e.rec.Attr & faDirectory) != 0;
                                         }),
                             "a folder its parent did not list: " + where);
                }
            }
            open.push_back(v.folder);
            byFolder[v.folder] = &v;
            const std::string *previous = nullptr;
            for (const FoundEntry &e : v.found) {
                const std::string path = v.folder + e.rec.Name;
                QVERIFY2(!e.rec.Name.empty() && e.rec.Name.find('\\') == std::string::npos, Shown(path));
                QVERIFY2(ExtractFilePath(path) == v.folder && folders.count(ExtractFilePath(path)) == 1,
                         "an entry outside its folder: " + Shown(path));
                QVERIFY2(paths.insert(path).second, "reported twice: " + Shown(path));
                QVERIFY2(!previous || *previous < e.rec.Name, "entries out of listing order: " + Shown(path));
                QVERIFY2(everyName || MatchesMask(e.rec.Name, "*.txt"), "not the mask's: " + Shown(path));
                QVERIFY2(e.rec.Name.rfind("outside", 0) != 0, "walked out of the drive: " + Shown(path));
                previous = &e.rec.Name;
            }
        }
        qInfo("run %d: %zu folders, %zu entries, %d changes", run, visits.size(), paths.size(), ops.load());
    }
}

// Stop from another thread, with much left to do: the next Take gives Done
// and the engine is gone, every worker with it, well within two seconds,
// also when the workers are deep in the content test of huge files.
void tst_SearchEngine::stopEndsWalkAtOnce_data()
{
    QTest::addColumn<bool>("huge");
    QTest::addColumn<bool>("content");
    QTest::addColumn<int>("threads");

    QTest::newRow("tens of thousands of entries, bare") << false << false << 8;
    QTest::newRow("tens of thousands of entries, content") << false << true << 32;
    QTest::newRow("huge files, content") << true << true << 4;
}

void tst_SearchEngine::stopEndsWalkAtOnce()
{
    QFETCH(bool, huge);
    QFETCH(bool, content);
    QFETCH(int, threads);

    SearchRequest request;
    request.entries = {m_tree->WinDir(huge ? "huge" : "big") + "*.*"};
    if (content) {
        request.filters = AllPass();
        request.filters->content = Needle();
    }
    request.threads = threads;

    const int threadsBefore = ThreadsOfProcess();
    QElapsedTimer clock;
    std::atomic<int> taken {0};
    std::atomic<bool> stopped {false};
    std::atomic<qint64> stoppedAt {0};
    int threadsDuring = 0;
    int visitsAfterStop = 0;
    bool ended = false;
    {
        SearchEngine engine(std::move(request));
        clock.start();
        std::thread stopper([&] {
            if (huge) {
                // The huge files' folder comes only once their tests are
                // done: stop while the workers read them, the taker waiting.
                while (engine.Stats().folders < 1 && clock.elapsed() < kWalkTimeoutMs) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            } else {
                while (taken.load() < 3 && clock.elapsed() < kWalkTimeoutMs) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            // Workers start as the walk finds work for them: counted
            // when there is work for all.
            threadsDuring = ThreadsOfProcess();
            stoppedAt.store(clock.nsecsElapsed());
            engine.Stop();
            stopped.store(true);
        });
        FolderVisit visit;
        for (;;) {
            if (!huge && taken.load() == 3) {
                // Much of the walk is left: the next Take comes after Stop.
                while (!stopped.load()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            const bool wasStopped = stopped.load();
            const SearchEngine::Next next = engine.Take(visit, 50);
            if (next == SearchEngine::Next::Done) {
                ended = true;
                break;
            }
            if (next == SearchEngine::Next::Visit) {
                taken.fetch_add(1);
                visitsAfterStop += wasStopped ? 1 : 0;
            }
            if (clock.elapsed() > kWalkTimeoutMs) {
                break;
            }
        }
        stopper.join();
        QVERIFY(engine.Stopped());
    }
    const double ms = double(clock.nsecsElapsed() - stoppedAt.load()) / 1e6;
    qInfo("%d visits taken; from Stop to the engine's end: %.1f ms", taken.load(), ms);
    QVERIFY2(ended, "Take never gave Done");
    QCOMPARE(visitsAfterStop, 0);
    if (huge) {
        // Busy for many seconds: the count is worth something. Workers
        // start as the walk finds work for them: here the stopper and at
        // least the one reading the huge files.
        QVERIFY2(threadsDuring >= threadsBefore + 2, "no worker was running");
    }
    QVERIFY2(ms < 2000, (QByteArray::number(ms, 'f', 1) + " ms from Stop to the engine's end").constData());
    QCOMPARE(ThreadsOfProcess(), threadsBefore);
    QCOMPARE(taken.load(), huge ? 0 : 3);
}

// A taker that takes nothing for a while holds the workers back once
// kBufferedEntries entries are ready: each worker finishes the folder it
// began, and no more lands beyond (on one thread: one folder). Taking then
// gives every entry, in order. The walk is the big tree four times over, as
// four entries: more entries than the bound without a tree that costs
// seconds to make.
void tst_SearchEngine::bufferBoundedWhileNothingTaken_data()
{
    QTest::addColumn<int>("threads");

    QTest::newRow("1 thread") << 1;
    QTest::newRow("3 threads") << 3;
    QTest::newRow("8 threads") << 8;
}

void tst_SearchEngine::bufferBoundedWhileNothingTaken()
{
    QFETCH(int, threads);
    constexpr int kTimes = 4;
    const std::size_t total = kTimes * (kFolders + std::size_t(kFolders) * kFilesEach);
    const std::size_t bound = SearchEngine::kBufferedEntries + std::size_t(threads) * kFilesEach;
    QVERIFY(total > bound);

    SearchRequest request;
    request.entries.assign(kTimes, m_tree->WinDir("big") + "*.*");
    request.threads = threads;
    const std::vector<std::string> expected = Lines(ReferenceWalk(request, {}).Visits());

    SearchEngine engine(request);
    QElapsedTimer clock;
    clock.start();
    while (engine.Stats().peakBuffered < SearchEngine::kBufferedEntries && clock.elapsed() < kWalkTimeoutMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Time for a worker that ignores the bound to go past it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const SearchEngine::Counts held = engine.Stats();
    qInfo("held back at %zu ready entries (bound %zu), %llu of %zu listed", held.peakBuffered, bound,
          static_cast<unsigned long long>(held.entries), total);
    QVERIFY(held.peakBuffered >= SearchEngine::kBufferedEntries);
    QVERIFY2(held.peakBuffered <= bound, QByteArray::number(qulonglong(held.peakBuffered)).constData());
    QVERIFY(held.entries < total);

    std::vector<FolderVisit> visits;
    QVERIFY(TakeAll(engine, visits));
    const QByteArray diff = FirstDifference(expected, Lines(visits));
    QVERIFY2(diff.isEmpty(), diff.constData());
    const SearchEngine::Counts after = engine.Stats();
    qInfo("at most %zu ready entries while taken", after.peakBuffered);
    QCOMPARE(after.entries, uint64_t(total));
    QVERIFY2(after.peakBuffered <= bound, QByteArray::number(qulonglong(after.peakBuffered)).constData());
}

// FIFOs, and a link to one, in a tree searched for a text: the search ends
// (an open of a FIFO waits for a writer that never comes), rejects them,
// and never opens one.
void tst_SearchEngine::fifosNeverOpened_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("content");

    QTest::newRow("content test, 1 thread") << 1 << true;
    QTest::newRow("content test, 8 threads") << 8 << true;
    QTest::newRow("names only, 8 threads") << 8 << false;
}

void tst_SearchEngine::fifosNeverOpened()
{
    QFETCH(int, threads);
    QFETCH(bool, content);

    const std::set<std::string> fifos = {"p1.txt", "p2", "needle.txt", "link.txt", "p3.txt"};
    OpenWatch watch;
    QVERIFY(watch.Add(m_tree->Native("fifos")));
    QVERIFY(watch.Add(m_tree->Native("fifos/sub")));
    // The watch sees the open of a FIFO on this system.
    {
        const int fd = ::open(m_tree->Native("fifos/p2").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(fd >= 0);
        ::close(fd);
        const std::vector<OpenWatch::Open> seen = watch.Take();
        QVERIFY(std::any_of(seen.begin(), seen.end(), [](const OpenWatch::Open &o) { return o.name == "p2"; }));
    }

    SearchRequest request;
    request.entries = {m_tree->WinDir("fifos") + "*.*"};
    request.filters = AllPass();
    if (content) {
        request.filters->content = Needle();
    }
    request.threads = threads;

    // On a thread of its own: a worker stuck in an open is freed by a
    // writer below instead of hanging the test.
    std::vector<FolderVisit> visits;
    std::atomic<bool> finished {false};
    bool ended = false;
    std::thread search([&] {
        SearchEngine engine(std::move(request));
        ended = TakeAll(engine, visits);
        finished.store(true);
    });
    QElapsedTimer clock;
    clock.start();
    while (!finished.load() && clock.elapsed() < 30000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const bool stuck = !finished.load();
    while (!finished.load()) {
        for (const char *fifo : {"fifos/p1.txt", "fifos/p2", "fifos/needle.txt", "fifos/sub/p3.txt"}) {
            const int fd = ::open(m_tree->Native(fifo).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    search.join();
    QVERIFY2(!stuck, "the search waited on a FIFO");
    QVERIFY(ended);

    for (const OpenWatch::Open &o : watch.Take()) {
        QVERIFY2(fifos.count(o.name) == 0, ("opened " + o.folder + "/" + o.name).c_str());
    }
    int accepted = 0;
    int judged = 0;
    for (const FolderVisit &v : visits) {
        for (const FoundEntry &e : v.found) {
            if (fifos.count(e.rec.Name) != 0) {
                ++judged;
                QVERIFY2(e.verdict == Verdict::Rejected, (e.rec.Name + ": " + VerdictName(e.verdict)).c_str());
            } else if (e.verdict == Verdict::Accepted) {
                ++accepted;
            }
        }
    }
    QCOMPARE(judged, int(fifos.size()));
    QCOMPARE(accepted, 2);   // a.txt and sub/b.txt
}

// Between two searches a file is rewritten at its size and a folder gains
// and loses entries, and each has its times set back (as rsync and tar
// leave them): the second search answers from what is there now, not from
// what the first one saw.
void tst_SearchEngine::rewrittenWithTimesSetBackIsTestedAgain_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("size");   // of the rewritten file
    QTest::newRow("a file over 64 KiB, one thread") << "*.*" << 1 << (100 << 10);
    QTest::newRow("a file over 64 KiB, four threads") << "*.*" << 4 << (100 << 10);
    QTest::newRow("a file over 64 KiB, a mask") << "*.txt" << 4 << (100 << 10);
    QTest::newRow("a small file, a mask") << "*.txt" << 1 << 300;
}

void tst_SearchEngine::rewrittenWithTimesSetBackIsTestedAgain()
{
    QFETCH(QString, mask);
    QFETCH(int, threads);
    QFETCH(int, size);
    TempTree tree('R');
    QVERIFY(tree.IsValid());
    std::string bytes(std::size_t(size), 'x');
    const std::size_t at = std::size_t(size) - 100;
    bytes.replace(at, 6, "needle");
    QVERIFY(tree.File("f/rewritten.txt", bytes));
    QVERIFY(tree.File("f/removed.txt", "needle"));
    QVERIFY(tree.File("f/sub/inner.txt", "needle"));
    const auto search = [&] {
        SearchRequest request;
        request.entries = {tree.WinDir("f") + mask.toStdString()};
        request.threads = threads;
        request.filters = AllPass();
        request.filters->content = Needle();
        SearchEngine engine(std::move(request));
        std::vector<FolderVisit> visits;
        std::vector<std::string> found;
        if (!TakeAll(engine, visits)) {
            return std::vector<std::string> {"<hung>"};
        }
        for (const FolderVisit &v : visits) {
            for (const FoundEntry &e : v.found) {
                if (e.verdict == Verdict::Accepted) {
                    found.push_back(v.folder.substr(v.folder.rfind('\\', v.folder.size() - 2) + 1) + e.rec.Name);
                }
            }
        }
        return found;
    };
    QCOMPARE(search(), (std::vector<std::string> {"f\\removed.txt", "f\\rewritten.txt", "sub\\inner.txt"}));

    const auto timesOf = [](const std::string &path, timespec (&times)[2]) {
        struct stat st {};
        const bool ok = ::stat(path.c_str(), &st) == 0;
        times[0] = st.st_atim;
        times[1] = st.st_mtim;
        return ok;
    };
    const std::string file = tree.Native("f/rewritten.txt");
    const std::string folder = tree.Native("f");
    timespec fileTimes[2];
    timespec folderTimes[2];
    QVERIFY(timesOf(file, fileTimes) && timesOf(folder, folderTimes));
    bytes.replace(at, 6, "noodle");
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(::pwrite(fd, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    ::close(fd);
    QVERIFY(::unlink(tree.Native("f/removed.txt").c_str()) == 0);
    QVERIFY(tree.File("f/added.txt", "needle"));
    QVERIFY(tree.Dir("f/newsub"));
    QVERIFY(tree.File("f/newsub/deep.txt", "needle"));
    QVERIFY(::utimensat(AT_FDCWD, file.c_str(), fileTimes, 0) == 0);
    QVERIFY(::utimensat(AT_FDCWD, folder.c_str(), folderTimes, 0) == 0);

    QCOMPARE(search(), (std::vector<std::string> {"f\\added.txt", "newsub\\deep.txt", "sub\\inner.txt"}));
}

// A file replaced again and again while searches run (its name given to
// one of two files by turns): whatever a search says of it is what one of
// them is; never the size of one with the other's outcome.
void tst_SearchEngine::replacedWhileTestedNeverMixesTwoFiles()
{
    TempTree tree('R');
    QVERIFY(tree.IsValid());
    for (int i = 0; i < 40; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "f/other%02d.txt", i);
        QVERIFY(tree.File(name, std::string(std::size_t(20 + i), 'z') + (i % 3 ? "" : "needle")));
    }
    const std::string holds = "needle" + std::string(94, 'x');   // 100 bytes
    const std::string lacks(200, 'y');
    constexpr int kSwapped = 16;
    std::vector<std::string> targets;
    for (int i = 0; i < kSwapped; ++i) {
        const std::string name = "swapped" + std::to_string(i) + ".txt";
        QVERIFY(tree.File("f/" + name, holds));
        targets.push_back(tree.Native("f/" + name));
    }
    QVERIFY(tree.Dir("side"));
    const std::string temp = tree.Native("side/next");
    std::atomic<bool> stop {false};
    std::thread writer([&] {
        for (int i = 0; !stop.load(); ++i) {
            // A fresh file each time, renamed over the name: every state is
            // whole.
            const std::string &bytes = (i / kSwapped) % 2 ? holds : lacks;
            const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd >= 0) {
                (void)!::write(fd, bytes.data(), bytes.size());
                ::close(fd);
                ::rename(temp.c_str(), targets[std::size_t(i % kSwapped)].c_str());
            }
        }
    });
    int wrong = 0;
    int taken = 0;
    std::string seen;
    for (int run = 0; run < 150 && wrong == 0; ++run) {
        SearchRequest request;
        request.entries = {tree.WinDir("f") + "*.*"};
        request.threads = 2;
        request.filters = AllPass();
        request.filters->content = Needle();
        SearchEngine engine(std::move(request));
        std::vector<FolderVisit> visits;
        if (!TakeAll(engine, visits)) {
            wrong = -1;
            break;
        }
        for (const FolderVisit &v : visits) {
            for (const FoundEntry &e : v.found) {
                if (e.rec.Name.rfind("swapped", 0) == 0 && e.verdict == Verdict::Accepted) {
                    ++taken;
                    if (e.size != int64_t(holds.size()) || e.rec.Size != int64_t(holds.size())) {
                        ++wrong;
                        seen = RecText(e.rec) + " size " + std::to_string(e.size);
                    }
                }
            }
        }
    }
    stop.store(true);
    writer.join();
    QVERIFY2(wrong == 0, seen.c_str());
    QVERIFY(taken > 0);
}

QTEST_GUILESS_MAIN(tst_SearchEngine)
// The document cache (the text of the user's documents) and the settings
// file (the recent find texts) are never listed, wherever XDG_CACHE_HOME and
// XDG_CONFIG_HOME put them, by whatever way the search reaches them.
void tst_SearchEngine::ownFilesNeverListed_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QStringList>("expected");
    const QStringList everywhere {"home\\plain.txt", "home\\.config\\other.conf",
                                  "home\\.config\\travilo\\other.txt"};
    QTest::newRow("the home folder") << "home" << everywhere;
    QTest::newRow("through a link to it") << "link" << QStringList {"link\\plain.txt", "link\\.config\\other.conf",
                                                                    "link\\.config\\travilo\\other.txt"};
    QTest::newRow("the cache folder itself") << "home\\.cache\\travilo" << QStringList {};
    QTest::newRow("below the cache folder") << "home\\.cache\\travilo\\documents" << QStringList {};
}

void tst_SearchEngine::ownFilesNeverListed()
{
    QFETCH(QString, root);
    QFETCH(QStringList, expected);
    TempTree tree('W');
    for (const char *rel : {"home/plain.txt", "home/.cache/travilo/documents/entry", "home/.cache/travilo/x.txt",
                            "home/.config/travilo/travilo.conf", "home/.config/travilo/other.txt",
                            "home/.config/other.conf"}) {
        QVERIFY(tree.File(rel, "a needle in it"));
    }
    QVERIFY(tree.Symlink("link", tree.Native("home")));
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(tree.Native("home/.cache")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(tree.Native("home/.config")));
    struct Restore {
        QByteArray cache, config;
        ~Restore()
        {
            qputenv("XDG_CACHE_HOME", cache);
            qputenv("XDG_CONFIG_HOME", config);
        }
    } restore {cache, config};
    for (const bool contents : {false, true}) {
        SearchRequest request;
        request.entries = {tree.WinDir(root.toStdString()) + "*.*"};
        request.threads = 4;
        request.filters.emplace();
        request.filters->sizeMode = "Include all";
        request.filters->dateMode = "Include all";
        if (contents) {
            request.filters->content = std::make_shared<const ContentTest>(std::string("needle"));
        }
        SearchEngine engine(std::move(request));
        std::vector<FolderVisit> visits;
        QVERIFY(TakeAll(engine, visits));
        QStringList listed;
        for (const FolderVisit &v : visits) {
            QVERIFY2(v.folder.find("travilo\\documents") == std::string::npos, v.folder.c_str());
            for (const FoundEntry &e : v.found) {
                QVERIFY2(e.rec.Name != "travilo.conf", v.folder.c_str());
                if (e.verdict == Verdict::Accepted) {
                    listed << QString::fromStdString((v.folder + e.rec.Name).substr(tree.Win("").size()));
                }
            }
        }
        listed.sort();
        QStringList sorted = expected;
        sorted.sort();
        QCOMPARE(listed, sorted);
    }
}

#include "tst_SearchEngine.moc"
