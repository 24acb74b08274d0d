// What a screen reader is told about windows, grids and selectors, asked
// through Qt's accessibility interfaces as the platform bridge asks them.
#include "platform/toolkit/detail/accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>

#include "support/grid_widgets.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

QString Name(QAccessibleInterface* iface) {
  return iface != nullptr ? iface->text(QAccessible::Name) : QString("<none>");
}

// GoogleTest builds a new fixture for each test, so a grid or button added to form_ does not carry
// over. Tests that need real layout, focus or pixels call ShowActive first; the others ask widgets
// whose form the test itself has not shown.
class AccessibilityTest : public ToolkitTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base set-up leaves this one at once, before the form is touched.
    ASSERT_NO_FATAL_FAILURE(ToolkitTest::SetUp());
    form_.SetCaption("TOPSIS");
    // The height matters to the scroll bar test, which places a button far below 200.
    form_.SetClientSize(400, 200);
  }

  // Qt keeps the interface in its own cache: the pointer is not the caller's to delete, and asking
  // again for the same widget gives the same object, so tests may compare pointers.
  QAccessibleInterface* Of(Control& control) const {
    return QAccessible::queryAccessibleInterface(control.widget());
  }

  // A matrix grid as the method screens make it: criteria across, alternatives down.
  StringGrid* Matrix(int n, int m) {
    auto* grid = new StringGrid(&form_, "StringGrid1");
    // Column 0 and row 0 hold the headers, hence one more of each: Matrix(3, 2) makes 4 columns by
    // 3 rows and, below, bounds of 168 by 81.
    grid->SetColCount(n + 1);
    grid->SetRowCount(m + 1);
    grid->SetBounds(10, 10, n * 42 + 42, m * 27 + 27);
    grid->SetEditable(true);
    grid->SetAccessibleName("Decision matrix");
    // SetCell takes the column first. The two leading spaces are part of the stored header text,
    // while the names expected from the interface have none, so the tests also cover the trimming.
    for (int j = 1; j <= n; ++j) grid->SetCell(j, 0, "  C " + std::to_string(j));
    for (int i = 1; i <= m; ++i) grid->SetCell(0, i, "  A " + std::to_string(i));
    return grid;
  }

  Form form_{"AccessibleForm"};
};

// A reader may ask for a child by a count it read before a scroll bar went
// away; the window must answer with no child rather than read past its list.
TEST_F(AccessibilityTest, AWindowAnswersOnlyForTheChildrenItHasNow) {
  // At y 900 the button lies below the 200 high client area, which calls for a vertical scroll
  // bar; 10 + 75 fits in the width of 400, so no horizontal one joins the children.
  auto* far = new Button(&form_, "Button1");
  far->SetBounds(10, 900, 75, 25);
  ASSERT_TRUE(ShowActive(form_));
  ASSERT_TRUE(form_.widget()->findChild<QScrollBar*>() != nullptr);
  // The cast is unchecked: it holds as long as the form's client is a QAbstractScrollArea.
  ASSERT_TRUE(static_cast<QAbstractScrollArea*>(form_.client())->verticalScrollBar()->isVisible());

  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.client());
  ASSERT_NE(window, nullptr);
  // Kept past the moment the scroll bar goes, to play the reader's outdated count further down.
  const int count = window->childCount();
  EXPECT_EQ(count, 2);  // the viewport and the vertical scroll bar
  // With a count of 2 this asks for children 2, 3, 7 and 102; the first is the one just past the
  // end.
  for (int extra : {0, 1, 5, 100}) EXPECT_EQ(window->child(count + extra), nullptr) << extra;
  EXPECT_EQ(window->child(-1), nullptr);
  // Both directions must agree: child(i) has to come back as i from indexOfChild and name this
  // window as its parent.
  for (int i = 0; i < count; ++i) {
    QAccessibleInterface* child = window->child(i);
    ASSERT_NE(child, nullptr) << i;
    EXPECT_EQ(window->indexOfChild(child), i);
    EXPECT_EQ(child->parent(), window);
  }

  // The scroll bar goes away: the old count now asks one too far.
  far->Hide();
  // Lets pending events run, so that a layout change waiting for the event loop is done before the
  // scroll bar is looked at.
  QApplication::processEvents();
  ASSERT_FALSE(static_cast<QAbstractScrollArea*>(form_.client())->verticalScrollBar()->isVisible());
  EXPECT_EQ(window->childCount(), 1);
  // count - 1 is 1, a valid child a moment ago and now one past the single child left.
  EXPECT_EQ(window->child(count - 1), nullptr);
  EXPECT_EQ(window->indexOfChild(window->child(0)), 0);
}

