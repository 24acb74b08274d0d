#include "methods/stability_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "methods/fault_text.h"
#include "methods/normalization.h"
#include "platform/numbers/checked.h"
#include "platform/numbers/rounding.h"

namespace quorvel::stability {
namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// Safety factors. Every computed quantity the bounds use is a short sum of
// products of values in [0, W]; its rounding error is a few units in the
// last place of W, far below kRoundingAllowance * (1 + W). Rates of change
// are taken kSlopeAllowance larger than computed.
constexpr double kRoundingAllowance = 1e-12;
constexpr double kSlopeAllowance = 1.0 + 1e-9;
// How many rounding errors (of the size above) apart two compared values
// must stay for a bound to be given: two SAW scores, a concordance and its
// mean, two TOPSIS ratios (each a quotient), a discordance (a quotient) and
// the mean of all of them.
constexpr double kScoreErrors = 4.0;
constexpr double kRatioErrors = 8.0;
constexpr double kConcordanceErrors = 4.0;
constexpr double kDiscordanceErrors = 6.0;
// A divisor (S+ + S-, a largest gap) may shrink within a step to this share
// of its value at most, which keeps it away from 0.
constexpr double kKeptShare = 0.5;
// TOPSIS shows ratios after Round4: two ratios this far apart keep their
// rounded values in order.
constexpr double kRound4Step = 0.0001;
// A second-order bound is first tried at the first-order step, found from
// the drift over this tiny step, and shortened by kShortening until it holds,
// at most kShortenings times (then no bound: every point is evaluated).
constexpr double kFirstOrderProbe = 1e-12;
constexpr double kShortening = 0.8;
constexpr int kShortenings = 100;
// Normalised values closer than this (relative) may round together once
// weighted, and nonzero ones below kTinyValue may round to 0: either could
// change a concordance set anywhere, so no ELECTRE bound is given then.
constexpr double kSeparation = 1e-9;
constexpr double kTinyValue = 1e-200;
// The exact model of ELECTRE along a walk is trusted to this share of W (a
// concordance) or of W / B (a discordance, B the pair's largest gap): the
// method's rounding and the model's own stay below a millionth of it.
constexpr double kModelErrors = 1e-9;
// Weighted values stay this far above the smallest normal number, where
// products of distinct normalised values stay distinct.
constexpr double kSmallestProduct = 1e-280;
// Totals above this could overflow a weighted value.
constexpr double kLargestTotal = 1e300;
// TOPSIS squares its weighted gaps: totals outside these keep the squares
// normal and finite.
constexpr double kLeastSquaredTotal = 1e-100;
constexpr double kLargestSquaredTotal = 1e100;

// A pair whose values must keep their order: the radius within which the
// gap g, moving at most `rate` per unit of t, stays above `margin`.
double GapRadius(double gap, double margin, double rate) {
  if (!(gap > margin)) return 0.0;
  if (rate <= 0.0) return kUnbounded;
  return (gap - margin) / (rate * kSlopeAllowance);
}

bool SameRow(const DecisionProblem& problem, int a, int b) {
  for (int j = 1; j <= problem.n; ++j) {
    if (problem.x[a][j] != problem.x[b][j]) return false;
  }
  return true;
}

// Best: the best alternative ahead of every other; Ranking: every place
// ahead of the next. Only strict orders are certified, because a tie's
// order depends on the values around it, with one exception: alternatives
// typed alike go through the same operations on the same values, so they
// tie exactly at every weight and every comparison keeps its outcome.
template <typename PairRadius>
double OrderRadius(const DecisionProblem& problem, OutcomeKind kind, int best,
                   const Ranking& ranking, PairRadius pair_radius) {
  const auto radius_of = [&](int a, int b) {
    return SameRow(problem, a, b) ? kUnbounded : pair_radius(a, b);
  };
  double radius = kUnbounded;
  if (kind == OutcomeKind::Best) {
    for (int b = 1; b <= problem.m; ++b) {
      if (b != best) radius = std::min(radius, radius_of(best, b));
    }
  } else {
    for (int p = 1; p < problem.m; ++p) {
      radius = std::min(radius, radius_of(ranking[p], ranking[p + 1]));
    }
  }
  return radius;
}

bool ProductsSeparate(const Matrix& normalized, int m, int n) {
  for (int k = 1; k <= n; ++k) {
    for (int a = 1; a <= m; ++a) {
      const double ra = normalized[a][k];
      if (ra != 0.0 && ra < kTinyValue) return false;
      for (int b = a + 1; b <= m; ++b) {
        const double rb = normalized[b][k];
        if (ra != rb && std::fabs(ra - rb) <= kSeparation * std::max(ra, rb)) return false;
      }
    }
  }
  return true;
}

// The normalised matrix a model of a walk starts from; none when a weight
// lies outside 0..W or the normalisation itself faults (the walk then
// judges every point).
std::optional<WeightedNormalization> ModelledNormalization(const Walk& walk) {
  for (int k = 1; k <= walk.problem.n; ++k) {
    if (!(walk.weight[k] >= 0.0) || !(walk.weight[k] <= walk.total)) return std::nullopt;
  }
  WeightedNormalization normalization;
  if (!FaultText([&] { normalization = NormalizeAndWeight(walk.problem, walk.weight); }).empty()) {
    return std::nullopt;
  }
  return normalization;
}

}  // namespace

