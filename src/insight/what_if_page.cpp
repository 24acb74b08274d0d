/*
 * Builds the page, takes over a calculation's inputs and keeps two kinds of result apart: slow
 * searches that run in the background, and the outcome at the slider weights, which is evaluated
 * at once on each move. ShowCalculation stores the inputs, and ShowInputs, called then or when the
 * page is next shown, resets the sliders and starts the fill. ShowFill receives its stability
 * tables and first sweep; choosing another criterion later starts a sweep alone. The slider path
 * runs from SliderMoved through tried_ to ShowTried, which compares against calculated_. Criteria,
 * alternatives and places count from 1, while widgets, rows and stability tables count from 0,
 * hence the many "- 1" steps.
 */
#include "insight/what_if_page.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "insight/sensitivity_chart.h"
#include "insight/stability_chart.h"
#include "insight/what_if_table.h"
#include "platform/numbers/format.h"
#include "platform/toolkit/palette_tints.h"

namespace quorvel {
namespace {

constexpr double kSliderUnits = 10000.0;  // slider positions per unit of weight

// Deep red on a light ground, a light red on a dark one.
QString FaultStyle(const QPalette& palette) {
  return "QLabel { color: " +
         ColourName(ByLightness(palette, QColor(0xb0, 0, 0), QColor(0xff, 0x8a, 0x80))) +
         "; font-weight: bold; }";
}

// Turns the ranking round: it maps a place to an alternative, and this finds the place that holds
// a given one. With 3, 1, 2 at places 1 to 3, alternative 1 gives 2. An alternative missing from
// the first m places gives 0, which is no valid place.
int PlaceOf(const Ranking& ranking, int m, int alternative) {
  for (int p = 1; p <= m; ++p) {
    if (ranking[p] == alternative) return p;
  }
  return 0;
}

bool Contains(const std::vector<AlternativePair>& pairs, const AlternativePair& pair) {
  return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

// Rounds to the nearest step instead of truncating, so a product a hair below a whole number does
// not land one step too low. A weight of 0.33333 becomes position 3333.
int SliderPosition(double weight) {
  return static_cast<int>(std::lround(weight * kSliderUnits));
}

// A slider that a wheel turned over the page only passes by: it takes the
// wheel once the user has given it the focus, so that scrolling the page
// never moves a weight that happens to pass under the pointer.
class FocusWheelSlider : public QSlider {
 public:
  using QSlider::QSlider;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (!hasFocus()) {
      event->ignore();  // on to the scrolling page
      return;
    }
    QSlider::wheelEvent(event);
  }
};

}  // namespace

// The callbacks given to fill_ and sweep_ use widgets that the body below creates, so neither work
// may be started before the constructor has finished.
WhatIfPage::WhatIfPage(QWidget* parent)
    : CalculationPage(parent),
      fill_(
          this, [this](Fill fill) { ShowFill(std::move(fill)); },
          [this] { ShowPendingTables(true); }),
      sweep_(
          this, [this](Sweep sweep) { ShowSweep(sweep.sweep); },
          [this] { sensitivity_->ShowPending(true); }) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  outer->addWidget(scroll);

  auto* content = new QWidget(scroll);
  auto* layout = new QVBoxLayout(content);
  scroll->setWidget(content);

  intro_ = new QLabel(content);
  intro_->setWordWrap(true);
  intro_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(intro_);
  total_line_ = new QLabel(content);
  total_line_->setObjectName("whatIfTotal");
  total_line_->setWordWrap(true);
  total_line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(total_line_);

  // This order matters: ShowInputs collects its searches by walking sections_, and ShowFill pairs
  // the results with the sections by walking it again.
  for (OutcomeKind kind : {OutcomeKind::Best, OutcomeKind::Ranking, OutcomeKind::Pairs}) {
    sections_.push_back(std::make_unique<StabilitySection>(kind, content, layout));
  }
  layout->addWidget(Heading("Stability intervals", content));
  chart_ = new StabilityChart(content);
  layout->addWidget(chart_);

