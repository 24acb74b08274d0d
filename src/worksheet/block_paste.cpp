// Block paste into the matrix and the user-weights grids: a spreadsheet's
// rectangle of values lands from the current cell rightwards and downwards,
// as if every value had been typed into its cell.
#include <QString>
#include <algorithm>
#include <functional>
#include <string>

#include "platform/numbers/format.h"
#include "problem/problem_file.h"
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

void MatrixWorksheet::ChooseCount(ComboBox* selector, int index, bool also_if_chosen) {
  if (selector->ItemIndex() == index && !also_if_chosen) return;
  selector->SetItemIndex(index);
  Fire(selector->OnChange);
}

namespace {

// A value written with a decimal comma ("7,5") is a number here, so that
// the judge can say how to write it rather than take its row as names.
bool IsName(const std::string& cell) {
  return IsNameCell(QString::fromStdString(cell), true);
}

}  // namespace

// A table copied with its headers: a first row or column is names when each
// of its filled cells is a name (not a number, by the rule files are read
// by). Stricter than a file's "at least one": a block is more often values
// with a slip in them, and those are better told where the slip is. The
// corner belongs to both; it is judged with the row or the column only when
// the other is not names too. A block of one row can only be a row of
// names, a block of one column only a column of them.
std::optional<MatrixWorksheet::PastedNames> MatrixWorksheet::TakeNamesFromBlock(TextBlock& block) {
  const int rows = block.RowCount();
  const int cols = block.ColCount();
  // Whether the filled cells from (row, col) on, count of them along the row
  // (across) or down the column, are all names, and there is one.
  const auto all_names = [&block](int row, int col, bool across, int count) {
    bool any = false;
    for (int k = 0; k < count; ++k) {
      const std::string& cell = across ? block.At(row, col + k) : block.At(row + k, col);
      if (cell.empty()) continue;
      if (!IsName(cell)) return false;
      any = true;
    }
    return any;
  };
  bool names_row = false;
  bool names_col = false;
  if (rows == 1) {
    names_row = all_names(0, 0, true, cols);
  } else if (cols == 1) {
    names_col = all_names(0, 0, false, rows);
  } else {
    const bool row = all_names(0, 1, true, cols - 1);
    const bool col = all_names(1, 0, false, rows - 1);
    const bool corner = block.At(0, 0).empty() || IsName(block.At(0, 0));
    names_row = row && (col || corner);
    names_col = col && (row || corner);
  }
  if (!names_row && !names_col) return std::nullopt;

  const std::string question =
      names_row && names_col
          ? "The first row and the first column look like names. Take them as the names of the "
            "criteria and of the alternatives, and paste the values?"
      : names_row
          ? "The first row looks like names. Take it as the names of the criteria, and paste the "
            "values below it?"
          : "The first column looks like names. Take it as the names of the alternatives, and "
            "paste the values beside it?";
  if (!App().GetDialogs().Question(question, kPasteCaption)) return std::nullopt;

  const int top = names_row ? 1 : 0;
  const int left = names_col ? 1 : 0;
  PastedNames names;
  if (names_row) {
    for (int c = left; c < cols; ++c) names.criteria.push_back(block.At(0, c));
  }
  if (names_col) {
    for (int r = top; r < rows; ++r) names.alternatives.push_back(block.At(r, 0));
  }
  TextBlock values;
  for (int r = top; r < rows; ++r) {
    values.rows.emplace_back(block.rows[r].begin() + left, block.rows[r].end());
  }
  block = std::move(values);
  return names;
}

void MatrixWorksheet::PasteBlock(StringGrid& grid, const std::string& text) {
  // The grid has refused a clipboard too large to look at before it gets here.
  TextBlock block = ParseBlock(text);
  const int at_col = grid.CurrentCol();
  const int at_row = grid.CurrentRow();
  const bool matrix = &grid == d_.matrix;
  const std::optional<PastedNames> names =
      matrix ? TakeNamesFromBlock(block) : std::optional<PastedNames>();
  // Names alone take as many rows and columns as they name.
  const int rows =
      std::max(block.RowCount(), names ? static_cast<int>(names->alternatives.size()) : 0);
  const int cols = std::max(block.ColCount(), names ? static_cast<int>(names->criteria.size()) : 0);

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
  const std::optional<RefusedValue> refused = block.RowCount() > 0 && block.ColCount() > 0
                                                  ? JudgeBlock(grid, block, &judged)
                                                  : std::nullopt;
  if (refused) {
    const std::string cell = CellName(grid, at_col + refused->col, at_row + refused->row);
    ShowHint(grid, refused->characters > 0
                       ? TooLongForCell("The value for " + cell, refused->characters)
                       : "\"" + VisibleText(refused->value) + "\" in " + cell + ": " +
                             PastedValueReason(refused->value, refused->key));
    return;
  }

  ChangeBatch batch(*this);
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
  for (int r = 0; r < judged.RowCount(); ++r) {
    for (int c = 0; c < judged.ColCount(); ++c) {
      grid.SetCell(at_col + c, at_row + r, judged.At(r, c));
    }
  }
  if (names) {
    for (std::size_t k = 0; k < names->criteria.size(); ++k) {
      criterion_names_[at_col - 1 + k] = KeptName(names->criteria[k]);
    }
    for (std::size_t k = 0; k < names->alternatives.size(); ++k) {
      alternative_names_[at_row - 1 + k] = KeptName(names->alternatives[k]);
    }
    ShowNames();
  }
  grid.SetCurrentCell(at_col, at_row);
  if (judged.RowCount() > 0 && judged.ColCount() > 0) {
    SelectCells(grid, at_col, at_row, at_col + judged.ColCount() - 1,
                at_row + judged.RowCount() - 1);
  }
  RecordUndo(form_, "Undo paste", std::move(restore));
}

}  // namespace quorvel
