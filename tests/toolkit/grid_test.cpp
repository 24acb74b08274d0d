// The string grid apart from its key filter: cells, sizes, fixed cells, the
// always-on editor and navigation.
#include <QLineEdit>
#include <string>
#include <vector>

#include "support/grid_widgets.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

// Checks the grid's cells through two views of the same data: the text that Cell and SetCell keep,
// and the item, rectangle or editor that Qt shows. The fixture builds a four by four grid with
// column 0 and row 0 fixed, plus a button that can take the focus away. The form is not shown in
// SetUp, so tests about focus, mouse or layout call ShowActive first, while the others work on a
// hidden grid. Coordinates are given as column, then row.
class GridTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ToolkitTest::SetUp());
    form_.SetClientSize(500, 400);
    grid_ = new StringGrid(&form_, "StringGrid1");
    grid_->SetBounds(10, 10, 4 * 42, 4 * 27);
    grid_->SetColCount(4);
    grid_->SetRowCount(4);
    grid_->SetEditable(true);
    other_ = new Button(&form_, "Button1");
    other_->SetBounds(400, 350, 75, 25);
  }

  QRect CellRect(int col, int row) const { return CellRectForTest(*grid_, col, row); }
  QWidget* Viewport() const { return GridWidgetsForTest(*grid_).viewport; }
  // Looked up on each call, so a test can ask again after the current cell has moved.
  QLineEdit* Editor() const { return GridWidgetsForTest(*grid_).editor; }

  Form form_{"GridForm"};
  StringGrid* grid_ = nullptr;
  Button* other_ = nullptr;
};

TEST_F(GridTest, CellsAreAddressedByColumnThenRowIncludingTheFixedOnes) {
  grid_->SetCell(0, 0, "corner");
  grid_->SetCell(2, 0, "  C 2");
  grid_->SetCell(0, 3, "  A 3");
  grid_->SetCell(2, 3, "x");
  // Reads the item Qt displays and not the grid's own getter; the leading spaces must survive the
  // trip.
  EXPECT_EQ(CellItem(*grid_, 2, 0).data().toString(), "  C 2");
  EXPECT_EQ(CellItem(*grid_, 0, 3).data().toString(), "  A 3");
  EXPECT_EQ(CellItem(*grid_, 2, 3).data().toString(), "x");
  EXPECT_EQ(grid_->Cell(0, 0), "corner");
  EXPECT_EQ(grid_->Cell(3, 2), "");
  // A negative index reads as empty text, and the write below it is dropped without an error.
  EXPECT_EQ(grid_->Cell(-1, 0), "");
  grid_->SetCell(-1, 2, "ignored");
  EXPECT_EQ(grid_->Cell(-1, 2), "");
}

TEST_F(GridTest, TextOutsideTheSizeIsKeptAndComesBackWhenTheGridGrows) {
  // Results may be written before the grid is given its final size.
  grid_->SetCell(6, 1, "0.25");
  EXPECT_EQ(grid_->Cell(6, 1), "0.25");
  grid_->SetCell(3, 3, "kept");
  grid_->SetColCount(2);
  grid_->SetRowCount(2);
  EXPECT_EQ(grid_->Cell(3, 3), "kept");
  // The text is still kept, but Qt has no item for a cell outside the current size.
  EXPECT_FALSE(CellItem(*grid_, 3, 3).isValid());
  // Seven columns bring column 6 back into range, and four rows bring back row 3, so both texts
  // are displayed again.
  grid_->SetColCount(7);
  grid_->SetRowCount(4);
  EXPECT_EQ(CellItem(*grid_, 6, 1).data().toString(), "0.25");
  EXPECT_EQ(CellItem(*grid_, 3, 3).data().toString(), "kept");
}

