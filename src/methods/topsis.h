#pragma once

#include "methods/types.h"

namespace quorvel {

struct TopsisResult {
  Vector norm{};                        // N(j)
  Matrix normalized{};                  // r(i,j)
  Matrix weighted{};                    // v(i,j)
  Vector positive_ideal{};              // A+(j)
  Vector negative_ideal{};              // A-(j)
  Vector distance_to_ideal{};           // S+(i)
  Vector distance_to_negative_ideal{};  // S-(i)
  Vector unrounded_ratio{};             // C(i) = S-(i) / (S-(i) + S+(i)) before Round4
  Vector ratio{};                       // C(i), the similarity ratio after Round4
  int best = 0;                         // chosen on the rounded ratios
  Ranking ranking{};                    // ordered on the rounded ratios
};

// The best value of every column of v: the largest for "+", the smallest for "-".
Vector ComputePositiveIdeal(const Matrix& weighted, const SenseVector& senses, int m, int n);

// The worst value of every column of v: the smallest for "+", the largest for "-".
Vector ComputeNegativeIdeal(const Matrix& weighted, const SenseVector& senses, int m, int n);

// Ranks by relative closeness to the ideal. Faults are FloatFaults: a square
// that overflows, a column norm of 0 (see NormalizeAndWeight), and an
// alternative at distance 0 from both ideals (every alternative alike on
// every weighted criterion), whose ratio is 0/0.
TopsisResult EvaluateTopsis(const DecisionProblem& problem, const SenseVector& senses,
                            const Vector& weight);

}  // namespace quorvel
