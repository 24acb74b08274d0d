// Reading numbers out of grids, with the checks every Calculate makes first.
#pragma once

#include "methods/types.h"
#include "worksheet/description.h"

namespace quorvel {

// Scans rows first_row..last_row, each from first_col to last_col. At the
// first empty cell it beeps and shows message; the scan then runs to its end
// silently, so one action shows the box at most once. True if a cell was empty.
bool ReportEmptyCell(const StringGrid& grid, int first_col, int last_col, int first_row,
                     int last_row, const Message& message);

// x(i,j) from column j, row i, alternatives outer, criteria inner. A text
// that is not a number throws ConvertError at that cell.
DecisionProblem ReadMatrix(const StringGrid& grid, int m, int n);

// w(j) from row 1, column j-1, unrounded, with their sum accumulated in
// criterion order.
struct UserWeights {
  Vector weight{};
  double sum = 0.0;
};
UserWeights ReadUserWeights(const StringGrid& grid, int n);

// The sum rounded to two decimals must be exactly 1.
bool WeightSumIsOne(double sum);

}  // namespace quorvel
