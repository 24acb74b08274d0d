/*
 * Places and updates the helper labels and the normalise button of a method screen. Refresh is the
 * full pass, and its order counts: the weight sum and the tie line come first because the note on
 * earlier results is placed with regard to both, and the scroll range is stretched last, over
 * whatever is then visible. Between passes, a change in row 1 of the user-weights grid updates the
 * sum alone, and a resize wraps a visible tie line afresh. The description is held by reference
 * and has to outlive this object.
 */
#include "worksheet/guides.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "worksheet/weight_sum.h"

namespace quorvel {
namespace {

const QColor kSumPasses(0, 110, 0);
const QColor kSumFails(170, 0, 0);
const QColor kTieColour(0, 0, 150);

// Calls resized_ at each resize of the window and lets the event go on to it. As a child of the
// window it is deleted along with it, unless its owner deletes it sooner.
class ResizeWatcher : public QObject {
 public:
  ResizeWatcher(QWidget* window, std::function<void()> resized)
      : QObject(window), resized_(std::move(resized)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) resized_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> resized_;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: a control with
// its top at 100 is clear of a box whose bottom is 100.
bool Overlap(const Control& a, int left, int top, int right, int bottom) {
  return a.Left() < right && left < a.Left() + a.Width() && a.Top() < bottom &&
         top < a.Top() + a.Height();
}

}  // namespace

WorksheetGuides::WorksheetGuides(Form& form, const WorksheetDescription& description,
                                 std::function<int()> criterion_count)
    : form_(form), d_(description), criterion_count_(std::move(criterion_count)) {
  // Without such a grid both pointers stay null, and the methods that use them test for that
  // first.
  if (d_.user_weights != nullptr) {
    normalise_ = new Button(&form_, "NormaliseButton");
    normalise_->SetCaption("Normalise");
    normalise_->SetToolTip(
        "Rescale the weights typed here so that they add up to 1 (four decimals each, the last "
        "one taking the remainder)");
    normalise_->Hide();
    weight_sum_ = new Label(&form_, "WeightSum");
    weight_sum_->SetFontPixelSize(12);
    weight_sum_->Hide();
    d_.user_weights->OnCellChange = [this](int, int row) {
      if (row == 1) UpdateWeightSum();
    };
  }
  previous_note_ = new Label(&form_, "PreviousResultsNote");
  previous_note_->SetCaption("These results are from the previous calculation");
  previous_note_->SetFontPixelSize(12);
  previous_note_->SetFontColor(kSumFails);
  previous_note_->Hide();
  tie_line_ = new Label(&form_, "TieLine");
  tie_line_->SetFontPixelSize(12);
  tie_line_->SetFontColor(kTieColour);
  tie_line_->SetCaption("");
  tie_line_->Hide();
  resize_watcher_ = new ResizeWatcher(form_.widget(), [this] {
    // A hidden tie line can wait, as Refresh places it before it is shown again. A visible one may
    // wrap onto more lines in a narrower window, so the scroll range is checked after it.
    if (!tie_line_->Visible()) return;
    PlaceTieLine();
    CoverVisibleControls();
  });
}

WorksheetGuides::~WorksheetGuides() {
  // The QPointer is null if the window has already deleted the watcher, and deleting null does
  // nothing. If the window lives on, this stops resizes from calling into a destroyed object.
  delete resize_watcher_;
}

void WorksheetGuides::SetTies(const std::string& text) {
  tie_line_->SetCaption(text);
}

bool WorksheetGuides::ResultsOnScreen() const {
  for (const Control* control : d_.hidden_by_clear) {
    const auto* grid = dynamic_cast<const StringGrid*>(control);
    // The user's own weights are input, so values there do not count as results even when Clear
    // hides that grid. Fixed rows and columns are left out below, or their headers would count as
    // values.
    if (grid == nullptr || grid == d_.user_weights || !grid->Visible()) continue;
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
      for (int col = grid->FixedCols(); col < grid->ColCount(); ++col) {
        if (!grid->Cell(col, row).empty()) return true;
      }
    }
  }
  return false;
}

void WorksheetGuides::Refresh(bool previous_results) {
  PlaceWeightSum();
  PlaceTieLine();
  PlacePreviousNote(previous_results && ResultsOnScreen());
  CoverVisibleControls();
}

void WorksheetGuides::UpdateWeightSum() {
  if (weight_sum_ == nullptr) return;
  const WeightSum sum = DescribeWeightSum(*d_.user_weights, criterion_count_());
  weight_sum_->SetCaption(sum.text);
  weight_sum_->SetFontColor(sum.passes ? kSumPasses : kSumFails);
}

// Under the user-weights grid while the user can type there, unless a result
// now occupies that place (the result grid sits just below the weights).
void WorksheetGuides::PlaceWeightSum() {
  if (weight_sum_ == nullptr) return;
  const StringGrid& grid = *d_.user_weights;
  const int top = grid.Top() + grid.Height() + 3;
  const int left = grid.Left();
  normalise_->SetBounds(left, top, 76, 23);
  // The button is 76 wide, which leaves a gap of 6: with the grid's left at 20, it ends at 96 and
  // the label starts at 102.
  weight_sum_->SetLeft(left + 82);
  weight_sum_->SetTop(top + 4);
  // Has to come before the label's width is read below, so that the overlap test goes by the
  // current text.
  UpdateWeightSum();
  bool show = grid.Visible() && grid.Enabled() && criterion_count_() > 0;
  const int right = weight_sum_->Left() + weight_sum_->Width();
  const int bottom = top + normalise_->Height();
  for (const Control* result : d_.hidden_by_clear) {
    if (result != &grid && result->Visible() && Overlap(*result, left, top, right, bottom)) {
      show = false;
    }
  }
  normalise_->SetVisible(show);
  weight_sum_->SetVisible(show);
}

// Under the ranking line while it shows, across what the window has room
// for: it says what the ranking's order cannot.
void WorksheetGuides::PlaceTieLine() {
  const Label* ranking = d_.ranking_line;
  if (ranking == nullptr || !ranking->Visible() || tie_line_->Caption().empty()) {
    tie_line_->Hide();
    return;
  }
  constexpr int kRightMargin = 12;
  tie_line_->SetLeft(ranking->Left());
  tie_line_->SetTop(ranking->Top() + ranking->Height() + 6);
  // In a client width of 600 with the ranking at 20, the text wraps at 600 - 20 - 12 = 568. The
  // floor of 80 keeps the width usable, and above zero, in a very narrow window.
  tie_line_->SetWrapWidth(std::max(80, form_.ClientWidth() - ranking->Left() - kRightMargin));
  tie_line_->Show();
}

// Just below the lowest result on screen.
void WorksheetGuides::PlacePreviousNote(bool previous_results) {
  std::vector<const Control*> results(d_.hidden_by_clear.begin(), d_.hidden_by_clear.end());
  // The tie line is made by this class, so it is added to the description's results here;
  // otherwise the note could land on top of it.
  results.push_back(tie_line_);
  const Control* lowest = nullptr;
  for (const Control* result : results) {
    if (result == d_.user_weights || !result->Visible()) continue;
    if (lowest == nullptr || result->Top() + result->Height() > lowest->Top() + lowest->Height()) {
      lowest = result;
    }
  }
  if (!previous_results || lowest == nullptr) {
    previous_note_->Hide();
    return;
  }
  int bottom = lowest->Top() + lowest->Height();
  if (normalise_ != nullptr && normalise_->Visible()) {
    // The button can reach lower than the lowest result: with a result ending at 300 and the
    // button at 290 + 23 = 313, the note goes to 317.
    bottom = std::max(bottom, normalise_->Top() + normalise_->Height());
  }
  previous_note_->SetLeft(lowest->Left());
  previous_note_->SetTop(bottom + 4);
  previous_note_->Show();
}

// The range an action set may end above a control shown later (the weights
// grid of a larger alternative count, say); it then grows to reach it.
void WorksheetGuides::CoverVisibleControls() {
  ScrollBar& bar = form_.VertScrollBar();
  if (bar.AutoRange()) return;
  constexpr int kMargin = 10;
  const int bottom = form_.ContentBottom();
  // The range only grows here: with 500 set and content down to 540 it becomes 550, while content
  // ending at or above 500 leaves it as it was.
  if (bar.Range() < bottom) bar.SetRange(bottom + kMargin);
}

}  // namespace quorvel
