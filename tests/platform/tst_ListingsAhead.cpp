#include "platform/ListingsAhead.h"

#include "platform/DirList.h"
#include "platform/FileIdentity.h"
#include "platform/FileSystems.h"

#include "TempTree.h"

#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace Platform;
using Side = ListingsAhead::Side;

// A folder's listing read once by the walk or by the threads ahead of it
// and given to the other only while the folder is as it was.
class tst_ListingsAhead : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void givenOnceToTheOtherSide();
    void changedFolderReadAgain();
    void folderChangedInTheTickNotOffered();
    void theWalkListsWhatWasOffered();
    void sharingEndsWithTheLastWalk();
    void offersBeforeATakenOneGo();
    void bounded();

private:
    // The folder open, its fstat, and a clock read after it, once the
    // clock has left the tick of the folder's last change; false (and a
    // skip) where the folder's times do not tell its changes.
    bool Look(const std::string &rel, int &fd, struct stat &st, int64_t &clock);
    static std::shared_ptr<const FolderEntries> Listing(const std::set<std::string> &names);

    std::unique_ptr<TempTree> m_tree;
};

void tst_ListingsAhead::init()
{
    ListingsAhead::Clear();
    ListingsAhead::StartSharing();
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    QVERIFY(m_tree->File("f/a.txt", "a"));
    QVERIFY(m_tree->File("g/b.txt", "b"));
    QVERIFY(m_tree->File("h/c.txt", "c"));
}

void tst_ListingsAhead::cleanup()
{
    ListingsAhead::StopSharing();
    ListingsAhead::Clear();
    m_tree.reset();
}

