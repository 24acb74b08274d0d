#include "insight/what_if_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "insight/compare_document.h"
#include "insight/compare_page.h"
#include "insight/sensitivity_chart.h"
#include "insight/stability_chart.h"
#include "insight/steps_page.h"
#include "insight/steps_window.h"
#include "insight/what_if_table.h"
#include "support/background.h"
#include "support/contrast.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Rows = std::vector<std::vector<double>>;

DecisionProblem Problem(const Rows& rows) {
  DecisionProblem problem;
  problem.m = static_cast<int>(rows.size());
  problem.n = static_cast<int>(rows.front().size());
  for (int i = 1; i <= problem.m; ++i) {
    for (int j = 1; j <= problem.n; ++j) problem.x[i][j] = rows[i - 1][j - 1];
  }
  return problem;
}

Vector Weights(const std::vector<double>& values) {
  Vector weight{};
  for (std::size_t j = 0; j < values.size(); ++j) weight[j + 1] = values[j];
  return weight;
}

SenseVector AllBenefit() {
  return SenseVector{};
}

std::vector<std::string> RowTexts(const QTableWidget* table, int row) {
  std::vector<std::string> texts;
  for (int column = 0; column < table->columnCount(); ++column) {
    const QTableWidgetItem* item = table->item(row, column);
    texts.push_back(item != nullptr ? item->text().toStdString() : "");
  }
  return texts;
}

bool Marked(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item != nullptr && item->font().bold();
}

std::string TextOf(const QLabel* label) {
  return label->text().toStdString();
}

TEST(TakeOverText, SaysWhatReplacesTheCalculatedOutcome) {
  WeightOutcome calculated;
  calculated.pairs = {{1, 2}, {3, 1}};
  calculated.ranking = {0, 1, 3, 2};
  StabilityEnd end;
  end.changes = true;
  end.changed = 0.4999;
  end.outcome.best = 3;
  end.outcome.ranking = {0, 3, 1, 2};
  end.outcome.pairs = {{2, 1}, {3, 1}, {3, 2}};
  struct Case {
    OutcomeKind kind;
    std::string fault;
    std::string text;
  };
  for (const Case& c :
       {Case{OutcomeKind::Best, "", "A3 at 0.4999"},
        Case{OutcomeKind::Ranking, "", "places 1–2: A3, A1 at 0.4999"},
        Case{OutcomeKind::Pairs, "", "gains A2 > A1, A3 > A2; loses A1 > A2 at 0.4999"},
        Case{OutcomeKind::Best, "Floating point overflow", "Floating point overflow at 0.4999"}}) {
    end.outcome.fault = c.fault;
    EXPECT_EQ(TakeOverText(c.kind, end, calculated, 3), c.text);
  }
  // A walk's step leaves its weight a few units in the last place off the
  // grid; the text names the grid point.
  end.outcome.fault.clear();
  end.changed = 0.000300000000000023;
  EXPECT_EQ(TakeOverText(OutcomeKind::Best, end, calculated, 3), "A3 at 0.0003");
  end.changes = false;
  EXPECT_EQ(TakeOverText(OutcomeKind::Best, end, calculated, 3), "none");
}

TEST(WeightText, WritesGridPointsOnTheGridAndOtherWeightsInFull) {
  struct Case {
    double weight;
    std::string text;
  };
  for (const Case& c : {
           Case{0.000400000000000023, "0.0004"},
           Case{(0.2537 * 10000 + 3) / 10000, "0.254"},
           Case{(0.7 * 10000 - 1) / 10000, "0.6999"},
           Case{1.0002, "1.0002"},
           Case{0.0, "0"},
           Case{0.123456789, "0.123456789"},  // typed with more decimals
           Case{0.00005, "5E-5"},             // half a step: no grid point
           Case{1.0 / 3.0, "0.333333333333333"},
       }) {
    EXPECT_EQ(WeightText(c.weight), c.text) << c.weight;
  }
}

