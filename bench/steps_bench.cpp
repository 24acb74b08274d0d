// What the Steps window adds to a calculation: the copy a screen keeps of
// each successful result (paid on every Calculate), next to the evaluation
// itself, and the description the window builds when it is open (paid only
// then).

#include <benchmark/benchmark.h>

#include <memory>

#include "insight/calculation.h"
#include "insight/steps_document.h"

namespace quorvel {
namespace {

ElectreCalculation LargestElectre() {
  ElectreCalculation c;
  c.inputs.problem.m = 10;
  c.inputs.problem.n = 10;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) c.inputs.problem.x[i][j] = 1.0 + ((i * 7 + j * 3) % 11) + 0.5 * i;
  }
  for (int j = 1; j <= 10; ++j) {
    c.inputs.senses[j] = j % 3 == 0 ? Sense::Cost : Sense::Benefit;
    c.inputs.weight[j] = 0.1;
  }
  c.result = EvaluateElectre(c.inputs.problem, c.inputs.senses, c.inputs.weight);
  return c;
}

void BM_ElectreEvaluation(benchmark::State& state) {
  const ElectreCalculation c = LargestElectre();
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvaluateElectre(c.inputs.problem, c.inputs.senses, c.inputs.weight));
  }
}
BENCHMARK(BM_ElectreEvaluation);

// The hand-over on success: one shared copy of inputs and result.
void BM_KeepElectreSteps(benchmark::State& state) {
  const ElectreCalculation c = LargestElectre();
  for (auto _ : state) {
    auto kept = std::make_shared<const Calculation>(c);
    benchmark::DoNotOptimize(kept);
  }
}
BENCHMARK(BM_KeepElectreSteps);

// Only while the window is open: every table of the largest ELECTRE problem.
void BM_DescribeElectreSteps(benchmark::State& state) {
  const Calculation c = LargestElectre();
  for (auto _ : state) benchmark::DoNotOptimize(DescribeSteps(c));
}
BENCHMARK(BM_DescribeElectreSteps);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
