// The "Steps" window of one method screen: a non-modal, resizable window
// whose tabs explain the screen's last successful calculation. The screen
// creates it the first time the user opens it and hands it every later
// successful calculation while it is open.
//
// A tab is a CalculationPage, added in StepsWindow::AddPages
// (steps_window.cpp) for the methods that have it, as the "What if" tab is
// for SAW, TOPSIS and ELECTRE. The page is given the current calculation when
// added and every later one through ShowCalculation; InputsOf(calculation)
// yields the problem, senses and weights, and std::get<SawCalculation> (or
// Topsis / Electre) the method's result. A page never reads a screen and
// never recomputes the screen's result differently.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "insight/calculation.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace quorvel {

class HelpWindow;
class StepsPage;

class CalculationPage : public QWidget {
 public:
  using QWidget::QWidget;
  virtual void ShowCalculation(const Calculation& calculation) = 0;
  // Part of what the page shows is still being computed in the background.
  virtual bool Working() const { return false; }
  // Waits for that work and shows its result now.
  virtual void Finish() {}
};

class StepsWindow : public QWidget {
 public:
  // parent: the screen's window; the Steps window stays a window of its own.
  StepsWindow(Method method, QWidget* parent);
  ~StepsWindow() override;

  Method GetMethod() const { return method_; }

  // Shows calculation on every tab. from_previous: the screen's latest
  // calculation failed, so this one is the one before; the window says so.
  void ShowCalculation(std::shared_ptr<const Calculation> calculation, bool from_previous);
  void SetFromPrevious(bool from_previous);

  void AddPage(CalculationPage* page, const QString& title);

  const Calculation* Shown() const { return calculation_.get(); }
  QLabel* PreviousNote() const { return note_; }
  QTabWidget* Tabs() const { return tabs_; }
  StepsPage* Steps() const { return steps_; }

  // F1: the help of the tab shown (the Steps tables' formulas, or What if).
  void ShowHelp();
  HelpWindow* Help() const { return help_.get(); }

  // The "Report…" button beside the tabs, shown once it has something to
  // do: the screen hands over how it opens its report.
  void SetReportAction(std::function<void()> action);
  QPushButton* ReportButton() const { return report_; }

 private:
  void AddPages();

  Method method_;
  QLabel* note_;
  QTabWidget* tabs_;
  StepsPage* steps_ = nullptr;
  QPushButton* report_ = nullptr;
  std::function<void()> report_action_;
  std::shared_ptr<const Calculation> calculation_;
  std::unique_ptr<HelpWindow> help_;
};

// The window's caption for a method: "Steps - SAW".
QString StepsWindowTitle(Method method);

}  // namespace quorvel