// SAW scores are linear in t: the scaled matrix does not depend on the weights.
double SawRadius(const Walk& walk, const SawResult& result) {
  const int m = walk.problem.m;
  const int n = walk.problem.n;
  const double error = kRoundingAllowance * (1.0 + walk.total);
  Vector rate{};
  for (int i = 1; i <= m; ++i) {
    for (int k = 1; k <= n; ++k) rate[i] += result.normalized[i][k] * walk.slope[k];
  }
  return OrderRadius(walk.problem, walk.kind, result.best, result.ranking, [&](int a, int b) {
    return GapRadius(result.score[a] - result.score[b], kScoreErrors * error,
                     std::fabs(rate[a] - rate[b]) + kRoundingAllowance);
  });
}

// Each distance to an ideal is the length of a vector u(t) whose entry k is
// (r(i,k) - r*(k)) * w(k)(t), r* the column's best (or worst) normalised
// value, so it moves at most |u'|. With P and N the two distances and s
// their sum, C = N / s moves at most (P |N'| + N |P'|) / s^2 per unit of t;
// over a step of rho, P and N grow at most by rho times their rates and s
// shrinks at most by rho times the sum.
double TopsisRadius(const Walk& walk, const TopsisResult& result) {
  const int m = walk.problem.m;
  const int n = walk.problem.n;
  const Matrix& r = result.normalized;
  Vector ratio{};
  Vector to_ideal_rate{};
  Vector to_negative_rate{};
  Vector error{};
  double radius = kUnbounded;
  for (int i = 1; i <= m; ++i) {
    const double spread = Add(result.distance_to_negative_ideal[i], result.distance_to_ideal[i]);
    if (!(spread > 0.0)) return 0.0;
    ratio[i] = Div(result.distance_to_negative_ideal[i], spread);
    double ideal_rate = 0.0;
    double negative_rate = 0.0;
    for (int k = 1; k <= n; ++k) {
      double high = r[1][k];
      double low = r[1][k];
      for (int h = 2; h <= m; ++h) {
        high = std::max(high, r[h][k]);
        low = std::min(low, r[h][k]);
      }
      const bool benefit = walk.senses[k] == Sense::Benefit;
      const double from_ideal = (r[i][k] - (benefit ? high : low)) * walk.slope[k];
      const double from_negative = (r[i][k] - (benefit ? low : high)) * walk.slope[k];
      ideal_rate += from_ideal * from_ideal;
      negative_rate += from_negative * from_negative;
    }
    to_ideal_rate[i] = std::sqrt(ideal_rate) * kSlopeAllowance + kRoundingAllowance;
    to_negative_rate[i] = std::sqrt(negative_rate) * kSlopeAllowance + kRoundingAllowance;
    error[i] = kRoundingAllowance * (1.0 + walk.total / spread);
    // Keeps every S+ + S- above its kept share: no 0/0 within the step.
    radius = std::min(radius, kKeptShare * spread / (to_ideal_rate[i] + to_negative_rate[i]));
  }
  const auto drift = [&](int i, double rho) {
    const double p = result.distance_to_ideal[i] * kSlopeAllowance + to_ideal_rate[i] * rho;
    const double q =
        result.distance_to_negative_ideal[i] * kSlopeAllowance + to_negative_rate[i] * rho;
    const double s = result.distance_to_ideal[i] + result.distance_to_negative_ideal[i] -
                     (to_ideal_rate[i] + to_negative_rate[i]) * rho;
    return rho * (p * to_negative_rate[i] + q * to_ideal_rate[i]) / (s * s);
  };
  return std::min(
      radius, OrderRadius(walk.problem, walk.kind, result.best, result.ranking, [&](int a, int b) {
        const double room = ratio[a] - ratio[b] - kRound4Step * kSlopeAllowance -
                            kRatioErrors * (error[a] + error[b]);
        if (!(room > 0.0)) return 0.0;
        // The first-order step, shortened until the bound holds.
        const double first_order = drift(a, kFirstOrderProbe) + drift(b, kFirstOrderProbe);
        double rho = std::min(radius, room / first_order * kFirstOrderProbe);
        for (int shortening = 0; shortening < kShortenings; ++shortening) {
          if (drift(a, rho) + drift(b, rho) < room) return rho;
          rho *= kShortening;
        }
        return 0.0;
      }));
}

