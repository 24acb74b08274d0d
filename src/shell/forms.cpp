#include "shell/forms.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <utility>

namespace quorvel {

TForm7* Form7 = nullptr;
Tform2* form2 = nullptr;
Tentropy* entropy = nullptr;
TSAW* SAW = nullptr;
TTOPSIS* TOPSIS = nullptr;
TELECTRE* ELECTRE = nullptr;
TForm1* Form1 = nullptr;

namespace {

// What the program asks to be done once the splash is on screen, before the
// other windows are built.
std::function<void()>& BeforeOtherForms() {
  static std::function<void()> before;
  return before;
}

// Watches the splash until its first drawing, then builds the other windows
// once that drawing has been handed to the screen: the splash appears without
// waiting for six windows it does not need.
class AfterFirstDrawing : public QObject {
 public:
  explicit AfterFirstDrawing(QWidget* splash) : QObject(splash), splash_(splash) {
    splash->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == splash_ && event->type() == QEvent::Paint) {
      splash_->removeEventFilter(this);
      // Queued: the drawing is put on the screen when this paint event and
      // its siblings are over.
      QMetaObject::invokeMethod(
          this,
          [this] {
            // The drawing leaves for the display server before the windows
            // are built, not after.
            QGuiApplication::sync();
            CreateOtherForms();
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget* splash_;
};

}  // namespace

void CreateOtherForms() {
  if (form2 != nullptr) return;
  if (std::function<void()> before = std::exchange(BeforeOtherForms(), nullptr)) before();
  form2 = new Tform2();
  entropy = new Tentropy();
  SAW = new TSAW();
  TOPSIS = new TTOPSIS();
  ELECTRE = new TELECTRE();
  Form1 = new TForm1();
  for (MethodForm* screen : std::initializer_list<MethodForm*>{entropy, SAW, TOPSIS, ELECTRE}) {
    screen->ShowMenu = [] { form2->Show(); };
  }
}

void CreateForms() {
  Form7 = new TForm7();
  Form7->Show();
  CreateOtherForms();
}

void CreateFormsAfterSplash(std::function<void()> before_other_forms) {
  BeforeOtherForms() = std::move(before_other_forms);
  Form7 = new TForm7();
  Form7->Show();
  new AfterFirstDrawing(Form7->Image1->widget());
}

void DestroyForms() {
  delete Form1;
  delete ELECTRE;
  delete TOPSIS;
  delete SAW;
  delete entropy;
  delete form2;
  delete Form7;
  Form1 = nullptr;
  ELECTRE = nullptr;
  TOPSIS = nullptr;
  SAW = nullptr;
  entropy = nullptr;
  form2 = nullptr;
  Form7 = nullptr;
}

}  // namespace quorvel
