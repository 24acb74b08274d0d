// The SAW screen: every criterion column is scaled against its best value,
// the scaled values are summed with the weights, and the alternatives are
// ranked by that score.
#pragma once

#include <memory>

#include "methods/saw.h"
#include "methods/types.h"
#include "screens/method_form.h"
#include "screens/steps_link.h"
#include "worksheet/matrix_worksheet.h"

namespace quorvel {

class TSAW : public MethodForm {
 public:
  TSAW();

  Label* Label1;  // "Number Of Criteria"
  Label* Label2;  // "Number Of Alternatives"
  ComboBox* ComboBox1;
  ComboBox* ComboBox2;
  RadioButton* RadioButton1;  // entropy weights
  RadioButton* RadioButton2;  // the user's weights
  // Direction of each criterion, "+" or "-".
  ComboBox* comboC1;
  ComboBox* comboC2;
  ComboBox* comboC3;
  ComboBox* ComboC4;
  ComboBox* ComboC5;
  ComboBox* ComboC6;
  ComboBox* ComboC7;
  ComboBox* ComboC8;
  ComboBox* ComboC9;
  ComboBox* ComboC10;
  StringGrid* StringGrid1;  // decision matrix
  StringGrid* StringGrid2;  // weights: typed by the user or computed by entropy
  StringGrid* StringGrid3;  // scores
  Label* Label5;            // "User Defined" / "using Entropy"
  Label* Label6;            // "Weights" / "method"
  Label* Label3;            // "Result"
  Label* Label4;            // best-alternative line
  Label* Label8;            // "The ranking of alternative:"
  Label* Label7;            // ranking line
  Button* Button2;          // "Calculate"
  Button* Button3;          // "Clear"

  void ComboBox1Change();
  void ComboBox2Change();
  void StringGrid1KeyPress(char32_t& key);
  void StringGrid2KeyPress(char32_t& key);
  void RadioButton1Click();
  void RadioButton2Click();
  void Button2Click();
  void Button3Click();
  void FormMouseWheelDown();
  void FormMouseWheelUp();

  const MatrixWorksheet& Worksheet() const { return *worksheet_; }
  // The "Steps" button and window.
  StepsLink& Steps() { return *steps_; }

 private:
  void ShowResults(int m);

  std::unique_ptr<MatrixWorksheet> worksheet_;
  std::unique_ptr<StepsLink> steps_;
  // The last calculation's inputs and outcome; each Calculate starts them
  // from zero so that nothing of one run leaks into the next.
  DecisionProblem problem_;
  Vector weight_{};
  SawResult result_;
};

}  // namespace quorvel
