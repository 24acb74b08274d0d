// The charts of the Steps window: which bar the document marks best, the
// weights it draws, the arrows of the ELECTRE graph, and that the drawing
// shows the bar and the arrows the document asks for.
#include "insight/charts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "insight/steps_document.h"
#include "methods/method_inputs.h"
#include "platform/toolkit/palette_tints.h"
#include "support/contrast.h"

namespace quorvel {
namespace {

using inputs::Numbered;
using inputs::Problem;
using inputs::Rows;
using inputs::Senses;

template <typename Item>
const Item* FindChart(const StepsDocument& document, const QString& title) {
  for (const StepsItem& item : document.items) {
    if (const auto* chart = std::get_if<Item>(&item); chart && chart->title == title) return chart;
  }
  return nullptr;
}

enum class Scored { Saw, Topsis };

struct ScoredSteps {
  StepsDocument document;
  int best = 0;       // the method's own best, 1-based
  Vector values{};    // the values the bars stand for
  const char* chart;  // the title of the chart of those values
};

ScoredSteps Describe(Scored method, const Rows& rows, const char* senses,
                     const std::vector<double>& weights) {
  const WeightedInputs in{Problem(rows), Senses(senses), Numbered(weights), WeightSource::User};
  if (method == Scored::Saw) {
    const SawResult r = EvaluateSaw(in.problem, in.senses, in.weight);
    return {DescribeSteps(SawCalculation{in, r}), r.best, r.score, "Scores S(i)"};
  }
  const TopsisResult r = EvaluateTopsis(in.problem, in.senses, in.weight);
  return {DescribeSteps(TopsisCalculation{in, r}), r.best, r.ratio, "Similarity ratios C(i)"};
}

const char* Name(Scored method) {
  return method == Scored::Saw ? "SAW" : "TOPSIS";
}

// In each matrix one alternative dominates: no worse on any criterion
// (larger on "+", smaller on "-") and better on some, so it is best under
// either method and any positive weights.
struct DominatedCase {
  Rows rows;
  const char* senses;
  std::vector<double> weights;
  int dominant;
};
const DominatedCase kDominated[] = {
    {{{6, 4, 7}, {8, 5, 5}, {9, 3, 8}, {7, 6, 6}}, "+-+", {0.3, 0.3, 0.4}, 3},
    {{{3, 2}, {5, 1}, {4, 3}}, "+-", {0.5, 0.5}, 2},
    {{{25, 3}, {22, 5}, {21, 4}, {20, 2}, {30, 3}}, "--", {0.7, 0.3}, 4},
    {{{1, 9, 2}, {2, 8, 3}, {3, 7, 1}, {2, 6, 2}, {4, 9, 4}}, "+++", {0.2, 0.2, 0.6}, 5},
};

TEST(StepsChartBars, MarksTheBarOfTheBestAlternative) {
  for (Scored method : {Scored::Saw, Scored::Topsis}) {
    for (const DominatedCase& c : kDominated) {
      SCOPED_TRACE(std::string(Name(method)) + " A" + std::to_string(c.dominant));
      const ScoredSteps steps = Describe(method, c.rows, c.senses, c.weights);
      ASSERT_EQ(steps.best, c.dominant);
      const auto* chart = FindChart<StepsBarChart>(steps.document, steps.chart);
      ASSERT_NE(chart, nullptr);
      const int m = static_cast<int>(c.rows.size());
      ASSERT_EQ(chart->values.size(), static_cast<std::size_t>(m));
      ASSERT_EQ(chart->labels.size(), m);
      for (int i = 1; i <= m; ++i) {
        EXPECT_EQ(chart->labels[i - 1], "A" + QString::number(i));
        EXPECT_EQ(chart->values[static_cast<std::size_t>(i - 1)], steps.values[i]);
      }
      ASSERT_GE(chart->best, 0);
      ASSERT_LT(chart->best, m);
      EXPECT_EQ(chart->labels[chart->best], "A" + QString::number(c.dominant));
      EXPECT_EQ(chart->values[static_cast<std::size_t>(chart->best)],
                *std::max_element(chart->values.begin(), chart->values.end()));
      // The bar and the table name the same alternative.
      const StepsTable* table = steps.document.FindTable("Best alternative and ranking");
      ASSERT_NE(table, nullptr);
      EXPECT_EQ(table->Cell("Best alternative", "Result"), chart->labels[chart->best]);
    }
  }
}

// Two alternatives share the highest value: the screen names the first of
// them best, and that is the one bar marked.
TEST(StepsChartBars, OfTwoEqualHighestBarsMarksTheFirstAsTheScreenDoes) {
  // A2 and A4 are the same row, and better than A1 and A3 on both criteria.
  const Rows rows = {{5, 5}, {8, 9}, {6, 4}, {8, 9}};
  for (Scored method : {Scored::Saw, Scored::Topsis}) {
    SCOPED_TRACE(Name(method));
    const ScoredSteps steps = Describe(method, rows, "++", {0.5, 0.5});
    const auto* chart = FindChart<StepsBarChart>(steps.document, steps.chart);
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->values.size(), 4u);
    ASSERT_EQ(chart->values[1], chart->values[3]);
    EXPECT_EQ(*std::max_element(chart->values.begin(), chart->values.end()), chart->values[1]);
    EXPECT_EQ(steps.best, 2);
    EXPECT_EQ(chart->best, 1);
    EXPECT_EQ(steps.document.FindTable("Best alternative and ranking")
                  ->Cell("Best alternative", "Result"),
              "A2");
  }
}

TEST(StepsChartBars, WeightsAreDrawnCriterionByCriterionWithNoBarMarked) {
  const Rows rows = {{6, 4, 7}, {8, 5, 5}, {9, 3, 8}};
  const std::vector<double> weights = {0.25, 0.6, 0.15};
  const WeightedInputs in{Problem(rows), Senses("+-+"), Numbered(weights), WeightSource::User};
  const Calculation calculations[] = {
      SawCalculation{in, EvaluateSaw(in.problem, in.senses, in.weight)},
      TopsisCalculation{in, EvaluateTopsis(in.problem, in.senses, in.weight)},
      ElectreCalculation{in, EvaluateElectre(in.problem, in.senses, in.weight)},
  };
  for (const Calculation& calculation : calculations) {
    const StepsDocument document = DescribeSteps(calculation);
    SCOPED_TRACE(document.title.toStdString());
    const auto* chart = FindChart<StepsBarChart>(document, "Weights");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->category_axis, "Criterion");
    EXPECT_EQ(chart->value_axis, "Weight");
    EXPECT_EQ(chart->labels, (QStringList{"C1", "C2", "C3"}));
    EXPECT_EQ(chart->values, weights);
    EXPECT_EQ(chart->best, -1);
  }
}

