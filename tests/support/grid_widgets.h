// The Qt widgets inside a grid, for tests that press, click and look where a
// user's mouse and keys land.
#pragma once

#include <QAbstractItemView>
#include <QLineEdit>
#include <QModelIndex>
#include <QRect>

#include "platform/toolkit/detail/grid_view.h"
#include "platform/toolkit/string_grid.h"

namespace quorvel::testing {

struct GridWidgets {
  QAbstractItemView* view;  // its model's items are the cells, fixed ones too
  QWidget* viewport;        // where the cells are drawn and clicked
  QLineEdit* editor;        // the open cell editor, or nullptr
};

inline GridWidgets GridWidgetsForTest(const StringGrid& grid) {
  detail::GridView& view = detail::GridView::Of(grid);
  return {&view, view.viewport(), view.Editor()};
}

// The view's item for cell (col, row); not valid outside the grid.
inline QModelIndex CellItem(const StringGrid& grid, int col, int row) {
  return GridWidgetsForTest(grid).view->model()->index(row, col);
}

// Where cell (col, row) is drawn, in the viewport.
inline QRect CellRectForTest(const StringGrid& grid, int col, int row) {
  return GridWidgetsForTest(grid).view->visualRect(CellItem(grid, col, row));
}

// Whether widget is a grid's own view.
inline bool IsGridView(const QWidget* widget) {
  return dynamic_cast<const detail::GridView*>(widget) != nullptr;
}

}  // namespace quorvel::testing
