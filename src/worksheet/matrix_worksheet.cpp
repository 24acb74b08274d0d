/*
 * Runs the input side of a method screen: choosing the counts, typing or loading the matrix,
 * resolving the weights, and undoing it all. The grids and selectors hold the typed texts; the
 * object keeps the counts n_ and m_, the names and the flags about earlier results. A user action
 * opens a ChangeBatch, takes SaveState before it touches anything, makes its changes, refreshes
 * the guides and hands the saved state to RecordUndo. CurrentProblem reads the screen back into a
 * Problem, and ProblemMayHaveChanged compares that with the last announced one to decide whether
 * to report a change. Criteria and alternatives count from 1, with row 0 and column 0 of the
 * matrix as headers, while a weights grid holds criterion j in column j - 1.
 */
#include "worksheet/matrix_worksheet.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/numbers/format.h"
#include "platform/toolkit/hint.h"
#include "worksheet/cells.h"
#include "worksheet/key_filter.h"
#include "worksheet/snapshot.h"
#include "worksheet/weight_sum.h"

namespace quorvel {

namespace {

// The last column of a weights grid, which holds criterion j in column j - 1.
constexpr int kLastWeightColumn = kMaxCriteria - 1;

}  // namespace

std::string KeptName(const std::string& name) {
  QString kept = QString::fromStdString(name);
  // A control character (a Backspace in a pasted block, say) shows as
  // nothing, and a file that held it would be refused as not text.
  kept.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
  // Blanks go before the length is measured, so that padding around a name does not use up the
  // limit.
  kept = kept.trimmed();
  if (VisibleLength(kept, kCellTextLimit) > kCellTextLimit) {
    // Cut where the user sees a character end, never inside one.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, kept);
    for (int seen = 0; seen < kCellTextLimit; ++seen) characters.toNextBoundary();
    // The cut can fall just after a blank between two words, so the shortened name is trimmed once
    // more.
    kept = kept.left(characters.position()).trimmed();
  }
  return kept.toStdString();
}

// Wires the controls to this object. The guides keep a reference to the description, so they are
// given the member d_ and not the parameter it was moved from; n_ is passed as a function because
// it changes with the count selector.
MatrixWorksheet::MatrixWorksheet(Form& form, WorksheetDescription description)
    : form_(form), d_(std::move(description)), guides_(form, d_, [this] { return n_; }) {
  if (Button* normalise = guides_.Normalise()) normalise->OnClick = [this] { NormaliseClick(); };
  d_.matrix->OnPasteBlock = [this](const std::string& text) { PasteBlock(*d_.matrix, text); };
  // Return after each value, as in a spreadsheet, moves on; it never leaves
  // the caret where the next digits would join the value just typed.
  d_.matrix->SetEnterMoves(true);
  std::vector<StringGrid*> typed = WeightGrids();
  for (StringGrid* grid : typed) {
    grid->OnPasteBlock = [this, grid](const std::string& text) { PasteBlock(*grid, text); };
    grid->SetEnterMoves(true);
  }
  // The matrix joins the list only here because its paste handler is set above; the change and
  // refusal handlers below are the same for it and the weights grids.
  typed.push_back(d_.matrix);
  for (StringGrid* grid : typed) {
    // A handler already on the grid is wrapped, not replaced, and runs first, so that the
    // comparison in ProblemMayHaveChanged sees whatever it did.
    grid->OnCellChange = [this, also = grid->OnCellChange](int col, int row) {
      if (also) also(col, row);
      ProblemMayHaveChanged();
    };
  }
  if (HasSource()) {
    for (ComboBox* direction : d_.source.directions) {
      // Entry 0 is unused and null, since the selectors are numbered from 1 like the criteria.
      if (direction == nullptr) continue;
      direction->OnChange = [this, also = direction->OnChange] {
        if (also) also();
        ProblemMayHaveChanged();
      };
    }
  }
  // The starting screen is the baseline: without it the first call of ProblemMayHaveChanged could
  // report a change nobody made.
  announced_ = CurrentProblem();
  for (StringGrid* grid : typed) {
    // The key filter has said why the character is refused; a pasted value
    // written with a thousands separator is told how to write it instead.
    grid->OnPasteRefused = [grid](const std::string& text, char32_t key) {
      const std::string reason = PastedValueReason(text, key);
      // The two reasons differ just for a thousands separator. "1,200" gets this second hint;
      // "7,5" gives the same reason twice, and the filter's own hint stands.
      if (reason != RefusalReason(key)) ShowHint(*grid, "Only digits and a point: " + reason);
    };
  }
}

// An item index of -1 means nothing has been chosen yet. n_ and m_ can be relied on for both
// dimensions once this is true.
bool MatrixWorksheet::CountsChosen() const {
  return d_.criteria->ItemIndex() >= 0 && d_.alternatives->ItemIndex() >= 0;
}

// HasSource is tested first because the Entropy screen has no radio buttons, and its source
// pointers are null.
bool MatrixWorksheet::UserSource() const {
  return HasSource() && d_.source.user_source->Checked();
}

void MatrixWorksheet::HideResults(const std::vector<Control*>& controls) {
  for (Control* control : controls) control->Hide();
}

// The box and the button belong to the Entropy screen; elsewhere both pointers are null and
// nothing happens.
void MatrixWorksheet::ResetAdjustedBox() {
  if (d_.unchecked_by_reset != nullptr) d_.unchecked_by_reset->SetChecked(false);
  if (d_.disabled_by_reset != nullptr) d_.disabled_by_reset->SetEnabled(false);
}

// Row 1 is the data row, and row 0 keeps its headers. Both columns are inclusive, so a first
// column past the last empties nothing.
void MatrixWorksheet::EmptyDataRow(StringGrid* grid, int first_col, int last_col) {
  for (int col = first_col; col <= last_col; ++col) grid->SetCell(col, 1, "");
}

void MatrixWorksheet::ShowSourceLabels(const std::string& upper, const std::string& lower) {
  d_.source.upper_label->SetCaption(upper);
  d_.source.lower_label->SetCaption(lower);
  d_.source.upper_label->Show();
  d_.source.lower_label->Show();
}

// User: the weights grid is open for typing under "User Defined" / "Weights".
// Entropy: it is closed and hidden until a calculation shows the weights.
void MatrixWorksheet::ApplySource(bool hide_labels_in_entropy_mode) {
  const WeightSourceControls& s = d_.source;
  if (UserSource()) {
    s.weights->SetEnabled(true);
    s.weights->Show();
    s.upper_label->SetCaption("User Defined");
    s.lower_label->SetCaption("Weights");
    s.upper_label->SetTop(UpperLabelTop(m_));
    s.lower_label->SetTop(LowerLabelTop(m_));
    s.upper_label->Show();
    s.lower_label->Show();
  } else {
    s.weights->SetEnabled(false);
    s.weights->Hide();
    // After a change of alternatives the caller passes false, as the labels are then dealt with by
    // its own list of hidden controls.
    if (hide_labels_in_entropy_mode) {
      s.upper_label->Hide();
      s.lower_label->Hide();
    }
  }
  RefreshGuides();
}

void MatrixWorksheet::CriterionCountChosen() {
  ChangeCount([this] { ChooseCriterionCount(); });
}

// Does the work of a new criterion count without undo, which ChangeCount adds around it. The
// columns that drop out are emptied as well as hidden, so that going from 5 criteria to 3 and back
// does not bring old values to light.
void MatrixWorksheet::ChooseCriterionCount() {
  HideResults(d_.hidden_by_criterion_change);
  ResetAdjustedBox();
  // The first item stands for one criterion, so item 2 gives n_ = 3.
  n_ = d_.criteria->ItemIndex() + 1;
  for (int col = n_ + 1; col <= kMaxCriteria; ++col) {
    for (int row = 1; row <= kMaxAlternatives; ++row) d_.matrix->SetCell(col, row, "");
  }
  for (StringGrid* grid : d_.emptied_by_count_change) EmptyDataRow(grid, 0, kLastWeightColumn);
  // Clears the columns beyond the new count; the loop further down clears columns 0 to n_ - 1
  // while it writes their headers. With ten criteria this range is empty.
  if (HasSource()) EmptyDataRow(d_.source.weights, n_, kLastWeightColumn);

  d_.matrix->SetColCount(n_ + 1);
  // A header column and n_ value columns of 42 pixels each: three criteria give 3 * 42 + 42 = 168.
  // The weights grid has no header column, hence 127 for the same count.
  d_.matrix->SetWidth(n_ * 42 + 42);

  if (HasSource()) {
    StringGrid* weights = d_.source.weights;
    weights->SetColCount(n_);
    weights->SetWidth(n_ * 42 + 1);
    for (int j = 1; j <= n_; ++j) {
      weights->SetCell(j - 1, 0, "  W " + IntToStr(j));
      weights->SetCell(j - 1, 1, "");
    }
  }
  // The matrix opens for typing once both counts are known; until then the other handler will do
  // this when its selector is used.
  if (d_.alternatives->ItemIndex() >= 0) {
    d_.matrix->SetEnabled(true);
    d_.calculate->SetEnabled(true);
    if (HasSource()) ApplySource(true);
  }
  for (int j = 1; j <= n_; ++j) d_.matrix->SetCell(j, 0, "  C " + IntToStr(j));
  if (HasSource()) {
    // Hiding all ten first makes the result independent of the earlier count, whether it grew or
    // shrank.
    for (int j = 1; j <= kMaxCriteria; ++j) d_.source.directions[j]->Hide();
    for (int j = 1; j <= n_; ++j) d_.source.directions[j]->Show();
  }
}

void MatrixWorksheet::AlternativeCountChosen() {
  ChangeCount([this] { ChooseAlternativeCount(); });
}

// The counterpart of ChooseCriterionCount for rows. It also empties the weights, although their
// number has not changed, provided a criterion count has been chosen.
void MatrixWorksheet::ChooseAlternativeCount() {
  HideResults(d_.hidden_by_alternative_change);
  ResetAdjustedBox();
  // The list starts at two alternatives, so item 0 gives m_ = 2 and item 3 gives m_ = 5.
  m_ = d_.alternatives->ItemIndex() + 2;
  // The constant depends on m_ and must change together with it; SaveState keeps and restores the
  // two as a pair.
  k_ = quorvel::EntropyConstant(m_);
  for (int row = m_ + 1; row <= kMaxAlternatives; ++row) {
    for (int col = 1; col <= kMaxCriteria; ++col) d_.matrix->SetCell(col, row, "");
  }
  for (StringGrid* grid : d_.emptied_by_count_change) EmptyDataRow(grid, 0, kLastWeightColumn);

  d_.matrix->SetRowCount(m_ + 1);
  if (d_.alternative_change_resets_scroll) form_.VertScrollBar().SetPosition(0);
  // A header row and m_ rows of 27 pixels each: four alternatives give 4 * 27 + 27 = 135.
  d_.matrix->SetHeight(m_ * 27 + 27);

  if (d_.criteria->ItemIndex() >= 0) {
    d_.matrix->SetEnabled(true);
    d_.calculate->SetEnabled(true);
    if (HasSource()) {
      EmptyDataRow(d_.source.weights, 0, n_ - 1);
      // The labels were hidden with the other results a moment ago.
      ApplySource(false);
    }
  }
  // Needed when no criterion count is chosen yet: ApplySource was then skipped, but the labels
  // must still move to fit the new matrix height.
  if (UserSource()) {
    d_.source.upper_label->SetTop(UpperLabelTop(m_));
    d_.source.lower_label->SetTop(LowerLabelTop(m_));
    d_.source.upper_label->Show();
    d_.source.lower_label->Show();
  }
  for (int i = 1; i <= m_; ++i) d_.matrix->SetCell(0, i, "  A " + IntToStr(i));
  if (HasSource()) d_.source.weights->SetTop(WeightsTop(m_));
  if (d_.hidden_after_alternative_change != nullptr) d_.hidden_after_alternative_change->Hide();
}

bool MatrixWorksheet::ReportEmptyMatrixCell() const {
  return ReportEmptyCell(*d_.matrix, 1, n_, 1, m_, kEmptyCell);
}

// The silent twin of ReportEmptyMatrixCell: no beep, no box, and the focus stays where it is.
bool MatrixWorksheet::MatrixHasEmptyCell() const {
  for (int row = 1; row <= m_; ++row) {
    for (int col = 1; col <= n_; ++col) {
      if (d_.matrix->Cell(col, row).empty()) return true;
    }
  }
  return false;
}

DecisionProblem MatrixWorksheet::ReadMatrix() const {
  // The qualifier is required: inside the class the plain name finds this member, which takes no
  // arguments.
  return quorvel::ReadMatrix(*d_.matrix, m_, n_);
}

// Item 1 of a selector means cost; item 0, or no choice at all, counts as benefit. All ten
// criteria are read, including those beyond n_, so callers must look at 1 to n_ only.
SenseVector MatrixWorksheet::ReadSenses() const {
  SenseVector senses;
  senses.fill(Sense::Benefit);
  if (!HasSource()) return senses;
  for (int j = 1; j <= kMaxCriteria; ++j) {
    if (d_.source.directions[j]->ItemIndex() == 1) senses[j] = Sense::Cost;
  }
  return senses;
}

// Wraps a count change with undo. The typed texts are compared before and after: if a cell holding
// "0.3" is now empty, something was lost and an undo step is offered. The state is saved before
// change runs, since afterwards the lost values could not be recovered.
template <typename Change>
void MatrixWorksheet::ChangeCount(Change change) {
  ChangeBatch batch(*this);
  std::function<void()> restore = SaveState(nullptr);
  const std::vector<std::string> before = TypedTexts();
  change();
  const std::vector<std::string> after = TypedTexts();
  bool emptied = false;
  // TypedTexts lists the same cells in the same order whatever the counts, so index i means one
  // cell in both lists.
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!before[i].empty() && after[i].empty()) emptied = true;
  }
  // Undo takes back the last action; a change that lost nothing is not
  // worth taking back, and an older offer would now undo more than it says.
  if (emptied) {
    RecordUndo(form_, "Undo the change of count", std::move(restore));
  } else {
    DropUndo(form_);
  }
  RefreshGuides();
}

