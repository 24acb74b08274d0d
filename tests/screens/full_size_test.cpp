// The largest problem the method screens take, ten criteria by ten
// alternatives, as a user meets it: the grids and selectors of the tenth
// criterion, results that depend on it, Copy results and the Steps window
// holding all ten, and block pastes that reach the edge of 10 × 10 or pass it.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "insight/steps_document.h"
#include "insight/steps_page.h"
#include "insight/steps_window.h"
#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// x(i, j) = i * j. Every column is the column of alternative numbers scaled
// by its criterion number, so a method that scales each column by its own
// size sees ten identical columns and its answer follows from i alone; the
// raw values still differ from column to column, so a column read from the
// wrong place shows in the decision matrix the Steps window lists.
Rows TimesTable() {
  Rows rows;
  for (int i = 1; i <= 10; ++i) {
    rows.emplace_back();
    for (int j = 1; j <= 10; ++j) rows.back().push_back(std::to_string(i * j));
  }
  return rows;
}

// Nine small weights and one that outweighs them together, so that turning
// the tenth criterion into a cost criterion turns the answer round.
const Texts kWeights = {"0.05", "0.05", "0.05", "0.05", "0.05",
                        "0.05", "0.05", "0.05", "0.05", "0.55"};

Texts Numbered(const std::string& prefix, const std::string& suffix = "") {
  Texts texts;
  for (int j = 1; j <= 10; ++j) texts.push_back(prefix + std::to_string(j) + suffix);
  return texts;
}

std::string Tsv(const Rows& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) text += (c > 0 ? "\t" : "") + row[c];
    text += "\n";
  }
  return text;
}

double Round4(double x) {
  return std::round(x * 10000) / 10000;
}

// "A3 > A1 > A2": highest value first, the earlier alternative first on a tie.
std::string RankingOf(const std::vector<double>& value) {
  std::vector<int> order(value.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return value[a] > value[b]; });
  std::string ranking;
  for (int i : order) ranking += (ranking.empty() ? "A" : " > A") + std::to_string(i + 1);
  return ranking;
}

std::string BestOf(const std::vector<double>& value) {
  const auto best = std::max_element(value.begin(), value.end()) - value.begin();
  return "Best Alternative Is A" + std::to_string(best + 1);
}

// What the results of x = TimesTable() with kWeights must be, worked out from
// the definitions. With all ten criteria "+", A10 is best on every criterion
// and A1 worst; with the tenth "-", A1 is best on the heaviest criterion.
//
// SAW: r(i,j) = i / 10 on a "+" column, min / x = 1 / i on a "-" one, so
// S(i) = i / 10 with all "+", S(i) = 0.45 i / 10 + 0.55 / i with C10 "-".
std::vector<double> SawScores(bool cost_last) {
  std::vector<double> score;
  for (int i = 1; i <= 10; ++i) score.push_back(cost_last ? 0.045 * i + 0.55 / i : i / 10.0);
  return score;
}
// TOPSIS: v(i,j) = w(j) i / N with N = sqrt(385) on every column; the ideal
// lies 10 - i (or i - 1 on a "-" column) steps of w(j) / N away. With
// a = sqrt(9 * 0.05^2) = 0.15 for C1..C9 and b = 0.55 for C10:
// all "+": C(i) = (i - 1) / 9; C10 "-": S+(i) ~ hypot(a (10 - i), b (i - 1)),
// S-(i) ~ hypot(a (i - 1), b (10 - i)). Cross-checked by brute force, the
// lines below as a python3 program: it prints 0, 0.1111, ..., 1 and
// 0.7857, 0.7693, 0.7175, 0.6393, 0.5477, 0.4523, 0.3607, 0.2825, 0.2307, 0.2143.
//   import math; w = [.05] * 9 + [.55]; n = [math.sqrt(385) * j for j in range(1, 11)]
//   v = [[w[j - 1] * i * j / n[j - 1] for j in range(1, 11)] for i in range(1, 11)]
//   for s in ("+" * 10, "+" * 9 + "-"):
//       hi = [(max if s[j] == "+" else min)(r[j] for r in v) for j in range(10)]
//       lo = [(min if s[j] == "+" else max)(r[j] for r in v) for j in range(10)]
//       print([round(math.dist(r, lo) / (math.dist(r, lo) + math.dist(r, hi)), 4) for r in v])
std::vector<double> TopsisRatios(bool cost_last) {
  std::vector<double> ratio;
  for (int i = 1; i <= 10; ++i) {
    if (!cost_last) {
      ratio.push_back(Round4((i - 1) / 9.0));
      continue;
    }
    const double to_ideal = std::hypot(0.15 * (10 - i), 0.55 * (i - 1));
    const double to_worst = std::hypot(0.15 * (i - 1), 0.55 * (10 - i));
    ratio.push_back(Round4(to_worst / (to_worst + to_ideal)));
  }
  return ratio;
}
// ELECTRE: all "+": Ak (k > l) is concordant with Al everywhere (c = 1,
// d = 0) and Al with Ak nowhere (c = 0, d = 1); both means are 0.5, so Ak
// outranks Al exactly when k > l. C10 "-": k > l gives c = 0.45 and d = 1
// (the gap on C10 is the largest), k < l gives c = 0.55 and d = 0.05 / 0.55;
// the means are 0.5 and 6 / 11, so Ak outranks Al exactly when k < l.
bool Outranks(bool cost_last, int k, int l) {
  return cost_last ? k < l : k > l;
}

