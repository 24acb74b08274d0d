// The menu: one button for each method screen, and "Back" to the welcome window.
#pragma once

#include <memory>

#include "platform/toolkit/toolkit.h"

namespace quorvel {

class HelpWindow;

class Tform2 : public Form {
 public:
  Tform2();
  ~Tform2() override;

  Image* Image1;
  Image* Image2;
  Image* Image3;
  Image* Image4;
  Image* Image5;
  Button* Button1;  // "Entropy"
  Button* Button3;  // "SAW"
  Button* Button4;  // "TOPSIS"
  Button* Button5;  // "ELECTRE"
  Button* Button2;  // "Back"

  void Button1Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button2Click();
  void FormClose();

  // F1: what the four methods are for.
  void ShowHelp();
  HelpWindow* Help() const { return help_.get(); }

 private:
  void Open(Form* screen);

  std::unique_ptr<HelpWindow> help_;
};

}  // namespace quorvel
