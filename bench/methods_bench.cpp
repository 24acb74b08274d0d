// Cost of one evaluation of each method on the smallest and the largest
// problem a screen accepts. On the largest, each method runs beside a plain
// twin: the same arithmetic in the same loop order on unchecked doubles,
// rounding through a double quotient, filling results of the same shape. The
// ratio of the two is what fault checking and exact rounding cost.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "method_problems.h"
#include "methods/adjusted.h"
#include "methods/electre.h"
#include "methods/entropy.h"
#include "methods/ranking.h"
#include "methods/saw.h"
#include "methods/topsis.h"

namespace quorvel {
namespace {

using bench::EqualWeights;
using bench::MakeProblem;
using bench::MixedSenses;

// state.range(0) is m, state.range(1) is n.
DecisionProblem ProblemOf(const benchmark::State& state) {
  // range() yields 64-bit integers, hence the casts. The order here must match the Args lists in
  // Sizes and Largest: {2, 1} is two alternatives on one criterion, and swapping the two would
  // silently transpose the size under test.
  return MakeProblem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void BM_EntropyWeights(benchmark::State& state) {
  const DecisionProblem problem = ProblemOf(state);
  // Computed ahead of the loop, so the figure covers the weights alone and not the constant.
  const double k = EntropyConstant(problem.m);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeEntropyWeights(problem, k));
}

void BM_AdjustedWeights(benchmark::State& state) {
  const DecisionProblem problem = ProblemOf(state);
  // The entropy weights are an input here, computed once outside the loop; only the step that
  // combines them with the user's weights is timed.
  const Vector entropy = ComputeEntropyWeights(problem, EntropyConstant(problem.m)).weight;
  const Vector user = EqualWeights(problem.n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeAdjustedWeights(problem.n, user, entropy));
  }
}

// The problem, senses and weights are built before timing starts. DoNotOptimize keeps the returned
// result alive, since nothing reads it and the compiler could otherwise drop the work.
void BM_Saw(benchmark::State& state) {
  const DecisionProblem problem = ProblemOf(state);
  const SenseVector senses = MixedSenses();
  const Vector weights = EqualWeights(problem.n);
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateSaw(problem, senses, weights));
}

void BM_Topsis(benchmark::State& state) {
  const DecisionProblem problem = ProblemOf(state);
  const SenseVector senses = MixedSenses();
  const Vector weights = EqualWeights(problem.n);
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateTopsis(problem, senses, weights));
}

void BM_Electre(benchmark::State& state) {
  const DecisionProblem problem = ProblemOf(state);
  const SenseVector senses = MixedSenses();
  const Vector weights = EqualWeights(problem.n);
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateElectre(problem, senses, weights));
}

// ---- Plain twins -----------------------------------------------------------

double PlainRound4(double x) {
  return std::nearbyint(x / 0.0001) * 0.0001;
}

// The zero initializers are needed: column_sum, entropy and total are accumulated in place, and
// weight stays zero when the function returns early. Arrays are used from index 1, like the
// problem's.
struct PlainEntropy {
  Vector column_sum{};
  Matrix proportion{};
  Vector entropy{};
  Vector diversification{};
  double total = 0.0;
  Vector weight{};
};

// noinline keeps the twin a separate call instead of letting its body dissolve into the
// benchmark's loop. The order of additions matters too, because BM_EntropyWeightsPlain compares
// the final weights with the method's for exact equality.
[[gnu::noinline]] PlainEntropy PlainEntropyWeights(const DecisionProblem& problem, double k) {
  const int m = problem.m;
  const int n = problem.n;
  const Matrix& x = problem.x;
  PlainEntropy result;
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= m; ++i) result.column_sum[j] = result.column_sum[j] + x[i][j];
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) result.proportion[i][j] = x[i][j] / result.column_sum[j];
  }
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= m; ++i) {
      const double p = result.proportion[i][j];
      // Needs p above zero: log(0) is minus infinity, and times 0 it gives NaN, which would spread
      // through the total to every weight. MakeProblem's positive entries rule that out.
      result.entropy[j] = std::log(p) * p + result.entropy[j];
    }
  }
  const double minus_k = -k;
  for (int j = 1; j <= n; ++j) {
    result.entropy[j] = minus_k * result.entropy[j];
    result.diversification[j] = std::fabs(1.0 - result.entropy[j]);
    result.total = result.total + result.diversification[j];
  }
  // With no diversification in any column the quotients below would be 0/0, so the weights are
  // left at zero.
  if (result.total == 0.0) return result;
  // A column's share of the total: 0.02 out of 0.05 gives 0.4. As each share is rounded on its
  // own, the weights need not add up to exactly 1; three equal columns get 0.3333 each, 0.9999
  // together.
  for (int j = 1; j <= n; ++j)
    result.weight[j] = PlainRound4(result.diversification[j] / result.total);
  return result;
}