  sensitivity_heading_ = Heading("Weight sensitivity", content);
  layout->addWidget(sensitivity_heading_);
  sensitivity_row_ = new QWidget(content);
  auto* chooser_row = new QHBoxLayout(sensitivity_row_);
  chooser_row->setContentsMargins(0, 0, 0, 0);
  auto* chooser_label = new QLabel("&Criterion:", sensitivity_row_);
  sensitivity_criterion_ = new QComboBox(sensitivity_row_);
  sensitivity_criterion_->setObjectName("whatIfSensitivityCriterion");
  sensitivity_criterion_->setAccessibleName("Criterion whose weight the chart moves");
  chooser_label->setBuddy(sensitivity_criterion_);
  chooser_row->addWidget(chooser_label);
  chooser_row->addWidget(sensitivity_criterion_);
  chooser_row->addStretch(1);
  layout->addWidget(sensitivity_row_);
  sensitivity_ = new SensitivityChart(content);
  layout->addWidget(sensitivity_);
  // Fires for changes made by code as well as by the user, which is why ShowInputs blocks the
  // signals while it refills the list.
  connect(sensitivity_criterion_, &QComboBox::currentIndexChanged, this,
          [this] { ShowSensitivity(); });

  layout->addWidget(Heading("Try other weights", content));
  auto* sliders_note = new QLabel(
      "Moving one weight rescales the others in proportion, so the total stays the same. "
      "The screen's own results do not change.",
      content);
  sliders_note->setWordWrap(true);
  layout->addWidget(sliders_note);
  slider_grid_ = new QGridLayout;
  slider_grid_->setColumnStretch(1, 1);
  layout->addLayout(slider_grid_);

  reset_ = new QPushButton("Reset", content);
  reset_->setObjectName("whatIfReset");
  reset_->setToolTip("Return every weight to the calculated one");
  connect(reset_, &QPushButton::clicked, this, [this] { Reset(); });
  auto* reset_row = new QHBoxLayout;
  reset_row->addWidget(reset_);
  reset_row->addStretch(1);
  layout->addLayout(reset_row);

  fault_line_ = new QLabel(content);
  fault_line_->setStyleSheet(FaultStyle(palette()));
  fault_line_->setObjectName("whatIfFault");
  best_line_ = new QLabel(content);
  best_line_->setObjectName("whatIfBest");
  ranking_line_ = new QLabel(content);
  ranking_line_->setObjectName("whatIfRanking");
  pairs_line_ = new QLabel(content);
  pairs_line_->setObjectName("whatIfPairs");
  for (QLabel* label : {fault_line_, best_line_, ranking_line_, pairs_line_}) {
    // A name such as "<b>" is the user's text, not markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
  }
  result_table_ = MakeWhatIfTable(content);
  result_table_->setObjectName("whatIfResult");
  result_table_->setAccessibleName("Result at the tried weights");
  // Resize events of the tables pass through eventFilter, which refits each height when the width
  // has changed.
  for (const auto& section : sections_) section->Table()->installEventFilter(this);
  result_table_->installEventFilter(this);
  layout->addWidget(result_table_);
  layout->addStretch(1);
}

// Falls back to the first section when no kind matches. The constructor fills sections_, so
// front() always has an element.
const StabilitySection& WhatIfPage::Section(OutcomeKind kind) const {
  for (const auto& section : sections_) {
    if (section->Kind() == kind) return *section;
  }
  return *sections_.front();
}

void WhatIfPage::ShowCalculation(const Calculation& calculation) {
  const WeightedInputs* inputs = InputsOf(calculation);
  // A calculation without weighted inputs leaves the page, and any search under way, as they were.
  if (inputs == nullptr) return;
  method_ = MethodOf(calculation);
  problem_ = inputs->problem;
  senses_ = inputs->senses;
  weight_ = inputs->weight;
  names_ = inputs->names;
  pending_ = true;
  if (isVisible()) {
    // The arguments are the page's own members, so inside ShowInputs the references alias what it
    // assigns to, and each assignment copies a member onto itself. Clearing or changing one of
    // these members there before its parameter is read would lose the input.
    ShowInputs(method_, problem_, senses_, weight_, names_);
  } else {
    // Whatever is under way belongs to the calculation this one replaces.
    fill_.Drop();
    sweep_.Drop();
  }
}