// Drops the weights in all ten columns, so LoadProblem has to select the source before it writes
// any weights.
void MatrixWorksheet::EntropySourceSelected() {
  ChangeBatch batch(*this);
  const WeightSourceControls& s = d_.source;
  EmptyDataRow(s.weights, 0, kLastWeightColumn);
  s.weights->SetEnabled(false);
  s.weights->Hide();
  if (d_.entropy_source_resets_scroll) form_.VertScrollBar().SetPosition(0);
  s.upper_label->Hide();
  s.lower_label->Hide();
  HideResults(d_.hidden_by_source_change);
  RefreshGuides();
}

void MatrixWorksheet::UserSourceSelected() {
  ChangeBatch batch(*this);
  const WeightSourceControls& s = d_.source;
  // The grid is shown in any case but opens for typing only when both counts are chosen.
  if (CountsChosen()) s.weights->SetEnabled(true);
  HideResults(d_.hidden_by_source_change);
  s.weights->Show();
  // The labels sit below the matrix, so they can be placed only once the number of its rows is
  // known.
  if (d_.alternatives->ItemIndex() >= 0) {
    form_.VertScrollBar().SetPosition(0);
    s.upper_label->SetTop(UpperLabelTop(m_));
    s.lower_label->SetTop(LowerLabelTop(m_));
  }
  ShowSourceLabels("User Defined", "Weights");
  RefreshGuides();
}