TEST_F(AccessibilityTest, AWindowIsAFrameNamedByItsCaption) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.widget());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  // The name is the caption given in SetUp, not the "AccessibleForm" passed to the constructor.
  EXPECT_EQ(window->text(QAccessible::Name), "TOPSIS");
}

TEST_F(AccessibilityTest, AGridIsATableOfItsDataCellsHeadedByItsFixedCells) {
  StringGrid* grid = Matrix(3, 2);
  // Grid column 3, row 2 is the bottom right cell; without the header column and row it is data
  // row 1, column 2.
  grid->SetCell(3, 2, "0.5");
  QAccessibleInterface* table = Of(*grid);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), "Decision matrix");
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  // Headers are not counted: 4 - 1 columns and 3 - 1 rows.
  EXPECT_EQ(cells->columnCount(), 3);
  EXPECT_EQ(cells->rowCount(), 2);
  // Descriptions are asked by data index from 0, so column 2 is the grid's column 3 and row 1 is
  // its row 2.
  EXPECT_EQ(cells->columnDescription(2), "C 3");
  EXPECT_EQ(cells->rowDescription(1), "A 2");

  // "A 2, C 3, 0.5"
  QAccessibleInterface* cell = cells->cellAt(1, 2);
  // cellAt takes the row first, the reverse of SetCell. A null here must end the test, since the
  // pointer is used from the next line on.
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_EQ(cell->text(QAccessible::Name), "0.5");
  QAccessibleTableCellInterface* place = cell->tableCellInterface();
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->rowIndex(), 1);
  EXPECT_EQ(place->columnIndex(), 2);
  // The sizes are asserted, not just expected, because first() on an empty list is undefined.
  ASSERT_EQ(place->rowHeaderCells().size(), 1);
  ASSERT_EQ(place->columnHeaderCells().size(), 1);
  EXPECT_EQ(Name(place->rowHeaderCells().first()), "A 2");
  EXPECT_EQ(place->rowHeaderCells().first()->role(), QAccessible::RowHeader);
  EXPECT_EQ(Name(place->columnHeaderCells().first()), "C 3");
  EXPECT_EQ(place->columnHeaderCells().first()->role(), QAccessible::ColumnHeader);
  // The cell leads back to the very interface it was asked from, not to a second one for the same
  // grid.
  EXPECT_EQ(place->table(), table);

  // Out of range, in every direction, is no cell.
  for (auto [row, col] : {std::pair{2, 0}, {0, 3}, {-1, 0}, {0, -1}, {50, 50}}) {
    // {2, 0} and {0, 3} are the first positions past 2 rows and 3 columns. With -1, adding one for
    // the header would land on row 0 or column 0, so a header could come back as a data cell if
    // the lower bound were not checked.
    EXPECT_EQ(cells->cellAt(row, col), nullptr) << row << "," << col;
  }
}

// The focus sits in the cell's editor while the user types: it carries the
// cell's place.
TEST_F(AccessibilityTest, TheCellEditorIsNamedByTheCellsHeaders) {
  StringGrid* grid = Matrix(3, 2);
  ASSERT_TRUE(ShowActive(form_));
  grid->SetFocus();
  grid->SetCurrentCell(3, 2);
  // The editor is looked up after the focus and the current cell are set, and asserted because the
  // interface query below relies on it.
  ASSERT_NE(GridWidgetsForTest(*grid).editor, nullptr);
  QAccessibleInterface* editor =
      QAccessible::queryAccessibleInterface(GridWidgetsForTest(*grid).editor);
  // Row header first, then column header, as a reader would say the place; the cell's own text is
  // not part of the name.
  EXPECT_EQ(editor->text(QAccessible::Name), "A 2, C 3");
}