TEST(StepsChartBars, EntropyDrawsTheWeightsItComputed) {
  const DecisionProblem problem = Problem({{2, 10, 5}, {4, 20, 5}, {6, 30, 10}});
  const double k = EntropyConstant(problem.m);
  EntropyCalculation calculation;
  calculation.problem = problem;
  calculation.k = k;
  calculation.result = ComputeEntropyWeights(problem, k);
  const StepsDocument document = DescribeSteps(calculation);
  const auto* chart = FindChart<StepsBarChart>(document, "Entropy weights w(j)");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->labels, (QStringList{"C1", "C2", "C3"}));
  EXPECT_EQ(chart->values,
            (std::vector<double>{calculation.result.weight[1], calculation.result.weight[2],
                                 calculation.result.weight[3]}));
  EXPECT_EQ(chart->best, -1);
}

using Arrows = std::set<std::pair<int, int>>;

// Whether Ak outranks Al, read from the aggregate dominance matrix E.
Arrows Outranking(const ElectreResult& result, int m) {
  Arrows arrows;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) {
      if (k != l && result.dominance.aggregate[k][l] == 1) arrows.insert({k, l});
    }
  }
  return arrows;
}

TEST(StepsChartArrows, HasAnArrowFromAkToAlExactlyWhenAkOutranksAl) {
  struct Case {
    Rows rows;
    const char* senses;
    std::vector<double> weights;
  };
  const Case cases[] = {
      {{{6, 4, 7}, {8, 5, 5}, {9, 3, 8}, {7, 6, 6}}, "+-+", {0.3, 0.3, 0.4}},
      {{{7, 9, 9}, {8, 7, 8}, {9, 6, 8}, {6, 7, 8}}, "+++", {0.3, 0.3, 0.4}},
      {{{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}}, "+-", {0.5, 0.5}},
  };
  bool one_way_seen = false;
  for (const Case& c : cases) {
    const int m = static_cast<int>(c.rows.size());
    SCOPED_TRACE(m);
    const WeightedInputs in{Problem(c.rows), Senses(c.senses), Numbered(c.weights),
                            WeightSource::User};
    const ElectreResult result = EvaluateElectre(in.problem, in.senses, in.weight);
    ASSERT_EQ(result.outcome(), DiscordanceOutcome::Computed);
    const Arrows expected = Outranking(result, m);
    ASSERT_FALSE(expected.empty());
    for (const auto& [k, l] : expected) one_way_seen |= expected.count({l, k}) == 0;

    const StepsDocument document = DescribeSteps(ElectreCalculation{in, result});
    const auto* graph = FindChart<StepsOutrankingGraph>(
        document, "Outranking graph: an arrow from Ak to Al when Ak outranks Al");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->m, m);
    Arrows drawn;
    for (const AlternativePair& pair : graph->pairs) {
      EXPECT_TRUE(drawn.insert({pair.k, pair.l}).second) << pair.k << " > " << pair.l << " twice";
    }
    EXPECT_EQ(drawn, expected);

    // The list above the graph names the same pairs.
    const StepsTable* list = document.FindTable("Outranking pairs");
    ASSERT_NE(list, nullptr);
    Arrows listed;
    for (const QStringList& row : list->rows) {
      const QStringList ends = row.value(1).split(" > ");
      ASSERT_EQ(ends.size(), 2) << row.join(" | ").toStdString();
      listed.insert({ends[0].mid(1).toInt(), ends[1].mid(1).toInt()});
    }
    EXPECT_EQ(listed, expected);
  }
  // Otherwise a graph with every arrow reversed would pass unnoticed.
  EXPECT_TRUE(one_way_seen);
}

