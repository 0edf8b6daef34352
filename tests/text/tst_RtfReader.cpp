/*
 * Feeds short RTF byte strings to ReadRtf and checks what arrives in a QTextDocument, or in the
 * plain RichText form with its text, runs and formats. The table tests pair a _data slot, which
 * lists inputs and expected results, with a slot that reads one row and compares. The format tests
 * look up a letter in the parsed text and ask for the format at its position. The remaining tests
 * cover damaged input, stopping through a callback and thousands of randomly edited documents.
 * Documents are local to each test, so the tests do not depend on each other's order.
 */
#include "text/Cp1252.h"
#include "text/RtfReader.h"

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <string>
#include <vector>

using Text::ReadRtf;

namespace {

// toPlainText() writes paragraph and line separators alike as \n and a no-break space as a plain
// blank, so rows checked through this helper cannot tell \par from \line.
QString textOf(const std::string &rtf)
{
    QTextDocument doc;
    ReadRtf(rtf, doc);
    return doc.toPlainText();
}

// Format of the character at a document position.
QTextCharFormat formatAt(QTextDocument &doc, int pos)
{
    QTextCursor c(&doc);
    c.setPosition(pos);
    // charFormat() reports the character before the cursor's position, so the cursor has to end at
    // pos + 1. Left at pos, it would describe the preceding character, except at the start of a
    // block.
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

// Finds the first match, minding case, so the tests pick letters that occur once: "n" and "N" in
// "n BIUSXYZPN2" stay apart. A missing text gives -1, which is no valid position for formatAt.
int indexIn(const QTextDocument &doc, const QString &what)
{
    return int(doc.toPlainText().indexOf(what));
}

} // namespace

// Qt Test runs a slot named like a test plus _data first, then the test once per row. The column
// names and types added there must match the QFETCH lines of the test.
class tst_RtfReader : public QObject
{
    Q_OBJECT

private slots:
    void detectsRichText_data();
    void detectsRichText();
    void text_data();
    void text();
    void characterFormats();
    void groupsRestoreFormat();
    void colourTable();
    void fontTableGivesFamilyAndCodePage();
    void cp1252Table();
    void hostileInputEnds_data();
    void hostileInputEnds();
    void appendsToDocumentEnd();
    void runsShareFormats();
    void stopsWhenAsked();
    void fuzz();
};

// The marker must be the first five bytes, in lower case. A blank ahead of it or a missing f is
// enough for a no, while a version digit is not required.
void tst_RtfReader::detectsRichText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("rich");
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi x}") << true;
    QTest::newRow("bare header") << QByteArray("{\\rtf") << true;
    QTest::newRow("leading blank") << QByteArray(" {\\rtf1 x}") << false;
    QTest::newRow("upper case") << QByteArray("{\\RTF1 x}") << false;
    QTest::newRow("short") << QByteArray("{\\rt") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("plain") << QByteArray("hello") << false;
}

void tst_RtfReader::detectsRichText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, rich);
    QCOMPARE(Text::IsRichText(std::string_view(bytes.constData(), size_t(bytes.size()))), rich);
}

