#pragma once

#include <array>

namespace quorvel {

constexpr int kMaxAlternatives = 10;
constexpr int kMaxCriteria = 10;

// Storage is indexed from 1 throughout, as alternatives and criteria are
// numbered on screen; entry [0] is never used.
using Vector = std::array<double, kMaxAlternatives + 1>;
using Matrix = std::array<Vector, kMaxAlternatives + 1>;  // x[i][j]: alternative i, criterion j
using IntMatrix = std::array<std::array<int, kMaxAlternatives + 1>, kMaxAlternatives + 1>;

// "+" is a benefit criterion (larger is better), "-" a cost criterion.
enum class Sense { Benefit, Cost };
using SenseVector = std::array<Sense, kMaxCriteria + 1>;

// Alternative numbers from first to last place.
using Ranking = std::array<int, kMaxAlternatives + 1>;

// m alternatives (2..10) by n criteria (1..10). Entries outside 1..m, 1..n
// are never read.
struct DecisionProblem {
  int m = 0;
  int n = 0;
  Matrix x{};
};

}  // namespace quorvel
