/*
 * Groups alternatives whose values print as the same text and words those groups for display. One
 * pass over the ranking gives every alternative its place and collects the groups; the text
 * builders only read that result.
 */
#include "methods/ties.h"

#include <algorithm>

#include "platform/numbers/format.h"

namespace quorvel {

// The pointer leads into `groups`, so it lasts only while that vector lives unchanged.
const TieGroup* Ties::GroupOf(int i) const {
  for (const TieGroup& group : groups) {
    if (std::find(group.alternatives.begin(), group.alternatives.end(), i) !=
        group.alternatives.end()) {
      return &group;
    }
  }
  return nullptr;
}

// FloatToStr keeps the order of values, so the ranking, which is descending,
// holds alternatives of one text next to each other.
Ties FindTies(const Vector& values, const Ranking& ranking, int m) {
  Ties ties;
  std::string previous;
  for (int p = 1; p <= m; ++p) {
    const int i = ranking[p];
    const std::string text = FloatToStr(values[i]);
    if (p > 1 && text == previous) {
      // The neighbour already carries the shared place, so a third member inherits it too. Texts
      // 0.5, 0.5, 0.3 give places 1, 1, 3.
      const int first = ranking[p - 1];
      ties.place[i] = ties.place[first];
      // A group opens at its second member and takes the first along, so none has fewer than two.
      if (ties.groups.empty() || ties.groups.back().place != ties.place[i]) {
        ties.groups.push_back({ties.place[i], {first}, text});
      }
      ties.groups.back().alternatives.push_back(i);
    } else {
      ties.place[i] = p;
    }
    previous = text;
  }
  for (TieGroup& group : ties.groups) {
    std::sort(group.alternatives.begin(), group.alternatives.end());
  }
  return ties;
}

std::string TiedNames(const TieGroup& group) {
  std::string text;
  const std::size_t count = group.alternatives.size();
  for (std::size_t k = 0; k < count; ++k) {
    if (k > 0) text += k + 1 == count ? " and " : ", ";
    text += "A" + IntToStr(group.alternatives[k]);
  }
  return text;
}

std::string TieLine(const Ties& ties) {
  std::string text;
  for (const TieGroup& group : ties.groups) {
    if (!text.empty()) text += "; ";
    text += TiedNames(group) + " tie (" + group.value + ")";
  }
  return text;
}

std::string SharedPlaces(const Ties& ties, const Ranking& ranking, int m) {
  std::string text;
  for (int p = 1; p <= m; ++p) {
    const int i = ranking[p];
    const TieGroup* group = ties.GroupOf(i);
    // The whole group is written when its lowest number comes up, which the sort in FindTies puts
    // in front; the other members are skipped, so none appears twice.
    if (group != nullptr && group->alternatives.front() != i) continue;
    const std::vector<int> listed = group != nullptr ? group->alternatives : std::vector<int>{i};
    for (int alternative : listed) {
      if (!text.empty()) text += ", ";
      text += IntToStr(ties.place[alternative]) + (group != nullptr ? "= " : " ") + "A" +
              IntToStr(alternative);
    }
  }
  return text;
}

}  // namespace quorvel
