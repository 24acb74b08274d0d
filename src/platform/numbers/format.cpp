#include "platform/numbers/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/numbers/errors.h"

namespace quorvel {
namespace {

constexpr int kSignificantDigits = 15;

// True when the text is digits with at most one "." and at least one digit.
bool IsPlainDecimal(const std::string& text) {
  int digits = 0;
  int points = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  return digits > 0 && points <= 1;
}

// True when the decimal text has a non-zero digit before its point, so that
// a value out of the double range is too large rather than too small.
bool HasWholePart(const std::string& text) {
  for (const char c : text) {
    if (c == '.') return false;
    if (c != '0') return true;
  }
  return false;
}

}  // namespace

std::string FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0.0) return "0";  // -0 included

  // Scientific form with 15 significant digits: d.dddddddddddddde±XX,
  // correctly rounded by the standard library.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string scientific(buffer, result.ptr);

  std::string out;
  std::size_t pos = 0;
  if (scientific[pos] == '-') {
    out.push_back('-');
    ++pos;
  }
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (std::size_t i = pos; i < e; ++i) {
    if (scientific[i] != '.') digits.push_back(scientific[i]);
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  if (exponent >= -4 && exponent < kSignificantDigits) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else {
      const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
      } else {
        out += digits.substr(0, whole);
        out.push_back('.');
        out += digits.substr(whole);
      }
    }
  } else {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out += digits.substr(1);
    }
    out.push_back('E');
    out += std::to_string(exponent);
  }
  return out;
}

double StrToFloat(const std::string& text) {
  if (!IsPlainDecimal(text)) throw ConvertError(text);
  double value = 0.0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    if (HasWholePart(text)) throw FloatFault(FloatFaultKind::Overflow);
    return 0.0;
  }
  if (result.ec != std::errc() || result.ptr != last) throw ConvertError(text);
  return value;
}

std::string IntToStr(int value) { return std::to_string(value); }

}  // namespace quorvel
