#include "methods/weight_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "method_inputs.h"

namespace quorvel {
namespace {

using inputs::Numbered;
using inputs::Problem;
using inputs::Senses;

constexpr double kSlack = 1e-9;

bool NearAChange(double t, const std::vector<double>& changes) {
  return std::any_of(changes.begin(), changes.end(),
                     [t](double c) { return std::fabs(t - c) <= 0.002 + kSlack; });
}

TEST(SweepWeights, EveryThousandthAndEveryTenThousandthNearAChange) {
  struct Case {
    std::string name;
    double total;
    std::vector<double> changes;
    std::size_t count;  // 0: not worked out by hand
  };
  const std::vector<Case> cases = {
      // 1001 thousandths, 41 points about 0.5 of which 5 are thousandths.
      {"one change", 1.0, {0.5}, 1037},
      {"no change", 1.0, {}, 1001},
      // Near the ends the fine points stop at 0 and at the total.
      {"changes at the ends", 1.0, {0.0001, 0.9999}, 1001 + 2 * (22 - 3)},
      // A change off the 0.0001 grid, as after Entropy weights: its fine
      // points meet no thousandth.
      {"off the grid", 1.0, {0.31234567}, 1001 + 41},
      {"total off the grid", 0.9995, {0.4}, 0},
      {"two changes close together", 1.0, {0.3, 0.3015}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> weights = SweepWeights(c.total, c.changes);
    ASSERT_GE(weights.size(), 2u);
    EXPECT_EQ(weights.front(), 0.0);
    EXPECT_EQ(weights.back(), c.total);
    if (c.count != 0) {
      EXPECT_EQ(weights.size(), c.count);
    }
    for (double change : c.changes) {
      EXPECT_NE(std::find(weights.begin(), weights.end(), change), weights.end()) << change;
    }
    for (std::size_t k = 1; k < weights.size(); ++k) {
      const double from = weights[k - 1];
      const double to = weights[k];
      const double gap = to - from;
      const bool last = k + 1 == weights.size();
      if (NearAChange(from, c.changes) && NearAChange(to, c.changes)) {
        EXPECT_LE(gap, 0.0001 + kSlack) << from << " to " << to;
      } else if (!last) {
        // Away from changes only the thousandths, none skipped.
        EXPECT_LE(gap, 0.001 + kSlack) << from << " to " << to;
        const bool on_thousandths = std::fabs(from * 1000 - std::round(from * 1000)) < 1e-6 &&
                                    std::fabs(to * 1000 - std::round(to * 1000)) < 1e-6;
        EXPECT_TRUE(on_thousandths || NearAChange(from, c.changes) || NearAChange(to, c.changes))
            << from << " to " << to;
      }
      EXPECT_GT(gap, 0.0);
    }
  }
}

// Scaled by the column maxima the rows are (1, 0.5) and (0.5, 1); with
// w1 = t, w2 = 1 - t the scores are 0.5 + 0.5t and 1 - 0.5t.
TEST(SweepWeight, SawScoresFollowTheHandWorkedLines) {
  const WeightSweep sweep = SweepWeight(Method::Saw, Problem({{10, 2}, {5, 4}}), Senses("++"),
                                        Numbered({0.75, 0.25}), 1, {0.4999});
  EXPECT_EQ(sweep.current, 0.75);
  EXPECT_EQ(sweep.total, 1.0);
  for (const SweepPoint& point : sweep.points) {
    ASSERT_FALSE(point.faulted) << point.weight;
    EXPECT_NEAR(point.value[1], 0.5 + 0.5 * point.weight, 1e-12) << point.weight;
    EXPECT_NEAR(point.value[2], 1.0 - 0.5 * point.weight, 1e-12) << point.weight;
  }
}

// The points are what the method gives at those weights, rounding and all:
// at the calculated weight the calculated result, bit for bit.
TEST(SweepWeight, PointsAreTheMethodsOwnEvaluation) {
  const DecisionProblem problem = Problem({{7, 9, 9}, {8, 7, 8}, {9, 6, 8}, {6, 7, 8}});
  const SenseVector senses = Senses("++-");
  const Vector weight = Numbered({0.5, 0.3, 0.2});
  for (Method method : {Method::Saw, Method::Topsis}) {
    const std::vector<double> changes =
        ChangesFound(StabilityTable(method, OutcomeKind::Ranking, problem, senses, weight));
    ASSERT_FALSE(changes.empty());
    const WeightSweep sweep = SweepWeight(method, problem, senses, weight, 1, changes);
    const WeightOutcome calculated = EvaluateOutcome(method, problem, senses, weight);
    bool met_current = false;
    for (const SweepPoint& point : sweep.points) {
      if (point.weight == 0.5) {
        met_current = true;
        EXPECT_EQ(point.value, calculated.score);
      }
    }
    EXPECT_TRUE(met_current);
    for (std::size_t k :
         {std::size_t{0}, std::size_t{137}, sweep.points.size() / 2, sweep.points.size() - 1}) {
      const SweepPoint& point = sweep.points[k];
      const WeightOutcome expected =
          EvaluateOutcome(method, problem, senses, RescaledWeights(weight, 3, 1, point.weight));
      EXPECT_EQ(point.value, expected.score) << point.weight;
    }
  }
}

// With w2 = 0 nothing separates the two alternatives and TOPSIS meets 0/0:
// that point has no values, its neighbours do.
TEST(SweepWeight, AFaultIsAPointWithoutValues) {
  const DecisionProblem problem = Problem({{1, 2}, {1, 3}});
  struct Case {
    int criterion;
    std::size_t faulted_index;  // 0: the first point, 1: the last
  };
  for (const Case& c : {Case{1, 1}, Case{2, 0}}) {
    const WeightSweep sweep =
        SweepWeight(Method::Topsis, problem, Senses("++"), Numbered({0.5, 0.5}), c.criterion, {});
    const std::size_t at = c.faulted_index == 0 ? 0 : sweep.points.size() - 1;
    const std::size_t next = c.faulted_index == 0 ? 1 : sweep.points.size() - 2;
    EXPECT_TRUE(sweep.points[at].faulted) << "C" << c.criterion;
    EXPECT_FALSE(sweep.points[next].faulted) << "C" << c.criterion;
    const long faults = std::count_if(sweep.points.begin(), sweep.points.end(),
                                      [](const SweepPoint& p) { return p.faulted; });
    EXPECT_EQ(faults, 1) << "C" << c.criterion;
  }
}

}  // namespace
}  // namespace quorvel
