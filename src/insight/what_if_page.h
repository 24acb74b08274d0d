// The "What if" part of the Steps window for SAW, TOPSIS and ELECTRE: how
// far each weight can move before the result changes, and sliders that try
// other weights at once. It works on a copy of the calculation's inputs and
// never touches the screen's own results.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "insight/background_work.h"
#include "insight/stability_section.h"
#include "insight/steps_window.h"
#include "insight/what_if_text.h"
#include "methods/method.h"
#include "methods/stability.h"
#include "methods/types.h"
#include "methods/weight_sweep.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTableWidget;
class QGridLayout;

namespace quorvel {
class SensitivityChart;
class StabilityChart;
}  // namespace quorvel

namespace quorvel {

class WhatIfPage : public CalculationPage {
 public:
  explicit WhatIfPage(QWidget* parent = nullptr);

  // The Steps window's hand-over: takes a SAW, TOPSIS or ELECTRE
  // calculation's inputs. The tables are filled when the page is next seen,
  // so that a Calculate made while the window shows another tab costs no
  // search.
  void ShowCalculation(const Calculation& calculation) override;

  // Resets the sliders for a calculation with these inputs at once and
  // starts finding its stability tables and sensitivity points in the
  // background; `weight` is the weight vector the screen calculated with.
  // Until they are found the tables and charts show no result (and say
  // "Working…" once the wait is noticeable); only the newest inputs' results
  // are ever shown.
  void ShowInputs(Method method, const DecisionProblem& problem, const SenseVector& senses,
                  const Vector& weight, const Names& names = {});

  // Results are being found for what the page shows.
  bool Working() const override { return fill_.Busy() || sweep_.Busy(); }
  // Waits for them and shows them now.
  void Finish() override;

  // Returns the sliders to the calculated weights.
  void Reset();

  // The weights the sliders stand at.
  const Vector& TriedWeights() const { return tried_; }

  QTableWidget* BestTable() const { return Section(OutcomeKind::Best).Table(); }
  // Says so when the calculated best ties; hidden otherwise.
  QLabel* BestNote() const { return Section(OutcomeKind::Best).Note(); }
  QTableWidget* RankingTable() const { return Section(OutcomeKind::Ranking).Table(); }
  QTableWidget* PairsTable() const { return Section(OutcomeKind::Pairs).Table(); }
  QTableWidget* ResultTable() const { return result_table_; }
  QSlider* Slider(int criterion) const { return sliders_.at(criterion - 1); }
  QLabel* SliderValue(int criterion) const { return slider_values_.at(criterion - 1); }
  QPushButton* ResetButton() const { return reset_; }
  QLabel* BestLine() const { return best_line_; }
  QLabel* RankingLine() const { return ranking_line_; }
  QLabel* PairsLine() const { return pairs_line_; }
  QLabel* FaultLine() const { return fault_line_; }
  QLabel* TotalLine() const { return total_line_; }
  StabilityChart* Chart() const { return chart_; }
  // SAW and TOPSIS: every alternative's result as the chosen criterion's
  // weight runs from 0 to the total.
  QComboBox* SensitivityCriterion() const { return sensitivity_criterion_; }
  SensitivityChart* Sensitivity() const { return sensitivity_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Intervals = std::vector<std::pair<OutcomeKind, std::vector<StabilityInterval>>>;
  // What the background finds for one calculation.
  struct Fill {
    Intervals intervals;  // in the order of the sections
    int criterion = 0;    // the criterion `sweep` walks; 0: none
    WeightSweep sweep;
  };
  struct Sweep {
    int criterion = 0;
    WeightSweep sweep;
  };

  const StabilitySection& Section(OutcomeKind kind) const;
  bool HasScores() const;
  int ChosenCriterion() const;
  void ShowPendingTables(bool working);
  void ShowFill(Fill fill);
  void ShowSensitivity();
  void ShowSweep(const WeightSweep& sweep);
  void BuildSliders();
  void SliderMoved(int criterion, int position);
  void ShowTried();
  void ShowTriedScores(const WeightOutcome& tried);
  void ShowTriedPairs(const WeightOutcome& tried);
  // Widens the window, within its screen, until the tables need no
  // sideways scrolling.
  void WidenForTables();

  bool pending_ = false;  // inputs handed over but not shown yet
  Method method_ = Method::Saw;
  DecisionProblem problem_;
  SenseVector senses_{};
  Vector weight_{};
  Names names_;
  Vector tried_{};
  int moving_ = 0;     // the criterion whose slider was moved last; 0 after Reset
  Vector taken_up_{};  // the weights when that slider was taken up
  double total_ = 0.0;
  WeightOutcome calculated_;
  // The stability tables of the outcomes shown, in the order of the sections.
  Intervals intervals_;
  BackgroundWork<Fill> fill_;
  BackgroundWork<Sweep> sweep_;

  QLabel* intro_ = nullptr;
  QLabel* total_line_ = nullptr;
  StabilityChart* chart_ = nullptr;
  QWidget* sensitivity_heading_ = nullptr;
  QWidget* sensitivity_row_ = nullptr;
  QComboBox* sensitivity_criterion_ = nullptr;
  SensitivityChart* sensitivity_ = nullptr;
  // Best, Ranking and Pairs, in that order.
  std::vector<std::unique_ptr<StabilitySection>> sections_;
  QGridLayout* slider_grid_ = nullptr;
  std::vector<QLabel*> slider_names_;
  std::vector<QSlider*> sliders_;
  std::vector<QLabel*> slider_values_;
  QPushButton* reset_ = nullptr;
  QLabel* fault_line_ = nullptr;
  QLabel* best_line_ = nullptr;
  QLabel* ranking_line_ = nullptr;
  QLabel* pairs_line_ = nullptr;
  QTableWidget* result_table_ = nullptr;
};

}  // namespace quorvel
