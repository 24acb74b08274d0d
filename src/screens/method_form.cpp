#include "screens/method_form.h"

#include "insight/help_window.h"
#include "platform/artwork/artwork.h"

namespace quorvel {

MethodForm::MethodForm(const std::string& name, const std::string& caption, int outer_width,
                       int back_left, const std::string& help_page)
    : Form(name), help_page_(help_page) {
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
  Button1->SetToolTip("Back to the menu (Alt+Left); this screen keeps what you typed");
  Button1->OnClick = [this] { Button1Click(); };

  OnCloseQuery = [this] { FormClose(); };

  // Escape stays a character for the grids' key filter, so Back has a key
  // of its own.
  auto* back = new Shortcut(this, "BackShortcut", "Alt+Left");
  back->OnActivate = [this] { Button1Click(); };
  for (const char* keys : {"Ctrl+Return", "Ctrl+Enter"}) {
    auto* calculate = new Shortcut(this, std::string("CalculateShortcut") + keys, keys);
    calculate->OnActivate = [this] {
      if (calculate_button_ != nullptr && calculate_button_->Visible()) calculate_button_->Click();
    };
  }
  auto* help = new Shortcut(this, "HelpShortcut", "F1");
  help->OnActivate = [this] { ShowHelp(); };
}

MethodForm::~MethodForm() = default;

void MethodForm::Button1Click() {
  if (ShowMenu) ShowMenu();
  Hide();
}

void MethodForm::FormClose() {
  // The window is still on screen; it hides after this returns.
  if (ShowMenu) ShowMenu();
}

void MethodForm::ShowHelp() {
  if (!help_) help_ = std::make_unique<HelpWindow>(help_page_, Caption());
  help_->ShowNear(widget());
}

}  // namespace quorvel
