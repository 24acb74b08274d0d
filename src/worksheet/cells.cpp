/*
 * Reads numbers out of string grids for a calculation and brings the cell at fault before the
 * user. ReadMatrix and ReadUserWeights convert one cell at a time, each under a CellBeingRead
 * guard whose destructor calls ShowCell when the conversion throws; ReportEmptyCell ends in the
 * same ShowCell. Grid cells are addressed column first, the problem's matrix row first.
 */
#include "worksheet/cells.h"

#include <QRect>
#include <exception>

#include "platform/numbers/checked.h"
#include "platform/numbers/format.h"
#include "platform/numbers/rounding.h"

namespace quorvel {
namespace {

// While a cell is converted: should the conversion throw, the cell is shown
// to the user before the error report appears (the report is modal, and the
// focus comes back to the cell when it closes).
class CellBeingRead {
 public:
  CellBeingRead(StringGrid& grid, int col, int row)
      : grid_(grid), col_(col), row_(row), unwinding_(std::uncaught_exceptions()) {}
  CellBeingRead(const CellBeingRead&) = delete;
  CellBeingRead& operator=(const CellBeingRead&) = delete;
  ~CellBeingRead() {
    // More exceptions in flight than at construction means that this conversion threw. Testing for
    // any exception at all would also fire when the guard is used during an unwinding that began
    // earlier.
    if (std::uncaught_exceptions() > unwinding_) ShowCell(grid_, col_, row_);
  }

 private:
  StringGrid& grid_;
  int col_;
  int row_;
  int unwinding_;
};

}  // namespace

bool ReportEmptyCell(StringGrid& grid, int first_col, int last_col, int first_row, int last_row,
                     const Message& message) {
  bool found = false;
  int found_col = 0;
  int found_row = 0;
  for (int row = first_row; row <= last_row; ++row) {
    for (int col = first_col; col <= last_col; ++col) {
      if (grid.Cell(col, row).empty() && !found) {
        App().Beep();
        App().MessageBox(message.text, message.caption);
        found = true;
        found_col = col;
        found_row = row;
      }
    }
  }
  // Rows are scanned before columns: with column 3 of row 1 and column 1 of row 2 both empty, the
  // cell in row 1 is shown.
  if (found) ShowCell(grid, found_col, found_row);
  return found;
}

DecisionProblem ReadMatrix(StringGrid& grid, int m, int n) {
  DecisionProblem problem;
  problem.m = m;
  problem.n = n;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      const CellBeingRead reading(grid, j, i);
      problem.x[i][j] = StrToFloat(grid.Cell(j, i));
    }
  }
  return problem;
}

UserWeights ReadUserWeights(StringGrid& grid, int n) {
  UserWeights weights;
  for (int j = 1; j <= n; ++j) {
    const CellBeingRead reading(grid, j - 1, 1);
    // The weights start in column 0, one to the left of their index: for n = 3, w(1) to w(3) come
    // from columns 0 to 2.
    weights.weight[j] = StrToFloat(grid.Cell(j - 1, 1));
    weights.sum = Add(weights.sum, weights.weight[j]);
  }
  return weights;
}

bool WeightSumIsOne(double sum) {
  // Leaves room for rounded weights: three of 0.333 add up to 0.999, which rounds to 1.00 and
  // passes, while 0.98 fails.
  return RoundTo(sum, -2) == 1.0;
}

void ShowCell(StringGrid& grid, int col, int row) {
  if (!grid.Enabled() || !grid.Visible()) return;
  grid.SetCurrentCell(col, row);
  grid.SetFocus();
  Form* form = grid.Owner();
  if (form == nullptr) return;
  const QRect cell = grid.CellRect(col, row);
  const int top = cell.top();
  const int bottom = top + cell.height();
  ScrollBar& bar = form->VertScrollBar();
  constexpr int kMargin = 8;
  if (top < bar.Position()) {
    bar.SetPosition(top - kMargin);
  } else if (bottom > bar.Position() + bar.VisibleHeight()) {
    // With position 0 and a visible height of 400, a cell from 450 to 474 moves the bar to 474 + 8
    // - 400 = 82, which leaves 8 below the cell.
    bar.SetPosition(bottom + kMargin - bar.VisibleHeight());
  }
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  // For an empty or all-blank text, substr would throw at npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace quorvel
