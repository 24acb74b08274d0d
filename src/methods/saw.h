#pragma once

#include "methods/types.h"

namespace quorvel {

struct SawResult {
  Vector max{};           // largest raw value of each column
  Vector min{};           // smallest raw value of each column
  Vector column_best{};   // max for a "+" column, min for a "-" column
  bool all_cost = false;  // every criterion is "-", so R = 1 - x / max throughout
  Matrix normalized{};    // R
  Matrix weighted{};      // R(i,j) * W(j), the terms of each score
  Vector score{};         // S, in alternative order, unrounded
  int best = 0;
  Ranking ranking{};
};

// Simple additive weighting of problem.x with the first n senses and weights.
// A zero divisor while scaling (a "-" column holding 0, or a "+" column of
// zeros) is an invalid-operation FloatFault at that cell, column by column;
// the ordinary scaling runs first, so it faults even when every criterion is
// a cost criterion and its result would be replaced.
SawResult EvaluateSaw(const DecisionProblem& problem, const SenseVector& senses,
                      const Vector& weight);

}  // namespace quorvel
