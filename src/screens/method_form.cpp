#include "screens/method_form.h"

#include "platform/artwork/artwork.h"

namespace quorvel {

MethodForm::MethodForm(const std::string& name, const std::string& caption, int outer_width,
                       int back_left)
    : Form(name) {
  SetCaption(caption);
  SetBorderStyle(BorderStyle::Sizeable);
  SetSize(outer_width, 490);

  Image2 = new Image(this, "Image2");
  Image2->SetAlignClient(true);
  Image2->SetStretch(true);
  Image2->SetPicture(PaintBackdrop(outer_width / 8, 490 / 8, 250));

  Button1 = new Button(this, "Button1");
  Button1->SetCaption("Back");
  Button1->SetBounds(back_left, 16, 50, 25);
  Button1->OnClick = [this] { Button1Click(); };

  OnClose = [this] { FormClose(); };
}

void MethodForm::Button1Click() {
  if (ShowMenu) ShowMenu();
  Hide();
}

void MethodForm::FormClose() {
  // The window has already hidden itself.
  if (ShowMenu) ShowMenu();
}

}  // namespace quorvel