std::vector<double> Numbers(const StringGrid& grid, int row, int first_col, int last_col) {
  std::vector<double> values;
  for (const std::string& text : Row(grid, row, first_col, last_col)) {
    try {
      values.push_back(std::stod(text));
    } catch (const std::exception&) {
      ADD_FAILURE() << "\"" << text << "\" is not a number";
      values.push_back(NAN);
    }
  }
  return values;
}

void ExpectNear(const std::vector<double>& shown, const std::vector<double>& expected,
                double tolerance) {
  EXPECT_EQ(shown.size(), expected.size());
  if (shown.size() != expected.size()) return;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_NEAR(shown[i], expected[i], tolerance) << "A" << i + 1;
  }
}

// Whether the control lies wholly inside the part of its window the user sees.
bool WhollyInView(const Control& control) {
  const QWidget* widget = control.widget();
  return widget->isVisible() && widget->visibleRegion() == QRegion(widget->rect());
}

StepsLink& StepsOf(ScreenId id) {
  switch (id) {
    case ScreenId::Entropy:
      return entropy->Steps();
    case ScreenId::Saw:
      return SAW->Steps();
    case ScreenId::Topsis:
      return TOPSIS->Steps();
    case ScreenId::Electre:
      break;
  }
  return ELECTRE->Steps();
}

QStringList StepsRow(const StepsTable& table, const QString& heading) {
  for (const QStringList& row : table.rows) {
    if (!row.isEmpty() && row.front() == heading) return row;
  }
  return {};
}

QStringList Strings(const std::string& first, const Texts& rest) {
  QStringList list{QString::fromStdString(first)};
  for (const std::string& text : rest) list << QString::fromStdString(text);
  return list;
}

// Clicks the cell and pastes text there with Ctrl+V; fails when the click
// could not make it the current cell (a cell the grid does not show).
[[nodiscard]] ::testing::AssertionResult PasteAt(StringGrid& grid, int col, int row,
                                                 const std::string& text) {
  ClickCell(grid, col, row);
  if (grid.CurrentCol() != col || grid.CurrentRow() != row) {
    return ::testing::AssertionFailure() << grid.Name() << " has no cell " << col << ", " << row;
  }
  QApplication::clipboard()->setText(QString::fromStdString(text));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  return ::testing::AssertionSuccess();
}

std::string CopyResults() {
  QApplication::clipboard()->clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  return QApplication::clipboard()->text().toStdString();
}

class FullSizeScreen : public ScreenTest {
 protected:
  void TearDown() override {
    HideHint();
    QApplication::clipboard()->clear();
    ScreenTest::TearDown();
  }

  // F2 on the screen, as a user presses it; the document the window shows.
  static const StepsDocument* PressF2(Form& screen, StepsLink& link) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : screen.widget(),
                    Qt::Key_F2);
    StepsWindow* window = link.window();
    if (window == nullptr) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return &window->Steps()->Document();
  }
};

// ---------------------------------------------------------------------------
// A Calculate with ten criteria and ten alternatives on each screen.

