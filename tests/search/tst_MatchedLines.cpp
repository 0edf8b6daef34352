/*
 * Checks how matches in a block of bytes become numbered output lines, how such a line is made fit
 * to print, and how a progress line is fitted to a terminal's width. The tests run in memory: byte
 * strings go in, and the resulting lines, counts and texts are compared with table rows. Several
 * blocks can be searched in turn, with the caller carrying the line list, the match count and the
 * next line number from one call to the next.
 */
#include "search/FindProgress.h"
#include "search/MatchedLines.h"
#include "text/Matcher.h"

#include <QtTest>

#include <string>

// Lets std::string be a test column, so rows can hold raw bytes, NUL and invalid UTF-8 included,
// without passing through QString.
Q_DECLARE_METATYPE(std::string)

class tst_MatchedLines : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: lines_data fills the table, then lines runs once per row.
    // Renaming only one of a pair leaves the QFETCH calls without data.
    void lines_data();
    void lines();
    void windowsContinueTheCount();
    void shownLine_data();
    void shownLine();
    void progressLine_data();
    void progressLine();
};

void tst_MatchedLines::lines_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QString>("expected");   // "N:TEXT" lines joined by "|", then "#count"

    QTest::newRow("one line") << std::string("a needle b\n") << "needle" << false << "1:a needle b#1";
    QTest::newRow("no line end at the end") << std::string("x\nneedle") << "needle" << false << "2:needle#1";
    QTest::newRow("a line once for two matches") << std::string("needle needle\n") << "needle" << false
                                                 << "1:needle needle#2";
    QTest::newRow("lines apart") << std::string("needle\nno\n\nneedle\n") << "needle" << false
                                 << "1:needle|4:needle#2";
    QTest::newRow("CR LF") << std::string("a\r\nneedle\r\n") << "needle" << false << "2:needle#1";
    QTest::newRow("a match across a line end") << std::string("one\ntwo\nthree\n") << "one\\ntwo" << true
                                               << "1:one|2:two#1";
    QTest::newRow("a match ending at its line end") << std::string("one\ntwo\n") << "one\\n" << true << "1:one#1";
    QTest::newRow("first line after a byte-order mark") << std::string("\xef\xbb\xbfneedle\n") << "needle"
                                                       << false << "1:needle#1";
    QTest::newRow("nothing") << std::string("hay\n") << "needle" << false << "#0";
}

void tst_MatchedLines::lines()
{
    QFETCH(std::string, bytes);
    QFETCH(QString, find);
    QFETCH(bool, regex);
    QFETCH(QString, expected);
    Text::MatchOptions options;
    options.RegularExpression = regex;
    const Text::Matcher matcher(find.toStdString(), options);
    const MatchedLines matched(matcher, nullptr);
    std::vector<FindOutput::Line> lines;
    int64_t count = 0;
    const MatchedLines::Outcome outcome = matched.OfBytes(bytes, false, 1, true, lines, count);
    QString got;
    for (const FindOutput::Line &line : lines) {
        got += (got.isEmpty() ? "" : "|") + QString::number(line.number) + ":" + QString::fromStdString(line.text);
    }
    got += "#" + QString::number(count);
    QCOMPARE(got, expected);
    // The outcome needs no column because it follows from the count: only the #0 row expects None.
    QCOMPARE(outcome, count > 0 ? MatchedLines::Outcome::Found : MatchedLines::Outcome::None);
}

void tst_MatchedLines::windowsContinueTheCount()
{
    const Text::Matcher matcher("needle");
    const MatchedLines matched(matcher, nullptr);
    std::vector<FindOutput::Line> lines;
    int64_t count = 0;
    int64_t next = 0;
    matched.OfBytes("a\nb\nneedle\n", false, 1, true, lines, count, &next);
    QCOMPARE(next, int64_t(4));
    matched.OfBytes("x\nneedle\n", false, next, true, lines, count, &next);
    QCOMPARE(lines.size(), std::size_t(2));
    QCOMPARE(lines[0].number, int64_t(3));
    QCOMPARE(lines[1].number, int64_t(5));
    QCOMPARE(count, int64_t(2));
    QCOMPARE(next, int64_t(6));
}

void tst_MatchedLines::shownLine_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<std::string>("shown");
    QTest::newRow("plain") << std::string("plain text\twith a tab") << std::string("plain text\twith a tab");
    QTest::newRow("utf-8") << std::string("caf\xc3\xa9") << std::string("caf\xc3\xa9");
    QTest::newRow("stray byte as 1252") << std::string("caf\xe9") << std::string("caf\xc3\xa9");
    // The explicit length 3 keeps the bytes after the NUL. The expected literal is split because
    // "b" is a hex digit and would otherwise be read as part of the \x80 escape.
    QTest::newRow("NUL") << std::string("a\0b", 3) << std::string("a\xe2\x90\x80" "b");
    // Controls appear as Unicode control pictures, U+2400 plus the byte: 0x1b becomes U+241B. The
    // tab above stays as it is, and DEL below has its own picture, U+2421.
    QTest::newRow("escape sequence") << std::string("\x1b[2J") << std::string("\xe2\x90\x9b[2J");
    QTest::newRow("lone CR") << std::string("a\rb") << std::string("a\xe2\x90\x8d" "b");
    QTest::newRow("DEL") << std::string("a\x7f") << std::string("a\xe2\x90\xa1");
    QTest::newRow("C1 control") << std::string("a\xc2\x9b" "1m") << std::string("a\\u009b1m");
}

void tst_MatchedLines::shownLine()
{
    QFETCH(std::string, bytes);
    QFETCH(std::string, shown);
    QCOMPARE(MatchedLines::ShownLine(bytes), shown);
}

void tst_MatchedLines::progressLine_data()
{
    QTest::addColumn<std::string>("folder");
    QTest::addColumn<int>("columns");
    QTest::addColumn<std::string>("line");
    QTest::newRow("fits") << std::string("/home/me") << 80 << std::string("Searching /home/me  3 files found");
    // The whole line would take 49 columns. Keeping the folder's last 13 characters gives 10 + 1 +
    // 13 + 15 = 39, one less than the width; the ellipsis is three bytes but one column.
    QTest::newRow("start gives way") << std::string("/a/very/long/folder/name") << 40
                                     << std::string("Searching \xe2\x80\xa6" "g/folder/name  3 files found");
    QTest::newRow("controls and stray bytes") << std::string("/x\n\x1b\xff") << 80
                                              << std::string("Searching /x???  3 files found");
    // The fixed words alone take 25 columns, so even an empty folder would not fit in 20 and only
    // the count remains.
    QTest::newRow("too narrow for a folder") << std::string("/home") << 20 << std::string("3 files found");
}

void tst_MatchedLines::progressLine()
{
    QFETCH(std::string, folder);
    QFETCH(int, columns);
    QFETCH(std::string, line);
    const std::string got = FindProgress::LineFor(folder, 3, columns);
    QCOMPARE(got, line);
    // Never the terminal's full width: it would wrap.
    QVERIFY(QString::fromStdString(got).size() < columns);
}

// The guiless main creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_MatchedLines)
#include "tst_MatchedLines.moc"
