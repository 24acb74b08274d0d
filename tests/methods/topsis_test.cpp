/*
 * Runs EvaluateTopsis on small hand-checkable decision tables and compares its results as text,
 * and also checks which fault it raises when the arithmetic breaks down. A case's rows become a
 * DecisionProblem, its weights come either from the case or from ComputeEntropyWeights, and the
 * norms, ideals, ratios, best alternative and ranking are then compared. A second table uses equal
 * weights and looks only at the fault message. Neither fixture holds state, so the cases are
 * independent of each other.
 */
#include "methods/topsis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "method_inputs.h"
#include "methods/entropy.h"
#include "platform/numbers/format.h"
#include "platform/numbers/rounding.h"

namespace quorvel {
namespace {

using inputs::FaultMessage;
using inputs::Numbered;
using inputs::Places;
using inputs::Problem;
using inputs::Rows;
using inputs::Senses;
using inputs::Shown;
using ::testing::ElementsAreArray;

// Norms and ideals are rounded with Round4 before they become text, while ratios and weights go to
// Shown as they are. Entries run from 1 to count; slot 0 stays zero and is not part of the result.
std::vector<std::string> ShownToFourDecimals(const Vector& values, int count) {
  Vector rounded{};
  for (int j = 1; j <= count; ++j) rounded[j] = Round4(values[j]);
  return Shown(rounded, count);
}

// Weights come from the entropy method when entropy_weights is set (the
// texts it must show), else from user_weights. Empty expectations are not
// checked.
struct TopsisCase {
  std::string name;
  Rows rows{};
  // One sign per criterion: "+" makes the largest value of the column the ideal, "-" the smallest.
  std::string senses{};
  std::vector<double> user_weights{};
  std::optional<std::vector<std::string>> entropy_weights{};
  std::vector<std::string> norms{};  // to four decimals, as are the ideals
  std::vector<std::string> positive_ideal{};
  std::vector<std::string> negative_ideal{};
  std::vector<std::string> ratios{};  // as shown
  int best = 0;
  std::vector<int> ranking{};
  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name instead
  // of the struct's raw bytes.
  friend void PrintTo(const TopsisCase& row, std::ostream* os) { *os << row.name; }
};

class TopsisTable : public ::testing::TestWithParam<TopsisCase> {};

TEST_P(TopsisTable, RanksBySimilarityRatio) {
  const TopsisCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  Vector weight = Numbered(row.user_weights);
  // A present optional replaces user_weights altogether. The weights are asserted, not merely
  // expected, because a wrong weight would make the ratio and ranking mismatches below misleading.
  if (row.entropy_weights) {
    const EntropyResult entropy = ComputeEntropyWeights(problem, EntropyConstant(problem.m));
    ASSERT_THAT(Shown(entropy.weight, problem.n), ElementsAreArray(*row.entropy_weights));
    weight = entropy.weight;
  }

  const TopsisResult result = EvaluateTopsis(problem, Senses(row.senses), weight);

  if (!row.norms.empty()) {
    EXPECT_THAT(ShownToFourDecimals(result.norm, problem.n), ElementsAreArray(row.norms));
  }
  if (!row.positive_ideal.empty()) {
    EXPECT_THAT(ShownToFourDecimals(result.positive_ideal, problem.n),
                ElementsAreArray(row.positive_ideal));
  }
  if (!row.negative_ideal.empty()) {
    EXPECT_THAT(ShownToFourDecimals(result.negative_ideal, problem.n),
                ElementsAreArray(row.negative_ideal));
  }
  // These three checks have no guard for empty fields, so a new case must fill in ratios, best and
  // ranking.
  EXPECT_THAT(Shown(result.ratio, problem.m), ElementsAreArray(row.ratios));
  EXPECT_EQ(result.best, row.best);
  EXPECT_THAT(Places(result.ranking, problem.m), ElementsAreArray(row.ranking));
}

// Four alternatives by three criteria. The first column gives the norm sqrt(49 + 64 + 81 + 36) =
// sqrt(230) = 15.1658, and with weight 0.5 its ideals are 9 / 15.1658 * 0.5 = 0.2967 and 6 /
// 15.1658 * 0.5 = 0.1978. It must stay above kTopsisCases, which copies it during static
// initialization.
const Rows kWorkedExample = {{7, 9, 9}, {8, 7, 8}, {9, 6, 8}, {6, 7, 8}};

const std::vector<TopsisCase> kTopsisCases = {
    {.name = "WorkedExampleUserWeights",
     .rows = kWorkedExample,
     .senses = "++-",
     .user_weights = {0.5, 0.3, 0.2},
     .norms = {"15.1658", "14.6629", "16.5227"},
     .positive_ideal = {"0.2967", "0.1841", "0.0968"},
     .negative_ideal = {"0.1978", "0.1228", "0.1089"},
     .ratios = {"0.5096", "0.5715", "0.6188", "0.1817"},
     .best = 3,
     .ranking = {3, 2, 1, 4}},
    {.name = "WorkedExampleEntropyWeights",
     .rows = kWorkedExample,
     .senses = "++-",
     .entropy_weights = std::vector<std::string>{"0.4733", "0.4661", "0.0606"},
     .ratios = {"0.6161", "0.4976", "0.4956", "0.2204"},
     .best = 1,
     .ranking = {1, 2, 3, 4}},
    // 3 and 5 over the norm root 34: the ideals swap with the direction.
    {.name = "TwoValuesBenefit",
     .rows = {{3}, {5}},
     .senses = "+",
     .user_weights = {1},
     .positive_ideal = {"0.8575"},
     .negative_ideal = {"0.5145"},
     .ratios = {"0", "1"},
     .best = 2,
     .ranking = {2, 1}},
    {.name = "TwoValuesCost",
     .rows = {{3}, {5}},
     .senses = "-",
     .user_weights = {1},
     .positive_ideal = {"0.5145"},
     .negative_ideal = {"0.8575"},
     .ratios = {"1", "0"},
     .best = 1,
     .ranking = {1, 2}},
    {.name = "SingleEntropyWeightIsOne",
     .rows = {{3}, {5}},
     .senses = "+",
     .entropy_weights = std::vector<std::string>{"1"},
     .ratios = {"0", "1"},
     .best = 2,
     .ranking = {2, 1}},
    {.name = "MirroredRowsTie",
     .rows = {{1, 2}, {2, 1}},
     .senses = "++",
     .user_weights = {0.5, 0.5},
     .ratios = {"0.5", "0.5"},
     .best = 1,
     .ranking = {1, 2}},
    {.name = "SenseBeyondNIgnored",
     .rows = {{3}, {5}},
     .senses = "+-",
     .user_weights = {1},
     .ratios = {"0", "1"},
     .best = 2,
     .ranking = {2, 1}},
};

INSTANTIATE_TEST_SUITE_P(methods, TopsisTable, ::testing::ValuesIn(kTopsisCases));

struct TopsisFaultCase {
  std::string name;
  Rows rows;
  // Empty when the evaluation must finish without a fault.
  std::string message;
  friend void PrintTo(const TopsisFaultCase& row, std::ostream* os) { *os << row.name; }
};

class TopsisFaultTable : public ::testing::TestWithParam<TopsisFaultCase> {};

TEST_P(TopsisFaultTable, ReportsTheFirstFaultMet) {
  const TopsisFaultCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  Vector weight{};
  // Equal weights that add up to 1, so the fault comes from the rows and not from a zero weight.
  for (int j = 1; j <= problem.n; ++j) weight[j] = 1.0 / problem.n;
  EXPECT_EQ(FaultMessage([&] { EvaluateTopsis(problem, Senses("++"), weight); }), row.message);
}

// A column of zeros has norm 0 and gives 0/0. Identical rows have sound norms, but both ideals
// coincide, so both distances are 0 and the ratio is 0/0. 1e200 squared is already past the double
// range of about 1.8e308, whereas 1e154 squared fits and only the sum 2e308 overflows.
INSTANTIATE_TEST_SUITE_P(
    methods, TopsisFaultTable,
    ::testing::ValuesIn(std::vector<TopsisFaultCase>{
        {"ZeroEntryIsFine", {{0, 1}, {2, 2}}, ""},
        {"ColumnOfZeros", {{0, 1}, {0, 2}}, "Invalid floating point operation"},
        {"IdenticalRows", {{1, 2}, {1, 2}}, "Invalid floating point operation"},
        {"ThreeIdenticalRows", {{3, 4}, {3, 4}, {3, 4}}, "Invalid floating point operation"},
        {"SquareOverflows", {{1e200, 1}, {1, 2}}, "Floating point overflow"},
        {"SumOfSquaresOverflows", {{1e154, 1}, {1e154, 2}}, "Floating point overflow"},
        // 1e-200 squared underflows to 0: the norm is 0 while the entry is not.
        {"SquareUnderflows", {{1e-200, 1}, {0, 2}}, "Floating point division by zero"},
        // Every norm is taken before any division.
        {"OverflowBeforeColumnOfZeros", {{0, 1e200}, {0, 1}}, "Floating point overflow"},
    }));

}  // namespace
}  // namespace quorvel
