// "Export Report" as the user meets it: the sections and form ticked last
// come back, the chosen file is written in the chosen form, and a file that
// cannot be written is said so.
#include "report/report_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "insight/steps_window.h"
#include "report/report_support.h"
#include "screens/screen_fixture.h"

namespace quorvel::testing {
namespace {

const Rows kExample = {{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}};

class ReportDialogTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Never the user's own settings file, nor one that a test running beside
    // this one writes.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }

  // The dialog over the calculated SAW screen, saving where the test says.
  std::unique_ptr<ReportDialog> Dialog(const QString& file) {
    auto dialog = std::make_unique<ReportDialog>(InputOf(PartsOf(ScreenId::Saw)));
    dialog->SetPathChooser([this, file](QWidget*, const QString& suggested, const QString&) {
      suggestions_ << suggested;
      return file.isEmpty() ? QString() : dir_.filePath(file);
    });
    dialog->show();
    return dialog;
  }

  static void ClickExport(ReportDialog& dialog) {
    QPushButton* button = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Export…");
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // A check box or radio button takes a click on its box, not anywhere in
  // the width the layout gives it.
  static void Tick(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }

  static std::vector<bool> Ticked(const ReportDialog& dialog) {
    std::vector<bool> ticked;
    for (const char* name :
         {kProblemSection, kResultsSection, kStepsSection, kWhatIfSection, kCompareSection}) {
      ticked.push_back(dialog.SectionBox(name)->isChecked());
    }
    return ticked;
  }

  void CalculatedSaw() {
    const ScreenParts s = PartsOf(ScreenId::Saw);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 3, 4));
    TypeCells(*s.matrix, 1, 1, kExample);
    Click(*s.calculate);
    ASSERT_EQ(Take(), Events{});
  }

  QTemporaryDir settings_;
  QTemporaryDir dir_;
  QStringList suggestions_;
};

TEST_F(ReportDialogTest, TheChoicesMadeLastAreTheNextDialogs) {
  ASSERT_NO_FATAL_FAILURE(CalculatedSaw());
  {
    auto dialog = Dialog("chosen.html");
    EXPECT_EQ(dialog->windowTitle(), "Export Report");
    EXPECT_EQ(Ticked(*dialog), (std::vector<bool>{true, true, false, false, true}));
    EXPECT_TRUE(dialog->FormButton(ReportForm::Pdf)->isChecked());
    EXPECT_FALSE(dialog->FullPrecisionBox()->isChecked());

    Tick(dialog->SectionBox(kStepsSection));
    Tick(dialog->SectionBox(kCompareSection));
    Tick(dialog->FormButton(ReportForm::Html));
    Tick(dialog->FullPrecisionBox());
    ASSERT_NO_FATAL_FAILURE(ClickExport(*dialog));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Written(), dir_.filePath("chosen.html"));
  }
  EXPECT_EQ(suggestions_, QStringList{"SAW.html"});

  // The file is HTML with the chosen sections only.
  QFile file(dir_.filePath("chosen.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(html.contains("<h2>Steps</h2>"));
  EXPECT_FALSE(html.contains("<h2>Compare</h2>"));

  auto again = Dialog("");
  EXPECT_EQ(Ticked(*again), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_TRUE(again->FormButton(ReportForm::Html)->isChecked());
  EXPECT_TRUE(again->FullPrecisionBox()->isChecked());
  // Cancelling the file dialog keeps the report dialog open and writes nothing.
  ASSERT_NO_FATAL_FAILURE(ClickExport(*again));
  EXPECT_TRUE(again->isVisible());
  EXPECT_TRUE(again->Written().isEmpty());
  EXPECT_EQ(Take(), Events{});
}

TEST_F(ReportDialogTest, AFileThatCannotBeWrittenIsSaidSo) {
  ASSERT_NO_FATAL_FAILURE(CalculatedSaw());
  auto dialog = Dialog("missing folder/report.pdf");
  ASSERT_NO_FATAL_FAILURE(ClickExport(*dialog));
  EXPECT_EQ(Take(), (Events{Box("Export Report", ("The report could not be written to " +
                                                  dir_.filePath("missing folder/report.pdf") + ".")
                                                     .toStdString()
                                                     .c_str())}));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->Written().isEmpty());
}

TEST_F(ReportDialogTest, TheStepsWindowsReportButtonOpensExportReportOverTheScreen) {
  ASSERT_NO_FATAL_FAILURE(CalculatedSaw());
  StepsLink& steps = StepsOf(ScreenId::Saw);
  Click(*steps.button());
  ASSERT_NE(steps.window(), nullptr);
  QPushButton* report = steps.window()->ReportButton();
  ASSERT_TRUE(report->isVisible());
  EXPECT_EQ(report->text(), "Report…");
  QTest::mouseClick(report, Qt::LeftButton);
  auto* opened = FindWidget<ReportDialog>(SAW->widget());
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->isVisible());
  EXPECT_EQ(opened->windowTitle(), "Export Report");
  opened->reject();

  // Without an action the window has no such button.
  steps.window()->SetReportAction({});
  EXPECT_FALSE(report->isVisible());
}

}  // namespace
}  // namespace quorvel::testing
