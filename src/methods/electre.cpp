/*
 * Runs ELECTRE from the problem, the criterion directions and the weights to a list of outranking
 * pairs. EvaluateElectre drives the stages in order: weighted normalisation, concordance and
 * discordance for each ordered pair, mean thresholds, then the pairs that pass both tests. Loops
 * use indices from 1, and the diagonal of the pair matrices is never written, so it keeps its
 * initial 0. A zero gap ends the run before the thresholds.
 */
#include "methods/electre.h"

#include "methods/normalization.h"
#include "platform/numbers/checked.h"

namespace quorvel {
namespace {

double Gap(const Matrix& weighted, int j, int k, int l) {
  return Abs(Sub(weighted[k][j], weighted[l][j]));
}

}  // namespace

double MaxCriterionGap(const Matrix& weighted, int n, int k, int l) {
  // Criterion 1 seeds the maximum, so n must be at least 1.
  double largest = Gap(weighted, 1, k, l);
  for (int j = 2; j <= n; ++j) {
    const double gap = Gap(weighted, j, k, l);
    if (gap > largest) largest = gap;
  }
  return largest;
}

double MaxDiscordantGap(const Matrix& weighted, const PairSets& discordance_set, int n, int k,
                        int l) {
  // When k is worse on no criterion this 0 stands, and the pair's discordance becomes 0.
  double largest = 0.0;
  for (int j = 1; j <= n; ++j) {
    if (discordance_set[k][l][j] != 1) continue;
    const double gap = Gap(weighted, j, k, l);
    if (gap > largest) largest = gap;
  }
  return largest;
}

ConcordanceDiscordance ComputeConcordanceDiscordance(const DecisionProblem& problem,
                                                     const SenseVector& senses,
                                                     const Vector& weight) {
  const int m = problem.m;
  const int n = problem.n;
  ConcordanceDiscordance result;

  const WeightedNormalization normalization = NormalizeAndWeight(problem, weight);
  result.norm = normalization.norm;
  result.normalized = normalization.normalized;
  result.weighted = normalization.weighted;
  const Matrix& v = result.weighted;

  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      for (int j = 1; j <= n; ++j) {
        const bool at_least_as_good =
            senses[j] == Sense::Benefit ? v[k][j] >= v[l][j] : v[k][j] <= v[l][j];
        result.concordance_set[k][l][j] = at_least_as_good ? 1 : 0;
        result.discordance_set[k][l][j] = at_least_as_good ? 0 : 1;
      }
    }
  }

  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      for (int j = 1; j <= n; ++j) {
        if (result.concordance_set[k][l][j] == 1) {
          // With weights 0.5, 0.3 and 0.2, and k at least as good as l on criteria 1 and 3, c(k,l)
          // is 0.7.
          result.concordance[k][l] = Add(result.concordance[k][l], weight[j]);
        }
      }
    }
  }

  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      const double gap = MaxCriterionGap(v, n, k, l);
      // Testing before the division turns two alternatives with equal weighted rows into an
      // outcome instead of a fault. Pairs after this one keep a discordance of 0.
      if (gap == 0.0) {
        result.outcome = DiscordanceOutcome::ZeroGap;
        result.zero_gap_pair = {k, l};
        return result;
      }
      // The numerator is the maximum over a subset of the same gaps, so d lies between 0 and 1.
      // Gaps 0.1, 0.4 and 0.2 with k worse on the first and third give 0.2 / 0.4 = 0.5.
      result.discordance[k][l] = Div(MaxDiscordantGap(v, result.discordance_set, n, k, l), gap);
    }
  }
  result.outcome = DiscordanceOutcome::Computed;
  return result;
}

Dominance ComputeDominance(int m, const Matrix& concordance, const Matrix& discordance) {
  Dominance result;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      // Diagonal entries are summed too, so both inputs must hold 0 there or the means shift.
      result.concordance_sum = Add(result.concordance_sum, concordance[k][l]);
      result.discordance_sum = Add(result.discordance_sum, discordance[k][l]);
    }
  }

  // m = 3 gives 6 pairs; m = 1 would make the divisor 0, so at least two alternatives are needed.
  const double ordered_pairs = static_cast<double>(m * (m - 1));
  result.concordance_threshold = Div(result.concordance_sum, ordered_pairs);
  result.discordance_threshold = Div(result.discordance_sum, ordered_pairs);

  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      const int f = concordance[k][l] >= result.concordance_threshold ? 1 : 0;
      const int g = discordance[k][l] > result.discordance_threshold ? 0 : 1;
      result.concordance_dominance[k][l] = f;
      result.discordance_dominance[k][l] = g;
      result.aggregate[k][l] = f * g;
    }
  }
  return result;
}

std::vector<AlternativePair> ListOutrankingPairs(int m, const IntMatrix& aggregate) {
  std::vector<AlternativePair> pairs;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l != k && aggregate[k][l] == 1) pairs.push_back({k, l});
    }
  }
  return pairs;
}

ElectreResult EvaluateElectre(const DecisionProblem& problem, const SenseVector& senses,
                              const Vector& weight) {
  ElectreResult result;
  result.first_stage = ComputeConcordanceDiscordance(problem, senses, weight);
  if (result.first_stage.outcome == DiscordanceOutcome::ZeroGap) return result;
  result.dominance =
      ComputeDominance(problem.m, result.first_stage.concordance, result.first_stage.discordance);
  result.pairs = ListOutrankingPairs(problem.m, result.dominance.aggregate);
  for (const AlternativePair& pair : result.pairs) {
    ++result.outranks[pair.k];
    ++result.outranked_by[pair.l];
  }
  return result;
}

}  // namespace quorvel
