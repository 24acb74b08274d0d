// Cost of one evaluation of each method on the smallest and the largest
// problem a screen accepts.

#include <benchmark/benchmark.h>

#include "methods/adjusted.h"
#include "methods/electre.h"
#include "methods/entropy.h"
#include "methods/saw.h"
#include "methods/topsis.h"

namespace quorvel {
namespace {

// Entries are positive and every row differs, so no method stops early on a
// fault or a zero gap and each runs to its end.
DecisionProblem MakeProblem(int m, int n) {
  DecisionProblem problem;
  problem.m = m;
  problem.n = n;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) problem.x[i][j] = 1.0 + ((i * 7 + j * 3) % 11) + 0.5 * i;
  }
  return problem;
}

SenseVector MixedSenses() {
  SenseVector senses{};
  for (int j = 1; j <= kMaxCriteria; ++j) senses[j] = j % 3 == 0 ? Sense::Cost : Sense::Benefit;
  return senses;
}

Vector EqualWeights(int n) {
  Vector weights{};
  for (int j = 1; j <= n; ++j) weights[j] = 1.0 / n;
  return weights;
}

// state.range(0) is m, state.range(1) is n.
DecisionProblem ProblemOf(const benchmark::State& state) {
  return MakeProblem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void BM_EntropyWeights(benchmark::State& state) {
  const DecisionProblem problem = ProblemOf(state);
  const double k = EntropyConstant(problem.m);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeEntropyWeights(problem, k));
}

void BM_AdjustedWeights(benchmark::State& state) {
  const DecisionProblem problem = ProblemOf(state);
  const Vector entropy = ComputeEntropyWeights(problem, EntropyConstant(problem.m)).weight;
  const Vector user = EqualWeights(problem.n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeAdjustedWeights(problem.n, user, entropy));
  }
}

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

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"m", "n"})->Args({2, 1})->Args({10, 10});
}

BENCHMARK(BM_EntropyWeights)->Apply(Sizes);
BENCHMARK(BM_AdjustedWeights)->Apply(Sizes);
BENCHMARK(BM_Saw)->Apply(Sizes);
BENCHMARK(BM_Topsis)->Apply(Sizes);
BENCHMARK(BM_Electre)->Apply(Sizes);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
