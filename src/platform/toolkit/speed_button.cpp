#include "platform/toolkit/speed_button.h"

#include <QMouseEvent>
#include <QToolButton>

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

namespace quorvel {
namespace {

class SpeedButtonWidget : public QToolButton {
 public:
  SpeedButtonWidget(SpeedButton& button, QWidget* parent) : QToolButton(parent), button_(button) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setMouseTracking(true);
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    Fire(button_.OnMouseMove);
    QToolButton::mouseMoveEvent(event);
  }

 private:
  SpeedButton& button_;
};

QToolButton* ButtonOf(const Control& control) {
  return static_cast<QToolButton*>(control.widget());
}

}  // namespace

SpeedButton::SpeedButton(Form* form, const std::string& name)
    : Control(form, name, new SpeedButtonWidget(*this, form->content())) {
  QObject::connect(ButtonOf(*this), &QToolButton::clicked, [this] { Fire(OnClick); });
}

void SpeedButton::SetCaption(const std::string& caption) {
  ButtonOf(*this)->setText(QString::fromStdString(caption));
}

std::string SpeedButton::Caption() const {
  return ButtonOf(*this)->text().toStdString();
}

}  // namespace quorvel
