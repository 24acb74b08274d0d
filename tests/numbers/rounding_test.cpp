#include "platform/numbers/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/numbers/format.h"
#include "support/entropy_constants.h"

namespace quorvel {
namespace {

TEST(RoundTo, TwoDecimalSumCheckNeedsTheExtendedQuotient) {
  // 0.5 + 0.495 is stored just below 0.995: only a quotient carried beyond
  // double precision sees that and rounds down.
  EXPECT_NE(RoundTo(0.5 + 0.495, -2), 1.0);
  EXPECT_EQ(RoundTo(0.5 + 0.495, -2), 0.99);
  EXPECT_EQ(RoundTo(0.5 + 0.505, -2), 1.0);
  EXPECT_EQ(RoundTo(0.333 + 0.333 + 0.333, -2), 1.0);
  EXPECT_EQ(RoundTo(0.5 + 0.504, -2), 1.0);
  EXPECT_NE(RoundTo(0.33 + 0.33 + 0.33, -2), 1.0);
  EXPECT_NE(RoundTo(0.5 + 0.51, -2), 1.0);
  EXPECT_EQ(RoundTo(0.996, -2), 1.0);
  EXPECT_NE(RoundTo(0.99, -2), 1.0);
  EXPECT_NE(RoundTo(1.2 + 0.0, -2), 1.0);
}

TEST(RoundTo, ExactTiesGoToTheEvenNeighbour) {
  // Inputs whose extended quotient by 0.01 is exactly halfway between two
  // integers: 0.5, 2726.5 and 5465.5.
  EXPECT_EQ(RoundTo(0.005, -2), 0.0);
  EXPECT_EQ(RoundTo(27.265, -2), 2726 * 0.01);
  EXPECT_EQ(RoundTo(54.655, -2), 5466 * 0.01);
}

TEST(RoundTo, QuotientIsRoundedTo64BitsBeforeTheInteger) {
  // Each exact quotient lies a hair off a half; carried to 64 bits it
  // becomes that half, which then goes to the even neighbour. Rounding the
  // exact quotient straight to an integer would give the other one.
  struct Row {
    double x;
    int digit;
    double whole;
  };
  const Row rows[] = {
      {0x1.b598cca3d70a4p+19, -2, 89619840.0},  // 89619839.5 less a hair
      {0x1.47487c7ae147bp+18, -2, 33513794.0},  // 33513794.5 and a hair
      {0x1.a1beab020c49cp+12, -4, 66839168.0},  // 66839167.5 less a hair
      {-0x1.47487c7ae147bp+18, -2, -33513794.0},
  };
  for (const auto& row : rows) {
    const double factor = row.digit == -2 ? 0.01 : 0.0001;
    EXPECT_EQ(RoundTo(row.x, row.digit), row.whole * factor) << std::hexfloat << row.x;
  }
}

TEST(Round4, EntropyConstantsMatchTheirTableBitForBit) {
  for (const auto& row : testing::kEntropyConstants) {
    const double reciprocal = 1.0 / std::log(static_cast<double>(row.m));
    EXPECT_EQ(Round4(reciprocal), row.k) << "m = " << row.m;
  }
  // Multiplying back gives a neighbour of the nearest double, not the nearest
  // double itself; a rounding that printed and re-read would give 0.6213.
  EXPECT_NE(Round4(1.0 / std::log(5.0)), 0.6213);
  EXPECT_NE(Round4(1.0 / std::log(8.0)), 0.4809);
}

TEST(Round4, ShowsAtMostFourDecimals) {
  for (double x : {0.37378, 0.252543, 0.534712, 0.99995, 0.00004, 1.0 / 3.0}) {
    const std::string text = FloatToStr(Round4(x));
    const auto point = text.find('.');
    if (point != std::string::npos) {
      EXPECT_LE(text.size() - point - 1, 4u) << text;
    }
  }
  EXPECT_EQ(FloatToStr(Round4(0.99996)), "1");
  // 0.99995 is stored just below the halfway point.
  EXPECT_EQ(FloatToStr(Round4(0.99995)), "0.9999");
  EXPECT_EQ(FloatToStr(Round4(0.00004)), "0");
}

}  // namespace
}  // namespace quorvel
