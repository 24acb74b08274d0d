// Drives real widgets the way a user does, for the window and screen tests.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "platform/toolkit/toolkit.h"
#include "support/grid_widgets.h"
#include "support/wait.h"

namespace quorvel::testing {

// The first widget under root that is a T. findChild<T*> would take any
// widget of T's nearest base with a meta-object for one when T has none of
// its own, so this asks each widget itself.
template <typename T>
T* FindWidget(const QWidget* root) {
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (auto* found = dynamic_cast<T*>(widget)) return found;
  }
  return nullptr;
}

// Shows the form and waits until its window is the active one, so that the
// keyboard focus behaves as for a user. Call as ASSERT_TRUE(ShowActive(form)).
[[nodiscard]] inline ::testing::AssertionResult ShowActive(Form& form) {
  form.Show();
  QApplication::setActiveWindow(form.widget());
  if (QTest::qWaitForWindowActive(form.widget())) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << form.Name() << " did not become the active window";
}

// A left click in the middle of the control.
inline void Click(Control& control) {
  QTest::mouseClick(control.widget(), Qt::LeftButton, Qt::NoModifier,
                    control.widget()->rect().center());
}

// Opens the drop-down list and picks the item with the keyboard, as a user
// does (a click straight after opening is taken by Qt as the end of the click
// that opened the list). Call as ASSERT_TRUE(Choose(combo, index)): a pick
// that did not happen leaves the rest of the test meaningless.
[[nodiscard]] inline ::testing::AssertionResult Choose(ComboBox& combo, int index) {
  auto* box = static_cast<QComboBox*>(combo.widget());
  if (index < 0 || index >= box->count()) {
    return ::testing::AssertionFailure()
           << combo.Name() << " has no item " << index << " (it has " << box->count() << ")";
  }
  // A user reaches the selector through its window, which a click makes the
  // active one; the list then hands the activation back to it.
  if (QApplication::activeWindow() != box->window()) {
    QApplication::setActiveWindow(box->window());
    if (!QTest::qWaitForWindowActive(box->window())) {
      return ::testing::AssertionFailure() << combo.Name() << "'s window did not become active";
    }
  }
  box->setFocus();
  box->showPopup();
  QAbstractItemView* list = box->view();
  if (!list->window()->isVisible()) {
    return ::testing::AssertionFailure() << combo.Name() << "'s list did not open";
  }
  // Qt announces the pick (also of the item already shown) with "activated".
  QSignalSpy picked(box, &QComboBox::activated);
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  // The list closes and hands the activation back to the selector's window.
  const bool closed = WaitUntil([&] {
    return !picked.isEmpty() && !list->window()->isVisible() &&
           QApplication::activeWindow() == box->window();
  });
  if (!closed) {
    return ::testing::AssertionFailure()
           << combo.Name() << ": item " << index << " was not picked, or its list stayed open";
  }
  if (box->currentIndex() != index) {
    return ::testing::AssertionFailure()
           << combo.Name() << " shows item " << box->currentIndex() << " instead of " << index;
  }
  return ::testing::AssertionSuccess();
}

// Clicks cell (col, row) of the grid, which opens its editor there.
inline void ClickCell(StringGrid& grid, int col, int row) {
  const QRect cell = CellRectForTest(grid, col, row);
  QTest::mouseClick(GridWidgetsForTest(grid).viewport, Qt::LeftButton, Qt::NoModifier,
                    cell.center());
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