// ---- What the drawing shows ------------------------------------------------

const QRgb kBarColour = qRgb(70, 110, 190);
const QRgb kBestColour = qRgb(230, 130, 20);

// Left to right, the colour of each bar: the runs of columns of the image
// that hold pixels of a bar's solid fill.
std::vector<QRgb> BarColours(const QImage& image) {
  std::vector<QRgb> bars;
  bool in_bar = false;
  for (int x = 0; x < image.width(); ++x) {
    QRgb found = 0;
    for (int y = 0; y < image.height() && found == 0; ++y) {
      const QRgb pixel = image.pixel(x, y) | 0xff000000u;
      if (pixel == kBarColour || pixel == kBestColour) found = pixel;
    }
    if (found != 0 && !in_bar) bars.push_back(found);
    in_bar = found != 0;
  }
  return bars;
}

TEST(DrawChart, FillsTheMarkedBarAndOnlyThatOneInTheBestColour) {
  for (int best : {-1, 0, 2, 3}) {
    SCOPED_TRACE(best);
    const StepsBarChart chart{
        "Scores S(i)",        "Alternative", "Score", {"A1", "A2", "A3", "A4"},
        {0.4, 0.7, 0.9, 0.5}, best};
    const std::vector<QRgb> bars = BarColours(DrawChart(chart, QApplication::font(), 1.0));
    ASSERT_EQ(bars.size(), 4u);
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(bars[static_cast<std::size_t>(b)], b == best ? kBestColour : kBarColour)
          << "bar " << b;
    }
  }
}

// Alternatives whose shown values are equal tie: every bar tied for best is
// marked and drawn as best, and the ranking table shares their places while
// its ranking row keeps the screen's order.
TEST(StepsChartBars, MarksEveryBarTiedForBestAndSharesTiedPlaces) {
  struct Case {
    const char* name;
    Rows rows;
    std::vector<int> tied_best;  // bar indexes besides the best one
    std::string ranking;
    std::string places;  // empty: no row
  };
  // Each alternative dominates or equals those below it, so SAW and TOPSIS
  // order them alike.
  const Case cases[] = {
      {"tie for best",
       {{5, 5}, {8, 9}, {6, 6}, {8, 9}},
       {3},
       "A2 > A4 > A3 > A1",
       "1= A2, 1= A4, 3 A3, 4 A1"},
      // A4 passes between the equal A1 and A3 and reverses them.
      {"tie below the best",
       {{5, 5}, {8, 9}, {5, 5}, {6, 6}},
       {},
       "A2 > A4 > A3 > A1",
       "1 A2, 2 A4, 3= A1, 3= A3"},
      {"no tie", {{5, 5}, {8, 9}, {6, 6}, {7, 7}}, {}, "A2 > A4 > A3 > A1", ""},
  };

  for (Scored method : {Scored::Saw, Scored::Topsis}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(method)) + ", " + c.name);
      const ScoredSteps steps = Describe(method, c.rows, "++", {0.5, 0.5});
      const auto* chart = FindChart<StepsBarChart>(steps.document, steps.chart);
      ASSERT_NE(chart, nullptr);
      EXPECT_EQ(chart->best, 1);
      EXPECT_EQ(chart->tied_best, c.tied_best);
      // A bar of value 0 (TOPSIS's worst alternative) has no fill to see.
      std::vector<QRgb> expected;
      for (int b = 0; b < 4; ++b) {
        const bool marked =
            b == 1 || std::find(c.tied_best.begin(), c.tied_best.end(), b) != c.tied_best.end();
        if (chart->values[static_cast<std::size_t>(b)] != 0) {
          expected.push_back(marked ? kBestColour : kBarColour);
        }
      }
      EXPECT_EQ(BarColours(DrawChart(*chart, QApplication::font(), 1.0)), expected);
      const StepsTable* table = steps.document.FindTable("Best alternative and ranking");
      ASSERT_NE(table, nullptr);
      EXPECT_EQ(table->Cell("Ranking", "Result").toStdString(), c.ranking);
      EXPECT_EQ(table->Cell("Places", "Result").toStdString(), c.places);
    }
  }
}

