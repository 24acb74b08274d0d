/*
 * Drives the TOPSIS screen as a user would, typing into its grids and clicking its buttons, and
 * compares what it then shows. The fixture opens the screen, enters a matrix with user or entropy
 * weights, calculates, and takes snapshots of ratios, best alternative and ranking. Worked
 * examples pin the numbers. The check and fault tests calculate once successfully, spoil the
 * input, calculate again and expect the earlier snapshot to survive. The layout test ties widget
 * positions and the scroll range to the number of alternatives.
 */
#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// m = 4, n = 3, directions "+", "+", "-".
const Rows kExample = {{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}};
const Texts kExampleWeights = {"0.5", "0.3", "0.2"};

const DialogEvent kWeightSumBox =
    DialogEvent::Box("Error 4", "The sum of User Defined Weights is not equal to 1");

// What the user sees of the results.
struct Results {
  Texts ratios;
  std::string best;
  std::string ranking;
  friend bool operator==(const Results&, const Results&) = default;
};

// GoogleTest prints a failed comparison through this. A tie of two alternatives reads {0.5 0.5 |
// Best Alternative Is A1 | A1 > A2}.
std::ostream& operator<<(std::ostream& out, const Results& r) {
  out << "{";
  for (const std::string& ratio : r.ratios) out << ratio << " ";
  return out << "| " << r.best << " | " << r.ranking << "}";
}

class TopsisScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    // A fatal assertion returns just from the function it stands in. The wrapper makes SetUp stop
    // as well, instead of opening the form after a failed base set-up.
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    s_ = PartsOf(ScreenId::Topsis);
    ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  }

  // Fill takes the column before the row, while Row takes the row first and then the first and
  // last column.
  static void FillMatrix(const Rows& rows) { Fill(*TOPSIS->StringGrid1, 1, 1, rows); }
  static void Weigh(const Texts& weights) { Fill(*TOPSIS->StringGrid2, 0, 1, {weights}); }

  static void UseUserWeights() { Click(*TOPSIS->RadioButton2); }
  static void Calculate() { Click(*TOPSIS->Button2); }

  // The worked example typed in; user weights when given, entropy otherwise.
  void EnterExample(const Texts& user_weights) {
    // Comes first, since the directions and cells below need three criteria and four alternatives.
    // These assertions leave just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Size(s_, 3, 4));
    ASSERT_TRUE(Senses(s_, "++-"));
    if (!user_weights.empty()) {
      // The source is switched before typing because entropy weights are read-only.
      UseUserWeights();
      Weigh(user_weights);
    }
    FillMatrix(kExample);
  }

  static std::vector<bool> ResultsShown() {
    return Shown({TOPSIS->StringGrid3, TOPSIS->Label3, TOPSIS->Label8, TOPSIS->Label4,
                  TOPSIS->Label9, TOPSIS->Label7});
  }
  // The 6 matches the list in ResultsShown; a widget added there without raising it makes the
  // vectors differ in length and the comparison fail.
  static std::vector<bool> All(bool shown) { return std::vector<bool>(6, shown); }
  static Results Seen() {
    // The count comes from the result grid itself, so a snapshot covers the columns on screen
    // whatever size a test chose.
    const int m = TOPSIS->StringGrid3->ColCount();
    return {Row(*TOPSIS->StringGrid3, 1, 0, m - 1), TOPSIS->Label4->Caption(),
            TOPSIS->Label7->Caption()};
  }
  static ScrollBar& Bar() { return TOPSIS->VertScrollBar(); }
  // Where the view ends when it is asked to go to top: the bar stops short
  // of the range less what the window shows.
  static int Clamped(int top) {
    // With a range of 490 and 300 visible, asking for 440 gives 190. The outer max gives 0 when
    // the window shows more than the whole range.
    return std::max(0, std::min(top, Bar().Range() - Bar().VisibleHeight()));
  }

  ScreenParts s_{};
};

