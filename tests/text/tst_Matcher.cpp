/*
 * Checks that a matcher built from a find text and a few flag letters finds what it should in raw
 * bytes, and that the viewer marks the same. In the flags, "c" folds case, "w" asks for whole
 * words, "r" reads the find text as a pattern and "e" tries any encoding. Most tests are tables: a
 * _data slot fills rows, and the slot of the same name builds a fresh matcher for each row and
 * compares its answer. The marks table feeds two tests, one on the shown text and one on the
 * bytes. No state passes from one slot to another.
 */
#include "MatchTexts.h"

#include "text/Matcher.h"
#include "text/ViewedContent.h"

#include <QtTest>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using Text::Matcher;
using Text::MatchOptions;
using Text::MatchOutcome;

// Lets QtTest keep a std::string in a table column, so that rows can hold raw bytes, zeros
// included. It has to stand outside any namespace and before the first addColumn<std::string>.
Q_DECLARE_METATYPE(std::string)

namespace {

// The shown text under each mark, left to right.
QStringList MarkedTexts(const std::string &bytes, const Matcher &matcher)
{
    Text::ViewedContent content;
    // A build that returns false gives a text that no row expects. An empty list here would let
    // the rows that expect no marks pass without any content having been built.
    if (!Text::BuildViewedContent(bytes, matcher, {}, content)) {
        return {QStringLiteral("<stopped>")};
    }
    QStringList out;
    for (size_t i = 0; i < content.Starts.size(); ++i) {
        // Marks come in two forms: with Ends empty they all share one Length, otherwise each has
        // its own end. Ends are exclusive, so a mark from 4 to 6 takes the two characters at 4 and
        // 5.
        const int end = content.Ends.empty() ? content.Starts[i] + content.Length : content.Ends[i];
        out << content.Content.Text.mid(content.Starts[i], end - content.Starts[i]);
    }
    return out;
}

} // namespace

// QtTest runs the private slots in the order declared and calls a slot ending in _data only to
// fill the table of its partner. The two names must therefore match exactly, or the test runs
// without its rows.
class tst_Matcher : public QObject
{
    Q_OBJECT

private slots:
    void viewerMarks_data();
    void viewerMarks();
    void containsAgreesWithMarks_data();
    void containsAgreesWithMarks();
    void invalidPattern_data();
    void invalidPattern();
    void runawayPatternIsCutShort();
    void strayBytesInFindText();
    void emptyFindTextMatchesNothing();
    void requiredLiteral_data();
    void requiredLiteral();
    void sharedAcrossThreads();
    void foldsToAsciiInEveryForm_data();
    void foldsToAsciiInEveryForm();
    void wholeWordInOtherEncodings_data();
    void wholeWordInOtherEncodings();
};

