#include <QApplication>

#include "platform/artwork/window_icon.h"
#include "platform/toolkit/toolkit.h"
#include "shell/forms.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  quorvel::App().SetTitle("Quorvel");
  // What the desktop matches the running program against: its menu entry
  // (desktop file name), maker and version, and the icon of its windows.
  QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
  QApplication::setOrganizationDomain(QStringLiteral(QUORVEL_ORGANIZATION_DOMAIN));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_DESKTOP_ID));
  QApplication::setWindowIcon(quorvel::WindowIcon());
  quorvel::CreateFormsAfterSplash();
  const int status = quorvel::App().Run();
  quorvel::DestroyForms();
  return status;
}
