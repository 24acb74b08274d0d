/*
 * Lays out and paints four kinds of chart with QPainter, on a painter the caller supplies or into
 * a new image. For each kind, ChartSize derives the size in logical pixels from the data,
 * PaintChart draws at that size, and DrawChart goes through Drawn, which makes an image of that
 * size at the wanted pixel ratio and calls PaintChart on it. Each PaintChart first opens a Sheet,
 * which paints ground and title and supplies inks and font measures. No state is kept between
 * calls, but the painter's font, pen and brush are left changed.
 */
#include "insight/charts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/toolkit/palette_tints.h"

namespace quorvel {
namespace {

// Also the colour of the outranking graph's arrows.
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

// The image holds size * ratio real pixels, while the ratio set on it lets the painter go on using
// logical ones: 420 x 260 at 1.5 is 630 x 390 pixels, still addressed as 420 x 260.
QImage Canvas(QSize size, qreal ratio, const Ink& ink) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(ink.ground);
  return image;
}

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

// The bold title across the top; the painter keeps the chart's font after it.
void DrawTitle(QPainter& p, const QString& title, const QFont& font, int width, const Ink& ink,
               int flags = Qt::AlignHCenter) {
  p.setFont(Bold(font));
  p.setPen(ink.text);
  p.drawText(QRect(0, 4, width, QFontMetrics(font).height()), flags, title);
  p.setFont(font);
}

// What every chart starts from: its ground, a smoothing painter and the
// title drawn. A chart takes the parts apart:
//   Sheet sheet(p, ChartSize(chart), font, palette, chart.title);
//   auto& [ink, size, p, fm, line, bold] = sheet;
struct Sheet {
  Sheet(QPainter& painter, QSize sheet_size, const QFont& font, const QPalette& palette,
        const QString& title, int title_flags = Qt::AlignHCenter)
      : ink(palette), size(sheet_size), p(painter), fm(font), line(fm.height()), bold(Bold(font)) {
    // A caller's painter may arrive with its own pen and brush, so both are reset. DrawTitle then
    // leaves the text ink and the plain font set, which the outranking graph relies on for its
    // caption.
    p.setPen(QPen());
    p.setBrush(Qt::NoBrush);
    p.fillRect(QRect(QPoint(0, 0), size), ink.ground);
    p.setRenderHint(QPainter::Antialiasing);
    DrawTitle(p, title, font, size.width(), ink, title_flags);
  }
  // With copying deleted, the parts can only be taken by reference; a plain auto would not
  // compile.
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  // The order of these members matters twice: line is initialised from fm, and each PaintChart
  // takes the parts apart by position.
  const Ink ink;
  const QSize size;
  QPainter& p;
  const QFontMetrics fm;
  const int line;
  const QFont bold;
};

// The chart painted into an image at the window's pixel ratio.
template <typename Chart>
QImage Drawn(const Chart& chart, const QFont& font, qreal ratio, const QPalette& palette) {
  QImage image = Canvas(ChartSize(chart), ratio, Ink(palette));
  QPainter p(&image);
  PaintChart(p, chart, font, palette);
  // Painting has to be finished before the image is handed out.
  p.end();
  return image;
}

// Four significant digits: 0.123456 becomes 0.1235, and 1234567 becomes 1.235e+06.
QString Short(double value) {
  return QString::number(value, 'g', 4);
}

}  // namespace

// Rounds a quarter of the span up to 1, 2, 5 or 10 times a power of ten, so about four steps or
// fewer cover the span. For 7 the quarter is 1.75, the power 1 and the step 2; for 0.9 it is
// 0.225, 0.1 and 0.5. A span of zero or less has no logarithm to take and gives 1.
double TickStep(double span) {
  if (span <= 0) return 1;
  const double raw = span / 4;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= raw) return factor * power;
  }
  // Ten times the power reaches raw except for rounding in log10 and pow; this is the fallback.
  return 10 * power;
}

QSize ChartSize(const StepsBarChart& chart) {
  const int bars = static_cast<int>(chart.values.size());
  // 110 pixels for the margins and 56 for each bar: five bars need 390 and get the minimum of 420,
  // six get 446.
  return {std::max(420, 110 + 56 * bars), 260};
}

