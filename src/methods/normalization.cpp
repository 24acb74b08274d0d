#include "methods/normalization.h"

#include "platform/numbers/checked.h"

namespace quorvel {

void NormalizeAndWeightInto(const DecisionProblem& problem, const Vector& weight, Vector& norm,
                            Matrix& normalized, Matrix& weighted) {
  const int m = problem.m;
  const int n = problem.n;
  const Matrix& x = problem.x;

  for (int j = 1; j <= n; ++j) {
    double sum_of_squares = 0.0;
    for (int i = 1; i <= m; ++i) {
      const double square = Mul(x[i][j], x[i][j]);
      sum_of_squares = Add(square, sum_of_squares);
    }
    norm[j] = Sqrt(sum_of_squares);
  }

  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      normalized[i][j] = Div(x[i][j], norm[j]);
    }
  }

  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      weighted[i][j] = Mul(normalized[i][j], weight[j]);
    }
  }
}

WeightedNormalization NormalizeAndWeight(const DecisionProblem& problem, const Vector& weight) {
  WeightedNormalization result;
  NormalizeAndWeightInto(problem, weight, result.norm, result.normalized, result.weighted);
  return result;
}

}  // namespace quorvel
