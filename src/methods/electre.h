#pragma once

#include <vector>

#include "methods/types.h"

namespace quorvel {

// Per ordered pair (k, l) and criterion j, 0 or 1: [k][l][j].
using PairSets = std::array<IntMatrix, kMaxAlternatives + 1>;

enum class DiscordanceOutcome {
  Computed,
  ZeroGap,  // some ordered pair ties on every weighted criterion
};

// How a zero gap is reported, on the screen ("Error 7") and wherever the
// method is re-run on other weights.
inline constexpr const char* kZeroGapText = "Devision By Zero on Calculating Disconcordance Matrix";

struct AlternativePair {
  int k = 0;
  int l = 0;
  friend bool operator==(const AlternativePair&, const AlternativePair&) = default;
};

struct ConcordanceDiscordance {
  Vector norm{};               // N(j)
  Matrix normalized{};         // r(i,j)
  Matrix weighted{};           // v(i,j)
  PairSets concordance_set{};  // C(k,l,j): k at least as good as l on j
  PairSets discordance_set{};  // D(k,l,j) = 1 - C(k,l,j): k strictly worse
  Matrix concordance{};        // c(k,l): weights of the concordant criteria
  Matrix discordance{};        // d(k,l); meaningless for every pair once a zero gap is met
  DiscordanceOutcome outcome = DiscordanceOutcome::Computed;
  AlternativePair zero_gap_pair{};  // the first ordered pair, row order, with a zero gap
};

// The largest |v(k,j) - v(l,j)| over criteria 1..n; a later criterion
// replaces the current one only when strictly greater.
double MaxCriterionGap(const Matrix& weighted, int n, int k, int l);

// The largest |v(k,j) - v(l,j)| over the criteria 1..n on which k is worse
// than l (D(k,l,j) = 1), or 0 when there is none. Not symmetric in k and l.
double MaxDiscordantGap(const Matrix& weighted, const PairSets& discordance_set, int n, int k,
                        int l);

// The first ELECTRE stage. Concordance is judged on the weighted values, and
// a tie is concordant in both directions. Discordance is taken pair by pair,
// k outer and l inner, and stops at the first pair whose largest gap is 0.
// Normalisation faults are those of NormalizeAndWeight.
ConcordanceDiscordance ComputeConcordanceDiscordance(const DecisionProblem& problem,
                                                     const SenseVector& senses,
                                                     const Vector& weight);

struct Dominance {
  double concordance_sum = 0.0;
  double discordance_sum = 0.0;
  double concordance_threshold = 0.0;  // mean of c over the m(m-1) ordered pairs
  double discordance_threshold = 0.0;  // mean of d likewise
  IntMatrix concordance_dominance{};   // F: c(k,l) >= threshold
  IntMatrix discordance_dominance{};   // G: d(k,l) <= threshold
  IntMatrix aggregate{};               // E = F * G: k outranks l; diagonal 0
};

// A value equal to its threshold counts as dominance on both sides.
Dominance ComputeDominance(int m, const Matrix& concordance, const Matrix& discordance);

// Every pair (k, l), k != l, with E(k,l) = 1, k outer and l inner; up to m(m-1) pairs.
std::vector<AlternativePair> ListOutrankingPairs(int m, const IntMatrix& aggregate);

struct ElectreResult {
  ConcordanceDiscordance first_stage;
  Dominance dominance;                 // all zero after a zero gap
  std::vector<AlternativePair> pairs;  // empty after a zero gap
  // Per alternative, how many pairs it heads (outranks) and ends (is outranked by).
  std::array<int, kMaxAlternatives + 1> outranks{};
  std::array<int, kMaxAlternatives + 1> outranked_by{};
  DiscordanceOutcome outcome() const { return first_stage.outcome; }
};

ElectreResult EvaluateElectre(const DecisionProblem& problem, const SenseVector& senses,
                              const Vector& weight);

}  // namespace quorvel
