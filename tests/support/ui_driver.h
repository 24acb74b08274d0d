// Drives real widgets the way a user does, for the window and screen tests.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

#include "platform/toolkit/toolkit.h"

namespace quorvel::testing {

inline void ShowActive(Form& form) {
  form.Show();
  QApplication::setActiveWindow(form.widget());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
}

// A left click in the middle of the control.
inline void Click(Control& control) {
  QTest::mouseClick(control.widget(), Qt::LeftButton, Qt::NoModifier,
                    control.widget()->rect().center());
}

// Opens the drop-down list and picks the item with the keyboard, as a user
// does (a click straight after opening is taken by Qt as the end of the click
// that opened the list).
inline void Choose(ComboBox& combo, int index) {
  auto* box = static_cast<QComboBox*>(combo.widget());
  box->setFocus();
  box->showPopup();
  QAbstractItemView* list = box->view();
  ASSERT_TRUE(list->window()->isVisible());
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  // The list closes and hands the focus back to its window.
  for (int i = 0; i < 500 && (list->window()->isVisible() ||
                              QApplication::activeWindow() != box->window());
       ++i) {
    QTest::qWait(1);
  }
  ASSERT_FALSE(list->window()->isVisible());
}

// Clicks cell (col, row) of the grid, which opens its editor there.
inline void ClickCell(StringGrid& grid, int col, int row) {
  QTableWidget* table = grid.table();
  const QRect cell = table->visualRect(table->model()->index(row, col));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Clicks the cell and types text into it key by key, as a user does; every
// character passes the grid's key filter.
inline void TypeCell(StringGrid& grid, int col, int row, const std::string& text) {
  ClickCell(grid, col, row);
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid.widget();
  QTest::keyClicks(target, QString::fromStdString(text));
}

// Types every cell of a grid row by row; rows[i][j] goes to (first_col + j, first_row + i).
inline void TypeCells(StringGrid& grid, int first_col, int first_row,
                      const std::vector<std::vector<std::string>>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < rows[i].size(); ++j) {
      TypeCell(grid, first_col + static_cast<int>(j), first_row + static_cast<int>(i), rows[i][j]);
    }
  }
}

}  // namespace quorvel::testing
