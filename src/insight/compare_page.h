// The "Compare" tab: the screen's problem run by the other methods and under
// other weightings, shown and copied as the Steps tab shows and copies its
// steps. Re-running methods costs time, so the tab is drawn only once it is
// opened, and again for a new calculation only while it is open.
#pragma once

#include <optional>

#include "insight/steps_window.h"

namespace quorvel {

class StepsPage;

class ComparePage : public CalculationPage {
 public:
  explicit ComparePage(QWidget* parent = nullptr);

  void ShowCalculation(const Calculation& calculation) override;

  // The page that shows the comparison: its document, view and digits.
  StepsPage* Shown() const { return page_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Describe();

  StepsPage* page_;
  std::optional<Calculation> waiting_;  // a calculation not described yet
};

}  // namespace quorvel
