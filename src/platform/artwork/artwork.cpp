/*
 * Paints the program's pictures with gradients and rounded rectangles, sized as fractions of the
 * requested side or width and height so that the design scales. PaintEmblem only prepares a
 * transparent square and leaves the drawing to DrawEmblem, which works on a painter over any
 * device. The backdrop is opaque, while the emblem and the ornament keep transparent surroundings.
 */
#include "platform/artwork/artwork.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace quorvel {

QImage PaintEmblem(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so it is cleared before the painter blends onto it.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  DrawEmblem(painter, size);
  return image;
}

void DrawEmblem(QPainter& painter, qreal s) {
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient tile(0, 0, s, s);
  tile.setColorAt(0.0, QColor(88, 40, 140));
  tile.setColorAt(1.0, QColor(40, 70, 160));
  QPainterPath frame;
  frame.addRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.16, s * 0.16);
  painter.fillPath(frame, tile);

  // Four bars of falling height: alternatives in ranked order.
  const qreal heights[] = {0.62, 0.48, 0.36, 0.22};
  // Four bars and three gaps take 0.67 of the side, so from 0.19 they end at 0.86, inside the
  // tile's 0.96 edge.
  const qreal bar = s * 0.13;
  const qreal gap = s * 0.05;
  const qreal base = s * 0.8;
  qreal x = s * 0.19;
  for (int i = 0; i < 4; ++i) {
    // The first bar is opaque gold; the others fade through alpha 200, 170 and 140.
    QColor colour = i == 0 ? QColor(255, 204, 64) : QColor(230, 230, 250, 230 - i * 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // y grows downwards, so a bar's top is the base less its height: 0.8 - 0.62 = 0.18 for the
    // first.
    painter.drawRoundedRect(QRectF(x, base - s * heights[i], bar, s * heights[i]), s * 0.02,
                            s * 0.02);
    x += bar + gap;
  }
  painter.setPen(QPen(QColor(255, 255, 255, 200), s * 0.02));
  painter.drawLine(QPointF(s * 0.15, base + s * 0.02), QPointF(s * 0.85, base + s * 0.02));
}

QImage PaintBackdrop(int width, int height, int hue) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient wash(0, 0, width, height);
  wash.setColorAt(0.0, QColor::fromHsv(hue, 18, 252));
  // The modulo keeps the hue in range: 350 becomes 20.
  wash.setColorAt(1.0, QColor::fromHsv((hue + 30) % 360, 40, 236));
  painter.fillRect(image.rect(), wash);
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(QPointF(width * 0.85, height * 0.1), width * 0.6);
  glow.setColorAt(0.0, QColor(255, 255, 255, 120));
  glow.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.fillRect(image.rect(), glow);
  return image;
}

QImage PaintOrnament(int width, int height, int hue) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const int discs = 5;
  for (int i = 0; i < discs; ++i) {
    const qreal w = width * (0.9 - i * 0.14);
    const qreal h = height / (discs + 1.0);
    // The pitch of 1.05h leaves a gap of 0.15h between shapes 0.9h tall; the fifth starts at
    // 0.75h, still inside the picture.
    const qreal top = height - (i + 1) * h * 1.05;
    QColor colour = QColor::fromHsv((hue + i * 12) % 360, 120 + i * 20, 200 - i * 10, 200);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF((width - w) / 2, top, w, h * 0.9), h * 0.4, h * 0.4);
  }
  return image;
}

}  // namespace quorvel
