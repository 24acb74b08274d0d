#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "platform/numbers/format.h"
#include "screens/screen_fixture.h"

namespace quorvel::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// m = 3, n = 3, columns (2, 4, 6), (10, 20, 30), (5, 5, 10).
const Rows kExample = {{"2", "10", "5"}, {"4", "20", "5"}, {"6", "30", "10"}};

class EntropyScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(Open(*entropy));
  }

  // Picks n criteria and m alternatives through the selectors.
  void Size(int n, int m) {
    ASSERT_TRUE(Choose(*entropy->ComboBox1, n - 1));
    ASSERT_TRUE(Choose(*entropy->ComboBox2, m - 2));
  }
  void Fill(const Rows& rows) { TypeCells(*entropy->StringGrid1, 1, 1, rows); }
  void TypeWeights(const std::vector<std::string>& weights) {
    TypeCells(*entropy->StringGrid3, 0, 1, {weights});
  }
  static std::vector<std::string> Row(const StringGrid& grid, int row, int cols) {
    std::vector<std::string> texts;
    for (int col = 0; col < cols; ++col) texts.push_back(grid.Cell(col, row));
    return texts;
  }
  static std::vector<bool> Shown(std::initializer_list<Control*> controls) {
    std::vector<bool> shown;
    for (Control* control : controls) shown.push_back(control->Visible());
    return shown;
  }
  // The example calculated with the box checked and user weights typed.
  void CalculateExampleWithUserWeights(const std::vector<std::string>& weights) {
    ASSERT_NO_FATAL_FAILURE(Size(3, 3));
    Fill(kExample);
    Click(*entropy->Button2);
    Click(*entropy->CheckBox1);
    TypeWeights(weights);
    Take();
  }
};

TEST_F(EntropyScreen, WorkedExampleShowsWeightsAndAdjustedWeights) {
  ASSERT_NO_FATAL_FAILURE(Size(3, 3));
  Fill(kExample);
  Click(*entropy->Button2);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Row(*entropy->StringGrid2, 0, 3),
            (std::vector<std::string>{"  W 1", "  W 2", "  W 3"}));
  EXPECT_EQ(Row(*entropy->StringGrid2, 1, 3),
            (std::vector<std::string>{"0.3738", "0.3738", "0.2525"}));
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
  EXPECT_EQ(Row(*entropy->StringGrid3, 0, 3),
            (std::vector<std::string>{" L (1)", " L (2)", " L (3)"}));
  TypeWeights({"0.5", "0.3", "0.2"});
  Click(*entropy->Button4);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Row(*entropy->StringGrid4, 0, 3),
            (std::vector<std::string>{" W ` 1", " W ` 2", " W ` 3"}));
  EXPECT_EQ(Row(*entropy->StringGrid4, 1, 3),
            (std::vector<std::string>{"0.5347", "0.3208", "0.1445"}));
  EXPECT_EQ(Shown({entropy->StringGrid4, entropy->Label9, entropy->Label10}),
            std::vector<bool>(3, true));
  EXPECT_EQ(entropy->StringGrid4->Top(), 3 * 27 + 322);
  EXPECT_EQ(entropy->VertScrollBar().Range(), entropy->Label10->Top() + 50);
}

TEST_F(EntropyScreen, EmptyCellsGiveOneErrorAndNoWeights) {
  ASSERT_NO_FATAL_FAILURE(Size(3, 3));
  Fill({{"2", "10", "5"}, {"4", "", "5"}, {"6", "30", ""}});
  Click(*entropy->Button2);
  EXPECT_EQ(Take(), (Events{kBeep, Box("Error 1", "Please fill in all of cells")}));
  EXPECT_FALSE(entropy->StringGrid2->Visible());
  EXPECT_EQ(entropy->StringGrid2->Cell(0, 1), "");
}

TEST_F(EntropyScreen, UserWeightSumMustRoundToOne) {
  struct Case {
    std::vector<std::string> weights;
    bool passes;
  };
  const Case cases[] = {
      {{"0.5", "0.3", "0.2"}, true},   {{"0.5", "0.3", "0.196"}, true},
      {{"0.5", "0.3", "0.19"}, false}, {{"0.5", "0.495", "0"}, false},
      {{"0.5", "0.505", "0"}, true},   {{"1.2", "0", "0"}, false},
  };
  ASSERT_NO_FATAL_FAILURE(CalculateExampleWithUserWeights({"1", "0", "0"}));
  for (const Case& c : cases) {
    for (int col = 0; col < 3; ++col) {
      ClickCell(*entropy->StringGrid3, col, 1);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    }
    TypeWeights(c.weights);
    Click(*entropy->Button4);
    const Events expected = c.passes ? Events{}
                                     : Events{kBeep, Box("Error 4",
                                                         "The sum of User Defined "
                                                         "Weights is not equal to 1")};
    EXPECT_EQ(Take(), expected) << c.weights[0] << " " << c.weights[1] << " " << c.weights[2];
    EXPECT_EQ(entropy->StringGrid4->Cell(0, 1).empty(), !c.passes);
  }
}

