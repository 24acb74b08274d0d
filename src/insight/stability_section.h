// One section of the "What if" tab: a heading and the table of how far each
// weight can move while one outcome (the best alternative, the ranking, the
// outranking pairs) stays as calculated.
#pragma once

#include <string>
#include <vector>

#include "insight/calculation.h"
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
  // A line between the heading and the table; hidden while empty.
  void SetNote(const std::string& text);
  QLabel* Note() const { return note_; }
  // One row per interval; calculated is the outcome at the calculated
  // weights.
  void Fill(const std::vector<StabilityInterval>& intervals, const WeightOutcome& calculated, int m,
            const Names& names);
  // While the intervals are being found: a row per criterion, named, with
  // `text` in its other cells.
  void ShowPending(int n, const Names& names, const std::string& text);

 private:
  OutcomeKind kind_;
  QLabel* heading_;
  QLabel* note_;
  QTableWidget* table_;
};

}  // namespace quorvel
