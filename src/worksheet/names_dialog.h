// "Edit names…": the names of a screen's alternatives (A 1 .. A m) and
// criteria (C 1 .. C n) side by side, each in a box of its own. OK gives the
// worksheet all of them at once, as one step of undo ("Undo Names"); Cancel,
// Escape or the close box change nothing.
//
//   NamesDialog* dialog = EditNames(*SAW, SAW->Worksheet());
//
// The dialog is modal to the screen's window, shown at once and returned
// without waiting, and deletes itself when it closes, so a test can drive
// it as a user does:
//
//   QTest::keyClicks(dialog->AlternativeEdit(1), "Laptop A");
//   QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
#pragma once

#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;

namespace quorvel {

class Form;
class MatrixWorksheet;

class NamesDialog : public QDialog {
 public:
  NamesDialog(Form& form, MatrixWorksheet& worksheet);

  // The boxes of alternative i and criterion j, from 1.
  QLineEdit* AlternativeEdit(int i) const { return alternatives_.at(i - 1); }
  QLineEdit* CriterionEdit(int j) const { return criteria_.at(j - 1); }
  int AlternativeCount() const { return static_cast<int>(alternatives_.size()); }
  int CriterionCount() const { return static_cast<int>(criteria_.size()); }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  void Apply();

  MatrixWorksheet& worksheet_;
  std::vector<QLineEdit*> alternatives_;
  std::vector<QLineEdit*> criteria_;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// Opens the dialog over the form's window for the counts now chosen.
NamesDialog* EditNames(Form& form, MatrixWorksheet& worksheet);

}  // namespace quorvel
