#include "worksheet/cells.h"

#include "platform/numbers/checked.h"
#include "platform/numbers/format.h"
#include "platform/numbers/rounding.h"

namespace quorvel {

bool ReportEmptyCell(const StringGrid& grid, int first_col, int last_col, int first_row,
                     int last_row, const Message& message) {
  bool found = false;
  for (int row = first_row; row <= last_row; ++row) {
    for (int col = first_col; col <= last_col; ++col) {
      if (grid.Cell(col, row).empty() && !found) {
        App().Beep();
        App().MessageBox(message.text, message.caption);
        found = true;
      }
    }
  }
  return found;
}

DecisionProblem ReadMatrix(const StringGrid& grid, int m, int n) {
  DecisionProblem problem;
  problem.m = m;
  problem.n = n;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) problem.x[i][j] = StrToFloat(grid.Cell(j, i));
  }
  return problem;
}

UserWeights ReadUserWeights(const StringGrid& grid, int n) {
  UserWeights weights;
  for (int j = 1; j <= n; ++j) {
    weights.weight[j] = StrToFloat(grid.Cell(j - 1, 1));
    weights.sum = Add(weights.sum, weights.weight[j]);
  }
  return weights;
}

bool WeightSumIsOne(double sum) { return RoundTo(sum, -2) == 1.0; }

}  // namespace quorvel
