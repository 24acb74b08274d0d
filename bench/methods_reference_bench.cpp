// Each method on the largest problem a screen accepts, beside a minimal
// hand-written loop of the same arithmetic kept outside the project (plain
// doubles in flat arrays, no checks, no stored intermediates, caller-owned
// buffers). Read the pairs off one run: BM_X/10/10 against BM_XMinimal/10/10.

#include <benchmark/benchmark.h>

#include <vector>

#include "method_problems.h"
#include "methods/electre.h"
#include "methods/entropy.h"
#include "methods/saw.h"
#include "methods/topsis.h"
#include "minimal_methods.h"

namespace quorvel {
namespace {

using bench::EqualWeights;
using bench::MakeProblem;
using bench::MixedSenses;

// The same problem in the minimal loops' terms: 0-based and row-major.
struct Flat {
  int m = 0;
  int n = 0;
  std::vector<double> x;
  std::vector<char> benefit;
  std::vector<double> weight;
};

Flat Flatten(const DecisionProblem& problem, const SenseVector& senses, const Vector& weight) {
  Flat flat;
  flat.m = problem.m;
  flat.n = problem.n;
  for (int i = 1; i <= problem.m; ++i) {
    for (int j = 1; j <= problem.n; ++j) flat.x.push_back(problem.x[i][j]);
  }
  for (int j = 1; j <= problem.n; ++j) {
    flat.benefit.push_back(senses[j] == Sense::Benefit ? 1 : 0);
    flat.weight.push_back(weight[j]);
  }
  return flat;
}

struct Setup {
  DecisionProblem problem;
  SenseVector senses;
  Vector weight;
  Flat flat;
};

Setup SetupOf(const benchmark::State& state) {
  Setup setup;
  setup.problem = MakeProblem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  setup.senses = MixedSenses();
  setup.weight = EqualWeights(setup.problem.n);
  setup.flat = Flatten(setup.problem, setup.senses, setup.weight);
  return setup;
}

// The minimal loops are compared on their ranking (their Round4 may differ in
// the last bit); a disagreement means the two sides measure different work.
bool SameOrder(const Ranking& ranking, const minimal::Scratch& scratch, int m) {
  for (int place = 1; place <= m; ++place) {
    if (ranking[place] != scratch.order[place - 1] + 1) return false;
  }
  return true;
}

// One of the minimal loops that take directions and weights, timed once
// `agrees` (nullptr, or why not) has found that it does the method's work.
using WeightedLoop = void (*)(const double*, int, int, const char*, const double*,
                              minimal::Scratch&);
template <typename Agrees>
void TimeWeightedMinimal(benchmark::State& state, WeightedLoop loop, Agrees agrees) {
  const Setup s = SetupOf(state);
  minimal::Scratch scratch(s.flat.m, s.flat.n);
  const auto run = [&] {
    loop(s.flat.x.data(), s.flat.m, s.flat.n, s.flat.benefit.data(), s.flat.weight.data(), scratch);
  };
  run();
  if (const char* why = agrees(s, scratch)) state.SkipWithError(why);
  for (auto _ : state) {
    run();
    benchmark::DoNotOptimize(scratch.order.data());
    benchmark::DoNotOptimize(scratch.e.data());
    benchmark::ClobberMemory();
  }
}

void BM_Entropy(benchmark::State& state) {
  const Setup s = SetupOf(state);
  const double k = EntropyConstant(s.problem.m);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeEntropyWeights(s.problem, k));
}

void BM_EntropyMinimal(benchmark::State& state) {
  const Setup s = SetupOf(state);
  const double k = EntropyConstant(s.problem.m);
  minimal::Scratch scratch(s.flat.m, s.flat.n);
  minimal::Entropy(s.flat.x.data(), s.flat.m, s.flat.n, k, scratch);
  const Vector weight = ComputeEntropyWeights(s.problem, k).weight;
  for (int j = 1; j <= s.problem.n; ++j) {
    const double gap = weight[j] - scratch.col2[j - 1];
    if (gap > 1e-12 || gap < -1e-12) state.SkipWithError("the minimal loop computes other weights");
  }
  for (auto _ : state) {
    minimal::Entropy(s.flat.x.data(), s.flat.m, s.flat.n, k, scratch);
    benchmark::DoNotOptimize(scratch.col2.data());
    benchmark::ClobberMemory();
  }
}

void BM_Saw(benchmark::State& state) {
  const Setup s = SetupOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateSaw(s.problem, s.senses, s.weight));
}

void BM_SawMinimal(benchmark::State& state) {
  TimeWeightedMinimal(state, minimal::Saw, [](const Setup& s, const minimal::Scratch& scratch) {
    return SameOrder(EvaluateSaw(s.problem, s.senses, s.weight).ranking, scratch, s.problem.m)
               ? nullptr
               : "the minimal loop ranks otherwise";
  });
}

void BM_Topsis(benchmark::State& state) {
  const Setup s = SetupOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateTopsis(s.problem, s.senses, s.weight));
}

void BM_TopsisMinimal(benchmark::State& state) {
  TimeWeightedMinimal(state, minimal::Topsis, [](const Setup& s, const minimal::Scratch& scratch) {
    return SameOrder(EvaluateTopsis(s.problem, s.senses, s.weight).ranking, scratch, s.problem.m)
               ? nullptr
               : "the minimal loop ranks otherwise";
  });
}

void BM_Electre(benchmark::State& state) {
  const Setup s = SetupOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateElectre(s.problem, s.senses, s.weight));
}

void BM_ElectreMinimal(benchmark::State& state) {
  TimeWeightedMinimal(state, minimal::Electre, [](const Setup& s, const minimal::Scratch& scratch) {
    return static_cast<int>(EvaluateElectre(s.problem, s.senses, s.weight).pairs.size()) ==
                   scratch.pairs
               ? nullptr
               : "the minimal loop finds another number of pairs";
  });
}

void Largest(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"m", "n"})->Args({10, 10});
}

BENCHMARK(BM_Entropy)->Apply(Largest);
BENCHMARK(BM_EntropyMinimal)->Apply(Largest);
BENCHMARK(BM_Saw)->Apply(Largest);
BENCHMARK(BM_SawMinimal)->Apply(Largest);
BENCHMARK(BM_Topsis)->Apply(Largest);
BENCHMARK(BM_TopsisMinimal)->Apply(Largest);
BENCHMARK(BM_Electre)->Apply(Largest);
BENCHMARK(BM_ElectreMinimal)->Apply(Largest);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