TEST_F(GridTest, ColumnsOfFortyPixelsAndALineFitTheDesignWidths) {
  EXPECT_EQ(grid_->DefaultColWidth(), 40);
  EXPECT_EQ(grid_->DefaultRowHeight(), 25);
  // Widths follow from the column count: 10 columns need 10*42+1 = 421. For the matrix form with n
  // = 10 and m = 10 there are 11 columns and 11 rows, 10*42+42 = 462 wide and 10*27+27 = 297 high.
  struct Case {
    int cols;
    int rows;
    int width;
    int height;
  };
  // A weights grid (n columns, n*42+1) and a matrix grid (n+1 columns,
  // n*42+42 wide and m*27+27 high) must show every cell in full.
  const Case cases[] = {
      {1, 2, 43, 57}, {2, 2, 85, 57}, {10, 2, 421, 57}, {2, 3, 84, 81}, {11, 11, 462, 297}};
  ASSERT_TRUE(ShowActive(form_));
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cols << "x" << c.rows);
    grid_->SetColCount(c.cols);
    grid_->SetRowCount(c.rows);
    grid_->SetBounds(10, 10, c.width, c.height);
    const QRect viewport = Viewport()->rect();
    for (int col = 0; col < c.cols; ++col) {
      EXPECT_EQ(CellRect(col, 0).width(), 40) << "column " << col;
    }
    // The last cell is the one furthest right and down, so if it lies fully inside the viewport
    // the cells before it do too.
    EXPECT_TRUE(viewport.contains(CellRect(c.cols - 1, c.rows - 1)));
  }
}

TEST_F(GridTest, AWideTextShowsInFullAsTheCellsTooltip) {
  grid_->SetCell(1, 1, "0.123456789012345");
  grid_->SetCell(2, 1, "0.5");
  EXPECT_EQ(CellItem(*grid_, 1, 1).data(Qt::ToolTipRole).toString(), "0.123456789012345");
  // A short text fits its column and gets no tooltip.
  EXPECT_EQ(CellItem(*grid_, 2, 1).data(Qt::ToolTipRole).toString(), "");
  // Shortening the text has to take the old tooltip away again.
  grid_->SetCell(1, 1, "1");
  EXPECT_EQ(CellItem(*grid_, 1, 1).data(Qt::ToolTipRole).toString(), "");
}

TEST_F(GridTest, FixedCellsAreNeverCurrentNorEditable) {
  ASSERT_TRUE(ShowActive(form_));
  grid_->SetFocus();
  EXPECT_EQ(grid_->CurrentCol(), 1);
  EXPECT_EQ(grid_->CurrentRow(), 1);
  // Asking for a fixed cell is ignored altogether; the current cell does not move to the nearest
  // data cell, which would be (1, 2) here.
  grid_->SetCurrentCell(0, 2);
  grid_->SetCurrentCell(2, 0);
  EXPECT_EQ(grid_->CurrentCol(), 1);
  EXPECT_EQ(grid_->CurrentRow(), 1);

  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellRect(0, 2).center());
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellRect(2, 0).center());
  EXPECT_EQ(grid_->CurrentCol(), 1);
  EXPECT_EQ(grid_->CurrentRow(), 1);

  // From (1, 1) each of these keys would lead into row 0 or column 0.
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_PageUp}) {
    QTest::keyClick(grid_->widget(), key);
  }
  EXPECT_EQ(grid_->CurrentCol(), 1);
  EXPECT_EQ(grid_->CurrentRow(), 1);
  for (int col = 0; col < 4; ++col) {
    EXPECT_FALSE(CellItem(*grid_, col, 0).flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(CellItem(*grid_, 0, col).flags() & Qt::ItemIsEditable);
  }
}

// The view's own moves reach the data cells only, the fixed ones never.
TEST_F(GridTest, KeysMoveOverTheDataCellsOnly) {
  struct Case {
    int col;
    int row;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to_col;
    int to_row;
  };
  // Column 0 and row 0 count as outside: Ctrl+Home ends at (1, 1) and not in the corner, and Left
  // from column 1 stays put.
  const Case cases[] = {
      {2, 3, Qt::Key_PageUp, {}, 2, 1},
      {2, 1, Qt::Key_PageDown, {}, 2, 3},
      {3, 2, Qt::Key_Home, {}, 1, 2},
      {3, 3, Qt::Key_Home, Qt::ControlModifier, 1, 1},
      {1, 1, Qt::Key_End, Qt::ControlModifier, 3, 3},
      {1, 2, Qt::Key_Left, {}, 1, 2},
      {2, 1, Qt::Key_Up, {}, 2, 1},
  };
  // With an open editor, Home and End would move its text cursor instead of the current cell.
  grid_->SetEditable(false);
  ASSERT_TRUE(ShowActive(form_));
  grid_->SetFocus();
  for (const Case& c : cases) {
    grid_->SetCurrentCell(c.col, c.row);
    QTest::keyClick(grid_->widget(), c.key, c.modifiers);
    EXPECT_EQ(grid_->CurrentCol(), c.to_col) << c.col << "," << c.row << " key " << c.key;
    EXPECT_EQ(grid_->CurrentRow(), c.to_row) << c.col << "," << c.row << " key " << c.key;
  }
}

