/*
 * Holds the latest calculation in waiting_ until the tab is visible, then moves it into background
 * work whose finished document comes back to page_.
 */
#include "insight/compare_page.h"

#include <QVBoxLayout>

#include "insight/compare_document.h"
#include "insight/steps_page.h"
#include "insight/what_if_table.h"

namespace quorvel {

ComparePage::ComparePage(QWidget* parent)
    : CalculationPage(parent),
      described_(
          this, [this](StepsDocument document) { page_->ShowDocument(std::move(document)); },
          [this] { ShowPending(true); }) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  page_ = new StepsPage(this);
  page_->View()->setObjectName("CompareView");
  page_->View()->setAccessibleName("Methods and weightings compared");
  layout->addWidget(page_);
}

void ComparePage::ShowCalculation(const Calculation& calculation) {
  waiting_ = calculation;
  if (isVisible()) {
    Describe();
  } else {
    described_.Drop();  // it describes the calculation this one replaces
  }
}

void ComparePage::showEvent(QShowEvent* event) {
  CalculationPage::showEvent(event);
  if (waiting_) Describe();
}

void ComparePage::Describe() {
  // Must come before the move below, which leaves the stored calculation without its contents.
  title_ = ComparisonTitle(*waiting_);
  ShowPending(false);
  // The closure owns the calculation, so a newer one can arrive while a pool thread still reads
  // this one.
  described_.Start([calculation = std::move(*waiting_)](const std::atomic<bool>&) {
    return DescribeComparison(calculation);
  });
  // A moved-from optional still counts as filled; without the reset the next showEvent would
  // describe an emptied calculation.
  waiting_.reset();
}

void ComparePage::ShowPending(bool working) {
  StepsDocument pending;
  pending.title = title_;
  if (working) pending.items.push_back(StepsNote{kWorkingText});
  page_->ShowDocument(std::move(pending));
}

}  // namespace quorvel