void tst_RtfReader::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain words")
        << QByteArray("{\\rtf1\\ansi\\deff0 Hello world}") << QStringLiteral("Hello world");
    // Raw line ends in the file are layout and add nothing. Only the two \par words break the
    // text, so three pieces come out and no empty lines.
    QTest::newRow("par and line ends in the file")
        << QByteArray("{\\rtf1 one\\par\r\ntwo\r\n\\par three}") << QStringLiteral("one\ntwo\nthree");
    QTest::newRow("backslash before line end is par")
        << QByteArray("{\\rtf1 a\\\nb}") << QStringLiteral("a\nb");
    QTest::newRow("line break") << QByteArray("{\\rtf1 a\\line b}")
                                << QStringLiteral("a\nb");  // line separator shows as \n
    QTest::newRow("tab") << QByteArray("{\\rtf1 a\\tab b}") << QStringLiteral("a\tb");
    QTest::newRow("escaped braces and backslash")
        << QByteArray("{\\rtf1 \\{x\\}\\\\}") << QStringLiteral("{x}\\");
    QTest::newRow("hex byte cp1252") << QByteArray("{\\rtf1\\ansi caf\\'e9}")
                                     << QStringLiteral("caf\u00e9");
    QTest::newRow("hex byte cp1252 high range")
        << QByteArray("{\\rtf1\\ansi \\'80\\'93q\\'94}") << QStringLiteral("\u20ac\u201cq\u201d");
    QTest::newRow("hex byte cp1251")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'e9}") << QStringLiteral("\u0439");
    QTest::newRow("upper case hex") << QByteArray("{\\rtf1 \\'E9}") << QStringLiteral("\u00e9");
    QTest::newRow("raw 8-bit byte") << QByteArray("{\\rtf1 caf\xe9}") << QStringLiteral("caf\u00e9");
    QTest::newRow("unicode skips one by default")
        << QByteArray("{\\rtf1 caf\\u233?s}") << QStringLiteral("caf\u00e9s");
    // The blank only ends the number and is swallowed with it. With no fallback to skip, the s
    // directly follows the accented letter.
    QTest::newRow("unicode uc0 skips nothing")
        << QByteArray("{\\rtf1\\uc0 caf\\u233 s}") << QStringLiteral("caf\u00e9s");
    // A \'xx escape counts as one fallback character, not four bytes: \'e9 and x use up the two
    // skips and y is kept.
    QTest::newRow("unicode uc2 skips two")
        << QByteArray("{\\rtf1\\uc2 \\u233\\'e9xy}") << QStringLiteral("\u00e9y");
    // Three skips are still owed when the group closes. They lapse there, otherwise x and y would
    // be lost.
    QTest::newRow("unicode fallback skip ends at group end")
        << QByteArray("{\\rtf1\\uc3 {\\u233}xy}") << QStringLiteral("\u00e9xy");
    QTest::newRow("negative unicode")
        << QByteArray("{\\rtf1 \\u-3913?}") << QStringLiteral("\uf0b7");
    // The two numbers are 0xD83D and 0xDE00, the halves of U+1F600. The fallback skipped between
    // them must not keep them from joining.
    QTest::newRow("surrogate pair")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("lone surrogate replaced")
        << QByteArray("{\\rtf1 \\u-10179?x}") << QStringLiteral("\ufffdx");
    QTest::newRow("uc scoped to group")
        << QByteArray("{\\rtf1 {\\uc0 a}\\u233?b}") << QStringLiteral("a\u00e9b");
    QTest::newRow("named characters")
        << QByteArray("{\\rtf1 \\lquote x\\rquote \\emdash\\~\\bullet}")
        << QStringLiteral("\u2018x\u2019\u2014 \u2022");  // nbsp shows as a blank
    // None of these groups may leak text, nested groups and picture digits included. \* marks a
    // destination that a reader may drop when it does not know the word after it.
    QTest::newRow("skipped destinations")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
                      "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}"
                      "{\\*\\generator Gen;}{\\header H}{\\footer F}"
                      "{\\*\\unknownthing {nested} text}"
                      "{\\pict\\wmetafile8 0102abcdef}Body}")
        << QStringLiteral("Body");
    // After the delimiting blank, the four bytes }}{{ are data. Only the fifth, a closing brace,
    // ends the picture group; counting the others as braces would upset the nesting and lose bc.
    QTest::newRow("bin data skipped even with braces")
        << QByteArray("{\\rtf1 a{\\pict\\bin4 }}{{}bc}") << QStringLiteral("abc");
    QTest::newRow("field shows its result")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}")
        << QStringLiteral("link");
    QTest::newRow("hidden text")
        << QByteArray("{\\rtf1 a{\\v secret}b\\v c\\v0 d}") << QStringLiteral("abd");
    QTest::newRow("unknown words ignored")
        << QByteArray("{\\rtf1\\viewkind4\\pard\\sa200\\sl276\\slmult1 Hi\\par}")
        << QStringLiteral("Hi\n");
    QTest::newRow("text after outer group ignored")
        << QByteArray("{\\rtf1 in} out") << QStringLiteral("in");
    // Every \cell gives a tab, the last of the row too, and \row gives the line end, hence the tab
    // before \n.
    QTest::newRow("table cells")
        << QByteArray("{\\rtf1 a\\cell b\\cell\\row c}") << QStringLiteral("a\tb\t\nc");
    // The literal is split after \x7f because b is a hex digit and would be taken into the escape.
    // The raw tab is the one control byte here that survives.
    QTest::newRow("control bytes dropped")
        << QByteArray("{\\rtf1 a\x01\x7f" "b\tc}", 14) << QStringLiteral("ab\tc");
    QTest::newRow("cr lf in text is one block")
        << QByteArray("{\\rtf1 a\\par b}") << QStringLiteral("a\nb");
}

void tst_RtfReader::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(textOf(rtf.toStdString()), expected);
}

