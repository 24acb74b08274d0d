// Opening and saving a full 10 x 10 problem file: parsing from memory, the
// whole open from disk, encoding without touching the disk, and the write
// through QSaveFile (with its flush and rename) on its own.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "methods/types.h"
#include "problem/problem_file.h"

namespace quorvel {
namespace {

Problem Full() {
  Problem problem = Problem::Empty(kMaxAlternatives, kMaxCriteria);
  for (int i = 0; i < kMaxAlternatives; ++i) {
    problem.alternatives[i] = QStringLiteral("Alternative %1").arg(i + 1);
    for (int j = 0; j < kMaxCriteria; ++j) {
      problem.cells[i][j] = QString::number(1000 + 37 * i + 11 * j) + QStringLiteral(".125");
    }
  }
  for (int j = 0; j < kMaxCriteria; ++j) {
    problem.criteria[j] = QStringLiteral("criterion %1").arg(j + 1);
    problem.senses[j] = j % 2 == 0 ? Sense::Benefit : Sense::Cost;
    problem.weights.append(QStringLiteral("0.1"));
  }
  problem.weight_source = WeightSource::User;
  problem.method = Method::Topsis;
  return problem;
}

ProblemFormat FormatOf(const benchmark::State& state) {
  return state.range(0) == 0 ? ProblemFormat::QuorvelCsv : ProblemFormat::Xmcda3;
}

void BM_OpenFromMemory(benchmark::State& state) {
  const QByteArray bytes = EncodeProblem(Full(), FormatOf(state)).bytes;
  for (auto _ : state) benchmark::DoNotOptimize(ReadProblem(bytes));
  state.SetLabel(state.range(0) == 0 ? "CSV" : "XMCDA 3");
}

void BM_OpenFromDisk(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("problem"));
  if (SaveProblemFile(Full(), path, FormatOf(state))) state.SkipWithError("could not write");
  for (auto _ : state) benchmark::DoNotOptimize(ReadProblemFile(path));
  state.SetLabel(state.range(0) == 0 ? "CSV" : "XMCDA 3");
}

// Save up to the bytes that go to disk.
void BM_SaveWithoutFlush(benchmark::State& state) {
  const Problem problem = Full();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeProblem(problem, FormatOf(state)));
  state.SetLabel(state.range(0) == 0 ? "CSV" : "XMCDA 3");
}

// The write itself: temporary file, flush to disk, rename.
void BM_WriteAndFlush(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("problem"));
  const QByteArray bytes = EncodeProblem(Full(), ProblemFormat::QuorvelCsv).bytes;
  for (auto _ : state) {
    if (WriteWholeFile(path, bytes)) state.SkipWithError("could not write");
  }
}

BENCHMARK(BM_OpenFromMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenFromDisk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveWithoutFlush)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
