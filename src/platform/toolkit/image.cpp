/*
 * Shows a pixmap on a child widget of the form's content that ignores the mouse. The picture and
 * the stretch flag live on that widget, so their setters write there and then request a repaint.
 * The Image itself keeps just the alignment flag, which decides whether FitToContent does
 * anything.
 */
#include "platform/toolkit/image.h"

#include <QPainter>
#include <QWidget>

#include "platform/toolkit/form.h"

namespace quorvel {
namespace {

class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  QPixmap picture;
  bool stretch = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture.isNull()) return;
    QPainter painter(this);
    if (stretch) {
      // Small pictures are stretched over large areas: smooth them.
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawPixmap(rect(), picture);
    } else {
      painter.drawPixmap(0, 0, picture);
    }
  }
};

// The cast is unchecked: control must be an Image, whose constructor supplies the ImageWidget.
ImageWidget* ImageOf(const Control& control) {
  return static_cast<ImageWidget*>(control.widget());
}

}  // namespace

Image::Image(Form* form, const std::string& name)
    : Control(form, name, new ImageWidget(form->content())) {
  widget()->lower();
}

void Image::SetPicture(const QImage& picture) {
  ImageOf(*this)->picture = QPixmap::fromImage(picture);
  widget()->update();
}

QPixmap Image::Picture() const {
  return ImageOf(*this)->picture;
}

void Image::SetStretch(bool stretch) {
  ImageOf(*this)->stretch = stretch;
  widget()->update();
}

void Image::SetAlignClient(bool on) {
  // Set before FitToContent, which returns without effect while the flag is false. Turning it off
  // restores no earlier bounds here.
  align_client_ = on;
  widget()->lower();
  if (on) FitToContent();
  GeometryChanged();
}

void Image::FitToContent() {
  if (align_client_) widget()->setGeometry(widget()->parentWidget()->rect());
}

}  // namespace quorvel
