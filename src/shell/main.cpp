#include <QApplication>

#include "platform/toolkit/toolkit.h"
#include "shell/forms.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  quorvel::App().SetTitle("Quorvel");
  quorvel::CreateFormsAfterSplash();
  const int status = quorvel::App().Run();
  quorvel::DestroyForms();
  return status;
}
