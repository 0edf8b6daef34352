// "Inside archives" on the engine: the members of every archive kind tested
// as files, nested archives to three levels, hostile archives that end
// quietly, and the cache of listings.
#include "ArchiveFiles.h"
#include "ChildProcesses.h"
#include "TempTree.h"

#include "platform/DateTime.h"
#include "search/ArchiveSearch.h"
#include "search/ContentTest.h"
#include "search/FilterModes.h"
#include "platform/MemberPath.h"
#include "search/SearchEngine.h"

#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <set>

using ArchiveFiles::Kind;
using ArchiveFiles::Member;

// Lets Kind be a column of test data: the rows of kinds_data() store it in a QVariant, and QFETCH
// takes it out by type.
Q_DECLARE_METATYPE(ArchiveFiles::Kind)

namespace {

// What one Search() brought back. Archive members stand in rows beside ordinary files, as the
// archive's path followed by the member's.
struct Outcome {
    std::vector<std::string> rows;   // Fullpaths, in the walk's order
    // The failures the archives reported, summed over all of them; one archive can add more than
    // one.
    uint32_t unreadable = 0;
    SearchEngine::Counts counts;
    // Set only when the engine reports Done, so false means that Search() gave up waiting.
    bool ended = false;
};

// The defaults set no limit on size, date or text, so a test changes only what it is about.
// sizeMode and dateMode are indexes into SizeModes() and DateModes().
struct Criteria {
    std::string mask = "*.*";
    std::string text;
    int sizeMode = 0;
    int64_t sizeFirst = 0;
    int dateMode = 0;
    TDateTime dateFirst = 0;
    bool archives = true;
    bool documents = false;
};

// Every file listed from the root down, names relative to it.
std::set<std::string> FilesBelow(const std::string &root, const std::string &rel = std::string())
{
    std::set<std::string> out;
    DIR *d = ::opendir((root + "/" + rel).c_str());
    if (!d) {
        // A folder that can't be opened counts as empty.
        return out;
    }
    while (dirent *e = ::readdir(d)) {
        const std::string name = e->d_name;
        // Without this the recursion would go into the folder itself and its parent over and over.
        if (name == "." || name == "..") {
            continue;
        }
        const std::string path = rel.empty() ? name : rel + "/" + name;
        // Folders go into the set as well as files, so comparing two sets also shows a folder that
        // was added.
        out.insert(path);
        if (e->d_type == DT_DIR) {
            const std::set<std::string> inner = FilesBelow(root, path);
            out.insert(inner.begin(), inner.end());
        }
    }
    ::closedir(d);
    return out;
}

} // namespace

// Most tests build a small tree in a TempTree with archives made by ArchiveFiles, run the real
// engine over it through Search(), and look for rows in the Outcome. helperStartsWithItsLimit()
// uses ArchiveReader directly and memberPathForms() only the path type. All searches share
// m_cache, while each test makes its own tree.
class tst_ArchiveSearch : public QObject
{
    Q_OBJECT

private:
    // Holds the document cache given to ContentTest and, through XDG_CACHE_HOME, the user's cache.
    // It lasts as long as the test object, so a later search can find what an earlier one stored.
    QTemporaryDir m_cache;

