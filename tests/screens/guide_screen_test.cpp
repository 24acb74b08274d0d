// What guides the user around the behaviour of the four method
// screens: hints for refused characters, tooltips, the live weight sum and
// "Normalise", the focus after a failed check, the note on results of a
// previous calculation, help, keys, undo, and the scroll range.
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTextBrowser>
#include <string>
#include <vector>

#include "insight/help_window.h"
#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// Drives the Entropy, SAW, TOPSIS and ELECTRE screens through simulated clicks and keys and checks
// the guidance they give back. Nearly every test opens a screen, sets its counts, fills its grids,
// acts, and then compares the events collected by Take() with the expected beeps, boxes and
// reports. Take() also empties that record, so a call without a check marks the point from which
// events count. Tests that loop over AllScreens() reach the controls through ScreenParts and
// branch where the Entropy screen, which has no weight source, works differently. The hint text is
// state shared between tests, so it is hidden before and after each one.
const DialogEvent kErrorOne = DialogEvent::Box("Error 1", "Please fill in all of cells");

// Asked anew on every call, because a click, a failed check or a key press can move the focus
// between two lines of a test.
QWidget* Focus() {
  return QApplication::focusWidget();
}

// The key goes where the user's focus is, as a real key press does.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // Falls back to the active window when no widget has the focus, so shortcuts of a screen can be
  // pressed before a cell has been clicked.
  QWidget* target = Focus() != nullptr ? Focus() : QApplication::activeWindow();
  QTest::keyClick(target, key, modifiers);
}

// The focus may sit on the grid's widget or on a child of it, such as the editor of an open cell,
// and both count as being in the grid. With no focus at all the answer is false.
bool HasFocus(const StringGrid& grid) {
  return Focus() != nullptr && (Focus() == grid.widget() || grid.widget()->isAncestorOf(Focus()));
}

// Fixture that adds a known starting state for hints and a small solvable problem to ScreenTest.
// The helpers use fatal assertions, so callers wrap them in ASSERT_NO_FATAL_FAILURE; without it a
// failed setup would return early and the test would carry on with a half-filled screen.
class Guide : public ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    HideHint();
  }
  // The hint goes first, while what the base class set up still exists, and no text is left for
  // the next test to read.
  void TearDown() override {
    HideHint();
    ScreenTest::TearDown();
  }

  // A 3 x 2 problem every method can compute with entropy or user weights.
  static void FillSmall(const ScreenParts& s) {
    // Rows are alternatives and columns are criteria. Filling starts at column 1, row 1 because
    // column 0 and row 0 are headings. The three rows differ, which ELECTRE needs, and neither
    // column is constant, so each criterion carries some entropy weight.
    Fill(*s.matrix, 1, 1, {{"1", "4"}, {"2", "6"}, {"5", "5"}});
  }
  // Counts 2 x 3, the small problem, user weights 0.6 and 0.4 where the
  // screen has a weight source.
  void PrepareSmall(const ScreenParts& s) {
    // A null user_source means the Entropy screen, where user weights play no part in Calculate.
    // The same test guards the weights below, which would otherwise be typed into a grid that is
    // not in use yet.
    if (s.user_source != nullptr) Click(*s.user_source);
    ASSERT_TRUE(Size(s, 2, 3));
    FillSmall(s);
    if (s.user_source != nullptr) Fill(*s.weights, 0, 1, {{"0.6", "0.4"}});
    // Drops whatever the preparation recorded, so the next Take() in a test reports its own action
    // alone.
    Take();
  }
  void CalculateSmall(const ScreenParts& s) {
    ASSERT_NO_FATAL_FAILURE(PrepareSmall(s));
    // Success is recognised by silence: a calculation that works leaves no beep, box or report.
    // This also empties the record for the caller.
    Click(*s.calculate);
    ASSERT_EQ(Take(), Events{}) << s.name;
  }
};

// ---- Hints for refused characters ---------------------------------------

TEST_F(Guide, ARefusedCharacterBeepsAndAHintBesideTheGridSaysWhy) {
  struct Case {
    const char* typed;
    const char* hint;
  };
  const Case cases[] = {
      {",", "Only digits and a point: use a point as the decimal separator"},
      {"x", "Only digits and a point: letters and other signs are not accepted"},
      {" ", "Only digits and a point: spaces are not accepted"},
      {"+", "Only digits and a point: values are positive without a plus sign"},
      {"e", "Only digits and a point: numbers cannot be typed in exponent form"},
  };
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  const ScreenParts s = PartsOf(ScreenId::Saw);
  Click(*SAW->RadioButton2);
  ASSERT_TRUE(Size(s, 2, 2));
  for (StringGrid* grid : {SAW->StringGrid1, SAW->StringGrid2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(grid->Name()) + " '" + c.typed + "'");
      HideHint();
      // The matrix starts at column 1 after its heading column, the weights at column 0, hence the
      // choice of column. The leading 5 is accepted in silence, so the single beep expected below
      // belongs to the second character.
      TypeCell(*grid, grid == SAW->StringGrid1 ? 1 : 0, 1, std::string("5") + c.typed);
      EXPECT_EQ(Take(), Events{kBeep});
      EXPECT_EQ(CurrentHintText(), c.hint);
      // The last character is still the 5, which shows that the refused one was not stored in the
      // cell.
      EXPECT_EQ(grid->Cell(grid == SAW->StringGrid1 ? 1 : 0, 1).back(), '5');
      Retype(*grid, grid == SAW->StringGrid1 ? 1 : 0, 1, "");
    }
  }
  // Enter is refused too, and the hint says how to move on.
  HideHint();
  // The cell holds an ordinary value, so the beep that follows comes from the plain Return. With
  // Ctrl held the same key calculates instead, as a later test checks.
  TypeCell(*SAW->StringGrid1, 2, 2, "7");
  Press(Qt::Key_Return);
  EXPECT_EQ(Take(), Events{kBeep});
  EXPECT_EQ(CurrentHintText(),
            "Only digits and a point: Tab or the arrow keys move to the next cell");
}

