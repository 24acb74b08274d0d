/*
 * Builds the welcome window and answers its buttons. Next shows the menu and hides this window,
 * while Exit and closing the window both end the program, each after MayQuit has been consulted.
 * The two flat buttons grow under the pointer and shrink again when it moves over the form itself.
 */
#include "shell/Unit1.h"

#include "platform/artwork/artwork.h"
#include "shell/forms.h"
#include "shell/quit_prompt.h"

#ifndef QUORVEL_SUPPORT_ADDRESS
// Used only when the build does not define an address of its own.
#define QUORVEL_SUPPORT_ADDRESS "support@quorvel.example"
#endif

namespace quorvel {
namespace {

const QColor kPurple(96, 32, 144);
const QColor kNavy(0, 0, 128);

Label* TextLabel(Form* form, const char* name, const char* caption, int left, int top, int pixels,
                 bool bold) {
  auto* label = new Label(form, name);
  label->SetCaption(caption);
  label->SetFontPixelSize(pixels);
  label->SetFontBold(bold);
  label->SetFontColor(kPurple);
  label->SetLeft(left);
  label->SetTop(top);
  return label;
}

// The flat buttons share one row and height, so a caller gives only left and width. Font size 12
// is their resting size, the one FormMouseMove goes back to; change both together.
SpeedButton* FlatButton(Form* form, const char* name, const char* caption, int left, int width) {
  auto* button = new SpeedButton(form, name);
  button->SetCaption(caption);
  button->SetBounds(left, 256, width, 25);
  button->SetFontSize(12);
  button->SetFontBold(true);
  button->SetFontColor(kNavy);
  button->SetCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

std::string SupportAddress() {
  return QUORVEL_SUPPORT_ADDRESS;
}

TForm1::TForm1() : Form("Form1") {
  SetCaption("WELCOME");
  SetBorderStyle(BorderStyle::Single);
  SetClientSize(536, 341);

  Image2 = new Image(this, "Image2");
  Image2->SetBounds(344, 36, 150, 150);
  Image2->SetStretch(true);
  Image2->SetPicture(PaintEmblem(150));
  // Created after the other picture: each new picture goes to the back.
  Image1 = new Image(this, "Image1");
  Image1->SetAlignClient(true);
  Image1->SetStretch(true);
  // The backdrop is asked for at an eighth of the window's size, 67 by 42 (341 / 8 drops its
  // remainder), and SetStretch enlarges it to fill the window.
  Image1->SetPicture(PaintBackdrop(536 / 8, 341 / 8, 265));

  Label1 = TextLabel(this, "Label1", "Quorvel", 40, 24, 30, true);
  Label2 = TextLabel(this, "Label2", "Multiple-criteria decision analysis", 42, 66, 14, true);
  Label3 = TextLabel(this, "Label3", "Entropy  \u00b7  SAW  \u00b7  TOPSIS  \u00b7  ELECTRE", 42,
                     88, 13, false);
  Label4 = TextLabel(this, "Label4", "Made for", 42, 134, 14, true);
  Label5 = TextLabel(this, "Label5", "students checking a hand calculation", 56, 158, 13, false);
  Label6 = TextLabel(this, "Label6", "analysts weighing alternatives", 56, 178, 13, false);
  Label7 =
      TextLabel(this, "Label7", "anyone comparing options on many criteria", 56, 198, 13, false);

  SpeedButton2 = FlatButton(this, "SpeedButton2", "Exit", 48, 81);
  SpeedButton1 = FlatButton(this, "SpeedButton1", "Next", 152, 89);
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  SpeedButton1->OnMouseMove = [this] { SpeedButton1MouseMove(); };
  SpeedButton2->OnMouseMove = [this] { SpeedButton2MouseMove(); };

  // This button and Exit stay hidden but are wired to the same handlers as the flat buttons, so
  // either kind leads to the same action.
  Button1 = new Button(this, "Button1");
  Button1->SetCaption("Next");
  Button1->SetBounds(152, 290, 75, 25);
  Button1->Hide();
  Button1->OnClick = [this] { SpeedButton1Click(); };
  Exit = new Button(this, "Exit");
  Exit->SetCaption("Exit");
  Exit->SetBounds(48, 290, 75, 25);
  Exit->Hide();
  Exit->OnClick = [this] { SpeedButton2Click(); };

  Label8 = new Label(this, "Label8");
  Label8->SetCaption("Contact and Technical Support");
  Label8->SetFontPixelSize(10);
  Label8->SetFontColor(Qt::blue);
  Label8->SetCursor(Qt::PointingHandCursor);
  Label8->SetLeft(376);
  Label8->SetTop(320);
  Label8->OnClick = [this] { Label8Click(); };

  OnMouseMove = [this] { FormMouseMove(); };
  OnClose = [this] { FormClose(); };
  // Closing the window asks here, before FormClose ends the program; the Exit button asks in its
  // own handler.
  CanClose = [] { return MayQuit(); };

  // The way on and the way out, and the contact text, for the keyboard too.
  SpeedButton2->SetTabStop(true);
  SpeedButton1->SetTabStop(true);
  Label8->SetTabStop(true);
  // Tab follows the buttons from left to right, Exit before Next, but the focus starts on Next, so
  // that going on is the first choice.
  SetTabOrder({SpeedButton2, SpeedButton1, Label8});
  SetActiveControl(SpeedButton1);
}

// Needs form2 to exist: CreateOtherForms builds the menu before this window. The menu is shown
// before this window hides, so the screen is not left empty in between.
void TForm1::SpeedButton1Click() {
  form2->Show();
  Hide();
}

void TForm1::SpeedButton2Click() {
  // After Cancel or a failed save nothing happens, and the window stays open.
  if (MayQuit()) App().Terminate();
}

void TForm1::SpeedButton1MouseMove() {
  SpeedButton1->SetFontSize(16);
}

void TForm1::SpeedButton2MouseMove() {
  SpeedButton2->SetFontSize(16);
}

// Stands in for a leave event: when the pointer moves over the form it has left both buttons, so
// both are reset without asking which one had grown.
void TForm1::FormMouseMove() {
  SpeedButton1->SetFontSize(12);
  SpeedButton2->SetFontSize(12);
}

void TForm1::FormClose() {
  App().Terminate();
}

void TForm1::Label8Click() {
  App().MessageBox(SupportAddress(), "Contact and Technical Support");
}

}  // namespace quorvel
