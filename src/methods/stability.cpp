#include "methods/stability.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "methods/saw.h"
#include "methods/topsis.h"
#include "platform/numbers/checked.h"
#include "platform/numbers/errors.h"

namespace quorvel {
namespace {

constexpr double kGridUnits = 10000.0;  // grid points per unit of weight
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// Allowances in the step-over bounds. Every computed quantity they use is a
// short sum of products of values in [0, W]; its rounding error is a few
// units in the last place of W, far below kRoundingAllowance * (1 + W).
constexpr double kRoundingAllowance = 1e-12;
constexpr double kSlopeAllowance = 1.0 + 1e-9;

// Everything about one criterion's walk that does not depend on the point.
struct Walk {
  WeightedMethod method;
  OutcomeKind kind;
  const DecisionProblem& problem;
  const SenseVector& senses;
  const Vector& weight;
  int j = 0;
  double total = 0.0;
  double origin = 0.0;  // w(j) in grid units
  Vector slope{};       // d w(k) / d t along the walk
  // ELECTRE's concordance sets can only change where a weight reaches 0 as
  // long as no two distinct normalised values of a column are close enough
  // for their products with a weight to round together.
  mutable bool products_checked = false;
  mutable bool products_separate = false;
};

struct Probe {
  WeightOutcome outcome;
  double radius = 0.0;  // grid points closer than this keep the outcome
};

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
    return GapRadius(result.score[a] - result.score[b], 4.0 * error,
                     std::fabs(rate[a] - rate[b]) + kRoundingAllowance);
  });
}

// Each distance to an ideal is the length of a vector u(t) whose entry k is
// (r(i,k) - r*(k)) * w(k)(t), r* the column's best (or worst) normalised
// value, so it moves at most |u'|. With P and N the two distances and s
// their sum, C = N / s moves at most (P |N'| + N |P'|) / s^2 per unit of t;
// over a step of rho, P and N grow at most by rho times their rates and s
// shrinks at most by rho times the sum. Two ratios more than 0.0001 apart
// keep their rounded values in the same order.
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
    // Keeps every S+ + S- above half its value: no 0/0 within the step.
    radius = std::min(radius, spread / (2.0 * (to_ideal_rate[i] + to_negative_rate[i])));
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
        const double room =
            ratio[a] - ratio[b] - 0.0001 * kSlopeAllowance - 8.0 * (error[a] + error[b]);
        if (!(room > 0.0)) return 0.0;
        // The first-order step, shortened until the bound holds.
        const double first_order = drift(a, 1e-12) + drift(b, 1e-12);
        double rho = std::min(radius, room / first_order * 1e-12);
        for (int shortening = 0; shortening < 100; ++shortening) {
          if (drift(a, rho) + drift(b, rho) < room) return rho;
          rho *= 0.8;
        }
        return 0.0;
      }));
}

bool ProductsSeparate(const Matrix& normalized, int m, int n) {
  for (int k = 1; k <= n; ++k) {
    for (int a = 1; a <= m; ++a) {
      const double ra = normalized[a][k];
      if (ra != 0.0 && ra < 1e-200) return false;
      for (int b = a + 1; b <= m; ++b) {
        const double rb = normalized[b][k];
        if (ra != rb && std::fabs(ra - rb) <= 1e-9 * std::max(ra, rb)) return false;
      }
    }
  }
  return true;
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
          radius,
          GapRadius(std::fabs(first.concordance[k][l] - concordance_mean), 4.0 * concordance_error,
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
      // Keeps every largest gap above half its value: no zero gap within the step.
      radius = std::min(radius, 0.5 * gap / gap_rate[k][l]);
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
                          6.0 * (discordance_error[k][l] + worst_error);
      if (!(room > 0.0)) return 0.0;
      const double rate = (discordant_rate[k][l] + gap_rate[k][l]) / largest_gap[k][l];
      radius = std::min(radius, room / (rate + fastest));
    }
  }
  for (int shortening = 0; shortening < 100; ++shortening) {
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
                            6.0 * (discordance_error[k][l] + worst_error);
        holds = drift(k, l, radius) + widest < room;
      }
    }
    if (holds) return radius;
    radius *= 0.8;
  }
  return 0.0;
}

Probe Run(WeightedMethod method, const DecisionProblem& problem, const SenseVector& senses,
          const Vector& weight, const Walk* walk, double t) {
  Probe probe;
  WeightOutcome& outcome = probe.outcome;
  try {
    switch (method) {
      case WeightedMethod::Saw: {
        const SawResult result = EvaluateSaw(problem, senses, weight);
        outcome.score = result.score;
        outcome.best = result.best;
        outcome.ranking = result.ranking;
        if (walk != nullptr) probe.radius = SawRadius(*walk, result);
        break;
      }
      case WeightedMethod::Topsis: {
        const TopsisResult result = EvaluateTopsis(problem, senses, weight);
        outcome.score = result.ratio;
        outcome.best = result.best;
        outcome.ranking = result.ranking;
        if (walk != nullptr) probe.radius = TopsisRadius(*walk, result);
        break;
      }
      case WeightedMethod::Electre: {
        const ElectreResult result = EvaluateElectre(problem, senses, weight);
        if (result.outcome() == DiscordanceOutcome::ZeroGap) {
          outcome.fault = kZeroGapText;
        } else {
          outcome.pairs = result.pairs;
        }
        if (walk != nullptr) probe.radius = ElectreRadius(*walk, result, t);
        break;
      }
    }
  } catch (const FloatFault& fault) {
    probe = Probe{};
    probe.outcome.fault = fault.what();
  }
  return probe;
}

