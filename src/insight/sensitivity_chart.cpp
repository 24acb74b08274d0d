#include "insight/sensitivity_chart.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "insight/charts.h"
#include "insight/stability_chart.h"
#include "insight/what_if_table.h"
#include "insight/what_if_text.h"
#include "platform/numbers/format.h"
#include "platform/toolkit/palette_tints.h"

namespace quorvel {
namespace {

constexpr int kMargin = 8;
constexpr int kPlotHeight = 240;

// Hues far apart for up to ten alternatives, neighbours in the order of
// the alternatives as different as can be.
constexpr int kHues[] = {215, 25, 130, 0, 280, 50, 185, 320, 90, 250};

QString ValueText(double value) {
  return QString::number(value, 'g', 4);
}

const char* ValueName(Method method) {
  return method == Method::Topsis ? "Similarity ratio" : "Score";
}

}  // namespace

SensitivityChart::SensitivityChart(QWidget* parent) : QWidget(parent) {
  setObjectName("whatIfSensitivityChart");
  setAccessibleName("Weight sensitivity");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SensitivityChart::Show(Method method, WeightSweep sweep, std::vector<Interval> intervals,
                            int m) {
  pending_ = false;
  working_ = false;
  method_ = method;
  sweep_ = std::move(sweep);
  intervals_ = std::move(intervals);
  m_ = m;
  double low = 0.0;
  double high = 0.0;
  bool any = false;
  for (const SweepPoint& point : sweep_.points) {
    if (point.faulted) continue;
    for (int i = 1; i <= m_; ++i) {
      low = any ? std::min(low, point.value[i]) : point.value[i];
      high = any ? std::max(high, point.value[i]) : point.value[i];
      any = true;
    }
  }
  // Scores and ratios are shares: the axis starts at 0 unless one is below.
  low = std::min(low, 0.0);
  if (!(high > low)) high = low + 1.0;
  step_ = TickStep(high - low);
  low_ = std::floor(low / step_) * step_;
  high_ = std::ceil(high / step_) * step_;
  Describe();
  updateGeometry();
  update();
}

void SensitivityChart::ShowPending(bool working) {
  pending_ = true;
  working_ = working;
  sweep_ = WeightSweep{};
  intervals_.clear();
  Describe();
  update();
}

// The curves as words, for a screen reader and the tooltip: where each
// alternative starts and ends, and the shaded intervals.
void SensitivityChart::Describe() {
  QStringList lines;
  if (working_) lines << Text(kWorkingText);
  if (!sweep_.points.empty()) {
    const std::string name = CriterionName(sweep_.criterion);
    std::string head = name + " from 0 to " + WeightText(sweep_.total) + ", calculated " +
                       WeightText(sweep_.current);
    for (const Interval& interval : intervals_) {
      head += "; " + std::string(KeepsText(interval.first)) + " from " +
              WeightText(interval.second.lower.kept) + " to " +
              WeightText(interval.second.upper.kept);
    }
    lines << Text(head);
    const SweepPoint& first = sweep_.points.front();
    const SweepPoint& last = sweep_.points.back();
    for (int i = 1; i <= m_; ++i) {
      const auto at = [i](const SweepPoint& point) {
        return point.faulted ? std::string("no value") : FloatToStr(point.value[i]);
      };
      lines << Text(AlternativeName(i) + ": " + at(first) + " at 0, " + at(last) + " at " +
                    WeightText(sweep_.total));
    }
  }
  setAccessibleDescription(lines.join('\n'));
  setToolTip(lines.join('\n'));
}

int SensitivityChart::LegendHeight() const {
  return 2 * (fontMetrics().height() + 4) + kMargin;
}

QRectF SensitivityChart::Plot() const {
  const QFontMetrics fm = fontMetrics();
  const int left = kMargin + fm.height() + fm.horizontalAdvance("0.000") + 8;
  const int right_room = fm.horizontalAdvance("0.0000") / 2 + kMargin;
  return QRectF(left, LegendHeight() + kMargin, std::max(40, width() - left - right_room),
                kPlotHeight);
}

QSize SensitivityChart::sizeHint() const {
  return {560, LegendHeight() + 2 * kMargin + kPlotHeight + 2 * fontMetrics().height() + 12};
}

QSize SensitivityChart::minimumSizeHint() const {
  return {320, sizeHint().height()};
}

double SensitivityChart::X(double weight) const {
  return X(Plot(), weight);
}

double SensitivityChart::Y(double value) const {
  return Y(Plot(), value);
}

double SensitivityChart::X(const QRectF& plot, double weight) const {
  const double total = sweep_.total > 0 ? sweep_.total : 1.0;
  return plot.left() + weight / total * plot.width();
}

double SensitivityChart::Y(const QRectF& plot, double value) const {
  return plot.bottom() - (value - low_) / (high_ - low_) * plot.height();
}

std::vector<QPolygonF> SensitivityChart::Curve(int alternative) const {
  const QRectF plot = Plot();
  std::vector<QPolygonF> runs;
  QPolygonF run;
  // Near a change the points lie closer than a pixel: a point that moves the
  // pen less than a pixel from the last one drawn adds nothing but time.
  QPointF skipped;
  bool pending = false;
  const auto close_run = [&] {
    if (pending) run << skipped;
    pending = false;
    if (!run.isEmpty()) runs.push_back(std::exchange(run, {}));
  };
  for (const SweepPoint& point : sweep_.points) {
    if (point.faulted) {
      close_run();
      continue;
    }
    const QPointF at(X(plot, point.weight), Y(plot, point.value[alternative]));
    if (!run.isEmpty() && std::fabs(at.x() - run.back().x()) < 1.0 &&
        std::fabs(at.y() - run.back().y()) < 1.0) {
      skipped = at;
      pending = true;
      continue;
    }
    run << at;
    pending = false;
  }
  close_run();
  return runs;
}

QColor SensitivityChart::GroundColour() const {
  return palette().color(QPalette::Base);
}

QColor SensitivityChart::LineColour(int alternative) const {
  const int hue = kHues[(alternative - 1) % 10];
  // Deep on a light ground, bright on a dark one: dark and light enough that
  // even green and yellow keep a contrast of 3 over the deeper shade.
  return ByLightness(palette(), QColor::fromHsv(hue, 230, 130), QColor::fromHsv(hue, 130, 255));
}

QColor SensitivityChart::ShadeColour(OutcomeKind kind) const {
  // Light enough that every curve stays readable over it; the ranking's
  // narrower interval a little deeper inside the best alternative's.
  // A dark ground takes a stronger tint to show at all.
  const bool dark = IsDarkPalette(palette());
  const double share = kind == OutcomeKind::Best ? (dark ? 0.2 : 0.12) : (dark ? 0.34 : 0.26);
  return Blend(palette().color(QPalette::Highlight), GroundColour(), share);
}

QColor SensitivityChart::MarkColour() const {
  return palette().color(QPalette::Text);
}

void SensitivityChart::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) update();
  QWidget::changeEvent(event);
}

void SensitivityChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(QPoint(0, 0), Picture(devicePixelRatioF()));
}

QImage SensitivityChart::Picture(qreal ratio) const {
  QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(GroundColour());
  if (working_) {
    QPainter p(&image);
    p.setFont(font());
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(QRect(QPoint(0, 0), size()), Qt::AlignCenter, Text(kWorkingText));
    return image;
  }
  if (sweep_.points.empty()) return image;
  QPainter p(&image);
  p.setFont(font());
  const QFontMetrics fm = fontMetrics();
  const QColor text = palette().color(QPalette::Text);
  const QColor grid = Blend(text, GroundColour(), 0.2);
  const QRectF plot = Plot();

  // The legend: a line per alternative, then the shades and the mark.
  double x = kMargin;
  double y = kMargin / 2.0;
  const int swatch = 2 * fm.height() / 3 * 2;
  for (int i = 1; i <= m_; ++i) {
    p.setPen(QPen(LineColour(i), 2.5));
    p.drawLine(QPointF(x, y + fm.height() / 2.0), QPointF(x + swatch, y + fm.height() / 2.0));
    x += swatch + 4;
    const QString name = Text(AlternativeName(i));
    p.setPen(text);
    p.drawText(QPointF(x, y + fm.ascent()), name);
    x += fm.horizontalAdvance(name) + 2 * kMargin;
  }
  x = kMargin;
  y += fm.height() + 4;
  for (const Interval& interval : intervals_) {
    p.fillRect(QRectF(x, y + fm.height() / 6.0, swatch, fm.height() * 2 / 3.0),
               ShadeColour(interval.first));
    x += swatch + 4;
    const QString keeps = KeepsText(interval.first);
    p.setPen(text);
    p.drawText(QPointF(x, y + fm.ascent()), keeps);
    x += fm.horizontalAdvance(keeps) + 2 * kMargin;
  }
  p.fillRect(QRectF(x, y, 2, fm.height()), MarkColour());
  x += 2 + 4;
  p.drawText(QPointF(x, y + fm.ascent()), "calculated weight");

  // The shades, each interval from its lowest to its highest kept weight.
  for (const Interval& interval : intervals_) {
    const double left = X(interval.second.lower.kept);
    const double right = std::max(left + 1, X(interval.second.upper.kept));
    p.fillRect(QRectF(left, plot.top(), right - left, plot.height()), ShadeColour(interval.first));
  }

  // Grid lines at each tenth of the total and at each value tick.
  p.setPen(grid);
  for (int tenth = 0; tenth <= 10; ++tenth) {
    const double gx = X(sweep_.total * tenth / 10);
    p.drawLine(QPointF(gx, plot.top()), QPointF(gx, plot.bottom()));
  }
  const int ticks = static_cast<int>(std::lround((high_ - low_) / step_));
  for (int k = 0; k <= ticks; ++k) {
    const double value = low_ + k * step_;
    const double gy = Y(value);
    p.setPen(grid);
    p.drawLine(QPointF(plot.left(), gy), QPointF(plot.right(), gy));
    p.setPen(text);
    p.drawText(QRectF(0, gy - fm.height() / 2.0, plot.left() - 6, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter,
               ValueText(std::abs(value) < step_ / 1e6 ? 0.0 : value));
  }
  p.setPen(text);
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());
  for (double share : {0.0, 0.5, 1.0}) {
    const QString label = Text(WeightText(sweep_.total * share));
    const double lx = X(sweep_.total * share) - fm.horizontalAdvance(label) / 2.0;
    p.drawText(QPointF(std::max(0.0, lx), plot.bottom() + 4 + fm.ascent()), label);
  }
  p.drawText(QRectF(plot.left(), plot.bottom() + fm.height() + 6, plot.width(), fm.height()),
             Qt::AlignHCenter, Text("Weight of " + CriterionName(sweep_.criterion)));
  p.save();
  p.translate(kMargin / 2.0 + fm.height() / 2.0, plot.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-plot.height() / 2, -fm.height() / 2.0, plot.height(), fm.height()),
             Qt::AlignCenter, ValueName(method_));
  p.restore();

  // The curves, then the calculated weight over them.
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipRect(plot.adjusted(-2, -2, 2, 2));
  for (int i = 1; i <= m_; ++i) {
    // Mitred joins: round ones darken every vertex of a nearly straight run.
    p.setPen(QPen(LineColour(i), 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (const QPolygonF& run : Curve(i)) {
      if (run.size() == 1) {
        p.drawPoint(run.front());
      } else {
        p.drawPolyline(run);
      }
    }
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  const double mark = X(sweep_.current);
  p.fillRect(QRectF(mark - 1, plot.top(), 2, plot.height()), MarkColour());
  return image;
}

}  // namespace quorvel
