/*
 * Wraps a QPushButton whose clicks, by the user or through Click, run OnClick inside the
 * application's guard.
 */
#include "platform/toolkit/button.h"

#include <QPushButton>

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

namespace quorvel {

Button::Button(Form* form, const std::string& name)
    : Control(form, name, new QPushButton(form->content())) {
  auto* button = static_cast<QPushButton*>(widget());
  // Otherwise Enter pressed elsewhere in a QDialog could press this button.
  button->setAutoDefault(false);
  // OnClick is read at each click, so it may be assigned or replaced after construction.
  QObject::connect(button, &QPushButton::clicked, [this] { Fire(OnClick); });
}

void Button::SetCaption(const std::string& caption) {
  static_cast<QPushButton*>(widget())->setText(QString::fromStdString(caption));
}

std::string Button::Caption() const {
  return static_cast<QPushButton*>(widget())->text().toStdString();
}

void Button::Click() {
  static_cast<QPushButton*>(widget())->click();
}

}  // namespace quorvel
