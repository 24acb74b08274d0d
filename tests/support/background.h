// The What if and Compare tabs compute in the background: a test that reads
// what they show waits for that work first, as a user waits for "Working…"
// to give way to the result.
#pragma once

#include <QSemaphore>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "insight/background_work.h"
#include "insight/steps_window.h"
#include "support/wait.h"

namespace quorvel::testing {

// Runs the event loop until no page in widget (widget itself included) has
// work pending; returns whether they all finished in time.
[[nodiscard]] inline bool WaitForResults(const QWidget* widget, int timeout_ms = 30000) {
  // The pages declare no meta-object of their own: found by their C++ type.
  const auto working = [widget] {
    const auto busy = [](const QWidget* w) {
      const auto* page = dynamic_cast<const CalculationPage*>(w);
      return page != nullptr && page->Working();
    };
    if (busy(widget)) return true;
    const QList<QWidget*> children = widget->findChildren<QWidget*>();
    return std::any_of(children.begin(), children.end(), busy);
  };
  return WaitUntil([&working] { return !working(); }, timeout_ms);
}

// Keeps every thread of the pages' pool busy until released, so that work
// started meanwhile stays pending for as long as a test needs it to.
class HeldPool {
 public:
  HeldPool() : threads_(BackgroundPool()->maxThreadCount()) {
    for (int i = 0; i < threads_; ++i) {
      BackgroundPool()->start([started = started_, held = held_] {
        started->release();
        held->acquire();
      });
    }
    started_->acquire(threads_);
  }
  ~HeldPool() { Release(); }
  HeldPool(const HeldPool&) = delete;
  HeldPool& operator=(const HeldPool&) = delete;

  void Release() {
    if (threads_ == 0) return;
    held_->release(threads_);
    threads_ = 0;
  }

 private:
  int threads_;
  std::shared_ptr<QSemaphore> started_ = std::make_shared<QSemaphore>();
  std::shared_ptr<QSemaphore> held_ = std::make_shared<QSemaphore>();
};

}  // namespace quorvel::testing
