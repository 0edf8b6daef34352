/*
 * Runs whole walks over small trees and checks which files are listed, which folders are left out
 * and how many of these are counted. Trees and rules are written as short strings: MakeTree and
 * RulesOf turn them into files and WalkRules, WalkTree runs the engine, and the resulting sets are
 * compared. Most walks are made with content tests and several threads, some without, because the
 * rules must not depend on either. For nested ignore files the expected list comes from git
 * itself. Pattern matching, the mount table and the splitting of masks are tested directly,
 * without a walk.
 */
#include "OpenWatch.h"
#include "TempTree.h"

#include "platform/DateTime.h"
#include "platform/DirList.h"
#include "platform/KernelFs.h"
#include "search/ContentTest.h"
#include "search/IgnorePatterns.h"
#include "search/SearchEngine.h"
#include "search/WalkRules.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWalkTimeoutMs = 120000;   // a bound on a hang, not a speed

// Both modes have to be named: a filter with an empty mode accepts nothing.
SearchFilters AllPass()
{
    SearchFilters f;
    f.sizeMode = "Include all";
    f.dateMode = "Include all";
    return f;
}

struct Walk {
    std::set<std::string> files;     // relative to the tree, "/" between components
    std::set<std::string> folders;   // entered
    uint64_t skipped = 0;
    // Stays false when the walk ran out of time. The sets are then incomplete, so the tests check
    // this before they compare them.
    bool ended = false;
};

// Walks `start` (relative to the tree) with the rules, on `threads`, with
// or without the tests: the files listed and the folders entered.
Walk WalkTree(const TempTree &tree, const std::string &start, std::shared_ptr<const WalkRules> rules,
              int threads, bool filters, const std::string &mask = "*.*")
{
    SearchRequest request;
    request.entries = {(start.empty() ? tree.WinDir("") : tree.WinDir(start)) + mask};
    if (filters) {
        request.filters = AllPass();
        // Whether a file holds an "x" does not matter here. The test is there to give the workers
        // files to open while the walk goes on.
        request.filters->content = std::make_shared<const ContentTest>(std::string("x"));
    }
    request.threads = threads;
    request.rules = std::move(rules);
    Walk walk;
    SearchEngine engine(std::move(request));
    const std::string top = tree.WinDir("");
    QElapsedTimer clock;
    clock.start();
    FolderVisit visit;
    for (;;) {
        // The short wait lets the loop look at the clock often. The clock runs from the start of
        // the walk, so the limit covers the whole walk and not a single wait.
        const SearchEngine::Next next = engine.Take(visit, 50);
        if (next == SearchEngine::Next::Done) {
            walk.ended = true;
            break;
        }
        if (next == SearchEngine::Next::Pending) {
            if (clock.elapsed() > kWalkTimeoutMs) {
                break;
            }
            continue;
        }
        std::string folder = visit.folder.substr(std::min(top.size(), visit.folder.size()));
        std::replace(folder.begin(), folder.end(), '\\', '/');
        walk.folders.insert(folder);
        for (const FoundEntry &e : visit.found) {
            // Folders are not listed among the files; those that were entered show up through
            // their own visit.
            if ((e.rec.Attr & faDirectory) == 0) {
                walk.files.insert(folder + e.rec.Name);
            }
        }
    }
    // Read after the loop, when a walk that ended has no more folders to count.
    walk.skipped = engine.Stats().skippedFolders;
    return walk;
}

// Empty pieces are dropped, so "a||b" and "a|b|" hold two pieces each and an empty text holds
// none. Callers rely on this when they look at a piece's last character.
std::vector<std::string> Split(const std::string &text, char by)
{
    std::vector<std::string> pieces;
    std::size_t at = 0;
    // at may equal the size once, after a separator at the very end; the next step then takes it
    // past the end and stops the loop.
    while (at <= text.size() && !text.empty()) {
        std::size_t end = text.find(by, at);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > at) {
            pieces.push_back(text.substr(at, end - at));
        }
        at = end + 1;
    }
    return pieces;
}

