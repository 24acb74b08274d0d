#include "platform/toolkit/speed_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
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

  // Space works as for every button; Return and Enter as well, since a flat
  // button that takes the focus is the window's way on.
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
      click();
      event->accept();
      return;
    }
    QToolButton::keyPressEvent(event);
  }

  // A raised flat button shows no frame of its own, so the focus gets one.
  void paintEvent(QPaintEvent* event) override {
    QToolButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(2, 2, -2, -2);
    // Shown from the start, not only once a key was pressed: it tells where
    // Return and Space will act.
    frame.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }

 private:
  SpeedButton& button_;
};

}  // namespace

SpeedButton::SpeedButton(Form* form, const std::string& name)
    : CaptionedButton(form, name, new SpeedButtonWidget(*this, form->content()), true) {}

}  // namespace quorvel
