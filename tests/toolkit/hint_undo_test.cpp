// The hint beside a control and the form's one step of undo.
#include <QAccessible>
#include <QLineEdit>
#include <string>
#include <vector>

#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

// Exercises two helpers that work beside the controls: a hint shown next to a control, and a
// single undo step recorded for a form. The hint is reached through free functions and there is
// one at a time, so TearDown hides it before the next test. Ctrl+Z first runs the recorded step,
// which is then used up, and only without one does it reach the cell editor's own undo. A
// character typed into the grid drops the step, while moving about or opening an editor keeps it.
class HintUndoTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ToolkitTest::SetUp());
    form_.SetClientSize(400, 300);
    grid_ = new StringGrid(&form_, "StringGrid1");
    grid_->SetBounds(10, 10, 3 * 42 + 1, 3 * 27);
    grid_->SetColCount(3);
    grid_->SetRowCount(3);
    grid_->SetEditable(true);
    button_ = new Button(&form_, "Button1");
    button_->SetBounds(300, 250, 75, 25);
    ASSERT_TRUE(ShowActive(form_));
  }
  void TearDown() override {
    HideHint();
    ToolkitTest::TearDown();
  }

  void EditCell(int col, int row) {
    grid_->SetFocus();
    grid_->SetCurrentCell(col, row);
    ASSERT_TRUE(grid_->Editing());
  }

  Form form_{"UndoForm"};
  StringGrid* grid_ = nullptr;
  Button* button_ = nullptr;
};

TEST_F(HintUndoTest, AHintShowsBesideTheControlWithoutTakingTheFocus) {
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  // Remembered before the hint appears, to show afterwards that the very same widget still has the
  // focus.
  QWidget* focused = QApplication::focusWidget();
  ShowHint(*grid_, "use a point as the decimal separator");

  EXPECT_EQ(CurrentHintText(), "use a point as the decimal separator");
  QWidget* hint = CurrentHintWidget();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), focused);
  EXPECT_EQ(hint->accessibleName().toStdString(), "use a point as the decimal separator");
  // Right of the grid, inside the window.
  const QRect at(hint->mapTo(form_.widget(), QPoint(0, 0)), hint->size());
  const QRect grid(grid_->widget()->mapTo(form_.widget(), QPoint(0, 0)), grid_->widget()->size());
  EXPECT_GE(at.left(), grid.right());
  EXPECT_TRUE(form_.widget()->rect().contains(at));

  // Typing goes on into the cell while the hint is shown.
  QTest::keyClicks(QApplication::focusWidget(), "12");
  EXPECT_EQ(grid_->Cell(1, 1), "12");
  EXPECT_EQ(CurrentHintText(), "use a point as the decimal separator");
}

// A reader finds the hint by walking its window's objects, as it does right
// after the beep, and takes it for an alert, which readers speak at once.
TEST_F(HintUndoTest, AReaderFindsTheHintInItsWindowAsAnAlert) {
  ShowHint(*grid_, "use a point as the decimal separator");

  // Every object a reader can reach from the window, depth first.
  std::vector<QAccessibleInterface*> found;
  std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(form_.widget())};
  // The limit ends the walk even if the objects were to refer back to each other in a circle.
  while (!open.empty() && found.size() < 2000) {
    QAccessibleInterface* iface = open.back();
    open.pop_back();
    // A child may be reported as null, and the window's own interface may be as well.
    if (iface == nullptr) continue;
    found.push_back(iface);
    for (int i = 0; i < iface->childCount(); ++i) open.push_back(iface->child(i));
  }
  QAccessibleInterface* alert = nullptr;
  for (QAccessibleInterface* iface : found) {
    if (iface->text(QAccessible::Name) == "use a point as the decimal separator") alert = iface;
  }
  ASSERT_NE(alert, nullptr);
  // Ties the object found by its name to the hint itself, so a control that merely has the same
  // name does not pass.
  EXPECT_EQ(alert->object(), CurrentHintWidget());
  EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
  EXPECT_FALSE(alert->state().invisible);
}

TEST_F(HintUndoTest, TheNextHintReplacesTheLastAndEachHidesItself) {
  ShowHint(*grid_, "first");
  // Shown for 50 milliseconds, so the test can wait for it to hide by itself.
  ShowHint(*button_, "second", 50);
  EXPECT_EQ(CurrentHintText(), "second");
  // The search also finds hidden widgets, so the first hint must be gone and not just out of
  // sight.
  EXPECT_EQ(form_.widget()->findChildren<QWidget*>(QStringLiteral("Hint")).size(), 1);
  EXPECT_TRUE(QTest::qWaitFor([] { return CurrentHintText().empty(); }, 2000));
  EXPECT_EQ(CurrentHintWidget(), nullptr);
}

