#include "screens/Unit6.h"

namespace quorvel {

TELECTRE::TELECTRE() : MethodForm("ELECTRE", "ELECTRE", 540, 456) {}

}  // namespace quorvel
