// The "Compare" tab of each method screen's Steps window, driven as a user
// drives it: a problem is typed in, Calculate is clicked, the Steps window is
// opened and its "Compare" tab clicked; the tables it shows are compared with
// values worked out by hand.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <array>
#include <string>
#include <vector>

#include "insight/compare_page.h"
#include "insight/steps_page.h"
#include "insight/steps_window.h"
#include "methods/electre.h"
#include "screens/screen_fixture.h"
#include "support/background.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

template <typename Screen>
std::array<ComboBox*, 10> Directions(Screen& s) {
  return {s.comboC1, s.comboC2, s.comboC3, s.ComboC4, s.ComboC5,
          s.ComboC6, s.ComboC7, s.ComboC8, s.ComboC9, s.ComboC10};
}

class CompareTabTest : public ScreenTest {
 protected:
  template <typename Screen>
  void Problem(Screen& s, const Rows& rows, const std::string& senses = "") {
    ASSERT_TRUE(Choose(*s.ComboBox1, static_cast<int>(rows.front().size()) - 1));
    ASSERT_TRUE(Choose(*s.ComboBox2, static_cast<int>(rows.size()) - 2));
    TypeCells(*s.StringGrid1, 1, 1, rows);
    if constexpr (!std::is_same_v<Screen, Tentropy>) {
      for (std::size_t j = 0; j < senses.size(); ++j) {
        ASSERT_TRUE(Choose(*Directions(s)[j], senses[j] == '-' ? 1 : 0));
      }
    }
  }
  template <typename Screen>
  void UserWeights(Screen& s, const std::vector<std::string>& weights) {
    Click(*s.RadioButton2);
    TypeCells(*s.StringGrid2, 0, 1, {weights});
  }

  // The Steps button, then a click on the tab titled `title`.
  static StepsWindow* OpenTab(StepsLink& link, const QString& title) {
    Click(*link.button());
    StepsWindow* window = link.window();
    if (window == nullptr) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QTabBar* bar = window->Tabs()->tabBar();
    for (int t = 0; t < bar->count(); ++t) {
      if (bar->tabText(t) == title) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(t).center());
      }
    }
    EXPECT_EQ(window->Tabs()->tabText(window->Tabs()->currentIndex()), title);
    EXPECT_TRUE(WaitForResults(window));
    return window;
  }

  static ComparePage* Compare(StepsWindow& window) {
    for (int t = 0; t < window.Tabs()->count(); ++t) {
      if (auto* page = dynamic_cast<ComparePage*>(window.Tabs()->widget(t))) return page;
    }
    return nullptr;
  }
  static const StepsDocument& Shown(StepsWindow& window) {
    return Compare(window)->Shown()->Document();
  }
  static QString Cell(StepsWindow& window, const QString& table, const char* row,
                      const char* column) {
    const StepsTable* found = Shown(window).FindTable(table);
    EXPECT_NE(found, nullptr) << table.toStdString();
    return found ? found->Cell(row, column) : QString();
  }
  static QString ViewText(StepsWindow& window) {
    return Compare(window)->Shown()->View()->toPlainText();
  }
};

constexpr const char* kRankings = "Rankings side by side";
constexpr const char* kAgreement = "Agreement between methods";
constexpr const char* kWeightings = "Weightings side by side";

