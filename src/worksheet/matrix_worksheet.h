// The behaviour the four method screens share: the two count selectors, the
// weight source, weight resolution inside Calculate, Clear and the wheel.
// A screen owns one worksheet, built from its description, and calls it from
// its event handlers:
//
//   void TSAW::ComboBox1Change() { worksheet_.CriterionCountChosen(); }
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "methods/entropy.h"
#include "methods/types.h"
#include "worksheet/description.h"
#include "worksheet/guides.h"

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
  // directions, the source and the scroll position stay. Ctrl+Z puts back
  // what it emptied; restore_screen puts back what the screen keeps of its
  // own (the weights the adjusted weights build on, say).
  void Clear(std::function<void()> restore_screen = nullptr);

  // A block of values pasted into the matrix or a user-weights grid at its
  // current cell (block_paste.cpp): judged as typed, the counts grown after
  // one question when the block reaches beyond them, one step of undo.
  void PasteBlock(StringGrid& grid, const std::string& text);

  // The names of alternatives and criteria, 1..10 each ("" where the user
  // gave none). All ten are kept whatever the counts, like cells beyond them.
  const std::string& AlternativeName(int i) const { return alternative_names_.at(i - 1); }
  const std::string& CriterionName(int j) const { return criterion_names_.at(j - 1); }
  void SetAlternativeName(int i, std::string name) {
    alternative_names_.at(i - 1) = std::move(name);
  }
  void SetCriterionName(int j, std::string name) { criterion_names_.at(j - 1) = std::move(name); }

  // One wheel notch of the form: 10 pixels.
  void WheelDown();
  void WheelUp();

  // One Calculate from its start to its end, however it ends (a failed
  // check returns early, a fault unwinds through it):
  //
  //   void TSAW::Button2Click() {
  //     auto calculation = worksheet_->StartCalculate();
  //     ... checks, evaluation, results written ...
  //     calculation.ResultsRenewed();
  //   }
  //
  // A Calculate that ends without renewing the results leaves the earlier
  // ones on screen; they are then marked as being from the previous
  // calculation until a Calculate renews them or an action hides them.
  class CalculateRun {
   public:
    explicit CalculateRun(MatrixWorksheet& worksheet) : worksheet_(worksheet) {}
    CalculateRun(const CalculateRun&) = delete;
    CalculateRun& operator=(const CalculateRun&) = delete;
    ~CalculateRun() { worksheet_.CalculateEnded(renewed_); }
    // Every result control now shows what this Calculate computed.
    void ResultsRenewed() { renewed_ = true; }

   private:
    MatrixWorksheet& worksheet_;
    bool renewed_ = false;
  };
  [[nodiscard]] CalculateRun StartCalculate() { return CalculateRun(*this); }
  // The last Calculate ended at a check or a fault (false before the first).
  bool LastCalculateFailed() const { return last_failed_; }
  // Results of an earlier Calculate are on screen, marked as such.
  bool ShowsPreviousResults() const;

  // Puts the guides in step with what the screen shows: the live sum and
  // "Normalise" under the user-weights grid, the note on previous results,
  // and a scroll range that reaches every visible control. Every action of
  // the worksheet ends with it; a screen calls it after an action of its own
  // that shows or hides controls.
  void RefreshGuides();

  Label* WeightSumLabel() const { return guides_.WeightSumLabel(); }
  Button* NormaliseButton() const { return guides_.Normalise(); }
  Label* PreviousResultsNote() const { return guides_.PreviousResultsNote(); }
  // The line under the ranking that names tied alternatives ("A1 and A3 tie
  // (0.6174)"); the screen hands it the text with its results, and it goes
  // away with the ranking line.
  Label* TieLine() const { return guides_.TieLine(); }
  void ShowTies(const std::string& text);
  void NormaliseClick();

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
  void ChooseCriterionCount();
  void ChooseAlternativeCount();
  void CalculateEnded(bool renewed);
  // Every control the worksheet changes, for undo.
  std::vector<Control*> Controls() const;
  std::vector<std::string> TypedTexts() const;
  // How to put the worksheet back as it is now.
  std::function<void()> SaveState(std::function<void()> restore_screen);
  // A count change is undoable when it emptied something the user typed.
  template <typename Change>
  void ChangeCount(Change change);
  // The grids that take block pastes besides the matrix.
  std::vector<StringGrid*> WeightGrids() const;
  std::string CellName(const StringGrid& grid, int col, int row) const;
  // Sets a count through its selector, as if the user had chosen it.
  void ChooseCount(ComboBox* selector, int index);

  Form& form_;
  WorksheetDescription d_;
  int n_ = 0;
  int m_ = 0;
  double k_ = 0.0;

  WorksheetGuides guides_;
  bool previous_results_ = false;
  bool last_failed_ = false;
  std::array<std::string, kMaxAlternatives> alternative_names_{};
  std::array<std::string, kMaxCriteria> criterion_names_{};
};

}  // namespace quorvel
