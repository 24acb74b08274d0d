// The bounds the stability search (stability.cpp) steps over grid points
// with: from the result at one weight, how far the weight may move before
// the outcome can change. Each bound is proven for exact arithmetic and then
// widened by the safety factors in stability_bounds.cpp for the rounding of
// the method's own evaluation; where no bound can be proven it is 0, and
// the search evaluates every point.
#pragma once

#include <optional>
#include <vector>

#include "methods/electre.h"
#include "methods/saw.h"
#include "methods/stability.h"
#include "methods/topsis.h"

namespace quorvel::stability {

// Everything about one criterion's walk that does not depend on the point.
struct Walk {
  Method method;
  OutcomeKind kind;
  const DecisionProblem& problem;
  const SenseVector& senses;
  const Vector& weight;
  int j = 0;
  double total = 0.0;
  double origin = 0.0;  // w(j) in grid units
  Vector slope{};       // d w(k) / d t along the walk
  // ELECTRE's concordance sets can only change where a weight reaches 0 as
  // long as no two distinct normalised values of a column are close enough
  // for their products with a weight to round together.
  mutable bool products_checked = false;
  mutable bool products_separate = false;
};

// The walk of criterion j's weight from the weights given, with the rate at
// which RescaledWeights moves each weight.
Walk MakeWalk(Method method, OutcomeKind kind, const DecisionProblem& problem,
              const SenseVector& senses, const Vector& weight, int j);

// The distance in t within which the outcome at `result` holds; `t` is the
// weight of criterion walk.j there.
double SawRadius(const Walk& walk, const SawResult& result);
double TopsisRadius(const Walk& walk, const TopsisResult& result);
double ElectreRadius(const Walk& walk, const ElectreResult& result, double t);

// ELECTRE along one criterion's walk, as exact functions of t, for the
// weights strictly between 0 and W. There every weight that is not 0 at the
// start stays above 0, so the concordance sets are those of the normalised
// values; c(k,l) and the mean of c are linear in t. Each largest gap of a
// pair is the larger of a (W - t) (the other criteria, all scaled by W - t)
// and b t (criterion j): B = max(a (W - t), b t) over all criteria and
// A = max(a' (W - t), b' t) over the discordant ones, a' <= a. When j is
// discordant (b' = b), d = A / B runs from a' / a up to 1, constant, then
// rising, then 1; when it is not (b' = 0), from a' / a down, constant, then
// falling. Either way d is monotone in t, so over a stretch its ends bound
// it, and the mean of d lies between the means of those bounds.
class ElectreSpans {
 public:
  // Empty when the model does not describe the method's arithmetic: a
  // normalisation fault, a negative or non-finite weight, or distinct
  // normalised values close enough to round together once weighted.
  static std::optional<ElectreSpans> Make(const Walk& walk);

  // True when every weight in [lo, hi] (0 < lo <= hi < W) provably gives
  // the same outcome, even after the method's rounding; `outcome` then
  // holds it (its pairs, or the zero gap). False says nothing: the stretch
  // must be looked at more closely.
  bool Constant(double lo, double hi, WeightOutcome& outcome) const;

 private:
  struct Pair {
    double c_at_j = 0.0;                            // 1 when criterion j is concordant, else 0
    double c_others = 0.0;                          // the concordant share of W - t
    double a_discordant = 0.0, b_discordant = 0.0;  // A = max(a (W - t), b t)
    double a_all = 0.0, b_all = 0.0;                // B likewise over all criteria
  };
  int m_ = 0;
  int n_ = 0;
  int j_ = 0;
  double total_ = 0.0;
  Vector share_{};     // w(k) = share(k) (W - t) for k != j
  Vector smallest_{};  // the smallest nonzero |r(i,k)| of each column
  double c_at_j_mean_ = 0.0;
  double c_others_mean_ = 0.0;
  std::array<std::array<Pair, kMaxAlternatives + 1>, kMaxAlternatives + 1> pairs_{};
};

// TOPSIS along one criterion's walk, likewise for the weights strictly
// between 0 and W. Each ideal is the weighted column's best (or worst)
// normalised value, so S+(i)^2 = P (W - t)^2 + Q t^2, S-(i)^2 likewise
// with P', Q'. With u = t / (W - t), which grows with t, (S+ / S-)^2 =
// (P + Q u^2) / (P' + Q' u^2) is monotone, and so is C(i) = 1 / (1 +
// S+ / S-): over a stretch its ends bound it. Best and ranking are taken on
// the ratios after Round4, so they hold wherever every comparison of two
// rounded ratios keeps its outcome.
class TopsisSpans {
 public:
  // Empty for a normalisation fault, a negative or non-finite weight, or a
  // total too small or too large for the squares to stay normal numbers.
  static std::optional<TopsisSpans> Make(const Walk& walk);

  // True when every weight in [lo, hi] (0 < lo <= hi < W) provably gives
  // the same outcome of `kind`; which one, the method tells at any point.
  bool Constant(double lo, double hi, OutcomeKind kind) const;

 private:
  struct Distances {
    double p_ideal = 0.0, q_ideal = 0.0;        // S+^2 = p (W - t)^2 + q t^2
    double p_negative = 0.0, q_negative = 0.0;  // S-^2 likewise
  };
  int m_ = 0;
  double total_ = 0.0;
  std::array<Distances, kMaxAlternatives + 1> distances_{};
  // Alternatives alike on every criterion that moves go through the same
  // operations on the same values: their ratios tie at every weight.
  IntMatrix alike_{};
};

}  // namespace quorvel::stability