// Two alternatives: A1 at the top, A2 at the bottom, on one vertical line.
// An arrowhead is a solid triangle at the end of its arrow; counting solid
// pixels in each half tells which way the arrows point.
TEST(DrawChart, PointsEachArrowAtTheOutrankedAlternative) {
  struct Case {
    std::vector<AlternativePair> pairs;
    bool head_at_a1;
    bool head_at_a2;
  };
  const Case cases[] = {
      {{{1, 2}}, false, true},
      {{{2, 1}}, true, false},
      {{{1, 2}, {2, 1}}, true, true},
      {{}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pairs.size());
    const StepsOutrankingGraph graph{"Outranking graph", 2, c.pairs};
    const QImage image = DrawChart(graph, QApplication::font(), 1.0);
    const int middle = image.height() / 2 + 4;
    int upper = 0;
    int lower = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, y) | 0xff000000u) == kBarColour) ++(y < middle ? upper : lower);
      }
    }
    // A head fills some forty pixels in the solid colour; a shaft, 1.4
    // pixels wide and smoothed, leaves hardly any.
    constexpr int kHead = 12;
    EXPECT_EQ(upper >= kHead, c.head_at_a1) << upper << " solid pixels near A1";
    EXPECT_EQ(lower >= kHead, c.head_at_a2) << lower << " solid pixels near A2";
  }
}

// The chart's ground follows the theme: white paper in a light one, the
// palette's base in a dark one, and its title stays readable on either.
TEST(DrawChart, TakesItsGroundFromThePaletteAndKeepsItsTextReadable) {
  using testing::DarkPalette;
  using testing::InkOnGround;
  using testing::MeasureText;
  QPalette light;
  light.setColor(QPalette::Window, Qt::white);
  light.setColor(QPalette::WindowText, Qt::black);
  const StepsBarChart bars{"Scores S(i)", "Alternative", "Score", {"A1", "A2"}, {0.4, 0.7}, 1};
  const StepsOutrankingGraph graph{"Outranking graph", 3, {{1, 2}}};
  struct Case {
    const char* what;
    QPalette palette;
    QColor ground;
  };
  const Case cases[] = {
      {"light", light, Qt::white},
      {"dark", DarkPalette(), DarkPalette().color(QPalette::Base)},
  };
  const QFont font = QApplication::font();
  const int line = QFontMetrics(font).height();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const QImage& image :
         {DrawChart(bars, font, 1.0, c.palette), DrawChart(graph, font, 1.0, c.palette)}) {
      const InkOnGround title = MeasureText(image, QRect(0, 4, image.width(), line));
      EXPECT_EQ(title.ground.name(), c.ground.name()) << title;
      EXPECT_GE(title.ratio, 4.5) << title;
    }
  }
}

// Pixels of exactly `colour` in columns [from, to), and the mean row they
// lie on (-1 without any).
struct Ink {
  int count = 0;
  double mean_row = -1;
};
Ink InkOf(const QImage& image, const QColor& colour, int from, int to) {
  Ink ink;
  double rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = from; x < to; ++x) {
      if ((image.pixel(x, y) | 0xff000000u) == colour.rgb()) {
        ++ink.count;
        rows += y;
      }
    }
  }
  if (ink.count > 0) ink.mean_row = rows / ink.count;
  return ink;
}