// A tie is named only where the change begins with it: among the places
// that change, or holding the new best.
TEST(TakeOverTies, NamesATieTheChangeBeginsWith) {
  WeightOutcome calculated;
  calculated.best = 1;
  calculated.ranking = {0, 1, 2, 3, 4};
  struct Case {
    const char* name;
    OutcomeKind kind;
    Vector score;
    Ranking ranking;
    std::string fault;
    std::string text;
  };
  const Case cases[] = {
      {"new best ties",
       OutcomeKind::Best,
       {0, 0.6, 0.6, 0.2, 0.1},
       {0, 1, 2, 3, 4},
       "",
       "; A1 and A2 tie"},
      {"new best alone", OutcomeKind::Best, {0, 0.5, 0.6, 0.2, 0.2}, {0, 2, 1, 3, 4}, "", ""},
      {"tie in the changed places",
       OutcomeKind::Ranking,
       {0, 0.6, 0.7, 0.7, 0.1},
       {0, 2, 3, 1, 4},
       "",
       "; A2 and A3 tie"},
      {"tie in places kept",
       OutcomeKind::Ranking,
       {0, 0.5, 0.6, 0.2, 0.2},
       {0, 2, 1, 3, 4},
       "",
       ""},
      {"fault", OutcomeKind::Best, {}, {}, "Floating point overflow", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StabilityEnd end;
    end.changes = true;
    end.changed = 0.3;
    end.outcome.score = c.score;
    end.outcome.ranking = c.ranking;
    end.outcome.best = c.ranking[1];
    end.outcome.fault = c.fault;
    EXPECT_EQ(TakeOverTies(c.kind, end, calculated, 4), c.text);
  }
}

// A page on screen with the keyboard focus on one slider, as a user who has
// tabbed to it.
struct ShownPage {
  WhatIfPage page;
  ShownPage(Method method, const DecisionProblem& problem, const Vector& weight) {
    page.resize(900, 700);
    page.ShowInputs(method, problem, AllBenefit(), weight);
    page.show();
    QApplication::setActiveWindow(&page);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    EXPECT_TRUE(testing::WaitForResults(&page));
  }
  void Press(int criterion, Qt::Key key, int times = 1) {
    QSlider* slider = page.Slider(criterion);
    slider->setFocus();
    for (int i = 0; i < times; ++i) QTest::keyClick(slider, key);
  }
};

// Scaled by the column maxima the rows are (1, 0.5) and (0.5, 1); with
// w1 = t, w2 = 1 - t the scores 0.5 + 0.5t and 1 - 0.5t meet at t = 0.5,
// where the tie goes to A1.
const Rows kCrossingSaw = {{10, 2}, {5, 4}};

TEST(WhatIfPage, StabilityTablesGiveTheHandWorkedSwitchingWeights) {
  ShownPage shown(Method::Saw, Problem(kCrossingSaw), Weights({0.75, 0.25}));
  const QTableWidget* best = shown.page.BestTable();
  ASSERT_EQ(best->rowCount(), 2);
  EXPECT_THAT(RowTexts(best, 0), ElementsAre("C1", "0.75", "0.5", "A2 at 0.4999", "1", "none"));
  EXPECT_THAT(RowTexts(best, 1), ElementsAre("C2", "0.25", "0", "none", "0.5", "A2 at 0.5001"));
  EXPECT_THAT(RowTexts(shown.page.RankingTable(), 0),
              ElementsAre("C1", "0.75", "0.5", "places 1–2: A2, A1 at 0.4999", "1", "none"));
  EXPECT_TRUE(shown.page.BestTable()->isVisible());
  EXPECT_FALSE(shown.page.PairsTable()->isVisible());
}

// At equal weights A1 and A2 of the crossing problem tie, and the screen
// puts A1 first; from (0.25, 0.75) the best changes where they meet.
TEST(WhatIfPage, SpeaksOfATieForBestAndOfAChangeThatBeginsWithOne) {
  struct Case {
    std::vector<double> weights;
    std::string note;  // empty: hidden
    std::vector<std::string> best_c1;
    std::string ranking_c1_above;
  };
  const Case cases[] = {
      {{0.5, 0.5},
       "A1 and A2 tie for best: the interval keeps A1 first by the screen's rule",
       {"C1", "0.5", "0.5", "A2 at 0.4999", "1", "none"},
       "none"},
      {{0.25, 0.75},
       "",
       {"C1", "0.25", "0", "none", "0.4999", "A1 at 0.5; A1 and A2 tie"},
       "places 1–2: A1, A2 at 0.5; A1 and A2 tie"},
  };
  for (Method method : {Method::Saw, Method::Topsis}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(method == Method::Saw ? "SAW " : "TOPSIS ") +
                   std::to_string(c.weights[0]));
      ShownPage shown(method, Problem(kCrossingSaw), Weights(c.weights));
      EXPECT_EQ(shown.page.BestNote()->isVisible(), !c.note.empty());
      EXPECT_EQ(TextOf(shown.page.BestNote()), c.note);
      EXPECT_THAT(RowTexts(shown.page.BestTable(), 0), ElementsAreArray(c.best_c1));
      EXPECT_EQ(RowTexts(shown.page.RankingTable(), 0)[5], c.ranking_c1_above);
    }
  }
}

TEST(WhatIfPage, ASliderMoveThatChangesTheRankingIsShownAndMarked) {
  ShownPage shown(Method::Saw, Problem(kCrossingSaw), Weights({0.75, 0.25}));
  EXPECT_EQ(TextOf(shown.page.BestLine()), "Best alternative now: A1, as calculated");

  // Page steps are 0.01 and single steps 0.0001: 0.75 -> 0.50 -> 0.4999.
  shown.Press(1, Qt::Key_PageDown, 25);
  EXPECT_EQ(shown.page.Slider(1)->value(), 5000);
  EXPECT_EQ(TextOf(shown.page.BestLine()), "Best alternative now: A1, as calculated");
  shown.Press(1, Qt::Key_Left);

  // The same weights as the stability table's point, bit for bit.
  EXPECT_EQ(shown.page.TriedWeights(), RescaledWeights(Weights({0.75, 0.25}), 2, 1, 0.4999));
  EXPECT_EQ(shown.page.TriedWeights()[1], 0.4999);
  EXPECT_EQ(shown.page.Slider(2)->value(), 5001);
  EXPECT_EQ(TextOf(shown.page.SliderValue(1)), "0.4999  (calculated 0.75)");
  EXPECT_EQ(TextOf(shown.page.BestLine()), "Best alternative now: A2 (calculated: A1)");
  EXPECT_EQ(TextOf(shown.page.RankingLine()), "Ranking now: A2, A1 (calculated: A1, A2)");
  const QTableWidget* result = shown.page.ResultTable();
  // Alternative, calculated score, score now, calculated place, place now.
  EXPECT_THAT(RowTexts(result, 0), ElementsAre("A1", "0.875", "0.74995", "1", "2"));
  EXPECT_THAT(RowTexts(result, 1), ElementsAre("A2", "0.625", "0.75005", "2", "1"));
  EXPECT_TRUE(Marked(result, 0, 4));
  EXPECT_TRUE(Marked(result, 1, 4));
  EXPECT_FALSE(Marked(result, 0, 2));
}

