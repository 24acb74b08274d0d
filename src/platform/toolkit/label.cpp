#include "platform/toolkit/label.h"

#include <QGlyphRun>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <cstring>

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
    // A press on the label that is released outside it, after dragging away, is no click; that
    // release goes to QLabel instead.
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
        // Holding the key down fires OnClick once: the repeats are accepted without effect, so
        // they do not travel on to the parent widget.
        if (!event->isAutoRepeat()) Fire(label_.OnClick);
        event->accept();
        return;
      default:
        QLabel::keyPressEvent(event);
    }
  }

  void paintEvent(QPaintEvent* event) override {
    if (!PaintLine()) QLabel::paintEvent(event);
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
  // A caption of one line, drawn as QLabel draws it under the Fusion style
  // (QFusionStyle::drawItemText, which lays the text out on every paint) from
  // glyphs laid out once; false when that is not such a caption.
  bool PaintLine() {
    const QString& caption = text();
    if (caption.isEmpty() || wordWrap() || alignment() != (Qt::AlignLeft | Qt::AlignTop) ||
        frameShape() != QFrame::NoFrame || textFormat() != Qt::PlainText ||
        (textInteractionFlags() & ~Qt::LinksAccessibleByMouse) || caption.isRightToLeft() ||
        std::strcmp(style()->metaObject()->className(), "QFusionStyle") != 0) {
      return false;
    }
    // Mnemonics, tabs and line breaks take Qt's own way through the text.
    for (const QChar c : caption) {
      if (c == u'&' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
          c.unicode() == 0x9c) {
        return false;
      }
    }
    if (caption != line_text_ || font() != line_font_ || logicalDpiY() != line_dpi_) {
      QTextLayout layout(caption, QFont(font(), this));
      QTextOption option;
      option.setTextDirection(Qt::LeftToRight);
      option.setAlignment(Qt::AlignLeft);
      layout.setTextOption(option);
      layout.setCacheEnabled(true);
      layout.beginLayout();
      QTextLine line = layout.createLine();
      line.setLineWidth(0x01000000);
      line.setPosition(QPointF(0, 0));
      const bool one = !layout.createLine().isValid();
      layout.endLayout();
      line_text_ = caption;
      line_font_ = font();
      line_dpi_ = logicalDpiY();
      line_runs_ = one ? layout.glyphRuns() : QList<QGlyphRun>();
      line_size_ = one ? QSizeF(line.naturalTextWidth(), line.height()) : QSizeF();
    }
    // A caption wider or taller than the label is clipped to it: Qt's way.
    const QRect room = contentsRect();
    if (line_runs_.isEmpty() || !QRectF(room).contains(QRectF(room.topLeft(), line_size_))) {
      return false;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    for (const QGlyphRun& run : line_runs_) painter.drawGlyphRun(room.topLeft(), run);
    return true;
  }

  Label& label_;
  QString line_text_;  // what line_runs_ were laid out from
  QFont line_font_;
  int line_dpi_ = 0;  // the screen's, which the font's metrics follow
  QList<QGlyphRun> line_runs_;
  QSizeF line_size_;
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
