/*
 * Works the ELECTRE screen as a user does, by choosing sizes and directions, typing a matrix and
 * weights and pressing Button2, then checks the dominance grid, the list of outranking pairs, the
 * layout and the scroll position. Expected results are either written out by hand or computed by
 * the methods library from the same input. The tests share the global ELECTRE screen and the set
 * of its parts that the fixture keeps in s_. A calculation leaves its dialogs and reports as
 * events, which a test collects with Take() before it reads the screen. Tests that run several
 * cases on one screen press Button3 after each.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "methods/electre.h"
#include "methods/entropy.h"
#include "platform/numbers/format.h"
#include "screens/screen_fixture.h"
#include "screens/screen_look.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// A1 = (8, 6), A2 = (6, 8), A3 = (4, 4).
const Rows kThree = {{"8", "6"}, {"6", "8"}, {"4", "4"}};

// m = 5, n = 2: with weights 0.5 / 0.5 and both criteria "+" the methods
// library lists seven outranking pairs, with criterion 1 a cost five.
const Rows kFive = {{"9", "6"}, {"9", "4"}, {"2", "1"}, {"1", "5"}, {"2", "3"}};

// m = 2, n = 3, weights 0.7 / 0.2 / 0.1. A1 is better on criterion 1 only,
// so c12 = 0.7 passes the concordance mean 0.5 and c21 = 0.3 does not; but
// A1's largest gap lies against it (criterion 2), so d12 = 1 fails the
// discordance mean while d21 passes. Nothing outranks anything.
const Rows kNoPair = {{"6", "1", "1"}, {"5", "6", "5"}};

// m = 10, n = 2, A_i = (i, 11 - i): both columns hold 1..10, so every pair
// has the same gap on both criteria and each alternative is better on exactly
// one. With weights 0.5 / 0.5 every c is 0.5 and every d is 1, both equal to
// their means: every ordered pair outranks, 90 in all.
Rows AntiDiagonal() {
  // The first row is {1, 10} and the last {10, 1}; each row adds up to 11.
  Rows rows;
  for (int i = 1; i <= 10; ++i) rows.push_back({std::to_string(i), std::to_string(11 - i)});
  return rows;
}

// The comma and three spaces follow every pair, the last one included. With two one-digit numbers
// the text is 11 characters long, as in "A7 > A6,   ".
std::string PairText(int k, int l) {
  return "A" + std::to_string(k) + " > A" + std::to_string(l) + ",   ";
}

// The ranking lines a list of pairs gives: six to a line, ten lines at most.
Texts LinesOf(const std::vector<AlternativePair>& pairs) {
  Texts lines(10);
  for (std::size_t s = 0; s < pairs.size() && s < 60; ++s) {
    lines[s / 6] += PairText(pairs[s].k, pairs[s].l);
  }
  return lines;
}

// The problem counts alternatives and criteria from 1 while the typed rows count from 0, hence the
// shift by one. The rows must not be empty, and each must be at least as long as the first, which
// sets n.
DecisionProblem ProblemOf(const Rows& rows) {
  DecisionProblem problem;
  problem.m = static_cast<int>(rows.size());
  problem.n = static_cast<int>(rows.front().size());
  for (int i = 1; i <= problem.m; ++i) {
    for (int j = 1; j <= problem.n; ++j) problem.x[i][j] = StrToFloat(rows[i - 1][j - 1]);
  }
  return problem;
}

// What the methods library makes of a problem typed with these weights and signs.
std::vector<AlternativePair> LibraryPairs(const Rows& rows, const std::string& signs,
                                          const std::vector<double>& weights) {
  // Slot 0 of both vectors is unused: the first sign and weight belong to criterion 1. Everything
  // starts as a benefit and only '-' changes that, so "-+" makes criterion 1 a cost and leaves
  // criterion 2 alone.
  SenseVector senses{};
  senses.fill(Sense::Benefit);
  for (std::size_t j = 0; j < signs.size(); ++j) {
    if (signs[j] == '-') senses[j + 1] = Sense::Cost;
  }
  Vector weight{};
  for (std::size_t j = 0; j < weights.size(); ++j) weight[j + 1] = weights[j];
  return EvaluateElectre(ProblemOf(rows), senses, weight).pairs;
}

// Holds what the tests share: the opened screen, readers for its results, and the steps of a
// calculation. The helpers work on the one global screen, so whatever a case types or shows stays
// there for the next step of the same test.
class ElectreScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    s_ = PartsOf(ScreenId::Electre);
    ASSERT_NO_FATAL_FAILURE(Open(*ELECTRE));
  }

  static TELECTRE& Screen() { return *ELECTRE; }
  static ScrollBar& Bar() { return ELECTRE->VertScrollBar(); }

  static std::vector<Label*> RankingLines() {
    TELECTRE& s = Screen();
    return {s.Label7,  s.Label12, s.Label13, s.Label14, s.Label15,
            s.Label16, s.Label17, s.Label18, s.Label19, s.Label20};
  }
  static std::vector<bool> LinesShown() {
    std::vector<bool> shown;
    for (Label* line : RankingLines()) shown.push_back(line->Visible());
    return shown;
  }
  static Texts LineTexts() {
    Texts texts;
    for (Label* line : RankingLines()) texts.push_back(line->Caption());
    return texts;
  }
  // The dominance grid as rows 1..m, columns 1..m.
  static std::vector<Texts> Dominance(int m) {
    // Column 0 and row 0 are headings, so entry [k - 1][l - 1] of the result tells whether Ak
    // outranks Al.
    std::vector<Texts> rows;
    for (int k = 1; k <= m; ++k) rows.push_back(Row(*Screen().StringGrid3, k, 1, m));
    return rows;
  }

  static void FillMatrix(const Rows& rows) { Fill(*Screen().StringGrid1, 1, 1, rows); }
  static void Weigh(const Texts& weights) { Fill(*Screen().StringGrid2, 0, 1, {weights}); }
  // A whole calculation with the user's weights; what it reports is left to Take().
  void CalculateWithUserWeights(const Rows& rows, const std::string& signs, const Texts& weights) {
    // Size takes the number of criteria first and the number of alternatives second, so kThree
    // gives 2 and 3. The size is set before anything is typed, and the weight source is switched
    // to the user's before the weights go in.
    ASSERT_TRUE(Size(s_, static_cast<int>(rows.front().size()), static_cast<int>(rows.size())));
    Click(*Screen().RadioButton2);
    ASSERT_TRUE(Senses(s_, signs));
    FillMatrix(rows);
    Weigh(weights);
    Click(*Screen().Button2);
  }
  // The view ends Top + 50 below the top of the content, as far down as the
  // range lets it.
  static void ExpectScrolledTo(int top) {
    // For a line at 440 the range is 490. A view 300 high then stops at 190, the furthest it can
    // go, and a view 600 high needs no scrolling and stays at 0.
    EXPECT_EQ(Bar().Range(), top + 50);
    EXPECT_EQ(Bar().Position(), std::max(0, std::min(top, Bar().Range() - Bar().VisibleHeight())));
  }

  ScreenParts s_{};
};

// Runs without a calculation, so it pins the looks the screen has as soon as it opens.
TEST_F(ElectreScreen, ResultsHaveTheirLooks) {
  TELECTRE& s = Screen();
  const QColor purple = kPurple;
  EXPECT_EQ(s.Label3->FontColor(), purple);
  EXPECT_TRUE(s.Label3->FontBold());
  EXPECT_TRUE(s.Label3->Transparent());
  EXPECT_EQ(s.Label3->Left(), 8);
  for (Label* caption : {s.Label8, s.Label10, s.Label11}) {
    EXPECT_EQ(caption->FontColor(), purple);
    EXPECT_FALSE(caption->FontBold());
    EXPECT_TRUE(caption->Transparent());
    EXPECT_EQ(caption->Left(), 12);
  }
  EXPECT_EQ(s.Label9->FontColor(), purple);
  EXPECT_TRUE(s.Label9->FontBold());
  EXPECT_FALSE(s.Label9->Transparent());
  EXPECT_EQ(s.Label9->Left(), 72);
  for (Label* line : RankingLines()) {
    EXPECT_EQ(line->FontColor(), QColor(Qt::blue));
    EXPECT_TRUE(line->FontBold());
    EXPECT_FALSE(line->Transparent());
    EXPECT_EQ(line->Left(), 96);
    // Before the first calculation a ranking line holds ten spaces. After one, the lines without
    // pairs are expected to be empty strings instead.
    EXPECT_EQ(line->Caption(), std::string(10, ' '));
  }
  EXPECT_EQ(s.StringGrid3->Left(), 72);
}

// One calculation with its hand-written outcome. A "1" in row k, column l of the dominance matrix
// must match an "Ak > Al" in first_line, in row order.
struct WorkedExample {
  const char* name;
  Rows rows;
  std::string signs;
  Texts weights;
  std::vector<Texts> dominance;
  std::string first_line;
};

TEST_F(ElectreScreen, WorkedExamplesShowTheDominanceMatrixAndTheOutrankingPairs) {
  // In the first example c12 = 0.6, c13 = c23 = 1, c21 = 0.4 and the rest 0, with mean 0.5. Both
  // columns hold 4, 6 and 8, so their scale cancels out of d: d12 = 0.8 / 1.2 = 0.67, d13 = d23 =
  // 0 and the rest 1, with mean 0.61. A1 over A2 passes on concordance but fails on discordance,
  // which leaves the two pairs over A3.
  const WorkedExample examples[] = {
      {"three alternatives, both benefit",
       kThree,
       "++",
       {"0.6", "0.4"},
       {{"0", "0", "1"}, {"0", "0", "1"}, {"0", "0", "0"}},
       "A1 > A3,   A2 > A3,   "},
      // c12 = 1, c13 = c23 = 0.6, the rest 0.4 or 0: mean 0.5; d12 = 0,
      // d13 = 1/3, the rest 1 or 0.75: mean 0.68.
      {"three alternatives, second a cost",
       kThree,
       "+-",
       {"0.6", "0.4"},
       {{"0", "1", "1"}, {"0", "0", "0"}, {"0", "0", "0"}},
       "A1 > A2,   A1 > A3,   "},
      {"each outranks the other",
       {{"1", "2"}, {"2", "1"}},
       "++",
       {"0.5", "0.5"},
       {{"0", "1"}, {"1", "0"}},
       "A1 > A2,   A2 > A1,   "},
  };
  for (const WorkedExample& example : examples) {
    SCOPED_TRACE(example.name);
    TELECTRE& s = Screen();
    const int m = static_cast<int>(example.rows.size());
    ASSERT_NO_FATAL_FAILURE(CalculateWithUserWeights(example.rows, example.signs, example.weights));
    EXPECT_EQ(Take(), Events{});

    EXPECT_EQ(Dominance(m), example.dominance);
    // The empty first entry is the corner cell. The same list serves the heading row and, from
    // index 1, the heading column, which is also why the grid has m + 1 columns and rows.
    Texts headers = {""};
    for (int k = 1; k <= m; ++k) headers.push_back("  A " + std::to_string(k));
    EXPECT_EQ(Row(*s.StringGrid3, 0, 0, m), headers);
    for (int k = 1; k <= m; ++k) EXPECT_EQ(s.StringGrid3->Cell(0, k), headers[k]);
    EXPECT_EQ(s.StringGrid3->ColCount(), m + 1);
    EXPECT_EQ(s.StringGrid3->RowCount(), m + 1);

    // No example has more than six pairs, so only the first line has text and only that line is
    // shown.
    Texts lines(10);
    lines[0] = example.first_line;
    EXPECT_EQ(LineTexts(), lines);
    std::vector<bool> shown(10, false);
    shown[0] = true;
    EXPECT_EQ(LinesShown(), shown);
    EXPECT_EQ(Shown({s.StringGrid3, s.Label3, s.Label8, s.Label10, s.Label11, s.Label9}),
              std::vector<bool>(6, true));
    // The user's weights stay as typed, under their own labels.
    EXPECT_EQ(Row(*s.StringGrid2, 1, 0, 1), example.weights);
    EXPECT_EQ(s.Label5->Caption(), "User Defined");
    EXPECT_EQ(s.Label6->Caption(), "Weights");
    ExpectScrolledTo(s.Label7->Top());
    Click(*s.Button3);
    ASSERT_TRUE(Senses(s_, "++"));
  }
}

TEST_F(ElectreScreen, EntropyWeightsAreShownReadOnlyAndGiveTheSameOutranking) {
  // Both columns hold 4, 6 and 8: equal entropy, weights 0.5 each, and with
  // them the same two outranking pairs as 0.6 / 0.4.
  TELECTRE& s = Screen();
  // RadioButton2 is not pressed here, so the weights come from the entropy method and the weights
  // grid is expected to be filled in but disabled.
  ASSERT_TRUE(Size(s_, 2, 3));
  FillMatrix(kThree);
  Click(*s.Button2);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Row(*s.StringGrid2, 0, 0, 1), (Texts{"  W 1", "  W 2"}));
  EXPECT_EQ(Row(*s.StringGrid2, 1, 0, 1), (Texts{"0.5", "0.5"}));
  EXPECT_TRUE(s.StringGrid2->Visible());
  EXPECT_FALSE(s.StringGrid2->Enabled());
  // With three alternatives this is 277, and the two labels beside the grid come to 289 and 309.
  // The factor 27 is the height each alternative adds above them.
  EXPECT_EQ(s.StringGrid2->Top(), 3 * 27 + 196);
  EXPECT_EQ(s.Label5->Caption(), "using Entropy");
  EXPECT_EQ(s.Label6->Caption(), "method");
  EXPECT_EQ(Shown({s.Label5, s.Label6}), (std::vector<bool>{true, true}));
  EXPECT_EQ(s.Label5->Top(), 3 * 27 + 208);
  EXPECT_EQ(s.Label6->Top(), 3 * 27 + 228);
  EXPECT_EQ(Dominance(3), (std::vector<Texts>{{"0", "0", "1"}, {"0", "0", "1"}, {"0", "0", "0"}}));
  EXPECT_EQ(s.Label7->Caption(), "A1 > A3,   A2 > A3,   ");
}

TEST_F(ElectreScreen, LayoutFollowsTheAlternativeCount) {
  struct Case {
    int m;
    Rows rows;
    int grid_top, grid_width, grid_height;
    int result, aggregate, dominance, matrix, heading;
    int last_line;  // ranking lines 0..last_line are shown
  };
  // From 2 to 10 alternatives the grid's top and height each grow by 216, or 27 for each
  // alternative, its width by 336, or 42 each, and the four captions by 320, or 40 each. The list
  // heading moves by 432, or 54 each. Two pairs fill one line; the 90 pairs of AntiDiagonal fill
  // all ten.
  const Case cases[] = {
      {2, {{"1", "2"}, {"2", "1"}}, 313, 127, 81, 325, 350, 366, 382, 420, 0},
      {10, AntiDiagonal(), 529, 463, 297, 645, 670, 686, 702, 852, 9},
  };
  TELECTRE& s = Screen();
  for (const Case& c : cases) {
    SCOPED_TRACE("m = " + std::to_string(c.m));
    ASSERT_NO_FATAL_FAILURE(CalculateWithUserWeights(c.rows, "++", {"0.5", "0.5"}));
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(s.StringGrid3->Top(), c.grid_top);
    EXPECT_EQ(s.StringGrid3->Left(), 72);
    EXPECT_EQ(s.StringGrid3->Width(), c.grid_width);
    EXPECT_EQ(s.StringGrid3->Height(), c.grid_height);
    EXPECT_EQ(s.Label3->Top(), c.result);
    EXPECT_EQ(s.Label8->Top(), c.aggregate);
    EXPECT_EQ(s.Label10->Top(), c.dominance);
    EXPECT_EQ(s.Label11->Top(), c.matrix);
    EXPECT_EQ(s.Label9->Top(), c.heading);
    const std::vector<Label*> lines = RankingLines();
    for (int q = 0; q <= c.last_line; ++q) {
      EXPECT_EQ(lines[q]->Top(), c.heading + 20 + 20 * q) << "line " << q;
      EXPECT_TRUE(lines[q]->Visible()) << "line " << q;
    }
    for (int q = c.last_line + 1; q < 10; ++q) EXPECT_FALSE(lines[q]->Visible()) << "line " << q;
    ExpectScrolledTo(lines[c.last_line]->Top());
    Click(*s.Button3);
  }
  // Read after Button3 has ended the ten-alternative case, so that button must not take the view
  // back to the top.
  EXPECT_GT(Bar().Position(), 0);
}

TEST_F(ElectreScreen, EveryPairOutranksAndOnlyTheFirstSixtyAreListed) {
  TELECTRE& s = Screen();
  ASSERT_NO_FATAL_FAILURE(CalculateWithUserWeights(AntiDiagonal(), "++", {"0.5", "0.5"}));
  EXPECT_EQ(Take(), Events{});
  for (int k = 1; k <= 10; ++k) {
    Texts row;
    for (int l = 1; l <= 10; ++l) row.push_back(k == l ? "0" : "1");
    EXPECT_EQ(Row(*s.StringGrid3, k, 1, 10), row) << "row " << k;
  }
  // The pairs run by k and then by l, nine for each alternative. A1 to A6 use up 54 of the 60
  // places, and the last six go to A7 over A1 to A6, so the list ends with "A7 > A6".
  std::vector<AlternativePair> every_pair;
  for (int k = 1; k <= 10; ++k) {
    for (int l = 1; l <= 10; ++l) {
      if (k != l) every_pair.push_back({k, l});
    }
  }
  const Texts lines = LinesOf(every_pair);
  EXPECT_EQ(LineTexts(), lines);
  // Row 7 ends its sixth pair where the list stops.
  EXPECT_EQ(s.Label20->Caption().substr(s.Label20->Caption().size() - 11), PairText(7, 6));
  EXPECT_EQ(LinesShown(), std::vector<bool>(10, true));
}

TEST_F(ElectreScreen, ASeventhPairOpensTheSecondLineAndFewerPairsCloseItAgain) {
  const std::vector<AlternativePair> seven = LibraryPairs(kFive, "++", {0.5, 0.5});
  const std::vector<AlternativePair> five = LibraryPairs(kFive, "-+", {0.5, 0.5});
  // The sizes are checked before the screen is used: seven pairs are just enough to open a second
  // line, and five fit on the first. With other counts the test would not show a line opening and
  // closing.
  ASSERT_EQ(seven.size(), 7u);
  ASSERT_EQ(five.size(), 5u);
  TELECTRE& s = Screen();

  ASSERT_NO_FATAL_FAILURE(CalculateWithUserWeights(kFive, "++", {"0.5", "0.5"}));
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(LineTexts(), LinesOf(seven));
  // Index 6 is the seventh pair, alone on the second line.
  EXPECT_EQ(s.Label12->Caption(), PairText(seven[6].k, seven[6].l));
  EXPECT_EQ(LinesShown(), (std::vector<bool>{true, true, false, false, false, false, false, false,
                                             false, false}));
  EXPECT_EQ(s.Label12->Top(), s.Label7->Top() + 20);
  ExpectScrolledTo(s.Label12->Top());

  // The directions are read afresh; the stale second line goes.
  ASSERT_TRUE(Senses(s_, "-"));
  // Matrix and weights stay as typed, and only the first direction is given a new sign. The
  // expected pairs are those for "-+", so the second direction has to keep its plus.
  Click(*s.Button2);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(LineTexts(), LinesOf(five));
  // A line that is no longer needed has to be emptied as well as hidden.
  EXPECT_EQ(s.Label12->Caption(), "");
  EXPECT_EQ(LinesShown(), (std::vector<bool>{true, false, false, false, false, false, false, false,
                                             false, false}));
  ExpectScrolledTo(s.Label7->Top());
}

TEST_F(ElectreScreen, NoPairShowsAnEmptyFirstLineUnderTheHeading) {
  TELECTRE& s = Screen();
  ASSERT_NO_FATAL_FAILURE(CalculateWithUserWeights(kNoPair, "+++", {"0.7", "0.2", "0.1"}));
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Dominance(2), (std::vector<Texts>{{"0", "0"}, {"0", "0"}}));
  EXPECT_TRUE(s.Label9->Visible());
  EXPECT_TRUE(s.Label7->Visible());
  // The first line is shown even without a pair, so its place under the heading and the scroll
  // position are the same as for a short list.
  EXPECT_EQ(s.Label7->Caption(), "");
  EXPECT_EQ(s.Label7->Top(), s.Label9->Top() + 20);
  EXPECT_EQ(LinesShown(), (std::vector<bool>{true, false, false, false, false, false, false, false,
                                             false, false}));
  ExpectScrolledTo(s.Label7->Top());
}

TEST_F(ElectreScreen, OnlyTheFirstNDirectionSelectorsAreShown) {
  TELECTRE& s = Screen();
  // The order first opens more selectors and then closes all but one, so both showing and hiding
  // are tested. The list index is n - 1: index 3 means four criteria.
  for (int n : {4, 10, 1}) {
    ASSERT_TRUE(Choose(*s.ComboBox1, n - 1));
    for (int j = 1; j <= 10; ++j)
      EXPECT_EQ(s_.directions[j - 1]->Visible(), j <= n) << n << " " << j;
  }
}

// Each case first calculates the worked example, then changes what the user
// would change and calculates again: the check or fault must leave the
// earlier results on screen exactly as they were.
struct FailedCalculate {
  const char* what;
  // True selects RadioButton2 and types weights 0.6 and 0.4; false selects RadioButton1 and leaves
  // the weights to the entropy method.
  bool user_source;
  struct Edit {
    bool weights;  // the weights grid, otherwise the matrix
    int col, row;
    std::string text;
  };
  std::vector<Edit> edits;
  // The complete list expected from the failed press, in order. One event too many, such as a
  // second box for a second empty cell, fails the case.
  Events events;
  bool back_to_top;  // the weights were resolved before the action ended
};

TEST_F(ElectreScreen, AFailedCalculateLeavesTheEarlierResultsOnScreen) {
  const DialogEvent error1 = ScreenTest::Box("Error 1", "Please fill in all of cells");
  const DialogEvent error3 = ScreenTest::Box("Error 3", "Please fill in all of weights");
  const DialogEvent error4 =
      ScreenTest::Box("Error 4", "The sum of User Defined Weights is not equal to 1");
  const DialogEvent error7 =
      ScreenTest::Box("Error 7", "Devision By Zero on Calculating Disconcordance Matrix");
  // The weight edits start from 0.6 and 0.4, so 0.3 in the second place gives a sum of 0.9 and 0.7
  // in the first gives 1.1. The "equal rows" edits turn A3 from (4, 4) into (8, 6), the same as
  // A1. A zero entry stops the entropy weights themselves, so there the view is not moved, while a
  // column of zeros with typed weights fails only after they were accepted.
  const FailedCalculate cases[] = {
      {"two empty cells", true, {{false, 2, 1, ""}, {false, 1, 3, ""}}, {kBeep, error1}, false},
      {"two empty weights", true, {{true, 0, 1, ""}, {true, 1, 1, ""}}, {kBeep, error3}, false},
      {"weights short of one", true, {{true, 1, 1, "0.3"}}, {kBeep, error4}, false},
      {"weights above one", true, {{true, 0, 1, "0.7"}}, {kBeep, error4}, false},
      {"equal rows", true, {{false, 1, 3, "8"}, {false, 2, 3, "6"}}, {error7}, true},
      {"equal rows, entropy weights",
       false,
       {{false, 1, 3, "8"}, {false, 2, 3, "6"}},
       {error7},
       true},
      {"a matrix text with two points",
       true,
       {{false, 1, 2, "1.2.3"}},
       {Report("'1.2.3' is not a valid floating point value.")},
       false},
      {"a weight with two points",
       true,
       {{true, 0, 1, "1.2.3"}},
       {Report("'1.2.3' is not a valid floating point value.")},
       false},
      {"a lone point as a weight",
       true,
       {{true, 1, 1, "."}},
       {Report("'.' is not a valid floating point value.")},
       false},
      {"a column of zeros with user weights",
       true,
       {{false, 2, 1, "0"}, {false, 2, 2, "0"}, {false, 2, 3, "0"}},
       {Report("Invalid floating point operation.")},
       true},
      {"a zero entry with entropy weights",
       false,
       {{false, 1, 3, "0"}},
       {Report("Floating point division by zero.")},
       false},
  };
  for (const FailedCalculate& c : cases) {
    SCOPED_TRACE(c.what);
    TELECTRE& s = Screen();
    ASSERT_TRUE(Size(s_, 2, 3));
    Click(c.user_source ? *s.RadioButton2 : *s.RadioButton1);
    FillMatrix(kThree);
    if (c.user_source) Weigh({"0.6", "0.4"});
    Click(*s.Button2);
    ASSERT_EQ(Take(), Events{});
    // Taken after a calculation that succeeded, to compare with what is on screen after the failed
    // one.
    const std::vector<Texts> dominance = Dominance(3);
    const Texts lines = LineTexts();
    const int position = Bar().Position();
    // A view already at 0 could not show whether the failed press moved it to the top, so the
    // start position must be above 0.
    ASSERT_GT(position, 0);

    for (const FailedCalculate::Edit& edit : c.edits) {
      Retype(edit.weights ? *s.StringGrid2 : *s.StringGrid1, edit.col, edit.row, edit.text);
    }
    Click(*s.Button2);
    EXPECT_EQ(Take(), c.events);
    EXPECT_EQ(Dominance(3), dominance);
    EXPECT_EQ(LineTexts(), lines);
    // Two pairs need one ranking line, so the grid, its captions and the first line are visible
    // and the other nine lines are hidden.
    EXPECT_EQ(Shown(s_.results),
              (std::vector<bool>{true, true, true, true, true, true, true, false, false, false,
                                 false, false, false, false, false, false}));
    EXPECT_EQ(s.Label5->Caption(), c.user_source ? "User Defined" : "using Entropy");
    // A failure found while checking cells or weights leaves the view where it was. Once the
    // weights are resolved the view has gone to the top, and a later failure does not bring it
    // back.
    EXPECT_EQ(Bar().Position(), c.back_to_top ? 0 : position);
    Click(*s.Button3);
  }
}

TEST_F(ElectreScreen, ErrorSevenKeepsTheWeightsTheActionShowed) {
  // A3 becomes A1: the columns differ now, and so do their entropy weights,
  // which the action shows before it meets the tie.
  const Rows tied = {{"8", "6"}, {"6", "8"}, {"8", "6"}};
  // Computes the weights expected for the tied matrix, for three alternatives, and formats them
  // with FloatToStr so that they can be compared with the text in the cells.
  const EntropyResult entropy = ComputeEntropyWeights(ProblemOf(tied), EntropyConstant(3));
  const Texts weights = {FloatToStr(entropy.weight[1]), FloatToStr(entropy.weight[2])};
  // If the new weights were also 0.5 each, the test could not tell updated cells from old ones.
  ASSERT_NE(weights, (Texts{"0.5", "0.5"}));
  TELECTRE& s = Screen();
  ASSERT_TRUE(Size(s_, 2, 3));
  FillMatrix(kThree);
  Click(*s.Button2);
  ASSERT_EQ(Row(*s.StringGrid2, 1, 0, 1), (Texts{"0.5", "0.5"}));

  Retype(*s.StringGrid1, 1, 3, "8");
  Retype(*s.StringGrid1, 2, 3, "6");
  Click(*s.Button2);
  EXPECT_EQ(Take(),
            Events{Box("Error 7", "Devision By Zero on Calculating Disconcordance Matrix")});
  EXPECT_EQ(Row(*s.StringGrid2, 1, 0, 1), weights);
  // The weights on screen now belong to the tied matrix, while the ranking is still that of the
  // earlier calculation.
  EXPECT_EQ(s.Label7->Caption(), "A1 > A3,   A2 > A3,   ");
}

TEST_F(ElectreScreen, ManyTiedPairsStillGiveOneErrorSeven) {
  TELECTRE& s = Screen();
  // All three rows are equal, which makes six tied ordered pairs. One box is expected, not one for
  // each pair.
  ASSERT_NO_FATAL_FAILURE(
      CalculateWithUserWeights({{"3", "4"}, {"3", "4"}, {"3", "4"}}, "++", {"0.5", "0.5"}));
  EXPECT_EQ(Take(),
            Events{Box("Error 7", "Devision By Zero on Calculating Disconcordance Matrix")});
  // No calculation has succeeded on this screen yet, so all 16 result parts must still be hidden
  // after the error.
  EXPECT_EQ(Shown(s_.results), std::vector<bool>(16, false));
  EXPECT_FALSE(s.StringGrid3->Visible());
}

}  // namespace
}  // namespace quorvel::testing
