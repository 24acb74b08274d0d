// The welcome window: credits, "Next" to the menu, "Exit" to end the program,
// and the contact box.
#pragma once

#include <string>

#include "platform/toolkit/toolkit.h"

namespace quorvel {

class TForm1 : public Form {
 public:
  TForm1();

  Image* Image1;
  Image* Image2;
  Label* Label1;
  Label* Label2;
  Label* Label3;
  Label* Label4;
  Label* Label5;
  Label* Label6;
  Label* Label7;
  Label* Label8;
  SpeedButton* SpeedButton1;  // "Next"
  SpeedButton* SpeedButton2;  // "Exit"
  Button* Button1;            // "Next", never visible
  Button* Exit;               // "Exit", never visible

  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton1MouseMove();
  void SpeedButton2MouseMove();
  void FormMouseMove();
  void FormClose();
  void Label8Click();
};

// The support contact address the contact box shows; fixed when Quorvel is built.
std::string SupportAddress();

}  // namespace quorvel