bool WhatIfPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    for (const auto& section : sections_) {
      if (watched == section->Table()) FitHeight(section->Table());
    }
    if (watched == result_table_) FitHeight(result_table_);
  }
  // The resize is only observed, not consumed: the base class decides the result, so the table
  // still handles its own event.
  return CalculationPage::eventFilter(watched, event);
}

void WhatIfPage::showEvent(QShowEvent* event) {
  CalculationPage::showEvent(event);
  if (pending_) ShowInputs(method_, problem_, senses_, weight_, names_);
}

void WhatIfPage::ShowInputs(Method method, const DecisionProblem& problem,
                            const SenseVector& senses, const Vector& weight, const Names& names) {
  // Cleared first, so that showing the page again later does not repeat the searches or throw away
  // the weights the user has tried.
  pending_ = false;
  method_ = method;
  problem_ = problem;
  senses_ = senses;
  weight_ = weight;
  names_ = names;
  tried_ = weight;
  // No criterion has number 0, so the next slider move, whichever it is, takes up the weights
  // afresh from tried_.
  moving_ = 0;
  total_ = WeightTotal(weight, problem.n);
  // The reference for the whole page: the stability tables, the lines under the sliders and the
  // marks are all measured against this outcome, not against the one the screen holds.
  calculated_ = EvaluateOutcome(method, problem, senses, weight);

  intro_->setText(Text(WhatIfIntro()));
  total_line_->setText(Text(WhatIfTotalLine(total_)));

  const std::vector<OutcomeKind> kept = OutcomesOf(method);
  const auto shows = [&kept](OutcomeKind kind) {
    return std::find(kept.begin(), kept.end(), kind) != kept.end();
  };
  for (const auto& section : sections_) {
    section->SetNote(section->Kind() == OutcomeKind::Best ? TiedBestNote(calculated_, problem.m)
                                                          : "");
    section->SetVisible(shows(section->Kind()));
  }
  {
    // A new calculation keeps the chosen criterion while it still exists.
    const QSignalBlocker quiet(sensitivity_criterion_);
    // An empty list has the index -1, which becomes 0 here. If the fourth criterion (index 3) was
    // chosen and the new problem has three, 3 < 3 fails and the first is chosen.
    const int chosen = std::max(0, sensitivity_criterion_->currentIndex());
    // Emptying and refilling the list changes its current index. Unblocked, that would call
    // ShowSensitivity in the middle of the update, while intervals_ still holds the previous
    // calculation's tables.
    sensitivity_criterion_->clear();
    for (int j = 1; j <= problem.n; ++j) sensitivity_criterion_->addItem(Text(names_.Criterion(j)));
    sensitivity_criterion_->setCurrentIndex(chosen < problem.n ? chosen : 0);
  }
  const bool scores = HasScores();
  sensitivity_heading_->setVisible(scores);
  sensitivity_row_->setVisible(scores);
  sensitivity_->setVisible(scores);

  // The searches run on copies: a later calculation may replace these
  // inputs while they are still at work.
  sweep_.Drop();
  // ShowSweep and ShowSensitivity read intervals_, so the old tables go as soon as the old sweep
  // has been dropped.
  intervals_.clear();
  ShowPendingTables(false);
  std::vector<OutcomeKind> searched;
  for (const auto& section : sections_) {
    if (shows(section->Kind())) searched.push_back(section->Kind());
  }
  // Everything the search needs is captured by value, and the chosen criterion is read here,
  // before the work starts, because the search must not touch the combo box. Without scores the
  // criterion is 0 and no sweep is made.
  fill_.Start([method, problem, senses, weight, searched,
               criterion = scores ? ChosenCriterion() : 0](const std::atomic<bool>& stopped) {
    Fill fill;
    for (OutcomeKind kind : searched) {
      // Looked at between tables only, so a stop waits for the search in hand and then returns the
      // tables found so far, with criterion still 0.
      if (stopped) return fill;
      fill.intervals.emplace_back(kind, StabilityTable(method, kind, problem, senses, weight));
    }
    if (criterion > 0 && !stopped) {
      std::vector<StabilityInterval> found;
      // Gathers the chosen criterion's row from every table, so that the sweep is given the
      // changes the searches have already found.
      for (const auto& [kind, table] : fill.intervals) {
        found.push_back(table[static_cast<std::size_t>(criterion - 1)]);
      }
      fill.criterion = criterion;
      fill.sweep = SweepWeight(method, problem, senses, weight, criterion, ChangesFound(found));
    }
    return fill;
  });
  best_line_->setVisible(shows(OutcomeKind::Best));
  ranking_line_->setVisible(shows(OutcomeKind::Ranking));
  pairs_line_->setVisible(shows(OutcomeKind::Pairs));

  // Must come before ShowTried, which indexes one slider and one value label per criterion, and
  // after total_ is set, which gives the sliders their range.
  BuildSliders();
  ShowTried();
}

