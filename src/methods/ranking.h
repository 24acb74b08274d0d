#pragma once

#include "methods/types.h"

namespace quorvel {

// The first of the alternatives 1..m with the highest value: only a strictly
// greater value replaces the current best.
int BestAlternative(const Vector& values, int m);

// Alternative numbers in descending order of value by an exchange sort that
// swaps place p with a later place q only when the value at p is strictly
// lower. Tied alternatives therefore keep no fixed order: a larger value
// passing between them can reverse them, (0.2, 0.7, 0.2, 0.5) gives 2, 4, 3, 1.
Ranking RankingOrder(const Vector& values, int m);

}  // namespace quorvel
