// The problem the method benchmarks share, so that their figures compare.
#pragma once

#include "methods/types.h"

namespace quorvel::bench {

// Entries are positive and every row differs, so no method stops early on a
// fault or a zero gap and each runs to its end.
inline DecisionProblem MakeProblem(int m, int n) {
  DecisionProblem problem;
  problem.m = m;
  problem.n = n;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) problem.x[i][j] = 1.0 + ((i * 7 + j * 3) % 11) + 0.5 * i;
  }
  return problem;
}

inline SenseVector MixedSenses() {
  SenseVector senses{};
  for (int j = 1; j <= kMaxCriteria; ++j) senses[j] = j % 3 == 0 ? Sense::Cost : Sense::Benefit;
  return senses;
}

inline Vector EqualWeights(int n) {
  Vector weights{};
  for (int j = 1; j <= n; ++j) weights[j] = 1.0 / n;
  return weights;
}

}  // namespace quorvel::bench
