// A push button.
//
//   Button2 = new Button(this, "Button2");
//   Button2->SetCaption("Calculate");
//   Button2->SetBounds(400, 48, 75, 25);
//   Button2->OnClick = [this] { Button2Click(); };
#pragma once

#include <functional>
#include <string>

#include "platform/toolkit/control.h"

namespace quorvel {

class Button : public Control {
 public:
  Button(Form* form, const std::string& name);

  void SetCaption(const std::string& caption);
  std::string Caption() const;

  // As a click by the user: runs OnClick, unless the button is disabled.
  void Click();

  std::function<void()> OnClick;
};

}  // namespace quorvel
