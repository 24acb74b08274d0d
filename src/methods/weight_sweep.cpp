/*
 * Scores the alternatives at a series of weights for one criterion, with the other weights
 * rescaled to keep the total. The series is an even grid from 0 to the total, made denser around
 * the weights where an outcome was found to change.
 */
#include "methods/weight_sweep.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorvel {
namespace {

constexpr double kCoarse = 1000.0;  // points per unit of weight everywhere
constexpr double kFine = 10000.0;   // the stability search's grid
constexpr int kFineReach = 20;      // fine points either side of a change: 0.002

}  // namespace

std::vector<double> SweepWeights(double total, const std::vector<double>& changes) {
  std::vector<double> weights;
  if (!(total > 0.0)) return {0.0};
  // The 1e-9 catches a total just under a step: 0.7 + 0.2 + 0.1 is 0.9999999999999999 in doubles
  // and would otherwise lose step 1000.
  const auto coarse_steps = static_cast<long>(std::floor(total * kCoarse + 1e-9));
  // 41 is the 2 * 20 + 1 fine points of one change.
  weights.reserve(static_cast<std::size_t>(coarse_steps) + 2 + changes.size() * 41);
  for (long k = 0; k <= coarse_steps; ++k) weights.push_back(static_cast<double>(k) / kCoarse);
  weights.push_back(total);
  for (double change : changes) {
    // Written as the search writes its grid, so the change itself is among them.
    const double origin = change * kFine;
    for (int k = -kFineReach; k <= kFineReach; ++k) {
      const double t = k == 0 ? change : (origin + k) / kFine;
      // Near an end the window is cut: around 0.001 only k from -10 up remains.
      if (t >= 0.0 && t <= total) weights.push_back(t);
    }
  }
  std::sort(weights.begin(), weights.end());
  // A coarse point and a fine one may differ by a rounding only.
  std::vector<double> kept;
  kept.reserve(weights.size());
  for (double t : weights) {
    if (kept.empty() || t - kept.back() > 1e-9) kept.push_back(t);
  }
  // If the total lay within 1e-9 of the last point kept, it was dropped above; moving that point
  // makes the sweep end exactly at the total.
  if (kept.back() != total) kept.back() = total;
  return kept;
}

std::vector<double> ChangesFound(const std::vector<StabilityInterval>& intervals) {
  std::vector<double> changes;
  for (const StabilityInterval& interval : intervals) {
    for (const StabilityEnd* end : {&interval.lower, &interval.upper}) {
      // `changed` holds a weight that was found only when `changes` is set. Order and repeats do
      // not matter, as SweepWeights sorts and merges.
      if (end->changes) changes.push_back(end->changed);
    }
  }
  return changes;
}

WeightSweep SweepWeight(Method method, const DecisionProblem& problem, const SenseVector& senses,
                        const Vector& weight, int criterion, const std::vector<double>& changes) {
  if (method != Method::Saw && method != Method::Topsis) {
    throw std::invalid_argument("only SAW and TOPSIS give a score per alternative");
  }
  WeightSweep sweep;
  sweep.criterion = criterion;
  sweep.current = weight[criterion];
  sweep.total = WeightTotal(weight, problem.n);
  const std::vector<double> weights = SweepWeights(sweep.total, changes);
  sweep.points.reserve(weights.size());
  for (double t : weights) {
    const WeightOutcome outcome =
        EvaluateOutcome(method, problem, senses, RescaledWeights(weight, problem.n, criterion, t));
    SweepPoint point;
    point.weight = t;
    point.faulted = !outcome.fault.empty();
    // A faulted point stays in the sweep, marked and without scores, so the series of weights has
    // no hole.
    if (!point.faulted) point.value = outcome.score;
    sweep.points.push_back(point);
  }
  return sweep;
}

}  // namespace quorvel
