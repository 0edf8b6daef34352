// The catalogues in resources/translations: one per shipped language, every
// text translated, and each translation keeps what the program relies on -
// its placeholders, its key after a tab, one mnemonic where the source has
// one, the plural forms its language needs.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a catalogue. forms holds a single string for a plain message and one string per
// plural form for a numerus one, so its size can be checked against PluralForms().
struct Entry
{
    QString context;
    QString source;
    bool numerus = false;
    QString type;            // the translation's type attribute: empty when finished
    QStringList forms;       // the translation, or its plural forms
};

// Reads the XML as a flat run of start elements and relies on their order: a context's name comes
// before its messages, and a message's source before its translation. A file that can't be opened
// gives an empty list and leaves *language untouched. A parse error also ends the loop, with the
// entries read so far.
QList<Entry> ReadCatalogue(const QString &path, QString *language)
{
    QList<Entry> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        // A view into the reader that holds only until it reads on, so each branch compares it
        // first and reads afterwards.
        const auto name = xml.name();
        if (name == u"TS") {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Starting afresh keeps the type and forms of the message before out of this one. The
            // context is kept outside the entry because its name appears once, ahead of all its
            // messages.
            entry = Entry();
            entry.context = context;
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"translation") {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            if (entry.numerus) {
                // A numerus translation holds one child element per plural form. The loop ends at
                // the translation's own end tag; readElementText() on the translation itself would
                // stop with an error at the first child.
                while (xml.readNextStartElement()) {
                    entry.forms << xml.readElementText();
                }
            } else {
                entry.forms << xml.readElementText();
            }
            out << entry;
        }
    }
    return out;
}

// The placeholders a text holds, sorted: %1 .. %9 and %n.
QStringList Placeholders(const QString &text)
{
    QStringList out;
    static const QRegularExpression re(QStringLiteral("%[1-9n]"));
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        out << it.next().captured();
    }
    // Sorting lets a translation change the word order: "%2 at %1" and "%1 at %2" give the same
    // list. Repeats stay in, so a placeholder used twice must be used twice in the translation as
    // well.
    out.sort();
    return out;
}

// The number of mnemonic marks: "&" before anything but another "&".
int Mnemonics(const QString &text)
{
    int count = 0;
    // The bound keeps at(i + 1) valid, and so an "&" at the very end is not counted.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&') {
                ++count;
            }
            // The character after "&" is used up either way, so "&&" counts as a pair: "&&&x"
            // gives one mark, from the third "&".
            ++i;
        }
    }
    return count;
}

// The tab stays in the result, so a text ending in a bare tab differs from one without a tab,
// which gives an empty string.
QString KeyAfterTab(const QString &text)
{
    const qsizetype tab = text.lastIndexOf(u'\t');
    return tab < 0 ? QString() : text.mid(tab);
}

// Plural forms by language, as Qt counts them.
const QMap<QString, int> &PluralForms()
{
    // Also the list of shipped languages: the tests take their rows and file names from these
    // keys, so a new catalogue needs its entry here.
    static const QMap<QString, int> forms{{"de", 2}, {"fr", 2}, {"es", 2}, {"it", 2}, {"pt_BR", 2},
                                          {"ru", 3}, {"zh_CN", 1}, {"ja", 1}};
    return forms;
}

QString CataloguePath(const QString &language)
{
    return QStringLiteral(TRAVILO_SOURCE_DIR "/resources/translations/travilo_%1.ts").arg(language);
}

} // namespace

// The tests read the .ts sources, not compiled catalogues. shippedLanguages() ties the files to
// PluralForms(), complete() checks each catalogue by itself, sameTextsEverywhere() compares them
// with each other, and checksCatchFaults() tries the helpers on known texts.
class tst_TranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void shippedLanguages();
    void complete_data();
    void complete();
    void sameTextsEverywhere();
    void checksCatchFaults();
};

