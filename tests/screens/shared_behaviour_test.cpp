// Behaviour the method screens share, written once and run on every screen it
// applies to. Where the screens differ (messages, places, which controls are
// results), a row of data per screen says how.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// These two boxes read the same on all four screens. Boxes whose caption or text differs are kept
// in the per-screen tables further down.
const DialogEvent kErrorOne = DialogEvent::Box("Error 1", "Please fill in all of cells");
const DialogEvent kErrorFour =
    DialogEvent::Box("Error 4", "The sum of User Defined Weights is not equal to 1");

// With m = 2 this column has a normalised entropy of exactly 1, so the total
// of the diversifications is 0.
const char* const kEntropyOfOne = "1.0043754278437771";

// m = 4, n = 3; with the directions "+", "+", "-".
const Rows kExample = {{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}};
// What the entropy method makes of kExample's columns, on every screen.
const Texts kExampleEntropyWeights = {"0.4733", "0.4661", "0.0606"};

// m = 10, n = 2, A_i = (i, 11 - i): tall enough that the results end below
// the window on every screen.
Rows Tall() {
  Rows rows;
  // The rows run (1, 10), (2, 9) up to (10, 1). All cells are positive, and the two columns rank
  // the alternatives in opposite orders.
  for (int i = 1; i <= 10; ++i) rows.push_back({std::to_string(i), std::to_string(11 - i)});
  return rows;
}

// A problem as the user types it in.
struct Problem {
  // An empty weights list is what selects the entropy method in Enter and Calculate, so a problem
  // with user weights needs one text per criterion.
  std::string senses;  // one "+" or "-" per criterion; the Entropy screen has none
  Rows rows;
  Texts weights;  // the user's own; none: the entropy method weighs
  // The width is taken from the first row, so rows must not be empty and should all be equally
  // long.
  int n() const { return static_cast<int>(rows.front().size()); }
  int m() const { return static_cast<int>(rows.size()); }
};

// Types the problem in: counts, directions, weight source, weights and cells.
// The Entropy screen takes the user's weights only after Calculate (see
// Calculate below).
[[nodiscard]] ::testing::AssertionResult Enter(const ScreenParts& s, const Problem& p) {
  // The counts come first because changing one empties the weights on the weighted screens. The
  // source comes before the weights because their grid is enabled for typing only under the user's
  // source, and a switch back to entropy empties it.
  if (::testing::AssertionResult sized = Size(s, p.n(), p.m()); !sized) return sized;
  if (s.Weighted()) {
    if (::testing::AssertionResult sensed = Senses(s, p.senses); !sensed) return sensed;
    RadioButton& source = p.weights.empty() ? *s.entropy_source : *s.user_source;
    if (!source.Checked()) Click(source);
    if (!p.weights.empty()) Fill(*s.weights, 0, 1, {p.weights});
  }
  Fill(*s.matrix, 1, 1, p.rows);
  return ::testing::AssertionSuccess();
}

// Calculate; on the Entropy screen, with the user's weights, then also the
// adjusted weights that combine them with the entropy weights.
void Calculate(const ScreenParts& s, const Texts& weights) {
  // On a weighted screen Enter has already filled in the weights, so one click does the whole job.
  // On the Entropy screen the check box is itself a result that stays hidden until a calculation
  // shows it, so the adjusted weights need this click first.
  Click(*s.calculate);
  if (s.Weighted() || weights.empty()) return;
  // A click toggles the box, so clicking one that is already checked would switch the user's
  // weights off again.
  if (!s.adjusted_box->Checked()) Click(*s.adjusted_box);
  Fill(*s.weights, 0, 1, {weights});
  Click(*s.adjusted);
}

// The grid that shows the entropy weights: the weights grid of a screen with a
// weight source, the Entropy screen's result.
StringGrid& EntropyWeights(const ScreenParts& s) {
  // On the Entropy screen s.weights is the grid for the user's own weights, so reading it there
  // would give the wrong numbers.
  return s.Weighted() ? *s.weights : *s.result_grid;
}

// The headers over the user's weights: "  W 1" …, on the Entropy screen " L (1)" ….
Texts WeightHeaders(const ScreenParts& s, int n) {
  Texts headers;
  for (int j = 1; j <= n; ++j) {
    headers.push_back(s.Weighted() ? "  W " + std::to_string(j) : " L (" + std::to_string(j) + ")");
  }
  return headers;
}

// The texts of the first n direction selectors, as one string of "+" and "-".
std::string DirectionTexts(const ScreenParts& s, int n) {
  std::string senses;
  // Callers must stay on a weighted screen and within ten selectors, because the pointers are null
  // on the Entropy screen.
  for (int j = 0; j < n; ++j) senses += s.directions[j]->Text();
  return senses;
}

// Which of the first `count` direction selectors are shown.
std::vector<bool> DirectionsShown(const ScreenParts& s, int count) {
  std::vector<bool> shown;
  for (int j = 0; j < count; ++j) shown.push_back(s.directions[j]->Visible());
  return shown;
}

// The data rows 1 … rows of the result grid, from its first column that is
// not a header.
Rows ResultRows(const ScreenParts& s, int rows, int cols) {
  const StringGrid& grid = *s.result_grid;
  Rows texts;
  for (int row = 1; row <= rows; ++row) {
    // ELECTRE's result grid has one header column and the others have none. Three columns
    // therefore mean columns 1 to 3 on ELECTRE and 0 to 2 elsewhere.
    texts.push_back(Row(grid, row, grid.FixedCols(), grid.FixedCols() + cols - 1));
  }
  return texts;
}

// What a captioned control says, or the item a selector shows.
std::string TextOf(const Control& control) {
  // The control's actual type decides which text is read. Grids match none of the casts and give
  // an empty string; Seen adds their cells itself.
  if (const auto* label = dynamic_cast<const Label*>(&control)) return label->Caption();
  if (const auto* button = dynamic_cast<const Button*>(&control)) return button->Caption();
  if (const auto* radio = dynamic_cast<const RadioButton*>(&control)) return radio->Caption();
  if (const auto* box = dynamic_cast<const CheckBox*>(&control)) return box->Caption();
  if (const auto* combo = dynamic_cast<const ComboBox*>(&control)) return combo->Text();
  return "";
}

// One control as the user sees it: shown or not, usable or not, where, and
// what it says or holds.
std::string Seen(const Control& control) {
  // The state is flattened into text so that a failed comparison prints which control changed and
  // how, instead of two unreadable objects.
  std::string seen = control.Name() + (control.Visible() ? " shown" : " hidden") +
                     (control.Enabled() ? " enabled" : " disabled") + " at " +
                     std::to_string(control.Left()) + "," + std::to_string(control.Top()) + " " +
                     std::to_string(control.Width()) + "x" + std::to_string(control.Height()) +
                     " '" + TextOf(control) + "'";
  if (const auto* combo = dynamic_cast<const ComboBox*>(&control)) {
    seen += " item " + std::to_string(combo->ItemIndex());
  } else if (const auto* radio = dynamic_cast<const RadioButton*>(&control)) {
    seen += radio->Checked() ? " selected" : " not selected";
  } else if (const auto* box = dynamic_cast<const CheckBox*>(&control)) {
    seen += box->Checked() ? " checked" : " unchecked";
  } else if (const auto* grid = dynamic_cast<const StringGrid*>(&control)) {
    seen += " " + std::to_string(grid->ColCount()) + "x" + std::to_string(grid->RowCount());
    for (int row = 0; row < grid->RowCount(); ++row) {
      seen += " |";
      for (const std::string& text : Row(*grid, row)) seen += " '" + text + "'";
    }
  }
  return seen;
}

