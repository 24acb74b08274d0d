// The Steps window of each method screen, driven as a user drives it: the
// worked examples are typed in, Calculate is clicked, F2 or the "Steps"
// button opens the window, and the values it shows are compared with values
// worked out by hand from the definitions.
#include "insight/steps_window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "insight/steps_page.h"
#include "screens/screen_fixture.h"
#include "support/entropy_constants.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Gives the direction boxes by criterion index, so Directions(s)[0] belongs to C1 and [9] to C10.
// The members must be listed by hand because the first three are spelled comboC and the rest
// ComboC. The function is a template so that each screen type that has these ten members can use
// it.
template <typename Screen>
std::array<ComboBox*, 10> Directions(Screen& s) {
  return {s.comboC1, s.comboC2, s.comboC3, s.ComboC4, s.ComboC5,
          s.ComboC6, s.ComboC7, s.ComboC8, s.ComboC9, s.ComboC10};
}

// Holds the steps the tests share. A test normally opens a screen, enters a problem, clicks
// Button2 to calculate and opens the window through its StepsLink. The lookup helpers below then
// read that window, so they may be called only after it has been opened once.
class StepsWindowTest : public ScreenTest {
 protected:
  // Sets the counts first and fills the grid afterwards, from column 1, row 1. The box indexes are
  // offset because one criterion and two alternatives are the smallest choices: three rows of two
  // values select index 1 in both boxes. The rows must not be empty. An ASSERT here ends only this
  // helper, so a caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
  template <typename Screen>
  void Problem(Screen& s, const Rows& rows, const std::string& senses = "") {
    ASSERT_TRUE(Choose(*s.ComboBox1, static_cast<int>(rows.front().size()) - 1));
    ASSERT_TRUE(Choose(*s.ComboBox2, static_cast<int>(rows.size()) - 2));
    TypeCells(*s.StringGrid1, 1, 1, rows);
    // The branch is discarded at compile time for Tentropy, so Directions is not instantiated for
    // that screen. A senses string passed for it would be ignored without any failure.
    if constexpr (!std::is_same_v<Screen, Tentropy>) {
      // One character per criterion: '-' picks index 1, anything else index 0. Criteria beyond the
      // end of the string keep whatever direction they already have, so the empty default changes
      // none.
      for (std::size_t j = 0; j < senses.size(); ++j) {
        ASSERT_TRUE(Choose(*Directions(s)[j], senses[j] == '-' ? 1 : 0));
      }
    }
  }
  // Switches the weights source before typing, then fills row 1 of the weights grid from column 0,
  // one weight per criterion. Tests that skip this helper work with the weights from the entropy
  // method.
  template <typename Screen>
  void UserWeights(Screen& s, const std::vector<std::string>& weights) {
    Click(*s.RadioButton2);
    TypeCells(*s.StringGrid2, 0, 1, {weights});
  }

  // F2 on the screen, as a user presses it.
  static StepsWindow* PressF2(Form& screen, StepsLink& link) {
    // The key goes to the widget that has the focus, as a real key press would, and to the screen
    // itself only when nothing has it. If the Steps window is the active one, the key lands there
    // instead, so a test that goes back to the screen has to activate it first.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : screen.widget(),
                    Qt::Key_F2);
    // May be null: before the first calculation F2 opens nothing, and a test checks for exactly
    // that. The wait is therefore made only for a window that exists, and the caller decides
    // whether null is a failure.
    StepsWindow* window = link.window();
    if (window) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }

  // Reads the document the window holds now, not the latest calculation. The two differ while the
  // window is closed. The window pointer is used unchecked, so the window must have been created
  // before this or any helper built on it is called.
  static const StepsDocument& Shown(StepsLink& link) { return link.window()->Steps()->Document(); }
  // Looks a cell up by table title, row heading and column heading and returns its text as stored,
  // for exact comparison. A missing table is reported as a failure but does not end the test; the
  // empty string returned then makes the comparison fail too.
  static QString Cell(StepsLink& link, const char* table, const char* row, const char* column) {
    const StepsTable* found = Shown(link).FindTable(table);
    EXPECT_NE(found, nullptr) << table;
    return found ? found->Cell(row, column) : QString();
  }
  // For values that cannot be written out exactly. The text carries about 15 significant digits,
  // so callers allow a small error, mostly 1e-15 to 1e-13 according to the size of the number.
  // Text that is not a number fails the test and yields 0.
  static double Value(StepsLink& link, const char* table, const char* row, const char* column) {
    bool ok = false;
    const double value = Cell(link, table, row, column).toDouble(&ok);
    EXPECT_TRUE(ok) << table << " " << row << " " << column;
    return value;
  }
  // Reads the rendered text instead of the document behind it, so a test can tell that a value
  // really reached the view. It follows the digits choice, while Cell and Value do not depend on
  // it.
  static QString ViewText(StepsLink& link) { return link.window()->Steps()->View()->toPlainText(); }
};

// Entropy of a column: -k times the sum of p ln p.
double Entropy(double k, std::vector<double> column) {
  // Takes raw values and turns them into proportions first. For (2, 4, 6) the total is 12, the
  // proportions are 1/6, 1/3 and 1/2, the sum is about -1.0114, and with k = 0.9102 the entropy is
  // about 0.9206. Every value must be above 0: a 0 would give 0 times minus infinity, which is not
  // a number.
  double total = 0;
  for (double x : column) total += x;
  double sum = 0;
  for (double x : column) sum += x / total * std::log(x / total);
  return -k * sum;
}

