#include "insight/what_if_page.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/numbers/format.h"

namespace quorvel {
namespace {

constexpr double kSliderUnits = 10000.0;  // slider positions per unit of weight
constexpr int kWidestColumn = 340;
constexpr int kNarrowestTable = 240;

// Differences from the calculated result: a light amber ground and bold
// text, so that they stand out without relying on colour alone.
const QColor kChanged(255, 228, 160);
const char* const kChangedStyle = "QLabel { background: #ffe4a0; font-weight: bold; }";
const char* const kFaultStyle = "QLabel { color: #b00000; font-weight: bold; }";

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

std::string Alternative(int i) {
  return "A" + std::to_string(i);
}

QTableWidget* MakeTable(QWidget* parent, const QStringList& headers) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setWordWrap(false);
  return table;
}

// Tables show every row, so that the page scrolls rather than each table,
// and are as wide as their columns but may be narrowed with the window, a
// table then scrolling sideways below its last row. Long lists of pairs are
// cut with an ellipsis and read whole in the tooltip.
void FitHeight(QTableWidget* table) {
  const int frame = 2 * table->frameWidth();
  int height = table->horizontalHeader()->height() + frame;
  for (int row = 0; row < table->rowCount(); ++row) height += table->rowHeight(row);
  if (table->width() < table->horizontalHeader()->length() + frame) {
    height += table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
  }
  table->setFixedHeight(height);
}

void FitRows(QTableWidget* table) {
  table->resizeColumnsToContents();
  for (int column = 0; column < table->columnCount(); ++column) {
    table->setColumnWidth(column, std::min(table->columnWidth(column), kWidestColumn));
  }
  table->resizeRowsToContents();
  const int width = table->horizontalHeader()->length() + 2 * table->frameWidth();
  table->setMinimumWidth(std::min(kNarrowestTable, width));
  table->setMaximumWidth(width);
  FitHeight(table);
}

void SetCell(QTableWidget* table, int row, int column, const std::string& text,
             bool changed = false) {
  auto* item = new QTableWidgetItem(Text(text));
  if (changed) {
    item->setBackground(kChanged);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setToolTip("Differs from the calculated result");
  }
  table->setItem(row, column, item);
}

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.15);
  label->setFont(font);
  return label;
}

// Restyling costs far more than the text, so only when the mark comes or goes.
void Mark(QLabel* label, bool changed) {
  const QString style = changed ? kChangedStyle : "";
  if (label->styleSheet() != style) label->setStyleSheet(style);
}

int PlaceOf(const Ranking& ranking, int m, int alternative) {
  for (int p = 1; p <= m; ++p) {
    if (ranking[p] == alternative) return p;
  }
  return 0;
}

bool Contains(const std::vector<AlternativePair>& pairs, const AlternativePair& pair) {
  return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

std::string PairList(const std::vector<AlternativePair>& pairs) {
  if (pairs.empty()) return "none";
  std::string text;
  for (const AlternativePair& pair : pairs) {
    if (!text.empty()) text += ", ";
    text += PairText(pair);
  }
  return text;
}

// A ranking cell names only the places that change; its tooltip the whole.
void ShowWholeRanking(QTableWidgetItem* item, OutcomeKind kind, const StabilityEnd& end, int m) {
  if (kind != OutcomeKind::Ranking || !end.changes || !end.outcome.fault.empty()) return;
  item->setToolTip(Text("Ranking: " + AlternativeList(end.outcome.ranking, m)));
}

int SliderPosition(double weight) {
  return static_cast<int>(std::lround(weight * kSliderUnits));
}

}  // namespace

std::string AlternativeList(const Ranking& ranking, int m) {
  std::string text;
  for (int p = 1; p <= m; ++p) {
    if (p > 1) text += ", ";
    text += Alternative(ranking[p]);
  }
  return text;
}

std::string PairText(const AlternativePair& pair) {
  return Alternative(pair.k) + " > " + Alternative(pair.l);
}

