#pragma once

#include "methods/types.h"

namespace quorvel {

struct AdjustedWeights {
  Vector product{};           // L(j) * w(j)
  double weighted_sum = 0.0;  // P, the sum of L(j) * w(j) over j = 1..n
  Vector share{};             // L(j) * w(j) / P, before Round4
  Vector weight{};            // a(j) = Round4(L(j) * w(j) / P)
};

// Combines the user's weights L (used unrounded) with the entropy weights w
// and renormalises over the n criteria. When every product L(j) * w(j) is 0,
// P is 0 and the first quotient is 0/0: an invalid-operation FloatFault.
// Whether L sums to 1 is the caller's check, not this one's.
AdjustedWeights ComputeAdjustedWeights(int n, const Vector& user_weight,
                                       const Vector& entropy_weight);

}  // namespace quorvel