class Calculate : public FullSizeScreen, public ::testing::WithParamInterface<ScreenId> {
 protected:
  // The weights grid of the tenth criterion, the tenth direction selector and
  // the result with C10 "+" and then "-".
  void WeightedScreen(const ScreenParts& s) {
    EXPECT_EQ(Shown(std::vector<const Control*>(s.directions.begin(), s.directions.end())),
              std::vector<bool>(10, true));
    EXPECT_TRUE(WhollyInView(*s.directions[9]));

    Click(*s.user_source);
    ASSERT_TRUE(s.weights->Visible());
    EXPECT_EQ(s.weights->ColCount(), 10);
    EXPECT_EQ(s.weights->Width(), 42 * 10 + 1);
    EXPECT_EQ(Row(*s.weights, 0), Numbered("  W "));
    Fill(*s.weights, 0, 1, {kWeights});
    EXPECT_EQ(Row(*s.weights, 1), kWeights);

    Click(*s.calculate);
    EXPECT_EQ(Take(), Events{});
    ExpectResults(s.id, false);
    const Rows with_benefit = ResultTexts(s.id);

    ASSERT_TRUE(Choose(*s.directions[9], 1));
    Click(*s.calculate);
    EXPECT_EQ(Take(), Events{});
    ExpectResults(s.id, true);
    EXPECT_NE(ResultTexts(s.id), with_benefit);
    // The weights the user typed are the ones the calculation kept.
    EXPECT_EQ(Row(*s.weights, 1), kWeights);
  }

  // Entropy weights of the ten columns, then the adjusted weights with ten
  // weights of the user's.
  void EntropyScreen() {
    // Each weights grid spans the ten criteria and shows them all.
    const auto expect_ten = [](const StringGrid& grid, const Texts& headers, const Texts& values) {
      EXPECT_TRUE(grid.Visible());
      EXPECT_EQ(grid.ColCount(), 10);
      EXPECT_EQ(grid.Width(), 42 * 10 + 1);
      EXPECT_EQ(Row(grid, 0), headers);
      EXPECT_EQ(Row(grid, 1), values);
    };
    Click(*entropy->Button2);
    EXPECT_EQ(Take(), Events{});
    // Ten columns alike up to scale carry equal information: 0.1 each.
    expect_ten(*entropy->StringGrid2, Numbered("  W "), Texts(10, "0.1"));

    Click(*entropy->CheckBox1);
    ASSERT_TRUE(entropy->StringGrid3->Visible());
    expect_ten(*entropy->StringGrid3, Numbered(" L (", ")"), Texts(10));
    Fill(*entropy->StringGrid3, 0, 1, {kWeights});
    Click(*entropy->Button4);
    EXPECT_EQ(Take(), Events{});
    // With equal entropy weights P = 0.1 and a(j) = L(j) * 0.1 / P = L(j).
    expect_ten(*entropy->StringGrid4, Numbered(" W ` "), kWeights);
  }

  static void ExpectResults(ScreenId id, bool cost_last) {
    SCOPED_TRACE(cost_last ? "C10 \"-\"" : "C10 \"+\"");
    switch (id) {
      case ScreenId::Saw: {
        const std::vector<double> score = SawScores(cost_last);
        ExpectNear(Numbers(*SAW->StringGrid3, 1, 0, 9), score, 1e-12);
        EXPECT_EQ(SAW->Label4->Caption(), BestOf(score));
        EXPECT_EQ(SAW->Label7->Caption(), RankingOf(score));
        break;
      }
      case ScreenId::Topsis: {
        const std::vector<double> ratio = TopsisRatios(cost_last);
        ExpectNear(Numbers(*TOPSIS->StringGrid3, 1, 0, 9), ratio, 1e-12);
        EXPECT_EQ(TOPSIS->Label4->Caption(), BestOf(ratio));
        EXPECT_EQ(TOPSIS->Label7->Caption(), RankingOf(ratio));
        break;
      }
      case ScreenId::Electre: {
        Rows dominance;
        std::string pairs;
        for (int k = 1; k <= 10; ++k) {
          dominance.emplace_back();
          for (int l = 1; l <= 10; ++l) {
            const bool outranks = k != l && Outranks(cost_last, k, l);
            dominance.back().push_back(outranks ? "1" : "0");
            if (outranks) pairs += "A" + std::to_string(k) + " > A" + std::to_string(l) + ",   ";
          }
        }
        EXPECT_EQ(CellBlock(*ELECTRE->StringGrid3, 1, 1, 10, 10).rows, dominance);
        std::string listed;
        for (const Label* line :
             {ELECTRE->Label7, ELECTRE->Label12, ELECTRE->Label13, ELECTRE->Label14,
              ELECTRE->Label15, ELECTRE->Label16, ELECTRE->Label17, ELECTRE->Label18,
              ELECTRE->Label19, ELECTRE->Label20}) {
          if (line->Visible()) listed += line->Caption();
        }
        EXPECT_EQ(listed, pairs);
        break;
      }
      case ScreenId::Entropy:
        ADD_FAILURE() << "the Entropy screen has no directions";
        break;
    }
  }