// The fill goes first because showing it can start a sweep, when the user has picked another
// criterion meanwhile. In the reverse order that new sweep would still be running on return.
void WhatIfPage::Finish() {
  fill_.Finish();
  sweep_.Finish();
}

// Tells whether the method gives each alternative a score to plot. ELECTRE yields pairs instead,
// so its sensitivity heading, chooser and chart stay hidden and no sweep is started.
bool WhatIfPage::HasScores() const {
  return method_ == Method::Saw || method_ == Method::Topsis;
}

// Turns the list's index into a criterion number. An empty list has index -1 and so gives 0,
// meaning none.
int WhatIfPage::ChosenCriterion() const {
  return sensitivity_criterion_->currentIndex() + 1;
}

// Each row names its criterion, so that the table keeps its height and the
// reader knows what is coming; the other cells stay empty for a short wait.
void WhatIfPage::ShowPendingTables(bool working) {
  const std::string text = working ? kWorkingText : "";
  for (const auto& section : sections_) {
    // Asks whether the table itself was hidden, not whether it can be seen now. With isVisible, a
    // table would be skipped merely because its window is not on the screen.
    if (section->Table()->isHidden()) continue;
    section->ShowPending(problem_.n, names_, text);
  }
  chart_->ShowPending(problem_.n, working);
  if (HasScores()) sensitivity_->ShowPending(working);
}

void WhatIfPage::ShowFill(Fill fill) {
  intervals_ = std::move(fill.intervals);
  std::size_t shown = 0;
  for (const auto& section : sections_) {
    // Both lists have the same order, but intervals_ lacks the kinds that were not searched. If it
    // holds Pairs alone, Best and Ranking are passed over while shown stays 0, and Pairs then
    // takes entry 0.
    if (shown < intervals_.size() && intervals_[shown].first == section->Kind()) {
      section->Fill(intervals_[shown].second, calculated_, problem_.m, names_);
      ++shown;
    }
  }
  chart_->Show(intervals_, total_);
  if (HasScores()) {
    // The sweep was made for the criterion chosen when the fill started. It is used only if that
    // is still the choice; otherwise the tables just stored serve to start a new sweep.
    if (fill.criterion == ChosenCriterion()) {
      ShowSweep(fill.sweep);
    } else {
      ShowSensitivity();  // the user chose another criterion meanwhile
    }
  }
  // Comes last because the widths it reads depend on the texts the tables have just been given.
  WidenForTables();
}