TEST_F(HintUndoTest, AHintWithoutRoomOnTheRightGoesBelowTheControl) {
  // The button ends at 300 + 75 = 375 in a client area 400 wide, which leaves 25 pixels on its
  // right.
  ShowHint(*button_, "a hint that is far too long to fit beside a button at the right edge");
  QWidget* hint = CurrentHintWidget();
  ASSERT_NE(hint, nullptr);
  const QRect at(hint->mapTo(form_.widget(), QPoint(0, 0)), hint->size());
  EXPECT_TRUE(form_.widget()->rect().contains(at));
  // The hint starts left of the button's right edge, so it was not placed beside it.
  EXPECT_LT(at.left(), button_->widget()->mapTo(form_.widget(), QPoint(0, 0)).x() + 75);
}

TEST_F(HintUndoTest, CtrlZRunsTheStepOnceThenTheEditorUndoesItsOwnTyping) {
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  QTest::keyClicks(QApplication::focusWidget(), "45");
  // Written before the step is recorded; the step's callback empties this cell again.
  grid_->SetCell(2, 2, "7");
  int runs = 0;
  RecordUndo(form_, "Undo paste", [&] {
    ++runs;
    grid_->SetCell(2, 2, "");
  });
  EXPECT_EQ(UndoLabel(form_), "Undo paste");

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(grid_->Cell(2, 2), "");
  // The first Ctrl+Z ran the step only; the typing in the editor is untouched.
  EXPECT_EQ(grid_->Cell(1, 1), "45");
  EXPECT_FALSE(CanUndo(form_));

  // Without a step, Ctrl+Z in the editor is the line edit's own undo.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
  // The line edit takes back both characters in one go.
  EXPECT_EQ(grid_->Cell(1, 1), "");
}

TEST_F(HintUndoTest, CtrlZWorksAnywhereOnTheFormAndANewStepReplacesTheOld) {
  std::vector<std::string> ran;
  RecordUndo(form_, "Undo first", [&] { ran.push_back("first"); });
  // There is one slot per form, so the first step is lost and will not run, not even after the
  // second.
  RecordUndo(form_, "Undo second", [&] { ran.push_back("second"); });
  button_->SetFocus();
  QTest::keyClick(button_->widget(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(button_->widget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
  // With no step left, Undo reports false instead of failing.
  EXPECT_FALSE(Undo(form_));
}

TEST_F(HintUndoTest, TypingIntoAGridAfterTheStepDropsIt) {
  int runs = 0;
  RecordUndo(form_, "Undo paste", [&] { ++runs; });
  // Row 2 is the last of three, so the Down below has no further row to go to.
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 2));
  // Moving around keeps the step; a typed character drops it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_TRUE(CanUndo(form_));
  QTest::keyClicks(QApplication::focusWidget(), "3");
  EXPECT_FALSE(CanUndo(form_));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  // The step was dropped by the typing, so this Ctrl+Z undid the 3 in the editor instead.
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(grid_->Cell(1, 2), "");
}

TEST_F(HintUndoTest, TheFirstKeyOnACellWithoutEditorDropsTheStepToo) {
  grid_->SetCurrentCell(1, 1);
  button_->SetFocus();
  ASSERT_FALSE(grid_->Editing());
  RecordUndo(form_, "Undo paste", [] {});
  // Enter only opens the editor: nothing was typed.
  QTest::keyClick(grid_->widget(), Qt::Key_Return);
  EXPECT_TRUE(CanUndo(form_));
  QTest::keyClick(grid_->widget(), Qt::Key_Escape);
  // Switching editing off and on, then moving the focus, brings the grid back to having no editor,
  // which the second half starts from.
  grid_->SetEditable(false);
  grid_->SetEditable(true);
  button_->SetFocus();
  ASSERT_FALSE(grid_->Editing());
  QTest::keyClick(grid_->widget(), Qt::Key_4);
  EXPECT_TRUE(grid_->Editing());
  EXPECT_EQ(grid_->Cell(1, 1), "4");
  // The key both opened the editor and entered text, and the text is what drops the step.
  EXPECT_FALSE(CanUndo(form_));
}

}  // namespace
}  // namespace quorvel::testing