struct PlainSaw {
  Vector max{};
  Vector min{};
  bool all_cost = false;
  Matrix normalized{};
  Vector score{};
  int best = 0;
  Ranking ranking{};
};

[[gnu::noinline]] PlainSaw PlainSawScores(const DecisionProblem& problem, const SenseVector& senses,
                                          const Vector& weight) {
  const int m = problem.m;
  const int n = problem.n;
  const Matrix& x = problem.x;
  PlainSaw result;
  // The extremes start from row 1 rather than from zero; a zero start would hold the minimum of a
  // positive column at 0 and wipe out its cost ratios.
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
    for (int i = 1; i <= m; ++i) {
      // Both forms make larger better, with 1 for the best entry. In a benefit column 4 against a
      // maximum of 8 gives 0.5; in a cost column 4 against a minimum of 2 also gives 0.5. Positive
      // entries keep both divisors off zero.
      result.normalized[i][j] = benefit ? x[i][j] / result.max[j] : result.min[j] / x[i][j];
    }
  }
  result.all_cost = cost_count == n;
  // When every criterion is a cost, the min/x ratios just stored are replaced by 1 - x/max: 2
  // against a maximum of 8 gives 0.75, and the largest cost gets 0. MixedSenses makes column 1 a
  // benefit, so the timed problem pays for the test but not for this rewrite.
  if (result.all_cost) {
    for (int j = 1; j <= n; ++j) {
      for (int i = 1; i <= m; ++i) result.normalized[i][j] = 1.0 - x[i][j] / result.max[j];
    }
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      result.score[i] = result.normalized[i][j] * weight[j] + result.score[i];
    }
  }
  // The best alternative and the order come from shared functions, not from plain copies, so their
  // cost is part of the twin's figure as well.
  result.best = BestAlternative(result.score, m);
  result.ranking = RankingOrder(result.score, m);
  return result;
}

struct PlainNormalization {
  Vector norm{};
  Matrix normalized{};
  Matrix weighted{};
};

// First half of both the TOPSIS and the ELECTRE twin. Each column is divided by its Euclidean
// length, so entries 3 and 4 have norm 5 and become 0.6 and 0.8, and is then scaled by its weight.
// A column of zeros would divide by zero.
PlainNormalization PlainNormalizeAndWeight(const DecisionProblem& problem, const Vector& weight) {
  const int m = problem.m;
  const int n = problem.n;
  const Matrix& x = problem.x;
  PlainNormalization result;
  for (int j = 1; j <= n; ++j) {
    double sum_of_squares = 0.0;
    for (int i = 1; i <= m; ++i) sum_of_squares = x[i][j] * x[i][j] + sum_of_squares;
    result.norm[j] = std::sqrt(sum_of_squares);
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) result.normalized[i][j] = x[i][j] / result.norm[j];
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) result.weighted[i][j] = result.normalized[i][j] * weight[j];
  }
  return result;
}

struct PlainTopsis {
  Vector norm{};
  Matrix normalized{};
  Matrix weighted{};
  Vector positive_ideal{};
  Vector negative_ideal{};
  Vector distance_to_ideal{};
  Vector distance_to_negative_ideal{};
  Vector ratio{};
  int best = 0;
  Ranking ranking{};
};

[[gnu::noinline]] PlainTopsis PlainTopsisRatios(const DecisionProblem& problem,
                                                const SenseVector& senses, const Vector& weight) {
  const int m = problem.m;
  const int n = problem.n;
  PlainTopsis result;
  const PlainNormalization normalization = PlainNormalizeAndWeight(problem, weight);
  // The three parts are copied into the result so that it carries the intermediates too. This must
  // precede the use of v, which refers to result.weighted.
  result.norm = normalization.norm;
  result.normalized = normalization.normalized;
  result.weighted = normalization.weighted;
  const Matrix& v = result.weighted;
  // The ideal takes the best weighted value of each column: the largest for a benefit, the
  // smallest for a cost. The next loop reverses the comparisons for the worst, so a cost column
  // holding 0.02 and 0.05 has ideal 0.02 and negative ideal 0.05.
  for (int j = 1; j <= n; ++j) {
    double a = v[1][j];
    for (int i = 1; i <= m; ++i) {
      if (senses[j] == Sense::Benefit ? v[i][j] > a : v[i][j] < a) a = v[i][j];
    }
    result.positive_ideal[j] = a;
  }
  for (int j = 1; j <= n; ++j) {
    double b = v[1][j];
    for (int i = 1; i <= m; ++i) {
      if (senses[j] == Sense::Benefit ? v[i][j] < b : v[i][j] > b) b = v[i][j];
    }
    result.negative_ideal[j] = b;
  }
  for (int i = 1; i <= m; ++i) {
    double to_ideal = 0.0;
    double to_negative = 0.0;
    for (int j = 1; j <= n; ++j) {
      const double gap = v[i][j] - result.positive_ideal[j];
      to_ideal = gap * gap + to_ideal;
      const double negative_gap = v[i][j] - result.negative_ideal[j];
      to_negative = negative_gap * negative_gap + to_negative;
    }
    result.distance_to_ideal[i] = std::sqrt(to_ideal);
    result.distance_to_negative_ideal[i] = std::sqrt(to_negative);
  }
  for (int i = 1; i <= m; ++i) {
    // Zero only if the row equals both ideals, which means that every column is constant and all
    // rows coincide; the ratio would then be 0/0.
    const double spread = result.distance_to_negative_ideal[i] + result.distance_to_ideal[i];
    // Runs from 0 at the negative ideal to 1 at the ideal: distances of 0.03 to the negative ideal
    // and 0.01 to the ideal give 0.75.
    result.ratio[i] = result.distance_to_negative_ideal[i] / spread;
  }
  // Rounding comes before the ranking, so alternatives whose ratios agree to four decimals are
  // ranked as equals.
  for (int i = 1; i <= m; ++i) result.ratio[i] = PlainRound4(result.ratio[i]);
  result.best = BestAlternative(result.ratio, m);
  result.ranking = RankingOrder(result.ratio, m);
  return result;
}

