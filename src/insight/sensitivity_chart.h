// The picture of one criterion's weight walking from 0 to the total (SAW and
// TOPSIS): a curve per alternative of its score or ratio, the weights that
// keep the calculated outcome shaded, and the calculated weight marked. The
// curves join the sweep's points (methods/weight_sweep.h) and break where
// the method faults.
#pragma once

#include <QImage>
#include <QPolygonF>
#include <QWidget>
#include <utility>
#include <vector>

#include "methods/stability.h"
#include "methods/weight_sweep.h"

namespace quorvel {

class SensitivityChart : public QWidget {
 public:
  explicit SensitivityChart(QWidget* parent = nullptr);

  // The intervals the stability tables found for the swept criterion, the
  // widest (best alternative) first.
  using Interval = std::pair<OutcomeKind, StabilityInterval>;
  void Show(Method method, WeightSweep sweep, std::vector<Interval> intervals, int m);
  // While the points are being found: an empty chart, saying "Working…"
  // once the wait is long enough to be noticed.
  void ShowPending(bool working);
  bool Pending() const { return pending_; }

  const WeightSweep& Sweep() const { return sweep_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Where the axes run, in the widget's own pixels.
  QRectF Plot() const;
  double X(double weight) const;
  double Y(double value) const;
  // An alternative's curve: one polygon per run of points without a fault,
  // from its first point to its last, leaving out points less than a pixel
  // from the one before.
  std::vector<QPolygonF> Curve(int alternative) const;

  QColor GroundColour() const;
  QColor LineColour(int alternative) const;
  QColor ShadeColour(OutcomeKind kind) const;
  QColor MarkColour() const;

  // The chart drawn at a device pixel ratio, as the widget paints it.
  QImage Picture(qreal device_pixel_ratio) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int LegendHeight() const;
  double X(const QRectF& plot, double weight) const;
  double Y(const QRectF& plot, double value) const;
  void Describe();

  Method method_ = Method::Saw;
  WeightSweep sweep_;
  std::vector<Interval> intervals_;
  int m_ = 0;
  double low_ = 0.0;  // the value axis
  double high_ = 1.0;
  double step_ = 0.25;
  bool pending_ = false;
  bool working_ = false;
};

}  // namespace quorvel