std::string TakeOverText(OutcomeKind kind, const StabilityEnd& end, const WeightOutcome& calculated,
                         int m, double total) {
  if (!end.changes) return "none within 0 … " + FloatToStr(total);
  const std::string at = " at " + FloatToStr(end.changed);
  const WeightOutcome& outcome = end.outcome;
  if (!outcome.fault.empty()) return outcome.fault + at;
  switch (kind) {
    case OutcomeKind::Best:
      return Alternative(outcome.best) + at;
    case OutcomeKind::Ranking: {
      // Only the places that differ, so that ten alternatives stay readable.
      int first = 1;
      while (first < m && outcome.ranking[first] == calculated.ranking[first]) ++first;
      int last = m;
      while (last > first && outcome.ranking[last] == calculated.ranking[last]) --last;
      std::string text = "places " + std::to_string(first) + "–" + std::to_string(last) + ": ";
      for (int p = first; p <= last; ++p) {
        text += (p > first ? ", " : "") + Alternative(outcome.ranking[p]);
      }
      return text + at;
    }
    case OutcomeKind::Pairs: {
      std::vector<AlternativePair> gained;
      std::vector<AlternativePair> lost;
      for (const AlternativePair& pair : outcome.pairs) {
        if (!Contains(calculated.pairs, pair)) gained.push_back(pair);
      }
      for (const AlternativePair& pair : calculated.pairs) {
        if (!Contains(outcome.pairs, pair)) lost.push_back(pair);
      }
      std::string text;
      if (!gained.empty()) text = "gains " + PairList(gained);
      if (!lost.empty()) text += (text.empty() ? "loses " : "; loses ") + PairList(lost);
      return text + at;
    }
  }
  return at;
}

WhatIfPage::WhatIfPage(QWidget* parent) : CalculationPage(parent) {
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

  best_heading_ = Heading("Best alternative", content);
  best_table_ = MakeTable(content, {"Criterion", "Current weight", "Lowest weight",
                                    "Takes over below", "Highest weight", "Takes over above"});
  best_table_->setObjectName("whatIfBestTable");
  best_table_->setAccessibleName("Weights that keep the best alternative");
  ranking_heading_ = Heading("Full ranking", content);
  ranking_table_ = MakeTable(content, {"Criterion", "Current weight", "Lowest weight",
                                       "Ranking below", "Highest weight", "Ranking above"});
  ranking_table_->setObjectName("whatIfRankingTable");
  ranking_table_->setAccessibleName("Weights that keep the full ranking");
  pairs_heading_ = Heading("Outranking pairs", content);
  pairs_table_ = MakeTable(content, {"Criterion", "Current weight", "Lowest weight",
                                     "Pairs change below", "Highest weight", "Pairs change above"});
  pairs_table_->setObjectName("whatIfPairsTable");
  pairs_table_->setAccessibleName("Weights that keep the outranking pairs");
  for (QWidget* widget :
       std::initializer_list<QWidget*>{best_heading_, best_table_, ranking_heading_, ranking_table_,
                                       pairs_heading_, pairs_table_}) {
    layout->addWidget(widget);
  }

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
  fault_line_->setStyleSheet(kFaultStyle);
  fault_line_->setObjectName("whatIfFault");
  best_line_ = new QLabel(content);
  best_line_->setObjectName("whatIfBest");
  ranking_line_ = new QLabel(content);
  ranking_line_->setObjectName("whatIfRanking");
  pairs_line_ = new QLabel(content);
  pairs_line_->setObjectName("whatIfPairs");
  for (QLabel* label : {fault_line_, best_line_, ranking_line_, pairs_line_}) {
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
  }
  result_table_ = MakeTable(content, {});
  result_table_->setObjectName("whatIfResult");
  result_table_->setAccessibleName("Result at the tried weights");
  for (QTableWidget* table : {best_table_, ranking_table_, pairs_table_, result_table_}) {
    table->installEventFilter(this);
  }
  layout->addWidget(result_table_);
  layout->addStretch(1);
}

void WhatIfPage::ShowCalculation(const Calculation& calculation) {
  const WeightedInputs* inputs = InputsOf(calculation);
  if (inputs == nullptr) return;
  if (std::holds_alternative<SawCalculation>(calculation)) {
    method_ = WeightedMethod::Saw;
  } else if (std::holds_alternative<TopsisCalculation>(calculation)) {
    method_ = WeightedMethod::Topsis;
  } else {
    method_ = WeightedMethod::Electre;
  }
  problem_ = inputs->problem;
  senses_ = inputs->senses;
  weight_ = inputs->weight;
  pending_ = true;
  if (isVisible()) ShowInputs(method_, problem_, senses_, weight_);
}

bool WhatIfPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    for (QTableWidget* table : {best_table_, ranking_table_, pairs_table_, result_table_}) {
      if (watched == table) FitHeight(table);
    }
  }
  return CalculationPage::eventFilter(watched, event);
}

void WhatIfPage::showEvent(QShowEvent* event) {
  CalculationPage::showEvent(event);
  if (pending_) ShowInputs(method_, problem_, senses_, weight_);
}