TEST_F(Guide, AMinusKeepsItsBoxAndAcceptedKeysShowNoHint) {
  ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  Click(*TOPSIS->RadioButton2);
  ASSERT_TRUE(Size(s, 2, 2));
  // The box already explains the refusal, so a hint as well would say it twice. The beep comes
  // before the box, and Events compares the order too.
  TypeCell(*TOPSIS->StringGrid2, 0, 1, "-");
  EXPECT_EQ(Take(), (Events{kBeep, Box("Error 6", "Input Weights must be positive")}));
  EXPECT_EQ(CurrentHintText(), "");
  // Covers the digits and the point in one entry: four keys, no event and no hint.
  TypeCell(*TOPSIS->StringGrid1, 1, 1, "0.25");
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(CurrentHintText(), "");
}

TEST_F(Guide, EveryScreensGridsHintAtRefusedCharacters) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 2, 2));
    HideHint();
    TypeCell(*s.matrix, 1, 1, ",");
    EXPECT_EQ(Take(), Events{kBeep});
    EXPECT_EQ(CurrentHintText(), "Only digits and a point: use a point as the decimal separator");
    // Hidden before the next screen opens, so focus and key presses in the next round cannot land
    // on this one.
    s.form->Hide();
  }
}

// ---- Tooltips -------------------------------------------------------------

TEST_F(Guide, ToolTipsExplainSelectorsWeightsAndMenuButtons) {
  // The Entropy screen is absent here because it contributes no direction selector to this check;
  // one selector stands for each of the other three screens.
  for (ComboBox* direction : {SAW->comboC1, TOPSIS->ComboC5, ELECTRE->ComboC10}) {
    EXPECT_EQ(direction->ToolTip(), "+ benefit: larger is better\n- cost: smaller is better");
  }
  for (const ScreenParts& s : AllScreens()) {
    // These look for a telling word instead of the whole text, so the wording can change as long
    // as the subject stays named.
    EXPECT_NE(s.criteria->ToolTip().find("criteria"), std::string::npos) << s.name;
    EXPECT_NE(s.alternatives->ToolTip().find("alternatives"), std::string::npos) << s.name;
    EXPECT_NE(s.weights->ToolTip().find("must be 1"), std::string::npos) << s.name;
  }
  const std::pair<Button*, const char*> menu[] = {{form2->Button1, "Entropy: "},
                                                  {form2->Button3, "SAW: "},
                                                  {form2->Button4, "TOPSIS: "},
                                                  {form2->Button5, "ELECTRE: "}};
  for (const auto& [button, start] : menu) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The size check after it asks for more than 20 further characters, so a bare method
    // name does not pass.
    EXPECT_EQ(button->ToolTip().rfind(start, 0), 0u) << button->ToolTip();
    EXPECT_GT(button->ToolTip().size(), std::string(start).size() + 20);
  }
}

// ---- Live sum and Normalise ----------------------------------------------

TEST_F(Guide, TheSumUnderTheUserWeightsFollowsTyping) {
  struct Case {
    Texts weights;
    const char* sum;
  };
  // The cases sit around the rounding limit. Three times 0.33 gives 0.99 and fails, three times
  // 0.333 gives 0.999 and rounds to 1, and 0.995 still counts as 0.99. While weights are empty the
  // caption counts them and passes no judgement on the sum. An entry such as 1.2.3 consists of
  // accepted characters and yet is no number, so it is named by its position, counted from 1: grid
  // column 1 is weight 2.
  const Case cases[] = {
      {{"0.33", "0.33", "0.33"}, "Sum 0.99 \u2192 rounds to 0.99: must round to 1"},
      {{"0.333", "0.333", "0.333"}, "Sum 0.999 \u2192 rounds to 1"},
      {{"0.5", "0.495", "0"}, "Sum 0.995 \u2192 rounds to 0.99: must round to 1"},
      {{"1.2", "0", "0"}, "Sum 1.2 \u2192 rounds to 1.2: must round to 1"},
      {{"0.33", "", ""}, "Sum 0.33 so far: 2 weights still empty"},
      {{"0.5", "1.2.3", "0.5"}, "Weight 2: '1.2.3' is not a number"},
      {{"0.5", ".", "0.5"}, "Weight 2: '.' is not a number"},
  };
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  const ScreenParts s = PartsOf(ScreenId::Saw);
  Click(*SAW->RadioButton2);
  ASSERT_TRUE(Size(s, 3, 2));
  Label& sum = *SAW->Worksheet().WeightSumLabel();
  ASSERT_TRUE(sum.Visible());
  EXPECT_TRUE(SAW->Worksheet().NormaliseButton()->Visible());
  EXPECT_GE(sum.Top(), SAW->StringGrid2->Top() + SAW->StringGrid2->Height());
  // Blank cells add nothing and are counted, so three new criteria read as a sum of 0 with 3
  // weights empty.
  EXPECT_EQ(sum.Caption(), "Sum 0 so far: 3 weights still empty");
  for (const Case& c : cases) {
    Fill(*SAW->StringGrid2, 0, 1, {c.weights});
    EXPECT_EQ(sum.Caption(), c.sum);
  }
  // The check itself is unchanged: the sum is only a guide.
  Fill(*SAW->StringGrid1, 1, 1, {{"1", "2", "3"}, {"3", "2", "1"}});
  // Typed again because the last case left a lone point in the second weight. The matrix is
  // complete by now, so Calculate gets past the empty-cell check and stops at the sum, 0.99.
  Fill(*SAW->StringGrid2, 0, 1, {{"0.33", "0.33", "0.33"}});
  Take();
  Click(*SAW->Button2);
  EXPECT_EQ(Take(),
            (Events{kBeep, Box("Error 4", "The sum of User Defined Weights is not equal to 1")}));
}

