#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "screens/screen_fixture.h"

namespace quorvel::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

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

std::ostream& operator<<(std::ostream& out, const Results& r) {
  out << "{";
  for (const std::string& ratio : r.ratios) out << ratio << " ";
  return out << "| " << r.best << " | " << r.ranking << "}";
}

class TopsisScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  }

  // Picks n criteria and m alternatives through the selectors.
  static void Size(int n, int m) {
    ASSERT_TRUE(Choose(*TOPSIS->ComboBox1, n - 1));
    ASSERT_TRUE(Choose(*TOPSIS->ComboBox2, m - 2));
  }
  static ComboBox* Direction(int j) {
    ComboBox* const selectors[] = {
        TOPSIS->comboC1, TOPSIS->comboC2, TOPSIS->comboC3, TOPSIS->ComboC4, TOPSIS->ComboC5,
        TOPSIS->ComboC6, TOPSIS->ComboC7, TOPSIS->ComboC8, TOPSIS->ComboC9, TOPSIS->ComboC10};
    return selectors[j - 1];
  }
  // "+" or "-" for criteria 1, 2, ... in order.
  static void Directions(const std::string& senses) {
    for (std::size_t j = 0; j < senses.size(); ++j) {
      ASSERT_TRUE(Choose(*Direction(static_cast<int>(j) + 1), senses[j] == '-' ? 1 : 0));
    }
  }
  static void Fill(const Rows& rows) { TypeCells(*TOPSIS->StringGrid1, 1, 1, rows); }
  static void TypeWeights(const Texts& weights) {
    TypeCells(*TOPSIS->StringGrid2, 0, 1, {weights});
  }

  // Replaces what a cell holds, as a user selects it all and types over it.
  static void Retype(StringGrid& grid, int col, int row, const std::string& text) {
    ClickCell(grid, col, row);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
  }
  static void RetypeMatrix(const Rows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = 0; j < rows[i].size(); ++j) {
        Retype(*TOPSIS->StringGrid1, static_cast<int>(j) + 1, static_cast<int>(i) + 1, rows[i][j]);
      }
    }
  }
  static void RetypeWeights(const Texts& weights) {
    for (std::size_t j = 0; j < weights.size(); ++j) {
      Retype(*TOPSIS->StringGrid2, static_cast<int>(j), 1, weights[j]);
    }
  }

  static void UseUserWeights() { Click(*TOPSIS->RadioButton2); }
  static void UseEntropyWeights() { Click(*TOPSIS->RadioButton1); }
  static void Calculate() { Click(*TOPSIS->Button2); }

  // The worked example typed in; user weights when given, entropy otherwise.
  void EnterExample(const Texts& user_weights) {
    ASSERT_NO_FATAL_FAILURE(Size(3, 4));
    ASSERT_NO_FATAL_FAILURE(Directions("++-"));
    if (!user_weights.empty()) {
      UseUserWeights();
      TypeWeights(user_weights);
    }
    Fill(kExample);
  }

  static Texts Row(const StringGrid& grid, int row, int first_col, int last_col) {
    Texts texts;
    for (int col = first_col; col <= last_col; ++col) texts.push_back(grid.Cell(col, row));
    return texts;
  }
  static std::vector<bool> Shown(std::initializer_list<Control*> controls) {
    std::vector<bool> shown;
    for (Control* control : controls) shown.push_back(control->Visible());
    return shown;
  }
  static std::vector<bool> ResultsShown() {
    return Shown({TOPSIS->StringGrid3, TOPSIS->Label3, TOPSIS->Label8, TOPSIS->Label4,
                  TOPSIS->Label9, TOPSIS->Label7});
  }
  static std::vector<bool> All(bool shown) { return std::vector<bool>(6, shown); }
  static Results Seen() {
    const int m = TOPSIS->StringGrid3->ColCount();
    return {Row(*TOPSIS->StringGrid3, 1, 0, m - 1), TOPSIS->Label4->Caption(),
            TOPSIS->Label7->Caption()};
  }
  static ScrollBar& Bar() { return TOPSIS->VertScrollBar(); }
  // Where the view ends when it is asked to go to top: the bar stops short
  // of the range less what the window shows.
  static int Clamped(int top) {
    return std::max(0, std::min(top, Bar().Range() - Bar().VisibleHeight()));
  }
};