// The results as the user sees them.
Texts ResultsSeen(const ScreenParts& s) {
  // Hidden results are included with their captions and cells, so a change behind a hidden control
  // still makes two snapshots differ.
  Texts seen;
  for (const Control* result : s.results) seen.push_back(Seen(*result));
  return seen;
}

// Everything on the screen that a user can read or change, and the view.
Texts EverythingSeen(const ScreenParts& s) {
  // Every pointer put in this list is dereferenced below. Controls that are null on one kind of
  // screen are therefore added only in the branch where they exist. On the Entropy screen some
  // controls are also results and appear twice, which does no harm since both snapshots repeat
  // them.
  std::vector<const Control*> controls = {
      s.criteria_label, s.alternatives_label, s.criteria, s.alternatives,
      s.matrix,         s.calculate,          s.clear,    s.weights,
      s.source_label,   s.source_label_below};
  if (s.Weighted()) {
    controls.push_back(s.entropy_source);
    controls.push_back(s.user_source);
    for (const ComboBox* direction : s.directions) controls.push_back(direction);
  } else {
    controls.push_back(s.adjusted);
  }
  Texts seen = ResultsSeen(s);
  for (const Control* control : controls) seen.push_back(Seen(*control));
  const ScrollBar& bar = s.form->VertScrollBar();
  seen.push_back("view at " + std::to_string(bar.Position()) + " of " +
                 std::to_string(bar.Range()));
  return seen;
}

// The row of a per-screen table that belongs to the screen.
template <typename Table>
const auto& RowOf(const Table& table, ScreenId id) {
  // A table needs a member named screen and at least one row. If no row matches, the test is
  // marked as failed but carries on with the first row, so any failures after that message
  // describe another screen's data.
  for (const auto& row : table) {
    if (row.screen == id) return row;
  }
  ADD_FAILURE() << "no row for screen " << NameOf(id);
  return table[0];
}

// The parameter picks the screen, and PartsOf turns it into pointers that the tests use without
// knowing which window is behind them. The pointers are fetched again for each test because the
// fixture destroys and recreates the windows.
class EveryScreen : public ScreenTest, public ::testing::WithParamInterface<ScreenId> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    s_ = PartsOf(GetParam());
    ASSERT_NO_FATAL_FAILURE(Open(*s_.form));
  }

  // The reference leads to the live scroll bar, so a position has to be copied into an int before
  // an action if it is to be compared afterwards.
  ScrollBar& Bar() { return s_.form->VertScrollBar(); }

  ScreenParts s_{};
};

// The screens with a weight source and direction selectors.
class WeightedScreen : public EveryScreen {};

// ScreenName gives each run a readable suffix such as SAW instead of an index.
INSTANTIATE_TEST_SUITE_P(Methods, EveryScreen,
                         ::testing::Values(ScreenId::Entropy, ScreenId::Saw, ScreenId::Topsis,
                                           ScreenId::Electre),
                         ScreenName);
// A derived fixture inherits the helpers but not the tests written for its base. WeightedScreen
// therefore needs its own list, which leaves out Entropy because its tests dereference the source
// buttons and direction selectors.
INSTANTIATE_TEST_SUITE_P(Methods, WeightedScreen,
                         ::testing::Values(ScreenId::Saw, ScreenId::Topsis, ScreenId::Electre),
                         ScreenName);

// ---------------------------------------------------------------------------
// The screen as it opens

// kAny: a place or size this table does not check.
constexpr int kAny = -1;

// An empty text and a null text mean different things: an empty one is checked and stands for a
// selector with nothing picked, while a null one skips the check, as for grids.
struct Place {
  const Control* control;
  int left, top, width, height;  // kAny where not checked
  const char* text;              // caption, or a selector's text; nullptr: not checked
  bool visible, enabled;
};

struct OpeningRow {
  std::vector<Place> places;
  int direction_left;     // comboC1; the others follow every 41 pixels
  int result_fixed_cols;  // the result grid's header columns
};

// The result labels hold blanks until a calculation fills them, and the comparison is exact, so
// the number of blanks counts. The best line on TOPSIS has a longer run of its own.
const char* const kTenBlanks = "          ";
const char* const kRankingHeading = "The ranking of alternative:";
const char* const kEntropySource = "Use Entropy method to calculate weights";
const char* const kUserSource = "Enter weights by user";

