#pragma once

// Builders that let a test table state a problem as it is typed on screen:
// rows of values, a string of "+" and "-", weights numbered from 1.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "methods/types.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/format.h"

namespace quorvel::inputs {

using Rows = std::vector<std::vector<double>>;

// Found by search: with k = 1.4427 (m = 2) the column (1, this) has a
// normalised entropy of exactly 1.0, as do its neighbours one unit in the
// last place away, so its diversification is exactly 0.
constexpr double kEntropyOfExactlyOne = 1.0043754278437771;

inline DecisionProblem Problem(const Rows& rows) {
  DecisionProblem problem;
  problem.m = static_cast<int>(rows.size());
  problem.n = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  for (int i = 1; i <= problem.m; ++i) {
    for (int j = 1; j <= problem.n; ++j) problem.x[i][j] = rows[i - 1][j - 1];
  }
  return problem;
}

// "+-+" gives criterion 1 benefit, 2 cost, 3 benefit; criteria beyond the
// text stay benefit.
inline SenseVector Senses(std::string_view signs) {
  SenseVector senses{};
  for (std::size_t j = 0; j < signs.size(); ++j) {
    senses[j + 1] = signs[j] == '-' ? Sense::Cost : Sense::Benefit;
  }
  return senses;
}

inline Vector Numbered(const std::vector<double>& values) {
  Vector vector{};
  for (std::size_t j = 0; j < values.size(); ++j) vector[j + 1] = values[j];
  return vector;
}

// The texts a screen shows for entries 1..count of a vector.
inline std::vector<std::string> Shown(const Vector& values, int count) {
  std::vector<std::string> texts;
  for (int j = 1; j <= count; ++j) texts.push_back(FloatToStr(values[j]));
  return texts;
}

inline std::vector<int> Places(const Ranking& ranking, int m) {
  return std::vector<int>(ranking.begin() + 1, ranking.begin() + 1 + m);
}

// The message of the FloatFault that computation raises, or "" when it
// finishes; tables then read as the error report a user would see.
template <typename Computation>
std::string FaultMessage(Computation&& computation) {
  try {
    computation();
  } catch (const FloatFault& fault) {
    return fault.what();
  }
  return "";
}

}  // namespace quorvel::inputs
