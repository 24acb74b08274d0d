// A text label. By default it sizes itself to its caption (AutoSize) and lets
// the form's background show through.
//
//   Label4 = new Label(this, "Label4");
//   Label4->SetBounds(40, 200, 0, 0);
//   Label4->SetCaption("Best Alternative Is A" + IntToStr(best));
//   Label8->SetFontColor(Qt::blue);
//   Label8->SetCursor(Qt::PointingHandCursor);
//   Label8->OnClick = [this] { Label8Click(); };
#pragma once

#include <QColor>
#include <functional>
#include <string>

#include "platform/toolkit/control.h"

namespace quorvel {

class Label : public Control {
 public:
  Label(Form* form, const std::string& name);

  void SetCaption(const std::string& caption);
  std::string Caption() const;

  // On: Width and Height follow the caption and the font, whatever size is
  // set. Off: the size is what SetBounds gives.
  void SetAutoSize(bool on);

  // A width above 0 breaks the caption into lines at word boundaries to fit
  // that width; the height then follows the lines (with AutoSize on).
  void SetWrapWidth(int width);

  // A solid background colour, e.g. QColor(192, 192, 192) for silver; turns
  // transparency off.
  void SetColor(const QColor& color);
  bool Transparent() const;

  // The control this label names: a reader announces that control by the
  // label's caption.
  void SetFocusControl(Control* control);

  // OnClick runs on a click, and on Return or Space while the label has the
  // keyboard focus (see SetTabStop).
  std::function<void()> OnClick;

 protected:
  void FitToText() override;

 private:
  bool auto_size_ = true;
  int wrap_width_ = 0;
};

}  // namespace quorvel
