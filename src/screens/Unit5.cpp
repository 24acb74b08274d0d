/*
 * Builds the TOPSIS screen and runs its calculation. The constructor creates the controls,
 * describes them to a worksheet object and wires them up; the count, weight-source and wheel
 * handlers only forward to that worksheet. Calculate reads the matrix, weights and directions in
 * turn, evaluates them and lays out the results at positions that depend on the number of
 * alternatives. The inputs and outcome stay in members, which Calculate empties before reading and
 * Clear empties after copying them for restoration.
 */
#include "screens/Unit5.h"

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

const Message kEmptyWeight{"Error 3", "Please fill in all of weights"};
const Message kMinusInWeights{"Error 6", "Input Weights must be positive"};

// Result controls sit below the worksheet and move with the alternative count.
constexpr int ResultGridTop(int m) {
  // Each further alternative moves the whole block down 27 pixels: four put the grid at 4 * 27 +
  // 259 = 367. The helpers below share that slope, so the gaps stay fixed, with the ranking line
  // always 127 under the grid's top.
  return m * 27 + 259;
}
constexpr int ResultLabelTop(int m) {
  return m * 27 + 271;
}
constexpr int RatioLabelTop(int m) {
  return m * 27 + 296;
}
constexpr int BestLineTop(int m) {
  return m * 27 + 336;
}
constexpr int RankingHeadingTop(int m) {
  return m * 27 + 366;
}
constexpr int RankingLineTop(int m) {
  return m * 27 + 386;
}

}  // namespace

TTOPSIS::TTOPSIS() : MethodForm("TOPSIS", "TOPSIS", 540, 454, "topsis") {
  CountLabels(this, Label1, Label2, 216);
  ComboBox1 = CountSelector(this, "ComboBox1", 216, 24, 1, kMaxCriteria, Label1);
  ComboBox2 = CountSelector(this, "ComboBox2", 216, 48, 2, kMaxAlternatives, Label2);

  CreateWeightSourceControls(*this, {40, 98, 100, 4, 254, 20, 272});

  StringGrid1 = MatrixGrid(this, "StringGrid1", 56, 160);

  StringGrid3 = WeightGrid(this, "StringGrid3", 100, 313, false);
  StringGrid3->SetAccessibleName("Similarity Ratio");
  Label3 = ResultLabel(this, "Label3", "Result", 24, 322);
  Label8 = ResultLabel(this, "Label8", "(Similarity Ratio)", 12, 346);
  Label8->SetFontBold(false);
  Label8->SetFontPixelSize(12);
  // Bold and size are set first because they affect the text's width. With the grid at 100 and the
  // label at 12, the caption gets 86 pixels.
  Label8->NarrowFontToFit("(Similarity Ratio)", StringGrid3->Left() - Label8->Left() - 2);
  Label4 = LineLabel(this, "Label4", std::string(17, ' ').c_str(), 96, 394, Qt::blue);
  Label9 = LineLabel(this, "Label9", "The ranking of alternative:", 96, 418, kPurple);
  Label7 = LineLabel(this, "Label7", std::string(10, ' ').c_str(), 120, 441, kPurple);

  Button3 = PlainButton(this, "Button3", "Clear", 392, 16, 50);
  Button2 = PlainButton(this, "Button2", "Calculate", 392, 48, 112);
  Button2->SetEnabled(false);
  // worksheet_ is still null here; the callback looks it up only when it runs, so it must not run
  // before the worksheet is created below.
  steps_ = std::make_unique<StepsLink>(*this, Method::Topsis, 392, 80, 112,
                                       [this] { return worksheet_->LastCalculateFailed(); });

  WorksheetDescription d;
  DescribeWeightedWorksheet(*this, d);
  d.hidden_by_criterion_change = {StringGrid3, Label3, Label4, Label7, Label8, Label9};
  // Unlike a criterion change, this also hides the weight-source captions Label5 and Label6. The
  // ratio grid is named separately in the next field.
  d.hidden_by_alternative_change = {Label3, Label4, Label5, Label6, Label7, Label8, Label9};
  d.hidden_after_alternative_change = StringGrid3;
  d.hidden_by_source_change = {Label3, Label4, Label7, Label8, Label9, StringGrid3};
  // A copy, so the criterion list must already be filled in.
  d.hidden_by_clear = d.hidden_by_criterion_change;
  d.emptied_by_clear = {StringGrid2, StringGrid3};
  d.ranking_line = Label7;
  d.alternative_change_resets_scroll = true;
  d.entropy_source_resets_scroll = false;
  d.minus_in_weights = kMinusInWeights;
  d.empty_weight = kEmptyWeight;
  d.method = Method::Topsis;
  worksheet_ = std::make_unique<MatrixWorksheet>(*this, std::move(d));

  WireWeightedScreen(*this);
  // Needs the finished worksheet, which supplies the tie line copied after the ranking.
  InstallCopyResults(
      *this, *worksheet_,
      {{{"Similarity Ratio", StringGrid3}}, {Label4, Label9, Label7, worksheet_->TieLine()}});
  InstallScreenFiles(*this, *worksheet_, *steps_, Method::Topsis);
  SetWeightedFocusOrder(*this);
}

