// The behaviour the four method screens share: the two count selectors, the
// weight source, weight resolution inside Calculate, Clear and the wheel.
// A screen owns one worksheet, built from its description, and calls it from
// its event handlers:
//
//   void TSAW::ComboBox1Change() { worksheet_.CriterionCountChosen(); }
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "methods/entropy.h"
#include "methods/types.h"
#include "problem/problem.h"
#include "worksheet/description.h"
#include "worksheet/guides.h"

namespace quorvel {

// A name as a worksheet keeps it: without control characters or blanks
// around it, and no longer than a cell's text may be.
std::string KeptName(const std::string& name);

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
  // Whether ReportEmptyMatrixCell would report a cell, without reporting it.
  bool MatrixHasEmptyCell() const;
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
  // gave none). All ten are kept whatever the counts: a smaller count hides
  // the names beyond it, a larger one shows them again. Clear keeps them. A
  // name shows in its header's tooltip and in what a screen reader says for
  // the header ("A 1, Laptop A").
  const std::string& AlternativeName(int i) const { return alternative_names_.at(i - 1); }
  const std::string& CriterionName(int j) const { return criterion_names_.at(j - 1); }
  void SetAlternativeName(int i, std::string name);
  void SetCriterionName(int j, std::string name);
  // The names of alternatives 1.. and criteria 1.. as the user gave them
  // together (blanks around each trimmed), one step of undo ("Undo Names").
  void RenameAll(const std::vector<std::string>& alternatives,
                 const std::vector<std::string>& criteria);

  // What the screen holds, as a file keeps it: the m x n cells exactly as
  // typed (also while a cell's editor is open), names, directions, the
  // weight source, the weights the user typed (none in entropy mode or when
  // every weight cell is empty), the Entropy screen's check box and its own
  // weights, and the screen's method.
  Problem CurrentProblem() const;
  // Puts problem on the screen as if the user had chosen its counts (even
  // the ones shown: results hide as they would) and typed all of it; names
  // beyond its counts are emptied. One step of undo ("Undo Open"), which
  // puts the whole screen back, names included. A problem has at least 2
  // alternatives and 1 criterion and at most 10 of each; more are left out.
  void LoadProblem(const Problem& problem);

  // Runs after anything changed what CurrentProblem returns: typing into a
  // cell (each keystroke), a paste, Clear, undo, a count, a direction, the
  // source, the Entropy screen's check box, names, LoadProblem. An action
  // that changes many cells runs it once, at its end. It runs outside the
  // application's guard, inside cell changes: it must not throw.
  std::function<void()> OnProblemChanged;
  // A screen's own control that a problem keeps has changed (the Entropy
  // screen's check box): runs OnProblemChanged if the problem changed.
  void ProblemMayHaveChanged();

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
  // Sets a count through its selector, as if the user had chosen it; by
  // default only when it is not already chosen.
  void ChooseCount(ComboBox* selector, int index, bool also_if_chosen = false);
  // Every grid with one column per criterion besides the matrix (the
  // weights, on the Entropy screen also the entropy and adjusted weights).
  std::vector<StringGrid*> CriterionGrids() const;
  // Puts the names where they show: the notes of the headers.
  void ShowNames();
  // Holds OnProblemChanged back until the outermost batch ends, so that an
  // action that changes many cells announces one change.
  class ChangeBatch {
   public:
    explicit ChangeBatch(MatrixWorksheet& worksheet) : worksheet_(worksheet) {
      ++worksheet_.batch_depth_;
    }
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;
    ~ChangeBatch() {
      if (--worksheet_.batch_depth_ == 0) worksheet_.ProblemMayHaveChanged();
    }

   private:
    MatrixWorksheet& worksheet_;
  };
  // Block paste (block_paste.cpp): a first row or column of names, taken as
  // names after a question; block then holds the values alone.
  struct PastedNames {
    std::vector<std::string> alternatives;  // for the rows from the current one
    std::vector<std::string> criteria;      // for the columns from the current one
  };
  std::optional<PastedNames> TakeNamesFromBlock(TextBlock& block);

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
  int batch_depth_ = 0;
  // What OnProblemChanged last announced, or the problem the worksheet
  // started with.
  Problem announced_;
};

}  // namespace quorvel
