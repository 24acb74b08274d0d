#include "platform/numbers/checked.h"

#include <cmath>

#include "platform/numbers/errors.h"

namespace quorvel {
namespace {

double Checked(double result) {
  if (std::isnan(result)) throw FloatFault(FloatFaultKind::InvalidOperation);
  if (std::isinf(result)) throw FloatFault(FloatFaultKind::Overflow);
  return result;
}

}  // namespace

double Add(double a, double b) { return Checked(a + b); }
double Sub(double a, double b) { return Checked(a - b); }
double Mul(double a, double b) { return Checked(a * b); }

double Div(double a, double b) {
  if (b == 0.0) {
    throw FloatFault(a == 0.0 || std::isnan(a) ? FloatFaultKind::InvalidOperation
                                               : FloatFaultKind::DivisionByZero);
  }
  return Checked(a / b);
}

double Ln(double x) {
  if (x == 0.0) throw FloatFault(FloatFaultKind::DivisionByZero);
  if (x < 0.0 || std::isnan(x)) throw FloatFault(FloatFaultKind::InvalidOperation);
  return Checked(std::log(x));
}

double Sqrt(double x) {
  if (x < 0.0 || std::isnan(x)) throw FloatFault(FloatFaultKind::InvalidOperation);
  return Checked(std::sqrt(x));
}

double Abs(double x) { return std::fabs(x); }

}  // namespace quorvel
