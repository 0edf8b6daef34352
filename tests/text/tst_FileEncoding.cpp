// Which encoding a file is read in with "Any encoding", over real texts in
// several languages written in several encodings by iconv, which is also the
// oracle: the matcher (literal and regular expression), and the viewer's
// marks, find a text exactly where iconv's decoding of the file holds it.
#include "text/FileEncoding.h"
#include "text/Matcher.h"
#include "text/ViewedContent.h"

#include <QProcess>
#include <QtTest>

#include <string>
#include <vector>

using Text::FileEncoding;

namespace {

// Through iconv; empty when it refuses (a character the target lacks).
std::string Iconv(const std::string &bytes, const char *from, const char *to)
{
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QString::fromLatin1(from), QStringLiteral("-t"),
                                          QString::fromLatin1(to)});
    if (!iconv.waitForStarted()) {
        return std::string();
    }
    iconv.write(bytes.data(), qint64(bytes.size()));
    iconv.closeWriteChannel();
    iconv.waitForFinished();
    if (iconv.exitStatus() != QProcess::NormalExit || iconv.exitCode() != 0) {
        return std::string();
    }
    return iconv.readAllStandardOutput().toStdString();
}

struct Sample {
    const char *language;
    const char *text;   // UTF-8
};

// Translated sentences (three lines each, as a short file would hold).
const Sample kSamples[] = {
    {"english", "The quick brown fox pays 5 \xE2\x82\xAC for coffee.\nIt is a plain English text.\nNothing more.\n"},
    {"french", "\xC3\x80 No\xC3\xABl, l'\xC3\xA9l\xC3\xA8ve a dit \xC2\xAB bonjour \xC2\xBB \xC3\xA0 son p\xC3\xA8re.\n"
               "Le caf\xC3\xA9 co\xC3\xBBte 2 \xE2\x82\xAC.\nC'est tout.\n"},
    {"german", "Gr\xC3\xBC\xC3\x9F" "e aus M\xC3\xBCnchen: Stra\xC3\x9F" "e, \xC3\x84pfel und \xC3\x96l.\n"
               "Das kostet 3 \xE2\x82\xAC.\nEnde.\n"},
    {"spanish", "El ni\xC3\xB1o comi\xC3\xB3 pi\xC3\xB1" "a y jam\xC3\xB3n en Espa\xC3\xB1" "a.\n"
                "\xC2\xBF" "D\xC3\xB3nde est\xC3\xA1?\nAdi\xC3\xB3s.\n"},
    {"greek", "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1 \xCE\xBA\xCF\x8C\xCF\x83\xCE\xBC\xCE\xB5, "
              "\xCE\xAE \xCF\x80\xCF\x8C\xCE\xBB\xCE\xB7 \xCE\xB5\xCE\xAF\xCE\xBD\xCE\xB1\xCE\xB9 \xCF\x89\xCF\x81\xCE\xB1\xCE\xAF\xCE\xB1.\n"
              "\xCE\x9C\xCE\xAF\xCE\xB1 \xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1 \xCE\xAC \xCE\xBA\xCE\xB1\xCE\xB9 \xCF\x80\xCE\xAC\xCE\xB5\xCE\xB9.\n"},
    {"russian", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80! \xD0\xAD\xD1\x82\xD0\xBE "
                "\xD0\xBF\xD1\x80\xD0\xBE\xD1\x81\xD1\x82\xD0\xBE\xD0\xB9 \xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9 "
                "\xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82.\n\xD0\x92\xD1\x81\xD1\x91.\n"},
    {"polish", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84 \xE2\x80\x94 polski tekst.\n"
               "To wszystko.\n"},
    {"turkish", "T\xC3\xBCrk\xC3\xA7" "e metin: \xC4\x9F\xC3\xBC\xC5\x9Fi\xC3\xB6\xC3\xA7 \xC4\xB0stanbul.\nBitti.\n"},
    {"chinese", "\xE8\xBF\x99\xE6\x98\xAF\xE4\xB8\x80\xE4\xB8\xAA\xE7\xAE\x80\xE5\x8D\x95\xE7\x9A\x84\xE4\xB8\xAD\xE6\x96\x87"
                "\xE6\x96\x87\xE6\x9C\xAC\xEF\xBC\x8C\xE9\x9D\x9E\xE5\xB8\xB8 \xE9\x87\x8D\xE8\xA6\x81 2024\xE3\x80\x82\n"
                "\xE9\x98\xBF\xE9\x87\x8C \xE9\x93\xB6\xE8\xA1\x8C\xE3\x80\x82\n"},
    {"japanese", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88 "
                 "\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82 \xE3\x82\xAB\xE3\x82\xBF\xE3\x82\xAB\xE3\x83\x8A 12\xE3\x80\x82\n"
                 "\xE3\x81\xB2\xE3\x82\x89\xE3\x81\x8C\xE3\x81\xAA \xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82\n"},
};

struct Form {
    const char *name;
    const char *iconvName;   // what iconv writes and reads
    bool mark;               // a byte-order mark before the text
    FileEncoding encoding;
};

const Form kForms[] = {
    {"UTF-8", "UTF-8", false, FileEncoding::Utf8},
    {"UTF-16LE", "UTF-16LE", false, FileEncoding::Utf16Le},
    {"UTF-16BE", "UTF-16BE", false, FileEncoding::Utf16Be},
    {"UTF-16LE with mark", "UTF-16LE", true, FileEncoding::Utf16Le},
    {"UTF-16BE with mark", "UTF-16BE", true, FileEncoding::Utf16Be},
    {"code page 1252", "CP1252", false, FileEncoding::Cp1252},
};

