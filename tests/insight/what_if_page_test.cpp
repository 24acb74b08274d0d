#include "insight/what_if_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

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
    EXPECT_EQ(TakeOverText(c.kind, end, calculated, 3, 0.9999), c.text);
  }
  end.changes = false;
  EXPECT_EQ(TakeOverText(OutcomeKind::Best, end, calculated, 3, 0.9999), "none within 0 … 0.9999");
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
  EXPECT_THAT(RowTexts(best, 0),
              ElementsAre("C1", "0.75", "0.5", "A2 at 0.4999", "1", "none within 0 … 1"));
  EXPECT_THAT(RowTexts(best, 1),
              ElementsAre("C2", "0.25", "0", "none within 0 … 1", "0.5", "A2 at 0.5001"));
  EXPECT_THAT(
      RowTexts(shown.page.RankingTable(), 0),
      ElementsAre("C1", "0.75", "0.5", "places 1–2: A2, A1 at 0.4999", "1", "none within 0 … 1"));
  EXPECT_TRUE(shown.page.BestTable()->isVisible());
  EXPECT_FALSE(shown.page.PairsTable()->isVisible());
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
TEST(WhatIfPage, ASingleCriterionHasOneSliderAndNoChange) {
  ShownPage shown(Method::Topsis, Problem({{1}, {3}, {2}}), Weights({1.0}));
  EXPECT_THAT(RowTexts(shown.page.RankingTable(), 0),
              ElementsAre("C1", "1", "0.0001", "Invalid floating point operation at 0", "1",
                          "none within 0 … 1"));
  shown.Press(1, Qt::Key_PageDown);
  EXPECT_EQ(shown.page.TriedWeights()[1], 0.99);
  EXPECT_EQ(TextOf(shown.page.RankingLine()), "Ranking now: A2, A3, A1, as calculated");
}

// Normalised rows (0.6, 0.8) and (0.8, 0.6): while w1 > w2 only A2 outranks
// A1; at w1 = w2 = 0.5 every c and d equals its mean and A1 > A2 joins.
TEST(WhatIfPage, ElectreShowsThePairsThatAppear) {
  ShownPage shown(Method::Electre, Problem({{3, 4}, {4, 3}}), Weights({0.75, 0.25}));
  EXPECT_FALSE(shown.page.BestTable()->isVisible());
  EXPECT_THAT(
      RowTexts(shown.page.PairsTable(), 0),
      ElementsAre("C1", "0.75", "0.5001", "gains A1 > A2 at 0.5", "1", "none within 0 … 1"));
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
      EXPECT_EQ(texts[3], "none within 0 … 1");
      EXPECT_EQ(texts[4], "1");
      EXPECT_EQ(texts[5], "none within 0 … 1");
    }
  }
}

}  // namespace
}  // namespace quorvel
