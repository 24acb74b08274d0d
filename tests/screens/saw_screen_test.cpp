#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/numbers/format.h"
#include "screens/screen_fixture.h"

namespace quorvel::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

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
  bool grid, result, best, heading, ranking;
  Texts headers, scores;
  std::string best_line, ranking_line;
  int grid_top, result_top, best_top, heading_top, ranking_top;
  friend bool operator==(const Results&, const Results&) = default;
};

class SawScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  }

  static std::array<ComboBox*, 10> Directions() {
    return {SAW->comboC1, SAW->comboC2, SAW->comboC3, SAW->ComboC4, SAW->ComboC5,
            SAW->ComboC6, SAW->ComboC7, SAW->ComboC8, SAW->ComboC9, SAW->ComboC10};
  }

  // Picks n criteria and m alternatives through the selectors.
  void Size(int n, int m) {
    ASSERT_TRUE(Choose(*SAW->ComboBox1, n - 1));
    ASSERT_TRUE(Choose(*SAW->ComboBox2, m - 2));
  }
  // One "+" or "-" per criterion, picked from the selectors above the matrix.
  void Senses(const std::string& senses) {
    for (std::size_t j = 0; j < senses.size(); ++j) {
      ASSERT_TRUE(Choose(*Directions()[j], senses[j] == '-' ? 1 : 0));
    }
  }
  // Empties the cell the way a user does, then types text into it.
  static void Retype(StringGrid& grid, int col, int row, const std::string& text) {
    ClickCell(grid, col, row);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
  }
  static void Fill(const Rows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = 0; j < rows[i].size(); ++j) {
        Retype(*SAW->StringGrid1, static_cast<int>(j) + 1, static_cast<int>(i) + 1, rows[i][j]);
      }
    }
  }
  static void Weigh(const Texts& weights) {
    for (std::size_t j = 0; j < weights.size(); ++j) {
      Retype(*SAW->StringGrid2, static_cast<int>(j), 1, weights[j]);
    }
  }
  static Texts Row(const StringGrid& grid, int row, int first_col, int last_col) {
    Texts texts;
    for (int col = first_col; col <= last_col; ++col) texts.push_back(grid.Cell(col, row));
    return texts;
  }
  static std::vector<bool> Shown(std::initializer_list<const Control*> controls) {
    std::vector<bool> shown;
    for (const Control* control : controls) shown.push_back(control->Visible());
    return shown;
  }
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
    std::vector<double> scores;
    for (const std::string& text : Row(*SAW->StringGrid3, 1, 0, SAW->StringGrid3->ColCount() - 1)) {
      scores.push_back(StrToFloat(text));
    }
    return scores;
  }
  // One wheel notch over the screen; up is away from the user.
  static void Notch(bool up) {
    QWheelEvent event(QPointF(200, 200), SAW->widget()->mapToGlobal(QPointF(200, 200)), QPoint(),
                      QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(SAW->content(), &event);
  }
  // A problem of m alternatives whose results reach the bottom of the screen.
  void CalculateTall(int m) {
    ASSERT_NO_FATAL_FAILURE(Size(2, m));
    Rows rows;
    for (int i = 1; i <= m; ++i) rows.push_back({std::to_string(i), std::to_string(i % 3 + 1)});
    Fill(rows);
    Click(*SAW->Button2);
    ASSERT_EQ(Take(), Events{});
  }
  // The mixed-directions example with user weights, calculated.
  void CalculateMixed() {
    Click(*SAW->RadioButton2);
    ASSERT_NO_FATAL_FAILURE(Size(2, 2));
    ASSERT_NO_FATAL_FAILURE(Senses("+-"));
    Fill({{"2", "4"}, {"4", "2"}});
    Weigh({"0.5", "0.5"});
    Click(*SAW->Button2);
    ASSERT_EQ(Take(), Events{});
    ASSERT_EQ(SAW->Label7->Caption(), "A2 > A1");
  }
};

