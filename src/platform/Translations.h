#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

// The languages the user asks for, best first, as names of our catalogues
// ("de", "pt_BR", "zh_CN"), from LANGUAGE, LC_ALL, LC_MESSAGES and LANG the
// way gettext reads them: LANGUAGE counts only when the messages locale is
// not C. An English entry ends the list: English is the program's own text.
QStringList WantedLanguages();

// The folder the catalogues are read from: the build's translations folder
// beside the binary, else share/travilo/translations beside bin/.
QString TranslationsFolder();

// Installs the program's catalogue and Qt's own (qtbase) for the first
// wanted language that has one. Returns the language taken, empty for
// English. Calling it again replaces what an earlier call installed.
QString InstallTranslations(const QStringList &wanted = WantedLanguages());

// A translated text with %1 .. %9 replaced by the given bytes, as they are:
// names and paths go in unchanged whatever their encoding.
std::string Fill(const QString &text, std::initializer_list<std::string_view> args);

} // namespace Platform
