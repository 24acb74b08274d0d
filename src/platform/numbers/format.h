#pragma once

#include <string>

namespace quorvel {

// The general decimal form with 15 significant digits: fixed notation for
// decimal exponents -4..14, otherwise "1.5E-5" / "1E15". Never depends on
// the process locale.
std::string FloatToStr(double value);

// Digits with at most one "." and at least one digit; anything else throws
// ConvertError. A value beyond the double range throws FloatFault(Overflow);
// one too small for a double is 0.
double StrToFloat(const std::string& text);

std::string IntToStr(int value);

}  // namespace quorvel
