// A decision problem as a file holds it: what the user typed on one method
// screen, as texts, with the names of its alternatives and criteria.
//
// Nothing here is a number yet. A cell holds its text exactly as typed
// ("1.50" stays "1.50", "" is an empty cell the user still has to fill,
// "1.2.3" is kept so that Calculate reports it as it would after typing);
// the screens convert texts when they calculate, as they always do.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "methods/method.h"
#include "methods/types.h"

namespace quorvel {

struct Problem {
  // One name per alternative (row) and per criterion (column); a name may be
  // empty. Their counts are the problem's m and n.
  QStringList alternatives;
  QStringList criteria;
  // cells[i][j]: alternative i, criterion j, both from 0; m rows of n texts.
  QList<QStringList> cells;
  // One per criterion.
  QList<Sense> senses;

  // SAW, TOPSIS and ELECTRE: the radio buttons and the weights grid as typed
  // (n texts, or none when the user never typed weights).
  WeightSource weight_source = WeightSource::Entropy;
  QStringList weights;

  // Entropy: "Calculate Adjusted Matrix using User Defined Weights" and the
  // user-defined weights beside it (n texts, or none).
  bool adjusted = false;
  QStringList adjusted_weights;

  // The screen the problem was saved from; none for a table that belongs to
  // no method yet (a spreadsheet's table, an XMCDA file).
  std::optional<Method> method;

  int Alternatives() const { return static_cast<int>(alternatives.size()); }
  int Criteria() const { return static_cast<int>(criteria.size()); }

  // An m x n problem with empty names and cells, every criterion a benefit.
  static Problem Empty(int m, int n);

  bool operator==(const Problem&) const = default;
};

// The screen's own word for a method ("Entropy", "SAW", "TOPSIS", "ELECTRE").
QString MethodName(Method method);

}  // namespace quorvel
