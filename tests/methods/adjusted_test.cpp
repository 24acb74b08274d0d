#include "methods/adjusted.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "method_inputs.h"
#include "methods/entropy.h"
#include "platform/numbers/format.h"

namespace quorvel {
namespace {

using inputs::FaultMessage;
using inputs::kEntropyOfExactlyOne;
using inputs::Numbered;
using inputs::Problem;
using inputs::Rows;
using inputs::Shown;
using ::testing::ElementsAreArray;

// The Entropy screen's sequence: entropy weights of a matrix, then the
// user's weights combined with them.
struct AdjustedCase {
  std::string name;
  Rows rows{};
  std::vector<std::string> entropy_weights{};
  std::vector<double> user_weights{};
  std::string weighted_sum{};  // P as shown; unused when a fault is expected
  std::vector<std::string> adjusted{};
  std::string fault{};
  friend void PrintTo(const AdjustedCase& row, std::ostream* os) { *os << row.name; }
};

class AdjustedWeightsTable : public ::testing::TestWithParam<AdjustedCase> {};

TEST_P(AdjustedWeightsTable, CombinesUserAndEntropyWeights) {
  const AdjustedCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  const EntropyResult entropy = ComputeEntropyWeights(problem, EntropyConstant(problem.m));
  ASSERT_THAT(Shown(entropy.weight, problem.n), ElementsAreArray(row.entropy_weights));

  const Vector user = Numbered(row.user_weights);
  AdjustedWeights result;
  EXPECT_EQ(FaultMessage([&] { result = ComputeAdjustedWeights(problem.n, user, entropy.weight); }),
            row.fault);
  if (!row.fault.empty()) return;
  EXPECT_EQ(FloatToStr(result.weighted_sum), row.weighted_sum);
  EXPECT_THAT(Shown(result.weight, problem.n), ElementsAreArray(row.adjusted));
}

const Rows kMultiples = {{2, 10, 5}, {4, 20, 5}, {6, 30, 10}};

const std::vector<AdjustedCase> kAdjustedCases = {
    {.name = "WorkedExample",
     .rows = kMultiples,
     .entropy_weights = {"0.3738", "0.3738", "0.2525"},
     .user_weights = {0.5, 0.3, 0.2},
     .weighted_sum = "0.34954",
     .adjusted = {"0.5347", "0.3208", "0.1445"}},
    // No bound is placed on a single user weight: all weight on one
    // criterion gives that criterion everything.
    {.name = "AllUserWeightOnOneCriterion",
     .rows = kMultiples,
     .entropy_weights = {"0.3738", "0.3738", "0.2525"},
     .user_weights = {0, 0, 1},
     .weighted_sum = "0.2525",
     .adjusted = {"0", "0", "1"}},
    // All user weight on the criterion whose entropy weight is 0: P = 0.
    {.name = "UserWeightOnlyWhereEntropyWeightIsZero",
     .rows = {{1, 1}, {2, 1}},
     .entropy_weights = {"1", "0"},
     .user_weights = {0, 1},
     .fault = "Invalid floating point operation"},
    // After a zero entropy total every entropy weight is 0.
    {.name = "EntropyTotalWasZero",
     .rows = {{1}, {kEntropyOfExactlyOne}},
     .entropy_weights = {"0"},
     .user_weights = {1},
     .fault = "Invalid floating point operation"},
};

INSTANTIATE_TEST_SUITE_P(methods, AdjustedWeightsTable, ::testing::ValuesIn(kAdjustedCases));

struct DirectCase {
  std::string name;
  std::vector<double> user_weights;
  std::vector<double> entropy_weights;
  double weighted_sum;  // exact where the inputs make it so
  std::vector<std::string> adjusted;
  friend void PrintTo(const DirectCase& row, std::ostream* os) { *os << row.name; }
};

class AdjustedWeightsDirectTable : public ::testing::TestWithParam<DirectCase> {};

TEST_P(AdjustedWeightsDirectTable, UsesOnlyTheFirstNCriteria) {
  const DirectCase& row = GetParam();
  const int n = static_cast<int>(row.user_weights.size());
  Vector user = Numbered(row.user_weights);
  Vector entropy = Numbered(row.entropy_weights);
  // Stale entries past n must take no part in P.
  for (int j = n + 1; j <= kMaxCriteria; ++j) {
    user[j] = 1;
    entropy[j] = 1;
  }
  const AdjustedWeights result = ComputeAdjustedWeights(n, user, entropy);
  EXPECT_EQ(result.weighted_sum, row.weighted_sum);
  EXPECT_THAT(Shown(result.weight, n), ElementsAreArray(row.adjusted));
  for (int j = n + 1; j <= kMaxCriteria; ++j) EXPECT_EQ(result.weight[j], 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    methods, AdjustedWeightsDirectTable,
    ::testing::ValuesIn(std::vector<DirectCase>{
        {"HalvesOfHalves", {0.5, 0.5}, {0.5, 0.5}, 0.5, {"0.5", "0.5"}},
        {"ZeroUserWeight", {0, 1}, {0.5, 0.5}, 0.5, {"0", "1"}},
        {"QuarterAndThreeQuarters", {0.25, 0.75}, {0.5, 0.5}, 0.5, {"0.25", "0.75"}},
        {"SingleCriterion", {1}, {1}, 1, {"1"}},
    }));

}  // namespace
}  // namespace quorvel