// ---------------------------------------------------------------------------
// Worked examples

struct Example {
  const char* name;
  // n criteria and m alternatives, the order in which Size takes them; rows holds m rows of n
  // cells.
  int n, m;
  Rows rows;
  // One character per criterion: + where larger is better, - where smaller is.
  std::string senses;
  Texts user_weights;  // empty: entropy weights
  Texts shown_weights;
  Texts ratios;
  const char* best;
  const char* ranking;
};

// Names the case in failure messages; without it GoogleTest falls back to dumping the bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const Example& e) {
  return out << e.name;
}

class TopsisWorkedExample : public TopsisScreenTest,
                            public ::testing::WithParamInterface<Example> {};

TEST_P(TopsisWorkedExample, ShowsRatiosBestAlternativeAndRanking) {
  const Example& e = GetParam();
  ASSERT_TRUE(Size(s_, e.n, e.m));
  ASSERT_TRUE(Senses(s_, e.senses));
  if (!e.user_weights.empty()) {
    UseUserWeights();
    Weigh(e.user_weights);
  }
  FillMatrix(e.rows);
  Calculate();

  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Row(*TOPSIS->StringGrid2, 1, 0, e.n - 1), e.shown_weights);
  const bool user = !e.user_weights.empty();
  EXPECT_EQ(TOPSIS->Label5->Caption(), user ? "User Defined" : "using Entropy");
  EXPECT_EQ(TOPSIS->Label6->Caption(), user ? "Weights" : "method");
  EXPECT_EQ(Shown({TOPSIS->StringGrid2, TOPSIS->Label5, TOPSIS->Label6}),
            std::vector<bool>(3, true));
  EXPECT_EQ(TOPSIS->StringGrid2->Enabled(), user) << "entropy weights are read-only";

  EXPECT_EQ(ResultsShown(), All(true));
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ(Seen(), (Results{e.ratios, e.best, e.ranking}));
  Texts headers;
  // Headers are padded and spaced, "   A 1", unlike the A1 used in the best and ranking lines.
  for (int i = 1; i <= e.m; ++i) headers.push_back("   A " + std::to_string(i));
  EXPECT_EQ(Row(*TOPSIS->StringGrid3, 0, 0, e.m - 1), headers);
  EXPECT_EQ(TOPSIS->StringGrid3->ColCount(), e.m);
  EXPECT_EQ(TOPSIS->Label3->Caption(), "Result");
  EXPECT_EQ(TOPSIS->Label8->Caption(), "(Similarity Ratio)");
  EXPECT_EQ(TOPSIS->Label9->Caption(), "The ranking of alternative:");
}

