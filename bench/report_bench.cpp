// A full report of the largest problem to PDF: every section built from the
// calculation (the Steps, What if and Compare documents with their charts),
// laid out and written. Run under QT_QPA_PLATFORM=offscreen; the median CPU
// time is the figure to read.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "report/report.h"
#include "report/report_export.h"

namespace quorvel {
namespace {

// Fills the problem twice, as numbers for the method and as text for the report. The two must
// agree, or the report would show inputs that do not belong to its result.
template <typename MethodCalculation, typename Evaluate>
ReportInput Largest(Method method, Evaluate evaluate) {
  MethodCalculation c;
  c.inputs.problem.m = 10;
  c.inputs.problem.n = 10;
  ReportInput input;
  input.method = method;
  for (int i = 1; i <= 10; ++i) {
    QStringList row;
    for (int j = 1; j <= 10; ++j) {
      c.inputs.problem.x[i][j] = 1.0 + ((i * 7 + j * 3) % 11) + 0.5 * i;
      // The numbers are indexed from 1, while the text lists are appended from 0. Values such as
      // 11.5 fit QString::number's default six digits, so the text is exact.
      row << QString::number(c.inputs.problem.x[i][j]);
    }
    input.problem.cells << row;
    input.problem.alternatives << QString("Alternative %1").arg(i);
    // One criterion name is added per row, which gives the right number only because m and n are
    // both 10.
    input.problem.criteria << QString();
  }
  for (int j = 1; j <= 10; ++j) {
    c.inputs.senses[j] = j % 3 == 0 ? Sense::Cost : Sense::Benefit;
    c.inputs.weight[j] = 0.1;
    input.problem.senses << c.inputs.senses[j];
    input.problem.weights << "0.1";
  }
  c.inputs.source = WeightSource::User;
  input.problem.weight_source = WeightSource::User;
  c.result = evaluate(c.inputs.problem, c.inputs.senses, c.inputs.weight);
  // Assigned after evaluation, so that the result goes along with the inputs.
  input.calculation = c;
  input.sections = {true, true, true, true, true};
  return input;
}

// The input arrives ready, so only building and exporting are timed. Each iteration writes to the
// same path, and the directory is removed on return.
void FullReport(benchmark::State& state, const ReportInput& input) {
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExportPdf(BuildReport(input), path));
  }
}

void BM_ReportTopsis(benchmark::State& state) {
  FullReport(state, Largest<TopsisCalculation>(Method::Topsis, EvaluateTopsis));
}
void BM_ReportElectre(benchmark::State& state) {
  FullReport(state, Largest<ElectreCalculation>(Method::Electre, EvaluateElectre));
}
// Process CPU time also includes work done on other threads.
BENCHMARK(BM_ReportTopsis)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ReportElectre)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  // Must exist before any text is laid out. It also removes Qt's own options from argv before the
  // benchmark library parses the rest.
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
