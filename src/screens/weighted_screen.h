// What the SAW, TOPSIS and ELECTRE screens have in common around their
// worksheet: the same controls under the same names, routed to handlers of
// the same names. Each screen keeps its own members and handlers.
#pragma once

#include "worksheet/description.h"

namespace quorvel {

// Names the screen's count selectors, grids, Calculate, weight source and
// direction selectors in its worksheet description.
template <typename Screen>
void DescribeWeightedWorksheet(Screen& s, WorksheetDescription& d) {
  d.criteria = s.ComboBox1;
  d.alternatives = s.ComboBox2;
  d.matrix = s.StringGrid1;
  d.calculate = s.Button2;
  d.source.entropy_source = s.RadioButton1;
  d.source.user_source = s.RadioButton2;
  d.source.weights = s.StringGrid2;
  d.source.upper_label = s.Label5;
  d.source.lower_label = s.Label6;
  d.source.directions = {nullptr,   s.comboC1, s.comboC2, s.comboC3, s.ComboC4, s.ComboC5,
                         s.ComboC6, s.ComboC7, s.ComboC8, s.ComboC9, s.ComboC10};
}

// Routes each control's event to the screen's handler of the same name.
template <typename Screen>
void WireWeightedScreen(Screen& s) {
  s.ComboBox1->OnChange = [&s] { s.ComboBox1Change(); };
  s.ComboBox2->OnChange = [&s] { s.ComboBox2Change(); };
  s.StringGrid1->OnKeyPress = [&s](char32_t& key) { s.StringGrid1KeyPress(key); };
  s.StringGrid2->OnKeyPress = [&s](char32_t& key) { s.StringGrid2KeyPress(key); };
  s.RadioButton1->OnClick = [&s] { s.RadioButton1Click(); };
  s.RadioButton2->OnClick = [&s] { s.RadioButton2Click(); };
  s.Button2->OnClick = [&s] { s.Button2Click(); };
  s.Button3->OnClick = [&s] { s.Button3Click(); };
  s.OnMouseWheelDown = [&s] { s.FormMouseWheelDown(); };
  s.OnMouseWheelUp = [&s] { s.FormMouseWheelUp(); };
}

}  // namespace quorvel