void WhatIfPage::ShowInputs(WeightedMethod method, const DecisionProblem& problem,
                            const SenseVector& senses, const Vector& weight) {
  pending_ = false;
  method_ = method;
  problem_ = problem;
  senses_ = senses;
  weight_ = weight;
  tried_ = weight;
  moving_ = 0;
  total_ = WeightTotal(weight, problem.n);
  calculated_ = EvaluateOutcome(method, problem, senses, weight);

  intro_->setText(
      Text("How far can one weight move before the result changes? Each weight is tried from "
           "its current value in steps of 0.0001, down to 0 and up to the total of the weights, " +
           FloatToStr(total_) +
           ", with the other weights rescaled in proportion, and the method's own calculation "
           "is run at every step. The tables give the lowest and highest weight that keep the "
           "calculated result and what replaces it just beyond."));

  const bool electre = method == WeightedMethod::Electre;
  for (QWidget* widget : std::initializer_list<QWidget*>{best_heading_, best_table_,
                                                         ranking_heading_, ranking_table_}) {
    widget->setVisible(!electre);
  }
  pairs_heading_->setVisible(electre);
  pairs_table_->setVisible(electre);
  if (electre) {
    FillStabilityTable(pairs_table_, OutcomeKind::Pairs);
  } else {
    FillStabilityTable(best_table_, OutcomeKind::Best);
    FillStabilityTable(ranking_table_, OutcomeKind::Ranking);
  }
  best_line_->setVisible(!electre);
  ranking_line_->setVisible(!electre);
  pairs_line_->setVisible(electre);

  BuildSliders();
  ShowTried();
}

void WhatIfPage::FillStabilityTable(QTableWidget* table, OutcomeKind kind) {
  const std::vector<StabilityInterval> intervals =
      StabilityTable(method_, kind, problem_, senses_, weight_);
  table->setRowCount(static_cast<int>(intervals.size()));
  for (int row = 0; row < table->rowCount(); ++row) {
    const StabilityInterval& interval = intervals[static_cast<std::size_t>(row)];
    SetCell(table, row, 0, "C " + std::to_string(interval.criterion));
    SetCell(table, row, 1, FloatToStr(interval.current));
    SetCell(table, row, 2, FloatToStr(interval.lower.kept));
    SetCell(table, row, 3, TakeOverText(kind, interval.lower, calculated_, problem_.m, total_));
    table->item(row, 3)->setToolTip(table->item(row, 3)->text());
    ShowWholeRanking(table->item(row, 3), kind, interval.lower, problem_.m);
    SetCell(table, row, 4, FloatToStr(interval.upper.kept));
    SetCell(table, row, 5, TakeOverText(kind, interval.upper, calculated_, problem_.m, total_));
    table->item(row, 5)->setToolTip(table->item(row, 5)->text());
    ShowWholeRanking(table->item(row, 5), kind, interval.upper, problem_.m);
  }
  FitRows(table);
}

void WhatIfPage::BuildSliders() {
  for (QWidget* widget : slider_names_) delete widget;
  for (QWidget* widget : sliders_) delete widget;
  for (QWidget* widget : slider_values_) delete widget;
  slider_names_.clear();
  sliders_.clear();
  slider_values_.clear();
  QWidget* content = reset_->parentWidget();
  for (int j = 1; j <= problem_.n; ++j) {
    auto* name = new QLabel(Text("C " + std::to_string(j)), content);
    auto* slider = new QSlider(Qt::Horizontal, content);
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
    moving_ = criterion;
    taken_up_ = tried_;
  }
  // Weights moved by earlier sliders may add up to a hair less than the
  // calculated total; a weight above theirs would push the others below 0.
  const double t = std::min(position / kSliderUnits, WeightTotal(taken_up_, problem_.n));
  tried_ = RescaledWeights(taken_up_, problem_.n, criterion, t);
  ShowTried();
}

void WhatIfPage::ShowTried() {
  for (int j = 1; j <= problem_.n; ++j) {
    QSlider* slider = sliders_[static_cast<std::size_t>(j - 1)];
    const QSignalBlocker quiet(slider);
    slider->setValue(SliderPosition(tried_[j]));
    QLabel* value = slider_values_[static_cast<std::size_t>(j - 1)];
    const bool changed = tried_[j] != weight_[j];
    value->setText(Text(FloatToStr(tried_[j]) +
                        (changed ? "  (calculated " + FloatToStr(weight_[j]) + ")" : "")));
    Mark(value, changed);
  }

  const WeightOutcome tried = EvaluateOutcome(method_, problem_, senses_, tried_);
  fault_line_->setVisible(!tried.fault.empty());
  fault_line_->setText(Text("At these weights: " + tried.fault));
  if (method_ == WeightedMethod::Electre) {
    ShowTriedPairs(tried);
  } else {
    ShowTriedScores(tried);
  }
}