TEST_F(Guide, TheSumMakesWayForTheResultsAndComesBackWhenTheyGo) {
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  const ScreenParts s = PartsOf(ScreenId::Saw);
  // The preparation selects user weights, so before Calculate the sum label applies; what hides it
  // below is the arrival of the results.
  ASSERT_NO_FATAL_FAILURE(CalculateSmall(s));
  Label& sum = *SAW->Worksheet().WeightSumLabel();
  EXPECT_TRUE(SAW->StringGrid3->Visible());
  EXPECT_FALSE(sum.Visible());
  EXPECT_FALSE(SAW->Worksheet().NormaliseButton()->Visible());
  // Clear hides the results and empties the weights as well, so the label returns with a fresh
  // count of 2 empty weights and not with the old sum of 1.
  Click(*SAW->Button3);
  EXPECT_TRUE(sum.Visible());
  EXPECT_EQ(sum.Caption(), "Sum 0 so far: 2 weights still empty");
  // Entropy weights shown read-only are not the user's to sum.
  Click(*SAW->RadioButton1);
  EXPECT_FALSE(sum.Visible());
}

TEST_F(Guide, NormaliseRescalesTheTypedWeightsToOne) {
  struct Case {
    Texts typed;
    Texts rescaled;
  };
  // Shares are cut to four decimals and the last weight takes the remainder, so the total is
  // exactly 1. For 2 and 1 the shares are 0.6667 and 1 - 0.6667 = 0.3333. For six ones and a zero,
  // 0.1667 six times would be 1.0002, so 0.1666 is used: 0.9996 in total, which leaves 0.0004 for
  // the last weight although 0 was typed.
  const Case cases[] = {
      {{"1", "1", "1"}, {"0.3333", "0.3333", "0.3334"}},
      {{"2", "1"}, {"0.6667", "0.3333"}},
      {{"0.33", "0.33", "0.33"}, {"0.3333", "0.3333", "0.3334"}},
      {{"5", "0", "15"}, {"0.25", "0", "0.75"}},
      {{"3"}, {"1"}},
      // Six shares of 1/6 rounded up would pass 1: the last keeps what is left.
      {{"1", "1", "1", "1", "1", "1", "0"},
       {"0.1666", "0.1666", "0.1666", "0.1666", "0.1666", "0.1666", "0.0004"}},
  };
  ASSERT_NO_FATAL_FAILURE(Open(*ELECTRE));
  Click(*ELECTRE->RadioButton2);
  ASSERT_TRUE(Choose(*ELECTRE->ComboBox2, 0));
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.typed.size());
    SCOPED_TRACE(n);
    // The first entry of the criteria list stands for one criterion, so index n - 1 selects n.
    // Each case changes the count, and the single weight 3 covers the smallest one.
    ASSERT_TRUE(Choose(*ELECTRE->ComboBox1, n - 1));
    Fill(*ELECTRE->StringGrid2, 0, 1, {c.typed});
    Click(*ELECTRE->Worksheet().NormaliseButton());
    EXPECT_EQ(Row(*ELECTRE->StringGrid2, 1, 0, n - 1), c.rescaled);
    EXPECT_EQ(Take(), Events{});
    // The caption says "must" when the sum does not round to 1, so its absence means the rescaled
    // weights would pass the check.
    EXPECT_EQ(ELECTRE->Worksheet().WeightSumLabel()->Caption().find("must"), std::string::npos);
  }
}

TEST_F(Guide, NormaliseLeavesWeightsAloneWhenItCannotRescale) {
  struct Case {
    Texts typed;
    const char* hint;
  };
  // Three reasons why no rescaling is possible: a missing weight, a total of 0 that would have to
  // be divided by, and a text that is no number. In each the typed texts have to come back
  // unchanged, and the reason appears as a hint without beep or box.
  const Case cases[] = {
      {{"0.5", ""}, "Fill in every weight first: weight 2 is empty"},
      {{"0", "0"}, "The weights add up to 0: there is nothing to rescale"},
      {{"1.2.3", "1"}, "Weight 1: '1.2.3' is not a number"},
  };
  ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  Click(*TOPSIS->RadioButton2);
  ASSERT_TRUE(Size(s, 2, 2));
  for (const Case& c : cases) {
    Fill(*TOPSIS->StringGrid2, 0, 1, {c.typed});
    HideHint();
    Click(*TOPSIS->Worksheet().NormaliseButton());
    EXPECT_EQ(Row(*TOPSIS->StringGrid2, 1, 0, 1), c.typed);
    EXPECT_EQ(CurrentHintText(), c.hint);
    EXPECT_EQ(Take(), Events{});
  }
}

TEST_F(Guide, NormaliseFollowsTheWeightsInTheTabOrder) {
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  Click(*SAW->RadioButton2);
  ASSERT_TRUE(Size(PartsOf(ScreenId::Saw), 2, 2));
  // With two criteria, column 1 is the last weight, so Tab leaves the grid from here instead of
  // moving to another cell.
  ClickCell(*SAW->StringGrid2, 1, 1);
  Press(Qt::Key_Tab);
  EXPECT_TRUE(SAW->Worksheet().NormaliseButton()->Focused());
}

TEST_F(Guide, TheEntropyScreensOwnWeightsHaveTheSumToo) {
  ASSERT_NO_FATAL_FAILURE(Open(*entropy));
  const ScreenParts s = PartsOf(ScreenId::Entropy);
  ASSERT_TRUE(Size(s, 3, 3));
  Fill(*entropy->StringGrid1, 1, 1, {{"2", "10", "5"}, {"4", "20", "5"}, {"6", "30", "10"}});
  Click(*entropy->Button2);
  Label& sum = *entropy->Worksheet().WeightSumLabel();
  EXPECT_FALSE(sum.Visible());
  Click(*entropy->CheckBox1);
  ASSERT_TRUE(sum.Visible());
  // 0.5 + 0.3 + 0.19 is 0.99 and falls short, while 0.196 as the third weight gives 0.996, which
  // rounds to 1. The second set is also the one Button4 then accepts.
  Fill(*entropy->StringGrid3, 0, 1, {{"0.5", "0.3", "0.19"}});
  EXPECT_EQ(sum.Caption(), "Sum 0.99 \u2192 rounds to 0.99: must round to 1");
  Fill(*entropy->StringGrid3, 0, 1, {{"0.5", "0.3", "0.196"}});
  EXPECT_EQ(sum.Caption(), "Sum 0.996 \u2192 rounds to 1");
  // Nothing of it lies under the adjusted weights once they are shown.
  Take();
  Click(*entropy->Button4);
  EXPECT_EQ(Take(), Events{});
  EXPECT_TRUE(entropy->StringGrid4->Visible());
  EXPECT_FALSE(sum.Visible());
  EXPECT_LE(entropy->StringGrid3->Top() + entropy->StringGrid3->Height(),
            entropy->StringGrid4->Top());
}

