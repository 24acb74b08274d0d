// One section of the "What if" tab: a heading and the table of how far each
// weight can move while one outcome (the best alternative, the ranking, the
// outranking pairs) stays as calculated.
#pragma once

#include <vector>

#include "methods/stability.h"

class QLabel;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace quorvel {

class StabilitySection {
 public:
  // Adds the heading and the table to layout.
  StabilitySection(OutcomeKind kind, QWidget* parent, QVBoxLayout* layout);

  OutcomeKind Kind() const { return kind_; }
  QTableWidget* Table() const { return table_; }

  void SetVisible(bool visible);
  // One row per interval; calculated is the outcome at the calculated
  // weights.
  void Fill(const std::vector<StabilityInterval>& intervals, const WeightOutcome& calculated,
            int m);

 private:
  OutcomeKind kind_;
  QLabel* heading_;
  QTableWidget* table_;
};

}  // namespace quorvel