  // The result grid's texts, to tell two results apart.
  static Rows ResultTexts(ScreenId id) {
    switch (id) {
      case ScreenId::Saw:
        return CellBlock(*SAW->StringGrid3, 0, 1, 9, 1).rows;
      case ScreenId::Topsis:
        return CellBlock(*TOPSIS->StringGrid3, 0, 1, 9, 1).rows;
      case ScreenId::Electre:
        return CellBlock(*ELECTRE->StringGrid3, 1, 1, 10, 10).rows;
      case ScreenId::Entropy:
        break;
    }
    return CellBlock(*entropy->StringGrid4, 0, 1, 9, 1).rows;
  }
};

TEST_P(Calculate, TenCriteriaReachTheResultsCopyResultsAndTheStepsWindow) {
  const ScreenParts s = PartsOf(GetParam());
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(Size(s, 10, 10));
  EXPECT_EQ(s.matrix->ColCount(), 11);
  EXPECT_EQ(s.matrix->RowCount(), 11);
  EXPECT_EQ(s.matrix->Width(), 42 * 10 + 42);
  EXPECT_EQ(Row(*s.matrix, 0, 1, 10), Numbered("  C "));
  // The tenth column is in view, not behind the window's edge.
  const QRect tenth = CellRectForTest(*s.matrix, 10, 0);
  EXPECT_TRUE(GridWidgetsForTest(*s.matrix).viewport->visibleRegion().contains(tenth));

  const Rows x = TimesTable();
  Fill(*s.matrix, 1, 1, x);
  EXPECT_EQ(CellBlock(*s.matrix, 1, 1, 10, 10).rows, x);
  if (s.Weighted()) {
    ASSERT_NO_FATAL_FAILURE(WeightedScreen(s));
  } else {
    ASSERT_NO_FATAL_FAILURE(EntropyScreen());
  }

  // Copy results holds all ten criteria with their directions and weights.
  const std::string copied = CopyResults();
  EXPECT_EQ(
      copied.rfind(s.form->Caption() + "\nNumber Of Criteria: 10\nNumber Of Alternatives: 10\n", 0),
      0u)
      << copied;
  Rows matrix = {Numbered("C ")};
  matrix.front().insert(matrix.front().begin(), "");
  for (int i = 1; i <= 10; ++i) {
    matrix.push_back(x[i - 1]);
    matrix.back().insert(matrix.back().begin(), "A " + std::to_string(i));
  }
  EXPECT_NE(copied.find("\nDecision matrix\n" + Tsv(matrix)), std::string::npos) << copied;
  Texts directions(9, "+");
  directions.push_back("-");
  if (s.Weighted()) {
    Rows senses = {{""}, {"Direction"}};
    for (int j = 1; j <= 10; ++j) senses[0].push_back("C " + std::to_string(j));
    senses[1].insert(senses[1].end(), directions.begin(), directions.end());
    EXPECT_NE(copied.find("\nDirections\n" + Tsv(senses)), std::string::npos) << copied;
    EXPECT_NE(copied.find("\nWeights (User Defined Weights)\n" + Tsv({Numbered("W "), kWeights})),
              std::string::npos)
        << copied;
  } else {
    EXPECT_NE(copied.find("\nEntropy weights\n" + Tsv({Numbered("W "), Texts(10, "0.1")})),
              std::string::npos)
        << copied;
    EXPECT_NE(copied.find("\nUser Defined Weights (Landa Matrix)\n" +
                          Tsv({Numbered("L (", ")"), kWeights})),
              std::string::npos)
        << copied;
    EXPECT_NE(copied.find("\nAdjusted Weights\n" + Tsv({Numbered("W ` "), kWeights})),
              std::string::npos)
        << copied;
  }

  // The Steps window lists the ten criteria in every weight table, and the
  // matrix it worked on is the one typed.
  const StepsDocument* steps = PressF2(*s.form, StepsOf(s.id));
  ASSERT_NE(steps, nullptr);
  const QStringList criteria = Strings("", Numbered("C"));
  const std::vector<std::pair<QString, Texts>> weight_tables =
      s.Weighted() ? std::vector<std::pair<QString, Texts>>{{"Weights typed by the user", kWeights}}
                   : std::vector<std::pair<QString, Texts>>{{"Entropy weights", Texts(10, "0.1")},
                                                            {"User-defined weights", kWeights},
                                                            {"Adjusted weights", kWeights}};
  for (const auto& [title, weights] : weight_tables) {
    SCOPED_TRACE(title.toStdString());
    const StepsTable* found = steps->FindTable(title);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->header, criteria);
    const QString heading = title == "User-defined weights" ? "L(j)"
                            : title == "Adjusted weights"   ? "a(j)"
                                                            : "w(j)";
    EXPECT_EQ(StepsRow(*found, heading), Strings(heading.toStdString(), weights));
  }
  const StepsTable* read =
      steps->FindTable(s.Weighted() ? "Decision matrix and directions" : "Decision matrix");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->header, criteria);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(StepsRow(*read, "A" + QString::number(i)),
              Strings("A" + std::to_string(i), x[i - 1]));
  }
  if (s.Weighted()) {
    EXPECT_EQ(StepsRow(*read, "Direction"), Strings("Direction", directions));
  }
}

