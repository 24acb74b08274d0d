// Colours that mark something (a heading's ground, a changed value, a
// warning) chosen by the lightness of the palette they are drawn in, so that
// text in the palette's own text colour stays readable on them in a light
// and in a dark desktop theme alike.
//
//   item->setBackground(ByLightness(table->palette(), kChangedOnLight, kChangedOnDark));
#pragma once

#include <QColor>
#include <QPalette>

namespace quorvel {

// Whether the palette draws light text on dark ground (its window colour
// is the darker of the two).
bool IsDarkPalette(const QPalette& palette);

// on_light where the palette's ground is light, else on_dark.
QColor ByLightness(const QPalette& palette, const QColor& on_light, const QColor& on_dark);

// A colour's "#rrggbb" name, for style sheets and HTML.
QString ColourName(const QColor& colour);

}  // namespace quorvel
