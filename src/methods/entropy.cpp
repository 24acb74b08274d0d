#include "methods/entropy.h"

#include <cmath>

#include "platform/numbers/checked.h"
#include "platform/numbers/rounding.h"

namespace quorvel {

double EntropyConstant(int m) {
  // The reciprocal is stored as a double before it is rounded.
  const double reciprocal = Div(1.0, Ln(static_cast<double>(m)));
  return Round4(reciprocal);
}

namespace {

void FormProportionsChecked(const Matrix& x, int m, int n, const Vector& column_sum,
                            Matrix& proportion) {
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) proportion[i][j] = Div(x[i][j], column_sum[j]);
  }
}

}  // namespace

EntropyResult ComputeEntropyWeights(const DecisionProblem& problem, double k) {
  const int m = problem.m;
  const int n = problem.n;
  const Matrix& x = problem.x;
  EntropyResult result;

  // Once an infinity or a not-a-number enters a sum it stays to the end, so
  // each sum below is checked once; a bad one is taken again, every
  // operation checked, to raise its first fault where the loops meet it.
  for (int j = 1; j <= n; ++j) {
    double sum = 0.0;
    for (int i = 1; i <= m; ++i) sum = sum + x[i][j];
    if (!std::isfinite(sum)) [[unlikely]] {
      sum = 0.0;
      for (int i = 1; i <= m; ++i) sum = Add(sum, x[i][j]);
    }
    result.column_sum[j] = sum;
  }

  // Every proportion is formed before any logarithm is taken; this row-major
  // order is what reports an all-zero column ahead of a single zero entry.
  // The logarithms are taken in the same pass, but their faults only count
  // once every proportion is known to be good: a bad quotient is noted, and
  // the proportions are formed again, checked, to raise the first. Each
  // column's sum still adds its terms from the first row down.
  Vector entropy{};
  bool bad_proportion = false;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      const double p = x[i][j] / result.column_sum[j];
      result.proportion[i][j] = p;
      bad_proportion |= !std::isfinite(p);
      entropy[j] = std::log(p) * p + entropy[j];
    }
  }
  if (bad_proportion) [[unlikely]]
    FormProportionsChecked(x, m, n, result.column_sum, result.proportion);

  // Logarithms are judged column by column.
  for (int j = 1; j <= n; ++j) {
    if (!std::isfinite(entropy[j])) [[unlikely]] {
      entropy[j] = 0.0;
      for (int i = 1; i <= m; ++i) {
        const double p = result.proportion[i][j];
        entropy[j] = Add(Mul(Ln(p), p), entropy[j]);
      }
    }
    result.entropy[j] = entropy[j];
  }

  const double minus_k = -k;
  for (int j = 1; j <= n; ++j) {
    result.entropy[j] = Mul(minus_k, result.entropy[j]);
    result.diversification[j] = Abs(Sub(1.0, result.entropy[j]));
    result.total = Add(result.total, result.diversification[j]);
  }

  if (result.total == 0.0) {
    result.outcome = EntropyOutcome::ZeroTotal;
    return result;
  }

  for (int j = 1; j <= n; ++j) {
    result.share[j] = Div(result.diversification[j], result.total);
    result.weight[j] = Round4(result.share[j]);
  }
  result.outcome = EntropyOutcome::WeightsComputed;
  return result;
}

}  // namespace quorvel
