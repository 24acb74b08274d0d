// What the SAW, TOPSIS and ELECTRE screens have in common around their
// worksheet: the same controls under the same names, routed to handlers of
// the same names. Each screen keeps its own members and handlers.
#pragma once

#include "screens/screen_look.h"
#include "worksheet/description.h"

namespace quorvel {

// Where one screen puts its weight-source controls; everything else about
// them is the same on the three screens.
struct WeightSourcePlaces {
  int radio_left;             // RadioButton1 / RadioButton2, Tops 80 and 104
  int direction_left;         // comboC1; the others follow every 41 pixels
  int weights_left;           // StringGrid2, Top 249
  int upper_left, upper_top;  // Label5
  int lower_left, lower_top;  // Label6
};

// The two source choices (entropy selected), the ten direction selectors, the
// weights grid and its two labels, all as a new screen shows them.
template <typename Screen>
void CreateWeightSourceControls(Screen& s, const WeightSourcePlaces& at) {
  s.RadioButton1 = SourceButton(&s, "RadioButton1", "Use Entropy method to calculate weights",
                                at.radio_left, 80);
  s.RadioButton2 = SourceButton(&s, "RadioButton2", "Enter weights by user", at.radio_left, 104);
  s.RadioButton1->SetChecked(true);
  ComboBox** selectors[] = {&s.comboC1, &s.comboC2, &s.comboC3, &s.ComboC4, &s.ComboC5,
                            &s.ComboC6, &s.ComboC7, &s.ComboC8, &s.ComboC9, &s.ComboC10};
  const char* names[] = {"comboC1", "comboC2", "comboC3", "ComboC4", "ComboC5",
                         "ComboC6", "ComboC7", "ComboC8", "ComboC9", "ComboC10"};
  for (int j = 1; j <= kMaxCriteria; ++j) {
    *selectors[j - 1] = DirectionSelector(&s, names[j - 1], j, at.direction_left);
  }
  s.StringGrid2 = WeightGrid(&s, "StringGrid2", at.weights_left, 249, true);
  s.StringGrid2->SetEnabled(false);
  s.StringGrid2->SetAccessibleName("Weights");
  s.StringGrid2->SetToolTip(
      "Weights of the criteria: typed by you (each 0 or more, their sum rounded to two decimals "
      "must be 1) or computed by the entropy method");
  s.Label5 = ResultLabel(&s, "Label5", "User Defined", at.upper_left, at.upper_top);
  // The label reads "using Entropy" after an entropy calculation, the wider
  // of its two captions; neither may run into the weights grid.
  s.Label5->NarrowFontToFit("using Entropy", at.weights_left - at.upper_left - 4);
  s.Label6 = ResultLabel(&s, "Label6", "Weights", at.lower_left, at.lower_top);
}

// Names the screen's count selectors, grids, Calculate, weight source and
// direction selectors in its worksheet description, and the message the
// three screens give when no entropy weight can be formed.
template <typename Screen>
void DescribeWeightedWorksheet(Screen& s, WorksheetDescription& d) {
  d.zero_entropy_total = {"Error 2", "Devision By Zero While Calculating Weights"};
  d.criteria = s.ComboBox1;
  d.alternatives = s.ComboBox2;
  d.matrix = s.StringGrid1;
  d.calculate = s.Button2;
  d.source.entropy_source = s.RadioButton1;
  d.source.user_source = s.RadioButton2;
  d.source.weights = s.StringGrid2;
  d.user_weights = s.StringGrid2;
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
  s.SetCalculateButton(s.Button2);
  s.SetClearButton(s.Button3);
  s.Button3->OnClick = [&s] { s.Button3Click(); };
  s.OnMouseWheelDown = [&s] { s.FormMouseWheelDown(); };
  s.OnMouseWheelUp = [&s] { s.FormMouseWheelUp(); };
}

}  // namespace quorvel