// Follows one problem through both calculations of the entropy screen: Button2 forms the entropy
// weights, Button4 the adjusted ones. The window is opened between the two, so the second half
// also shows that an open window takes up the adjusted tables without being reopened.
TEST_F(StepsWindowTest, EntropyShowsEveryStepAndTheAdjustedWeights) {
  Open(*entropy);
  StepsLink& steps = entropy->Steps();
  EXPECT_FALSE(steps.button()->Enabled());
  EXPECT_EQ(PressF2(*entropy, steps), nullptr);  // nothing to show yet

  // Columns (2, 4, 6), (10, 20, 30), (5, 5, 10).
  Problem(*entropy, {{"2", "10", "5"}, {"4", "20", "5"}, {"6", "30", "10"}});
  Click(*entropy->Button2);
  EXPECT_TRUE(steps.button()->Enabled());
  EXPECT_EQ(steps.window(), nullptr);  // built only when first opened

  Click(*steps.button());
  ASSERT_NE(steps.window(), nullptr);
  EXPECT_TRUE(steps.window()->isVisible());
  // The window must not block the screen: the test goes on clicking and typing there while it
  // stays open.
  EXPECT_FALSE(steps.window()->isModal());
  // k is 1 / ln 3 = 0.91024 for three alternatives, held to four decimals. The later expectations
  // rest on the rounded constant, so computing them with the unrounded one would miss the
  // tolerances.
  EXPECT_EQ(Cell(steps, "Counts and entropy constant", "", "k"), "0.9102");
  EXPECT_EQ(Cell(steps, "Column sums", "S(j)", "C1"), "12");
  EXPECT_EQ(Cell(steps, "Column sums", "S(j)", "C2"), "60");
  EXPECT_EQ(Cell(steps, "Column sums", "S(j)", "C3"), "20");
  EXPECT_EQ(Cell(steps, "Proportions", "A1", "C1"), "0.166666666666667");
  EXPECT_EQ(Cell(steps, "Proportions", "A3", "C3"), "0.5");
  // C2 is five times C1, so both have the proportions 1/6, 1/3, 1/2 and the same entropy. That is
  // why the total diversification below is written as 2 * (1 - e1) + (1 - e3), with no separate
  // e2.
  const double e1 = Entropy(ExpectedEntropyConstant(3), {2, 4, 6});
  const double e3 = Entropy(ExpectedEntropyConstant(3), {5, 5, 10});
  EXPECT_NEAR(Value(steps, "Entropy of each criterion", "e(j)", "C1"), e1, 1e-14);
  EXPECT_NEAR(Value(steps, "Entropy of each criterion", "e(j)", "C3"), e3, 1e-14);
  EXPECT_EQ(Cell(steps, "Entropy of each criterion", "e(j) against 1", "C2"), "below 1");
  EXPECT_NEAR(Value(steps, "Degree of diversification", "d(j)", "C1"), 1 - e1, 1e-14);
  EXPECT_NEAR(Value(steps, "Total diversification", "", "D"), 2 * (1 - e1) + (1 - e3), 1e-14);
  EXPECT_NEAR(Value(steps, "Entropy weights", "d(j) / D", "C3"),
              (1 - e3) / (2 * (1 - e1) + (1 - e3)), 1e-13);
  // With e1 about 0.9206 and e3 about 0.9464, d is 0.0794 twice and 0.0536 once, D is 0.2125, and
  // the quotients round to 0.3738, 0.3738 and 0.2525. Rounded, they add up to 1.0001, so a sum of
  // exactly 1 must not be expected of them.
  EXPECT_EQ(Cell(steps, "Entropy weights", "w(j)", "C1"), "0.3738");
  EXPECT_EQ(Cell(steps, "Entropy weights", "w(j)", "C3"), "0.2525");
  EXPECT_TRUE(Shown(steps).HasNote("e(j) is below 1 for C1, C2, C3"));
  // The table is absent, not empty, until the adjusted weights have been formed.
  EXPECT_EQ(Shown(steps).FindTable("Adjusted weights"), nullptr);

  // The user's weights 0.5, 0.3, 0.2 give P = 0.34954.
  Click(*entropy->CheckBox1);
  TypeCells(*entropy->StringGrid3, 0, 1, {{"0.5", "0.3", "0.2"}});
  Click(*entropy->Button4);
  EXPECT_EQ(Cell(steps, "User-defined weights", "L(j)", "C2"), "0.3");
  // The products use the weights as rounded to four decimals: 0.5 * 0.3738 = 0.1869 and 0.2 *
  // 0.2525 = 0.0505. The unrounded weight would give about 0.18688 for C1, far outside the
  // tolerance. Together with 0.3 * 0.3738 = 0.11214 they make P = 0.34954.
  EXPECT_NEAR(Value(steps, "Products", "L(j) * w(j)", "C1"), 0.1869, 1e-15);
  EXPECT_NEAR(Value(steps, "Products", "L(j) * w(j)", "C3"), 0.0505, 1e-15);
  EXPECT_NEAR(Value(steps, "Weighted sum", "", "P"), 0.34954, 1e-15);
  EXPECT_NEAR(Value(steps, "Adjusted weights", "L(j) * w(j) / P", "C1"), 0.1869 / 0.34954, 1e-13);
  EXPECT_EQ(Cell(steps, "Adjusted weights", "a(j)", "C1"), "0.5347");
  EXPECT_EQ(Cell(steps, "Adjusted weights", "a(j)", "C2"), "0.3208");
  EXPECT_EQ(Cell(steps, "Adjusted weights", "a(j)", "C3"), "0.1445");
  // What the table holds is what the window shows.
  EXPECT_TRUE(ViewText(steps).contains("0.166666666666667"));
  EXPECT_TRUE(ViewText(steps).contains("0.1445"));
  // No beep and no message box came up on the whole way, including both calculations.
  EXPECT_TRUE(Take().empty());
}

TEST_F(StepsWindowTest, EntropyWithAZeroTotalShowsWhyThereAreNoWeights) {
  Open(*entropy);
  StepsLink& steps = entropy->Steps();
  // With k = 1.4427 this column's normalised entropy is exactly 1.
  Problem(*entropy, {{"1"}, {"1.0043754278437771"}});
  Click(*entropy->Button2);
  // The text is compared letter for letter with what the screen shows, spelling included.
  EXPECT_EQ(Take(), Events({Box("Error 2", "Devision By Zero")}));
  // The steps can be opened although Calculate ended with an error box: everything up to D was
  // computed and is shown, and only the weights table is left out.
  ASSERT_NE(PressF2(*entropy, steps), nullptr);
  EXPECT_EQ(Cell(steps, "Entropy of each criterion", "e(j)", "C1"), "1");
  EXPECT_EQ(Cell(steps, "Entropy of each criterion", "e(j) against 1", "C1"), "exactly 1");
  EXPECT_EQ(Cell(steps, "Total diversification", "", "D"), "0");
  EXPECT_TRUE(Shown(steps).HasNote("D is exactly 0, so no weight can be formed"));
  EXPECT_EQ(Shown(steps).FindTable("Entropy weights"), nullptr);
}