// ---- Focus after a failed check --------------------------------------------

TEST_F(Guide, AfterError1TheFirstEmptyCellHasTheFocus) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_NO_FATAL_FAILURE(PrepareSmall(s));
    // Two cells are emptied so that the search order shows. Going row by row, column 2 of row 2
    // comes first; a search down the columns would stop at column 1 of row 3.
    Retype(*s.matrix, 2, 2, "");
    Retype(*s.matrix, 1, 3, "");
    Click(*s.calculate);
    EXPECT_EQ(Take(), (Events{kBeep, kErrorOne}));
    EXPECT_TRUE(HasFocus(*s.matrix));
    EXPECT_EQ(s.matrix->CurrentCol(), 2);
    EXPECT_EQ(s.matrix->CurrentRow(), 2);
    s.form->Hide();
  }
}

TEST_F(Guide, AfterAConversionErrorTheUnreadableCellHasTheFocus) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_NO_FATAL_FAILURE(PrepareSmall(s));
    // The text is made of permitted characters, so it gets past the key filter and fails only when
    // Calculate converts it. Such a failure is one report without a beep, unlike the beep and box
    // of an empty cell.
    Retype(*s.matrix, 1, 3, "1.2.3");
    Click(*s.calculate);
    EXPECT_EQ(Take(), Events{Report("'1.2.3' is not a valid floating point value.")});
    EXPECT_TRUE(HasFocus(*s.matrix));
    EXPECT_EQ(s.matrix->CurrentCol(), 1);
    EXPECT_EQ(s.matrix->CurrentRow(), 3);
    s.form->Hide();
  }
}

TEST_F(Guide, AfterError3OrAnUnreadableWeightThatWeightHasTheFocus) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_NO_FATAL_FAILURE(PrepareSmall(s));
    Button* action = s.calculate;
    // On the Entropy screen the user weights are read by Button4, not by Calculate. The entropy
    // weights have to exist and the check box has to be set before that step can be tried.
    if (s.user_source == nullptr) {
      Click(*entropy->Button2);
      Click(*entropy->CheckBox1);
      action = entropy->Button4;
    }
    Fill(*s.weights, 0, 1, {{"", ""}});
    Take();
    Click(*action);
    // A beep and a box. Their number is compared and not their text, because the wording of Error
    // 3 differs between the screens.
    ASSERT_EQ(Take().size(), 2u);
    EXPECT_TRUE(HasFocus(*s.weights));
    EXPECT_EQ(s.weights->CurrentCol(), 0);
    EXPECT_EQ(s.weights->CurrentRow(), 1);

    Fill(*s.weights, 0, 1, {{"0.5", "."}});
    // Takes the focus away from the weights, where the first failure left it. Otherwise the check
    // below would pass even if the second failure moved nothing.
    ClickCell(*s.matrix, 1, 1);
    Take();
    Click(*action);
    EXPECT_EQ(Take(), Events{Report("'.' is not a valid floating point value.")});
    EXPECT_TRUE(HasFocus(*s.weights));
    EXPECT_EQ(s.weights->CurrentCol(), 1);
    s.form->Hide();
  }
}

TEST_F(Guide, TheOffendingCellIsScrolledIntoView) {
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_TRUE(Size(s, 2, 10));
  Rows rows;
  for (int i = 1; i <= 10; ++i) rows.push_back({std::to_string(i), std::to_string(11 - i)});
  Fill(*SAW->StringGrid1, 1, 1, rows);
  Click(*SAW->Button2);
  ASSERT_EQ(Take(), Events{});
  // Guards the test itself: the successful calculation must have scrolled the form well down, or
  // there would be nothing to scroll back.
  ASSERT_GT(SAW->VertScrollBar().Position(), 200);
  SAW->StringGrid1->SetCell(1, 1, "");
  Click(*SAW->Button2);
  EXPECT_EQ(Take(), (Events{kBeep, kErrorOne}));
  // The first data row lies one row height of 27 below the top of the grid, under the heading row.
  const int cell_top = SAW->StringGrid1->Top() + 27;
  // Both bounds are needed for a cell in full view: its top may not lie above the visible part,
  // nor its bottom, 26 further down, below it.
  EXPECT_LE(SAW->VertScrollBar().Position(), cell_top);
  EXPECT_GE(SAW->VertScrollBar().Position() + SAW->VertScrollBar().VisibleHeight(), cell_top + 26);
}

// ---- Error 7 ---------------------------------------------------------------

TEST_F(Guide, Error7NamesTheTwoIdenticalAlternativesInAHint) {
  ASSERT_NO_FATAL_FAILURE(Open(*ELECTRE));
  const ScreenParts s = PartsOf(ScreenId::Electre);
  Click(*ELECTRE->RadioButton2);
  ASSERT_TRUE(Size(s, 2, 4));
  // Rows 2 and 4 are the same, so their largest weighted difference is 0 and the division for that
  // pair fails. Rows 1 and 3 differ from them and from each other, which leaves one pair for the
  // hint to name. The numbers in A2 and A4 count from 1.
  Fill(*ELECTRE->StringGrid1, 1, 1, {{"1", "4"}, {"3", "2"}, {"5", "5"}, {"3", "2"}});
  Fill(*ELECTRE->StringGrid2, 0, 1, {{"0.5", "0.5"}});
  Take();
  Click(*ELECTRE->Button2);
  EXPECT_EQ(Take(),
            Events{Box("Error 7", "Devision By Zero on Calculating Disconcordance Matrix")});
  EXPECT_EQ(CurrentHintText(),
            "A2 and A4 have equal weighted values on every criterion: ELECTRE cannot compare them");
}