TEST_F(SawScreen, OpensWithTheControlsAtTheirDesignPlaces) {
  struct Place {
    const Control* control;
    int left, top;  // top -1: the results move with the alternative count
    bool visible;
  };
  const Place places[] = {
      {SAW->ComboBox1, 216, 24, true},     {SAW->ComboBox2, 216, 48, true},
      {SAW->StringGrid1, 56, 160, true},   {SAW->Button1, 454, 16, true},
      {SAW->Button3, 394, 16, true},       {SAW->Button2, 394, 48, true},
      {SAW->RadioButton1, 40, 80, true},   {SAW->RadioButton2, 40, 104, true},
      {SAW->StringGrid2, 100, 249, false}, {SAW->Label5, 4, 262, false},
      {SAW->Label6, 20, 282, false},       {SAW->StringGrid3, 100, -1, false},
      {SAW->Label3, 40, -1, false},        {SAW->Label4, 96, -1, false},
      {SAW->Label8, 96, -1, false},        {SAW->Label7, 116, -1, false},
  };
  for (const Place& p : places) {
    EXPECT_EQ(p.control->Left(), p.left) << p.control->Name();
    if (p.top >= 0) {
      EXPECT_EQ(p.control->Top(), p.top) << p.control->Name();
    }
    EXPECT_EQ(p.control->Visible(), p.visible) << p.control->Name();
  }
  // Captions are read in full: nothing covers them and they are not cut.
  for (const Label* caption : {SAW->Label1, SAW->Label2}) {
    EXPECT_LE(caption->Left() + caption->Width(), SAW->ComboBox1->Left()) << caption->Caption();
  }
  for (const RadioButton* source : {SAW->RadioButton1, SAW->RadioButton2}) {
    EXPECT_LE(source->widget()->sizeHint().width(), source->Width()) << source->Caption();
    EXPECT_LE(source->Left() + source->Width(), SAW->Button3->Left()) << source->Caption();
  }
  EXPECT_EQ(SAW->Button3->Width(), 50);
  EXPECT_EQ(SAW->Button3->Height(), 25);
  EXPECT_EQ(SAW->Caption(), "SAW");
  EXPECT_EQ(SAW->Button1->Caption(), "Back");
  EXPECT_EQ(SAW->Button2->Caption(), "Calculate");
  EXPECT_EQ(SAW->Button3->Caption(), "Clear");
  EXPECT_FALSE(SAW->Button2->Enabled());
  EXPECT_FALSE(SAW->StringGrid1->Enabled());
  EXPECT_EQ(SAW->ComboBox1->ItemIndex(), -1);
  EXPECT_EQ(SAW->ComboBox2->ItemIndex(), -1);
  EXPECT_EQ(SAW->RadioButton1->Caption(), "Use Entropy method to calculate weights");
  EXPECT_EQ(SAW->RadioButton2->Caption(), "Enter weights by user");
  EXPECT_TRUE(SAW->RadioButton1->Checked());
  EXPECT_FALSE(SAW->RadioButton2->Checked());
  EXPECT_FALSE(SAW->StringGrid2->Enabled());
  EXPECT_EQ(SAW->StringGrid2->ColCount(), 2);
  EXPECT_EQ(SAW->StringGrid2->Width(), 90);
  EXPECT_EQ(SAW->StringGrid2->Height(), 57);
  EXPECT_EQ(SAW->Label3->Caption(), "Result");
  EXPECT_EQ(SAW->Label8->Caption(), "The ranking of alternative:");
  EXPECT_EQ(SAW->Label4->Caption(), std::string(10, ' '));
  EXPECT_EQ(SAW->Label7->Caption(), std::string(10, ' '));
  EXPECT_FALSE(SAW->StringGrid3->Editable());

  const std::array<const char*, 10> names = {"comboC1", "comboC2", "comboC3", "ComboC4",
                                             "ComboC5", "ComboC6", "ComboC7", "ComboC8",
                                             "ComboC9", "ComboC10"};
  for (int j = 1; j <= 10; ++j) {
    const ComboBox& direction = *Directions()[j - 1];
    EXPECT_EQ(direction.widget()->objectName().toStdString(), names[j - 1]);
    EXPECT_EQ(direction.Items(), (Texts{"+", "-"}));
    EXPECT_EQ(direction.Text(), "+") << j;
    EXPECT_FALSE(direction.Visible()) << j;
    EXPECT_EQ(direction.Left(), 98 + 41 * (j - 1)) << j;
    EXPECT_EQ(direction.Top(), 133) << j;
    EXPECT_EQ(direction.Width(), 40) << j;
    EXPECT_EQ(direction.Height(), 24) << j;
  }
}

