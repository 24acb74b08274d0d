// Push buttons, check boxes, radio buttons and flat buttons share a caption
// and OnClick (each says when it runs).
//
//   Button2 = new Button(this, "Button2");
//   Button2->SetCaption("Calculate");
//   Button2->SetBounds(400, 48, 75, 25);
//   Button2->OnClick = [this] { Button2Click(); };
#pragma once

#include <functional>
#include <string>

#include "platform/toolkit/control.h"

class QAbstractButton;

namespace quorvel {

class CaptionedButton : public Control {
 public:
  void SetCaption(const std::string& caption);
  std::string Caption() const;

  std::function<void()> OnClick;

 protected:
  // button is created by the subclass as a child of form->content(); with
  // on_click, every click runs OnClick.
  CaptionedButton(Form* form, std::string name, QAbstractButton* button, bool on_click);
  QAbstractButton* button() const;
};

// A push button.
class Button : public CaptionedButton {
 public:
  Button(Form* form, const std::string& name);

  // As a click by the user: runs OnClick, unless the button is disabled.
  void Click();
};

}  // namespace quorvel
