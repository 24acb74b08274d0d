// A method screen's way to its Steps window: the "Steps" button, F2, and the
// last successful calculation. The window is built the first time it is
// opened and redrawn only while it is open, so Calculate costs no more than
// keeping a copy of what it computed.
//
//   StepsLink::Attempt attempt = steps_->Begin();
//   ... checks that may return, arithmetic that may throw ...
//   attempt.Succeeded(SawCalculation{inputs, result_});
#pragma once

#include <memory>

#include "insight/calculation.h"
#include "platform/toolkit/toolkit.h"

namespace quorvel {

class MatrixWorksheet;
class StepsWindow;

// Where the weights of the calculation just made came from.
WeightSource SourceOf(const MatrixWorksheet& worksheet);

class StepsLink {
 public:
  // Puts the button, disabled, at (left, top) with the given width.
  StepsLink(Form& form, Method method, int left, int top, int width);
  StepsLink(const StepsLink&) = delete;
  StepsLink& operator=(const StepsLink&) = delete;
  ~StepsLink();

  // One action that computes. Unless Succeeded is called before it ends, by
  // a return or by a fault passing through, it counts as failed: the steps
  // shown stay those of the last success and the window says so.
  class Attempt {
   public:
    explicit Attempt(StepsLink& link) : link_(link) {}
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    ~Attempt();
    void Succeeded(Calculation calculation);

   private:
    StepsLink& link_;
    bool succeeded_ = false;
  };
  [[nodiscard]] Attempt Begin() { return Attempt(*this); }

  // The button and F2 call this.
  void Open();

  Button* button() const { return button_; }
  // nullptr until the user first opens the window.
  StepsWindow* window() const { return window_; }
  // The last successful calculation, or nullptr.
  const Calculation* Last() const { return last_.get(); }

 private:
  void Succeeded(Calculation calculation);
  void Failed();

  Form& form_;
  Method method_;
  Button* button_;
  StepsWindow* window_ = nullptr;  // a child of the form's window
  std::shared_ptr<const Calculation> last_;
  bool from_previous_ = false;  // the latest attempt failed
  bool window_behind_ = false;  // last_ changed while the window was closed
};

}  // namespace quorvel
