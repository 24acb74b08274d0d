// Reading and typing grids and sending the wheel, as a user meets them; shared
// by every screen test.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/toolkit/toolkit.h"
#include "support/ui_driver.h"

namespace quorvel::testing {

using Texts = std::vector<std::string>;
using Rows = std::vector<std::vector<std::string>>;

// Empties the cell the way a user does (click, Ctrl+A, Backspace), then types
// text into it key by key.
inline void Retype(StringGrid& grid, int col, int row, const std::string& text) {
  ClickCell(grid, col, row);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
}

// Retypes a block of cells; rows[i][j] goes to (first_col + j, first_row + i).
inline void Fill(StringGrid& grid, int first_col, int first_row, const Rows& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < rows[i].size(); ++j) {
      Retype(grid, first_col + static_cast<int>(j), first_row + static_cast<int>(i), rows[i][j]);
    }
  }
}

// The texts of cells first_col … last_col of a row.
inline Texts Row(const StringGrid& grid, int row, int first_col, int last_col) {
  Texts texts;
  for (int col = first_col; col <= last_col; ++col) texts.push_back(grid.Cell(col, row));
  return texts;
}

// The texts of every cell of a row, the fixed column included.
inline Texts Row(const StringGrid& grid, int row) {
  return Row(grid, row, 0, grid.ColCount() - 1);
}

// Which of the controls are shown, in the order given.
inline std::vector<bool> Shown(std::initializer_list<const Control*> controls) {
  std::vector<bool> shown;
  for (const Control* control : controls) shown.push_back(control->Visible());
  return shown;
}
inline std::vector<bool> Shown(const std::vector<const Control*>& controls) {
  std::vector<bool> shown;
  for (const Control* control : controls) shown.push_back(control->Visible());
  return shown;
}

// One wheel notch over the form's client area at (x, y); up is away from the
// user.
inline void WheelNotch(Form& form, bool up, QPointF at = QPointF(200, 200)) {
  QWheelEvent event(at, form.widget()->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(form.content(), &event);
}

}  // namespace quorvel::testing