TEST_F(EntropyScreen, EmptyUserWeightsGiveOneErrorThreeAndTheViewGoesToTheTop) {
  ASSERT_NO_FATAL_FAILURE(Size(3, 10));
  Rows rows;
  for (int i = 1; i <= 10; ++i) rows.push_back({std::to_string(i), "2", std::to_string(11 - i)});
  Fill(rows);
  Click(*entropy->Button2);
  Click(*entropy->CheckBox1);
  TypeWeights({"", "0.5", ""});
  Take();
  ASSERT_GT(entropy->VertScrollBar().Position(), 0);
  int position_while_the_box_is_open = -1;
  dialogs().OnEvent = [&](const DialogEvent& event) {
    if (event.kind == DialogEvent::Kind::Box) {
      position_while_the_box_is_open = entropy->VertScrollBar().Position();
    }
  };
  Click(*entropy->Button4);
  dialogs().OnEvent = nullptr;
  EXPECT_EQ(Take(), (Events{kBeep, Box("Error 3", "Please fill in all of Specific Weights")}));
  EXPECT_EQ(position_while_the_box_is_open, 0);
  EXPECT_FALSE(entropy->StringGrid4->Visible());
  // Once the box is closed, the first empty weight is brought into view.
  const ScrollBar& bar = entropy->VertScrollBar();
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
    ASSERT_NO_FATAL_FAILURE(Size(c.n, c.m));
    Click(*entropy->Button3);
    Fill(c.rows);
    Click(*entropy->Button2);
    if (!c.user.empty()) {
      ASSERT_EQ(Row(*entropy->StringGrid2, 1, 2), (std::vector<std::string>{"1", "0"}));
      Click(*entropy->CheckBox1);
      TypeWeights(c.user);
      Click(*entropy->Button4);
    }
    EXPECT_EQ(Take(), Events{Report(c.report)}) << c.what;
    EXPECT_FALSE(entropy->StringGrid4->Visible()) << c.what;
  }
}

TEST_F(EntropyScreen, ZeroEntropyTotalSaysErrorTwoAndStillLaysOutTheGrids) {
  // A column whose normalised entropy is exactly 1.
  Size(1, 2);
  Fill({{"1"}, {"1.0043754278437771"}});
  Click(*entropy->Button2);
  EXPECT_EQ(Take(), Events{Box("Error 2", "Devision By Zero")});
  EXPECT_TRUE(entropy->StringGrid2->Visible());
  EXPECT_EQ(entropy->StringGrid2->Cell(0, 0), "  W 1");
  EXPECT_EQ(entropy->StringGrid2->Cell(0, 1), "");
  // Adjusted weights then divide 0 by 0.
  Click(*entropy->CheckBox1);
  TypeWeights({"1"});
  Click(*entropy->Button4);
  EXPECT_EQ(Take(), Events{Report("Invalid floating point operation.")});
}

TEST_F(EntropyScreen, MinusAndLettersAreRefusedInBothGrids) {
  ASSERT_NO_FATAL_FAILURE(CalculateExampleWithUserWeights({"0.5"}));
  struct Case {
    StringGrid* grid;
    int col, row;
    const char* typed;
    Events events;
    const char* cell;
  };
  const Case cases[] = {
      {entropy->StringGrid1, 1, 1, "-", {kBeep, Box("Error 5", "Input must be positive")}, "2"},
      {entropy->StringGrid1, 1, 1, "x", {kBeep}, "2"},
      {entropy->StringGrid3,
       0,
       1,
       "-",
       {kBeep, Box("Error 5", "Input Weights must be positive")},
       "0.5"},
      {entropy->StringGrid3, 0, 1, "e", {kBeep}, "0.5"},
  };
  for (const Case& c : cases) {
    ClickCell(*c.grid, c.col, c.row);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    EXPECT_EQ(Take(), c.events) << c.typed;
    EXPECT_EQ(c.grid->Cell(c.col, c.row), c.cell) << c.typed;
  }
}

