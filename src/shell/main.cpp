#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/artwork/window_icon.h"
#include "platform/toolkit/toolkit.h"
#include "screens/screen_files.h"
#include "shell/forms.h"
#include "shell/start_file.h"

namespace {

// The optional file to start with, from the command line; ends the process on
// --help, --version or a wrong command line.
QString ParseCommandLine(const QCoreApplication& application) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Multiple-criteria decision analysis: Entropy, SAW, TOPSIS and ELECTRE."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      QStringLiteral("file"),
      QStringLiteral("A problem to open: Quorvel's CSV, a table in CSV, or XMCDA."),
      QStringLiteral("[file]"));
  parser.process(application);  // --help, --version and unknown options end here
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fputs("quorvel: one file at most; see quorvel --help\n", stderr);
    std::exit(2);
  }
  return files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath();
}

// Help and version need no display: they are answered before the windowing
// system is reached. Everything else is parsed by the QApplication, which
// takes Qt's own options (-platform, -style) out first.
bool AsksOnlyForInformation(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all" || arg == "-v" ||
        arg == "--version") {
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (AsksOnlyForInformation(argc, argv)) {
    QCoreApplication information(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    ParseCommandLine(information);  // does not return
  }
  QApplication qt(argc, argv);
  quorvel::App().SetTitle("Quorvel");
  // What the desktop matches the running program against: its menu entry
  // (desktop file name), maker and version; the icon of its windows follows
  // the splash.
  QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
  QApplication::setOrganizationDomain(QStringLiteral(QUORVEL_ORGANIZATION_DOMAIN));
  // With the application name from the title: QSettings' own place for the
  // settings file is then the one the recent files use,
  // ~/.config/Quorvel/Quorvel.conf.
  QApplication::setOrganizationName(QStringLiteral("Quorvel"));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_DESKTOP_ID));
  quorvel::SetStartFile(ParseCommandLine(qt));
  quorvel::SetStartFileJudge(quorvel::FileCellJudge);

  // The icon theme is searched for the window icon, which takes longer than
  // building the splash; the borderless splash shows no icon, and every
  // window gets it as soon as the splash is on screen.
  quorvel::CreateFormsAfterSplash([] { QApplication::setWindowIcon(quorvel::WindowIcon()); });
  const int status = quorvel::App().Run();
  quorvel::DestroyForms();
  return status;
}
