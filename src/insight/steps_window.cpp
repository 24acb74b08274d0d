/*
 * Builds a window of its own whose tabs explain one calculation, and hands each new calculation to
 * the pages on those tabs. The constructor lays out a note, the tabs and a corner button, and
 * AddPages picks the tabs by method. AddPage gives a new page the calculation already held, so a
 * page may be added before or after ShowCalculation. The window shares ownership of the
 * calculation, while the pages receive it by reference. The note and the button stay hidden until
 * SetFromPrevious and SetReportAction turn them on.
 */
#include "insight/steps_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "insight/compare_page.h"
#include "insight/help_window.h"
#include "insight/steps_page.h"
#include "insight/what_if_page.h"
#include "platform/toolkit/palette_tints.h"

namespace quorvel {
namespace {

// Brown on pale yellow in a light theme, pale yellow on brown in a dark one.
QString NoteStyle(const QPalette& palette) {
  const bool dark = IsDarkPalette(palette);
  return QStringLiteral(
             "QLabel { background: %1; color: %2; border: 1px solid #d9b44a; padding: 4px; }")
      .arg(dark ? "#4a3b10" : "#fff3c4", dark ? "#fff3c4" : "#5a3b00");
}

}  // namespace

QString StepsWindowTitle(Method method) {
  switch (method) {
    case Method::Entropy:
      return "Steps - Entropy";
    case Method::Saw:
      return "Steps - SAW";
    case Method::Topsis:
      return "Steps - TOPSIS";
    case Method::Electre:
      return "Steps - ELECTRE";
  }
  return "Steps";
}

StepsWindow::StepsWindow(Method method, QWidget* parent)
    : QWidget(parent, Qt::Window), method_(method) {
  setObjectName("StepsWindow");
  setWindowTitle(StepsWindowTitle(method));
  // Closing only hides the window, so the same object can be shown again with its tabs as they
  // were.
  setAttribute(Qt::WA_DeleteOnClose, false);

  auto* layout = new QVBoxLayout(this);
  note_ = new QLabel(this);
  note_->setObjectName("PreviousNote");
  note_->setText(
      "These steps are from the previous calculation: the latest one stopped before its result.");
  note_->setWordWrap(true);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  note_->setStyleSheet(NoteStyle(palette()));
  note_->hide();
  layout->addWidget(note_);

  tabs_ = new QTabWidget(this);
  layout->addWidget(tabs_, 1);
  // calculation_ is still empty here, so the pages are only added; they get their data from the
  // first ShowCalculation.
  AddPages();
  report_ = new QPushButton("Report…", tabs_);
  report_->setObjectName("ReportButton");
  report_->setToolTip("A report of this analysis as PDF or HTML, or printed");
  connect(report_, &QPushButton::clicked, this, [this] {
    // The member is read at each click, so a later SetReportAction needs no new connection.
    // Calling an empty std::function would throw.
    if (report_action_) report_action_();
  });
  tabs_->setCornerWidget(report_, Qt::TopRightCorner);
  report_->hide();

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, [this] { ShowHelp(); });

  // Room for a ten-column table of full-precision numbers where the screen
  // allows it; at a large scale factor the screen is the limit.
  QSize size(820, 680);
  if (const QScreen* shown_on = parent ? parent->screen() : screen()) {
    // Each side is limited on its own: with 1280 by 720 available, 820 by 680 becomes 820 by 648.
    size = size.boundedTo(shown_on->availableGeometry().size() * 0.9);
  }
  resize(size);
}

StepsWindow::~StepsWindow() = default;

void StepsWindow::SetReportAction(std::function<void()> action) {
  report_action_ = std::move(action);
  report_->setVisible(static_cast<bool>(report_action_));
}

void StepsWindow::ShowHelp() {
  // Any tab other than What if, Compare included, opens the help for the steps.
  const std::string page =
      dynamic_cast<WhatIfPage*>(tabs_->currentWidget()) != nullptr ? "what_if" : "steps";
  if (!help_) help_ = std::make_unique<HelpWindow>(page, windowTitle().toStdString());
  help_->ShowPage(page);
  help_->ShowNear(this);
}

void StepsWindow::AddPages() {
  steps_ = new StepsPage(tabs_);
  AddPage(steps_, "Steps");
  switch (method_) {
    case Method::Entropy:
      // Its weights are the result: there are none to try other values of.
      break;
    case Method::Saw:
    case Method::Topsis:
    case Method::Electre:
      AddPage(new WhatIfPage(tabs_), "What if");
      break;
  }
  AddPage(new ComparePage(tabs_), "Compare");
}

void StepsWindow::AddPage(CalculationPage* page, const QString& title) {
  tabs_->addTab(page, title);
  if (calculation_) page->ShowCalculation(*calculation_);
}

void StepsWindow::ShowCalculation(std::shared_ptr<const Calculation> calculation,
                                  bool from_previous) {
  calculation_ = std::move(calculation);
  SetFromPrevious(from_previous);
  // Pages take a reference, so a null calculation goes no further than the note.
  if (!calculation_) return;
  for (int t = 0; t < tabs_->count(); ++t) {
    // AddPages adds only calculation pages, but Tabs() exposes the tab widget, so a tab of another
    // kind is passed over.
    if (auto* page = dynamic_cast<CalculationPage*>(tabs_->widget(t))) {
      page->ShowCalculation(*calculation_);
    }
  }
}

void StepsWindow::SetFromPrevious(bool from_previous) {
  note_->setVisible(from_previous);
}

}  // namespace quorvel
