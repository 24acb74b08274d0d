// A check box.
//
//   CheckBox1 = new CheckBox(this, "CheckBox1");
//   CheckBox1->SetCaption("User-defined weights");
//   CheckBox1->OnClick = [this] { CheckBox1Click(); };
//
// OnClick runs after the user toggled the box, with Checked() already showing
// the new state. SetChecked never runs it.
#pragma once

#include <functional>
#include <string>

#include "platform/toolkit/control.h"

namespace quorvel {

class CheckBox : public Control {
 public:
  CheckBox(Form* form, const std::string& name);

  void SetCaption(const std::string& caption);
  std::string Caption() const;

  bool Checked() const;
  void SetChecked(bool checked);

  std::function<void()> OnClick;
};

}  // namespace quorvel
