/*
 * Scores and ranks alternatives from a decision matrix, a sense per criterion and a set of
 * weights. The constructor builds the controls, completes the description shared by weighted
 * screens and gives it to worksheet_, to which most handlers simply forward. Button2Click runs the
 * checks, resolves the weights, evaluates, and leaves the outcome in result_, from which
 * ShowResults fills and places the result controls. Success is reported to steps_ and the
 * worksheet after that.
 */
#include "screens/Unit4.h"

#include <algorithm>
#include <string>

#include "methods/ties.h"
#include "platform/numbers/format.h"
#include "screens/focus_order.h"
#include "screens/screen_files.h"
#include "screens/screen_look.h"
#include "screens/weighted_screen.h"
#include "worksheet/key_filter.h"
#include "worksheet/results_copy.h"

namespace quorvel {
namespace {

const Message kMinusInWeights{"Error 5", "Input Weights must be positive"};
const Message kEmptyWeight{"Error 3", "Please fill in all of Specific Weights"};
// What the result lines hold before their first result.
constexpr const char* kTenBlanks = "          ";

}  // namespace

TSAW::TSAW() : MethodForm("SAW", "SAW", 540, 454, "saw") {
  CountLabels(this, Label1, Label2, 216);
  ComboBox1 = CountSelector(this, "ComboBox1", 216, 24, 1, kMaxCriteria, Label1);
  ComboBox2 = CountSelector(this, "ComboBox2", 216, 48, 2, kMaxAlternatives, Label2);

  Button3 = PlainButton(this, "Button3", "Clear", 394, 16, 50);
  // Calculate spans the width of Clear and Back together.
  Button2 = PlainButton(this, "Button2", "Calculate", 394, 48, 110);
  Button2->SetEnabled(false);
  // This screen has a single calculation, so the worksheet's record of a failed Calculate is
  // enough. The callback reads worksheet_, which is created later in this constructor.
  steps_ = std::make_unique<StepsLink>(*this, Method::Saw, 394, 80, 110,
                                       [this] { return worksheet_->LastCalculateFailed(); });

  // Must precede the description below, which names StringGrid2, Label5 and Label6; the
  // constructor does not assign these itself.
  CreateWeightSourceControls(*this, {40, 98, 100, 4, 262, 20, 282});

  StringGrid1 = MatrixGrid(this, "StringGrid1", 56, 160);

  StringGrid3 = WeightGrid(this, "StringGrid3", 100, 313, false);
  StringGrid3->SetAccessibleName("Result");
  Label3 = ResultLabel(this, "Label3", "Result", 40, 345);
  Label4 = LineLabel(this, "Label4", kTenBlanks, 96, 390, Qt::blue);
  Label8 = LineLabel(this, "Label8", "The ranking of alternative:", 96, 420, kPurple);
  Label7 = LineLabel(this, "Label7", kTenBlanks, 116, 440, kPurple);

  WorksheetDescription d;
  // Comes first so that the lists and messages assigned below have the last word wherever both set
  // the same field.
  DescribeWeightedWorksheet(*this, d);
  d.hidden_by_criterion_change = {StringGrid3, Label3, Label4, Label7, Label8};
  d.hidden_by_alternative_change = {Label3, Label4, Label5, Label6, Label7, Label8};
  // The result grid is left out of the list above and named in this separate field instead.
  d.hidden_after_alternative_change = StringGrid3;
  d.hidden_by_source_change = {Label3, Label4, Label7, Label8, StringGrid3};
  d.hidden_by_clear = {StringGrid3, Label3, Label4, Label7, Label8};
  d.emptied_by_clear = {StringGrid2, StringGrid3};
  d.ranking_line = Label7;
  d.alternative_change_resets_scroll = true;
  d.entropy_source_resets_scroll = true;
  d.minus_in_weights = kMinusInWeights;
  d.empty_weight = kEmptyWeight;
  d.method = Method::Saw;
  worksheet_ = std::make_unique<MatrixWorksheet>(*this, std::move(d));

  // Wiring, copying and file support follow the creation of worksheet_, since they work on it; the
  // copied lines even include its own tie line.
  WireWeightedScreen(*this);
  InstallCopyResults(*this, *worksheet_,
                     {{{"Result", StringGrid3}}, {Label4, Label8, Label7, worksheet_->TieLine()}});
  InstallScreenFiles(*this, *worksheet_, *steps_, Method::Saw);
  SetWeightedFocusOrder(*this);
}

void TSAW::ComboBox1Change() {
  worksheet_->CriterionCountChosen();
}
void TSAW::ComboBox2Change() {
  worksheet_->AlternativeCountChosen();
}

void TSAW::StringGrid1KeyPress(char32_t& key) {
  FilterKey(key, worksheet_->Description().minus_in_matrix, StringGrid1);
}
void TSAW::StringGrid2KeyPress(char32_t& key) {
  FilterKey(key, worksheet_->Description().minus_in_weights, StringGrid2);
}

void TSAW::RadioButton1Click() {
  worksheet_->EntropySourceSelected();
}
void TSAW::RadioButton2Click() {
  worksheet_->UserSourceSelected();
}

void TSAW::Button2Click() {
  StepsLink::Attempt attempt = steps_->Begin();
  auto calculation = worksheet_->StartCalculate();
  // These are emptied even though older results may stay on screen, so after a failed check the
  // members and the display can differ.
  problem_ = DecisionProblem{};
  weight_ = Vector{};
  result_ = SawResult{};
  // A failed check or a fault ends the action here and leaves the previous
  // results on screen.
  if (worksheet_->ReportEmptyMatrixCell()) return;
  problem_ = worksheet_->ReadMatrix();
  const MatrixWorksheet::Weights weights = worksheet_->ResolveWeights(problem_);
  // At this point problem_ is already filled, while weight_ and result_ are still empty.
  if (weights.error) return;
  weight_ = weights.weight;
  const SenseVector senses = worksheet_->ReadSenses();
  result_ = EvaluateSaw(problem_, senses, weight_);
  // ShowResults reads the scores and ranking from result_, so that member must be assigned first.
  ShowResults(problem_.m);
  attempt.Succeeded(SawCalculation{
      {problem_, senses, weight_, SourceOf(*worksheet_), NamesOf(*worksheet_)}, result_});
  calculation.ResultsRenewed();
}

void TSAW::ShowResults(int m) {
  StringGrid3->SetColCount(m);
  StringGrid3->SetWidth(m * 42 + 1);
  // Scores count from 1 and grid columns from 0, so alternative 1 goes to column 0 under "   A 1".
  for (int i = 1; i <= m; ++i) {
    StringGrid3->SetCell(i - 1, 1, FloatToStr(result_.score[i]));
    StringGrid3->SetCell(i - 1, 0, "   A " + IntToStr(i));
  }
  // Each alternative adds a matrix row of 27 pixels. With 4 alternatives the grid is at 367, the
  // best alternative at 444 and the ranking at 494.
  StringGrid3->SetTop(m * 27 + 259);
  StringGrid3->Show();
  Label3->SetTop(m * 27 + 291);
  Label3->Show();

  Label4->SetCaption("Best Alternative Is A" + IntToStr(result_.best));
  Label4->SetTop(m * 27 + 336);
  Label4->Show();

  // ranking[k] is the number of the alternative in place k: 2, 3, 1 becomes "A2 > A3 > A1", with
  // no separator after the last.
  std::string ranking;
  for (int k = 1; k <= m; ++k) {
    ranking += "A" + IntToStr(result_.ranking[k]);
    if (k < m) ranking += " > ";
  }
  Label7->SetCaption(ranking);
  Label7->SetTop(m * 27 + 386);
  Label8->SetTop(m * 27 + 366);
  Label7->Show();
  Label8->Show();

  // The view ends at the foot of the results.
  VertScrollBar().SetRange(Label7->Top() + 50);
  VertScrollBar().SetPosition(Label7->Top());
  // Taken from the range just set, so the image reaches the foot of the scrollable area: 494 + 50
  // = 544 with 4 alternatives.
  Image2->SetHeight(VertScrollBar().Range());
  // The ranking line puts " > " between equal scores as well, so ties are reported in a line of
  // their own.
  worksheet_->ShowTies(TieLine(FindTies(result_.score, result_.ranking, m)));
}

void TSAW::Button3Click() {
  // Copies of the three members are captured before the resets below, so the callback can put back
  // what they held before Clear.
  worksheet_->Clear([this, problem = problem_, weight = weight_, result = result_] {
    problem_ = problem;
    weight_ = weight;
    result_ = result;
  });
  problem_ = DecisionProblem{};
  weight_ = Vector{};
  result_ = SawResult{};
}

void TSAW::FormMouseWheelDown() {
  worksheet_->WheelDown();
}
void TSAW::FormMouseWheelUp() {
  worksheet_->WheelUp();
}

}  // namespace quorvel
