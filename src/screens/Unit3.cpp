#include "screens/Unit3.h"

namespace quorvel {

Tentropy::Tentropy() : MethodForm("entropy", "Entropy", 539, 464) {}

}  // namespace quorvel