// "a.txt|sub/b.txt=bytes|.git/" : files (with their bytes after "=", "\n"
// written as "\\n") and folders (ending in "/" and holding no "=").
bool MakeTree(TempTree &tree, const std::string &layout)
{
    for (const std::string &item : Split(layout, '|')) {
        // The "=" decides in doubtful cases: "repo/.gitignore=out/" ends in a slash as well, but
        // is a file whose bytes are "out/".
        if (item.back() == '/' && item.find('=') == std::string::npos) {
            if (!tree.Dir(item.substr(0, item.size() - 1))) {
                return false;
            }
            continue;
        }
        const std::size_t eq = item.find('=');
        std::string bytes = eq == std::string::npos ? std::string() : item.substr(eq + 1);
        // The two characters shrink to one line feed, so going on at the next position neither
        // skips a byte nor reads one twice.
        for (std::size_t at = bytes.find("\\n"); at != std::string::npos; at = bytes.find("\\n", at + 1)) {
            bytes.replace(at, 2, "\n");
        }
        // Without a "=" eq is npos, substr returns the whole item, and the file is created empty.
        if (!tree.File(item.substr(0, eq), bytes)) {
            return false;
        }
    }
    return true;
}

// The words are separated by commas so that the masks after "skip=" can keep their own semicolons
// and blanks, as in "skip=NODE_MODULES; build*". An empty layout gives options with no rule set,
// and a word that is not known here is ignored.
std::shared_ptr<const WalkRules> RulesOf(const std::string &layout)
{
    WalkRules::Options o;
    for (const std::string &word : Split(layout, ',')) {
        if (word.rfind("skip=", 0) == 0) {
            o.skip = word.substr(5);
        } else if (word == "hidden") {
            o.skipHidden = true;
        } else if (word == "git") {
            o.gitignore = true;
        } else if (word == "onefs") {
            o.oneFileSystem = true;
        } else if (word == "network") {
            o.skipNetwork = true;
        }
    }
    return std::make_shared<const WalkRules>(std::move(o));
}

// A set is sorted, so equal sets give equal texts. That makes the result fit for comparing as well
// as for messages.
QByteArray Joined(const std::set<std::string> &items)
{
    std::string all;
    for (const std::string &s : items) {
        all += (all.empty() ? "" : " ") + s;
    }
    return QByteArray::fromStdString(all);
}

std::set<std::string> SetOf(const std::string &layout)
{
    const std::vector<std::string> pieces = Split(layout, '|');
    return std::set<std::string>(pieces.begin(), pieces.end());
}

} // namespace

class tst_WalkRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void patterns_data();
    void patterns();
    void trees_data();
    void trees();
    void nestedIgnoreFilesAsGitSays_data();
    void nestedIgnoreFilesAsGitSays();
    void skippedFoldersAreNeverOpened();
    void noRuleWalksEverything();
    void otherFileSystems();
    void networkDevicesFromTheMountTable();
    void skipBoxMasks();
};

void tst_WalkRules::initTestCase()
{
    // As the program does at its start, before any walk reads the formats.
    Platform::InitLocale();
}

