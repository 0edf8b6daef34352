// Which catalogue the user's locale picks, that it is installed with Qt's
// own, and that translated texts take names and paths byte for byte.
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QtTest>

#include <cstdlib>

// Two kinds of process-wide state run through these tests: the locale variables in the environment
// and the installed translators. wanted() only asks which languages would be picked, installs()
// and englishAndCShowTheSourceTexts() look at what translate() then returns, and fill() puts byte
// strings into a text. Each test that changes the shared state sets it back to the plain C locale
// or to no catalogue at its end.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void wanted_data();
    void wanted();
    void installs();
    void englishAndCShowTheSourceTexts();
    void fill_data();
    void fill();
};

// The first four columns are environment values, the last the catalogues expected in order of
// preference. LC_ALL outranks LC_MESSAGES, which outranks LANG; LANGUAGE then replaces the choice,
// unless the locale is C or POSIX.
void tst_Translations::wanted_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("wanted");
    QTest::newRow("C") << "C" << "" << "de_DE.UTF-8" << "de" << QStringList{};
    QTest::newRow("C.UTF-8 ignores LANGUAGE") << "C.UTF-8" << "" << "" << "fr" << QStringList{};
    QTest::newRow("POSIX") << "" << "POSIX" << "de_DE.UTF-8" << "" << QStringList{};
    QTest::newRow("nothing set") << "" << "" << "" << "" << QStringList{};
    QTest::newRow("LANG") << "" << "" << "de_DE.UTF-8" << "" << QStringList{"de"};
    QTest::newRow("LC_MESSAGES over LANG") << "" << "ru_RU.UTF-8" << "de_DE.UTF-8" << "" << QStringList{"ru"};
    QTest::newRow("LC_ALL over both") << "it_IT.UTF-8" << "ru_RU.UTF-8" << "de_DE.UTF-8" << ""
                                      << QStringList{"it"};
    QTest::newRow("LANGUAGE list") << "" << "" << "de_DE.UTF-8" << "ja:fr" << QStringList{"ja", "fr"};
    // The source texts are English, so nothing after an English entry is wanted: "de" is dropped
    // here although a German catalogue exists.
    QTest::newRow("English ends the list") << "" << "" << "de_DE.UTF-8" << "en_GB:de" << QStringList{};
    QTest::newRow("English locale") << "" << "" << "en_US.UTF-8" << "" << QStringList{};
    QTest::newRow("modifier and region") << "" << "" << "de_AT.UTF-8@euro" << "" << QStringList{"de"};
    QTest::newRow("Brazil") << "" << "" << "pt_BR.UTF-8" << "" << QStringList{"pt_BR"};
    // A region falls back to its language only where that catalogue fits: de_AT takes "de", but
    // pt_PT does not take "pt_BR".
    QTest::newRow("Portugal is not Brazil") << "" << "" << "pt_PT.UTF-8" << "" << QStringList{};
    QTest::newRow("Simplified Chinese") << "" << "" << "zh_CN.UTF-8" << "" << QStringList{"zh_CN"};
    QTest::newRow("zh alone") << "" << "" << "zh_SG.UTF-8" << "zh" << QStringList{"zh_CN"};
    QTest::newRow("Traditional Chinese") << "" << "" << "zh_TW.UTF-8" << "" << QStringList{};
}

void tst_Translations::wanted()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, wanted);
    // Variables a row leaves out are set to empty, not removed, so the rows also require that an
    // empty value counts as not set.
    qputenv("LC_ALL", lcAll.toLocal8Bit());
    qputenv("LC_MESSAGES", lcMessages.toLocal8Bit());
    qputenv("LANG", lang.toLocal8Bit());
    qputenv("LANGUAGE", language.toLocal8Bit());
    QCOMPARE(Platform::WantedLanguages(), wanted);
    // LC_ALL outranks LC_MESSAGES and LANG, so these two lines are enough to neutralise whatever
    // the row left in the others.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANGUAGE", "");
}

