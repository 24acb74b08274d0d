#pragma once

#include "worksheet/description.h"

namespace quorvel {

// Lets through only what a non-negative decimal number needs: digits, "." and
// Backspace. Anything else beeps and is discarded (key becomes 0); a minus
// sign also says, in a box, that values must be positive.
void FilterKey(char32_t& key, const Message& on_minus);

}  // namespace quorvel
