// Cost of the weight-stability table for the largest problem a screen
// accepts, as the What-if window fills it on opening, and of one slider
// step, which must keep up with the pointer.

#include <benchmark/benchmark.h>

#include <vector>

#include "methods/entropy.h"
#include "methods/stability.h"

namespace quorvel {
namespace {

// Entries are positive and every row differs; the weights are the entropy
// weights a screen would use, rounded to four decimals.
struct Setup {
  DecisionProblem problem;
  SenseVector senses{};
  Vector weight{};
};

// A1 is the best on every criterion in the second problem, so the best
// alternative never changes and every walk for it runs to both ends.
Setup MakeSetup(bool dominated) {
  Setup setup;
  setup.problem.m = 10;
  setup.problem.n = 10;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) {
      setup.problem.x[i][j] = 1.0 + ((i * 7 + j * 3) % 11) + 0.5 * i + 0.1 * ((i * j) % 7);
    }
  }
  if (dominated) {
    for (int j = 1; j <= 10; ++j) setup.problem.x[1][j] = j % 3 == 0 ? 0.5 : 20.0;
  }
  for (int j = 1; j <= 10; ++j) setup.senses[j] = j % 3 == 0 ? Sense::Cost : Sense::Benefit;
  setup.weight = ComputeEntropyWeights(setup.problem, EntropyConstant(setup.problem.m)).weight;
  return setup;
}

// The window's tables: best and ranking for SAW and TOPSIS, pairs for ELECTRE.
void BM_StabilityTables(benchmark::State& state, Method method, bool dominated) {
  const Setup setup = MakeSetup(dominated);
  const std::vector<OutcomeKind> kinds = OutcomesOf(method);
  for (auto _ : state) {
    for (const OutcomeKind kind : kinds) {
      benchmark::DoNotOptimize(
          StabilityTable(method, kind, setup.problem, setup.senses, setup.weight));
    }
  }
}

// The same tables by trying every grid point: what the faster search saves.
void BM_StabilityTablesByScan(benchmark::State& state, Method method, bool dominated) {
  const Setup setup = MakeSetup(dominated);
  const std::vector<OutcomeKind> kinds = OutcomesOf(method);
  for (auto _ : state) {
    for (const OutcomeKind kind : kinds) {
      for (int j = 1; j <= setup.problem.n; ++j) {
        benchmark::DoNotOptimize(
            ScanStability(method, kind, setup.problem, setup.senses, setup.weight, j));
      }
    }
  }
}

// One slider step: rescale the weights and evaluate once.
void BM_SliderStep(benchmark::State& state, Method method) {
  const Setup setup = MakeSetup(false);
  double t = 0.05;
  for (auto _ : state) {
    t = t > 0.9 ? 0.05 : t + 0.0137;
    const Vector weight = RescaledWeights(setup.weight, setup.problem.n, 4, t);
    benchmark::DoNotOptimize(EvaluateOutcome(method, setup.problem, setup.senses, weight));
  }
}

BENCHMARK_CAPTURE(BM_StabilityTables, saw_mixed, Method::Saw, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, saw_dominated, Method::Saw, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, topsis_mixed, Method::Topsis, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, topsis_dominated, Method::Topsis, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, electre_mixed, Method::Electre, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, electre_dominated, Method::Electre, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, saw_mixed, Method::Saw, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, saw_dominated, Method::Saw, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, topsis_mixed, Method::Topsis, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, topsis_dominated, Method::Topsis, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, electre_mixed, Method::Electre, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, electre_dominated, Method::Electre, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_SliderStep, saw, Method::Saw);
BENCHMARK_CAPTURE(BM_SliderStep, topsis, Method::Topsis);
BENCHMARK_CAPTURE(BM_SliderStep, electre, Method::Electre);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
