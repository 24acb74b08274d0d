// How long a paste into a grid cell takes, from a few characters to a
// clipboard of 16 MiB. A paste that cannot land is refused before any of it
// is judged, so its cost must stay flat however large the clipboard is, and
// never exceed the cost of judging the largest text that can land.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "platform/toolkit/toolkit.h"
#include "support/grid_widgets.h"

namespace quorvel {
namespace {

struct PasteFixture {
  PasteFixture() {
    App().SetDialogs(std::make_unique<RecordingDialogs>());
    form.SetClientSize(300, 200);
    grid = new StringGrid(&form, "StringGrid1");
    grid->SetBounds(10, 10, 3 * 42 + 1, 3 * 27);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetEditable(true);
    grid->OnKeyPress = [](char32_t& key) {
      if ((key >= U'0' && key <= U'9') || key == U'.' || key == U'\b') return;
      App().Beep();
      key = 0;
    };
    form.Show();
    QApplication::setActiveWindow(form.widget());
    (void)QTest::qWaitForWindowActive(form.widget());
    grid->SetFocus();
    grid->SetCurrentCell(1, 1);
  }
  Form form{"PasteBench"};
  StringGrid* grid = nullptr;
};

PasteFixture& Fixture() {
  static PasteFixture fixture;
  return fixture;
}

void BM_PasteIntoCell(benchmark::State& state) {
  PasteFixture& f = Fixture();
  const auto size = static_cast<qsizetype>(state.range(0));
  QApplication::clipboard()->setText(QString(size, QLatin1Char('7')));
  for (auto _ : state) {
    f.grid->SetCell(1, 1, "");
    QTest::keyClick(testing::GridWidgetsForTest(*f.grid).editor, Qt::Key_V, Qt::ControlModifier);
    benchmark::DoNotOptimize(f.grid->Cell(1, 1).size());
  }
  state.counters["landed"] = static_cast<double>(f.grid->Cell(1, 1).size());
  state.SetLabel(size <= kCellTextLimit ? "judged" : "refused");
}
BENCHMARK(BM_PasteIntoCell)
    ->Arg(8)
    ->Arg(kCellTextLimit)
    ->Arg(kCellTextLimit + 1)
    ->Arg(1 << 20)
    ->Arg(16 << 20)
    ->Unit(benchmark::kMicrosecond);

void BM_ParseAndJudgeTenByTen(benchmark::State& state) {
  PasteFixture& f = Fixture();
  std::string text;
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j)
      text += std::to_string(i * 10 + j) + ".25" + (j < 9 ? "\t" : "\r\n");
  }
  for (auto _ : state) {
    const TextBlock block = ParseBlock(text);
    benchmark::DoNotOptimize(JudgeBlock(*f.grid, block));
  }
}
BENCHMARK(BM_ParseAndJudgeTenByTen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