INSTANTIATE_TEST_SUITE_P(FullSize, Calculate,
                         ::testing::Values(ScreenId::Entropy, ScreenId::Saw, ScreenId::Topsis,
                                           ScreenId::Electre),
                         ScreenName);

// ---------------------------------------------------------------------------
// Block pastes at the edge of 10 × 10.

// The value a block puts in matrix cell (col, row): its place, readable.
std::string Placed(int col, int row) {
  return std::to_string(row) + "." + std::to_string(col);
}

// A rows × cols block meant for the matrix from (col, row) on.
std::string BlockFor(int col, int row, int rows, int cols) {
  Rows block;
  for (int r = 0; r < rows; ++r) {
    block.emplace_back();
    for (int c = 0; c < cols; ++c) block.back().push_back(Placed(col + c, row + r));
  }
  return Tsv(block);
}

std::string WeightsRow(int count) {
  Texts row;
  for (int j = 1; j <= count; ++j) row.push_back("0.0" + std::to_string(j % 10));
  return Tsv({row});
}

using FullSizePaste = FullSizeScreen;

TEST_F(FullSizePaste, ABlockEndingOnTheTenthRowAndColumnGrowsTheCountsToTenAfterYes) {
  struct Case {
    ScreenId screen;
    int n, m;        // the counts before
    int col, row;    // where the block is pasted
    int rows, cols;  // its size; it ends at A 10, C 10
  };
  const Case cases[] = {
      {ScreenId::Entropy, 3, 4, 1, 1, 10, 10},  // both counts, from the first cell
      {ScreenId::Saw, 2, 2, 2, 2, 9, 9},        // both counts, from inside
      {ScreenId::Topsis, 10, 5, 1, 5, 6, 10},   // alternatives only
      {ScreenId::Electre, 4, 10, 4, 1, 10, 7},  // criteria only
  };
  for (const Case& c : cases) {
    const ScreenParts s = PartsOf(c.screen);
    SCOPED_TRACE(std::string(s.name) + " at A " + std::to_string(c.row) + ", C " +
                 std::to_string(c.col));
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, c.n, c.m));
    // A value typed before the paste stays unless the block covers it.
    Retype(*s.matrix, 1, 1, "7");
    dialogs().Answers = {true};
    ASSERT_TRUE(PasteAt(*s.matrix, c.col, c.row, BlockFor(c.col, c.row, c.rows, c.cols)));
    EXPECT_EQ(Take(), (Events{DialogEvent::Question(
                          "Paste", "Grow the matrix to 10 alternatives × 10 criteria?")}));

    EXPECT_EQ(s.worksheet->CriterionCount(), 10);
    EXPECT_EQ(s.worksheet->AlternativeCount(), 10);
    EXPECT_EQ(s.criteria->Text(), "10");
    EXPECT_EQ(s.alternatives->Text(), "10");
    EXPECT_EQ(s.matrix->ColCount(), 11);
    EXPECT_EQ(s.matrix->RowCount(), 11);
    EXPECT_EQ(s.matrix->Cell(10, 0), "  C 10");
    EXPECT_EQ(s.matrix->Cell(0, 10), "  A 10");
    if (s.Weighted()) {
      EXPECT_TRUE(s.directions[9]->Visible());
    }
    Rows expected(10, Texts(10));
    expected[0][0] = "7";
    for (int row = c.row; row <= 10; ++row) {
      for (int col = c.col; col <= 10; ++col) expected[row - 1][col - 1] = Placed(col, row);
    }
    EXPECT_EQ(CellBlock(*s.matrix, 1, 1, 10, 10).rows, expected);
    s.form->Hide();
  }
}

