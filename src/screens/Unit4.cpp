#include "screens/Unit4.h"

namespace quorvel {

TSAW::TSAW() : MethodForm("SAW", "SAW", 540, 454) {}

}  // namespace quorvel
