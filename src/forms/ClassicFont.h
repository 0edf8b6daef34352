#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// "MS Sans Serif", the font the windows were laid out with; where it is not
// installed the system's sans-serif font stands in at the same size.
inline QFont ClassicSansFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

inline QFont ClassicSansPixelFont(int pixelSize)
{
    QFont font = ClassicSansFont();
    font.setPixelSize(pixelSize);
    return font;
}

inline QFont ClassicSansPointFont(int pointSize)
{
    QFont font = ClassicSansFont();
    font.setPointSize(pointSize);
    return font;
}
