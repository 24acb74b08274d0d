#include "methods/electre.h"

#include <cmath>
#include <cstddef>
#include <limits>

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

namespace {

using Criteria = std::array<int, kMaxCriteria + 1>;

// True when no concordance can overflow: a concordance adds a subset of the
// weights in criterion order, and rounding is monotonic, so none exceeds the
// sum of all their magnitudes taken in the same order.
bool ConcordanceIsBounded(const Vector& weight, int n) {
  double bound = 0.0;
  for (int j = 1; j <= n; ++j) bound = bound + Abs(weight[j]);
  return bound <= std::numeric_limits<double>::max();
}

// One pair's sets and concordance, the concordance returned.
double FillPairSets(const Vector& row_k, const Vector& row_l, const SenseVector& senses,
                    const Vector& weight, int n, Criteria& concordant, Criteria& discordant) {
  double concordance = 0.0;
  for (int j = 1; j <= n; ++j) {
    const bool at_least_as_good =
        senses[j] == Sense::Benefit ? row_k[j] >= row_l[j] : row_k[j] <= row_l[j];
    concordant[j] = at_least_as_good ? 1 : 0;
    discordant[j] = at_least_as_good ? 0 : 1;
    if (at_least_as_good) concordance = Add(concordance, weight[j]);
  }
  return concordance;
}

// The largest gap of a pair over all criteria and over its discordant ones
// (0 when there is none), each |difference| taken once for both. Gaps are
// never negative, so starting both at 0 and letting only a strictly greater
// gap replace them gives MaxCriterionGap and MaxDiscordantGap exactly.
struct PairGaps {
  double largest = 0.0;
  double largest_discordant = 0.0;
};

PairGaps LargestGaps(const Vector& row_k, const Vector& row_l, const Criteria& discordant, int n) {
  PairGaps gaps;
  for (int j = 1; j <= n; ++j) {
    const double gap = Abs(Sub(row_k[j], row_l[j]));
    if (gap > gaps.largest) gaps.largest = gap;
    if (discordant[j] == 1 && gap > gaps.largest_discordant) gaps.largest_discordant = gap;
  }
  return gaps;
}

// The sums of c and d over all ordered pairs, in row order, where the first
// stage could take them on its way.
struct PairTotals {
  bool known = false;
  double concordance = 0.0;
  double discordance = 0.0;
};

// The first stage in its stated order: every set and concordance, then
// discordance pair by pair up to the first zero gap.
void FillInStages(const Matrix& v, const SenseVector& senses, const Vector& weight, int m, int n,
                  ConcordanceDiscordance& result) {
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      result.concordance[k][l] =
          FillPairSets(v[k], v[l], senses, weight, n, result.concordance_set[k][l],
                       result.discordance_set[k][l]);
    }
  }
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      const PairGaps gaps = LargestGaps(v[k], v[l], result.discordance_set[k][l], n);
      if (gaps.largest == 0.0) {
        result.outcome = DiscordanceOutcome::ZeroGap;
        result.zero_gap_pair = {k, l};
        return;
      }
      result.discordance[k][l] = Div(gaps.largest_discordant, gaps.largest);
    }
  }
  result.outcome = DiscordanceOutcome::Computed;
}

// The same in one sweep over the pairs, while each pair's values are at
// hand, for weights whose concordances cannot overflow (ConcordanceIsBounded):
// then no concordance faults, and the first fault is the first gap that
// overflows in pair order, as in stages. A gap that overflows is sticky in
// the largest gap, so the gaps are checked once per pair: a pair whose
// largest gap is not finite is taken again with every subtraction checked,
// which raises the fault. After a zero gap the remaining pairs still get
// their sets and concordance, and no gap. Nothing here is -0, so leaving
// out the diagonal's zeros leaves the totals as ComputeDominance sums them.
void FillInOneSweep(const Matrix& v, const SenseVector& senses, const Vector& weight, int m, int n,
                    ConcordanceDiscordance& result, PairTotals& totals) {
  bool zero_gap = false;
  double concordance_total = 0.0;
  double discordance_total = 0.0;
  for (int k = 1; k <= m; ++k) {
    const Vector& row_k = v[k];
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      const Vector& row_l = v[l];
      Criteria& concordant = result.concordance_set[k][l];
      Criteria& discordant = result.discordance_set[k][l];
      double concordance = 0.0;
      double largest = 0.0;
      double largest_discordant = 0.0;
      for (int j = 1; j <= n; ++j) {
        const bool at_least_as_good =
            senses[j] == Sense::Benefit ? row_k[j] >= row_l[j] : row_k[j] <= row_l[j];
        concordant[j] = at_least_as_good ? 1 : 0;
        discordant[j] = at_least_as_good ? 0 : 1;
        const double gap = std::fabs(row_k[j] - row_l[j]);
        if (at_least_as_good) {
          concordance = concordance + weight[j];
        } else if (gap > largest_discordant) {
          largest_discordant = gap;
        }
        if (gap > largest) largest = gap;
      }
      result.concordance[k][l] = concordance;
      concordance_total = concordance_total + concordance;
      if (zero_gap) continue;
      if (!std::isfinite(largest)) [[unlikely]] {
        LargestGaps(row_k, row_l, discordant, n);
      }
      if (largest == 0.0) {
        zero_gap = true;
        result.zero_gap_pair = {k, l};
        continue;
      }
      const double discordance = Div(largest_discordant, largest);
      result.discordance[k][l] = discordance;
      discordance_total = discordance_total + discordance;
    }
  }
  result.outcome = zero_gap ? DiscordanceOutcome::ZeroGap : DiscordanceOutcome::Computed;
  totals = {true, concordance_total, discordance_total};
}

