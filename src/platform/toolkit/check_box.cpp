/*
 * Wraps a QCheckBox whose clicks reach OnClick through the base class.
 */
#include "platform/toolkit/check_box.h"

#include <QCheckBox>

#include "platform/toolkit/form.h"

namespace quorvel {

CheckBox::CheckBox(Form* form, const std::string& name)
    : CaptionedButton(form, name, new QCheckBox(form->content()), true) {}

bool CheckBox::Checked() const {
  return button()->isChecked();
}

void CheckBox::SetChecked(bool checked) {
  // Qt emits toggled here, not clicked, so OnClick stays silent.
  button()->setChecked(checked);
}

}  // namespace quorvel
