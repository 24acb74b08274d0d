/*
 * Turns doubles into decimal text and back, and shortens such text for display. FloatToStr takes
 * correctly rounded digits from the standard library and places the point itself. StrToFloat
 * checks the shape of a text before parsing it and throws on a bad one, whereas RoundedText
 * returns what it cannot read unchanged. RoundedText works on the characters alone, never through
 * a double, so it rounds exactly the digits written.
 */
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
  // Leading zeros are skipped: "007" has a whole part, "0.07" has none.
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
  // The precision counts digits after the point, hence one less than the significant digits.
  // to_chars writes no terminating null, so the string is cut at result.ptr.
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

  // The exponent is that of the first digit: 0.00015 has digits "15" and exponent -4, giving "0."
  // + "000" + "15".
  if (exponent >= -4 && exponent < kSignificantDigits) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else {
      // Digits before the point: 1234.5 has exponent 3, so four go in front; 1500 has only "15"
      // left and gets two zeros back.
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
  // This check also turns away signs, exponents and blanks, some of which from_chars would accept.
  if (!IsPlainDecimal(text)) throw ConvertError(text);
  double value = 0.0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
  // from_chars reports too large and too small with the same code and leaves value unset, so the
  // text itself has to tell them apart.
  if (result.ec == std::errc::result_out_of_range) {
    if (HasWholePart(text)) throw FloatFault(FloatFaultKind::Overflow);
    return 0.0;
  }
  if (result.ec != std::errc() || result.ptr != last) throw ConvertError(text);
  return value;
}

std::string IntToStr(int value) {
  return std::to_string(value);
}

std::string RoundedText(const std::string& text, int decimals) {
  // Sign, digits with the point's place among them, and the exponent.
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++at;
  std::string digits;
  // Counts the digits before the decimal point; -1 means no point seen yet.
  int point = -1;
  bool fraction_or_exponent = false;
  for (; at < text.size() && text[at] != 'E'; ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == '.' && point < 0) {
      point = static_cast<int>(digits.size());
      fraction_or_exponent = true;
    } else {
      return text;
    }
  }
  if (digits.empty()) return text;
  if (point < 0) point = static_cast<int>(digits.size());
  if (at < text.size()) {
    fraction_or_exponent = true;
    int exponent = 0;
    const char* first = text.data() + at + 1;
    // from_chars does not accept a leading plus sign.
    if (*first == '+') ++first;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), exponent);
    if (error != std::errc() || end != text.data() + text.size()) return text;
    // The exponent just moves the point: "1.5E-5" has point 1, which becomes -4.
    point += exponent;
  }
  if (!fraction_or_exponent) return text;

  // Pads with zeros so that the point falls within the digits or at their end: "15" with point -4
  // becomes "000015" with point 0.
  if (point < 0) {
    digits.insert(0, static_cast<std::size_t>(-point), '0');
    point = 0;
  }
  if (point > static_cast<int>(digits.size())) digits.resize(static_cast<std::size_t>(point), '0');
  const int keep = point + decimals;
  if (keep < static_cast<int>(digits.size())) {
    const char dropped = digits[static_cast<std::size_t>(keep)];
    // A nonzero digit after the dropped 5 puts the value above the half, so it is no tie.
    const bool beyond =
        digits.find_first_not_of('0', static_cast<std::size_t>(keep) + 1) != std::string::npos;
    // With no kept digit the one before counts as 0, which is even, so an exact half goes down.
    const bool odd = keep > 0 && (digits[static_cast<std::size_t>(keep) - 1] - '0') % 2 == 1;
    const bool up = dropped > '5' || (dropped == '5' && (beyond || odd));
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      // Carries through nines: "9.96" to one decimal keeps "99", which turns to "00", gains a
      // leading 1 and moves the point, giving "10".
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
        digits[static_cast<std::size_t>(i)] = '0';
        --i;
      }
      if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
      } else {
        digits.insert(0, 1, '1');
        ++point;
      }
    }
  }
  std::string whole = digits.substr(0, static_cast<std::size_t>(point));
  std::string fraction = digits.substr(static_cast<std::size_t>(point));
  // For all zeros the search returns npos, and min limits the erase to the whole string.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.empty()) whole = "0";
  // With no nonzero digit npos + 1 wraps to 0, so the whole fraction goes.
  fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
  // Keeps a small negative that rounds away from showing as "-0".
  const bool zero = whole == "0" && fraction.empty();
  return (negative && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace quorvel
