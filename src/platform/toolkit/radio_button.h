// A radio button. All radio buttons of one form form one exclusive group.
//
//   RadioButton2 = new RadioButton(this, "RadioButton2");
//   RadioButton2->SetCaption("Enter weights by user");
//   RadioButton2->OnClick = [this] { RadioButton2Click(); };
//
// OnClick runs when the user selects the button; a click on a button that is
// already selected does nothing. SetChecked never runs it.
#pragma once

#include <string>

#include "platform/toolkit/button.h"

namespace quorvel {

class RadioButton : public CaptionedButton {
 public:
  RadioButton(Form* form, const std::string& name);

  bool Checked() const;
  void SetChecked(bool checked);

 private:
  bool setting_ = false;
};

}  // namespace quorvel