    // Runs one search to its end and flattens the visits into an Outcome. Each call builds a new
    // engine, so anything that carries over between two calls lies outside the engine.
    Outcome Search(const TempTree &tree, const Criteria &c, int threads = 4)
    {
        SearchRequest request;
        request.entries = {tree.WinDir("") + c.mask};
        request.threads = threads;
        SearchFilters f;
        // The filter names its mode by caption, so the index in the criteria is turned into one
        // here.
        f.sizeMode = SizeModes()[std::size_t(c.sizeMode)].caption;
        f.sizeFirst = c.sizeFirst;
        f.dateMode = DateModes()[std::size_t(c.dateMode)].caption;
        f.dateFirst = c.dateFirst;
        f.archives = c.archives;
        // Without a text no content test is set, and the search goes by name, size and date alone.
        if (!c.text.empty()) {
            f.content = std::make_shared<const ContentTest>(std::make_shared<const Text::Matcher>(c.text),
                                                            c.documents, m_cache.path().toStdString() + "/documents");
        }
        request.filters = f;
        Outcome out;
        SearchEngine engine(std::move(request));
        FolderVisit visit;
        // Only a Pending answer advances the count, and a delivered folder does not reset it. A
        // search that never ends is thus given up after 600 such answers in all, with ended still
        // false.
        for (int waited = 0; waited < 600;) {
            const SearchEngine::Next next = engine.Take(visit, 100);
            if (next == SearchEngine::Next::Done) {
                out.ended = true;
                break;
            }
            if (next == SearchEngine::Next::Pending) {
                ++waited;
                continue;
            }
            for (const FoundEntry &e : visit.found) {
                // A memberOnly entry is there for the sake of its members and gives no row of its
                // own.
                if (!e.memberOnly && e.verdict == Verdict::Accepted) {
                    out.rows.push_back(visit.folder + e.rec.Name);
                }
                // Looked at whatever became of the entry itself: an archive that fails the mask or
                // the text can still hold members that match.
                if (e.archive) {
                    out.unreadable += uint32_t(e.archive->Failures.size());
                    for (const FoundMember &m : e.archive->Members) {
                        out.rows.push_back(MemberPath {visit.folder + e.rec.Name, m.Path}.WinForm());
                    }
                }
            }
        }
        out.counts = engine.Stats();
        return out;
    }

    static bool Has(const Outcome &o, const std::string &row)
    {
        return std::find(o.rows.begin(), o.rows.end(), row) != o.rows.end();
    }

    // The two files differ in every respect the tests filter on: name, text, size (29 bytes
    // against 5000) and date. A single criterion therefore picks one and leaves the other.
    static std::vector<Member> Sample()
    {
        Member a;
        a.name = "in/deep/zz.txt";
        a.data = "a line with the needle in it\n";
        a.mtime = 1577966400;   // 2020-01-02
        Member b;
        b.name = "other.dat";
        b.data = std::string(5000, 'x');
        b.mtime = 1262433600;   // 2010-01-02
        Member dir;
        dir.name = "in/";
        dir.type = Member::Type::Folder;
        // The folder comes after a file that lies inside it, so the reader can't count on seeing
        // folders first.
        return {a, dir, b};
    }

private slots:
    // QTest calls this once before the other slots, so the cache location is in place before the
    // first engine is made.
    void initTestCase()
    {
        QVERIFY(m_cache.isValid());
        // Searches by name alone keep their listings in the user's cache.
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        Platform::InitLocale();
    }