// Gives the weights Calculate is to use, computed from the matrix or typed by the user. On failure
// the user has been told and error is set; the caller must check it first, because weight may
// already be filled, as when the typed sum is wrong.
MatrixWorksheet::Weights MatrixWorksheet::ResolveWeights(const DecisionProblem& problem) {
  const WeightSourceControls& s = d_.source;
  Weights result;
  if (!UserSource()) {
    const EntropyResult entropy = ComputeEntropyWeights(problem, k_);
    if (entropy.outcome == EntropyOutcome::ZeroTotal) {
      App().MessageBox(d_.zero_entropy_total.text, d_.zero_entropy_total.caption);
      result.error = true;
    } else {
      result.weight = entropy.weight;
      // Up to ten cells are written here; the batch keeps each of them from setting off a
      // comparison of the whole problem.
      ChangeBatch batch(*this);
      for (int j = 1; j <= n_; ++j) s.weights->SetCell(j - 1, 1, FloatToStr(entropy.weight[j]));
    }
    // This part also runs after a zero total, so the weights grid and its labels appear even when
    // no weights were computed.
    form_.VertScrollBar().SetPosition(0);
    s.upper_label->SetTop(UpperLabelTop(m_));
    s.lower_label->SetTop(LowerLabelTop(m_));
    s.weights->SetTop(WeightsTop(m_));
    s.weights->Show();
    ShowSourceLabels("using Entropy", "method");
    return result;
  }

  // Empty cells are looked for before any conversion, so that they get their own message instead
  // of failing as text that is not a number.
  if (ReportEmptyCell(*s.weights, 0, n_ - 1, 1, 1, d_.empty_weight)) {
    result.error = true;
    return result;
  }
  const UserWeights user = ReadUserWeights(*s.weights, n_);
  result.weight = user.weight;
  // The sum is judged after rounding to two decimals: three weights of 0.333 add up to 0.999 and
  // pass as 1.00, while three of 0.33 give 0.99 and are refused.
  if (!WeightSumIsOne(user.sum)) {
    App().Beep();
    App().MessageBox(kWeightSum.text, kWeightSum.caption);
    result.error = true;
  } else {
    form_.VertScrollBar().SetPosition(0);
  }
  return result;
}

