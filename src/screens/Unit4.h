#pragma once

#include "screens/method_form.h"

namespace quorvel {

class TSAW : public MethodForm {
 public:
  TSAW();
};

}  // namespace quorvel
