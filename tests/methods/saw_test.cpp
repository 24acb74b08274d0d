/*
 * Scales a decision matrix, weights it, adds up each row and ranks the alternatives, comparing the
 * stages with stated values. A table row supplies the matrix, the senses and the weights, which
 * are either given directly or computed by the entropy method. Benefit columns scale as x / max
 * and cost columns as min / x, but a problem with cost columns only ends up with 1 - x / max. The
 * remaining tests pin which arithmetic fault surfaces first and when a weighted term overflows.
 */
#include "methods/saw.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "method_inputs.h"
#include "methods/entropy.h"
#include "platform/numbers/format.h"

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

// Weights come from the entropy method when entropy_weights is set (the
// texts it must show), else from user_weights. Empty expectations are not
// checked; a tolerance of 0 means exact.
struct SawCase {
  // Designated initialisers must follow this declaration order; a field left out takes its
  // default.
  std::string name;
  Rows rows{};
  std::string senses{};
  std::vector<double> user_weights{};
  std::optional<std::vector<std::string>> entropy_weights{};
  Rows normalized{};
  std::vector<double> scores{};
  double tolerance = 0;
  std::vector<std::string> shown_scores{};
  // Compared in every case, as is ranking, so each row has to state both.
  int best = 0;
  // Alternative numbers from best to worst, not the place of each alternative: scores 0.53583, 1
  // and 0.71444 give 2, 3, 1.
  std::vector<int> ranking{};
  friend void PrintTo(const SawCase& row, std::ostream* os) { *os << row.name; }
};

// A mismatch in the entropy texts is recorded by EXPECT and the run goes on; ASSERT would not
// compile in a function that returns a value. The scores use the rounded weights: 0.6 * 0.3583 +
// 0.5 * 0.6417 = 0.53583.
Vector ResolveWeights(const SawCase& row, const DecisionProblem& problem) {
  if (!row.entropy_weights) return Numbered(row.user_weights);
  const EntropyResult entropy = ComputeEntropyWeights(problem, EntropyConstant(problem.m));
  EXPECT_THAT(Shown(entropy.weight, problem.n), ElementsAreArray(*row.entropy_weights));
  return entropy.weight;
}

class SawTable : public ::testing::TestWithParam<SawCase> {};

TEST_P(SawTable, ScoresAndRanks) {
  const SawCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  const SawResult result = EvaluateSaw(problem, Senses(row.senses), ResolveWeights(row, problem));

  // The table counts from 0 and the result from 1, hence the + 1 on both indices.
  for (std::size_t i = 0; i < row.normalized.size(); ++i) {
    for (std::size_t j = 0; j < row.normalized[i].size(); ++j) {
      EXPECT_NEAR(result.normalized[i + 1][j + 1], row.normalized[i][j], row.tolerance)
          << "R(" << i + 1 << "," << j + 1 << ")";
    }
  }
  for (std::size_t i = 0; i < row.scores.size(); ++i) {
    EXPECT_NEAR(result.score[i + 1], row.scores[i], row.tolerance) << "S" << i + 1;
  }
  if (!row.shown_scores.empty()) {
    // Scores are not rounded to four decimals as the entropy weights are: 1 / 3 must show as
    // 0.333333333333333.
    EXPECT_THAT(Shown(result.score, problem.m), ElementsAreArray(row.shown_scores));
  }
  EXPECT_EQ(result.best, row.best);
  EXPECT_THAT(Places(result.ranking, problem.m), ElementsAreArray(row.ranking));
}

