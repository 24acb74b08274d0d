/*
 * Shows the export choices, remembers them, and runs the export when the user confirms. The
 * constructor builds the widgets and ends with Load(), which sets them from the settings.
 * Confirming runs accept(): it saves the choices, then Export() lays them over a copy of the
 * input, builds the report and hands it to the print preview or to a file writer. The dialog
 * closes when Export() reports success and stays open otherwise, so the user can try again.
 */
#include "report/report_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include "platform/toolkit/application.h"
#include "report/report_export.h"

namespace quorvel {
namespace {

constexpr const char* kGroup = "report";

// These strings are what the settings hold. Load() compares against them and takes PDF for
// anything it does not know, so a changed string turns a choice saved earlier into PDF.
const char* FormKey(ReportForm form) {
  switch (form) {
    case ReportForm::Pdf:
      return "pdf";
    case ReportForm::Html:
      return "html";
    case ReportForm::Print:
      return "print";
  }
  return "pdf";
}

}  // namespace

ReportDialog::ReportDialog(ReportInput input, QWidget* parent)
    : QDialog(parent), input_(std::move(input)) {
  setWindowTitle(kExportReportTitle);
  setObjectName("ReportDialog");
  choose_path_ = [](QWidget* owner, const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(owner, kExportReportTitle, suggested, filter);
  };

  auto* layout = new QVBoxLayout(this);
  auto* sections = new QGroupBox("Sections", this);
  auto* section_layout = new QVBoxLayout(sections);
  // The names serve as the box labels, as the keys for SectionBox() and as the text kept in the
  // settings. Sections() uses the box of each of the five without a null check, so the two lists
  // must stay in step.
  for (const char* name :
       {kProblemSection, kResultsSection, kStepsSection, kWhatIfSection, kCompareSection}) {
    auto* box = new QCheckBox(name, sections);
    section_layout->addWidget(box);
    sections_.emplace_back(name, box);
  }
  layout->addWidget(sections);

  auto* forms = new QGroupBox("Form", this);
  auto* form_layout = new QVBoxLayout(forms);
  pdf_ = new QRadioButton("PDF", forms);
  html_ = new QRadioButton("HTML", forms);
  print_ = new QRadioButton("Print…", forms);
  for (QRadioButton* button : {pdf_, html_, print_}) form_layout->addWidget(button);
  layout->addWidget(forms);

  full_precision_ = new QCheckBox("Full precision", this);
  full_precision_->setToolTip(
      "Numbers of the Steps, What if and Compare tables in full, "
      "not to 6 decimals");
  layout->addWidget(full_precision_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText("Export…");
  // accept is virtual, so the button reaches ReportDialog::accept(), which saves and exports
  // before closing.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  Load();
}

QCheckBox* ReportDialog::SectionBox(const char* section) const {
  for (const auto& [name, box] : sections_) {
    if (QString(name) == section) return box;
  }
  return nullptr;
}

QRadioButton* ReportDialog::FormButton(ReportForm form) const {
  switch (form) {
    case ReportForm::Pdf:
      return pdf_;
    case ReportForm::Html:
      return html_;
    case ReportForm::Print:
      return print_;
  }
  return pdf_;
}

ReportSections ReportDialog::Sections() const {
  // The braces fill ReportSections by position, so the order here must be that of its fields.
  return {SectionBox(kProblemSection)->isChecked(), SectionBox(kResultsSection)->isChecked(),
          SectionBox(kStepsSection)->isChecked(), SectionBox(kWhatIfSection)->isChecked(),
          SectionBox(kCompareSection)->isChecked()};
}

ReportForm ReportDialog::FormChosen() const {
  return html_->isChecked()    ? ReportForm::Html
         : print_->isChecked() ? ReportForm::Print
                               : ReportForm::Pdf;
}

void ReportDialog::Load() {
  QSettings settings;
  settings.beginGroup(kGroup);
  // Used before anything was saved; the same three sections that ReportSections switches on by
  // itself.
  const QStringList chosen =
      settings.value("sections", QStringList{kProblemSection, kResultsSection, kCompareSection})
          .toStringList();
  for (const auto& [name, box] : sections_) box->setChecked(chosen.contains(name));
  const QString form = settings.value("form", FormKey(ReportForm::Pdf)).toString();
  FormButton(form == FormKey(ReportForm::Html)    ? ReportForm::Html
             : form == FormKey(ReportForm::Print) ? ReportForm::Print
                                                  : ReportForm::Pdf)
      ->setChecked(true);
  full_precision_->setChecked(settings.value("full_precision", false).toBool());
}

void ReportDialog::Save() const {
  QSettings settings;
  settings.beginGroup(kGroup);
  QStringList chosen;
  for (const auto& [name, box] : sections_) {
    if (box->isChecked()) chosen << name;
  }
  settings.setValue("sections", chosen);
  settings.setValue("form", FormKey(FormChosen()));
  settings.setValue("full_precision", full_precision_->isChecked());
}

void ReportDialog::accept() {
  // Saved first, so that the choices are kept even when the file dialog is cancelled or the write
  // fails.
  Save();
  if (Export()) QDialog::accept();
}

bool ReportDialog::Export() {
  ReportInput input = input_;
  input.sections = Sections();
  input.full_precision = full_precision_->isChecked();
  const ReportDocument document = BuildReport(input);
  const ReportForm form = FormChosen();
  if (form == ReportForm::Print) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    // The preview can ask for painting more than once, and each request lays the document out
    // afresh. Capturing it by reference holds because exec() returns before it goes out of scope.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&document](QPrinter* target) { PrintReport(document, *target); });
    return preview.exec() == QDialog::Accepted;
  }

  const bool pdf = form == ReportForm::Pdf;
  // Drops the last suffix: "laptops.qvl" suggests "laptops.pdf". A title such as ".qvl" leaves
  // nothing, and "report" stands in.
  const QString base = QFileInfo(document.title).completeBaseName();
  const QString path =
      choose_path_(this, (base.isEmpty() ? QString("report") : base) + (pdf ? ".pdf" : ".html"),
                   pdf ? "PDF (*.pdf)" : "HTML (*.html *.htm)");
  if (path.isEmpty()) return false;
  if (!(pdf ? ExportPdf(document, path) : ExportHtml(document, path))) {
    App().MessageBox("The report could not be written to " + path.toStdString() + ".",
                     kExportReportTitle);
    return false;
  }
  written_ = path;
  return true;
}

}  // namespace quorvel
