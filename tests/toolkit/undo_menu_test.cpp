// The form's step of undo as its grids' context menus offer it: an item named
// by the step's label while there is a step, in every grid of the form.
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <string>
#include <vector>

#include "support/grid_widgets.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

class UndoMenuTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ToolkitTest::SetUp());
    form_.SetClientSize(400, 300);
    typed_ = new StringGrid(&form_, "StringGrid1");
    typed_->SetBounds(10, 10, 3 * 42 + 1, 3 * 27);
    typed_->SetColCount(3);
    typed_->SetRowCount(3);
    typed_->SetEditable(true);
    typed_->MenuItems.push_back({"Copy results", [this] { ++copies_; }});
    shown_ = new StringGrid(&form_, "StringGrid2");
    shown_->SetBounds(10, 150, 3 * 42 + 1, 3 * 27);
    shown_->SetColCount(3);
    shown_->SetRowCount(3);
    ASSERT_TRUE(ShowActive(form_));
  }

  // The captions of the grid's own items in the menu a right click opens on
  // target (its cell editor or its cells), in order.
  static std::vector<std::string> GridItems(QWidget* target) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, target->rect().center(),
                              target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    std::vector<std::string> items;
    if (menu == nullptr) return {"no menu"};
    for (const QAction* action : menu->actions()) {
      if (action->objectName().startsWith("grid-item-"))
        items.push_back(action->text().toStdString());
    }
    menu->close();
    return items;
  }
  static QAction* OpenMenuItem(QWidget* target, const std::string& caption) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, target->rect().center(),
                              target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return nullptr;
    return menu->findChild<QAction*>(QString::fromStdString("grid-item-" + caption));
  }

  QWidget* Editor() {
    typed_->SetFocus();
    typed_->SetCurrentCell(1, 1);
    return GridWidgetsForTest(*typed_).editor;
  }

  Form form_{"UndoMenuForm"};
  StringGrid* typed_ = nullptr;
  StringGrid* shown_ = nullptr;
  int copies_ = 0;
};

using Items = std::vector<std::string>;

TEST_F(UndoMenuTest, EveryGridOffersTheStepByItsLabelWhileThereIsOne) {
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(GridItems(GridWidgetsForTest(*typed_).editor), (Items{"Copy results"}));
  EXPECT_EQ(GridItems(GridWidgetsForTest(*shown_).viewport), Items{});

  RecordUndo(form_, "Undo Clear", [] {});
  EXPECT_EQ(GridItems(GridWidgetsForTest(*typed_).editor), (Items{"Undo Clear", "Copy results"}));
  EXPECT_EQ(GridItems(GridWidgetsForTest(*shown_).viewport), (Items{"Undo Clear"}));

  // A new step replaces the old one, in the menus too.
  RecordUndo(form_, "Undo paste", [] {});
  EXPECT_EQ(GridItems(GridWidgetsForTest(*typed_).editor), (Items{"Undo paste", "Copy results"}));
  EXPECT_EQ(GridItems(GridWidgetsForTest(*shown_).viewport), (Items{"Undo paste"}));

  DropUndo(form_);
  EXPECT_EQ(GridItems(GridWidgetsForTest(*typed_).editor), (Items{"Copy results"}));
  EXPECT_EQ(GridItems(GridWidgetsForTest(*shown_).viewport), Items{});
}

TEST_F(UndoMenuTest, TheItemTakesTheStepOnceAndGoesWithIt) {
  int runs = 0;
  RecordUndo(form_, "Undo Normalise", [&] {
    ++runs;
    typed_->SetCell(2, 2, "restored");
  });
  QAction* item = OpenMenuItem(GridWidgetsForTest(*shown_).viewport, "Undo Normalise");
  ASSERT_NE(item, nullptr);
  item->trigger();
  QApplication::activePopupWidget()->close();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(typed_->Cell(2, 2), "restored");
  EXPECT_FALSE(CanUndo(form_));
  EXPECT_EQ(GridItems(GridWidgetsForTest(*shown_).viewport), Items{});
  EXPECT_EQ(copies_, 0);
}

TEST_F(UndoMenuTest, AStepRecordedByTheStepItselfIsTheOneOffered) {
  RecordUndo(form_, "Undo Clear", [this] { RecordUndo(form_, "Undo the change of count", [] {}); });
  QAction* item = OpenMenuItem(GridWidgetsForTest(*typed_).viewport, "Undo Clear");
  ASSERT_NE(item, nullptr);
  item->trigger();
  QApplication::activePopupWidget()->close();
  EXPECT_EQ(UndoLabel(form_), "Undo the change of count");
  EXPECT_EQ(GridItems(GridWidgetsForTest(*shown_).viewport), (Items{"Undo the change of count"}));
}

TEST_F(UndoMenuTest, TypingIntoAGridTakesTheItemAwayWithTheStep) {
  RecordUndo(form_, "Undo paste", [] {});
  QWidget* editor = Editor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "7");
  EXPECT_FALSE(CanUndo(form_));
  EXPECT_EQ(GridItems(GridWidgetsForTest(*typed_).editor), (Items{"Copy results"}));
}

}  // namespace
}  // namespace quorvel::testing
