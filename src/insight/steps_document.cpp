/*
 * Turns a finished calculation into a StepsDocument: a title and an ordered list of tables, notes,
 * bar charts and, for ELECTRE, a graph. DescribeSteps selects the Describe overload for the kind
 * of calculation; SAW, TOPSIS and ELECTRE start with DescribeInputs, and the last two also share
 * DescribeNormalization. The methods' numbers are read from their results and not worked out
 * again, while the formulas are plain text beside them, so a changed method needs its text changed
 * here by hand. Vectors, matrices and rankings count from 1, chart bars from 0.
 */
#include "insight/steps_document.h"

#include <string>

#include "methods/ties.h"
#include "platform/numbers/format.h"

namespace quorvel {
namespace {

QString Number(double value) {
  return QString::fromStdString(FloatToStr(value));
}
QString Whole(int value) {
  return QString::fromStdString(IntToStr(value));
}
// The charts' short labels: a name would widen every bar.
QString Criterion(int j) {
  // Leaving out the names argument selects this overload, so a table built with it would show "C3"
  // in place of the criterion's name.
  return "C" + Whole(j);
}
QString Alternative(int i) {
  return "A" + Whole(i);
}
// The tables' and texts' labels, with the name where there is one.
QString Criterion(int j, const Names& names) {
  return QString::fromStdString(names.Criterion(j));
}
QString Alternative(int i, const Names& names) {
  return QString::fromStdString(names.Alternative(i));
}

QStringList CriteriaHeader(int n, const Names& names, const QString& corner = "") {
  // The corner cell takes column 0, so a row lines up only when it starts with a heading of its
  // own, as VectorRow makes it.
  QStringList header{corner};
  for (int j = 1; j <= n; ++j) header << Criterion(j, names);
  return header;
}

QStringList AlternativesHeader(int m, const Names& names, const QString& corner = "") {
  QStringList header{corner};
  for (int i = 1; i <= m; ++i) header << Alternative(i, names);
  return header;
}

QStringList VectorRow(const QString& heading, const Vector& values, int count) {
  QStringList row{heading};
  // Reads values[1] to values[count]; count is n for a value per criterion and m for a value per
  // alternative, and must match the header used with the row.
  for (int j = 1; j <= count; ++j) row << Number(values[j]);
  return row;
}

StepsTable CriteriaTable(const QString& title, const QString& formula, int n, const Names& names,
                         std::vector<QStringList> rows) {
  // The rows are not checked against the header: each has to bring a heading and n cells.
  return {title, formula, CriteriaHeader(n, names), std::move(rows)};
}

StepsTable MatrixTable(const QString& title, const QString& formula, const Matrix& values, int m,
                       int n, const Names& names) {
  StepsTable table{title, formula, CriteriaHeader(n, names), {}};
  for (int i = 1; i <= m; ++i) {
    // values[i] is the whole row of alternative i, so 3 alternatives on 4 criteria give 3 rows of
    // 5 cells, heading included.
    table.rows.push_back(VectorRow(Alternative(i, names), values[i], n));
  }
  return table;
}

// Rows and columns are alternatives; a pair of an alternative with itself is
// never formed, so its cell shows a dash.
template <typename Entry>
StepsTable PairTable(const QString& title, const QString& formula, const Entry& values, int m,
                     const Names& names) {
  // The corner says how to read a cell: the row is k, the column is l. The order matters, since
  // the values for (1,2) and (2,1) are separate.
  StepsTable table{title, formula, AlternativesHeader(m, names, "k \\ l"), {}};
  for (int k = 1; k <= m; ++k) {
    QStringList row{Alternative(k, names)};
    for (int l = 1; l <= m; ++l) {
      if (k == l) {
        row << "-";
      } else if constexpr (std::is_same_v<Entry, Matrix>) {
        // A Matrix is printed as decimal numbers. Any other type goes to Whole, which takes an
        // int, so a different floating-point type passed here would lose its fractions.
        row << Number(values[k][l]);
      } else {
        row << Whole(values[k][l]);
      }
    }
    table.rows.push_back(row);
  }
  return table;
}

QString SenseText(Sense sense) {
  return sense == Sense::Benefit ? "+" : "-";
}

QString RankingText(const Ranking& ranking, int m, const Names& names) {
  QStringList places;
  // ranking[p] is the alternative in place p, so a ranking of 2, 3, 1 lists alternative 2 first
  // and 1 last. The ">" also stands between tied alternatives; BestAndRanking adds the shared
  // places where that matters.
  for (int p = 1; p <= m; ++p) places << Alternative(ranking[p], names);
  return places.join(" > ");
}

StepsBarChart WeightChart(const QString& title, const Vector& weight, int n) {
  // The -1 stands where AlternativeChart gives the index of the best bar: no weight is marked as
  // best.
  StepsBarChart chart{title, "Criterion", "Weight", {}, {}, -1};
  for (int j = 1; j <= n; ++j) {
    chart.labels << Criterion(j);
    chart.values.push_back(weight[j]);
  }
  return chart;
}

StepsBarChart AlternativeChart(const QString& title, const QString& value_axis,
                               const Vector& values, int m, int best, const Ranking& ranking) {
  // Alternatives count from 1 and bars from 0, so best alternative 3 is bar 2.
  StepsBarChart chart{title, "Alternative", value_axis, {}, {}, best - 1};
  for (int i = 1; i <= m; ++i) {
    chart.labels << Alternative(i);
    chart.values.push_back(values[i]);
  }
  const Ties ties = FindTies(values, ranking, m);
  // GroupOf gives null when best shares its value with no other. If alternatives 1 and 3 tie and 1
  // is best, tied_best receives just bar 2, since the best bar is already marked through its own
  // index.
  if (const TieGroup* tied = ties.GroupOf(best)) {
    for (int i : tied->alternatives) {
      if (i != best) chart.tied_best.push_back(i - 1);
    }
  }
  return chart;
}

// The ranking as the screen orders it; with ties, also the places as the
// values share them.
StepsTable BestAndRanking(const QString& formula, int best, const Ranking& ranking,
                          const Vector& values, int m, const Names& names) {
  StepsTable table{"Best alternative and ranking",
                   formula,
                   {"", "Result"},
                   {{"Best alternative", Alternative(best, names)},
                    {"Ranking", RankingText(ranking, m, names)}}};
  const Ties ties = FindTies(values, ranking, m);
  // These two rows exist only when there are ties, so the number of rows varies and Cell returns
  // an empty string for "Places" or "Ties" otherwise.
  if (ties.Any()) {
    table.rows.push_back({"Places", QString::fromStdString(SharedPlaces(ties, ranking, m))});
    table.rows.push_back({"Ties", QString::fromStdString(TieLine(ties))});
  }
  return table;
}

// The decision matrix with its directions, and the weights with their source.
void DescribeInputs(const WeightedInputs& in, std::vector<StepsItem>& items) {
  const int m = in.problem.m;
  const int n = in.problem.n;
  StepsTable matrix = MatrixTable("Decision matrix and directions",
                                  "x(i,j): alternative i on criterion j; \"+\" larger is better, "
                                  "\"-\" smaller is better",
                                  in.problem.x, m, n, in.names);
  QStringList directions{"Direction"};
  for (int j = 1; j <= n; ++j) directions << SenseText(in.senses[j]);
  // The directions become the first row, directly under the criteria they belong to. Alternative i
  // is therefore at rows[i] here, while in other tables from MatrixTable it is at rows[i - 1].
  matrix.rows.insert(matrix.rows.begin(), directions);
  items.push_back(matrix);

  // The source changes just the title and the formula; the numbers shown are in.weight in both
  // cases.
  const bool entropy = in.source == WeightSource::Entropy;
  items.push_back(
      CriteriaTable(entropy ? "Weights from the entropy method" : "Weights typed by the user",
                    entropy ? "w(j) = Round4(d(j) / D), the entropy weights of this matrix"
                            : "w(j) as typed; their sum rounded to two decimals is 1",
                    n, in.names, {VectorRow("w(j)", in.weight, n)}));
  items.push_back(WeightChart("Weights", in.weight, n));
}

// Column norms, r and v, as TOPSIS and ELECTRE both form them.
void DescribeNormalization(const Vector& norm, const Matrix& normalized, const Matrix& weighted,
                           int m, int n, const Names& names, std::vector<StepsItem>& items) {
  // The three tables follow the order of calculation, each formula using the one before. A column
  // of 3 and 4 has the norm 5, so r is 0.6 and 0.8, and a weight of 0.5 makes v 0.3 and 0.4.
  items.push_back(CriteriaTable("Column norms",
                                "N(j) = square root of (x(1,j)^2 + x(2,j)^2 + ... + x(m,j)^2)", n,
                                names, {VectorRow("N(j)", norm, n)}));
  items.push_back(
      MatrixTable("Normalised matrix", "r(i,j) = x(i,j) / N(j)", normalized, m, n, names));
  items.push_back(
      MatrixTable("Weighted normalised matrix", "v(i,j) = r(i,j) * w(j)", weighted, m, n, names));
}

// Follows the entropy method from the matrix to the weights and can end at two earlier points:
// after a note when the total diversification is zero, and after the entropy weights when no
// adjusted weights were formed.
StepsDocument Describe(const EntropyCalculation& c) {
  const int m = c.problem.m;
  const int n = c.problem.n;
  const Names& names = c.names;
  const EntropyResult& r = c.result;
  StepsDocument doc;
  doc.title = "Entropy weights: " + Whole(m) + " alternatives, " + Whole(n) + " criteria";
  auto& items = doc.items;

  items.push_back(StepsTable{"Counts and entropy constant",
                             "k = Round4(1 / ln m)",
                             {"", "m", "n", "k"},
                             {{"", Whole(m), Whole(n), Number(c.k)}}});
  items.push_back(MatrixTable("Decision matrix", "x(i,j): alternative i on criterion j",
                              c.problem.x, m, n, names));
  items.push_back(CriteriaTable("Column sums", "S(j) = x(1,j) + x(2,j) + ... + x(m,j)", n, names,
                                {VectorRow("S(j)", r.column_sum, n)}));
  items.push_back(MatrixTable("Proportions", "p(i,j) = x(i,j) / S(j)", r.proportion, m, n, names));

  QStringList against{"e(j) against 1"};
  QStringList below;
  QStringList above;
  for (int j = 1; j <= n; ++j) {
    // Rounding k can push e(j) over 1. For two equal proportions the sum of -p * ln p is 0.693147;
    // with k = 1 / ln 2 = 1.442695 rounded to 1.4427, e(j) comes to about 1.000003. The comparison
    // uses the stored value, so even so small an excess is reported as "above 1".
    if (r.entropy[j] < 1.0) {
      against << "below 1";
      below << Criterion(j, names);
    } else if (r.entropy[j] > 1.0) {
      against << "above 1";
      above << Criterion(j, names);
    } else {
      // Such a criterion goes into neither list, so the note does not mention it; its d(j) is 0.
      against << "exactly 1";
    }
  }
  items.push_back(CriteriaTable("Entropy of each criterion",
                                "e(j) = -k * (p(1,j) * ln p(1,j) + ... + p(m,j) * ln p(m,j))", n,
                                names, {VectorRow("e(j)", r.entropy, n), against}));
  items.push_back(CriteriaTable("Degree of diversification", "d(j) = |1 - e(j)|", n, names,
                                {VectorRow("d(j)", r.diversification, n)}));
  QString note;
  if (!below.isEmpty()) {
    note += "e(j) is below 1 for " + below.join(", ") + ", so there d(j) = 1 - e(j). ";
  }
  if (!above.isEmpty()) {
    note +=
        "e(j) is above 1 for " + above.join(", ") + " (k is rounded), so there d(j) = e(j) - 1. ";
  }
  // Both sentences end in a space so that they can follow one another; trimmed removes the last
  // one. When all criteria are exactly 1 there is no note.
  if (!note.isEmpty()) items.push_back(StepsNote{note.trimmed()});
  items.push_back(StepsTable{
      "Total diversification", "D = d(1) + d(2) + ... + d(n)", {"", "D"}, {{"", Number(r.total)}}});

  // The weights divide by D, so their table and chart, and the adjusted weights that build on
  // them, are left out here.
  if (r.outcome == EntropyOutcome::ZeroTotal) {
    items.push_back(
        StepsNote{"D is exactly 0, so no weight can be formed: every w(j) stays 0 "
                  "and the screen reports \"Devision By Zero\"."});
    return doc;
  }
  // The two rows show the same quotient before and after rounding, so a reader can check the
  // rounding step itself.
  items.push_back(
      CriteriaTable("Entropy weights", "w(j) = Round4(d(j) / D)", n, names,
                    {VectorRow("d(j) / D", r.share, n), VectorRow("w(j)", r.weight, n)}));
  items.push_back(WeightChart("Entropy weights w(j)", r.weight, n));

  // adjusted_weights is read only after this check, as the user's weights are an optional part of
  // the calculation.
  if (!c.adjusted) return doc;
  const AdjustedWeights& a = c.adjusted_weights;
  items.push_back(
      CriteriaTable("User-defined weights",
                    "L(j) as typed; T = L(1) + ... + L(n) = " + Number(c.user_weight_sum) +
                        ", which rounded to two decimals is 1",
                    n, names, {VectorRow("L(j)", c.user_weight, n)}));
  // With L = 0.75, 0.25 and w = 0.4, 0.6 the products are 0.3 and 0.15. Their sum P is 0.45, and
  // dividing by it gives 0.6667 and 0.3333, which again add up to 1.
  items.push_back(
      CriteriaTable("Products", "L(j) * w(j)", n, names, {VectorRow("L(j) * w(j)", a.product, n)}));
  items.push_back(StepsTable{"Weighted sum",
                             "P = L(1) * w(1) + L(2) * w(2) + ... + L(n) * w(n)",
                             {"", "P"},
                             {{"", Number(a.weighted_sum)}}});
  items.push_back(
      CriteriaTable("Adjusted weights", "a(j) = Round4(L(j) * w(j) / P)", n, names,
                    {VectorRow("L(j) * w(j) / P", a.share, n), VectorRow("a(j)", a.weight, n)}));
  items.push_back(WeightChart("Adjusted weights a(j)", a.weight, n));
  return doc;
}

StepsDocument Describe(const SawCalculation& c) {
  const WeightedInputs& in = c.inputs;
  const Names& names = in.names;
  const int m = in.problem.m;
  const int n = in.problem.n;
  const SawResult& r = c.result;
  StepsDocument doc;
  doc.title = "SAW: " + Whole(m) + " alternatives, " + Whole(n) + " criteria";
  auto& items = doc.items;
  DescribeInputs(in, items);

  // The directions are repeated here because they decide whether best(j) is taken from the max(j)
  // or the min(j) row.
  QStringList directions{"Direction"};
  for (int j = 1; j <= n; ++j) directions << SenseText(in.senses[j]);
  items.push_back(CriteriaTable(
      "Column extremes and best values", "best(j) = max(j) for \"+\", min(j) for \"-\"", n, names,
      {directions, VectorRow("max(j)", r.max, n), VectorRow("min(j)", r.min, n),
       VectorRow("best(j)", r.column_best, n)}));
  // A note appears in both cases, so its wording, not its presence, tells which rule was used. For
  // costs of 2 and 4, the all-cost rule gives 1 - 2/4 = 0.5 and 1 - 4/4 = 0, where min(j) / x(i,j)
  // would give 1 and 0.5. The formula of the scaled matrix below depends on the same flag and has
  // to stay in step.
  items.push_back(StepsNote{
      r.all_cost ? "All-cost rule applied: every criterion is a cost criterion, so "
                   "r(i,j) = 1 - x(i,j) / max(j) replaces min(j) / x(i,j) in every column."
                 : "All-cost rule not applied: at least one criterion is a benefit criterion, "
                   "so each column keeps the scaling of its direction."});
  items.push_back(MatrixTable("Scaled matrix",
                              r.all_cost
                                  ? "r(i,j) = 1 - x(i,j) / max(j) (all-cost rule)"
                                  : "r(i,j) = x(i,j) / max(j) for \"+\", min(j) / x(i,j) for \"-\"",
                              r.normalized, m, n, names));
  items.push_back(MatrixTable("Weighted matrix", "r(i,j) * w(j)", r.weighted, m, n, names));
  items.push_back(StepsTable{"Scores",
                             "S(i) = r(i,1) * w(1) + r(i,2) * w(2) + ... + r(i,n) * w(n)",
                             AlternativesHeader(m, names),
                             {VectorRow("S(i)", r.score, m)}});
  StepsTable result = BestAndRanking(
      "best: the first alternative with the highest score; ranking: highest score first", r.best,
      r.ranking, r.score, m, names);
  // Added after any rows for ties, so its position is not fixed; it is found by its heading.
  result.rows.push_back({"All-cost rule applied", r.all_cost ? "yes" : "no"});
  items.push_back(result);
  items.push_back(AlternativeChart("Scores S(i)", "Score", r.score, m, r.best, r.ranking));
  return doc;
}

StepsDocument Describe(const TopsisCalculation& c) {
  const WeightedInputs& in = c.inputs;
  const Names& names = in.names;
  const int m = in.problem.m;
  const int n = in.problem.n;
  const TopsisResult& r = c.result;
  StepsDocument doc;
  doc.title = "TOPSIS: " + Whole(m) + " alternatives, " + Whole(n) + " criteria";
  auto& items = doc.items;
  DescribeInputs(in, items);
  DescribeNormalization(r.norm, r.normalized, r.weighted, m, n, names, items);
  // "Best" follows the direction of the column: for values v of 0.2 and 0.5 under "-", A+ is 0.2
  // and A- is 0.5.
  items.push_back(CriteriaTable(
      "Ideal and negative-ideal values",
      "A+(j) = the best v(i,j) of column j (max for \"+\", min for \"-\"), A-(j) = the worst", n,
      names, {VectorRow("A+(j)", r.positive_ideal, n), VectorRow("A-(j)", r.negative_ideal, n)}));
  items.push_back(StepsTable{
      "Distances to the ideal and negative-ideal values",
      "S+(i) = square root of the sum over j of (v(i,j) - A+(j))^2; S-(i) likewise with A-(j)",
      AlternativesHeader(m, names),
      {VectorRow("S+(i)", r.distance_to_ideal, m),
       VectorRow("S-(i)", r.distance_to_negative_ideal, m)}});
  // Distances of 0.3 to the negative ideal and 0.1 to the ideal give 0.3 / 0.4 = 0.75, so a higher
  // ratio is better.
  items.push_back(StepsTable{
      "Similarity ratios",
      "C(i) = Round4(S-(i) / (S-(i) + S+(i)))",
      AlternativesHeader(m, names),
      {VectorRow("before Round4", r.unrounded_ratio, m), VectorRow("C(i)", r.ratio, m)}});
  // Receives the rounded C(i), not the row before rounding, so the ties it reports are those of
  // the ratios the ranking is shown with.
  items.push_back(BestAndRanking(
      "best: the first alternative with the highest C(i); ranking: highest C(i) first", r.best,
      r.ranking, r.ratio, m, names));
  items.push_back(AlternativeChart("Similarity ratios C(i)", "Similarity ratio", r.ratio, m, r.best,
                                   r.ranking));
  return doc;
}

QString CriteriaOf(const PairSets& sets, int k, int l, int n, const Names& names) {
  QStringList criteria;
  for (int j = 1; j <= n; ++j) {
    // The sets are stored as one flag per criterion, with 1 for a member.
    if (sets[k][l][j] == 1) criteria << Criterion(j, names);
  }
  // An empty set is spelled out, so that its cell does not look like a missing value.
  return criteria.isEmpty() ? QString("none") : criteria.join(", ");
}

// Works through the two stages of the result: first_stage holds the sets and matrices c and d,
// dominance the thresholds and the matrices F, G and E. The pairs, counts and graph at the end
// come from the result itself.
StepsDocument Describe(const ElectreCalculation& c) {
  const WeightedInputs& in = c.inputs;
  const Names& names = in.names;
  const int m = in.problem.m;
  const int n = in.problem.n;
  const ConcordanceDiscordance& s = c.result.first_stage;
  const Dominance& dom = c.result.dominance;
  StepsDocument doc;
  doc.title = "ELECTRE: " + Whole(m) + " alternatives, " + Whole(n) + " criteria";
  auto& items = doc.items;
  DescribeInputs(in, items);
  DescribeNormalization(s.norm, s.normalized, s.weighted, m, n, names, items);

  StepsTable sets{"Concordance and discordance sets",
                  "C(k,l): criteria on which Ak is at least as good as Al (judged on v); "
                  "D(k,l): the others",
                  {"Pair (k, l)", "C(k,l)", "D(k,l)"},
                  {}};
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      // Ordered pairs are listed, so (1,2) and (2,1) each get a row: 3 alternatives make 6 rows.
      if (k == l) continue;
      sets.rows.push_back({Alternative(k, names) + ", " + Alternative(l, names),
                           CriteriaOf(s.concordance_set, k, l, n, names),
                           CriteriaOf(s.discordance_set, k, l, n, names)});
    }
  }
  items.push_back(sets);
  // With weights 0.5, 0.3 and 0.2 and C(k,l) holding criteria 1 and 3, c(k,l) is 0.7.
  items.push_back(PairTable("Concordance matrix", "c(k,l) = the sum of w(j) over j in C(k,l)",
                            s.concordance, m, names));
  // For differences of 0.1, 0.4 and 0.2 with criteria 1 and 3 in D(k,l), the largest inside the
  // set is 0.2 and the largest of all 0.4, so d(k,l) is 0.5.
  items.push_back(PairTable("Discordance matrix",
                            "d(k,l) = max |v(k,j) - v(l,j)| over j in D(k,l) / "
                            "max |v(k,j) - v(l,j)| over every j (0 when D(k,l) is empty)",
                            s.discordance, m, names));
  // Leaves out the m pairs of an alternative with itself: 4 alternatives give 4 * 3 = 12. A
  // concordance sum of 7.2 then has the mean 0.6.
  const int ordered_pairs = m * (m - 1);
  items.push_back(
      StepsTable{"Thresholds",
                 "threshold = the sum over all pairs / m(m-1), the mean over the ordered pairs",
                 {"", "Sum", "m(m-1)", "Threshold"},
                 {{"Concordance (mean c)", Number(dom.concordance_sum), Whole(ordered_pairs),
                   Number(dom.concordance_threshold)},
                  {"Discordance (mean d)", Number(dom.discordance_sum), Whole(ordered_pairs),
                   Number(dom.discordance_threshold)}}});
  items.push_back(PairTable("Concordance dominance",
                            "F(k,l) = 1 when c(k,l) >= the concordance threshold, else 0",
                            dom.concordance_dominance, m, names));
  // The comparison runs the other way from concordance, because low discordance speaks for Ak. A
  // value equal to its threshold counts as 1 in both tables.
  items.push_back(PairTable("Discordance dominance",
                            "G(k,l) = 1 when d(k,l) <= the discordance threshold, else 0",
                            dom.discordance_dominance, m, names));
  items.push_back(PairTable("Aggregate dominance", "E(k,l) = F(k,l) * G(k,l): Ak outranks Al",
                            dom.aggregate, m, names));