// ---- Results of the previous calculation -----------------------------------

TEST_F(Guide, ResultsLeftByAFailedCalculateAreMarkedUntilTheNextGoodOne) {
  struct Failure {
    const char* what;
    int col, row;
    const char* text;
  };
  // One failure of each kind: a cell that the check finds empty and a text that the conversion
  // cannot read. They stop Calculate at different points, and both have to mark the results.
  const Failure failures[] = {{"empty cell", 1, 2, ""}, {"unreadable cell", 2, 1, "1..5"}};
  for (const ScreenParts& s : AllScreens()) {
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_NO_FATAL_FAILURE(CalculateSmall(s));
    Label& note = *s.worksheet->PreviousResultsNote();
    EXPECT_FALSE(note.Visible()) << s.name;
    EXPECT_FALSE(s.worksheet->LastCalculateFailed()) << s.name;
    for (const Failure& f : failures) {
      SCOPED_TRACE(std::string(s.name) + ", " + f.what);
      const std::string kept = s.matrix->Cell(f.col, f.row);
      Retype(*s.matrix, f.col, f.row, f.text);
      Click(*s.calculate);
      // An empty cell gives a beep and a box, an unreadable one a single report.
      EXPECT_EQ(Take().size(), f.text[0] == '\0' ? 2u : 1u);
      EXPECT_TRUE(s.worksheet->LastCalculateFailed());
      // The Entropy screen empties its weights grid before it checks the
      // matrix: no earlier result is left there to mark.
      ASSERT_EQ(note.Visible(), s.id != ScreenId::Entropy);
      EXPECT_EQ(s.worksheet->ShowsPreviousResults(), note.Visible());
      if (note.Visible()) {
        EXPECT_EQ(note.Caption(), "These results are from the previous calculation");
        // Below every result, and reachable.
        for (Control* result : s.worksheet->Description().hidden_by_clear) {
          // The weights grid holds input and not a result, so the note need not lie below it.
          // Hidden results are passed over because they take up no visible room.
          if (result->Visible() && result != s.weights) {
            EXPECT_GE(note.Top(), result->Top() + result->Height()) << result->Name();
          }
        }
        EXPECT_GE(s.form->VertScrollBar().Range(), note.Top() + note.Height());
      }
      // Puts the old value back, so the next good calculation clears the mark and the following
      // failure starts from an unmarked screen.
      Retype(*s.matrix, f.col, f.row, kept);
      Click(*s.calculate);
      EXPECT_EQ(Take(), Events{});
      EXPECT_FALSE(note.Visible());
      EXPECT_FALSE(s.worksheet->LastCalculateFailed());
    }
    // Whatever hides the results takes the note with them.
    Retype(*s.matrix, 1, 1, "");
    Click(*s.calculate);
    Take();
    ASSERT_EQ(note.Visible(), s.id != ScreenId::Entropy) << s.name;
    Click(*s.clear);
    EXPECT_FALSE(note.Visible()) << s.name;
    s.form->Hide();
  }
}

TEST_F(Guide, AFailedWeightCheckOrError7MarksTheResultsToo) {
  ASSERT_NO_FATAL_FAILURE(Open(*ELECTRE));
  const ScreenParts s = PartsOf(ScreenId::Electre);
  ASSERT_NO_FATAL_FAILURE(CalculateSmall(s));
  // The weights add up to 0.9, so Calculate stops at the weight check with a beep and a box while
  // the results of the small problem stay visible.
  Fill(*ELECTRE->StringGrid2, 0, 1, {{"0.6", "0.3"}});
  Take();
  Click(*ELECTRE->Button2);
  EXPECT_EQ(Take().size(), 2u);
  EXPECT_TRUE(ELECTRE->Worksheet().ShowsPreviousResults());
  // The weights are put right first. With a wrong sum Calculate would stop before it reached the
  // division that this part is about.
  Fill(*ELECTRE->StringGrid2, 0, 1, {{"0.6", "0.4"}});
  // Makes the first alternative equal to the second, which is 2 and 6 in the small problem. That
  // leads to Error 7, a single box without a beep.
  Fill(*ELECTRE->StringGrid1, 1, 1, {{"2", "6"}});
  Click(*ELECTRE->Button2);
  EXPECT_EQ(Take().size(), 1u);
  EXPECT_TRUE(ELECTRE->StringGrid3->Visible());
  EXPECT_TRUE(ELECTRE->Worksheet().ShowsPreviousResults());
  // A change of source hides the results and the note with them.
  Click(*ELECTRE->RadioButton1);
  EXPECT_FALSE(ELECTRE->Worksheet().ShowsPreviousResults());
}

TEST_F(Guide, OnTheEntropyScreenOnlyResultsStillShownAreMarked) {
  const ScreenParts s = PartsOf(ScreenId::Entropy);
  ASSERT_NO_FATAL_FAILURE(Open(*entropy));
  ASSERT_NO_FATAL_FAILURE(CalculateSmall(s));
  const Label& note = *s.worksheet->PreviousResultsNote();
  // The weights grid stays, emptied, whether the check or the reading fails.
  for (const char* text : {"", "1..5"}) {
    SCOPED_TRACE(text);
    Retype(*s.matrix, 1, 2, text);
    Click(*s.calculate);
    // The two texts fail with different events, so it is enough here that something was reported.
    EXPECT_FALSE(Take().empty());
    EXPECT_TRUE(entropy->StringGrid2->Visible());
    EXPECT_EQ(entropy->StringGrid2->Cell(0, 1), "");
    EXPECT_FALSE(note.Visible());
    // 2 is the value this cell has in the small problem, so the recalculation gives fresh weights
    // before the next text is tried.
    Retype(*s.matrix, 1, 2, "2");
    Click(*s.calculate);
    ASSERT_EQ(Take(), Events{});
  }
  // Adjusted weights of the calculation before are still there to mark.
  Click(*entropy->CheckBox1);
  Fill(*entropy->StringGrid3, 0, 1, {{"0.6", "0.4"}});
  Click(*entropy->Button4);
  ASSERT_EQ(Take(), Events{});
  Retype(*s.matrix, 1, 2, "");
  Click(*s.calculate);
  EXPECT_EQ(Take(), (Events{kBeep, kErrorOne}));
  ASSERT_TRUE(note.Visible());
  // The note has to go below the adjusted weights, the lowest result still on show.
  EXPECT_GE(note.Top(), entropy->StringGrid4->Top() + entropy->StringGrid4->Height());
}