// A1 and A2 alike on every criterion: SAW and TOPSIS rank them level,
// ELECTRE stops on its zero gap, and C3 holds one value throughout.
TEST_F(CompareTabTest, SawShowsEveryMethodAndEveryWeightingAndLeavesTheScreenAlone) {
  Open(*SAW);
  StepsLink& steps = SAW->Steps();
  ASSERT_NO_FATAL_FAILURE(Problem(*SAW, {{"1", "2", "5"}, {"1", "2", "5"}, {"3", "1", "5"}}));
  ASSERT_NO_FATAL_FAILURE(UserWeights(*SAW, {"0.5", "0.3", "0.2"}));
  Click(*SAW->Button2);
  const std::vector<std::string> before = {SAW->StringGrid3->Cell(1, 1),
                                           SAW->StringGrid3->Cell(3, 1), SAW->Label4->Caption()};

  StepsWindow* window = OpenTab(steps, "Steps");
  ASSERT_NE(window, nullptr);
  // Built only once the tab is first opened.
  EXPECT_TRUE(Shown(*window).items.empty());
  ASSERT_EQ(OpenTab(steps, "Compare"), window);

  // Scores 0.5 / 3 + 0.3 + 0.2 and 0.5 + 0.15 + 0.2.
  EXPECT_EQ(Cell(*window, kRankings, "A1", "SAW score"), "0.666666666666667");
  EXPECT_EQ(Cell(*window, kRankings, "A3", "SAW score"), "0.85");
  EXPECT_EQ(Cell(*window, kRankings, "A1", "SAW place"), "2=");
  EXPECT_EQ(Cell(*window, kRankings, "A2", "SAW place"), "2=");
  EXPECT_EQ(Cell(*window, kRankings, "A3", "SAW place"), "1");
  EXPECT_EQ(Cell(*window, kRankings, "A2", "TOPSIS place"), "2=");
  EXPECT_EQ(Cell(*window, kRankings, "A3", "TOPSIS place"), "1");
  EXPECT_EQ(Cell(*window, kRankings, "A1", "ELECTRE net outranking"), kZeroGapText);
  EXPECT_EQ(Cell(*window, kRankings, "A1", "ELECTRE place"), "—");

  EXPECT_EQ(Cell(*window, kAgreement, "SAW and TOPSIS", "Spearman's ρ"), "1");
  EXPECT_EQ(Cell(*window, kAgreement, "SAW and TOPSIS", "Kendall's τ-b"), "1");
  EXPECT_EQ(Cell(*window, kAgreement, "SAW and TOPSIS", "In plain words"),
            "SAW and TOPSIS agree on the best alternative and on 3 of 3 places");
  EXPECT_EQ(Cell(*window, kAgreement, "SAW and ELECTRE", "Spearman's ρ"), "—");
  EXPECT_EQ(Cell(*window, kAgreement, "TOPSIS and ELECTRE", "In plain words"),
            QString("ELECTRE has no ranking: ") + kZeroGapText);

  // Scaled: C1 (0, 0, 1), C2 (1, 1, 0): equal spread, r = -1.
  EXPECT_EQ(Cell(*window, kWeightings, "C1", "Typed"), "0.5");
  EXPECT_EQ(Cell(*window, kWeightings, "C3", "Equal"), "0.333333333333333");
  EXPECT_EQ(Cell(*window, kWeightings, "C1", "Standard deviation"), "0.5");
  EXPECT_EQ(Cell(*window, kWeightings, "C3", "Standard deviation"), "0");
  EXPECT_EQ(Cell(*window, kWeightings, "C2", "CRITIC"), "0.5");
  EXPECT_EQ(Cell(*window, kWeightings, "C3", "CRITIC"), "0");
  EXPECT_TRUE(Shown(*window).HasNote(
      "CRITIC: C3 has equal values throughout: it carries no information and gets the weight 0"));

  // With equal weights A1 scores (1/3 + 1 + 1) / 3 and A3 (1 + 0.5 + 1) / 3.
  const QString under = "SAW ranking under each weighting";
  EXPECT_EQ(Cell(*window, under, "A3", "Typed"), "1");
  EXPECT_EQ(Cell(*window, under, "A1", "Equal"), "2=");
  EXPECT_EQ(Cell(*window, under, "Spearman's ρ", "Typed"), "1");
  EXPECT_EQ(Cell(*window, under, "Spearman's ρ", "CRITIC"), "1");

  EXPECT_TRUE(ViewText(*window).contains("0.666666666666667"));
  EXPECT_EQ((std::vector<std::string>{SAW->StringGrid3->Cell(1, 1), SAW->StringGrid3->Cell(3, 1),
                                      SAW->Label4->Caption()}),
            before);
  EXPECT_TRUE(Take().empty());
}

