#pragma once

#include "methods/types.h"

namespace quorvel {

// Vector normalisation shared by TOPSIS and ELECTRE.
struct WeightedNormalization {
  Vector norm{};        // N(j): square root of the sum of squares of column j
  Matrix normalized{};  // r(i,j) = x(i,j) / N(j)
  Matrix weighted{};    // v(i,j) = r(i,j) * w(j)
};

// Each stage covers the whole matrix before the next starts, so a square
// that overflows is reported before any division. A column norm of 0 gives
// 0/0 (invalid) at a zero entry and x/0 (division by zero) at an entry whose
// square underflowed; cells are divided row by row.
WeightedNormalization NormalizeAndWeight(const DecisionProblem& problem, const Vector& weight);

// The same, written straight into the fields of a method's result, which
// keeps its own copy of each stage; every entry outside 1..m, 1..n is left
// as it was.
void NormalizeAndWeightInto(const DecisionProblem& problem, const Vector& weight, Vector& norm,
                            Matrix& normalized, Matrix& weighted);

}  // namespace quorvel
