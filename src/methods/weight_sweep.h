// Every alternative's result as one criterion's weight runs from 0 to the
// total of the weights, the others rescaled as the stability search rescales
// them (RescaledWeights). Each point is the method's own evaluation, so a
// curve shows exactly what a slider at that weight would show.
#pragma once

#include <vector>

#include "methods/method.h"
#include "methods/stability.h"
#include "methods/types.h"

namespace quorvel {

struct SweepPoint {
  double weight = 0.0;   // of the swept criterion
  bool faulted = false;  // the method stopped on a fault here: no values
  Vector value{};        // SAW scores or TOPSIS ratios, 1..m
};

struct WeightSweep {
  int criterion = 0;
  double current = 0.0;
  double total = 0.0;
  std::vector<SweepPoint> points;  // by rising weight
};

// The weights a sweep evaluates: every multiple of 0.001 from 0 to the
// total, the total itself, and the stability search's grid points (steps of
// 0.0001 from a change) within 0.002 of each change, where curves cross.
std::vector<double> SweepWeights(double total, const std::vector<double>& changes);

// The weights at which the stability search saw an outcome change.
std::vector<double> ChangesFound(const std::vector<StabilityInterval>& intervals);

// SAW and TOPSIS only: the others have no score per alternative.
WeightSweep SweepWeight(Method method, const DecisionProblem& problem, const SenseVector& senses,
                        const Vector& weight, int criterion, const std::vector<double>& changes);

}  // namespace quorvel