TEST(WhatIfPage, ResetReturnsToTheCalculatedWeightsAndResult) {
  ShownPage shown(Method::Saw, Problem(kCrossingSaw), Weights({0.75, 0.25}));
  shown.Press(2, Qt::Key_End);
  EXPECT_EQ(shown.page.TriedWeights()[1], 0.0);
  EXPECT_EQ(TextOf(shown.page.BestLine()), "Best alternative now: A2 (calculated: A1)");

  QTest::mouseClick(shown.page.ResetButton(), Qt::LeftButton);
  EXPECT_EQ(shown.page.TriedWeights(), Weights({0.75, 0.25}));
  EXPECT_EQ(shown.page.Slider(1)->value(), 7500);
  EXPECT_EQ(shown.page.Slider(2)->value(), 2500);
  EXPECT_EQ(TextOf(shown.page.SliderValue(2)), "0.25");
  EXPECT_EQ(TextOf(shown.page.BestLine()), "Best alternative now: A1, as calculated");
  EXPECT_EQ(TextOf(shown.page.RankingLine()), "Ranking now: A1, A2, as calculated");
  EXPECT_THAT(RowTexts(shown.page.ResultTable(), 0), ElementsAre("A1", "0.875", "0.875", "1", "1"));
  EXPECT_FALSE(Marked(shown.page.ResultTable(), 0, 4));
}

// A second slider rescales the weights as the first one left them, and the
// total stays what it was.
TEST(WhatIfPage, ASecondSliderStartsFromWhereTheFirstLeftTheWeights) {
  ShownPage shown(Method::Saw, Problem({{10, 2, 1}, {5, 4, 3}}), Weights({0.5, 0.25, 0.25}));
  shown.Press(1, Qt::Key_PageUp, 30);  // w1 = 0.8, the others 0.1 each
  EXPECT_EQ(shown.page.Slider(1)->value(), 8000);
  shown.Press(2, Qt::Key_End);  // w2 takes everything; w1 and w3 go to 0
  EXPECT_EQ(shown.page.TriedWeights()[2], 1.0);
  EXPECT_EQ(shown.page.TriedWeights()[1], 0.0);
  shown.Press(2, Qt::Key_PageDown, 50);  // w2 = 0.5; w1 and w3 share back 8 : 1
  const Vector& tried = shown.page.TriedWeights();
  EXPECT_DOUBLE_EQ(tried[1], 0.8 / 0.9 * 0.5);
  EXPECT_DOUBLE_EQ(tried[3], 0.1 / 0.9 * 0.5);
  EXPECT_DOUBLE_EQ(tried[1] + tried[2] + tried[3], 1.0);
  EXPECT_EQ(shown.page.Slider(1)->value(), 4444);
}

// One criterion: its weight moves alone and nothing changes the order.
// Entropy weights rounded to four decimals may add up to a little more than
// 1: the total is named once above the tables, and each row's interval says
// only what changes.
TEST(WhatIfPage, NamesTheTotalOnceAboveTheTables) {
  ShownPage shown(Method::Saw, Problem(kCrossingSaw), Weights({0.7501, 0.2501}));
  EXPECT_EQ(TextOf(shown.page.TotalLine()),
            "Here the weights add up to 1.0002; each is tried from 0 to that total.");
  EXPECT_TRUE(shown.page.TotalLine()->isVisible());
  const std::vector<std::string> c1 = RowTexts(shown.page.BestTable(), 0);
  EXPECT_EQ(c1[4], "1.0002");
  EXPECT_EQ(c1[5], "none");
  // Every weight the rows show stands on the 0.0001 grid of the walk.
  for (const QTableWidget* table : {shown.page.BestTable(), shown.page.RankingTable()}) {
    for (int row = 0; row < table->rowCount(); ++row) {
      for (const std::string& text : RowTexts(table, row)) {
        EXPECT_LE(text.size(), 32u) << text;
        EXPECT_EQ(text.find("0000000"), std::string::npos) << text;
        EXPECT_EQ(text.find("9999999"), std::string::npos) << text;
      }
    }
  }
}

// A wheel turned over the page while a slider passes under the pointer
// leaves the slider alone and goes on to scroll the page; a slider the user
// has given the focus takes the wheel.
TEST(WhatIfPage, SlidersTakeTheWheelOnlyWithTheFocus) {
  std::vector<std::vector<double>> rows(3, std::vector<double>(10));
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 10; ++j) rows[i][j] = (i * 7 + j * 3) % 11 + 1;
  }
  const Vector calculated = Weights(std::vector<double>(10, 0.1));
  ShownPage shown(Method::Saw, Problem(rows), calculated);
  QSlider* slider = shown.page.Slider(8);
  // Qt passes a wheel the widget under the pointer leaves on to its parents,
  // here the page's scroll area.
  auto wheel_left_to_page = [&] {
    const QPoint at = slider->rect().center();
    QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    return !wheel.isAccepted();
  };

  shown.page.ResetButton()->setFocus();
  EXPECT_TRUE(wheel_left_to_page());
  EXPECT_EQ(slider->value(), 1000);
  EXPECT_EQ(shown.page.TriedWeights(), calculated);

  slider->setFocus();
  EXPECT_FALSE(wheel_left_to_page());
  EXPECT_NE(slider->value(), 1000);
  EXPECT_NE(shown.page.TriedWeights()[8], 0.1);
}