TEST_F(SawScreen, CountsSizeTheGridsAndShowTheirDirectionSelectors) {
  ASSERT_NO_FATAL_FAILURE(Size(3, 4));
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
  EXPECT_EQ(SAW->StringGrid2->Top(), 4 * 27 + 196);
  EXPECT_EQ(Row(*SAW->StringGrid2, 0, 0, 2), (Texts{"  W 1", "  W 2", "  W 3"}));
  // Entropy is the source at start: the weights grid waits for a calculation.
  EXPECT_FALSE(SAW->StringGrid2->Visible());
  std::vector<bool> shown;
  for (ComboBox* direction : Directions()) shown.push_back(direction->Visible());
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
    Click(c.weights.empty() ? *SAW->RadioButton1 : *SAW->RadioButton2);
    ASSERT_NO_FATAL_FAILURE(Size(n, m));
    ASSERT_NO_FATAL_FAILURE(Senses(c.senses));
    Fill(c.rows);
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
      EXPECT_NEAR(scores[i], c.scores[i], 1e-12) << c.what << ", A" << i + 1;
    }
    EXPECT_EQ(SAW->Label4->Caption(), "Best Alternative Is A" + std::to_string(c.best)) << c.what;
    EXPECT_EQ(SAW->Label7->Caption(), c.ranking) << c.what;
  }
}

TEST_F(SawScreen, EntropyWeightsAreShownReadOnlyBesideTheirSource) {
  ASSERT_NO_FATAL_FAILURE(Size(2, 3));
  ASSERT_NO_FATAL_FAILURE(Senses("+-"));
  Fill({{"3", "200"}, {"5", "100"}, {"4", "150"}});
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

TEST_F(SawScreen, ScoresAreShownUnrounded) {
  Click(*SAW->RadioButton2);
  ASSERT_NO_FATAL_FAILURE(Size(1, 2));
  Fill({{"1"}, {"3"}});
  Weigh({"1"});
  Click(*SAW->Button2);
  EXPECT_EQ(Row(*SAW->StringGrid3, 1, 0, 1), (Texts{"0.333333333333333", "1"}));
}

TEST_F(SawScreen, ResultsMoveWithTheAlternativeCountAndTheViewEndsAtThem) {
  struct Case {
    int m;
    int grid, result, best, heading, ranking, range;
  };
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
    ASSERT_NO_FATAL_FAILURE(Size(static_cast<int>(c.senses.size()), c.m));
    ASSERT_NO_FATAL_FAILURE(Senses(c.senses));
    Fill(c.good);
    Weigh(c.good_weights);
    Click(*SAW->Button2);
    ASSERT_EQ(Take(), Events{}) << c.what;
    const Results before = Read();
    ASSERT_EQ(ShownResults(), std::vector<bool>(5, true)) << c.what;

    Fill(c.bad);
    Weigh(c.bad_weights);
    Click(*SAW->Button2);
    EXPECT_EQ(Take(), c.events) << c.what;
    EXPECT_EQ(Read(), before) << c.what;
  }
}

TEST_F(SawScreen, ZeroEntropyTotalKeepsTheLastWeightsShown) {
  ASSERT_NO_FATAL_FAILURE(Size(1, 2));
  Fill({{"1"}, {"2"}});
  Click(*SAW->Button2);
  ASSERT_EQ(SAW->StringGrid2->Cell(0, 1), "1");
  Fill({{"1"}, {kEntropyOfOne}});
  Click(*SAW->Button2);
  EXPECT_EQ(Take(), Events{kErrorTwo});
  EXPECT_EQ(SAW->StringGrid2->Cell(0, 1), "1");
  EXPECT_EQ(SAW->Label5->Caption(), "using Entropy");
  EXPECT_EQ(SAW->Label6->Caption(), "method");
  EXPECT_EQ(Shown({SAW->StringGrid2, SAW->Label5, SAW->Label6}), std::vector<bool>(3, true));
}

