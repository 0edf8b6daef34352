// The matches the search's workers count in each found file (what the
// Hits column and `--count` show), against a plain count of the bytes.
#include "DocumentFiles.h"
#include "TempTree.h"

#include "search/ContentTest.h"
#include "search/SearchEngine.h"
#include "text/Matcher.h"

#include <QtTest>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <string>

namespace {

// Non-overlapping occurrences, left to right, the slow way.
int64_t SlowCount(std::string bytes, std::string text, bool caseOff)
{
    // Both strings are copies, so folding them in place leaves the caller's bytes alone. tolower
    // is undefined for a negative char, hence the unsigned char parameter.
    if (caseOff) {
        for (std::string *s : {&bytes, &text}) {
            std::transform(s->begin(), s->end(), s->begin(), [](unsigned char c) { return char(std::tolower(c)); });
        }
    }
    int64_t n = 0;
    // The next search starts behind the last match, so "needleneedle" gives two and no byte
    // belongs to two matches. The text must not be empty: the step would be zero and the loop
    // would not end.
    for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + text.size())) {
        ++n;
    }
    return n;
}

// Counts by walking a regex iterator to its end, which also yields matches that do not overlap.
// The iterator keeps a pointer to the regex, so the regex has to be a named local that outlives
// the walk.
int64_t SlowRegexCount(const std::string &bytes, const std::string &pattern)
{
    const std::regex re(pattern);
    return std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), re), std::sregex_iterator());
}

} // namespace

// One tree of files serves all the tests, and m_files keeps the bytes written to it, so the
// expected counts come from the same data that the engine reads from disk.
class tst_SearchHits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void countsAgainstAPlainCount_data();
    void countsAgainstAPlainCount();
    void notCountedUnlessAsked();
    void documentsCountedInTheirText();

private:
    // name -> hits of the accepted files
    std::map<std::string, int64_t> Run(const std::string &text, Text::MatchOptions options, int threads,
                                       bool count, bool documents = false, const std::string &cache = {});

    TempTree m_tree;
    std::map<std::string, std::string> m_files;
};

void tst_SearchHits::initTestCase()
{
    QVERIFY(m_tree.IsValid());
    std::string big;
    for (int i = 0; big.size() < (std::size_t(600) << 10); ++i) {
        big += "line " + std::to_string(i) + (i % 37 == 0 ? " Needle needle" : " hay") + "\n";
    }
    // An occurrence across every 256 KiB cut a chunked read might make.
    std::string cuts(std::size_t(1) << 20, 'x');
    // Each needle starts three bytes before a multiple of 256 KiB, with half of it on either side.
    // In 1 MiB that makes three needles, as a fourth at the very end would not fit.
    for (std::size_t at = (std::size_t(256) << 10) - 3; at + 6 < cuts.size(); at += std::size_t(256) << 10) {
        cuts.replace(at, 6, "needle");
    }
    // In overlap.txt a broken start runs into a whole needle, and the file still has two. many.txt
    // has four exact matches and five with case off; deep.txt has one exact match and three for
    // ne+dle.
    m_files = {
        {"one.txt", "a needle here\n"},
        {"many.txt", "needle needle\nneedleneedle\n\nNEEDLE\n"},
        {"overlap.txt", "neeneedledle needlee"},
        {"edges.txt", "needle in the middle needle"},
        {"none.txt", "nothing at all\n"},
        {"big.txt", big},
        {"cuts.bin", cuts},
        {"sub/deep.txt", "deep needle, neeedle, neeeedle\n"},
    };
    for (const auto &[name, bytes] : m_files) {
        QVERIFY(m_tree.File(name, bytes));
    }
}