// The picture of the intervals: C1 keeps A1 best from 0.5 to 1 and is now
// at 0.75; C2 keeps it from 0 to 0.5.
TEST(WhatIfPage, TheChartDrawsEachIntervalAndMarksTheCurrentWeight) {
  ShownPage shown(Method::Saw, Problem(kCrossingSaw), Weights({0.75, 0.25}));
  StabilityChart* chart = shown.page.Chart();
  ASSERT_TRUE(chart->isVisible());
  const QImage image = chart->grab().toImage();
  const QRect plot = chart->Plot();
  auto colour_at = [&](int criterion, double weight) {
    const int x = plot.left() + static_cast<int>(std::lround(weight * plot.width()));
    return image.pixelColor(x, chart->RowCentre(criterion)).rgb();
  };
  const QRgb ranking = chart->BarColour(OutcomeKind::Ranking).rgb();
  const QRgb best = chart->BarColour(OutcomeKind::Best).rgb();
  const QRgb mark = chart->MarkColour().rgb();
  struct Case {
    int criterion;
    double weight;
    bool bar;
  };
  for (const Case& c :
       {Case{1, 0.25, false}, Case{1, 0.45, false}, Case{1, 0.55, true}, Case{1, 0.95, true},
        Case{2, 0.05, true}, Case{2, 0.45, true}, Case{2, 0.55, false}, Case{2, 0.95, false}}) {
    const QRgb seen = colour_at(c.criterion, c.weight);
    EXPECT_EQ(seen == ranking, c.bar) << "C" << c.criterion << " at " << c.weight;
    EXPECT_NE(seen, best);  // the full ranking holds as far as the best does
  }
  EXPECT_EQ(colour_at(1, 0.75), mark);
  EXPECT_EQ(colour_at(2, 0.25), mark);
  EXPECT_NE(colour_at(1, 0.25), mark);
  EXPECT_TRUE(chart->accessibleDescription().contains(
      "C1: 0.75 now; keeps the best alternative from 0.5 to 1"));
}

// The worked example of the capture tool: for C1 the best alternative holds
// on a wider interval than the full ranking.
const Rows kFourByThree = {{7, 9, 9}, {8, 7, 8}, {9, 6, 8}, {6, 7, 8}};

// The chooser picks the criterion as a user picks it, by keys; the chart
// then walks that criterion's weight and names it.
TEST(WhatIfPage, TheSensitivityChartWalksTheChosenCriterion) {
  ShownPage shown(Method::Saw, Problem(kCrossingSaw), Weights({0.75, 0.25}));
  QComboBox* chooser = shown.page.SensitivityCriterion();
  const SensitivityChart* chart = shown.page.Sensitivity();
  ASSERT_TRUE(chooser->isVisible());
  ASSERT_TRUE(chart->isVisible());
  ASSERT_EQ(chooser->count(), 2);
  EXPECT_EQ(chooser->currentText(), "C1");
  EXPECT_EQ(chart->Sweep().criterion, 1);
  EXPECT_TRUE(chart->accessibleDescription().startsWith(
      "C1 from 0 to 1, calculated 0.75; keeps the best alternative from 0.5 to 1"));

  chooser->setFocus();
  QTest::keyClick(chooser, Qt::Key_Down);
  EXPECT_EQ(chooser->currentText(), "C2");
  ASSERT_TRUE(testing::WaitForResults(&shown.page));
  EXPECT_EQ(chart->Sweep().criterion, 2);
  EXPECT_EQ(chart->Sweep().current, 0.25);
  EXPECT_TRUE(chart->accessibleDescription().startsWith(
      "C2 from 0 to 1, calculated 0.25; keeps the best alternative from 0 to 0.5"));
  // The change at 0.5001 is walked in steps of 0.0001.
  const std::vector<SweepPoint>& points = chart->Sweep().points;
  EXPECT_EQ(std::count_if(points.begin(), points.end(),
                          [](const SweepPoint& p) { return p.weight > 0.498 && p.weight < 0.503; }),
            41);  // 0.4981 … 0.5021, the thousandths among them
  EXPECT_TRUE(chart->accessibleDescription().contains("A1: 1 at 0, 0.5 at 1"));

  // A new calculation keeps the chosen criterion.
  shown.page.ShowInputs(Method::Saw, Problem(kCrossingSaw), AllBenefit(), Weights({0.6, 0.4}));
  EXPECT_EQ(chooser->currentText(), "C2");
  ASSERT_TRUE(testing::WaitForResults(&shown.page));
  EXPECT_EQ(chart->Sweep().current, 0.4);
}