void tst_Translations::installs()
{
    // The first wanted language with a catalogue is taken.
    QCOMPARE(Platform::InstallTranslations({QStringLiteral("xx"), QStringLiteral("de")}), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("TForm1", "&Help"), QStringLiteral("&Hilfe"));
    // Qt's own texts come along (the edit controls' menus, standard dialogs).
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopieren"));
    // Plural forms.
    QCOMPARE(QCoreApplication::translate("TForm1", "%n documents could not be read", nullptr, 3),
             QStringLiteral("3 Dokumente konnten nicht gelesen werden"));
    // Russian has three plural forms and the last digits decide: 5 takes one form, while 22 takes
    // another, the one 2 would take.
    QCOMPARE(Platform::InstallTranslations({QStringLiteral("ru")}), QStringLiteral("ru"));
    QCOMPARE(QCoreApplication::translate("TForm1", "%n documents could not be read", nullptr, 5),
             QStringLiteral("5 документов не удалось прочитать"));
    QCOMPARE(QCoreApplication::translate("TForm1", "%n documents could not be read", nullptr, 22),
             QStringLiteral("22 документа не удалось прочитать"));
    // A second call replaces the first: German is gone.
    QCOMPARE(QCoreApplication::translate("TForm1", "&Help"), QStringLiteral("Спр&авка"));
    // Takes the Russian texts out again, as the next test expects the source texts.
    Platform::InstallTranslations({});
}

void tst_Translations::englishAndCShowTheSourceTexts()
{
    // An empty result says that no catalogue was installed.
    QCOMPARE(Platform::InstallTranslations({}), QString());
    QCOMPARE(QCoreApplication::translate("TForm1", "Sort by &fullpath"), QStringLiteral("Sort by &fullpath"));
    // The source's plural stays as written, with the count put in.
    QCOMPARE(QCoreApplication::translate("TForm1", "%n Items found   ( %1 ) bytes", nullptr, 1),
             QStringLiteral("1 Items found   ( %1 ) bytes"));
}

// Each text is filled with two byte strings. Where a row needs only one, the second is empty and
// must leave no trace in the result.
void tst_Translations::fill_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("filled");
    QTest::newRow("one") << "The folder %1 does not exist." << QByteArray("/tmp/x") << QByteArray()
                         << QByteArray("The folder /tmp/x does not exist.");
    QTest::newRow("order") << "%2 at %1" << QByteArray("a") << QByteArray("b") << QByteArray("b at a");
    // The bytes 0xFF and 0xFE can't occur in UTF-8, so a path taken through QString on its way
    // would come out changed.
    QTest::newRow("bytes that are no UTF-8") << QString::fromUtf8("Ordner %1 fehlt") << QByteArray("/tmp/\xff\xfe")
                                             << QByteArray()
                                             << QByteArray("Ordner /tmp/\xff\xfe fehlt");
    // Filling must be a single pass over the text. Replacing %1 first and then %2 would also
    // replace the "%2" that came in with the first argument, giving "x and x".
    QTest::newRow("a placeholder in an argument stays") << "%1 and %2" << QByteArray("%2") << QByteArray("x")
                                                        << QByteArray("%2 and x");
    // With two arguments there is nothing for %3, so it stays as written.
    QTest::newRow("beyond the arguments") << "%1 %3" << QByteArray("a") << QByteArray("b")
                                          << QByteArray("a %3");
    QTest::newRow("translated text") << QString::fromUtf8("Папка %1 не существует.") << QByteArray("/x")
                                     << QByteArray() << QString::fromUtf8("Папка /x не существует.").toUtf8();
}

void tst_Translations::fill()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, filled);
    const std::string a = first.toStdString();
    const std::string b = second.toStdString();
    // Compared as byte arrays, since a comparison as QString could hide differences in bytes that
    // don't decode.
    QCOMPARE(QByteArray::fromStdString(Platform::Fill(text, {a, b})), filled);
}

QTEST_MAIN(tst_Translations)
#include "tst_Translations.moc"