// ---------------------------------------------------------------------------
// Worked examples

struct Example {
  const char* name;
  int n, m;
  Rows rows;
  std::string senses;
  Texts user_weights;  // empty: entropy weights
  Texts shown_weights;
  Texts ratios;
  const char* best;
  const char* ranking;
};

std::ostream& operator<<(std::ostream& out, const Example& e) {
  return out << e.name;
}

class TopsisWorkedExample : public TopsisScreenTest,
                            public ::testing::WithParamInterface<Example> {};

TEST_P(TopsisWorkedExample, ShowsRatiosBestAlternativeAndRanking) {
  const Example& e = GetParam();
  ASSERT_NO_FATAL_FAILURE(Size(e.n, e.m));
  ASSERT_NO_FATAL_FAILURE(Directions(e.senses));
  if (!e.user_weights.empty()) {
    UseUserWeights();
    TypeWeights(e.user_weights);
  }
  Fill(e.rows);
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
  EXPECT_EQ(Seen(), (Results{e.ratios, e.best, e.ranking}));
  Texts headers;
  for (int i = 1; i <= e.m; ++i) headers.push_back("   A " + std::to_string(i));
  EXPECT_EQ(Row(*TOPSIS->StringGrid3, 0, 0, e.m - 1), headers);
  EXPECT_EQ(TOPSIS->StringGrid3->ColCount(), e.m);
  EXPECT_EQ(TOPSIS->Label3->Caption(), "Result");
  EXPECT_EQ(TOPSIS->Label8->Caption(), "(Similarity Ratio)");
  EXPECT_EQ(TOPSIS->Label9->Caption(), "The ranking of alternative:");
}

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
                           std::string name = info.param.name;
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); },
                               '_');
                           return name;
                         });

// ---------------------------------------------------------------------------
// The screen as it opens

TEST_F(TopsisScreenTest, OpensWithTheWorksheetEmptyAndTheResultsHidden) {
  EXPECT_EQ(TOPSIS->Caption(), "TOPSIS");
  EXPECT_EQ(TOPSIS->ComboBox1->ItemIndex(), -1);
  EXPECT_EQ(TOPSIS->ComboBox2->ItemIndex(), -1);
  EXPECT_FALSE(TOPSIS->StringGrid1->Enabled());
  EXPECT_FALSE(TOPSIS->Button2->Enabled());
  EXPECT_TRUE(TOPSIS->RadioButton1->Checked());
  EXPECT_FALSE(TOPSIS->RadioButton2->Checked());
  EXPECT_EQ(TOPSIS->RadioButton1->Caption(), "Use Entropy method to calculate weights");
  EXPECT_EQ(TOPSIS->RadioButton2->Caption(), "Enter weights by user");
  EXPECT_EQ((std::vector<int>{TOPSIS->RadioButton1->Left(), TOPSIS->RadioButton1->Top(),
                              TOPSIS->RadioButton2->Left(), TOPSIS->RadioButton2->Top()}),
            (std::vector<int>{40, 80, 40, 104}));
  EXPECT_EQ((std::vector<std::string>{TOPSIS->Button1->Caption(), TOPSIS->Button2->Caption(),
                                      TOPSIS->Button3->Caption()}),
            (Texts{"Back", "Calculate", "Clear"}));
  EXPECT_EQ(TOPSIS->Button3->Left(), 392);
  EXPECT_EQ(Shown({TOPSIS->StringGrid2, TOPSIS->Label5, TOPSIS->Label6}),
            std::vector<bool>(3, false));
  EXPECT_FALSE(TOPSIS->StringGrid2->Enabled());
  EXPECT_EQ(ResultsShown(), All(false));

  const char* const names[] = {"comboC1", "comboC2", "comboC3", "ComboC4", "ComboC5",
                               "ComboC6", "ComboC7", "ComboC8", "ComboC9", "ComboC10"};
  for (int j = 1; j <= 10; ++j) {
    const ComboBox& combo = *Direction(j);
    EXPECT_EQ(combo.widget()->objectName().toStdString(), names[j - 1]);
    EXPECT_EQ(combo.Items(), (Texts{"+", "-"}));
    EXPECT_EQ(combo.Text(), "+");
    EXPECT_FALSE(combo.Visible());
    EXPECT_EQ((std::vector<int>{combo.Left(), combo.Top(), combo.Width(), combo.Height()}),
              (std::vector<int>{98 + 41 * (j - 1), 133, 40, 24}))
        << names[j - 1];
  }
}