// With the concordance sets fixed, c(k,l) and its mean are linear in t.
// d(k,l) = A / B is a ratio of two largest gaps, A over the discordant
// criteria, B over all, which move at most M_A and M_B per unit of t; since
// A <= B, over a step of rho d moves at most rho (M_A + M_B) / (B - M_B rho),
// and the mean of d at most the largest of these.
double ElectreRadius(const Walk& walk, const ElectreResult& result, double t) {
  const int m = walk.problem.m;
  const int n = walk.problem.n;
  const ConcordanceDiscordance& first = result.first_stage;
  if (!walk.products_checked) {
    walk.products_separate = ProductsSeparate(first.normalized, m, n);
    walk.products_checked = true;
  }
  if (!walk.products_separate) return 0.0;

  // No weight may reach 0 or leave it: that is where ties appear and vanish.
  if (!(t > 0.0)) return 0.0;
  double radius = t;
  if (n > 1) {
    if (!(t < walk.total)) return 0.0;
    radius = std::min(radius, walk.total - t);
  }
  if (result.outcome() == DiscordanceOutcome::ZeroGap) return radius;

  Matrix concordance_slope{};
  double slope_sum = 0.0;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      for (int q = 1; q <= n; ++q) {
        if (first.concordance_set[k][l][q] == 1) concordance_slope[k][l] += walk.slope[q];
      }
      slope_sum += concordance_slope[k][l];
    }
  }
  const double slope_mean = slope_sum / (m * (m - 1));
  const double concordance_error = kRoundingAllowance * (1.0 + walk.total);
  const double concordance_mean = result.dominance.concordance_threshold;

  Matrix discordant_rate{};
  Matrix gap_rate{};
  Matrix largest_gap{};
  Matrix discordance_error{};
  double worst_error = 0.0;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      radius = std::min(
          radius, GapRadius(std::fabs(first.concordance[k][l] - concordance_mean),
                            kConcordanceErrors * concordance_error,
                            std::fabs(concordance_slope[k][l] - slope_mean) + kRoundingAllowance));
      double discordant = 0.0;
      double all = 0.0;
      for (int q = 1; q <= n; ++q) {
        const double moving =
            std::fabs(first.normalized[k][q] - first.normalized[l][q]) * std::fabs(walk.slope[q]);
        all = std::max(all, moving);
        if (first.discordance_set[k][l][q] == 1) discordant = std::max(discordant, moving);
      }
      const double gap = MaxCriterionGap(first.weighted, n, k, l);
      discordant_rate[k][l] = discordant * kSlopeAllowance + kRoundingAllowance;
      gap_rate[k][l] = all * kSlopeAllowance + kRoundingAllowance;
      largest_gap[k][l] = gap;
      // Keeps every largest gap above its kept share: no zero gap within the step.
      radius = std::min(radius, kKeptShare * gap / gap_rate[k][l]);
      discordance_error[k][l] = kRoundingAllowance * (1.0 + walk.total / gap);
      worst_error = std::max(worst_error, discordance_error[k][l]);
    }
  }

  const auto drift = [&](int k, int l, double rho) {
    return rho * (discordant_rate[k][l] + gap_rate[k][l]) /
           (largest_gap[k][l] - gap_rate[k][l] * rho);
  };
  const double discordance_mean = result.dominance.discordance_threshold;
  // The first-order step, shortened until the bound holds for every pair.
  double fastest = 0.0;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l != k) {
        fastest = std::max(fastest, (discordant_rate[k][l] + gap_rate[k][l]) / largest_gap[k][l]);
      }
    }
  }
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      const double room = std::fabs(first.discordance[k][l] - discordance_mean) -
                          kDiscordanceErrors * (discordance_error[k][l] + worst_error);
      if (!(room > 0.0)) return 0.0;
      const double rate = (discordant_rate[k][l] + gap_rate[k][l]) / largest_gap[k][l];
      radius = std::min(radius, room / (rate + fastest));
    }
  }
  for (int shortening = 0; shortening < kShortenings; ++shortening) {
    double widest = 0.0;
    for (int k = 1; k <= m; ++k) {
      for (int l = 1; l <= m; ++l) {
        if (l != k) widest = std::max(widest, drift(k, l, radius));
      }
    }
    bool holds = true;
    for (int k = 1; k <= m && holds; ++k) {
      for (int l = 1; l <= m && holds; ++l) {
        if (l == k) continue;
        const double room = std::fabs(first.discordance[k][l] - discordance_mean) -
                            kDiscordanceErrors * (discordance_error[k][l] + worst_error);
        holds = drift(k, l, radius) + widest < room;
      }
    }
    if (holds) return radius;
    radius *= kShortening;
  }
  return 0.0;
}

