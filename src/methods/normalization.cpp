#include "methods/normalization.h"

#include <cmath>

#include "platform/numbers/checked.h"

namespace quorvel {

namespace {

// The stages one after another, each operation checked where it happens.
void NormalizeChecked(const Matrix& x, int m, int n, const Vector& norm, Matrix& normalized) {
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) normalized[i][j] = Div(x[i][j], norm[j]);
  }
}

void WeightChecked(const Matrix& normalized, int m, int n, const Vector& weight, Matrix& weighted) {
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) weighted[i][j] = Mul(normalized[i][j], weight[j]);
  }
}

}  // namespace

void NormalizeAndWeightInto(const DecisionProblem& problem, const Vector& weight, Vector& norm,
                            Matrix& normalized, Matrix& weighted) {
  const int m = problem.m;
  const int n = problem.n;
  const Matrix& x = problem.x;

  // Squares are never negative, so once a square or a partial sum is an
  // infinity or not a number, so is the column's sum: one check per column
  // finds any fault, and the column is then summed again, checked, to raise
  // the first.
  for (int j = 1; j <= n; ++j) {
    double sum_of_squares = 0.0;
    for (int i = 1; i <= m; ++i) sum_of_squares = x[i][j] * x[i][j] + sum_of_squares;
    if (!std::isfinite(sum_of_squares)) [[unlikely]] {
      sum_of_squares = 0.0;
      for (int i = 1; i <= m; ++i) sum_of_squares = Add(Mul(x[i][j], x[i][j]), sum_of_squares);
    }
    norm[j] = Sqrt(sum_of_squares);
  }

  // Both stages in one pass, the faults noted rather than raised: if any
  // quotient is bad, the division stage runs again, checked, to raise the
  // first in row order; only then can a product's fault be the first.
  bool bad_quotient = false;
  bool bad_product = false;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      const double r = x[i][j] / norm[j];
      const double v = r * weight[j];
      normalized[i][j] = r;
      weighted[i][j] = v;
      bad_quotient |= !std::isfinite(r);
      bad_product |= !std::isfinite(v);
    }
  }
  if (bad_quotient) [[unlikely]]
    NormalizeChecked(x, m, n, norm, normalized);
  if (bad_product) [[unlikely]]
    WeightChecked(normalized, m, n, weight, weighted);
}

WeightedNormalization NormalizeAndWeight(const DecisionProblem& problem, const Vector& weight) {
  WeightedNormalization result;
  NormalizeAndWeightInto(problem, weight, result.norm, result.normalized, result.weighted);
  return result;
}

}  // namespace quorvel