// Each row gives the file's bytes, the find text, the flags and the shown text expected under each
// mark, in order. Values must be streamed in the order and with the types of the columns, since
// QtTest checks this only at run time.
void tst_Matcher::viewerMarks_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("marked");

    // "ab" inside "xab" counts, as whole words are not asked for; "AB" does not, as case is not
    // folded.
    QTest::newRow("exact") << std::string("xab ab AB") << "ab" << "" << QStringList{"ab", "ab"};
    QTest::newRow("folded ascii") << std::string("xab ab AB") << "aB" << "c"
                                  << QStringList{"ab", "ab", "AB"};
    // Folding joins the two cases of a letter but does not drop accents, so "cafe" stays unmarked.
    QTest::newRow("folded accents") << std::string("Caf\xC3\xA9 CAF\xC3\x89 cafe") << "caf\u00e9" << "c"
                                    << QStringList{"Caf\u00e9", "CAF\u00c9"};
    // The kelvin sign folds to "k" but takes three bytes in UTF-8, so the first match is five
    // bytes long and the second three: a match's length can't be taken from the find text. The
    // literal is split because "e" is a hex digit and would be read as part of the escape before
    // it.
    QTest::newRow("folded kelvin sign") << std::string("\xE2\x84\xAA" "ey key") << "KEY" << "c"
                                        << QStringList{"\u212aey", "key"};
    QTest::newRow("folded long s") << std::string("the \xC5\xBFun, the sun") << "SUN" << "c"
                                   << QStringList{"\u017fun", "sun"};
    QTest::newRow("folded kelvin sign, find in lower case") << std::string("a \xE2\x84\xAAite") << "kite"
                                                            << "c" << QStringList{"\u212aite"};
    QTest::newRow("folded angstrom sign") << std::string("\xE2\x84\xAB" "ngstr\xC3\xB6m") << "\u00e5ngstr\u00f6m"
                                          << "c" << QStringList{"\u212bngstr\u00f6m"};
    QTest::newRow("regex folded long s") << std::string("\xC5\xBFun") << "s.n" << "rc"
                                         << QStringList{"\u017fun"};
    // An underscore belongs to a word and a hyphen does not, so "foo" is marked in "foo-bar" and
    // "(foo)" but not in "foo_bar" or "foobar".
    QTest::newRow("whole word") << std::string("foo_bar foo-bar foobar (foo)") << "foo" << "w"
                                << QStringList{"foo", "foo"};
    QTest::newRow("whole word, unicode letter next") << std::string("\xC3\xA9" "foo foo") << "foo" << "w"
                                                     << QStringList{"foo"};
    QTest::newRow("whole word folded") << std::string("Foo_x FOO.") << "foo" << "cw" << QStringList{"FOO"};
    QTest::newRow("regex") << std::string("abc bde") << "b[a-z]+" << "r" << QStringList{"bc", "bde"};
    // "x*" also matches nothing before each "a" and at the end; only the one match with a
    // character in it, at position 2, becomes a mark.
    QTest::newRow("regex empty matches skipped") << std::string("aaxa") << "x*" << "r" << QStringList{"x"};
    // An empty match is never taken, so the other alternative is.
    QTest::newRow("regex, empty first alternative") << std::string("xx foo") << "|foo" << "r"
                                                    << QStringList{"foo"};
    // A lazy optional prefers to match nothing. As empty matches are refused, it has to go on to
    // take the "a" at position 1.
    QTest::newRow("regex, lazy optional") << std::string("bab") << "a??" << "r" << QStringList{"a"};
    QTest::newRow("regex, empty alternative folded") << std::string("x FOO") << "(?:)|foo" << "rc"
                                                     << QStringList{"FOO"};
    // "^" and "$" work on each line, and "$" also holds before "\r\n", so the mark on "line2"
    // leaves out the "\r". The third line starts with "not" and gives no mark.
    QTest::newRow("regex lines") << std::string("line1\nline2\r\nnot line3") << "^l\\w+$" << "r"
                                 << QStringList{"line1", "line2"};
    QTest::newRow("regex dot stops at line end") << std::string("ab\ncd") << "b.c" << "r" << QStringList{};
    QTest::newRow("regex folded") << std::string("Hello HELLO") << "h.llo" << "rc"
                                  << QStringList{"Hello", "HELLO"};
    QTest::newRow("regex whole word") << std::string("cat cats concat") << "c\\w*t" << "rw"
                                      << QStringList{"cat", "concat"};
    QTest::newRow("regex over stray bytes") << std::string("a\xFF" "b a\xC3\xA9" "b") << "a.b" << "r"
                                            << QStringList{"a\u00e9b"};
    QTest::newRow("utf-16le file, decoded") << Utf16("wide Text", false, true) << "text" << "c"
                                            << QStringList{"Text"};
    QTest::newRow("utf-16be file, regex") << Utf16("wide Text", true, true) << "w\\w+" << "r"
                                          << QStringList{"wide"};
    QTest::newRow("any encoding: code page 1252") << std::string("caf\xE9!") << "caf\u00e9" << "e"
                                                   << QStringList{"caf\u00e9"};
    QTest::newRow("any encoding: 1252 folded") << std::string("CAF\xC9!") << "caf\u00e9" << "ce"
                                                << QStringList{"CAF\u00c9"};
    // Shown as the UTF-16 it is read in, and marked on its characters.
    QTest::newRow("any encoding: utf-16 without mark") << Utf16("say hi", false, false) << "hi" << "e"
                                                        << QStringList{"hi"};
    QTest::newRow("any encoding: regex over 1252") << std::string("caf\xE9 x") << "caf." << "re"
                                                    << QStringList{"caf\u00e9"};
    // The mark lies on the shown text, from which the markup is gone.
    QTest::newRow("rich text") << std::string("{\\rtf1 Hello World}") << "world" << "c"
                               << QStringList{"World"};
}

void tst_Matcher::viewerMarks()
{
    QFETCH(std::string, bytes);
    QFETCH(QString, find);
    QFETCH(QString, flags);
    QFETCH(QStringList, marked);
    const Matcher matcher(find.toStdString(), Opts(flags));
    // Checked first, so that a pattern that fails to compile is reported as such and not as
    // missing marks.
    QVERIFY(matcher.IsValid());
    QCOMPARE(MarkedTexts(bytes, matcher), marked);
}

