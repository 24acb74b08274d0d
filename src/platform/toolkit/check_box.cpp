/*
 * Wraps a QCheckBox whose state lives in the widget alone, and runs OnClick inside the
 * application's guard.
 */
#include "platform/toolkit/check_box.h"

#include <QCheckBox>

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

namespace quorvel {
namespace {

QCheckBox* CheckOf(const Control& control) {
  return static_cast<QCheckBox*>(control.widget());
}

}  // namespace

CheckBox::CheckBox(Form* form, const std::string& name)
    : Control(form, name, new QCheckBox(form->content())) {
  // Connected to clicked rather than toggled: setChecked emits toggled too, so a handler there
  // would also run when the program sets the state.
  QObject::connect(CheckOf(*this), &QCheckBox::clicked, [this] { Fire(OnClick); });
}

void CheckBox::SetCaption(const std::string& caption) {
  CheckOf(*this)->setText(QString::fromStdString(caption));
}

std::string CheckBox::Caption() const {
  return CheckOf(*this)->text().toStdString();
}

bool CheckBox::Checked() const {
  return CheckOf(*this)->isChecked();
}

void CheckBox::SetChecked(bool checked) {
  CheckOf(*this)->setChecked(checked);
}

}  // namespace quorvel
