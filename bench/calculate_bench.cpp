// From a click on Calculate to the last repaint it causes, on every method
// screen with a 10 x 10 problem: the handler, then every paint the click
// leaves behind, as the message loop would deliver them. Counters: paint
// events and painted pixels per click.
//
//   build/bench/calculate_bench [--benchmark_repetitions=15 ...]
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <string>

#include "shell/forms.h"
#include "support/ui_driver.h"

using namespace quorvel;
using quorvel::testing::Choose;
using quorvel::testing::Click;
using quorvel::testing::TypeCell;

namespace {

// Counts what is painted between two reads.
class PaintCounter : public QObject {
 public:
  long paints = 0;
  long pixels = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
        pixels += static_cast<long>(r.width()) * r.height();
      }
    }
    return false;
  }
};

PaintCounter* counter = nullptr;

// Delivers everything the click left queued: layout, update requests and so
// the paints, until nothing is left.
void SettleRepaints() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

std::string Value(int i, int j) {
  return std::to_string((i * 7 + j * 3) % 11 + j + 1);
}

// Whether the screen holds the 10 x 10 problem and its results.
template <typename Screen>
bool Prepare(Screen* screen) {
  screen->Show();
  QApplication::setActiveWindow(screen->widget());
  (void)QTest::qWaitForWindowExposed(screen->widget());
  if (!Choose(*screen->ComboBox1, 9) || !Choose(*screen->ComboBox2, 8)) return false;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) TypeCell(*screen->StringGrid1, j, i, Value(i, j));
  }
  Click(*screen->Button2);
  SettleRepaints();
  return true;
}

// from_top: the view is at the top, as after typing, so the click also
// scrolls to the results; otherwise the results are already in view.
template <typename Screen>
void Calculate(benchmark::State& state, Screen* const* screen_ref, bool from_top) {
  Screen* screen = *screen_ref;
  if (!Prepare(screen)) {
    state.SkipWithError("the counts could not be chosen");
    return;
  }
  long paints = 0;
  long pixels = 0;
  for (auto _ : state) {
    if (from_top) {
      state.PauseTiming();
      screen->VertScrollBar().SetPosition(0);
      SettleRepaints();
      state.ResumeTiming();
    }
    counter->paints = 0;
    counter->pixels = 0;
    Click(*screen->Button2);
    SettleRepaints();
    paints += counter->paints;
    pixels += counter->pixels;
  }
  state.counters["paints"] =
      benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
  state.counters["pixels"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
  screen->Hide();
}

void Register() {
  const auto add = [](const char* name, auto* const* screen) {
    benchmark::RegisterBenchmark((std::string("Calculate/") + name + "/again").c_str(),
                                 [screen](benchmark::State& s) { Calculate(s, screen, false); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Calculate/") + name + "/from_top").c_str(),
                                 [screen](benchmark::State& s) { Calculate(s, screen, true); })
        ->Unit(benchmark::kMillisecond);
  };
  add("Entropy", &entropy);
  add("SAW", &SAW);
  add("TOPSIS", &TOPSIS);
  add("ELECTRE", &ELECTRE);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  App().SetTitle("Quorvel");
  RecordingDialogs::Install();
  CreateForms();
  Form7->Timer1->SetEnabled(false);
  Form7->Hide();
  counter = new PaintCounter;
  qt.installEventFilter(counter);
  Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DestroyForms();
  return 0;
}