QSize ChartSize(const StepsOutrankingGraph&) {
  return {420, 400};
}

void PaintChart(QPainter& painter, const StepsBarChart& chart, const QFont& font,
                const QPalette& palette) {
  Sheet sheet(painter, ChartSize(chart), font, palette, chart.title);
  auto& [ink, size, p, fm, line, bold] = sheet;

  // Both ends start at 0, so the zero line is on the scale whatever the values are.
  double low = 0;
  double high = 0;
  for (double v : chart.values) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // With no values, or only zeros, the range would be empty and y_of would divide by zero.
  if (high == low) high = low + 1;
  const double step = TickStep(high - low);
  // The ends move outwards to whole steps. For values from -3 to 7 the step is 5 and the axis runs
  // from -5 to 10.
  const double top_value = std::ceil(high / step) * step;
  const double bottom_value = std::floor(low / step) * step;

  int widest = 0;
  // The half step of slack keeps the top tick when repeated addition overshoots it slightly, and
  // is too small to let in another. The drawing loop below must use the same bounds, or the widest
  // label is measured wrongly.
  for (double v = bottom_value; v <= top_value + step / 2; v += step) {
    widest = std::max(widest, fm.horizontalAdvance(Short(v)));
  }
  // From the left: the rotated axis title takes one line, then come the tick labels.
  const int left = 16 + line + widest;
  const int right = size.width() - 16;
  const int top = 12 + 2 * line;
  // Three lines and 10 pixels stay free below for the bar labels and the category title.
  const int bottom = size.height() - 3 * line - 10;
  // Pixel rows grow downwards, so bottom_value lands on bottom and top_value on top.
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
    // Adding steps up from a negative bottom can leave a tiny remainder where 0 is meant; less
    // than a millionth of a step is printed as 0.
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
    // A slot is 18 % gap, 64 % bar and 18 % gap, so text rectangles start at x - slot * 0.18 to
    // span the whole slot.
    const double x = left + slot * b + slot * 0.18;
    const double w = slot * 0.64;
    const double y0 = y_of(0);
    const double y1 = y_of(v);
    // Both best and tied_best count bars from 0; a negative best matches none.
    const bool best = b == chart.best || std::find(chart.tied_best.begin(), chart.tied_best.end(),
                                                   b) != chart.tied_best.end();
    // A negative bar hangs below the zero line, so its upper edge is the smaller y of the two. Its
    // number is placed above that edge, at the zero line.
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
    // For an index past the end, value() gives an empty string, so a missing label leaves a blank.
    p.drawText(QRectF(left + slot * b, bottom + 4, slot, line), Qt::AlignHCenter,
               chart.labels.value(b));
  }

  // Axis titles: the categories below, the values along the left edge.
  p.drawText(QRect(left, bottom + line + 8, right - left, line), Qt::AlignHCenter,
             chart.category_axis);
  // The origin moves to the middle of the axis and turns a quarter to the left, so the text reads
  // upwards in a rectangle as wide as the axis is tall. Without the restore, later drawing would
  // be turned too.
  p.save();
  p.translate(4 + line / 2.0, (top + bottom) / 2.0);
  p.rotate(-90);
  p.drawText(QRectF(-(bottom - top) / 2.0, -line / 2.0, bottom - top, line), Qt::AlignCenter,
             chart.value_axis);
  p.restore();
}