TEST_F(FullSizePaste, ABlockNeedingAnEleventhRowOrColumnIsRefusedAndChangesNothing) {
  struct Case {
    ScreenId screen;
    int n, m;
    int col, row;
    int rows, cols;
    const char* box;
  };
  const Case cases[] = {
      {ScreenId::Saw, 10, 10, 2, 1, 10, 10,
       "The block of 10 × 10 values does not fit: pasted at A 1, C 2 it needs 10 alternatives × "
       "11 criteria, and the matrix holds at most 10 × 10."},
      {ScreenId::Topsis, 3, 4, 1, 2, 10, 3,
       "The block of 10 × 3 values does not fit: pasted at A 2, C 1 it needs 11 alternatives × "
       "3 criteria, and the matrix holds at most 10 × 10."},
      {ScreenId::Electre, 10, 10, 10, 10, 2, 1,
       "The block of 2 × 1 values does not fit: pasted at A 10, C 10 it needs 11 alternatives × "
       "10 criteria, and the matrix holds at most 10 × 10."},
      {ScreenId::Entropy, 5, 5, 5, 3, 1, 7,
       "The block of 1 × 7 values does not fit: pasted at A 3, C 5 it needs 3 alternatives × "
       "11 criteria, and the matrix holds at most 10 × 10."},
  };
  for (const Case& c : cases) {
    const ScreenParts s = PartsOf(c.screen);
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, c.n, c.m));
    Retype(*s.matrix, 1, 1, "7");
    Retype(*s.matrix, c.col, c.row, "8");
    const Rows before = CellBlock(*s.matrix, 0, 0, 11, 11).rows;
    Take();
    ASSERT_TRUE(PasteAt(*s.matrix, c.col, c.row, BlockFor(c.col, c.row, c.rows, c.cols)));
    EXPECT_EQ(Take(), (Events{kBeep, Box("Paste", c.box)}));
    EXPECT_EQ(s.worksheet->CriterionCount(), c.n);
    EXPECT_EQ(s.worksheet->AlternativeCount(), c.m);
    EXPECT_EQ(s.matrix->ColCount(), c.n + 1);
    EXPECT_EQ(s.matrix->RowCount(), c.m + 1);
    EXPECT_EQ(CellBlock(*s.matrix, 0, 0, 11, 11).rows, before);
    EXPECT_FALSE(CanUndo(*s.form));
    s.form->Hide();
  }
}