// In the pair matrices [k][l] reads as k against l. The diagonal is never written and stays zero,
// which the sums over whole matrices depend on. Unlike the fixed members, pairs grows with
// push_back, so its allocations belong to the measured work.
struct PlainElectre {
  Vector norm{};
  Matrix normalized{};
  Matrix weighted{};
  PairSets concordance_set{};
  PairSets discordance_set{};
  Matrix concordance{};
  Matrix discordance{};
  double concordance_sum = 0.0;
  double discordance_sum = 0.0;
  double concordance_threshold = 0.0;
  double discordance_threshold = 0.0;
  IntMatrix concordance_dominance{};
  IntMatrix discordance_dominance{};
  IntMatrix aggregate{};
  std::vector<AlternativePair> pairs;
};

[[gnu::noinline]] PlainElectre PlainElectrePairs(const DecisionProblem& problem,
                                                 const SenseVector& senses, const Vector& weight) {
  const int m = problem.m;
  const int n = problem.n;
  PlainElectre result;
  const PlainNormalization normalization = PlainNormalizeAndWeight(problem, weight);
  result.norm = normalization.norm;
  result.normalized = normalization.normalized;
  result.weighted = normalization.weighted;
  const Matrix& v = result.weighted;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      for (int j = 1; j <= n; ++j) {
        // A tie counts as concordant, so on equal values the criterion supports both k over l and
        // l over k. The two sets are complements: one of the flags is 1 and the other 0.
        const bool at_least_as_good =
            senses[j] == Sense::Benefit ? v[k][j] >= v[l][j] : v[k][j] <= v[l][j];
        result.concordance_set[k][l][j] = at_least_as_good ? 1 : 0;
        result.discordance_set[k][l][j] = at_least_as_good ? 0 : 1;
      }
    }
  }
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      for (int j = 1; j <= n; ++j) {
        if (result.concordance_set[k][l][j] == 1) {
          // Adds the weights of the criteria on which k is at least as good: seven of ten at 0.1
          // give about 0.7.
          result.concordance[k][l] = result.concordance[k][l] + weight[j];
        }
      }
    }
  }
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      // Starts from criterion 1, so n must be at least 1; with a single criterion the loop from 2
      // does not run.
      double gap = std::fabs(v[k][1] - v[l][1]);
      for (int j = 2; j <= n; ++j) {
        const double next = std::fabs(v[k][j] - v[l][j]);
        if (next > gap) gap = next;
      }
      // Two identical weighted rows leave nothing to divide by. The whole evaluation stops here,
      // with thresholds at zero and no pairs, not just this pair.
      if (gap == 0.0) return result;
      double discordant = 0.0;
      for (int j = 1; j <= n; ++j) {
        if (result.discordance_set[k][l][j] != 1) continue;
        const double next = std::fabs(v[k][j] - v[l][j]);
        if (next > discordant) discordant = next;
      }
      // The widest gap among criteria where k is worse, over the widest gap of all, so between 0
      // and 1: 0.02 over 0.05 gives 0.4. Without a discordant criterion it is 0.
      result.discordance[k][l] = discordant / gap;
    }
  }
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      result.concordance_sum = result.concordance_sum + result.concordance[k][l];
      result.discordance_sum = result.discordance_sum + result.discordance[k][l];
    }
  }
  // The zero diagonal is not counted, so the thresholds are means over the real pairs: 90 for m =
  // 10. At m = 1 this would be zero; the registered sizes start at 2.
  const double ordered_pairs = static_cast<double>(m * (m - 1));
  result.concordance_threshold = result.concordance_sum / ordered_pairs;
  result.discordance_threshold = result.discordance_sum / ordered_pairs;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      // A value equal to the mean passes both tests: concordance must reach its threshold,
      // discordance must not exceed its own. The product f * g is 1 only when both hold.
      const int f = result.concordance[k][l] >= result.concordance_threshold ? 1 : 0;
      const int g = result.discordance[k][l] > result.discordance_threshold ? 0 : 1;
      result.concordance_dominance[k][l] = f;
      result.discordance_dominance[k][l] = g;
      result.aggregate[k][l] = f * g;
    }
  }
  // Pairs are listed by k, then by l. BM_ElectrePlain compares the vectors element by element, so
  // another order would count as a mismatch.
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l != k && result.aggregate[k][l] == 1) result.pairs.push_back({k, l});
    }
  }
  return result;
}

