// The "What if" tab of the Steps window, reached from a method screen as a
// user reaches it: Calculate, the Steps button, the tab.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "insight/sensitivity_chart.h"
#include "insight/steps_window.h"
#include "insight/what_if_page.h"
#include "platform/numbers/format.h"
#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/background.h"

namespace quorvel::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

// Runs every test on the TOPSIS screen. The helpers drive its controls directly and use no
// ScreenParts.
class WhatIfScreenTest : public ScreenTest {
 protected:
  // The base SetUp has to run first because it creates the windows, so TOPSIS is usable only after
  // it. A fatal assertion leaves just the function it stands in, so each call is wrapped to stop
  // here as well.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  }

  // The TOPSIS worked example with user weights 0.5, 0.3, 0.2.
  static void CalculateExample(const Texts& weights) {
    // The selectors count from different minimums: index 2 means 3 criteria here but 4
    // alternatives in ComboBox2. Index 1 of comboC3 makes the third criterion a cost.
    ASSERT_TRUE(Choose(*TOPSIS->ComboBox1, 2));
    ASSERT_TRUE(Choose(*TOPSIS->ComboBox2, 2));
    ASSERT_TRUE(Choose(*TOPSIS->comboC3, 1));
    Click(*TOPSIS->RadioButton2);
    TypeCells(*TOPSIS->StringGrid2, 0, 1, {weights});
    TypeCells(*TOPSIS->StringGrid1, 1, 1,
              Rows{{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}});
    Click(*TOPSIS->Button2);
  }

  // Opens the Steps window with its button and clicks the "What if" tab.
  static WhatIfPage* OpenWhatIf() {
    // Every way of failing ends in nullptr: no window, no such tab, a page of another type, or
    // results that don't arrive. One null check in the caller covers them all, and a page that is
    // returned already has its results.
    Click(*TOPSIS->Steps().button());
    StepsWindow* window = TOPSIS->Steps().window();
    if (window == nullptr) return nullptr;
    QTabWidget* tabs = window->Tabs();
    int index = -1;
    for (int t = 0; t < tabs->count(); ++t) {
      if (tabs->tabText(t) == "What if") index = t;
    }
    if (index < 0) return nullptr;
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    auto* page = dynamic_cast<WhatIfPage*>(tabs->currentWidget());
    if (page != nullptr && !WaitForResults(page)) return nullptr;
    return page;
  }

  // Entries 0 to 3 are the result cells of A1 to A4, followed by the best line and the ranking
  // line. The test indexes the first four by alternative, so keep them in front.
  static Texts ScreenResults() {
    Texts texts;
    for (int col = 0; col < 4; ++col) texts.push_back(TOPSIS->StringGrid3->Cell(col, 1));
    texts.push_back(TOPSIS->Label4->Caption());
    texts.push_back(TOPSIS->Label7->Caption());
    return texts;
  }
};

TEST_F(WhatIfScreenTest, SlidersChangeTheTabButNeverTheScreen) {
  ASSERT_NO_FATAL_FAILURE(CalculateExample({"0.5", "0.3", "0.2"}));
  const Texts before = ScreenResults();
  WhatIfPage* page = OpenWhatIf();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());

  // The calculated column is the screen's own result grid.
  const QTableWidget* result = page->ResultTable();
  // The tab lists alternatives down the rows, while the screen's grid lists them across the
  // columns.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(result->item(i, 1)->text().toStdString(), before[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(page->BestTable()->item(0, 1)->text(), "0.5");

  // Sliders and TriedWeights count criteria from 1, the rows of BestTable from 0. Thirty page
  // steps of 0.01 take C1 from 0.5 to 0.2.
  QSlider* slider = page->Slider(1);
  slider->setFocus();
  for (int i = 0; i < 30; ++i) QTest::keyClick(slider, Qt::Key_PageDown);
  EXPECT_EQ(page->TriedWeights()[1], 0.2);
  EXPECT_EQ(page->BestLine()->text(), "Best alternative now: A1 (calculated: A3)");
  // Comparing the whole snapshot shows that trying weights left the ratios, the best line and the
  // ranking alone.
  EXPECT_EQ(ScreenResults(), before);
}

// A new calculation reaches the tab while the window is open.
TEST_F(WhatIfScreenTest, ANewCalculationResetsTheTab) {
  ASSERT_NO_FATAL_FAILURE(CalculateExample({"0.5", "0.3", "0.2"}));
  WhatIfPage* page = OpenWhatIf();
  ASSERT_NE(page, nullptr);
  // Moves a slider away from its calculated weight first, so the tab holds a tried value when the
  // new calculation arrives.
  page->Slider(2)->setFocus();
  QTest::keyClick(page->Slider(2), Qt::Key_End);

  // The Steps window was in front, and the keys below go to whichever widget has the focus, so the
  // screen must be active again.
  ASSERT_TRUE(ShowActive(*TOPSIS));
  const Texts weights = {"0.2", "0.3", "0.5"};
  for (int col = 0; col < 3; ++col) {
    ClickCell(*TOPSIS->StringGrid2, col, 1);
    // Selecting everything and deleting it clears the old weight, so the new digits aren't added
    // to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(),
                     QString::fromStdString(weights[static_cast<std::size_t>(col)]));
  }
  Click(*TOPSIS->Button2);
  // The same page pointer is used again: the open window takes the new results without being
  // reopened. Reading before they arrive could see the old ones.
  ASSERT_TRUE(WaitForResults(page));

  EXPECT_EQ(page->BestTable()->item(0, 1)->text(), "0.2");
  EXPECT_EQ(page->BestTable()->item(2, 1)->text(), "0.5");
  EXPECT_EQ(page->TriedWeights()[3], 0.5);
  // Slider positions are ten-thousandths of a weight, so 0.5 stands at 5000.
  EXPECT_EQ(page->Slider(3)->value(), 5000);
}

