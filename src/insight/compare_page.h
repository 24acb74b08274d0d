// The "Compare" tab: the screen's problem run by the other methods and under
// other weightings, shown and copied as the Steps tab shows and copies its
// steps. Re-running methods costs time, so the tab is drawn only once it is
// opened, and again for a new calculation only while it is open; the
// methods run in the background, and until they are done the tab shows its
// title alone (and says "Working…" once the wait is noticeable).
#pragma once

#include <optional>

#include "insight/background_work.h"
#include "insight/steps_document.h"
#include "insight/steps_window.h"

namespace quorvel {

class StepsPage;

class ComparePage : public CalculationPage {
 public:
  explicit ComparePage(QWidget* parent = nullptr);

  void ShowCalculation(const Calculation& calculation) override;

  // The page that shows the comparison: its document, view and digits.
  StepsPage* Shown() const { return page_; }

  bool Working() const override { return described_.Busy(); }
  void Finish() override { described_.Finish(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Describe();
  void ShowPending(bool working);

  StepsPage* page_;
  std::optional<Calculation> waiting_;  // a calculation not described yet
  QString title_;                       // of the comparison being described
  BackgroundWork<StepsDocument> described_;
};

}  // namespace quorvel
