/*
 * Scores each alternative by how near it lies to the best value of every criterion and how far
 * from the worst, then ranks by that score. The two ideals are read off the weighted matrix, so
 * they must be complete before any distance is taken. Intermediate results stay in the returned
 * struct, where the stability bounds read several of them.
 */
#include "methods/topsis.h"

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

  const WeightedNormalization normalization = NormalizeAndWeight(problem, weight);
  result.norm = normalization.norm;
  result.normalized = normalization.normalized;
  result.weighted = normalization.weighted;

  result.positive_ideal = ComputePositiveIdeal(result.weighted, senses, m, n);
  result.negative_ideal = ComputeNegativeIdeal(result.weighted, senses, m, n);

  for (int i = 1; i <= m; ++i) {
    double to_ideal = 0.0;
    double to_negative = 0.0;
    for (int j = 1; j <= n; ++j) {
      // The ideals are copies of entries of this matrix, so an alternative that is best on every
      // criterion sums to exactly 0 here.
      to_ideal = Add(SquaredGap(result.weighted[i][j], result.positive_ideal[j]), to_ideal);
      to_negative = Add(SquaredGap(result.weighted[i][j], result.negative_ideal[j]), to_negative);
    }
    result.distance_to_ideal[i] = Sqrt(to_ideal);
    result.distance_to_negative_ideal[i] = Sqrt(to_negative);
  }

  for (int i = 1; i <= m; ++i) {
    const double spread = Add(result.distance_to_negative_ideal[i], result.distance_to_ideal[i]);
    // S- of 0.01 and S+ of 0.03 give 0.25. TopsisRadius forms the same quotient from the
    // distances, so a change here must be made there too.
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