std::optional<ElectreSpans> ElectreSpans::Make(const Walk& walk) {
  const DecisionProblem& problem = walk.problem;
  const int m = problem.m;
  const int n = problem.n;
  const int j = walk.j;
  const double total = walk.total;
  if (!(total > 0.0) || !(total < kLargestTotal)) return std::nullopt;
  const std::optional<WeightedNormalization> normalization = ModelledNormalization(walk);
  if (!normalization) return std::nullopt;
  const Matrix& r = normalization->normalized;

  ElectreSpans spans;
  spans.m_ = m;
  spans.n_ = n;
  spans.j_ = j;
  spans.total_ = total;
  // As RescaledWeights moves the others: the walk's rate, turned round.
  for (int k = 1; k <= n; ++k) {
    if (k != j) spans.share_[k] = -walk.slope[k];
  }
  // A criterion whose weight stays 0 ties every pair and adds nothing.
  const auto live = [&](int k) { return k == j || spans.share_[k] > 0.0; };
  for (int k = 1; k <= n; ++k) {
    if (!live(k)) continue;
    double smallest = std::numeric_limits<double>::infinity();
    for (int a = 1; a <= m; ++a) {
      const double ra = r[a][k];
      if (!std::isfinite(ra)) return std::nullopt;
      if (ra != 0.0) smallest = std::min(smallest, std::fabs(ra));
      for (int b = a + 1; b <= m; ++b) {
        const double rb = r[b][k];
        if (ra != rb &&
            std::fabs(ra - rb) <= kSeparation * std::max(std::fabs(ra), std::fabs(rb))) {
          return std::nullopt;
        }
      }
    }
    spans.smallest_[k] = smallest;
  }

  double c_at_j_sum = 0.0;
  double c_others_sum = 0.0;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      Pair& pair = spans.pairs_[k][l];
      for (int q = 1; q <= n; ++q) {
        if (!live(q)) continue;
        const bool concordant =
            walk.senses[q] == Sense::Benefit ? r[k][q] >= r[l][q] : r[k][q] <= r[l][q];
        const double gap = std::fabs(r[k][q] - r[l][q]);
        if (q == j) {
          pair.c_at_j = concordant ? 1.0 : 0.0;
          pair.b_all = gap;
          if (!concordant) pair.b_discordant = gap;
        } else {
          const double moving = gap * spans.share_[q];
          if (concordant) pair.c_others += spans.share_[q];
          pair.a_all = std::max(pair.a_all, moving);
          if (!concordant) pair.a_discordant = std::max(pair.a_discordant, moving);
        }
      }
      c_at_j_sum += pair.c_at_j;
      c_others_sum += pair.c_others;
    }
  }
  const double ordered_pairs = static_cast<double>(m * (m - 1));
  spans.c_at_j_mean_ = c_at_j_sum / ordered_pairs;
  spans.c_others_mean_ = c_others_sum / ordered_pairs;
  return spans;
}

