#pragma once

// Set one method's order beside another's, and one weighting beside another.
// Places follow the tie rule of methods/ties.h: alternatives whose shown
// values are the same text share the higher place.

#include <optional>
#include <string>
#include <vector>

#include "methods/electre.h"
#include "methods/ties.h"
#include "methods/types.h"

namespace quorvel {

// The place of alternative i at [i]; tied alternatives share one.
using Places = std::array<int, kMaxAlternatives + 1>;

struct MethodOrder {
  Vector value{};  // what the order is by, as shown
  Ranking ranking{};
  Ties ties;
  Places place{};
};

// values: of alternatives 1..m as the method shows them, ranked by RankingOrder.
MethodOrder OrderByValue(const Vector& values, int m);

// ELECTRE gives outranking pairs, not an order: each alternative counts the
// pairs it heads minus the pairs that end in it, and alternatives of equal
// count share a place.
MethodOrder NetOutrankingOrder(const std::vector<AlternativePair>& pairs, int m);

// A statistic that has no value when a ranking puts every alternative on
// one place: there is no order left to compare.
struct Correlation {
  std::optional<double> value;
  std::string reason;  // why there is no value; empty with a value
};

// Spearman's rho: Pearson's r of the ranks, tied alternatives taking the mean
// of the places they cover.
Correlation SpearmanRho(const Places& a, const Places& b, int m);

// Kendall's tau-b: (concordant - discordant) pairs over
// sqrt((pairs - tied in a) (pairs - tied in b)).
Correlation KendallTauB(const Places& a, const Places& b, int m);

// "SAW and TOPSIS agree on the best alternative and on 8 of 10 places".
std::string AgreementLine(const std::string& first, const std::string& second, const Places& a,
                          const Places& b, int m);

struct Weighting {
  // False when the rule cannot weigh this problem; note says why.
  bool weighed = true;
  Vector weight{};
  std::vector<int> constant;  // criteria whose values are all equal
  std::string note;           // what the reader must know about these weights
};

// 1/n each.
Weighting EqualWeights(int n);

// This program's entropy weights, as the Entropy screen computes them; a
// fault leaves the problem unweighed, its message the note.
Weighting EntropyWeighting(const DecisionProblem& problem);

// Each column scaled by min-max in its direction; weights proportional to the
// population standard deviation of the scaled column.
Weighting StandardDeviationWeights(const DecisionProblem& problem, const SenseVector& senses);

// CRITIC (Diakoulaki, Mavrotas and Papayannakis, 1995): on the same scaled
// columns, C_j = sigma_j * sum_k (1 - r_jk) with Pearson's r, and weights
// proportional to C. A constant column is taken as uncorrelated with every
// other.
Weighting CriticWeights(const DecisionProblem& problem, const SenseVector& senses);

}  // namespace quorvel