void WhatIfPage::ShowSensitivity() {
  if (!HasScores() || fill_.Busy()) return;  // the fill brings the chosen criterion's points
  const int criterion = ChosenCriterion();
  // Guards the index below: the list gives 0 when it is empty, and each table has one row per
  // criterion.
  if (criterion < 1 || criterion > problem_.n) return;
  std::vector<StabilityInterval> found;
  for (const auto& [kind, table] : intervals_) {
    found.push_back(table[static_cast<std::size_t>(criterion - 1)]);
  }
  sensitivity_->ShowPending(false);
  // The inputs are copied into the work, so the page may replace its own meanwhile. The sweep is a
  // single call that does not look at the stop flag, so once begun it runs to its end.
  sweep_.Start([method = method_, problem = problem_, senses = senses_, weight = weight_, criterion,
                changes = ChangesFound(found)](const std::atomic<bool>&) {
    return Sweep{criterion, SweepWeight(method, problem, senses, weight, criterion, changes)};
  });
}

// Needs intervals_ to belong to the same calculation as the sweep, since the shaded ranges come
// from there. ShowFill therefore stores the tables before it calls this.
void WhatIfPage::ShowSweep(const WeightSweep& sweep) {
  std::vector<SensitivityChart::Interval> shaded;
  for (const auto& [kind, table] : intervals_) {
    shaded.emplace_back(kind, table[static_cast<std::size_t>(sweep.criterion - 1)]);
  }
  sensitivity_->Show(method_, sweep, std::move(shaded), problem_.m);
}

void WhatIfPage::WidenForTables() {
  if (!isVisible()) return;
  // Finds the scroll area made in the constructor. The tables do not match, because a QTableWidget
  // derives from QAbstractScrollArea, not from QScrollArea.
  auto* scroll = findChild<QScrollArea*>();
  int widest = 0;
  for (const auto& section : sections_) {
    if (section->Table()->isVisibleTo(this))
      widest = std::max(widest, section->Table()->maximumWidth());
  }
  widest = std::max(widest, result_table_->maximumWidth());
  const QMargins margins = scroll->widget()->layout()->contentsMargins();
  // Takes a table's maximum width as the width it wants. With a widest table of 900, margins of 9
  // and 9 and a viewport of 800, 118 pixels are missing.
  const int missing = widest + margins.left() + margins.right() - scroll->viewport()->width();
  if (missing <= 0) return;
  QWidget* shown = window();
  if (shown->isMaximized() || shown->isFullScreen()) return;
  // Adds room for the vertical scroll bar on top of what is missing. A window 840 wide that lacks
  // 118, with a bar of 15, asks for 973.
  int width = shown->width() + missing + scroll->verticalScrollBar()->sizeHint().width();
  if (const QScreen* screen = shown->screen()) {
    const QRect room = screen->availableGeometry();
    // The size of a window excludes its frame, while the screen's room must hold both. On 1280
    // free pixels with a frame 16 wider than its contents, the limit is 1264.
    width = std::min(width, room.width() - (shown->frameGeometry().width() - shown->width()));
    // Widening to the right may leave the screen: move left as far as needed.
    if (shown->frameGeometry().left() + width > room.right()) {
      shown->move(std::max(room.left(), room.right() - width -
                                            (shown->frameGeometry().width() - shown->width())),
                  shown->y());
    }
  }
  // Only ever widens: a window already as wide as the limit keeps its size.
  if (width > shown->width()) shown->resize(width, shown->height());
}

