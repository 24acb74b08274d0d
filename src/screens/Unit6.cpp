#include "screens/Unit6.h"

#include <string>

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
const Message kZeroGap{"Error 7", kZeroGapText};

// The result block moves down with the alternative count: the grid by its
// rows, the captions beside it at the rate that keeps them level with its
// middle rows, and the ranking just below its bottom edge.
int DominanceGridTop(int m) {
  return m * 27 + 259;
}
int ResultCaptionTop(int m) {
  return m * 40 + 245;
}
int AggregateCaptionTop(int m) {
  return m * 40 + 270;
}
int DominanceCaptionTop(int m) {
  return m * 40 + 286;
}
int MatrixCaptionTop(int m) {
  return m * 40 + 302;
}
int RankingHeadingTop(int m) {
  return m * 54 + 312;
}
int RankingLineTop(int m, int line) {
  return m * 54 + 332 + 20 * line;
}

Label* SideCaption(Form* form, const char* name, const char* caption, int top) {
  Label* label = ResultLabel(form, name, caption, 12, top);
  label->SetFontBold(false);
  label->SetFontPixelSize(12);
  return label;
}

// Which two alternatives "Error 7" is about.
std::string ZeroGapHint(const AlternativePair& pair) {
  return "A" + IntToStr(pair.k) + " and A" + IntToStr(pair.l) +
         " have equal weighted values on every criterion: ELECTRE cannot compare them";
}

std::string PairText(const AlternativePair& pair) {
  return "A" + IntToStr(pair.k) + " > " + "A" + IntToStr(pair.l) + ",   ";
}

}  // namespace

