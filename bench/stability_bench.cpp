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

enum class Entries { Mixed, Dominated, Tied };

// A1 is the best on every criterion in the dominated problem, so the best
// alternative never changes and every walk for it runs to both ends. The
// tied problem holds the integers 1 to 4 only: many pairs tie on a
// criterion, and alternatives tie on many concordances.
Setup MakeSetup(Entries entries) {
  Setup setup;
  setup.problem.m = 10;
  setup.problem.n = 10;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) {
      setup.problem.x[i][j] = 1.0 + ((i * 7 + j * 3) % 11) + 0.5 * i + 0.1 * ((i * j) % 7);
    }
  }
  if (entries == Entries::Dominated) {
    for (int j = 1; j <= 10; ++j) setup.problem.x[1][j] = j % 3 == 0 ? 0.5 : 20.0;
  }
  if (entries == Entries::Tied) {
    for (int i = 1; i <= 10; ++i) {
      for (int j = 1; j <= 10; ++j)
        setup.problem.x[i][j] = 1 + ((i * 7 + j * 3) % 11 + (i * j) % 7) % 4;
    }
  }
  for (int j = 1; j <= 10; ++j) setup.senses[j] = j % 3 == 0 ? Sense::Cost : Sense::Benefit;
  setup.weight = ComputeEntropyWeights(setup.problem, EntropyConstant(setup.problem.m)).weight;
  return setup;
}

// The window's tables: best and ranking for SAW and TOPSIS, pairs for ELECTRE.
void BM_StabilityTables(benchmark::State& state, Method method, Entries entries) {
  const Setup setup = MakeSetup(entries);
  const std::vector<OutcomeKind> kinds = OutcomesOf(method);
  for (auto _ : state) {
    for (const OutcomeKind kind : kinds) {
      benchmark::DoNotOptimize(
          StabilityTable(method, kind, setup.problem, setup.senses, setup.weight));
    }
  }
}

// The same tables by trying every grid point: what the faster search saves.
void BM_StabilityTablesByScan(benchmark::State& state, Method method, Entries entries) {
  const Setup setup = MakeSetup(entries);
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
  const Setup setup = MakeSetup(Entries::Mixed);
  double t = 0.05;
  for (auto _ : state) {
    t = t > 0.9 ? 0.05 : t + 0.0137;
    const Vector weight = RescaledWeights(setup.weight, setup.problem.n, 4, t);
    benchmark::DoNotOptimize(EvaluateOutcome(method, setup.problem, setup.senses, weight));
  }
}

BENCHMARK_CAPTURE(BM_StabilityTables, saw_mixed, Method::Saw, Entries::Mixed)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, saw_dominated, Method::Saw, Entries::Dominated)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, topsis_mixed, Method::Topsis, Entries::Mixed)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, topsis_dominated, Method::Topsis, Entries::Dominated)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, electre_mixed, Method::Electre, Entries::Mixed)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, electre_dominated, Method::Electre, Entries::Dominated)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, saw_tied, Method::Saw, Entries::Tied)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, topsis_tied, Method::Topsis, Entries::Tied)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTables, electre_tied, Method::Electre, Entries::Tied)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, saw_mixed, Method::Saw, Entries::Mixed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, saw_dominated, Method::Saw, Entries::Dominated)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, topsis_mixed, Method::Topsis, Entries::Mixed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, topsis_dominated, Method::Topsis, Entries::Dominated)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, electre_mixed, Method::Electre, Entries::Mixed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, electre_dominated, Method::Electre, Entries::Dominated)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, saw_tied, Method::Saw, Entries::Tied)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, topsis_tied, Method::Topsis, Entries::Tied)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StabilityTablesByScan, electre_tied, Method::Electre, Entries::Tied)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_SliderStep, saw, Method::Saw);
BENCHMARK_CAPTURE(BM_SliderStep, topsis, Method::Topsis);
BENCHMARK_CAPTURE(BM_SliderStep, electre, Method::Electre);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
