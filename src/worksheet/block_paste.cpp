// Block paste into the matrix and the user-weights grids: a spreadsheet's
// rectangle of values lands from the current cell rightwards and downwards,
// as if every value had been typed into its cell.
#include <algorithm>
#include <functional>
#include <string>

#include "platform/numbers/format.h"
#include "worksheet/cells.h"
#include "worksheet/key_filter.h"
#include "worksheet/matrix_worksheet.h"

namespace quorvel {
namespace {

const char* const kPasteCaption = "Paste";

}  // namespace

std::vector<StringGrid*> MatrixWorksheet::WeightGrids() const {
  std::vector<StringGrid*> grids;
  if (d_.source.weights != nullptr) grids.push_back(d_.source.weights);
  if (d_.user_weights != nullptr && d_.user_weights != d_.source.weights) {
    grids.push_back(d_.user_weights);
  }
  return grids;
}

std::string MatrixWorksheet::CellName(const StringGrid& grid, int col, int row) const {
  if (&grid == d_.matrix) return "A " + IntToStr(row) + ", C " + IntToStr(col);
  const std::string header = Trimmed(grid.Cell(col, 0));
  return header.empty() || col >= grid.ColCount() ? "W " + IntToStr(col + 1) : header;
}

void MatrixWorksheet::ChooseCount(ComboBox* selector, int index) {
  if (selector->ItemIndex() == index) return;
  selector->SetItemIndex(index);
  Fire(selector->OnChange);
}

void MatrixWorksheet::PasteBlock(StringGrid& grid, const std::string& text) {
  // The grid has refused a clipboard too large to look at before it gets here.
  const TextBlock block = ParseBlock(text);
  const int at_col = grid.CurrentCol();
  const int at_row = grid.CurrentRow();
  const bool matrix = &grid == d_.matrix;
  const int rows = block.RowCount();
  const int cols = block.ColCount();

  // The counts the block needs, pasted where it is.
  const int need_n = matrix ? at_col - 1 + cols : at_col + cols;
  const int need_m = matrix ? at_row - 1 + rows : m_;
  const std::string size = IntToStr(rows) + " × " + IntToStr(cols);
  if (!matrix && rows > 1) {
    App().Beep();
    App().MessageBox("The block of " + size + " values does not fit: the weights are one row.",
                     kPasteCaption);
    return;
  }
  if (need_n > kMaxCriteria || need_m > kMaxAlternatives) {
    App().Beep();
    App().MessageBox("The block of " + size + " values does not fit: pasted at " +
                         CellName(grid, at_col, at_row) + " it needs " + IntToStr(need_m) +
                         " alternatives × " + IntToStr(need_n) +
                         " criteria, and the matrix holds at most " + IntToStr(kMaxAlternatives) +
                         " × " + IntToStr(kMaxCriteria) + ".",
                     kPasteCaption);
    return;
  }
  TextBlock judged;
  if (const std::optional<RefusedValue> refused = JudgeBlock(grid, block, &judged)) {
    const std::string cell = CellName(grid, at_col + refused->col, at_row + refused->row);
    ShowHint(grid, refused->characters > 0
                       ? TooLongForCell("The value for " + cell, refused->characters)
                       : "\"" + VisibleText(refused->value) + "\" in " + cell + ": " +
                             PastedValueReason(refused->value, refused->key));
    return;
  }

  std::function<void()> restore = SaveState(nullptr);
  const int new_n = std::max(n_, need_n);
  const int new_m = std::max(m_, need_m);
  if (new_n != n_ || new_m != m_) {
    if (!App().GetDialogs().Question("Grow the matrix to " + IntToStr(new_m) + " alternatives × " +
                                         IntToStr(new_n) + " criteria?",
                                     kPasteCaption)) {
      return;
    }
    ChooseCount(d_.criteria, new_n - 1);
    ChooseCount(d_.alternatives, new_m - 2);
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) grid.SetCell(at_col + c, at_row + r, judged.At(r, c));
  }
  grid.SetCurrentCell(at_col, at_row);
  SelectCells(grid, at_col, at_row, at_col + cols - 1, at_row + rows - 1);
  RecordUndo(form_, "Undo paste", std::move(restore));
}

}  // namespace quorvel
