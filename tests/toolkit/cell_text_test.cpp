// The one judge of text entering a cell: a typed key, a paste into the cell
// and a value of a pasted block meet the same rules, the same filter and the
// same limit.
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <ostream>
#include <string>
#include <vector>

#include "support/grid_widgets.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

using Events = std::vector<DialogEvent>;

const DialogEvent kBeep = DialogEvent::Beep();
// Box takes the caption first and the text second, the reverse of App().MessageBox.
const DialogEvent kMinusBox = DialogEvent::Box("Error 5", "Input must be positive");

// Type, Paste and PasteAsBlockValue each bring a text in by their own way and give back an
// Outcome, so one expected value can be compared with all three. Each calls Start first, which
// wipes what the previous attempt left.
class CellTextTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ToolkitTest::SetUp());
    form_.SetClientSize(400, 300);
    grid_ = new StringGrid(&form_, "StringGrid1");
    grid_->SetBounds(10, 10, 3 * 42 + 1, 3 * 27);
    grid_->SetColCount(3);
    grid_->SetRowCount(3);
    grid_->SetEditable(true);
    // The worksheet's rule, with a hint that names the refused character.
    grid_->OnKeyPress = [this](char32_t& key) {
      // Returning with the key unchanged lets it in. Backspace is on the list because a typed
      // Backspace is also put to this rule, and refusing it would stop deleting. strict_ is read
      // for each key, so a test can switch the rule off later.
      if (!strict_ || (key >= U'0' && key <= U'9') || key == U'.' || key == U'\b') return;
      App().Beep();
      // A minus brings a box and no hint, other refused characters a hint and no box; the two
      // kinds of refusal in the cases below come from here.
      if (key == U'-') {
        App().MessageBox("Input must be positive", "Error 5");
      } else {
        // The character has to be read for the hint before the key is set to 0.
        ShowHint(*grid_, "refused " + QString::fromUcs4(&key, 1).toStdString());
      }
      // Zero is the sign that the key is refused.
      key = 0;
    };
    ASSERT_TRUE(ShowActive(form_));
  }
  void TearDown() override {
    // The hint is shared by the whole process, so it is taken down before the next test reads it.
    HideHint();
    ToolkitTest::TearDown();
  }

  // What one way in did with a text offered to the empty cell (1, 1).
  struct Outcome {
    // True when the cell ends up with exactly the expected text, which in some tests is the old
    // text left alone.
    bool entered = false;
    Events events;
    std::string hint;
    bool operator==(const Outcome&) const = default;
    // GoogleTest finds this by its name and argument, and prints a readable line when two outcomes
    // differ.
    friend void PrintTo(const Outcome& o, std::ostream* os) {
      *os << (o.entered ? "entered, " : "refused, ") << o.events.size() << " events, hint \""
          << o.hint << "\"";
    }
  };
  // The text is stored before the cell becomes current. End then puts the cursor behind it with
  // nothing selected, so what comes next is added rather than replacing the text. Events and hint
  // are cleared last, so the outcome holds just the attempt itself.
  void Start(const std::string& cell_text = "") {
    grid_->SetCell(1, 1, cell_text);
    grid_->SetFocus();
    grid_->SetCurrentCell(1, 1);
    QTest::keyClick(GridWidgetsForTest(*grid_).editor, Qt::Key_End);
    dialogs().Clear();
    HideHint();
  }
  Outcome Finish(const std::string& expected_cell) {
    // Taking the events empties the record, so Finish can be called twice on one cell without
    // counting a beep twice.
    return {grid_->Cell(1, 1) == expected_cell, dialogs().Take(), CurrentHintText()};
  }
  Outcome Type(const std::string& text) {
    Start();
    // A key of a keyboard layout with accented letters, which QTest cannot spell.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                    QString::fromStdString(text));
    // The whole text travels in one key press, so Type suits single characters. The event is
    // delivered before sendEvent returns and may live on the stack.
    QApplication::sendEvent(GridWidgetsForTest(*grid_).editor, &press);
    return Finish(text);
  }
  Outcome Paste(const std::string& text) {
    Start();
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(GridWidgetsForTest(*grid_).editor, Qt::Key_V, Qt::ControlModifier);
    return Finish(text);
  }
  Outcome PasteAsBlockValue(const std::string& text) {
    Start();
    TextBlock judged;
    // The added "\t1" makes the text a block of two values. JudgeBlock returns the refused value
    // or nothing, so no value means entered; the "1" passes the rule and cannot change the
    // verdict.
    const bool entered = !JudgeBlock(*grid_, ParseBlock(text + "\t1"), &judged).has_value();
    return {entered && judged.At(0, 0) == text, dialogs().Take(), CurrentHintText()};
  }

  Form form_{"CellTextForm"};
  StringGrid* grid_ = nullptr;
  bool strict_ = true;
};

