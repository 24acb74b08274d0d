// What a method screen hands the windows that explain its result: the inputs
// of its last successful calculation and the method's result struct, exactly
// as the screen used them.
#pragma once

#include <variant>

#include "methods/adjusted.h"
#include "methods/electre.h"
#include "methods/entropy.h"
#include "methods/method.h"
#include "methods/saw.h"
#include "methods/topsis.h"
#include "methods/types.h"

namespace quorvel {

struct EntropyCalculation {
  static constexpr Method kMethod = Method::Entropy;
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
  static constexpr Method kMethod = Method::Saw;
  WeightedInputs inputs;
  SawResult result;
};

struct TopsisCalculation {
  static constexpr Method kMethod = Method::Topsis;
  WeightedInputs inputs;
  TopsisResult result;
};

// How many outranking pairs the ELECTRE screen has room for; the Steps
// window lists them all and says so when there are more.
inline constexpr int kElectreScreenPairs = 60;

struct ElectreCalculation {
  static constexpr Method kMethod = Method::Electre;
  WeightedInputs inputs;
  ElectreResult result;
};

using Calculation =
    std::variant<EntropyCalculation, SawCalculation, TopsisCalculation, ElectreCalculation>;

inline Method MethodOf(const Calculation& calculation) {
  return std::visit([](const auto& c) { return c.kMethod; }, calculation);
}

// The problem, senses and weights of a SAW, TOPSIS or ELECTRE calculation;
// nullptr for Entropy.
inline const WeightedInputs* InputsOf(const Calculation& calculation) {
  if (const auto* c = std::get_if<SawCalculation>(&calculation)) return &c->inputs;
  if (const auto* c = std::get_if<TopsisCalculation>(&calculation)) return &c->inputs;
  if (const auto* c = std::get_if<ElectreCalculation>(&calculation)) return &c->inputs;
  return nullptr;
}

}  // namespace quorvel
