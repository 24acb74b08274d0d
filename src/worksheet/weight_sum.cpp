#include "worksheet/weight_sum.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/numbers/format.h"
#include "platform/numbers/rounding.h"

namespace quorvel {
namespace {

// What StrToFloat accepts (digits with at most one point, at least one
// digit), read without throwing: the sum is shown on every keystroke, also
// while a cell holds half a number.
std::optional<double> ReadWeight(const std::string& text) {
  int digits = 0;
  int points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string NotANumber(int j, const std::string& text) {
  return "Weight " + IntToStr(j) + ": '" + text + "' is not a number";
}

// Far above any sum that could round to 1, and small enough for RoundTo.
constexpr double kFarAboveOne = 1e12;

}  // namespace

WeightSum DescribeWeightSum(const StringGrid& grid, int n) {
  double sum = 0.0;
  int empty = 0;
  for (int j = 1; j <= n; ++j) {
    const std::string text = grid.Cell(j - 1, 1);
    if (text.empty()) {
      ++empty;
      continue;
    }
    const std::optional<double> weight = ReadWeight(text);
    if (!weight) return {NotANumber(j, text), false};
    sum = sum + *weight;
  }
  if (sum > kFarAboveOne) return {"Sum far above 1: must round to 1", false};
  const std::string shown = "Sum " + FloatToStr(sum);
  if (empty > 0) {
    return {shown + " so far: " + IntToStr(empty) + (empty == 1 ? " weight" : " weights") +
                " still empty",
            false};
  }
  const double rounded = RoundTo(sum, -2);
  const std::string text = shown + " \u2192 rounds to " + FloatToStr(rounded);
  if (rounded != 1.0) return {text + ": must round to 1", false};
  return {text, true};
}

std::optional<std::string> NormaliseWeights(StringGrid& grid, int n) {
  std::vector<double> weights;
  double sum = 0.0;
  for (int j = 1; j <= n; ++j) {
    const std::string text = grid.Cell(j - 1, 1);
    if (text.empty()) return "Fill in every weight first: weight " + IntToStr(j) + " is empty";
    const std::optional<double> weight = ReadWeight(text);
    if (!weight) return NotANumber(j, text);
    weights.push_back(*weight);
    sum = sum + *weight;
  }
  if (n <= 0) return "Choose the number of criteria first";
  if (sum == 0.0) return "The weights add up to 0: there is nothing to rescale";
  if (!std::isfinite(sum) || sum > kFarAboveOne) return "The weights are too large to rescale";

  // In whole units of 0.0001, so that the shares add up to exactly 10000.
  constexpr double kUnits = 10000.0;
  std::vector<long long> units(n, 0);
  long long given = 0;
  for (int j = 0; j < n - 1; ++j) {
    units[j] = std::llround(weights[j] / sum * kUnits);
    given += units[j];
  }
  if (given > static_cast<long long>(kUnits)) {
    // Rounding up every share can overshoot; rounding down never does.
    given = 0;
    for (int j = 0; j < n - 1; ++j) {
      units[j] = static_cast<long long>(std::floor(weights[j] / sum * kUnits));
      given += units[j];
    }
  }
  units[n - 1] = static_cast<long long>(kUnits) - given;
  for (int j = 0; j < n; ++j) {
    grid.SetCell(j, 1, FloatToStr(static_cast<double>(units[j]) / kUnits));
  }
  return std::nullopt;
}

}  // namespace quorvel
