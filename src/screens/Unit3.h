// The Entropy screen: entropy weights of the decision matrix and, on request,
// adjusted weights that combine them with the user's own weights.
#pragma once

#include <memory>
#include <string>

#include "methods/entropy.h"
#include "methods/types.h"
#include "screens/method_form.h"
#include "screens/steps_link.h"
#include "worksheet/matrix_worksheet.h"

namespace quorvel {

class Tentropy : public MethodForm {
 public:
  Tentropy();

  Label* Label1;  // "Number Of Criteria"
  Label* Label2;  // "Number Of Alternatives"
  ComboBox* ComboBox1;
  ComboBox* ComboBox2;
  StringGrid* StringGrid1;  // decision matrix
  StringGrid* StringGrid2;  // entropy weights
  StringGrid* StringGrid3;  // user-defined weights (the Landa matrix)
  StringGrid* StringGrid4;  // adjusted weights
  Label* Label4;            // "using Entropy"
  Label* Label5;            // "method"
  Label* Label6;            // "User Defined"
  Label* Label7;            // "Weights"
  Label* Label8;            // "(Landa Matrix)"
  Label* Label9;            // "Adjusted"
  Label* Label10;           // "Weights"
  CheckBox* CheckBox1;
  Button* Button2;  // "Calculate"
  Button* Button3;  // "Clear"
  Button* Button4;  // "Adjusted Matrix"

  void ComboBox1Change();
  void ComboBox2Change();
  void StringGrid1KeyPress(char32_t& key);
  void StringGrid3KeyPress(char32_t& key);
  void Button2Click();
  void CheckBox1Click();
  void Button4Click();
  void Button3Click();
  void FormMouseWheelDown();
  void FormMouseWheelUp();

  MatrixWorksheet& Worksheet() const { return *worksheet_; }
  // The "Steps" button and window.
  StepsLink& Steps() { return *steps_; }

 private:
  void LayOutWeightGrid(StringGrid* grid, const std::string& prefix, const std::string& suffix);

  std::unique_ptr<MatrixWorksheet> worksheet_;
  std::unique_ptr<StepsLink> steps_;
  // What the last Calculate left: the adjusted weights combine with these.
  DecisionProblem problem_;
  Vector weight_{};
  // "Adjusted Matrix" stopped before its result since the last Calculate:
  // the Steps window then says its steps are from the previous calculation,
  // as it does after a failed Calculate (which the worksheet records).
  bool adjusted_failed_ = false;
};

}  // namespace quorvel