void tst_RtfReader::characterFormats()
{
    QTextDocument doc;
    // The groups in braces undo their own formatting, while \b, \b0, \fs48 and \plain act on the
    // open outer group and so carry on into the letters after them.
    ReadRtf("{\\rtf1\\ansi\\deff0 n {\\b B}{\\i I}{\\ul U}{\\strike S}\\b X\\b0 Y\\fs48 Z\\plain P"
            "{\\ul\\ulnone N}{\\super 2}}",
            doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("n BIUSXYZPN2"));
    const QTextCharFormat n = formatAt(doc, 0);
    QCOMPARE(n.fontWeight(), int(QFont::Normal));
    QVERIFY(!n.fontItalic());
    QCOMPARE(n.fontPointSize(), 12.0);  // RTF's default \fs24
    QCOMPARE(formatAt(doc, indexIn(doc, "B")).fontWeight(), int(QFont::Bold));
    QVERIFY(formatAt(doc, indexIn(doc, "I")).fontItalic());
    QVERIFY(formatAt(doc, indexIn(doc, "U")).fontUnderline());
    QVERIFY(formatAt(doc, indexIn(doc, "S")).fontStrikeOut());
    QCOMPARE(formatAt(doc, indexIn(doc, "X")).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(doc, indexIn(doc, "Y")).fontWeight(), int(QFont::Normal));
    // \fs counts half points, so \fs48 means 24 points. \plain then puts the size back to 12.
    QCOMPARE(formatAt(doc, indexIn(doc, "Z")).fontPointSize(), 24.0);
    QCOMPARE(formatAt(doc, indexIn(doc, "P")).fontPointSize(), 12.0);
    QVERIFY(!formatAt(doc, indexIn(doc, "N")).fontUnderline());
    QCOMPARE(formatAt(doc, indexIn(doc, "2")).verticalAlignment(),
             QTextCharFormat::AlignSuperScript);
}

void tst_RtfReader::groupsRestoreFormat()
{
    QTextDocument doc;
    // Leaving the inner group must drop italic but keep bold, and leaving the outer one must drop
    // bold. In "bi b n" the letters checked stand at 0, 3 and 5.
    ReadRtf("{\\rtf1 {\\b {\\i bi} b} n}", doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("bi b n"));
    QCOMPARE(formatAt(doc, 0).fontWeight(), int(QFont::Bold));
    QVERIFY(formatAt(doc, 0).fontItalic());
    QCOMPARE(formatAt(doc, 3).fontWeight(), int(QFont::Bold));
    QVERIFY(!formatAt(doc, 3).fontItalic());
    QCOMPARE(formatAt(doc, 5).fontWeight(), int(QFont::Normal));
}

void tst_RtfReader::colourTable()
{
    QTextDocument doc;
    // The semicolon right after \colortbl closes an empty entry 0, the automatic colour, so red is
    // entry 1 and blue entry 2. \highlight2 looks up the same table for the background.
    ReadRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
            "a\\cf1 r\\cf2 b\\cf0 c\\cf99 d\\cf1\\highlight2 h}",
            doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("arbcdh"));
    QVERIFY(!formatAt(doc, 0).hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(formatAt(doc, 1).foreground().color(), QColor(255, 0, 0));
    QCOMPARE(formatAt(doc, 2).foreground().color(), QColor(0, 0, 255));
    QVERIFY(!formatAt(doc, 3).hasProperty(QTextFormat::ForegroundBrush));  // \cf0: automatic
    QVERIFY(!formatAt(doc, 4).hasProperty(QTextFormat::ForegroundBrush));  // no such entry
    QCOMPARE(formatAt(doc, 5).background().color(), QColor(0, 0, 255));
}

void tst_RtfReader::fontTableGivesFamilyAndCodePage()
{
    QTextDocument doc;
    // The same byte \'e9 is read twice under different fonts: charset 0 makes it U+00E9, charset
    // 204 selects Cyrillic and makes it U+0439. The nested \panose group must not end up in the
    // family name.
    ReadRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
            "{\\f1\\fnil\\fcharset204{\\*\\panose 0000}Courier New;}}"
            "\\f0 \\'e9\\f1 \\'e9}",
            doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("\u00e9\u0439"));
    QCOMPARE(formatAt(doc, 0).fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(formatAt(doc, 1).fontFamilies().toStringList(), QStringList{"Courier New"});
}