// Covers both scaling rules. In the mixed problem a "+" column is divided by its largest value and
// a "-" column's smallest value is divided by each entry, so A1 scales to 2/4 and 2/4 and scores
// 0.25 + 0.25 = 0.5, while A2 is best in both columns and scores 1.
TEST_F(StepsWindowTest, SawShowsColumnBestsScaledAndWeightedValues) {
  Open(*SAW);
  StepsLink& steps = SAW->Steps();
  // X = (2, 4 / 4, 2), "+" and "-", user weights 0.5 and 0.5.
  Problem(*SAW, {{"2", "4"}, {"4", "2"}}, "+-");
  UserWeights(*SAW, {"0.5", "0.5"});
  Click(*SAW->Button2);
  ASSERT_NE(PressF2(*SAW, steps), nullptr);
  EXPECT_EQ(Cell(steps, "Weights typed by the user", "w(j)", "C2"), "0.5");
  EXPECT_EQ(Cell(steps, "Column extremes and best values", "best(j)", "C1"), "4");
  EXPECT_EQ(Cell(steps, "Column extremes and best values", "best(j)", "C2"), "2");
  EXPECT_EQ(Cell(steps, "Column extremes and best values", "min(j)", "C1"), "2");
  EXPECT_EQ(Cell(steps, "Scaled matrix", "A1", "C1"), "0.5");
  EXPECT_EQ(Cell(steps, "Scaled matrix", "A1", "C2"), "0.5");
  EXPECT_EQ(Cell(steps, "Scaled matrix", "A2", "C2"), "1");
  EXPECT_EQ(Cell(steps, "Weighted matrix", "A1", "C1"), "0.25");
  EXPECT_EQ(Cell(steps, "Weighted matrix", "A2", "C2"), "0.5");
  EXPECT_EQ(Cell(steps, "Scores", "S(i)", "A1"), "0.5");
  EXPECT_EQ(Cell(steps, "Scores", "S(i)", "A2"), "1");
  EXPECT_EQ(Cell(steps, "Best alternative and ranking", "Best alternative", "Result"), "A2");
  EXPECT_EQ(Cell(steps, "Best alternative and ranking", "Ranking", "Result"), "A2 > A1");
  EXPECT_EQ(Cell(steps, "Best alternative and ranking", "All-cost rule applied", "Result"), "no");

  // One cost criterion alone: the all-cost rule scales by 1 - x / max.
  ASSERT_TRUE(Choose(*SAW->ComboBox1, 0));
  // Index 0 means two alternatives here, while index 0 in the box before it means one criterion.
  // The user-weights choice made earlier still holds, so only the single weight of 1 has to be
  // typed again.
  ASSERT_TRUE(Choose(*SAW->ComboBox2, 0));
  TypeCells(*SAW->StringGrid1, 1, 1, {{"2"}, {"4"}});
  ASSERT_TRUE(Choose(*SAW->comboC1, 1));
  TypeCells(*SAW->StringGrid2, 0, 1, {{"1"}});
  Click(*SAW->Button2);
  // The window is still open and has followed the new calculation, so F2 is not pressed again. The
  // values tell the two rules apart: 1 - 2/4 = 0.5 and 1 - 4/4 = 0, where dividing the smallest
  // value by each entry would have given 1 and 0.5.
  EXPECT_EQ(Cell(steps, "Scaled matrix", "A1", "C1"), "0.5");
  EXPECT_EQ(Cell(steps, "Scaled matrix", "A2", "C1"), "0");
  EXPECT_EQ(Cell(steps, "Best alternative and ranking", "All-cost rule applied", "Result"), "yes");
  EXPECT_TRUE(Shown(steps).HasNote("All-cost rule applied"));
  EXPECT_TRUE(Take().empty());
}

// UserWeights is not called, so the screen takes its weights from the entropy method, and the
// table title has to say so. Looking the weights up under the title used for typed weights would
// find no table.
TEST_F(StepsWindowTest, SawWithEntropyWeightsNamesTheirSource) {
  Open(*SAW);
  StepsLink& steps = SAW->Steps();
  // X = (3, 200 / 5, 100 / 4, 150), "+" and "-": weights 0.3583 and 0.6417.
  Problem(*SAW, {{"3", "200"}, {"5", "100"}, {"4", "150"}}, "+-");
  Click(*SAW->Button2);
  ASSERT_NE(PressF2(*SAW, steps), nullptr);
  EXPECT_EQ(Cell(steps, "Weights from the entropy method", "w(j)", "C1"), "0.3583");
  EXPECT_EQ(Cell(steps, "Weights from the entropy method", "w(j)", "C2"), "0.6417");
  EXPECT_EQ(Cell(steps, "Scaled matrix", "A1", "C1"), "0.6");
  EXPECT_NEAR(Value(steps, "Scaled matrix", "A3", "C2"), 100.0 / 150, 1e-15);
  EXPECT_NEAR(Value(steps, "Weighted matrix", "A3", "C1"), 0.8 * 0.3583, 1e-15);
  // The scores come from the four-decimal weights: A1 gets 0.21498 + 0.32085 = 0.53583 and A3
  // about 0.28664 + 0.4278 = 0.71444. A2 is best in both columns and gets the full 1, which gives
  // the ranking below.
  EXPECT_NEAR(Value(steps, "Scores", "S(i)", "A1"), 0.6 * 0.3583 + 0.5 * 0.6417, 1e-15);
  EXPECT_NEAR(Value(steps, "Scores", "S(i)", "A3"), 0.8 * 0.3583 + 100.0 / 150 * 0.6417, 1e-15);
  EXPECT_EQ(Cell(steps, "Best alternative and ranking", "Ranking", "Result"), "A2 > A3 > A1");
}