bool tst_ListingsAhead::Look(const std::string &rel, int &fd, struct stat &st, int64_t &clock)
{
    fd = ::open(m_tree->Native(rel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        return false;
    }
    if (!FolderTimesTellChanges(fd, st.st_dev)) {
        ::close(fd);
        return false;
    }
    const int64_t changed = FileIdentity::Of(st).ctimeNs;
    for (int i = 0; i < 500 && FileIdentity::StampClockNs() <= changed; ++i) {
        QTest::qWait(10);
    }
    clock = FileIdentity::StampClockNs();
    return clock > changed;
}

std::shared_ptr<const FolderEntries> tst_ListingsAhead::Listing(const std::set<std::string> &names)
{
    auto l = std::make_shared<FolderEntries>();
    for (const std::string &n : names) {
        FolderEntries::Entry e;
        e.offset = uint32_t(l->names.size());
        e.type = DT_REG;
        l->entries.push_back(e);
        l->names.append(n.c_str(), n.size() + 1);
    }
    return l;
}

#define LOOK(rel, fd, st, clock)                                                                   \
    if (!Look(rel, fd, st, clock)) {                                                               \
        QSKIP("the temporary folder's file system does not tell changes by a folder's times");     \
    }

void tst_ListingsAhead::givenOnceToTheOtherSide()
{
    int fd;
    struct stat st {};
    int64_t clock;
    LOOK("f", fd, st, clock);
    const auto listing = Listing({"a.txt"});
    ListingsAhead::Offer(Side::ReadAhead, fd, st, clock, listing);
    QCOMPARE(ListingsAhead::Take(Side::ReadAhead, st), nullptr);   // not its own
    QCOMPARE(ListingsAhead::Take(Side::Walk, st), listing);
    QCOMPARE(ListingsAhead::Take(Side::Walk, st), nullptr);        // once
    ListingsAhead::Offer(Side::Walk, fd, st, clock, listing);
    QCOMPARE(ListingsAhead::Take(Side::Walk, st), nullptr);
    QCOMPARE(ListingsAhead::Take(Side::ReadAhead, st), listing);
    ::close(fd);
}

void tst_ListingsAhead::changedFolderReadAgain()
{
    int fd;
    struct stat st {};
    int64_t clock;
    LOOK("f", fd, st, clock);
    ListingsAhead::Offer(Side::ReadAhead, fd, st, clock, Listing({"a.txt"}));
    QVERIFY(m_tree->File("f/new.txt", "n"));
    struct stat now {};
    QVERIFY(::fstat(fd, &now) == 0);
    QCOMPARE(ListingsAhead::Take(Side::Walk, now), nullptr);
    ::close(fd);
}

// A change in the very tick of the look may leave the folder's times as they
// were: such a listing could hide it.
void tst_ListingsAhead::folderChangedInTheTickNotOffered()
{
    int fd;
    struct stat st {};
    int64_t clock;
    LOOK("f", fd, st, clock);
    const int64_t changed = FileIdentity::Of(st).ctimeNs;
    ListingsAhead::Offer(Side::ReadAhead, fd, st, changed, Listing({"a.txt"}));
    ListingsAhead::Offer(Side::ReadAhead, fd, st, changed - 1, Listing({"a.txt"}));
    QCOMPARE(ListingsAhead::Size(), std::size_t(0));
    ::close(fd);
}

// The walk's listing of a folder takes what was offered for it - here a
// name the folder does not hold, which shows that it did - and reads the
// folder itself once the folder changed.
void tst_ListingsAhead::theWalkListsWhatWasOffered()
{
    int fd;
    struct stat st {};
    int64_t clock;
    LOOK("g", fd, st, clock);
    auto names = [&] {
        std::set<std::string> got;
        DirListing list(m_tree->WinDir("g") + "*.*", faAnyFile, DirListing::Detail::DirsOnly,
                        DirListing::Dots::Skipped);
        for (; list.Found(); list.Advance()) {
            got.insert(list.Rec().Name);
        }
        return got;
    };
    ListingsAhead::Offer(Side::ReadAhead, fd, st, clock, Listing({"b.txt", "ghost.txt"}));
    QCOMPARE(names(), (std::set<std::string>{"b.txt", "ghost.txt"}));
    QVERIFY(m_tree->File("g/real.txt", "r"));
    QCOMPARE(names(), (std::set<std::string>{"b.txt", "real.txt"}));
    ::close(fd);
}

// The last read-ahead that shares has ended: what waited is forgotten, and
// a thread that outlived it offers in vain.
void tst_ListingsAhead::sharingEndsWithTheLastWalk()
{
    int fd;
    struct stat st {};
    int64_t clock;
    LOOK("g", fd, st, clock);
    ListingsAhead::StartSharing();   // a nested run
    ListingsAhead::Offer(Side::ReadAhead, fd, st, clock, Listing({"b.txt"}));
    ListingsAhead::StopSharing();
    QCOMPARE(ListingsAhead::Size(), std::size_t(1));
    ListingsAhead::StopSharing();
    QCOMPARE(ListingsAhead::Size(), std::size_t(0));
    QVERIFY(!ListingsAhead::Sharing());
    ListingsAhead::Offer(Side::ReadAhead, fd, st, clock, Listing({"b.txt"}));
    QCOMPARE(ListingsAhead::Size(), std::size_t(0));
    ListingsAhead::StartSharing();   // as cleanup() expects
    ::close(fd);
}

// Offered in the walk's order: once a later folder's listing is taken, the
// ones before it (passed by the taker) wait no more.
void tst_ListingsAhead::offersBeforeATakenOneGo()
{
    int fds[3];
    struct stat sts[3] {};
    int64_t clock;
    const char *rels[] = {"f", "g", "h"};
    for (int i = 0; i < 3; ++i) {
        LOOK(rels[i], fds[i], sts[i], clock);
    }
    for (int i = 0; i < 3; ++i) {
        ListingsAhead::Offer(Side::ReadAhead, fds[i], sts[i], clock, Listing({rels[i]}));
    }
    QCOMPARE(ListingsAhead::Size(), std::size_t(3));
    QVERIFY(ListingsAhead::Take(Side::Walk, sts[1]));
    QCOMPARE(ListingsAhead::Size(), std::size_t(1));
    QCOMPARE(ListingsAhead::Take(Side::Walk, sts[0]), nullptr);
    QVERIFY(ListingsAhead::Take(Side::Walk, sts[2]));
    for (const int fd : fds) {
        ::close(fd);
    }
}

void tst_ListingsAhead::bounded()
{
    int fd;
    struct stat st {};
    int64_t clock;
    LOOK("f", fd, st, clock);
    const auto listing = Listing({"a.txt"});
    struct stat other = st;
    for (std::size_t i = 0; i < ListingsAhead::kForReadAhead + 5; ++i) {
        other.st_ino = st.st_ino + 1000 + i;
        ListingsAhead::Offer(Side::Walk, fd, other, clock, listing);
    }
    QCOMPARE(ListingsAhead::Size(), ListingsAhead::kForReadAhead);
    // The oldest went first.
    other.st_ino = st.st_ino + 1000;
    QCOMPARE(ListingsAhead::Take(Side::ReadAhead, other), nullptr);
    other.st_ino = st.st_ino + 1000 + ListingsAhead::kForReadAhead + 4;
    QCOMPARE(ListingsAhead::Take(Side::ReadAhead, other), listing);
    // Bytes count too: a listing bigger than the bound is not kept.
    auto huge = std::make_shared<FolderEntries>();
    huge->names.assign(ListingsAhead::kForWalkBytes + 1, 'x');
    ListingsAhead::Clear();
    ListingsAhead::Offer(Side::ReadAhead, fd, st, clock, huge);
    QCOMPARE(ListingsAhead::Size(), std::size_t(0));
    ::close(fd);
}

QTEST_MAIN(tst_ListingsAhead)
#include "tst_ListingsAhead.moc"
