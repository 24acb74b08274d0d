// capture_what_if <folder> [dark]: the "What if" tab of the Steps window for
// SAW, TOPSIS and ELECTRE on one small worked example, with one weight moved
// far enough to change the result (<folder>/what-if-<method>.png), and for
// SAW and TOPSIS the weight sensitivity chart of criterion 1 on its own
// (what-if-<method>-sensitivity.png); "dark" draws it in a dark desktop theme.
#include <QApplication>
#include <QPixmap>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "insight/sensitivity_chart.h"
#include "insight/steps_window.h"
#include "insight/what_if_page.h"
#include "support/background.h"
#include "support/contrast.h"

using namespace quorvel;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2 && !(argc == 3 && QString(argv[2]) == "dark")) {
    std::fprintf(stderr, "usage: capture_what_if <folder> [dark]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (argc == 3) QApplication::setPalette(quorvel::testing::DarkPalette());

  DecisionProblem problem;
  problem.m = 4;
  problem.n = 3;
  const double rows[4][3] = {{7, 9, 9}, {8, 7, 8}, {9, 6, 8}, {6, 7, 8}};
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 3; ++j) problem.x[i][j] = rows[i - 1][j - 1];
  }
  SenseVector senses{};
  senses[3] = Sense::Cost;
  Vector weight{};
  weight[1] = 0.5;
  weight[2] = 0.3;
  weight[3] = 0.2;

  WeightedInputs inputs;
  inputs.problem = problem;
  inputs.senses = senses;
  inputs.weight = weight;
  inputs.source = WeightSource::User;

  // The largest problem, to see the tables at their widest.
  WeightedInputs large = inputs;
  large.problem.m = 10;
  large.problem.n = 10;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) large.problem.x[i][j] = (i * 7 + j * 3) % 11 + j + 1;
  }
  for (int j = 1; j <= 10; ++j) large.weight[j] = 0.1;

  struct Shot {
    Method method;
    const char* name;
    int slider_position;  // criterion 1, in units of 0.0001
    const WeightedInputs* inputs;
  };
  int failures = 0;
  for (const Shot& shot :
       {Shot{Method::Saw, "saw", 2000, &inputs}, Shot{Method::Topsis, "topsis", 2000, &inputs},
        Shot{Method::Electre, "electre", 3000, &inputs},
        Shot{Method::Topsis, "topsis-10x10", 1500, &large},
        Shot{Method::Electre, "electre-10x10", 1500, &large}}) {
    const DecisionProblem& problem = shot.inputs->problem;
    const SenseVector& senses = shot.inputs->senses;
    const Vector& weight = shot.inputs->weight;
    auto calculation = std::make_shared<Calculation>();
    switch (shot.method) {
      case Method::Entropy:
        std::fprintf(stderr, "Entropy has no What if tab\n");
        return 1;
      case Method::Saw:
        *calculation = SawCalculation{*shot.inputs, EvaluateSaw(problem, senses, weight)};
        break;
      case Method::Topsis:
        *calculation = TopsisCalculation{*shot.inputs, EvaluateTopsis(problem, senses, weight)};
        break;
      case Method::Electre:
        *calculation = ElectreCalculation{*shot.inputs, EvaluateElectre(problem, senses, weight)};
        break;
    }
    StepsWindow window(shot.method, nullptr);
    window.resize(1000, 900);
    window.ShowCalculation(calculation, false);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    QTabWidget* tabs = window.Tabs();
    for (int t = 0; t < tabs->count(); ++t) {
      if (tabs->tabText(t) == "What if") tabs->setCurrentIndex(t);
    }
    auto* page = dynamic_cast<WhatIfPage*>(tabs->currentWidget());
    if (page == nullptr) {
      std::fprintf(stderr, "no What if tab\n");
      return 1;
    }
    page->Slider(1)->setValue(shot.slider_position);
    // The picture is of the finished tab, never of its pending state.
    if (!quorvel::testing::WaitForResults(&window)) {
      std::fprintf(stderr, "the What if tab did not finish\n");
      return 1;
    }
    QApplication::processEvents();
    QTest::qWait(100);
    const QString path = folder + "/what-if-" + shot.name + ".png";
    if (!window.grab().save(path)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      ++failures;
    }
    if (page->Sensitivity()->isVisible()) {
      const QString chart = folder + "/what-if-" + shot.name + "-sensitivity.png";
      if (!page->Sensitivity()->grab().save(chart)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(chart));
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