// A note says more than a cell's text: it is the cell's tooltip, follows a
// header's text where a reader says it, and changes nothing that is drawn.
TEST_F(AccessibilityTest, ACellsNoteIsItsTooltipAndFollowsAHeadersName) {
  StringGrid* grid = Matrix(2, 2);
  ASSERT_TRUE(ShowActive(form_));
  // Taken once the form is shown and before the first note, so the notes are the one thing that
  // differs between the two pictures.
  const QImage plain = grid->widget()->grab().toImage();
  // Notes are addressed column first, as cells are: (0, 1) heads row 1, (2, 0) heads column 2 and
  // (1, 1) is the first data cell.
  grid->SetCellNote(0, 1, "Laptop A");
  grid->SetCellNote(2, 0, "weight");
  grid->SetCellNote(1, 1, "typed twice");
  EXPECT_EQ(grid->widget()->grab().toImage(), plain);

  QAccessibleTableInterface* cells = Of(*grid)->tableInterface();
  ASSERT_NE(cells, nullptr);
  // Header text, a comma, then the note; a header without a note, such as "A 2", gets no trailing
  // comma.
  EXPECT_EQ(cells->rowDescription(0), "A 1, Laptop A");
  EXPECT_EQ(cells->rowDescription(1), "A 2");
  EXPECT_EQ(cells->columnDescription(1), "C 2, weight");
  EXPECT_EQ(cells->columnDescription(0), "C 1");
  // Data cell (0, 1) is the grid's column 2, row 1, the one place where both headers carry a note.
  QAccessibleTableCellInterface* cell = cells->cellAt(0, 1)->tableCellInterface();
  EXPECT_EQ(Name(cell->rowHeaderCells().value(0)), "A 1, Laptop A");
  EXPECT_EQ(Name(cell->columnHeaderCells().value(0)), "C 2, weight");
  // A data cell's note is its description and does not stand in for its name, which stays empty
  // because the cell has no text.
  EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Description), "typed twice");
  EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), "");

  grid->SetFocus();
  grid->SetCurrentCell(2, 1);
  ASSERT_NE(GridWidgetsForTest(*grid).editor, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(GridWidgetsForTest(*grid).editor)
                ->text(QAccessible::Name),
            "A 1, Laptop A, C 2, weight");

  EXPECT_EQ(CellItem(*grid, 0, 1).data(Qt::ToolTipRole).toString(), "Laptop A");
  EXPECT_EQ(CellItem(*grid, 1, 1).data(Qt::ToolTipRole).toString(), "typed twice");
  // An invalid value, not an empty string: a cell with neither a note nor a cut text has no
  // tooltip at all.
  EXPECT_FALSE(CellItem(*grid, 0, 2).data(Qt::ToolTipRole).isValid());
  // A text cut short is told whole before the note.
  grid->SetCell(1, 1, "1.0043754278438");
  EXPECT_EQ(CellItem(*grid, 1, 1).data(Qt::ToolTipRole).toString(), "1.0043754278438\ntyped twice");

  // Kept outside the grid's size, as texts are; an empty note is none.
  grid->SetRowCount(2);
  grid->SetRowCount(3);
  EXPECT_EQ(cells->rowDescription(0), "A 1, Laptop A");
  grid->SetCellNote(0, 1, "");
  EXPECT_EQ(cells->rowDescription(0), "A 1");
  // Clearing one note leaves the others, and CellNote gives back the bare note without the
  // header's text.
  EXPECT_EQ(grid->CellNote(2, 0), "weight");
}

TEST_F(AccessibilityTest, AGridWithoutAFixedColumnHasColumnHeadersOnly) {
  auto* weights = new StringGrid(&form_, "StringGrid2");
  // With no fixed column, column 0 is data; row 0 stays fixed, so 2 by 2 cells leave 2 data
  // columns and 1 data row.
  weights->SetFixedCols(0);
  weights->SetColCount(2);
  weights->SetRowCount(2);
  weights->SetCell(0, 0, "  W 1");
  weights->SetCell(1, 0, "  W 2");
  weights->SetCell(1, 1, "0.25");
  QAccessibleTableInterface* cells = Of(*weights)->tableInterface();
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->columnCount(), 2);
  EXPECT_EQ(cells->rowCount(), 1);
  EXPECT_EQ(cells->columnDescription(1), "W 2");
  // Having no row header is told as an empty description and, below, as an empty list rather than
  // a list holding a null.
  EXPECT_EQ(cells->rowDescription(0), "");
  QAccessibleTableCellInterface* cell = cells->cellAt(0, 1)->tableCellInterface();
  EXPECT_EQ(Name(cell->columnHeaderCells().value(0)), "W 2");
  EXPECT_TRUE(cell->rowHeaderCells().isEmpty());
}