// Works the whole chain out by hand, from norms to ratios. The last column is a cost criterion, so
// its ideal is the smallest value, 8, and its negative ideal the largest, 9. Each expectation is
// formed from the raw matrix and not from other cells of the window, so an error in one table
// cannot hide one in the next.
TEST_F(StepsWindowTest, TopsisShowsNormsIdealsDistancesAndRatios) {
  Open(*TOPSIS);
  StepsLink& steps = TOPSIS->Steps();
  ASSERT_NO_FATAL_FAILURE(Problem(
      *TOPSIS, {{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}}, "++-"));
  UserWeights(*TOPSIS, {"0.5", "0.3", "0.2"});
  Click(*TOPSIS->Button2);
  ASSERT_NE(PressF2(*TOPSIS, steps), nullptr);
  const double n1 = std::sqrt(49.0 + 64 + 81 + 36);
  const double n2 = std::sqrt(81.0 + 49 + 36 + 49);
  const double n3 = std::sqrt(81.0 + 64 + 64 + 64);
  EXPECT_NEAR(Value(steps, "Column norms", "N(j)", "C1"), n1, 1e-13);
  EXPECT_NEAR(Value(steps, "Column norms", "N(j)", "C3"), n3, 1e-13);
  EXPECT_NEAR(Value(steps, "Normalised matrix", "A1", "C1"), 7 / n1, 1e-15);
  EXPECT_NEAR(Value(steps, "Weighted normalised matrix", "A3", "C2"), 6 / n2 * 0.3, 1e-15);
  // A+ takes the largest of C1, C2 and the smallest of the cost column C3.
  EXPECT_NEAR(Value(steps, "Ideal and negative-ideal values", "A+(j)", "C1"), 9 / n1 * 0.5, 1e-15);
  EXPECT_NEAR(Value(steps, "Ideal and negative-ideal values", "A+(j)", "C3"), 8 / n3 * 0.2, 1e-15);
  EXPECT_NEAR(Value(steps, "Ideal and negative-ideal values", "A-(j)", "C1"), 6 / n1 * 0.5, 1e-15);
  EXPECT_NEAR(Value(steps, "Ideal and negative-ideal values", "A-(j)", "C3"), 9 / n3 * 0.2, 1e-15);
  // A3 = (9, 6, 8): ideal on C1 and C3, worst on C2.
  const double gap = (9.0 - 6.0) / n2 * 0.3;
  // Only C2 separates A3 from the ideal, so the root of the squared gaps is that one gap, about
  // 0.0614. Its distance to the negative ideal is about 0.0997, and 0.0997 / (0.0997 + 0.0614)
  // gives the 0.6188 expected below.
  EXPECT_NEAR(Value(steps, "Distances to the ideal and negative-ideal values", "S+(i)", "A3"), gap,
              1e-15);
  EXPECT_EQ(Cell(steps, "Similarity ratios", "C(i)", "A1"), "0.5096");
  EXPECT_EQ(Cell(steps, "Similarity ratios", "C(i)", "A3"), "0.6188");
  EXPECT_EQ(Cell(steps, "Similarity ratios", "C(i)", "A4"), "0.1817");
  // Half a unit of the fourth decimal is the most that rounding may move the ratio. The next check
  // makes sure that the column really holds the unrounded number and not a copy of the rounded
  // one.
  EXPECT_NEAR(Value(steps, "Similarity ratios", "before Round4", "A3"), 0.6188, 0.00005);
  EXPECT_NE(Cell(steps, "Similarity ratios", "before Round4", "A3"), "0.6188");
  EXPECT_EQ(Cell(steps, "Best alternative and ranking", "Best alternative", "Result"), "A3");
  EXPECT_EQ(Cell(steps, "Best alternative and ranking", "Ranking", "Result"), "A3 > A2 > A1 > A4");
}

// Both columns hold 8, 6 and 4 or a permutation of them, so they share the norm sqrt(116), and it
// cancels out of every discordance quotient. What remains can be worked out from the raw gaps and
// the weights.
TEST_F(StepsWindowTest, ElectreShowsSetsMatricesThresholdsAndPairs) {
  Open(*ELECTRE);
  StepsLink& steps = ELECTRE->Steps();
  // A1 = (8, 6), A2 = (6, 8), A3 = (4, 4), weights 0.6 and 0.4.
  Problem(*ELECTRE, {{"8", "6"}, {"6", "8"}, {"4", "4"}}, "++");
  UserWeights(*ELECTRE, {"0.6", "0.4"});
  Click(*ELECTRE->Button2);
  ASSERT_NE(PressF2(*ELECTRE, steps), nullptr);
  const double norm = std::sqrt(116.0);
  EXPECT_NEAR(Value(steps, "Column norms", "N(j)", "C2"), norm, 1e-14);
  EXPECT_EQ(Cell(steps, "Concordance and discordance sets", "A1, A2", "C(k,l)"), "C1");
  EXPECT_EQ(Cell(steps, "Concordance and discordance sets", "A1, A2", "D(k,l)"), "C2");
  EXPECT_EQ(Cell(steps, "Concordance and discordance sets", "A1, A3", "D(k,l)"), "none");
  EXPECT_EQ(Cell(steps, "Concordance and discordance sets", "A3, A1", "C(k,l)"), "none");
  // c(k,l) adds up the weights of the criteria in the concordance set: A1 beats A2 on C1 only,
  // giving 0.6, and A3 on both, giving 1. The diagonal shows "-" because an alternative is not
  // compared with itself.
  EXPECT_EQ(Cell(steps, "Concordance matrix", "A1", "A2"), "0.6");
  EXPECT_EQ(Cell(steps, "Concordance matrix", "A2", "A1"), "0.4");
  EXPECT_EQ(Cell(steps, "Concordance matrix", "A1", "A3"), "1");
  EXPECT_EQ(Cell(steps, "Concordance matrix", "A3", "A2"), "0");
  EXPECT_EQ(Cell(steps, "Concordance matrix", "A2", "A2"), "-");
  // Between A1 and A2 the weighted gaps are in the ratio 2 * 0.6 = 1.2 on C1 to 2 * 0.4 = 0.8 on
  // C2. Seen from A1 the discordant gap is 0.8 of a largest 1.2, hence 2/3; seen from A2 it is the
  // largest gap itself, hence 1.
  EXPECT_NEAR(Value(steps, "Discordance matrix", "A1", "A2"), 2.0 / 3, 1e-15);
  EXPECT_EQ(Cell(steps, "Discordance matrix", "A2", "A1"), "1");
  EXPECT_EQ(Cell(steps, "Discordance matrix", "A1", "A3"), "0");
  // The six off-diagonal values of c add up to 0.6 + 0.4 + 1 + 1 + 0 + 0 = 3, so their mean is
  // 0.5. Those of d add up to 2/3 + 1 + 0 + 0 + 1 + 1 = 11/3, so theirs is 11/18, with m(m-1) = 6
  // for three alternatives.
  EXPECT_NEAR(Value(steps, "Thresholds", "Concordance (mean c)", "Threshold"), 0.5, 1e-15);
  EXPECT_NEAR(Value(steps, "Thresholds", "Discordance (mean d)", "Threshold"), 11.0 / 18, 1e-15);
  EXPECT_EQ(Cell(steps, "Thresholds", "Discordance (mean d)", "m(m-1)"), "6");
  // A1 against A2 passes the first test, 0.6 against 0.5, and fails the second, since 2/3 is above
  // 11/18. Outranking needs both, so this pair is missing from the list below and only the two
  // pairs over A3 remain.
  EXPECT_EQ(Cell(steps, "Concordance dominance", "A1", "A2"), "1");
  EXPECT_EQ(Cell(steps, "Discordance dominance", "A1", "A2"), "0");
  EXPECT_EQ(Cell(steps, "Aggregate dominance", "A2", "A3"), "1");
  const StepsTable* pairs = Shown(steps).FindTable("Outranking pairs");
  ASSERT_NE(pairs, nullptr);
  // The size is asserted, not just expected, because the rows are indexed right after it.
  ASSERT_EQ(pairs->rows.size(), 2u);
  EXPECT_EQ(pairs->rows[0], QStringList({"1", "A1 > A3"}));
  EXPECT_EQ(pairs->rows[1], QStringList({"2", "A2 > A3"}));
  EXPECT_EQ(Cell(steps, "Outranking counts", "A3", "Is outranked by"), "2");
  EXPECT_EQ(Cell(steps, "Outranking counts", "A1", "Outranks"), "1");
  EXPECT_FALSE(Shown(steps).HasNote("The screen lists the first 60"));
}