TEST_F(SawScreen, UserWeightSumIsCheckedToTwoDecimals) {
  struct Case {
    Texts weights;
    bool passes;
  };
  const Case cases[] = {
      {{"0.333", "0.333", "0.333"}, true},
      {{"0.33", "0.33", "0.33"}, false},
      {{"1", "0", "0"}, true},
      {{"1.2", "0", "0"}, false},
      {{"0.5", "0.504", "0"}, true},
      {{"0.5", "0.51", "0"}, false},
  };
  Click(*SAW->RadioButton2);
  ASSERT_NO_FATAL_FAILURE(Size(3, 2));
  for (const Case& c : cases) {
    Click(*SAW->Button3);  // Clear: the results go, the matrix too
    Fill({{"1", "2", "3"}, {"3", "2", "1"}});
    Weigh(c.weights);
    Click(*SAW->Button2);
    const Events expected = c.passes ? Events{} : Events{kBeep, kErrorFour};
    EXPECT_EQ(Take(), expected) << c.weights[0];
    EXPECT_EQ(SAW->StringGrid3->Visible(), c.passes) << c.weights[0];
  }
}

TEST_F(SawScreen, KeyFilterRefusesMinusAndLettersInBothGrids) {
  ASSERT_NO_FATAL_FAILURE(CalculateMixed());
  struct Case {
    StringGrid* grid;
    int col, row;
    const char* typed;
    Events events;
    const char* cell;
  };
  const Case cases[] = {
      {SAW->StringGrid1, 1, 1, "-", {kBeep, Box("Error 5", "Input must be positive")}, "2"},
      {SAW->StringGrid1, 2, 2, "x", {kBeep}, "2"},
      {SAW->StringGrid1, 1, 2, " ", {kBeep}, "4"},
      {SAW->StringGrid2,
       0,
       1,
       "-",
       {kBeep, Box("Error 5", "Input Weights must be positive")},
       "0.5"},
      {SAW->StringGrid2, 1, 1, "e", {kBeep}, "0.5"},
      {SAW->StringGrid2, 1, 1, "+", {kBeep}, "0.5"},
  };
  for (const Case& c : cases) {
    ClickCell(*c.grid, c.col, c.row);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    EXPECT_EQ(Take(), c.events) << c.grid->Name() << " " << c.typed;
    EXPECT_EQ(c.grid->Cell(c.col, c.row), c.cell) << c.grid->Name() << " " << c.typed;
  }
}

TEST_F(SawScreen, UserSourceBeforeAnyCountShowsTheGridAtItsDesignPlace) {
  Click(*SAW->RadioButton2);
  EXPECT_EQ(Take(), Events{});
  EXPECT_TRUE(SAW->StringGrid2->Visible());
  EXPECT_FALSE(SAW->StringGrid2->Enabled());
  EXPECT_EQ(SAW->StringGrid2->Top(), 249);
  EXPECT_EQ(SAW->Label5->Caption(), "User Defined");
  EXPECT_EQ(SAW->Label6->Caption(), "Weights");
  EXPECT_EQ(Shown({SAW->Label5, SAW->Label6}), (std::vector<bool>{true, true}));
  EXPECT_EQ(SAW->Label5->Top(), 262);
  EXPECT_EQ(SAW->Label6->Top(), 282);

  // Clear opens the grid even before the counts are known.
  Click(*SAW->Button3);
  EXPECT_TRUE(SAW->StringGrid2->Visible());
  EXPECT_TRUE(SAW->StringGrid2->Enabled());
  EXPECT_EQ(SAW->StringGrid2->Top(), 249);

  ASSERT_NO_FATAL_FAILURE(Size(2, 5));
  EXPECT_TRUE(SAW->StringGrid2->Enabled());
  EXPECT_EQ(SAW->StringGrid2->Top(), 5 * 27 + 196);
  EXPECT_EQ(SAW->Label5->Top(), 5 * 27 + 208);
  EXPECT_EQ(SAW->Label6->Top(), 5 * 27 + 228);
}

