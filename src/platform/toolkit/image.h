// A decorative picture. It lets mouse input through to the form underneath
// and stays behind the other controls.
//
//   Image1 = new Image(this, "Image1");
//   Image1->SetAlignClient(true);   // fills the content area
//   Image1->SetStretch(true);
//   Image1->SetPicture(PaintBackground());
#pragma once

#include <QImage>
#include <QPixmap>
#include <string>

#include "platform/toolkit/control.h"

namespace quorvel {

class Image : public Control {
 public:
  Image(Form* form, const std::string& name);

  void SetPicture(const QImage& picture);
  QPixmap Picture() const;

  // Stretched: the picture fills the control; otherwise it is drawn at its own
  // size from the top left corner.
  void SetStretch(bool stretch);

  // Fills the form's content area, the client area or the whole scroll range
  // when that is taller, and follows its size. Such an image does not count
  // towards the form's automatic scroll range.
  void SetAlignClient(bool on);

  bool FillsContent() const override { return align_client_; }
  void FitToContent() override;

 private:
  bool align_client_ = false;
};

}  // namespace quorvel
