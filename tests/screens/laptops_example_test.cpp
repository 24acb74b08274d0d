// The worked example of the README, typed into each screen as a user does:
// four laptops judged on price, weight, battery life and screen size. Every
// text the README quotes is checked here, so the README cannot drift from
// what the program shows.
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// Price (EUR, cost), weight (kg, cost), battery (hours, benefit), screen
// (inches, benefit) of laptops A1..A4.
const Rows kLaptops = {
    {"1200", "1.3", "10", "13.3"},
    {"900", "1.8", "8", "15.6"},
    {"1500", "1.1", "14", "14"},
    {"700", "2.2", "6", "17.3"},
};
// One sign per column of kLaptops: price and weight are costs, battery and screen benefits.
const char kSenses[] = "--++";
// In the same order as the columns; they add up to 1.
const Texts kUserWeights = {"0.4", "0.2", "0.25", "0.15"};
// What the Entropy, SAW and TOPSIS screens show as the entropy weights.
const Rows kEntropyWeights = {{"  W 1", "  W 2", "  W 3", "  W 4"},
                              {"0.3097", "0.2797", "0.3696", "0.0411"}};

// Starts at row 0, so the captions are compared as well, with the spaces the grid puts in them.
Rows Cells(const StringGrid& grid) {
  Rows rows;
  for (int row = 0; row < grid.RowCount(); ++row) rows.push_back(Row(grid, row));
  return rows;
}

class LaptopsExample : public ScreenTest {
 protected:
  template <typename Screen>
  void Describe(Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(Open(screen));
    // The index is the count less the first entry of the list: the criteria start at 1, so 4 is
    // index 3, and the alternatives start at 2, so 4 is index 2.
    ASSERT_TRUE(Choose(*screen.ComboBox1, 4 - 1));
    ASSERT_TRUE(Choose(*screen.ComboBox2, 4 - 2));
    TypeCells(*screen.StringGrid1, 1, 1, kLaptops);
  }

  // Sets the directions of the example. The inner call names the namespace because this member
  // would otherwise hide the function of the same name; without leading colons it means
  // quorvel::testing, not the test library.
  static ::testing::AssertionResult Senses(ScreenId screen) {
    return testing::Senses(PartsOf(screen), kSenses);
  }

  template <typename Screen>
  void UserWeights(Screen& screen) {
    // The source has to be chosen first, since the weights grid is disabled while the entropy
    // weights are in force.
    Click(*screen.RadioButton2);
    TypeCells(*screen.StringGrid2, 0, 1, {kUserWeights});
  }
};

TEST_F(LaptopsExample, Entropy) {
  ASSERT_NO_FATAL_FAILURE(Describe(*entropy));
  Click(*entropy->Button2);
  ASSERT_EQ(Take(), Events{});
  EXPECT_EQ(Cells(*entropy->StringGrid2), kEntropyWeights);

  Click(*entropy->CheckBox1);
  // The adjusted weights are each entropy weight times the user's, divided by the sum of these
  // products. For price that is 0.3097 * 0.4 = 0.12388, over a sum of 0.278385, which gives 0.445.
  TypeCells(*entropy->StringGrid3, 0, 1, {kUserWeights});
  Click(*entropy->Button4);
  ASSERT_EQ(Take(), Events{});
  EXPECT_EQ(Cells(*entropy->StringGrid4), Rows({{" W ` 1", " W ` 2", " W ` 3", " W ` 4"},
                                                {"0.445", "0.2009", "0.3319", "0.0221"}}));
}

TEST_F(LaptopsExample, Saw) {
  ASSERT_NO_FATAL_FAILURE(Describe(*SAW));
  ASSERT_TRUE(Senses(ScreenId::Saw));
  Click(*SAW->Button2);
  ASSERT_EQ(Take(), Events{});
  EXPECT_EQ(Cells(*SAW->StringGrid2), kEntropyWeights);
  // The scores are built on the weights as shown, rounded to four places. A4 has the lowest price
  // and the largest screen, so it gets 0.3097 + 0.2797 * 1.1 / 2.2 + 0.3696 * 6 / 14 + 0.0411 =
  // 0.64905.
  EXPECT_EQ(Cells(*SAW->StringGrid3),
            Rows({{"   A 1", "   A 2", "   A 3", "   A 4"},
                  {"0.712924673929154", "0.660066827231856", "0.827086782273603", "0.64905"}}));
  EXPECT_EQ(SAW->Label4->Caption(), "Best Alternative Is A3");
  EXPECT_EQ(SAW->Label7->Caption(), "A3 > A1 > A2 > A4");
}

