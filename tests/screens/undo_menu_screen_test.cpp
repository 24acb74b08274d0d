// Each action of a method screen that can be taken back names itself in the
// context menu of the screen's grids until it is taken back or superseded.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <string>
#include <vector>

#include "support/grid_widgets.h"
#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"

namespace quorvel::testing {
namespace {

using Items = std::vector<std::string>;

// The grid's own items of the menu a right click on the grid opens.
Items GridItems(StringGrid& grid) {
  // An open cell editor lies over the grid and receives the right click, so the request goes to
  // it; otherwise the viewport gets it.
  QWidget* target = GridWidgetsForTest(grid).editor ? static_cast<QWidget*>(GridWidgetsForTest(grid).editor) : GridWidgetsForTest(grid).viewport;
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                            target->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(target, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  // A text no test expects, so a menu that fails to open shows up as a mismatch.
  if (menu == nullptr) return {"no menu"};
  Items items;
  for (const QAction* action : menu->actions()) {
    // Other entries, such as an editor's own Copy and Paste, may share the menu; the grid's are
    // known by this prefix.
    if (action->objectName().startsWith("grid-item-"))
      items.push_back(action->text().toStdString());
  }
  // Closed so that the next request does not find this menu still active.
  menu->close();
  return items;
}

class UndoMenuScreenTest : public ScreenTest {};

TEST_F(UndoMenuScreenTest, ClearACountThatEmptiesCellsAndAPasteNameTheirStep) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 2, 3));
    Fill(*s.matrix, 1, 1, {{"1", "2"}, {"3", "4"}, {"5", "6"}});
    EXPECT_EQ(GridItems(*s.matrix), Items{"Copy results"});

    Click(*s.clear);
    EXPECT_EQ(GridItems(*s.matrix), (Items{"Undo Clear", "Copy results"}));
    // Gives the grid the keyboard focus, where Ctrl+Z must arrive.
    ClickCell(*s.matrix, 1, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.matrix->Cell(1, 3), "5");
    EXPECT_EQ(GridItems(*s.matrix), Items{"Copy results"});

    ASSERT_TRUE(Choose(*s.alternatives, 0));  // row 3 goes
    EXPECT_EQ(GridItems(*s.matrix), (Items{"Undo the change of count", "Copy results"}));

    // Tabs part columns and line ends part rows, so pasting at column 1, row 1 puts 10 at column
    // 2, row 2.
    QApplication::clipboard()->setText("7\t8\n9\t10\n");
    ClickCell(*s.matrix, 1, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s.matrix->Cell(2, 2), "10");
    EXPECT_EQ(GridItems(*s.matrix), (Items{"Undo paste", "Copy results"}));
    EXPECT_EQ(Take(), Events{});
    s.form->Hide();
  }
}

TEST_F(UndoMenuScreenTest, NormaliseNamesItsStep) {
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(Size(s, 2, 2));
  Click(*s.user_source);
  Fill(*s.weights, 0, 1, {{"1", "3"}});
  Click(*s.worksheet->NormaliseButton());
  // 1 and 3 sum to 4, so the second weight becomes 3 / 4.
  EXPECT_EQ(s.weights->Cell(1, 1), "0.75");
  EXPECT_EQ(GridItems(*s.matrix), (Items{"Undo Normalise", "Copy results"}));
  // The step belongs to the screen, so both grids offer it although it changed the weights.
  EXPECT_EQ(GridItems(*s.weights), (Items{"Undo Normalise", "Copy results"}));
}

}  // namespace
}  // namespace quorvel::testing