// Two methods, the first in the left half of the chart and the second in
// the right: a better place is drawn higher, and a method without a ranking
// draws nothing of the alternatives' lines.
TEST(DrawChart, DrawsEachPlaceAtItsHeightAndBreaksLinesWhereARankingIsMissing) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> places;  // A1, A2 under each method
    int higher_on_left;                    // 0: A1, 1: A2
    int higher_on_right;                   // -1: nothing drawn there
  };
  const Case cases[] = {
      {"same order", {{1, 1}, {2, 2}}, 0, 0},
      {"crossing", {{1, 2}, {2, 1}}, 0, 1},
      {"second has no ranking", {{2, 0}, {1, 0}}, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StepsRankChart chart{"Places", {"SAW", "TOPSIS"}, 1, {"A1", "A2"}, c.places};
    const QImage image = DrawChart(chart, QApplication::font(), 1.0);
    const int half = image.width() / 2;
    const QColor a1 = SeriesColour(0, 2);
    const QColor a2 = SeriesColour(1, 2);
    const Ink left1 = InkOf(image, a1, 0, half);
    const Ink left2 = InkOf(image, a2, 0, half);
    ASSERT_GT(left1.count, 0);
    ASSERT_GT(left2.count, 0);
    EXPECT_EQ(left1.mean_row < left2.mean_row ? 0 : 1, c.higher_on_left);
    const Ink right1 = InkOf(image, a1, half, image.width());
    const Ink right2 = InkOf(image, a2, half, image.width());
    if (c.higher_on_right < 0) {
      EXPECT_EQ(right1.count + right2.count, 0);
    } else {
      EXPECT_EQ(right1.mean_row < right2.mean_row ? 0 : 1, c.higher_on_right);
    }
  }
}

// Bars as tall as their values; a series that could not be formed is only
// named in the legend, whose square is 10 by 10 pixels at the left.
TEST(DrawChart, GroupsBarsByCategoryAndLeavesAnUnformedSeriesOut) {
  const StepsGroupedBarChart chart{"Weights",    "Criterion",         "Weight",
                                   {"C1", "C2"}, {"Typed", "CRITIC"}, {{0.6, 0.3}, {}}};
  const QImage image = DrawChart(chart, QApplication::font(), 1.0);
  const int half = image.width() / 2;
  const QColor typed = SeriesColour(0, 2);
  const QColor critic = SeriesColour(1, 2);
  constexpr int kLegendSquare = 100;
  const double c1 = InkOf(image, typed, 0, half).count - kLegendSquare;
  const double c2 = InkOf(image, typed, half, image.width()).count;
  EXPECT_NEAR(c1 / c2, 2.0, 0.1) << c1 << " against " << c2;
  EXPECT_EQ(InkOf(image, critic, 0, image.width()).count, kLegendSquare);
}

// The new charts follow the theme as the others do: their series keep
// apart from the ground and their titles stay readable.
TEST(DrawChart, ComparisonChartsReadInALightAndADarkTheme) {
  using testing::ContrastRatio;
  using testing::DarkPalette;
  using testing::MeasureText;
  QPalette light;
  light.setColor(QPalette::Window, Qt::white);
  light.setColor(QPalette::WindowText, Qt::black);
  light.setColor(QPalette::Base, Qt::white);
  const StepsRankChart ranks{"Places", {"SAW", "TOPSIS"}, 0, {"A1", "A2"}, {{1, 2}, {2, 1}}};
  const StepsGroupedBarChart bars{
      "Weights", "Criterion", "Weight", {"C1"}, {"Typed", "Equal", "CRITIC"}, {{1}, {1}, {1}}};
  const QFont font = QApplication::font();
  const int line = QFontMetrics(font).height();
  for (const QPalette& palette : {light, DarkPalette()}) {
    SCOPED_TRACE(IsDarkPalette(palette) ? "dark" : "light");
    for (const QImage& image :
         {DrawChart(ranks, font, 1.0, palette), DrawChart(bars, font, 1.0, palette)}) {
      const testing::InkOnGround title = MeasureText(image, QRect(0, 4, image.width(), line));
      EXPECT_GE(title.ratio, 4.5) << title;
      for (int k = 0; k < 10; ++k) {
        EXPECT_GE(ContrastRatio(SeriesColour(k, 10, palette), title.ground), 3.0) << k;
      }
    }
  }
}

}  // namespace
}  // namespace quorvel