void WhatIfPage::BuildSliders() {
  // Deleting a widget also takes it out of the grid and ends its connections, so the rows can be
  // built anew for a different number of criteria. The lists are cleared right after, as they
  // would otherwise hold dangling pointers.
  for (QWidget* widget : slider_names_) delete widget;
  for (QWidget* widget : sliders_) delete widget;
  for (QWidget* widget : slider_values_) delete widget;
  slider_names_.clear();
  sliders_.clear();
  slider_values_.clear();
  QWidget* content = reset_->parentWidget();
  for (int j = 1; j <= problem_.n; ++j) {
    // The label is the slider's buddy: an "&" in a name is a character, not
    // a shortcut.
    auto* name = new QLabel(Text(names_.Criterion(j)).replace("&", "&&"), content);
    name->setTextFormat(Qt::PlainText);
    auto* slider = new FocusWheelSlider(Qt::Horizontal, content);
    // StrongFocus accepts focus by Tab and click but not by the wheel. With WheelFocus, turning
    // the wheel over a slider would give it the focus and defeat FocusWheelSlider.
    slider->setFocusPolicy(Qt::StrongFocus);
    // A total of 1 gives positions 0 to 10000, so a single step moves the weight by 0.0001 and a
    // page step by 0.01. The range is set before the signal is connected, so it cannot trigger
    // SliderMoved.
    slider->setRange(0, SliderPosition(total_));
    slider->setSingleStep(1);
    slider->setPageStep(100);
    slider->setMinimumWidth(220);
    slider->setObjectName(Text("whatIfSlider" + std::to_string(j)));
    slider->setAccessibleName(Text("Weight of criterion " + std::to_string(j)));
    name->setBuddy(slider);
    auto* value = new QLabel(content);
    value->setMinimumWidth(280);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(slider, &QSlider::valueChanged, this,
            [this, j](int position) { SliderMoved(j, position); });
    slider_grid_->addWidget(name, j - 1, 0);
    slider_grid_->addWidget(slider, j - 1, 1);
    slider_grid_->addWidget(value, j - 1, 2);
    slider_names_.push_back(name);
    sliders_.push_back(slider);
    slider_values_.push_back(value);
  }
}

void WhatIfPage::Reset() {
  tried_ = weight_;
  moving_ = 0;
  ShowTried();
}

void WhatIfPage::SliderMoved(int criterion, int position) {
  // A slider rescales the weights as they stood when the user took it up, not
  // its own previous step, so that rounding never accumulates: moved first,
  // it reproduces the stability tables' points bit for bit.
  if (criterion != moving_) {
    // Keeping the starting weights also preserves the others' proportions at the far end. From
    // 0.5, 0.3, 0.2, dragging the first to 1 leaves the others at 0; dragging it back to 0.5
    // restores 0.3 and 0.2, which could not be recovered from two zeros.
    moving_ = criterion;
    taken_up_ = tried_;
  }
  // Weights moved by earlier sliders may add up to a hair less than the
  // calculated total; a weight above theirs would push the others below 0.
  const double t = std::min(position / kSliderUnits, WeightTotal(taken_up_, problem_.n));
  // From 0.5, 0.3, 0.2, moving the first to position 6000 gives t = 0.6. The others share the
  // remaining 0.4 in the ratio 3 to 2, so they become 0.24 and 0.16.
  tried_ = RescaledWeights(taken_up_, problem_.n, criterion, t);
  ShowTried();
}

void WhatIfPage::ShowTried() {
  for (int j = 1; j <= problem_.n; ++j) {
    QSlider* slider = sliders_[static_cast<std::size_t>(j - 1)];
    const QSignalBlocker quiet(slider);
    // Setting a slider with its signals on would re-enter SliderMoved for every slider that
    // follows the moved one, changing moving_ and replacing exact weights by rounded positions.
    // The position is for display; tried_ keeps the unrounded weight.
    slider->setValue(SliderPosition(tried_[j]));
    QLabel* value = slider_values_[static_cast<std::size_t>(j - 1)];
    value->setText(Text(TriedWeightText(tried_[j], weight_[j])));
    // An exact comparison is enough for Reset, which copies weight_ into tried_ and so clears
    // every mark.
    Mark(value, tried_[j] != weight_[j]);
  }

  const WeightOutcome tried = EvaluateOutcome(method_, problem_, senses_, tried_);
  fault_line_->setVisible(!tried.fault.empty());
  fault_line_->setText(Text(TriedFaultLine(tried)));
  // Entropy has neither scores nor pairs to compare here, so its case leaves the result table
  // alone.
  switch (method_) {
    case Method::Entropy:
      break;
    case Method::Saw:
    case Method::Topsis:
      ShowTriedScores(tried);
      break;
    case Method::Electre:
      ShowTriedPairs(tried);
      break;
  }
}