void tst_RtfReader::cp1252Table()
{
    // Code page 1252 differs from Latin-1 only within 0x80 to 0x9F, so the values sit on both
    // edges of that range. 0x81 has no character assigned and maps to its own number here.
    QCOMPARE(Text::Cp1252ToUnicode(0x41), QChar('A'));
    QCOMPARE(Text::Cp1252ToUnicode(0x80), QChar(0x20AC));
    QCOMPARE(Text::Cp1252ToUnicode(0x81), QChar(0x0081));
    QCOMPARE(Text::Cp1252ToUnicode(0x9F), QChar(0x0178));
    QCOMPARE(Text::Cp1252ToUnicode(0xA0), QChar(0x00A0));
    QCOMPARE(Text::Cp1252ToUnicode(0xFF), QChar(0x00FF));
    QCOMPARE(Text::DecodeCp1252("a\x80z"), QStringLiteral("a\u20acz"));
}

void tst_RtfReader::hostileInputEnds_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 a{\\b b{") << QStringLiteral("ab");
    QTest::newRow("stray closing braces") << QByteArray("{\\rtf1 a}}}}") << QStringLiteral("a");
    QTest::newRow("truncated hex") << QByteArray("{\\rtf1 a\\'") << QStringLiteral("a");
    // The single digit counts as the whole value, 4. Unlike the raw control bytes in text_data, a
    // control character written as an escape is kept.
    QTest::newRow("truncated hex one digit") << QByteArray("{\\rtf1 a\\'4") << QStringLiteral("a\u0004");
    // Only the \' is dropped; the two letters that are not hex digits are read again as ordinary
    // text.
    QTest::newRow("bad hex digits") << QByteArray("{\\rtf1 a\\'zz}") << QStringLiteral("azz");
    QTest::newRow("lone backslash at end") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
    QTest::newRow("truncated unicode") << QByteArray("{\\rtf1 a\\u") << QStringLiteral("a\u0000");
    QTest::newRow("huge numbers clamp")
        << QByteArray("{\\rtf1\\fs999999999999999999999999\\uc99999999999 a\\u99999999999999999999"
                      "\\cf-99999999999999 b}")
        << QStringLiteral("a\ufffd");  // the huge \uc skips everything after
    // The length runs past the end of the input, so the skip has to stop there: everything after
    // the blank is taken as data.
    QTest::newRow("huge bin") << QByteArray("{\\rtf1 a\\bin99999999999999 bcd}") << QStringLiteral("a");
    // A negative length skips nothing; moving back by it would read the same bytes again.
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << QStringLiteral("ab");
    QTest::newRow("very long word")
        << (QByteArray("{\\rtf1 a\\") + QByteArray(100000, 'x') + QByteArray(" b}"))
        << QStringLiteral("ab");
    QTest::newRow("very long number")
        << (QByteArray("{\\rtf1 a\\fs") + QByteArray(100000, '9') + QByteArray(" b}"))
        << QStringLiteral("ab");
    // The y shows that the nesting is still counted correctly after 200000 levels: if closing
    // braces were miscounted, it would fall outside the outer group and be dropped.
    QTest::newRow("deep nesting")
        << (QByteArray("{\\rtf1 ") + QByteArray(200000, '{') + "x" + QByteArray(200000, '}')
            + "y}")
        << QStringLiteral("xy");
    QTest::newRow("deep nesting unclosed")
        << (QByteArray("{\\rtf1 ") + QByteArray(200000, '{') + "x") << QStringLiteral("x");
    QTest::newRow("colour table without end")
        << QByteArray("{\\rtf1{\\colortbl;\\red999999999\\green-5\\blue") << QString();
    QTest::newRow("zero bytes") << QByteArray("{\\rtf1 a\0b}", 10) << QStringLiteral("ab");
}

void tst_RtfReader::hostileInputEnds()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QTextDocument doc;
    // The size is passed along because a row may hold zero bytes, where a C string would end.
    ReadRtf(std::string_view(rtf.constData(), size_t(rtf.size())), doc);
    QString text = doc.toPlainText();
    text.replace(QChar(QChar::Null), QChar(0));
    QCOMPARE(text.size(), expected.size());
    QCOMPARE(text, expected);
}

void tst_RtfReader::appendsToDocumentEnd()
{
    QTextDocument doc;
    // The text must join the last paragraph as it stands: starting a new block first would give
    // "x\ny".
    doc.setPlainText("x");
    ReadRtf("{\\rtf1 y}", doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("xy"));
}

