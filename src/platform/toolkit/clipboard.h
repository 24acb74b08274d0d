// The clipboard as spreadsheets and word processors use it: a block of values
// in (tab-separated, one row a line), selected cells out as tab-separated
// text and as an HTML table.
//
//   const TextBlock block = ParseBlock(text);            // "1\t2\r\n3\t4\r\n"
//   if (auto refused = JudgeBlock(grid, block)) ...       // as if typed
//   PutOnClipboard(BlockToTsv(block), BlockToHtml(block, 1, 1));
//   CopySelection(grid);                                  // Ctrl+C on a grid
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/cell_text.h"

namespace quorvel {

class StringGrid;

// A clipboard text longer than this is refused before it is even looked at:
// it holds more than a hundred full cells, more than a paste ever fills.
inline constexpr std::size_t kPasteTextLimit = 100 * (static_cast<std::size_t>(kCellTextLimit) + 1);

// Rows of values, every row as wide as the widest one (short rows are filled
// with empty values, as a spreadsheet's rectangle has them).
struct TextBlock {
  std::vector<std::vector<std::string>> rows;

  int RowCount() const { return static_cast<int>(rows.size()); }
  int ColCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  const std::string& At(int row, int col) const { return rows[row][col]; }
};

// Values are separated by tabs, rows by "\n", "\r\n" or a lone "\r"; one
// trailing line break is no row of its own, and a blank line inside the block
// is a row of empty values.
TextBlock ParseBlock(const std::string& text);
// Whether text holds more than one value (one trailing line break aside).
bool IsBlockText(const std::string& text);
// text without one trailing line break.
std::string WithoutTrailingLineBreak(const std::string& text);

std::string BlockToTsv(const TextBlock& block);
// A table; the first header_rows rows and header_cols columns are header
// cells. Texts are escaped.
std::string BlockToHtml(const TextBlock& block, int header_rows = 0, int header_cols = 0);
std::string EscapeHtml(const std::string& text);

// Plain text and HTML together, so that the receiving program picks what it
// understands.
void PutOnClipboard(const std::string& text, const std::string& html);

// The first value of block that could not enter its cell, each judged as
// a paste into an empty cell (cell_text.h): first whether every value fits
// in a cell, then each value character by character through the grid's key
// filter, so that the filter gives its own answer (a beep, a box) for the
// first character it refuses. accepted, when given, receives the block as
// the filter let it through.
struct RefusedValue {
  int row = 0;  // in the block
  int col = 0;
  std::string value;
  char32_t key = 0;    // the first refused character
  int characters = 0;  // of a value too long for a cell; 0 for a refused character
};
std::optional<RefusedValue> JudgeBlock(StringGrid& grid, const TextBlock& block,
                                       TextBlock* accepted = nullptr);

// A value as a hint quotes it: control characters as their visible symbols.
std::string VisibleText(const std::string& value);

// The texts of the grid's rectangle of cells, columns first_col..last_col of
// rows first_row..last_row.
TextBlock CellBlock(const StringGrid& grid, int first_col, int first_row, int last_col,
                    int last_row);

// Selection. Cells are selected by the mouse (press and drag), Shift+arrows
// and Ctrl+A (all data cells); the fixed cells never are.
void SelectCells(StringGrid& grid, int first_col, int first_row, int last_col, int last_row);
void SelectAllCells(StringGrid& grid);
// The selected rectangle's texts; the current cell alone when nothing is
// selected.
TextBlock SelectedBlock(const StringGrid& grid);
// Puts SelectedBlock on the clipboard as tab-separated text and a table.
void CopySelection(const StringGrid& grid);

}  // namespace quorvel