// Ten alternatives give 10 * 9 = 90 ordered pairs, the full set. All of them pass only if a value
// equal to its threshold counts as passing; a strict comparison on either matrix would leave the
// list empty.
TEST_F(StepsWindowTest, ElectreListsAllNinetyPairsWhereTheScreenShowsSixty) {
  Open(*ELECTRE);
  StepsLink& steps = ELECTRE->Steps();
  // A(i) = (i, i) with C1 "+" and C2 "-": every pair is concordant on exactly
  // one criterion of weight 0.5 and its discordant gap is its largest gap, so
  // c = 0.5 and d = 1 for every pair, both equal to their means.
  Rows rows;
  for (int i = 1; i <= 10; ++i) rows.push_back({std::to_string(i), std::to_string(i)});
  ASSERT_NO_FATAL_FAILURE(Problem(*ELECTRE, rows, "+-"));
  UserWeights(*ELECTRE, {"0.5", "0.5"});
  Click(*ELECTRE->Button2);
  ASSERT_NE(PressF2(*ELECTRE, steps), nullptr);
  const StepsTable* pairs = Shown(steps).FindTable("Outranking pairs");
  ASSERT_NE(pairs, nullptr);
  ASSERT_EQ(pairs->rows.size(), 90u);
  // Pairs are listed row by row without the diagonal. A1 to A6 fill rows 1 to 54 with nine each,
  // A7 over A1 to A6 fills 55 to 60, and row 61 goes on with A8 because A7 is not paired with
  // itself. Rows 60 and 61 are the two sides of the screen's limit.
  EXPECT_EQ(pairs->rows[0], QStringList({"1", "A1 > A2"}));
  EXPECT_EQ(pairs->rows[59], QStringList({"60", "A7 > A6"}));
  EXPECT_EQ(pairs->rows[60], QStringList({"61", "A7 > A8"}));
  EXPECT_EQ(pairs->rows[89], QStringList({"90", "A10 > A9"}));
  EXPECT_TRUE(
      Shown(steps).HasNote("There are 90 outranking pairs. The screen lists the first 60 "
                           "of them; this list has all 90."));
  EXPECT_EQ(Cell(steps, "Outranking counts", "A10", "Outranks"), "9");
  EXPECT_TRUE(ViewText(steps).contains("A10 > A9"));
  // The screen's last line holds pairs 55 to 60 only.
  EXPECT_EQ(ELECTRE->Label20->Caption(),
            "A7 > A1,   A7 > A2,   A7 > A3,   A7 > A4,   A7 > A5,   A7 > A6,   ");
}

// Takes the window through two kinds of failure and a recovery. The steps of the last success must
// stay untouched while the note says they are old. The 0 in C1 does no harm while that column is
// "+", since 0 / 4 = 0, and becomes the fault once the column is turned into a cost.
TEST_F(StepsWindowTest, KeepsTheLastSuccessfulStepsAfterAFailedCalculate) {
  Open(*SAW);
  StepsLink& steps = SAW->Steps();
  ASSERT_NO_FATAL_FAILURE(Problem(*SAW, {{"0", "4"}, {"4", "2"}}, "++"));
  UserWeights(*SAW, {"0.5", "0.5"});
  Click(*SAW->Button2);
  StepsWindow* window = PressF2(*SAW, steps);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->PreviousNote()->isVisible());
  EXPECT_EQ(Cell(steps, "Scaled matrix", "A1", "C1"), "0");

  // A cost column holding 0 divides 0 by 0: the fault ends Calculate.
  ASSERT_TRUE(Choose(*SAW->comboC1, 1));
  Click(*SAW->Button2);
  EXPECT_EQ(Take(), Events({Report("Invalid floating point operation.")}));
  EXPECT_TRUE(window->PreviousNote()->isVisible());
  EXPECT_TRUE(window->PreviousNote()->text().contains("from the previous calculation"));
  // The box on the screen now says "-", but the window still says "+": the directions, like the
  // rest, belong to the calculation that succeeded and are not read from the screen again.
  EXPECT_EQ(Cell(steps, "Decision matrix and directions", "Direction", "C1"), "+");
  EXPECT_EQ(Cell(steps, "Scaled matrix", "A1", "C1"), "0");

  // A check that stops Calculate counts as failed too.
  Click(*SAW->Button3);
  // After Button3 the cells are empty, so Calculate stops at its first check instead of failing
  // halfway. A1's score is still the old 0 * 0.5 + 1 * 0.5 = 0.5.
  Click(*SAW->Button2);
  EXPECT_EQ(Take(), Events({kBeep, Box("Error 1", "Please fill in all of cells")}));
  EXPECT_TRUE(window->PreviousNote()->isVisible());
  EXPECT_EQ(Cell(steps, "Scores", "S(i)", "A1"), "0.5");

  // The next success replaces the steps and the note goes.
  TypeCells(*SAW->StringGrid1, 1, 1, {{"3", "4"}, {"4", "2"}});
  // Both grids have to be filled again after Button3, and the direction goes back to "+" so that 3
  // / 4 = 0.75 is the scaled value. It differs from the earlier 0, so an outdated table would be
  // noticed.
  TypeCells(*SAW->StringGrid2, 0, 1, {{"0.5", "0.5"}});
  ASSERT_TRUE(Choose(*SAW->comboC1, 0));
  Click(*SAW->Button2);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(window->PreviousNote()->isVisible());
  EXPECT_EQ(Cell(steps, "Scaled matrix", "A1", "C1"), "0.75");
}

