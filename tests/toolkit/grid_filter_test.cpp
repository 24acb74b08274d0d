// Every way a character can reach a cell passes the grid's key filter first.
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <functional>
#include <string>
#include <vector>

#include "platform/numbers/errors.h"
#include "support/grid_widgets.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

using Events = std::vector<DialogEvent>;

// Drives a StringGrid with synthetic Qt events, from single keys to clipboard pastes, drops and
// input method commits, and checks what reaches the cell. The fixture's key handler logs a
// character in seen_ before it judges it, and a refusal adds a beep, or a beep and a box, to the
// dialog log. A test therefore compares up to three records after an action: the cell text, seen_
// and the dialog events. Cell and editor state depend on the focus, so the form is shown and
// active before a test body starts.
const DialogEvent kBeep = DialogEvent::Beep();
// The title comes first here and the text second, the reverse of the App().MessageBox call in the
// key handler.
const DialogEvent kMinusBox = DialogEvent::Box("Error 5", "Input must be positive");

// Tests may replace OnKeyPress with a handler of their own; seen_ then stays empty unless the new
// handler fills it too.
class GridFilterTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ToolkitTest::SetUp());
    form_.SetClientSize(400, 300);
    grid_ = new StringGrid(&form_, "StringGrid1");
    // 211 by 108 pixels, which is five columns at 42 plus one and four rows at 27.
    grid_->SetBounds(10, 10, 5 * 42 + 1, 4 * 27);
    grid_->SetEditable(true);
    // The same rule the worksheets use: digits, the point and Backspace.
    grid_->OnKeyPress = [this](char32_t& key) {
      // Logged before the verdict, so refused characters are recorded too.
      seen_.push_back(key);
      // The rule looks at one character at a time and knows nothing of number syntax, which is why
      // "1.2.3" passes.
      if ((key >= U'0' && key <= U'9') || key == U'.' || key == U'\b') return;
      // The beep comes before the box, so a refused minus is logged as kBeep, then kMinusBox.
      App().Beep();
      if (key == U'-') App().MessageBox("Input must be positive", "Error 5");
      // Writing 0 through the reference is how a handler refuses; leaving the key unchanged
      // accepts it.
      key = 0;
    };
    // A second place for the focus to go: focusing the button closes the grid's editor.
    button_ = new Button(&form_, "Button1");
    button_->SetBounds(300, 250, 75, 25);
    ASSERT_TRUE(ShowActive(form_));
  }

  // The grid has the focus with its editor open on cell (col, row).
  void EditCell(int col, int row) {
    grid_->SetFocus();
    grid_->SetCurrentCell(col, row);
    ASSERT_TRUE(grid_->Editing());
  }

  // Types text into an editor that holds "7", with the cursor after the 7.
  void PrepareEditorWithSeven() {
    // Cell (1, 1) may still hold the result of the previous case, say 712.5. The 7 typed next has
    // to replace that text and not extend it, or the expected results would not hold.
    ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
    QTest::keyClicks(grid_->widget(), "7");
    QTest::keyClick(grid_->widget(), Qt::Key_End);
    // The typed 7 went through the handler as well; it is dropped so that a test sees the paste's
    // characters and dialogs alone.
    seen_.clear();
    dialogs().Clear();
  }

  Form form_{"GridForm"};
  StringGrid* grid_ = nullptr;
  Button* button_ = nullptr;
  std::u32string seen_;
};

// Typing goes on around a refused character: "1-2" ends as "12", whereas a paste of the same text
// changes nothing.
TEST_F(GridFilterTest, TypedCharactersPassTheFilterOneByOne) {
  struct Case {
    const char* typed;
    const char* cell;
    Events events;
  };
  const Case cases[] = {
      {"12.5", "12.5", {}},   {"007", "007", {}},
      {"1.2.3", "1.2.3", {}}, {"1-2", "12", {kBeep, kMinusBox}},
      {"3a4", "34", {kBeep}}, {" +,e", "", {kBeep, kBeep, kBeep, kBeep}},
  };
  int row = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_NO_FATAL_FAILURE(EditCell(1, row));
    QTest::keyClicks(grid_->widget(), c.typed);
    // Read while the editor is still open: the cell is what the user sees.
    ASSERT_TRUE(grid_->Editing());
    EXPECT_EQ(grid_->Cell(1, row), c.cell);
    EXPECT_EQ(dialogs().Take(), c.events);
    // Rows run 1, 2, 3, 1 and so on, because row 0 is fixed. The fourth case comes back to row 1,
    // which still holds "12.5", so the next cell is emptied first.
    row = row % 3 + 1;
    grid_->SetCell(1, row, "");
  }
}

