/*
 * Checks the choice of the best alternative and the full ranking order, above all how ties fall.
 * Each row supplies values for alternatives 1..m, and both functions are run on the same vector so
 * that their first places can be compared.
 */
#include "methods/ranking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "method_inputs.h"

namespace quorvel {
namespace {

using inputs::Numbered;
using inputs::Places;
using ::testing::ElementsAreArray;

struct RankingCase {
  std::string name;
  std::vector<double> values;  // of alternatives 1..m
  int best;
  std::vector<int> order;
  friend void PrintTo(const RankingCase& row, std::ostream* os) { *os << row.name; }
};

class RankingTable : public ::testing::TestWithParam<RankingCase> {};

TEST_P(RankingTable, BestAndOrderFollowTheExchangeSort) {
  const RankingCase& row = GetParam();
  const int m = static_cast<int>(row.values.size());
  Vector values = Numbered(row.values);
  // Stale values past m must neither win nor be ranked.
  for (int i = m + 1; i <= kMaxAlternatives; ++i) values[i] = 99;

  EXPECT_EQ(BestAlternative(values, m), row.best);
  const Ranking order = RankingOrder(values, m);
  // Places drops the unused entry 0, so the list starts with the alternative in first place.
  EXPECT_THAT(Places(order, m), ElementsAreArray(row.order));
  EXPECT_EQ(order[1], BestAlternative(values, m));
}

// The first row, traced with swaps only on a strictly larger value: 2 takes first place from 1,
// giving 2, 1, 3, 4; then 4 displaces 1, giving 2, 4, 3, 1. The equal 3 and 1 stay as they are, so
// a stable sort would fail here. The last row differs by about 1e-16, so values must be compared
// unrounded.
INSTANTIATE_TEST_SUITE_P(
    methods, RankingTable,
    ::testing::ValuesIn(std::vector<RankingCase>{
        // A larger value passing between two equal ones reverses them.
        {"TieReversedByLargerValue", {0.2, 0.7, 0.2, 0.5}, 2, {2, 4, 3, 1}},
        {"TiedPairBelowTheBest", {0.5, 0.5, 0.7}, 3, {3, 2, 1}},
        {"TiedBestKeepLowestFirst", {0.7, 0.5, 0.7}, 1, {1, 3, 2}},
        {"AllEqualKeepNumberOrder", {0.4, 0.4, 0.4, 0.4}, 1, {1, 2, 3, 4}},
        {"TwoEqual", {0.5, 0.5}, 1, {1, 2}},
        {"TwoAscending", {0, 1}, 2, {2, 1}},
        {"AlreadyDescending", {0.9, 0.6, 0.3}, 1, {1, 2, 3}},
        {"TenAscending", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"SmallestDifferenceCounts", {0.6213, 0.6213000000000001}, 2, {2, 1}},
    }));

}  // namespace
}  // namespace quorvel
