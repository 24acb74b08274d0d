/*
 * Drives the entropy weighting screen the way a user would and checks its grids, visibility,
 * scroll position and dialogs. The path is the same throughout: choose the counts, fill
 * StringGrid1, click Button2 for the weights in StringGrid2, tick CheckBox1 to reveal StringGrid3,
 * then click Button4 for the adjusted weights in StringGrid4. The tests act on the global screen
 * object entropy, while the fixture keeps its generic parts for the sizing helper. Take hands over
 * the dialog events gathered since the last call, so a test drains it before the step whose events
 * it checks.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// m = 3, n = 3, columns (2, 4, 6), (10, 20, 30), (5, 5, 10).
const Rows kExample = {{"2", "10", "5"}, {"4", "20", "5"}, {"6", "30", "10"}};

class EntropyScreen : public ScreenTest {
 protected:
  void SetUp() override {
    // A fatal assertion only returns from the function it stands in, so without this wrapper SetUp
    // would carry on after a failed base setup.
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    s_ = PartsOf(ScreenId::Entropy);
    ASSERT_NO_FATAL_FAILURE(Open(*entropy));
  }

  // Cells are addressed column first, then row. The matrix has a header row and a header column,
  // so its values start at (1, 1); the weights grid has only a header row and starts at (0, 1).
  static void FillMatrix(const Rows& rows) { Fill(*entropy->StringGrid1, 1, 1, rows); }
  static void TypeWeights(const Texts& weights) { Fill(*entropy->StringGrid3, 0, 1, {weights}); }
  // The example calculated with the box checked and user weights typed.
  void CalculateExampleWithUserWeights(const Texts& weights) {
    ASSERT_TRUE(Size(s_, 3, 3));
    FillMatrix(kExample);
    Click(*entropy->Button2);
    // The box must be ticked after Button2: while it is still hidden a click on it does nothing,
    // and the weights grid would not appear.
    Click(*entropy->CheckBox1);
    TypeWeights(weights);
    // Drops the events so far, so the caller's next Take holds only what its own clicks cause.
    Take();
  }

  ScreenParts s_{};
};

TEST_F(EntropyScreen, WorkedExampleShowsWeightsAndAdjustedWeights) {
  ASSERT_TRUE(Size(s_, 3, 3));
  FillMatrix(kExample);
  Click(*entropy->Button2);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Row(*entropy->StringGrid2, 0, 0, 2), (Texts{"  W 1", "  W 2", "  W 3"}));
  // Columns 1 and 2 have the same shares, 1/6, 1/3 and 1/2, hence equal weights; column 3 has 1/4,
  // 1/4 and 1/2, which is more even and weighs less. With 1 / ln 3 rounded to 0.9102, one minus
  // entropy is 0.07942, 0.07942 and 0.05365, and dividing by their sum 0.21249 gives this row. The
  // unrounded factor would give 0.2524 at the end.
  EXPECT_EQ(Row(*entropy->StringGrid2, 1, 0, 2), (Texts{"0.3738", "0.3738", "0.2525"}));
  EXPECT_EQ(entropy->StringGrid2->ColCount(), 3);
  EXPECT_EQ(entropy->StringGrid2->Width(), 3 * 42 + 1);
  EXPECT_EQ(Shown({entropy->StringGrid2, entropy->Label4, entropy->Label5, entropy->CheckBox1}),
            std::vector<bool>(4, true));
  EXPECT_EQ(Shown({entropy->StringGrid3, entropy->Label6, entropy->Label7, entropy->Label8,
                   entropy->StringGrid4, entropy->Label9, entropy->Label10}),
            std::vector<bool>(7, false));
  EXPECT_FALSE(entropy->Button4->Enabled());

  Click(*entropy->CheckBox1);
  EXPECT_TRUE(entropy->Button4->Enabled());
  EXPECT_EQ(Shown({entropy->StringGrid3, entropy->Label6, entropy->Label7, entropy->Label8}),
            std::vector<bool>(4, true));
  EXPECT_EQ(Row(*entropy->StringGrid3, 0, 0, 2), (Texts{" L (1)", " L (2)", " L (3)"}));
  TypeWeights({"0.5", "0.3", "0.2"});
  Click(*entropy->Button4);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Row(*entropy->StringGrid4, 0, 0, 2), (Texts{" W ` 1", " W ` 2", " W ` 3"}));
  // Each user weight times its entropy weight, over the sum of the products: 0.1869, 0.1121 and
  // 0.0505 add up to 0.3495, and 0.1869 / 0.3495 is 0.5347.
  EXPECT_EQ(Row(*entropy->StringGrid4, 1, 0, 2), (Texts{"0.5347", "0.3208", "0.1445"}));
  EXPECT_EQ(Shown({entropy->StringGrid4, entropy->Label9, entropy->Label10}),
            std::vector<bool>(3, true));
  EXPECT_EQ(entropy->StringGrid4->Top(), 3 * 27 + 322);
  EXPECT_EQ(entropy->VertScrollBar().Range(), entropy->Label10->Top() + 50);
}

TEST_F(EntropyScreen, EmptyCellsGiveOneErrorAndNoWeights) {
  ASSERT_TRUE(Size(s_, 3, 3));
  // Two cells are empty, yet a single box is expected, so the check has to stop at the first one
  // or report them together.
  FillMatrix({{"2", "10", "5"}, {"4", "", "5"}, {"6", "30", ""}});
  Click(*entropy->Button2);
  EXPECT_EQ(Take(), (Events{kBeep, Box("Error 1", "Please fill in all of cells")}));
  EXPECT_FALSE(entropy->StringGrid2->Visible());
  EXPECT_EQ(entropy->StringGrid2->Cell(0, 1), "");
}

TEST_F(EntropyScreen, EmptyUserWeightsGiveOneErrorThreeAndTheViewGoesToTheTop) {
  // Ten alternatives push the results far enough down for the view to scroll; the test needs a
  // position above 0 to start from.
  ASSERT_TRUE(Size(s_, 3, 10));
  Rows rows;
  for (int i = 1; i <= 10; ++i) rows.push_back({std::to_string(i), "2", std::to_string(11 - i)});
  FillMatrix(rows);
  Click(*entropy->Button2);
  Click(*entropy->CheckBox1);
  TypeWeights({"", "0.5", ""});
  Take();
  ASSERT_GT(entropy->VertScrollBar().Position(), 0);
  // Starts at -1, which no check accepts, so the test also fails if no box opens.
  int position_while_the_box_is_open = -1;
  // The position has to be read while the box is open, because the view moves again once it
  // closes.
  dialogs().OnEvent = [&](const DialogEvent& event) {
    if (event.kind == DialogEvent::Kind::Box) {
      position_while_the_box_is_open = entropy->VertScrollBar().Position();
    }
  };
  Click(*entropy->Button4);
  // The handler refers to a local variable of this test, so it must be removed before that
  // variable goes out of scope.
  dialogs().OnEvent = nullptr;
  EXPECT_EQ(Take(), (Events{kBeep, Box("Error 3", "Please fill in all of Specific Weights")}));
  EXPECT_EQ(position_while_the_box_is_open, 0);
  EXPECT_FALSE(entropy->StringGrid4->Visible());
  // Once the box is closed, the first empty weight is brought into view.
  const ScrollBar& bar = entropy->VertScrollBar();
  // Rows are 27 pixels apart, so the weights row starts 27 below the top of the grid, under its
  // header.
  const int cell_top = entropy->StringGrid3->Top() + 27;
  EXPECT_LE(bar.Position(), cell_top);
  EXPECT_GE(bar.Position() + bar.VisibleHeight(), cell_top + 26);
}

TEST_F(EntropyScreen, FaultsAndBadTextsEndInTheErrorReport) {
  struct Case {
    const char* what;
    int n, m;
    Rows rows;
    std::vector<std::string> user;  // typed after a successful Calculate
    std::string report;
  };
  // A zero entry leads to the logarithm of 0, reported as a division by zero, while an all-zero
  // column has the sum 0 and its shares become 0 / 0, an invalid operation. The last two texts
  // already fail when they are read as numbers.
  const Case cases[] = {
      {"all weight on a zero-weight criterion",
       2,
       2,
       {{"1", "1"}, {"2", "1"}},
       {"0", "1"},
       "Invalid floating point operation."},
      {"a zero entry", 2, 2, {{"1", "0"}, {"2", "1"}}, {}, "Floating point division by zero."},
      {"an all-zero column",
       2,
       3,
       {{"0", "0"}, {"0", "1"}, {"0", "2"}},
       {},
       "Invalid floating point operation."},
      {"two points",
       2,
       2,
       {{"1.2.3", "1"}, {"2", "1"}},
       {},
       "'1.2.3' is not a valid floating point value."},
      {"a lone point",
       2,
       2,
       {{"1", "1"}, {".", "1"}},
       {},
       "'.' is not a valid floating point value."},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Size(s_, c.n, c.m));
    Click(*entropy->Button3);
    FillMatrix(c.rows);
    Click(*entropy->Button2);
    // An empty list means the fault is expected from Button2 itself, so Button4 is left alone.
    if (!c.user.empty()) {
      // Makes sure the case is the intended one: column (1, 1) is perfectly even and gets weight
      // 0. With user weights 0 and 1 the products are 0 * 1 and 1 * 0, so the adjusted weights
      // divide 0 by 0.
      ASSERT_EQ(Row(*entropy->StringGrid2, 1, 0, 1), (Texts{"1", "0"}));
      Click(*entropy->CheckBox1);
      TypeWeights(c.user);
      Click(*entropy->Button4);
    }
    // The screen stays open from case to case, so exactly one event here also shows that nothing
    // was left over from the case before.
    EXPECT_EQ(Take(), Events{Report(c.report)}) << c.what;
    EXPECT_FALSE(entropy->StringGrid4->Visible()) << c.what;
  }
}

TEST_F(EntropyScreen, CountsSizeTheGridAndKeepOnlyTheCellsInside) {
  ASSERT_TRUE(Size(s_, 5, 2));
  EXPECT_EQ(entropy->StringGrid1->ColCount(), 6);
  EXPECT_EQ(entropy->StringGrid1->Width(), 5 * 42 + 42);
  EXPECT_EQ(entropy->StringGrid1->RowCount(), 3);
  EXPECT_EQ(entropy->StringGrid1->Height(), 2 * 27 + 27);
  EXPECT_EQ(entropy->StringGrid1->Cell(5, 0), "  C 5");
  EXPECT_EQ(entropy->StringGrid1->Cell(0, 2), "  A 2");
  EXPECT_TRUE(entropy->StringGrid1->Enabled());
  EXPECT_TRUE(entropy->Button2->Enabled());
  FillMatrix({{"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "10"}});

  // The list index is one less than the criterion count here, whereas in ComboBox2 below index 8
  // stands for ten alternatives, two less.
  ASSERT_TRUE(Choose(*entropy->ComboBox1, 2));  // n = 3
  ASSERT_TRUE(Choose(*entropy->ComboBox1, 4));  // n = 5 again
  // Shrinking to three criteria discards columns 4 and 5 for good; growing back brings empty
  // cells, not the old 4 and 5.
  EXPECT_EQ(Row(*entropy->StringGrid1, 1, 0, 5), (Texts{"  A 1", "1", "2", "3", "", ""}));
  EXPECT_EQ(Row(*entropy->StringGrid1, 2, 0, 5), (Texts{"  A 2", "6", "7", "8", "", ""}));

  ASSERT_TRUE(Choose(*entropy->ComboBox2, 8));  // m = 10
  EXPECT_EQ(entropy->StringGrid1->RowCount(), 11);
  EXPECT_EQ(entropy->StringGrid1->Height(), 297);
  EXPECT_EQ(entropy->StringGrid1->Cell(0, 10), "  A 10");
  ASSERT_TRUE(Choose(*entropy->ComboBox1, 9));  // n = 10
  EXPECT_EQ(entropy->StringGrid1->Width(), 462);
  EXPECT_EQ(entropy->StringGrid1->Cell(10, 0), "  C 10");
  ASSERT_TRUE(Choose(*entropy->ComboBox1, 0));  // n = 1
  EXPECT_EQ(entropy->StringGrid1->Width(), 84);
}

TEST_F(EntropyScreen, CriteriaBeforeAlternativesKeepTheGridDisabled) {
  ASSERT_TRUE(Choose(*entropy->ComboBox1, 3));
  EXPECT_EQ(entropy->StringGrid1->ColCount(), 5);
  EXPECT_EQ(entropy->StringGrid1->Cell(4, 0), "  C 4");
  // No alternative count has been chosen yet, so the rows are unlabelled and the grid stays
  // disabled although its columns already follow the criteria.
  EXPECT_EQ(entropy->StringGrid1->RowCount(), 10);
  EXPECT_EQ(entropy->StringGrid1->Cell(0, 1), "");
  EXPECT_FALSE(entropy->StringGrid1->Enabled());
  EXPECT_FALSE(entropy->Button2->Enabled());
}

TEST_F(EntropyScreen, ResultsFollowTheAlternativeCount) {
  struct Case {
    int m;
    int grid_top, checkbox_top, label8_top, range;
  };
  for (const Case& c : {Case{2, 180, 260, 346, 396}, Case{10, 396, 476, 562, 612}}) {
    ASSERT_TRUE(Size(s_, 2, c.m));
    Rows rows;
    // The second column cycles through 2, 3, 1, so it has no zero entry and is not constant even
    // with two alternatives.
    for (int i = 1; i <= c.m; ++i) rows.push_back({std::to_string(i), std::to_string(i % 3 + 1)});
    FillMatrix(rows);
    Click(*entropy->CheckBox1);  // hidden box: no effect until a Calculate shows it
    Click(*entropy->Button2);
    EXPECT_EQ(entropy->StringGrid2->Top(), c.grid_top);
    EXPECT_EQ(entropy->CheckBox1->Top(), c.checkbox_top);
    EXPECT_EQ(entropy->Label8->Top(), c.label8_top);
    EXPECT_EQ(entropy->StringGrid3->Top(), c.m * 27 + 251);
    EXPECT_EQ(entropy->Label4->Top(), c.m * 27 + 136);
    EXPECT_EQ(entropy->Label5->Top(), c.m * 27 + 161);
    EXPECT_EQ(entropy->Label6->Top(), c.m * 27 + 256);
    EXPECT_EQ(entropy->Label7->Top(), c.m * 27 + 274);
    EXPECT_EQ(entropy->VertScrollBar().Range(), c.range);
    const int visible = entropy->VertScrollBar().VisibleHeight();
    // The view aims for Label8 but cannot pass the end of the range, which lies 50 below that
    // label's top; a window taller than the range stays at 0.
    EXPECT_EQ(entropy->VertScrollBar().Position(),
              std::max(0, std::min(c.label8_top, c.range - visible)));
    EXPECT_EQ(Take(), Events{});
  }
  EXPECT_GT(entropy->VertScrollBar().Position(), 0) << "m = 10 scrolls to the bottom";
}

TEST_F(EntropyScreen, CheckBoxMovesBetweenTheTwoWeightsShownStates) {
  ASSERT_NO_FATAL_FAILURE(CalculateExampleWithUserWeights({"0.5", "0.3", "0.2"}));
  Click(*entropy->Button4);
  ASSERT_TRUE(entropy->StringGrid4->Visible());
  Click(*entropy->CheckBox1);  // unchecked: user and adjusted weights go
  EXPECT_FALSE(entropy->Button4->Enabled());
  EXPECT_EQ(Shown({entropy->StringGrid3, entropy->StringGrid4, entropy->Label6, entropy->Label7,
                   entropy->Label8, entropy->Label9, entropy->Label10}),
            std::vector<bool>(7, false));
  Click(*entropy->CheckBox1);  // checked again: user weights come back, adjusted stay hidden
  EXPECT_TRUE(entropy->Button4->Enabled());
  EXPECT_TRUE(entropy->StringGrid3->Visible());
  // Unticking only hides the user's weights; the typed texts survive in the grid.
  EXPECT_EQ(entropy->StringGrid3->Cell(1, 1), "0.3");
  EXPECT_FALSE(entropy->StringGrid4->Visible());
  // Calculate hides adjusted weights, keeps the user's.
  Click(*entropy->Button4);
  // The adjusted weights are visible again at this point, so the next check shows that Button2 is
  // what hides them.
  Click(*entropy->Button2);
  EXPECT_FALSE(entropy->StringGrid4->Visible());
  EXPECT_TRUE(entropy->StringGrid3->Visible());
  EXPECT_EQ(entropy->StringGrid3->Cell(2, 1), "0.2");
  EXPECT_TRUE(entropy->Button4->Enabled());
}

}  // namespace
}  // namespace quorvel::testing
