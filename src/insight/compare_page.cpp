/*
 * Keeps the latest calculation in waiting_ until the page is visible. ShowCalculation and
 * showEvent both lead to Describe, which draws it into the inner StepsPage and then empties
 * waiting_, so opening the tab again without a new calculation runs nothing.
 */
#include "insight/compare_page.h"

#include <QVBoxLayout>

#include "insight/compare_document.h"
#include "insight/steps_page.h"

namespace quorvel {

ComparePage::ComparePage(QWidget* parent) : CalculationPage(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  page_ = new StepsPage(this);
  page_->View()->setObjectName("CompareView");
  page_->View()->setAccessibleName("Methods and weightings compared");
  layout->addWidget(page_);
}

void ComparePage::ShowCalculation(const Calculation& calculation) {
  waiting_ = calculation;
  if (isVisible()) Describe();
}

void ComparePage::showEvent(QShowEvent* event) {
  CalculationPage::showEvent(event);
  if (waiting_) Describe();
}

void ComparePage::Describe() {
  page_->ShowDocument(DescribeComparison(*waiting_));
  waiting_.reset();
}

}  // namespace quorvel