// Each row is the text of an ignore file, a path below its folder, whether that path is a folder,
// and the verdict. "\\n" stands for a line end, which patterns() puts in.
void tst_WalkRules::patterns_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("expected");   // IgnorePatterns::Match
    const int none = int(IgnorePatterns::Match::None);
    const int ignored = int(IgnorePatterns::Match::Ignored);
    const int kept = int(IgnorePatterns::Match::Kept);

    QTest::newRow("name at any depth") << "*.o" << "a/b/c.o" << false << ignored;
    QTest::newRow("name: no match") << "*.o" << "a/b/c.c" << false << none;
    QTest::newRow("literal name") << "core" << "x/core" << false << ignored;
    QTest::newRow("case counts") << "core" << "x/Core" << false << none;
    QTest::newRow("star takes a leading dot") << "*.swp" << ".x.swp" << false << ignored;
    // The last pattern that matches decides. Kept is not the same as None: it is a decision of its
    // own and can overrule another ignore file, as the tree with .ignore and .gitignore shows.
    QTest::newRow("later negation keeps") << "*.log\\n!keep.log" << "d/keep.log" << false << kept;
    // The same two patterns the other way round give the opposite verdict.
    QTest::newRow("later pattern wins over negation") << "!keep.log\\n*.log" << "keep.log" << false << ignored;
    QTest::newRow("folders only: a file") << "build/" << "build" << false << none;
    QTest::newRow("folders only: a folder") << "build/" << "x/build" << true << ignored;
    QTest::newRow("leading slash anchors") << "/top" << "a/top" << false << none;
    QTest::newRow("leading slash: at the top") << "/top" << "top" << false << ignored;
    // A slash anywhere but at the end ties the pattern to the ignore file's own folder, even
    // without one in front.
    QTest::newRow("middle slash anchors") << "doc/a.txt" << "x/doc/a.txt" << false << none;
    QTest::newRow("middle slash: at the top") << "doc/a.txt" << "doc/a.txt" << false << ignored;
    QTest::newRow("star stops at a slash") << "doc/*.txt" << "doc/x/a.txt" << false << none;
    QTest::newRow("leading **") << "**/foo" << "a/b/foo" << false << ignored;
    QTest::newRow("leading ** at the top") << "**/foo" << "foo" << false << ignored;
    // Between two slashes ** may stand for no folder at all, so a/b matches just as a/x/y/b does.
    QTest::newRow("middle ** takes none") << "a/**/b" << "a/b" << false << ignored;
    QTest::newRow("middle ** takes many") << "a/**/b" << "a/x/y/b" << false << ignored;
    QTest::newRow("trailing ** takes the inside") << "a/**" << "a/x" << false << ignored;
    // What lies inside is ignored but a itself is not, so the walk has to enter the folder to
    // leave out its entries.
    QTest::newRow("trailing ** not the folder") << "a/**" << "a" << true << none;
    QTest::newRow("comment") << "#x" << "#x" << false << none;
    QTest::newRow("escaped hash") << "\\#x" << "#x" << false << ignored;
    QTest::newRow("escaped bang") << "\\!x" << "!x" << false << ignored;
    QTest::newRow("trailing blanks dropped") << "x  " << "x" << false << ignored;
    // The backslash protects the blank, so the pattern matches a name that really ends in one.
    QTest::newRow("escaped trailing blank kept") << "x\\ " << "x " << false << ignored;
    QTest::newRow("brackets") << "[ab].c" << "b.c" << false << ignored;
    QTest::newRow("question mark") << "?.c" << "ab.c" << false << none;
    // The CR before the line end is dropped, and so is the one at the end of a last line that has
    // no line feed.
    QTest::newRow("CR LF lines") << "a\r\\nb\r" << "b" << false << ignored;
    // After taking away the "!" or the "/" nothing is left to match, so these lines must not turn
    // into patterns that match everything.
    QTest::newRow("blank and bang alone") << "\\n!\\n/\\n" << "x" << false << none;
}

void tst_WalkRules::patterns()
{
    QFETCH(QString, file);
    QFETCH(QString, path);
    QFETCH(bool, folder);
    QFETCH(int, expected);
    const std::string text = file.toStdString();
    std::string bytes = text;
    for (std::size_t at = bytes.find("\\n"); at != std::string::npos; at = bytes.find("\\n", at + 1)) {
        bytes.replace(at, 2, "\n");
    }
    const IgnorePatterns p(bytes);
    const std::string rel = path.toStdString();
    // The name is what follows the last slash, "c.o" for "a/b/c.o", or the whole path when it has
    // no slash.
    const std::string name = rel.substr(rel.rfind('/') == std::string::npos ? 0 : rel.rfind('/') + 1);
    QCOMPARE(int(p.Test(rel, name, folder)), expected);
}

