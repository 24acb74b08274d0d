// The intermediate values each method keeps for the Steps window: what a
// student compares with a hand calculation, checked against values worked
// out by hand from the definitions.
#include <gtest/gtest.h>

#include <cmath>

#include "method_inputs.h"
#include "methods/adjusted.h"
#include "methods/electre.h"
#include "methods/entropy.h"
#include "methods/saw.h"
#include "methods/topsis.h"
#include "support/entropy_constants.h"

namespace quorvel {
namespace {

using inputs::Numbered;
using inputs::Problem;
using inputs::Senses;

TEST(IntermediateValues, EntropyKeepsEachWeightBeforeRounding) {
  // Columns (1, 2, 3) and (4, 4, 4): d(2) is |1 - k ln 3| for a uniform column.
  const EntropyResult result =
      ComputeEntropyWeights(Problem({{1, 4}, {2, 4}, {3, 4}}), EntropyConstant(3));
  const double k = testing::ExpectedEntropyConstant(3);
  const double uniform = std::abs(1.0 - k * std::log(3.0));
  const double spread = std::abs(
      1.0 + k * (std::log(1.0 / 6) / 6 + std::log(2.0 / 6) * 2 / 6 + std::log(3.0 / 6) * 3 / 6));
  EXPECT_NEAR(result.share[1], spread / (spread + uniform), 1e-12);
  EXPECT_NEAR(result.share[2], uniform / (spread + uniform), 1e-12);
  EXPECT_EQ(FloatToStr(result.weight[1]), "0.9995");
  EXPECT_EQ(result.share[3], 0.0);
}

TEST(IntermediateValues, AdjustedWeightsKeepProductsAndShares) {
  const AdjustedWeights result =
      ComputeAdjustedWeights(3, Numbered({0.5, 0.3, 0.2}), Numbered({0.3738, 0.3738, 0.2525}));
  EXPECT_NEAR(result.product[1], 0.1869, 1e-15);
  EXPECT_NEAR(result.product[2], 0.11214, 1e-15);
  EXPECT_NEAR(result.product[3], 0.0505, 1e-15);
  EXPECT_NEAR(result.share[1], 0.1869 / 0.34954, 1e-12);
  EXPECT_EQ(FloatToStr(result.weight[3]), "0.1445");
}

TEST(IntermediateValues, SawKeepsColumnBestsAndWeightedTerms) {
  // X = (3, 200 / 5, 100 / 4, 150), "+" then "-", weights 0.25 and 0.75.
  const SawResult result =
      EvaluateSaw(Problem({{3, 200}, {5, 100}, {4, 150}}), Senses("+-"), Numbered({0.25, 0.75}));
  EXPECT_EQ(result.column_best[1], 5.0);
  EXPECT_EQ(result.column_best[2], 100.0);
  EXPECT_FALSE(result.all_cost);
  EXPECT_DOUBLE_EQ(result.weighted[1][1], 0.6 * 0.25);
  EXPECT_DOUBLE_EQ(result.weighted[1][2], 0.5 * 0.75);
  EXPECT_DOUBLE_EQ(result.weighted[3][2], 100.0 / 150 * 0.75);
}

TEST(IntermediateValues, SawMarksTheAllCostRule) {
  const SawResult result = EvaluateSaw(Problem({{2}, {4}}), Senses("-"), Numbered({1}));
  EXPECT_TRUE(result.all_cost);
  EXPECT_EQ(result.column_best[1], 2.0);  // the best cost value, though 1 - x / max scales it
  EXPECT_EQ(result.weighted[1][1], 0.5);
  EXPECT_EQ(result.weighted[2][1], 0.0);
}

TEST(IntermediateValues, TopsisKeepsTheRatioBeforeRounding) {
  // One criterion, values 1, 2 and 4, weight 1.
  const TopsisResult result = EvaluateTopsis(Problem({{1}, {2}, {4}}), Senses("+"), Numbered({1}));
  // A2 lies a third of the way from A1 (worst) to A3 (best).
  EXPECT_NEAR(result.unrounded_ratio[2], 1.0 / 3, 1e-12);
  EXPECT_EQ(FloatToStr(result.ratio[2]), "0.3333");
  EXPECT_EQ(result.unrounded_ratio[3], 1.0);
}

TEST(IntermediateValues, ElectreCountsWhatEachAlternativeOutranks) {
  // A1 = (8, 6), A2 = (6, 8), A3 = (4, 4), weights 0.6 and 0.4: E at (1,3) and (2,3).
  const ElectreResult result =
      EvaluateElectre(Problem({{8, 6}, {6, 8}, {4, 4}}), Senses("++"), Numbered({0.6, 0.4}));
  EXPECT_EQ(result.outranks[1], 1);
  EXPECT_EQ(result.outranks[2], 1);
  EXPECT_EQ(result.outranks[3], 0);
  EXPECT_EQ(result.outranked_by[1], 0);
  EXPECT_EQ(result.outranked_by[3], 2);
}

}  // namespace
}  // namespace quorvel
