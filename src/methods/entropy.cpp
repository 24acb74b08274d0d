#include "methods/entropy.h"

#include "platform/numbers/checked.h"
#include "platform/numbers/rounding.h"

namespace quorvel {

double EntropyConstant(int m) {
  // The reciprocal is stored as a double before it is rounded.
  const double reciprocal = Div(1.0, Ln(static_cast<double>(m)));
  return Round4(reciprocal);
}

EntropyResult ComputeEntropyWeights(const DecisionProblem& problem, double k) {
  const int m = problem.m;
  const int n = problem.n;
  const Matrix& x = problem.x;
  EntropyResult result;

  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= m; ++i) {
      result.column_sum[j] = Add(result.column_sum[j], x[i][j]);
    }
  }

  // Every proportion is formed before any logarithm is taken; this row-major
  // pass is what reports an all-zero column ahead of a single zero entry.
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      result.proportion[i][j] = Div(x[i][j], result.column_sum[j]);
    }
  }

  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= m; ++i) {
      const double p = result.proportion[i][j];
      const double term = Mul(Ln(p), p);
      result.entropy[j] = Add(term, result.entropy[j]);
    }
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