TEST_F(SawScreen, SwitchingSourcesHidesResultsAndMovesTheWeights) {
  ASSERT_NO_FATAL_FAILURE(CalculateTall(10));
  ASSERT_GT(SAW->VertScrollBar().Position(), 0);
  const Texts entropy_weights = Row(*SAW->StringGrid2, 1, 0, 1);

  // The entropy weights become editable starting values.
  Click(*SAW->RadioButton2);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(ShownResults(), std::vector<bool>(5, false));
  EXPECT_EQ(SAW->VertScrollBar().Position(), 0);
  EXPECT_TRUE(SAW->StringGrid2->Visible());
  EXPECT_TRUE(SAW->StringGrid2->Enabled());
  EXPECT_EQ(Row(*SAW->StringGrid2, 1, 0, 1), entropy_weights);
  EXPECT_EQ(SAW->Label5->Caption(), "User Defined");
  EXPECT_EQ(SAW->Label6->Caption(), "Weights");
  EXPECT_EQ(Shown({SAW->Label5, SAW->Label6}), (std::vector<bool>{true, true}));

  Weigh({"0.5", "0.5"});
  Click(*SAW->Button2);
  ASSERT_EQ(Take(), Events{});
  ASSERT_GT(SAW->VertScrollBar().Position(), 0);
  // A click on the source already selected changes nothing.
  Click(*SAW->RadioButton2);
  EXPECT_EQ(ShownResults(), std::vector<bool>(5, true));

  // Back to entropy: every weight cell empties and the view returns to the top.
  Click(*SAW->RadioButton1);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(ShownResults(), std::vector<bool>(5, false));
  EXPECT_EQ(SAW->VertScrollBar().Position(), 0);
  EXPECT_EQ(Row(*SAW->StringGrid2, 1, 0, 9), Texts(10, ""));
  EXPECT_EQ(Row(*SAW->StringGrid2, 0, 0, 1), (Texts{"  W 1", "  W 2"}));
  EXPECT_FALSE(SAW->StringGrid2->Visible());
  EXPECT_FALSE(SAW->StringGrid2->Enabled());
  EXPECT_EQ(Shown({SAW->Label5, SAW->Label6}), (std::vector<bool>{false, false}));
}

TEST_F(SawScreen, DirectionAboveTheCriterionCountTakesNoPart) {
  Click(*SAW->RadioButton2);
  ASSERT_NO_FATAL_FAILURE(Size(2, 2));
  ASSERT_NO_FATAL_FAILURE(Senses("+-"));
  ASSERT_TRUE(
      Choose(*SAW->ComboBox1, 0));  // one criterion: "-" stays on the hidden second selector
  EXPECT_FALSE(SAW->comboC2->Visible());
  EXPECT_EQ(SAW->comboC2->Text(), "-");
  Fill({{"2"}, {"4"}});
  Weigh({"1"});
  Click(*SAW->Button2);
  EXPECT_EQ(Take(), Events{});
  // A counted "-" would make every criterion a cost and reverse the order.
  EXPECT_EQ(Row(*SAW->StringGrid3, 1, 0, 1), (Texts{"0.5", "1"}));
  EXPECT_EQ(SAW->Label7->Caption(), "A2 > A1");

  ASSERT_TRUE(Choose(*SAW->ComboBox1, 1));
  EXPECT_TRUE(SAW->comboC2->Visible());
  EXPECT_EQ(SAW->comboC2->Text(), "-");
}

