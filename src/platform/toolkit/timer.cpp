/*
 * Wraps a QTimer whose timeouts run OnTimer through Fire, so ticks need a running event loop.
 */
#include "platform/toolkit/timer.h"

#include <QTimer>

#include "platform/toolkit/application.h"

namespace quorvel {

Timer::Timer(Form* form, const std::string& name) : Component(form, name), timer_(new QTimer) {
  timer_->setObjectName(QString::fromStdString(name));
  timer_->setTimerType(Qt::PreciseTimer);
  timer_->setInterval(1000);
  QObject::connect(timer_, &QTimer::timeout, [this] { Fire(OnTimer); });
}

Timer::~Timer() {
  // The QTimer has no parent, so it is freed here, which also ends the connection that captured
  // this.
  delete timer_;
}

void Timer::SetInterval(int milliseconds) {
  timer_->setInterval(milliseconds);
  // Restarting counts the new interval from now; the check keeps a disabled timer disabled.
  if (timer_->isActive()) timer_->start();
}

int Timer::Interval() const {
  return timer_->interval();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled) {
    timer_->start();
  } else {
    timer_->stop();
  }
}

bool Timer::Enabled() const {
  return timer_->isActive();
}

}  // namespace quorvel