TEST_F(GridFilterTest, KeypadDigitsAreCharactersLikeAnyOther) {
  ASSERT_NO_FATAL_FAILURE(EditCell(2, 1));
  for (Qt::Key key : {Qt::Key_4, Qt::Key_Period, Qt::Key_2}) {
    QTest::keyClick(grid_->widget(), key, Qt::KeypadModifier);
  }
  QTest::keyClick(grid_->widget(), Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(grid_->Cell(2, 1), "4.2");
  // The refused minus is in the log as well, so each keypad key reached the handler as one
  // character.
  EXPECT_EQ(seen_, U"4.2-");
  EXPECT_EQ(dialogs().Events(), (Events{kBeep, kMinusBox}));
}

TEST_F(GridFilterTest, TheFirstKeyOnACellWithoutEditorIsFilteredToo) {
  grid_->SetCell(1, 2, "9");
  grid_->SetCurrentCell(1, 2);
  // Moving the focus away closes the editor. The keys below are sent straight to the grid's
  // widget, so the grid itself has to filter them and open the editor.
  button_->SetFocus();
  ASSERT_FALSE(grid_->Editing());

  QTest::keyClick(grid_->widget(), Qt::Key_Minus);
  EXPECT_FALSE(grid_->Editing());
  EXPECT_EQ(grid_->Cell(1, 2), "9");
  EXPECT_EQ(dialogs().Take(), (Events{kBeep, kMinusBox}));

  // An accepted first key opens the editor and replaces the cell's text.
  QTest::keyClicks(grid_->widget(), "5x6");
  EXPECT_TRUE(grid_->Editing());
  // The 5 replaced the "9", the x was refused with a beep, and the 6 was added behind the 5.
  EXPECT_EQ(grid_->Cell(1, 2), "56");
  // The log was not cleared in between, so it still starts with the minus from the first half.
  EXPECT_EQ(seen_, U"-5x6");
  EXPECT_EQ(dialogs().Take(), (Events{kBeep}));
}

TEST_F(GridFilterTest, EnterBackspaceAndEscapeAreCharactersForTheFilter) {
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  QTest::keyClicks(grid_->widget(), "123");
  QTest::keyClick(grid_->widget(), Qt::Key_Return);
  QTest::keyClick(grid_->widget(), Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(grid_->widget(), Qt::Key_Escape);
  QTest::keyClick(grid_->widget(), Qt::Key_Backspace);
  // Both Enter keys arrive as a carriage return and Escape as 0x1b. The fixture's rule accepts
  // Backspace alone of these, hence three beeps and no box.
  EXPECT_EQ(seen_, U"123\r\r\x1b\b");
  EXPECT_EQ(dialogs().Events(), (Events{kBeep, kBeep, kBeep}));
  // Refused Enters neither moved nor closed anything; Backspace deleted.
  EXPECT_TRUE(grid_->Editing());
  EXPECT_EQ(grid_->CurrentRow(), 1);
  EXPECT_EQ(grid_->Cell(1, 1), "12");
}

TEST_F(GridFilterTest, EnterThatPassesConfirmsTheCellWhereItIs) {
  // Accepts everything, so that the carriage return gets past the filter, which the fixture's own
  // handler would refuse.
  grid_->OnKeyPress = [this](char32_t& key) { seen_.push_back(key); };
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  QTest::keyClicks(grid_->widget(), "42");
  QTest::keyClick(grid_->widget(), Qt::Key_Return);
  EXPECT_EQ(seen_, U"42\r");
  EXPECT_EQ(grid_->Cell(1, 1), "42");
  EXPECT_EQ(grid_->CurrentRow(), 1);
  ASSERT_TRUE(grid_->Editing());
  // The editor is open with its whole text selected, so the next typed character would replace the
  // 42.
  EXPECT_EQ(GridWidgetsForTest(*grid_).editor->selectedText(), "42");
}

TEST_F(GridFilterTest, KeysWithoutACharacterKeepTheirEffectAndBypassTheFilter) {
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  QTest::keyClicks(grid_->widget(), "123");
  seen_.clear();
  QTest::keyClick(grid_->widget(), Qt::Key_Home);
  QTest::keyClick(grid_->widget(), Qt::Key_Delete);
  // Home put the cursor before the 1, so Delete took that character out of "123".
  EXPECT_EQ(grid_->Cell(1, 1), "23");
  QTest::keyClick(grid_->widget(), Qt::Key_End);
  // From the end of "23" one step left puts the cursor before the 3, which Delete then removes.
  QTest::keyClick(grid_->widget(), Qt::Key_Left);
  QTest::keyClick(grid_->widget(), Qt::Key_Delete);
  EXPECT_EQ(grid_->Cell(1, 1), "2");
  QTest::keyClick(grid_->widget(), Qt::Key_F2);
  QTest::keyClick(grid_->widget(), Qt::Key_Down);
  EXPECT_EQ(grid_->CurrentRow(), 2);
  QTest::keyClick(grid_->widget(), Qt::Key_Tab);
  EXPECT_EQ(grid_->CurrentCol(), 2);
  // The setup digits were cleared above, so an empty log shows that neither the editing keys nor
  // the moves asked the handler.
  EXPECT_EQ(seen_, U"");
  EXPECT_TRUE(dialogs().Events().empty());
}

TEST_F(GridFilterTest, TabWalksTheCellsAndLeavesTheGridAfterTheLast) {
  // With column 0 and row 0 fixed, three by three leaves four data cells. The walk starts on the
  // first and visits the other three row by row.
  grid_->SetColCount(3);
  grid_->SetRowCount(3);
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  const std::vector<std::pair<int, int>> walk = {{2, 1}, {1, 2}, {2, 2}};
  for (const auto& [col, row] : walk) {
    QTest::keyClick(grid_->widget(), Qt::Key_Tab);
    EXPECT_EQ(grid_->CurrentCol(), col);
    EXPECT_EQ(grid_->CurrentRow(), row);
    EXPECT_TRUE(grid_->Editing());
  }
  // From the last cell (2, 2) there is nowhere further to go, so this Tab moves the focus on to
  // the button.
  QTest::keyClick(GridWidgetsForTest(*grid_).editor, Qt::Key_Tab);
  EXPECT_TRUE(button_->Focused());
  EXPECT_FALSE(grid_->Editing());
  QTest::keyClick(button_->widget(), Qt::Key_Backtab);
  EXPECT_TRUE(grid_->Focused());
  QTest::keyClick(GridWidgetsForTest(*grid_).editor, Qt::Key_Backtab);
  // One step back from (2, 2) is (1, 2), so the grid kept its current cell while the focus was on
  // the button.
  EXPECT_EQ(grid_->CurrentCol(), 1);
  EXPECT_EQ(grid_->CurrentRow(), 2);
  EXPECT_EQ(seen_, U"");
}

TEST_F(GridFilterTest, AMessageBoxTakingTheFocusLeavesTheEditorAsItWas) {
  // A real box is a window of its own that takes the focus while it is open.
  QWidget box;
  dialogs().OnEvent = [&](const DialogEvent& event) {
    // Beeps are logged through the same callback but open no window, so they must not move the
    // activation.
    if (event.kind != DialogEvent::Kind::Box) return;
    box.show();
    QApplication::setActiveWindow(&box);
    QApplication::setActiveWindow(form_.widget());
    box.hide();
  };
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  QTest::keyClicks(grid_->widget(), "1-");
  ASSERT_TRUE(grid_->Editing());
  QTest::keyClicks(GridWidgetsForTest(*grid_).editor, "2");
  // Had the editor been reopened with its text selected, the 2 would have replaced the 1 and left
  // "2".
  EXPECT_EQ(grid_->Cell(1, 1), "12");
  EXPECT_EQ(dialogs().Events(), (Events{kBeep, kMinusBox}));
}

// One way of pasting text into the cell being edited.
struct PasteRoute {
  const char* name;
  // Only delivers the text. The caller prepares the cell beforehand and checks cell, log and
  // dialogs afterwards.
  std::function<void(StringGrid&, const QString&)> paste;
};

// The key goes to the grid's widget and not to the editor, so this route also serves a cell that
// has no editor open.
void PasteByShortcut(StringGrid& grid, const QString& text, Qt::Key key,
                     Qt::KeyboardModifiers modifiers) {
  QApplication::clipboard()->setText(text);
  QTest::keyClick(grid.widget(), key, modifiers);
}

// Needs an open editor. A failed ASSERT ends this helper only, and the calling test carries on
// with its own checks.
void PasteByContextMenu(StringGrid& grid, const QString& text) {
  QApplication::clipboard()->setText(text);
  QLineEdit* editor = GridWidgetsForTest(grid).editor;
  QContextMenuEvent request(QContextMenuEvent::Mouse, editor->rect().center(),
                            editor->mapToGlobal(editor->rect().center()));
  QApplication::sendEvent(editor, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // The line edit's standard menu is searched by the action's object name, which does not depend
  // on the translated caption.
  QAction* paste = menu->findChild<QAction*>("edit-paste");
  ASSERT_NE(paste, nullptr);
  ASSERT_TRUE(paste->isEnabled());
  paste->trigger();
  // Triggering the action does not close the popup, which would otherwise still be the active one
  // in the next case.
  menu->close();
}

void PasteByDrop(StringGrid& grid, const QString& text) {
  QLineEdit* editor = GridWidgetsForTest(grid).editor;
  // Both events below keep only a pointer to this object, so it has to outlive them.
  QMimeData data;
  data.setText(text);
  // Two pixels from the right edge lies beyond the short text, so the drop inserts after the 7.
  const QPoint at(editor->width() - 2, editor->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(editor, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(editor, &drop);
}

// The whole text arrives in one commit event without any key press, so a filter tied to key events
// alone would miss it.
void PasteByInputMethod(StringGrid& grid, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(GridWidgetsForTest(grid).editor, &commit);
}

const PasteRoute kPasteRoutes[] = {
    {"Ctrl+V", [](StringGrid& g,
                  const QString& t) { PasteByShortcut(g, t, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert",
     [](StringGrid& g, const QString& t) {
       PasteByShortcut(g, t, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"context menu", PasteByContextMenu},
    {"drop", PasteByDrop},
    {"input method", PasteByInputMethod},
};

TEST_F(GridFilterTest, APasteIsJudgedAsAWholeOnEveryRoute) {
  struct Case {
    const char* text;
    const char* cell;
    // What the handler was shown: the text up to and including the character that stopped the
    // paste.
    const char32_t* seen;
    Events events;
  };
  // In "8a-" the 8 is accepted yet not inserted, and the minus is never reached, so no box
  // appears. In "5\b6" the handler lets the Backspace pass without a beep, so the one beep
  // expected there has to come from the grid, which refuses a control character inside a paste.
  const Case cases[] = {
      {"12.5", "712.5", U"12.5", {}},
      // The first refused character stops the paste; the filter never sees
      // the rest of it.
      {"1-2", "7", U"1-", {kBeep, kMinusBox}},
      {"-5", "7", U"-", {kBeep, kMinusBox}},
      {"8a-", "7", U"8a", {kBeep}},
      {"3\n4", "7", U"3\n", {kBeep}},
      {"5\b6", "7", U"5\b", {kBeep}},
  };
  for (const PasteRoute& route : kPasteRoutes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(route.name) + " of \"" + c.text + "\"");
      ASSERT_NO_FATAL_FAILURE(PrepareEditorWithSeven());
      route.paste(*grid_, QString::fromUtf8(c.text));
      EXPECT_EQ(grid_->Cell(1, 1), c.cell);
      EXPECT_EQ(seen_, c.seen);
      EXPECT_EQ(dialogs().Take(), c.events);
    }
  }
}

TEST_F(GridFilterTest, APasteOnACellWithoutEditorIsJudgedToo) {
  // Only the routes that can start at the grid's own widget; the others need an editor to send
  // their events to.
  const PasteRoute routes[] = {
      {"Ctrl+V", [](StringGrid& g,
                    const QString& t) { PasteByShortcut(g, t, Qt::Key_V, Qt::ControlModifier); }},
      {"input method",
       [](StringGrid& g, const QString& t) {
         QInputMethodEvent commit;
         commit.setCommitString(t);
         QApplication::sendEvent(g.widget(), &commit);
       }},
  };
  for (const PasteRoute& route : routes) {
    SCOPED_TRACE(route.name);
    grid_->SetCell(2, 2, "9");
    grid_->SetCurrentCell(2, 2);
    button_->SetFocus();
    ASSERT_FALSE(grid_->Editing());

    route.paste(*grid_, "4-");
    // The 4 alone would pass, but the minus refuses the whole paste and the old text stays.
    EXPECT_EQ(grid_->Cell(2, 2), "9");
    EXPECT_EQ(dialogs().Take(), (Events{kBeep, kMinusBox}));

    route.paste(*grid_, "4.5");
    // An accepted paste replaces the "9", just as an accepted first key does.
    EXPECT_EQ(grid_->Cell(2, 2), "4.5");
    EXPECT_TRUE(dialogs().Take().empty());
  }
}

TEST_F(GridFilterTest, NoShortcutSmugglesInARefusedCharacter) {
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  QTest::keyClicks(grid_->widget(), "12");
  // The fixture's rule refuses both characters, so a shortcut that pastes past the filter shows up
  // in the cell.
  QApplication::clipboard()->setText("-a");
  for (Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier,
        Qt::KeyboardModifiers(Qt::AltModifier)}) {
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
      SCOPED_TRACE(QKeySequence(int(modifiers) | key).toString().toStdString());
      QTest::keyClick(grid_->widget(), Qt::Key(key), modifiers);
      const std::string cell = grid_->Cell(1, 1);
      // Shortcuts may still cut, undo or clear, so only the kind of characters is checked. An
      // emptied cell passes, since the search then finds nothing.
      EXPECT_EQ(cell.find_first_not_of("0123456789."), std::string::npos) << cell;
    }
  }
  for (const DialogEvent& event : dialogs().Events()) {
    EXPECT_TRUE(event == kBeep || event == kMinusBox) << event;
  }
}

TEST_F(GridFilterTest, AFilterThatFaultsLetsNothingThroughAndReportsOnce) {
  grid_->OnKeyPress = [](char32_t& key) {
    // Accepts everything but the 5, on which it throws before it could change the key.
    if (key == U'5') throw ConvertError("5");
  };
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  QTest::keyClicks(grid_->widget(), "454");
  // The faulting 5 is dropped, and the 4 after it is handled normally.
  EXPECT_EQ(grid_->Cell(1, 1), "44");
  EXPECT_EQ(dialogs().Events(),
            (Events{DialogEvent::Report("Quorvel", "'5' is not a valid floating point value.")}));
}

TEST_F(GridFilterTest, AFilterMayReplaceTheCharacter) {
  grid_->OnKeyPress = [](char32_t& key) {
    if (key == U',') key = U'.';
  };
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  QTest::keyClicks(grid_->widget(), "1,5");
  EXPECT_EQ(grid_->Cell(1, 1), "1.5");
  QApplication::clipboard()->setText(",25");
  QTest::keyClick(grid_->widget(), Qt::Key_V, Qt::ControlModifier);
  // The paste is inserted after "1.5" with its comma turned into a point, so the replaced
  // character is what counts on both routes.
  EXPECT_EQ(grid_->Cell(1, 1), "1.5.25");
}

}  // namespace
}  // namespace quorvel::testing