// ---------------------------------------------------------------------------
// Checks and faults

TEST_F(TopsisScreenTest, EmptyMatrixCellsGiveOneErrorOneAndKeepEarlierResults) {
  ASSERT_NO_FATAL_FAILURE(EnterExample(kExampleWeights));
  Calculate();
  const Results before = Seen();
  const int position = Bar().Position();
  Take();
  Retype(*TOPSIS->StringGrid1, 2, 1, "");
  Retype(*TOPSIS->StringGrid1, 1, 3, "");
  Calculate();
  EXPECT_EQ(Take(), (Events{kBeep, Box("Error 1", "Please fill in all of cells")}));
  EXPECT_EQ(ResultsShown(), All(true));
  EXPECT_EQ(Seen(), before);
  EXPECT_EQ(Bar().Position(), position);
}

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
    ASSERT_GT(position, 0);
    Take();
    RetypeWeights(c.weights);
    Calculate();
    EXPECT_EQ(Take(), c.events) << what;
    EXPECT_EQ(ResultsShown(), All(true)) << what;
    EXPECT_EQ(Seen() == before, !c.events.empty()) << what;
    EXPECT_EQ(Bar().Position(), position) << what;
    RetypeWeights(kExampleWeights);
  }
}

struct Fault {
  const char* name;
  bool user;
  Rows rows;      // typed over the earlier, good matrix
  Texts weights;  // typed over the good weights, if any
  std::string report;
  Texts weights_shown;  // the weights row after the fault, if it changed
};

std::ostream& operator<<(std::ostream& out, const Fault& f) {
  return out << f.name;
}

class TopsisFault : public TopsisScreenTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(TopsisFault, EndsInTheErrorReportAndKeepsEarlierResults) {
  const Fault& f = GetParam();
  ASSERT_NO_FATAL_FAILURE(Size(2, 2));
  if (f.user) {
    UseUserWeights();
    TypeWeights({"0.5", "0.5"});
  }
  Fill({{"1", "2"}, {"3", "1"}});
  Calculate();
  ASSERT_EQ(Take(), Events{});
  const Results before = Seen();
  const Texts weights_before = Row(*TOPSIS->StringGrid2, 1, 0, 1);

  RetypeMatrix(f.rows);
  RetypeWeights(f.weights);
  Calculate();
  EXPECT_EQ(Take(), Events{Report(f.report)});
  EXPECT_EQ(ResultsShown(), All(true));
  EXPECT_EQ(Seen(), before);
  EXPECT_EQ(Row(*TOPSIS->StringGrid2, 1, 0, 1),
            f.weights_shown.empty() ? weights_before : f.weights_shown);
}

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

