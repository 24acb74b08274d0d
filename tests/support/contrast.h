// How readable text is, measured from the pixels a widget draws: the ground
// is the colour most of a region has, the ink the pixel that stands out from
// it most (the core of a glyph, whatever the anti-aliasing around it), and
// their contrast ratio is WCAG's, where normal text needs 4.5:1.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <ostream>

namespace quorvel::testing {

inline double RelativeLuminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct InkOnGround {
  QColor ground;
  QColor ink;
  double ratio = 1;
};

inline std::ostream& operator<<(std::ostream& out, const InkOnGround& seen) {
  return out << seen.ink.name().toStdString() << " on " << seen.ground.name().toStdString() << " ("
             << seen.ratio << ":1)";
}

// region in the image's device-independent pixels.
inline InkOnGround MeasureText(const QImage& image, const QRect& region) {
  const qreal ratio = image.devicePixelRatio();
  const QRect pixels(
      QPoint(static_cast<int>(region.left() * ratio), static_cast<int>(region.top() * ratio)),
      region.size() * ratio);
  const QRect inside = pixels.intersected(image.rect());
  QHash<QRgb, int> counts;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  }
  InkOnGround seen;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      seen.ground = QColor::fromRgb(it.key());
    }
  }
  seen.ink = seen.ground;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const QColor colour = QColor::fromRgb(it.key());
    const double ratio_here = ContrastRatio(colour, seen.ground);
    if (ratio_here > seen.ratio) {
      seen.ratio = ratio_here;
      seen.ink = colour;
    }
  }
  return seen;
}

// A dark theme as desktops ship it: light text on near-black, tool tips
// included.
inline QPalette DarkPalette() {
  QPalette dark;
  const QColor window(0x2d, 0x2d, 0x2d);
  const QColor base(0x1e, 0x1e, 0x1e);
  const QColor text(0xf0, 0xf0, 0xf0);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::BrightText, Qt::white);
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  dark.setColor(QPalette::ToolTipBase, QColor(0x3c, 0x3c, 0x3c));
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
  dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
  dark.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
  dark.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::Shadow, Qt::black);
  return dark;
}

}  // namespace quorvel::testing