void MatrixWorksheet::Clear(std::function<void()> restore_screen) {
  ChangeBatch batch(*this);
  // The state is taken here, before the first cell is emptied. Counts and names are not touched by
  // what follows.
  RecordUndo(form_, "Undo Clear", SaveState(std::move(restore_screen)));
  HideResults(d_.hidden_by_clear);
  ResetAdjustedBox();
  for (int col = 1; col <= kMaxCriteria; ++col) {
    for (int row = 1; row <= kMaxAlternatives; ++row) d_.matrix->SetCell(col, row, "");
  }
  for (StringGrid* grid : d_.emptied_by_clear) EmptyDataRow(grid, 0, kLastWeightColumn);
  if (HasSource()) {
    const WeightSourceControls& s = d_.source;
    if (UserSource()) {
      s.weights->SetEnabled(true);
      s.weights->Show();
    } else {
      s.weights->SetEnabled(false);
      s.weights->Hide();
      s.upper_label->Hide();
      s.lower_label->Hide();
    }
  }
  RefreshGuides();
}

void MatrixWorksheet::WheelDown() {
  form_.VertScrollBar().SetPosition(form_.VertScrollBar().Position() + 10);
}

void MatrixWorksheet::WheelUp() {
  form_.VertScrollBar().SetPosition(form_.VertScrollBar().Position() - 10);
}

