/*
 * Feeds small decision matrices to the entropy weighting method and compares what comes back with
 * known results. The first table pins the constant k for each m; the later ones pass the k that
 * fits their row count to ComputeEntropyWeights. They cover ordinary weights, diversifications
 * that add up to exactly 0, and matrices on which the arithmetic faults. The fault rows also fix
 * the order of the stages: column sums, then proportions, then logarithms.
 */
#include "methods/entropy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "method_inputs.h"
#include "platform/numbers/format.h"
#include "support/entropy_constants.h"

namespace quorvel {
namespace {

using inputs::FaultMessage;
using inputs::kEntropyOfExactlyOne;
using inputs::Problem;
using inputs::Rows;
using inputs::Shown;
using ::testing::ElementsAreArray;

// Rows are filled by position, so the field order matters. For m = 2, 1 / ln 2 = 1.442695 rounds
// to 1.4427, and 1.4427 * 0.69314718 gives the 1.0000034 in times_ln_m.
struct ConstantCase {
  std::string name;
  int m;
  std::string shown;
  double times_ln_m;  // k * ln m to seven decimals
  // GoogleTest finds this by argument-dependent lookup and prints the row's name when a case
  // fails, not the bytes of the struct.
  friend void PrintTo(const ConstantCase& row, std::ostream* os) { *os << row.name; }
};

class EntropyConstantTable : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(EntropyConstantTable, IsTheRoundedReciprocalOfLnM) {
  const ConstantCase& row = GetParam();
  const double k = EntropyConstant(row.m);
  // The exact double, not merely the nearest to the text.
  EXPECT_EQ(k, testing::ExpectedEntropyConstant(row.m));
  EXPECT_EQ(FloatToStr(k), row.shown);
  // The tolerance is half a unit in the seventh decimal, the precision of times_ln_m. The product
  // is also the entropy of a uniform column: above 1 for m = 2, below 1 for m = 3.
  EXPECT_NEAR(k * std::log(static_cast<double>(row.m)), row.times_ln_m, 5e-8);
}

INSTANTIATE_TEST_SUITE_P(methods, EntropyConstantTable,
                         ::testing::ValuesIn(std::vector<ConstantCase>{
                             {"m2", 2, "1.4427", 1.0000034},
                             {"m3", 3, "0.9102", 0.9999569},
                             {"m4", 4, "0.7213", 0.9999341},
                             {"m5", 5, "0.6213", 0.9999438},
                             {"m6", 6, "0.5581", 0.9999810},
                             {"m7", 7, "0.5139", 1.0000032},
                             {"m8", 8, "0.4809", 1.0000034},
                             {"m9", 9, "0.4551", 0.9999569},
                             {"m10", 10, "0.4343", 1.0000127},
                         }));

struct WeightsCase {
  std::string name;
  Rows rows;
  std::vector<std::string> weights;
  // Optional: normalised entropies and diversifications where they are
  // known to a few decimals, with the tolerance that matches.
  std::vector<double> entropy;
  std::vector<double> diversification;
  double tolerance;
  friend void PrintTo(const WeightsCase& row, std::ostream* os) { *os << row.name; }
};

class EntropyWeightsTable : public ::testing::TestWithParam<WeightsCase> {};

TEST_P(EntropyWeightsTable, ShowsTheExpectedWeights) {
  const WeightsCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  const EntropyResult result = ComputeEntropyWeights(problem, EntropyConstant(problem.m));

  EXPECT_EQ(result.outcome, EntropyOutcome::WeightsComputed);
  EXPECT_THAT(Shown(result.weight, problem.n), ElementsAreArray(row.weights));
  // The bound is the length of entropy, so diversification needs at least as many values; rows
  // that leave both empty never use their tolerance. For {{7}, {3}} the proportions 0.7 and 0.3
  // give 1.4427 * 0.6108643 = 0.881294, which leaves 0.118706.
  for (std::size_t j = 0; j < row.entropy.size(); ++j) {
    EXPECT_NEAR(result.entropy[j + 1], row.entropy[j], row.tolerance) << "criterion " << j + 1;
    EXPECT_NEAR(result.diversification[j + 1], row.diversification[j], row.tolerance)
        << "criterion " << j + 1;
  }
  // Entries past n belong to no criterion, so their weights must stay 0 up to kMaxCriteria.
  for (int j = problem.n + 1; j <= kMaxCriteria; ++j) {
    EXPECT_EQ(result.weight[j], 0.0) << "criterion " << j << " lies beyond n";
  }
}

INSTANTIATE_TEST_SUITE_P(
    methods, EntropyWeightsTable,
    ::testing::ValuesIn(std::vector<WeightsCase>{
        {"SingleColumnTakesAllWeight", {{7}, {3}}, {"1"}, {0.881294}, {0.118706}, 5e-7},
        // k * ln 2 lies above 1, so a uniform column still has a tiny
        // diversification and the total is not 0.
        {"UniformColumnsStillWeigh",
         {{1, 1}, {1, 1}},
         {"0.5", "0.5"},
         {1.0000034, 1.0000034},
         {3.4e-6, 3.4e-6},
         5e-8},
        {"UniformColumnAlmostNothing", {{1, 4}, {2, 4}, {3, 4}}, {"0.9995", "0.0005"}, {}, {}, 0},
        // Rounded one by one and not renormalised: the sum is 1.0001.
        {"MultiplesWeighAlike",
         {{2, 10, 5}, {4, 20, 5}, {6, 30, 10}},
         {"0.3738", "0.3738", "0.2525"},
         {},
         {},
         0},
        {"PermutedColumnsWeighAlike",
         {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}},
         {"0.3333", "0.3333", "0.3333"},
         {},
         {},
         0},
    }));

struct ZeroTotalCase {
  std::string name;
  Rows rows;
  friend void PrintTo(const ZeroTotalCase& row, std::ostream* os) { *os << row.name; }
};

class EntropyZeroTotalTable : public ::testing::TestWithParam<ZeroTotalCase> {};

TEST_P(EntropyZeroTotalTable, LeavesEveryWeightZero) {
  const DecisionProblem problem = Problem(GetParam().rows);
  const EntropyResult result = ComputeEntropyWeights(problem, EntropyConstant(problem.m));

  for (int j = 1; j <= problem.n; ++j) {
    // ASSERT stops the test, since the checks below rest on every entropy being exactly 1. For m =
    // 2 equal proportions give 1.0000034; a second value slightly above 1 tilts them just enough
    // to take off the 0.0000034.
    ASSERT_EQ(result.entropy[j], 1.0) << "the input no longer reaches an entropy of exactly 1";
  }
  // Dividing by a total of 0 would be 0 / 0, so this case has its own outcome and must finish
  // without a fault.
  EXPECT_EQ(result.outcome, EntropyOutcome::ZeroTotal);
  EXPECT_EQ(result.total, 0.0);
  EXPECT_THAT(Shown(result.weight, problem.n), ::testing::Each("0"));
}

INSTANTIATE_TEST_SUITE_P(methods, EntropyZeroTotalTable,
                         ::testing::ValuesIn(std::vector<ZeroTotalCase>{
                             {"OneCriterion", {{1}, {kEntropyOfExactlyOne}}},
                             {"TwoCriteria",
                              {{1, 1}, {kEntropyOfExactlyOne, kEntropyOfExactlyOne}}},
                         }));

struct FaultCase {
  std::string name;
  Rows rows;
  // Empty when the computation is expected to finish.
  std::string message;
  friend void PrintTo(const FaultCase& row, std::ostream* os) { *os << row.name; }
};

class EntropyFaultTable : public ::testing::TestWithParam<FaultCase> {};

TEST_P(EntropyFaultTable, ReportsTheFirstFaultMet) {
  const FaultCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  EXPECT_EQ(FaultMessage([&] { ComputeEntropyWeights(problem, EntropyConstant(problem.m)); }),
            row.message);
}

// In SumOverflowBeforeColumnOfZeros, 1e308 + 1e308 passes the largest double, about 1.8e308,
// before column 2 gets to 0 / 0. In LogarithmsDownAColumn the sum is 2, so the proportions are 0,
// -0.5 and 1.5, and the logarithm of 0 fails first.
INSTANTIATE_TEST_SUITE_P(
    methods, EntropyFaultTable,
    ::testing::ValuesIn(std::vector<FaultCase>{
        {"PositiveMatrixHasNoFault", {{1, 2}, {3, 4}}, ""},
        {"ZeroEntryIsLogOfZero", {{1, 2}, {0, 3}, {4, 5}}, "Floating point division by zero"},
        {"AllZeroColumnIsZeroOverZero", {{0, 1}, {0, 2}}, "Invalid floating point operation"},
        // Column 1 holds a 0 whose logarithm would come first column by
        // column, but all proportions are formed, row by row, before any
        // logarithm: the all-zero column 2 is met first.
        {"AllZeroColumnBeforeZeroEntry", {{0, 0}, {1, 0}}, "Invalid floating point operation"},
        {"NegativeProportionHasNoLogarithm", {{-1}, {3}}, "Invalid floating point operation"},
        {"ColumnSumOverflows", {{1e308}, {1e308}}, "Floating point overflow"},
        {"SumOverflowBeforeColumnOfZeros", {{1e308, 0}, {1e308, 0}}, "Floating point overflow"},
        // Logarithms go column by column: the -0.5 of column 1 comes before
        // the 0 at the top of column 2.
        {"LogarithmsColumnByColumn", {{1, 0}, {2, 1}, {-1, 1}}, "Invalid floating point operation"},
        // Down a column, the 0 comes before the negative proportion.
        {"LogarithmsDownAColumn", {{0}, {-1}, {3}}, "Floating point division by zero"},
    }));

}  // namespace
}  // namespace quorvel
