/*
 * Measures how far one criterion's weight can move down or up before a method's outcome changes.
 * The moved weight travels over a grid of trial values while the other weights are rescaled to
 * keep the total, and each direction stops at 0, at the total, or at the first point whose outcome
 * differs from the starting one. A plain scan evaluates every point; the search passes over points
 * by radii around evaluated weights or by models that vouch for whole stretches. Points that
 * neither vouches for go through the method's own evaluation, so a reported change is one that was
 * evaluated.
 */
#include "methods/stability.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "methods/fault_text.h"
#include "methods/stability_bounds.h"

namespace quorvel {
namespace {

using stability::MakeWalk;
using stability::Walk;

constexpr double kGridUnits = 10000.0;  // grid points per unit of weight
// At this total a walk has 1e4 * 10000 = 1e8 points, which still fits a 32-bit int.
constexpr double kLongestModelledTotal = 1e4;

struct Probe {
  WeightOutcome outcome;
  double radius = 0.0;  // grid points closer than this keep the outcome
};

// A null walk asks for no radius, which then stays 0 and makes a walk evaluate the very next
// point. The weight t is read only by the ELECTRE radius.
Probe Run(Method method, const DecisionProblem& problem, const SenseVector& senses,
          const Vector& weight, const Walk* walk, double t) {
  Probe probe;
  WeightOutcome& outcome = probe.outcome;
  const std::string fault = FaultText([&] {
    switch (method) {
      case Method::Entropy:
        // FaultText catches FloatFault alone, so this exception leaves Run and reaches the caller
        // instead of becoming an outcome.
        throw std::invalid_argument("Entropy takes no weights to try");
      case Method::Saw: {
        const SawResult result = EvaluateSaw(problem, senses, weight);
        outcome.score = result.score;
        outcome.best = result.best;
        outcome.ranking = result.ranking;
        if (walk != nullptr) probe.radius = stability::SawRadius(*walk, result);
        break;
      }
      case Method::Topsis: {
        const TopsisResult result = EvaluateTopsis(problem, senses, weight);
        outcome.score = result.ratio;
        outcome.best = result.best;
        outcome.ranking = result.ranking;
        if (walk != nullptr) probe.radius = stability::TopsisRadius(*walk, result);
        break;
      }
      case Method::Electre: {
        const ElectreResult result = EvaluateElectre(problem, senses, weight);
        if (result.outcome() == DiscordanceOutcome::ZeroGap) {
          // A zero gap is returned by EvaluateElectre, not thrown, so it is turned into fault text
          // here. Otherwise its empty pair list would compare equal to a run in which no
          // alternative outranks another.
          outcome.fault = kZeroGapText;
        } else {
          outcome.pairs = result.pairs;
        }
        if (walk != nullptr) probe.radius = stability::ElectreRadius(*walk, result, t);
        break;
      }
    }
  });
  if (!fault.empty()) {
    // Starting from a fresh probe drops anything written before the fault, and its radius of 0
    // lets no neighbouring point be passed over on the strength of a faulted run.
    probe = Probe{};
    probe.outcome.fault = fault;
  }
  return probe;
}

// Walks point by point from the current weight, direction being -1 or +1. Points closer to the
// last evaluated one than its radius are accepted unevaluated; without step_over every radius is 0
// and each point is evaluated.
StabilityEnd WalkOneWay(const Walk& walk, const Probe& start, int direction, bool step_over) {
  const double current = walk.weight[walk.j];
  StabilityEnd end;
  end.kept = current;
  // A weight already at its end has nowhere to go. The negated comparisons also turn back a
  // not-a-number, on which the loop would never find its last point.
  if (direction < 0 ? !(current > 0.0) : !(current < walk.total)) return end;

  double anchor = current;
  double reach = step_over ? start.radius : 0.0;
  int backoff = 0;
  int bounds_to_skip = 0;
  for (int k = direction;; k += direction) {
    // Each point is computed from the origin, not from the previous point, so rounding does not
    // build up. A weight of 0.35 has origin 3500, and k = -1 gives 0.3499.
    double t = (walk.origin + k) / kGridUnits;
    const bool last = direction < 0 ? t <= 0.0 : t >= walk.total;
    // The grid starts at the current weight and need not hit the end exactly, so the last point is
    // moved onto it: from 0.35005 downwards, k = -3500 gives 0.00005 and k = -3501 would give
    // -0.00005, which becomes 0.
    if (last) t = direction < 0 ? 0.0 : walk.total;
    if (std::fabs(t - anchor) < reach) {
      end.kept = t;
      if (last) break;
      continue;
    }
    // A bound costs about as much as an evaluation; where the outcome sits
    // near a change, bounds step over nothing, so fewer are tried there.
    const bool bound = step_over && bounds_to_skip == 0;
    if (bounds_to_skip > 0) --bounds_to_skip;
    Probe probe =
        Run(walk.method, walk.problem, walk.senses,
            RescaledWeights(walk.weight, walk.problem.n, walk.j, t), bound ? &walk : nullptr, t);
    if (bound) {
      // Below two grid steps a radius passes over one point at most. Successive useless bounds
      // leave 1, 2, 4, 8 and then 16 evaluations without one; a useful bound resets this to none.
      const bool useless = probe.radius * kGridUnits < 2.0;
      backoff = useless ? std::min(std::max(1, 2 * backoff), 16) : 0;
      bounds_to_skip = backoff;
    }
    if (!SameOutcome(walk.kind, probe.outcome, start.outcome, walk.problem.m)) {
      end.changes = true;
      end.changed = t;
      end.outcome = std::move(probe.outcome);
      break;
    }
    end.kept = t;
    // The radius holds around the evaluated weight, so the anchor moves only here and not when a
    // point is passed over.
    anchor = t;
    reach = probe.radius;
    if (last) break;
  }
  return end;
}

// The walk's points are numbered 1, 2, ... from the current weight; the last
// one is the end (0 or W) the walk stops at.
int LastStep(const Walk& walk, int direction) {
  const auto reaches_end = [&](int step) {
    const double t = (walk.origin + direction * step) / kGridUnits;
    return direction < 0 ? t <= 0.0 : t >= walk.total;
  };
  const double room = direction < 0 ? walk.origin : walk.total * kGridUnits - walk.origin;
  // The ceiling can be one step off because the division in reaches_end rounds differently, so the
  // loops below settle on the first step that satisfies the same test. The result is at least 1.
  int step = std::max(1, static_cast<int>(std::ceil(room)));
  while (step > 1 && reaches_end(step - 1)) --step;
  while (!reaches_end(step)) ++step;
  return step;
}

// What a model says of a stretch of the walk.
enum class Stretch {
  Unknown,  // nothing: look closer
  Kept,     // the calculated outcome throughout
  Uniform,  // one outcome throughout, which the first point tells
};

// The walk over stretches of points a model vouches for: a stretch with one
// outcome throughout is passed whole once it is known to be the calculated
// one; a stretch the model cannot vouch for is halved down to single points,
// each judged by the method's own evaluation. Stretches grow again after
// each success.
template <typename Judge>
StabilityEnd WalkByStretches(const Walk& walk, const Probe& start, int direction, Judge judge) {
  const double current = walk.weight[walk.j];
  StabilityEnd end;
  end.kept = current;
  if (direction < 0 ? !(current > 0.0) : !(current < walk.total)) return end;

  const int last = LastStep(walk, direction);
  const auto at = [&](int step) {
    // The last step is placed exactly on 0 or the total, whatever the grid formula gives.
    if (step == last) return direction < 0 ? 0.0 : walk.total;
    return (walk.origin + direction * step) / kGridUnits;
  };
  // False when the point at `step` has another outcome, which ends the walk.
  const auto keeps = [&](int step) {
    const double t = at(step);
    Probe probe = Run(walk.method, walk.problem, walk.senses,
                      RescaledWeights(walk.weight, walk.problem.n, walk.j, t), nullptr, t);
    if (SameOutcome(walk.kind, probe.outcome, start.outcome, walk.problem.m)) return true;
    end.changes = true;
    end.changed = t;
    end.outcome = std::move(probe.outcome);
    return false;
  };

  constexpr int kFirstStretch = 64;
  int stretch = kFirstStretch;
  int step = 1;
  while (step < last) {
    // Stretches stop short of the last point, which is evaluated separately after the loop.
    const int far = std::min(step + stretch - 1, last - 1);
    if (far > step) {
      const double near_t = at(step);
      const double far_t = at(far);
      // A downward walk has its far point at the lower weight, so the two are ordered before the
      // model sees them.
      const Stretch said = judge(std::min(near_t, far_t), std::max(near_t, far_t));
      if (said == Stretch::Unknown) {
        // Repeated halving takes 64 down to 1, where far equals step and the point is evaluated
        // directly.
        stretch /= 2;
        continue;
      }
      // The model promises one outcome but not that it is the starting one, so a single evaluation
      // at the first point decides for the whole stretch. If it differs, kept still holds the end
      // of the previous stretch.
      if (said == Stretch::Uniform && !keeps(step)) return end;
      end.kept = far_t;
      step = far + 1;
      stretch *= 2;
      continue;
    }
    if (!keeps(step)) return end;
    end.kept = at(step);
    ++step;
    // A single point gives no stretch to double, so growth restarts at 2, then 4, 8 and so on
    // while the model agrees.
    stretch = 2;
  }
  if (keeps(last)) end.kept = at(last);
  return end;
}

// ELECTRE and TOPSIS walk by stretches when their model can be made; SAW, a plain scan and a
// declined model fall through to WalkOneWay.
StabilityInterval Stability(Method method, OutcomeKind kind, const DecisionProblem& problem,
                            const SenseVector& senses, const Vector& weight, int criterion,
                            bool step_over) {
  const Walk walk = MakeWalk(method, kind, problem, senses, weight, criterion);
  StabilityInterval interval;
  interval.criterion = criterion;
  interval.current = weight[criterion];
  // The models count a walk's points in an int.
  const bool modelled = step_over && walk.total < kLongestModelledTotal;
  if (modelled && method == Method::Electre) {
    if (const auto spans = stability::ElectreSpans::Make(walk)) {
      const Probe start = Run(method, problem, senses, weight, nullptr, weight[criterion]);
      const auto judge = [&](double lo, double hi) {
        WeightOutcome throughout;
        if (!spans->Constant(lo, hi, throughout)) return Stretch::Unknown;
        // A stretch whose modelled outcome differs is reported as Uniform, so that the method's
        // own evaluation at its first point confirms the change and supplies the recorded outcome.
        return SameOutcome(kind, throughout, start.outcome, problem.m) ? Stretch::Kept
                                                                       : Stretch::Uniform;
      };
      interval.lower = WalkByStretches(walk, start, -1, judge);
      interval.upper = WalkByStretches(walk, start, +1, judge);
      return interval;
    }
  }
  if (modelled && method == Method::Topsis) {
    if (const auto spans = stability::TopsisSpans::Make(walk)) {
      const Probe start = Run(method, problem, senses, weight, nullptr, weight[criterion]);
      const auto judge = [&](double lo, double hi) {
        return spans->Constant(lo, hi, kind) ? Stretch::Uniform : Stretch::Unknown;
      };
      interval.lower = WalkByStretches(walk, start, -1, judge);
      interval.upper = WalkByStretches(walk, start, +1, judge);
      return interval;
    }
  }
  const Probe start =
      Run(method, problem, senses, weight, step_over ? &walk : nullptr, weight[criterion]);
  interval.lower = WalkOneWay(walk, start, -1, step_over);
  interval.upper = WalkOneWay(walk, start, +1, step_over);
  return interval;
}

}  // namespace

Walk stability::MakeWalk(Method method, OutcomeKind kind, const DecisionProblem& problem,
                         const SenseVector& senses, const Vector& weight, int j) {
  Walk walk{method, kind, problem, senses, weight};
  const int n = problem.n;
  walk.j = j;
  walk.total = WeightTotal(weight, n);
  walk.origin = weight[j] * kGridUnits;
  const double others = walk.total - weight[j];
  for (int k = 1; k <= n; ++k) {
    if (k == j) {
      walk.slope[k] = 1.0;
    } else {
      // Change of each other weight per unit of t, matching RescaledWeights. For weights 0.2, 0.3,
      // 0.5 and j = 1 the slopes are 1, -0.375 and -0.625; they add to 0, so the total holds.
      walk.slope[k] = others > 0.0 ? -weight[k] / others : -1.0 / (n - 1);
    }
  }
  return walk;
}

std::vector<OutcomeKind> OutcomesOf(Method method) {
  switch (method) {
    case Method::Entropy:
      return {};
    case Method::Saw:
    case Method::Topsis:
      return {OutcomeKind::Best, OutcomeKind::Ranking};
    case Method::Electre:
      return {OutcomeKind::Pairs};
  }
  return {};
}

WeightOutcome EvaluateOutcome(Method method, const DecisionProblem& problem,
                              const SenseVector& senses, const Vector& weight) {
  return Run(method, problem, senses, weight, nullptr, 0.0).outcome;
}

// Two faulted outcomes are the same when their texts match, whatever else they hold. Scores are
// never compared, so they may drift while the outcome is kept.
bool SameOutcome(OutcomeKind kind, const WeightOutcome& a, const WeightOutcome& b, int m) {
  if (a.fault != b.fault) return false;
  if (!a.fault.empty()) return true;
  switch (kind) {
    case OutcomeKind::Best:
      return a.best == b.best;
    case OutcomeKind::Ranking:
      // Places run from 1 to m; slot 0 and those past m are left out.
      return std::equal(a.ranking.begin() + 1, a.ranking.begin() + 1 + m, b.ranking.begin() + 1);
    case OutcomeKind::Pairs:
      // EvaluateElectre lists pairs in row order, so equal lists mean equal sets of pairs.
      return a.pairs == b.pairs;
  }
  return false;
}

double WeightTotal(const Vector& weight, int n) {
  double total = 0.0;
  for (int j = 1; j <= n; ++j) total += weight[j];
  return total;
}

Vector RescaledWeights(const Vector& weight, int n, int j, double t) {
  if (t == weight[j]) return weight;
  const double total = WeightTotal(weight, n);
  const double others = total - weight[j];
  Vector rescaled = weight;
  rescaled[j] = t;
  for (int k = 1; k <= n; ++k) {
    if (k == j) continue;
    // The others keep their proportions: moving 0.2 to 0.6 in 0.2, 0.3, 0.5 scales them by 0.4 /
    // 0.8 to 0.15 and 0.25. When they are all 0 there are no proportions to keep, and the
    // remainder is split evenly: 1, 0, 0 with t = 0.4 gives 0.3 each. With one criterion the loop
    // skips it, so n - 1 = 0 never divides.
    rescaled[k] = others > 0.0 ? weight[k] * ((total - t) / others) : (total - t) / (n - 1);
  }
  return rescaled;
}

StabilityInterval ScanStability(Method method, OutcomeKind kind, const DecisionProblem& problem,
                                const SenseVector& senses, const Vector& weight, int criterion) {
  return Stability(method, kind, problem, senses, weight, criterion, false);
}

StabilityInterval SearchStability(Method method, OutcomeKind kind, const DecisionProblem& problem,
                                  const SenseVector& senses, const Vector& weight, int criterion) {
  return Stability(method, kind, problem, senses, weight, criterion, true);
}

// Criterion j lands at index j - 1, unlike the vectors here, which count from 1.
std::vector<StabilityInterval> StabilityTable(Method method, OutcomeKind kind,
                                              const DecisionProblem& problem,
                                              const SenseVector& senses, const Vector& weight) {
  std::vector<StabilityInterval> table;
  for (int j = 1; j <= problem.n; ++j) {
    table.push_back(SearchStability(method, kind, problem, senses, weight, j));
  }
  return table;
}

}  // namespace quorvel
