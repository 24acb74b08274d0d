#include "screens/steps_link.h"

#include "insight/steps_window.h"
#include "screens/screen_look.h"
#include "worksheet/matrix_worksheet.h"

namespace quorvel {

WeightSource SourceOf(const MatrixWorksheet& worksheet) {
  return worksheet.UserSource() ? WeightSource::User : WeightSource::Entropy;
}

StepsLink::StepsLink(Form& form, Method method, int left, int top, int width)
    : form_(form), method_(method) {
  button_ = PlainButton(&form, "ButtonSteps", "Steps", left, top, width);
  button_->SetEnabled(false);
  button_->SetToolTip("Every intermediate value of the last calculation (F2)");
  button_->OnClick = [this] { Open(); };

  auto* f2 = new Shortcut(&form, "StepsShortcut", "F2");
  f2->OnActivate = [this] {
    if (button_->Enabled()) Open();
  };
}

StepsLink::~StepsLink() = default;

StepsLink::Attempt::~Attempt() {
  if (!succeeded_) link_.Failed();
}

void StepsLink::Attempt::Succeeded(Calculation calculation) {
  succeeded_ = true;
  link_.Succeeded(std::move(calculation));
}

void StepsLink::Succeeded(Calculation calculation) {
  last_ = std::make_shared<const Calculation>(std::move(calculation));
  from_previous_ = false;
  button_->SetEnabled(true);
  if (window_ && window_->isVisible()) {
    window_->ShowCalculation(last_, false);
  } else {
    window_behind_ = true;
  }
}

void StepsLink::Failed() {
  if (!last_) return;
  from_previous_ = true;
  if (window_) window_->SetFromPrevious(true);
}

void StepsLink::Open() {
  if (!last_) return;
  if (!window_) {
    window_ = new StepsWindow(method_, form_.widget());
    window_behind_ = true;
  }
  if (window_behind_) {
    window_->ShowCalculation(last_, from_previous_);
    window_behind_ = false;
  }
  window_->SetFromPrevious(from_previous_);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace quorvel
