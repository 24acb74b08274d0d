#include "platform/toolkit/button.h"

#include <QPushButton>

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

namespace quorvel {
namespace {

class ButtonWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  // Qt paints the pressed look there and then, and on X11 a paint there and
  // then first waits for the server to finish the frame before. Nothing runs
  // between the press and the next turn of the event loop, so the look goes
  // with that turn's frame.
  void mousePressEvent(QMouseEvent* event) override {
    setUpdatesEnabled(false);
    QPushButton::mousePressEvent(event);
    setUpdatesEnabled(true);  // and so the repaint
  }
};

}  // namespace

Button::Button(Form* form, const std::string& name)
    : Control(form, name, new ButtonWidget(form->content())) {
  auto* button = static_cast<QPushButton*>(widget());
  button->setAutoDefault(false);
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
