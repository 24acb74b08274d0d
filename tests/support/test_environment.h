// What every program that drives the windows sets before its QApplication:
// no real display, no session bus, and a settings file of this run only.
#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

namespace quorvel::testing {

// Widget tests never need a real display; test discovery runs the program
// without the environment that CTest gives the tests themselves. Recent
// files and report choices go to `settings`, never the user's own file, and
// parallel programs never share one.
inline void PrepareTestEnvironment(const QTemporaryDir& settings) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  }
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
}

}  // namespace quorvel::testing
