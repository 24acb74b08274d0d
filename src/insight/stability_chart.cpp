/*
 * Draws weight-stability intervals as horizontal bars, one row per criterion, and repeats them as
 * text for the tooltip and accessibility. Show and ShowPending switch the widget between results
 * and waiting; both refresh the description, the size hint and the picture. Layout is not stored:
 * Rows, the font metrics and the widget's width give Plot, RowCentre and X their values at each
 * call, so the size hints and the painting follow the same numbers.
 */
#include "insight/stability_chart.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "insight/what_if_table.h"
#include "insight/what_if_text.h"

namespace quorvel {
namespace {

constexpr int kMargin = 8;

}  // namespace

// Mixes channel by channel and drops alpha. With share_of_a 0.4, a red of 0.0 in a over 1.0 in b
// gives 0.0 * 0.4 + 1.0 * 0.6 = 0.6.
QColor Blend(const QColor& a, const QColor& b, double share_of_a) {
  return QColor::fromRgbF(
      static_cast<float>(a.redF() * share_of_a + b.redF() * (1 - share_of_a)),
      static_cast<float>(a.greenF() * share_of_a + b.greenF() * (1 - share_of_a)),
      static_cast<float>(a.blueF() * share_of_a + b.blueF() * (1 - share_of_a)));
}

// Serves both the painted legend and the sentences built in Describe, so the two use the same
// wording.
const char* KeepsText(OutcomeKind kind) {
  switch (kind) {
    case OutcomeKind::Best:
      return "keeps the best alternative";
    case OutcomeKind::Ranking:
      return "keeps the full ranking";
    case OutcomeKind::Pairs:
      return "keeps the outranking pairs";
  }
  return "";
}

StabilityChart::StabilityChart(QWidget* parent) : QWidget(parent) {
  setObjectName("whatIfStabilityChart");
  setAccessibleName("Stability intervals");
  // The vertical policy is Fixed, so a layout takes the height from sizeHint; a change in the
  // number of rows has to be announced with updateGeometry.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StabilityChart::Show(std::vector<Outcome> outcomes, double total) {
  // Rows and paintEvent test pending_rows_ before they look at outcomes_, so a leftover count
  // would hide the new bars and keep the old height.
  pending_rows_ = 0;
  working_ = false;
  outcomes_ = std::move(outcomes);
  // X divides by total_, so a zero or negative total is replaced by 1.0.
  total_ = total > 0 ? total : 1.0;
  Describe();
  updateGeometry();
  update();
}

// The bars as words, for a screen reader and the tooltip.
void StabilityChart::ShowPending(int rows, bool working) {
  outcomes_.clear();
  // At least one row, because a count of 0 is how the rest of the class recognises that nothing is
  // pending.
  pending_rows_ = std::max(1, rows);
  working_ = working;
  Describe();
  updateGeometry();
  update();
}

// The first outcome supplies the criteria and their current weights; the others are read at the
// same index, so all lists must have the same length and order. While pending, the outcomes are
// empty and at most the working text remains.
void StabilityChart::Describe() {
  QStringList lines;
  if (working_) lines << Text(kWorkingText);
  if (!outcomes_.empty()) {
    const std::size_t n = outcomes_.front().second.size();
    for (std::size_t c = 0; c < n; ++c) {
      QString line = Text(CriterionName(outcomes_.front().second[c].criterion) + ": " +
                          WeightText(outcomes_.front().second[c].current) + " now");
      for (const Outcome& outcome : outcomes_) {
        const StabilityInterval& interval = outcome.second[c];
        line += Text("; " + std::string(KeepsText(outcome.first)) + " from " +
                     WeightText(interval.lower.kept) + " to " + WeightText(interval.upper.kept));
      }
      lines << line;
    }
  }
  setAccessibleDescription(lines.join('\n'));
  setToolTip(lines.join('\n'));
}

int StabilityChart::LegendHeight() const {
  return fontMetrics().height() + kMargin;
}

int StabilityChart::RowHeight() const {
  return fontMetrics().height() + 10;
}

int StabilityChart::LabelWidth() const {
  // Measured on one fixed name, so the axis starts at the same x whatever the number of rows.
  return fontMetrics().horizontalAdvance(Text(CriterionName(10))) + 2 * kMargin;
}

// Criteria count from 1. With a font height of 16 the legend takes 24 and a row 26, so criterion 1
// is centred at 24 + 8 + 0 + 13 = 45 and criterion 2 at 71.
int StabilityChart::RowCentre(int criterion) const {
  return LegendHeight() + kMargin + (criterion - 1) * RowHeight() + RowHeight() / 2;
}

int StabilityChart::Rows() const {
  if (pending_rows_ > 0) return pending_rows_;
  return outcomes_.empty() ? 0 : static_cast<int>(outcomes_.front().second.size());
}

QRect StabilityChart::Plot() const {
  const int rows = Rows();
  // The label of the total is centred on the right end of the axis, so half a label's width must
  // stay free there.
  const int right_room = fontMetrics().horizontalAdvance("0.0000") / 2 + kMargin;
  return QRect(LabelWidth(), LegendHeight() + kMargin,
               std::max(40, width() - LabelWidth() - right_room), rows * RowHeight());
}

QSize StabilityChart::sizeHint() const {
  const int rows = Rows();
  // Legend, a margin above and below, the rows, then a line of text for the axis labels.
  return {480, LegendHeight() + 2 * kMargin + rows * RowHeight() + fontMetrics().height() + 6};
}

QSize StabilityChart::minimumSizeHint() const {
  return {LabelWidth() + 200, sizeHint().height()};
}

QColor StabilityChart::BarColour(OutcomeKind kind) const {
  const QColor highlight = palette().color(QPalette::Highlight);
  // The wide bar of the best alternative pale, the ranking inside it full.
  if (kind == OutcomeKind::Best) return Blend(highlight, palette().color(QPalette::Base), 0.4);
  return highlight;
}

QColor StabilityChart::MarkColour() const {
  return palette().color(QPalette::Text);
}

// Maps 0 to the left edge and the total to left + width. With left 100, width 400 and a total of
// 2, a weight of 0.5 lands at 200.
int StabilityChart::X(double weight) const {
  const QRect plot = Plot();
  return plot.left() + static_cast<int>(std::lround(weight / total_ * plot.width()));
}

void StabilityChart::changeEvent(QEvent* event) {
  // Colours and font metrics are read anew in paintEvent, so a repaint is what brings a new
  // palette or font into the picture.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) update();
  QWidget::changeEvent(event);
}

void StabilityChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Base));
  if (pending_rows_ > 0) {
    // Before the wait counts as noticeable, just the background is painted.
    if (!working_) return;
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(rect(), Qt::AlignCenter, Text(kWorkingText));
    return;
  }
  p.setPen(palette().color(QPalette::Text));
  const QFontMetrics fm = fontMetrics();
  const QRect plot = Plot();

  // The legend: a swatch per outcome, then the mark of the current weight.
  int x = kMargin;
  const int swatch = fm.height() * 2 / 3;
  const int legend_y = kMargin / 2;
  for (const Outcome& outcome : outcomes_) {
    p.fillRect(x, legend_y + (fm.height() - swatch) / 2, 2 * swatch, swatch,
               BarColour(outcome.first));
    x += 2 * swatch + 4;
    const QString text = KeepsText(outcome.first);
    p.drawText(x, legend_y + fm.ascent(), text);
    x += fm.horizontalAdvance(text) + 2 * kMargin;
  }
  if (!outcomes_.empty()) {
    p.fillRect(x, legend_y, 3, fm.height(), MarkColour());
    x += 3 + 4;
    p.drawText(x, legend_y + fm.ascent(), "current weight");
  }

  // Grid lines at each tenth of the total, labelled at 0, half and the total.
  const QColor grid = Blend(palette().color(QPalette::Text), palette().color(QPalette::Base), 0.2);
  for (int tenth = 0; tenth <= 10; ++tenth) {
    const int gx = X(total_ * tenth / 10);
    p.setPen(grid);
    p.drawLine(gx, plot.top(), gx, plot.bottom());
  }
  p.setPen(palette().color(QPalette::Text));
  for (double share : {0.0, 0.5, 1.0}) {
    const QString label = Text(WeightText(total_ * share));
    const int lx = X(total_ * share) - fm.horizontalAdvance(label) / 2;
    p.drawText(std::max(0, lx), plot.bottom() + 4 + fm.ascent(), label);
  }

  // The legend loop and the grid cope with no outcomes, but front() below needs at least one.
  if (outcomes_.empty()) return;
  const std::size_t n = outcomes_.front().second.size();
  for (std::size_t c = 0; c < n; ++c) {
    const int criterion = outcomes_.front().second[c].criterion;
    const int centre = RowCentre(criterion);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(kMargin, centre - fm.height() / 2 + fm.ascent(), Text(CriterionName(criterion)));
    // Each later outcome is stricter and drawn narrower, inside the earlier.
    int half = RowHeight() / 2 - 3;
    // Painting order matters: a later bar covers the middle of the earlier one. With a row height
    // of 26 the half heights run 10, 6, 3, and never fall below 2.
    for (const Outcome& outcome : outcomes_) {
      const StabilityInterval& interval = outcome.second[c];
      const int left = X(interval.lower.kept);
      // An interval that has shrunk to a single weight still gets a visible bar.
      const int right = std::max(left + 2, X(interval.upper.kept));
      p.fillRect(QRect(QPoint(left, centre - half), QPoint(right, centre + half)),
                 BarColour(outcome.first));
      half = std::max(2, half * 3 / 5);
    }
    // Painted after the bars so that they cannot cover it; three pixels wide, like its legend
    // sample.
    const int mark = X(outcomes_.front().second[c].current);
    p.fillRect(QRect(QPoint(mark - 1, centre - RowHeight() / 2 + 1),
                     QPoint(mark + 1, centre + RowHeight() / 2 - 1)),
               MarkColour());
  }
}

}  // namespace quorvel