std::vector<Control*> MatrixWorksheet::Controls() const {
  std::vector<Control*> controls = ControlsOf(d_);
  for (Control* guide : guides_.Controls()) controls.push_back(guide);
  return controls;
}

// Reads the full grids and not just the n_ by m_ part, which keeps the list the same length across
// a count change. A grid named twice in the description is read twice, which does no harm to the
// comparison.
std::vector<std::string> MatrixWorksheet::TypedTexts() const {
  std::vector<std::string> texts;
  for (int col = 1; col <= kMaxCriteria; ++col) {
    for (int row = 1; row <= kMaxAlternatives; ++row) texts.push_back(d_.matrix->Cell(col, row));
  }
  std::vector<StringGrid*> weights = d_.emptied_by_count_change;
  weights.push_back(d_.user_weights);
  for (const StringGrid* grid : weights) {
    if (grid == nullptr) continue;
    for (int col = 0; col <= kLastWeightColumn; ++col) texts.push_back(grid->Cell(col, 1));
  }
  return texts;
}

// Takes the state at the moment of the call and returns a function that puts it back, so it must
// be called before the change it is to undo. The function holds a plain pointer to this worksheet
// and must not run after it is gone. restore_screen, when given, puts back what the screen itself
// keeps.
std::function<void()> MatrixWorksheet::SaveState(std::function<void()> restore_screen) {
  return [this, snapshot = ControlsSnapshot::Take(Controls()), n = n_, m = m_, k = k_,
          previous = previous_results_, failed = last_failed_,
          position = form_.VertScrollBar().Position(), alternative_names = alternative_names_,
          criterion_names = criterion_names_, restore_screen] {
    ChangeBatch batch(*this);
    snapshot.Restore();
    alternative_names_ = alternative_names;
    criterion_names_ = criterion_names;
    ShowNames();
    n_ = n;
    m_ = m;
    k_ = k;
    // A selector reports a change once its new item is already chosen: the
    // counts say which item was chosen before.
    d_.criteria->SetItemIndex(n > 0 ? n - 1 : -1);
    // Four alternatives are item 2, and a count of 0 means none was chosen. OnChange is not fired
    // as in ChooseCount, since its handling would empty the cells just restored.
    d_.alternatives->SetItemIndex(m > 0 ? m - 2 : -1);
    previous_results_ = previous;
    last_failed_ = failed;
    if (restore_screen) restore_screen();
    RefreshGuides();
    // Last, because refreshing the guides also sets the scroll range, which has to cover the saved
    // position first.
    form_.VertScrollBar().SetPosition(position);
  };
}

