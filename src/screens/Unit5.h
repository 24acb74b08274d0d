// The TOPSIS screen: ranks the alternatives by their relative closeness to the
// ideal and away from the negative-ideal solution, with entropy or user weights.
#pragma once

#include <memory>

#include "methods/topsis.h"
#include "methods/types.h"
#include "screens/method_form.h"
#include "screens/steps_link.h"
#include "worksheet/matrix_worksheet.h"


namespace quorvel {

class TTOPSIS : public MethodForm {
 public:
  TTOPSIS();

  Label* Label1;  // "Number Of Criteria"
  Label* Label2;  // "Number Of Alternatives"
  ComboBox* ComboBox1;
  ComboBox* ComboBox2;
  RadioButton* RadioButton1;  // entropy weights
  RadioButton* RadioButton2;  // user weights
  // Directions of criteria 1..10, "+" or "-".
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
  StringGrid* StringGrid2;  // weights
  StringGrid* StringGrid3;  // similarity ratios
  Label* Label5;            // "User Defined" / "using Entropy"
  Label* Label6;            // "Weights" / "method"
  Label* Label3;            // "Result"
  Label* Label8;            // "(Similarity Ratio)"
  Label* Label4;            // best-alternative line
  Label* Label9;            // "The ranking of alternative:"
  Label* Label7;            // ranking line
  Button* Button2;          // "Calculate"
  Button* Button3;          // "Clear"

  void ComboBox1Change();
  void ComboBox2Change();
  void RadioButton1Click();
  void RadioButton2Click();
  void StringGrid1KeyPress(char32_t& key);
  void StringGrid2KeyPress(char32_t& key);
  void Button2Click();
  void Button3Click();
  void FormMouseWheelDown();
  void FormMouseWheelUp();

  const MatrixWorksheet& Worksheet() const { return *worksheet_; }
  // The "Steps" button and window.
  StepsLink& Steps() { return *steps_; }

 private:
  void ResetStorage();
  void ShowResults();

  std::unique_ptr<MatrixWorksheet> worksheet_;
  std::unique_ptr<StepsLink> steps_;
  // Follows the window's size so that the backdrop never stretches over the
  // scroll range.

  // What the last Calculate read and computed; every Calculate starts afresh.
  DecisionProblem problem_;
  Vector weight_{};
  SenseVector sense_{};
  TopsisResult result_;
};

}  // namespace quorvel