// Texts that UTF-8 bytes of other scripts hold in another encoding's form:
// 80 is "\u20AC" in 1252 and ends "\u0440" in UTF-8, "ac 20" is UTF-16LE
// "\u20AC" inside Greek, E9 leads CJK characters and is 1252's "\u00E9".
const char *const kNeedles[] = {"\xE2\x82\xAC", "\xC3\xA9", "\xC2\xAB", "\xC3\xBC", "\xCE\xAC", "\xD1\x80",
                                "\xE4\xB8\xAD", "text", "\xC3\x80"};

} // namespace

class tst_FileEncoding : public QObject
{
    Q_OBJECT

private slots:
    void readAsIconvReadsIt_data();
    void readAsIconvReadsIt();
    void shapes_data();
    void shapes();
    void viewerShowsTheEncodingRead();
};

void tst_FileEncoding::readAsIconvReadsIt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("decoded");   // iconv's reading, UTF-8
    QTest::addColumn<int>("encoding");
    for (const Sample &sample : kSamples) {
        for (const Form &form : kForms) {
            std::string bytes = Iconv(sample.text, "UTF-8", form.iconvName);
            if (bytes.empty()) {
                continue;   // a language code page 1252 cannot write
            }
            if (form.mark) {
                bytes = (form.encoding == FileEncoding::Utf16Le ? std::string("\xFF\xFE") : std::string("\xFE\xFF"))
                        + bytes;
            }
            const std::string decoded = Iconv(form.mark ? bytes.substr(2) : bytes, form.iconvName, "UTF-8");
            QTest::addRow("%s in %s", sample.language, form.name)
                << QByteArray::fromStdString(bytes) << QByteArray::fromStdString(decoded) << int(form.encoding);
        }
    }
}

void tst_FileEncoding::readAsIconvReadsIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, decoded);
    QFETCH(int, encoding);
    const std::string_view file(bytes.constData(), std::size_t(bytes.size()));
    QVERIFY(!decoded.isEmpty());
    QCOMPARE(int(Text::EncodingOf(file)), encoding);
    for (const char *needle : kNeedles) {
        const bool holds = decoded.contains(needle);
        for (const bool regex : {false, true}) {
            for (const bool matchCase : {true, false}) {
                Text::MatchOptions options;
                options.AnyEncoding = true;
                options.RegularExpression = regex;
                options.MatchCase = matchCase;
                const Text::Matcher matcher(needle, options);
                const QByteArray what = QByteArray(needle) + (regex ? " as a pattern" : "")
                                        + (matchCase ? "" : ", any case");
                // (No needle has a case partner these texts hold.)
                QVERIFY2((matcher.Contains(file) == Text::MatchOutcome::Match) == holds, what.constData());
                std::vector<Text::ByteRange> found;
                matcher.FindAll(file, found);
                QVERIFY2(found.empty() != holds, what.constData());
                if (regex || !matchCase) {
                    continue;
                }
                // The viewer marks the same.
                Text::ViewedContent shown;
                QVERIFY(Text::BuildViewedContent(bytes.toStdString(), matcher, {}, shown));
                QVERIFY2(shown.Starts.empty() != holds, what.constData());
            }
        }
    }
}

void tst_FileEncoding::shapes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::newRow("empty") << QByteArray() << int(FileEncoding::Utf8);
    QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBF\xE9t\xE9") << int(FileEncoding::Utf8);
    QTest::newRow("runs of zeros") << QByteArray(4096, '\0') << int(FileEncoding::Utf8);
    QTest::newRow("binary words") << QByteArray("\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00\x00\x00", 12)
                                  << int(FileEncoding::Utf8);
    QTest::newRow("1252 byte alone") << QByteArray("caf\xE9 au lait") << int(FileEncoding::Cp1252);
    QTest::newRow("1252 letter at the end") << QByteArray("caf\xE9") << int(FileEncoding::Cp1252);
    const QByteArray window(1 << 20, 'x');
    QTest::newRow("window cut at the end") << window + "caf\xC3" << int(FileEncoding::Utf8);
    QTest::newRow("window cut at the start") << "\xA9t\xC3\xA9" + window << int(FileEncoding::Utf8);
    QTest::newRow("window with a 1252 letter") << window + "caf\xE9 x" << int(FileEncoding::Cp1252);
    QTest::newRow("le odd length") << QByteArray("a\0b\0c\0d", 7) << int(FileEncoding::Utf16Le);
}

void tst_FileEncoding::shapes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QCOMPARE(int(Text::EncodingOf(std::string_view(bytes.constData(), std::size_t(bytes.size())))), encoding);
}

// The viewer shows a file in the encoding it is searched in: code page 1252
// for all of it, even where its bytes would also be UTF-8 ("\u00c3\u00a9"
// is C3 A9, UTF-8's "\u00e9").
void tst_FileEncoding::viewerShowsTheEncodingRead()
{
    const std::string bytes = "na\xC3\xAFve caf\xE9 au lait";
    Text::MatchOptions options;
    options.AnyEncoding = true;
    const Text::Matcher matcher("caf\u00e9", options);
    Text::ViewedContent shown;
    QVERIFY(Text::BuildViewedContent(bytes, matcher, {}, shown));
    QCOMPARE(shown.Content.Text, QStringLiteral("na\u00c3\u00afve caf\u00e9 au lait"));
    QCOMPARE(shown.Starts, std::vector<int> {7});
    // Without the option the stray byte alone is 1252.
    Text::ViewedContent plain;
    QVERIFY(Text::BuildViewedContent(bytes, Text::Matcher("caf"), {}, plain));
    QCOMPARE(plain.Content.Text, QStringLiteral("na\u00efve caf\u00e9 au lait"));
}

QTEST_MAIN(tst_FileEncoding)
#include "tst_FileEncoding.moc"