void tst_Matcher::containsAgreesWithMarks_data()
{
    // A row added for the viewer is thus run against Contains too, unless the skip in the test
    // applies to it.
    viewerMarks_data();
}

void tst_Matcher::containsAgreesWithMarks()
{
    // The content test lists a plain file exactly when the viewer marks
    // something in it.
    QFETCH(std::string, bytes);
    QFETCH(QString, find);
    QFETCH(QString, flags);
    QFETCH(QStringList, marked);
    // Rich text, and UTF-16 with a mark but without "e", are decoded for showing, while Contains
    // is given the raw bytes. The row "utf-16 without mark" still runs: it carries "e" and has no
    // mark at its start.
    if (bytes.rfind("{\\rtf", 0) == 0 || ((bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0)
                                          && !flags.contains(QLatin1Char('e')))) {
        QSKIP("shown text that is not the file's bytes");
    }
    const Matcher matcher(find.toStdString(), Opts(flags));
    // Only whether something was found is compared, not where. A CutShort outcome counts as not
    // found here.
    QCOMPARE(matcher.Contains(bytes) == MatchOutcome::Match, !marked.isEmpty());
}

// The offset counts in the pattern as typed: an open group or class is reported at its end (3 for
// "a(b", 4 for "x[ab"), a repeat with nothing before it at 0. Asking for whole words must not
// shift it.
void tst_Matcher::invalidPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("offset");
    QTest::newRow("open group") << "a(b" << "r" << 3;
    QTest::newRow("open group, whole word") << "a(b" << "rw" << 3;
    QTest::newRow("bad repeat") << "*a" << "r" << 0;
    QTest::newRow("open class") << "x[ab" << "rc" << 4;
}

void tst_Matcher::invalidPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    QFETCH(int, offset);
    const Matcher matcher(pattern.toStdString(), Opts(flags));
    QVERIFY(!matcher.IsValid());
    QVERIFY(!matcher.ErrorMessage().empty());
    QCOMPARE(int(matcher.ErrorOffset()), offset);
    // The text holds the rows' patterns letter for letter, so NoMatch shows that a broken pattern
    // is not quietly searched for as a literal.
    QCOMPARE(matcher.Contains("a(b x[ab *a"), MatchOutcome::NoMatch);
    // The same text as a literal is fine.
    QVERIFY(Matcher(pattern.toStdString(), Opts(flags.remove(QLatin1Char('r')))).IsValid());
}

void tst_Matcher::runawayPatternIsCutShort()
{
    // "(a|aa)+" can split a run of "a" in a number of ways that grows exponentially with its
    // length, and the closing "!" makes "$" fail for every one of them. The outcome must be
    // CutShort, not NoMatch, since the search was given up and not finished.
    const std::string line = std::string(20000, 'a') + "!";
    const Matcher runaway("(a|aa)+$", Opts("r"));
    QVERIFY(runaway.IsValid());
    QCOMPARE(runaway.Contains(line), MatchOutcome::CutShort);
    std::vector<Text::ByteRange> found;
    QCOMPARE(runaway.FindAll(line, found), MatchOutcome::CutShort);
    QVERIFY(found.empty());
    // A tame pattern over the same line is judged.
    QCOMPARE(Matcher("a+!$", Opts("r")).Contains(line), MatchOutcome::Match);
}

void tst_Matcher::strayBytesInFindText()
{
    // A find text that is not UTF-8 folds its ASCII letters only.
    const Matcher folded("\xFF" "ab", Opts("c"));
    QVERIFY(folded.IsValid());
    // FF is compared as it is, while "ab" folds to "AB"; the next line shows that another stray
    // byte won't do in its place.
    QCOMPARE(folded.Contains("x\xFF" "AB"), MatchOutcome::Match);
    QCOMPARE(folded.Contains("x\xFE" "AB"), MatchOutcome::NoMatch);
    const Matcher latin("caf\xE9", Opts("cw"));
    QCOMPARE(latin.Contains("au CAF\xE9 noir"), MatchOutcome::Match);
    // C9 and E9 are the two cases of one letter in code page 1252, but without "e" they are just
    // different bytes.
    QCOMPARE(latin.Contains("au CAF\xC9 noir"), MatchOutcome::NoMatch);
    QCOMPARE(latin.Contains("au xCAF\xE9 noir"), MatchOutcome::NoMatch);
}

