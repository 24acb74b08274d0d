#pragma once

#include <string>

#include "worksheet/description.h"

namespace quorvel {

// Lets through only what a non-negative decimal number needs: digits, "." and
// Backspace. Anything else beeps and is discarded (key becomes 0); a minus
// sign also says, in a box, that values must be positive. Any other refused
// character is explained by a hint beside grid, which never blocks typing.
void FilterKey(char32_t& key, const Message& on_minus, Control* grid = nullptr);

// Why key is refused, in the words of that hint.
std::string RefusalHint(char32_t key);

// Why the filter refuses key, in the words of a hint ("use a point as the
// decimal separator" for a comma).
std::string RefusalReason(char32_t key);

}  // namespace quorvel