// Searches the whole tree and collects visits until the engine reports Done. Only accepted files
// get a key, so a missing key means that the file did not match.
std::map<std::string, int64_t> tst_SearchHits::Run(const std::string &text, Text::MatchOptions options,
                                                   int threads, bool count, bool documents,
                                                   const std::string &cache)
{
    SearchRequest request;
    request.entries = {m_tree.WinDir("") + "*.*"};
    request.threads = threads;
    SearchFilters filters;
    filters.sizeMode = "Include all";
    filters.dateMode = "Include all";
    filters.content = std::make_shared<const ContentTest>(std::make_shared<const Text::Matcher>(text, options),
                                                          documents, cache);
    filters.countHits = count;
    request.filters = filters;
    SearchEngine engine(request);
    std::map<std::string, int64_t> hits;
    FolderVisit visit;
    for (SearchEngine::Next next; (next = engine.Take(visit, 5000)) != SearchEngine::Next::Done;) {
        // A wait that runs out is not the end of the search, so anything but a visit just leads to
        // the next Take.
        if (next != SearchEngine::Next::Visit) {
            continue;
        }
        for (const FoundEntry &e : visit.found) {
            if (e.verdict == Verdict::Accepted) {
                // The key is the path below the top of the tree, with backslashes between its
                // parts, such as sub\deep.txt.
                hits[visit.folder.substr(m_tree.WinDir("").size()) + e.rec.Name] = e.hits;
            }
        }
    }
    return hits;
}

void tst_SearchHits::countsAgainstAPlainCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseOff");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<int>("threads");
    for (const int threads : {1, 2, 8}) {
        const QByteArray t = QByteArray::number(threads);
        QTest::newRow("exact, " + t) << "needle" << false << false << threads;
        QTest::newRow("case off, " + t) << "needle" << true << false << threads;
        QTest::newRow("regex, " + t) << "ne+dle" << false << true << threads;
    }
}

void tst_SearchHits::countsAgainstAPlainCount()
{
    QFETCH(QString, text);
    QFETCH(bool, caseOff);
    QFETCH(bool, regex);
    QFETCH(int, threads);
    Text::MatchOptions options;
    options.MatchCase = !caseOff;
    options.RegularExpression = regex;
    const std::map<std::string, int64_t> hits = Run(text.toStdString(), options, threads, true);
    std::map<std::string, int64_t> expected;
    for (const auto &[name, bytes] : m_files) {
        const int64_t n = regex ? SlowRegexCount(bytes, text.toStdString())
                                : SlowCount(bytes, text.toStdString(), caseOff);
        // A file without a match is not accepted by the search, so none.txt has to be missing from
        // both maps rather than stand there with 0.
        if (n > 0) {
            std::string win = name;
            std::replace(win.begin(), win.end(), '/', '\\');
            expected[win] = n;
        }
    }
    QCOMPARE(hits, expected);
}

void tst_SearchHits::notCountedUnlessAsked()
{
    // The files are still found by their content; -1 tells "not counted" apart from any real
    // count.
    const std::map<std::string, int64_t> hits = Run("needle", {}, 2, false);
    QVERIFY(!hits.empty());
    for (const auto &[name, n] : hits) {
        QCOMPARE(n, int64_t(-1));
    }
}

void tst_SearchHits::documentsCountedInTheirText()
{
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    // Two needles in the first paragraph and one in the second make the 3 expected below.
    QVERIFY(m_tree.File("doc/a.docx", DocxBytes("<w:p><w:r><w:t>needle and needle</w:t></w:r></w:p>"
                                                "<w:p><w:r><w:t>a third needle</w:t></w:r></w:p>")));
    const std::map<std::string, int64_t> hits = Run("needle", {}, 2, true, true, cache.path().toStdString());
    QVERIFY2(hits.count("doc\\a.docx") == 1, "the document is found");
    QCOMPARE(hits.at("doc\\a.docx"), int64_t(3));
    QCOMPARE(hits.at("one.txt"), int64_t(1));
    // The tree is shared, so it goes back to holding just the files that m_files lists.
    QVERIFY(QFile::remove(QString::fromStdString(m_tree.Native("doc/a.docx"))));
}

QTEST_GUILESS_MAIN(tst_SearchHits)
#include "tst_SearchHits.moc"
