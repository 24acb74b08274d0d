/*
 * Chooses between two colours by comparing the lightness of a palette's window and text colours;
 * when both are equal, the palette counts as light.
 */
#include "platform/toolkit/palette_tints.h"

namespace quorvel {

bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightnessF() <
         palette.color(QPalette::WindowText).lightnessF();
}

QColor ByLightness(const QPalette& palette, const QColor& on_light, const QColor& on_dark) {
  return IsDarkPalette(palette) ? on_dark : on_light;
}

QString ColourName(const QColor& colour) {
  return colour.name(QColor::HexRgb);
}

}  // namespace quorvel
