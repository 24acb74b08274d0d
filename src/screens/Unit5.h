#pragma once

#include "screens/method_form.h"

namespace quorvel {

class TTOPSIS : public MethodForm {
 public:
  TTOPSIS();
};

}  // namespace quorvel
