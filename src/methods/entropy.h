#pragma once

#include "methods/types.h"

namespace quorvel {

// Round4(1 / ln m). Rounding makes k * ln m miss 1 slightly (1.0000034 for
// m = 2), so even a perfectly uniform column keeps a tiny diversification.
double EntropyConstant(int m);

enum class EntropyOutcome {
  WeightsComputed,
  ZeroTotal,  // every diversification is exactly 0; the weights stay 0
};

struct EntropyResult {
  Vector column_sum{};       // S(j)
  Matrix proportion{};       // p(i,j)
  Vector entropy{};          // E(j), normalised by -k
  Vector diversification{};  // d(j) = |1 - E(j)|
  double total = 0.0;        // D, the sum of d(1..n)
  Vector share{};            // d(j) / D, the weight before Round4
  Vector weight{};           // w(j), each rounded to four decimals, not renormalised
  EntropyOutcome outcome = EntropyOutcome::WeightsComputed;
};

// Entropy weights of the criteria of x; k is the constant for x's m.
// Arithmetic faults surface as FloatFault in the order the loops meet them:
// an all-zero column (0/0) is found while the proportions are formed row by
// row, before any zero proportion reaches its logarithm column by column.
EntropyResult ComputeEntropyWeights(const DecisionProblem& problem, double k);

}  // namespace quorvel