// A3 in the first example: scaled by column length and weighted, it is about (0.2967, 0.1228,
// 0.0968). The best point is (0.2967, 0.1841, 0.0968), the worst (0.1978, 0.1228, 0.1089). A3 lies
// 0.06138 from the best and 0.09965 from the worst, and 0.09965 / 0.16103 is 0.6188. With one
// criterion, the two alternatives are the best and worst points themselves, hence 1 and 0. The tie
// has mirrored rows, equally far from both points.
INSTANTIATE_TEST_SUITE_P(Topsis, TopsisWorkedExample,
                         ::testing::Values(Example{"user weights",
                                                   3,
                                                   4,
                                                   kExample,
                                                   "++-",
                                                   kExampleWeights,
                                                   kExampleWeights,
                                                   {"0.5096", "0.5715", "0.6188", "0.1817"},
                                                   "Best Alternative Is A3",
                                                   "A3 > A2 > A1 > A4"},
                                           Example{"entropy weights",
                                                   3,
                                                   4,
                                                   kExample,
                                                   "++-",
                                                   {},
                                                   {"0.4733", "0.4661", "0.0606"},
                                                   {"0.6161", "0.4976", "0.4956", "0.2204"},
                                                   "Best Alternative Is A1",
                                                   "A1 > A2 > A3 > A4"},
                                           Example{"one benefit criterion",
                                                   1,
                                                   2,
                                                   {{"3"}, {"5"}},
                                                   "+",
                                                   {"1"},
                                                   {"1"},
                                                   {"0", "1"},
                                                   "Best Alternative Is A2",
                                                   "A2 > A1"},
                                           Example{"one cost criterion",
                                                   1,
                                                   2,
                                                   {{"3"}, {"5"}},
                                                   "-",
                                                   {"1"},
                                                   {"1"},
                                                   {"1", "0"},
                                                   "Best Alternative Is A1",
                                                   "A1 > A2"},
                                           Example{"one criterion, entropy weight",
                                                   1,
                                                   2,
                                                   {{"3"}, {"5"}},
                                                   "+",
                                                   {},
                                                   {"1"},
                                                   {"0", "1"},
                                                   "Best Alternative Is A2",
                                                   "A2 > A1"},
                                           Example{"tie goes to the first",
                                                   2,
                                                   2,
                                                   {{"1", "2"}, {"2", "1"}},
                                                   "++",
                                                   {"0.5", "0.5"},
                                                   {"0.5", "0.5"},
                                                   {"0.5", "0.5"},
                                                   "Best Alternative Is A1",
                                                   "A1 > A2"}),
                         [](const ::testing::TestParamInfo<Example>& info) {
                           // GoogleTest wants letters, digits and underscores in these names. The
                           // comma and the space each become an underscore, so "one criterion,
                           // entropy weight" turns into one_criterion__entropy_weight. Names must
                           // still differ after that.
                           std::string name = info.param.name;
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); },
                               '_');
                           return name;
                         });

// ---------------------------------------------------------------------------
// Checks and faults

TEST_F(TopsisScreenTest, EmptyMatrixCellsGiveOneErrorOneAndKeepEarlierResults) {
  ASSERT_NO_FATAL_FAILURE(EnterExample(kExampleWeights));
  Calculate();
  const Results before = Seen();
  const int position = Bar().Position();
  Take();
  // Two cells are emptied, yet one box is expected: the check reports once rather than per cell.
  Retype(*TOPSIS->StringGrid1, 2, 1, "");
  Retype(*TOPSIS->StringGrid1, 1, 3, "");
  Calculate();
  EXPECT_EQ(Take(), (Events{kBeep, Box("Error 1", "Please fill in all of cells")}));
  EXPECT_EQ(ResultsShown(), All(true));
  EXPECT_EQ(Seen(), before);
  EXPECT_EQ(Bar().Position(), position);
}

// Refused weights must leave the old results, accepted ones must replace them. The sum has some
// slack: three times 0.333 gives 0.999 and passes, three times 0.33 gives 0.99 and does not.
TEST_F(TopsisScreenTest, UserWeightChecksStopBeforeTheEvaluation) {
  struct Case {
    Texts weights;
    Events events;  // empty: the weights pass
  };
  const Case cases[] = {
      {{"", "0.3", ""}, {kBeep, Box("Error 3", "Please fill in all of weights")}},
      {{"0.33", "0.33", "0.33"}, {kBeep, kWeightSumBox}},
      {{"1.2", "0", "0"}, {kBeep, kWeightSumBox}},
      {{"0.333", "0.333", "0.333"}, {}},
      {{"1", "0", "0"}, {}},
  };
  ASSERT_NO_FATAL_FAILURE(EnterExample(kExampleWeights));
  for (const Case& c : cases) {
    const std::string what = c.weights[0] + " " + c.weights[1] + " " + c.weights[2];
    Calculate();  // the example's results on screen, the view at their end
    const Results before = Seen();
    const int position = Bar().Position();
    // Without scrolling there would be little to prove below: a view at 0 could not show a jump to
    // the top.
    ASSERT_GT(position, 0);
    Take();
    Weigh(c.weights);
    Calculate();
    EXPECT_EQ(Take(), c.events) << what;
    EXPECT_EQ(ResultsShown(), All(true)) << what;
    // Results equal the earlier ones exactly when the case expects a box. This needs accepted
    // weights that give other ratios than the example's.
    EXPECT_EQ(Seen() == before, !c.events.empty()) << what;
    // Holds for both outcomes: a refusal does not scroll, and an accepted calculation ends at the
    // same place since the count is still four.
    EXPECT_EQ(Bar().Position(), position) << what;
    // Puts good weights back for the calculation that opens the next round.
    Weigh(kExampleWeights);
  }
}