// The rows are built inside a function because they hold pointers to the current windows. A table
// at namespace scope would be filled before any window exists and would be stale after the first
// test. An id outside the enum gives an empty list, with which the test would check no places at
// all.
OpeningRow OpeningOf(ScreenId id) {
  switch (id) {
    // The matrix starts at 94 here but at 160 on the other screens, which need the room for the
    // two source buttons at 80 and 104 and the direction selectors at 133. The three hidden grids
    // share one design place.
    case ScreenId::Entropy: {
      const Tentropy& e = *entropy;
      return {{
                  {e.Label1, kAny, 27, kAny, kAny, "Number Of Criteria", true, true},
                  {e.Label2, kAny, 51, kAny, kAny, "Number Of Alternatives", true, true},
                  {e.ComboBox1, 216, 24, 65, 22, "", true, true},
                  {e.ComboBox2, 216, 48, 65, 22, "", true, true},
                  {e.StringGrid1, 56, 94, 128, 85, nullptr, true, false},
                  {e.Button1, 464, 16, 50, 25, "Back", true, true},
                  {e.Button3, 400, 16, 50, 25, "Clear", true, true},
                  {e.Button2, 400, 48, 114, 25, "Calculate", true, false},
                  {e.Button4, 290, 48, 104, 25, "Adjusted Matrix", true, false},
                  {e.StringGrid2, 98, 249, 90, 57, nullptr, false, true},
                  {e.StringGrid3, 98, 249, 90, 57, nullptr, false, true},
                  {e.StringGrid4, 98, 249, 90, 57, nullptr, false, true},
                  {e.Label4, 3, 182, kAny, kAny, "using Entropy", false, true},
                  {e.Label5, 12, 207, kAny, kAny, "method", false, true},
                  {e.Label6, 4, 302, kAny, kAny, "User Defined", false, true},
                  {e.Label7, 12, 320, kAny, kAny, "Weights", false, true},
                  {e.Label8, 12, 338, kAny, kAny, "(Landa Matrix)", false, true},
                  {e.Label9, 24, 378, kAny, kAny, "Adjusted", false, true},
                  {e.Label10, 24, 402, kAny, kAny, "Weights", false, true},
                  {e.CheckBox1, 40, 252, 380, 20,
                   "Calculate Adjusted Matrix using User Defined  Weights", false, true},
              },
              kAny,
              0};
    }
    // The weights grid starts both hidden and disabled, because entropy is the source at start and
    // its weights are not the user's to edit.
    case ScreenId::Saw: {
      const TSAW& s = *SAW;
      return {{
                  {s.Label1, kAny, 27, kAny, kAny, "Number Of Criteria", true, true},
                  {s.Label2, kAny, 51, kAny, kAny, "Number Of Alternatives", true, true},
                  {s.ComboBox1, 216, 24, 65, 22, "", true, true},
                  {s.ComboBox2, 216, 48, 65, 22, "", true, true},
                  {s.StringGrid1, 56, 160, 128, 85, nullptr, true, false},
                  {s.Button1, 454, 16, 50, 25, "Back", true, true},
                  {s.Button3, 394, 16, 50, 25, "Clear", true, true},
                  {s.Button2, 394, 48, 110, 25, "Calculate", true, false},
                  {s.RadioButton1, 40, 80, 320, 20, kEntropySource, true, true},
                  {s.RadioButton2, 40, 104, 320, 20, kUserSource, true, true},
                  {s.StringGrid2, 100, 249, 90, 57, nullptr, false, false},
                  {s.Label5, 4, 262, kAny, kAny, "User Defined", false, true},
                  {s.Label6, 20, 282, kAny, kAny, "Weights", false, true},
                  {s.StringGrid3, 100, 313, 90, 57, nullptr, false, true},
                  {s.Label3, 40, 345, kAny, kAny, "Result", false, true},
                  {s.Label4, 96, 390, kAny, kAny, kTenBlanks, false, true},
                  {s.Label8, 96, 420, kAny, kAny, kRankingHeading, false, true},
                  {s.Label7, 116, 440, kAny, kAny, kTenBlanks, false, true},
              },
              98,
              0};
    }
    case ScreenId::Topsis: {
      const TTOPSIS& t = *TOPSIS;
      return {{
                  {t.Label1, kAny, 27, kAny, kAny, "Number Of Criteria", true, true},
                  {t.Label2, kAny, 51, kAny, kAny, "Number Of Alternatives", true, true},
                  {t.ComboBox1, 216, 24, 65, 22, "", true, true},
                  {t.ComboBox2, 216, 48, 65, 22, "", true, true},
                  {t.StringGrid1, 56, 160, 128, 85, nullptr, true, false},
                  {t.Button1, 454, 16, 50, 25, "Back", true, true},
                  {t.Button3, 392, 16, 50, 25, "Clear", true, true},
                  {t.Button2, 392, 48, 112, 25, "Calculate", true, false},
                  {t.RadioButton1, 40, 80, 320, 20, kEntropySource, true, true},
                  {t.RadioButton2, 40, 104, 320, 20, kUserSource, true, true},
                  {t.StringGrid2, 100, 249, 90, 57, nullptr, false, false},
                  {t.Label5, 4, 254, kAny, kAny, "User Defined", false, true},
                  {t.Label6, 20, 272, kAny, kAny, "Weights", false, true},
                  {t.StringGrid3, 100, 313, 90, 57, nullptr, false, true},
                  {t.Label3, 24, 322, kAny, kAny, "Result", false, true},
                  {t.Label8, 12, 346, kAny, kAny, "(Similarity Ratio)", false, true},
                  {t.Label4, 96, 394, kAny, kAny, "                 ", false, true},
                  {t.Label9, 96, 418, kAny, kAny, kRankingHeading, false, true},
                  {t.Label7, 120, 441, kAny, kAny, kTenBlanks, false, true},
              },
              98,
              0};
    }
    case ScreenId::Electre: {
      const TELECTRE& l = *ELECTRE;
      OpeningRow row = {{
                            {l.Label1, kAny, 27, kAny, kAny, "Number Of Criteria", true, true},
                            {l.Label2, kAny, 51, kAny, kAny, "Number Of Alternatives", true, true},
                            {l.ComboBox1, 232, 24, 65, 22, "", true, true},
                            {l.ComboBox2, 232, 48, 65, 22, "", true, true},
                            {l.StringGrid1, 72, 160, 128, 85, nullptr, true, false},
                            {l.Button1, 456, 16, 50, 25, "Back", true, true},
                            {l.Button3, 392, 16, 50, 25, "Clear", true, true},
                            {l.Button2, 392, 48, 114, 25, "Calculate", true, false},
                            {l.RadioButton1, 56, 80, 320, 20, kEntropySource, true, true},
                            {l.RadioButton2, 56, 104, 320, 20, kUserSource, true, true},
                            {l.StringGrid2, 116, 249, 90, 57, nullptr, false, false},
                            {l.Label5, 8, 254, kAny, kAny, "User Defined", false, true},
                            {l.Label6, 28, 272, kAny, kAny, "Weights", false, true},
                            // Sized for m = 3 until a Calculate sizes it.
                            {l.StringGrid3, 72, 340, 169, 108, nullptr, false, true},
                            {l.Label3, 8, 365, kAny, kAny, "Result", false, true},
                            {l.Label8, 12, 390, kAny, kAny, "Aggregate", false, true},
                            {l.Label10, 12, 406, kAny, kAny, "Dominance", false, true},
                            {l.Label11, 12, 422, kAny, kAny, "Matrix", false, true},
                            {l.Label9, 72, 474, kAny, kAny, kRankingHeading, false, true},
                        },
                        114,
                        1};
      const Label* const lines[] = {l.Label7,  l.Label12, l.Label13, l.Label14, l.Label15,
                                    l.Label16, l.Label17, l.Label18, l.Label19, l.Label20};
      // The ten ranking lines are stacked 20 pixels apart, from 494 for the first to 494 + 20 * 9
      // = 674 for the last.
      for (int q = 0; q < 10; ++q) {
        row.places.push_back({lines[q], 96, 494 + 20 * q, kAny, kAny, kTenBlanks, false, true});
      }
      return row;
    }
  }
  return {};
}