// What the user sees, pixel by pixel: each interval shaded in its own tint
// from its lowest kept weight, the calculated weight a line across the plot,
// at 1x and at a scaled screen's 2x, in a light and a dark palette.
TEST(WhatIfPage, TheSensitivityChartShadesTheIntervalsAndMarksTheWeight) {
  const DecisionProblem problem = Problem(kFourByThree);
  SenseVector senses{};
  senses[3] = Sense::Cost;
  const Vector weight = Weights({0.5, 0.3, 0.2});
  const StabilityInterval best =
      SearchStability(Method::Saw, OutcomeKind::Best, problem, senses, weight, 1);
  const StabilityInterval ranking =
      SearchStability(Method::Saw, OutcomeKind::Ranking, problem, senses, weight, 1);
  ASSERT_LT(best.lower.kept + 0.01, ranking.lower.kept);
  ASSERT_EQ(ranking.upper.kept, 1.0);

  for (bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    WhatIfPage page;
    if (dark) page.setPalette(testing::DarkPalette());
    page.resize(900, 700);
    page.ShowInputs(Method::Saw, problem, senses, weight);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(testing::WaitForResults(&page));
    SensitivityChart* chart = page.Sensitivity();
    // Every score lies above 0.6: at 0.1 only shades and grid lines.
    const double clear_y = chart->Y(0.1);
    struct Case {
      double weight;
      QColor seen;
    };
    const std::vector<Case> cases = {
        {0.25, chart->GroundColour()},
        {(best.lower.kept + ranking.lower.kept) / 2, chart->ShadeColour(OutcomeKind::Best)},
        {0.65, chart->ShadeColour(OutcomeKind::Ranking)},
        {0.95, chart->ShadeColour(OutcomeKind::Ranking)},
        {0.5, chart->MarkColour()},
    };
    for (qreal ratio : {1.0, 2.0}) {
      const QImage image = chart->Picture(ratio);
      ASSERT_EQ(image.size(), chart->size() * ratio);
      for (const Case& c : cases) {
        const QPoint at(static_cast<int>(std::floor(chart->X(c.weight) * ratio)),
                        static_cast<int>(std::floor(clear_y * ratio)));
        EXPECT_EQ(image.pixelColor(at).rgb(), c.seen.rgb()) << c.weight << " at " << ratio << "x";
      }
    }
    // The mark runs the plot's height, over the curves too.
    const QImage image = chart->grab().toImage();
    const int mark_x = static_cast<int>(std::floor(chart->X(0.5)));
    for (double value : {0.95, 0.8, 0.3}) {
      EXPECT_EQ(image.pixelColor(mark_x, static_cast<int>(chart->Y(value))).rgb(),
                chart->MarkColour().rgb())
          << value;
    }
    // Each curve stands out from the shade it crosses.
    for (int i = 1; i <= 4; ++i) {
      EXPECT_GE(
          testing::ContrastRatio(chart->LineColour(i), chart->ShadeColour(OutcomeKind::Ranking)),
          3.0)
          << "A" << i;
    }
  }
}

// With w2 = 0 nothing separates the alternatives and TOPSIS meets 0/0: the
// curves stop short of that weight instead of drawing a value it has not,
// at the last grid point before it, as the search walks near a change.
TEST(WhatIfPage, TheSensitivityCurvesBreakWhereTheMethodFaults) {
  ShownPage shown(Method::Topsis, Problem({{1, 2}, {1, 3}}), Weights({0.5, 0.5}));
  const SensitivityChart* chart = shown.page.Sensitivity();
  struct Case {
    int criterion;
    double first;
    double last;
  };
  for (const Case& c : {Case{1, 0.0, 0.9999}, Case{2, 0.0001, 1.0}}) {
    shown.page.SensitivityCriterion()->setCurrentIndex(c.criterion - 1);
    ASSERT_TRUE(testing::WaitForResults(&shown.page));
    for (int i = 1; i <= 2; ++i) {
      const std::vector<QPolygonF> curve = chart->Curve(i);
      ASSERT_EQ(curve.size(), 1u) << "C" << c.criterion << " A" << i;
      EXPECT_DOUBLE_EQ(curve.front().front().x(), chart->X(c.first));
      EXPECT_DOUBLE_EQ(curve.front().back().x(), chart->X(c.last));
    }
  }
}

// A fault inside the walk splits each curve in two, joined across nothing.
TEST(SensitivityChart, AFaultInsideTheWalkSplitsTheCurves) {
  SensitivityChart chart;
  chart.resize(600, chart.sizeHint().height());
  WeightSweep sweep;
  sweep.criterion = 1;
  sweep.current = 0.2;
  sweep.total = 1.0;
  for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    SweepPoint point;
    point.weight = t;
    point.faulted = t == 0.5;
    if (!point.faulted) point.value = Weights({t, 1 - t});
    sweep.points.push_back(point);
  }
  chart.Show(Method::Saw, sweep, {}, 2);
  const std::vector<QPolygonF> curve = chart.Curve(2);
  ASSERT_EQ(curve.size(), 2u);
  EXPECT_EQ(curve[0],
            QPolygonF({QPointF(chart.X(0), chart.Y(1)), QPointF(chart.X(0.25), chart.Y(0.75))}));
  EXPECT_EQ(curve[1],
            QPolygonF({QPointF(chart.X(0.75), chart.Y(0.25)), QPointF(chart.X(1), chart.Y(0))}));
  // Nothing drawn in the gap: at 0.5 the column holds only ground and grid.
  const QImage image = chart.Picture(1.0);
  const int x = static_cast<int>(std::floor(chart.X(0.5)));
  for (int y = static_cast<int>(chart.Plot().top()) + 1; y < chart.Plot().bottom() - 1; ++y) {
    const QColor seen = image.pixelColor(x, y);
    EXPECT_NE(seen.rgb(), chart.LineColour(1).rgb()) << y;
    EXPECT_NE(seen.rgb(), chart.LineColour(2).rgb()) << y;
  }
}

TEST(WhatIfPage, ElectreHasNoSensitivityChart) {
  ShownPage shown(Method::Electre, Problem(kCrossingSaw), Weights({0.75, 0.25}));
  EXPECT_FALSE(shown.page.SensitivityCriterion()->isVisible());
  EXPECT_FALSE(shown.page.Sensitivity()->isVisible());
  // And it comes back with a method that has scores.
  shown.page.ShowInputs(Method::Topsis, Problem(kCrossingSaw), AllBenefit(), Weights({0.75, 0.25}));
  EXPECT_TRUE(shown.page.Sensitivity()->isVisible());
}