TEST_F(AccessibilityTest, GridChildrenAreBoundsCheckedAndRoundTrip) {
  StringGrid* grid = Matrix(3, 4);
  QAccessibleInterface* table = Of(*grid);
  const int count = table->childCount();
  for (int extra : {0, 1, 7, 1000}) EXPECT_EQ(table->child(count + extra), nullptr) << extra;
  EXPECT_EQ(table->child(-1), nullptr);
  int cells = 0;
  for (int i = 0; i < count; ++i) {
    QAccessibleInterface* child = table->child(i);
    // A child number below the count may have no cell behind it. Such gaps are skipped, and the
    // total after the loop shows that no cell was lost among them.
    if (child == nullptr) continue;
    ++cells;
    EXPECT_EQ(table->indexOfChild(child), i);
    EXPECT_EQ(child->parent(), table);
  }
  EXPECT_EQ(cells, 4 * 5);  // every cell of the grid, headers included

  // A cell the grid shrank away from is no longer valid and gives no text.
  QAccessibleInterface* last = table->tableInterface()->cellAt(3, 2);
  // Data cell (3, 2) is the grid's column 3, row 4. The pointer is kept across the shrinking
  // below, as a reader may keep it.
  ASSERT_NE(last, nullptr);
  grid->SetCell(3, 4, "7");
  EXPECT_EQ(last->text(QAccessible::Name), "7");
  grid->SetRowCount(3);
  // Three rows are 0 to 2, so row 4 is gone. The kept interface must still answer: it reports
  // itself invalid and gives an empty name instead of the "7" it had.
  EXPECT_FALSE(last->isValid());
  EXPECT_EQ(last->text(QAccessible::Name), "");
  EXPECT_EQ(table->tableInterface()->cellAt(3, 2), nullptr);
}

// The Qt item view reports the focused cell by its own numbering of
// children; that number must lead to the same cell.
TEST_F(AccessibilityTest, TheChildNumberQtReportsForTheCurrentCellIsThatCell) {
  StringGrid* grid = Matrix(3, 2);
  grid->SetCurrentCell(2, 1);
  QAccessibleInterface* table = Of(*grid);
  const int columns = grid->ColCount();
  // Qt counts a header row and a header column ahead of the view's own cells: (row + 1) * (columns
  // + 1) + column + 1. For column 2, row 1 of this 4 column grid that is 2 * 5 + 3 = 13.
  const int qt_index = (1 + 1) * (columns + 1) + 2 + 1;
  QAccessibleInterface* cell = table->child(qt_index);
  ASSERT_NE(cell, nullptr);
  // Grid column 2, row 1 is data row 0, column 1 once the fixed cells are taken off.
  EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 0);
  EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 1);
}

TEST_F(AccessibilityTest, ACutTextKeepsItsWholeTextAsValueAndTooltip) {
  StringGrid* grid = Matrix(2, 2);
  grid->SetCell(1, 1, "1.0043754278438");
  QAccessibleInterface* cell = Of(*grid)->tableInterface()->cellAt(0, 0);
  EXPECT_EQ(cell->text(QAccessible::Name), "1.0043754278438");
  EXPECT_EQ(cell->text(QAccessible::Value), "1.0043754278438");
  EXPECT_EQ(CellItem(*grid, 1, 1).data(Qt::ToolTipRole).toString(), "1.0043754278438");
  // The cut is a matter of drawing: the view shortens the text at its right end, while the
  // interface and the tooltip work from the stored text.
  EXPECT_EQ(GridWidgetsForTest(*grid).view->textElideMode(), Qt::ElideRight);
}