TEST_F(EntropyScreen, CountsSizeTheGridAndKeepOnlyTheCellsInside) {
  ASSERT_NO_FATAL_FAILURE(Size(5, 2));
  EXPECT_EQ(entropy->StringGrid1->ColCount(), 6);
  EXPECT_EQ(entropy->StringGrid1->Width(), 5 * 42 + 42);
  EXPECT_EQ(entropy->StringGrid1->RowCount(), 3);
  EXPECT_EQ(entropy->StringGrid1->Height(), 2 * 27 + 27);
  EXPECT_EQ(entropy->StringGrid1->Cell(5, 0), "  C 5");
  EXPECT_EQ(entropy->StringGrid1->Cell(0, 2), "  A 2");
  EXPECT_TRUE(entropy->StringGrid1->Enabled());
  EXPECT_TRUE(entropy->Button2->Enabled());
  Fill({{"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "10"}});

  ASSERT_TRUE(Choose(*entropy->ComboBox1, 2));  // n = 3
  ASSERT_TRUE(Choose(*entropy->ComboBox1, 4));  // n = 5 again
  EXPECT_EQ(Row(*entropy->StringGrid1, 1, 6),
            (std::vector<std::string>{"  A 1", "1", "2", "3", "", ""}));
  EXPECT_EQ(Row(*entropy->StringGrid1, 2, 6),
            (std::vector<std::string>{"  A 2", "6", "7", "8", "", ""}));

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
    ASSERT_NO_FATAL_FAILURE(Size(2, c.m));
    Rows rows;
    for (int i = 1; i <= c.m; ++i) rows.push_back({std::to_string(i), std::to_string(i % 3 + 1)});
    Fill(rows);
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
  EXPECT_EQ(entropy->StringGrid3->Cell(1, 1), "0.3");
  EXPECT_FALSE(entropy->StringGrid4->Visible());
  // Calculate hides adjusted weights, keeps the user's.
  Click(*entropy->Button4);
  Click(*entropy->Button2);
  EXPECT_FALSE(entropy->StringGrid4->Visible());
  EXPECT_TRUE(entropy->StringGrid3->Visible());
  EXPECT_EQ(entropy->StringGrid3->Cell(2, 1), "0.2");
  EXPECT_TRUE(entropy->Button4->Enabled());
}

TEST_F(EntropyScreen, ClearEmptiesCellsAndHidesResultsButKeepsTheSize) {
  ASSERT_NO_FATAL_FAILURE(CalculateExampleWithUserWeights({"0.5", "0.3", "0.2"}));
  Click(*entropy->Button4);
  const int position = entropy->VertScrollBar().Position();
  Click(*entropy->Button3);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Row(*entropy->StringGrid1, 1, 4), (std::vector<std::string>{"  A 1", "", "", ""}));
  EXPECT_EQ(Row(*entropy->StringGrid1, 0, 4),
            (std::vector<std::string>{"", "  C 1", "  C 2", "  C 3"}));
  EXPECT_EQ(entropy->ComboBox1->ItemIndex(), 2);
  EXPECT_EQ(entropy->ComboBox2->ItemIndex(), 1);
  EXPECT_EQ(entropy->StringGrid1->ColCount(), 4);
  EXPECT_EQ(Shown({entropy->StringGrid2, entropy->StringGrid3, entropy->StringGrid4,
                   entropy->Label4, entropy->Label5, entropy->Label6, entropy->Label7,
                   entropy->Label8, entropy->Label9, entropy->Label10, entropy->CheckBox1}),
            std::vector<bool>(11, false));
  EXPECT_FALSE(entropy->CheckBox1->Checked());
  EXPECT_FALSE(entropy->Button4->Enabled());
  EXPECT_TRUE(entropy->Button2->Enabled());
  EXPECT_EQ(entropy->StringGrid3->Cell(0, 1), "");
  EXPECT_EQ(entropy->VertScrollBar().Position(), position);
  Click(*entropy->Button2);
  EXPECT_EQ(Take(), (Events{kBeep, Box("Error 1", "Please fill in all of cells")}));
}

TEST_F(EntropyScreen, WheelScrollsByTenWithinTheRange) {
  ASSERT_NO_FATAL_FAILURE(Size(2, 10));
  Rows rows;
  for (int i = 1; i <= 10; ++i) rows.push_back({std::to_string(i), "1"});
  Fill(rows);
  Click(*entropy->Button2);
  Click(*entropy->Button3);  // the focus leaves the grid
  ScrollBar& bar = entropy->VertScrollBar();
  const int bottom = bar.Position();
  ASSERT_GT(bottom, 20);
  auto notch = [&](int delta) {
    QWheelEvent event(QPointF(200, 200), entropy->widget()->mapToGlobal(QPointF(200, 200)),
                      QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(entropy->content(), &event);
  };
  notch(-120);
  EXPECT_EQ(bar.Position(), bottom) << "already at the end";
  notch(120);
  EXPECT_EQ(bar.Position(), bottom - 10);
  notch(-120);
  EXPECT_EQ(bar.Position(), bottom);
  bar.SetPosition(5);
  notch(120);
  EXPECT_EQ(bar.Position(), 0);
}

TEST_F(EntropyScreen, KeepsEverythingWhileTheUserIsElsewhere) {
  ASSERT_NO_FATAL_FAILURE(CalculateExampleWithUserWeights({"0.5", "0.3", "0.2"}));
  Click(*entropy->Button4);
  Click(*entropy->Button1);
  ASSERT_TRUE(form2->Visible());
  ASSERT_FALSE(entropy->Visible());
  Click(*form2->Button3);  // SAW and back
  Click(*SAW->Button1);
  Click(*form2->Button1);
  ASSERT_TRUE(entropy->Visible());
  EXPECT_EQ(entropy->StringGrid1->Cell(3, 3), "10");
  EXPECT_EQ(Row(*entropy->StringGrid4, 1, 3),
            (std::vector<std::string>{"0.5347", "0.3208", "0.1445"}));
  EXPECT_TRUE(entropy->StringGrid4->Visible());
  EXPECT_EQ(entropy->ComboBox1->ItemIndex(), 2);
}

}  // namespace
}  // namespace quorvel::testing
