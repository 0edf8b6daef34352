#pragma once

#include "text/Matcher.h"

#include <QString>

#include <string>

// Texts and options as the matcher's tests write them.

// The options named by letters: "c" match case off, "w" whole word,
// "r" regular expression, "e" any encoding; none: the defaults.
Text::MatchOptions Opts(const QString &flags);

// The text as UTF-16 bytes, little- or big-endian, with or without the
// byte-order mark.
std::string Utf16(const QString &text, bool bigEndian, bool bom);