// The worked example of the What-if tab: SAW places A3, A2, A1, A4; ELECTRE's
// pairs give the nets 1, 0, 2, -3, so A1 and A2 change places.
TEST_F(CompareTabTest, TopsisMeasuresHowFarTheMethodsAgree) {
  Open(*TOPSIS);
  ASSERT_NO_FATAL_FAILURE(Problem(
      *TOPSIS, {{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}}, "++-"));
  ASSERT_NO_FATAL_FAILURE(UserWeights(*TOPSIS, {"0.5", "0.3", "0.2"}));
  Click(*TOPSIS->Button2);
  StepsWindow* window = OpenTab(TOPSIS->Steps(), "Compare");
  ASSERT_NE(window, nullptr);

  EXPECT_EQ(Cell(*window, kRankings, "A3", "TOPSIS ratio"), "0.6188");
  EXPECT_EQ(Cell(*window, kRankings, "A1", "SAW place"), "3");
  EXPECT_EQ(Cell(*window, kRankings, "A2", "TOPSIS place"), "2");
  EXPECT_EQ(Cell(*window, kRankings, "A4", "ELECTRE net outranking"), "-3");
  EXPECT_EQ(Cell(*window, kRankings, "A1", "ELECTRE place"), "2");
  EXPECT_EQ(Cell(*window, kRankings, "A2", "ELECTRE place"), "3");
  // d = (1, -1, 0, 0): rho = 1 - 6 * 2 / (4 * 15); one pair of six reversed.
  EXPECT_EQ(Cell(*window, kAgreement, "SAW and ELECTRE", "Spearman's ρ"), "0.8");
  EXPECT_EQ(Cell(*window, kAgreement, "SAW and ELECTRE", "Kendall's τ-b"), "0.666666666666667");
  EXPECT_EQ(Cell(*window, kAgreement, "TOPSIS and ELECTRE", "In plain words"),
            "TOPSIS and ELECTRE agree on the best alternative and on 2 of 4 places");

  // A copy holds the whole table at full precision, whatever the digits shown.
  StepsPage* page = Compare(*window)->Shown();
  page->Digits()->setFocus();
  QTest::keyClick(page->Digits(), Qt::Key_Down);
  QTest::keyClick(page->Digits(), Qt::Key_Down);
  ASSERT_EQ(page->Digits()->currentText(), "4 decimals");
  EXPECT_FALSE(page->View()->toPlainText().contains("0.333333333333333"));
  QWidget* view = page->View();
  view->setFocus();
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->text().contains("\nC1\t0.5\t"));
  EXPECT_TRUE(copied->text().contains("\t0.333333333333333\t")) << copied->text().toStdString();
  EXPECT_TRUE(copied->text().contains("\nSAW and ELECTRE\t0.8\t0.666666666666667\t"));
  EXPECT_TRUE(copied->html().contains("<table"));
  EXPECT_TRUE(Take().empty());
}

// A1 leads on C2 and C3, A2 on C1 by the widest gap: each pair fails one
// test, so ELECTRE outranks nothing and every alternative shares its place.
TEST_F(CompareTabTest, ElectreWithoutOutrankingLeavesTheCorrelationsUndefined) {
  Open(*ELECTRE);
  ASSERT_NO_FATAL_FAILURE(Problem(*ELECTRE, {{"1", "2", "2"}, {"3", "1", "1"}}, "+++"));
  ASSERT_NO_FATAL_FAILURE(UserWeights(*ELECTRE, {"0.33", "0.33", "0.34"}));
  Click(*ELECTRE->Button2);
  StepsWindow* window = OpenTab(ELECTRE->Steps(), "Compare");
  ASSERT_NE(window, nullptr);

  EXPECT_EQ(Cell(*window, kRankings, "A1", "ELECTRE net outranking"), "0");
  EXPECT_EQ(Cell(*window, kRankings, "A1", "ELECTRE place"), "1=");
  EXPECT_EQ(Cell(*window, kRankings, "A2", "ELECTRE place"), "1=");
  EXPECT_EQ(Cell(*window, kRankings, "A1", "SAW place"), "1");
  EXPECT_EQ(Cell(*window, kAgreement, "SAW and ELECTRE", "Spearman's ρ"), "—");
  EXPECT_EQ(Cell(*window, kAgreement, "SAW and ELECTRE", "Kendall's τ-b"), "—");
  EXPECT_TRUE(Shown(*window).HasNote(
      "ρ and τ of SAW and ELECTRE are undefined: one ranking puts every alternative on the same "
      "place, so there is no order to compare."));
  EXPECT_EQ(Cell(*window, "ELECTRE ranking under each weighting", "Spearman's ρ", "Typed"), "—");
  EXPECT_TRUE(Take().empty());  // never a fault box
}

