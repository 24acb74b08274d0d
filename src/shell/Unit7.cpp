#include "shell/Unit7.h"

#include "platform/artwork/artwork.h"
#include "shell/forms.h"
#include "shell/start_file.h"

namespace quorvel {
namespace {

const QColor kPurple(96, 32, 144);

Label* CreditLabel(Form* form, const char* name, const char* caption, int top, int size) {
  auto* label = new Label(form, name);
  label->SetCaption(caption);
  label->SetFontBold(true);
  label->SetFontPixelSize(size);
  label->SetFontColor(kPurple);
  label->SetTop(top);
  label->SetLeft((217 - label->Width()) / 2);
  return label;
}

}  // namespace

TForm7::TForm7() : Form("Form7") {
  SetBorderStyle(BorderStyle::None);
  SetClientSize(217, 250);
  SetColor(QColor(250, 248, 255));

  Image1 = new Image(this, "Image1");
  Image1->SetBounds(40, 14, 137, 137);
  Image1->SetStretch(true);
  Image1->SetPicture(PaintEmblem(137));

  Label1 = CreditLabel(this, "Label1", "Quorvel", 162, 22);
  Label2 = CreditLabel(this, "Label2", "Multiple-criteria", 196, 13);
  Label3 = CreditLabel(this, "Label3", "decision analysis", 214, 13);

  Timer1 = new Timer(this, "Timer1");
  Timer1->SetInterval(3000);
  Timer1->OnTimer = [this] { Timer1Timer(); };
  Timer1->SetEnabled(true);
}

void TForm7::Timer1Timer() {
  // Normally built as soon as the splash was drawn; a splash that was never
  // drawn (a hidden display, say) must not leave the welcome window unbuilt.
  CreateOtherForms();
  if (!StartWithFile()) Form1->Show();
  Hide();
  Timer1->SetEnabled(false);
  ReportStartFileRefusal();
}

}  // namespace quorvel
