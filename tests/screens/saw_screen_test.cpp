/*
 * Drives the SAW window through clicks, selector picks and filled cells, then checks the grids,
 * labels, scroll view and recorded dialogs that come back. The fixture creates and opens the
 * window before a test body runs; its helpers fill the matrix and the weights and read the results
 * back from the controls. Counts are picked before weights are filled in, because a count change
 * empties the weights. SAW is one window for the whole test, so a loop over cases carries screen
 * state from one case into the next, and a case has to set whatever it depends on.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/numbers/format.h"
#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// These captions and texts are expected values, so their spelling has to match the boxes the
// screen raises. The beep is a separate event and is listed before the box where one is expected.
const DialogEvent kErrorOne = DialogEvent::Box("Error 1", "Please fill in all of cells");
const DialogEvent kErrorTwo =
    DialogEvent::Box("Error 2", "Devision By Zero While Calculating Weights");
const DialogEvent kErrorThree =
    DialogEvent::Box("Error 3", "Please fill in all of Specific Weights");
const DialogEvent kErrorFour =
    DialogEvent::Box("Error 4", "The sum of User Defined Weights is not equal to 1");

// With m = 2 this column has a normalised entropy of exactly 1, so the total
// of the diversifications is 0.
const char* const kEntropyOfOne = "1.0043754278437771";

// What the results show, in the order a user reads them.
struct Results {
  // Read() fills this struct by position, and neighbouring members share a type. Swapping two of
  // them here without swapping them there still compiles but mislabels the values.
  bool grid, result, best, heading, ranking;
  Texts headers, scores;
  std::string best_line, ranking_line;
  int grid_top, result_top, best_top, heading_top, ranking_top;
  // The defaulted comparison covers captions, cell texts and tops as well as visibility, so a
  // single moved label makes two snapshots differ.
  friend bool operator==(const Results&, const Results&) = default;
};

class SawScreen : public ScreenTest {
 protected:
  void SetUp() override {
    // A fatal assertion returns only from the function it stands in. The macro makes this SetUp
    // stop too, so PartsOf does not go on to read windows that were not created.
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    s_ = PartsOf(ScreenId::Saw);
    ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  }

  // Row 0 and column 0 of the matrix hold the C and A headers, so the values start at 1, 1. The
  // weights grid has a header row but no header column, so its values start at column 0.
  static void FillMatrix(const Rows& rows) { Fill(*SAW->StringGrid1, 1, 1, rows); }
  static void Weigh(const Texts& weights) { Fill(*SAW->StringGrid2, 0, 1, {weights}); }
  static std::vector<bool> ShownResults() {
    return Shown({SAW->StringGrid3, SAW->Label3, SAW->Label4, SAW->Label8, SAW->Label7});
  }
  static Results Read() {
    const StringGrid& grid = *SAW->StringGrid3;
    return {grid.Visible(),
            SAW->Label3->Visible(),
            SAW->Label4->Visible(),
            SAW->Label8->Visible(),
            SAW->Label7->Visible(),
            Row(grid, 0, 0, grid.ColCount() - 1),
            Row(grid, 1, 0, grid.ColCount() - 1),
            SAW->Label4->Caption(),
            SAW->Label7->Caption(),
            grid.Top(),
            SAW->Label3->Top(),
            SAW->Label4->Top(),
            SAW->Label8->Top(),
            SAW->Label7->Top()};
  }
  // The scores as the user reads them.
  static std::vector<double> Scores() {
    // Scores are parsed from the cell texts, so rounding in the display would show up in the
    // comparison. The grid has no header column: index 0 is A1.
    std::vector<double> scores;
    for (const std::string& text : Row(*SAW->StringGrid3, 1, 0, SAW->StringGrid3->ColCount() - 1)) {
      scores.push_back(StrToFloat(text));
    }
    return scores;
  }
  // A problem of m alternatives whose results reach the bottom of the screen.
  void CalculateTall(int m) {
    ASSERT_TRUE(Size(s_, 2, m));
    Rows rows;
    // For m = 4 the rows are (1, 2), (2, 3), (3, 1) and (4, 2). No cell is 0, so neither a ratio
    // nor an entropy share can fail here.
    for (int i = 1; i <= m; ++i) rows.push_back({std::to_string(i), std::to_string(i % 3 + 1)});
    FillMatrix(rows);
    Click(*SAW->Button2);
    // Take() also empties the record, so the events of this calculation do not leak into the
    // caller's next check.
    ASSERT_EQ(Take(), Events{});
  }

  ScreenParts s_{};
};

TEST_F(SawScreen, CountsSizeTheGridsAndShowTheirDirectionSelectors) {
  ASSERT_TRUE(Size(s_, 3, 4));
  EXPECT_EQ(SAW->StringGrid1->ColCount(), 4);
  EXPECT_EQ(SAW->StringGrid1->RowCount(), 5);
  EXPECT_EQ(SAW->StringGrid1->Width(), 3 * 42 + 42);
  EXPECT_EQ(SAW->StringGrid1->Height(), 4 * 27 + 27);
  EXPECT_EQ(Row(*SAW->StringGrid1, 0, 1, 3), (Texts{"  C 1", "  C 2", "  C 3"}));
  EXPECT_EQ(SAW->StringGrid1->Cell(0, 4), "  A 4");
  EXPECT_TRUE(SAW->StringGrid1->Enabled());
  EXPECT_TRUE(SAW->Button2->Enabled());
  EXPECT_EQ(SAW->StringGrid2->ColCount(), 3);
  EXPECT_EQ(SAW->StringGrid2->Width(), 3 * 42 + 1);
  // The weights grid hangs below the matrix and moves down 27 pixels per alternative: 4 * 27 + 196
  // = 304.
  EXPECT_EQ(SAW->StringGrid2->Top(), 4 * 27 + 196);
  EXPECT_EQ(Row(*SAW->StringGrid2, 0, 0, 2), (Texts{"  W 1", "  W 2", "  W 3"}));
  // Entropy is the source at start: the weights grid waits for a calculation.
  EXPECT_FALSE(SAW->StringGrid2->Visible());
  std::vector<bool> shown;
  for (ComboBox* direction : s_.directions) shown.push_back(direction->Visible());
  EXPECT_EQ(shown,
            (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
}

TEST_F(SawScreen, WorkedExamplesScoreAndRankTheAlternatives) {
  struct Case {
    const char* what;
    std::string senses;
    Rows rows;
    Texts weights;  // empty: the entropy method weighs
    std::vector<double> scores;
    int best;
    const char* ranking;
  };
  // In the mixed case A1 scores 0.5 * 2/4 + 0.5 * 2/4 = 0.5 and A2 scores 1. With cost criteria
  // only, the expected 0.5 and 0 equal 1 - 2/4 and 1 - 4/4, where the min / x ratio of the mixed
  // case would give 1 and 0.5. Ties depend on how the sort exchanges entries: for 5, 5, 7 swapping
  // the first and third gives A3, A2, A1, while four equal scores keep their order.
  const Case cases[] = {
      {"mixed directions", "+-", {{"2", "4"}, {"4", "2"}}, {"0.5", "0.5"}, {0.5, 1}, 2, "A2 > A1"},
      {"a single cost criterion", "-", {{"2"}, {"4"}}, {"1"}, {0.5, 0}, 1, "A1 > A2"},
      {"entropy weights",
       "+-",
       {{"3", "200"}, {"5", "100"}, {"4", "150"}},
       {},
       {0.6 * 0.3583 + 0.5 * 0.6417, 1, 0.8 * 0.3583 + (100.0 / 150.0) * 0.6417},
       2,
       "A2 > A3 > A1"},
      {"a tie at the top, the first wins",
       "+",
       {{"0.7"}, {"0.5"}, {"0.7"}},
       {"1"},
       {1, 0.5 / 0.7, 1},
       1,
       "A1 > A3 > A2"},
      {"a tie below the top, a pass reverses it",
       "+",
       {{"5"}, {"5"}, {"7"}},
       {"1"},
       {5.0 / 7, 5.0 / 7, 1},
       3,
       "A3 > A2 > A1"},
      {"all equal", "+", {{"3"}, {"3"}, {"3"}, {"3"}}, {"1"}, {1, 1, 1, 1}, 1, "A1 > A2 > A3 > A4"},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.senses.size());
    const int m = static_cast<int>(c.rows.size());
    // The source is chosen first because going back to entropy empties the weights, and the counts
    // follow because they empty them too. Weights filled in before either step would be lost.
    Click(c.weights.empty() ? *SAW->RadioButton1 : *SAW->RadioButton2);
    ASSERT_TRUE(Size(s_, n, m));
    ASSERT_TRUE(Senses(s_, c.senses));
    FillMatrix(c.rows);
    Weigh(c.weights);
    Click(*SAW->Button2);
    EXPECT_EQ(Take(), Events{}) << c.what;

    EXPECT_EQ(ShownResults(), std::vector<bool>(5, true)) << c.what;
    EXPECT_EQ(SAW->StringGrid3->ColCount(), m) << c.what;
    EXPECT_EQ(SAW->StringGrid3->Width(), m * 42 + 1) << c.what;
    Texts headers;
    for (int i = 1; i <= m; ++i) headers.push_back("   A " + std::to_string(i));
    EXPECT_EQ(Row(*SAW->StringGrid3, 0, 0, m - 1), headers) << c.what;
    const std::vector<double> scores = Scores();
    ASSERT_EQ(scores.size(), c.scores.size()) << c.what;
    for (std::size_t i = 0; i < scores.size(); ++i) {
      // The expected entropy scores multiply by the four-decimal weights 0.3583 and 0.6417. A
      // tolerance of 1e-12 therefore also demands that the calculation uses the rounded weights,
      // not the full-precision ones.
      EXPECT_NEAR(scores[i], c.scores[i], 1e-12) << c.what << ", A" << i + 1;
    }
    EXPECT_EQ(SAW->Label4->Caption(), "Best Alternative Is A" + std::to_string(c.best)) << c.what;
    EXPECT_EQ(SAW->Label7->Caption(), c.ranking) << c.what;
  }
}

TEST_F(SawScreen, EntropyWeightsAreShownReadOnlyBesideTheirSource) {
  ASSERT_TRUE(Size(s_, 2, 3));
  ASSERT_TRUE(Senses(s_, "+-"));
  FillMatrix({{"3", "200"}, {"5", "100"}, {"4", "150"}});
  Click(*SAW->Button2);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Row(*SAW->StringGrid2, 1, 0, 1), (Texts{"0.3583", "0.6417"}));
  EXPECT_TRUE(SAW->StringGrid2->Visible());
  EXPECT_FALSE(SAW->StringGrid2->Enabled());
  EXPECT_EQ(SAW->StringGrid2->Top(), 3 * 27 + 196);
  EXPECT_EQ(SAW->Label5->Caption(), "using Entropy");
  EXPECT_EQ(SAW->Label6->Caption(), "method");
  EXPECT_EQ(Shown({SAW->Label5, SAW->Label6}), (std::vector<bool>{true, true}));
  EXPECT_EQ(SAW->Label5->Top(), 3 * 27 + 208);
  EXPECT_EQ(SAW->Label6->Top(), 3 * 27 + 228);
}

// 1/3 is expected with 15 digits, unlike the entropy weights, which are shown with four decimals.
TEST_F(SawScreen, ScoresAreShownUnrounded) {
  Click(*SAW->RadioButton2);
  ASSERT_TRUE(Size(s_, 1, 2));
  FillMatrix({{"1"}, {"3"}});
  Weigh({"1"});
  Click(*SAW->Button2);
  EXPECT_EQ(Row(*SAW->StringGrid3, 1, 0, 1), (Texts{"0.333333333333333", "1"}));
}

TEST_F(SawScreen, ResultsMoveWithTheAlternativeCountAndTheViewEndsAtThem) {
  struct Case {
    int m;
    int grid, result, best, heading, ranking, range;
  };
  // Each top is 27 * m plus a fixed offset: the grid is at 2 * 27 + 259 = 313 and 10 * 27 + 259 =
  // 529. The range ends 50 pixels below the top of the ranking line. The tops are read while the
  // view is scrolled, so Top() must not depend on the scroll position.
  for (const Case& c :
       {Case{2, 313, 345, 390, 420, 440, 490}, Case{10, 529, 561, 606, 636, 656, 706}}) {
    ASSERT_NO_FATAL_FAILURE(CalculateTall(c.m));
    EXPECT_EQ(SAW->StringGrid3->Top(), c.grid) << c.m;
    EXPECT_EQ(SAW->Label3->Top(), c.result) << c.m;
    EXPECT_EQ(SAW->Label4->Top(), c.best) << c.m;
    EXPECT_EQ(SAW->Label8->Top(), c.heading) << c.m;
    EXPECT_EQ(SAW->Label7->Top(), c.ranking) << c.m;
    EXPECT_EQ(SAW->StringGrid2->Top(), c.m * 27 + 196) << c.m;
    EXPECT_EQ(SAW->Label5->Top(), c.m * 27 + 208) << c.m;
    EXPECT_EQ(SAW->Label6->Top(), c.m * 27 + 228) << c.m;
    const ScrollBar& bar = SAW->VertScrollBar();
    EXPECT_EQ(bar.Range(), c.range) << c.m;
    // The view aims for the ranking line but cannot pass the range less the visible height, so the
    // smaller of the two is expected.
    EXPECT_EQ(bar.Position(), std::min(c.ranking, c.range - bar.VisibleHeight())) << c.m;
    EXPECT_GT(bar.Position(), 0) << c.m;
  }
}

TEST_F(SawScreen, FailedCalculateReportsAndLeavesTheEarlierResults) {
  struct Case {
    const char* what;
    int m;
    bool user;
    std::string senses;
    Rows good, bad;
    Texts good_weights, bad_weights;
    Events events;
  };
  const Rows k2x2 = {{"1", "2"}, {"3", "4"}};
  const Texts kHalves = {"0.5", "0.5"};
  // A quotient of 0 by 0 is reported as an invalid operation: a cost column with minimum 0 does
  // that at its 0 cell, and a benefit column of zeros does it when divided by its maximum of 0.
  // The error boxes for empty cells and for weights come after a beep; the entropy total of 0
  // comes without one. Two empty cells still give a single box.
  const Case cases[] = {
      {"two empty matrix cells",
       2,
       false,
       "++",
       k2x2,
       {{"", "2"}, {"3", ""}},
       {},
       {},
       {kBeep, kErrorOne}},
      {"an entropy total of 0",
       2,
       false,
       "+",
       {{"1"}, {"2"}},
       {{"1"}, {kEntropyOfOne}},
       {},
       {},
       {kErrorTwo}},
      {"two empty weights", 2, true, "++", k2x2, k2x2, kHalves, {"", ""}, {kBeep, kErrorThree}},
      {"weights summing to 1.01",
       2,
       true,
       "++",
       k2x2,
       k2x2,
       kHalves,
       {"0.5", "0.51"},
       {kBeep, kErrorFour}},
      {"two points in a matrix cell",
       2,
       false,
       "++",
       k2x2,
       {{"1", "2"}, {"1.2.3", "4"}},
       {},
       {},
       {Report("'1.2.3' is not a valid floating point value.")}},
      {"a lone point as a weight",
       2,
       true,
       "++",
       k2x2,
       k2x2,
       kHalves,
       {".", "1"},
       {Report("'.' is not a valid floating point value.")}},
      {"a cost column holding 0",
       2,
       true,
       "+-",
       k2x2,
       {{"1", "0"}, {"3", "4"}},
       kHalves,
       kHalves,
       {Report("Invalid floating point operation.")}},
      {"only cost criteria, one 0",
       3,
       true,
       "--",
       {{"1", "2"}, {"3", "4"}, {"5", "6"}},
       {{"1", "2"}, {"3", "4"}, {"5", "0"}},
       kHalves,
       kHalves,
       {Report("Invalid floating point operation.")}},
      {"a benefit column of zeros",
       2,
       true,
       "++",
       k2x2,
       {{"0", "2"}, {"0", "4"}},
       kHalves,
       kHalves,
       {Report("Invalid floating point operation.")}},
      {"entropy weights of a 0 cell",
       2,
       false,
       "++",
       k2x2,
       {{"1", "0"}, {"3", "4"}},
       {},
       {},
       {Report("Floating point division by zero.")}},
      {"entropy weights of a column of zeros",
       2,
       false,
       "++",
       k2x2,
       {{"0", "2"}, {"0", "4"}},
       {},
       {},
       {Report("Invalid floating point operation.")}},
  };
  for (const Case& c : cases) {
    Click(c.user ? *SAW->RadioButton2 : *SAW->RadioButton1);
    ASSERT_TRUE(Size(s_, static_cast<int>(c.senses.size()), c.m));
    ASSERT_TRUE(Senses(s_, c.senses));
    // The good values overwrite all cells in use, which still hold the bad input of the case
    // before when the size is unchanged.
    FillMatrix(c.good);
    Weigh(c.good_weights);
    Click(*SAW->Button2);
    ASSERT_EQ(Take(), Events{}) << c.what;
    const Results before = Read();
    // Without visible results at this point, the later comparison could pass on a screen that
    // never showed any.
    ASSERT_EQ(ShownResults(), std::vector<bool>(5, true)) << c.what;

    FillMatrix(c.bad);
    Weigh(c.bad_weights);
    Click(*SAW->Button2);
    EXPECT_EQ(Take(), c.events) << c.what;
    // Read() leaves out the scroll position on purpose of scope: after an entropy total of 0 the
    // view goes to the top although the results stay.
    EXPECT_EQ(Read(), before) << c.what;
  }
}

}  // namespace
}  // namespace quorvel::testing
