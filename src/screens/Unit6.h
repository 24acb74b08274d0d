#pragma once

#include "screens/method_form.h"

namespace quorvel {

class TELECTRE : public MethodForm {
 public:
  TELECTRE();
};

}  // namespace quorvel
