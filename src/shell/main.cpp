#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

#include "platform/artwork/window_icon.h"
#include "platform/toolkit/toolkit.h"
#include "shell/forms.h"
#include "shell/start_file.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  quorvel::App().SetTitle("Quorvel");
  // What the desktop matches the running program against: its menu entry
  // (desktop file name), maker and version, and the icon of its windows.
  QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
  QApplication::setOrganizationDomain(QStringLiteral(QUORVEL_ORGANIZATION_DOMAIN));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_DESKTOP_ID));
  QApplication::setWindowIcon(quorvel::WindowIcon());

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Multiple-criteria decision analysis: Entropy, SAW, TOPSIS and ELECTRE."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      QStringLiteral("file"),
      QStringLiteral("A problem to open: Quorvel's CSV, a table in CSV, or XMCDA."),
      QStringLiteral("[file]"));
  parser.process(qt);  // --help and --version end here
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fputs("quorvel: one file at most; see quorvel --help\n", stderr);
    return 2;
  }
  if (!files.isEmpty()) quorvel::SetStartFile(QFileInfo(files.front()).absoluteFilePath());

  quorvel::CreateFormsAfterSplash();
  const int status = quorvel::App().Run();
  quorvel::DestroyForms();
  return status;
}
