// "Export Report": which sections, and PDF, HTML or print. The choices made
// last are the next dialog's, kept in the settings' "report" group.
//
//   ReportDialog dialog(input, screen_window);
//   dialog.exec();
#pragma once

#include <QDialog>
#include <functional>

#include "report/report.h"

class QCheckBox;
class QRadioButton;

namespace quorvel {

enum class ReportForm { Pdf, Html, Print };

class ReportDialog : public QDialog {
 public:
  // input: the screen's problem, results and calculation; its sections and
  // precision are what the dialog lets the user choose.
  ReportDialog(ReportInput input, QWidget* parent = nullptr);

  // Asks where to save: the suggested file name and a file dialog filter in;
  // the chosen path, or empty to cancel, out. A file dialog by default.
  using PathChooser =
      std::function<QString(QWidget* parent, const QString& suggested, const QString& filter)>;
  void SetPathChooser(PathChooser chooser) { choose_path_ = std::move(chooser); }

  QCheckBox* SectionBox(const char* section) const;
  QRadioButton* FormButton(ReportForm form) const;
  QCheckBox* FullPrecisionBox() const { return full_precision_; }

  ReportSections Sections() const;
  ReportForm FormChosen() const;

  // The file last written, empty when none.
  const QString& Written() const { return written_; }

  void accept() override;

 private:
  void Load();
  void Save() const;
  // Writes or prints the report; false when the user cancelled the file
  // dialog or the file could not be written.
  bool Export();

  ReportInput input_;
  PathChooser choose_path_;
  std::vector<std::pair<const char*, QCheckBox*>> sections_;
  QRadioButton* pdf_;
  QRadioButton* html_;
  QRadioButton* print_;
  QCheckBox* full_precision_;
  QString written_;
};

inline constexpr const char* kExportReportTitle = "Export Report";

}  // namespace quorvel
