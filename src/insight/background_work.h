// Work of the What if and Compare tabs that can take longer than a user
// should wait for a window to answer: it runs on a thread pool on copies of
// plain values, and its result comes back to the UI thread.
//
// The pool is the work's own, not Qt's global one, so that the work never
// holds up the threads Qt itself draws with.
//
// Only the newest work counts. Starting other work, dropping it or
// destroying the owner marks the earlier work stopped (it may look at the
// flag between its pieces) and its result is never shown: each start has a
// generation of its own, and a result of another generation is thrown away.
// Work still running when its owner goes finishes on its own, on its own
// copies, and frees them; the pool waits for it when the program ends.
//
// The methods keep no state between calls and raise their faults from the
// values they compute (platform/numbers/checked.h), never from the
// floating-point environment, so a pool thread computes bit for bit what the
// UI thread would.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace quorvel {

// How long work may take before the place of its result says it is pending:
// work done within it shows no pending state, so the window never flickers.
inline constexpr int kPendingDelayMs = 75;

// The threads the work runs on, as many as the machine has cores.
QThreadPool* BackgroundPool();

template <typename Result>
class BackgroundWork {
 public:
  // shown: the newest work's result, on the UI thread. pending: that work is
  // still running kPendingDelayMs after it started.
  BackgroundWork(QObject* owner, std::function<void(Result)> shown, std::function<void()> pending)
      : owner_(owner), shown_(std::move(shown)), pending_(std::move(pending)) {
    delay_.setSingleShot(true);
    delay_.setInterval(kPendingDelayMs);
    QObject::connect(&delay_, &QTimer::timeout, owner_, [this] {
      if (Busy()) pending_();
    });
  }

  ~BackgroundWork() { Drop(); }

  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  // work(stopped) -> Result runs on a pool thread; it must own everything it
  // reads. Any earlier work is dropped.
  template <typename Work>
  void Start(Work work) {
    Drop();
    const unsigned generation = ++generation_;
    stopped_ = std::make_shared<std::atomic<bool>>(false);
    watcher_ = new QFutureWatcher<Result>(owner_);
    QObject::connect(watcher_, &QFutureWatcherBase::finished, owner_, [this, generation] {
      if (generation == generation_) Deliver();
    });
    watcher_->setFuture(QtConcurrent::run(
        BackgroundPool(),
        [work = std::move(work), stopped = stopped_]() -> Result { return work(*stopped); }));
    delay_.start();
  }

  // Forgets the work under way: its result will not be shown.
  void Drop() {
    ++generation_;
    delay_.stop();
    if (stopped_) stopped_->store(true);
    stopped_.reset();
    if (watcher_ != nullptr) {
      watcher_->disconnect();
      watcher_->deleteLater();
      watcher_ = nullptr;
    }
  }

  // Work started and its result not shown yet.
  bool Busy() const { return watcher_ != nullptr; }

  // Waits for the work under way and shows its result now, for a caller
  // that needs the result before it goes on (a report, a picture).
  void Finish() {
    if (watcher_ == nullptr) return;
    watcher_->waitForFinished();
    Deliver();
  }

 private:
  void Deliver() {
    delay_.stop();
    QFutureWatcher<Result>* done = watcher_;
    watcher_ = nullptr;
    stopped_.reset();
    done->disconnect();
    done->deleteLater();
    // result() hands an exception the work threw on to this thread, where
    // the application's guard sees it as it would have before.
    shown_(done->future().result());
  }

  QObject* owner_;
  std::function<void(Result)> shown_;
  std::function<void()> pending_;
  QTimer delay_;
  QFutureWatcher<Result>* watcher_ = nullptr;
  std::shared_ptr<std::atomic<bool>> stopped_;
  unsigned generation_ = 0;
};

}  // namespace quorvel
