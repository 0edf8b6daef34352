#pragma once

#include <QFont>
#include <QStringList>

// The font for texts that must fit a fixed width: `base` when every text
// fits in it; otherwise the first narrower variant that fits - a condensed
// face of the same size, a little smaller, then the face drawn narrower -
// down to minPixelSize. Stand-in fonts are often wider than the ones a
// layout was made for; the controls keep their places.
QFont FitFont(const QFont &base, const QStringList &texts, int width, int minPixelSize = 8);
