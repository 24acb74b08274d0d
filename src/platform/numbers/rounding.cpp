#include "platform/numbers/rounding.h"

#include <cfenv>
#include <cmath>

#include "platform/numbers/checked.h"

namespace quorvel {
namespace {

double PowerOfTen(int digit) {
  // The literals, so that 10^-4 and 10^-2 are the doubles nearest to 0.0001
  // and 0.01; pow could land one unit in the last place away.
  switch (digit) {
    case -4:
      return 0.0001;
    case -2:
      return 0.01;
    default:
      return std::pow(10.0, digit);
  }
}

}  // namespace

double RoundTo(double x, int digit) {
  const double factor = PowerOfTen(digit);
  const long double quotient = static_cast<long double>(x) / static_cast<long double>(factor);
  // nearbyint rounds in the current mode, which this program never changes
  // from round-to-nearest-even.
  const long double whole = std::nearbyint(quotient);
  return Mul(static_cast<double>(whole), factor);
}

double Round4(double x) { return RoundTo(x, -4); }

}  // namespace quorvel
