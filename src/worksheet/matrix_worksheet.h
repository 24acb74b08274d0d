// The behaviour the four method screens share: the two count selectors, the
// weight source, weight resolution inside Calculate, Clear and the wheel.
// A screen owns one worksheet, built from its description, and calls it from
// its event handlers:
//
//   void TSAW::ComboBox1Change() { worksheet_.CriterionCountChosen(); }
#pragma once

#include <string>
#include <vector>

#include "methods/entropy.h"
#include "methods/types.h"
#include "worksheet/description.h"

namespace quorvel {

class MatrixWorksheet {
 public:
  MatrixWorksheet(Form& form, WorksheetDescription description);

  const WorksheetDescription& Description() const { return d_; }

  // n and m; 0 until their selector is first used.
  int CriterionCount() const { return n_; }
  int AlternativeCount() const { return m_; }
  // Round4(1 / ln m), set whenever the alternative count is chosen.
  double EntropyConstant() const { return k_; }

  void CriterionCountChosen();
  void AlternativeCountChosen();

  // True (after one beep and one "Error 1" box) when a matrix cell is empty.
  bool ReportEmptyMatrixCell() const;
  DecisionProblem ReadMatrix() const;

  // The criterion directions: all ten selectors are read, only 1..n matter.
  SenseVector ReadSenses() const;

  // The two weight sources (a user's selection of RadioButton1 / RadioButton2).
  void EntropySourceSelected();
  void UserSourceSelected();
  bool UserSource() const;

  // Weight resolution inside Calculate: entropy weights shown read-only, or
  // the user's weights checked. error means the evaluation must not run.
  struct Weights {
    Vector weight{};
    bool error = false;
  };
  Weights ResolveWeights(const DecisionProblem& problem);

  // Empties the matrix and the weights, hides the results; sizes, headers,
  // directions, the source and the scroll position stay.
  void Clear();

  // A block of values pasted into the matrix or a user-weights grid at its
  // current cell (block_paste.cpp): judged as typed, the counts grown after
  // one question when the block reaches beyond them, one step of undo.
  void PasteBlock(StringGrid& grid, const std::string& text);

  // Whether the screen's last Calculate ended early (a failed check or a
  // fault), so that what it shows is left from the calculation before.
  // A screen calls CalculationStarted first thing in Calculate and
  // CalculationSucceeded once its results are written.
  void CalculationStarted() { calculation_failed_ = true; }
  void CalculationSucceeded() { calculation_failed_ = false; }
  bool LastCalculationFailed() const { return calculation_failed_; }

  // One wheel notch of the form: 10 pixels.
  void WheelDown();
  void WheelUp();

  // Where the source labels and the weights grid sit for m alternatives.
  static int UpperLabelTop(int m) { return m * 27 + 208; }
  static int LowerLabelTop(int m) { return m * 27 + 228; }
  static int WeightsTop(int m) { return m * 27 + 196; }

 private:
  bool HasSource() const { return d_.source.weights != nullptr; }
  bool CountsChosen() const;
  void HideResults(const std::vector<Control*>& controls);
  void ResetAdjustedBox();
  void EmptyDataRow(StringGrid* grid, int first_col, int last_col);
  void ShowSourceLabels(const std::string& upper, const std::string& lower);
  void ApplySource(bool hide_labels_in_entropy_mode);
  // The grids that take block pastes besides the matrix.
  std::vector<StringGrid*> WeightGrids() const;
  std::string CellName(const StringGrid& grid, int col, int row) const;
  // Sets a count through its selector, as if the user had chosen it.
  void ChooseCount(ComboBox* selector, int index);
  struct Snapshot;
  Snapshot Take() const;
  void Restore(const Snapshot& snapshot);

  Form& form_;
  WorksheetDescription d_;
  int n_ = 0;
  int m_ = 0;
  double k_ = 0.0;
  bool calculation_failed_ = false;
};

}  // namespace quorvel
