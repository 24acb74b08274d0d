#include "platform/numbers/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/numbers/errors.h"
#include "support/sanitized.h"

namespace quorvel {
namespace {

struct FormatRow {
  double value;
  const char* text;
};

TEST(FloatToStr, ShowsFifteenSignificantDigitsInGeneralForm) {
  const FormatRow rows[] = {
      {0.6213000000000001, "0.6213"},
      {0.48090000000000005, "0.4809"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {0.5, "0.5"},
      {1.0, "1"},
      {0.0, "0"},
      {-0.0, "0"},
      {0.0001, "0.0001"},
      // Sixteen nines: rounding to fifteen digits carries into the next decade.
      {0.00009999999999999999, "0.0001"},
      {0.0000999999999999999, "9.99999999999999E-5"},
      {999999999999999.9, "1E15"},
      {123456789012345.0, "123456789012345"},
      {3.4e-6, "3.4E-6"},
      {1.23456789012346e15, "1.23456789012346E15"},
      {1e100, "1E100"},
      {1e-300, "1E-300"},
      {2.5e-5, "2.5E-5"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.3"},
      {100.0, "100"},
      {0.53583, "0.53583"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FloatToStr(row.value), row.text) << "value " << row.value;
  }
}

// The C library's %.15g under the C locale, with its exponent rewritten as
// "E", no "+" and no leading zeros: an independent reference.
std::string Reference(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text(buffer);
  if (text == "-0") return "0";
  const auto e = text.find('e');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  const int exponent = std::stoi(text.substr(e + 1));
  return mantissa + "E" + std::to_string(exponent);
}

TEST(FloatToStr, AgreesWithTheCLibraryOnAMillionRandomDoubles) {
  // Under the sanitizers a tenth of the draws, from the same sequence.
  const int draws = testing::kSanitized ? 100'000 : 1'000'000;
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> decade(-20, 20);
  int mismatches = 0;
  for (int i = 0; i < draws; ++i) {
    double value;
    if (i % 2 == 0) {
      // Any finite bit pattern: every exponent range, subnormals included.
      const std::uint64_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
      if (!std::isfinite(value)) continue;
    } else {
      // Values of the size the program actually shows.
      value = unit(random) * std::pow(10.0, decade(random));
    }
    const std::string expected = Reference(value);
    const std::string actual = FloatToStr(value);
    if (actual != expected && ++mismatches <= 5) {
      ADD_FAILURE() << "bits of " << value << ": got " << actual << ", expected " << expected;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(StrToFloat, ReadsPlainDecimals) {
  const FormatRow rows[] = {
      {7.0, "007"},
      {0.5, ".5"},
      {5.0, "5."},
      {0.0, "0"},
      {1.2, "1.2"},
      {0.495, "0.495"},
      {123456789.125, "123456789.125"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(StrToFloat(row.text), row.value) << row.text;
  }
}

TEST(StrToFloat, RejectsEverythingElseWithTheConversionMessage) {
  for (const char* text : {".", "1.2.3", "1e5", "-1", " 1", "1 ", "", "+1", "1,5", "..5", "abc"}) {
    try {
      StrToFloat(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConvertError& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("'") + text + "' is not a valid floating point value");
    }
  }
}

TEST(StrToFloat, OverflowIsAFaultAndUnderflowIsZero) {
  const std::string huge = "1" + std::string(400, '0');
  try {
    StrToFloat(huge);
    ADD_FAILURE() << "accepted a value beyond the double range";
  } catch (const FloatFault& fault) {
    EXPECT_EQ(fault.kind(), FloatFaultKind::Overflow);
    EXPECT_STREQ(fault.what(), "Floating point overflow");
  }
  EXPECT_EQ(StrToFloat("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(StrToFloat("000" + std::string(400, '0') + ".5"), 0.5);
}

TEST(IntToStr, WritesPlainDigits) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(10), "10");
  EXPECT_EQ(IntToStr(-3), "-3");
}

// The decimals as written are rounded, as the reader sees them, not the
// binary value behind them.
TEST(RoundedText, RoundsTheWrittenDecimalsHalfToEven) {
  struct Row {
    const char* text;
    int decimals;
    const char* rounded;
  };
  for (const Row& row : {
           Row{"0.166666666666667", 6, "0.166667"},
           Row{"0.166666666666667", 4, "0.1667"},
           Row{"0.1234565", 6, "0.123456"},      // tie, 6 is even: down
           Row{"0.1234575", 6, "0.123458"},      // tie, 7 is odd: up
           Row{"0.12345650001", 6, "0.123457"},  // past the tie: up
           Row{"0.99999999", 4, "1"},            // the carry reaches the units
           Row{"9.99995", 4, "10"},
           Row{"0.25", 4, "0.25"},  // fewer decimals than asked: as it is
           Row{"0.50004", 4, "0.5"},
           Row{"1.5E-5", 4, "0"},
           Row{"5.5E-5", 4, "0.0001"},
           Row{"1.23456789E-3", 6, "0.001235"},
           Row{"1E15", 4, "1000000000000000"},
           Row{"-0.00004", 4, "0"},
           Row{"-2.71828", 4, "-2.7183"},
           Row{"12", 4, "12"},  // a count or place: no decimals to round
           Row{"A1", 4, "A1"},  // no number
           Row{"1.2.3", 4, "1.2.3"},
           Row{"", 4, ""},
       }) {
    EXPECT_EQ(RoundedText(row.text, row.decimals), row.rounded)
        << row.text << " to " << row.decimals;
  }
}

}  // namespace
}  // namespace quorvel
