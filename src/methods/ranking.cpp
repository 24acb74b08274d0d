/*
 * Picks the highest-valued alternative and orders all of them by value, with indices from 1 to m.
 */
#include "methods/ranking.h"

#include <utility>

namespace quorvel {

int BestAlternative(const Vector& values, int m) {
  int best = 1;
  for (int i = 1; i <= m; ++i) {
    if (values[i] > values[best]) best = i;
  }
  return best;
}

Ranking RankingOrder(const Vector& values, int m) {
  Vector sorted{};
  Ranking order{};
  for (int i = 1; i <= m; ++i) {
    sorted[i] = values[i];
    order[i] = i;
  }
  // After pass p, place p holds the largest value not yet placed.
  for (int p = 1; p <= m; ++p) {
    for (int q = p; q <= m; ++q) {
      if (sorted[p] < sorted[q]) {
        std::swap(sorted[p], sorted[q]);
        std::swap(order[p], order[q]);
      }
    }
  }
  return order;
}

}  // namespace quorvel