TEST_F(LaptopsExample, Topsis) {
  ASSERT_NO_FATAL_FAILURE(Describe(*TOPSIS));
  ASSERT_TRUE(Senses(ScreenId::Topsis));
  Click(*TOPSIS->Button2);
  ASSERT_EQ(Take(), Events{});
  EXPECT_EQ(Cells(*TOPSIS->StringGrid2), kEntropyWeights);
  EXPECT_EQ(Cells(*TOPSIS->StringGrid3), Rows({{"   A 1", "   A 2", "   A 3", "   A 4"},
                                               {"0.5252", "0.4294", "0.6122", "0.3879"}}));
  EXPECT_EQ(TOPSIS->Label4->Caption(), "Best Alternative Is A3");
  EXPECT_EQ(TOPSIS->Label7->Caption(), "A3 > A1 > A2 > A4");
}

TEST_F(LaptopsExample, Electre) {
  ASSERT_NO_FATAL_FAILURE(Describe(*ELECTRE));
  ASSERT_TRUE(Senses(ScreenId::Electre));
  // Only here do the user's weights take part in a ranking; the SAW and TOPSIS tests leave the
  // source on entropy.
  UserWeights(*ELECTRE);
  Click(*ELECTRE->Button2);
  ASSERT_EQ(Take(), Events{});
  // A 1 means that the alternative of the row outranks that of the column. Row A 2 has a 1 under A
  // 1 and A 3, which gives the first two pairs of the text below.
  EXPECT_EQ(Cells(*ELECTRE->StringGrid3), Rows({{"", "  A 1", "  A 2", "  A 3", "  A 4"},
                                                {"  A 1", "0", "0", "0", "0"},
                                                {"  A 2", "1", "0", "1", "0"},
                                                {"  A 3", "0", "0", "0", "0"},
                                                {"  A 4", "1", "1", "1", "0"}}));
  const Label* lines[] = {ELECTRE->Label7,  ELECTRE->Label12, ELECTRE->Label13, ELECTRE->Label14,
                          ELECTRE->Label15, ELECTRE->Label16, ELECTRE->Label17, ELECTRE->Label18,
                          ELECTRE->Label19, ELECTRE->Label20};
  Texts shown;
  for (const Label* line : lines) {
    // Hidden labels are left out, so the one expected text also proves that the other lines are
    // not shown.
    if (line->Visible()) shown.push_back(line->Caption());
  }
  EXPECT_EQ(shown, Texts{"A2 > A1,   A2 > A3,   A4 > A1,   A4 > A2,   A4 > A3,   "});
}

// The example also ships as docs/examples/laptops.csv, which every screen
// opens with its names, directions and weights, ready to calculate.
TEST_F(LaptopsExample, TheExampleFileOpensOnEveryScreen) {
  for (const ScreenId id :
       {ScreenId::Entropy, ScreenId::Saw, ScreenId::Topsis, ScreenId::Electre}) {
    SCOPED_TRACE(ScreenName(::testing::TestParamInfo<ScreenId>(id, 0)));
    const ScreenParts s = PartsOf(id);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    // The answer to the file dialog has to be ready before Ctrl+O opens it.
    dialogs().OpenAnswers = {QUORVEL_EXAMPLES "/laptops.csv"};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    Rows cells;
    // Columns 1 to 4 only, which leaves out the header in column 0.
    for (int i = 1; i <= 4; ++i) cells.push_back(Row(*s.matrix, i, 1, 4));
    EXPECT_EQ(cells, kLaptops);
    // The names from the file sit on the headers: column 0, row 3 is A3, and column 1, row 0 is
    // the first criterion.
    EXPECT_EQ(s.matrix->CellNote(0, 3), "Laptop C");
    EXPECT_EQ(s.matrix->CellNote(1, 0), "price");
    // The Entropy screen has neither directions nor weights to choose, so these checks are for the
    // other three.
    if (s.Weighted()) {
      for (int j = 0; j < 4; ++j) EXPECT_EQ(s.directions[j]->Text(), std::string(1, kSenses[j]));
      EXPECT_TRUE(s.user_source->Checked());
      // The weights grid has no header column, so its four values are in columns 0 to 3.
      EXPECT_EQ(Row(*s.weights, 1, 0, 3), kUserWeights);
    }
    Click(*s.calculate);
    EXPECT_EQ(Take(), Events{});
    EXPECT_TRUE(s.result_grid->Visible());
    s.form->Hide();
  }
}

}  // namespace
}  // namespace quorvel::testing