TELECTRE::TELECTRE() : MethodForm("ELECTRE", "ELECTRE", 540, 456, "electre") {
  CountLabels(this, Label1, Label2, 232);
  ComboBox1 = CountSelector(this, "ComboBox1", 232, 24, 1, kMaxCriteria, Label1);
  ComboBox2 = CountSelector(this, "ComboBox2", 232, 48, 2, kMaxAlternatives, Label2);

  CreateWeightSourceControls(*this, {56, 114, 116, 8, 254, 28, 272});

  StringGrid1 = MatrixGrid(this, "StringGrid1", 72, 160);

  // Sized for m = 3 until a Calculate sizes it for the problem at hand.
  StringGrid3 = new StringGrid(this, "StringGrid3");
  StringGrid3->SetColCount(4);
  StringGrid3->SetRowCount(4);
  StringGrid3->SetFixedRows(1);
  StringGrid3->SetFixedCols(1);
  StringGrid3->SetBounds(72, DominanceGridTop(3), 42 * 3 + 43, 27 * 3 + 27);
  StringGrid3->SetAccessibleName("Aggregate Dominance Matrix");
  StringGrid3->Hide();

  Label3 = ResultLabel(this, "Label3", "Result", 8, ResultCaptionTop(3));
  Label8 = SideCaption(this, "Label8", "Aggregate", AggregateCaptionTop(3));
  Label10 = SideCaption(this, "Label10", "Dominance", DominanceCaptionTop(3));
  Label11 = SideCaption(this, "Label11", "Matrix", MatrixCaptionTop(3));
  Label9 =
      LineLabel(this, "Label9", "The ranking of alternative:", 72, RankingHeadingTop(3), kPurple);

  const char* const line_names[kRankingLines] = {"Label7",  "Label12", "Label13", "Label14",
                                                 "Label15", "Label16", "Label17", "Label18",
                                                 "Label19", "Label20"};
  const std::string blanks(10, ' ');
  for (int q = 0; q < kRankingLines; ++q) {
    ranking_lines_[q] =
        LineLabel(this, line_names[q], blanks.c_str(), 96, RankingLineTop(3, q), Qt::blue);
  }
  Label7 = ranking_lines_[0];
  Label12 = ranking_lines_[1];
  Label13 = ranking_lines_[2];
  Label14 = ranking_lines_[3];
  Label15 = ranking_lines_[4];
  Label16 = ranking_lines_[5];
  Label17 = ranking_lines_[6];
  Label18 = ranking_lines_[7];
  Label19 = ranking_lines_[8];
  Label20 = ranking_lines_[9];

  Button3 = PlainButton(this, "Button3", "Clear", 392, 16, 50);
  Button2 = PlainButton(this, "Button2", "Calculate", 392, 48, 114);
  Button2->SetEnabled(false);
  steps_ = std::make_unique<StepsLink>(*this, Method::Electre, 392, 80, 114,
                                       [this] { return worksheet_->LastCalculateFailed(); });

  // Everything the result block shows: the grid, its captions, the ranking
  // heading and all ten ranking lines.
  std::vector<Control*> results = {StringGrid3, Label3, Label8, Label9, Label10, Label11};
  results.insert(results.end(), ranking_lines_.begin(), ranking_lines_.end());
  // Six pairs a line from Left 96, and "Dominance" between Left 12 and the
  // grid at 72, only fit in a face as narrow as the one the layout was drawn
  // for; fontconfig maps this name to a metric twin where Arial is missing.
  for (Control* control : results) {
    if (control != StringGrid3) control->SetFontName("Arial");
  }
  for (Label* caption : {Label8, Label10, Label11}) {
    caption->NarrowFontToFit(caption->Caption(), StringGrid3->Left() - caption->Left() - 3);
  }
  FitFourDecimals(*StringGrid3);

  WorksheetDescription d;
  DescribeWeightedWorksheet(*this, d);
  d.hidden_by_criterion_change = results;
  // The source labels go too; the worksheet shows them again in User mode.
  d.hidden_by_alternative_change = {Label3, Label5, Label6, Label8, Label9, Label10, Label11};
  d.hidden_by_alternative_change.insert(d.hidden_by_alternative_change.end(),
                                        ranking_lines_.begin(), ranking_lines_.end());
  d.hidden_after_alternative_change = StringGrid3;
  d.hidden_by_source_change = results;
  d.hidden_by_clear = results;
  d.emptied_by_clear = {StringGrid2, StringGrid3};
  d.alternative_change_resets_scroll = true;
  d.entropy_source_resets_scroll = false;
  d.minus_in_weights = kMinusInWeights;
  d.empty_weight = kEmptyWeight;
  d.method = Method::Electre;
  worksheet_ = std::make_unique<MatrixWorksheet>(*this, std::move(d));

  WireWeightedScreen(*this);
  std::vector<Label*> lines = {Label9};
  lines.insert(lines.end(), ranking_lines_.begin(), ranking_lines_.end());
  InstallCopyResults(*this, *worksheet_, {{{"Aggregate Dominance Matrix", StringGrid3}}, lines});
  InstallScreenFiles(*this, *worksheet_, *steps_, Method::Electre);
  SetWeightedFocusOrder(*this);
}

void TELECTRE::ComboBox1Change() {
  worksheet_->CriterionCountChosen();
}
void TELECTRE::ComboBox2Change() {
  worksheet_->AlternativeCountChosen();
}

void TELECTRE::StringGrid1KeyPress(char32_t& key) {
  FilterKey(key, worksheet_->Description().minus_in_matrix, StringGrid1);
}
void TELECTRE::StringGrid2KeyPress(char32_t& key) {
  FilterKey(key, worksheet_->Description().minus_in_weights, StringGrid2);
}

void TELECTRE::RadioButton1Click() {
  worksheet_->EntropySourceSelected();
}
void TELECTRE::RadioButton2Click() {
  worksheet_->UserSourceSelected();
}

void TELECTRE::Button2Click() {
  StepsLink::Attempt attempt = steps_->Begin();
  auto calculation = worksheet_->StartCalculate();
  problem_ = DecisionProblem{};
  weight_ = Vector{};
  result_ = ElectreResult{};
  if (worksheet_->ReportEmptyMatrixCell()) return;
  problem_ = worksheet_->ReadMatrix();

  const MatrixWorksheet::Weights weights = worksheet_->ResolveWeights(problem_);
  if (weights.error) return;
  weight_ = weights.weight;

  const SenseVector senses = worksheet_->ReadSenses();
  result_ = EvaluateElectre(problem_, senses, weight_);
  // Two alternatives that tie on every criterion leave no gap to divide by;
  // whatever an earlier Calculate showed stays as it was.
  if (result_.outcome() == DiscordanceOutcome::ZeroGap) {
    App().MessageBox(kZeroGap.text, kZeroGap.caption);
    ShowHint(*StringGrid1, ZeroGapHint(result_.first_stage.zero_gap_pair));
    return;
  }

  const int m = problem_.m;
  ShowDominance(m);
  ShowCaptions(m);
  ShowRanking(m);
  attempt.Succeeded(ElectreCalculation{
      {problem_, senses, weight_, SourceOf(*worksheet_), NamesOf(*worksheet_)}, result_});
  calculation.ResultsRenewed();
}