bool ElectreSpans::Constant(double lo, double hi, WeightOutcome& outcome) const {
  const int m = m_;
  const double total = total_;
  if (!(lo > 0.0) || !(hi < total) || !(lo <= hi)) return false;
  // Every weight that is not 0 keeps its products with the column's values
  // normal and apart.
  const double least_rest = total - hi;
  for (int k = 1; k <= n_; ++k) {
    const double least_weight = k == j_ ? lo : share_[k] * least_rest;
    if (least_weight > 0.0 && !(least_weight * smallest_[k] >= kSmallestProduct)) return false;
  }

  // A pair tied on every criterion that moves ties at every weight: the
  // method stops on its zero gap wherever it is tried.
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l != k && pairs_[k][l].a_all == 0.0 && pairs_[k][l].b_all == 0.0) {
        outcome = WeightOutcome{};
        outcome.fault = kZeroGapText;
        return true;
      }
    }
  }

  Matrix d_low{};
  Matrix d_high{};
  Matrix least_gap{};
  double d_low_sum = 0.0;
  double d_high_sum = 0.0;
  double least_gap_of_all = std::numeric_limits<double>::infinity();
  const auto turn = [total](double a, double b) {
    return a > 0.0 && b > 0.0 ? a * total / (a + b) : -1.0;
  };
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      const Pair& pair = pairs_[k][l];
      // d is monotone in t (see the header), so its ends bound it; B, the
      // larger of two lines, is least where they cross.
      const auto at = [&](double t, double& d) {
        const double rest = total - t;
        const double a = std::max(pair.a_discordant * rest, pair.b_discordant * t);
        const double b = std::max(pair.a_all * rest, pair.b_all * t);
        d = b > 0.0 ? a / b : 0.0;
        return b;
      };
      double d_lo = 0.0;
      double d_hi = 0.0;
      double least = std::min(at(lo, d_lo), at(hi, d_hi));
      const double cross = turn(pair.a_all, pair.b_all);
      if (cross > lo && cross < hi) {
        double unused = 0.0;
        least = std::min(least, at(cross, unused));
      }
      const double low = std::min(d_lo, d_hi);
      const double high = std::max(d_lo, d_hi);
      // Too small a gap: the method's rounding could reach 0.
      if (!(least > kModelErrors * total)) return false;
      d_low[k][l] = low;
      d_high[k][l] = high;
      least_gap[k][l] = least;
      d_low_sum += low;
      d_high_sum += high;
      least_gap_of_all = std::min(least_gap_of_all, least);
    }
  }
  const double ordered_pairs = static_cast<double>(m * (m - 1));
  const double d_mean_low = d_low_sum / ordered_pairs;
  const double d_mean_high = d_high_sum / ordered_pairs;
  const double c_error = kModelErrors * total;

  std::vector<AlternativePair> pairs;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (l == k) continue;
      const Pair& pair = pairs_[k][l];
      // c(k,l) - mean of c, linear in t: its two ends decide its sign.
      const auto c_lead = [&](double t) {
        return (pair.c_at_j - c_at_j_mean_) * t + (pair.c_others - c_others_mean_) * (total - t);
      };
      const double lead_lo = c_lead(lo);
      const double lead_hi = c_lead(hi);
      const bool c_above = lead_lo > c_error && lead_hi > c_error;
      const bool c_below = lead_lo < -c_error && lead_hi < -c_error;
      const double d_error =
          kModelErrors * (1.0 + total / least_gap[k][l] + total / least_gap_of_all);
      const bool d_above = d_low[k][l] - d_mean_high > d_error;
      const bool d_below = d_mean_low - d_high[k][l] > d_error;
      if (c_below || d_above) continue;  // k does not outrank l
      if (!(c_above && d_below)) return false;
      pairs.push_back({k, l});
    }
  }
  outcome = WeightOutcome{};
  outcome.pairs = std::move(pairs);
  return true;
}

