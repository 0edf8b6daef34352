// The rows of the matching-lines pane: which lines, with which context,
// shown and marked as the viewer shows and marks them.
#include "DocumentFiles.h"
#include "TempTree.h"

#include "search/DocumentReader.h"
#include "search/MatchListLines.h"
#include "text/Matcher.h"
#include "text/ViewedContent.h"

#include <QtTest>

#include <string>

// QFETCH takes its values out of QVariants, so std::string has to be a known metatype before a
// data table can have a column of it. The sample bytes stay in std::string because they hold zero
// bytes and text that is not valid UTF-8, which must reach the code under test unchanged.
Q_DECLARE_METATYPE(std::string)

namespace {

// The macro must expand to a string literal, as it is joined to the path at compile time. Only
// documentIsShownInItsText() runs with this helper.
const std::string kHelper = TRAVILO_BINARY_DIR "/travilo-extract";

// "N|text with [marks]" per row, rows joined by "\n"; a "…" row is "|…".
QString Render(const MatchListLines::Rows &rows)
{
    QStringList out;
    for (const Text::ShownMatchLine &row : rows) {
        QString text = row.Text;
        // Marks holds start and end offsets in pairs. They are worked through from the last pair
        // back, and the end before the start, so that an inserted bracket never shifts an offset
        // still to be used: for "beta search gamma" with marks 5 and 11, "]" goes in at 11, then
        // "[" at 5.
        for (std::size_t k = row.Marks.size(); k >= 2; k -= 2) {
            text.insert(row.Marks[k - 1], QLatin1Char(']'));
            text.insert(row.Marks[k - 2], QLatin1Char('['));
        }
        // A number of 0 stands for a row that is no line of the text, such as the "…" of a gap,
        // and leaves the part before the bar empty.
        out.append((row.Number > 0 ? QString::number(row.Number) : QString()) + QLatin1Char('|') + text);
    }
    return out.join(QLatin1Char('\n'));
}

// Gathers the batches handed to the callback into one list, in the order they come, so the tests
// do not depend on how the rows are split up. It passes no stop check and drops the result;
// stopsWhenAsked() calls MatchListLines::Build itself for that.
MatchListLines::Rows Build(const std::string &bytes, const std::string &find, int context,
                           Text::MatchOptions options = {})
{
    const Text::Matcher matcher(find, options);
    MatchListLines::Rows rows;
    MatchListLines::Build(bytes, matcher, context, {}, [&](MatchListLines::Rows &&batch) {
        rows.insert(rows.end(), batch.begin(), batch.end());
    });
    return rows;
}

std::string Utf16Le(const QString &text)
{
    // The byte-order mark FF FE comes first, then each unit with its low byte ahead: U+00E9
    // becomes E9 00.
    std::string bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.push_back(char(c.unicode() & 0xFF));
        bytes.push_back(char(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

// The expected rows are compared as text by way of Render(), while the viewer's own marks serve as
// the measure in occurrencesAreTheViewers(). The class has no fields, so each test builds its own
// input and none relies on another having run.
class tst_MatchListLines : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void occurrencesAreTheViewers_data();
    void occurrencesAreTheViewers();
    void longLineIsCutAroundItsOccurrence();
    void listEndsAfterTheMostMatchingLines();
    void documentIsShownInItsText();
    void stopsWhenAsked();
};

void tst_MatchListLines::rows_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("matchCaseOff");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ascii with context")
        << std::string("alpha\nbeta search gamma\ndelta\n") << "search" << 2 << false
        << "1|alpha\n2|beta [search] gamma\n3|delta";
    QTest::newRow("no context") << std::string("alpha\nbeta search gamma\ndelta\n") << "search" << 0 << false
                                << "2|beta [search] gamma";
    QTest::newRow("two on a line") << std::string("search and search\n") << "search" << 2 << false
                                   << "1|[search] and [search]";
    // The literals are split after \xA9 because a hex escape takes in every hex digit that
    // follows, and the "a" of "ance" is one.
    QTest::newRow("utf-8 accents") << std::string("caf\xC3\xA9 s\xC3\xA9" "ance \xC3\xA9t\xC3\xA9\n") << "s\xC3\xA9" "ance"
                                   << 0 << false << QString::fromUtf8("1|café [séance] été");
    QTest::newRow("utf-16") << Utf16Le(QStringLiteral("one\r\ntwo s\u00E9ance\r\nthree\r\n"))
                            << QString::fromUtf8("s\xC3\xA9" "ance") << 1 << false
                            << QString::fromUtf8("1|one\n2|two [séance]\n3|three");
    QTest::newRow("cp1252") << std::string("caf\xE9 search\n") << "search" << 0 << false
                            << QString::fromUtf8("1|café [search]");
    QTest::newRow("binary: the printable stretch")
        << std::string("\x01\x02\x00\x03head\nab\x01the search here\x02\x00tail", 33) << "search" << 2 << false
        << "2|the [search] here";
    QTest::newRow("binary: a byte-order mark inside is a character")
        << std::string("\x00\n\x01\xEF\xBB\xBF" "cd search\n", 17) << "search" << 0 << false
        << QString::fromUtf8("2|\xEF\xBB\xBF" "cd [search]");
    QTest::newRow("CR LF and lone CR lines")
        << std::string("one\r\ntwo search\rthree\rfour\r\n") << "search" << 1 << false
        << "1|one\n2|two [search]\n3|three";
    QTest::newRow("first and last byte") << std::string("search\nx\ny\nz\nsearch") << "search" << 0 << false
                                         << "1|[search]\n|\u2026\n5|[search]";
    QTest::newRow("context overlapping between hits")
        << std::string("1\n2\nsearch\n4\n5\nsearch\n7\n8\n9\n") << "search" << 2 << false
        << "1|1\n2|2\n3|[search]\n4|4\n5|5\n6|[search]\n7|7\n8|8";
    QTest::newRow("a gap between stretches")
        << std::string("1\nsearch\n3\n4\n5\n6\nsearch\n8\n") << "search" << 1 << false
        << "1|1\n2|[search]\n3|3\n|\u2026\n6|6\n7|[search]\n8|8";
    // Stretches 1 to 2 and 3 to 4 touch with no line left out between them, so a "…" row would be
    // wrong.
    QTest::newRow("adjacent stretches need no gap")
        << std::string("search\n2\n3\nsearch\n") << "search" << 1 << false
        << "1|[search]\n2|2\n3|3\n4|[search]";
    QTest::newRow("match options") << std::string("a SEARCH b\n") << "search" << 0 << true << "1|a [SEARCH] b";
    QTest::newRow("control bytes as the viewer's symbols") << std::string("a\x07search\n") << "search" << 0
                                                          << false << QString::fromUtf8("1|a\u2407[search]");
    QTest::newRow("rich text in its text")
        << std::string("{\\rtf1\\ansi {\\b bold} search here\\par next\\par}") << "search" << 1 << false
        << "1|bold [search] here\n2|next";
    QTest::newRow("nothing") << std::string("hay\n") << "search" << 2 << false << "";
}

void tst_MatchListLines::rows()
{
    QFETCH(std::string, bytes);
    QFETCH(QString, find);
    QFETCH(int, context);
    QFETCH(bool, matchCaseOff);
    QFETCH(QString, expected);
    Text::MatchOptions options;
    options.MatchCase = !matchCaseOff;
    QCOMPARE(Render(Build(bytes, find.toStdString(), context, options)), expected);
}

// The samples mix line ends, encodings and zero bytes, the places where offsets counted by the
// list and by the viewer could drift apart.
void tst_MatchListLines::occurrencesAreTheViewers_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("find");
    QTest::newRow("plain") << std::string("x ab ab\nno\nab\r\nab\rab") << "ab";
    QTest::newRow("utf-16") << Utf16Le(QStringLiteral("ab\r\nxx ab ab\r\n")) << "ab";
    QTest::newRow("cp1252 and utf-8 mixed") << std::string("\xE9 ab \xC3\xA9 ab\nab\n") << "ab";
    QTest::newRow("binary") << std::string("ab\0ab\x01\x02 ab\nab", 14) << "ab";
}

// Row by row, the occurrence a row opens the viewer at is the viewer's
// mark of the same text, and every occurrence is reachable.
void tst_MatchListLines::occurrencesAreTheViewers()
{
    QFETCH(std::string, bytes);
    QFETCH(QString, find);
    const Text::Matcher matcher(find.toStdString());
    Text::ViewedContent viewed;
    QVERIFY(Text::BuildViewedContent(bytes, matcher, {}, viewed));
    const MatchListLines::Rows rows = Build(bytes, find.toStdString(), 1);
    // Counts the occurrences over all matching rows, and so is also the index into the viewer's
    // Starts. In "x ab ab\nno\nab…" the first matching row covers occurrences 0 and 1, and the
    // next one must open at 2.
    std::size_t marks = 0;
    int lastOccurrence = -1;
    for (const Text::ShownMatchLine &row : rows) {
        if (!row.Matching) {
            continue;
        }
        QVERIFY(row.Occurrence > lastOccurrence);
        lastOccurrence = row.Occurrence;
        for (std::size_t k = 0; k < row.Marks.size(); k += 2, ++marks) {
            const int start = viewed.Starts.at(marks);
            // An empty Ends means that all occurrences share the one Length.
            const int end = viewed.Ends.empty() ? start + viewed.Length : viewed.Ends.at(marks);
            QCOMPARE(row.Text.mid(row.Marks[k], row.Marks[k + 1] - row.Marks[k]),
                     viewed.Content.Text.mid(start, end - start));
            if (k == 0) {
                QCOMPARE(std::size_t(row.Occurrence), marks);
            }
        }
    }
    // Equal totals show that no occurrence of the viewer's is missing from the rows.
    QCOMPARE(marks, viewed.Starts.size());
}

void tst_MatchListLines::longLineIsCutAroundItsOccurrence()
{
    const std::string line = std::string(5000, 'x') + "search" + std::string(5000, 'y');
    const MatchListLines::Rows rows = Build("before\n" + line + "\nafter\n", "search", 1);
    QCOMPARE(rows.size(), std::size_t(3));
    const Text::ShownMatchLine &row = rows[1];
    QCOMPARE(row.Number, int64_t(2));
    QVERIFY(row.Text.startsWith(QChar(u'\u2026')));
    QVERIFY(row.Text.endsWith(QChar(u'\u2026')));
    // The 2 allows for the "…" at either end, on top of the bytes kept from the line. The line is
    // plain ASCII, so bytes and characters count alike here.
    QVERIFY(row.Text.size() <= int(MatchListLines::kRowBytes) + 2);
    QCOMPARE(row.Marks.size(), std::size_t(2));
    QCOMPARE(row.Text.mid(row.Marks[0], row.Marks[1] - row.Marks[0]), QStringLiteral("search"));
    // The leading "…" takes position 0, then kLeadBytes characters of the line come before the
    // occurrence.
    QCOMPARE(row.Marks[0], 1 + int(MatchListLines::kLeadBytes));
    // A cut never splits a character.
    const std::string accents = "\xC3\xA9" + std::string(3000, 'a') + "search";
    const MatchListLines::Rows cut = Build(std::string(3001, '\xC3') + accents, "search", 0);
    QCOMPARE(cut.size(), std::size_t(1));
    // U+FFFD is what decoding puts in place of a broken sequence, so it would betray a cut through
    // a character.
    QVERIFY(!cut[0].Text.contains(QChar(0xFFFD)));
}

void tst_MatchListLines::listEndsAfterTheMostMatchingLines()
{
    std::string bytes;
    for (int i = 0; i < MatchListLines::kMaxMatchingLines + 5; ++i) {
        bytes += "search\n";
    }
    const MatchListLines::Rows rows = Build(bytes, "search", 2);
    // Every line matches, so the rows are the allowed matching lines and one closing "…" row
    // numbered 0. The context of 2 must not bring in lines past the limit.
    QCOMPARE(int(rows.size()), MatchListLines::kMaxMatchingLines + 1);
    QCOMPARE(rows.back().Number, int64_t(0));
    QCOMPARE(rows.back().Text, QStringLiteral("\u2026"));
    QCOMPARE(rows[rows.size() - 2].Number, int64_t(MatchListLines::kMaxMatchingLines));
}

void tst_MatchListLines::documentIsShownInItsText()
{
    TempTree tree;
    QVERIFY(tree.IsValid());
    QVERIFY(tree.File("a.docx", DocxBytes("<w:p><w:r><w:t>first paragraph</w:t></w:r></w:p>"
                                          "<w:p><w:r><w:t>the needle is here</w:t></w:r></w:p>")));
    // A second tree keeps the reader's cache apart from the searched file. Both trees are declared
    // before the reader, so they outlive it.
    TempTree cache('U');
    DocumentReader reader(kHelper, cache.Root());
    const Text::Matcher matcher("needle");
    MatchListLines::Rows rows;
    QVERIFY(MatchListLines::BuildForFile(tree.Native("a.docx"), matcher, &reader, 1, {},
                                         [&](MatchListLines::Rows &&batch) {
                                             rows.insert(rows.end(), batch.begin(), batch.end());
                                         }));
    QCOMPARE(Render(rows), QStringLiteral("1|first paragraph\n2|the [needle] is here"));
    // Without the reader the file is its bytes: the zip holds no such text.
    rows.clear();
    QVERIFY(MatchListLines::BuildForFile(tree.Native("a.docx"), matcher, nullptr, 1, {},
                                         [&](MatchListLines::Rows &&batch) {
                                             rows.insert(rows.end(), batch.begin(), batch.end());
                                         }));
    QVERIFY(rows.empty() || !Render(rows).contains(QStringLiteral("first paragraph")));
}

void tst_MatchListLines::stopsWhenAsked()
{
    std::string bytes;
    for (int i = 0; i < 50; ++i) {
        bytes += "search\n";
    }
    const Text::Matcher matcher("search");
    int asked = 0;
    MatchListLines::Rows rows;
    // The check returns true to go on. It says yes nine times and no on the tenth call, so Build
    // must ask at least ten times within these 50 lines and then return false.
    const bool done = MatchListLines::Build(bytes, matcher, 0, [&] { return ++asked < 10; },
                                            [&](MatchListLines::Rows &&batch) {
                                                rows.insert(rows.end(), batch.begin(), batch.end());
                                            });
    QVERIFY(!done);
    // With no context and every line a hit, a full run would give 50 rows; fewer show that the
    // work was cut short.
    QVERIFY(rows.size() < 50);
}

// The guiless main sets up no GUI application, so the tests run without a display. The .moc file
// is included below because a class with Q_OBJECT is defined in this source file itself.
QTEST_GUILESS_MAIN(tst_MatchListLines)
#include "tst_MatchListLines.moc"
