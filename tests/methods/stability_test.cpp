#include "methods/stability.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "method_inputs.h"
#include "methods/stability_bounds.h"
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

// The rounds cycle through five kinds of entries and four kinds of weights,
// so every pairing comes up every 20 rounds. Entries: small integers (ties
// and exact crossings), wide decimals, a column repeated, a row repeated
// whole or all but one criterion (zero gaps at every weight, or where that
// weight is 0), zero entries and an all-zero column (faults). Weights:
// four-decimal ones as the screens pass them, arbitrary ones, extreme ones
// (one criterion holds nearly all, some hold exactly 0), and ones that do
// not add up to 1. One round in seven is up to 10 x 10, the rest up to 5 x 4.
enum class Entries { Small, Wide, SameColumn, SameRow, Zeros };
enum class Weights { Rounded, Arbitrary, Extreme, OffTotal };
constexpr int kEntryKinds = 5;
constexpr int kWeightKinds = 4;

struct RandomProblem {
  DecisionProblem problem;
  SenseVector senses{};
  Vector weight{};
};

RandomProblem MakeRandomProblem(std::mt19937& random, int round) {
  const auto entries = static_cast<Entries>(round % kEntryKinds);
  const auto weights = static_cast<Weights>(round / kEntryKinds % kWeightKinds);
  const bool large = round % 7 == 3;
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::uniform_real_distribution<double> share(0.0, 1.0);
  RandomProblem made;
  DecisionProblem& problem = made.problem;
  problem.m = pick(2, large ? 10 : 5);
  problem.n = pick(1, large ? 10 : 4);
  const int m = problem.m;
  const int n = problem.n;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      problem.x[i][j] =
          entries == Entries::Wide ? std::round(share(random) * 1000.0) / 10.0 + 0.5 : pick(1, 4);
    }
  }
  switch (entries) {
    case Entries::Small:
    case Entries::Wide:
      break;
    case Entries::SameColumn:
      if (n > 1) {
        const int copy = pick(2, n);
        for (int i = 1; i <= m; ++i) problem.x[i][copy] = problem.x[i][1];
      }
      break;
    case Entries::SameRow:
      for (int j = 1; j <= n; ++j) problem.x[m][j] = problem.x[1][j];
      if (round % 2 == 0) problem.x[m][pick(1, n)] += 1.0;
      break;
    case Entries::Zeros:
      for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= n; ++j) {
          if (share(random) < 0.1) problem.x[i][j] = 0.0;
        }
      }
      if (round % 6 == 4) {
        const int zero = pick(1, n);
        for (int i = 1; i <= m; ++i) problem.x[i][zero] = 0.0;
      }
      break;
  }

  double total = 0.0;
  for (int j = 1; j <= n; ++j) {
    made.senses[j] = share(random) < 0.3 ? Sense::Cost : Sense::Benefit;
    made.weight[j] = share(random);
    total += made.weight[j];
  }
  for (int j = 1; j <= n; ++j) made.weight[j] /= total;
  switch (weights) {
    case Weights::Rounded:
      for (int j = 1; j <= n; ++j) made.weight[j] = std::round(made.weight[j] * 10000) / 10000;
      break;
    case Weights::Arbitrary:
      break;
    case Weights::Extreme: {
      const int heavy = pick(1, n);
      const double most = round % 2 == 0 ? 1.0 : 0.1;
      for (int j = 1; j <= n; ++j) {
        const double light = share(random) < 0.5 ? 0.0 : 1e-6 * share(random);
        made.weight[j] = j == heavy ? most : light;
      }
      break;
    }
    case Weights::OffTotal: {
      const double scale = share(random) < 0.75 ? 0.05 + 0.3 * share(random) : 1.0 + share(random);
      for (int j = 1; j <= n; ++j) {
        made.weight[j] = share(random) < 0.2 ? 0.0 : std::round(made.weight[j] * scale * 1e4) / 1e4;
      }
      break;
    }
  }
  // Under the sanitizers a full scan costs about twenty times as much:
  // there the weights add up to a tenth, and so do the walks.
  if (testing::kSanitized) {
    for (int j = 1; j <= n; ++j) made.weight[j] /= 10.0;
  }
  return made;
}

struct Target {
  Method method;
  OutcomeKind kind;
};

struct Tally {
  int walks = 0;
  int changes = 0;
  int faults = 0;  // changes to a fault
};

