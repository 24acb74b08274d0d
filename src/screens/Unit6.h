// The ELECTRE screen: which alternatives outrank which, as the aggregate
// dominance matrix and a list of outranking pairs.
#pragma once

#include <array>
#include <memory>

#include "methods/electre.h"
#include "methods/types.h"
#include "screens/method_form.h"
#include "screens/steps_link.h"
#include "worksheet/matrix_worksheet.h"

namespace quorvel {

class TELECTRE : public MethodForm {
 public:
  TELECTRE();

  Label* Label1;  // "Number Of Criteria"
  Label* Label2;  // "Number Of Alternatives"
  ComboBox* ComboBox1;
  ComboBox* ComboBox2;
  RadioButton* RadioButton1;  // entropy weights
  RadioButton* RadioButton2;  // the user's weights
  // Directions of criteria 1..10: "+" benefit, "-" cost.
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
  StringGrid* StringGrid3;  // aggregate dominance matrix
  Label* Label5;            // "User Defined" / "using Entropy"
  Label* Label6;            // "Weights" / "method"
  Label* Label3;            // "Result"
  Label* Label8;            // "Aggregate"
  Label* Label10;           // "Dominance"
  Label* Label11;           // "Matrix"
  Label* Label9;            // "The ranking of alternative:"
  // The ranking lines, first to last: Label7, then Label12 .. Label20.
  Label* Label7;
  Label* Label12;
  Label* Label13;
  Label* Label14;
  Label* Label15;
  Label* Label16;
  Label* Label17;
  Label* Label18;
  Label* Label19;
  Label* Label20;
  Button* Button2;  // "Calculate"
  Button* Button3;  // "Clear"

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

  // Six pairs fit on a line; ten lines show the first sixty pairs.
  static constexpr int kPairsPerLine = 6;
  static constexpr int kRankingLines = 10;

 private:
  void ShowDominance(int m);
  void ShowCaptions(int m);
  void ShowRanking(int m);

  std::unique_ptr<MatrixWorksheet> worksheet_;
  std::unique_ptr<StepsLink> steps_;
  std::array<Label*, kRankingLines> ranking_lines_{};
  // What the last Calculate worked with; emptied at the start of every
  // Calculate and by Clear, so nothing carries over into the next one.
  DecisionProblem problem_;
  Vector weight_{};
  ElectreResult result_;
};

}  // namespace quorvel
