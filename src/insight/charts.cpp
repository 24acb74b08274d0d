#include "insight/charts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/toolkit/palette_tints.h"

namespace quorvel {
namespace {

const QColor kBar(70, 110, 190);
const QColor kBest(230, 130, 20);

// The chart's ground and ink: white paper and near-black in a light theme,
// the palette's own base and text in a dark one. The bars keep their colours,
// which stand out on either ground.
struct Ink {
  QColor ground;
  QColor text;
  QColor grid;
  QColor best_label;
  QColor node;

  explicit Ink(const QPalette& palette)
      : ground(ByLightness(palette, Qt::white, palette.color(QPalette::Base))),
        text(ByLightness(palette, QColor(40, 40, 40), palette.color(QPalette::Text))),
        grid(ByLightness(palette, QColor(215, 215, 215), QColor(90, 90, 90))),
        best_label(ByLightness(palette, kBest.darker(130), kBest.lighter(130))),
        node(ByLightness(palette, QColor(250, 240, 200), QColor(90, 70, 20))) {}
};

QImage Canvas(QSize size, qreal ratio, const Ink& ink) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(ink.ground);
  return image;
}

QString Short(double value) {
  return QString::number(value, 'g', 4);
}

}  // namespace

double TickStep(double span) {
  if (span <= 0) return 1;
  const double raw = span / 4;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= raw) return factor * power;
  }
  return 10 * power;
}

QSize ChartSize(const StepsBarChart& chart) {
  const int bars = static_cast<int>(chart.values.size());
  return {std::max(420, 110 + 56 * bars), 260};
}

QSize ChartSize(const StepsOutrankingGraph&) {
  return {420, 400};
}

QImage DrawChart(const StepsBarChart& chart, const QFont& font, qreal ratio,
                 const QPalette& palette) {
  const Ink ink(palette);
  const QSize size = ChartSize(chart);
  QImage image = Canvas(size, ratio, ink);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(font);
  const QFontMetrics fm(font);
  const int line = fm.height();

  QFont bold = font;
  bold.setBold(true);
  p.setFont(bold);
  p.setPen(ink.text);
  p.drawText(QRect(0, 4, size.width(), line), Qt::AlignHCenter, chart.title);
  p.setFont(font);

  double low = 0;
  double high = 0;
  for (double v : chart.values) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  if (high == low) high = low + 1;
  const double step = TickStep(high - low);
  const double top_value = std::ceil(high / step) * step;
  const double bottom_value = std::floor(low / step) * step;

  int widest = 0;
  for (double v = bottom_value; v <= top_value + step / 2; v += step) {
    widest = std::max(widest, fm.horizontalAdvance(Short(v)));
  }
  const int left = 16 + line + widest;
  const int right = size.width() - 16;
  const int top = 12 + 2 * line;
  const int bottom = size.height() - 3 * line - 10;
  auto y_of = [&](double v) {
    return bottom - (v - bottom_value) / (top_value - bottom_value) * (bottom - top);
  };

  // Value axis with its ticks and grid lines.
  for (double v = bottom_value; v <= top_value + step / 2; v += step) {
    const double y = y_of(v);
    p.setPen(ink.grid);
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.setPen(ink.text);
    p.drawLine(QPointF(left - 4, y), QPointF(left, y));
    p.drawText(QRectF(0, y - line / 2.0, left - 8, line), Qt::AlignRight | Qt::AlignVCenter,
               Short(std::abs(v) < step / 1e6 ? 0.0 : v));
  }
  p.setPen(ink.text);
  p.drawLine(left, top, left, bottom);
  p.drawLine(QPointF(left, y_of(0)), QPointF(right, y_of(0)));

  const int bars = static_cast<int>(chart.values.size());
  const double slot = bars > 0 ? double(right - left) / bars : 0;
  for (int b = 0; b < bars; ++b) {
    const double v = chart.values[static_cast<std::size_t>(b)];
    const double x = left + slot * b + slot * 0.18;
    const double w = slot * 0.64;
    const double y0 = y_of(0);
    const double y1 = y_of(v);
    const bool best = b == chart.best || std::find(chart.tied_best.begin(), chart.tied_best.end(),
                                                   b) != chart.tied_best.end();
    p.fillRect(QRectF(x, std::min(y0, y1), w, std::abs(y0 - y1)), best ? kBest : kBar);
    p.setPen(ink.text);
    p.drawText(QRectF(x - slot * 0.18, std::min(y0, y1) - line - 2, slot, line),
               Qt::AlignHCenter | Qt::AlignBottom, Short(v));
    if (best) {
      p.setFont(bold);
      p.setPen(ink.best_label);
      p.drawText(QRectF(x - slot * 0.18, std::min(y0, y1) - 2 * line - 2, slot, line),
                 Qt::AlignHCenter | Qt::AlignBottom, "best");
      p.setFont(font);
      p.setPen(ink.text);
    }
    p.drawText(QRectF(left + slot * b, bottom + 4, slot, line), Qt::AlignHCenter,
               chart.labels.value(b));
  }

  // Axis titles: the categories below, the values along the left edge.
  p.drawText(QRect(left, bottom + line + 8, right - left, line), Qt::AlignHCenter,
             chart.category_axis);
  p.save();
  p.translate(4 + line / 2.0, (top + bottom) / 2.0);
  p.rotate(-90);
  p.drawText(QRectF(-(bottom - top) / 2.0, -line / 2.0, bottom - top, line), Qt::AlignCenter,
             chart.value_axis);
  p.restore();
  return image;
}