TEST_F(CellTextTest, TypingPastingAndABlockValueGetTheSameVerdictAndHint) {
  struct Case {
    const char* text;
    Outcome outcome;
  };
  // A refused character stands in the hint as it is: for the space, the hint is "refused "
  // followed by that space.
  const Case cases[] = {
      {"5", {true, {}, ""}},
      {".", {true, {}, ""}},
      {",", {false, {kBeep}, "refused ,"}},
      {"x", {false, {kBeep}, "refused x"}},
      {"\u00e9", {false, {kBeep}, "refused \u00e9"}},
      {" ", {false, {kBeep}, "refused  "}},
      {"-", {false, {kBeep, kMinusBox}, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Type(c.text), c.outcome);
    EXPECT_EQ(Paste(c.text), c.outcome);
    EXPECT_EQ(PasteAsBlockValue(c.text), c.outcome);
  }
  // Longer texts are judged character by character, the first refused one
  // refusing all of it; typing enters what it can key by key.
  const Case texts[] = {
      {"2.5", {true, {}, ""}},
      {"7,5", {false, {kBeep}, "refused ,"}},
      {"1-", {false, {kBeep, kMinusBox}, ""}},
  };
  for (const Case& c : texts) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Paste(c.text), c.outcome);
    EXPECT_EQ(PasteAsBlockValue(c.text), c.outcome);
  }
}

TEST_F(CellTextTest, BackspaceIsAKeyWhenTypedAndRefusedWhenPasted) {
  Start("12");
  QTest::keyClick(GridWidgetsForTest(*grid_).editor, Qt::Key_Backspace);
  // The last character of "12" goes and nothing beeps, as the rule lets Backspace through.
  EXPECT_EQ(Finish("1"), (Outcome{true, {}, ""}));
  // The rule accepts Backspace, so this refusal is the paste's own. The hint shows the character
  // as the visible sign U+2408.
  EXPECT_EQ(Paste("1\b"),
            (Outcome{false, {kBeep}, "\"1\u2408\": a pasted text cannot hold control characters"}));
  // The judge of a block beeps as well but shows no hint of its own.
  EXPECT_EQ(PasteAsBlockValue("1\b"), (Outcome{false, {kBeep}, ""}));
}