void WhatIfPage::ShowTriedScores(const WeightOutcome& tried) {
  const int m = problem_.m;
  const bool faulted = !tried.fault.empty();
  best_line_->setText(Text(TriedBestLine(tried, calculated_, names_)));
  ranking_line_->setText(Text(TriedRankingLine(tried, calculated_, m, names_)));
  // A fault counts as a change in both lines, whatever best and ranking the faulted outcome holds.
  Mark(best_line_, faulted || tried.best != calculated_.best);
  Mark(ranking_line_, faulted || !SameOutcome(OutcomeKind::Ranking, tried, calculated_, m));

  SetColumns(result_table_, TriedResultColumns(method_));
  result_table_->setRowCount(m);
  for (int i = 1; i <= m; ++i) {
    const int row = i - 1;
    const int calculated_place = PlaceOf(calculated_.ranking, m, i);
    SetCell(result_table_, row, 0, names_.Alternative(i));
    SetCell(result_table_, row, 1, FloatToStr(calculated_.score[i]));
    SetCell(result_table_, row, 3, std::to_string(calculated_place));
    // Columns 1 and 3 hold the calculated score and place, 2 and 4 the tried ones. On a fault the
    // tried score and ranking are not read, and marked dashes take their place.
    if (faulted) {
      SetCell(result_table_, row, 2, "—", true);
      SetCell(result_table_, row, 4, "—", true);
    } else {
      const int place = PlaceOf(tried.ranking, m, i);
      SetCell(result_table_, row, 2, FloatToStr(tried.score[i]));
      // Only a changed place is marked. Scores shift with almost any move of a weight, so the
      // tried score is shown unmarked.
      SetCell(result_table_, row, 4, std::to_string(place), place != calculated_place);
    }
  }
  // Follows the last SetCell, because the column widths are taken from the texts.
  FitRows(result_table_);
}

void WhatIfPage::ShowTriedPairs(const WeightOutcome& tried) {
  pairs_line_->setText(Text(TriedPairsLine(tried, calculated_, problem_.m, names_)));
  Mark(pairs_line_, !SameOutcome(OutcomeKind::Pairs, tried, calculated_, problem_.m));

  // Every pair outranking in either result, in the screen's order.
  std::vector<AlternativePair> shown;
  for (int k = 1; k <= problem_.m; ++k) {
    for (int l = 1; l <= problem_.m; ++l) {
      const AlternativePair pair{k, l};
      // With A1 > A2 and A3 > A1 calculated, and A1 > A2 and A2 > A3 tried, the rows are A1 > A2,
      // A2 > A3 and A3 > A1. The first is unmarked, the second reads "no" then "outranks", and the
      // third the reverse.
      if (Contains(calculated_.pairs, pair) || Contains(tried.pairs, pair)) shown.push_back(pair);
    }
  }
  SetColumns(result_table_, TriedResultColumns(method_));
  result_table_->setRowCount(static_cast<int>(shown.size()));
  for (int row = 0; row < result_table_->rowCount(); ++row) {
    const AlternativePair& pair = shown[static_cast<std::size_t>(row)];
    const bool before = Contains(calculated_.pairs, pair);
    const bool now = Contains(tried.pairs, pair);
    // The pair's own cell is marked as well as the tried one, so a gained or lost pair stands out
    // from its first column.
    SetCell(result_table_, row, 0, PairText(pair, names_), before != now);
    SetCell(result_table_, row, 1, before ? "outranks" : "no");
    SetCell(result_table_, row, 2, now ? "outranks" : "no", before != now);
  }
  FitRows(result_table_);
}

}  // namespace quorvel
