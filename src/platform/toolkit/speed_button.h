// A flat button with its own font size and a pointer-move event (for hover
// emphasis). A click never gives it the keyboard focus; with SetTabStop(true)
// Tab does, and then Return, Enter and Space press it.
//
//   SpeedButton1 = new SpeedButton(this, "SpeedButton1");
//   SpeedButton1->SetCaption("Next");
//   SpeedButton1->SetFontSize(12);
//   SpeedButton1->SetFontBold(true);
//   SpeedButton1->SetFontColor(QColor(0, 0, 128));
//   SpeedButton1->OnMouseMove = [this] { SpeedButton1->SetFontSize(16); };
#pragma once

#include <functional>
#include <string>

#include "platform/toolkit/button.h"

namespace quorvel {

class SpeedButton : public CaptionedButton {
 public:
  SpeedButton(Form* form, const std::string& name);

  // The pointer moved over the button.
  std::function<void()> OnMouseMove;
};

}  // namespace quorvel
