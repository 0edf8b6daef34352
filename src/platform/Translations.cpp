/*
 * Picks the user's language from the locale environment, finds the folder of catalogues and
 * installs the translators for it. WantedLanguages() turns the variables into an ordered list of
 * catalogue names, and InstallTranslations() takes the first of them whose catalogue loads from
 * TranslationsFolder(). The installed translators live in the one static Installed object behind
 * Current(), so a later call can take them out again. Fill() stands apart: it puts raw bytes into
 * a text that is already translated.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>
#include <memory>

#ifndef TRAVILO_PRIVATE_TO_BIN
#define TRAVILO_PRIVATE_TO_BIN "../../bin"
#endif

namespace Platform {

namespace {

// An unset variable and an empty one both come back as an empty string, so the isEmpty() tests
// below treat them alike.
QString Env(const char *name)
{
    const char *value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QString();
}

// "de_AT.UTF-8@euro" -> "de_AT"; the catalogue names we ship are mapped
// onto: Brazilian Portuguese only for pt_BR, Simplified Chinese for zh,
// zh_CN and zh_SG (not the Traditional regions).
QStringList Candidates(QString entry)
{
    entry = entry.section(u'@', 0, 0).section(u'.', 0, 0).trimmed();
    // With dashes turned into underscores, "pt-br" splits into "pt" and "BR" and gives "pt_BR".
    entry.replace(u'-', u'_');
    const QString language = entry.section(u'_', 0, 0).toLower();
    const QString region = entry.section(u'_', 1, 1).toUpper();
    if (language.isEmpty()) {
        return {};
    }
    if (language == u"pt") {
        return region == u"BR" ? QStringList{QStringLiteral("pt_BR")} : QStringList{};
    }
    if (language == u"zh") {
        if (region.isEmpty() || region == u"CN" || region == u"SG" || region == u"HANS") {
            return {QStringLiteral("zh_CN")};
        }
        return {};
    }
    return {language};
}

// "C.UTF-8" is caught by the prefix test. Empty counts as C, so with no locale variable set the
// program stays English.
bool IsCLocale(const QString &locale)
{
    return locale.isEmpty() || locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.");
}

// Qt keeps only pointers to installed translators, so they are owned here for as long as they are
// in use. qt may be null while own is set.
struct Installed
{
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed &Current()
{
    static Installed installed;
    return installed;
}

} // namespace

// With LANG=de_DE.UTF-8 and LANGUAGE=pt:de_AT:en:fr the result is just "de": "pt" has no catalogue
// name, "de_AT" becomes "de", and "en" ends the loop before "fr".
QStringList WantedLanguages()
{
    QString messages = Env("LC_ALL");
    if (messages.isEmpty()) {
        messages = Env("LC_MESSAGES");
    }
    if (messages.isEmpty()) {
        messages = Env("LANG");
    }
    if (IsCLocale(messages)) {
        return {};
    }
    QStringList entries = Env("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    if (entries.isEmpty()) {
        entries << messages;
    }
    QStringList wanted;
    for (const QString &entry : entries) {
        if (entry.section(u'_', 0, 0).section(u'.', 0, 0).toLower() == u"en" || IsCLocale(entry)) {
            break;
        }
        for (const QString &name : Candidates(entry)) {
            // "de_AT:de_DE" gives "de" twice; it is listed once, at its first place.
            if (!wanted.contains(name)) {
                wanted << name;
            }
        }
    }
    return wanted;
}

QString TranslationsFolder()
{
    const QString bin = QCoreApplication::applicationDirPath();
    const QString built = bin + QStringLiteral("/translations");
    // One catalogue stands for the whole folder: where it is missing, the installed path is
    // returned without a check.
    if (QFileInfo::exists(built + QStringLiteral("/travilo_de.qm"))) {
        return built;
    }
    // Installed, the window's program sits in lib/travilo and the catalogues
    // in share/travilo, both under the prefix the public programs' bin/ is in.
    return QDir::cleanPath(bin + QStringLiteral("/" TRAVILO_PRIVATE_TO_BIN "/../share/travilo/translations"));
}

QString InstallTranslations(const QStringList &wanted)
{
    Installed &installed = Current();
    // The old pair goes first, so an empty list, or one without a catalogue, leaves the program in
    // English.
    if (installed.own) {
        QCoreApplication::removeTranslator(installed.own.get());
        installed.own.reset();
    }
    if (installed.qt) {
        QCoreApplication::removeTranslator(installed.qt.get());
        installed.qt.reset();
    }
    const QString folder = TranslationsFolder();
    for (const QString &language : wanted) {
        auto own = std::make_unique<QTranslator>();
        if (!own->load(QStringLiteral("travilo_") + language, folder)) {
            continue;
        }
        // Qt's own texts (standard dialogs, the edit controls' menus) in the
        // same language, from Qt's catalogues; a missing one leaves them English.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            || qt->load(QStringLiteral("qtbase_") + language.section(u'_', 0, 0),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            installed.qt = std::move(qt);
        }
        // Qt asks the translator installed last first, so the program's own texts win over Qt's.
        QCoreApplication::installTranslator(own.get());
        installed.own = std::move(own);
        return language;
    }
    return {};
}

std::string Fill(const QString &text, std::initializer_list<std::string_view> args)
{
    const QByteArray bytes = text.toUtf8();
    std::string out;
    out.reserve(std::size_t(bytes.size()));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '%' && i + 1 < bytes.size() && bytes.at(i + 1) >= '1' && bytes.at(i + 1) <= '9') {
            const std::size_t index = std::size_t(bytes.at(i + 1) - '1');
            // A number beyond the arguments stays as it is: "%3" with two arguments has index 2
            // and is copied literally. Inserted bytes are not scanned again, so a "%2" inside a
            // file name survives.
            if (index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace Platform
