#include "platform/toolkit/radio_button.h"

#include <QRadioButton>

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

namespace quorvel {
namespace {

QRadioButton* RadioOf(const Control& control) {
  return static_cast<QRadioButton*>(control.widget());
}

}  // namespace

RadioButton::RadioButton(Form* form, const std::string& name)
    : Control(form, name, new QRadioButton(form->content())) {
  // Siblings on the form's content are one exclusive group; only the button
  // that becomes selected reports, and only when the user selected it.
  QObject::connect(RadioOf(*this), &QRadioButton::toggled, [this](bool on) {
    if (on && !setting_) Fire(OnClick);
  });
}

void RadioButton::SetCaption(const std::string& caption) {
  RadioOf(*this)->setText(QString::fromStdString(caption));
}

std::string RadioButton::Caption() const {
  return RadioOf(*this)->text().toStdString();
}

bool RadioButton::Checked() const {
  return RadioOf(*this)->isChecked();
}

void RadioButton::SetChecked(bool checked) {
  QRadioButton* radio = RadioOf(*this);
  setting_ = true;
  // An exclusive group refuses to uncheck its checked button.
  radio->setAutoExclusive(checked);
  radio->setChecked(checked);
  radio->setAutoExclusive(true);
  setting_ = false;
}

}  // namespace quorvel
