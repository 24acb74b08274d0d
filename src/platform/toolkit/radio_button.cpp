#include "platform/toolkit/radio_button.h"

#include <QRadioButton>

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

namespace quorvel {

RadioButton::RadioButton(Form* form, const std::string& name)
    : CaptionedButton(form, name, new QRadioButton(form->content()), false) {
  // Siblings on the form's content are one exclusive group; only the button
  // that becomes selected reports, and only when the user selected it.
  QObject::connect(button(), &QAbstractButton::toggled, [this](bool on) {
    if (on && !setting_) Fire(OnClick);
  });
}

bool RadioButton::Checked() const {
  return button()->isChecked();
}

void RadioButton::SetChecked(bool checked) {
  QAbstractButton* radio = button();
  setting_ = true;
  // An exclusive group refuses to uncheck its checked button.
  radio->setAutoExclusive(checked);
  radio->setChecked(checked);
  radio->setAutoExclusive(true);
  setting_ = false;
}

}  // namespace quorvel
