// What a method screen hands the windows that explain its result: the inputs
// of its last successful calculation and the method's result struct, exactly
// as the screen used them.
#pragma once

#include <variant>

#include "methods/adjusted.h"
#include "methods/electre.h"
#include "methods/entropy.h"
#include "methods/saw.h"
#include "methods/topsis.h"
#include "methods/types.h"

namespace quorvel {

enum class Method { Entropy, Saw, Topsis, Electre };

enum class WeightSource { Entropy, User };

struct EntropyCalculation {
  DecisionProblem problem;
  double k = 0.0;  // the screen's EntropyConstant
  EntropyResult result;
  // Filled once "Adjusted Matrix" has succeeded on this calculation.
  bool adjusted = false;
  Vector user_weight{};          // L(j), as typed
  double user_weight_sum = 0.0;  // T
  AdjustedWeights adjusted_weights;
};

// The inputs of SAW, TOPSIS and ELECTRE.
struct WeightedInputs {
  DecisionProblem problem;
  SenseVector senses{};
  Vector weight{};
  WeightSource source = WeightSource::Entropy;
};

struct SawCalculation {
  WeightedInputs inputs;
  SawResult result;
};

struct TopsisCalculation {
  WeightedInputs inputs;
  TopsisResult result;
};

struct ElectreCalculation {
  WeightedInputs inputs;
  ElectreResult result;
};

using Calculation =
    std::variant<EntropyCalculation, SawCalculation, TopsisCalculation, ElectreCalculation>;

// The problem, senses and weights of a SAW, TOPSIS or ELECTRE calculation;
// nullptr for Entropy.
inline const WeightedInputs* InputsOf(const Calculation& calculation) {
  if (const auto* c = std::get_if<SawCalculation>(&calculation)) return &c->inputs;
  if (const auto* c = std::get_if<TopsisCalculation>(&calculation)) return &c->inputs;
  if (const auto* c = std::get_if<ElectreCalculation>(&calculation)) return &c->inputs;
  return nullptr;
}

}  // namespace quorvel
