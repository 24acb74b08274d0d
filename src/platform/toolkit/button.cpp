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

CaptionedButton::CaptionedButton(Form* form, std::string name, QAbstractButton* button,
                                 bool on_click)
    : Control(form, std::move(name), button) {
  if (on_click) QObject::connect(button, &QAbstractButton::clicked, [this] { Fire(OnClick); });
}

QAbstractButton* CaptionedButton::button() const {
  return static_cast<QAbstractButton*>(widget());
}

void CaptionedButton::SetCaption(const std::string& caption) {
  button()->setText(QString::fromStdString(caption));
}

std::string CaptionedButton::Caption() const {
  return button()->text().toStdString();
}

// Outside a dialog a push button is no default button by itself, as Qt has it.
Button::Button(Form* form, const std::string& name)
    : CaptionedButton(form, name, new ButtonWidget(form->content()), true) {}

void Button::Click() {
  button()->click();
}

}  // namespace quorvel