// The entropy screen can fail in two places, Calculate and Adjusted Matrix, and either one must
// bring up the note. The test goes through both and checks that one does not stand in for the
// other.
TEST_F(StepsWindowTest, AFailedAdjustedMatrixMarksTheStepsUntilTheNextSuccess) {
  Open(*entropy);
  StepsLink& steps = entropy->Steps();
  Problem(*entropy, {{"2", "10", "5"}, {"4", "20", "5"}, {"6", "30", "10"}});
  Click(*entropy->Button2);
  StepsWindow* window = PressF2(*entropy, steps);
  ASSERT_NE(window, nullptr);
  // The window stays open beside the screen, where the user goes on.
  ASSERT_TRUE(ShowActive(*entropy));
  // Typing goes to the active window, so the screen has been activated again before the weights
  // are entered.
  Click(*entropy->CheckBox1);
  TypeCells(*entropy->StringGrid3, 0, 1, {{"0.5", "0.3", "0.1"}});

  // The user's weights add up to 0.9: the adjusted weights are not formed.
  Click(*entropy->Button4);
  EXPECT_EQ(Take(),
            Events({kBeep, Box("Error 4", "The sum of User Defined Weights is not equal to 1")}));
  EXPECT_TRUE(window->PreviousNote()->isVisible());
  // Calculate itself succeeded, so the worksheet records no failure. The note is up because of the
  // adjusted weights alone, which means that this state is kept apart from the worksheet's.
  EXPECT_FALSE(entropy->Worksheet().LastCalculateFailed());

  Retype(*entropy->StringGrid3, 2, 1, "0.2");
  Click(*entropy->Button4);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(window->PreviousNote()->isVisible());
  EXPECT_EQ(Cell(steps, "Adjusted weights", "a(j)", "C1"), "0.5347");

  // A failed Adjusted Matrix is forgotten by the next Calculate, which
  // the worksheet then records.
  Retype(*entropy->StringGrid3, 2, 1, "0.1");
  Click(*entropy->Button4);
  // Throws away the beep and box already checked above, so that the empty result expected after
  // the next Calculate speaks for that click only.
  Take();
  ASSERT_TRUE(window->PreviousNote()->isVisible());
  Click(*entropy->Button2);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(window->PreviousNote()->isVisible());
  // Emptying a single cell makes Calculate fail in its turn. The note that was just taken down has
  // to come back, now on the strength of the worksheet's own record.
  Retype(*entropy->StringGrid1, 1, 1, "");
  Click(*entropy->Button2);
  EXPECT_EQ(Take(), Events({kBeep, Box("Error 1", "Please fill in all of cells")}));
  EXPECT_TRUE(window->PreviousNote()->isVisible());
}

// One criterion makes the ratios plain: the better of 3 and 5 is the ideal itself and gets 1, the
// other gets 0. Turning the direction round swaps them, so every calculation here differs visibly
// from the one before.
TEST_F(StepsWindowTest, UpdatesOnlyWhileOpenAndCatchesUpWhenReopened) {
  Open(*TOPSIS);
  StepsLink& steps = TOPSIS->Steps();
  ASSERT_NO_FATAL_FAILURE(Problem(*TOPSIS, {{"3"}, {"5"}}, "+"));
  UserWeights(*TOPSIS, {"1"});
  Click(*TOPSIS->Button2);
  StepsWindow* window = PressF2(*TOPSIS, steps);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Cell(steps, "Similarity ratios", "C(i)", "A2"), "1");
  // The window is closed but still exists, so its document can be read below. The screen is then
  // made active so that the later F2 reaches it.
  window->close();
  ASSERT_TRUE(ShowActive(*TOPSIS));

  ASSERT_TRUE(Choose(*TOPSIS->comboC1, 1));
  Click(*TOPSIS->Button2);
  // Closed, the window is left as it was ...
  EXPECT_EQ(Cell(steps, "Similarity ratios", "C(i)", "A2"), "1");
  // ... and shows the new calculation when opened again.
  ASSERT_EQ(PressF2(*TOPSIS, steps), window);
  // The same window object came back, and its contents were brought up to date on opening, without
  // another Calculate.
  EXPECT_EQ(Cell(steps, "Similarity ratios", "C(i)", "A2"), "0");
  EXPECT_EQ(Cell(steps, "Similarity ratios", "C(i)", "A1"), "1");

  // Open, it follows every success at once.
  ASSERT_TRUE(Choose(*TOPSIS->comboC1, 0));
  Click(*TOPSIS->Button2);
  EXPECT_EQ(Cell(steps, "Similarity ratios", "C(i)", "A2"), "1");
}

// Pins the text layout that spreadsheets split into cells: title, formula, a heading row that
// starts with a tab because its corner cell is empty, then one line per row. Cells are parted by
// tabs and there is no line break at the very end.
TEST_F(StepsWindowTest, CopiesTheSelectionAsTabSeparatedTextAndHtml) {
  Open(*entropy);
  StepsLink& steps = entropy->Steps();
  ASSERT_NO_FATAL_FAILURE(
      Problem(*entropy, {{"2", "10", "5"}, {"4", "20", "5"}, {"6", "30", "10"}}));
  Click(*entropy->Button2);
  ASSERT_NE(PressF2(*entropy, steps), nullptr);
  QWidget* view = steps.window()->Steps()->View();
  // Ctrl+A and Ctrl+C act on the widget with the focus, and after opening that need not be the
  // view.
  view->setFocus();
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  // The clipboard owns this object, and the next copy may replace it. It must not be deleted here
  // and has to be fetched again after each copy.
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  const QString text = copied->text();
  EXPECT_TRUE(text.startsWith("Entropy weights: 3 alternatives, 3 criteria\n"))
      << text.toStdString();
  EXPECT_TRUE(
      text.contains("Column sums\nS(j) = x(1,j) + x(2,j) + ... + x(m,j)\n\tC1\tC2\tC3\n"
                    "S(j)\t12\t60\t20\n"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("\nA1\t0.166666666666667\t0.166666666666667\t0.25\n"))
      << text.toStdString();
  // The weight chart closes the page; as a picture it adds no text.
  EXPECT_TRUE(text.endsWith("\nw(j)\t0.3738\t0.3738\t0.2525")) << text.toStdString();
  ASSERT_TRUE(copied->hasHtml());
  EXPECT_TRUE(copied->html().contains("<table"));
  EXPECT_TRUE(copied->html().contains("0.2525"));
}

// A word processor cannot ask this window for its charts: they travel as
// pictures inside the HTML, and a chart selected alone also as a picture.
TEST_F(StepsWindowTest, CopiesChartsAsPicturesThatTravelWithTheHtml) {
  Open(*entropy);
  StepsLink& steps = entropy->Steps();
  ASSERT_NO_FATAL_FAILURE(
      Problem(*entropy, {{"2", "10", "5"}, {"4", "20", "5"}, {"6", "30", "10"}}));
  Click(*entropy->Button2);
  ASSERT_NE(PressF2(*entropy, steps), nullptr);
  QTextBrowser* view = steps.window()->Steps()->View();
  // A QTextDocument holds an inline picture as this one character, so searching for it finds the
  // first chart. The found cursor stands behind the character, which is why charFormat returns the
  // format of the picture.
  const QTextCursor chart = view->document()->find(QString(QChar::ObjectReplacementCharacter));
  ASSERT_TRUE(chart.hasSelection());
  const QString name = chart.charFormat().toImageFormat().name();
  // The view gets its picture from the document's resources under this name. It serves as the
  // reference for both copies below.
  const QImage shown =
      view->document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
  ASSERT_FALSE(shown.isNull()) << name.toStdString();

  view->setFocus();
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* all = QApplication::clipboard()->mimeData();
  ASSERT_NE(all, nullptr);
  const QString html = all->html();
  // The name means something only inside this document. Left in the HTML, it would point to
  // nothing once pasted elsewhere, so the picture data has to take its place.
  EXPECT_FALSE(html.contains("chart:")) << html.left(400).toStdString();
  const QRegularExpressionMatch embedded =
      QRegularExpression("<img[^>]*src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"").match(html);
  ASSERT_TRUE(embedded.hasMatch());
  const QImage carried = QImage::fromData(QByteArray::fromBase64(embedded.captured(1).toLatin1()));
  EXPECT_EQ(carried.size(), shown.size());
  // Both pictures are brought to one pixel format first, since a trip through PNG may return
  // another one and QImage does not treat pictures of different formats as equal.
  EXPECT_EQ(carried.convertToFormat(QImage::Format_ARGB32),
            shown.convertToFormat(QImage::Format_ARGB32));
  // Text and tables with it: no lone picture.
  EXPECT_FALSE(all->hasFormat("image/png"));

  // The chart alone, selected with the keyboard from just before it.
  QTextCursor before(view->document());
  before.setPosition(chart.selectionStart());
  view->setTextCursor(before);
  // One step to the right with Shift selects a single character, and here that character is the
  // chart.
  QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* alone = QApplication::clipboard()->mimeData();
  ASSERT_NE(alone, nullptr);
  // Asserted because the data is decoded next. Together with the check on the full copy, this
  // shows that the picture format is offered only when the selection is nothing but the chart.
  ASSERT_TRUE(alone->hasFormat("image/png"));
  const QImage png = QImage::fromData(alone->data("image/png"), "PNG");
  EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32),
            shown.convertToFormat(QImage::Format_ARGB32));
  EXPECT_TRUE(alone->hasImage());
  EXPECT_TRUE(alone->html().contains("data:image/png;base64,"));
}

