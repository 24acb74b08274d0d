// RoundTo forms its quotient in integer arithmetic so that it gives the same
// doubles everywhere. These tests hold it to the extended-precision code it
// replaced, run on the x87 unit of an x86-64 machine, value for value.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/numbers/checked.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/rounding.h"
#include "support/sanitized.h"

namespace quorvel {
namespace {

using testing::kSanitized;

double FactorOf(int digit) {
  switch (digit) {
    case -4:
      return 0.0001;
    case -2:
      return 0.01;
    default:
      return std::pow(10.0, digit);
  }
}

// The rounding as it used to be written: the quotient in the x87 80-bit
// format, rounded to an integer there.
double ReferenceRoundTo(double x, int digit) {
  const double factor = FactorOf(digit);
  const long double quotient = static_cast<long double>(x) / static_cast<long double>(factor);
  const long double whole = std::nearbyint(quotient);
  return Mul(static_cast<double>(whole), factor);
}

// The reference means something only where long double division really
// carries 64 bits; valgrind, for one, does it in 53.
bool ReferenceIsExtended() {
  volatile long double one = 1.0L;
  volatile long double tiny = 0x1p-63L;
  const bool wide = one + tiny != one;
  return wide && ReferenceRoundTo(0.5 + 0.495, -2) == 0.99;
}

#define SKIP_WITHOUT_EXTENDED_REFERENCE()                                                     \
  if (!ReferenceIsExtended())                                                                 \
  GTEST_SKIP() << "long double arithmetic is not the 80-bit x87 kind here (under valgrind?);" \
                  " the extended-precision reference cannot be formed"

// A result's bits, or the fault raised instead.
struct Outcome {
  bool faulted = false;
  FloatFaultKind kind = FloatFaultKind::InvalidOperation;
  std::uint64_t bits = 0;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <typename Rounding>
Outcome OutcomeOf(Rounding rounding, double x, int digit) {
  Outcome outcome;
  try {
    outcome.bits = std::bit_cast<std::uint64_t>(rounding(x, digit));
  } catch (const FloatFault& fault) {
    outcome.faulted = true;
    outcome.kind = fault.kind();
  }
  return outcome;
}

std::string Describe(const Outcome& outcome) {
  if (outcome.faulted) return std::string("fault ") + FloatFault(outcome.kind).what();
  char text[64];
  std::snprintf(text, sizeof text, "%a", std::bit_cast<double>(outcome.bits));
  return text;
}

// Counts values on which RoundTo and the reference disagree, keeping the
// first few for the failure message.
class Comparison {
 public:
  void Check(double x, int digit) {
    ++checked_;
    const Outcome actual = OutcomeOf(RoundTo, x, digit);
    const Outcome expected = OutcomeOf(ReferenceRoundTo, x, digit);
    if (actual == expected) return;
    if (++differences_ <= 10) {
      char text[64];
      std::snprintf(text, sizeof text, "%a", x);
      examples_ += std::string("\n  RoundTo(") + text + ", " + std::to_string(digit) +
                   ") = " + Describe(actual) + ", extended = " + Describe(expected);
    }
  }
  // x and its neighbours up to `ulps` units either side, both signs.
  void CheckAround(double x, int digit, int ulps) {
    for (double sign : {1.0, -1.0}) {
      double below = sign * x;
      double above = below;
      Check(below, digit);
      for (int step = 0; step < ulps; ++step) {
        below = std::nextafter(below, -std::numeric_limits<double>::infinity());
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
        Check(below, digit);
        Check(above, digit);
      }
    }
  }
  long checked() const { return checked_; }
  void ExpectNoDifferences() const {
    EXPECT_EQ(differences_, 0) << "of " << checked_ << " values:" << examples_;
  }

