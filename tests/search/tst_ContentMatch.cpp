/*
 * Checks the answers of FileMatches against files written to a temporary tree. initTestCase writes
 * a table of small files and one of 70 MiB, and the tests share that tree through m_tree. listed()
 * runs each row of options over the table and compares the names that matched; the other tests
 * cover a match across a window's edge and a pattern whose search is cut short. The table both
 * fills the tree and drives the loop in listed(), so a new entry must also go into the expected
 * list of each row it matches.
 */
#include "MatchTexts.h"
#include "TempTree.h"

#include "search/MapTextfile.h"
#include "text/Matcher.h"

#include <QtTest>

#include <map>
#include <string>

using Text::MatchOptions;
using Text::MatchOutcome;

namespace {

// The fixture tree: one file per way text is written.
const std::map<std::string, std::string> &Fixture()
{
    // The binary entry gives its length because a plain C string would end at the first zero byte:
    // 4 + 2 + 6 + 1 + 1 + 5 = 19 bytes, up to the k of Quick. Its literal is split after \x7F, or
    // the E of ELF would be read as another hex digit.
    static const std::map<std::string, std::string> files = {
        {"ascii.txt", "The Quick Brown Fox\nsee foo-bar here\n"},
        {"accents.txt", "Un caf\xC3\xA9 CAF\xC3\x89 cr\xC3\xA8me\n"},
        {"latin1.txt", "caf\xE9 au lait\n"},
        {"utf16le.txt", Utf16(QStringLiteral("wide CAF\u00c9 text\n"), false, true)},
        {"utf16be.txt", Utf16(QStringLiteral("wide caf\u00e9 text\n"), true, true)},
        {"nobom16.txt", Utf16(QStringLiteral("plain caf\u00e9"), false, false)},
        {"binary.bin", std::string("\x7F" "ELF\x00\x00needle\x00\xFFQuick\x00", 19)},
        {"dash.txt", "a foo-bar\n"},
        {"under.txt", "foo_bar\n"},
        {"glued.txt", "foobar\n"},
        {"lines.txt", "alpha beta\r\nbeta gamma\nlast"},
    };
    return files;
}

} // namespace

// Which files of the fixture tree the content test lists for each set of
// options, read through the same open and windows as a search run.
class tst_ContentMatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listed_data();
    void listed();
    void bigFileWindowsOverlap_data();
    void bigFileWindowsOverlap();
    void runawayPatternCutsTheFileShort();

private:
    std::unique_ptr<TempTree> m_tree;
};

void tst_ContentMatch::initTestCase()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    for (const auto &[name, bytes] : Fixture()) {
        QVERIFY(m_tree->File(name, bytes));
    }
    // Past the whole-file limit, with a word across the first window's edge.
    std::string big(std::size_t(70) << 20, 'x');
    // Eight bytes replace eight, so the size stays the same. The first space lands 3 bytes before
    // the 32 MiB mark, leaving "ne" before it and "edle" after. The whole word row needs the
    // spaces: the x's would join the word.
    big.replace((std::size_t(32) << 20) - 3, 8, " needle ");
    QVERIFY(m_tree->File("big/edge.txt", big));
}

void tst_ContentMatch::cleanupTestCase()
{
    m_tree.reset();
}

