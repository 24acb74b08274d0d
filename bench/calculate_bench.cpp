// From a click on Calculate to the last repaint it causes, on every method
// screen with a 10 x 10 problem: the handler, then every event the click
// leaves behind (posted events, zero timers, layout and update requests, the
// paints and the flush to the screen), as the message loop delivers them,
// until a turn of the loop finds nothing to do. The time is wall time from
// the click to the end of the turn that delivered the last paint (or to the
// end of the handler when nothing repaints). Counters per click: paint
// events, painted pixels, and handler_ms, the click's own share (the handler
// with the method, no deferred work).
//
//   build/bench/calculate_bench [--benchmark_repetitions=15 ...]
//   build/bench/calculate_bench --paint_trace   which widgets one click paints
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; on a
// real X connection, which the offscreen platform spares the flush to:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb build/bench/calculate_bench
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "shell/forms.h"
#include "support/ui_driver.h"

using namespace quorvel;
using quorvel::testing::Choose;
using quorvel::testing::Click;
using quorvel::testing::TypeCell;

namespace {

using Clock = std::chrono::steady_clock;

// Counts what is painted between two reads; with trace set, also says which
// widget painted which rectangles.
class PaintCounter : public QObject {
 public:
  long paints = 0;
  long pixels = 0;
  bool trace = false;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      const QRegion& region = static_cast<QPaintEvent*>(event)->region();
      for (const QRect& r : region) pixels += static_cast<long>(r.width()) * r.height();
      if (trace) {
        const QRect box = region.boundingRect();
        std::printf("  paint %-28s %s  %d rect(s), bounds %d,%d %dx%d\n",
                    qPrintable(object->objectName()), object->metaObject()->className(),
                    static_cast<int>(region.rectCount()), box.x(), box.y(), box.width(),
                    box.height());
      }
    } else if (trace &&
               (event->type() == QEvent::LayoutRequest || event->type() == QEvent::UpdateRequest)) {
      std::printf("  %s %s %s\n",
                  event->type() == QEvent::LayoutRequest ? "layout-request" : "update-request",
                  qPrintable(object->objectName()), object->metaObject()->className());
    }
    return false;
  }
};

PaintCounter* counter = nullptr;

// Delivers everything the click left queued: posted events (layout and
// update requests, deferred calls), due zero timers and so the paints, until
// two turns of the loop in a row find nothing to do. Returns when the last
// turn that painted ended, or start when none did.
Clock::time_point SettleRepaints(Clock::time_point start) {
  Clock::time_point last_paint = start;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  for (int idle = 0, turn = 0; idle < 2 && turn < 1000; ++turn) {
    const long before = counter->paints;
    QCoreApplication::sendPostedEvents();
    const bool busy = dispatcher->processEvents(QEventLoop::AllEvents);
    if (counter->paints != before) last_paint = Clock::now();
    idle = busy || counter->paints != before ? 0 : idle + 1;
  }
  return last_paint;
}

void SettleRepaints() {
  SettleRepaints(Clock::now());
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
  double handler_seconds = 0;
  for (auto _ : state) {
    if (from_top) {
      screen->VertScrollBar().SetPosition(0);
      SettleRepaints();
    }
    counter->paints = 0;
    counter->pixels = 0;
    const Clock::time_point start = Clock::now();
    Click(*screen->Button2);
    const Clock::time_point handled = Clock::now();
    const Clock::time_point painted = std::max(handled, SettleRepaints(handled));
    state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
    handler_seconds += std::chrono::duration<double>(handled - start).count();
    paints += counter->paints;
    pixels += counter->pixels;
  }
  state.counters["paints"] =
      benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
  state.counters["pixels"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
  state.counters["handler_ms"] =
      benchmark::Counter(handler_seconds * 1000, benchmark::Counter::kAvgIterations);
  screen->Hide();
}

void Register() {
  const auto add = [](const char* name, auto* const* screen) {
    benchmark::RegisterBenchmark((std::string("Calculate/") + name + "/again").c_str(),
                                 [screen](benchmark::State& s) { Calculate(s, screen, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Calculate/") + name + "/from_top").c_str(),
                                 [screen](benchmark::State& s) { Calculate(s, screen, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  };
  add("Entropy", &entropy);
  add("SAW", &SAW);
  add("TOPSIS", &TOPSIS);
  add("ELECTRE", &ELECTRE);
}

// One click of each kind on every screen, with every paint it causes.
template <typename Screen>
void Trace(const char* name, Screen* screen) {
  if (!Prepare(screen)) return;
  for (bool from_top : {false, true}) {
    if (from_top) {
      screen->VertScrollBar().SetPosition(0);
      SettleRepaints();
    }
    std::printf("%s/%s\n", name, from_top ? "from_top" : "again");
    counter->trace = true;
    Click(*screen->Button2);
    std::printf("  (handler ends)\n");
    SettleRepaints();
    counter->trace = false;
  }
  screen->Hide();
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
  // --paint_trace, or --paint_trace=ELECTRE for one screen.
  if (argc > 1 && std::strncmp(argv[argc - 1], "--paint_trace", 13) == 0) {
    const std::string only = argv[argc - 1][13] == '=' ? argv[argc - 1] + 14 : "";
    const auto trace = [&only](const char* name, auto* screen) {
      if (only.empty() || only == name) Trace(name, screen);
    };
    trace("Entropy", entropy);
    trace("SAW", SAW);
    trace("TOPSIS", TOPSIS);
    trace("ELECTRE", ELECTRE);
    DestroyForms();
    return 0;
  }
  Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DestroyForms();
  return 0;
}