// A weights row reaches beyond the criteria: the criterion count grows to
// take it, up to ten, after the same question as for the matrix.
TEST_F(FullSizePaste, AWeightsRowWiderThanTheCriteriaGrowsThemUpToTenOnAWeightedScreen) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(Size(s, 3, 4));
  Retype(*s.matrix, 3, 4, "7");
  Click(*s.user_source);
  Take();

  dialogs().Answers = {false};
  ASSERT_TRUE(PasteAt(*s.weights, 0, 1, WeightsRow(5)));
  EXPECT_EQ(
      Take(),
      (Events{DialogEvent::Question("Paste", "Grow the matrix to 4 alternatives × 5 criteria?")}));
  EXPECT_EQ(s.worksheet->CriterionCount(), 3);
  EXPECT_EQ(s.weights->ColCount(), 3);
  EXPECT_EQ(Row(*s.weights, 1, 0, 4), Texts(5));

  dialogs().Answers = {true};
  ASSERT_TRUE(PasteAt(*s.weights, 0, 1, WeightsRow(10)));
  EXPECT_EQ(
      Take(),
      (Events{DialogEvent::Question("Paste", "Grow the matrix to 4 alternatives × 10 criteria?")}));
  EXPECT_EQ(s.worksheet->CriterionCount(), 10);
  EXPECT_EQ(s.worksheet->AlternativeCount(), 4);
  EXPECT_EQ(s.criteria->Text(), "10");
  EXPECT_TRUE(s.weights->Visible());
  EXPECT_EQ(s.weights->ColCount(), 10);
  EXPECT_EQ(s.weights->Width(), 42 * 10 + 1);
  EXPECT_EQ(Row(*s.weights, 0), Numbered("  W "));
  EXPECT_EQ(Tsv({Row(*s.weights, 1)}), WeightsRow(10));
  EXPECT_EQ(s.matrix->ColCount(), 11);
  EXPECT_EQ(s.matrix->Cell(3, 4), "7");
  EXPECT_TRUE(s.directions[9]->Visible());

  // Past the tenth criterion, from the first weight or the last.
  const std::pair<int, int> beyond[] = {{0, 11}, {9, 2}};
  for (const auto& [col, count] : beyond) {
    ASSERT_TRUE(PasteAt(*s.weights, col, 1, WeightsRow(count)));
    EXPECT_EQ(Take(),
              (Events{kBeep, DialogEvent::Box("Paste",
                                              "The block of 1 × " + std::to_string(count) +
                                                  " values does not fit: pasted at W " +
                                                  std::to_string(col + 1) +
                                                  " it needs 4 alternatives × 11 criteria, and the "
                                                  "matrix holds at most 10 × 10.")}));
    EXPECT_EQ(s.worksheet->CriterionCount(), 10);
    EXPECT_EQ(Tsv({Row(*s.weights, 1)}), WeightsRow(10));
  }
}

TEST_F(FullSizePaste, AWeightsRowWiderThanTheCriteriaOnTheEntropyUserWeights) {
  const ScreenParts s = PartsOf(ScreenId::Entropy);
  ASSERT_NO_FATAL_FAILURE(Open(*entropy));
  ASSERT_TRUE(Size(s, 3, 4));
  Fill(*s.matrix, 1, 1, {{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}});
  Click(*entropy->Button2);
  Click(*entropy->CheckBox1);
  StringGrid& user = *entropy->StringGrid3;
  ASSERT_TRUE(user.Visible());
  const Texts entropy_weights = Row(*entropy->StringGrid2, 1);
  Take();

  // Eleven values never fit; nothing changes.
  ASSERT_TRUE(PasteAt(user, 0, 1, WeightsRow(11)));
  EXPECT_EQ(Take(), (Events{kBeep, Box("Paste",
                                       "The block of 1 × 11 values does not fit: pasted at L (1) "
                                       "it needs 4 alternatives × 11 criteria, and the matrix "
                                       "holds at most 10 × 10.")}));
  const auto expect_as_before = [&] {
    EXPECT_EQ(s.worksheet->CriterionCount(), 3);
    EXPECT_EQ(s.matrix->ColCount(), 4);
    EXPECT_TRUE(user.Visible());
    EXPECT_TRUE(entropy->CheckBox1->Checked());
    EXPECT_EQ(user.ColCount(), 3);
    EXPECT_EQ(Row(user, 1, 0, 3), Texts(4));
    EXPECT_TRUE(entropy->StringGrid2->Visible());
    EXPECT_EQ(Row(*entropy->StringGrid2, 1), entropy_weights);
  };
  expect_as_before();
  EXPECT_FALSE(CanUndo(*entropy));

  // Four would need a fourth criterion: asked first, and No keeps the
  // screen as it was.
  const Events question = {
      DialogEvent::Question("Paste", "Grow the matrix to 4 alternatives × 4 criteria?")};
  dialogs().Answers = {false};
  ASSERT_TRUE(PasteAt(user, 0, 1, WeightsRow(4)));
  EXPECT_EQ(Take(), question);
  expect_as_before();
  EXPECT_FALSE(CanUndo(*entropy));

  // Yes changes the count, which puts the results away, this grid with
  // them; one Ctrl+Z brings all of it back.
  dialogs().Answers = {true};
  ASSERT_TRUE(PasteAt(user, 0, 1, WeightsRow(4)));
  EXPECT_EQ(Take(), question);
  EXPECT_EQ(s.worksheet->CriterionCount(), 4);
  ASSERT_TRUE(CanUndo(*entropy));
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : entropy->widget(),
                  Qt::Key_Z, Qt::ControlModifier);
  expect_as_before();
}

}  // namespace
}  // namespace quorvel::testing
