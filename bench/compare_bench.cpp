// The Compare tab of the largest problem, paid once when the tab is opened
// and again for each calculation while it stays open: the other methods and
// weightings re-run, and the page drawn with its two charts. Run under
// QT_QPA_PLATFORM=offscreen; the median CPU time is the figure to read.
// BM_ComparePage* hand the calculation to the tab itself, whose methods run
// in the background: its wall time is until the comparison is shown, its CPU
// time the UI thread's share.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextDocument>

#include "insight/calculation.h"
#include "insight/compare_document.h"
#include "insight/compare_page.h"
#include "insight/steps_page.h"

namespace quorvel {
namespace {

template <typename MethodCalculation, typename Evaluate>
Calculation Largest(Evaluate evaluate) {
  MethodCalculation c;
  c.inputs.problem.m = 10;
  c.inputs.problem.n = 10;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) c.inputs.problem.x[i][j] = 1.0 + ((i * 7 + j * 3) % 11) + 0.5 * i;
  }
  for (int j = 1; j <= 10; ++j) {
    c.inputs.senses[j] = j % 3 == 0 ? Sense::Cost : Sense::Benefit;
    c.inputs.weight[j] = 0.1;
  }
  c.inputs.source = WeightSource::User;
  c.result = evaluate(c.inputs.problem, c.inputs.senses, c.inputs.weight);
  return c;
}

void CompareTab(benchmark::State& state, const Calculation& calculation) {
  const QFont font = QApplication::font();
  const QPalette palette = QApplication::palette();
  for (auto _ : state) {
    const StepsDocument document = DescribeComparison(calculation);
    QTextDocument shown;
    shown.setHtml(StepsHtml(document, shown, font, 1.0, palette));
    benchmark::DoNotOptimize(shown.characterCount());
  }
}

void BM_CompareTabSaw(benchmark::State& state) {
  CompareTab(state, Largest<SawCalculation>(EvaluateSaw));
}
void BM_CompareTabTopsis(benchmark::State& state) {
  CompareTab(state, Largest<TopsisCalculation>(EvaluateTopsis));
}
void BM_CompareTabElectre(benchmark::State& state) {
  CompareTab(state, Largest<ElectreCalculation>(EvaluateElectre));
}
void ComparePageShown(benchmark::State& state, const Calculation& calculation) {
  ComparePage page;
  page.resize(900, 700);
  page.show();
  for (auto _ : state) {
    page.ShowCalculation(calculation);
    page.Finish();
  }
}

// The reference for the tab's own path: the same page, the comparison
// described and drawn on the UI thread alone.
void CompareDrawnAtOnce(benchmark::State& state, const Calculation& calculation) {
  ComparePage page;
  page.resize(900, 700);
  page.show();
  for (auto _ : state) page.Shown()->ShowDocument(DescribeComparison(calculation));
}

void BM_CompareDrawnAtOnceSaw(benchmark::State& state) {
  CompareDrawnAtOnce(state, Largest<SawCalculation>(EvaluateSaw));
}
void BM_ComparePageSaw(benchmark::State& state) {
  ComparePageShown(state, Largest<SawCalculation>(EvaluateSaw));
}
void BM_ComparePageElectre(benchmark::State& state) {
  ComparePageShown(state, Largest<ElectreCalculation>(EvaluateElectre));
}
BENCHMARK(BM_CompareDrawnAtOnceSaw)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ComparePageSaw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_ComparePageElectre)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

BENCHMARK(BM_CompareTabSaw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_CompareTabTopsis)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_CompareTabElectre)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