TEST_F(TopsisScreenTest, ZeroEntropyTotalSaysErrorTwoWithoutBeepAndLaysOutTheWeights) {
  ASSERT_NO_FATAL_FAILURE(Size(1, 2));
  Fill({{"3"}, {"5"}});
  Calculate();
  const Results before = Seen();
  ASSERT_GT(Bar().Position(), 0);
  Take();
  // A column whose normalised entropy is exactly 1.
  RetypeMatrix({{"1"}, {"1.0043754278437771"}});
  Calculate();
  EXPECT_EQ(Take(), Events{Box("Error 2", "Devision By Zero While Calculating Weights")});
  EXPECT_EQ(ResultsShown(), All(true));
  EXPECT_EQ(Seen(), before);
  EXPECT_EQ(TOPSIS->StringGrid2->Cell(0, 1), "1") << "the earlier weight stays";
  EXPECT_EQ(Shown({TOPSIS->StringGrid2, TOPSIS->Label5, TOPSIS->Label6}),
            std::vector<bool>(3, true));
  EXPECT_EQ(TOPSIS->Label5->Caption(), "using Entropy");
  EXPECT_EQ(TOPSIS->Label6->Caption(), "method");
  EXPECT_EQ(Bar().Position(), 0);
}

TEST_F(TopsisScreenTest, MinusAndLettersAreRefusedInBothGrids) {
  ASSERT_NO_FATAL_FAILURE(Size(3, 4));
  UseUserWeights();
  Fill({{"7"}});
  TypeWeights({"0.5"});
  Take();
  struct Case {
    StringGrid* grid;
    int col, row;
    const char* typed;
    Events events;
    const char* cell;
  };
  const Case cases[] = {
      {TOPSIS->StringGrid1, 1, 1, "-", {kBeep, Box("Error 5", "Input must be positive")}, "7"},
      {TOPSIS->StringGrid1, 1, 1, "a", {kBeep}, "7"},
      {TOPSIS->StringGrid2,
       0,
       1,
       "-",
       {kBeep, Box("Error 6", "Input Weights must be positive")},
       "0.5"},
      {TOPSIS->StringGrid2, 0, 1, "x", {kBeep}, "0.5"},
  };
  for (const Case& c : cases) {
    ClickCell(*c.grid, c.col, c.row);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    EXPECT_EQ(Take(), c.events) << c.typed;
    EXPECT_EQ(c.grid->Cell(c.col, c.row), c.cell) << c.typed;
  }
}

// ---------------------------------------------------------------------------
// Layout