// Compares the search with the scan on every criterion of `rounds` random
// problems, both ways, and counts what the walks met.
Tally CompareWithTheScan(const std::vector<Target>& targets, int rounds, unsigned seed) {
  std::mt19937 random(seed);
  Tally tally;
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
        if (::testing::Test::HasFailure()) return tally;
        for (const StabilityEnd* end : {&fast.lower, &fast.upper}) {
          ++tally.walks;
          tally.changes += end->changes;
          tally.faults += end->changes && !end->outcome.fault.empty();
        }
      }
    }
  }
  return tally;
}

// Under the sanitizers fewer rounds, which still meet every pairing of
// entries and weights and large problems too.
TEST(StabilitySearch, GivesTheScansAnswerOnRandomProblems) {
  const int rounds = testing::kSanitized ? 40 : 100;
  const Tally tally = CompareWithTheScan({{Method::Saw, OutcomeKind::Best},
                                          {Method::Saw, OutcomeKind::Ranking},
                                          {Method::Topsis, OutcomeKind::Best},
                                          {Method::Topsis, OutcomeKind::Ranking}},
                                         rounds, 20261216);
  // The comparison means little unless many walks do meet a change, some
  // of them a fault.
  EXPECT_GT(tally.changes, tally.walks / 3);
  EXPECT_GT(tally.faults, rounds / 20);
}

TEST(StabilitySearch, GivesTheScansAnswerOnRandomElectreProblems) {
  const int rounds = testing::kSanitized ? 80 : 1000;
  const Tally tally = CompareWithTheScan({{Method::Electre, OutcomeKind::Pairs}}, rounds, 20270104);
  EXPECT_GT(tally.changes, tally.walks / 3);
  EXPECT_GT(tally.faults, rounds / 20);
}

// A model's word is what lets the search pass a stretch unseen, so it is
// checked on its own too, over stretches far longer than the search tries
// near a change: wherever it vouches for a stretch, the method gives one
// outcome at every grid point of it (for ELECTRE, the outcome it names).
TEST(StabilitySpans, EveryPointOfAStretchTheyVouchForHasOneOutcome) {
  const Target targets[] = {{Method::Electre, OutcomeKind::Pairs},
                            {Method::Topsis, OutcomeKind::Best},
                            {Method::Topsis, OutcomeKind::Ranking}};
  std::mt19937 random(20270105);
  const int rounds = testing::kSanitized ? 10 : 200;
  for (const Target& target : targets) {
    int vouched = 0;
    int stretches = 0;
    for (int round = 0; round < rounds; ++round) {
      const RandomProblem made = MakeRandomProblem(random, round);
      const DecisionProblem& problem = made.problem;
      const double total = WeightTotal(made.weight, problem.n);
      const int points = static_cast<int>(total * 10000.0);
      if (points < 4) continue;
      for (int j = 1; j <= problem.n; ++j) {
        const stability::Walk walk =
            stability::MakeWalk(target.method, target.kind, problem, made.senses, made.weight, j);
        const auto electre = stability::ElectreSpans::Make(walk);
        const auto topsis = stability::TopsisSpans::Make(walk);
        if (target.method == Method::Electre ? !electre : !topsis) continue;
        for (int tries = 0; tries < 4; ++tries) {
          const int length =
              std::uniform_int_distribution<int>(2, std::min(400, points - 2))(random);
          const int first = std::uniform_int_distribution<int>(1, points - length)(random);
          const double lo = first / 10000.0;
          const double hi = (first + length - 1) / 10000.0;
          if (!(hi < total)) continue;
          ++stretches;
          const auto at = [&](int k) {
            return EvaluateOutcome(target.method, problem, made.senses,
                                   RescaledWeights(made.weight, problem.n, j, k / 10000.0));
          };
          WeightOutcome claimed;
          if (target.method == Method::Electre) {
            if (!electre->Constant(lo, hi, claimed)) continue;
          } else {
            if (!topsis->Constant(lo, hi, target.kind)) continue;
            claimed = at(first);
          }
          ++vouched;
          for (int k = first; k < first + length; ++k) {
            ASSERT_TRUE(SameOutcome(target.kind, at(k), claimed, problem.m))
                << "method " << static_cast<int>(target.method) << " kind "
                << static_cast<int>(target.kind) << " round " << round << " criterion " << j
                << " at " << k / 10000.0 << " in [" << lo << ", " << hi << "]";
          }
        }
      }
    }
    // Most stretches of random problems keep one outcome.
    EXPECT_GT(vouched, stretches / 3) << static_cast<int>(target.method);
  }
}

}  // namespace
}  // namespace quorvel