// The tables are as wide as their texts, and the window opens wide enough to
// show them whole, within the screen.
TEST(WhatIfPage, TheWindowWidensToShowTheTablesWhole) {
  WhatIfPage page;
  page.resize(420, 600);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  page.ShowInputs(Method::Saw, Problem(kCrossingSaw), AllBenefit(), Weights({0.75, 0.25}));
  ASSERT_TRUE(testing::WaitForResults(&page));
  QApplication::processEvents();
  auto* scroll = page.findChild<QScrollArea*>();
  for (const QTableWidget* table : {page.BestTable(), page.RankingTable()}) {
    const int whole = table->horizontalHeader()->length() + 2 * table->frameWidth();
    EXPECT_GE(table->width(), whole);
    EXPECT_LE(table->mapTo(scroll->viewport(), QPoint(whole, 0)).x(), scroll->viewport()->width());
    // No text is cut short.
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        EXPECT_GE(table->columnWidth(column),
                  QFontMetrics(item->font()).horizontalAdvance(item->text()))
            << item->text().toStdString();
      }
    }
  }

  // Ten alternatives and ten criteria: wider than this screen allows.
  DecisionProblem large;
  large.m = 10;
  large.n = 10;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) large.x[i][j] = (i * 7 + j * 3) % 11 + j + 1;
  }
  page.ShowInputs(Method::Electre, large, AllBenefit(), Weights(std::vector<double>(10, 0.1)));
  ASSERT_TRUE(testing::WaitForResults(&page));
  QApplication::processEvents();
  const int room = page.screen()->availableGeometry().width();
  EXPECT_LE(page.frameGeometry().width(), room);
  EXPECT_GE(page.frameGeometry().width(), room - 1);
}

TEST(WhatIfPage, ASingleCriterionHasOneSliderAndNoChange) {
  ShownPage shown(Method::Topsis, Problem({{1}, {3}, {2}}), Weights({1.0}));
  EXPECT_THAT(
      RowTexts(shown.page.RankingTable(), 0),
      ElementsAre("C1", "1", "0.0001", "Invalid floating point operation at 0", "1", "none"));
  shown.Press(1, Qt::Key_PageDown);
  EXPECT_EQ(shown.page.TriedWeights()[1], 0.99);
  EXPECT_EQ(TextOf(shown.page.RankingLine()), "Ranking now: A2, A3, A1, as calculated");
}

// Normalised rows (0.6, 0.8) and (0.8, 0.6): while w1 > w2 only A2 outranks
// A1; at w1 = w2 = 0.5 every c and d equals its mean and A1 > A2 joins.
TEST(WhatIfPage, ElectreShowsThePairsThatAppear) {
  ShownPage shown(Method::Electre, Problem({{3, 4}, {4, 3}}), Weights({0.75, 0.25}));
  EXPECT_FALSE(shown.page.BestTable()->isVisible());
  EXPECT_THAT(RowTexts(shown.page.PairsTable(), 0),
              ElementsAre("C1", "0.75", "0.5001", "gains A1 > A2 at 0.5", "1", "none"));
  EXPECT_EQ(TextOf(shown.page.PairsLine()), "Outranking pairs now: A2 > A1, as calculated");

  shown.Press(1, Qt::Key_PageDown, 25);
  EXPECT_EQ(TextOf(shown.page.PairsLine()),
            "Outranking pairs now: A1 > A2, A2 > A1 (calculated: A2 > A1)");
  const QTableWidget* result = shown.page.ResultTable();
  EXPECT_THAT(RowTexts(result, 0), ElementsAre("A1 > A2", "no", "outranks"));
  EXPECT_THAT(RowTexts(result, 1), ElementsAre("A2 > A1", "outranks", "outranks"));
  EXPECT_TRUE(Marked(result, 0, 2));
  EXPECT_FALSE(Marked(result, 1, 2));
}

// With w2 = 0 nothing separates the two alternatives: TOPSIS meets 0/0 and
// ELECTRE a zero gap. Both are shown as text, in the table and below the
// sliders, and the page goes on working.
TEST(WhatIfPage, FaultsAreShownAsTheirText) {
  struct Case {
    Method method;
    QTableWidget* (WhatIfPage::*table)() const;
    std::string fault;
  };
  for (const Case& c :
       {Case{Method::Topsis, &WhatIfPage::BestTable, "Invalid floating point operation"},
        Case{Method::Electre, &WhatIfPage::PairsTable,
             "Devision By Zero on Calculating Disconcordance Matrix"}}) {
    ShownPage shown(c.method, Problem({{1, 2}, {1, 3}}), Weights({0.5, 0.5}));
    EXPECT_EQ(RowTexts((shown.page.*c.table)(), 1)[3], c.fault + " at 0");
    EXPECT_FALSE(shown.page.FaultLine()->isVisible());

    shown.Press(2, Qt::Key_Home);
    EXPECT_EQ(shown.page.TriedWeights()[2], 0.0);
    EXPECT_TRUE(shown.page.FaultLine()->isVisible());
    EXPECT_EQ(TextOf(shown.page.FaultLine()), "At these weights: " + c.fault);

    shown.Press(2, Qt::Key_Right);
    EXPECT_FALSE(shown.page.FaultLine()->isVisible());
  }
}