// renewed tells whether Calculate produced new results. If not, whatever results are still on
// screen belong to an earlier run, and the guides are told so.
void MatrixWorksheet::CalculateEnded(bool renewed) {
  last_failed_ = !renewed;
  previous_results_ = !renewed;
  RefreshGuides();
}

bool MatrixWorksheet::ShowsPreviousResults() const {
  return guides_.PreviousResultsNote()->Visible();
}

void MatrixWorksheet::NormaliseClick() {
  ChangeBatch batch(*this);
  std::function<void()> restore = SaveState(nullptr);
  // A returned text is the reason why the weights cannot be normalised. The saved state is then
  // dropped, and no undo step is recorded.
  if (const std::optional<std::string> why = NormaliseWeights(*d_.user_weights, n_)) {
    ShowHint(*guides_.Normalise(), *why);
    return;
  }
  RecordUndo(form_, "Undo Normalise", std::move(restore));
}

void MatrixWorksheet::ShowTies(const std::string& text) {
  guides_.SetTies(text);
  RefreshGuides();
}

void MatrixWorksheet::RefreshGuides() {
  guides_.Refresh(previous_results_);
}

// i counts from 1; at() throws for a number outside the list instead of writing beside it.
void MatrixWorksheet::SetAlternativeName(int i, std::string name) {
  ChangeBatch batch(*this);
  alternative_names_.at(i - 1) = std::move(name);
  ShowNames();
}