// A second calculation that fails by arithmetic or by unreadable text, after a good one with two
// alternatives and two criteria.
struct Fault {
  const char* name;
  bool user;
  Rows rows;      // typed over the earlier, good matrix
  Texts weights;  // typed over the good weights, if any
  // The text handed to Report, which is expected without the beep that goes with the numbered
  // error boxes.
  std::string report;
  Texts weights_shown;  // the weights row after the fault, if it changed
};

std::ostream& operator<<(std::ostream& out, const Fault& f) {
  return out << f.name;
}

class TopsisFault : public TopsisScreenTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(TopsisFault, EndsInTheErrorReportAndKeepsEarlierResults) {
  const Fault& f = GetParam();
  ASSERT_TRUE(Size(s_, 2, 2));
  if (f.user) {
    UseUserWeights();
    Weigh({"0.5", "0.5"});
  }
  FillMatrix({{"1", "2"}, {"3", "1"}});
  Calculate();
  // The first calculation has to succeed, or there would be no earlier results to keep.
  ASSERT_EQ(Take(), Events{});
  const Results before = Seen();
  const Texts weights_before = Row(*TOPSIS->StringGrid2, 1, 0, 1);

  FillMatrix(f.rows);
  // Cases with entropy weights leave this list empty, so nothing is typed into their read-only
  // grid.
  Weigh(f.weights);
  Calculate();
  EXPECT_EQ(Take(), Events{Report(f.report)});
  EXPECT_EQ(ResultsShown(), All(true));
  EXPECT_EQ(Seen(), before);
  EXPECT_EQ(Row(*TOPSIS->StringGrid2, 1, 0, 1),
            f.weights_shown.empty() ? weights_before : f.weights_shown);
}