TEST_F(Guide, AdjustedMatrixOnWeightsAFailedCalculateResetSaysToCalculateFirst) {
  struct Case {
    const char* what;
    Rows matrix;
    Texts user_weights;
    bool fail_calculate;
    const char* hint;
  };
  // Both cases end in the same report, and only the hint tells them apart. In the second the other
  // criterion is constant, so the entropy weights are 1 and 0; with user weights 0 and 1 both
  // products are 0, and so is the total to divide by. In the first it is the failed Calculate that
  // emptied the entropy weights.
  const Case cases[] = {
      {"after a failed Calculate",
       {{"1", "4"}, {"2", "6"}, {"5", "5"}},
       {"0.6", "0.4"},
       true,
       "Calculate the entropy weights first"},
      // The same fault on weights just calculated: all weight on a criterion
      // whose entropy weight is 0. Calculating again would not help.
      {"on current weights", {{"1", "1"}, {"2", "1"}}, {"0", "1"}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(Open(*entropy));
    const ScreenParts s = PartsOf(ScreenId::Entropy);
    ASSERT_TRUE(Size(s, 2, static_cast<int>(c.matrix.size())));
    Fill(*s.matrix, 1, 1, c.matrix);
    Click(*s.calculate);
    ASSERT_EQ(Take(), Events{});
    Click(*entropy->CheckBox1);
    Fill(*entropy->StringGrid3, 0, 1, {c.user_weights});
    if (c.fail_calculate) {
      Retype(*s.matrix, 2, 1, "");
      Click(*s.calculate);
      ASSERT_EQ(Take(), (Events{kBeep, kErrorOne}));
    }
    // A failed Calculate leaves this button enabled, which is how a user can get to the adjusted
    // weights without valid entropy weights.
    ASSERT_TRUE(entropy->Button4->Enabled());
    HideHint();
    Click(*entropy->Button4);
    EXPECT_EQ(Take(), Events{Report("Invalid floating point operation.")});
    EXPECT_EQ(CurrentHintText(), c.hint);
    // Both cases use the same screen, so the matrix, weights and results of this one must be gone
    // before the next is filled in.
    Click(*s.clear);
    entropy->Hide();
  }
}

// ---- Help and keys ---------------------------------------------------------

TEST_F(Guide, F1OpensTheHelpOfTheScreen) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 2, 2));
    // F1 is pressed with the focus inside the grid, so the key has to open the help from there
    // without the character filter beeping at it.
    ClickCell(*s.matrix, 1, 1);
    Press(Qt::Key_F1);
    HelpWindow* help = s.form->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle().toStdString(), std::string("Help: ") + s.name);
    const std::string text = help->toPlainText().toStdString();
    for (const char* expected :
         {s.name, "Steps", "Error 1", "Please fill in all of cells", "Ctrl+Return", "Alt+Left",
          "Ctrl+Z", "One level only", "F2", "Ctrl+Shift+C"}) {
      EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    EXPECT_EQ(Take(), Events{});
    help->close();
    s.form->Hide();
  }
  // The windows were closed in the loop and are read again here, so closing a help window must not
  // destroy it. These texts belong to single screens and cannot stand in the common list.
  EXPECT_NE(ELECTRE->Help()->toPlainText().indexOf("Error 7"), -1);
  EXPECT_NE(TOPSIS->Help()->toPlainText().indexOf("Please fill in all of weights"), -1);
  EXPECT_NE(SAW->Help()->toPlainText().indexOf("Please fill in all of Specific Weights"), -1);
}

TEST_F(Guide, CtrlReturnCalculatesFromInsideACell) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_NO_FATAL_FAILURE(PrepareSmall(s));
    // An open cell is the hard case, because the plain Return is refused there with a beep. The
    // shortcut has to be handled before the key gets to the filter.
    ClickCell(*s.matrix, 2, 3);
    ASSERT_TRUE(s.matrix->Editing());
    Press(Qt::Key_Return, Qt::ControlModifier);
    // Calculated, and the key did not reach the filter as Enter.
    EXPECT_EQ(Take(), Events{});
    EXPECT_FALSE(s.worksheet->LastCalculateFailed());
    EXPECT_EQ(s.matrix->Cell(2, 3), "5");
    s.form->Hide();
  }
  // The forms are hidden by now, so Visible() on a grid reports the grid's own state and not
  // whether it can be seen on the screen.
  EXPECT_TRUE(SAW->StringGrid3->Visible());
  EXPECT_TRUE(entropy->StringGrid2->Visible());
}