TEST_F(AccessibilityTest, ASelectorIsNamedByItsLabelAndSaysItsValueApart) {
  auto* label = new Label(&form_, "Label1");
  label->SetCaption("Number Of Criteria");
  auto* count = new ComboBox(&form_, "ComboBox1");
  count->SetItems({"1", "2", "3"});
  count->SetAccessibleName("Number Of Criteria");
  // Ties the label to the box; the Label relation asked for below has to lead back to this label.
  label->SetFocusControl(count);
  count->SetItemIndex(1);

  QAccessibleInterface* combo = Of(*count);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->role(), QAccessible::ComboBox);
  EXPECT_EQ(combo->text(QAccessible::Name), "Number Of Criteria");
  EXPECT_EQ(combo->text(QAccessible::Value), "2");
  const auto labels = combo->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  // A relation is a pair of an interface and its kind, so first().first is the interface of the
  // label.
  EXPECT_EQ(labels.first().first->object(), label->widget());
  // The drop-down list stays its one child.
  ASSERT_EQ(combo->childCount(), 1);
  EXPECT_EQ(combo->child(0)->object(), static_cast<QComboBox*>(count->widget())->view());
  EXPECT_EQ(combo->child(1), nullptr);

  auto* direction = new ComboBox(&form_, "comboC3");
  direction->SetItems({"+", "-"});
  // Spoken texts match the items by position: "+" is said as "benefit (+)" and "-" as "cost (-)".
  direction->SetSpokenItems({"benefit (+)", "cost (-)"});
  direction->SetAccessibleName("Criterion 3 direction");
  direction->SetItemIndex(0);
  QAccessibleInterface* sense = Of(*direction);
  EXPECT_EQ(sense->text(QAccessible::Name), "Criterion 3 direction");
  EXPECT_EQ(sense->text(QAccessible::Value), "benefit (+)");
  direction->SetItemIndex(1);
  EXPECT_EQ(sense->text(QAccessible::Value), "cost (-)");
  // The description is filled for a box with spoken items; the first box has none and keeps it
  // empty.
  EXPECT_EQ(sense->text(QAccessible::Description), "cost (-)");
  EXPECT_EQ(combo->text(QAccessible::Description), "");
  // Spoken texts reach the interface alone: the program still reads the symbol it put in.
  EXPECT_EQ(direction->Text(), "-");
  EXPECT_EQ(direction->Items(), (std::vector<std::string>{"+", "-"}));
}

// The darkest pixel inside a cell: its text.
int DarkestIn(const QImage& image, const QRect& area) {
  // Starts at white, so an area without pixels gives 255. QRect's bottom() and right() are
  // themselves inside the area, hence the <= in both loops; the area must lie within the image.
  int darkest = 255;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
  }
  return darkest;
}

TEST_F(AccessibilityTest, ADisabledGridDrawsItsTextAtFullContrast) {
  auto* weights = new StringGrid(&form_, "StringGrid2");
  weights->SetFixedCols(0);
  weights->SetColCount(2);
  weights->SetRowCount(2);
  weights->SetBounds(10, 10, 85, 54);
  weights->SetCell(0, 0, "  W 1");
  weights->SetCell(0, 1, "0.5347");
  ASSERT_TRUE(ShowActive(form_));
  QAbstractItemView* table = GridWidgetsForTest(*weights).view;
  // The model takes the row first, so index(1, 0) is the cell with "0.5347". One pixel is taken
  // off each side to keep the cell's border out of the measurement.
  const QRect cell = table->visualRect(table->model()->index(1, 0)).adjusted(1, 1, -1, -1);
  const QRect header = table->visualRect(table->model()->index(0, 0)).adjusted(1, 1, -1, -1);
  // The rectangles are in the viewport's coordinates, so the viewport is what gets grabbed, not
  // the whole grid.
  const QImage enabled = table->viewport()->grab().toImage();
  weights->SetEnabled(false);
  const QImage disabled = table->viewport()->grab().toImage();

  EXPECT_EQ(table->palette().color(QPalette::Disabled, QPalette::Text),
            table->palette().color(QPalette::Active, QPalette::Text));
  // Shows that dark text was really drawn; without it two blank pictures would satisfy the
  // comparisons below.
  EXPECT_LT(DarkestIn(enabled, cell), 100);
  // Up to 10 grey levels lighter is allowed; darker text passes as well.
  EXPECT_LE(DarkestIn(disabled, cell), DarkestIn(enabled, cell) + 10);
  EXPECT_LE(DarkestIn(disabled, header), DarkestIn(enabled, header) + 10);
}

}  // namespace
}  // namespace quorvel::testing
