#pragma once

#include "screens/method_form.h"

namespace quorvel {

class Tentropy : public MethodForm {
 public:
  Tentropy();
};

}  // namespace quorvel
