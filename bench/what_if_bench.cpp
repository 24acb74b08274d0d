// Cost of the "What if" tab as a user meets it on a 10 x 10 problem: filling
// it for a new calculation (both stability searches and the sliders), one
// slider step with everything it redraws, and one weight sensitivity chart
// (its points and its picture) as a criterion is chosen. Read CPU time:
// the sensitivity chart aims at a median under 30 ms. The fill runs in the
// background; its figure is the wall time until its results are shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>

#include "insight/sensitivity_chart.h"
#include "insight/what_if_page.h"
#include "methods/entropy.h"

namespace quorvel {
namespace {

struct Setup {
  DecisionProblem problem;
  SenseVector senses{};
  Vector weight{};
};

Setup MakeSetup() {
  Setup setup;
  setup.problem.m = 10;
  setup.problem.n = 10;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) {
      setup.problem.x[i][j] = 1.0 + ((i * 7 + j * 3) % 11) + 0.5 * i + 0.1 * ((i * j) % 7);
    }
  }
  for (int j = 1; j <= 10; ++j) setup.senses[j] = j % 3 == 0 ? Sense::Cost : Sense::Benefit;
  setup.weight = ComputeEntropyWeights(setup.problem, EntropyConstant(setup.problem.m)).weight;
  return setup;
}

void BM_FillWhatIf(benchmark::State& state, Method method) {
  const Setup setup = MakeSetup();
  WhatIfPage page;
  page.resize(900, 700);
  page.show();
  for (auto _ : state) {
    page.ShowInputs(method, setup.problem, setup.senses, setup.weight);
    page.Finish();
  }
}

void BM_WhatIfSliderStep(benchmark::State& state, Method method) {
  const Setup setup = MakeSetup();
  WhatIfPage page;
  page.resize(900, 700);
  page.ShowInputs(method, setup.problem, setup.senses, setup.weight);
  page.Finish();
  page.show();
  QSlider* slider = page.Slider(4);
  int position = 100;
  for (auto _ : state) {
    position = position > 9000 ? 100 : position + 137;
    slider->setValue(position);
  }
}

// The points from the method's own evaluation, then the picture as the
// widget paints it.
void BM_SensitivityChart(benchmark::State& state, Method method) {
  const Setup setup = MakeSetup();
  const int criterion = 4;
  std::vector<SensitivityChart::Interval> intervals;
  std::vector<StabilityInterval> found;
  for (OutcomeKind kind : OutcomesOf(method)) {
    found.push_back(
        SearchStability(method, kind, setup.problem, setup.senses, setup.weight, criterion));
    intervals.emplace_back(kind, found.back());
  }
  SensitivityChart chart;
  chart.resize(860, chart.sizeHint().height());
  for (auto _ : state) {
    chart.Show(method,
               SweepWeight(method, setup.problem, setup.senses, setup.weight, criterion,
                           ChangesFound(found)),
               intervals, setup.problem.m);
    benchmark::DoNotOptimize(chart.Picture(1.0));
  }
}

// The points alone, to tell the evaluation's share from the drawing's.
void BM_SensitivityPoints(benchmark::State& state, Method method) {
  const Setup setup = MakeSetup();
  std::vector<StabilityInterval> found;
  for (OutcomeKind kind : OutcomesOf(method)) {
    found.push_back(SearchStability(method, kind, setup.problem, setup.senses, setup.weight, 4));
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        SweepWeight(method, setup.problem, setup.senses, setup.weight, 4, ChangesFound(found)));
  }
}

BENCHMARK_CAPTURE(BM_SensitivityPoints, saw, Method::Saw)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_SensitivityPoints, topsis, Method::Topsis)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_SensitivityChart, saw, Method::Saw)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SensitivityChart, topsis, Method::Topsis)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK_CAPTURE(BM_FillWhatIf, saw, Method::Saw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillWhatIf, topsis, Method::Topsis)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillWhatIf, electre, Method::Electre)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WhatIfSliderStep, saw, Method::Saw)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WhatIfSliderStep, topsis, Method::Topsis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WhatIfSliderStep, electre, Method::Electre)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  // No display is needed: the widgets are laid out but never painted.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
