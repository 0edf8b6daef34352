/*
 * Converts between byte strings and QString, decoding as UTF-8 but encoding for the locale.
 */
#include "platform/Text.h"

namespace Platform {

QString ToQString(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

std::string FromQString(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

} // namespace Platform