  const std::vector<AlternativePair>& pairs = c.result.pairs;
  StepsTable list{"Outranking pairs",
                  "every pair with E(k,l) = 1, k = 1..m outer, l = 1..m inner",
                  {"No.", "Pair"},
                  {}};
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    // p starts at 0 for the vector, while the numbers shown start at 1.
    list.rows.push_back({Whole(static_cast<int>(p) + 1),
                         Alternative(pairs[p].k, names) + " > " + Alternative(pairs[p].l, names)});
  }
  items.push_back(list);
  if (pairs.empty()) {
    items.push_back(StepsNote{"No alternative outranks another."});
  } else if (static_cast<int>(pairs.size()) > kElectreScreenPairs) {
    // Needed only above the screen's limit; with exactly kElectreScreenPairs pairs the two lists
    // are the same and no note is added.
    items.push_back(StepsNote{"There are " + Whole(static_cast<int>(pairs.size())) +
                              " outranking pairs. The screen lists the first " +
                              Whole(kElectreScreenPairs) + " of them; this list has all " +
                              Whole(static_cast<int>(pairs.size())) + "."});
  }
  StepsTable counts{"Outranking counts",
                    "how many pairs each alternative heads and how many it ends",
                    {"", "Outranks", "Is outranked by"},
                    {}};
  for (int i = 1; i <= m; ++i) {
    // An alternative that is in no pair still gets its row, with 0 in both columns.
    counts.rows.push_back(
        {Alternative(i, names), Whole(c.result.outranks[i]), Whole(c.result.outranked_by[i])});
  }
  items.push_back(counts);
  // m is passed beside the pairs, since the pairs alone do not name an alternative that neither
  // outranks nor is outranked.
  items.push_back(StepsOutrankingGraph{
      "Outranking graph: an arrow from Ak to Al when Ak outranks Al", m, pairs});
  return doc;
}

}  // namespace

