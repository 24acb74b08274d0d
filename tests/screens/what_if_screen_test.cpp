// The "What if" tab of the Steps window, reached from a method screen as a
// user reaches it: Calculate, the Steps button, the tab.
#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "insight/steps_window.h"
#include "insight/what_if_page.h"
#include "screens/screen_fixture.h"

namespace quorvel::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

class WhatIfScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  }

  // The TOPSIS worked example with user weights 0.5, 0.3, 0.2.
  static void CalculateExample(const Texts& weights) {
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
    return dynamic_cast<WhatIfPage*>(tabs->currentWidget());
  }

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
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(result->item(i, 1)->text().toStdString(), before[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(page->BestTable()->item(0, 1)->text(), "0.5");

  QSlider* slider = page->Slider(1);
  slider->setFocus();
  for (int i = 0; i < 30; ++i) QTest::keyClick(slider, Qt::Key_PageDown);
  EXPECT_EQ(page->TriedWeights()[1], 0.2);
  EXPECT_EQ(page->BestLine()->text(), "Best alternative now: A1 (calculated: A3)");
  EXPECT_EQ(ScreenResults(), before);
}

// A new calculation reaches the tab while the window is open.
TEST_F(WhatIfScreenTest, ANewCalculationResetsTheTab) {
  ASSERT_NO_FATAL_FAILURE(CalculateExample({"0.5", "0.3", "0.2"}));
  WhatIfPage* page = OpenWhatIf();
  ASSERT_NE(page, nullptr);
  page->Slider(2)->setFocus();
  QTest::keyClick(page->Slider(2), Qt::Key_End);

  ASSERT_TRUE(ShowActive(*TOPSIS));
  const Texts weights = {"0.2", "0.3", "0.5"};
  for (int col = 0; col < 3; ++col) {
    ClickCell(*TOPSIS->StringGrid2, col, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(),
                     QString::fromStdString(weights[static_cast<std::size_t>(col)]));
  }
  Click(*TOPSIS->Button2);

  EXPECT_EQ(page->BestTable()->item(0, 1)->text(), "0.2");
  EXPECT_EQ(page->BestTable()->item(2, 1)->text(), "0.5");
  EXPECT_EQ(page->TriedWeights()[3], 0.5);
  EXPECT_EQ(page->Slider(3)->value(), 5000);
}

}  // namespace
}  // namespace quorvel::testing