// The last column counts the folders left out, not the files. A folder inside one that was left
// out does not add to it, because the walk does not get there.
void tst_WalkRules::trees_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<int>("skipped");

    // x/node_modules is a file here, to show that the skip box applies to folders only.
    const QString usual = "a.txt|.h/b.txt|node_modules/c.txt|src/.d.txt|src/build/e.txt|Build2/f.txt|x/node_modules";
    QTest::newRow("no rule") << usual << "" << ""
                             << "a.txt|.h/b.txt|node_modules/c.txt|src/.d.txt|src/build/e.txt|Build2/f.txt|x/node_modules"
                             << 0;
    QTest::newRow("skip box, any case, any depth, files untouched")
        << usual << "" << "skip=NODE_MODULES; build*"
        << "a.txt|.h/b.txt|src/.d.txt|x/node_modules" << 3;
    QTest::newRow("hidden files and folders") << usual << "" << "hidden"
                                              << "a.txt|node_modules/c.txt|src/build/e.txt|Build2/f.txt|x/node_modules"
                                              << 1;
    // The rule is for what the walk finds, not for where it starts: .r is entered although its
    // name begins with a dot, while .b and .c inside it are left out.
    QTest::newRow("hidden: the root itself is walked") << ".r/a.txt|.r/.b|.r/.c/d" << ".r" << "hidden" << ".r/a.txt" << 1;
    // Without a .git the *.txt of .gitignore has no effect and a.txt stays. .ignore does not need
    // a repository, so b.tmp goes.
    QTest::newRow(".gitignore outside a repository counts for nothing")
        << ".gitignore=*.txt|a.txt|.ignore=*.tmp|b.tmp|c.c" << "" << "git" << ".gitignore|.ignore|a.txt|c.c" << 0;
    // .git, out and sub/out make three; a.o is left out too but is a file and not counted.
    QTest::newRow("repository: its .git folder left out")
        << ".git/config|.gitignore=*.o\\nout/|a.o|a.c|out/b.c|sub/out/c.c" << "" << "git" << ".gitignore|a.c" << 3;
    // .ignore says that keep.txt is kept, and that settles it before .gitignore is asked. For
    // other.txt it says nothing, so *.txt applies.
    QTest::newRow(".ignore before .gitignore") << ".git/|.gitignore=*.txt|.ignore=!keep.txt|keep.txt|other.txt" << ""
                                               << "git" << ".gitignore|.ignore|keep.txt" << 1;
    QTest::newRow("deeper file wins") << ".git/|.gitignore=*.txt|sub/.gitignore=!*.txt|a.txt|sub/b.txt" << "" << "git"
                                      << ".gitignore|sub/.gitignore|sub/b.txt" << 1;
    // inner holds a .git of its own, so the outer *.txt ends at its border. Both .git folders are
    // counted.
    QTest::newRow("a repository within starts afresh")
        << ".git/|.gitignore=*.txt|inner/.git/|inner/a.txt|b.txt" << "" << "git" << ".gitignore|inner/a.txt" << 2;
    // Work trees and submodules have a file called .git. It marks the repository but is listed
    // like any other file, so nothing is counted as left out.
    QTest::newRow("a .git file makes a repository too")
        << "w/.git=gitdir: /nowhere|w/.gitignore=*.txt|w/a.txt|w/b.c" << "" << "git" << "w/.git|w/.gitignore|w/b.c" << 0;
    QTest::newRow("the exclude file") << ".git/info/exclude=secret*|secret.txt|sub/secret2|a" << "" << "git" << "a" << 1;
    // The walk starts below the repository's top but still obeys r/.gitignore, and /sub/top.c is
    // measured from r, not from the start. r/.git lies outside the walk and is not counted.
    QTest::newRow("the ignore files above the root")
        << "r/.git/|r/.gitignore=*.log\\n/sub/top.c|r/sub/a.log|r/sub/b.c|r/sub/top.c" << "r/sub" << "git"
        << "r/sub/b.c" << 0;
    // Both patterns count from sub, so sub/x.c and sub/d/y.c go, while sub/z/x.c and the d/y.c at
    // the top stay.
    QTest::newRow("anchored to its own folder") << ".git/|sub/.gitignore=/x.c\\nd/y.c|sub/x.c|sub/z/x.c|sub/d/y.c|d/y.c"
                                                << "" << "git" << "sub/.gitignore|sub/z/x.c|d/y.c" << 1;
    // .git, gen, .h and vendor make four. .git falls under two of the rules but counts once, and
    // .gitignore is missing from the list because it is hidden.
    QTest::newRow("rules together") << ".git/|.gitignore=gen/|gen/a|.h/b|vendor/c|d" << "" << "git,hidden,skip=vendor"
                                    << "d" << 4;
    QTest::newRow("an ignore file that is a folder is none")
        << ".git/|.gitignore/x|a.txt" << "" << "git" << ".gitignore/x|a.txt" << 1;
}

void tst_WalkRules::trees()
{
    QFETCH(QString, tree);
    QFETCH(QString, start);
    QFETCH(QString, rules);
    QFETCH(QString, listed);
    QFETCH(int, skipped);
    TempTree t;
    QVERIFY(t.IsValid());
    QVERIFY(MakeTree(t, tree.toStdString()));
    const std::shared_ptr<const WalkRules> r = RulesOf(rules.toStdString());
    std::set<std::string> expected = SetOf(listed.toStdString());
    // The same on one thread without tests and on many with them.
    for (const auto &[threads, filters] : {std::pair(1, false), std::pair(8, true)}) {
        const Walk walk = WalkTree(t, start.toStdString(), r, threads, filters);
        QVERIFY(walk.ended);
        QVERIFY2(walk.files == expected, "listed: " + Joined(walk.files) + "; expected: " + Joined(expected));
        QCOMPARE(int(walk.skipped), skipped);
    }
}

