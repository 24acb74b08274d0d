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
      // The counts.
      s.ComboBox1,
      s.ComboBox2,
      // The weight source.
      s.RadioButton1,
      s.RadioButton2,
      // The directions.
      s.comboC1,
      s.comboC2,
      s.comboC3,
      s.ComboC4,
      s.ComboC5,
      s.ComboC6,
      s.ComboC7,
      s.ComboC8,
      s.ComboC9,
      s.ComboC10,
      // The matrix, the weights with Normalise, the results.
      s.StringGrid1,
      s.StringGrid2,
      s.Worksheet().NormaliseButton(),
      s.StringGrid3,
      // The actions: Calculate, Steps, Clear, Back.
      s.Button2,
      s.Steps().button(),
      s.Button3,
      s.Button1,
  });
  s.SetActiveControl(s.ComboBox1);
}

inline void SetEntropyFocusOrder(Tentropy& s) {
  s.SetTabOrder({
      // The counts.
      s.ComboBox1,
      s.ComboBox2,
      // The matrix, the entropy weights, the wish for adjusted weights, the
      // user-defined weights with Normalise, the adjusted weights.
      s.StringGrid1,
      s.StringGrid2,
      s.CheckBox1,
      s.StringGrid3,
      s.Worksheet().NormaliseButton(),
      s.StringGrid4,
      // The actions: Calculate, Adjusted Matrix, Steps, Clear, Back.
      s.Button2,
      s.Button4,
      s.Steps().button(),
      s.Button3,
      s.Button1,
  });
  s.SetActiveControl(s.ComboBox1);
}

}  // namespace quorvel