void WhatIfPage::ShowTriedScores(const WeightOutcome& tried) {
  const int m = problem_.m;
  const bool faulted = !tried.fault.empty();
  const std::string calculated_best = Alternative(calculated_.best);
  const std::string calculated_ranking = AlternativeList(calculated_.ranking, m);
  if (faulted) {
    best_line_->setText(Text("Best alternative now: none (calculated: " + calculated_best + ")"));
    ranking_line_->setText(Text("Ranking now: none (calculated: " + calculated_ranking + ")"));
  } else {
    const bool best_changed = !SameOutcome(OutcomeKind::Best, tried, calculated_, m);
    best_line_->setText(
        Text("Best alternative now: " + Alternative(tried.best) +
             (best_changed ? " (calculated: " + calculated_best + ")" : ", as calculated")));
    const bool ranking_changed = !SameOutcome(OutcomeKind::Ranking, tried, calculated_, m);
    ranking_line_->setText(
        Text("Ranking now: " + AlternativeList(tried.ranking, m) +
             (ranking_changed ? " (calculated: " + calculated_ranking + ")" : ", as calculated")));
  }
  Mark(best_line_, faulted || tried.best != calculated_.best);
  Mark(ranking_line_, faulted || !SameOutcome(OutcomeKind::Ranking, tried, calculated_, m));

  const QString value = method_ == WeightedMethod::Saw ? "score" : "ratio";
  result_table_->setColumnCount(5);
  result_table_->setHorizontalHeaderLabels({"Alternative", "Calculated " + value,
                                            value.at(0).toUpper() + value.mid(1) + " now",
                                            "Calculated place", "Place now"});
  result_table_->setRowCount(m);
  for (int i = 1; i <= m; ++i) {
    const int row = i - 1;
    const int calculated_place = PlaceOf(calculated_.ranking, m, i);
    SetCell(result_table_, row, 0, Alternative(i));
    SetCell(result_table_, row, 1, FloatToStr(calculated_.score[i]));
    SetCell(result_table_, row, 3, std::to_string(calculated_place));
    if (faulted) {
      SetCell(result_table_, row, 2, "—", true);
      SetCell(result_table_, row, 4, "—", true);
    } else {
      const int place = PlaceOf(tried.ranking, m, i);
      SetCell(result_table_, row, 2, FloatToStr(tried.score[i]));
      SetCell(result_table_, row, 4, std::to_string(place), place != calculated_place);
    }
  }
  FitRows(result_table_);
}

void WhatIfPage::ShowTriedPairs(const WeightOutcome& tried) {
  const bool faulted = !tried.fault.empty();
  const bool changed = !SameOutcome(OutcomeKind::Pairs, tried, calculated_, problem_.m);
  std::string text = "Outranking pairs now: ";
  text += faulted ? "none" : PairList(tried.pairs);
  text += changed ? " (calculated: " + PairList(calculated_.pairs) + ")" : ", as calculated";
  pairs_line_->setText(Text(text));
  Mark(pairs_line_, changed);

  // Every pair outranking in either result, in the screen's order.
  std::vector<AlternativePair> shown;
  for (int k = 1; k <= problem_.m; ++k) {
    for (int l = 1; l <= problem_.m; ++l) {
      const AlternativePair pair{k, l};
      if (Contains(calculated_.pairs, pair) || Contains(tried.pairs, pair)) shown.push_back(pair);
    }
  }
  result_table_->setColumnCount(3);
  result_table_->setHorizontalHeaderLabels({"Pair", "Calculated", "Now"});
  result_table_->setRowCount(static_cast<int>(shown.size()));
  for (int row = 0; row < result_table_->rowCount(); ++row) {
    const AlternativePair& pair = shown[static_cast<std::size_t>(row)];
    const bool before = Contains(calculated_.pairs, pair);
    const bool now = Contains(tried.pairs, pair);
    SetCell(result_table_, row, 0, PairText(pair), before != now);
    SetCell(result_table_, row, 1, before ? "outranks" : "no");
    SetCell(result_table_, row, 2, now ? "outranks" : "no", before != now);
  }
  FitRows(result_table_);
}

}  // namespace quorvel