// These rows have no column for the expected files: git supplies it when the test runs. Names must
// stay plain, because git puts unusual ones in quotes in its output and they would no longer
// match.
void tst_WalkRules::nestedIgnoreFilesAsGitSays_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("exclude");

    QTest::newRow("negation, anchoring, folders only, **")
        << ".gitignore=*.log\\n!important.log\\nbuild/\\n/top.txt\\ndoc/**/*.tmp\\ncache\\n"
           "|a.log|important.log|sub/b.log|sub/important.log|build/x.c|sub/build/y.c|top.txt|sub/top.txt"
           "|doc/a.tmp|doc/x/y/b.tmp|doc/c.txt|keep.c|x/cache|y/cache/z"
        << "";
    QTest::newRow("nested files") << ".gitignore=*.o\\n|sub/.gitignore=!keep.o\\n/local.txt\\n|x.o|sub/keep.o|sub/other.o"
                                     "|sub/local.txt|sub/deeper/local.txt|local.txt|sub/deeper/keep.o|sub/deeper/"
                                     ".gitignore=*.txt\\n!/b.txt|sub/deeper/a.txt|sub/deeper/b.txt|sub/deeper/e/b.txt"
                                  << "";
    QTest::newRow("exclude file and folder patterns")
        << ".gitignore=foo/bar\\n*.swp\\n\\\\#hash\\nlib/**\\n|foo/bar|x/foo/bar|foo/bar2|a.swp|#hash|lib/a|lib/b/c|libx"
           "|secret.txt|sub/secret2"
        << "secret*";
}

void tst_WalkRules::nestedIgnoreFilesAsGitSays()
{
    QFETCH(QString, tree);
    QFETCH(QString, exclude);
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer cannot follow a child started by a process that ran
    // threads; the walk's threads are checked by the tables above.
    QSKIP("no child processes under ThreadSanitizer");
#endif
    const QString git = QStandardPaths::findExecutable(QStringLiteral("git"));
    if (git.isEmpty()) {
        QSKIP("git is not installed: no oracle");
    }
    TempTree t;
    QVERIFY(t.IsValid());
    QVERIFY(MakeTree(t, tree.toStdString()));
    QProcess init;
    init.start(git, {QStringLiteral("-C"), QString::fromStdString(t.Root()), QStringLiteral("init"), QStringLiteral("-q")});
    QVERIFY(init.waitForFinished(60000) && init.exitCode() == 0);
    if (!exclude.isEmpty()) {
        // Written after "git init", which puts an exclude file of its own in that place.
        QVERIFY(t.File(".git/info/exclude", exclude.toStdString() + "\n"));
    }

    // Every file but git's own, and what git says of them.
    std::set<std::string> all;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(t.Root())) {
        // The paths are cut to the form that both git and the walk use: relative to the root,
        // without a slash in front.
        const std::string rel = entry.path().string().substr(t.Root().size() + 1);
        if (rel.rfind(".git/", 0) != 0 && entry.is_regular_file()) {
            all.insert(rel);
        }
    }
    QProcess check;
    check.setWorkingDirectory(QString::fromStdString(t.Root()));
    // check-ignore prints those of the given paths that are ignored. Its exit code is not checked,
    // as it only says whether there were any; the size check below catches a run that printed
    // nothing.
    check.start(git, {QStringLiteral("check-ignore"), QStringLiteral("--stdin")});
    QVERIFY(check.waitForStarted(60000));
    for (const std::string &rel : all) {
        check.write(QByteArray::fromStdString(rel + "\n"));
    }
    // git reads paths until its input ends, so without this it would go on waiting and never
    // finish.
    check.closeWriteChannel();
    QVERIFY(check.waitForFinished(60000));
    std::set<std::string> expected = all;
    for (const QByteArray &line : check.readAllStandardOutput().split('\n')) {
        // The empty piece behind the last line end names no file and erases nothing.
        expected.erase(line.toStdString());
    }
    // At least one file must be ignored; otherwise a git that failed to answer would look like one
    // that keeps everything.
    QVERIFY(expected.size() < all.size());

    const Walk walk = WalkTree(t, "", RulesOf("git"), 8, true);
    QVERIFY(walk.ended);
    QVERIFY2(walk.files == expected, "listed: " + Joined(walk.files) + "; git: " + Joined(expected));
}

