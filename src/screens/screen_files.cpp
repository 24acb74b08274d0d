/*
 * Connects a method screen's menu items, worksheet and Steps link to one ProblemDocument and to
 * the report dialog. The constructor creates the document first and then sets the hooks that lead
 * to it; Detach clears those hooks again. Changes in the worksheet flow to the document's marker,
 * and changes in the recent list flow to the form's menu. The form, the worksheet and the Steps
 * link are held by reference, so they must outlive their use here.
 */
#include "screens/screen_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>

#include "report/report_dialog.h"
#include "screens/method_form.h"
#include "screens/problem_document.h"
#include "screens/recent_files.h"
#include "screens/steps_link.h"
#include "worksheet/key_filter.h"
#include "worksheet/matrix_worksheet.h"
#include "worksheet/names_dialog.h"
#include "worksheet/results_copy.h"

namespace quorvel {

// The two results run opposite to a yes or no: an empty optional means the value is accepted, and
// text is the reason for refusing it.
std::optional<QString> FileCellJudge(const QString& value) {
  if (const auto refusal = FileValueRefusal(value.toStdString())) {
    return QString::fromStdString(*refusal);
  }
  return std::nullopt;
}

ScreenFiles::ScreenFiles(MethodForm& form, MatrixWorksheet& worksheet, StepsLink& steps,
                         Method method)
    : form_(form), worksheet_(worksheet), steps_(steps), method_(method) {
  document_ = std::make_unique<ProblemDocument>(
      form, method, [&worksheet] { return worksheet.CurrentProblem(); },
      [&worksheet](const Problem& problem) { worksheet.LoadProblem(problem); }, FileCellJudge);
  document_->HintNear = worksheet.Description().matrix;
  worksheet.OnProblemChanged = [this] { document_->Changed(); };

  form.FileOpen->OnClick = [this] { document_->Open(); };
  form.FileSave->OnClick = [this] { document_->Save(); };
  form.FileSaveAs->OnClick = [this] { document_->SaveAs(); };
  form.FileExportReport->OnClick = [this] { ExportReport(); };
  form.FilePrintReport->OnClick = [this] { ExportReport(true); };
  form.EditNames->OnClick = [this] { EditNames(form_, worksheet_); };
  // These items stay disabled until they have a handler, so they are enabled only after each
  // OnClick above is set.
  for (MenuItem* item : {form.FileOpen, form.FileSave, form.FileSaveAs, form.FileExportReport,
                         form.FilePrintReport, form.EditNames}) {
    item->SetEnabled(true);
  }
  form.OnOpenRecent = [this](const std::string& path) {
    document_->OpenPath(QString::fromStdString(path));
  };
  steps.ReportAction = [this] { ExportReport(); };
  recent_subscription_ = RecentFiles::Instance().Subscribe([this] { ShowRecentFiles(); });
  // The subscription reports only later changes, so the menu is filled once by hand with what is
  // already listed.
  ShowRecentFiles();
}

// The program's recent list lives on after the screen and its callback points at this object, so
// the subscription has to end here.
ScreenFiles::~ScreenFiles() {
  RecentFiles::Instance().Unsubscribe(recent_subscription_);
}

// Uses the form, the worksheet and the Steps link, so all three must still be alive. The form's
// drop hook and the recent list subscription are not touched: they end when the document and this
// object are destroyed.
void ScreenFiles::Detach() {
  worksheet_.OnProblemChanged = nullptr;
  steps_.ReportAction = nullptr;
  form_.OnOpenRecent = nullptr;
  for (MenuItem* item : {form_.FileOpen, form_.FileSave, form_.FileSaveAs, form_.FileExportReport,
                         form_.FilePrintReport, form_.EditNames}) {
    item->OnClick = nullptr;
    item->SetEnabled(false);
  }
}

void ScreenFiles::ShowRecentFiles() {
  std::vector<std::string> paths;
  for (const QString& path : RecentFiles::Instance().Paths()) {
    paths.push_back(QDir::toNativeSeparators(path).toStdString());
  }
  form_.SetRecentFiles(paths);
}

// Gathers everything the report needs before the dialog opens, because the user can go on after
// this method returns. Results and calculation are filled in only when there are some, and an
// untitled screen gives an empty title.
void ScreenFiles::ExportReport(bool to_print) {
  ReportInput input;
  input.title = document_->FileName();
  input.method = method_;
  input.problem = worksheet_.CurrentProblem();
  if (auto gathered = GatherShownResults(form_)) input.results = std::move(*gathered);
  if (const Calculation* last = steps_.Last()) input.calculation = *last;
  input.from_previous = worksheet_.ShowsPreviousResults();

  auto* dialog = new ReportDialog(std::move(input), form_.widget());
  // Since open() below returns at once, the dialog has to live on the heap and delete itself when
  // it is closed.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The report goes beside the problem's file, through the program's one
  // file dialog.
  const QString folder =
      document_->Path().isEmpty() ? QString() : QFileInfo(document_->Path()).absolutePath();
  // The folder is captured by value, so the chooser needs neither this object nor the document
  // later. With folder "/work" and a suggested "laptops.pdf" the dialog starts at
  // "/work/laptops.pdf"; an empty result means the user cancelled.
  dialog->SetPathChooser([folder](QWidget*, const QString& suggested, const QString& filter) {
    const QString start = folder.isEmpty() ? suggested : QDir(folder).filePath(suggested);
    const auto chosen = App().GetDialogs().SaveFileName(kExportReportTitle, start.toStdString(),
                                                        {filter.toStdString()});
    return chosen ? QString::fromStdString(chosen->path) : QString();
  });
  if (to_print) dialog->FormButton(ReportForm::Print)->setChecked(true);
  dialog->open();
}

void InstallScreenFiles(MethodForm& form, MatrixWorksheet& worksheet, StepsLink& steps,
                        Method method) {
  form.KeepFiles(std::make_unique<ScreenFiles>(form, worksheet, steps, method));
}

}  // namespace quorvel