void PaintChart(QPainter& painter, const StepsOutrankingGraph& graph, const QFont& font,
                const QPalette& palette) {
  Sheet sheet(painter, ChartSize(graph), font, palette, "Outranking graph",
              Qt::AlignHCenter | Qt::TextWordWrap);
  auto& [ink, size, p, fm, line, bold] = sheet;
  p.drawText(QRect(0, size.height() - line - 4, size.width(), line), Qt::AlignHCenter,
             "An arrow from Ak to Al: Ak outranks Al");

  const int m = graph.m;
  const QPointF centre(size.width() / 2.0, size.height() / 2.0 + 4);
  const double radius = std::min(size.width(), size.height()) / 2.0 - 2.5 * line - 8;
  // The radius of a node's circle: wide enough for "A10" in the current font, and at least 15.
  const double node = std::max(15.0, fm.horizontalAdvance("A10") / 2.0 + 6);
  // Pairs number the alternatives from 1, so place 0 stays unused.
  std::vector<QPointF> at(static_cast<std::size_t>(m) + 1);
  for (int i = 1; i <= m; ++i) {
    // Starts at the top and goes clockwise, as y grows downwards: with four alternatives A1 is at
    // the top, A2 right, A3 at the bottom and A4 left.
    const double angle = -M_PI / 2 + 2 * M_PI * (i - 1) / m;
    at[static_cast<std::size_t>(i)] =
        centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }

  std::vector<std::vector<bool>> edge(static_cast<std::size_t>(m) + 1,
                                      std::vector<bool>(static_cast<std::size_t>(m) + 1));
  // The whole table has to be filled before the first arrow is drawn, since each arrow asks
  // whether its opposite exists. Both k and l index it unchecked and must lie within 0..m.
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
    // A pair of an alternative with itself has no direction, and normalising it would divide by
    // zero.
    if (length == 0) continue;
    direction /= length;
    const QPointF normal(-direction.y(), direction.x());
    // Two alternatives that outrank each other get two arrows side by side.
    const bool both = edge[static_cast<std::size_t>(pair.l)][static_cast<std::size_t>(pair.k)];
    // The opposite arrow has the opposite normal, so the same formula moves the two apart:
    // pointing right the shift is (0, 4), pointing left (0, -4), which leaves 8 pixels between
    // them.
    const QPointF shift = both ? normal * 4.0 : QPointF();
    // The line runs from circle edge to circle edge, stopping a pixel short of the target so that
    // the tip stays visible.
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

  // Drawn after the arrows, so that the circles lie on top of them.
  p.setFont(bold);
  for (int i = 1; i <= m; ++i) {
    const QPointF c = at[static_cast<std::size_t>(i)];
    p.setPen(QPen(ink.text, 1.2));
    p.setBrush(ink.node);
    p.drawEllipse(c, node, node);
    p.drawText(QRectF(c.x() - node, c.y() - node, 2 * node, 2 * node), Qt::AlignCenter,
               "A" + QString::number(i));
  }
}

// Spreads n hues evenly round the colour wheel from 215: for n = 4 they are 215, 305, 35 and 125.
// The max guards against dividing by zero, and k is expected to be 0 or more.
QColor SeriesColour(int k, int n, const QPalette& palette) {
  const int hue = (215 + 360 * k / std::max(1, n)) % 360;
  return ByLightness(palette, QColor::fromHsl(hue, 200, 85), QColor::fromHsl(hue, 200, 175));
}

namespace {

constexpr int kRankRow = 28;      // pixels between two places
constexpr int kRankColumn = 150;  // pixels between two methods

}  // namespace

QSize ChartSize(const StepsRankChart& chart) {
  const int methods = static_cast<int>(chart.methods.size());
  const int m = static_cast<int>(chart.labels.size());
  // The 240 leaves 120 pixels on each side of the outer columns, enough for the names there, which
  // take 110 and a gap of 8. Three methods make 540.
  return {std::max(420, 240 + kRankColumn * std::max(0, methods - 1)),
          90 + kRankRow * std::max(0, m - 1)};
}