void TELECTRE::ShowDominance(int m) {
  StringGrid3->SetColCount(m + 1);
  StringGrid3->SetRowCount(m + 1);
  StringGrid3->SetWidth(42 * m + 43);
  StringGrid3->SetHeight(27 * m + 27);
  StringGrid3->SetTop(DominanceGridTop(m));
  StringGrid3->Show();
  // Each cell of 0..m is written once with its new text, so that a cell that
  // shows what it showed before is neither changed nor repainted. A larger
  // grid from an earlier Calculate leaves texts beyond m behind; they are out
  // of sight once the grid shrinks. The corner stays empty.
  StringGrid3->SetCell(0, 0, "");
  for (int k = 1; k <= m; ++k) {
    StringGrid3->SetCell(k, 0, "  A " + IntToStr(k));
    StringGrid3->SetCell(0, k, "  A " + IntToStr(k));
  }
  const IntMatrix& outranks = result_.dominance.aggregate;
  for (int k = 1; k <= m; ++k) {
    for (int l = 1; l <= m; ++l) StringGrid3->SetCell(l, k, IntToStr(outranks[k][l]));
  }
}

void TELECTRE::ShowCaptions(int m) {
  Label3->SetTop(ResultCaptionTop(m));
  Label8->SetTop(AggregateCaptionTop(m));
  Label10->SetTop(DominanceCaptionTop(m));
  Label11->SetTop(MatrixCaptionTop(m));
  for (Label* caption : {Label3, Label8, Label10, Label11}) caption->Show();
}

void TELECTRE::ShowRanking(int m) {
  constexpr int kShownPairs = kPairsPerLine * kRankingLines;
  static_assert(kShownPairs == kElectreScreenPairs);
  std::array<std::string, kRankingLines> lines;
  int slot = 1;
  for (const AlternativePair& pair : result_.pairs) {
    if (slot <= kShownPairs) lines[(slot - 1) / kPairsPerLine] += PairText(pair);
    ++slot;
  }
  for (int q = 0; q < kRankingLines; ++q) ranking_lines_[q]->SetCaption(lines[q]);

  const int listed = static_cast<int>(result_.pairs.size());
  const int last_line = listed == 0            ? 0
                        : listed > kShownPairs ? kRankingLines - 1
                                               : (listed - 1) / kPairsPerLine;

  Label9->SetTop(RankingHeadingTop(m));
  Label7->SetTop(RankingLineTop(m, 0));
  Label9->Show();
  Label7->Show();
  for (int q = 1; q <= last_line; ++q) {
    ranking_lines_[q]->SetTop(RankingLineTop(m, q));
    ranking_lines_[q]->Show();
  }
  // A line an earlier, longer ranking filled would otherwise stay on screen
  // as an empty silver band below this one.
  for (int q = last_line + 1; q < kRankingLines; ++q) ranking_lines_[q]->Hide();

  const int end = ranking_lines_[last_line]->Top();
  VertScrollBar().SetRange(end + 50);
  VertScrollBar().SetPosition(end);
}

void TELECTRE::Button3Click() {
  worksheet_->Clear([this, problem = problem_, weight = weight_, result = result_] {
    problem_ = problem;
    weight_ = weight;
    result_ = result;
  });
  problem_ = DecisionProblem{};
  weight_ = Vector{};
  result_ = ElectreResult{};
}

void TELECTRE::FormMouseWheelDown() {
  worksheet_->WheelDown();
}
void TELECTRE::FormMouseWheelUp() {
  worksheet_->WheelUp();
}

}  // namespace quorvel
