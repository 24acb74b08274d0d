// How one method screen differs from the others, as data the shared worksheet
// code reads: which controls count as results, which texts its messages use,
// which grids hold weights.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "methods/method.h"
#include "methods/types.h"
#include "platform/toolkit/toolkit.h"

namespace quorvel {

struct Message {
  std::string caption;
  std::string text;
};

// The controls of the weight source (SAW, TOPSIS, ELECTRE); absent on the
// Entropy screen.
struct WeightSourceControls {
  RadioButton* entropy_source = nullptr;  // RadioButton1
  RadioButton* user_source = nullptr;     // RadioButton2
  StringGrid* weights = nullptr;          // StringGrid2
  Label* upper_label = nullptr;           // Label5
  Label* lower_label = nullptr;           // Label6
  // Direction selectors of criteria 1..10 ([0] unused): comboC1 .. ComboC10.
  std::array<ComboBox*, kMaxCriteria + 1> directions{};
};

struct WorksheetDescription {
  // The count selectors, the matrix grid and Calculate.
  ComboBox* criteria = nullptr;      // ComboBox1
  ComboBox* alternatives = nullptr;  // ComboBox2
  StringGrid* matrix = nullptr;      // StringGrid1
  Button* calculate = nullptr;       // Button2

  // Result controls hidden by each action.
  std::vector<Control*> hidden_by_criterion_change;
  std::vector<Control*> hidden_by_alternative_change;
  std::vector<Control*> hidden_by_source_change;
  std::vector<Control*> hidden_by_clear;
  // Hidden at the very end of an alternative change (the method's result grid).
  Control* hidden_after_alternative_change = nullptr;
  // The ranking line (SAW, TOPSIS): the line naming tied alternatives sits
  // under it and is shown only while it is.
  Label* ranking_line = nullptr;

  // Grids whose data row is emptied in all ten columns by either count change
  // (the Entropy screen's user-defined and adjusted weights).
  std::vector<StringGrid*> emptied_by_count_change;
  // Grids whose data row is emptied in all ten columns by Clear.
  std::vector<StringGrid*> emptied_by_clear;
  // Unchecked and disabled by count changes and Clear (the Entropy screen's
  // adjusted-weights box and button).
  CheckBox* unchecked_by_reset = nullptr;
  Button* disabled_by_reset = nullptr;

  bool alternative_change_resets_scroll = false;
  bool entropy_source_resets_scroll = false;

  // Absent (all null) on a screen without a weight source.
  WeightSourceControls source;
  // The grid in which the user types weights of their own (the weights grid,
  // or the Entropy screen's user-defined weights): the live sum and the
  // "Normalise" button sit under it, and it takes block pastes like the matrix.
  StringGrid* user_weights = nullptr;

  Message minus_in_matrix{"Error 5", "Input must be positive"};
  Message minus_in_weights;
  Message empty_weight;        // "Error 3"
  Message zero_entropy_total;  // "Error 2"

  // The screen's method, which a problem saved from it names.
  Method method = Method::Entropy;
};

// Every control the description names, each once: what an undo step keeps.
// It takes the description apart member by member, so a member added to
// either struct above does not compile until it is named there too.
std::vector<Control*> ControlsOf(const WorksheetDescription& description);

// Messages every method screen shares.
inline const Message kEmptyCell{"Error 1", "Please fill in all of cells"};
inline const Message kWeightSum{"Error 4", "The sum of User Defined Weights is not equal to 1"};

}  // namespace quorvel
