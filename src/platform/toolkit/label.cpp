#include "platform/toolkit/label.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionFocusRect>

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

namespace quorvel {
namespace {

class LabelWidget : public QLabel {
 public:
  LabelWidget(Label& label, QWidget* parent) : QLabel(parent), label_(label) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setIndent(0);
  }

 protected:
  // The press is taken so that the release comes back to this label.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) QLabel::mousePressEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      Fire(label_.OnClick);
      return;
    }
    QLabel::mouseReleaseEvent(event);
  }

  // A label that takes the focus acts on the keys a link or a button acts on.
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        if (!event->isAutoRepeat()) Fire(label_.OnClick);
        event->accept();
        return;
      default:
        QLabel::keyPressEvent(event);
    }
  }

  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(QPalette::Window);
    // Shown from the start, not only once a key was pressed: it tells where
    // Return and Space will act.
    frame.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }

 private:
  Label& label_;
};

QLabel* LabelOf(const Control& control) {
  return static_cast<QLabel*>(control.widget());
}

}  // namespace

Label::Label(Form* form, const std::string& name)
    : Control(form, name, new LabelWidget(*this, form->content())) {
  FitToText();
}

void Label::SetCaption(const std::string& caption) {
  LabelOf(*this)->setText(QString::fromStdString(caption));
  FitToText();
}

std::string Label::Caption() const {
  return LabelOf(*this)->text().toStdString();
}

void Label::SetAutoSize(bool on) {
  auto_size_ = on;
  FitToText();
}

void Label::SetWrapWidth(int width) {
  wrap_width_ = width;
  LabelOf(*this)->setWordWrap(width > 0);
  FitToText();
}

void Label::SetColor(const QColor& color) {
  QPalette palette = widget()->palette();
  palette.setColor(QPalette::Window, color);
  widget()->setPalette(palette);
  widget()->setAutoFillBackground(true);
}

void Label::SetFocusControl(Control* control) {
  LabelOf(*this)->setBuddy(control != nullptr ? control->widget() : nullptr);
}

bool Label::Transparent() const {
  return !widget()->autoFillBackground();
}

void Label::FitToText() {
  if (!auto_size_) return;
  QLabel* label = LabelOf(*this);
  const QSize before = label->size();
  if (wrap_width_ > 0) {
    label->resize(wrap_width_, label->heightForWidth(wrap_width_));
  } else {
    label->resize(label->sizeHint());
  }
  if (label->size() != before) GeometryChanged();
}

}  // namespace quorvel
