#include "methods/topsis.h"

#include <cmath>

#include "methods/normalization.h"
#include "methods/ranking.h"
#include "platform/numbers/checked.h"
#include "platform/numbers/rounding.h"

namespace quorvel {
namespace {

double SquaredGap(double value, double ideal) {
  const double gap = Sub(value, ideal);
  return Mul(gap, gap);
}

// Both ideals of every column in one pass, the sense looked at once per
// column; each keeps the comparisons of ComputePositiveIdeal and
// ComputeNegativeIdeal, so ties between 0 and -0 resolve as there.
void FillIdeals(const Matrix& weighted, const SenseVector& senses, int m, int n, Vector& positive,
                Vector& negative) {
  for (int j = 1; j <= n; ++j) {
    double a = weighted[1][j];
    double b = a;
    if (senses[j] == Sense::Benefit) {
      for (int i = 1; i <= m; ++i) {
        const double v = weighted[i][j];
        if (v > a) a = v;
        if (v < b) b = v;
      }
    } else {
      for (int i = 1; i <= m; ++i) {
        const double v = weighted[i][j];
        if (v < a) a = v;
        if (v > b) b = v;
      }
    }
    positive[j] = a;
    negative[j] = b;
  }
}

}  // namespace

Vector ComputePositiveIdeal(const Matrix& weighted, const SenseVector& senses, int m, int n) {
  Vector ideal{};
  for (int j = 1; j <= n; ++j) {
    // Starting from row 1 needs no sentinel, but m must be at least 1. A column 0.1, 0.3, 0.2
    // gives 0.3 for a benefit and 0.1 for a cost.
    double a = weighted[1][j];
    for (int i = 1; i <= m; ++i) {
      const double v = weighted[i][j];
      if (senses[j] == Sense::Benefit ? v > a : v < a) a = v;
    }
    ideal[j] = a;
  }
  return ideal;
}

Vector ComputeNegativeIdeal(const Matrix& weighted, const SenseVector& senses, int m, int n) {
  Vector ideal{};
  for (int j = 1; j <= n; ++j) {
    double b = weighted[1][j];
    for (int i = 1; i <= m; ++i) {
      const double v = weighted[i][j];
      if (senses[j] == Sense::Benefit ? v < b : v > b) b = v;
    }
    ideal[j] = b;
  }
  return ideal;
}

TopsisResult EvaluateTopsis(const DecisionProblem& problem, const SenseVector& senses,
                            const Vector& weight) {
  const int m = problem.m;
  const int n = problem.n;
  TopsisResult result;

  NormalizeAndWeightInto(problem, weight, result.norm, result.normalized, result.weighted);

  FillIdeals(result.weighted, senses, m, n, result.positive_ideal, result.negative_ideal);

  const Matrix& v = result.weighted;
  const Vector& positive = result.positive_ideal;
  const Vector& negative = result.negative_ideal;
  for (int i = 1; i <= m; ++i) {
    // Squares are never negative, so a gap, square or partial sum that is
    // not finite leaves its sum not finite: the row is checked once, and
    // taken again, every operation checked, only to raise the first fault.
    double to_ideal = 0.0;
    double to_negative = 0.0;
    for (int j = 1; j <= n; ++j) {
      const double gap = v[i][j] - positive[j];
      to_ideal = gap * gap + to_ideal;
      const double negative_gap = v[i][j] - negative[j];
      to_negative = negative_gap * negative_gap + to_negative;
    }
    if (!std::isfinite(to_ideal) || !std::isfinite(to_negative)) [[unlikely]] {
      to_ideal = 0.0;
      to_negative = 0.0;
      for (int j = 1; j <= n; ++j) {
        to_ideal = Add(SquaredGap(v[i][j], positive[j]), to_ideal);
        to_negative = Add(SquaredGap(v[i][j], negative[j]), to_negative);
      }
    }
    result.distance_to_ideal[i] = Sqrt(to_ideal);
    result.distance_to_negative_ideal[i] = Sqrt(to_negative);
  }

  for (int i = 1; i <= m; ++i) {
    const double spread = Add(result.distance_to_negative_ideal[i], result.distance_to_ideal[i]);
    result.unrounded_ratio[i] = Div(result.distance_to_negative_ideal[i], spread);
  }
  // Ratios are rounded only once all are known, and best and ranking are
  // taken on the rounded values, so ratios that display alike also tie.
  for (int i = 1; i <= m; ++i) result.ratio[i] = Round4(result.unrounded_ratio[i]);

  result.best = BestAlternative(result.ratio, m);
  result.ranking = RankingOrder(result.ratio, m);
  return result;
}

}  // namespace quorvel