// In AllCostTwoCriteria the first row scales to 1 - 2 / 4 = 0.5 and 1 - 1 / 4 = 0.75, so its score
// is 0.25 + 0.375 = 0.625. Ties do not always come out in number order: the values 5, 5, 7 must
// rank 3, 2, 1, where a stable sort would give 3, 1, 2.
const std::vector<SawCase> kSawCases = {
    {.name = "MixedDirections",
     .rows = {{2, 4}, {4, 2}},
     .senses = "+-",
     .user_weights = {0.5, 0.5},
     .normalized = {{0.5, 0.5}, {1, 1}},
     .scores = {0.5, 1},
     .shown_scores = {"0.5", "1"},
     .best = 2,
     .ranking = {2, 1}},
    // min / x would have given 1 and 0.5.
    {.name = "AllCostMeasuredFromMaximum",
     .rows = {{2}, {4}},
     .senses = "-",
     .user_weights = {1},
     .normalized = {{0.5}, {0}},
     .scores = {0.5, 0},
     .shown_scores = {"0.5", "0"},
     .best = 1,
     .ranking = {1, 2}},
    {.name = "AllCostTwoCriteria",
     .rows = {{2, 1}, {4, 4}},
     .senses = "--",
     .user_weights = {0.5, 0.5},
     .normalized = {{0.5, 0.75}, {0, 0}},
     .scores = {0.625, 0},
     .best = 1,
     .ranking = {1, 2}},
    {.name = "EntropyWeights",
     .rows = {{3, 200}, {5, 100}, {4, 150}},
     .senses = "+-",
     .entropy_weights = std::vector<std::string>{"0.3583", "0.6417"},
     .normalized = {{0.6, 0.5}, {1, 1}, {0.8, 0.66667}},
     .scores = {0.53583, 1, 0.71444},
     .tolerance = 5e-6,
     .best = 2,
     .ranking = {2, 3, 1}},
    {.name = "ScoresShownUnrounded",
     .rows = {{1}, {3}},
     .senses = "+",
     .user_weights = {1},
     .shown_scores = {"0.333333333333333", "1"},
     .best = 2,
     .ranking = {2, 1}},
    // A "-" left on a selector beyond n neither changes column 1 nor makes
    // the problem all-cost.
    {.name = "SenseBeyondNIgnored",
     .rows = {{2}, {4}},
     .senses = "+-",
     .user_weights = {1},
     .normalized = {{0.5}, {1}},
     .scores = {0.5, 1},
     .best = 2,
     .ranking = {2, 1}},
    // Scores shaped (0.5, 0.5, 0.7) and (0.7, 0.5, 0.7).
    {.name = "TiedPairBelowTheBest",
     .rows = {{5}, {5}, {7}},
     .senses = "+",
     .user_weights = {1},
     .best = 3,
     .ranking = {3, 2, 1}},
    {.name = "TiedBestKeepLowestFirst",
     .rows = {{7}, {5}, {7}},
     .senses = "+",
     .user_weights = {1},
     .best = 1,
     .ranking = {1, 3, 2}},
    {.name = "AllScoresEqual",
     .rows = {{4, 4}, {4, 4}, {4, 4}, {4, 4}},
     .senses = "+-",
     .user_weights = {0.5, 0.5},
     .scores = {1, 1, 1, 1},
     .best = 1,
     .ranking = {1, 2, 3, 4}},
};

INSTANTIATE_TEST_SUITE_P(methods, SawTable, ::testing::ValuesIn(kSawCases));

struct SawFaultCase {
  std::string name;
  Rows rows;
  std::string senses;
  std::string message;
  friend void PrintTo(const SawFaultCase& row, std::ostream* os) { *os << row.name; }
};

class SawFaultTable : public ::testing::TestWithParam<SawFaultCase> {};

TEST_P(SawFaultTable, ReportsTheScalingFault) {
  const SawFaultCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  Vector weight{};
  // Equal weights of at most 1 keep the weighted terms small, so an expected fault can only come
  // from scaling.
  for (int j = 1; j <= problem.n; ++j) weight[j] = 1.0 / problem.n;
  EXPECT_EQ(FaultMessage([&] { EvaluateSaw(problem, Senses(row.senses), weight); }), row.message);
}

// A benefit column divides by its maximum, so a single 0 is just 0 / 2 = 0. A cost column divides
// by the entry itself, and there the 0 is also the minimum, which makes 0 / 0.
INSTANTIATE_TEST_SUITE_P(
    methods, SawFaultTable,
    ::testing::ValuesIn(std::vector<SawFaultCase>{
        {"ZeroInBenefitColumnIsFine", {{0, 1}, {2, 2}}, "++", ""},
        {"ZeroInCostColumn", {{1, 0}, {2, 3}}, "+-", "Invalid floating point operation"},
        // The override would give 1 - 0 / 2 without fault, but min / x runs first.
        {"ZeroWhenAllCost", {{0}, {2}}, "-", "Invalid floating point operation"},
        {"BenefitColumnOfZeros", {{0, 1}, {0, 2}}, "++", "Invalid floating point operation"},
        // Scaling goes column by column: -1 / 0 in column 1 comes before the
        // 0 / 0 at the top of column 2.
        {"ScalingColumnByColumn", {{-1, 0}, {0, 1}}, "--", "Floating point division by zero"},
    }));

// A score is a sum of weighted terms; a term beyond the largest double is
// reported, whether it comes first in its row or after others.
TEST(SawScoreFault, ReportsATermThatOverflows) {
  // Column 2 is "-": R = min / x = -4 / -2 = 2 for the second alternative.
  const DecisionProblem problem = Problem({{1, -4}, {1, -2}});
  // The second alternative's term is 2 * 1e308 = 2e308, past the largest double of about 1.8e308.
  // Column 1 is "+", which keeps the all-cost rule out of play.
  EXPECT_EQ(FaultMessage([&] {
              EvaluateSaw(problem, Senses("+-"), Numbered({1, 1e308}));
            }),
            "Floating point overflow");
  // Here the same term is 2 * 8e307 = 1.6e308, which still fits, so the evaluation must finish.
  EXPECT_EQ(FaultMessage([&] { EvaluateSaw(problem, Senses("+-"), Numbered({1, 8e307})); }), "");
}

}  // namespace
}  // namespace quorvel
