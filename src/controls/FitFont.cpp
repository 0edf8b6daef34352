/*
 * Picks a font in which given texts fit a pixel width, and applies it to labels and buttons.
 * FitFont measures the base font first, then an ordered list of narrower candidates, and takes the
 * first that fits. The FitCaption overloads work out the room and pass the caption as it is drawn.
 */
#include "controls/FitFont.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <vector>

namespace {

bool Fits(const QFont &font, const QStringList &texts, int width)
{
    const QFontMetrics metrics(font);
    return std::all_of(texts.begin(), texts.end(),
                       [&](const QString &text) { return metrics.horizontalAdvance(text) <= width; });
}

} // namespace

QFont FitFont(const QFont &base, const QStringList &texts, int width, int minPixelSize)
{
    if (Fits(base, texts, width)) {
        return base;
    }
    // A font sized in points reports -1 as its pixel size, so the resolved size is asked for
    // instead.
    const int size = base.pixelSize() > 0 ? base.pixelSize() : QFontInfo(base).pixelSize();
    std::vector<QFont> candidates;
    // A real condensed face where one is installed.
    QFont condensed = base;
    condensed.setFamilies(QStringList{QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                                      QStringLiteral("Arial Narrow")}
                          + base.families());
    for (int px = size; px >= std::max(minPixelSize, size - 1); --px) {
        condensed.setPixelSize(px);
        candidates.push_back(condensed);
    }
    // Else the face itself, drawn narrower, then smaller.
    QFont narrow = base;
    narrow.setPixelSize(size);
    for (const int stretch : {int(QFont::SemiCondensed), int(QFont::Condensed)}) {
        narrow.setStretch(stretch);
        candidates.push_back(narrow);
    }
    // The stretch stays at Condensed from the loop above. For size 12 and minimum 8 this adds 11,
    // 10, 9 and 8.
    for (int px = size - 1; px >= minPixelSize; --px) {
        narrow.setPixelSize(px);
        candidates.push_back(narrow);
    }
    for (const QFont &font : candidates) {
        if (Fits(font, texts, width)) {
            return font;
        }
    }
    // Nothing fitted, so the text may still overrun the width. The list is never empty: the two
    // stretched fonts are added whatever the sizes.
    return candidates.back();
}

namespace {

// "&File" gives "File" and "A && B" gives "A & B"; a lone "&" at the end is kept.
QString ShownCaption(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
        }
        out += text.at(i);
    }
    return out;
}

} // namespace

void FitCaption(QLabel *label, int width)
{
    label->setFont(FitFont(label->font(), {ShownCaption(label->text())}, width));
    label->adjustSize();
}

void FitCaption(QAbstractButton *button)
{
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    // The style knows how much of the button its frame takes; an icon and a gap of 4 pixels come
    // off the rest.
    int width = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button).width();
    if (!button->icon().isNull()) {
        width -= button->iconSize().width() + 4;
    }
    button->setFont(FitFont(button->font(), {ShownCaption(button->text())}, width));
}
