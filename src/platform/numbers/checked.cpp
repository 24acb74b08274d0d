/*
 * Picks the fault for a result the inline arithmetic has already found non-finite; every path
 * throws, as the [[noreturn]] declarations require.
 */
#include "platform/numbers/checked.h"

#include <cmath>

#include "platform/numbers/errors.h"

namespace quorvel::checked_detail {

void RaiseNonFinite(double result) {
  throw FloatFault(std::isnan(result) ? FloatFaultKind::InvalidOperation
                                      : FloatFaultKind::Overflow);
}

void RaiseDivision(double a, double b, double result) {
  // The divisor is tested first because x/0 also gives an infinity, which would pass for overflow;
  // with a nonzero divisor, 1e300 / 1e-300 is a true overflow.
  if (b == 0.0) {
    throw FloatFault(a == 0.0 || std::isnan(a) ? FloatFaultKind::InvalidOperation
                                               : FloatFaultKind::DivisionByZero);
  }
  RaiseNonFinite(result);
}

void RaiseLn(double x) {
  if (x == 0.0) throw FloatFault(FloatFaultKind::DivisionByZero);
  if (x < 0.0 || std::isnan(x)) throw FloatFault(FloatFaultKind::InvalidOperation);
  throw FloatFault(FloatFaultKind::Overflow);  // ln of +infinity
}

void RaiseSqrt(double x) {
  if (x < 0.0 || std::isnan(x)) throw FloatFault(FloatFaultKind::InvalidOperation);
  throw FloatFault(FloatFaultKind::Overflow);  // sqrt of +infinity
}

}  // namespace quorvel::checked_detail
