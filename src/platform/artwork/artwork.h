// Decorative pictures drawn by the program itself, so that Quorvel ships no
// image files. They carry no meaning and no behaviour.
#pragma once

#include <QImage>

class QPainter;

namespace quorvel {

// The Quorvel emblem: a ranked bar chart in a rounded tile.
QImage PaintEmblem(int size);
// The same emblem drawn into a square of side size at the painter's origin,
// for any paint device (the installed icons are made from it).
void DrawEmblem(QPainter& painter, qreal size);

// A soft diagonal wash for window backgrounds; hue in degrees (0..359). It has
// no detail, so a small picture stretched over the window looks the same as a
// full-size one and costs a fraction of the memory.
QImage PaintBackdrop(int width, int height, int hue);

// A small ornament of stacked weights, for the menu and welcome windows.
QImage PaintOrnament(int width, int height, int hue);

}  // namespace quorvel