void tst_Matcher::emptyFindTextMatchesNothing()
{
    // The last set includes "r": an empty pattern compiles and would match at every position, yet
    // it must find nothing as well.
    for (const QString &flags : {QString(), QStringLiteral("c"), QStringLiteral("rwce")}) {
        const Matcher m("", Opts(flags));
        QVERIFY(m.IsEmpty());
        QCOMPARE(m.Contains("anything"), MatchOutcome::NoMatch);
    }
}

// The literal is a text that every match must contain, or empty when none can be named. A literal
// that some match lacks would be worse than none.
void tst_Matcher::requiredLiteral_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain") << "hello" << "r" << "hello";
    QTest::newRow("longest piece") << "ab\\d+cdef" << "r" << "cdef";
    // "u" may be missing, so the pieces are "colo" and "r", and the longer one is kept.
    QTest::newRow("optional char dropped") << "colou?r" << "r" << "colo";
    // At least one "z" is needed, but more may follow, so the piece ends after it: "xyzzw" holds
    // "xyz" but not "xyzw".
    QTest::newRow("plus keeps its char") << "xyz+w" << "r" << "xyz";
    QTest::newRow("groups skipped") << "(a|b)cd(e)?" << "r" << "cd";
    QTest::newRow("top alternation: none") << "abc|def" << "r" << "";
    QTest::newRow("inline options: none") << "(?i)abc" << "r" << "";
    QTest::newRow("escaped punctuation") << "a\\.b" << "r" << "a.b";
    // The kelvin sign folds to "k" and the long s to "s", so a match need not hold those letters
    // in ASCII. "K" therefore splits the text into "fool " and "it".
    QTest::newRow("folded: lower case, no k or s") << "Fool Kit" << "rc" << "fool ";
    QTest::newRow("class skipped") << "[xyz]+main" << "r" << "main";
}

void tst_Matcher::requiredLiteral()
{
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    QFETCH(QString, literal);
    const Matcher m(pattern.toStdString(), Opts(flags));
    QVERIFY(m.IsValid());
    QCOMPARE(QString::fromStdString(m.RequiredLiteral()), literal);
}

void tst_Matcher::sharedAcrossThreads()
{
    // One matcher, many threads: each keeps its own match data.
    const Matcher m("n[e]+dle", Opts("rc"));
    std::string hay(200000, 'x');
    // Six characters replace six, so the size stays 200000 and the match starts at 150000. The
    // first 100000 characters hold none, which gives the threads both outcomes to check.
    hay.replace(150000, 6, "NEEDLE");
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Failures are counted and compared after the joins, because a failing QCOMPARE in here
        // would only return from the lambda. The locals are captured by reference, so each thread
        // must be joined before the function ends.
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                std::vector<Text::ByteRange> found;
                if (m.FindAll(hay, found) != MatchOutcome::Match || found.size() != 1
                    || found[0].Start != 150000 || m.Contains(std::string_view(hay).substr(0, 100000))
                                                       != MatchOutcome::NoMatch) {
                    ++wrong;
                }
            }
        });
    }
    for (std::thread &t : threads) {
        t.join();
    }
    QCOMPARE(wrong.load(), 0);
}

void tst_Matcher::foldsToAsciiInEveryForm_data()
{
    // Characters whose simple folding is an ASCII letter (or, for the
    // ANGSTROM SIGN, a letter of its own), in text long enough to look like
    // what it is in each encoding.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("found");
    const QString sun = QStringLiteral("every morning the \u017fun rises over the hills");
    const QString king = QStringLiteral("long live the \u212aing of the castle");
    const QString angstrom = QStringLiteral("one \u212bngstr\u00f6m is a tenth of a nanometre");
    QTest::newRow("long s") << sun << "SUN" << "c" << true;
    QTest::newRow("long s, any encoding") << sun << "sun" << "ce" << true;
    QTest::newRow("long s, whole word, any encoding") << sun << "Sun" << "cwe" << true;
    QTest::newRow("long s, match case") << sun << "sun" << "e" << false;
    QTest::newRow("kelvin sign") << king << "king" << "c" << true;
    QTest::newRow("kelvin sign, any encoding") << king << "KING" << "ce" << true;
    // U+212B and U+00C5 are different characters that both fold to U+00E5, so they meet only when
    // case is folded; the match case row below expects no match.
    QTest::newRow("angstrom sign") << angstrom << "\u00c5ngstr\u00f6m" << "c" << true;
    QTest::newRow("angstrom sign, any encoding") << angstrom << "\u00e5ngstr\u00d6m" << "ce" << true;
    QTest::newRow("angstrom sign, match case") << angstrom << "\u00c5ngstr\u00f6m" << "e" << false;
}