void MatrixWorksheet::SetCriterionName(int j, std::string name) {
  ChangeBatch batch(*this);
  criterion_names_.at(j - 1) = std::move(name);
  ShowNames();
}

void MatrixWorksheet::RenameAll(const std::vector<std::string>& alternatives,
                                const std::vector<std::string>& criteria) {
  ChangeBatch batch(*this);
  std::function<void()> restore = SaveState(nullptr);
  const auto rename = [](auto& names, const std::vector<std::string>& given) {
    // A list shorter than the names leaves the rest as they were, and surplus entries are ignored.
    // An empty entry within the list clears its name.
    for (std::size_t k = 0; k < given.size() && k < names.size(); ++k) {
      names[k] = KeptName(given[k]);
    }
  };
  rename(alternative_names_, alternatives);
  rename(criterion_names_, criteria);
  ShowNames();
  RecordUndo(form_, "Undo Names", std::move(restore));
}

// A grid can be both a weights grid and in one or both lists, so each is added only if it is not
// there yet.
std::vector<StringGrid*> MatrixWorksheet::CriterionGrids() const {
  std::vector<StringGrid*> grids = WeightGrids();
  for (const auto* list : {&d_.emptied_by_count_change, &d_.emptied_by_clear}) {
    for (StringGrid* grid : *list) {
      if (std::find(grids.begin(), grids.end(), grid) == grids.end()) grids.push_back(grid);
    }
  }
  return grids;
}

void MatrixWorksheet::ShowNames() {
  // Every header keeps its note whatever the counts: a header the grid does
  // not show has none to show.
  for (int i = 1; i <= kMaxAlternatives; ++i) {
    d_.matrix->SetCellNote(0, i, alternative_names_[i - 1]);
  }
  for (int j = 1; j <= kMaxCriteria; ++j) {
    d_.matrix->SetCellNote(j, 0, criterion_names_[j - 1]);
    for (StringGrid* grid : CriterionGrids()) grid->SetCellNote(j - 1, 0, criterion_names_[j - 1]);
  }
}

// Compares whole problems, so retyping the same value reports nothing. Inside a batch it returns
// at once, which keeps half-finished states from being announced.
void MatrixWorksheet::ProblemMayHaveChanged() {
  if (batch_depth_ > 0) return;
  Problem now = CurrentProblem();
  if (now == announced_) return;
  // Stored before the callback runs, so that a callback leading back here finds nothing new and
  // does not call itself again.
  announced_ = std::move(now);
  if (OnProblemChanged) OnProblemChanged();
}

namespace {

// Row 1 of a weights grid in columns 0..n-1, or nothing when all are empty.
QStringList TypedWeights(const StringGrid& grid, int n) {
  QStringList texts;
  bool typed = false;
  for (int col = 0; col < n; ++col) {
    texts.append(QString::fromStdString(grid.Cell(col, 1)));
    typed = typed || !texts.back().isEmpty();
  }
  // Gaps keep their place: "0.2", empty, "0.5" stays a list of three, so each weight remains with
  // its criterion.
  return typed ? texts : QStringList();
}

// Lists in a loaded problem may be shorter than its counts; a missing entry reads as empty text.
std::string TextAt(const QStringList& texts, int at) {
  return at < texts.size() ? texts[at].toStdString() : std::string();
}

}  // namespace

