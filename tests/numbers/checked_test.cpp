#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/numbers/checked.h"
#include "platform/numbers/errors.h"

namespace quorvel {
namespace {

struct FaultRow {
  const char* name;
  std::function<double()> operation;
  FloatFaultKind kind;
  const char* message;
};

TEST(CheckedArithmetic, FaultsInsteadOfInfinityOrNaN) {
  constexpr double kMax = std::numeric_limits<double>::max();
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
  };
  for (const auto& row : rows) {
    try {
      row.operation();
      ADD_FAILURE() << row.name << " did not fault";
    } catch (const FloatFault& fault) {
      EXPECT_EQ(fault.kind(), row.kind) << row.name;
      EXPECT_STREQ(fault.what(), row.message) << row.name;
    }
  }
}

TEST(CheckedArithmetic, UnderflowAndOrdinaryResultsPass) {
  EXPECT_EQ(Mul(1e-200, 1e-200), 0.0);
  EXPECT_EQ(Div(1e-300, 1e100), 0.0);
  EXPECT_EQ(Div(0.0, 5.0), 0.0);
  EXPECT_EQ(Div(3.0, 4.0), 0.75);
  EXPECT_EQ(Sqrt(0.0), 0.0);
  EXPECT_EQ(Sqrt(16.0), 4.0);
  EXPECT_EQ(Ln(1.0), 0.0);
  EXPECT_EQ(Abs(-2.5), 2.5);
  EXPECT_EQ(Sub(1.0, 1.0), 0.0);
}

}  // namespace
}  // namespace quorvel
