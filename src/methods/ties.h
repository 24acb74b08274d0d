#pragma once

// Alternatives a reader cannot tell apart. The best line and the ranking
// line put one of two equal alternatives first by a rule of order, not of
// merit; whoever reads the values compares their texts, so two alternatives
// tie when their values, written as the screen writes them (FloatToStr: a
// TOPSIS ratio after Round4, a SAW score to 15 digits), are the same text.

#include <string>
#include <vector>

#include "methods/types.h"

namespace quorvel {

struct TieGroup {
  int place = 0;                  // the place the group shares: its first in the ranking
  std::vector<int> alternatives;  // two or more, by number
  std::string value;              // the text they share
};

struct Ties {
  std::vector<TieGroup> groups;                   // in rank order
  std::array<int, kMaxAlternatives + 1> place{};  // the (shared) place of alternative i

  bool Any() const { return !groups.empty(); }
  // The group holding alternative i, or nullptr when i ties with none.
  const TieGroup* GroupOf(int i) const;
};

// values: of alternatives 1..m; ranking: their order by RankingOrder.
Ties FindTies(const Vector& values, const Ranking& ranking, int m);

// "A1 and A3", "A1, A2 and A3".
std::string TiedNames(const TieGroup& group);

// "A1 and A3 tie (0.6174); A2 and A5 tie (0.3)"; empty without ties.
std::string TieLine(const Ties& ties);

// Every alternative with its place, tied places marked as shared:
// "1= A1, 1= A3, 3 A2, 4 A4". Tied alternatives are listed by number.
std::string SharedPlaces(const Ties& ties, const Ranking& ranking, int m);

}  // namespace quorvel