void tst_ContentMatch::listed_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("exact") << "Quick" << "" << QStringList{"ascii.txt", "binary.bin"};
    QTest::newRow("exact: case counts") << "quick" << "" << QStringList{};
    QTest::newRow("case off") << "quick" << "c" << QStringList{"ascii.txt", "binary.bin"};
    QTest::newRow("exact accents") << "caf\u00e9" << "" << QStringList{"accents.txt"};
    QTest::newRow("accents folded") << "CAF\u00c9 CR\u00c8ME" << "c" << QStringList{"accents.txt"};
    // utf16le.txt is left out because its word is in capitals; it joins the list in the folded row
    // below.
    QTest::newRow("any encoding") << "caf\u00e9" << "e"
                                  << QStringList{"accents.txt", "latin1.txt", "nobom16.txt", "utf16be.txt"};
    QTest::newRow("any encoding folded") << "caf\u00e9" << "ce"
                                         << QStringList{"accents.txt", "latin1.txt", "nobom16.txt",
                                                        "utf16be.txt", "utf16le.txt"};
    // A hyphen ends a word but an underscore does not, so foo-bar matches and foo_bar does not.
    QTest::newRow("whole word") << "foo" << "w" << QStringList{"ascii.txt", "dash.txt"};
    QTest::newRow("whole word folded") << "FOO" << "cw" << QStringList{"ascii.txt", "dash.txt"};
    QTest::newRow("no whole word") << "foo" << "" << QStringList{"ascii.txt", "dash.txt", "glued.txt", "under.txt"};
    QTest::newRow("regex line start") << "^beta" << "r" << QStringList{"lines.txt"};
    QTest::newRow("regex line end before cr lf") << "alpha beta$" << "r" << QStringList{"lines.txt"};
    QTest::newRow("regex dot stays on its line") << "gamma.last" << "r" << QStringList{};
    QTest::newRow("regex in binary") << "ne+dle" << "r" << QStringList{"binary.bin"};
    QTest::newRow("regex folded") << "q[u]ick" << "rc" << QStringList{"ascii.txt", "binary.bin"};
    QTest::newRow("regex whole word") << "fo+" << "rw" << QStringList{"ascii.txt", "dash.txt"};
    // The same files as the literal text: one encoding per file for both.
    QTest::newRow("regex any encoding") << "caf." << "re"
                                        << QStringList{"accents.txt", "latin1.txt", "nobom16.txt", "utf16be.txt"};
    QTest::newRow("regex any encoding folded") << "caf." << "rce"
                                               << QStringList{"accents.txt", "latin1.txt", "nobom16.txt",
                                                              "utf16be.txt", "utf16le.txt"};
    // listed() looks for this row by its name. Under another name the text would go in as UTF-8
    // and find accents.txt instead.
    QTest::newRow("stray byte find text") << "caf\u00e9" << "" << QStringList{"latin1.txt"};
    QTest::newRow("empty find text") << "" << "rce" << QStringList{};
}

void tst_ContentMatch::listed()
{
    QFETCH(QString, find);
    QFETCH(QString, flags);
    QFETCH(QStringList, files);
    // The row of a find text with a stray byte gives it as Latin-1.
    const bool stray = QTest::currentDataTag() == QLatin1String("stray byte find text");
    const std::string text = stray ? find.toLatin1().toStdString() : find.toStdString();
    const Text::Matcher matcher(text, Opts(flags));
    // An empty list then means that nothing was found, not that the pattern was refused.
    QVERIFY(matcher.IsValid());
    QStringList got;
    for (const auto &[name, bytes] : Fixture()) {
        if (FileMatches(m_tree->Win(name), matcher) == MatchOutcome::Match) {
            got << QString::fromStdString(name);
        }
    }
    // The order counts here: the map is walked sorted by name, so the expected lists must be
    // sorted the same way.
    QCOMPARE(got, files);
}

void tst_ContentMatch::bigFileWindowsOverlap_data()
{
    QTest::addColumn<QString>("flags");
    QTest::newRow("case off") << "c";
    QTest::newRow("whole word") << "w";
    QTest::newRow("any encoding") << "e";
    QTest::newRow("regex") << "r";
}

void tst_ContentMatch::bigFileWindowsOverlap()
{
    // A file over the whole-file limit is read in windows: a match across
    // a window's edge is still found.
    QFETCH(QString, flags);
    const Text::Matcher matcher("needle", Opts(flags));
    QCOMPARE(FileMatches(m_tree->Win("big/edge.txt"), matcher), MatchOutcome::Match);
    const Text::Matcher missing("needles", Opts(flags));
    QCOMPARE(FileMatches(m_tree->Win("big/edge.txt"), missing), MatchOutcome::NoMatch);
}

void tst_ContentMatch::runawayPatternCutsTheFileShort()
{
    QVERIFY(m_tree->File("runaway/long.txt", std::string(20000, 'a') + "!\n"));
    // A run of a's can be split in very many ways (aaa is a+a+a, a+aa or aa+a), and the "!" keeps
    // each of them from reaching the line's end.
    const Text::Matcher runaway("(a|aa)+$", Opts("r"));
    QCOMPARE(FileMatches(m_tree->Win("runaway/long.txt"), runaway), MatchOutcome::CutShort);
    // The same matcher still gives a full answer for the next file, so a cut does not carry over.
    QCOMPARE(FileMatches(m_tree->Win("ascii.txt"), runaway), MatchOutcome::NoMatch);
}

QTEST_GUILESS_MAIN(tst_ContentMatch)
#include "tst_ContentMatch.moc"