Problem MatrixWorksheet::CurrentProblem() const {
  Problem problem = Problem::Empty(m_, n_);
  // A cell's text follows its open editor, so what is being typed is here.
  for (int i = 1; i <= m_; ++i) {
    problem.alternatives[i - 1] = QString::fromStdString(alternative_names_[i - 1]);
    for (int j = 1; j <= n_; ++j) {
      problem.cells[i - 1][j - 1] = QString::fromStdString(d_.matrix->Cell(j, i));
    }
  }
  const SenseVector senses = ReadSenses();
  for (int j = 1; j <= n_; ++j) {
    problem.criteria[j - 1] = QString::fromStdString(criterion_names_[j - 1]);
    // senses counts from 1 and the problem's lists from 0, hence the shift.
    problem.senses[j - 1] = senses[j];
  }
  if (HasSource()) {
    problem.weight_source = UserSource() ? WeightSource::User : WeightSource::Entropy;
    // In entropy mode the grid shows computed weights, not typed ones.
    if (UserSource()) problem.weights = TypedWeights(*d_.source.weights, n_);
  } else {
    // The Entropy screen: its check box and the weights beside it.
    if (d_.unchecked_by_reset != nullptr) problem.adjusted = d_.unchecked_by_reset->Checked();
    if (d_.user_weights != nullptr) problem.adjusted_weights = TypedWeights(*d_.user_weights, n_);
  }
  problem.method = d_.method;
  return problem;
}

// Puts a problem on the screen as one undoable action. The order matters: counts come first
// because they empty weights and reset the adjusted box, then the cells, then the source, whose
// selection can empty the weights, and then the weights themselves.
void MatrixWorksheet::LoadProblem(const Problem& problem) {
  ChangeBatch batch(*this);
  std::function<void()> restore = SaveState(nullptr);
  // The screen needs at least two alternatives, so a problem with one gets a second, empty row;
  // anything above the maximum is left out.
  const int m = std::clamp(problem.Alternatives(), 2, kMaxAlternatives);
  const int n = std::clamp(problem.Criteria(), 1, kMaxCriteria);
  // Through the selectors, as the user's choice: what follows a count
  // (results hidden, weights emptied, headers, places) follows it here too.
  ChooseCount(d_.criteria, n - 1, true);
  ChooseCount(d_.alternatives, m - 2, true);
  for (int i = 1; i <= m; ++i) {
    const QStringList row = i <= problem.cells.size() ? problem.cells[i - 1] : QStringList();
    for (int j = 1; j <= n; ++j) d_.matrix->SetCell(j, i, TextAt(row, j - 1));
  }
  if (HasSource()) {
    const WeightSourceControls& s = d_.source;
    // All ten selectors are set, so that one beyond n does not keep a cost direction from the
    // problem before.
    for (int j = 1; j <= kMaxCriteria; ++j) {
      const bool cost = j <= problem.senses.size() && problem.senses[j - 1] == Sense::Cost;
      s.directions[j]->SetItemIndex(cost ? 1 : 0);
    }
    const bool user = problem.weight_source == WeightSource::User;
    RadioButton* chosen = user ? s.user_source : s.entropy_source;
    chosen->SetChecked(true);
    // The click handler is run by hand so that grid, labels and results follow the source as they
    // do for a user's click.
    Fire(chosen->OnClick);
    if (user) {
      for (int j = 1; j <= n; ++j) s.weights->SetCell(j - 1, 1, TextAt(problem.weights, j - 1));
    }
  } else {
    if (d_.unchecked_by_reset != nullptr) d_.unchecked_by_reset->SetChecked(problem.adjusted);
    if (d_.user_weights != nullptr) {
      for (int j = 1; j <= n; ++j) {
        d_.user_weights->SetCell(j - 1, 1, TextAt(problem.adjusted_weights, j - 1));
      }
    }
  }
  // Names beyond the loaded counts are cleared, or they would reappear when the matrix is enlarged
  // later.
  for (int i = 1; i <= kMaxAlternatives; ++i) {
    alternative_names_[i - 1] = i <= m ? TextAt(problem.alternatives, i - 1) : std::string();
  }
  for (int j = 1; j <= kMaxCriteria; ++j) {
    criterion_names_[j - 1] = j <= n ? TextAt(problem.criteria, j - 1) : std::string();
  }
  ShowNames();
  RefreshGuides();
  // Recorded at the end because the count changes above may record or drop undo steps of their
  // own; this one goes back to the state before all of them.
  RecordUndo(form_, "Undo Open", std::move(restore));
}

}  // namespace quorvel
