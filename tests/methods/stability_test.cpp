#include "methods/stability.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "method_inputs.h"
#include "support/sanitized.h"

namespace quorvel {
namespace {

using inputs::Numbered;
using inputs::Problem;
using inputs::Senses;
using Pairs = std::vector<AlternativePair>;

// --- Rescaling ------------------------------------------------------------

TEST(RescaledWeights, OthersKeepTheirProportionsAndTheTotal) {
  const Vector weight = Numbered({0.5, 0.3, 0.2});
  const Vector moved = RescaledWeights(weight, 3, 1, 0.75);
  EXPECT_DOUBLE_EQ(moved[1], 0.75);
  EXPECT_DOUBLE_EQ(moved[2], 0.15);
  EXPECT_DOUBLE_EQ(moved[3], 0.1);
  EXPECT_DOUBLE_EQ(moved[1] + moved[2] + moved[3], 1.0);
}

TEST(RescaledWeights, TheCurrentWeightGivesTheCalculatedWeightsBitForBit) {
  const Vector weight = Numbered({0.1234, 0.3333, 0.5433});
  EXPECT_EQ(RescaledWeights(weight, 3, 2, 0.3333), weight);
}

TEST(RescaledWeights, OthersAtZeroShareWhatIsLeftEvenly) {
  const Vector weight = Numbered({1.0, 0.0, 0.0});
  const Vector moved = RescaledWeights(weight, 3, 1, 0.4);
  EXPECT_DOUBLE_EQ(moved[2], 0.3);
  EXPECT_DOUBLE_EQ(moved[3], 0.3);
  // A single criterion has nothing to rescale: its weight simply moves.
  EXPECT_DOUBLE_EQ(RescaledWeights(Numbered({1.0}), 1, 1, 0.4)[1], 0.4);
}

// --- Hand-checked intervals ----------------------------------------------

// Both benefit; scaled by the column maxima 10 and 4 the rows are (1, 0.5)
// and (0.5, 1). With w1 = t and w2 = 1 - t the scores are 0.5 + 0.5t and
// 1 - 0.5t: equal at t = 0.5, where the tie goes to the first alternative,
// so A1 stays best down to 0.5 and A2 takes over at 0.4999.
TEST(StabilityInterval, TwoAlternativeSawSwitchesWhereTheScoresCross) {
  const DecisionProblem problem = Problem({{10, 2}, {5, 4}});
  const Vector weight = Numbered({0.75, 0.25});
  for (const OutcomeKind kind : {OutcomeKind::Best, OutcomeKind::Ranking}) {
    const StabilityInterval first =
        SearchStability(Method::Saw, kind, problem, Senses("++"), weight, 1);
    EXPECT_EQ(first.current, 0.75);
    EXPECT_EQ(first.lower.kept, 0.5);
    ASSERT_TRUE(first.lower.changes);
    EXPECT_EQ(first.lower.changed, 0.4999);
    EXPECT_EQ(first.lower.outcome.best, 2);
    EXPECT_EQ(first.lower.outcome.ranking[1], 2);
    EXPECT_FALSE(first.upper.changes);
    EXPECT_EQ(first.upper.kept, 1.0);

    // Criterion 2 is the mirror image: A1 keeps first place up to w2 = 0.5.
    const StabilityInterval second =
        SearchStability(Method::Saw, kind, problem, Senses("++"), weight, 2);
    EXPECT_FALSE(second.lower.changes);
    EXPECT_EQ(second.lower.kept, 0.0);
    EXPECT_EQ(second.upper.kept, 0.5);
    ASSERT_TRUE(second.upper.changes);
    EXPECT_EQ(second.upper.changed, 0.5001);
    EXPECT_EQ(second.upper.outcome.best, 2);
  }
}

// A1 is at least as good as everyone on every criterion and A2 beats A3 on
// both, so no weight can change the best alternative or the ranking.
TEST(StabilityInterval, TopsisWithADominatingAlternativeNeverChanges) {
  const DecisionProblem problem = Problem({{10, 10}, {5, 5}, {1, 2}});
  const Vector weight = Numbered({0.6, 0.4});
  for (const OutcomeKind kind : {OutcomeKind::Best, OutcomeKind::Ranking}) {
    for (int j = 1; j <= 2; ++j) {
      const StabilityInterval interval =
          SearchStability(Method::Topsis, kind, problem, Senses("++"), weight, j);
      EXPECT_FALSE(interval.lower.changes) << j;
      EXPECT_FALSE(interval.upper.changes) << j;
      EXPECT_EQ(interval.lower.kept, 0.0);
      EXPECT_EQ(interval.upper.kept, 1.0);
    }
  }
}

// Normalised, the rows are (0.6, 0.8) and (0.8, 0.6): each alternative wins
// one criterion by the same 0.2 before weighting. While w1 > w2, A2's gap
// dominates, d(2,1) < 1 = d(1,2) and c(2,1) = w1 >= 0.5: only A2 outranks
// A1. At w1 = w2 = 0.5 every c and d equals its mean and A1 > A2 appears.
// At w1 = 1 criterion 2 ties, which changes c and d but not the pairs.
TEST(StabilityInterval, ElectrePairAppearsWhereTheWeightsMeet) {
  const DecisionProblem problem = Problem({{3, 4}, {4, 3}});
  const Vector weight = Numbered({0.75, 0.25});
  const StabilityInterval interval =
      SearchStability(Method::Electre, OutcomeKind::Pairs, problem, Senses("++"), weight, 1);
  EXPECT_EQ(interval.lower.kept, 0.5001);
  ASSERT_TRUE(interval.lower.changes);
  EXPECT_EQ(interval.lower.changed, 0.5);
  EXPECT_EQ(interval.lower.outcome.pairs, (Pairs{{1, 2}, {2, 1}}));
  EXPECT_FALSE(interval.upper.changes);
  EXPECT_EQ(interval.upper.kept, 1.0);
}

// Faults are outcomes: TOPSIS with a zero weight on the only criterion that
// separates the alternatives meets 0/0, ELECTRE a zero gap.
TEST(StabilityInterval, FaultsAreRecordedAsTheOutcomeOfTheirPoint) {
  struct Case {
    Method method;
    OutcomeKind kind;
    std::string fault;
  };
  const DecisionProblem problem = Problem({{1, 2}, {1, 3}});
  const Vector weight = Numbered({0.5, 0.5});
  for (const Case& c : {Case{Method::Topsis, OutcomeKind::Best, "Invalid floating point operation"},
                        Case{Method::Electre, OutcomeKind::Pairs, kZeroGapText}}) {
    const StabilityInterval interval =
        SearchStability(c.method, c.kind, problem, Senses("++"), weight, 2);
    EXPECT_EQ(interval.lower.kept, 0.0001);
    ASSERT_TRUE(interval.lower.changes);
    EXPECT_EQ(interval.lower.changed, 0.0);
    EXPECT_EQ(interval.lower.outcome.fault, c.fault);
  }
}

TEST(StabilityInterval, AWeightAlreadyAtAnEndHasNothingToWalk) {
  const DecisionProblem problem = Problem({{10, 2}, {5, 4}});
  const StabilityInterval interval = SearchStability(Method::Saw, OutcomeKind::Best, problem,
                                                     Senses("++"), Numbered({0.0, 1.0}), 1);
  EXPECT_FALSE(interval.lower.changes);
  EXPECT_EQ(interval.lower.kept, 0.0);
  EXPECT_EQ(interval.upper.kept, 0.4999);
  EXPECT_EQ(interval.upper.changed, 0.5);  // the tie at 0.5 goes to A1
  EXPECT_EQ(interval.upper.outcome.best, 1);
}

// --- The faster search against the scan ----------------------------------

std::string Describe(const StabilityEnd& end) {
  std::ostringstream text;
  text.precision(17);
  text << "kept " << end.kept;
  if (end.changes) {
    text << ", changed " << end.changed << " to ";
    if (!end.outcome.fault.empty()) text << end.outcome.fault;
    text << " best " << end.outcome.best << " pairs " << end.outcome.pairs.size();
  }
  return text.str();
}

// Small integer entries make ties and exact crossings common; weights are
// either four-decimal entropy-like weights or arbitrary typed ones.
struct RandomProblem {
  DecisionProblem problem;
  SenseVector senses{};
  Vector weight{};
};

RandomProblem MakeRandomProblem(std::mt19937& random, int round) {
  RandomProblem made;
  std::uniform_int_distribution<int> alternatives(2, round % 5 == 0 ? 10 : 5);
  std::uniform_int_distribution<int> criteria(1, round % 5 == 0 ? 10 : 4);
  std::uniform_int_distribution<int> small(1, 4);
  std::uniform_real_distribution<double> wide(0.5, 100.0);
  made.problem.m = alternatives(random);
  made.problem.n = criteria(random);
  for (int i = 1; i <= made.problem.m; ++i) {
    for (int j = 1; j <= made.problem.n; ++j) {
      made.problem.x[i][j] = round % 2 == 0 ? small(random) : std::round(wide(random) * 10) / 10;
    }
  }
  // Alternatives typed alike tie at every weight.
  if (round % 4 == 1) {
    for (int j = 1; j <= made.problem.n; ++j)
      made.problem.x[made.problem.m][j] = made.problem.x[1][j];
  }
  double total = 0.0;
  std::uniform_real_distribution<double> share(0.0, 1.0);
  for (int j = 1; j <= made.problem.n; ++j) {
    made.senses[j] = share(random) < 0.3 ? Sense::Cost : Sense::Benefit;
    made.weight[j] = share(random);
    total += made.weight[j];
  }
  for (int j = 1; j <= made.problem.n; ++j) {
    made.weight[j] /= total;
    if (round % 3 != 0) made.weight[j] = std::round(made.weight[j] * 10000) / 10000;
  }
  return made;
}

TEST(StabilitySearch, GivesTheScansAnswerOnRandomProblems) {
  struct Target {
    Method method;
    OutcomeKind kind;
  };
  const Target targets[] = {{Method::Saw, OutcomeKind::Best},
                            {Method::Saw, OutcomeKind::Ranking},
                            {Method::Topsis, OutcomeKind::Best},
                            {Method::Topsis, OutcomeKind::Ranking},
                            {Method::Electre, OutcomeKind::Pairs}};
  std::mt19937 random(20261216);
  int changes_seen = 0;
  // Under the sanitizers a third of the rounds: every kind of problem the
  // rounds cycle through still comes up.
  const int rounds = testing::kSanitized ? 8 : 24;
  for (int round = 0; round < rounds; ++round) {
    const RandomProblem made = MakeRandomProblem(random, round);
    for (const Target& target : targets) {
      for (int j = 1; j <= made.problem.n; ++j) {
        const StabilityInterval fast =
            SearchStability(target.method, target.kind, made.problem, made.senses, made.weight, j);
        const StabilityInterval scan =
            ScanStability(target.method, target.kind, made.problem, made.senses, made.weight, j);
        const std::string where = "round " + std::to_string(round) + " method " +
                                  std::to_string(static_cast<int>(target.method)) + " kind " +
                                  std::to_string(static_cast<int>(target.kind)) + " criterion " +
                                  std::to_string(j);
        EXPECT_EQ(Describe(fast.lower), Describe(scan.lower)) << where;
        EXPECT_EQ(Describe(fast.upper), Describe(scan.upper)) << where;
        EXPECT_TRUE(
            SameOutcome(target.kind, fast.lower.outcome, scan.lower.outcome, made.problem.m) &&
            SameOutcome(target.kind, fast.upper.outcome, scan.upper.outcome, made.problem.m))
            << where;
        changes_seen += fast.lower.changes + fast.upper.changes;
      }
    }
  }
  // The comparison means little unless many walks do meet a change.
  EXPECT_GT(changes_seen, testing::kSanitized ? 30 : 100);
}

}  // namespace
}  // namespace quorvel
