#include "platform/numbers/rounding.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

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

// A finite nonzero double as significand * 2^exponent with the significand's
// top bit at bit 52, subnormals included.
struct Unpacked {
  std::uint64_t significand;
  int exponent;
};

Unpacked Unpack(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = 0;
  if (biased == 0) {
    const int shift = std::countl_zero(significand) - 11;
    significand <<= shift;
    exponent = -1074 - shift;
  } else {
    significand |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  return {significand, exponent};
}

// Drops the low `shift` bits of value (0 < shift <= 64), rounding to
// nearest with ties to even; `sticky` says whether nonzero bits lie below
// them.
std::uint64_t ShiftRoundingToEven(std::uint64_t value, int shift, bool sticky) {
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  const std::uint64_t dropped = shift == 64 ? value : value & ((half << 1) - 1);
  std::uint64_t kept = shift == 64 ? 0 : value >> shift;
  if (dropped > half || (dropped == half && (sticky || (kept & 1) != 0))) ++kept;
  return kept;
}

// value * 2^exponent rounded to the nearest double with ties to even, or an
// infinity beyond the largest double. The values here are integers, far
// from the subnormals.
double ToDouble(std::uint64_t value, int exponent) {
  const int width = static_cast<int>(std::bit_width(value));
  if (width > 53) {
    const int shift = width - 53;
    value = ShiftRoundingToEven(value, shift, false);
    exponent += shift;
  }
  return std::ldexp(static_cast<double>(value), exponent);  // at most 2^53: exact
}

// The magnitude of nearbyint(|x| / |factor|) as the x87 unit forms it in
// 80 bits: the quotient is rounded to a 64-bit significand, ties to even,
// that is rounded to an integer, ties to even, and the integer is stored as
// a double. Both operands are finite and nonzero. The 80-bit exponent holds
// the quotient of any two doubles, so nothing there overflows or goes
// subnormal.
double ExtendedWholeQuotient(double x, double factor) {
  const Unpacked a = Unpack(std::fabs(x));
  const Unpacked b = Unpack(std::fabs(factor));
  // Long division a bit at a time. The remainder stays below twice the
  // divisor, under 2^54, so doubling it never overflows.
  std::uint64_t remainder = a.significand;
  int exponent = a.exponent - b.exponent;  // weight of the leading quotient bit
  if (remainder < b.significand) {
    remainder <<= 1;
    --exponent;
  }
  std::uint64_t significand = 0;
  for (int bit = 0; bit < 64; ++bit) {
    // Without branches: quotient bits are as good as random.
    const std::uint64_t take = remainder >= b.significand ? 1 : 0;
    remainder -= b.significand & (0 - take);
    significand = (significand << 1) | take;
    remainder <<= 1;
  }
  exponent -= 63;  // the quotient is now significand * 2^exponent, cut short
  const bool guard = remainder >= b.significand;
  if (guard) remainder -= b.significand;
  if (guard && (remainder != 0 || (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  // Then to an integer.
  if (exponent >= 0) return ToDouble(significand, exponent);
  if (exponent < -64) return 0.0;  // below one half
  return ToDouble(ShiftRoundingToEven(significand, -exponent, false), 0);
}

}  // namespace

double RoundTo(double x, int digit) {
  const double factor = PowerOfTen(digit);
  double whole = 0.0;
  const double quotient = x / factor;
  const double size = std::fabs(quotient);
  // The shortcut needs each double operation rounded to a double, which
  // compilers evaluating in extended precision do not promise.
  if (FLT_EVAL_METHOD == 0 && size < 0x1p52) {
    // Below 2^52 every half is a double. The double quotient is the exact
    // one rounded to nearest, so unless it is itself a half, the exact
    // quotient lies strictly between the same two halves, on the near side
    // of a midpoint of two doubles; a 64-bit significand holds that midpoint,
    // so the 64-bit quotient lies between those halves too, and all three
    // round to the same integer. Adding 2^52 does that rounding, ties to
    // even, without a call; the difference below is exact.
    whole = std::copysign((size + 0x1p52) - 0x1p52, quotient);
    if (std::fabs(quotient - whole) != 0.5) return Mul(whole, factor);
  }
  if (std::isfinite(x) && std::isfinite(factor) && x != 0.0 && factor != 0.0) {
    whole = std::copysign(ExtendedWholeQuotient(x, factor),
                          std::signbit(x) != std::signbit(factor) ? -1.0 : 1.0);
  } else {
    // Zeros, infinities and not-a-numbers carry through exactly as in
    // extended precision, and the product raises the matching fault.
    whole = std::nearbyint(quotient);
  }
  return Mul(whole, factor);
}

double Round4(double x) {
  return RoundTo(x, -4);
}

}  // namespace quorvel
