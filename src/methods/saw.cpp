#include "methods/saw.h"

#include <cmath>

#include "methods/ranking.h"
#include "platform/numbers/checked.h"

namespace quorvel {

SawResult EvaluateSaw(const DecisionProblem& problem, const SenseVector& senses,
                      const Vector& weight) {
  const int m = problem.m;
  const int n = problem.n;
  const Matrix& x = problem.x;
  SawResult result;

  // Each column is scanned and scaled before the next: a column's scaling
  // needs only its own max and min, so the faults still come column by
  // column. The quotients are checked once per column; a column with a bad
  // one is divided again, checked, to raise the first.
  int cost_count = 0;
  for (int j = 1; j <= n; ++j) {
    double max = x[1][j];
    double min = x[1][j];
    for (int i = 1; i <= m; ++i) {
      max = x[i][j] > max ? x[i][j] : max;
      min = x[i][j] < min ? x[i][j] : min;
    }
    result.max[j] = max;
    result.min[j] = min;

    const bool benefit = senses[j] == Sense::Benefit;
    if (!benefit) ++cost_count;
    result.column_best[j] = benefit ? max : min;
    bool bad = false;
    if (benefit) {
      for (int i = 1; i <= m; ++i) {
        const double r = x[i][j] / max;
        result.normalized[i][j] = r;
        bad |= !std::isfinite(r);
      }
    } else {
      for (int i = 1; i <= m; ++i) {
        const double r = min / x[i][j];
        result.normalized[i][j] = r;
        bad |= !std::isfinite(r);
      }
    }
    if (bad) [[unlikely]] {
      for (int i = 1; i <= m; ++i) {
        result.normalized[i][j] = benefit ? Div(x[i][j], max) : Div(min, x[i][j]);
      }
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

  // A term or partial sum that is not finite leaves the score not finite,
  // so each row is checked once, and taken again, checked, only to raise
  // its first fault.
  for (int i = 1; i <= m; ++i) {
    double score = 0.0;
    for (int j = 1; j <= n; ++j) {
      const double term = result.normalized[i][j] * weight[j];
      result.weighted[i][j] = term;
      score = term + score;
    }
    if (!std::isfinite(score)) [[unlikely]] {
      score = 0.0;
      for (int j = 1; j <= n; ++j) {
        result.weighted[i][j] = Mul(result.normalized[i][j], weight[j]);
        score = Add(result.weighted[i][j], score);
      }
    }
    result.score[i] = score;
  }

  result.best = BestAlternative(result.score, m);
  result.ranking = RankingOrder(result.score, m);
  return result;
}

}  // namespace quorvel