 private:
  long checked_ = 0;
  long differences_ = 0;
  std::string examples_;
};

long SweepCount() {
  if (const char* text = std::getenv("QUORVEL_ROUNDING_SWEEP")) return std::atol(text);
  // Sanitized builds run many times slower; the full sweep is for plain builds.
  return kSanitized ? 300'000 : 10'000'000;
}

// The two precisions the program rounds to, and a few others RoundTo accepts.
constexpr int kUsedDigits[] = {-2, -4};
constexpr int kOtherDigits[] = {-8, -6, -5, -3, -1, 0, 1, 2, 3};

TEST(RoundToAgainstExtendedPrecision, RandomValues) {
  SKIP_WITHOUT_EXTENDED_REFERENCE();
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> decade(0, 28);
  std::uniform_int_distribution<int> nudge(-6, 6);
  double powers[29];  // 10^-12 to 10^16
  for (int i = 0; i < 29; ++i) powers[i] = std::pow(10.0, i - 12);
  Comparison comparison;
  const long count = SweepCount();
  for (long i = 0; i < count; ++i) {
    const int digit =
        i % 16 == 15 ? kOtherDigits[random() % std::size(kOtherDigits)] : kUsedDigits[i & 1];
    const double factor = FactorOf(digit);
    double x = 0.0;
    switch (random() % 4) {
      case 0:  // any bit pattern: every exponent, subnormals, infinities, not-a-numbers
        x = std::bit_cast<double>(static_cast<std::uint64_t>(random()));
        break;
      case 1:  // ordinary values of every size
        x = unit(random) * powers[decade(random)];
        break;
      default: {  // near a half of the last kept digit, a few units either way
        const double magnitude = powers[12 + random() % 17];
        const double whole = std::floor(std::fabs(unit(random)) * magnitude);
        x = (whole + 0.5) * factor;
        for (int steps = nudge(random); steps != 0; steps += steps > 0 ? -1 : 1) {
          x = std::nextafter(x, steps > 0 ? 1e308 : -1e308);
        }
        if (random() & 1) x = -x;
        break;
      }
    }
    comparison.Check(x, digit);
  }
  EXPECT_GE(comparison.checked(), count);
  comparison.ExpectNoDifferences();
}

TEST(RoundToAgainstExtendedPrecision, HalvesAndTheirNeighbours) {
  SKIP_WITHOUT_EXTENDED_REFERENCE();
  Comparison comparison;
  const int halves = kSanitized ? 2'000 : 40'000;
  for (int digit : kUsedDigits) {
    const double factor = FactorOf(digit);
    const double scale = std::pow(10.0, -digit);
    for (int k = 0; k < halves; ++k) {
      // The same decimal half formed three ways, as a sum, a product or a
      // typed number would give it.
      char text[64];
      std::snprintf(text, sizeof text, "%d.5e%d", k, digit);
      comparison.CheckAround(std::strtod(text, nullptr), digit, 3);
      comparison.CheckAround((k + 0.5) * factor, digit, 3);
      comparison.CheckAround((2.0 * k + 1.0) / (2.0 * scale), digit, 3);
    }
    // Halves of every size up to where the quotient outgrows 64 bits.
    std::mt19937_64 random(static_cast<std::uint64_t>(-digit));
    for (int exponent = 1; exponent <= 80; ++exponent) {
      for (int draw = 0; draw < (kSanitized ? 20 : 400); ++draw) {
        const double whole = std::floor(std::ldexp(1.0 + (random() >> 11) * 0x1p-53, exponent));
        comparison.CheckAround((whole + 0.5) * factor, digit, 4);
        comparison.CheckAround(whole * factor, digit, 4);
      }
    }
  }
  comparison.ExpectNoDifferences();
}

TEST(RoundToAgainstExtendedPrecision, EdgeValues) {
  SKIP_WITHOUT_EXTENDED_REFERENCE();
  using Limits = std::numeric_limits<double>;
  Comparison comparison;
  std::vector<double> values = {
      0.0,
      Limits::denorm_min(),
      0x1p-1060,
      0x1.8p-1040,
      Limits::min(),
      Limits::max(),
      Limits::infinity(),
      Limits::quiet_NaN(),
      0.5,
      1.5,
      2.5,
      0.49999999999999994,
      1e-300,
      1e300,
      1.7e304,
  };
  std::vector<int> digits(std::begin(kUsedDigits), std::end(kUsedDigits));
  digits.insert(digits.end(), std::begin(kOtherDigits), std::end(kOtherDigits));
  for (int digit : digits) {
    const double factor = FactorOf(digit);
    for (double x : values) comparison.CheckAround(x, digit, 3);
    // Quotients about the points where doubles, then 64-bit significands,
    // stop holding every integer and every half, and far beyond.
    for (int exponent : {50, 51, 52, 53, 54, 62, 63, 64, 65, 66, 100, 500, 1000}) {
      const double power = std::ldexp(1.0, exponent);
      comparison.CheckAround(power * factor, digit, 5);
      comparison.CheckAround((power + 0.5) * factor, digit, 5);
      comparison.CheckAround((power - 0.5) * factor, digit, 5);
      comparison.CheckAround((power + 1.0) * factor, digit, 5);
    }
  }
  comparison.ExpectNoDifferences();
}

}  // namespace
}  // namespace quorvel
