/*
 * Scales each column by its Euclidean norm and then multiplies by the criterion's weight, keeping
 * the norms and both matrices for the caller.
 */
#include "methods/normalization.h"

#include "platform/numbers/checked.h"

namespace quorvel {

WeightedNormalization NormalizeAndWeight(const DecisionProblem& problem, const Vector& weight) {
  const int m = problem.m;
  const int n = problem.n;
  const Matrix& x = problem.x;
  WeightedNormalization result;

  for (int j = 1; j <= n; ++j) {
    double sum_of_squares = 0.0;
    for (int i = 1; i <= m; ++i) {
      const double square = Mul(x[i][j], x[i][j]);
      sum_of_squares = Add(square, sum_of_squares);
    }
    result.norm[j] = Sqrt(sum_of_squares);
  }

  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      // A column of 3 and 4 has norm 5 and becomes 0.6 and 0.8; weight 0.5 then gives 0.3 and 0.4.
      result.normalized[i][j] = Div(x[i][j], result.norm[j]);
    }
  }

  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      result.weighted[i][j] = Mul(result.normalized[i][j], weight[j]);
    }
  }
  return result;
}

}  // namespace quorvel
