/*
 * Checks that bytes, valid UTF-8 or not, become a QString and come back unchanged. One table feeds
 * two tests: one compares the string unit by unit and converts it straight back, the other sends
 * it through compact JSON first. A byte that is not part of valid UTF-8 is expected as the lone
 * surrogate 0xDC00 plus its value.
 */
#include "text/SurrogateEscape.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <string>

Q_DECLARE_METATYPE(std::string)

class tst_SurrogateEscape : public QObject
{
    Q_OBJECT

private slots:
    void escape_data();
    void escape();
    // Shares the rows of escape(); throughJson() fetches only the bytes column.
    void throughJson_data() { escape_data(); }
    void throughJson();
};

void tst_SurrogateEscape::escape_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("shown");   // the escapes as \uXXXX text

    QTest::newRow("empty") << std::string() << "";
    QTest::newRow("ascii") << std::string("a.txt") << "a.txt";
    QTest::newRow("utf-8") << std::string("caf\xc3\xa9") << "caf\\u00e9";
    QTest::newRow("four bytes") << std::string("\xf0\x9f\x98\x80") << "\\ud83d\\ude00";
    QTest::newRow("stray byte") << std::string("bad\xff.txt") << "bad\\udcff.txt";
    // 0xE9 would open a three-byte sequence, but nothing follows, so it becomes 0xDC00 + 0xE9 =
    // 0xDCE9.
    QTest::newRow("latin-1 name") << std::string("caf\xe9") << "caf\\udce9";
    QTest::newRow("cut sequence") << std::string("x\xc3") << "x\\udcc3";
    QTest::newRow("overlong") << std::string("\xc0\xaf") << "\\udcc0\\udcaf";
    // Decoded leniently, these three bytes would give U+DCFF, the escape of the single byte 0xFF,
    // and the way back would return one byte instead of three.
    QTest::newRow("encoded surrogate") << std::string("\xed\xb3\xbf") << "\\udced\\udcb3\\udcbf";
    QTest::newRow("newline and control") << std::string("n\nl\x01") << "n\\u000al\\u0001";
}

namespace {

QString Shown(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        // Works on UTF-16 units, so a character beyond U+FFFF shows as two escapes.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

void tst_SurrogateEscape::escape()
{
    QFETCH(std::string, bytes);
    QFETCH(QString, shown);
    const QString text = Text::SurrogateEscaped(bytes);
    QCOMPARE(Shown(text), shown);
    QCOMPARE(Text::SurrogateUnescaped(text), bytes);
}

void tst_SurrogateEscape::throughJson()
{
    QFETCH(std::string, bytes);
    QJsonObject object;
    object.insert(QStringLiteral("name"), Text::SurrogateEscaped(bytes));
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // Valid UTF-8 throughout: a stray byte is an escape, not itself.
    QCOMPARE(QString::fromUtf8(json).toUtf8(), json);
    const QJsonDocument back = QJsonDocument::fromJson(json);
    QVERIFY(back.isObject());
    QCOMPARE(Text::SurrogateUnescaped(back.object().value("name").toString()), bytes);
}

QTEST_GUILESS_MAIN(tst_SurrogateEscape)
#include "tst_SurrogateEscape.moc"
