// What every method screen has around its worksheet: the stretched background
// picture, the "Back" button at the top right, the way back to the menu (by
// "Back" or by closing the window), and the keys that work anywhere on it:
// F1 for help, Ctrl+Return for Calculate, Alt+Left for Back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/toolkit/toolkit.h"

namespace quorvel {

class HelpWindow;

class MethodForm : public Form {
 public:
  // back_left: where "Back" sits on this screen; help_page: the screen's page
  // of the help ("entropy", "saw", "topsis", "electre").
  MethodForm(const std::string& name, const std::string& caption, int outer_width, int back_left,
             const std::string& help_page);
  ~MethodForm() override;

  // Shows the menu; set by whoever creates the windows.
  std::function<void()> ShowMenu;

  Image* Image2;    // background
  Button* Button1;  // "Back"

  void Button1Click();
  // The window's close box: the menu comes first, then the screen hides, as
  // with "Back", so that the desktop never has a moment without either.
  void FormClose();

  // Opens (or raises) the help window at this screen's page.
  void ShowHelp();
  // nullptr until the help was first asked for.
  HelpWindow* Help() const { return help_.get(); }

  // The screen's "Calculate", which Ctrl+Return presses.
  void SetCalculateButton(Button* button) { calculate_button_ = button; }

 private:
  std::string help_page_;
  Button* calculate_button_ = nullptr;
  std::unique_ptr<HelpWindow> help_;
};

}  // namespace quorvel
