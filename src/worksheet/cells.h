// Reading numbers out of grids, with the checks every Calculate makes first.
// Where a check or a conversion fails, the offending cell gets the focus and
// is scrolled into view, so that the user can mend it at once.
#pragma once

#include <string>

#include "methods/types.h"
#include "worksheet/description.h"

namespace quorvel {

// Scans rows first_row..last_row, each from first_col to last_col. At the
// first empty cell it beeps and shows message; the scan then runs to its end
// silently, so one action shows the box at most once. True if a cell was empty;
// that first empty cell is then the grid's current cell, with the focus.
bool ReportEmptyCell(StringGrid& grid, int first_col, int last_col, int first_row, int last_row,
                     const Message& message);

// x(i,j) from column j, row i, alternatives outer, criteria inner. A text
// that is not a number throws ConvertError at that cell, which keeps the focus.
DecisionProblem ReadMatrix(StringGrid& grid, int m, int n);

// w(j) from row 1, column j-1, unrounded, with their sum accumulated in
// criterion order.
struct UserWeights {
  Vector weight{};
  double sum = 0.0;
};
UserWeights ReadUserWeights(StringGrid& grid, int n);

// The sum rounded to two decimals must be exactly 1.
bool WeightSumIsOne(double sum);

// A header or caption as the user reads it, without the blanks that place
// it in its cell ("  C 1" is "C 1").
std::string Trimmed(const std::string& text);

// Makes (col, row) the grid's current cell, gives the grid the focus and
// scrolls its form just far enough to show the cell whole.
void ShowCell(StringGrid& grid, int col, int row);

}  // namespace quorvel
