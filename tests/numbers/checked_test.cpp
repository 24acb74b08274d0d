/*
 * Checks that the checked arithmetic functions throw a FloatFault where plain double arithmetic
 * would give an infinity or a NaN, and that other results come back as ordinary values. The first
 * test runs a table of deferred operations and compares the kind and the message of each fault.
 * The second covers results that must not fault, among them underflow to zero.
 */
#include "platform/numbers/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/numbers/errors.h"

namespace quorvel {
namespace {

struct FaultRow {
  const char* name;
  // Held as a callable so that the operation runs inside the loop's try block; evaluated while the
  // table is built, it would throw before any row was checked.
  std::function<double()> operation;
  FloatFaultKind kind;
  const char* message;
};

TEST(CheckedArithmetic, FaultsInsteadOfInfinityOrNaN) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // When the divisor is zero the dividend picks the kind: 0 or NaN gives InvalidOperation, while
  // 1, -1 or infinity gives DivisionByZero. Negative zero counts as zero for Div and Ln. An
  // infinite result is an Overflow even if an operand was already infinite, as in inf/2.
  const FaultRow rows[] = {
      {"0/0", [] { return Div(0.0, 0.0); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"1/0", [] { return Div(1.0, 0.0); }, FloatFaultKind::DivisionByZero,
       "Floating point division by zero"},
      {"ln 0", [] { return Ln(0.0); }, FloatFaultKind::DivisionByZero,
       "Floating point division by zero"},
      {"ln -1", [] { return Ln(-1.0); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"sqrt -1", [] { return Sqrt(-1.0); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"max*2", [=] { return Mul(kMax, 2.0); }, FloatFaultKind::Overflow,
       "Floating point overflow"},
      {"max+max", [=] { return Add(kMax, kMax); }, FloatFaultKind::Overflow,
       "Floating point overflow"},
      {"-max-max", [=] { return Sub(-kMax, kMax); }, FloatFaultKind::Overflow,
       "Floating point overflow"},
      {"1e300/1e-300", [] { return Div(1e300, 1e-300); }, FloatFaultKind::Overflow,
       "Floating point overflow"},
      // Infinities and not-a-numbers coming in: the divisor's zero, and the
      // argument's sign or zero, decide before the result does.
      {"inf/0", [=] { return Div(kInf, 0.0); }, FloatFaultKind::DivisionByZero,
       "Floating point division by zero"},
      {"-1/-0", [] { return Div(-1.0, -0.0); }, FloatFaultKind::DivisionByZero,
       "Floating point division by zero"},
      {"nan/0", [=] { return Div(kNaN, 0.0); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"nan/2", [=] { return Div(kNaN, 2.0); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"inf/inf", [=] { return Div(kInf, kInf); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"inf/2", [=] { return Div(kInf, 2.0); }, FloatFaultKind::Overflow,
       "Floating point overflow"},
      {"ln -0", [] { return Ln(-0.0); }, FloatFaultKind::DivisionByZero,
       "Floating point division by zero"},
      {"ln inf", [=] { return Ln(kInf); }, FloatFaultKind::Overflow, "Floating point overflow"},
      {"ln -inf", [=] { return Ln(-kInf); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"ln nan", [=] { return Ln(kNaN); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"sqrt inf", [=] { return Sqrt(kInf); }, FloatFaultKind::Overflow, "Floating point overflow"},
      {"sqrt -inf", [=] { return Sqrt(-kInf); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"sqrt nan", [=] { return Sqrt(kNaN); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"inf-inf", [=] { return Add(kInf, -kInf); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"0*inf", [=] { return Mul(0.0, kInf); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
      {"nan-1", [=] { return Sub(kNaN, 1.0); }, FloatFaultKind::InvalidOperation,
       "Invalid floating point operation"},
  };
  for (const auto& row : rows) {
    try {
      row.operation();
      // Reached only if nothing was thrown. The failure is not fatal, so the remaining rows still
      // run, and the row's name tells which operation returned.
      ADD_FAILURE() << row.name << " did not fault";
    } catch (const FloatFault& fault) {
      EXPECT_EQ(fault.kind(), row.kind) << row.name;
      EXPECT_STREQ(fault.what(), row.message) << row.name;
    }
  }
}

// The exact comparisons hold because the expected values, such as 0.75, are representable in
// binary.
TEST(CheckedArithmetic, UnderflowAndOrdinaryResultsPass) {
  // The true product 1e-400 lies below the smallest subnormal double, about 4.9e-324, so it
  // becomes 0. Callers that later divide by such a product meet the fault there, not here.
  EXPECT_EQ(Mul(1e-200, 1e-200), 0.0);
  EXPECT_EQ(Div(1e-300, 1e100), 0.0);
  EXPECT_EQ(Div(0.0, 5.0), 0.0);
  EXPECT_EQ(Div(3.0, 4.0), 0.75);
  EXPECT_EQ(Sqrt(0.0), 0.0);
  // Since -0.0 == 0.0, an equality check could not see a lost sign; signbit can. Negative zero is
  // therefore accepted by Sqrt, unlike -1.
  EXPECT_TRUE(std::signbit(Sqrt(-0.0)));
  EXPECT_EQ(Sqrt(16.0), 4.0);
  EXPECT_EQ(Ln(1.0), 0.0);
  EXPECT_EQ(Abs(-2.5), 2.5);
  // A zero that comes from cancellation is an ordinary result, not an underflow or an invalid
  // operation.
  EXPECT_EQ(Sub(1.0, 1.0), 0.0);
}

}  // namespace
}  // namespace quorvel
