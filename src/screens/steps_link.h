// A method screen's way to its Steps window: the "Steps" button, F2, and the
// last successful calculation. The window is built the first time it is
// opened and redrawn only while it is open, so Calculate costs no more than
// keeping a copy of what it computed.
//
//   StepsLink::Attempt attempt = steps_->Begin();
//   auto calculation = worksheet_->StartCalculate();
//   ... checks that may return, arithmetic that may throw ...
//   attempt.Succeeded(SawCalculation{inputs, result_});
//   calculation.ResultsRenewed();
//
// Whether the latest calculation failed is not recorded here: the screen
// says, through the function it hands over, and the worksheet keeps that
// record for Calculate.
#pragma once

#include <functional>
#include <memory>

#include "insight/calculation.h"
#include "platform/toolkit/toolkit.h"

namespace quorvel {

class MatrixWorksheet;
class StepsWindow;

// The form's Steps command, F2: enabled once there are steps to show.
MenuItem* StepsCommand(Form& form);

// Where the weights of the calculation just made came from.
WeightSource SourceOf(const MatrixWorksheet& worksheet);
// The names of the alternatives and criteria of the calculation just made.
Names NamesOf(const MatrixWorksheet& worksheet);

class StepsLink {
 public:
  // Puts the button, disabled, at (left, top) with the given width.
  // latest_failed: the screen's latest calculation stopped before its result,
  // so the steps shown are those of the one before.
  StepsLink(Form& form, Method method, int left, int top, int width,
            std::function<bool()> latest_failed);
  StepsLink(const StepsLink&) = delete;
  StepsLink& operator=(const StepsLink&) = delete;
  ~StepsLink();

  // One action that computes. Succeeded hands over what it computed; without
  // it the steps shown stay those of the last success. When the action ends,
  // by a return or by a fault passing through, the window says whether they
  // are from the previous calculation. Begin it before the worksheet's
  // CalculateRun, so that it ends after the worksheet has its record.
  class Attempt {
   public:
    explicit Attempt(StepsLink& link) : link_(link) {}
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    ~Attempt();
    void Succeeded(Calculation calculation);

   private:
    StepsLink& link_;
  };
  [[nodiscard]] Attempt Begin() { return Attempt(*this); }

  // The button and the Steps command (F2) call this.
  void Open();

  // What the window's "Report…" button does; set before the window is first
  // opened. Without it the window has no such button.
  std::function<void()> ReportAction;

  Button* button() const { return button_; }
  // nullptr until the user first opens the window.
  StepsWindow* window() const { return window_; }
  // The last successful calculation, or nullptr.
  const Calculation* Last() const { return last_.get(); }

 private:
  void Succeeded(Calculation calculation);
  void Ended();
  // The steps shown are not those of the latest calculation.
  bool FromPrevious() const;

  Form& form_;
  Method method_;
  std::function<bool()> latest_failed_;
  Button* button_;
  MenuItem* command_;
  StepsWindow* window_ = nullptr;  // a child of the form's window
  std::shared_ptr<const Calculation> last_;
  bool window_behind_ = false;  // last_ changed while the window was closed
};

}  // namespace quorvel
