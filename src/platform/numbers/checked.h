#pragma once

#include <cmath>
#include <limits>

namespace quorvel {

namespace checked_detail {

// Throws FloatFault for a non-finite result: invalid for a not-a-number,
// overflow for an infinity.
[[noreturn]] void RaiseNonFinite(double result);
// The quotient a / b was not finite.
[[noreturn]] void RaiseDivision(double a, double b, double result);
// ln x or sqrt x of an argument outside its domain (or an infinity).
[[noreturn]] void RaiseLn(double x);
[[noreturn]] void RaiseSqrt(double x);

// False for infinities and not-a-numbers alike, in one comparison.
inline bool IsFinite(double x) {
  return std::fabs(x) <= std::numeric_limits<double>::max();
}

inline double Checked(double result) {
  if (!IsFinite(result)) [[unlikely]]
    RaiseNonFinite(result);
  return result;
}

}  // namespace checked_detail

// Plain double arithmetic that raises FloatFault where the hardware would
// produce an infinity or a not-a-number value. Underflow and inexact results
// pass silently.
//
// These sit in every inner loop of the methods, so they are inline and a
// finite result costs one comparison; the fault is sorted out and thrown out
// of line, from the operation that produced it.
inline double Add(double a, double b) {
  return checked_detail::Checked(a + b);
}
inline double Sub(double a, double b) {
  return checked_detail::Checked(a - b);
}
inline double Mul(double a, double b) {
  return checked_detail::Checked(a * b);
}

// 0/0 invalid, x/0 division by zero.
inline double Div(double a, double b) {
  // A zero divisor always gives an infinity or a not-a-number, so the
  // divisor is looked at only once the quotient is known to be bad.
  const double result = a / b;
  if (!checked_detail::IsFinite(result)) [[unlikely]]
    checked_detail::RaiseDivision(a, b, result);
  return result;
}

// ln 0 division by zero, ln of a negative invalid.
inline double Ln(double x) {
  // Every argument outside (0, +inf) gives an infinity or a not-a-number.
  const double result = std::log(x);
  if (!checked_detail::IsFinite(result)) [[unlikely]]
    checked_detail::RaiseLn(x);
  return result;
}

// sqrt of a negative invalid.
inline double Sqrt(double x) {
  const double result = std::sqrt(x);
  if (!checked_detail::IsFinite(result)) [[unlikely]]
    checked_detail::RaiseSqrt(x);
  return result;
}

inline double Abs(double x) {
  return std::fabs(x);
}

}  // namespace quorvel
