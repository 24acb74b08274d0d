// The Qt widgets inside a grid, for tests that press, click and look where a
// user's mouse and keys land, and what the grid draws in a cell.
#pragma once

#include <QAbstractItemView>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <optional>

#include "platform/toolkit/detail/grid_view.h"
#include "platform/toolkit/string_grid.h"

namespace quorvel::testing {

struct GridWidgets {
  QAbstractItemView* view;
  QWidget* viewport;  // where the data cells are
  QLineEdit* editor;  // the open cell editor, or nullptr
};

inline GridWidgets GridWidgetsForTest(const StringGrid& grid) {
  detail::GridView& view = detail::GridView::Of(grid);
  return {&view, view.viewport(), view.Editor()};
}

// Whether widget is a grid's own view.
inline bool IsGridView(const QWidget* widget) {
  return dynamic_cast<const detail::GridView*>(widget) != nullptr;
}

// The widget that draws cell (col, row), a fixed one too, and the cell's
// rectangle in it; no widget for a cell outside the grid.
inline detail::CellSpot CellSpotForTest(const StringGrid& grid, int col, int row) {
  return detail::GridView::Of(grid).SpotOf(col, row);
}

// The cell's rectangle in the grid's view.
inline QRect CellRectInView(const StringGrid& grid, int col, int row) {
  const detail::CellSpot spot = CellSpotForTest(grid, col, row);
  return QRect(spot.widget->mapTo(grid.widget(), spot.rect.topLeft()), spot.rect.size());
}

// What the grid draws in a cell inside its size: the text, the tooltip and
// the item flags (a fixed cell is a header, shown but never selected or
// edited).
struct DrawnCell {
  QString text;
  QString tooltip;
  Qt::ItemFlags flags;
};

inline std::optional<DrawnCell> DrawnCellForTest(const StringGrid& grid, int col, int row) {
  const detail::GridView& view = detail::GridView::Of(grid);
  const detail::GridModel& model = view.Model();
  if (CellSpotForTest(grid, col, row).widget == nullptr) return std::nullopt;
  if (const QModelIndex index = view.IndexOf(col, row); index.isValid()) {
    return DrawnCell{index.data().toString(), index.data(Qt::ToolTipRole).toString(),
                     model.flags(index)};
  }
  if (row < grid.FixedRows() && col < grid.FixedCols()) {
    const QString text = view.Text(col, row);
    return DrawnCell{text, view.TooWide(text) ? text : QString(), Qt::ItemIsEnabled};
  }
  const bool fixed_row = row < grid.FixedRows();
  const Qt::Orientation orientation = fixed_row ? Qt::Horizontal : Qt::Vertical;
  const int section = fixed_row ? col - grid.FixedCols() : row - grid.FixedRows();
  return DrawnCell{model.headerData(section, orientation, Qt::DisplayRole).toString(),
                   model.headerData(section, orientation, Qt::ToolTipRole).toString(),
                   Qt::ItemIsEnabled};
}

}  // namespace quorvel::testing