TEST_F(SawScreen, CountChangesHideTheResultsAndEmptyTheWeights) {
  // User source: the labels stay with the weights grid.
  CalculateMixed();
  ASSERT_TRUE(Choose(*SAW->ComboBox1, 2));  // three criteria
  EXPECT_EQ(ShownResults(), std::vector<bool>(5, false));
  EXPECT_EQ(Row(*SAW->StringGrid2, 1, 0, 9), Texts(10, ""));
  EXPECT_EQ(Row(*SAW->StringGrid2, 0, 0, 2), (Texts{"  W 1", "  W 2", "  W 3"}));
  EXPECT_EQ(Row(*SAW->StringGrid1, 1, 1, 3), (Texts{"2", "4", ""}));
  EXPECT_EQ(Shown({SAW->StringGrid2, SAW->Label5, SAW->Label6}), std::vector<bool>(3, true));
  EXPECT_TRUE(SAW->StringGrid2->Enabled());

  Weigh({"0.2", "0.3", "0.5"});
  Fill({{"2", "4", "1"}, {"4", "2", "1"}});
  Click(*SAW->Button2);
  ASSERT_EQ(Take(), Events{});
  ASSERT_TRUE(Choose(*SAW->ComboBox2, 1));  // three alternatives
  EXPECT_EQ(ShownResults(), std::vector<bool>(5, false));
  EXPECT_EQ(Row(*SAW->StringGrid2, 1, 0, 2), Texts(3, ""));
  EXPECT_EQ(Row(*SAW->StringGrid1, 2, 0, 3), (Texts{"  A 2", "4", "2", "1"}));
  EXPECT_EQ(SAW->VertScrollBar().Position(), 0);
  EXPECT_EQ(Shown({SAW->StringGrid2, SAW->Label5, SAW->Label6}), std::vector<bool>(3, true));
  EXPECT_EQ(SAW->Label5->Top(), 3 * 27 + 208);
  EXPECT_EQ(SAW->StringGrid2->Top(), 3 * 27 + 196);

  // Entropy source: the computed weights go with the results.
  Click(*SAW->RadioButton1);
  Fill({{"2", "4", "1"}, {"4", "2", "1"}, {"3", "3", "2"}});
  Click(*SAW->Button2);
  ASSERT_EQ(Take(), Events{});
  ASSERT_TRUE(SAW->StringGrid2->Visible());
  for (ComboBox* count : {SAW->ComboBox2, SAW->ComboBox1}) {
    Click(*SAW->Button2);
    ASSERT_EQ(ShownResults(), std::vector<bool>(5, true));
    ASSERT_TRUE(Choose(*count, 1));
    EXPECT_EQ(ShownResults(), std::vector<bool>(5, false)) << count->Name();
    EXPECT_EQ(Shown({SAW->StringGrid2, SAW->Label5, SAW->Label6}), std::vector<bool>(3, false))
        << count->Name();
    EXPECT_FALSE(SAW->StringGrid2->Enabled()) << count->Name();
  }
  EXPECT_EQ(Take(), Events{});
}

TEST_F(SawScreen, ClearEmptiesTheCellsAndHidesTheResultsButKeepsTheSettings) {
  struct Case {
    const char* what;
    bool user;
  };
  for (const Case& c : {Case{"entropy source", false}, Case{"user source", true}}) {
    Click(c.user ? *SAW->RadioButton2 : *SAW->RadioButton1);
    ASSERT_NO_FATAL_FAILURE(Size(2, 10));
    ASSERT_NO_FATAL_FAILURE(Senses("-+"));
    Rows rows;
    for (int i = 1; i <= 10; ++i) rows.push_back({std::to_string(i), std::to_string(11 - i)});
    Fill(rows);
    Weigh(c.user ? Texts{"0.25", "0.75"} : Texts{});
    Click(*SAW->Button2);
    ASSERT_EQ(Take(), Events{}) << c.what;
    const int position = SAW->VertScrollBar().Position();
    const int range = SAW->VertScrollBar().Range();

    Click(*SAW->Button3);
    EXPECT_EQ(Take(), Events{}) << c.what;
    EXPECT_EQ(ShownResults(), std::vector<bool>(5, false)) << c.what;
    EXPECT_EQ(Row(*SAW->StringGrid3, 1, 0, 9), Texts(10, "")) << c.what;
    EXPECT_EQ(Row(*SAW->StringGrid1, 1, 0, 2), (Texts{"  A 1", "", ""})) << c.what;
    EXPECT_EQ(Row(*SAW->StringGrid1, 10, 0, 2), (Texts{"  A 10", "", ""})) << c.what;
    EXPECT_EQ(Row(*SAW->StringGrid1, 0, 1, 2), (Texts{"  C 1", "  C 2"})) << c.what;
    EXPECT_EQ(SAW->StringGrid1->ColCount(), 3) << c.what;
    EXPECT_EQ(SAW->StringGrid1->RowCount(), 11) << c.what;
    EXPECT_EQ(SAW->ComboBox1->Text(), "2") << c.what;
    EXPECT_EQ(SAW->ComboBox2->Text(), "10") << c.what;
    EXPECT_EQ(SAW->comboC1->Text(), "-") << c.what;
    EXPECT_EQ(Shown({SAW->comboC1, SAW->comboC2, SAW->comboC3}),
              (std::vector<bool>{true, true, false}))
        << c.what;
    EXPECT_EQ(SAW->RadioButton2->Checked(), c.user) << c.what;
    EXPECT_TRUE(SAW->Button2->Enabled()) << c.what;
    EXPECT_EQ(SAW->VertScrollBar().Position(), position) << c.what;
    EXPECT_EQ(SAW->VertScrollBar().Range(), range) << c.what;
    EXPECT_EQ(Row(*SAW->StringGrid2, 1, 0, 9), Texts(10, "")) << c.what;
    EXPECT_EQ(Row(*SAW->StringGrid2, 0, 0, 1), (Texts{"  W 1", "  W 2"})) << c.what;
    EXPECT_EQ(SAW->StringGrid2->Visible(), c.user) << c.what;
    EXPECT_EQ(SAW->StringGrid2->Enabled(), c.user) << c.what;
    EXPECT_EQ(Shown({SAW->Label5, SAW->Label6}), std::vector<bool>(2, c.user)) << c.what;

    Click(*SAW->Button2);
    EXPECT_EQ(Take(), (Events{kBeep, kErrorOne})) << c.what;
  }
}