TEST_F(CellTextTest, ACellHoldsUpToTheLimitWhicheverWayTheTextComes) {
  // One short of the limit: the typed "6" fills the cell to 32767, and the "7" after it finds no
  // room.
  const std::string almost(kCellTextLimit - 1, '5');
  Start(almost);
  QTest::keyClicks(GridWidgetsForTest(*grid_).editor, "6");
  EXPECT_EQ(Finish(almost + "6"), (Outcome{true, {}, ""}));
  QTest::keyClicks(GridWidgetsForTest(*grid_).editor, "7");
  // Start is not called in between, so the cell is still full; true here means that its text
  // stayed as it was.
  EXPECT_EQ(
      Finish(almost + "6"),
      (Outcome{true, {kBeep}, "The cell holds 32767 characters; a cell takes at most 32767"}));

  // Leaves room for three characters: "123" fits exactly, while "1234" is refused as a whole
  // instead of being cut to fit. The hint counts the 4 characters of the clipboard, not the 32768
  // the cell would have had.
  const std::string most(kCellTextLimit - 3, '5');
  Start(most);
  QApplication::clipboard()->setText("123");
  QTest::keyClick(GridWidgetsForTest(*grid_).editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Finish(most + "123"), (Outcome{true, {}, ""}));
  Start(most);
  QApplication::clipboard()->setText("1234");
  QTest::keyClick(GridWidgetsForTest(*grid_).editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(
      Finish(most),
      (Outcome{true, {kBeep}, "The clipboard holds 4 characters; a cell takes at most 32767"}));

  // A selection makes room: what is pasted replaces it.
  Start(most + "999");
  // Selects the last "9" of a full cell: one character out, one in, and the length stays 32767.
  GridWidgetsForTest(*grid_).editor->setSelection(kCellTextLimit - 1, 1);
  QApplication::clipboard()->setText("8");
  QTest::keyClick(GridWidgetsForTest(*grid_).editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Finish(most + "998"), (Outcome{true, {}, ""}));

  const std::string full(kCellTextLimit, '5');
  // The limit holds for each value, not for the block: this text is two characters over it in
  // total and still passes.
  EXPECT_FALSE(JudgeBlock(*grid_, ParseBlock(full + "\t1")).has_value());
  const std::optional<RefusedValue> over = JudgeBlock(*grid_, ParseBlock("1\t" + full + "5"));
  ASSERT_TRUE(over.has_value());
  // Columns are counted within the block from 0, so the second value is column 1.
  EXPECT_EQ(over->col, 1);
  EXPECT_EQ(over->characters, kCellTextLimit + 1);
  EXPECT_EQ(TooLongForCell("The value for A 1, C 2", over->characters),
            "The value for A 1, C 2 holds 32768 characters; a cell takes at most 32767");
}

TEST_F(CellTextTest, CharactersAreCountedAsTheUserSeesThem) {
  EXPECT_EQ(VisibleLength(QString::fromUtf8("12.5")), 4);
  EXPECT_EQ(VisibleLength(QString::fromUtf8("e\u0301")), 1);  // e and a combining accent
  EXPECT_EQ(VisibleLength(QString::fromUtf8("\U0001F44D\U0001F3FD")),
            1);                                                   // a thumb with a skin tone
  // The second argument is a ceiling: counting ends at 4, one past it, which is enough to know the
  // text is too long without walking through the rest.
  EXPECT_EQ(VisibleLength(QString(10, QLatin1Char('7')), 3), 4);  // stops once past 3

  // Two UTF-16 units a character: a full cell of them lands whole.
  strict_ = false;
  QString accented;
  // 32767 characters of two units each make 65534 units; a limit counted in units would stop at
  // half of them.
  for (int i = 0; i < kCellTextLimit; ++i) accented += QString::fromUtf8("e\u0301");
  Start();
  QApplication::clipboard()->setText(accented);
  QTest::keyClick(GridWidgetsForTest(*grid_).editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(QString::fromStdString(grid_->Cell(1, 1)), accented);
  EXPECT_EQ(dialogs().Take(), Events{});
  QApplication::clipboard()->setText(QString::fromUtf8("e\u0301"));
  // The cursor stands behind the pasted text with nothing selected, so there is no room for one
  // more. The hint says 1 although the clipboard holds two code points.
  QTest::keyClick(GridWidgetsForTest(*grid_).editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(QString::fromStdString(grid_->Cell(1, 1)), accented);
  EXPECT_EQ(CurrentHintText(), "The clipboard holds 1 characters; a cell takes at most 32767");
}

}  // namespace
}  // namespace quorvel::testing
