// The entropy constant k = Round4(1 / ln m) for m = 2 … 10, as the exact
// doubles the program computes: for m = 5 and m = 8 they are neighbours of the
// nearest double to the four-decimal text, which a rounding that printed and
// re-read the value would give instead.
#pragma once

#include <array>

namespace quorvel::testing {

struct EntropyConstantRow {
  int m;
  double k;
};

inline constexpr std::array<EntropyConstantRow, 9> kEntropyConstants = {{
    {2, 1.4427},
    {3, 0.9102},
    {4, 0.7213},
    {5, 0.6213000000000001},
    {6, 0.5581},
    {7, 0.5139},
    {8, 0.48090000000000005},
    {9, 0.4551},
    {10, 0.4343},
}};

// k for m alternatives, 2 ≤ m ≤ 10.
constexpr double ExpectedEntropyConstant(int m) {
  return kEntropyConstants[static_cast<std::size_t>(m - 2)].k;
}

}  // namespace quorvel::testing
