// What a method screen shows beside what the user types, to help and never
// to decide: the live sum of the user's weights with "Normalise" under their
// grid, the note that the results on screen are from the previous
// calculation, the line naming tied alternatives under the ranking, and a
// scroll range that reaches every visible control.
#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "worksheet/description.h"

namespace quorvel {

class WorksheetGuides {
 public:
  // criterion_count: how many weights the sum adds up, asked afresh each time.
  WorksheetGuides(Form& form, const WorksheetDescription& description,
                  std::function<int()> criterion_count);
  ~WorksheetGuides();
  WorksheetGuides(const WorksheetGuides&) = delete;
  WorksheetGuides& operator=(const WorksheetGuides&) = delete;

  // Puts the guides in step with what the screen shows. previous_results:
  // the results on screen are those of an earlier Calculate.
  void Refresh(bool previous_results);

  Label* WeightSumLabel() const { return weight_sum_; }
  Button* Normalise() const { return normalise_; }  // nullptr without a user-weights grid
  Label* PreviousResultsNote() const { return previous_note_; }
  Label* TieLine() const { return tie_line_; }

  // The tie line's text for the results just shown; empty without ties.
  void SetTies(const std::string& text);

  // Results of an earlier Calculate are on screen: a result grid still
  // holds a value (a failed Calculate may have emptied the one it started
  // to fill).
  bool ResultsOnScreen() const;

  // The guides an undo step keeps; the others follow from the grids.
  std::vector<Control*> Controls() const { return {previous_note_, tie_line_}; }

 private:
  void UpdateWeightSum();
  void PlaceWeightSum();
  void PlaceTieLine();
  void PlacePreviousNote(bool previous_results);
  void CoverVisibleControls();

  Form& form_;
  const WorksheetDescription& d_;
  std::function<int()> criterion_count_;
  Label* weight_sum_ = nullptr;
  Button* normalise_ = nullptr;
  Label* previous_note_ = nullptr;
  Label* tie_line_ = nullptr;
  // Wraps the tie line again when the window is resized.
  QPointer<QObject> resize_watcher_;
};

}  // namespace quorvel