// Identical rows make the best and worst points coincide, so the ratio is 0 / 0, an invalid
// operation. A column of zeros has length and sum 0, so scaling it is 0 / 0 as well. A single zero
// under entropy weights reaches the logarithm of a zero share and is reported as a division by
// zero. Unreadable numbers are quoted in the report.
INSTANTIATE_TEST_SUITE_P(
    Topsis, TopsisFault,
    ::testing::Values(Fault{"identical_rows_user",
                            true,
                            {{"1", "2"}, {"1", "2"}},
                            {},
                            "Invalid floating point operation.",
                            {}},
                      // The entropy weights are written before the evaluation fails.
                      Fault{"identical_rows_entropy",
                            false,
                            {{"1", "2"}, {"1", "2"}},
                            {},
                            "Invalid floating point operation.",
                            {"0.5", "0.5"}},
                      Fault{"zero_column_user",
                            true,
                            {{"0", "2"}, {"0", "1"}},
                            {},
                            "Invalid floating point operation.",
                            {}},
                      Fault{"zero_column_entropy",
                            false,
                            {{"0", "2"}, {"0", "1"}},
                            {},
                            "Invalid floating point operation.",
                            {}},
                      Fault{"zero_entry_entropy",
                            false,
                            {{"0", "2"}, {"1", "1"}},
                            {},
                            "Floating point division by zero.",
                            {}},
                      Fault{"two_points_in_matrix",
                            false,
                            {{"1.2.3", "2"}, {"3", "1"}},
                            {},
                            "'1.2.3' is not a valid floating point value.",
                            {}},
                      Fault{"lone_point_in_matrix",
                            true,
                            {{"1", "2"}, {"3", "."}},
                            {},
                            "'.' is not a valid floating point value.",
                            {}},
                      Fault{"two_points_in_weights",
                            true,
                            {{"1", "2"}, {"3", "1"}},
                            {"1.2.3", "0.5"},
                            "'1.2.3' is not a valid floating point value.",
                            {"1.2.3", "0.5"}}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Layout

TEST_F(TopsisScreenTest, ResultsMoveWithTheAlternativeCountAndTheViewEndsAtThem) {
  struct Case {
    int m;
    int grid_width, grid_top, label3_top, label8_top, label4_top, label9_top, label7_top, range;
  };
  // An alternative adds 27 pixels above the results and 42 to the width of the result grid. Eight
  // more move the grid from 313 to 529, 8 * 27 = 216 lower, and widen it from 2 * 42 + 1 = 85 to
  // 10 * 42 + 1 = 421. The range ends 50 below the top of the ranking line in both cases.
  for (const Case& c : {Case{2, 85, 313, 325, 350, 390, 420, 440, 490},
                        Case{10, 421, 529, 541, 566, 606, 636, 656, 706}}) {
    ASSERT_TRUE(Size(s_, 2, c.m));
    Click(*TOPSIS->Button3);
    Rows rows;
    // The second column runs 2, 3, 1, 2 and so on. Neither column is constant or holds a zero, so
    // the calculation meets none of the faults above.
    for (int i = 1; i <= c.m; ++i) rows.push_back({std::to_string(i), std::to_string(i % 3 + 1)});
    FillMatrix(rows);
    Calculate();
    ASSERT_EQ(Take(), Events{}) << c.m;
    EXPECT_EQ(TOPSIS->StringGrid3->Width(), c.grid_width);
    EXPECT_EQ(TOPSIS->StringGrid3->Height(), 57);
    EXPECT_EQ(
        (std::vector<int>{TOPSIS->StringGrid3->Top(), TOPSIS->Label3->Top(), TOPSIS->Label8->Top(),
                          TOPSIS->Label4->Top(), TOPSIS->Label9->Top(), TOPSIS->Label7->Top()}),
        (std::vector<int>{c.grid_top, c.label3_top, c.label8_top, c.label4_top, c.label9_top,
                          c.label7_top}))
        << c.m;
    EXPECT_EQ(Bar().Range(), c.range);
    EXPECT_EQ(Bar().Position(), Clamped(c.label7_top));
    // Rules out a window tall enough to show everything, where the line above would compare 0 with
    // 0.
    EXPECT_GT(Bar().Position(), 0);
    EXPECT_GE(TOPSIS->Image2->Height(), Bar().Range()) << "the backdrop reaches the results";
    EXPECT_EQ(TOPSIS->Label5->Top(), c.m * 27 + 208);
    EXPECT_EQ(TOPSIS->Label6->Top(), c.m * 27 + 228);
    EXPECT_EQ(TOPSIS->StringGrid2->Top(), c.m * 27 + 196);

    // Every alternative once in the ranking line.
    std::set<std::string> ranked;
    std::istringstream line(TOPSIS->Label7->Caption());
    std::string entry;
    int entries = 0;
    // "A3 > A1 > A2" yields the words A3, A1 and A2. The count and the set size must both be m: a
    // repeated name shrinks the set, a missing one lowers the count.
    while (line >> entry) {
      if (entry == ">") continue;
      ranked.insert(entry);
      ++entries;
    }
    EXPECT_EQ(entries, c.m);
    EXPECT_EQ(static_cast<int>(ranked.size()), c.m);
    const std::string first =
        TOPSIS->Label7->Caption().substr(0, TOPSIS->Label7->Caption().find(' '));
    EXPECT_EQ(TOPSIS->Label4->Caption(), "Best Alternative Is " + first);
  }
}

}  // namespace
}  // namespace quorvel::testing
