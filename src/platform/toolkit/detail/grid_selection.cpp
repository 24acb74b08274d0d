// Selecting cells and copying them: the rectangle a user marks by dragging,
// with Shift+arrows or Ctrl+A, copied by Ctrl+C or the menu's Copy.
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <climits>

#include "platform/toolkit/clipboard.h"
#include "platform/toolkit/detail/grid_view.h"
#include "platform/toolkit/string_grid.h"

namespace quorvel {

void SelectCells(StringGrid& grid, int first_col, int first_row, int last_col, int last_row) {
  QAbstractItemView& view = detail::GridView::Of(grid);
  first_col = std::max(first_col, grid.FixedCols());
  first_row = std::max(first_row, grid.FixedRows());
  last_col = std::min(last_col, grid.ColCount() - 1);
  last_row = std::min(last_row, grid.RowCount() - 1);
  if (first_col > last_col || first_row > last_row) return;
  const QItemSelection selection(view.model()->index(first_row, first_col),
                                 view.model()->index(last_row, last_col));
  view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void SelectAllCells(StringGrid& grid) {
  SelectCells(grid, grid.FixedCols(), grid.FixedRows(), grid.ColCount() - 1, grid.RowCount() - 1);
}

TextBlock SelectedBlock(const StringGrid& grid) {
  int first_col = INT_MAX;
  int first_row = INT_MAX;
  int last_col = -1;
  int last_row = -1;
  for (const QModelIndex& index : detail::GridView::Of(grid).selectionModel()->selectedIndexes()) {
    first_col = std::min(first_col, index.column());
    first_row = std::min(first_row, index.row());
    last_col = std::max(last_col, index.column());
    last_row = std::max(last_row, index.row());
  }
  if (last_col < 0) {
    const int col = grid.CurrentCol();
    const int row = grid.CurrentRow();
    if (col < 0 || row < 0) return {};
    return CellBlock(grid, col, row, col, row);
  }
  return CellBlock(grid, first_col, first_row, last_col, last_row);
}

void CopySelection(const StringGrid& grid) {
  const TextBlock block = SelectedBlock(grid);
  if (block.rows.empty()) return;
  PutOnClipboard(BlockToTsv(block), BlockToHtml(block));
}

}  // namespace quorvel

namespace quorvel::detail {

void GridView::CopyCells() {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (editor_ && selected.size() <= 1 && editor_->hasSelectedText()) {
    editor_->copy();
    return;
  }
  CopySelection(grid_);
}

void GridView::SelectAll() {
  // All data cells for copying, and the whole text of the cell being
  // edited, so that typing replaces it as in any line editor.
  SelectAllCells(grid_);
  if (editor_) editor_->selectAll();
}

void GridView::CutText() {
  // Only text being edited can be cut: cells are emptied by typing, never
  // by a copy.
  if (editor_ && !editor_->isReadOnly() && editor_->hasSelectedText()) editor_->cut();
}

bool GridView::SelectionKey(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyCells();
    return true;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    SelectAll();
    return true;
  }
  // As in a spreadsheet, Shift+arrows extend the selection of cells from
  // where it started (the view's own contiguous selection), also from the
  // editor; Shift+Home and Shift+End still select text inside the cell.
  const int key = event->key();
  const bool arrow =
      key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
  if (!arrow || (event->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) return false;
  Navigate(event);
  return true;
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  // The open editor keeps the view from selecting by itself while the button
  // is held; the rectangle from the pressed cell to the one under the
  // pointer is selected here instead.
  if (!(event->buttons() & Qt::LeftButton) || !pressed_.isValid()) {
    QTableView::mouseMoveEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  const int row =
      std::clamp(rowAt(at.y()) < 0 ? (at.y() < 0 ? FixedRows() : RowCount() - 1) : rowAt(at.y()),
                 FixedRows(), RowCount() - 1);
  const int col = std::clamp(
      columnAt(at.x()) < 0 ? (at.x() < 0 ? FixedCols() : ColCount() - 1) : columnAt(at.x()),
      FixedCols(), ColCount() - 1);
  SelectCells(grid_, std::min(col, pressed_.column()), std::min(row, pressed_.row()),
              std::max(col, pressed_.column()), std::max(row, pressed_.row()));
  event->accept();
}

}  // namespace quorvel::detail
