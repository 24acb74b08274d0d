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

// A FloatToStr text shown with at most `decimals` decimals: the decimal
// digits as written are rounded half to even, and trailing zeros dropped
// ("0.1234565" to 6 decimals is "0.123456", "1.5E-5" to 4 is "0"). Texts
// of whole numbers and texts that are no number come back unchanged.
std::string RoundedText(const std::string& text, int decimals);

}  // namespace quorvel
