// A timer whose ticks are delivered through the message loop.
//
//   Timer1 = new Timer(this, "Timer1");
//   Timer1->SetInterval(3000);
//   Timer1->OnTimer = [this] { Timer1Timer(); };
//   Timer1->SetEnabled(true);
//
// A new timer is disabled with an interval of 1000 ms. Changing the interval
// of an enabled timer starts its period again.
#pragma once

#include <functional>
#include <string>

#include "platform/toolkit/component.h"

class QTimer;

namespace quorvel {

class Timer : public Component {
 public:
  Timer(Form* form, const std::string& name);
  ~Timer() override;

  void SetInterval(int milliseconds);
  int Interval() const;

  void SetEnabled(bool enabled);
  bool Enabled() const;

  std::function<void()> OnTimer;

  QTimer* timer() const { return timer_; }

 private:
  QTimer* timer_;
};

}  // namespace quorvel
