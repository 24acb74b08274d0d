// What every method screen has around its worksheet: the stretched background
// picture, the "Back" button at the top right, and the way back to the menu
// (by "Back" or by closing the window).
#pragma once

#include <functional>
#include <string>

#include "platform/toolkit/toolkit.h"

namespace quorvel {

class MethodForm : public Form {
 public:
  // back_left: where "Back" sits on this screen.
  MethodForm(const std::string& name, const std::string& caption, int outer_width,
             int back_left);

  // Shows the menu; set by whoever creates the windows.
  std::function<void()> ShowMenu;

  Image* Image2;   // background
  Button* Button1;  // "Back"

  void Button1Click();
  void FormClose();
};

}  // namespace quorvel