void PaintChart(QPainter& painter, const StepsRankChart& chart, const QFont& font,
                const QPalette& palette) {
  Sheet sheet(painter, ChartSize(chart), font, palette, chart.title);
  auto& [ink, size, p, fm, line, bold] = sheet;

  const int methods = static_cast<int>(chart.methods.size());
  const int m = static_cast<int>(chart.labels.size());
  const double span = kRankColumn * std::max(0, methods - 1);
  const double left = (size.width() - span) / 2.0;
  const int top = 20 + 3 * line;
  auto x_of = [&](int c) { return left + kRankColumn * c; };
  // Place 1 is the top row; each further place lies kRankRow lower.
  auto y_of = [&](int place) { return top + kRankRow * (place - 1.0); };

  // The calculated method's column on a band of the highlight colour.
  if (chart.marked >= 0 && chart.marked < methods) {
    // Painted before the columns and lines so that it stays behind them. A marked index outside
    // the methods, such as -1, gives no band.
    QColor band = palette.color(QPalette::Highlight);
    band.setAlpha(60);
    p.fillRect(
        QRectF(x_of(chart.marked) - 48, top - 2 * line - 6, 96, kRankRow * (m - 1) + 2 * line + 18),
        band);
  }
  p.setPen(ink.text);
  for (int c = 0; c < methods; ++c) {
    // Set anew for each column, because the marked one switches to bold.
    p.setFont(c == chart.marked ? bold : font);
    p.drawText(QRectF(x_of(c) - kRankColumn / 2.0, top - 2 * line - 4, kRankColumn, line),
               Qt::AlignHCenter, chart.methods[c]);
    if (c == chart.marked) {
      p.drawText(QRectF(x_of(c) - kRankColumn / 2.0, top - line - 4, kRankColumn, line),
                 Qt::AlignHCenter, "calculated");
    }
    p.setPen(ink.grid);
    p.drawLine(QPointF(x_of(c), top), QPointF(x_of(c), y_of(m)));
    p.setPen(ink.text);
  }
  p.setFont(font);
  // Places down the left edge.
  for (int place = 1; place <= m; ++place) {
    p.drawText(QRectF(4, y_of(place) - line / 2.0, 28, line), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(place));
  }

  // Alternatives sharing a place share its label at either end.
  std::map<int, QStringList> first_labels;
  std::map<int, QStringList> last_labels;
  for (int i = 0; i < m; ++i) {
    // Indexed by alternative first, then by method; places count from 1, and 0 or less means no
    // ranking.
    const std::vector<int>& places = chart.places[static_cast<std::size_t>(i)];
    const QColor colour = SeriesColour(i, m, palette);
    p.setPen(QPen(colour, 2.2));
    p.setBrush(colour);
    std::optional<QPointF> previous;
    int first = -1;
    int last = -1;
    for (int c = 0; c < methods; ++c) {
      const int place = places[static_cast<std::size_t>(c)];
      if (place <= 0) {
        previous.reset();  // a method without a ranking breaks the line
        continue;
      }
      const QPointF at(x_of(c), y_of(place));
      if (previous) p.drawLine(*previous, at);
      p.drawEllipse(at, 4.0, 4.0);
      previous = at;
      if (first < 0) first = c;
      last = c;
    }
    // With no ranking at all there is nothing to label. With just one, first and last agree and
    // the name stands on both sides of the same dot.
    if (first >= 0) {
      // Place and column are packed into one key, so equal ends collect their names in one list:
      // place 3 in column 2 is 302, taken apart below by / 100 and % 100. This holds for fewer
      // than 100 methods.
      first_labels[places[static_cast<std::size_t>(first)] * 100 + first] << chart.labels[i];
      last_labels[places[static_cast<std::size_t>(last)] * 100 + last] << chart.labels[i];
    }
  }
  p.setPen(ink.text);
  for (const auto& [key, names] : first_labels) {
    p.drawText(QRectF(x_of(key % 100) - 8 - 110, y_of(key / 100) - line / 2.0, 110, line),
               Qt::AlignRight | Qt::AlignVCenter, names.join(", "));
  }
  for (const auto& [key, names] : last_labels) {
    p.drawText(QRectF(x_of(key % 100) + 8, y_of(key / 100) - line / 2.0, 110, line),
               Qt::AlignLeft | Qt::AlignVCenter, names.join(", "));
  }
}

QSize ChartSize(const StepsGroupedBarChart& chart) {
  const int groups = static_cast<int>(chart.categories.size());
  const int series = static_cast<int>(chart.series.size());
  // Each group gets 12 pixels for each series and 24 for the gap: ten groups of three series make
  // 110 + 10 * 60 = 710.
  return {std::max(420, 110 + groups * (12 * series + 24)), 320};
}

