#pragma once

#include <QFont>
#include <QStringList>

class QAbstractButton;
class QLabel;

// The font for texts that must fit a fixed width: `base` when every text
// fits in it; otherwise the first narrower variant that fits - a condensed
// face of the same size, a little smaller, then the face drawn narrower -
// down to minPixelSize. Stand-in fonts are often wider than the ones a
// layout was made for; the controls keep their places.
QFont FitFont(const QFont &base, const QStringList &texts, int width, int minPixelSize = 8);

// A caption in the user's language may be longer than the English one the
// layout was made for: the label (its mnemonic "&" not counted) or the push
// button gets the FitFont of its own font for the room it has. English
// captions fit as they are and keep their font.
void FitCaption(QLabel *label, int width);
void FitCaption(QAbstractButton *button);
