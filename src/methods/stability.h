#pragma once

// How far one criterion's weight can move before a method's outcome changes.
//
// Moving criterion j to a weight t keeps the total W of the n weights (summed
// in criterion order): every other weight w(k) becomes w(k) * ((W - t) /
// (W - w(j))), so the others keep their proportions. When the others hold
// nothing to rescale (W - w(j) is 0: a single criterion, or every other
// weight 0) each of them becomes (W - t) / (n - 1) instead. At t = w(j) the
// calculated weights are used unchanged, so that point reproduces the
// calculated result exactly.
//
// The weights tried are the grid t(k) = (w(j) * 10^4 + k) / 10^4 for
// k = ±1, ±2, ..., the first one at or beyond 0 (or W) replaced by 0 (or W)
// and ending the walk. Every point is judged by the method's own evaluation,
// so its rounding and its faults are those the screen would show.

#include <string>
#include <vector>

#include "methods/electre.h"
#include "methods/method.h"
#include "methods/types.h"

namespace quorvel {

// What must stay the same: the best alternative, the whole ranking (SAW,
// TOPSIS), or the set of outranking pairs (ELECTRE).
enum class OutcomeKind { Best, Ranking, Pairs };

// The outcomes a method's result stands on, in the order they are shown;
// none for Entropy, whose weights are its result rather than its input.
std::vector<OutcomeKind> OutcomesOf(Method method);

struct WeightOutcome {
  std::string fault;                   // the fault's message when the evaluation stopped on one
  Vector score{};                      // SAW scores; TOPSIS similarity ratios after Round4
  int best = 0;                        // SAW, TOPSIS
  Ranking ranking{};                   // SAW, TOPSIS
  std::vector<AlternativePair> pairs;  // ELECTRE
};

// The method's outcome at the given weights. A FloatFault or ELECTRE's zero
// gap becomes the outcome's fault text. Entropy takes no weights: asking for
// it throws std::invalid_argument, as do the searches below.
WeightOutcome EvaluateOutcome(Method method, const DecisionProblem& problem,
                              const SenseVector& senses, const Vector& weight);

// Equal as far as `kind` looks; two faults are equal when their texts are.
bool SameOutcome(OutcomeKind kind, const WeightOutcome& a, const WeightOutcome& b, int m);

// W: the weights 1..n added in criterion order.
double WeightTotal(const Vector& weight, int n);

// The weights with criterion j at t and the others rescaled as described above.
Vector RescaledWeights(const Vector& weight, int n, int j, double t);

// One direction of the walk from the current weight.
struct StabilityEnd {
  double kept = 0.0;      // the farthest weight reached with the calculated outcome
  bool changes = false;   // false: the outcome holds all the way to 0 (or W)
  double changed = 0.0;   // the first weight with another outcome
  WeightOutcome outcome;  // the outcome at `changed`
};

struct StabilityInterval {
  int criterion = 0;
  double current = 0.0;
  StabilityEnd lower;
  StabilityEnd upper;
};

// Tries every grid point in turn: the reference answer.
StabilityInterval ScanStability(Method method, OutcomeKind kind, const DecisionProblem& problem,
                                const SenseVector& senses, const Vector& weight, int criterion);

// The same answer as ScanStability, found faster. For ELECTRE and TOPSIS it
// models the quantities that decide the outcome as exact functions of t
// (stability_bounds.h) and passes whole stretches of the grid over which
// every comparison provably keeps its result; the stretches shrink to
// single evaluated points near a change. For SAW, and where a model does
// not apply, it bounds after each evaluation how fast those quantities can
// move and steps over the points that provably keep the outcome. Where no
// such bound holds (ties, near-ties, faults, the ends 0 and W) it evaluates
// every point.
StabilityInterval SearchStability(Method method, OutcomeKind kind, const DecisionProblem& problem,
                                  const SenseVector& senses, const Vector& weight, int criterion);

// SearchStability for criteria 1..n.
std::vector<StabilityInterval> StabilityTable(Method method, OutcomeKind kind,
                                              const DecisionProblem& problem,
                                              const SenseVector& senses, const Vector& weight);

}  // namespace quorvel
