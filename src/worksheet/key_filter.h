#pragma once

#include <optional>
#include <string>

#include "worksheet/description.h"

namespace quorvel {

// Lets through only what a non-negative decimal number needs: digits, "." and
// Backspace. Anything else beeps and is discarded (key becomes 0); a minus
// sign also says, in a box, that values must be positive. Any other refused
// character is explained by a hint beside grid, which never blocks typing.
void FilterKey(char32_t& key, const Message& on_minus, Control* grid = nullptr);
// The same rule without a word to the user: whether key can enter a cell.
bool KeyAccepted(char32_t key);

// Why a value read from a file cannot enter a cell by the rule above (too
// long, or its first refused character, worded as for a pasted value), or
// nullopt when it can: a file may put in a cell what typing could.
std::optional<std::string> FileValueRefusal(const std::string& value);

// Why key is refused, in the words of that hint.
std::string RefusalHint(char32_t key);

// Why the filter refuses key, in the words of a hint ("use a point as the
// decimal separator" for a comma).
std::string RefusalReason(char32_t key);

// Why a pasted value is refused at key: RefusalReason, except for a value
// written with a thousands separator ("1,200": a comma followed by exactly
// three digits), which is told how to write it ("write 1200 or 1.2, without
// thousands separators"). A typed comma cannot be judged so: the digits after
// it are not there yet.
std::string PastedValueReason(const std::string& value, char32_t key);

}  // namespace quorvel