TEST_F(GridTest, WithoutFixedCellsEveryCellIsData) {
  // Column 0 becomes an ordinary data column, so it can be current and edited.
  grid_->SetFixedCols(0);
  grid_->SetRowCount(2);
  ASSERT_TRUE(ShowActive(form_));
  grid_->SetFocus();
  grid_->SetCurrentCell(0, 1);
  ASSERT_TRUE(grid_->Editing());
  QTest::keyClicks(grid_->widget(), "0.3");
  EXPECT_EQ(grid_->Cell(0, 1), "0.3");
}

TEST_F(GridTest, TheEditorFollowsTheFocusAndTheCurrentCell) {
  grid_->SetCell(1, 1, "11");
  grid_->SetCell(2, 2, "22");
  ASSERT_TRUE(ShowActive(form_));
  other_->SetFocus();
  EXPECT_FALSE(grid_->Editing());
  grid_->SetCurrentCell(2, 2);
  // Without the focus the current cell may move, but no editor opens.
  EXPECT_FALSE(grid_->Editing());

  grid_->SetFocus();
  ASSERT_TRUE(grid_->Editing());
  EXPECT_EQ(Editor()->text(), "22");
  // Opening the editor selects the whole text, so typing replaces it.
  EXPECT_EQ(Editor()->selectedText(), "22");

  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellRect(1, 1).center());
  ASSERT_TRUE(grid_->Editing());
  EXPECT_EQ(Editor()->text(), "11");

  QTest::keyClicks(grid_->widget(), "9");
  // The cursor stands after the only character, so Right leaves the cell for the next column.
  QTest::keyClick(grid_->widget(), Qt::Key_Right);
  EXPECT_EQ(grid_->CurrentCol(), 2);
  EXPECT_EQ(grid_->Cell(1, 1), "9");
}

TEST_F(GridTest, WritingTheCellBeingEditedUpdatesTheEditor) {
  ASSERT_TRUE(ShowActive(form_));
  grid_->SetFocus();
  QTest::keyClicks(grid_->widget(), "12");
  // The editor holds "12" at this point. If it kept that text, the 3 typed below would give "123".
  grid_->SetCell(1, 1, "");
  ASSERT_TRUE(grid_->Editing());
  EXPECT_EQ(Editor()->text(), "");
  QTest::keyClicks(grid_->widget(), "3");
  EXPECT_EQ(grid_->Cell(1, 1), "3");
}

TEST_F(GridTest, ANonEditableGridTakesNoText) {
  grid_->SetEditable(false);
  grid_->SetCell(1, 1, "0.5");
  int filtered = 0;
  grid_->OnKeyPress = [&](char32_t&) { ++filtered; };
  ASSERT_TRUE(ShowActive(form_));
  grid_->SetFocus();
  EXPECT_FALSE(grid_->Editing());
  QTest::keyClicks(grid_->widget(), "12");
  QApplication::clipboard()->setText("7");
  QTest::keyClick(grid_->widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid_->Cell(1, 1), "0.5");
  // The handler is not even asked, so it cannot beep or show a box for a grid that takes no text.
  EXPECT_EQ(filtered, 0);
  QTest::keyClick(grid_->widget(), Qt::Key_Down);
  EXPECT_EQ(grid_->CurrentRow(), 2);
}

// The current cell is clamped to the last remaining one: column 3 becomes 1 with two columns, and
// row 3 becomes 2 with three rows.
TEST_F(GridTest, ShrinkingMovesTheCurrentCellBackIntoTheGrid) {
  grid_->SetCurrentCell(3, 3);
  grid_->SetColCount(2);
  grid_->SetRowCount(3);
  EXPECT_EQ(grid_->CurrentCol(), 1);
  EXPECT_EQ(grid_->CurrentRow(), 2);
}

TEST_F(GridTest, NamedForTestsAndAssistiveTools) {
  grid_->SetAccessibleName("Weights");
  EXPECT_EQ(grid_->widget()->objectName(), "StringGrid1");
  EXPECT_EQ(grid_->widget()->accessibleName(), "Weights");
}

}  // namespace
}  // namespace quorvel::testing