// Part of a table, or a stretch of text running into one, copies as the
// cells it covers.
TEST_F(StepsWindowTest, CopiesAPartialSelectionCellByCell) {
  Open(*entropy);
  StepsLink& steps = entropy->Steps();
  ASSERT_NO_FATAL_FAILURE(
      Problem(*entropy, {{"2", "10", "5"}, {"4", "20", "5"}, {"6", "30", "10"}}));
  Click(*entropy->Button2);
  ASSERT_NE(PressF2(*entropy, steps), nullptr);
  QTextBrowser* view = steps.window()->Steps()->View();
  const QTextCursor heading = view->document()->find("Column sums");
  QTextCursor label = view->document()->find("S(j)", heading);  // the formula
  // A search that is given a cursor goes on after its selection, so the second call passes the
  // formula and reaches the row heading. That match lies inside the table, which currentTable
  // needs; for the formula it would return null.
  label = view->document()->find("S(j)", label);                // the row heading
  QTextTable* table = label.currentTable();
  ASSERT_NE(table, nullptr);
  const int row = table->cellAt(label).row();
  // Positions are document offsets: the first call sets the anchor, the second moves only the end.
  // Focus is set on each call because the copy is made with a key press and not through a function
  // of the view.
  auto copy = [&](int from, int to) {
    QTextCursor selection(view->document());
    selection.setPosition(from);
    selection.setPosition(to, QTextCursor::KeepAnchor);
    view->setTextCursor(selection);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text().toStdString();
  };

  EXPECT_EQ(copy(table->cellAt(row, 0).firstPosition(), table->cellAt(row, 3).lastPosition()),
            "S(j)\t12\t60\t20");
  // A selection that begins and ends inside the table takes just the cells it covers, so neither
  // the row heading nor the last column comes along.
  EXPECT_EQ(copy(table->cellAt(row, 1).firstPosition(), table->cellAt(row, 2).lastPosition()),
            "12\t60");
  // Running into a table from the text before it, the selection takes whole
  // rows, as Qt highlights them.
  EXPECT_EQ(copy(heading.selectionStart(), table->cellAt(row, 1).lastPosition()),
            "Column sums\nS(j) = x(1,j) + x(2,j) + ... + x(m,j)\n\tC1\tC2\tC3\nS(j)\t12\t60\t20");
}

// The tables shown under a heading: the blocks of columns one table is
// split into, in order.
std::vector<QTextTable*> TablesUnder(QTextDocument* document, const QString& heading) {
  // Walks the top level of the document and keeps two flags: whether the heading has been passed,
  // and whether the formula line after it has. The list is empty if the heading does not occur.
  std::vector<QTextTable*> tables;
  bool under = false;
  bool formula = false;
  QTextFrame* root = document->rootFrame();
  for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
    // A step of the iterator stands either on a child frame, such as a table, or on a text block.
    // Tables ahead of the heading are passed over.
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
      if (under) tables.push_back(table);
    } else if (const QTextBlock block = it.currentBlock(); block.isValid()) {
      // Qt leaves empty blocks around tables; taking one for text would end the search between two
      // parts of the same table.
      if (block.text().isEmpty()) continue;
      // The order of these three tests matters. The first non-empty block after the heading is the
      // formula, and the second belongs to the next section and ends the walk. Testing for the
      // heading last keeps the heading from being counted as its own formula.
      if (under && formula) break;
      if (under) formula = true;
      if (block.text() == heading) under = true;
    }
  }
  return tables;
}

QString CellText(QTextTable* table, int row, int column) {
  const QTextTableCell cell = table->cellAt(row, column);
  // Selects from the first to the last position inside the cell, so the result is the cell's text
  // without anything from its neighbours.
  QTextCursor inside = cell.firstCursorPosition();
  inside.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return inside.selectedText();
}