    void kinds_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("member");   // the text member's path in the row
        QTest::newRow("zip") << Kind::Zip << "a.zip" << "in\\deep\\zz.txt";
        QTest::newRow("tar") << Kind::Tar << "a.tar" << "in\\deep\\zz.txt";
        QTest::newRow("tar.gz") << Kind::TarGz << "a.tar.gz" << "in\\deep\\zz.txt";
        QTest::newRow("tgz") << Kind::TarGz << "a.tgz" << "in\\deep\\zz.txt";
        QTest::newRow("tar.bz2") << Kind::TarBz2 << "a.tar.bz2" << "in\\deep\\zz.txt";
        QTest::newRow("tar.xz") << Kind::TarXz << "a.tar.xz" << "in\\deep\\zz.txt";
        QTest::newRow("tar.zst") << Kind::TarZst << "a.tar.zst" << "in\\deep\\zz.txt";
        QTest::newRow("7z") << Kind::SevenZip << "a.7z" << "in\\deep\\zz.txt";
        // These four compress a single stream, so the member is named after the file without its
        // last extension: "zz.txt.gz" holds "zz.txt".
        QTest::newRow("gz") << Kind::Gz << "zz.txt.gz" << "zz.txt";
        QTest::newRow("bz2") << Kind::Bz2 << "zz.txt.bz2" << "zz.txt";
        QTest::newRow("xz") << Kind::Xz << "zz.txt.xz" << "zz.txt";
        QTest::newRow("zst") << Kind::Zst << "zz.txt.zst" << "zz.txt";
        // By content, not by name.
        QTest::newRow("zip named .txt") << Kind::Zip << "notes.txt" << "in\\deep\\zz.txt";
    }

    void kinds()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, file);
        QFETCH(QString, member);
        TempTree tree;
        QVERIFY(tree.IsValid());
        const std::string bytes = ArchiveFiles::Make(kind, Sample());
        QVERIFY(!bytes.empty());
        QVERIFY(tree.File("d/" + file.toStdString(), bytes));
        QVERIFY(tree.File("d/plain.txt", "no such word\n"));
        const std::string row = tree.Win("d/" + file.toStdString()) + "\\" + member.toStdString();
        const std::string other = tree.Win("d/" + file.toStdString()) + "\\other.dat";
        // True where the archive can hold one file only. Sample()'s text is then the one member,
        // and other.dat can't be found by any search.
        const bool single = kind == Kind::Gz || kind == Kind::Bz2 || kind == Kind::Xz || kind == Kind::Zst;

        Criteria byName;
        byName.mask = "*.txt";
        Outcome o = Search(tree, byName);
        QVERIFY(o.ended);
        QVERIFY2(Has(o, row), row.c_str());
        QVERIFY(!Has(o, other));
        QVERIFY(Has(o, tree.Win("d/plain.txt")));
        QCOMPARE(o.unreadable, 0u);

        Criteria bySize;
        bySize.sizeMode = 1;   // greater than
        // The limit lies between the two members: 29 bytes fall below it and 5000 above.
        bySize.sizeFirst = 1000;
        o = Search(tree, bySize);
        QVERIFY(!Has(o, row));
        QCOMPARE(Has(o, other), !single);

        Criteria byDate;
        byDate.dateMode = 1;   // after
        // Lies between the members' dates, 2020 for the text and 2010 for other.dat.
        byDate.dateFirst = EncodeDate(2015, 1, 1);
        o = Search(tree, byDate);
        QVERIFY(!Has(o, other));
        // For a single stream the test leaves open which date its member has.
        if (!single) {
            QVERIFY(Has(o, row));
        }

        Criteria byText;
        byText.text = "needle";
        o = Search(tree, byText);
        QVERIFY(Has(o, row));
        QVERIFY(!Has(o, other));
        // The archive's own bytes are no content: its members are.
        QVERIFY(!Has(o, tree.Win("d/" + file.toStdString())));

        // The same search with archives switched off: the row that was just found must be gone,
        // which shows that it came from inside the archive.
        Criteria off = byText;
        off.archives = false;
        o = Search(tree, off);
        QVERIFY(!Has(o, row));
    }

    void nesting()
    {
        TempTree tree;
        QVERIFY(tree.IsValid());
        // Built from the inside out, since each archive needs the bytes of the one it holds: a.zip
        // holds inner.tar, that holds c.tgz, and that holds d.zip. The first three are the levels
        // that get opened, so y.txt and x.txt are found and level4.txt is not.
        Member deepest {"level4.txt", "needle at four\n"};
        Member fourth {"d.zip", ArchiveFiles::Make(Kind::Zip, {deepest})};
        Member third {"x.txt", "needle at three\n"};
        Member c {"c.tgz", ArchiveFiles::Make(Kind::TarGz, {third, fourth})};
        Member second {"y.txt", "needle at two\n"};
        Member b {"inner.tar", ArchiveFiles::Make(Kind::Tar, {second, c})};
        QVERIFY(tree.File("a.zip", ArchiveFiles::Make(Kind::Zip, {b})));
        Criteria byText;
        byText.text = "needle";
        const Outcome o = Search(tree, byText);
        const std::string a = tree.Win("a.zip");
        QVERIFY(Has(o, a + "\\inner.tar\\y.txt"));
        QVERIFY(Has(o, a + "\\inner.tar\\c.tgz\\x.txt"));
        QVERIFY(!Has(o, a + "\\inner.tar\\c.tgz\\d.zip\\level4.txt"));
        // Below the third level an archive is a file like any other.
        Criteria byName;
        // The unopened d.zip must still be listed by its name, as must a.zip itself.
        byName.mask = "*.zip";
        const Outcome names = Search(tree, byName);
        QVERIFY(Has(names, a + "\\inner.tar\\c.tgz\\d.zip"));
        QVERIFY(Has(names, a));
    }

    // counted says whether the archive must report a failure. Odd names and links are dealt with
    // quietly and the other members still count; an archive that is too big, encrypted or cut
    // short has to show up as unreadable.
    void hostile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("counted");   // as unreadable
        QTest::newRow("1 GiB of zeros") << "zeros" << true;
        QTest::newRow("100000 members") << "many" << true;
        QTest::newRow("../../x") << "dots" << false;
        QTest::newRow("absolute name") << "absolute" << false;
        QTest::newRow("link members") << "links" << false;
        QTest::newRow("encrypted zip") << "encrypted" << true;
        QTest::newRow("truncated tar") << "truncated" << true;
    }

    void hostile()
    {
        QFETCH(QString, what);
        QFETCH(bool, counted);
        TempTree tree;
        QVERIFY(tree.IsValid());
        const std::string bad = tree.Native("d/bad.arc");
        // The two Write functions take a native path and write there directly, so the folder is
        // made beforehand.
        QVERIFY(tree.Dir("d"));
        Member good {"good.txt", "the needle is here\n"};
        std::string goodMember;   // a good member of the hostile archive itself
        if (what == "zeros") {
            QVERIFY(ArchiveFiles::WriteZerosZip(bad, "zeros.txt", int64_t(1) << 30));
        } else if (what == "many") {
            QVERIFY(ArchiveFiles::WriteManyMembers(bad, 100000));
        } else if (what == "dots") {
            QVERIFY(tree.File("d/bad.arc", ArchiveFiles::Make(Kind::Tar, {{"../../x", "needle\n"}})));
            // The leading ".." parts are dropped and the rest is listed, so "../../x" appears as
            // "x" below the archive.
            goodMember = "x";
        } else if (what == "absolute") {
            QVERIFY(tree.File("d/bad.arc", ArchiveFiles::Make(Kind::Tar, {{"/etc/abs.txt", "needle\n"}})));
            // Loses its leading slash and becomes a path inside the archive.
            goodMember = "etc\\abs.txt";
        } else if (what == "links") {
            // Neither link may give a row, whether it points out of the archive like sym.txt or to
            // a real member like hard.txt.
            Member sym {"sym.txt", "", 0, Member::Type::Symlink, "/etc/passwd"};
            Member hard {"hard.txt", "", 0, Member::Type::Hardlink, "real.txt"};
            QVERIFY(tree.File("d/bad.arc", ArchiveFiles::Make(Kind::Tar, {{"real.txt", "needle\n"}, sym, hard})));
            goodMember = "real.txt";
        } else if (what == "encrypted") {
            QVERIFY(tree.File("d/bad.arc", ArchiveFiles::Make(Kind::Zip, {{"secret.txt", "needle\n"}}, "pass")));
        } else if (what == "truncated") {
            const std::string whole = ArchiveFiles::Make(
                Kind::Tar, {{"first.txt", "needle first\n"}, {"second.txt", std::string(20000, 'n') + "needle"}});
            QVERIFY(whole.size() > 4000);
            // second.txt alone has 20006 bytes, so the cut falls before its end and its "needle"
            // is lost. first.txt lies wholly in the part that is kept and must still be found.
            QVERIFY(tree.File("d/bad.arc", whole.substr(0, 4000)));
            goodMember = "first.txt";
        }
        // A good archive and a good file after the hostile one.
        QVERIFY(tree.File("d/zgood.zip", ArchiveFiles::Make(Kind::Zip, {good})));
        QVERIFY(tree.File("e/plain.txt", "needle\n"));
        // Taken once all files are written and before the search starts, so that any difference
        // afterwards comes from the search.
        const std::set<std::string> before = FilesBelow(tree.Root());

        Criteria byText;
        byText.text = "needle";
        const Outcome o = Search(tree, byText);
        // The hostile archive must not keep the search from finishing.
        QVERIFY(o.ended);
        QVERIFY(Has(o, tree.Win("d/zgood.zip") + "\\good.txt"));
        QVERIFY(Has(o, tree.Win("e/plain.txt")));
        QCOMPARE(o.unreadable > 0, counted);
        if (!goodMember.empty()) {
            QVERIFY2(Has(o, tree.Win("d/bad.arc") + "\\" + goodMember), goodMember.c_str());
        }
        // Holds for all seven archives: no row may contain "..", and none may name a link member.
        for (const std::string &row : o.rows) {
            QVERIFY2(row.find("..") == std::string::npos, row.c_str());
            QVERIFY2(row.find("sym.txt") == std::string::npos && row.find("hard.txt") == std::string::npos, row.c_str());
        }
        // Nothing was written beside the user's files.
        QCOMPARE(FilesBelow(tree.Root()), before);
    }

    void documentsMeetArchives()
    {
        // With "Inside documents" an OpenDocument zip is a document: its
        // parts are no members. Without, it is an archive like any zip.
        TempTree tree;
        QVERIFY(tree.IsValid());
        Member mimetype {"mimetype", "application/vnd.oasis.opendocument.text"};
        Member content {"content.xml",
                        "<?xml version=\"1.0\"?><office:document-content "
                        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>"
                        "<text:p>the needle</text:p></office:text></office:body></office:document-content>"};
        QVERIFY(tree.File("doc.odt", ArchiveFiles::Make(Kind::Zip, {mimetype, content})));
        // The same document one level down, to show that the choice between document and archive
        // is made for members too.
        QVERIFY(tree.File("t.tar", ArchiveFiles::Make(Kind::Tar, {{"inner.odt", ArchiveFiles::Make(Kind::Zip, {mimetype, content})}})));
        Criteria docs;
        docs.text = "needle";
        docs.documents = true;
        Outcome o = Search(tree, docs);
        QVERIFY(Has(o, tree.Win("doc.odt")));
        // The text was found, but the row is the document; its inner XML file must not appear as a
        // member.
        QVERIFY(!Has(o, tree.Win("doc.odt") + "\\content.xml"));
        QVERIFY(Has(o, tree.Win("t.tar") + "\\inner.odt"));
        // Only this switch differs from the search before. The needle also stands in the raw XML,
        // so content.xml now matches as a member, and inside t.tar the document is opened as a
        // nested archive.
        Criteria bytes = docs;
        bytes.documents = false;
        o = Search(tree, bytes);
        QVERIFY(Has(o, tree.Win("doc.odt") + "\\content.xml"));
        QVERIFY(Has(o, tree.Win("t.tar") + "\\inner.odt\\content.xml"));
    }

    // The six archives hold the same members but are counted one by one. The first search has to
    // read them all, since the tree is new; the second must take every listing from the cache.
    void readOnceThenCached()
    {
        TempTree tree;
        QVERIFY(tree.IsValid());
        for (int i = 0; i < 6; ++i) {
            QVERIFY(tree.File("a" + std::to_string(i) + ".tgz", ArchiveFiles::Make(Kind::TarGz, Sample())));
        }
        Criteria byText;
        byText.text = "needle";
        const Outcome first = Search(tree, byText);
        QCOMPARE(first.counts.extracted, uint64_t(6));
        const Outcome second = Search(tree, byText);
        QCOMPARE(second.counts.extracted, uint64_t(0));
        QCOMPARE(second.counts.cacheHits, uint64_t(6));
        // Compares the order as well as the rows, so cached listings have to come out in the same
        // walk order, and so does the search on one thread below.
        QCOMPARE(second.rows, first.rows);
        // The same answers on one thread.
        QCOMPARE(Search(tree, byText, 1).rows, first.rows);
    }

    // An archive lister is started with its own, smaller address space
    // limit (what it takes of the helpers' memory budget); one that reads
    // document members as well keeps the documents' limit.
    void helperStartsWithItsLimit_data()
    {
        QTest::addColumn<bool>("documents");
        QTest::addColumn<qlonglong>("spaceMiB");
        QTest::newRow("archives") << false << qlonglong(ArchiveLimits::HelperSpaceMiB);
        QTest::newRow("archives with documents") << true << qlonglong(ExtractLimits::HelperSpaceMiB);
    }
    void helperStartsWithItsLimit()
    {
        QFETCH(bool, documents);
        QFETCH(qlonglong, spaceMiB);
        TempTree tree;
        QVERIFY(tree.File("a.zip", ArchiveFiles::Make(Kind::Zip, Sample())));
        QTemporaryDir cache;
        // Children that are already running, perhaps helpers of earlier tests, are noted so that
        // only the new one is looked at below.
        const std::vector<pid_t> before = ChildPids();
        // Has to live until the command line has been read, as the helper it started is found
        // among this process's children.
        ArchiveReader reader(documents, cache.path().toStdString() + "/documents");
        ArchiveListing listing;
        // Compared as int, so that a failure prints the values.
        QCOMPARE(int(reader.Read(tree.Native("a.zip"), listing)), int(ArchiveReader::Outcome::Listed));
        // The helper waits for the next archive: its command line says how
        // it was started.
        std::vector<qlonglong> spaces;
        for (pid_t pid : ChildPids()) {
            if (std::find(before.begin(), before.end(), pid) != before.end()) {
                continue;
            }
            QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // /proc gives the arguments separated by NUL bytes, so the split yields one item per
            // argument and the option's value is the item after it.
            const QList<QByteArray> args = file.readAll().split('\0');
            const qsizetype at = args.indexOf("--address-space-mib");
            // A missing option gives 0, which then fails the comparison with the expected limit.
            spaces.push_back(at >= 0 && at + 1 < args.size() ? args[at + 1].toLongLong() : 0);
        }
        // Also checks the number: exactly one new child, started with this limit.
        QCOMPARE(spaces, std::vector<qlonglong> {spaceMiB});
        QCOMPARE(ArchiveReader::HelperSpaceMiB(documents), int64_t(spaceMiB));
    }

    void memberPathForms()
    {
        // Each element of the list is one archive level, so this is x.txt in inner.tar in a.zip.
        // The Windows form joins the levels with backslashes, while the native form puts each in
        // its own braces.
        const MemberPath nested {"C:\\d\\a.zip", {"inner.tar", "x.txt"}};
        QCOMPARE(nested.WinForm(), std::string("C:\\d\\a.zip\\inner.tar\\x.txt"));
        QCOMPARE(nested.NativeForm(), std::string("/d/a.zip{inner.tar{x.txt}}"));
        QCOMPARE(nested.Name(), std::string("x.txt"));
        // A slash within one element is a folder inside the same archive, not another level: the
        // native form has a single pair of braces and Name() gives the last part only.
        const MemberPath deep {"C:\\d\\a.zip", {"in/deep/zz.txt"}};
        QCOMPARE(deep.WinForm(), std::string("C:\\d\\a.zip\\in\\deep\\zz.txt"));
        QCOMPARE(deep.NativeForm(), std::string("/d/a.zip{in/deep/zz.txt}"));
        QCOMPARE(deep.Name(), std::string("zz.txt"));

        TempTree tree;
        // Two bytes are no readable archive, yet the row below is split all the same: the split
        // needs the file to be there, not its contents to be valid.
        QVERIFY(tree.File("d/a.zip", "PK"));
        QVERIFY(tree.File("d/plain.txt", "x"));
        MemberPath row;
        QVERIFY(MemberPath::FromRow(tree.Win("d/a.zip") + "\\in\\deep\\zz.txt", row));
        QCOMPARE(row.Archive, tree.Win("d/a.zip"));
        // Everything after the file on disk stays one element with its backslashes, even though it
        // names two folders.
        QCOMPARE(row.Members, std::vector<std::string> {"in\\deep\\zz.txt"});
        // A plain file has nothing after its path, so it is no member row. In the next case no
        // part of the path leads to a file.
        QVERIFY(!MemberPath::FromRow(tree.Win("d/plain.txt"), row));
        QVERIFY(!MemberPath::FromRow(tree.Win("d/gone.txt"), row));
    }
};

// Needs an application object but no GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_ArchiveSearch)
#include "tst_ArchiveSearch.moc"
