/*
 * Turns a finished calculation into tables, charts and notes, in the order the helpers push them.
 * DescribeComparison picks a DescribeFor by the calculation's type: SAW, TOPSIS and ELECTRE get
 * their places beside the other two methods, then the weightings, then a rerun under each
 * weighting, while Entropy gets the weightings alone. Scores and outranking pairs all become
 * places through RankingOf, which carries a fault's text along instead, so one failed method fills
 * its own cells and the rest is still drawn. Vectors count from 1, the charts' lists from 0.
 */
#include "insight/compare_document.h"

#include <array>
#include <optional>
#include <string>

#include "methods/comparison.h"
#include "methods/stability.h"
#include "platform/numbers/format.h"

namespace quorvel {
namespace {

const QString kNone = QStringLiteral("—");

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}
QString Number(double value) {
  return Text(FloatToStr(value));
}
// The charts' short labels: a name would widen every line and bar.
QString Alternative(int i) {
  return "A" + Text(IntToStr(i));
}
QString Criterion(int j) {
  return "C" + Text(IntToStr(j));
}

// "2" or, shared with another alternative, "2=".
QString PlaceText(const MethodOrder& order, int i) {
  return Text(IntToStr(order.place[i])) + (order.ties.GroupOf(i) != nullptr ? "=" : "");
}

// One method's ranking of the problem, or the fault that stopped it.
struct MethodRanking {
  Method method = Method::Saw;
  // Empty when the method ran. Otherwise order is left default-constructed, so readers test this
  // before they touch places or values.
  std::string fault;
  MethodOrder order;
};

// Makes places from a method's raw outcome. A fault is copied and ends the work early, since the
// scores or pairs beside it are not to be ranked.
MethodRanking RankingOf(Method method, const WeightOutcome& outcome, int m) {
  MethodRanking ranking{method, outcome.fault, {}};
  if (!outcome.fault.empty()) return ranking;
  ranking.order = method == Method::Electre ? NetOutrankingOrder(outcome.pairs, m)
                                            : OrderByValue(outcome.score, m);
  return ranking;
}

// The calculated method keeps the screen's own result; the others are run on
// its matrix, directions and weights.
MethodRanking CalculatedRanking(const Calculation& calculation, int m) {
  // Only the field that RankingOf reads for the method is filled, and the fault stays empty
  // because the calculation succeeded. Callers pass SAW, TOPSIS or ELECTRE calculations; Entropy
  // has no score to rank.
  WeightOutcome outcome;
  if (const auto* c = std::get_if<SawCalculation>(&calculation)) {
    outcome.score = c->result.score;
  } else if (const auto* c = std::get_if<TopsisCalculation>(&calculation)) {
    outcome.score = c->result.ratio;
  } else if (const auto* c = std::get_if<ElectreCalculation>(&calculation)) {
    outcome.pairs = c->result.pairs;
  }
  return RankingOf(MethodOf(calculation), outcome, m);
}

QString ValueHeading(Method method) {
  switch (method) {
    case Method::Saw:
      return "SAW score";
    case Method::Topsis:
      return "TOPSIS ratio";
    case Method::Electre:
      return "ELECTRE net outranking";
    // Entropy yields weights and ranks nothing, so it has no heading and falls through to the
    // empty string.
    case Method::Entropy:
      break;
  }
  return {};
}

void DescribeRankings(const Calculation& calculation, const WeightedInputs& in,
                      std::vector<StepsItem>& items) {
  const int m = in.problem.m;
  const Method calculated = MethodOf(calculation);
  std::array<MethodRanking, 3> rankings;
  int slot = 0;
  // This order sets the columns, the chart's methods and the pairs below. The array holds exactly
  // these three, so another method needs a larger array as well as a place in this list.
  for (Method method : {Method::Saw, Method::Topsis, Method::Electre}) {
    rankings[static_cast<std::size_t>(slot++)] =
        method == calculated
            ? CalculatedRanking(calculation, m)
            : RankingOf(method, EvaluateOutcome(method, in.problem, in.senses, in.weight), m);
  }

  StepsTable table{"Rankings side by side",
                   "The screen's " + MethodName(calculated) +
                       " result beside the other methods run on its matrix, directions and "
                       "weights; equal shown values share a place (2=)",
                   {""},
                   {}};
  // Two columns for each method after the blank corner: with three methods a row has 1 + 2 · 3 = 7
  // cells.
  for (const MethodRanking& r : rankings) {
    table.header << ValueHeading(r.method) << MethodName(r.method) + " place";
  }
  for (int i = 1; i <= m; ++i) {
    QStringList row{Text(in.names.Alternative(i))};
    for (const MethodRanking& r : rankings) {
      if (!r.fault.empty()) {
        // A faulted method still adds two cells, its message and a dash, or the columns after it
        // would shift left.
        row << Text(r.fault) << kNone;
      } else {
        row << Number(r.order.value[i]) << PlaceText(r.order, i);
      }
    }
    table.rows.push_back(row);
  }
  items.push_back(table);

  StepsRankChart chart{"Places under each method", {}, -1, {}, {}};
  for (std::size_t r = 0; r < rankings.size(); ++r) {
    chart.methods << MethodName(rankings[r].method);
    // Stays -1 unless a method matches; after SAW, TOPSIS, ELECTRE, a TOPSIS calculation gives 1.
    if (rankings[r].method == calculated) chart.marked = static_cast<int>(r);
  }
  for (int i = 1; i <= m; ++i) {
    chart.labels << Alternative(i);
    std::vector<int> places;
    // A faulted method adds 0 rather than being skipped, so that entry r of each row still belongs
    // to entry r of chart.methods.
    for (const MethodRanking& r : rankings)
      places.push_back(r.fault.empty() ? r.order.place[i] : 0);
    chart.places.push_back(places);
  }
  items.push_back(chart);
  items.push_back(StepsNote{
      "ELECTRE gives outranking pairs, not an order: it is ranked here by net outranking (the "
      "pairs an alternative outranks less the pairs that outrank it), and equal counts share a "
      "place."});

  StepsTable agreement{"Agreement between methods",
                       "Spearman's ρ on the places, tied alternatives taking their mean place; "
                       "Kendall's τ-b on the pairs of alternatives",
                       {"", "Spearman's ρ", "Kendall's τ-b", "In plain words"},
                       {}};
  std::vector<QString> undefined;
  for (std::size_t a = 0; a < rankings.size(); ++a) {
    // Starting at a + 1 takes each pair once and no method with itself: SAW–TOPSIS, SAW–ELECTRE,
    // TOPSIS–ELECTRE.
    for (std::size_t b = a + 1; b < rankings.size(); ++b) {
      const MethodRanking& first = rankings[a];
      const MethodRanking& second = rankings[b];
      const QString pair = MethodName(first.method) + " and " + MethodName(second.method);
      // When both methods failed, the first one's fault is the one reported.
      const MethodRanking* faulted =
          !first.fault.empty() ? &first : (!second.fault.empty() ? &second : nullptr);
      if (faulted != nullptr) {
        agreement.rows.push_back(
            {pair, kNone, kNone,
             MethodName(faulted->method) + " has no ranking: " + Text(faulted->fault)});
        continue;
      }
      // Places are compared, not values: a score, a ratio and a net count have different scales,
      // but their places can be set side by side.
      const Correlation rho = SpearmanRho(first.order.place, second.order.place, m);
      const Correlation tau = KendallTauB(first.order.place, second.order.place, m);
      agreement.rows.push_back({pair, rho.value ? Number(*rho.value) : kNone,
                                tau.value ? Number(*tau.value) : kNone,
                                Text(AgreementLine(MethodName(first.method).toStdString(),
                                                   MethodName(second.method).toStdString(),
                                                   first.order.place, second.order.place, m))});
      // A ranking that ties all its alternatives has no spread to divide by, which leaves both
      // coefficients undefined; one note with rho's reason therefore serves for the two.
      if (!rho.value)
        undefined.push_back("ρ and τ of " + pair + " are undefined: " + Text(rho.reason) + ".");
    }
  }
  items.push_back(agreement);
  // Collected during the loop and pushed here, so the notes follow the table instead of splitting
  // it from its pairs.
  for (const QString& note : undefined) items.push_back(StepsNote{note});
}

struct NamedWeighting {
  QString name;
  Weighting weighting;
};

// Lists the weightings in column order. A given typed vector adds a column in front; a given
// entropy vector is used as it is, and without one the entropy weights are computed from the
// problem. That makes five columns with typed weights, four without.
std::vector<NamedWeighting> Weightings(const DecisionProblem& problem, const SenseVector& senses,
                                       const std::optional<Vector>& typed,
                                       const std::optional<Vector>& entropy) {
  std::vector<NamedWeighting> weightings;
  if (typed) weightings.push_back({"Typed", {true, *typed, {}, ""}});
  weightings.push_back(
      {"Entropy", entropy ? Weighting{true, *entropy, {}, ""} : EntropyWeighting(problem)});
  weightings.push_back({"Equal", EqualWeights(problem.n)});
  weightings.push_back({"Standard deviation", StandardDeviationWeights(problem, senses)});
  weightings.push_back({"CRITIC", CriticWeights(problem, senses)});
  return weightings;
}

void DescribeWeightings(const std::vector<NamedWeighting>& weightings, int n, const Names& names,
                        std::vector<StepsItem>& items) {
  StepsTable table{"Weightings side by side",
                   "Standard deviation and CRITIC scale each column by min–max in its direction; "
                   "CRITIC: C(j) = σ(j) · Σ (1 − r(j,k)), weights σ or C over their sum",
                   {""},
                   {}};
  for (const NamedWeighting& w : weightings) table.header << w.name;
  for (int j = 1; j <= n; ++j) {
    QStringList row{Text(names.Criterion(j))};
    for (const NamedWeighting& w : weightings) {
      // A weighting that could not be computed shows dashes; its weight vector is not read.
      row << (w.weighting.weighed ? Number(w.weighting.weight[j]) : kNone);
    }
    table.rows.push_back(row);
  }
  items.push_back(table);
  StepsGroupedBarChart chart{"Weights under each rule", "Criterion", "Weight", {}, {}, {}};
  for (int j = 1; j <= n; ++j) chart.categories << Criterion(j);
  for (const NamedWeighting& w : weightings) {
    chart.series << w.name;
    std::vector<double> values;
    if (w.weighting.weighed) {
      // Drops the unused element 0: with n = 3, weight[1..3] become values[0..2], in step with the
      // categories.
      values.assign(w.weighting.weight.begin() + 1, w.weighting.weight.begin() + 1 + n);
    }
    // Pushed even when empty, so the values keep the same index as the series names.
    chart.values.push_back(values);
  }
  items.push_back(chart);
  for (const NamedWeighting& w : weightings) {
    if (!w.weighting.note.empty())
      items.push_back(StepsNote{w.name + ": " + Text(w.weighting.note)});
  }
}

// The screen's method under each weighting, with rho against its own ranking.
void DescribeRankingUnderWeightings(const Calculation& calculation, const WeightedInputs& in,
                                    const std::vector<NamedWeighting>& weightings,
                                    std::vector<StepsItem>& items) {
  const int m = in.problem.m;
  const Method method = MethodOf(calculation);
  // The baseline for rho is the screen's own result, not a rerun.
  const MethodRanking calculated = CalculatedRanking(calculation, m);
  StepsTable table{MethodName(method) + " ranking under each weighting",
                   "The place of each alternative when " + MethodName(method) +
                       " is run with that weighting; ρ against the calculated ranking",
                   {""},
                   {}};
  std::vector<MethodRanking> runs;
  for (const NamedWeighting& w : weightings) {
    table.header << w.name;
    if (!w.weighting.weighed) {
      // The dash is stored as a fault, so the tests below skip this run's empty order and print
      // the dash in each of its cells.
      runs.push_back({method, kNone.toStdString(), {}});
    } else {
      runs.push_back(
          RankingOf(method, EvaluateOutcome(method, in.problem, in.senses, w.weighting.weight), m));
    }
  }
  for (int i = 1; i <= m; ++i) {
    QStringList row{Text(in.names.Alternative(i))};
    for (const MethodRanking& r : runs)
      row << (r.fault.empty() ? PlaceText(r.order, i) : Text(r.fault));
    table.rows.push_back(row);
  }
  QStringList rho_row{"Spearman's ρ"};
  for (const MethodRanking& r : runs) {
    std::optional<double> rho;
    // Two cases leave rho empty and show a dash: the run has no ranking, or the coefficient is
    // undefined for its places.
    if (r.fault.empty()) rho = SpearmanRho(calculated.order.place, r.order.place, m).value;
    rho_row << (rho ? Number(*rho) : kNone);
  }
  table.rows.push_back(rho_row);
  items.push_back(table);
}

std::vector<StepsItem> DescribeFor(const EntropyCalculation& c) {
  std::vector<StepsItem> items;
  SenseVector benefits{};
  benefits.fill(Sense::Benefit);
  std::optional<Vector> typed;
  // The typed weights count only once the adjusted matrix has succeeded; before that there is no
  // Typed column.
  if (c.adjusted) typed = c.user_weight;
  items.push_back(
      StepsNote{"The Entropy screen has no directions: every criterion is taken as a benefit."});
  DescribeWeightings(Weightings(c.problem, benefits, typed, c.result.weight), c.problem.n, c.names,
                     items);
  return items;
}

// Serves the SAW, TOPSIS and ELECTRE calculations; for Entropy the plain overload above is the
// better match.
template <typename WeightedCalculation>
std::vector<StepsItem> DescribeFor(const WeightedCalculation& c) {
  const WeightedInputs& in = c.inputs;
  // The helpers take the variant, so the concrete calculation is copied into one; in still refers
  // to c.
  const Calculation calculation = c;
  std::vector<StepsItem> items;
  DescribeRankings(calculation, in, items);
  const bool typed = in.source == WeightSource::User;
  // Exactly one of the two vectors is given. Typed weights fill the Typed column and have entropy
  // computed beside them; weights of another source go into the Entropy column unchanged.
  const std::vector<NamedWeighting> weightings =
      Weightings(in.problem, in.senses, typed ? std::optional<Vector>(in.weight) : std::nullopt,
                 typed ? std::nullopt : std::optional<Vector>(in.weight));
  DescribeWeightings(weightings, in.problem.n, in.names, items);
  DescribeRankingUnderWeightings(calculation, in, weightings, items);
  return items;
}

}  // namespace

QString ComparisonTitle(const Calculation& calculation) {
  const DecisionProblem& problem = std::visit(
      [](const auto& c) -> const DecisionProblem& {
        if constexpr (std::is_same_v<std::decay_t<decltype(c)>, EntropyCalculation>) {
          return c.problem;
        } else {
          return c.inputs.problem;
        }
      },
      calculation);
  return "Compare - " + MethodName(MethodOf(calculation)) + ": " + Text(IntToStr(problem.m)) +
         " alternatives, " + Text(IntToStr(problem.n)) + " criteria";
}

StepsDocument DescribeComparison(const Calculation& calculation) {
  StepsDocument document;
  document.title = ComparisonTitle(calculation);
  document.items = std::visit([](const auto& c) { return DescribeFor(c); }, calculation);
  return document;
}

}  // namespace quorvel
