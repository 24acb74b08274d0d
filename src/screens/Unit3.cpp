/*
 * Runs the entropy screen, where a decision matrix yields one weight per criterion and the user's
 * own weights can then adjust them. Calculate reads the matrix through the worksheet, keeps the
 * weights in weight_ and shows them in StringGrid2. Ticking CheckBox1 reveals the row for user
 * weights and enables Button4, which combines that row with weight_ into StringGrid4. Both buttons
 * report to steps_, whose last successful calculation the second one extends. A new Calculate
 * hides the adjusted results, since they build on the weights it replaces.
 */
#include "screens/Unit3.h"

#include "methods/adjusted.h"
#include "platform/numbers/format.h"
#include "screens/focus_order.h"
#include "screens/screen_files.h"
#include "screens/screen_look.h"
#include "worksheet/cells.h"
#include "worksheet/key_filter.h"
#include "worksheet/results_copy.h"

namespace quorvel {
namespace {

const Message kEmptySpecificWeight{"Error 3", "Please fill in all of Specific Weights"};
const Message kZeroTotal{"Error 2", "Devision By Zero"};
const Message kMinusInWeights{"Error 5", "Input Weights must be positive"};
const char* const kCalculateFirst = "Calculate the entropy weights first";

}  // namespace

// Controls come first, because the worksheet description takes pointers to them. The worksheet
// follows, then the installers that use it, and the event handlers last, since they dereference
// worksheet_.
Tentropy::Tentropy() : MethodForm("entropy", "Entropy", 539, 464, "entropy") {
  CountLabels(this, Label1, Label2, 216);
  ComboBox1 = CountSelector(this, "ComboBox1", 216, 24, 1, kMaxCriteria, Label1);
  ComboBox2 = CountSelector(this, "ComboBox2", 216, 48, 2, kMaxAlternatives, Label2);
  StringGrid1 = MatrixGrid(this, "StringGrid1", 56, 94);

  Button3 = PlainButton(this, "Button3", "Clear", 400, 16, 50);
  Button2 = PlainButton(this, "Button2", "Calculate", 400, 48, 114);
  Button2->SetEnabled(false);
  // Beside the selectors rather than under "Calculate": there it would cover
  // the matrix headers once the grid is eight or more criteria wide.
  Button4 = PlainButton(this, "Button4", "Adjusted Matrix", 290, 48, 104);
  Button4->SetEnabled(false);
  // Above "Adjusted Matrix", clear of the matrix at any criterion count.
  steps_ = std::make_unique<StepsLink>(*this, Method::Entropy, 290, 16, 104, [this] {
    // worksheet_ is still null when this function is handed over. It reads the member at the time
    // of the call, so it must not be called before the constructor has created the worksheet.
    return worksheet_->LastCalculateFailed() || adjusted_failed_;
  });

  StringGrid2 = WeightGrid(this, "StringGrid2", 98, 249, false);
  StringGrid2->SetAccessibleName("Entropy weights");
  StringGrid3 = WeightGrid(this, "StringGrid3", 98, 249, true);
  StringGrid3->SetAccessibleName("User Defined Weights");
  StringGrid3->SetToolTip(
      "Your weight for each criterion; their sum rounded to two decimals must be 1");
  StringGrid4 = WeightGrid(this, "StringGrid4", 98, 249, false);
  StringGrid4->SetAccessibleName("Adjusted Weights");

  Label4 = ResultLabel(this, "Label4", "using Entropy", 3, 182);
  Label5 = ResultLabel(this, "Label5", "method", 12, 207);
  Label6 = ResultLabel(this, "Label6", "User Defined", 4, 302);
  Label7 = ResultLabel(this, "Label7", "Weights", 12, 320);
  Label8 = ResultLabel(this, "Label8", "(Landa Matrix)", 12, 338);
  Label8->SetFontBold(false);
  Label8->SetFontPixelSize(11);
  Label9 = ResultLabel(this, "Label9", "Adjusted", 24, 378);
  Label10 = ResultLabel(this, "Label10", "Weights", 24, 402);
  // The captions left of the weight grids end before the grids at Left 98.
  for (Label* label : {Label4, Label5, Label6, Label7, Label8, Label9, Label10}) {
    // Leaves four pixels before the grid: Label4 at 3 may be 98 - 3 - 4 = 91 wide, Label9 at 24
    // only 70.
    label->NarrowFontToFit(label->Caption(), StringGrid2->Left() - label->Left() - 4);
  }

  CheckBox1 = new CheckBox(this, "CheckBox1");
  CheckBox1->SetCaption("Calculate Adjusted Matrix using User Defined  Weights");
  CheckBox1->SetBounds(40, 252, 380, 20);
  CheckBox1->SetFontColor(kPurple);
  CheckBox1->Hide();

  WorksheetDescription d;
  d.criteria = ComboBox1;
  d.alternatives = ComboBox2;
  d.matrix = StringGrid1;
  d.calculate = Button2;
  d.hidden_by_criterion_change = {StringGrid2, StringGrid3, StringGrid4, Label4,  Label5,   Label6,
                                  Label7,      Label8,      Label9,      Label10, CheckBox1};
  // The result controls are placed below the matrix by its row count, so a new number of
  // alternatives hides the same set.
  d.hidden_by_alternative_change = d.hidden_by_criterion_change;
  d.hidden_by_clear = d.hidden_by_criterion_change;
  // StringGrid2 is missing here but present in the list for Clear. A count change only hides it,
  // and Button2Click rewrites all its cells before showing it again.
  d.emptied_by_count_change = {StringGrid3, StringGrid4};
  d.emptied_by_clear = {StringGrid2, StringGrid3, StringGrid4};
  d.unchecked_by_reset = CheckBox1;
  d.disabled_by_reset = Button4;
  d.minus_in_weights = kMinusInWeights;
  d.user_weights = StringGrid3;
  d.method = Method::Entropy;
  worksheet_ = std::make_unique<MatrixWorksheet>(*this, std::move(d));
  InstallCopyResults(*this, *worksheet_,
                     {{{"Entropy weights", StringGrid2},
                       {"User Defined Weights (Landa Matrix)", StringGrid3},
                       {"Adjusted Weights", StringGrid4}},
                      {}});
  InstallScreenFiles(*this, *worksheet_, *steps_, Method::Entropy);

  ComboBox1->OnChange = [this] { ComboBox1Change(); };
  ComboBox2->OnChange = [this] { ComboBox2Change(); };
  StringGrid1->OnKeyPress = [this](char32_t& key) { StringGrid1KeyPress(key); };
  StringGrid3->OnKeyPress = [this](char32_t& key) { StringGrid3KeyPress(key); };
  Button2->OnClick = [this] { Button2Click(); };
  SetCalculateButton(Button2);
  SetClearButton(Button3);
  Button3->OnClick = [this] { Button3Click(); };
  Button4->OnClick = [this] { Button4Click(); };
  CheckBox1->OnClick = [this] { CheckBox1Click(); };
  OnMouseWheelDown = [this] { FormMouseWheelDown(); };
  OnMouseWheelUp = [this] { FormMouseWheelUp(); };
  SetEntropyFocusOrder(*this);
}

void Tentropy::ComboBox1Change() {
  worksheet_->CriterionCountChosen();
}
void Tentropy::ComboBox2Change() {
  worksheet_->AlternativeCountChosen();
}

void Tentropy::StringGrid1KeyPress(char32_t& key) {
  FilterKey(key, worksheet_->Description().minus_in_matrix, StringGrid1);
}
void Tentropy::StringGrid3KeyPress(char32_t& key) {
  FilterKey(key, kMinusInWeights, StringGrid3);
}

void Tentropy::LayOutWeightGrid(StringGrid* grid, const std::string& prefix,
                                const std::string& suffix) {
  // Row 0 holds the captions and row 1 the values. Criterion j sits in column j - 1, so three
  // criteria give a width of 3 * 42 + 1 = 127 and captions numbered 1 to 3.
  const int n = worksheet_->CriterionCount();
  grid->SetColCount(n);
  grid->SetWidth(n * 42 + 1);
  for (int j = 1; j <= n; ++j) grid->SetCell(j - 1, 0, prefix + IntToStr(j) + suffix);
}

void Tentropy::Button2Click() {
  StepsLink::Attempt attempt = steps_->Begin();
  // A new Calculate also ends the failed state left by an earlier adjusted calculation.
  adjusted_failed_ = false;
  const int m = worksheet_->AlternativeCount();
  const int n = worksheet_->CriterionCount();
  auto calculation = worksheet_->StartCalculate();
  // Both are emptied before anything can fail, so that Button4Click cannot combine the user's
  // weights with those of an older matrix.
  problem_ = DecisionProblem{};
  weight_ = Vector{};
  // The weights of an earlier Calculate go, however this one ends: at once
  // where it fails before it has weights (a check's box, a fault), and
  // otherwise cell by cell, each written once with what it shows now, so
  // that a cell that keeps its text is not repainted.
  const auto empty_weights = [this] {
    for (int col = 0; col < kMaxCriteria; ++col) {
      StringGrid2->SetCell(col, 0, "");
      StringGrid2->SetCell(col, 1, "");
    }
  };
  // The destructor empties the weight cells on every way out that comes before shown is set, an
  // exception from reading or computing included.
  struct EmptiedUnlessShown {
    const decltype(empty_weights)& empty;
    bool shown = false;
    ~EmptiedUnlessShown() {
      if (!shown) empty();
    }
  } weights{empty_weights};
  if (worksheet_->MatrixHasEmptyCell()) {
    // Empties the cells before the report, not after it. The guard does it once more on return,
    // which only writes the same empty texts.
    empty_weights();
    (void)worksheet_->ReportEmptyMatrixCell();
    return;
  }
  problem_ = worksheet_->ReadMatrix();

  const EntropyResult result = ComputeEntropyWeights(problem_, worksheet_->EntropyConstant());
  EntropyCalculation steps;
  steps.problem = problem_;
  steps.k = worksheet_->EntropyConstant();
  steps.names = NamesOf(*worksheet_);
  steps.result = result;
  // A zero total leaves weight_ empty but does not end the method: the layout below still runs,
  // and the attempt is recorded with this outcome.
  if (result.outcome == EntropyOutcome::ZeroTotal) {
    empty_weights();
    App().MessageBox(kZeroTotal.text, kZeroTotal.caption);
  } else {
    weight_ = result.weight;
    for (int j = 1; j <= n; ++j) StringGrid2->SetCell(j - 1, 1, FloatToStr(weight_[j]));
    // Columns beyond the present count may hold weights from a wider matrix. With three criteria,
    // columns 3 and up are emptied; the captions of the first three are written by
    // LayOutWeightGrid.
    for (int col = n; col < kMaxCriteria; ++col) {
      StringGrid2->SetCell(col, 0, "");
      StringGrid2->SetCell(col, 1, "");
    }
  }
  // From here on the cells show this calculation, so the guard must leave them alone.
  weights.shown = true;

  LayOutWeightGrid(StringGrid2, "  W ", "");
  // The tops below are computed for an unscrolled form, so the scroll position goes back to 0
  // before any control is moved.
  VertScrollBar().SetPosition(0);
  // Each alternative moves the result block down by 27. With four of them this grid is at 4 * 27 +
  // 126 = 234 and StringGrid3 at 359, leaving room between them for the check box at 314.
  StringGrid2->SetTop(m * 27 + 126);
  StringGrid2->Show();
  LayOutWeightGrid(StringGrid3, " L (", ")");

  StringGrid3->SetTop(m * 27 + 251);
  Label4->SetTop(m * 27 + 136);
  Label5->SetTop(m * 27 + 161);
  CheckBox1->SetTop(m * 27 + 206);
  Label6->SetTop(m * 27 + 256);
  Label7->SetTop(m * 27 + 274);
  Label8->SetTop(m * 27 + 292);

  Label4->Show();
  Label5->Show();
  CheckBox1->Show();
  // Adjusted weights from an earlier round no longer match the new entropy weights, so they stay
  // hidden until Button4Click computes them again.
  Label9->Hide();
  Label10->Hide();
  StringGrid4->Hide();

  // The box keeps its tick between calculations, so the user's row and Button4 follow its present
  // state rather than starting hidden.
  const bool checked = CheckBox1->Checked();
  Button4->SetEnabled(checked);
  for (Control* control : {static_cast<Control*>(StringGrid3), static_cast<Control*>(Label6),
                           static_cast<Control*>(Label7), static_cast<Control*>(Label8)}) {
    control->SetVisible(checked);
  }

  // The range is set before the position, which has to lie within it. With four alternatives
  // Label8 is at 400, so the range is 450.
  VertScrollBar().SetRange(Label8->Top() + 50);
  VertScrollBar().SetPosition(Label8->Top());
  attempt.Succeeded(std::move(steps));
  // Also after "Error 2": the screen shows what this calculation gave.
  calculation.ResultsRenewed();
}

void Tentropy::CheckBox1Click() {
  // A problem file keeps the box's state.
  worksheet_->ProblemMayHaveChanged();
  // Without weights on the screen there is nothing to adjust. The tick is kept, and Button2Click
  // applies it when it shows its results.
  if (!StringGrid2->Visible()) return;
  if (!CheckBox1->Checked()) {
    Button4->SetEnabled(false);
    // Unticking hides the adjusted weights too. Ticking again brings back only the user's row; the
    // adjusted one returns with the next Button4Click.
    for (Control* control : std::initializer_list<Control*>{StringGrid3, StringGrid4, Label6,
                                                            Label7, Label8, Label9, Label10}) {
      control->Hide();
    }
    worksheet_->RefreshGuides();
    return;
  }
  Button4->SetEnabled(true);
  for (Control* control : std::initializer_list<Control*>{StringGrid3, Label6, Label7, Label8}) {
    control->Show();
  }
  worksheet_->RefreshGuides();
}

void Tentropy::Button4Click() {
  StepsLink::Attempt attempt = steps_->Begin();
  // Failure is assumed until the end, so each early return and each fault in the computation
  // leaves the flag set without code of its own.
  adjusted_failed_ = true;
  const int m = worksheet_->AlternativeCount();
  const int n = worksheet_->CriterionCount();
  VertScrollBar().SetPosition(0);
  // Old adjusted weights go before the checks, so none remain when one of them fails. Only row 1
  // is emptied, as LayOutWeightGrid rewrites the captions on success.
  for (int col = 0; col < kMaxCriteria; ++col) StringGrid4->SetCell(col, 1, "");
  // Checks only row 1 and the n columns in use, before the row is read as numbers.
  if (ReportEmptyCell(*StringGrid3, 0, n - 1, 1, 1, kEmptySpecificWeight)) return;
  const UserWeights landa = ReadUserWeights(*StringGrid3, n);
  if (!WeightSumIsOne(landa.sum)) {
    App().Beep();
    App().MessageBox(kWeightSum.text, kWeightSum.caption);
    return;
  }
  // A failed Calculate reset the entropy weights these build on, so the
  // computation faults on them; the report alone does not say what helps.
  if (worksheet_->LastCalculateFailed()) ShowHint(*Button4, kCalculateFirst);
  // weight_ holds what the last Button2Click left, not the text shown in StringGrid2, so the
  // weights enter unrounded by any display.
  const AdjustedWeights adjusted = ComputeAdjustedWeights(n, landa.weight, weight_);
  for (int j = 1; j <= n; ++j) StringGrid4->SetCell(j - 1, 1, FloatToStr(adjusted.weight[j]));
  LayOutWeightGrid(StringGrid4, " W ` ", "");

  // Continues the layout of Button2Click below the user's row: with four alternatives this grid is
  // at 4 * 27 + 322 = 430, and StringGrid3 above it at 359.
  StringGrid4->SetTop(m * 27 + 322);
  Label9->SetTop(m * 27 + 332);
  Label10->SetTop(m * 27 + 356);
  Label9->Show();
  Label10->Show();
  StringGrid4->Show();

  VertScrollBar().SetRange(Label10->Top() + 50);
  VertScrollBar().SetPosition(Label10->Top());
  // Adjusted weights always build on the last successful Calculate.
  if (const auto* last = steps_->Last();
      last && std::holds_alternative<EntropyCalculation>(*last)) {
    // The record is a copy of the last calculation with the adjusted part added. Its matrix,
    // constant and names are thus those the entropy weights came from, even if the screen's cells
    // were edited since.
    EntropyCalculation steps = std::get<EntropyCalculation>(*last);
    steps.adjusted = true;
    steps.user_weight = landa.weight;
    steps.user_weight_sum = landa.sum;
    steps.adjusted_weights = adjusted;
    attempt.Succeeded(std::move(steps));
    // Cleared only once the extended record has been handed over.
    adjusted_failed_ = false;
  }
  worksheet_->RefreshGuides();
}

void Tentropy::Button3Click() {
  // The function receives its own copies, taken before the members are emptied below, so running
  // it later puts back the matrix and weights from before the Clear.
  worksheet_->Clear([this, problem = problem_, weight = weight_] {
    problem_ = problem;
    weight_ = weight;
  });
  problem_ = DecisionProblem{};
  weight_ = Vector{};
}

void Tentropy::FormMouseWheelDown() {
  worksheet_->WheelDown();
}
void Tentropy::FormMouseWheelUp() {
  worksheet_->WheelUp();
}

}  // namespace quorvel
