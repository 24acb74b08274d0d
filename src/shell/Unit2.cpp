/*
 * Builds the menu and moves from it to the other windows. The four method buttons and Back all go
 * through Open, which shows the target and hides the menu. F1 opens a help window that is created
 * once and then kept, and closing the menu ends the program if MayQuit allows it.
 */
#include "shell/Unit2.h"

#include "insight/help_window.h"
#include "platform/artwork/artwork.h"
#include "shell/forms.h"
#include "shell/quit_prompt.h"
#include "shell/start_file.h"

namespace quorvel {
namespace {

Button* MenuButton(Form* form, const char* name, const char* caption, int left, int top,
                   int width) {
  auto* button = new Button(form, name);
  button->SetCaption(caption);
  button->SetBounds(left, top, width, 25);
  button->SetCursor(Qt::PointingHandCursor);
  return button;
}

Image* Picture(Form* form, const char* name, int left, int top, int width, int height,
               const QImage& picture) {
  auto* image = new Image(form, name);
  image->SetBounds(left, top, width, height);
  image->SetStretch(true);
  image->SetPicture(picture);
  return image;
}

}  // namespace

Tform2::Tform2() : Form("form2") {
  SetCaption("Menu");
  SetBorderStyle(BorderStyle::Single);
  SetClientSize(536, 341);

  Image2 = Picture(this, "Image2", 32, 16, 120, 120, PaintEmblem(120));
  Image3 = Picture(this, "Image3", 384, 16, 112, 84, PaintOrnament(112, 84, 260));
  Image4 = Picture(this, "Image4", 40, 216, 112, 84, PaintOrnament(112, 84, 200));
  Image5 = Picture(this, "Image5", 384, 216, 112, 84, PaintOrnament(112, 84, 290));
  // Created after the other pictures: each new picture goes to the back.
  Image1 = new Image(this, "Image1");
  Image1->SetAlignClient(true);
  Image1->SetStretch(true);
  Image1->SetPicture(PaintBackdrop(536 / 8, 341 / 8, 215));

  Button1 = MenuButton(this, "Button1", "Entropy", 176, 16, 73);
  Button3 = MenuButton(this, "Button3", "SAW", 176, 56, 73);
  Button4 = MenuButton(this, "Button4", "TOPSIS", 176, 96, 73);
  Button5 = MenuButton(this, "Button5", "ELECTRE", 176, 136, 73);
  // Only the method buttons are blue; Back keeps the default colour, which sets it apart from
  // them.
  for (Button* button : {Button1, Button3, Button4, Button5}) button->SetFontColor(Qt::blue);
  Button1->SetToolTip("Entropy: weights of the criteria from how unevenly their values are spread");
  Button3->SetToolTip("SAW: ranks the alternatives by the weighted sum of their scaled values");
  Button4->SetToolTip("TOPSIS: ranks the alternatives by their closeness to the ideal solution");
  Button5->SetToolTip("ELECTRE: which alternatives outrank which, pair by pair");
  Button2 = MenuButton(this, "Button2", "Back", 256, 136, 81);

  // The handlers read the global window pointers at the click. They could not be captured here:
  // CreateOtherForms builds the menu first, while entropy, SAW, TOPSIS, ELECTRE and Form1 are
  // still null.
  Button1->OnClick = [this] { Button1Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Button4->OnClick = [this] { Button4Click(); };
  Button5->OnClick = [this] { Button5Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  OnClose = [this] { FormClose(); };
  CanClose = [] { return MayQuit(); };
  auto* help = new Shortcut(this, "HelpShortcut", "F1");
  help->OnActivate = [this] { ShowHelp(); };
  SetActiveControl(Button1);
}

// Defaulted here and not in the header because unique_ptr needs the complete HelpWindow to delete
// it, and the header only declares that class.
Tform2::~Tform2() = default;

void Tform2::ShowHelp() {
  // The caption is read when the help window is built, so a later change of the menu's caption
  // would not reach it.
  if (!help_) help_ = std::make_unique<HelpWindow>("menu", Caption());
  help_->ShowNear(widget());
}

// Shows the target before hiding the menu, so that one window stays on the screen.
// HandOverWaitingTable runs last, when the target is already shown, and it is called for Back too,
// with the welcome window as its argument.
void Tform2::Open(Form* screen) {
  screen->Show();
  Hide();
  HandOverWaitingTable(screen);
}

void Tform2::Button1Click() {
  Open(entropy);
}
void Tform2::Button3Click() {
  Open(SAW);
}
void Tform2::Button4Click() {
  Open(TOPSIS);
}
void Tform2::Button5Click() {
  Open(ELECTRE);
}
void Tform2::Button2Click() {
  Open(Form1);
}

void Tform2::FormClose() {
  App().Terminate();
}

}  // namespace quorvel
