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
  first_col = std::max(first_col, grid.FixedCols());
  first_row = std::max(first_row, grid.FixedRows());
  last_col = std::min(last_col, grid.ColCount() - 1);
  last_row = std::min(last_row, grid.RowCount() - 1);
  if (first_col > last_col || first_row > last_row) return;
  detail::GridView& view = detail::GridView::Of(grid);
  view.SelectBlock(view.IndexOf(first_col, first_row), view.IndexOf(last_col, last_row));
}

void SelectAllCells(StringGrid& grid) {
  SelectCells(grid, grid.FixedCols(), grid.FixedRows(), grid.ColCount() - 1, grid.RowCount() - 1);
}

TextBlock SelectedBlock(const StringGrid& grid) {
  const detail::GridView& view = detail::GridView::Of(grid);
  int first_col = INT_MAX;
  int first_row = INT_MAX;
  int last_col = -1;
  int last_row = -1;
  for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
    first_col = std::min(first_col, view.ColOf(index));
    first_row = std::min(first_row, view.RowOf(index));
    last_col = std::max(last_col, view.ColOf(index));
    last_row = std::max(last_row, view.RowOf(index));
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

void GridView::SelectBlock(const QModelIndex& from, const QModelIndex& to) {
  const QModelIndex top_left =
      model_->index(std::min(from.row(), to.row()), std::min(from.column(), to.column()));
  const QModelIndex bottom_right =
      model_->index(std::max(from.row(), to.row()), std::max(from.column(), to.column()));
  selectionModel()->select(QItemSelection(top_left, bottom_right),
                           QItemSelectionModel::ClearAndSelect);
}

void GridView::CopyCells() {
  if (editor_ && selectionModel()->selectedIndexes().size() <= 1 && editor_->hasSelectedText()) {
    editor_->copy();
    return;
  }
  CopySelection(grid_);
}

bool GridView::SelectionKey(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyCells();
    return true;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    // All data cells for copying, and the whole text of the cell being
    // edited, so that typing replaces it as in any line editor.
    SelectAllCells(grid_);
    if (editor_) editor_->selectAll();
    return true;
  }
  if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right: {
        // As in a spreadsheet: Shift+arrows extend the selection of cells
        // from where it started; Shift+Home and Shift+End still select text
        // inside the cell.
        const CursorAction action = event->key() == Qt::Key_Up     ? MoveUp
                                    : event->key() == Qt::Key_Down ? MoveDown
                                    : event->key() == Qt::Key_Left ? MoveLeft
                                                                   : MoveRight;
        const QModelIndex next = moveCursor(action, Qt::NoModifier);
        if (!next.isValid()) return true;
        const QModelIndex anchor = anchor_.isValid() ? QModelIndex(anchor_) : next;
        extending_ = true;
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
        extending_ = false;
        SelectBlock(anchor, next);
        return true;
      }
      default:
        break;
    }
  }
  return false;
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
  const int row = rowAt(at.y()) >= 0 ? rowAt(at.y()) : at.y() < 0 ? 0 : model_->rowCount() - 1;
  const int col = columnAt(at.x()) >= 0 ? columnAt(at.x())
                  : at.x() < 0          ? 0
                                        : model_->columnCount() - 1;
  SelectBlock(pressed_, model_->index(row, col));
  event->accept();
}

}  // namespace quorvel::detail
