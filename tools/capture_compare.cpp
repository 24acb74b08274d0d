// capture_compare <folder> [dark]: the "Compare" tab of the Steps window for
// each method on one small worked example (<folder>/compare-<method>.png);
// "dark" draws it in a dark desktop theme. QT_SCALE_FACTOR=2 gives the 2x
// pictures.
#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "insight/steps_window.h"
#include "support/background.h"
#include "support/contrast.h"

using namespace quorvel;

// Builds one problem, evaluates it with each method in turn and grabs a fresh Steps window for
// each. Returns 2 for wrong arguments, 1 when a tab does not finish or a picture cannot be
// written, and 0 otherwise.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2 && !(argc == 3 && QString(argv[2]) == "dark")) {
    std::fprintf(stderr, "usage: capture_compare <folder> [dark]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // Set before the first window is built, so all four are drawn with it.
  if (argc == 3) QApplication::setPalette(quorvel::testing::DarkPalette());

  WeightedInputs inputs;
  inputs.problem.m = 4;
  inputs.problem.n = 3;
  const double rows[4][3] = {{7, 9, 9}, {8, 7, 8}, {9, 6, 8}, {6, 7, 8}};
  for (int i = 1; i <= 4; ++i) {
    // The problem's arrays count from 1 and the literal from 0: x[1][1] is 7 and x[4][3] is 8.
    for (int j = 1; j <= 3; ++j) inputs.problem.x[i][j] = rows[i - 1][j - 1];
  }
  inputs.senses[3] = Sense::Cost;
  // The weights add up to 1: 0.5 + 0.3 + 0.2.
  inputs.weight[1] = 0.5;
  inputs.weight[2] = 0.3;
  inputs.weight[3] = 0.2;
  inputs.source = WeightSource::User;

  int failures = 0;
  for (Method method : {Method::Entropy, Method::Saw, Method::Topsis, Method::Electre}) {
    auto calculation = std::make_shared<Calculation>();
    const char* name = "";
    switch (method) {
      case Method::Entropy: {
        EntropyCalculation entropy;
        entropy.problem = inputs.problem;
        // The 4 is the number of alternatives, problem.m, and has to change with it. Entropy
        // derives its weights from the matrix, so the user weights and senses above are not passed
        // on.
        entropy.k = EntropyConstant(4);
        entropy.result = ComputeEntropyWeights(inputs.problem, entropy.k);
        *calculation = entropy;
        name = "entropy";
        break;
      }
      case Method::Saw:
        *calculation =
            SawCalculation{inputs, EvaluateSaw(inputs.problem, inputs.senses, inputs.weight)};
        name = "saw";
        break;
      case Method::Topsis:
        *calculation =
            TopsisCalculation{inputs, EvaluateTopsis(inputs.problem, inputs.senses, inputs.weight)};
        name = "topsis";
        break;
      case Method::Electre:
        *calculation = ElectreCalculation{
            inputs, EvaluateElectre(inputs.problem, inputs.senses, inputs.weight)};
        name = "electre";
        break;
    }
    StepsWindow window(method, nullptr);
    window.resize(1000, 1100);
    window.ShowCalculation(calculation, false);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    QTabWidget* tabs = window.Tabs();
    for (int t = 0; t < tabs->count(); ++t) {
      // Looked up by its label, so the tab may stand at a different position for each method.
      if (tabs->tabText(t) == "Compare") tabs->setCurrentIndex(t);
    }
    // The picture is of the finished tab, never of its pending state.
    if (!quorvel::testing::WaitForResults(&window)) {
      std::fprintf(stderr, "the Compare tab did not finish\n");
      // An unfinished tab ends the whole run, whereas a picture that cannot be saved is only
      // counted and the remaining methods still get theirs.
      return 1;
    }
    // Lets pending layout and paint events run, so the grab shows the results that have just
    // arrived.
    QApplication::processEvents();
    const QString path = folder + "/compare-" + name + ".png";
    if (!window.grab().save(path)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