TEST_F(SawScreen, WheelScrollsByTenWithinTheRange) {
  ASSERT_NO_FATAL_FAILURE(CalculateTall(10));
  ScrollBar& bar = SAW->VertScrollBar();
  const int bottom = bar.Position();
  ASSERT_EQ(bottom, bar.Range() - bar.VisibleHeight());
  ASSERT_GT(bottom, 20);
  Notch(false);
  EXPECT_EQ(bar.Position(), bottom) << "already at the end";
  Notch(true);
  EXPECT_EQ(bar.Position(), bottom - 10);
  Notch(true);
  EXPECT_EQ(bar.Position(), bottom - 20);
  Notch(false);
  EXPECT_EQ(bar.Position(), bottom - 10);
  bar.SetPosition(5);
  Notch(true);
  EXPECT_EQ(bar.Position(), 0);
  Notch(true);
  EXPECT_EQ(bar.Position(), 0) << "already at the top";

  // A focused grid takes the wheel for itself.
  ClickCell(*SAW->StringGrid1, 1, 1);
  Notch(false);
  EXPECT_EQ(bar.Position(), 0);
  EXPECT_EQ(Take(), Events{});
}

TEST_F(SawScreen, KeepsEverythingWhileTheUserIsElsewhere) {
  ASSERT_NO_FATAL_FAILURE(CalculateMixed());
  const Results results = Read();
  const int position = SAW->VertScrollBar().Position();
  Click(*SAW->Button1);
  ASSERT_TRUE(form2->Visible());
  ASSERT_FALSE(SAW->Visible());
  Click(*form2->Button1);  // the Entropy screen and back
  Click(*entropy->Button1);
  Click(*form2->Button3);
  ASSERT_TRUE(SAW->Visible());
  EXPECT_EQ(Read(), results);
  EXPECT_EQ(SAW->VertScrollBar().Position(), position);
  EXPECT_EQ(Row(*SAW->StringGrid1, 2, 1, 2), (Texts{"4", "2"}));
  EXPECT_EQ(Row(*SAW->StringGrid2, 1, 0, 1), (Texts{"0.5", "0.5"}));
  EXPECT_EQ(SAW->comboC2->Text(), "-");
  EXPECT_TRUE(SAW->RadioButton2->Checked());
  EXPECT_EQ(SAW->ComboBox1->Text(), "2");
  EXPECT_EQ(SAW->ComboBox2->Text(), "2");
  EXPECT_EQ(Take(), Events{});
}

}  // namespace
}  // namespace quorvel::testing