TEST_P(EveryScreen, OpensWithEveryControlAtItsDesignPlace) {
  const OpeningRow row = OpeningOf(GetParam());
  EXPECT_EQ(s_.form->Caption(), s_.name);
  for (const Place& p : row.places) {
    // The trace adds the control's name to any failure below, since all places are checked by the
    // same few lines.
    SCOPED_TRACE(p.control->Name());
    if (p.left != kAny) {
      EXPECT_EQ(p.control->Left(), p.left);
    }
    if (p.top != kAny) {
      EXPECT_EQ(p.control->Top(), p.top);
    }
    if (p.width != kAny) {
      EXPECT_EQ(p.control->Width(), p.width);
    }
    if (p.height != kAny) {
      EXPECT_EQ(p.control->Height(), p.height);
    }
    if (p.text != nullptr) {
      EXPECT_EQ(TextOf(*p.control), p.text);
    }
    EXPECT_EQ(p.control->Visible(), p.visible);
    EXPECT_EQ(p.control->Enabled(), p.enabled);
  }

  EXPECT_EQ(Shown(s_.results), std::vector<bool>(s_.results.size(), false));
  EXPECT_EQ(s_.criteria->Items(), (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  // The list starts at 2, so index 0 means two alternatives and m sits at index m - 2, while n
  // criteria sit at index n - 1. Size and the index checks in this document rely on these two
  // offsets.
  EXPECT_EQ(s_.alternatives->Items(), (Texts{"2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(s_.criteria->ItemIndex(), -1);
  EXPECT_EQ(s_.alternatives->ItemIndex(), -1);
  // Captions are read in full: nothing covers them and they are not cut.
  for (const Label* caption : {s_.criteria_label, s_.alternatives_label}) {
    EXPECT_LE(caption->Left() + caption->Width(), s_.criteria->Left()) << caption->Caption();
  }
  EXPECT_EQ(s_.weights->ColCount(), 2);
  EXPECT_FALSE(s_.result_grid->Editable());
  EXPECT_EQ(s_.result_grid->FixedRows(), 1);
  EXPECT_EQ(s_.result_grid->FixedCols(), row.result_fixed_cols);
  // The Entropy screen stops here: its source buttons and direction selectors are null and would
  // be dereferenced below.
  if (!s_.Weighted()) return;

  EXPECT_TRUE(s_.entropy_source->Checked());
  EXPECT_FALSE(s_.user_source->Checked());
  for (const RadioButton* source : {s_.entropy_source, s_.user_source}) {
    // The width hint is what the caption needs in the current font. It has to fit in the button,
    // and the button has to end before Clear begins.
    EXPECT_LE(source->widget()->sizeHint().width(), source->Width()) << source->Caption();
    EXPECT_LE(source->Left() + source->Width(), s_.clear->Left()) << source->Caption();
  }
  // The names are compared exactly, and the first three begin with a small letter.
  const char* const names[] = {"comboC1", "comboC2", "comboC3", "ComboC4", "ComboC5",
                               "ComboC6", "ComboC7", "ComboC8", "ComboC9", "ComboC10"};
  for (int j = 1; j <= 10; ++j) {
    const ComboBox& direction = *s_.directions[j - 1];
    SCOPED_TRACE(names[j - 1]);
    EXPECT_EQ(direction.widget()->objectName().toStdString(), names[j - 1]);
    EXPECT_EQ(direction.Items(), (Texts{"+", "-"}));
    EXPECT_EQ(direction.ItemIndex(), 0);
    EXPECT_EQ(direction.Text(), "+");
    EXPECT_FALSE(direction.Visible());
    // Each selector is 40 wide with a gap of 1, so the third on SAW is at 98 + 41 * 2 = 180. They
    // end at 133 + 24 = 157, just above the matrix at 160.
    EXPECT_EQ(direction.Left(), row.direction_left + 41 * (j - 1));
    EXPECT_EQ(direction.Top(), 133);
    EXPECT_EQ(direction.Width(), 40);
    EXPECT_EQ(direction.Height(), 24);
  }
}

// ---------------------------------------------------------------------------
// The wheel

TEST_P(EveryScreen, WheelScrollsByTenWithinTheRange) {
  ASSERT_TRUE(Enter(s_, {"++", Tall(), {}}));
  Click(*s_.calculate);  // the click takes the focus away from the grid
  ASSERT_EQ(Take(), Events{});
  const int bottom = Bar().Position();
  ASSERT_EQ(bottom, Bar().Range() - Bar().VisibleHeight());
  // Two notches up are tested from here, so the view needs more than 20 pixels above it; otherwise
  // the stop at 0 would hide a wrong step.
  ASSERT_GT(bottom, 20);
  const auto notch = [this](bool up) { WheelNotch(*s_.form, up); };

  notch(false);
  EXPECT_EQ(Bar().Position(), bottom) << "already at the end";
  notch(true);
  EXPECT_EQ(Bar().Position(), bottom - 10);
  notch(false);
  EXPECT_EQ(Bar().Position(), bottom);
  notch(true);
  notch(true);
  EXPECT_EQ(Bar().Position(), bottom - 20);
  notch(false);
  EXPECT_EQ(Bar().Position(), bottom - 10);
  // The view is at bottom - 10, and bottom / 10 notches overshoot the top whatever the remainder.
  // With bottom = 237 it starts at 227, and 23 notches cover 230.
  for (int i = 0; i < bottom / 10; ++i) notch(true);
  EXPECT_EQ(Bar().Position(), 0) << "a step beyond the top stops there";
  notch(true);
  EXPECT_EQ(Bar().Position(), 0) << "already at the top";
  notch(false);
  EXPECT_EQ(Bar().Position(), 10);
  // From 5 a full step would give -5, so this checks the stop at 0 when less than one step is
  // left.
  Bar().SetPosition(5);
  notch(true);
  EXPECT_EQ(Bar().Position(), 0);

  // A focused grid takes the wheel for itself.
  ClickCell(*s_.matrix, 1, 1);
  notch(false);
  EXPECT_EQ(Bar().Position(), 0);
  EXPECT_EQ(Take(), Events{});
}

// ---------------------------------------------------------------------------
// Leaving the screen and coming back

struct KeepingRow {
  ScreenId screen;
  ScreenId elsewhere;  // the screen the user visits in between
  Problem problem;
  std::vector<bool> results_shown;  // of ScreenParts::results
  // The last grid a calculation fills (the adjusted weights on the Entropy
  // screen), its first data row; empty: not checked.
  Texts last_row;
  const char* ranking;  // nullptr: not checked
};

// On the Entropy row, columns 2, 4, 6 and 10, 20, 30 are proportional and so get equal entropy
// weights. Their adjusted weights keep the user's ratio of 0.5 to 0.3, as 0.5347 to 0.3208 shows.
// On ELECTRE the eight shown results are the grid, its four captions, the ranking heading and two
// of the ten ranking lines.
const KeepingRow kKeeping[] = {
    {ScreenId::Entropy,
     ScreenId::Saw,
     {"", {{"2", "10", "5"}, {"4", "20", "5"}, {"6", "30", "10"}}, {"0.5", "0.3", "0.2"}},
     std::vector<bool>(11, true),
     {"0.5347", "0.3208", "0.1445"},
     nullptr},
    {ScreenId::Saw,
     ScreenId::Entropy,
     {"+-", {{"2", "4"}, {"4", "2"}}, {"0.5", "0.5"}},
     std::vector<bool>(5, true),
     {"0.5", "1"},
     "A2 > A1"},
    {ScreenId::Topsis,
     ScreenId::Saw,
     {"++-", kExample, {"0.5", "0.3", "0.2"}},
     std::vector<bool>(6, true),
     {"0.5096", "0.5715", "0.6188", "0.1817"},
     "A3 > A2 > A1 > A4"},
    // m = 5: with weights 0.5 / 0.5 seven outranking pairs, two ranking lines.
    {ScreenId::Electre,
     ScreenId::Topsis,
     {"++", {{"9", "6"}, {"9", "4"}, {"2", "1"}, {"1", "5"}, {"2", "3"}}, {"0.5", "0.5"}},
     {true, true, true, true, true, true, true, true, false, false, false, false, false, false,
      false, false},
     {},
     nullptr},
};

TEST_P(EveryScreen, KeepsEverythingWhileTheUserIsElsewhere) {
  const KeepingRow& row = RowOf(kKeeping, GetParam());
  const Problem& p = row.problem;
  ASSERT_TRUE(Enter(s_, p));
  Calculate(s_, p.weights);
  ASSERT_EQ(Take(), Events{});
  if (row.ranking != nullptr) {
    ASSERT_EQ(s_.ranking->Caption(), row.ranking);
  }
  // The snapshot is taken after the calculation and copied as text, so it stays unchanged while
  // the windows are hidden and shown again.
  const Texts everything = EverythingSeen(s_);
  const int position = Bar().Position();
  const ScreenParts other = PartsOf(row.elsewhere);

  // Button1 is Back on each method screen. The path is this screen, the menu, the other screen,
  // the menu and this screen again, all by clicks, so the handlers for leaving and opening run as
  // they do for a user.
  Click(*s_.form->Button1);
  ASSERT_TRUE(form2->Visible());
  ASSERT_FALSE(s_.form->Visible());
  Click(*other.opens);
  Click(*other.form->Button1);
  Click(*s_.opens);
  ASSERT_TRUE(s_.form->Visible());

  EXPECT_EQ(EverythingSeen(s_), everything);
  EXPECT_EQ(Bar().Position(), position);
  // The snapshot proves only that nothing changed. The checks from here on compare with the typed
  // problem and the table, so a state that was already wrong before leaving is caught as well.
  EXPECT_EQ(Shown(s_.results), row.results_shown);
  EXPECT_EQ(Row(*s_.matrix, p.m(), 1, p.n()), p.rows.back());
  EXPECT_EQ(Row(*s_.weights, 1, 0, p.n() - 1), p.weights);
  EXPECT_TRUE(s_.Weighted() ? s_.user_source->Checked() : s_.adjusted_box->Checked());
  if (s_.Weighted()) {
    EXPECT_EQ(DirectionTexts(s_, p.n()), p.senses);
  }
  EXPECT_EQ(s_.criteria->ItemIndex(), p.n() - 1);
  EXPECT_EQ(s_.criteria->Text(), std::to_string(p.n()));
  EXPECT_EQ(s_.alternatives->ItemIndex(), p.m() - 2);
  EXPECT_EQ(s_.alternatives->Text(), std::to_string(p.m()));
  if (!row.last_row.empty()) {
    // The last grid filled is the adjusted one on the Entropy screen and the result grid
    // elsewhere.
    const StringGrid& last = s_.Weighted() ? *s_.result_grid : *s_.adjusted_grid;
    EXPECT_EQ(Row(last, 1, 0, static_cast<int>(row.last_row.size()) - 1), row.last_row);
  }
  if (row.ranking != nullptr) {
    EXPECT_EQ(s_.ranking->Caption(), row.ranking);
  }
  EXPECT_EQ(Take(), Events{});
}

// ---------------------------------------------------------------------------
// The key filter

struct MinusRow {
  ScreenId screen;
  const char* weights_caption;  // the box for a minus among the weights
};

// Only the caption for the weights varies between screens; a minus in the matrix gives Error 5 on
// all of them.
const MinusRow kMinus[] = {
    {ScreenId::Entropy, "Error 5"},
    {ScreenId::Saw, "Error 5"},
    {ScreenId::Topsis, "Error 6"},
    {ScreenId::Electre, "Error 6"},
};

TEST_P(EveryScreen, MinusAndLettersAreRefusedInBothGrids) {
  const MinusRow& row = RowOf(kMinus, GetParam());
  const Problem p = {"+-", {{"2", "4"}, {"4", "2"}}, {"0.5", "0.5"}};
  ASSERT_TRUE(Enter(s_, p));
  // The calculation is needed for the Entropy screen, where the user's weights can be entered only
  // afterwards.
  Calculate(s_, p.weights);
  ASSERT_EQ(Take(), Events{});
  struct Case {
    bool weights;
    int col, row;
    const char* typed;
  };
  // Columns and rows are grid positions, headers included. A minus gives a beep and a box; the
  // other characters give just the beep. The letter e and the plus sign are refused although both
  // can occur in a written floating point number.
  const Case cases[] = {
      {false, 1, 1, "-"}, {false, 2, 2, "x"}, {false, 1, 2, " "}, {false, 1, 1, "a"},
      {true, 0, 1, "-"},  {true, 1, 1, "e"},  {true, 1, 1, "+"},  {true, 0, 1, "x"},
  };
  for (const Case& c : cases) {
    StringGrid& grid = c.weights ? *s_.weights : *s_.matrix;
    SCOPED_TRACE(grid.Name() + " '" + c.typed + "'");
    // Grid positions are turned back into indexes of the problem: matrix cell column 1, row 2 is
    // rows[1][0], the value 4, while weight column 1 is weights[1].
    const std::string held = c.weights ? p.weights[c.col] : p.rows[c.row - 1][c.col - 1];
    Events expected = {kBeep};
    if (c.typed == std::string("-")) {
      expected.push_back(c.weights ? Box(row.weights_caption, "Input Weights must be positive")
                                   : Box("Error 5", "Input must be positive"));
    }
    ClickCell(grid, c.col, c.row);
    // End puts the caret behind the existing text, so a character that slipped through would be
    // appended to the held value and show up in the last check.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(grid.Cell(c.col, c.row), held);
  }
}

// ---------------------------------------------------------------------------
// The user's weights

TEST_P(EveryScreen, UserWeightSumMustRoundToOneAtTwoDecimals) {
  struct Case {
    Texts weights;
    bool passes;
  };
  // The sum is judged after rounding: 0.996 and 0.999 become 1.00 and pass, 0.99 and 1.01 do not.
  // The doubles nearest to 0.995 and 1.005 both lie just below the halfway point, so they go down
  // to 0.99, which fails, and to 1.00, which passes. The cases also cover one, two and three
  // weights.
  const Case cases[] = {
      {{"0.5", "0.3", "0.2"}, true},
      {{"0.5", "0.3", "0.196"}, true},
      {{"0.5", "0.3", "0.19"}, false},
      {{"0.5", "0.495", "0"}, false},
      {{"0.5", "0.505", "0"}, true},
      {{"1.2", "0", "0"}, false},
      {{"0.333", "0.333", "0.333"}, true},
      {{"0.33", "0.33", "0.33"}, false},
      {{"1", "0", "0"}, true},
      {{"0.5", "0.504", "0"}, true},
      {{"0.5", "0.51", "0"}, false},
      {{"0.5", "0.504"}, true},
      {{"0.5", "0.51"}, false},
      {{"1.2", "0"}, false},
      {{"1"}, true},
      {{"0.996"}, true},
      {{"0.99"}, false},
  };
  // Criterion 1 tells every pair apart, so any weight on it gives a result.
  const Rows rows = {{"8", "6", "1"}, {"6", "8", "2"}, {"4", "4", "3"}};
  // On the Entropy screen the check guards the adjusted weights.
  StringGrid& outcome = s_.Weighted() ? *s_.result_grid : *s_.adjusted_grid;
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.weights.size());
    SCOPED_TRACE(::testing::PrintToString(c.weights));
    // A failed calculation leaves earlier results on screen. Without Clear, a refused case after a
    // passing one would still find the outcome grid visible and filled.
    Click(*s_.clear);
    Rows typed;
    // Only the first n columns are typed, so one set of rows serves the cases with one, two and
    // three weights.
    for (const Texts& row : rows) typed.push_back(Texts(row.begin(), row.begin() + n));
    ASSERT_TRUE(Enter(s_, {std::string(n, '+'), typed, c.weights}));
    Calculate(s_, c.weights);
    EXPECT_EQ(Take(), (c.passes ? Events{} : Events{kBeep, kErrorFour}));
    EXPECT_EQ(outcome.Visible(), c.passes);
    // The first data cell sits at column 1 on ELECTRE, behind its header column, and at column 0
    // elsewhere.
    EXPECT_EQ(outcome.Cell(outcome.FixedCols(), 1).empty(), !c.passes);
  }
}

struct DesignPlaceRow {
  ScreenId screen;
  int weights_left;
  int upper_left, upper_top;  // "User Defined"
  int lower_left, lower_top;  // "Weights"
};

// SAW's label tops equal the formula for two alternatives, 2 * 27 + 208 = 262 and 2 * 27 + 228 =
// 282. Those of TOPSIS and ELECTRE do not, so on these two screens the labels stay at their own
// places until a count is picked.
const DesignPlaceRow kDesignPlaces[] = {
    {ScreenId::Saw, 100, 4, 262, 20, 282},
    {ScreenId::Topsis, 100, 4, 254, 20, 272},
    {ScreenId::Electre, 116, 8, 254, 28, 272},
};

TEST_P(WeightedScreen, UserSourceBeforeAnyCountShowsTheWeightsGridAtItsDesignPlace) {
  const DesignPlaceRow& row = RowOf(kDesignPlaces, GetParam());
  StringGrid& weights = *s_.weights;
  Label& upper = *s_.source_label;
  Label& lower = *s_.source_label_below;
  Click(*s_.user_source);
  EXPECT_EQ(Take(), Events{});
  EXPECT_TRUE(weights.Visible());
  // With no criterion count there is nothing to type into yet, so choosing the source shows the
  // grid but does not enable it.
  EXPECT_FALSE(weights.Enabled());
  EXPECT_EQ(weights.Left(), row.weights_left);
  EXPECT_EQ(weights.Top(), 249);
  EXPECT_EQ(upper.Caption(), "User Defined");
  EXPECT_EQ(lower.Caption(), "Weights");
  EXPECT_EQ(Shown({&upper, &lower}), (std::vector<bool>{true, true}));
  EXPECT_EQ((std::vector<int>{upper.Left(), upper.Top(), lower.Left(), lower.Top()}),
            (std::vector<int>{row.upper_left, row.upper_top, row.lower_left, row.lower_top}));

  // Clear opens the grid even before the counts are known.
  Click(*s_.clear);
  EXPECT_TRUE(weights.Visible());
  EXPECT_TRUE(weights.Enabled());
  EXPECT_EQ(weights.Top(), 249);
  EXPECT_EQ(Take(), Events{});

  // Picking the counts replaces the design places by the formulas on all three screens: 331 for
  // the grid, 343 and 363 for the labels.
  ASSERT_TRUE(Size(s_, 2, 5));
  EXPECT_TRUE(weights.Enabled());
  EXPECT_EQ(weights.Top(), 5 * 27 + 196);
  EXPECT_EQ(upper.Top(), 5 * 27 + 208);
  EXPECT_EQ(lower.Top(), 5 * 27 + 228);
}

// ---------------------------------------------------------------------------
// A total of 0 from the entropy method

struct ZeroTotalRow {
  ScreenId screen;
  const char* message;          // "Error 2"'s text
  const char* weight_left;      // the entropy weight shown after the box
  bool keeps_results;           // the earlier results stay on screen, and the view moves to the top
  const char* adjusted_report;  // what adjusting these weights then reports; nullptr: no such step
};

// The Entropy screen blanks its weight, while the others still show the 1 from the earlier
// calculation. Only the Entropy screen has an adjusting step, so only its row names a report for
// it.
const ZeroTotalRow kZeroTotal[] = {
    {ScreenId::Entropy, "Devision By Zero", "", false, "Invalid floating point operation."},
    {ScreenId::Saw, "Devision By Zero While Calculating Weights", "1", true, nullptr},
    {ScreenId::Topsis, "Devision By Zero While Calculating Weights", "1", true, nullptr},
    {ScreenId::Electre, "Devision By Zero While Calculating Weights", "1", true, nullptr},
};

TEST_P(EveryScreen, ZeroEntropyTotalSaysErrorTwoWithoutBeepAndLaysOutTheWeights) {
  const ZeroTotalRow& row = RowOf(kZeroTotal, GetParam());
  // With a single criterion the whole weight falls on it, so the first calculation shows exactly 1
  // whatever the two values are. This gives the later check a known earlier weight.
  ASSERT_TRUE(Enter(s_, {"+", {{"1"}, {"2"}}, {}}));
  Click(*s_.calculate);
  ASSERT_EQ(Take(), Events{});
  StringGrid& weights = EntropyWeights(s_);
  ASSERT_EQ(weights.Cell(0, 1), "1");
  const Texts results = ResultsSeen(s_);
  if (row.keeps_results) {
    // The view has to be away from the top here, or the later check for position 0 would prove
    // nothing on the screens that keep their results.
    ASSERT_GT(Bar().Position(), 0);
  }

  Retype(*s_.matrix, 1, 2, kEntropyOfOne);
  Click(*s_.calculate);
  EXPECT_EQ(Take(), Events{Box("Error 2", row.message)});
  EXPECT_TRUE(weights.Visible());
  EXPECT_EQ(weights.Cell(0, 0), "  W 1");
  EXPECT_EQ(weights.Cell(0, 1), row.weight_left);
  EXPECT_EQ(s_.source_label->Caption(), "using Entropy");
  EXPECT_EQ(s_.source_label_below->Caption(), "method");
  EXPECT_EQ(Shown({&weights, s_.source_label, s_.source_label_below}), std::vector<bool>(3, true));
  EXPECT_EQ(Bar().Position(), 0);
  if (row.keeps_results) {
    EXPECT_TRUE(s_.result_grid->Visible());
    // This covers the places and texts of the results as well as their visibility, so the earlier
    // results must stay exactly as they were, not just remain on screen.
    EXPECT_EQ(ResultsSeen(s_), results);
  }
  if (row.adjusted_report != nullptr) {
    // Adjusted weights then divide 0 by 0.
    Click(*s_.adjusted_box);
    Fill(*s_.weights, 0, 1, {{"1"}});
    Click(*s_.adjusted);
    EXPECT_EQ(Take(), Events{Report(row.adjusted_report)});
  }
}

// ---------------------------------------------------------------------------
// Directions

struct BeyondRow {
  ScreenId screen;
  Problem problem;   // its direction n + 1 is left on "-"
  Rows results;      // the result grid's data rows
  const char* best;  // nullptr: the screen has no best line
  const char* ranking;
};

// On ELECTRE a 1 in the row of A1 under A3 reads as A1 outranking A3. The rows 0 0 1, 0 0 1 and 0
// 0 0 thus give the two pairs in the ranking line, which ends with its separator.
const BeyondRow kBeyond[] = {
    {ScreenId::Saw,
     {"+", {{"2"}, {"4"}}, {"1"}},
     {{"0.5", "1"}},
     "Best Alternative Is A2",
     "A2 > A1"},
    {ScreenId::Topsis,
     {"++-", kExample, {"0.5", "0.3", "0.2"}},
     {{"0.5096", "0.5715", "0.6188", "0.1817"}},
     "Best Alternative Is A3",
     "A3 > A2 > A1 > A4"},
    {ScreenId::Electre,
     {"++", {{"8", "6"}, {"6", "8"}, {"4", "4"}}, {"0.6", "0.4"}},
     {{"0", "0", "1"}, {"0", "0", "1"}, {"0", "0", "0"}},
     nullptr,
     "A1 > A3,   A2 > A3,   "},
};

TEST_P(WeightedScreen, ADirectionBeyondTheCriterionCountHasNoEffect) {
  const BeyondRow& row = RowOf(kBeyond, GetParam());
  const Problem& p = row.problem;
  const int n = p.n();
  // The selectors are indexed from 0, so index n is criterion n + 1, the first one outside the
  // problem.
  ComboBox& beyond = *s_.directions[n];
  // One criterion more is picked first so that the selector is on screen when the minus is chosen.
  // Enter then lowers the count and sets only the first n directions, which leaves the minus in
  // place.
  ASSERT_TRUE(Size(s_, n + 1, p.m()));
  ASSERT_TRUE(Choose(beyond, 1));
  ASSERT_TRUE(Enter(s_, p));  // n criteria: the "-" stays on the hidden selector
  EXPECT_FALSE(beyond.Visible());
  EXPECT_EQ(beyond.Text(), "-");
  Click(*s_.calculate);
  EXPECT_EQ(Take(), Events{});
  // A counted "-" would change the results.
  EXPECT_EQ(ResultRows(s_, static_cast<int>(row.results.size()),
                       static_cast<int>(row.results.front().size())),
            row.results);
  if (row.best != nullptr) {
    EXPECT_EQ(s_.best->Caption(), row.best);
  }
  EXPECT_EQ(s_.ranking->Caption(), row.ranking);

  // Index n stands for n + 1 criteria, which brings the hidden selector back.
  ASSERT_TRUE(Choose(*s_.criteria, n));
  EXPECT_TRUE(beyond.Visible());
  EXPECT_EQ(beyond.Text(), "-") << "a hidden selector keeps its sense";
}

// ---------------------------------------------------------------------------
// Clear, count changes and the weight source

TEST_P(EveryScreen, ClearEmptiesTheCellsAndHidesTheResultsButKeepsTheSettings) {
  const int n = 2;
  const int m = 10;
  // On the Entropy screen the user's weights are those the adjusted weights combine.
  for (const bool user : {false, true}) {
    SCOPED_TRACE(user ? "user weights" : "entropy weights");
    // Every pair outranks on ELECTRE: all ten ranking lines are shown.
    const Problem p = {"++", Tall(), user ? Texts{"0.5", "0.5"} : Texts{}};
    // In the second pass this also undoes what the first left behind: the direction switched to
    // minus goes back to plus, and the cells emptied by Clear are filled again.
    ASSERT_TRUE(Enter(s_, p));
    Calculate(s_, p.weights);
    ASSERT_EQ(Take(), Events{});
    if (s_.Weighted() || user) {
      ASSERT_EQ(Shown(s_.results), std::vector<bool>(s_.results.size(), true));
    } else {
      // Without user weights the Entropy screen never runs its adjusting step, so not all of its
      // results are shown and only the result grid is required.
      ASSERT_TRUE(s_.result_grid->Visible());
    }
    // A direction changed after the calculation is a setting too.
    if (s_.Weighted()) {
      ASSERT_TRUE(Choose(*s_.directions[0], 1));
    }
    const int position = Bar().Position();
    const int range = Bar().Range();

    Click(*s_.clear);
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(Shown(s_.results), std::vector<bool>(s_.results.size(), false));
    // Ten columns are read whatever the grid's kind, so on ELECTRE this includes the header cell
    // of the row, which Clear empties too.
    EXPECT_EQ(Row(*s_.result_grid, 1, 0, 9), Texts(10, ""));
    if (s_.adjusted_grid != nullptr) {
      EXPECT_EQ(Row(*s_.adjusted_grid, 1, 0, 9), Texts(10, ""));
    }
    EXPECT_EQ(Row(*s_.matrix, 0, 0, n), (Texts{"", "  C 1", "  C 2"}));
    for (int i = 1; i <= m; ++i) {
      EXPECT_EQ(s_.matrix->Cell(0, i), "  A " + std::to_string(i));
      EXPECT_EQ(Row(*s_.matrix, i, 1, n), Texts(n, "")) << "row " << i;
    }
    EXPECT_EQ(s_.matrix->ColCount(), n + 1);
    EXPECT_EQ(s_.matrix->RowCount(), m + 1);
    EXPECT_EQ(s_.criteria->ItemIndex(), n - 1);
    EXPECT_EQ(s_.criteria->Text(), "2");
    EXPECT_EQ(s_.alternatives->ItemIndex(), m - 2);
    EXPECT_EQ(s_.alternatives->Text(), "10");
    EXPECT_TRUE(s_.calculate->Enabled());
    EXPECT_EQ(Bar().Position(), position);
    EXPECT_EQ(Bar().Range(), range);
    // Only two columns are in use; the other eight are read so that no old value can reappear when
    // the criterion count grows.
    EXPECT_EQ(Row(*s_.weights, 1, 0, 9), Texts(10, ""));
    EXPECT_EQ(Row(*s_.weights, 0, 0, n - 1), WeightHeaders(s_, n));
    if (s_.Weighted()) {
      // The first direction was switched to minus after the calculation and has to survive Clear,
      // which makes the expected text a minus and a plus.
      EXPECT_EQ(DirectionTexts(s_, n), "-+");
      EXPECT_EQ(DirectionsShown(s_, n + 1), (std::vector<bool>{true, true, false}));
      EXPECT_EQ(s_.user_source->Checked(), user);
      EXPECT_EQ(s_.weights->Visible(), user);
      EXPECT_EQ(s_.weights->Enabled(), user);
      // Under the user's source the emptied weights grid and its labels stay ready for typing.
      // Under entropy they go away until the next calculation has weights to show.
      EXPECT_EQ(Shown({s_.source_label, s_.source_label_below}), std::vector<bool>(2, user));
    } else {
      EXPECT_FALSE(s_.adjusted_box->Checked());
      EXPECT_FALSE(s_.adjusted->Enabled());
    }

    // Calculate stays enabled after Clear, so an empty matrix has to be caught by the check for
    // empty cells, and none of the hidden results may come back.
    Click(*s_.calculate);
    EXPECT_EQ(Take(), (Events{kBeep, kErrorOne}));
    EXPECT_EQ(Shown(s_.results), std::vector<bool>(s_.results.size(), false));
  }
}

TEST_P(WeightedScreen, CountChangesHideTheResultsAndEmptyTheWeights) {
  struct Case {
    const char* what;
    bool user;
    bool criteria;  // otherwise the alternative count changes
    int to;
  };
  // The problem has three criteria and four alternatives, so each target is one step below or
  // above the count it changes, for both weight sources.
  const Case cases[] = {
      {"fewer criteria, user weights", true, true, 2},
      {"more criteria, user weights", true, true, 4},
      {"fewer alternatives, user weights", true, false, 3},
      {"more alternatives, user weights", true, false, 5},
      {"fewer criteria, entropy weights", false, true, 2},
      {"more criteria, entropy weights", false, true, 4},
      {"fewer alternatives, entropy weights", false, false, 3},
      {"more alternatives, entropy weights", false, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Problem p = {"++-", kExample, c.user ? Texts{"0.5", "0.3", "0.2"} : Texts{}};
    ASSERT_TRUE(Enter(s_, p));
    Click(*s_.calculate);
    ASSERT_EQ(Take(), Events{});
    ASSERT_TRUE(s_.result_grid->Visible());
    ASSERT_TRUE(s_.ranking->Visible());
    ASSERT_TRUE(s_.weights->Visible());
    const int position = Bar().Position();
    // A view already at the top could not show the difference between a criterion change, which
    // leaves it alone, and an alternative change, which resets it.
    ASSERT_GT(position, 0);

    ASSERT_TRUE(c.criteria ? Choose(*s_.criteria, c.to - 1) : Choose(*s_.alternatives, c.to - 2));
    const int n = c.criteria ? c.to : p.n();
    const int m = c.criteria ? p.m() : c.to;
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(Shown(s_.results), std::vector<bool>(s_.results.size(), false));
    EXPECT_EQ(s_.matrix->ColCount(), n + 1);
    EXPECT_EQ(s_.matrix->RowCount(), m + 1);
    // One selector beyond the new count is included and expected to be hidden, so a selector left
    // over from a larger count is noticed.
    std::vector<bool> directions_shown(n + 1, true);
    directions_shown[n] = false;
    EXPECT_EQ(DirectionsShown(s_, n + 1), directions_shown);
    // The cells that fell outside are empty, those inside keep their values.
    for (int i = 1; i <= 5; ++i) {
      Texts expected;
      for (int j = 1; j <= 4; ++j) {
        // A cell keeps its value only if it lies inside both the old and the new size. The 5 by 4
        // area covers the largest sizes reached here. With two criteria column 3 must read empty
        // although it is no longer shown, and with five alternatives row 5 must start empty.
        const bool kept = i <= std::min(m, p.m()) && j <= std::min(n, p.n());
        expected.push_back(kept ? p.rows[i - 1][j - 1] : "");
      }
      EXPECT_EQ(Row(*s_.matrix, i, 1, 4), expected) << "row " << i;
      if (i <= m) {
        EXPECT_EQ(s_.matrix->Cell(0, i), "  A " + std::to_string(i));
      }
    }
    Texts headers = {""};
    for (int j = 1; j <= n; ++j) headers.push_back("  C " + std::to_string(j));
    EXPECT_EQ(Row(*s_.matrix, 0, 0, n), headers);

    StringGrid& weights = *s_.weights;
    EXPECT_EQ(weights.ColCount(), n);
    EXPECT_EQ(weights.Width(), n * 42 + 1);
    EXPECT_EQ(Row(weights, 0, 0, n - 1), WeightHeaders(s_, n));
    EXPECT_EQ(Row(weights, 1, 0, 9), Texts(10, ""));
    // Under entropy the grid hides again, because the weights of the old size no longer belong to
    // the problem.
    EXPECT_EQ(weights.Visible(), c.user);
    EXPECT_EQ(weights.Enabled(), c.user);
    EXPECT_EQ(weights.Top(), m * 27 + 196);
    EXPECT_EQ(Shown({s_.source_label, s_.source_label_below}), std::vector<bool>(2, c.user));
    if (c.user) {
      // The labels stay with the weights grid.
      EXPECT_EQ((Texts{s_.source_label->Caption(), s_.source_label_below->Caption()}),
                (Texts{"User Defined", "Weights"}));
      EXPECT_EQ(s_.source_label->Top(), m * 27 + 208);
      EXPECT_EQ(s_.source_label_below->Top(), m * 27 + 228);
    }
    // Only an alternative change returns the view to the top.
    EXPECT_EQ(Bar().Position(), c.criteria ? position : 0);
    Click(*s_.clear);
  }
}

struct SwitchingRow {
  ScreenId screen;
  bool entropy_source_goes_to_top;  // otherwise the view stays where it was
};

// Only the way back to entropy differs between the screens; switching to the user's weights moves
// the view to the top on all three.
const SwitchingRow kSwitching[] = {
    {ScreenId::Saw, true},
    {ScreenId::Topsis, false},
    {ScreenId::Electre, false},
};

TEST_P(WeightedScreen, SwitchingTheSourceHidesTheResultsAndOffersOrEmptiesTheWeights) {
  const SwitchingRow& row = RowOf(kSwitching, GetParam());
  const int n = 3;
  const int m = 4;
  StringGrid& weights = *s_.weights;
  ASSERT_TRUE(Enter(s_, {"++-", kExample, {}}));
  Click(*s_.calculate);
  ASSERT_EQ(Take(), Events{});
  ASSERT_TRUE(s_.result_grid->Visible());
  const Texts entropy_results = ResultsSeen(s_);
  const int position = Bar().Position();
  ASSERT_GT(position, 0);
  EXPECT_EQ(Row(weights, 1, 0, n - 1), kExampleEntropyWeights);

  // The entropy weights become editable starting values.
  Click(*s_.user_source);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Shown(s_.results), std::vector<bool>(s_.results.size(), false));
  EXPECT_EQ(Bar().Position(), 0);
  EXPECT_TRUE(weights.Visible());
  EXPECT_TRUE(weights.Enabled());
  // The three shown weights add up to exactly 1 (0.4733 + 0.4661 + 0.0606), so they pass the sum
  // check when Calculate treats them as the user's own.
  EXPECT_EQ(Row(weights, 1, 0, n - 1), kExampleEntropyWeights);
  EXPECT_EQ((Texts{s_.source_label->Caption(), s_.source_label_below->Caption()}),
            (Texts{"User Defined", "Weights"}));
  EXPECT_EQ(Shown({s_.source_label, s_.source_label_below}), (std::vector<bool>{true, true}));
  EXPECT_EQ(s_.source_label->Top(), m * 27 + 208);
  EXPECT_EQ(s_.source_label_below->Top(), m * 27 + 228);

  // The same weights, now the user's, give the same results.
  Click(*s_.calculate);
  EXPECT_EQ(Take(), Events{});
  // Identical texts are possible because the entropy run already works with the weights as shown.
  // SAW displays its scores unrounded, so a run with more precise weights would differ there.
  EXPECT_EQ(ResultsSeen(s_), entropy_results);
  // This position is the starting point for the two checks below, so the test stops if the second
  // calculation did not scroll as the first did.
  ASSERT_EQ(Bar().Position(), position);
  // A click on the source already selected changes nothing.
  Click(*s_.user_source);
  EXPECT_EQ(ResultsSeen(s_), entropy_results);
  EXPECT_EQ(Bar().Position(), position);

  // Back to entropy: every weight cell empties.
  Click(*s_.entropy_source);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Shown(s_.results), std::vector<bool>(s_.results.size(), false));
  EXPECT_EQ(Bar().Position(), row.entropy_source_goes_to_top ? 0 : position);
  // Reading ten cells instead of three makes sure that nothing is left behind the visible columns
  // either.
  EXPECT_EQ(Row(weights, 1, 0, 9), Texts(10, ""));
  EXPECT_EQ(Row(weights, 0, 0, n - 1), WeightHeaders(s_, n));
  EXPECT_FALSE(weights.Visible());
  EXPECT_FALSE(weights.Enabled());
  EXPECT_EQ(Shown({s_.source_label, s_.source_label_below}), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace quorvel::testing