void PaintChart(QPainter& painter, const StepsGroupedBarChart& chart, const QFont& font,
                const QPalette& palette) {
  Sheet sheet(painter, ChartSize(chart), font, palette, chart.title);
  auto& [ink, size, p, fm, line, bold] = sheet;

  double high = 0;
  for (const std::vector<double>& values : chart.values) {
    for (double v : values) high = std::max(high, v);
  }
  // The scale starts at 0; with nothing above it, 1 stands in so that y_of does not divide by
  // zero.
  if (high <= 0) high = 1;
  const double step = TickStep(high);
  const double top_value = std::ceil(high / step) * step;
  int widest = 0;
  for (double v = 0; v <= top_value + step / 2; v += step) {
    widest = std::max(widest, fm.horizontalAdvance(Short(v)));
  }
  const int left = 16 + line + widest;
  const int right = size.width() - 16;
  const int top = 12 + 2 * line;
  // The five lines below the axis hold the category labels, the axis title and two legend lines.
  const int bottom = size.height() - 5 * line - 14;
  auto y_of = [&](double v) { return bottom - v / top_value * (bottom - top); };
  for (double v = 0; v <= top_value + step / 2; v += step) {
    const double y = y_of(v);
    p.setPen(ink.grid);
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.setPen(ink.text);
    p.drawText(QRectF(0, y - line / 2.0, left - 8, line), Qt::AlignRight | Qt::AlignVCenter,
               Short(v));
  }
  p.drawLine(left, top, left, bottom);

  const int groups = static_cast<int>(chart.categories.size());
  const int series = static_cast<int>(chart.series.size());
  const double slot = groups > 0 ? double(right - left) / groups : 0;
  // The bars of a group share 80 % of its slot, leaving a tenth free on either side.
  const double bar = series > 0 ? slot * 0.8 / series : 0;
  for (int g = 0; g < groups; ++g) {
    for (int s = 0; s < series; ++s) {
      const std::vector<double>& values = chart.values[static_cast<std::size_t>(s)];
      // A series without values keeps its gap in every group and its legend entry. One that has
      // values needs one for each category, as g is not checked.
      if (values.empty()) continue;
      const double v = values[static_cast<std::size_t>(g)];
      const double x = left + slot * g + slot * 0.1 + bar * s;
      p.fillRect(QRectF(x, y_of(v), bar, y_of(0) - y_of(v)), SeriesColour(s, series, palette));
    }
    p.setPen(ink.text);
    p.drawText(QRectF(left + slot * g, bottom + 4, slot, line), Qt::AlignHCenter,
               chart.categories[g]);
  }
  p.drawText(QRect(left, bottom + line + 6, right - left, line), Qt::AlignHCenter,
             chart.category_axis);

  // The legend: a square of each series' colour before its name, on a
  // second line where the first is full.
  double x = left;
  double y = size.height() - 2 * line - 10;
  for (int s = 0; s < series; ++s) {
    const int name_width = fm.horizontalAdvance(chart.series[s]);
    // The x > left test keeps a name too long for a whole line where it is, instead of leaving an
    // empty line before it.
    if (x > left && x + 14 + name_width > right) {
      x = left;
      y += line + 2;
    }
    p.fillRect(QRectF(x, y + line / 2.0 - 5, 10, 10), SeriesColour(s, series, palette));
    p.setPen(ink.text);
    const int width = fm.horizontalAdvance(chart.series[s]);
    p.drawText(QRectF(x + 14, y, width + 2, line), Qt::AlignLeft | Qt::AlignVCenter,
               chart.series[s]);
    x += 14 + width + 18;
  }

  p.save();
  p.translate(4 + line / 2.0, (top + bottom) / 2.0);
  p.rotate(-90);
  p.drawText(QRectF(-(bottom - top) / 2.0, -line / 2.0, bottom - top, line), Qt::AlignCenter,
             chart.value_axis);
  p.restore();
}

// These overloads open the template Drawn, which is local to this file, to other code. The chart's
// type selects the matching ChartSize and PaintChart, so a new kind of chart needs all three.
QImage DrawChart(const StepsBarChart& chart, const QFont& font, qreal ratio,
                 const QPalette& palette) {
  return Drawn(chart, font, ratio, palette);
}
QImage DrawChart(const StepsOutrankingGraph& graph, const QFont& font, qreal ratio,
                 const QPalette& palette) {
  return Drawn(graph, font, ratio, palette);
}
QImage DrawChart(const StepsRankChart& chart, const QFont& font, qreal ratio,
                 const QPalette& palette) {
  return Drawn(chart, font, ratio, palette);
}
QImage DrawChart(const StepsGroupedBarChart& chart, const QFont& font, qreal ratio,
                 const QPalette& palette) {
  return Drawn(chart, font, ratio, palette);
}

}  // namespace quorvel