// The twins are in this file, where the compiler could hoist their work out
// of the timing loop; hiding the problem from it each time prevents that.
void BM_EntropyWeightsPlain(benchmark::State& state) {
  // Not const on purpose: given a modifiable object, DoNotOptimize makes the compiler assume that
  // it may have changed, so each pass has to compute afresh.
  DecisionProblem problem = ProblemOf(state);
  const double k = EntropyConstant(problem.m);
  // Checked once before timing. After SkipWithError the function runs on to the loop, which then
  // makes no iterations, so a twin that disagrees reports an error instead of a time.
  if (PlainEntropyWeights(problem, k).weight != ComputeEntropyWeights(problem, k).weight) {
    state.SkipWithError("the plain twin computes other weights");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(problem);
    benchmark::DoNotOptimize(PlainEntropyWeights(problem, k));
  }
}

void BM_SawPlain(benchmark::State& state) {
  DecisionProblem problem = ProblemOf(state);
  const SenseVector senses = MixedSenses();
  const Vector weights = EqualWeights(problem.n);
  // PlainSawScores does not round its scores, so this asks for equality to the last bit;
  // regrouping a sum or product in the twin can be enough to fail it.
  if (PlainSawScores(problem, senses, weights).score !=
      EvaluateSaw(problem, senses, weights).score) {
    state.SkipWithError("the plain twin computes other scores");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(problem);
    benchmark::DoNotOptimize(PlainSawScores(problem, senses, weights));
  }
}

void BM_TopsisPlain(benchmark::State& state) {
  DecisionProblem problem = ProblemOf(state);
  const SenseVector senses = MixedSenses();
  const Vector weights = EqualWeights(problem.n);
  // Compares the ratios after rounding to four decimals, so differences too small to change the
  // rounded value pass.
  if (PlainTopsisRatios(problem, senses, weights).ratio !=
      EvaluateTopsis(problem, senses, weights).ratio) {
    state.SkipWithError("the plain twin computes other ratios");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(problem);
    benchmark::DoNotOptimize(PlainTopsisRatios(problem, senses, weights));
  }
}

void BM_ElectrePlain(benchmark::State& state) {
  DecisionProblem problem = ProblemOf(state);
  const SenseVector senses = MixedSenses();
  const Vector weights = EqualWeights(problem.n);
  if (PlainElectrePairs(problem, senses, weights).pairs !=
      EvaluateElectre(problem, senses, weights).pairs) {
    state.SkipWithError("the plain twin finds other pairs");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(problem);
    benchmark::DoNotOptimize(PlainElectrePairs(problem, senses, weights));
  }
}

// Used for the project's own methods: the smallest and the largest problem, with m first as
// ProblemOf reads them.
void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"m", "n"})->Args({2, 1})->Args({10, 10});
}

// Used for the plain twins, which have a counterpart to be read against at 10 x 10 alone.
void Largest(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"m", "n"})->Args({10, 10});
}

BENCHMARK(BM_EntropyWeights)->Apply(Sizes);
BENCHMARK(BM_EntropyWeightsPlain)->Apply(Largest);
// The adjusted weights have no plain twin, so this figure stands without a ratio.
BENCHMARK(BM_AdjustedWeights)->Apply(Sizes);
BENCHMARK(BM_Saw)->Apply(Sizes);
BENCHMARK(BM_SawPlain)->Apply(Largest);
BENCHMARK(BM_Topsis)->Apply(Sizes);
BENCHMARK(BM_TopsisPlain)->Apply(Largest);
BENCHMARK(BM_Electre)->Apply(Sizes);
BENCHMARK(BM_ElectrePlain)->Apply(Largest);

}  // namespace
}  // namespace quorvel

// Expands to the program's main function, so it has to stay outside the namespaces.
BENCHMARK_MAIN();
