// The splash window: shown from creation for three seconds, then the welcome
// window takes over and the splash never returns.
#pragma once

#include "platform/toolkit/toolkit.h"

namespace quorvel {

class TForm7 : public Form {
 public:
  TForm7();

  Image* Image1;
  Label* Label1;
  Label* Label2;
  Label* Label3;
  Timer* Timer1;

  void Timer1Timer();
};

}  // namespace quorvel