std::optional<TopsisSpans> TopsisSpans::Make(const Walk& walk) {
  const DecisionProblem& problem = walk.problem;
  const int m = problem.m;
  const int n = problem.n;
  const int j = walk.j;
  const double total = walk.total;
  if (!(total > kLeastSquaredTotal) || !(total < kLargestSquaredTotal)) return std::nullopt;
  const std::optional<WeightedNormalization> normalization = ModelledNormalization(walk);
  if (!normalization) return std::nullopt;
  const Matrix& r = normalization->normalized;
  TopsisSpans spans;
  spans.m_ = m;
  spans.total_ = total;
  const double others = total - walk.weight[j];
  for (int k = 1; k <= n; ++k) {
    const double share = k == j ? 0.0 : -walk.slope[k];
    if (k != j && !(share > 0.0)) continue;  // its weight stays 0: no gap
    double high = r[1][k];
    double low = r[1][k];
    for (int i = 1; i <= m; ++i) {
      if (!std::isfinite(r[i][k])) return std::nullopt;
      high = std::max(high, r[i][k]);
      low = std::min(low, r[i][k]);
    }
    const bool benefit = walk.senses[k] == Sense::Benefit;
    const double ideal = benefit ? high : low;
    const double negative = benefit ? low : high;
    for (int i = 1; i <= m; ++i) {
      const double to_ideal = (r[i][k] - ideal) * (k == j ? 1.0 : share);
      const double to_negative = (r[i][k] - negative) * (k == j ? 1.0 : share);
      Distances& d = spans.distances_[i];
      (k == j ? d.q_ideal : d.p_ideal) += to_ideal * to_ideal;
      (k == j ? d.q_negative : d.p_negative) += to_negative * to_negative;
    }
  }
  for (int a = 1; a <= m; ++a) {
    for (int b = 1; b <= m; ++b) {
      bool alike = true;
      for (int k = 1; k <= n && alike; ++k) {
        const bool moves = k == j || (others > 0.0 ? walk.weight[k] > 0.0 : true);
        alike = !moves || r[a][k] == r[b][k];
      }
      spans.alike_[a][b] = alike ? 1 : 0;
    }
  }
  return spans;
}

bool TopsisSpans::Constant(double lo, double hi, OutcomeKind kind) const {
  const int m = m_;
  const double total = total_;
  if (!(lo > 0.0) || !(hi < total) || !(lo <= hi)) return false;
  // p (W - t)^2 + q t^2 at t, and its least over [lo, hi]: it is convex,
  // least at t = p W / (p + q).
  const auto squared = [total](double p, double q, double t) {
    return p * (total - t) * (total - t) + q * t * t;
  };
  const auto least = [&](double p, double q) {
    double value = std::min(squared(p, q, lo), squared(p, q, hi));
    if (p > 0.0 && q > 0.0) {
      const double t = p * total / (p + q);
      if (t > lo && t < hi) value = std::min(value, squared(p, q, t));
    }
    return std::sqrt(value);
  };
  Vector rounded_low{};
  Vector rounded_high{};
  for (int i = 1; i <= m; ++i) {
    const Distances& d = distances_[i];
    const double spread = least(d.p_ideal, d.q_ideal) + least(d.p_negative, d.q_negative);
    // Near 0 / 0 the method's rounding decides.
    if (!(spread > kModelErrors * total)) return false;
    const auto ratio = [&](double t) {
      const double to_ideal = std::sqrt(squared(d.p_ideal, d.q_ideal, t));
      const double to_negative = std::sqrt(squared(d.p_negative, d.q_negative, t));
      return to_negative / (to_ideal + to_negative);
    };
    const double at_lo = ratio(lo);
    const double at_hi = ratio(hi);
    const double error = kModelErrors * (1.0 + total / spread);
    rounded_low[i] = Round4(std::min(at_lo, at_hi) - error);
    rounded_high[i] = Round4(std::max(at_lo, at_hi) + error);
  }
  // Round4 keeps order, so a rounded ratio lies between these two.
  const auto below = [&](int a, int b) { return rounded_high[a] < rounded_low[b]; };
  const auto settled = [&](int a) { return rounded_low[a] == rounded_high[a]; };
  if (kind == OutcomeKind::Best) {
    for (int b = 1; b <= m; ++b) {
      bool ahead = true;
      for (int i = 1; i <= m && ahead; ++i) ahead = i == b || below(i, b);
      if (ahead) return true;
    }
  }
  for (int a = 1; a <= m; ++a) {
    for (int b = a + 1; b <= m; ++b) {
      if (alike_[a][b] == 1) continue;
      if (!below(a, b) && !below(b, a) && !(settled(a) && settled(b))) return false;
    }
  }
  return true;
}

}  // namespace quorvel::stability
