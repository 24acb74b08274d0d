#include "methods/saw.h"

#include "methods/ranking.h"
#include "platform/numbers/checked.h"

namespace quorvel {

SawResult EvaluateSaw(const DecisionProblem& problem, const SenseVector& senses,
                      const Vector& weight) {
  const int m = problem.m;
  const int n = problem.n;
  const Matrix& x = problem.x;
  SawResult result;

  for (int j = 1; j <= n; ++j) {
    result.max[j] = x[1][j];
    result.min[j] = x[1][j];
    for (int i = 1; i <= m; ++i) {
      if (x[i][j] > result.max[j]) result.max[j] = x[i][j];
      if (x[i][j] < result.min[j]) result.min[j] = x[i][j];
    }
  }

  int cost_count = 0;
  for (int j = 1; j <= n; ++j) {
    const bool benefit = senses[j] == Sense::Benefit;
    if (!benefit) ++cost_count;
    result.column_best[j] = benefit ? result.max[j] : result.min[j];
    for (int i = 1; i <= m; ++i) {
      result.normalized[i][j] = benefit ? Div(x[i][j], result.max[j]) : Div(result.min[j], x[i][j]);
    }
  }

  // An all-cost problem is scored on another scale, 1 - x / max, on which a
  // column's largest value scores 0; a problem with any benefit criterion
  // keeps min / x for its cost columns.
  result.all_cost = cost_count == n;
  if (result.all_cost) {
    for (int j = 1; j <= n; ++j) {
      for (int i = 1; i <= m; ++i) {
        result.normalized[i][j] = Sub(1.0, Div(x[i][j], result.max[j]));
      }
    }
  }

  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      result.weighted[i][j] = Mul(result.normalized[i][j], weight[j]);
      result.score[i] = Add(result.weighted[i][j], result.score[i]);
    }
  }

  result.best = BestAlternative(result.score, m);
  result.ranking = RankingOrder(result.score, m);
  return result;
}

}  // namespace quorvel
