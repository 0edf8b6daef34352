#include "platform/Text.h"

namespace Platform {

QString ToQString(const std::string &bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

std::string FromQString(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

} // namespace Platform
