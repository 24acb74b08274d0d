// The order in which Tab walks a method screen: down the worksheet as it is
// laid out (counts, weight source, directions, matrix, weights, results),
// then the actions (Calculate, Clear, Back). Each screen's order is stated
// here and nowhere else, so a control added to a screen takes its place in
// one list. Hidden and disabled controls are passed over as Tab goes; the
// focus starts on the criterion count.
#pragma once

#include "screens/Unit3.h"

namespace quorvel {

// SAW, TOPSIS and ELECTRE.
template <typename Screen>
void SetWeightedFocusOrder(Screen& s) {
  s.SetTabOrder({
      s.ComboBox1,
      s.ComboBox2,  // counts
      s.RadioButton1,
      s.RadioButton2,  // weight source
      s.comboC1,
      s.comboC2,
      s.comboC3,
      s.ComboC4,
      s.ComboC5,  // directions
      s.ComboC6,
      s.ComboC7,
      s.ComboC8,
      s.ComboC9,
      s.ComboC10,                       //
      s.StringGrid1,                    // matrix
      s.StringGrid2,                    // weights
      s.Worksheet().NormaliseButton(),  // Normalise
      s.StringGrid3,                    // results
      s.Button2,                        // Calculate
      s.Steps().button(),               // Steps
      s.Button3,                        // Clear
      s.Button1,                        // Back
  });
  s.SetActiveControl(s.ComboBox1);
}

inline void SetEntropyFocusOrder(Tentropy& s) {
  s.SetTabOrder({
      s.ComboBox1, s.ComboBox2,         // counts
      s.StringGrid1,                    // matrix
      s.StringGrid2,                    // entropy weights
      s.CheckBox1,                      // adjusted weights wanted
      s.StringGrid3,                    // user-defined weights
      s.Worksheet().NormaliseButton(),  // Normalise
      s.StringGrid4,                    // adjusted weights
      s.Button2,                        // Calculate
      s.Button4,                        // Adjusted Matrix
      s.Steps().button(),               // Steps
      s.Button3,                        // Clear
      s.Button1,                        // Back
  });
  s.SetActiveControl(s.ComboBox1);
}

}  // namespace quorvel
