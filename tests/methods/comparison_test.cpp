/*
 * Checks, mostly through tables of cases, the rank correlations, the agreement sentence, the
 * net-outranking order and the criterion weightings used to compare decision methods. A case lists
 * its inputs and expectations from position 0, whereas the code under test numbers alternatives
 * and criteria from 1, so helpers shift the inputs and the loops subtract 1 when they read an
 * expectation. A result that cannot be computed is expected as a returned value with a reason or
 * note, not as a fault that reaches the caller. Computed fractions are compared to 1e-12, while
 * nets, places and texts must match exactly.
 */
#include "methods/comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "method_inputs.h"
#include "methods/entropy.h"

namespace quorvel {
namespace {

using inputs::Numbered;
using inputs::Problem;
using inputs::Rows;
using inputs::Senses;

// Shifts a 0-based list to the 1-based numbering of alternatives: {2, 1, 3} puts 2 in slot 1, 1 in
// slot 2 and 3 in slot 3. Slot 0 and the slots past the list stay 0, so callers pass m separately.
Places PlacesFrom(const std::vector<int>& places) {
  Places numbered{};
  for (std::size_t i = 0; i < places.size(); ++i) numbered[i + 1] = places[i];
  return numbered;
}

struct CorrelationCase {
  std::string name;
  std::vector<int> a;
  std::vector<int> b;
  // Empty when no coefficient exists for the placings. In a row, rho and tau are either both given
  // or both empty, because the test branches on rho alone and then reads tau too.
  std::optional<double> rho;
  std::optional<double> tau;
  friend void PrintTo(const CorrelationCase& row, std::ostream* os) { *os << row.name; }
};

class CorrelationTable : public ::testing::TestWithParam<CorrelationCase> {};

TEST_P(CorrelationTable, RhoAndTauOfTwoPlacings) {
  const CorrelationCase& row = GetParam();
  const int m = static_cast<int>(row.a.size());
  const Correlation rho = SpearmanRho(PlacesFrom(row.a), PlacesFrom(row.b), m);
  const Correlation tau = KendallTauB(PlacesFrom(row.a), PlacesFrom(row.b), m);
  // Presence is asserted first because the branch below dereferences both results; a mismatch has
  // to end the test here.
  ASSERT_EQ(rho.value.has_value(), row.rho.has_value());
  ASSERT_EQ(tau.value.has_value(), row.tau.has_value());
  if (row.rho) {
    EXPECT_NEAR(*rho.value, *row.rho, 1e-12);
    EXPECT_NEAR(*tau.value, *row.tau, 1e-12);
    EXPECT_EQ(rho.reason, "");
  } else {
    EXPECT_EQ(rho.reason,
              "one ranking puts every alternative on the same place, so there is no order to "
              "compare");
    EXPECT_EQ(tau.reason, rho.reason);
  }
}

// Shared places follow the 1, 2, 2, 4 pattern, in which a tie uses up the places after it. For
// Reversed, d = (-2, 0, 2), so rho = 1 - 6 * 8 / (3 * 8) = -1.
INSTANTIATE_TEST_SUITE_P(
    methods, CorrelationTable,
    ::testing::ValuesIn(std::vector<CorrelationCase>{
        {"Same", {1, 2, 3}, {1, 2, 3}, 1.0, 1.0},
        {"Reversed", {1, 2, 3}, {3, 2, 1}, -1.0, -1.0},
        // d = (-1, 1, 0): rho = 1 - 6 * 2 / (3 * 8); one discordant pair of three.
        {"FirstTwoSwapped", {1, 2, 3}, {2, 1, 3}, 0.5, 1.0 / 3.0},
        // Ranks (1.5, 1.5, 3) against (1, 2, 3): rho = 1.5 / sqrt(1.5 * 2);
        // tau-b = 2 / sqrt((3 - 1) * 3).
        {"TieInOne", {1, 1, 3}, {1, 2, 3}, 1.5 / std::sqrt(3.0), 2.0 / std::sqrt(6.0)},
        {"FirstTiesAll", {1, 1, 1}, {1, 2, 3}, std::nullopt, std::nullopt},
        {"SecondTiesAll", {2, 1, 3}, {1, 1, 1}, std::nullopt, std::nullopt},
        // /usr/bin/python3 -c "from scipy.stats import spearmanr, kendalltau;
        //   a=[1,2,2,4,5,6,7,7,9,10]; b=[2,1,5,3,3,6,9,8,7,10];
        //   print(repr(spearmanr(a,b).correlation), repr(kendalltau(a,b).correlation))"
        // (Debian python3-scipy 1.10.1)
        {"TenWithTiesInBoth",
         {1, 2, 2, 4, 5, 6, 7, 7, 9, 10},
         {2, 1, 5, 3, 3, 6, 9, 8, 7, 10},
         0.8868542998455673,
         0.7356807837947246},
    }));

struct AgreementCase {
  std::string name;
  std::vector<int> a;
  std::vector<int> b;
  std::string line;
  friend void PrintTo(const AgreementCase& row, std::ostream* os) { *os << row.name; }
};

class AgreementTable : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(AgreementTable, SaysWhereTwoMethodsAgree) {
  const AgreementCase& row = GetParam();
  EXPECT_EQ(AgreementLine("SAW", "TOPSIS", PlacesFrom(row.a), PlacesFrom(row.b),
                          static_cast<int>(row.a.size())),
            row.line);
}

// Places are counted alternative by alternative, apart from the question of who is best. In
// LowerPlacesSwapped A1 and A4 keep their places, giving 2 of 4; in OtherBest only A3 does, giving
// 1 of 3.
INSTANTIATE_TEST_SUITE_P(
    methods, AgreementTable,
    ::testing::ValuesIn(std::vector<AgreementCase>{
        {"Same",
         {2, 1, 3},
         {2, 1, 3},
         "SAW and TOPSIS agree on the best alternative and on 3 of 3 places"},
        {"LowerPlacesSwapped",
         {1, 2, 3, 4},
         {1, 3, 2, 4},
         "SAW and TOPSIS agree on the best alternative and on 2 of 4 places"},
        {"OtherBest",
         {1, 2, 3},
         {2, 1, 3},
         "SAW and TOPSIS differ on the best alternative and agree on 1 of 3 places"},
        // A shared first place is a different best from a sole one.
        {"BestSharedInOne",
         {1, 1, 3},
         {1, 2, 3},
         "SAW and TOPSIS differ on the best alternative and agree on 2 of 3 places"},
    }));

struct NetCase {
  std::string name;
  std::vector<AlternativePair> pairs;
  // Pairs an alternative heads (k) minus pairs it ends (l), from A1 on. The values are whole
  // numbers, so the test can compare them exactly.
  std::vector<double> net;
  std::vector<int> places;
  friend void PrintTo(const NetCase& row, std::ostream* os) { *os << row.name; }
};

class NetOutrankingTable : public ::testing::TestWithParam<NetCase> {};

TEST_P(NetOutrankingTable, PlacesByPairsHeadedLessPairsEnded) {
  const NetCase& row = GetParam();
  // The number of alternatives comes from the expected places, since the pairs need not mention
  // every alternative: NoPair has no pairs at all and still ranks three.
  const int m = static_cast<int>(row.places.size());
  const MethodOrder order = NetOutrankingOrder(row.pairs, m);
  for (int i = 1; i <= m; ++i) {
    EXPECT_EQ(order.place[i], row.places[i - 1]) << "A" << i;
    EXPECT_EQ(order.value[i], row.net[i - 1]) << "A" << i;
  }
}

// In Chain A1 heads two pairs, A2 ends two, and A3 does one of each, hence 2, -2, 0. In
// SharedMiddle the two nets of 0 share place 2, and the next alternative gets place 4, not 3.
INSTANTIATE_TEST_SUITE_P(
    methods, NetOutrankingTable,
    ::testing::ValuesIn(std::vector<NetCase>{
        {"Chain", {{1, 2}, {1, 3}, {3, 2}}, {2, -2, 0}, {1, 3, 2}},
        {"SharedFirst", {{1, 3}, {2, 3}}, {1, 1, -2}, {1, 1, 3}},
        // A1 and A2 outrank each other, which cancels out.
        {"SharedMiddle", {{1, 2}, {2, 1}, {3, 4}}, {0, 0, 1, -1}, {2, 2, 1, 4}},
        {"NoPair", {}, {0, 0, 0}, {1, 1, 1}},
    }));

struct WeightingCase {
  std::string name;
  Rows rows;
  std::string senses;
  std::vector<double> deviation;  // standard-deviation weights; empty: cannot weigh
  std::vector<double> critic;     // CRITIC weights; empty: cannot weigh
  std::string note;               // of both rules
  friend void PrintTo(const WeightingCase& row, std::ostream* os) { *os << row.name; }
};

class WeightingTable : public ::testing::TestWithParam<WeightingCase> {};

// Returns void because gtest's ASSERT macros need that. The assertion leaves only this function,
// so the caller wraps each call in ASSERT_NO_FATAL_FAILURE to stop as well. An empty expectation
// means the rule declined, and then the weights of criteria 1 to n must all be 0.
void ExpectWeights(const Weighting& weighting, const std::vector<double>& expected, int n,
                   const std::string& rule) {
  ASSERT_EQ(weighting.weighed, !expected.empty()) << rule;
  for (int j = 1; j <= static_cast<int>(expected.size()); ++j) {
    EXPECT_NEAR(weighting.weight[j], expected[j - 1], 1e-12) << rule << " C" << j;
  }
  if (expected.empty()) {
    for (int j = 1; j <= n; ++j) EXPECT_EQ(weighting.weight[j], 0.0) << rule << " C" << j;
  }
}

TEST_P(WeightingTable, WeighsScaledColumns) {
  const WeightingCase& row = GetParam();
  const DecisionProblem problem = Problem(row.rows);
  const Weighting deviation = StandardDeviationWeights(problem, Senses(row.senses));
  const Weighting critic = CriticWeights(problem, Senses(row.senses));
  ASSERT_NO_FATAL_FAILURE(ExpectWeights(deviation, row.deviation, problem.n, "deviation"));
  ASSERT_NO_FATAL_FAILURE(ExpectWeights(critic, row.critic, problem.n, "CRITIC"));
  EXPECT_EQ(deviation.note, row.note);
  // With no CRITIC weights expected, the note is compared for the deviation rule only. The test on
  // columns that move together covers a CRITIC refusal.
  if (!row.critic.empty()) {
    EXPECT_EQ(critic.note, row.note);
  }
}

// sigma of the scaled column (0, 0, 1) is sqrt(2) / 3, of (0, 0.5, 1) 1 / sqrt(6):
// in proportion 2 sqrt(3) : 3.
const double kRootTwelve = 2.0 * std::sqrt(3.0);

// In CostColumnConflicts the sum of C is 2s + 2s + 4s = 8s, which gives 0.25, 0.25 and 0.5. A lone
// criterion gets weight 1 with no note even when its values are all equal, unlike constant columns
// in a larger problem.
INSTANTIATE_TEST_SUITE_P(
    methods, WeightingTable,
    ::testing::ValuesIn(std::vector<WeightingCase>{
        {"UnequalSpread",
         {{0, 0}, {0, 1}, {1, 2}},
         "++",
         {kRootTwelve / (kRootTwelve + 3), 3 / (kRootTwelve + 3)},
         // r = sqrt(3) / 2 either way, so C keeps the proportion of sigma.
         {kRootTwelve / (kRootTwelve + 3), 3 / (kRootTwelve + 3)},
         ""},
        // C1 and C2 move together, C3 (a cost) against both: C = 2s, 2s, 4s.
        {"CostColumnConflicts",
         {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}},
         "++-",
         {1.0 / 3, 1.0 / 3, 1.0 / 3},
         {0.25, 0.25, 0.5},
         ""},
        // The constant C3 counts as uncorrelated: C = s (0 + 2 + 1) for C1 and C2.
        {"ConstantColumn",
         {{1, 1, 5}, {2, 2, 5}, {3, 3, 5}},
         "+-+",
         {0.5, 0.5, 0.0},
         {0.5, 0.5, 0.0},
         "C3 has equal values throughout: it carries no information and gets the weight 0"},
        {"TwoConstantColumns",
         {{4, 1, 7, 2}, {4, 3, 7, 5}},
         "++++",
         {0.0, 0.5, 0.0, 0.5},
         {0.0, 0.5, 0.0, 0.5},
         "C1 and C3 have equal values throughout: they carry no information and get the weight 0"},
        {"EveryColumnConstant",
         {{4, 1}, {4, 1}, {4, 1}},
         "+-",
         {},
         {},
         "Every criterion has equal values throughout: this rule cannot weigh this problem"},
        {"SingleCriterion", {{1}, {5}, {2}}, "-", {1.0}, {1.0}, ""},
        {"SingleConstantCriterion", {{3}, {3}}, "+", {1.0}, {1.0}, ""},
    }));

// Two equal columns give r = 1 exactly, so neither brings any contrast.
TEST(CriticWeights, CannotWeighColumnsThatMoveTogether) {
  const Weighting critic = CriticWeights(Problem({{1, 1}, {2, 2}, {7, 7}}), Senses("++"));
  EXPECT_FALSE(critic.weighed);
  // Both columns vary here, so the refusal comes from the missing conflict between them and has a
  // different note from the one for constant columns.
  EXPECT_EQ(critic.note,
            "Every criterion moves in step with the others: this rule cannot weigh this problem");
}

TEST(EntropyWeighting, GivesTheScreensWeightsOrItsFault) {
  const DecisionProblem problem = Problem({{1, 4}, {2, 4}, {3, 5}});
  const Weighting weighting = EntropyWeighting(problem);
  EXPECT_TRUE(weighting.weighed);
  // Compares the whole weight vectors exactly, which holds only if both go through the same
  // calculation. The 3 is the number of alternatives in the problem above.
  EXPECT_EQ(weighting.weight, ComputeEntropyWeights(problem, EntropyConstant(3)).weight);

  // A zero reaches its logarithm: the Entropy screen's fault becomes the note.
  const Weighting fault = EntropyWeighting(Problem({{0, 4}, {2, 4}, {3, 5}}));
  EXPECT_FALSE(fault.weighed);
  EXPECT_EQ(fault.note, inputs::FaultMessage([] {
              ComputeEntropyWeights(Problem({{0, 4}, {2, 4}, {3, 5}}), EntropyConstant(3));
            }));
  // FaultMessage gives an empty text when nothing is raised, so without this line two empty notes
  // would also pass.
  EXPECT_NE(fault.note, "");
}

TEST(EqualWeights, GivesEachCriterionItsShare) {
  const Weighting four = EqualWeights(4);
  const Weighting one = EqualWeights(1);
  EXPECT_EQ(inputs::Shown(four.weight, 4),
            (std::vector<std::string>{"0.25", "0.25", "0.25", "0.25"}));
  EXPECT_EQ(one.weight[1], 1.0);
  EXPECT_TRUE(four.weighed);
}

TEST(OrderByValue, PlacesFollowShownValues) {
  // 0.1 + 0.2 and 0.3 are shown alike, so they share a place.
  const MethodOrder order = OrderByValue(Numbered({0.1 + 0.2, 0.5, 0.3}), 3);
  EXPECT_EQ(order.place[2], 1);
  EXPECT_EQ(order.place[1], 2);
  EXPECT_EQ(order.place[3], 2);
}

}  // namespace
}  // namespace quorvel