// The Entropy screen has no directions and, until its weights are adjusted,
// no typed weights.
TEST_F(CompareTabTest, EntropyWeighsEveryCriterionAsABenefit) {
  Open(*entropy);
  ASSERT_NO_FATAL_FAILURE(Problem(*entropy, {{"1", "5"}, {"2", "5"}, {"4", "5"}}));
  Click(*entropy->Button2);
  StepsWindow* window = OpenTab(entropy->Steps(), "Compare");
  ASSERT_NE(window, nullptr);

  EXPECT_TRUE(Shown(*window).HasNote(
      "The Entropy screen has no directions: every criterion is taken as a benefit."));
  const StepsTable* weights = Shown(*window).FindTable(kWeightings);
  ASSERT_NE(weights, nullptr);
  EXPECT_EQ(weights->header, (QStringList{"", "Entropy", "Equal", "Standard deviation", "CRITIC"}));
  EXPECT_EQ(Cell(*window, kWeightings, "C1", "Entropy"),
            QString::fromStdString(entropy->StringGrid2->Cell(0, 1)));
  EXPECT_EQ(Cell(*window, kWeightings, "C2", "Equal"), "0.5");
  EXPECT_EQ(Cell(*window, kWeightings, "C1", "Standard deviation"), "1");
  EXPECT_EQ(Cell(*window, kWeightings, "C2", "CRITIC"), "0");
  EXPECT_EQ(Shown(*window).FindTable(kRankings), nullptr);
  EXPECT_TRUE(Take().empty());
}

// A new calculation reaches the tab when it is next opened; after a failed
// one the window says the comparison is from the previous calculation.
TEST_F(CompareTabTest, FollowsTheScreensLastSuccessfulCalculation) {
  Open(*SAW);
  StepsLink& steps = SAW->Steps();
  ASSERT_NO_FATAL_FAILURE(Problem(*SAW, {{"1", "4"}, {"2", "2"}}, "++"));
  ASSERT_NO_FATAL_FAILURE(UserWeights(*SAW, {"0.5", "0.5"}));
  Click(*SAW->Button2);
  StepsWindow* window = OpenTab(steps, "Compare");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Cell(*window, kRankings, "A1", "SAW score"), "0.75");

  ASSERT_EQ(OpenTab(steps, "Steps"), window);
  ASSERT_TRUE(ShowActive(*SAW));
  TypeCells(*SAW->StringGrid1, 1, 1, {{"2", "4"}});
  Click(*SAW->Button2);
  ASSERT_EQ(OpenTab(steps, "Compare"), window);
  EXPECT_EQ(Cell(*window, kRankings, "A1", "SAW score"), "1");

  // A cost column holding 0 divides 0 by 0: the fault ends Calculate.
  ASSERT_TRUE(ShowActive(*SAW));
  TypeCells(*SAW->StringGrid1, 1, 1, {{"0", "4"}});
  ASSERT_TRUE(Choose(*SAW->comboC1, 1));
  Click(*SAW->Button2);
  EXPECT_EQ(Take(), Events({Report("Invalid floating point operation.")}));
  EXPECT_TRUE(window->PreviousNote()->isVisible());
  ASSERT_TRUE(WaitForResults(window));
  EXPECT_EQ(Cell(*window, kRankings, "A1", "SAW score"), "1");
}

}  // namespace
}  // namespace quorvel::testing
