// The picture the stability tables describe: one horizontal bar per
// criterion from its lowest to its highest weight that keeps the calculated
// outcome, on an axis from 0 to the total of the weights, with the current
// weight marked. Where two outcomes are shown (the best alternative and the
// full ranking) the narrower ranking bar lies inside the best one's.
#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "methods/stability.h"

namespace quorvel {

// share_of_a of colour a over b, opaque: a tint that stays the same on
// every ground it is drawn on.
QColor Blend(const QColor& a, const QColor& b, double share_of_a);

// What an interval keeps, as a chart's legend names it: "keeps the full ranking".
const char* KeepsText(OutcomeKind kind);

class StabilityChart : public QWidget {
 public:
  explicit StabilityChart(QWidget* parent = nullptr);

  using Outcome = std::pair<OutcomeKind, std::vector<StabilityInterval>>;
  // The outcomes in the order of the tables; every one has a row per criterion.
  void Show(std::vector<Outcome> outcomes, double total);
  // While the intervals are being found: the chart keeps the height of
  // `rows` criteria and draws nothing else, or says "Working…" once the
  // wait is long enough to be noticed.
  void ShowPending(int rows, bool working);
  bool Pending() const { return pending_rows_ > 0; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Where the axis runs: 0 at its left edge, the total at its right.
  QRect Plot() const;
  // The middle line of a criterion's row.
  int RowCentre(int criterion) const;
  QColor BarColour(OutcomeKind kind) const;
  QColor MarkColour() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int X(double weight) const;
  int LegendHeight() const;
  int RowHeight() const;
  int LabelWidth() const;
  int Rows() const;
  void Describe();

  std::vector<Outcome> outcomes_;
  double total_ = 1.0;
  int pending_rows_ = 0;
  bool working_ = false;
};

}  // namespace quorvel
