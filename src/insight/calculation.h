// What a method screen hands the windows that explain its result: the inputs
// of its last successful calculation and the method's result struct, exactly
// as the screen used them.
#pragma once

#include <array>
#include <string>
#include <variant>

#include "methods/adjusted.h"
#include "methods/electre.h"
#include "methods/entropy.h"
#include "methods/labels.h"
#include "methods/method.h"
#include "methods/saw.h"
#include "methods/topsis.h"
#include "methods/types.h"

namespace quorvel {

// The names of the alternatives and criteria as they were at the Calculate,
// [1..10] each, "" where none: a name changed afterwards belongs to the next
// calculation, not to the steps of this one.
struct Names {
  std::array<std::string, kMaxAlternatives + 1> alternative{};
  std::array<std::string, kMaxCriteria + 1> criterion{};

  // "A1 (Laptop A)", "C3 (price)"; "A1", "C3" without a name.
  std::string Alternative(int i) const { return Labelled("A" + std::to_string(i), alternative[i]); }
  std::string Criterion(int j) const { return Labelled("C" + std::to_string(j), criterion[j]); }
};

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
  Names names{};
};

// The inputs of SAW, TOPSIS and ELECTRE.
struct WeightedInputs {
  DecisionProblem problem;
  SenseVector senses{};
  Vector weight{};
  WeightSource source = WeightSource::Entropy;
  Names names{};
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

inline const Names& NamesOf(const Calculation& calculation) {
  if (const auto* c = std::get_if<EntropyCalculation>(&calculation)) return c->names;
  return InputsOf(calculation)->names;
}

}  // namespace quorvel
