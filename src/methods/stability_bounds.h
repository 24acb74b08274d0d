// The bounds the stability search (stability.cpp) steps over grid points
// with: from the result at one weight, how far the weight may move before
// the outcome can change. Each bound is proven for exact arithmetic and then
// widened by the safety factors in stability_bounds.cpp for the rounding of
// the method's own evaluation; where no bound can be proven it is 0, and
// the search evaluates every point.
#pragma once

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

// The distance in t within which the outcome at `result` holds; `t` is the
// weight of criterion walk.j there.
double SawRadius(const Walk& walk, const SawResult& result);
double TopsisRadius(const Walk& walk, const TopsisResult& result);
double ElectreRadius(const Walk& walk, const ElectreResult& result, double t);

}  // namespace quorvel::stability