QString StepsTable::Cell(const QString& row_heading, const QString& column_heading) const {
  // The header includes the corner cell, so its index applies to the rows without an offset.
  // Headings must match in full, including a name where the table shows one.
  const qsizetype column = header.indexOf(column_heading);
  if (column < 0) return {};
  for (const QStringList& row : rows) {
    // The first row with the heading and enough cells wins. An empty result can mean a missing
    // row, a missing column or a cell that is itself empty.
    if (!row.isEmpty() && row.front() == row_heading && column < row.size()) return row[column];
  }
  return {};
}

const StepsTable* StepsDocument::FindTable(const QString& wanted) const {
  for (const StepsItem& item : items) {
    // Returns the first table with exactly this title. The pointer leads into items, so it is
    // valid only while the document lives and its items are not changed.
    if (const auto* table = std::get_if<StepsTable>(&item); table && table->title == wanted) {
      return table;
    }
  }
  return nullptr;
}

bool StepsDocument::HasNote(const QString& text) const {
  for (const StepsItem& item : items) {
    // Matches part of a note, so a short phrase may be found in more than one note, and an empty
    // text matches whenever there is a note.
    if (const auto* note = std::get_if<StepsNote>(&item); note && note->text.contains(text)) {
      return true;
    }
  }
  return false;
}

StepsDocument DescribeSteps(const Calculation& calculation) {
  // One Describe overload per kind of calculation: a kind without one does
  // not compile.
  return std::visit([](const auto& c) { return Describe(c); }, calculation);
}

}  // namespace quorvel