void TTOPSIS::ComboBox1Change() {
  worksheet_->CriterionCountChosen();
}
void TTOPSIS::ComboBox2Change() {
  worksheet_->AlternativeCountChosen();
}
void TTOPSIS::RadioButton1Click() {
  worksheet_->EntropySourceSelected();
}
void TTOPSIS::RadioButton2Click() {
  worksheet_->UserSourceSelected();
}

void TTOPSIS::StringGrid1KeyPress(char32_t& key) {
  FilterKey(key, worksheet_->Description().minus_in_matrix, StringGrid1);
}
void TTOPSIS::StringGrid2KeyPress(char32_t& key) {
  FilterKey(key, worksheet_->Description().minus_in_weights, StringGrid2);
}

void TTOPSIS::ResetStorage() {
  problem_ = DecisionProblem{};
  weight_ = Vector{};
  sense_.fill(Sense::Benefit);
  result_ = TopsisResult{};
}

// The early returns skip both Succeeded and ResultsRenewed, so only a completed evaluation reports
// success. Storage is emptied before the first check, so a failed run leaves no earlier result in
// the members.
void TTOPSIS::Button2Click() {
  StepsLink::Attempt attempt = steps_->Begin();
  auto calculation = worksheet_->StartCalculate();
  ResetStorage();
  if (worksheet_->ReportEmptyMatrixCell()) return;
  problem_ = worksheet_->ReadMatrix();
  const MatrixWorksheet::Weights weights = worksheet_->ResolveWeights(problem_);
  weight_ = weights.weight;
  if (weights.error) return;
  sense_ = worksheet_->ReadSenses();
  result_ = EvaluateTopsis(problem_, sense_, weight_);
  ShowResults();
  attempt.Succeeded(TopsisCalculation{
      {problem_, sense_, weight_, SourceOf(*worksheet_), NamesOf(*worksheet_)}, result_});
  calculation.ResultsRenewed();
}

// Every path that reaches here has just scrolled to the top, so the Tops are
// content coordinates as they stand.
void TTOPSIS::ShowResults() {
  const int m = problem_.m;

  // Alternatives count from 1 and grid columns from 0, so A1's ratio goes in column 0; row 0 takes
  // the headings.
  for (int i = 1; i <= m; ++i) StringGrid3->SetCell(i - 1, 1, FloatToStr(result_.ratio[i]));
  StringGrid3->SetColCount(m);
  StringGrid3->SetWidth(42 * m + 1);
  for (int i = 1; i <= m; ++i) StringGrid3->SetCell(i - 1, 0, "   A " + IntToStr(i));
  StringGrid3->SetTop(ResultGridTop(m));
  StringGrid3->Show();

  Label3->SetTop(ResultLabelTop(m));
  Label3->Show();
  Label8->SetTop(RatioLabelTop(m));
  Label8->Show();

  Label4->SetCaption("Best Alternative Is A" + IntToStr(result_.best));
  Label4->SetTop(BestLineTop(m));
  Label4->Show();

  std::string ranking;
  // ranking[r] is the alternative in place r: 2, 3, 1 gives "A2 > A3 > A1", with no separator
  // after the last.
  for (int r = 1; r <= m; ++r) {
    ranking += "A" + IntToStr(result_.ranking[r]);
    if (r < m) ranking += " > ";
  }
  Label7->SetCaption(ranking);
  Label7->SetTop(RankingLineTop(m));
  Label9->SetTop(RankingHeadingTop(m));
  Label7->Show();
  Label9->Show();

  // Scrolling waits until the Tops are set. With four alternatives the ranking line is at 494, so
  // the range becomes 544 and the position 494.
  VertScrollBar().SetRange(Label7->Top() + 50);
  VertScrollBar().SetPosition(Label7->Top());
  worksheet_->ShowTies(TieLine(FindTies(result_.ratio, result_.ranking, m)));
}

void TTOPSIS::Button3Click() {
  // The captures copy all four members before ResetStorage empties them; running the callback puts
  // that calculation back.
  worksheet_->Clear([this, problem = problem_, weight = weight_, sense = sense_, result = result_] {
    problem_ = problem;
    weight_ = weight;
    sense_ = sense;
    result_ = result;
  });
  ResetStorage();
}

void TTOPSIS::FormMouseWheelDown() {
  worksheet_->WheelDown();
}
void TTOPSIS::FormMouseWheelUp() {
  worksheet_->WheelUp();
}

}  // namespace quorvel