// The plain form: text and runs, one format per look however many runs use it.
void tst_RtfReader::runsShareFormats()
{
    Text::RichText rich;
    QVERIFY(ReadRtf("{\\rtf1 a{\\b b}c{\\b d}\\par e}", rich));
    QCOMPARE(rich.Text, QStringLiteral("abcd\ne"));
    // Five runs share two formats: both bold stretches refer to entry 1 and all the plain ones to
    // entry 0.
    QCOMPARE(rich.Formats.size(), size_t(2));
    std::vector<std::pair<int, int>> runs;
    for (const auto &r : rich.Runs) {
        runs.emplace_back(r.Start, r.Format);
    }
    // The last run starts at 4, on the line end itself, and covers the e as well, since \par
    // changes no format. The outer parentheses keep the macro from splitting its argument at the
    // commas.
    QCOMPARE(runs, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}}));
    QCOMPARE(rich.Formats[1].fontWeight(), int(QFont::Bold));
    QCOMPARE(rich.Formats[0].fontWeight(), int(QFont::Normal));
}

// The callback is asked every megabyte; false stops the read.
void tst_RtfReader::stopsWhenAsked()
{
    std::string rtf = "{\\rtf1 ";
    // The input is just over 2.5 MiB, so the callback comes up at 1 MiB and 2 MiB, which gives the
    // count of 2 below.
    while (rtf.size() < (size_t(5) << 20) / 2) {
        rtf += "words\\par\n";
    }
    rtf += "}";
    int asked = 0;
    Text::RichText all;
    QVERIFY(ReadRtf(rtf, all, [&asked] { ++asked; return true; }));
    QCOMPARE(asked, 2);
    Text::RichText part;
    QVERIFY(!ReadRtf(rtf, part, [] { return false; }));
    // Refused at the first question, the read has covered about 1 of 2.5 MiB, less than half. What
    // it leaves must be a true beginning of the full text.
    QVERIFY(part.Text.size() < all.Text.size() / 2);
    QVERIFY(all.Text.startsWith(part.Text));
}

// Mutated documents: the reader must end without a crash and in bounded
// time, whatever it makes of them. The seed is fixed so a failure repeats.
void tst_RtfReader::fuzz()
{
    const std::vector<std::string> seeds = {
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\fcharset204 Times;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "\\viewkind4\\uc1\\pard\\f0\\fs20 Hello {\\b bold} \\cf1 red\\cf0  caf\\'e9\\par"
        "\\f1 \\'e9\\f0\\u1234?\\u-10179?\\u-8704? {\\*\\x y}{\\pict\\bin3 {}}\\tab end\\par}",
        "{\\rtf1{\\info{\\title t}}{\\stylesheet{\\s1 h;}}{\\header x}a\\line b\\~c\\-d"
        "{\\field{\\*\\fldinst HYPERLINK}{\\fldrslt z}}\\uc2\\u300\\'41\\'42q}",
        "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'82 x{\\uc0\\u20013}\\ansicpg65001 \\'e2\\'82\\'ac}",
    };
    // Mostly words cut off before their number or data, so that an insertion joins up with
    // whatever bytes happen to follow.
    const char *const fragments[] = {"{", "}", "\\", "\\'", "\\'e", "\\u", "\\u-", "\\uc",
                                     "\\bin", "\\bin9", "\\*", "\\par", "\\b", "\\fs",
                                     "\\cf", "\\f", "\\colortbl", "\\fonttbl", "\\pict",
                                     "\\ansicpg", "9999999999", "-", ";", "\xe9", "\\fcharset"};
    QRandomGenerator rng(20240611);
    int runs = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string s = seeds[size_t(rng.bounded(int(seeds.size())))];
        const int edits = 1 + rng.bounded(8);
        // An erase or a cut at 0 can empty the string, and then there is no position left to pick
        // for the next edit.
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const size_t at = size_t(rng.bounded(int(s.size())));
            switch (rng.bounded(5)) {
            case 0:
                s[at] = char(rng.bounded(256));
                break;
            case 1:
                s.erase(at, size_t(1 + rng.bounded(6)));
                break;
            case 2:
                s.insert(at, fragments[rng.bounded(int(std::size(fragments)))]);
                break;
            case 3:
                s.insert(at, s.substr(at, size_t(rng.bounded(40))));  // duplicate a stretch
                break;
            default:
                s.resize(at);  // cut off
                break;
            }
        }
        QTextDocument doc;
        ReadRtf(s, doc);
        // Output must stay in proportion to input. The spare 2 matters for an emptied string, as
        // characterCount() is 1 even for an empty document because of its final paragraph
        // separator.
        QVERIFY(doc.characterCount() <= int(s.size()) * 2 + 2);
        ++runs;
    }
    QCOMPARE(runs, 4000);
}

QTEST_MAIN(tst_RtfReader)
#include "tst_RtfReader.moc"
