/*
 * Builds and fills one heading, note and table for a single outcome kind. The constructor creates
 * the widgets and puts them into the caller's layout; afterwards ShowPending fills the cells with
 * a placeholder and Fill replaces it with the intervals. Both set the row count themselves, so
 * they can be called repeatedly and in either order. The note's visibility depends on its text and
 * on whether the section is shown, which SetVisible and SetNote each take into account.
 */
#include "insight/stability_section.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "insight/what_if_table.h"
#include "insight/what_if_text.h"

namespace quorvel {
namespace {

const char* ObjectName(OutcomeKind kind) {
  switch (kind) {
    case OutcomeKind::Best:
      return "whatIfBestTable";
    case OutcomeKind::Ranking:
      return "whatIfRankingTable";
    case OutcomeKind::Pairs:
      return "whatIfPairsTable";
  }
  return "";
}

// A ranking cell names only the places that change; its tooltip the whole.
void ShowWholeRanking(QTableWidgetItem* item, OutcomeKind kind, const StabilityEnd& end, int m,
                      const Names& names) {
  // When there is no ranking to list, the tooltip the cell already has is left in place.
  if (kind != OutcomeKind::Ranking || !end.changes || !end.outcome.fault.empty()) return;
  item->setToolTip(Text("Ranking: " + AlternativeList(end.outcome.ranking, m, names)));
}

}  // namespace

// The section keeps plain pointers and deletes nothing: the widgets belong to their Qt parent, and
// the section must not be used once that is gone.
StabilitySection::StabilitySection(OutcomeKind kind, QWidget* parent, QVBoxLayout* layout)
    : kind_(kind) {
  const StabilityTableText text = StabilityTableTextOf(kind);
  heading_ = Heading(Text(text.heading), parent);
  table_ = MakeWhatIfTable(parent, text.columns);
  table_->setObjectName(ObjectName(kind));
  table_->setAccessibleName(Text(text.accessible_name));
  note_ = new QLabel(parent);
  note_->setWordWrap(true);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  note_->hide();
  layout->addWidget(heading_);
  layout->addWidget(note_);
  layout->addWidget(table_);
}

void StabilitySection::SetVisible(bool visible) {
  heading_->setVisible(visible);
  // Showing the section must not bring up an empty note.
  note_->setVisible(visible && !note_->text().isEmpty());
  table_->setVisible(visible);
}

void StabilitySection::SetNote(const std::string& text) {
  note_->setText(Text(text));
  // isHidden reports whether the heading itself was hidden. isVisible would also be false while a
  // parent is not on screen, and a note set then would stay hidden.
  note_->setVisible(!heading_->isHidden() && !text.empty());
}

// Rows follow the order of intervals. Columns 2 and 3 describe the lower end, 4 and 5 the upper:
// the last weight that keeps the outcome, then what takes over beyond it, with any ties appended.
void StabilitySection::Fill(const std::vector<StabilityInterval>& intervals,
                            const WeightOutcome& calculated, int m, const Names& names) {
  table_->setRowCount(static_cast<int>(intervals.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const StabilityInterval& interval = intervals[static_cast<std::size_t>(row)];
    SetCell(table_, row, 0, names.Criterion(interval.criterion));
    SetCell(table_, row, 1, WeightText(interval.current));
    SetCell(table_, row, 2, WeightText(interval.lower.kept));
    SetCell(table_, row, 3,
            TakeOverText(kind_, interval.lower, calculated, m, names) +
                TakeOverTies(kind_, interval.lower, calculated, m));
    table_->item(row, 3)->setToolTip(table_->item(row, 3)->text());
    // Has to follow the plain tooltip above, which it replaces for a changed ranking.
    ShowWholeRanking(table_->item(row, 3), kind_, interval.lower, m, names);
    SetCell(table_, row, 4, WeightText(interval.upper.kept));
    SetCell(table_, row, 5,
            TakeOverText(kind_, interval.upper, calculated, m, names) +
                TakeOverTies(kind_, interval.upper, calculated, m));
    table_->item(row, 5)->setToolTip(table_->item(row, 5)->text());
    ShowWholeRanking(table_->item(row, 5), kind_, interval.upper, m, names);
  }
  // Runs last, once the cells hold their final text.
  FitRows(table_);
}

void StabilitySection::ShowPending(int n, const Names& names, const std::string& text) {
  table_->setRowCount(n);
  for (int row = 0; row < n; ++row) {
    // Rows count from 0, criteria from 1.
    SetCell(table_, row, 0, names.Criterion(row + 1));
    for (int column = 1; column < table_->columnCount(); ++column) {
      SetCell(table_, row, column, text);
    }
  }
  FitRows(table_);
}

}  // namespace quorvel