// The first stage, written into a result that starts out all zero.
void FillConcordanceDiscordance(const DecisionProblem& problem, const SenseVector& senses,
                                const Vector& weight, ConcordanceDiscordance& result,
                                PairTotals& totals) {
  const int m = problem.m;
  const int n = problem.n;
  NormalizeAndWeightInto(problem, weight, result.norm, result.normalized, result.weighted);
  if (ConcordanceIsBounded(weight, n)) {
    FillInOneSweep(result.weighted, senses, weight, m, n, result, totals);
  } else {
    FillInStages(result.weighted, senses, weight, m, n, result);
  }
}

// F, G and E once the thresholds are known, calling each pair of E on the way.
template <typename OnPair>
void FillDominanceMatrices(int m, const Matrix& concordance, const Matrix& discordance,
                           Dominance& result, OnPair on_pair) {
  const double concordance_threshold = result.concordance_threshold;
  const double discordance_threshold = result.discordance_threshold;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      const int f = concordance[k][l] >= concordance_threshold ? 1 : 0;
      const int g = discordance[k][l] > discordance_threshold ? 0 : 1;
      result.concordance_dominance[k][l] = f;
      result.discordance_dominance[k][l] = g;
      result.aggregate[k][l] = f * g;
      if (f * g == 1) on_pair(k, l);
    }
  }
}

// The sums over every ordered pair, the diagonal's zeros included, each
// addition checked. They are kept in locals: the result could share memory with the
// matrices as far as the compiler knows, and each sum would then go through
// memory on every addition.
void FillDominanceSums(int m, const Matrix& concordance, const Matrix& discordance,
                       Dominance& result) {
  double concordance_sum = 0.0;
  double discordance_sum = 0.0;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      concordance_sum = Add(concordance_sum, concordance[k][l]);
      discordance_sum = Add(discordance_sum, discordance[k][l]);
    }
  }
  result.concordance_sum = concordance_sum;
  result.discordance_sum = discordance_sum;
}

void FillThresholds(int m, Dominance& result) {
  const double ordered_pairs = static_cast<double>(m * (m - 1));
  result.concordance_threshold = Div(result.concordance_sum, ordered_pairs);
  result.discordance_threshold = Div(result.discordance_sum, ordered_pairs);
}

}  // namespace

ConcordanceDiscordance ComputeConcordanceDiscordance(const DecisionProblem& problem,
                                                     const SenseVector& senses,
                                                     const Vector& weight) {
  ConcordanceDiscordance result;
  PairTotals totals;
  FillConcordanceDiscordance(problem, senses, weight, result, totals);
  return result;
}

Dominance ComputeDominance(int m, const Matrix& concordance, const Matrix& discordance) {
  Dominance result;
  FillDominanceSums(m, concordance, discordance, result);
  FillThresholds(m, result);
  FillDominanceMatrices(m, concordance, discordance, result, [](int, int) {});
  return result;
}

std::vector<AlternativePair> ListOutrankingPairs(int m, const IntMatrix& aggregate) {
  // Counted first, so that the list takes its memory once.
  std::size_t count = 0;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l != k && aggregate[k][l] == 1) ++count;
    }
  }
  std::vector<AlternativePair> pairs;
  pairs.reserve(count);
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l != k && aggregate[k][l] == 1) pairs.push_back({k, l});
    }
  }
  return pairs;
}

ElectreResult EvaluateElectre(const DecisionProblem& problem, const SenseVector& senses,
                              const Vector& weight) {
  // Every stage fills the one result in place: it is some 16 KB, and a copy
  // of a stage's own result would cost about as much as the stage.
  ElectreResult result;
  PairTotals totals;
  FillConcordanceDiscordance(problem, senses, weight, result.first_stage, totals);
  if (result.first_stage.outcome == DiscordanceOutcome::ZeroGap) return result;
  const int m = problem.m;
  const Matrix& concordance = result.first_stage.concordance;
  const Matrix& discordance = result.first_stage.discordance;
  // A sum that overflowed stays infinite or not-a-number to its end; only
  // then are the sums taken again, checked, to raise the fault.
  if (totals.known && std::isfinite(totals.concordance) && std::isfinite(totals.discordance)) {
    result.dominance.concordance_sum = totals.concordance;
    result.dominance.discordance_sum = totals.discordance;
  } else {
    FillDominanceSums(m, concordance, discordance, result.dominance);
  }
  FillThresholds(m, result.dominance);
  // The pairs in the order ListOutrankingPairs lists them; room for every
  // ordered pair, so that the list takes its memory once.
  result.pairs.reserve(static_cast<std::size_t>(m * (m - 1)));
  FillDominanceMatrices(m, concordance, discordance, result.dominance, [&result](int k, int l) {
    result.pairs.push_back({k, l});
    ++result.outranks[k];
    ++result.outranked_by[l];
  });
  return result;
}

}  // namespace quorvel
