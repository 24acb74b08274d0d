/*
 * Flattens a worksheet description into one list of its controls, without nulls or repeats.
 * ControlsOf passes each control pointer through Add, directly or by way of AddAll, and Add
 * searches what has been gathered so far. The first mention of a control therefore fixes its place
 * in the result.
 */
#include "worksheet/description.h"

#include <algorithm>

namespace quorvel {
namespace {

// Null stands for a control the screen lacks. Repeats are expected, since one grid can be both
// source.weights and user_weights.
void Add(std::vector<Control*>& controls, Control* control) {
  if (control != nullptr &&
      std::find(controls.begin(), controls.end(), control) == controls.end()) {
    controls.push_back(control);
  }
}

template <typename List>
void AddAll(std::vector<Control*>& controls, const List& list) {
  for (Control* control : list) Add(controls, control);
}

}  // namespace

std::vector<Control*> ControlsOf(const WorksheetDescription& description) {
  // These names bind by position, so they have to follow the order in which the struct declares
  // its members; two of the same type in the wrong order would still compile.
  const auto& [criteria, alternatives, matrix, calculate, hidden_by_criterion_change,
               hidden_by_alternative_change, hidden_by_source_change, hidden_by_clear,
               hidden_after_alternative_change, ranking_line, emptied_by_count_change,
               emptied_by_clear, unchecked_by_reset, disabled_by_reset,
               alternative_change_resets_scroll, entropy_source_resets_scroll, source, user_weights,
               minus_in_matrix, minus_in_weights, empty_weight, zero_entropy_total, method] =
      description;
  // Not controls.
  (void)alternative_change_resets_scroll;
  (void)entropy_source_resets_scroll;
  (void)minus_in_matrix;
  (void)minus_in_weights;
  (void)empty_weight;
  (void)zero_entropy_total;
  (void)method;
  const auto& [entropy_source, user_source, weights, upper_label, lower_label, directions] = source;

  std::vector<Control*> controls;
  for (Control* control : std::initializer_list<Control*>{
           criteria, alternatives, matrix, calculate, unchecked_by_reset, disabled_by_reset,
           hidden_after_alternative_change, ranking_line, user_weights, weights, upper_label,
           lower_label}) {
    Add(controls, control);
  }
  AddAll(controls, hidden_by_criterion_change);
  AddAll(controls, hidden_by_alternative_change);
  AddAll(controls, hidden_by_source_change);
  AddAll(controls, hidden_by_clear);
  AddAll(controls, emptied_by_count_change);
  AddAll(controls, emptied_by_clear);
  // Element 0 is unused and null, so Add passes over it.
  AddAll(controls, directions);
  Add(controls, entropy_source);
  Add(controls, user_source);
  return controls;
}

}  // namespace quorvel