void tst_TranslationFiles::shippedLanguages()
{
    QStringList found = QDir(QStringLiteral(TRAVILO_SOURCE_DIR "/resources/translations"))
                            .entryList({QStringLiteral("travilo_*.ts")}, QDir::Files, QDir::Name);
    QStringList wanted;
    for (const QString &language : PluralForms().keys()) {
        wanted << QStringLiteral("travilo_%1.ts").arg(language);
    }
    wanted.sort();
    // Fails both for a catalogue without an entry in PluralForms() and for an entry without a
    // file. The comparison heeds order, which is why both lists are sorted.
    QCOMPARE(found, wanted);
}

void tst_TranslationFiles::complete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : PluralForms().keys()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void tst_TranslationFiles::complete()
{
    QFETCH(QString, language);
    QString declared;
    const QList<Entry> entries = ReadCatalogue(CataloguePath(language), &declared);
    // An unreadable catalogue gives no entries and must not pass as one without problems.
    QVERIFY(!entries.isEmpty());
    QCOMPARE(declared, language);
    // Problems are gathered rather than failing at the first, so one run reports everything wrong
    // in a catalogue.
    QStringList problems;
    for (const Entry &e : entries) {
        const QString where = e.context + QStringLiteral(" \"") + e.source + u'"';
        // Any type left on the translation, such as lupdate's "unfinished", is a problem in
        // itself; the text is then not checked further.
        if (!e.type.isEmpty()) {
            problems << where + QStringLiteral(": ") + e.type;
            continue;
        }
        const int wantedForms = e.numerus ? PluralForms().value(language) : 1;
        if (e.forms.size() != wantedForms) {
            problems << where + QStringLiteral(": %1 forms, not %2").arg(e.forms.size()).arg(wantedForms);
        }
        // Each plural form is held against the source on its own, so all three Russian forms of a
        // "%n" text must keep the "%n".
        for (const QString &t : e.forms) {
            if (t.trimmed().isEmpty()) {
                problems << where + QStringLiteral(": empty");
            }
            if (Placeholders(t) != Placeholders(e.source)) {
                problems << where + QStringLiteral(": placeholders of \"") + t + u'"';
            }
            if (Mnemonics(t) != Mnemonics(e.source)) {
                problems << where + QStringLiteral(": mnemonics of \"") + t + u'"';
            }
            if (KeyAfterTab(e.source) != KeyAfterTab(t) && e.context != u"Help") {
                problems << where + QStringLiteral(": key after the tab in \"") + t + u'"';
            }
            // What the source ends or starts with in spaces stays: the texts
            // are joined to others.
            const bool sourceEnds = e.source.endsWith(u' ');
            // A space lost and a space added both count. Texts in the Help context are exempt
            // here, as they are from the key check.
            if (sourceEnds != t.endsWith(u' ') && e.context != u"Help") {
                problems << where + QStringLiteral(": trailing space of \"") + t + u'"';
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void tst_TranslationFiles::sameTextsEverywhere()
{
    // lupdate gives every catalogue the same texts; one left behind by a
    // partial update shows here.
    QSet<QString> first;
    for (const QString &language : PluralForms().keys()) {
        QString declared;
        QSet<QString> texts;
        for (const Entry &e : ReadCatalogue(CataloguePath(language), &declared)) {
            // The separator keeps the pair unambiguous: without it, "ab" with "c" and "a" with
            // "bc" would be the same text.
            texts.insert(e.context + u'\x1f' + e.source);
        }
        // The map is ordered by key, so "de" comes first and is what the others are measured
        // against.
        if (first.isEmpty()) {
            first = texts;
        }
        QCOMPARE(texts, first);
    }
}

void tst_TranslationFiles::checksCatchFaults()
{
    QCOMPARE(Placeholders(QStringLiteral("%n found ( %1 ) bytes")), (QStringList{"%1", "%n"}));
    QCOMPARE(Mnemonics(QStringLiteral("Se&arch")), 1);
    QCOMPARE(Mnemonics(QStringLiteral("A && B")), 0);
    QCOMPARE(Mnemonics(QStringLiteral("&A &B")), 2);
    QCOMPARE(KeyAfterTab(QStringLiteral("S&top\tEsc")), QStringLiteral("\tEsc"));
}

QTEST_MAIN(tst_TranslationFiles)
#include "tst_TranslationFiles.moc"
