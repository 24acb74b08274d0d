#include "methods/ties.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "method_inputs.h"
#include "methods/ranking.h"

namespace quorvel {
namespace {

using inputs::Numbered;

struct TieCase {
  std::string name;
  std::vector<double> values;  // of alternatives 1..m, as the method stored them
  std::string line;            // the tie line
  std::string places;          // every alternative with its place
  friend void PrintTo(const TieCase& row, std::ostream* os) { *os << row.name; }
};

class TieTable : public ::testing::TestWithParam<TieCase> {};

// The ranking comes from the methods' own sort, so the cases also hold the
// orders in which it leaves equal values.
TEST_P(TieTable, GroupsEqualShownValuesInRankOrder) {
  const TieCase& row = GetParam();
  const int m = static_cast<int>(row.values.size());
  const Vector values = Numbered(row.values);
  const Ranking ranking = RankingOrder(values, m);
  const Ties ties = FindTies(values, ranking, m);

  EXPECT_EQ(TieLine(ties), row.line);
  EXPECT_EQ(SharedPlaces(ties, ranking, m), row.places);
  EXPECT_EQ(ties.Any(), !row.line.empty());
}

INSTANTIATE_TEST_SUITE_P(
    methods, TieTable,
    ::testing::ValuesIn(std::vector<TieCase>{
        {"NoTie", {0.5, 0.7, 0.1}, "", "1 A2, 2 A1, 3 A3"},
        // The sort puts the later of two equal scores first; the tie names
        // them by number.
        {"LaterRankedFirst", {0.6, 0.8, 0.8}, "A2 and A3 tie (0.8)", "1= A2, 1= A3, 3 A1"},
        {"TwoGroupsInRankOrder",
         {0.6174, 0.3, 0.6174, 0.2204, 0.3},
         "A1 and A3 tie (0.6174); A2 and A5 tie (0.3)",
         "1= A1, 1= A3, 3= A2, 3= A5, 5 A4"},
        {"ThreeWay", {0.4, 0.4, 0.9, 0.4}, "A1, A2 and A4 tie (0.4)", "1 A3, 2= A1, 2= A2, 2= A4"},
        // A larger value passing between them reverses the equal pair.
        {"ReversedPairBelow",
         {0.2, 0.7, 0.2, 0.5},
         "A1 and A3 tie (0.2)",
         "1 A2, 2 A4, 3= A1, 3= A3"},
        // Different bits, one text: the reader sees no difference.
        {"SameFifteenDigits", {0.1 + 0.2, 0.3}, "A1 and A2 tie (0.3)", "1= A1, 1= A2"},
        {"FifteenthDigitDiffers", {0.712924673929154, 0.712924673929155}, "", "1 A2, 2 A1"},
        {"AllEqual", {1, 1}, "A1 and A2 tie (1)", "1= A1, 1= A2"},
    }));

}  // namespace
}  // namespace quorvel