TEST(WhatIfPage, ADominatingAlternativeKeepsItsPlaceAtAnyWeight) {
  ShownPage shown(Method::Topsis, Problem({{10, 10}, {5, 5}, {1, 2}}), Weights({0.6, 0.4}));
  for (const QTableWidget* table : {shown.page.BestTable(), shown.page.RankingTable()}) {
    for (int row = 0; row < 2; ++row) {
      const std::vector<std::string> texts = RowTexts(table, row);
      EXPECT_EQ(texts[2], "0");
      EXPECT_EQ(texts[3], "none");
      EXPECT_EQ(texts[4], "1");
      EXPECT_EQ(texts[5], "none");
    }
  }
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// The stability tables and the charts are found in the background. Holding
// the pool keeps that work pending for as long as a case needs; the page
// answers at once meanwhile, and says so only once the wait is noticeable.
TEST(WhatIfWork, TheTablesSayWorkingUntilTheirResultOrFaultReplacesIt) {
  struct Case {
    Method method;
    Rows rows;
    std::vector<double> weights;
    QTableWidget* (WhatIfPage::*table)() const;
    int row;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {Method::Saw,
       kCrossingSaw,
       {0.75, 0.25},
       &WhatIfPage::BestTable,
       0,
       {"C1", "0.75", "0.5", "A2 at 0.4999", "1", "none"}},
      // A fault met on a pool thread is the cell's text, as on the UI thread.
      {Method::Topsis,
       {{1, 2}, {1, 3}},
       {0.5, 0.5},
       &WhatIfPage::BestTable,
       1,
       {"C2", "0.5", "0.0001", "Invalid floating point operation at 0", "1", "none"}},
      {Method::Electre,
       {{1, 2}, {1, 3}},
       {0.5, 0.5},
       &WhatIfPage::PairsTable,
       1,
       {"C2", "0.5", "0.0001", "Devision By Zero on Calculating Disconcordance Matrix at 0", "1",
        "none"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found[3]);
    WhatIfPage page;
    page.resize(900, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const QTableWidget* table = (page.*c.table)();
    const bool scores = c.method != Method::Electre;
    {
      testing::HeldPool held;
      page.ShowInputs(c.method, Problem(c.rows), AllBenefit(), Weights(c.weights));
      EXPECT_TRUE(page.Working());
      // At once: the sliders for the new weights, the tables' rows named and
      // nothing in their cells yet.
      EXPECT_EQ(page.TriedWeights(), Weights(c.weights));
      EXPECT_EQ(page.Slider(1)->value(), static_cast<int>(c.weights[0] * 10000));
      ASSERT_EQ(table->rowCount(), 2);
      EXPECT_THAT(RowTexts(table, c.row), ElementsAre(c.found[0], "", "", "", "", ""));
      EXPECT_TRUE(page.Chart()->Pending());
      EXPECT_EQ(page.Chart()->accessibleDescription(), "");

      ASSERT_TRUE(testing::WaitUntil([&] { return RowTexts(table, c.row)[1] == "Working…"; }));
      EXPECT_THAT(RowTexts(table, c.row), ElementsAre(c.found[0], "Working…", "Working…",
                                                      "Working…", "Working…", "Working…"));
      EXPECT_EQ(page.Chart()->accessibleDescription(), "Working…");
      EXPECT_EQ(page.Sensitivity()->accessibleDescription(), scores ? "Working…" : "");
      EXPECT_TRUE(page.Working());
    }
    ASSERT_TRUE(testing::WaitForResults(&page));
    EXPECT_THAT(RowTexts(table, c.row), ElementsAreArray(c.found));
    EXPECT_FALSE(page.Chart()->Pending());
    EXPECT_TRUE(page.Chart()->accessibleDescription().startsWith("C1: "));
    EXPECT_EQ(page.Sensitivity()->Pending(), false);
    EXPECT_EQ(page.Sensitivity()->Sweep().points.empty(), !scores);
  }
}

// A calculation, or a criterion chosen, while earlier work is pending: only
// the newest one's results ever reach the page, whatever order the work
// finishes in.
TEST(WhatIfWork, ANewerCalculationWhilePendingShowsOnlyItsOwnResults) {
  WhatIfPage page;
  page.resize(900, 700);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  std::vector<std::string> seen;  // every current weight C1's row has shown
  QObject::connect(page.BestTable()->model(), &QAbstractItemModel::dataChanged, &page, [&] {
    const QTableWidgetItem* item = page.BestTable()->item(0, 1);
    if (item != nullptr && !item->text().isEmpty()) seen.push_back(item->text().toStdString());
  });
  {
    testing::HeldPool held;
    page.ShowInputs(Method::Saw, Problem(kCrossingSaw), AllBenefit(), Weights({0.75, 0.25}));
    page.ShowInputs(Method::Saw, Problem(kCrossingSaw), AllBenefit(), Weights({0.6, 0.4}));
    page.SensitivityCriterion()->setCurrentIndex(1);
    EXPECT_TRUE(page.Working());
  }
  ASSERT_TRUE(testing::WaitForResults(&page));
  EXPECT_THAT(RowTexts(page.BestTable(), 0),
              ElementsAre("C1", "0.6", "0.5", "A2 at 0.4999", "1", "none"));
  EXPECT_THAT(seen, ::testing::Each(::testing::AnyOf("0.6", "Working…")));
  EXPECT_EQ(page.TriedWeights(), Weights({0.6, 0.4}));
  EXPECT_EQ(page.Sensitivity()->Sweep().criterion, 2);
  EXPECT_EQ(page.Sensitivity()->Sweep().current, 0.4);
  EXPECT_TRUE(page.Sensitivity()->accessibleDescription().startsWith(
      "C2 from 0 to 1, calculated 0.4; keeps the best alternative from 0 to 0.5"));
}

std::shared_ptr<const Calculation> SawOf(const Rows& rows, const std::vector<double>& weights) {
  WeightedInputs inputs;
  inputs.problem = Problem(rows);
  inputs.weight = Weights(weights);
  inputs.source = WeightSource::User;
  return std::make_shared<Calculation>(
      SawCalculation{inputs, EvaluateSaw(inputs.problem, inputs.senses, inputs.weight)});
}

void OpenTab(StepsWindow& window, const QString& title) {
  for (int t = 0; t < window.Tabs()->count(); ++t) {
    if (window.Tabs()->tabText(t) == title) window.Tabs()->setCurrentIndex(t);
  }
}

template <typename Page>
Page* PageOf(StepsWindow& window) {
  for (int t = 0; t < window.Tabs()->count(); ++t) {
    if (auto* page = dynamic_cast<Page*>(window.Tabs()->widget(t))) return page;
  }
  return nullptr;
}

// The Compare tab shows its title alone while the methods run, says
// "Working…" once the wait is noticeable, and a calculation handed over
// meanwhile replaces the one under way.
TEST(CompareWork, ShowsItsTitleUntilTheNewestComparisonIsDone) {
  StepsWindow window(Method::Saw, nullptr);
  window.ShowCalculation(SawOf(kFourByThree, {0.5, 0.3, 0.2}), false);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ComparePage* page = PageOf<ComparePage>(window);
  ASSERT_NE(page, nullptr);
  std::vector<QString> shown;  // the title of every comparison drawn whole
  QObject::connect(page->Shown()->View(), &QTextEdit::textChanged, page, [&] {
    const StepsDocument& document = page->Shown()->Document();
    if (document.FindTable("Rankings side by side") != nullptr) shown.push_back(document.title);
  });
  {
    testing::HeldPool held;
    OpenTab(window, "Compare");
    EXPECT_TRUE(page->Working());
    EXPECT_EQ(page->Shown()->Document().title, "Compare - SAW: 4 alternatives, 3 criteria");
    EXPECT_TRUE(page->Shown()->Document().items.empty());
    ASSERT_TRUE(testing::WaitUntil([&] { return !page->Shown()->Document().items.empty(); }));
    ASSERT_EQ(page->Shown()->Document().items.size(), 1u);
    const auto* note = std::get_if<StepsNote>(&page->Shown()->Document().items.front());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "Working…");
    EXPECT_TRUE(page->Shown()->View()->toPlainText().contains("Working…"));

    window.ShowCalculation(SawOf(kCrossingSaw, {0.75, 0.25}), false);
    EXPECT_EQ(page->Shown()->Document().title, "Compare - SAW: 2 alternatives, 2 criteria");
  }
  ASSERT_TRUE(testing::WaitForResults(&window));
  const StepsDocument& done = page->Shown()->Document();
  EXPECT_EQ(done.title, "Compare - SAW: 2 alternatives, 2 criteria");
  ASSERT_NE(done.FindTable("Rankings side by side"), nullptr);
  EXPECT_EQ(done.FindTable("Rankings side by side")->Cell("A1", "SAW score"), "0.875");
  EXPECT_FALSE(shown.empty());
  EXPECT_THAT(shown, ::testing::Each(QString("Compare - SAW: 2 alternatives, 2 criteria")));
}

// Closing the window, or the screen destroying it, while its tabs are still
// at work: the work finishes on its own copies and nothing of it reaches a
// page that is gone or shows a calculation that was replaced.
TEST(CompareWork, ClosingOrDestroyingTheWindowWhileWorkIsPendingIsSafe) {
  DecisionProblem large;
  large.m = 10;
  large.n = 10;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) large.x[i][j] = (i * 7 + j * 3) % 11 + j + 1;
  }
  Rows large_rows(10, std::vector<double>(10));
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) large_rows[i][j] = large.x[i + 1][j + 1];
  }
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "closed");
    auto window = std::make_unique<StepsWindow>(Method::Saw, nullptr);
    window->ShowCalculation(SawOf(large_rows, std::vector<double>(10, 0.1)), false);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    {
      testing::HeldPool held;
      OpenTab(*window, "Compare");
      OpenTab(*window, "What if");
      EXPECT_TRUE(PageOf<WhatIfPage>(*window)->Working());
      EXPECT_TRUE(PageOf<ComparePage>(*window)->Working());
      window->close();
      if (destroyed) {
        window.reset();
      } else {
        window->ShowCalculation(SawOf(kCrossingSaw, {0.75, 0.25}), false);
      }
    }
    BackgroundPool()->waitForDone();
    QTest::qWait(10);
    if (destroyed) continue;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(testing::WaitForResults(window.get()));
    EXPECT_THAT(RowTexts(PageOf<WhatIfPage>(*window)->BestTable(), 0),
                ElementsAre("C1", "0.75", "0.5", "A2 at 0.4999", "1", "none"));
    OpenTab(*window, "Compare");
    ASSERT_TRUE(testing::WaitForResults(window.get()));
    EXPECT_EQ(PageOf<ComparePage>(*window)->Shown()->Document().title,
              "Compare - SAW: 2 alternatives, 2 criteria");
  }
}

}  // namespace
}  // namespace quorvel