void tst_Matcher::foldsToAsciiInEveryForm()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, flags);
    QFETCH(bool, found);
    const Matcher matcher(find.toStdString(), Opts(flags));
    QVERIFY(matcher.IsValid());
    const MatchOutcome expected = found ? MatchOutcome::Match : MatchOutcome::NoMatch;
    QCOMPARE(matcher.Contains(text.toStdString()), expected);
    // Without "e" only the UTF-8 form is tried; with it, the same text must give the same outcome
    // in both byte orders, with and without a mark.
    if (!flags.contains(QLatin1Char('e'))) {
        return;
    }
    for (const bool bigEndian : {false, true}) {
        for (const bool bom : {false, true}) {
            QCOMPARE(matcher.Contains(Utf16(text, bigEndian, bom)), expected);
        }
    }
}

void tst_Matcher::wholeWordInOtherEncodings_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("found");
    // UTF-16 without a byte-order mark: the character before a match is two
    // bytes in the file's own order.
    for (const bool bigEndian : {true, false}) {
        const std::string order = bigEndian ? "utf-16be" : "utf-16le";
        // In little endian "xfoo" starts 78 00 66 00, so the byte just before the match is 00 and
        // says nothing of the "x"; both bytes have to be read.
        QTest::newRow((order + ", inside a word").c_str())
            << Utf16(QStringLiteral("the values xfoo and yfoo are kept here"), bigEndian, false) << "foo" << "we"
            << false;
        // The other side, where big endian is the harder one: after "foo" comes 00 78, and the
        // first byte alone would hide the "x".
        QTest::newRow((order + ", word before another").c_str())
            << Utf16(QStringLiteral("the values foox and fooy are kept here"), bigEndian, false) << "foo" << "we"
            << false;
        // Guards the rows around it: they expect no match, and would also pass if the text were
        // not recognised as UTF-16 at all.
        QTest::newRow((order + ", a word").c_str())
            << Utf16(QStringLiteral("the values x foo y are kept here"), bigEndian, false) << "foo" << "we"
            << true;
        QTest::newRow((order + ", inside a word, folded").c_str())
            << Utf16(QStringLiteral("the values xFOO and yFOO are kept here"), bigEndian, false) << "foo"
            << "cwe" << false;
    }
    // Code page 1252: its letters beyond Latin-1 are letters too.
    const std::pair<const char *, char> letters[] = {
        {"S caron", '\x8A'}, {"s caron", '\x9A'}, {"OE", '\x8C'}, {"oe", '\x9C'},
        {"Z caron", '\x8E'}, {"z caron", '\x9E'}, {"Y diaeresis", '\x9F'}, {"f hook", '\x83'},
    };
    for (const auto &[name, letter] : letters) {
        // For "S caron" the bytes are "caf", E9, 8A: the match is followed by a letter, so it is
        // no whole word.
        QTest::newRow((std::string("code page 1252, followed by ") + name).c_str())
            << std::string("un caf\xE9") + letter + " noir" << "caf\u00e9" << "we" << false;
        QTest::newRow((std::string("code page 1252, after ") + name).c_str())
            << std::string("un ") + letter + "caf\xE9 noir" << "caf\u00e9" << "we" << false;
    }
    QTest::newRow("code page 1252, followed by S caron, folded")
        << std::string("un CAF\xC9\x8A noir") << "caf\u00e9" << "cwe" << false;
    QTest::newRow("code page 1252, a word") << std::string("un caf\xE9, noir") << "caf\u00e9" << "we" << true;
    // 80 is the euro sign, in the same range as the letters above, so bytes from 80 to 9F can't
    // all be taken for letters.
    QTest::newRow("code page 1252, before a sign") << std::string("un caf\xE9\x80 noir") << "caf\u00e9" << "we"
                                                   << true;
}

void tst_Matcher::wholeWordInOtherEncodings()
{
    QFETCH(std::string, bytes);
    QFETCH(QString, find);
    QFETCH(QString, flags);
    QFETCH(bool, found);
    const Matcher matcher(find.toStdString(), Opts(flags));
    QVERIFY(matcher.IsValid());
    QCOMPARE(matcher.Contains(bytes), found ? MatchOutcome::Match : MatchOutcome::NoMatch);
    // The marks go through FindAll, which must apply the same word limits as Contains.
    std::vector<Text::ByteRange> marks;
    matcher.FindAll(bytes, marks);
    QCOMPARE(marks.empty(), !found);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(tst_Matcher)
#include "tst_Matcher.moc"