// The sensitivity chart is reached by scrolling down the tab; the user picks
// the criterion from its list with the keyboard.
TEST_F(WhatIfScreenTest, TheSensitivityChartFollowsTheChosenCriterion) {
  ASSERT_NO_FATAL_FAILURE(CalculateExample({"0.5", "0.3", "0.2"}));
  WhatIfPage* page = OpenWhatIf();
  ASSERT_NE(page, nullptr);
  QComboBox* chooser = page->SensitivityCriterion();
  SensitivityChart* chart = page->Sensitivity();
  // Qt counts a widget as visible even when it is scrolled out of view, so no scrolling is needed
  // here.
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_TRUE(chart->isVisible());
  EXPECT_TRUE(chart->accessibleDescription().startsWith("C1 from 0 to 1, calculated 0.5"));

  chooser->setFocus();
  QTest::keyClick(chooser, Qt::Key_End);
  EXPECT_EQ(chooser->currentText(), "C3");
  // Choosing another criterion needs new results, and until they arrive the chart may still
  // describe C1.
  ASSERT_TRUE(WaitForResults(page));
  EXPECT_TRUE(chart->accessibleDescription().startsWith("C3 from 0 to 1, calculated 0.2"));
  // The ratios at the calculated weight are the screen's own.
  const std::vector<SweepPoint>& points = chart->Sweep().points;
  // The exact comparison requires the sweep to hold the calculated weight itself as a point, not
  // just one close to it.
  const auto calculated = std::find_if(points.begin(), points.end(),
                                       [](const SweepPoint& p) { return p.weight == 0.2; });
  ASSERT_NE(calculated, points.end());
  // Sweep values count alternatives from 1 and grid columns from 0, so value[1] is compared with
  // column 0.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(FloatToStr(calculated->value[i]), TOPSIS->StringGrid3->Cell(i - 1, 1)) << "A" << i;
  }
}

// Only SAW and TOPSIS give each alternative a value to follow as a weight
// moves: ELECTRE's What if tab has no sensitivity chart, and Entropy has no
// What if tab.
class SensitivityOnEachScreen : public ScreenTest, public ::testing::WithParamInterface<ScreenId> {
 protected:
  static StepsLink& StepsOf(ScreenId id) {
    switch (id) {
      case ScreenId::Entropy:
        return entropy->Steps();
      case ScreenId::Saw:
        return SAW->Steps();
      case ScreenId::Topsis:
        return TOPSIS->Steps();
      case ScreenId::Electre:
        // ELECTRE leaves the switch for the return below, which gives the function a result on
        // every path.
        break;
    }
    return ELECTRE->Steps();
  }
};

TEST_P(SensitivityOnEachScreen, ShownWhereAlternativesHaveScores) {
  const ScreenParts s = PartsOf(GetParam());
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(Size(s, 3, 4));
  // Entropy has no user_source to click, and its weights grid is among the results, so nothing is
  // typed there before calculating.
  if (s.Weighted()) {
    Click(*s.user_source);
    TypeCells(*s.weights, 0, 1, {Texts{"0.5", "0.3", "0.2"}});
  }
  TypeCells(*s.matrix, 1, 1,
            Rows{{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}});
  Click(*s.calculate);
  Click(*StepsOf(GetParam()).button());
  StepsWindow* window = StepsOf(GetParam()).window();
  ASSERT_NE(window, nullptr);
  QTabWidget* tabs = window->Tabs();
  bool what_if = false;
  // Widgets on a tab that isn't selected are not visible, so the tab is clicked before the chart
  // is looked for.
  for (int t = 0; t < tabs->count(); ++t) {
    if (tabs->tabText(t) != "What if") continue;
    what_if = true;
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(t).center());
  }
  const bool scores = GetParam() == ScreenId::Saw || GetParam() == ScreenId::Topsis;
  EXPECT_EQ(what_if, GetParam() != ScreenId::Entropy);
  // The widgets declare no meta-object of their own: found by their C++ type.
  const SensitivityChart* chart = nullptr;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (auto* found = dynamic_cast<SensitivityChart*>(widget)) chart = found;
  }
  const auto* chooser = window->findChild<QComboBox*>("whatIfSensitivityCriterion");
  // A missing widget and a hidden one both count as not shown, and the null test comes first to
  // guard the call.
  EXPECT_EQ(chart != nullptr && chart->isVisible(), scores);
  EXPECT_EQ(chooser != nullptr && chooser->isVisible(), scores);
}

INSTANTIATE_TEST_SUITE_P(Screens, SensitivityOnEachScreen,
                         ::testing::Values(ScreenId::Entropy, ScreenId::Saw, ScreenId::Topsis,
                                           ScreenId::Electre),
                         ScreenName);

}  // namespace
}  // namespace quorvel::testing