Walk MakeWalk(WeightedMethod method, OutcomeKind kind, const DecisionProblem& problem,
              const SenseVector& senses, const Vector& weight, int j) {
  Walk walk{method, kind, problem, senses, weight};
  const int n = problem.n;
  walk.j = j;
  walk.total = WeightTotal(weight, n);
  walk.origin = weight[j] * kGridUnits;
  const double others = walk.total - weight[j];
  for (int k = 1; k <= n; ++k) {
    if (k == j) {
      walk.slope[k] = 1.0;
    } else {
      walk.slope[k] = others > 0.0 ? -weight[k] / others : -1.0 / (n - 1);
    }
  }
  return walk;
}

StabilityEnd WalkOneWay(const Walk& walk, const Probe& start, int direction, bool step_over) {
  const double current = walk.weight[walk.j];
  StabilityEnd end;
  end.kept = current;
  if (direction < 0 ? !(current > 0.0) : !(current < walk.total)) return end;

  double anchor = current;
  double reach = step_over ? start.radius : 0.0;
  int backoff = 0;
  int bounds_to_skip = 0;
  for (int k = direction;; k += direction) {
    double t = (walk.origin + k) / kGridUnits;
    const bool last = direction < 0 ? t <= 0.0 : t >= walk.total;
    if (last) t = direction < 0 ? 0.0 : walk.total;
    if (std::fabs(t - anchor) < reach) {
      end.kept = t;
      if (last) break;
      continue;
    }
    // A bound costs about as much as an evaluation; where the outcome sits
    // near a change, bounds step over nothing, so fewer are tried there.
    const bool bound = step_over && bounds_to_skip == 0;
    if (bounds_to_skip > 0) --bounds_to_skip;
    Probe probe =
        Run(walk.method, walk.problem, walk.senses,
            RescaledWeights(walk.weight, walk.problem.n, walk.j, t), bound ? &walk : nullptr, t);
    if (bound) {
      const bool useless = probe.radius * kGridUnits < 2.0;
      backoff = useless ? std::min(std::max(1, 2 * backoff), 16) : 0;
      bounds_to_skip = backoff;
    }
    if (!SameOutcome(walk.kind, probe.outcome, start.outcome, walk.problem.m)) {
      end.changes = true;
      end.changed = t;
      end.outcome = std::move(probe.outcome);
      break;
    }
    end.kept = t;
    anchor = t;
    reach = probe.radius;
    if (last) break;
  }
  return end;
}

StabilityInterval Stability(WeightedMethod method, OutcomeKind kind, const DecisionProblem& problem,
                            const SenseVector& senses, const Vector& weight, int criterion,
                            bool step_over) {
  const Walk walk = MakeWalk(method, kind, problem, senses, weight, criterion);
  const Probe start =
      Run(method, problem, senses, weight, step_over ? &walk : nullptr, weight[criterion]);
  StabilityInterval interval;
  interval.criterion = criterion;
  interval.current = weight[criterion];
  interval.lower = WalkOneWay(walk, start, -1, step_over);
  interval.upper = WalkOneWay(walk, start, +1, step_over);
  return interval;
}

}  // namespace

WeightOutcome EvaluateOutcome(WeightedMethod method, const DecisionProblem& problem,
                              const SenseVector& senses, const Vector& weight) {
  return Run(method, problem, senses, weight, nullptr, 0.0).outcome;
}

bool SameOutcome(OutcomeKind kind, const WeightOutcome& a, const WeightOutcome& b, int m) {
  if (a.fault != b.fault) return false;
  if (!a.fault.empty()) return true;
  switch (kind) {
    case OutcomeKind::Best:
      return a.best == b.best;
    case OutcomeKind::Ranking:
      return std::equal(a.ranking.begin() + 1, a.ranking.begin() + 1 + m, b.ranking.begin() + 1);
    case OutcomeKind::Pairs:
      return a.pairs == b.pairs;
  }
  return false;
}

double WeightTotal(const Vector& weight, int n) {
  double total = 0.0;
  for (int j = 1; j <= n; ++j) total += weight[j];
  return total;
}

Vector RescaledWeights(const Vector& weight, int n, int j, double t) {
  if (t == weight[j]) return weight;
  const double total = WeightTotal(weight, n);
  const double others = total - weight[j];
  Vector rescaled = weight;
  rescaled[j] = t;
  for (int k = 1; k <= n; ++k) {
    if (k == j) continue;
    rescaled[k] = others > 0.0 ? weight[k] * ((total - t) / others) : (total - t) / (n - 1);
  }
  return rescaled;
}

StabilityInterval ScanStability(WeightedMethod method, OutcomeKind kind,
                                const DecisionProblem& problem, const SenseVector& senses,
                                const Vector& weight, int criterion) {
  return Stability(method, kind, problem, senses, weight, criterion, false);
}

StabilityInterval SearchStability(WeightedMethod method, OutcomeKind kind,
                                  const DecisionProblem& problem, const SenseVector& senses,
                                  const Vector& weight, int criterion) {
  return Stability(method, kind, problem, senses, weight, criterion, true);
}

std::vector<StabilityInterval> StabilityTable(WeightedMethod method, OutcomeKind kind,
                                              const DecisionProblem& problem,
                                              const SenseVector& senses, const Vector& weight) {
  std::vector<StabilityInterval> table;
  for (int j = 1; j <= problem.n; ++j) {
    table.push_back(SearchStability(method, kind, problem, senses, weight, j));
  }
  return table;
}

}  // namespace quorvel