TEST_F(Guide, CtrlReturnDoesNothingWhileCalculateIsDisabled) {
  ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  // No counts have been chosen since opening, so Calculate is still disabled. The shortcut must
  // neither report an error nor record a failed calculation.
  Press(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(Take(), Events{});
  EXPECT_FALSE(TOPSIS->Worksheet().LastCalculateFailed());
}

TEST_F(Guide, AltLeftGoesBackAndEscapeStaysACharacterForTheFilter) {
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  ASSERT_TRUE(Size(PartsOf(ScreenId::Saw), 2, 2));
  TypeCell(*SAW->StringGrid1, 1, 1, "3");
  // Escape is beeped at like any refused character and must not close the screen. Leaving is done
  // with Alt+Left, which shows the menu and keeps what was typed.
  Press(Qt::Key_Escape);
  EXPECT_EQ(Take(), Events{kBeep});
  EXPECT_TRUE(SAW->Visible());
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_FALSE(SAW->Visible());
  EXPECT_TRUE(form2->Visible());
  EXPECT_EQ(SAW->StringGrid1->Cell(1, 1), "3");
}

// ---- Undo ------------------------------------------------------------------

TEST_F(Guide, CtrlZAfterClearRestoresEverythingClearEmptied) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_NO_FATAL_FAILURE(CalculateSmall(s));
    if (s.user_source == nullptr) {
      Click(*entropy->CheckBox1);
      Fill(*entropy->StringGrid3, 0, 1, {{"0.5", "0.5"}});
      Click(*entropy->Button4);
      ASSERT_EQ(Take(), Events{});
    }
    // Collects in one list what Clear may change: the matrix, the visibility, cells and captions
    // of the results, the weights, and on the Entropy screen the check box and the state of
    // Button4. Comparing whole lists shows that undo brings back the entire state and not just the
    // cells.
    const auto snapshot = [&] {
      std::vector<std::string> seen = Row(*s.matrix, 1, 1, 2);
      for (int row = 2; row <= 3; ++row) {
        for (const std::string& text : Row(*s.matrix, row, 1, 2)) seen.push_back(text);
      }
      for (Control* result : s.worksheet->Description().hidden_by_clear) {
        seen.push_back(result->Name() + (result->Visible() ? " shown" : " hidden"));
        if (auto* grid = dynamic_cast<StringGrid*>(result)) {
          for (const std::string& text : Row(*grid, 1, 0, 2)) seen.push_back(text);
        }
        if (auto* label = dynamic_cast<Label*>(result)) seen.push_back(label->Caption());
      }
      for (const std::string& text : Row(*s.weights, 1, 0, 1)) seen.push_back(text);
      if (s.user_source == nullptr) {
        seen.push_back(entropy->CheckBox1->Checked() ? "checked" : "unchecked");
        seen.push_back(entropy->Button4->Enabled() ? "enabled" : "disabled");
      }
      return seen;
    };
    const std::vector<std::string> before = snapshot();
    Click(*s.clear);
    // Without a real change by Clear, the equality after the undo would prove nothing.
    ASSERT_NE(snapshot(), before);
    // Undo is pressed from an open cell, where the cell's editor could take Ctrl+Z for its own
    // text. The screen's undo has to win.
    ClickCell(*s.matrix, 1, 1);
    ASSERT_TRUE(s.matrix->Editing());
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(Take(), Events{});
    // One level: a second Ctrl+Z changes nothing.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(snapshot(), before);
    // What is restored calculates as before.
    Click(*s.calculate);
    EXPECT_EQ(Take(), Events{});
    if (s.user_source == nullptr) {
      Click(*entropy->Button4);
      EXPECT_EQ(Take(), Events{});
      EXPECT_TRUE(entropy->StringGrid4->Visible());
    }
    s.form->Hide();
  }
}

TEST_F(Guide, CtrlZAfterACountChangeThatEmptiedCellsRestoresCountsAndCells) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_NO_FATAL_FAILURE(CalculateSmall(s));
    // Two cells of row 3, lost when an alternative goes, and one of column 2, lost when a
    // criterion goes. The same three texts therefore serve both halves of the test.
    const Texts matrix = {s.matrix->Cell(1, 3), s.matrix->Cell(2, 3), s.matrix->Cell(2, 1)};
    const Texts weights = Row(*s.weights, 1, 0, 1);
    ASSERT_TRUE(Choose(*s.alternatives, 0));  // 3 -> 2 alternatives: row 3 goes
    EXPECT_EQ(s.matrix->Cell(1, 3), "");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.alternatives->ItemIndex(), 1);
    EXPECT_EQ(s.worksheet->AlternativeCount(), 3);
    // Three alternatives and the heading row. The column count further down works alike: two
    // criteria and the heading column make 3.
    EXPECT_EQ(s.matrix->RowCount(), 4);
    EXPECT_EQ((Texts{s.matrix->Cell(1, 3), s.matrix->Cell(2, 3), s.matrix->Cell(2, 1)}), matrix);
    EXPECT_EQ(Row(*s.weights, 1, 0, 1), weights);

    ASSERT_TRUE(Choose(*s.criteria, 0));  // 2 -> 1 criterion: column 2 goes
    EXPECT_EQ(s.matrix->Cell(2, 1), "");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.criteria->ItemIndex(), 1);
    EXPECT_EQ(s.worksheet->CriterionCount(), 2);
    EXPECT_EQ(s.matrix->ColCount(), 3);
    EXPECT_EQ((Texts{s.matrix->Cell(1, 3), s.matrix->Cell(2, 3), s.matrix->Cell(2, 1)}), matrix);
    EXPECT_EQ(Row(*s.weights, 1, 0, 1), weights);
    Click(*s.calculate);
    EXPECT_EQ(Take(), Events{});
    s.form->Hide();
  }
}

TEST_F(Guide, OnlyTheLastActionIsTakenBack) {
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_TRUE(Size(s, 2, 2));
  Fill(*SAW->StringGrid1, 1, 1, {{"1", "2"}, {"3", "4"}});
  // Growing a count empties nothing: no undo is offered for it, and the
  // Clear before it is not taken back behind its back.
  Click(*SAW->Button3);
  // Index 1 stands for three alternatives, since the list starts at two. After the key press the
  // count has to stay at three and the cleared cell has to stay empty.
  ASSERT_TRUE(Choose(*SAW->ComboBox2, 1));
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SAW->ComboBox2->ItemIndex(), 1);
  EXPECT_EQ(SAW->StringGrid1->Cell(1, 1), "");
  // Typing after Clear is newer than the Clear.
  Fill(*SAW->StringGrid1, 1, 1, {{"5", "6"}});
  Click(*SAW->Button3);
  // Typed into another cell than the one checked below, so the check shows whether the Clear was
  // reversed, whatever the key does to the 9.
  TypeCell(*SAW->StringGrid1, 2, 2, "9");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SAW->StringGrid1->Cell(1, 1), "");
  EXPECT_EQ(Take(), Events{});
}

