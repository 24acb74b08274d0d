#include "screens/Unit5.h"

namespace quorvel {

TTOPSIS::TTOPSIS() : MethodForm("TOPSIS", "TOPSIS", 540, 454) {}

}  // namespace quorvel