// A list of files cannot show that a folder was opened and its entries then thrown away, so this
// test watches the opens themselves.
void tst_WalkRules::skippedFoldersAreNeverOpened()
{
    TempTree t;
    QVERIFY(t.IsValid());
    // Many folders to list, so that the workers run ahead of the walk.
    for (int i = 0; i < 40; ++i) {
        QVERIFY(t.File("k" + std::to_string(i) + "/a.txt", "x"));
        QVERIFY(t.File("k" + std::to_string(i) + "/node_modules/m.txt", "x"));
    }
    QVERIFY(MakeTree(t, "node_modules/x/y.txt|.hid/z.txt|repo/.git/HEAD|repo/.gitignore=out/|repo/out/o.txt"
                        "|repo/src/s.txt|keep/k.txt"));
    // A sample of the folders to be left out, from the first to the last k folder. node_modules/x
    // lies one level deeper, inside a folder that must not be opened either.
    const std::vector<std::string> skipped = {"node_modules", "node_modules/x", ".hid", "repo/.git", "repo/out",
                                              "k0/node_modules", "k17/node_modules", "k39/node_modules"};
    OpenWatch watch;
    for (const std::string &folder : skipped) {
        QVERIFY(watch.Add(t.Native(folder)));
    }
    // The counter-check: this folder must be seen opening in each round, or a watch that reports
    // nothing would pass the test.
    QVERIFY(watch.Add(t.Native("keep")));
    // The watch sees a folder's open.
    // With tests and without, with a mask that takes every name and with one
    // that does not (its subfolders come from a listing of their own).
    for (int round = 0; round < 4; ++round) {
        // Round 1 runs without tests and round 3 with the mask *.txt; the other two rounds are
        // alike and repeat the race between workers and walk.
        const Walk walk = WalkTree(t, "", RulesOf("skip=node_modules,hidden,git"), 8, round != 1,
                                   round == 3 ? "*.txt" : "*.*");
        QVERIFY(walk.ended);
        QVERIFY(walk.files.count("keep/k.txt") == 1);
        QVERIFY(walk.files.count("repo/src/s.txt") == 1);
        // Forty node_modules in the k folders, plus node_modules at the top, .hid, repo/.git and
        // repo/out.
        QCOMPARE(int(walk.skipped), 40 + 4);
        bool keepSeen = false;
        for (const OpenWatch::Open &o : watch.Take()) {
            if (o.folder == t.Native("keep")) {
                keepSeen = true;
                continue;
            }
            QFAIL(("opened " + o.folder + "/" + o.name).c_str());
        }
        QVERIFY(keepSeen);
    }
}

// The tree holds something for each rule to catch, with a .gitignore that would drop everything,
// so a rule that is on by mistake changes the list. A null pointer and rules without content must
// behave alike.
void tst_WalkRules::noRuleWalksEverything()
{
    TempTree t;
    QVERIFY(t.IsValid());
    QVERIFY(MakeTree(t, ".git/x|.gitignore=*|.h/a|node_modules/b|c"));
    const Walk bare = WalkTree(t, "", nullptr, 4, true);
    const Walk none = WalkTree(t, "", RulesOf(""), 4, true);
    QVERIFY(!RulesOf("")->Any());
    // Blanks between the semicolons are no masks, so a skip box filled with them does not count as
    // a rule.
    QVERIFY(!RulesOf("skip= ; ;")->Any());
    QCOMPARE(Joined(none.files), Joined(bare.files));
    QCOMPARE(bare.files.size(), std::size_t(5));
    QCOMPARE(int(none.skipped), 0);
}

