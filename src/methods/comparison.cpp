/*
 * Measures how far two rankings agree, and derives criterion weights from the data by several
 * rules. Scores or outranking pairs become a MethodOrder, whose places feed the two correlations
 * and the agreement sentence. The standard deviation and CRITIC rules share one path: scale the
 * columns, let Undecided settle the cases without a choice, measure each criterion, then bring the
 * measures to a sum of 1. Where no answer exists, the result carries a reason in place of a
 * number. Alternatives and criteria are numbered from 1.
 */
#include "methods/comparison.h"

#include <algorithm>

#include "methods/entropy.h"
#include "methods/fault_text.h"
#include "methods/ranking.h"
#include "platform/numbers/checked.h"
#include "platform/numbers/format.h"

namespace quorvel {

namespace {

constexpr const char* kEveryAlternativeTied =
    "one ranking puts every alternative on the same place, so there is no order to compare";

// Comparing each place with the first is enough to find them all equal. A single alternative also
// counts as tied, so it gets no correlation.
bool TiesEveryAlternative(const Places& places, int m) {
  for (int i = 2; i <= m; ++i) {
    if (places[i] != places[1]) return false;
  }
  return true;
}

// Tied alternatives cover the places from their shared one onwards; each
// takes the mean of those places.
Vector AverageRanks(const Places& places, int m) {
  Vector ranks{};
  for (int i = 1; i <= m; ++i) {
    // The count includes the alternative itself, so it is at least 1 and an untied place stays as
    // it is. Places 1, 2, 2, 4 become ranks 1, 2.5, 2.5, 4, which keep the sum 10 of an untied
    // ranking.
    int sharing = 0;
    for (int k = 1; k <= m; ++k) {
      if (places[k] == places[i]) ++sharing;
    }
    ranks[i] = Add(places[i], Div(sharing - 1, 2.0));
  }
  return ranks;
}

double Mean(const Vector& values, int m) {
  double sum = 0.0;
  for (int i = 1; i <= m; ++i) sum = Add(sum, values[i]);
  return Div(sum, m);
}

int Sign(int difference) {
  return (difference > 0) - (difference < 0);
}

std::string CriterionName(int j) {
  return "C" + IntToStr(j);
}

std::string ListOfNames(const std::vector<int>& criteria) {
  std::string text;
  for (std::size_t k = 0; k < criteria.size(); ++k) {
    if (k > 0) text += k + 1 == criteria.size() ? " and " : ", ";
    text += CriterionName(criteria[k]);
  }
  return text;
}

// The columns scaled to [0, 1] by min-max in their direction, the best value
// at 1; a constant column is left at 0 and listed.
struct ScaledColumns {
  Matrix r{};
  std::vector<int> constant;
};

ScaledColumns ScaleByMinMax(const DecisionProblem& problem, const SenseVector& senses) {
  ScaledColumns scaled;
  for (int j = 1; j <= problem.n; ++j) {
    double low = problem.x[1][j];
    double high = problem.x[1][j];
    for (int i = 2; i <= problem.m; ++i) {
      low = std::min(low, problem.x[i][j]);
      high = std::max(high, problem.x[i][j]);
    }
    // This test comes before the division because a constant column has a span of 0.
    if (low == high) {
      scaled.constant.push_back(j);
      continue;
    }
    const double span = Sub(high, low);
    for (int i = 1; i <= problem.m; ++i) {
      // The distance is taken from the worst value, which is the highest for a cost. Costs of 10,
      // 20 and 30 become 1, 0.5 and 0; as benefits they would become 0, 0.5 and 1.
      const double from_worst =
          senses[j] == Sense::Cost ? Sub(high, problem.x[i][j]) : Sub(problem.x[i][j], low);
      scaled.r[i][j] = Div(from_worst, span);
    }
  }
  return scaled;
}

bool IsConstant(const ScaledColumns& scaled, int j) {
  for (int c : scaled.constant) {
    if (c == j) return true;
  }
  return false;
}

// The weights every rule gives in the cases where the data cannot decide,
// or nothing when the rule has to weigh.
std::optional<Weighting> Undecided(const DecisionProblem& problem, const ScaledColumns& scaled) {
  Weighting weighting;
  weighting.constant = scaled.constant;
  // This has to come before the test for constant columns: a lone criterion takes the whole weight
  // even when its values are all equal.
  if (problem.n == 1) {
    weighting.weight[1] = 1.0;
    return weighting;
  }
  if (static_cast<int>(scaled.constant.size()) == problem.n) {
    weighting.weighed = false;
    weighting.note =
        "Every criterion has equal values throughout: this rule cannot weigh this problem";
    return weighting;
  }
  return std::nullopt;
}

std::string ConstantNote(const std::vector<int>& constant) {
  if (constant.empty()) return "";
  const bool one = constant.size() == 1;
  return ListOfNames(constant) + (one ? " has" : " have") +
         " equal values throughout: " + (one ? "it carries" : "they carry") +
         " no information and " + (one ? "gets" : "get") + " the weight 0";
}

// Scales the raw measures of each criterion to weights summing to 1.
Weighting Proportional(const Vector& measure, const ScaledColumns& scaled, int n,
                       const char* no_measure) {
  // Constant columns need no special case, as both callers hand them over with the measure 0 and
  // they come out with the weight 0.
  Weighting weighting;
  weighting.constant = scaled.constant;
  double sum = 0.0;
  for (int j = 1; j <= n; ++j) sum = Add(sum, measure[j]);
  // All measures being 0 would make each quotient 0/0, so the rule reports that it cannot weigh.
  // The caller supplies the words, because the cause differs from rule to rule.
  if (sum == 0.0) {
    weighting.weighed = false;
    weighting.note = no_measure;
    return weighting;
  }
  for (int j = 1; j <= n; ++j) weighting.weight[j] = Div(measure[j], sum);
  weighting.note = ConstantNote(scaled.constant);
  return weighting;
}

// deviation: each scaled value less its column's mean; squares: their sums of squares.
Vector StandardDeviations(const ScaledColumns& scaled, int m, int n, Matrix& deviation,
                          Vector& squares) {
  Vector sigma{};
  for (int j = 1; j <= n; ++j) {
    Vector column{};
    for (int i = 1; i <= m; ++i) column[i] = scaled.r[i][j];
    const double mean = Mean(column, m);
    for (int i = 1; i <= m; ++i) {
      deviation[i][j] = Sub(column[i], mean);
      // The sums build on what the caller passes in, so squares must start at zero.
      squares[j] = Add(squares[j], Mul(deviation[i][j], deviation[i][j]));
    }
    // The divisor is m, not m - 1. Scaled values 0, 0.5 and 1 have squares summing to 0.5 and a
    // deviation of about 0.408. The choice does not affect the final weights, as a common factor
    // cancels in Proportional.
    sigma[j] = Sqrt(Div(squares[j], m));
  }
  return sigma;
}

}  // namespace

MethodOrder OrderByValue(const Vector& values, int m) {
  MethodOrder order;
  order.value = values;
  // The ranking must exist before the ties are sought. The places are then read from the ties, so
  // that tied alternatives share one.
  order.ranking = RankingOrder(values, m);
  order.ties = FindTies(values, order.ranking, m);
  order.place = order.ties.place;
  return order;
}

MethodOrder NetOutrankingOrder(const std::vector<AlternativePair>& pairs, int m) {
  // Each pair adds 1 to the alternative that outranks and takes 1 from the one outranked. A1 > A2,
  // A1 > A3 and A3 > A2 give 2, -2 and 0. Two alternatives that outrank each other cancel out.
  Vector net{};
  for (const AlternativePair& pair : pairs) {
    net[pair.k] += 1.0;
    net[pair.l] -= 1.0;
  }
  return OrderByValue(net, m);
}

Correlation SpearmanRho(const Places& a, const Places& b, int m) {
  // A ranking tied throughout has no spread, and the quotient at the end would be 0/0.
  if (TiesEveryAlternative(a, m) || TiesEveryAlternative(b, m)) {
    return {std::nullopt, kEveryAlternativeTied};
  }
  // The coefficient is the ordinary correlation of the average ranks, which stays valid with ties,
  // unlike the short formula from squared differences. Places 1, 2, 3 against 1, 3, 2 give
  // products of 1 and squares of 2 and 2, hence 0.5.
  const Vector ra = AverageRanks(a, m);
  const Vector rb = AverageRanks(b, m);
  const double mean_a = Mean(ra, m);
  const double mean_b = Mean(rb, m);
  double products = 0.0;
  double squares_a = 0.0;
  double squares_b = 0.0;
  for (int i = 1; i <= m; ++i) {
    const double da = Sub(ra[i], mean_a);
    const double db = Sub(rb[i], mean_b);
    products = Add(products, Mul(da, db));
    squares_a = Add(squares_a, Mul(da, da));
    squares_b = Add(squares_b, Mul(db, db));
  }
  return {Div(products, Sqrt(Mul(squares_a, squares_b))), ""};
}

Correlation KendallTauB(const Places& a, const Places& b, int m) {
  if (TiesEveryAlternative(a, m) || TiesEveryAlternative(b, m)) {
    return {std::nullopt, kEveryAlternativeTied};
  }
  int concordant = 0;
  int discordant = 0;
  int tied_a = 0;
  int tied_b = 0;
  for (int i = 1; i <= m; ++i) {
    for (int k = i + 1; k <= m; ++k) {
      // A pair tied in either ranking has a sign of 0, so it counts as neither concordant nor
      // discordant and just shortens the divisor. Places 1, 2, 3 against 1, 3, 2 have two
      // concordant pairs and one discordant, hence 1/3.
      const int sa = Sign(a[i] - a[k]);
      const int sb = Sign(b[i] - b[k]);
      if (sa == 0) ++tied_a;
      if (sb == 0) ++tied_b;
      if (sa * sb > 0) ++concordant;
      if (sa * sb < 0) ++discordant;
    }
  }
  const int pairs = m * (m - 1) / 2;
  return {Div(concordant - discordant, Sqrt(Mul(pairs - tied_a, pairs - tied_b))), ""};
}

std::string AgreementLine(const std::string& first, const std::string& second, const Places& a,
                          const Places& b, int m) {
  bool same_best = true;
  int same_places = 0;
  for (int i = 1; i <= m; ++i) {
    // Both rankings must put the same set on place 1. If one ties A1 and A2 for first and the
    // other has A1 alone, they differ on the best alternative.
    if ((a[i] == 1) != (b[i] == 1)) same_best = false;
    if (a[i] == b[i]) ++same_places;
  }
  const std::string count = IntToStr(same_places) + " of " + IntToStr(m) + " places";
  return first + " and " + second +
         (same_best ? " agree on the best alternative and on " + count
                    : " differ on the best alternative and agree on " + count);
}

Weighting EqualWeights(int n) {
  Weighting weighting;
  for (int j = 1; j <= n; ++j) weighting.weight[j] = Div(1.0, n);
  return weighting;
}

Weighting EntropyWeighting(const DecisionProblem& problem) {
  Weighting weighting;
  const std::string fault = FaultText([&] {
    weighting.weight = ComputeEntropyWeights(problem, EntropyConstant(problem.m)).weight;
  });
  // The whole result is replaced, so that no weights are left beside the fault text.
  if (!fault.empty()) weighting = {false, {}, {}, fault};
  return weighting;
}

Weighting StandardDeviationWeights(const DecisionProblem& problem, const SenseVector& senses) {
  const ScaledColumns scaled = ScaleByMinMax(problem, senses);
  if (auto undecided = Undecided(problem, scaled)) return *undecided;
  Matrix deviation{};
  Vector squares{};
  const Vector sigma = StandardDeviations(scaled, problem.m, problem.n, deviation, squares);
  return Proportional(sigma, scaled, problem.n,
                      "No criterion varies: this rule cannot weigh this problem");
}

Weighting CriticWeights(const DecisionProblem& problem, const SenseVector& senses) {
  const ScaledColumns scaled = ScaleByMinMax(problem, senses);
  if (auto undecided = Undecided(problem, scaled)) return *undecided;
  const int m = problem.m;
  const int n = problem.n;
  Matrix deviation{};
  Vector squares{};
  const Vector sigma = StandardDeviations(scaled, m, n, deviation, squares);
  Vector contrast{};
  for (int j = 1; j <= n; ++j) {
    // A constant column has squares of 0, which would make its correlations 0/0. Skipping it
    // leaves its contrast, and so its weight, at 0.
    if (IsConstant(scaled, j)) continue;
    double conflict = 0.0;
    for (int k = 1; k <= n; ++k) {
      // A constant partner keeps the correlation 0 and so adds a full 1 to the conflict. With a
      // correlation of 0.6 to one criterion and a third one constant, the conflict is 0 + 0.4 + 1
      // = 1.4.
      double r = 0.0;
      if (k == j) {
        // Set directly, so that a criterion adds exactly 0 to its own conflict.
        r = 1.0;
      } else if (!IsConstant(scaled, k)) {
        double products = 0.0;
        for (int i = 1; i <= m; ++i)
          products = Add(products, Mul(deviation[i][j], deviation[i][k]));
        // Two equal columns give exactly 1 this way, as sqrt(x * x) is x.
        r = Div(products, Sqrt(Mul(squares[j], squares[k])));
      }
      conflict = Add(conflict, Sub(1.0, r));
    }
    // A criterion weighs more the more its values spread and the less they move with the others.
    // Columns in perfect step have no conflict, whatever their spread, which is the case the note
    // below reports.
    contrast[j] = Mul(sigma[j], conflict);
  }
  return Proportional(
      contrast, scaled, n,
      "Every criterion moves in step with the others: this rule cannot weigh this problem");
}

}  // namespace quorvel