// Ten criteria are wider than the window: the table is shown in blocks of
// columns, each whole in the view and headed by the row headings, and a
// copy still gives the table whole.
TEST_F(StepsWindowTest, AWideTableSplitsIntoBlocksThatRepeatTheRowHeadings) {
  Open(*SAW);
  StepsLink& steps = SAW->Steps();
  Rows rows;
  // The remainder lies between 0 and 10, so column j holds values from j + 1 to j + 11 and never a
  // 0. For i = j = 1 it is 10 % 11 + 2 = 12. Rows differ within each column because 7 and 11 have
  // no common factor, so most scaled values need many digits and the table becomes wide.
  for (int i = 1; i <= 10; ++i) {
    rows.emplace_back();
    for (int j = 1; j <= 10; ++j)
      rows.back().push_back(std::to_string((i * 7 + j * 3) % 11 + j + 1));
  }
  ASSERT_NO_FATAL_FAILURE(Problem(*SAW, rows));
  Click(*SAW->Button2);
  ASSERT_NE(PressF2(*SAW, steps), nullptr);
  QTextBrowser* view = steps.window()->Steps()->View();
  const std::vector<QTextTable*> blocks = TablesUnder(view->document(), "Scaled matrix");
  ASSERT_GE(blocks.size(), 2u);
  QStringList columns;
  for (QTextTable* block : blocks) {
    // The rectangle is in document coordinates, so its right edge can be held against the width of
    // the viewport.
    const QRectF shown = view->document()->documentLayout()->frameBoundingRect(block);
    EXPECT_LE(shown.right(), view->viewport()->width());
    ASSERT_EQ(block->rows(), 11);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(CellText(block, r, 0), "A" + QString::number(r));
    // Column 0 repeats the row headings and is skipped. Collected over all blocks, the rest must
    // give C1 to C10 once each and in order, which rules out lost and doubled columns alike.
    for (int c = 1; c < block->columns(); ++c) columns << CellText(block, 0, c);
  }
  EXPECT_EQ(columns, QStringList({"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"}));

  view->setFocus();
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  const QString copied = QApplication::clipboard()->text();
  const StepsTable* scaled = Shown(steps).FindTable("Scaled matrix");
  ASSERT_NE(scaled, nullptr);
  EXPECT_TRUE(copied.contains("Scaled matrix\n" + scaled->formula + "\n" +
                              scaled->header.join('\t') + "\n" + scaled->rows[0].join('\t') + "\n"))
      << copied.toStdString();
  // Row index 9 and column index 10 are A10 and C10, since index 0 of a row is its heading. The
  // table ends right after this cell, so the HTML holds one whole table and not the last block of
  // several.
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->html().contains(
      "<td align=\"right\">" + scaled->rows[9][10] + "</td></tr></table>"));
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);

  // Four decimals are narrow enough for one block.
  QComboBox* digits = steps.window()->Steps()->Digits();
  digits->setFocus();
  // End goes to the last entry of the box, and the text is asserted so that a new entry at the end
  // would be noticed here.
  QTest::keyClick(digits, Qt::Key_End);
  ASSERT_EQ(digits->currentText(), "4 decimals");
  // The tables are looked up again after the change instead of through the pointers gathered
  // before it.
  EXPECT_EQ(TablesUnder(view->document(), "Scaled matrix").size(), 1u);
}

// The digits shown follow the choice above the tables; a copy keeps every
// digit whatever is shown.
TEST_F(StepsWindowTest, TheDigitsChoiceChangesWhatIsShownButNeverWhatIsCopied) {
  Open(*entropy);
  StepsLink& steps = entropy->Steps();
  ASSERT_NO_FATAL_FAILURE(
      Problem(*entropy, {{"2", "10", "5"}, {"4", "20", "5"}, {"6", "30", "10"}}));
  Click(*entropy->Button2);
  ASSERT_NE(PressF2(*entropy, steps), nullptr);
  StepsPage* page = steps.window()->Steps();
  QComboBox* digits = page->Digits();
  ASSERT_NE(digits, nullptr);
  struct Case {
    Qt::Key key;
    QString choice;
    QString shown;
  };
  // The cases depend on their order, since each key moves one entry from where the last case
  // stopped: full, 6, 4, 6 and back to full. Coming back checks that rounding for display has not
  // cost any stored digits.
  for (const Case& c :
       {Case{Qt::Key_Down, "6 decimals", "0.166667"}, Case{Qt::Key_Down, "4 decimals", "0.1667"},
        Case{Qt::Key_Up, "6 decimals", "0.166667"},
        Case{Qt::Key_Up, "full (15 significant digits, as computed)", "0.166666666666667"}}) {
    // The copy at the end of each round moves the focus to the view, so the box has to get it back
    // before the next key.
    digits->setFocus();
    QTest::keyClick(digits, c.key);
    EXPECT_EQ(digits->currentText(), c.choice);
    const QString text = ViewText(steps);
    // The separators on both sides make the match a whole cell instead of part of a longer number;
    // tabs and line breaks are both accepted.
    EXPECT_TRUE(text.contains("\t" + c.shown + "\t") || text.contains("\n" + c.shown + "\n"))
        << c.choice.toStdString();
    // Works in both directions: the long form must be there when full is chosen and must be gone
    // from the whole view otherwise.
    EXPECT_EQ(text.contains("0.166666666666667"), c.shown == "0.166666666666667")
        << c.choice.toStdString();
    // Row and column headings and whole numbers stay as they are.
    EXPECT_TRUE(text.contains("S(j)")) << c.choice.toStdString();

    page->View()->setFocus();
    QTest::keyClick(page->View(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page->View(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    // The same full digits are expected in every round, so the copy cannot be taken from the
    // rounded text on display.
    EXPECT_TRUE(copied->text().contains("\nA1\t0.166666666666667\t0.166666666666667\t0.25\n"))
        << c.choice.toStdString();
    EXPECT_TRUE(copied->html().contains("0.166666666666667")) << c.choice.toStdString();
  }
}

// The button sits in free space beside the other buttons at every count.
template <typename Screen>
void ExpectStepsButtonClear(Screen& s) {
  // The pairs take both boxes to index 0, then to 9 and 8, and then to the middle. Changing the
  // counts can move or hide widgets, so one layout would not be enough.
  for (auto [n, m] : {std::pair{1, 2}, std::pair{10, 10}, std::pair{5, 6}}) {
    ASSERT_TRUE(Choose(*s.ComboBox1, n - 1));
    ASSERT_TRUE(Choose(*s.ComboBox2, m - 2));
    QWidget* button = s.Steps().button()->widget();
    // Geometry is relative to the parent, so only direct children of the same content widget can
    // be compared with each other. Deeper widgets would have other origins.
    for (QWidget* other :
         s.content()->template findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // The button would overlap itself, and hidden widgets take up no room on the screen at this
      // count. Image2 is left out by name.
      if (other == button || !other->isVisible() || other->objectName() == "Image2") continue;
      EXPECT_FALSE(button->geometry().intersects(other->geometry()))
          << s.Name() << " n = " << n << " m = " << m << ": " << other->objectName().toStdString();
    }
  }
}

// The helper's ASSERTs would end only the helper, so each call is wrapped to stop the test at the
// first screen where the counts cannot be chosen. Overlaps are only expected against, so one run
// reports all of them.
TEST_F(StepsWindowTest, StepsButtonOverlapsNothingAtAnyCount) {
  Open(*entropy);
  ASSERT_NO_FATAL_FAILURE(ExpectStepsButtonClear(*entropy));
  Open(*SAW);
  ASSERT_NO_FATAL_FAILURE(ExpectStepsButtonClear(*SAW));
  Open(*TOPSIS);
  ASSERT_NO_FATAL_FAILURE(ExpectStepsButtonClear(*TOPSIS));
  Open(*ELECTRE);
  ASSERT_NO_FATAL_FAILURE(ExpectStepsButtonClear(*ELECTRE));
}

}  // namespace
}  // namespace quorvel::testing