// Mounts a small tmpfs on m, which gives it a device number different from the rest of the tree.
// The test is skipped where mounting is not possible.
void tst_WalkRules::otherFileSystems()
{
    if (::geteuid() != 0) {
        QSKIP("mounting a second file system takes root");
    }
    TempTree t;
    QVERIFY(t.IsValid());
    QVERIFY(MakeTree(t, "a.txt|m/|sub/b.txt"));
    if (::mount("tmpfs", t.Native("m").c_str(), "tmpfs", 0, "size=1m") != 0) {
        QSKIP("no tmpfs can be mounted here");
    }
    // Unmounts on every way out, also when a check fails and returns early. It is declared after
    // the tree and so destroyed before it, when the folder m is still there. MNT_DETACH works even
    // if something still has a file open in it.
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount {t.Native("m")};
    // Created after the mount, so these files lie on the tmpfs and not in the folder beneath it.
    QVERIFY(t.File("m/c.txt") && t.File("m/d/e.txt"));
    struct stat st {};
    QVERIFY(::stat(t.Native("m").c_str(), &st) == 0);
    // The device number serves below to pass the tmpfs off as a network share.
    const dev_t tmpfs = st.st_dev;

    // Without a rule the walk goes across the mount point, which proves that the files missing
    // later are missing because of the rule.
    const Walk all = WalkTree(t, "", RulesOf(""), 4, true);
    QCOMPARE(Joined(all.files), QByteArray("a.txt m/c.txt m/d/e.txt sub/b.txt"));

    for (const bool filters : {false, true}) {
        const Walk one = WalkTree(t, "", RulesOf("onefs"), 4, filters);
        QCOMPARE(Joined(one.files), QByteArray("a.txt sub/b.txt"));
        // The mount point must not be entered at all, not just have its files left out.
        QVERIFY(one.folders.count("m/") == 0);
        QCOMPARE(int(one.skipped), 1);
        // Its own root is the one that counts.
        const Walk inside = WalkTree(t, "m", RulesOf("onefs"), 4, filters);
        QCOMPARE(Joined(inside.files), QByteArray("m/c.txt m/d/e.txt"));
    }

    // The tmpfs stands in for a server's share.
    WalkRules::Options o;
    o.skipNetwork = true;
    // The rules ask this function instead of the system's mount table, so no server is needed.
    o.isNetworkDevice = [tmpfs](dev_t dev) { return dev == tmpfs; };
    const auto network = std::make_shared<const WalkRules>(o);
    const Walk beneath = WalkTree(t, "", network, 4, true);
    QCOMPARE(Joined(beneath.files), QByteArray("a.txt sub/b.txt"));
    QCOMPARE(int(beneath.skipped), 1);
    // A walk that starts on the share is wanted there, so the rule does not turn against its own
    // root and nothing is left out.
    const Walk onIt = WalkTree(t, "m", network, 4, true);
    QCOMPARE(Joined(onIt.files), QByteArray("m/c.txt m/d/e.txt"));
    QCOMPARE(int(onIt.skipped), 0);
}

void tst_WalkRules::networkDevicesFromTheMountTable()
{
    // The third field is the device as major:minor, and the file system type follows the lone
    // dash. Three of the five lines are network types: nfs4, cifs and fuse.sshfs, the last being
    // one of many types that begin with fuse.
    const std::string mountinfo = "22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
                                  "40 22 0:51 / /srv/share rw - nfs4 server:/export rw,vers=4.2\n"
                                  "41 22 0:52 / /mnt/win rw - cifs //host/c rw\n"
                                  "42 22 0:53 / /home/u/remote rw - fuse.sshfs u@host: rw\n"
                                  "43 22 0:54 / /tmp rw - tmpfs tmpfs rw\n";
    Platform::MountDevices d = Platform::KernelDevicesFromMountInfo(mountinfo);
    // Sorted first, so the test does not depend on the order in which the devices are returned.
    std::sort(d.network.begin(), d.network.end());
    const std::vector<dev_t> expected = {makedev(0, 51), makedev(0, 52), makedev(0, 53)};
    QVERIFY(d.network == expected);
    // Neither the ext4 disk nor the tmpfs may end up in the other list.
    QVERIFY(d.kernel.empty());
}

void tst_WalkRules::skipBoxMasks()
{
    // Blanks around a mask go, empty pieces go, and the second .git goes as a repeat, while the
    // rest keep the order they were written in.
    QCOMPARE(WalkRules::SplitMasks(" .git ;; node_modules;build*; .git"),
             (std::vector<std::string> {".git", "node_modules", "build*"}));
    QVERIFY(WalkRules::SplitMasks("").empty());
    const std::vector<std::string> preset = WalkRules::SplitMasks(WalkRules::kPresetSkip);
    // The number and the two ends are fixed here, so a change to the preset has to be made in this
    // test as well.
    QCOMPARE(preset.size(), std::size_t(16));
    QCOMPARE(preset.front(), std::string(".git"));
    QCOMPARE(preset.back(), std::string("lost+found"));
}

QTEST_GUILESS_MAIN(tst_WalkRules)
#include "tst_WalkRules.moc"