TEST_F(TopsisScreenTest, ResultsMoveWithTheAlternativeCountAndTheViewEndsAtThem) {
  struct Case {
    int m;
    int grid_width, grid_top, label3_top, label8_top, label4_top, label9_top, label7_top, range;
  };
  for (const Case& c : {Case{2, 85, 313, 325, 350, 390, 420, 440, 490},
                        Case{10, 421, 529, 541, 566, 606, 636, 656, 706}}) {
    ASSERT_NO_FATAL_FAILURE(Size(2, c.m));
    Click(*TOPSIS->Button3);
    Rows rows;
    for (int i = 1; i <= c.m; ++i) rows.push_back({std::to_string(i), std::to_string(i % 3 + 1)});
    Fill(rows);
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

TEST_F(TopsisScreenTest, WheelScrollsByTenWithinTheRange) {
  ASSERT_NO_FATAL_FAILURE(Size(2, 10));
  Rows rows;
  for (int i = 1; i <= 10; ++i) rows.push_back({std::to_string(i), "1"});
  Fill(rows);
  Calculate();  // the click takes the focus away from the grid
  const int bottom = Bar().Position();
  ASSERT_GT(bottom, 20);
  auto notch = [](int delta) {
    QWheelEvent event(QPointF(200, 200), TOPSIS->widget()->mapToGlobal(QPointF(200, 200)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(TOPSIS->content(), &event);
  };
  notch(-120);
  EXPECT_EQ(Bar().Position(), bottom) << "already at the end";
  notch(120);
  EXPECT_EQ(Bar().Position(), bottom - 10);
  notch(-120);
  EXPECT_EQ(Bar().Position(), bottom);
  Bar().SetPosition(5);
  notch(120);
  EXPECT_EQ(Bar().Position(), 0);
  notch(120);
  EXPECT_EQ(Bar().Position(), 0) << "already at the top";
  EXPECT_EQ(Take(), Events{});
}

// ---------------------------------------------------------------------------
// Weight source

TEST_F(TopsisScreenTest, UserSourceBeforeAnyCountShowsTheWeightsGridAtItsDesignPlace) {
  UseUserWeights();
  EXPECT_TRUE(TOPSIS->StringGrid2->Visible());
  EXPECT_FALSE(TOPSIS->StringGrid2->Enabled());
  EXPECT_EQ((std::vector<int>{TOPSIS->StringGrid2->Left(), TOPSIS->StringGrid2->Top()}),
            (std::vector<int>{100, 249}));
  EXPECT_EQ((Texts{TOPSIS->Label5->Caption(), TOPSIS->Label6->Caption()}),
            (Texts{"User Defined", "Weights"}));
  EXPECT_EQ((std::vector<int>{TOPSIS->Label5->Left(), TOPSIS->Label5->Top(), TOPSIS->Label6->Left(),
                              TOPSIS->Label6->Top()}),
            (std::vector<int>{4, 254, 20, 272}));
  EXPECT_EQ(Shown({TOPSIS->Label5, TOPSIS->Label6}), std::vector<bool>(2, true));
  EXPECT_EQ(Take(), Events{});
}

TEST_F(TopsisScreenTest, SwitchingSourcesOffersEntropyWeightsForEditingThenEmptiesThem) {
  ASSERT_NO_FATAL_FAILURE(EnterExample({}));
  Calculate();
  const Results entropy_results = Seen();
  const Texts entropy_weights = Row(*TOPSIS->StringGrid2, 1, 0, 2);
  const int position = Bar().Position();
  ASSERT_GT(position, 0);

  UseUserWeights();
  EXPECT_EQ(ResultsShown(), All(false));
  EXPECT_EQ(Row(*TOPSIS->StringGrid2, 1, 0, 2), entropy_weights);
  EXPECT_TRUE(TOPSIS->StringGrid2->Enabled());
  EXPECT_EQ((Texts{TOPSIS->Label5->Caption(), TOPSIS->Label6->Caption()}),
            (Texts{"User Defined", "Weights"}));
  EXPECT_EQ(TOPSIS->Label5->Top(), 4 * 27 + 208);
  EXPECT_EQ(Bar().Position(), 0);

  // The same weights, now the user's, give the same results.
  Calculate();
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Seen(), entropy_results);
  ASSERT_EQ(Bar().Position(), position);

  UseEntropyWeights();
  EXPECT_EQ(Row(*TOPSIS->StringGrid2, 1, 0, 9), Texts(10, ""));
  EXPECT_FALSE(TOPSIS->StringGrid2->Visible());
  EXPECT_FALSE(TOPSIS->StringGrid2->Enabled());
  EXPECT_EQ(Shown({TOPSIS->Label5, TOPSIS->Label6}), std::vector<bool>(2, false));
  EXPECT_EQ(ResultsShown(), All(false));
  EXPECT_EQ(Bar().Position(), position) << "selecting Entropy leaves the view where it was";
  EXPECT_EQ(Take(), Events{});
}

TEST_F(TopsisScreenTest, DirectionLeftOnACriterionBeyondTheCountHasNoEffect) {
  ASSERT_NO_FATAL_FAILURE(Size(4, 4));
  ASSERT_TRUE(Choose(*TOPSIS->ComboC4, 1));
  ASSERT_NO_FATAL_FAILURE(EnterExample(kExampleWeights));  // three criteria
  EXPECT_FALSE(TOPSIS->ComboC4->Visible());
  EXPECT_EQ(TOPSIS->ComboC4->Text(), "-");
  Calculate();
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Seen(), (Results{{"0.5096", "0.5715", "0.6188", "0.1817"},
                             "Best Alternative Is A3",
                             "A3 > A2 > A1 > A4"}));
  ASSERT_TRUE(Choose(*TOPSIS->ComboBox1, 3));
  EXPECT_TRUE(TOPSIS->ComboC4->Visible());
  EXPECT_EQ(TOPSIS->ComboC4->Text(), "-") << "a hidden selector keeps its sense";
}

// ---------------------------------------------------------------------------
// Clear and count changes

TEST_F(TopsisScreenTest, ClearEmptiesTheCellsAndHidesTheResultsButKeepsTheProblemsShape) {
  for (const bool user : {false, true}) {
    SCOPED_TRACE(user ? "user weights" : "entropy weights");
    ASSERT_NO_FATAL_FAILURE(EnterExample(user ? kExampleWeights : Texts{}));
    Calculate();
    const int position = Bar().Position();
    const int range = Bar().Range();
    Take();
    Click(*TOPSIS->Button3);
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(ResultsShown(), All(false));
    EXPECT_EQ(Row(*TOPSIS->StringGrid1, 0, 0, 3), (Texts{"", "  C 1", "  C 2", "  C 3"}));
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(Row(*TOPSIS->StringGrid1, i, 0, 3),
                (Texts{"  A " + std::to_string(i), "", "", ""}));
    }
    EXPECT_EQ(Row(*TOPSIS->StringGrid3, 1, 0, 3), Texts(4, ""));
    EXPECT_EQ(Row(*TOPSIS->StringGrid2, 0, 0, 2), (Texts{"  W 1", "  W 2", "  W 3"}));
    EXPECT_EQ(Row(*TOPSIS->StringGrid2, 1, 0, 2), Texts(3, ""));
    EXPECT_EQ(TOPSIS->StringGrid2->Visible(), user);
    EXPECT_EQ(TOPSIS->StringGrid2->Enabled(), user);
    EXPECT_EQ(Shown({TOPSIS->Label5, TOPSIS->Label6}), std::vector<bool>(2, user));
    EXPECT_EQ(TOPSIS->RadioButton2->Checked(), user);
    EXPECT_EQ((std::vector<int>{TOPSIS->ComboBox1->ItemIndex(), TOPSIS->ComboBox2->ItemIndex()}),
              (std::vector<int>{2, 2}));
    EXPECT_EQ((Texts{TOPSIS->comboC1->Text(), TOPSIS->comboC2->Text(), TOPSIS->comboC3->Text()}),
              (Texts{"+", "+", "-"}));
    EXPECT_EQ(Shown({TOPSIS->comboC3, TOPSIS->ComboC4}), (std::vector<bool>{true, false}));
    EXPECT_TRUE(TOPSIS->Button2->Enabled());
    EXPECT_EQ(Bar().Position(), position);
    EXPECT_EQ(Bar().Range(), range);

    Calculate();
    EXPECT_EQ(Take(), (Events{kBeep, Box("Error 1", "Please fill in all of cells")}));
    EXPECT_EQ(ResultsShown(), All(false));
  }
}

TEST_F(TopsisScreenTest, ClearWithUserSourceBeforeAnyCountOpensTheWeightsGrid) {
  UseUserWeights();
  Click(*TOPSIS->Button3);
  EXPECT_TRUE(TOPSIS->StringGrid2->Visible());
  EXPECT_TRUE(TOPSIS->StringGrid2->Enabled());
  EXPECT_EQ(TOPSIS->StringGrid2->Top(), 249);
  EXPECT_EQ(Take(), Events{});
}

TEST_F(TopsisScreenTest, CountChangesHideTheResultsAndEmptyTheWeights) {
  struct Case {
    const char* what;
    bool user;
    bool criteria;  // otherwise the alternative count changes
  };
  const Case cases[] = {
      {"criteria, user weights", true, true},
      {"alternatives, user weights", true, false},
      {"criteria, entropy weights", false, true},
      {"alternatives, entropy weights", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.user) {
      UseUserWeights();
    } else {
      UseEntropyWeights();
    }
    EnterExample(c.user ? kExampleWeights : Texts{});
    Calculate();
    const int position = Bar().Position();
    ASSERT_GT(position, 0);
    if (c.criteria) {
      ASSERT_TRUE(Choose(*TOPSIS->ComboBox1, 1));  // n = 2
    } else {
      ASSERT_TRUE(Choose(*TOPSIS->ComboBox2, 1));  // m = 3
    }
    const int n = c.criteria ? 2 : 3;
    const int m = c.criteria ? 4 : 3;
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(ResultsShown(), All(false));
    EXPECT_EQ(TOPSIS->StringGrid1->ColCount(), n + 1);
    EXPECT_EQ(TOPSIS->StringGrid1->RowCount(), m + 1);
    EXPECT_EQ(TOPSIS->StringGrid2->ColCount(), n);
    EXPECT_EQ(Row(*TOPSIS->StringGrid2, 1, 0, 9), Texts(10, ""));
    EXPECT_EQ(TOPSIS->StringGrid2->Visible(), c.user);
    EXPECT_EQ(TOPSIS->StringGrid2->Enabled(), c.user);
    EXPECT_EQ(Shown({TOPSIS->Label5, TOPSIS->Label6}), std::vector<bool>(2, c.user));
    if (c.user) {
      EXPECT_EQ((Texts{TOPSIS->Label5->Caption(), TOPSIS->Label6->Caption()}),
                (Texts{"User Defined", "Weights"}));
      EXPECT_EQ(TOPSIS->Label6->Top(), m * 27 + 228);
    }
    EXPECT_EQ(TOPSIS->StringGrid2->Top(), m * 27 + 196);
    // Only an alternative change returns the view to the top.
    EXPECT_EQ(Bar().Position(), c.criteria ? position : 0);
    // The cells that fell outside are empty, those inside keep their values.
    EXPECT_EQ(TOPSIS->StringGrid1->Cell(1, 1), "7");
    EXPECT_EQ(TOPSIS->StringGrid1->Cell(3, 1), c.criteria ? "" : "9");
    EXPECT_EQ(TOPSIS->StringGrid1->Cell(1, 4), c.criteria ? "6" : "");
    Click(*TOPSIS->Button3);
  }
}

// ---------------------------------------------------------------------------
// Navigation

TEST_F(TopsisScreenTest, KeepsEverythingWhileTheUserIsElsewhere) {
  ASSERT_NO_FATAL_FAILURE(EnterExample(kExampleWeights));
  Calculate();
  const Results results = Seen();
  const int position = Bar().Position();
  Click(*TOPSIS->Button1);
  ASSERT_TRUE(form2->Visible());
  ASSERT_FALSE(TOPSIS->Visible());
  Click(*form2->Button3);  // SAW and back
  Click(*SAW->Button1);
  Click(*form2->Button4);
  ASSERT_TRUE(TOPSIS->Visible());
  EXPECT_EQ(Seen(), results);
  EXPECT_EQ(ResultsShown(), All(true));
  EXPECT_EQ(Row(*TOPSIS->StringGrid2, 1, 0, 2), kExampleWeights);
  EXPECT_TRUE(TOPSIS->RadioButton2->Checked());
  EXPECT_EQ(TOPSIS->comboC3->Text(), "-");
  EXPECT_EQ(TOPSIS->StringGrid1->Cell(3, 4), "8");
  EXPECT_EQ(Bar().Position(), position);
  EXPECT_EQ(Take(), Events{});
}

}  // namespace
}  // namespace quorvel::testing
