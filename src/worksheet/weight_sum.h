// The live sum under a user-weights grid and the "Normalise" button beside
// it. Both only help: the sum check of Calculate ("Error 4") is unchanged,
// and nothing is rescaled unless the user asks for it.
#pragma once

#include <optional>
#include <string>

#include "platform/toolkit/toolkit.h"

namespace quorvel {

// What the first n weights of row 1 add up to, in the order and arithmetic
// of the check, and what that rounds to:
//   "Sum 0.99 → rounds to 0.99: must round to 1"
//   "Sum 0.999 → rounds to 1"
//   "Sum 0.5 so far: 1 weight still empty"
//   "Weight 2: '1.2.3' is not a number"
struct WeightSum {
  std::string text;
  bool passes = false;  // complete, and rounds to exactly 1
};
WeightSum DescribeWeightSum(const StringGrid& grid, int n);

// Rescales the first n weights so that they add up to 1: each to four
// decimals, the last one taking what the others leave. Returns why it could
// not (an empty cell, a text that is not a number, a sum of 0); the cells are
// then unchanged.
std::optional<std::string> NormaliseWeights(StringGrid& grid, int n);

}  // namespace quorvel
