// capture_what_if <folder>: the "What if" part for SAW, TOPSIS and ELECTRE on
// one small worked example, with one weight moved far enough to change the
// result (<folder>/what-if-<method>.png).
#include <QApplication>
#include <QPixmap>
#include <QSlider>
#include <QTest>
#include <cstdio>

#include "insight/what_if_page.h"

using namespace quorvel;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: capture_what_if <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);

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

  struct Shot {
    WeightedMethod method;
    const char* name;
    int slider_position;  // criterion 1, in units of 0.0001
  };
  int failures = 0;
  for (const Shot& shot :
       {Shot{WeightedMethod::Saw, "saw", 2000}, Shot{WeightedMethod::Topsis, "topsis", 2000},
        Shot{WeightedMethod::Electre, "electre", 3000}}) {
    WhatIfPage page;
    page.setWindowTitle("What if");
    page.resize(980, 1000);
    page.ShowInputs(shot.method, problem, senses, weight);
    page.show();
    (void)QTest::qWaitForWindowExposed(&page);
    page.Slider(1)->setValue(shot.slider_position);
    QApplication::processEvents();
    QTest::qWait(100);
    const QString path = folder + "/what-if-" + shot.name + ".png";
    if (!page.grab().save(path)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