QImage DrawChart(const StepsOutrankingGraph& graph, const QFont& font, qreal ratio,
                 const QPalette& palette) {
  const Ink ink(palette);
  const QSize size = ChartSize(graph);
  QImage image = Canvas(size, ratio, ink);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics fm(font);
  const int line = fm.height();
  QFont bold = font;
  bold.setBold(true);
  p.setFont(bold);
  p.setPen(ink.text);
  p.drawText(QRect(0, 4, size.width(), line), Qt::AlignHCenter | Qt::TextWordWrap,
             "Outranking graph");
  p.setFont(font);
  p.drawText(QRect(0, size.height() - line - 4, size.width(), line), Qt::AlignHCenter,
             "An arrow from Ak to Al: Ak outranks Al");

  const int m = graph.m;
  const QPointF centre(size.width() / 2.0, size.height() / 2.0 + 4);
  const double radius = std::min(size.width(), size.height()) / 2.0 - 2.5 * line - 8;
  const double node = std::max(15.0, fm.horizontalAdvance("A10") / 2.0 + 6);
  std::vector<QPointF> at(static_cast<std::size_t>(m) + 1);
  for (int i = 1; i <= m; ++i) {
    const double angle = -M_PI / 2 + 2 * M_PI * (i - 1) / m;
    at[static_cast<std::size_t>(i)] =
        centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }

  std::vector<std::vector<bool>> edge(static_cast<std::size_t>(m) + 1,
                                      std::vector<bool>(static_cast<std::size_t>(m) + 1));
  for (const AlternativePair& pair : graph.pairs) {
    edge[static_cast<std::size_t>(pair.k)][static_cast<std::size_t>(pair.l)] = true;
  }
  p.setPen(QPen(kBar, 1.4));
  p.setBrush(kBar);
  for (const AlternativePair& pair : graph.pairs) {
    const QPointF from = at[static_cast<std::size_t>(pair.k)];
    const QPointF to = at[static_cast<std::size_t>(pair.l)];
    QPointF direction = to - from;
    const double length = std::hypot(direction.x(), direction.y());
    if (length == 0) continue;
    direction /= length;
    const QPointF normal(-direction.y(), direction.x());
    // Two alternatives that outrank each other get two arrows side by side.
    const bool both = edge[static_cast<std::size_t>(pair.l)][static_cast<std::size_t>(pair.k)];
    const QPointF shift = both ? normal * 4.0 : QPointF();
    const QPointF start = from + direction * node + shift;
    const QPointF end = to - direction * (node + 1) + shift;
    p.drawLine(start, end);
    QPainterPath head;
    head.moveTo(end);
    head.lineTo(end - direction * 10 + normal * 4.5);
    head.lineTo(end - direction * 10 - normal * 4.5);
    head.closeSubpath();
    p.drawPath(head);
  }

  p.setFont(bold);
  for (int i = 1; i <= m; ++i) {
    const QPointF c = at[static_cast<std::size_t>(i)];
    p.setPen(QPen(ink.text, 1.2));
    p.setBrush(ink.node);
    p.drawEllipse(c, node, node);
    p.drawText(QRectF(c.x() - node, c.y() - node, 2 * node, 2 * node), Qt::AlignCenter,
               "A" + QString::number(i));
  }
  return image;
}

}  // namespace quorvel
