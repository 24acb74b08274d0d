// A check box.
//
//   CheckBox1 = new CheckBox(this, "CheckBox1");
//   CheckBox1->SetCaption("User-defined weights");
//   CheckBox1->OnClick = [this] { CheckBox1Click(); };
//
// OnClick runs after the user toggled the box, with Checked() already showing
// the new state. SetChecked never runs it.
#pragma once

#include <string>

#include "platform/toolkit/button.h"

namespace quorvel {

class CheckBox : public CaptionedButton {
 public:
  CheckBox(Form* form, const std::string& name);

  bool Checked() const;
  void SetChecked(bool checked);
};

}  // namespace quorvel