// ---- Mend: scroll range, close order, labels --------------------------------

TEST_F(Guide, TheScrollRangeAlwaysReachesEveryVisibleControl) {
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_TRUE(Size(s, 2, 2));
  Fill(*SAW->StringGrid1, 1, 1, {{"1", "2"}, {"2", "1"}});
  Click(*SAW->Button2);
  ASSERT_EQ(Take(), Events{});
  // The specified range stands where it already covers everything.
  EXPECT_EQ(SAW->VertScrollBar().Range(), 490);
  Click(*SAW->RadioButton2);
  // Index 8 gives ten alternatives. The weights grid then starts at 10 * 27 + 196 = 466, only 24
  // above the end of the 490 range checked before, so the range has to grow with the content.
  ASSERT_TRUE(Choose(*SAW->ComboBox2, 8));
  const int bottom = SAW->StringGrid2->Top() + SAW->StringGrid2->Height();
  ASSERT_EQ(SAW->StringGrid2->Top(), 10 * 27 + 196);
  ASSERT_TRUE(SAW->StringGrid2->Visible());
  for (const Control* shown : {static_cast<const Control*>(SAW->StringGrid2),
                               static_cast<const Control*>(SAW->Worksheet().NormaliseButton())}) {
    EXPECT_GE(SAW->VertScrollBar().Range(), shown->Top() + shown->Height()) << shown->Name();
  }
  // The user can scroll down to the weights and type them.
  for (int notch = 0; notch < 40; ++notch) SAW->FormMouseWheelDown();
  EXPECT_GE(SAW->VertScrollBar().Position() + SAW->VertScrollBar().VisibleHeight(), bottom);
}

TEST_F(Guide, TheCloseBoxShowsTheMenuBeforeTheScreenHides) {
  // Notes, at the moment the menu gets its Show event, whether the method screen is still visible.
  // Looking after close() would be too late, as both windows have changed by then. Returning false
  // lets the menu handle its events as usual.
  struct Watch : QObject {
    MethodForm* screen = nullptr;
    std::vector<bool> screen_visible_when_menu_shown;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Show)
        screen_visible_when_menu_shown.push_back(screen->Visible());
      return false;
    }
  } watch;
  form2->widget()->installEventFilter(&watch);
  for (const ScreenParts& s : AllScreens()) {
    watch.screen = s.form;
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    // Cleared after Open, so a Show event of the menu on the way to the screen is not counted.
    watch.screen_visible_when_menu_shown.clear();
    s.form->widget()->close();
    // Exactly one entry, and it is true: the menu is shown once, while the screen is still there.
    // By default Qt ends the application when its last visible window closes, so the order
    // matters.
    EXPECT_EQ(watch.screen_visible_when_menu_shown, std::vector<bool>{true}) << s.name;
    EXPECT_FALSE(s.form->Visible()) << s.name;
    EXPECT_TRUE(form2->Visible()) << s.name;
  }
  form2->widget()->removeEventFilter(&watch);
}

TEST_F(Guide, CountLabelsSitAlikeOnEveryScreen) {
  std::vector<int> gaps;
  for (const ScreenParts& s : AllScreens()) {
    const Label* criteria = s.criteria_label;
    const Label* alternatives = s.alternatives_label;
    EXPECT_EQ(criteria->Caption(), "Number Of Criteria");
    EXPECT_EQ(alternatives->Caption(), "Number Of Alternatives");
    EXPECT_EQ(criteria->Left(), alternatives->Left()) << s.name;
    EXPECT_LE(alternatives->Left() + alternatives->Width(), s.alternatives->Left()) << s.name;
    // The offset between label and selector is compared, not the absolute position, since the two
    // pairs stand on different lines.
    EXPECT_EQ(criteria->Top() - s.criteria->Top(), alternatives->Top() - s.alternatives->Top());
    gaps.push_back(s.criteria->Left() - criteria->Left());
  }
  // The distance must be the same on all four screens. The fixed length of 4 also makes the test
  // fail if a screen is missing from the loop.
  EXPECT_EQ(gaps, std::vector<int>(4, gaps.front()));
}

TEST_F(Guide, SourceLabelsEndBeforeTheirWeightGrids) {
  ASSERT_NO_FATAL_FAILURE(Open(*entropy));
  const ScreenParts s = PartsOf(ScreenId::Entropy);
  ASSERT_TRUE(Size(s, 2, 2));
  Fill(*entropy->StringGrid1, 1, 1, {{"1", "2"}, {"2", "1"}});
  Click(*entropy->Button2);
  // Brings up the user weights part of the screen, so the labels are measured in the state in
  // which they stand beside the grids.
  Click(*entropy->CheckBox1);
  for (const Label* label :
       {entropy->Label4, entropy->Label5, entropy->Label6, entropy->Label7, entropy->Label8}) {
    EXPECT_LT(label->Left() + label->Width(), entropy->StringGrid2->Left()) << label->Caption();
  }
  for (const ScreenParts& w :
       {PartsOf(ScreenId::Saw), PartsOf(ScreenId::Topsis), PartsOf(ScreenId::Electre)}) {
    ASSERT_NO_FATAL_FAILURE(Open(*w.form));
    ASSERT_TRUE(Size(w, 2, 2));
    Fill(*w.matrix, 1, 1, {{"1", "2"}, {"2", "1"}});
    Click(*w.calculate);
    const Label* upper = w.source_label;
    // No source was clicked, so these screens start with entropy weights. The caption is checked
    // first because the width compared below depends on it.
    ASSERT_EQ(upper->Caption(), "using Entropy");
    EXPECT_LT(upper->Left() + upper->Width(), w.weights->Left()) << w.name;
    w.form->Hide();
  }
}

}  // namespace
}  // namespace quorvel::testing
