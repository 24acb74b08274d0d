/*
 * Shows the names in a modal window of line edits and writes them back in a single call. The
 * constructor fills one box per name from the worksheet and keeps the boxes in two vectors. OK
 * runs Apply, which reads the vectors in that same order and passes both lists to RenameAll. The
 * worksheet is not touched before that, so cancelling has nothing to revert. The dialog holds a
 * reference to the worksheet, which must therefore outlive it.
 */
#include "worksheet/names_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "platform/numbers/format.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/cell_text.h"
#include "platform/toolkit/form.h"
#include "worksheet/matrix_worksheet.h"

namespace quorvel {
namespace {

// One box of names: "A 1" beside its name, and so on; the header's own
// words, so that the dialog and the grid say the same.
QGroupBox* NameList(const QString& title, const QString& prefix, int count,
                    const std::function<std::string(int)>& name, std::vector<QLineEdit*>& edits,
                    QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* rows = new QFormLayout(box);
  // Names count from 1 but the vector from 0: "C 3" ends up at index 2 of edits. AlternativeEdit,
  // CriterionEdit and Apply rely on this order.
  for (int k = 1; k <= count; ++k) {
    const QString header = prefix + QString::number(k);
    auto* edit = new QLineEdit(QString::fromStdString(name(k)), box);
    edit->setMaxLength(kCellTextLimit);
    edit->setMinimumWidth(180);
    edit->setAccessibleName(QStringLiteral("Name of %1").arg(header));
    auto* label = new QLabel(header, box);
    label->setBuddy(edit);
    rows->addRow(label, edit);
    edits.push_back(edit);
  }
  // With a count of 0 the vector stays empty, so asking for edit 1 would throw from at();
  // EditNames checks the count before it sets the focus.
  if (count == 0) rows->addRow(new QLabel(QStringLiteral("Choose the count first"), box));
  return box;
}

}  // namespace

NamesDialog::NamesDialog(Form& form, MatrixWorksheet& worksheet)
    : QDialog(form.widget()), worksheet_(worksheet) {
  setWindowTitle(QStringLiteral("Names"));
  setAccessibleName(QStringLiteral("Names of alternatives and criteria"));
  auto* lists = new QHBoxLayout;
  lists->addWidget(
      NameList(
          QStringLiteral("Alternatives"), QStringLiteral("A "), worksheet.AlternativeCount(),
          [&worksheet](int i) { return worksheet.AlternativeName(i); }, alternatives_, this),
      0, Qt::AlignTop);
  lists->addWidget(NameList(
                       QStringLiteral("Criteria"), QStringLiteral("C "), worksheet.CriterionCount(),
                       [&worksheet](int j) { return worksheet.CriterionName(j); }, criteria_, this),
                   0, Qt::AlignTop);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  cancel_ = buttons->button(QDialogButtonBox::Cancel);
  // The names are read before accept() closes the dialog, because EditNames sets it to delete
  // itself, boxes included, on closing.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Apply();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addWidget(buttons);
  // The window keeps the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Return anywhere is OK, as in any dialog.
  ok_->setDefault(true);
}

void NamesDialog::Apply() {
  std::vector<std::string> alternatives;
  std::vector<std::string> criteria;
  // Every box is sent, changed or not, with its text as typed: nothing is trimmed, and an emptied
  // box gives an empty name.
  for (const QLineEdit* edit : alternatives_) alternatives.push_back(edit->text().toStdString());
  for (const QLineEdit* edit : criteria_) criteria.push_back(edit->text().toStdString());
  // Inside the application's guard, as every other action.
  Fire([&] { worksheet_.RenameAll(alternatives, criteria); });
}

NamesDialog* EditNames(Form& form, MatrixWorksheet& worksheet) {
  auto* dialog = new NamesDialog(form, worksheet);
  // The dialog frees itself, so callers must not delete the returned pointer or use it after the
  // dialog has closed.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  // Typing starts in the first name (shown, a dialog would give the focus
  // to its default button).
  if (dialog->AlternativeCount() > 0) dialog->AlternativeEdit(1)->setFocus();
  return dialog;
}

}  // namespace quorvel
