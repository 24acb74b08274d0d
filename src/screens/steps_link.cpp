/*
 * Keeps the last calculation that succeeded and shows it in a window built on first use. A success
 * stores the result, enables the button and the command, and redraws the window if it is visible;
 * otherwise the redraw waits for the next Open. The end of an Attempt, with or without a success,
 * then renews the window's mark for steps from a previous calculation.
 */
#include "screens/steps_link.h"

#include "insight/steps_window.h"
#include "screens/screen_look.h"
#include "worksheet/matrix_worksheet.h"

namespace quorvel {

MenuItem* StepsCommand(Form& form) {
  MenuItem* command = FormCommand(form, "Steps", "Steps");
  command->SetKeys("F2");
  return command;
}

WeightSource SourceOf(const MatrixWorksheet& worksheet) {
  return worksheet.UserSource() ? WeightSource::User : WeightSource::Entropy;
}

Names NamesOf(const MatrixWorksheet& worksheet) {
  Names names;
  // Both lists count from 1, and every slot up to the maximum is filled, however many the
  // worksheet uses.
  for (int i = 1; i <= kMaxAlternatives; ++i) names.alternative[i] = worksheet.AlternativeName(i);
  for (int j = 1; j <= kMaxCriteria; ++j) names.criterion[j] = worksheet.CriterionName(j);
  return names;
}

StepsLink::StepsLink(Form& form, Method method, int left, int top, int width,
                     std::function<bool()> latest_failed)
    : form_(form), method_(method), latest_failed_(std::move(latest_failed)) {
  button_ = PlainButton(&form, "ButtonSteps", "Steps", left, top, width);
  button_->SetEnabled(false);
  button_->SetToolTip("Every intermediate value of the last calculation (F2)");
  button_->OnClick = [this] { Open(); };

  command_ = StepsCommand(form);
  command_->SetEnabled(false);
  command_->OnClick = [this] { Open(); };
}

StepsLink::~StepsLink() = default;

StepsLink::Attempt::~Attempt() {
  link_.Ended();
}

void StepsLink::Attempt::Succeeded(Calculation calculation) {
  link_.Succeeded(std::move(calculation));
}

void StepsLink::Succeeded(Calculation calculation) {
  last_ = std::make_shared<const Calculation>(std::move(calculation));
  button_->SetEnabled(true);
  command_->SetEnabled(true);
  if (window_ && window_->isVisible()) {
    // False because this calculation has just succeeded; Ended asks again when the attempt is
    // over.
    window_->ShowCalculation(last_, false);
  } else {
    window_behind_ = true;
  }
}

void StepsLink::Ended() {
  if (window_) window_->SetFromPrevious(FromPrevious());
}

bool StepsLink::FromPrevious() const {
  // The function is tested before it is called, since calling an empty std::function throws;
  // without one, no calculation counts as failed.
  return last_ != nullptr && latest_failed_ && latest_failed_();
}

void StepsLink::Open() {
  if (!last_) return;
  if (!window_) {
    window_ = new StepsWindow(method_, form_.widget());
    if (ReportAction) window_->SetReportAction(ReportAction);
    // A new window has drawn nothing yet, so it counts as behind whatever the flag said.
    window_behind_ = true;
  }
  if (window_behind_) {
    window_->ShowCalculation(last_, FromPrevious());
    window_behind_ = false;
  }
  window_->SetFromPrevious(FromPrevious());
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace quorvel
