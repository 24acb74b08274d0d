#include "insight/stability_section.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "insight/what_if_table.h"
#include "insight/what_if_text.h"
#include "platform/numbers/format.h"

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
void ShowWholeRanking(QTableWidgetItem* item, OutcomeKind kind, const StabilityEnd& end, int m) {
  if (kind != OutcomeKind::Ranking || !end.changes || !end.outcome.fault.empty()) return;
  item->setToolTip(Text("Ranking: " + AlternativeList(end.outcome.ranking, m)));
}

}  // namespace

StabilitySection::StabilitySection(OutcomeKind kind, QWidget* parent, QVBoxLayout* layout)
    : kind_(kind) {
  const StabilityTableText text = StabilityTableTextOf(kind);
  heading_ = Heading(Text(text.heading), parent);
  table_ = MakeWhatIfTable(parent, text.columns);
  table_->setObjectName(ObjectName(kind));
  table_->setAccessibleName(Text(text.accessible_name));
  layout->addWidget(heading_);
  layout->addWidget(table_);
}

void StabilitySection::SetVisible(bool visible) {
  heading_->setVisible(visible);
  table_->setVisible(visible);
}

void StabilitySection::Fill(const std::vector<StabilityInterval>& intervals,
                            const WeightOutcome& calculated, int m, double total) {
  table_->setRowCount(static_cast<int>(intervals.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const StabilityInterval& interval = intervals[static_cast<std::size_t>(row)];
    SetCell(table_, row, 0, CriterionName(interval.criterion));
    SetCell(table_, row, 1, FloatToStr(interval.current));
    SetCell(table_, row, 2, FloatToStr(interval.lower.kept));
    SetCell(table_, row, 3, TakeOverText(kind_, interval.lower, calculated, m, total));
    table_->item(row, 3)->setToolTip(table_->item(row, 3)->text());
    ShowWholeRanking(table_->item(row, 3), kind_, interval.lower, m);
    SetCell(table_, row, 4, FloatToStr(interval.upper.kept));
    SetCell(table_, row, 5, TakeOverText(kind_, interval.upper, calculated, m, total));
    table_->item(row, 5)->setToolTip(table_->item(row, 5)->text());
    ShowWholeRanking(table_->item(row, 5), kind_, interval.upper, m);
  }
  FitRows(table_);
}

}  // namespace quorvel
