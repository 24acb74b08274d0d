// The process-wide application object: title, message boxes, beep, the
// message loop, and the guard that turns a run-time fault into the general
// error report.
//
//   QApplication qt(argc, argv);
//   App().SetTitle("Quorvel");
//   ... create the forms ...
//   return App().Run();
//
// Every event handler the toolkit calls runs inside App().Guard: a FloatFault
// or ConvertError ends that handler and shows a modal report captioned with
// the title, whose text is the fault's message plus ".". Nothing else in the
// program catches these two exceptions.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/dialogs.h"

namespace quorvel {

class Application {
 public:
  static Application& Instance();

  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Also the Qt application name, which names the program to the desktop.
  void SetTitle(const std::string& title);
  const std::string& Title() const { return title_; }

  void MessageBox(const std::string& text, const std::string& caption);
  void Beep();

  void SetDialogs(std::unique_ptr<Dialogs> dialogs);
  Dialogs& GetDialogs();

  // Runs the message loop until Terminate. Returns at once when Terminate was
  // called before.
  int Run();
  // Ends the message loop. Closing windows never does: they only hide.
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Lets a test start over after exercising Terminate.
  void ResetTerminated() { terminated_ = false; }

  // Runs handler; a FloatFault or ConvertError thrown inside it ends it there
  // and shows the general error report. Other exceptions pass through.
  void Guard(const std::function<void()>& handler);

  // Toolkit internal: runs work on the view once the outermost handler ends,
  // or before a box or beep interrupts it; at once outside any handler.
  void AtHandlerEnd(std::function<void()> work);
  void RunHandlerEndWork();

  // Toolkit internal: makes sure the application-wide input routing (wheel, drops)
  // is in place once a QApplication exists.
  void InstallRouting();

 private:
  Application();
  ~Application();

  std::string title_;
  std::unique_ptr<Dialogs> dialogs_;
  bool terminated_ = false;
  int handler_depth_ = 0;
  std::vector<std::function<void()>> handler_end_work_;
  QPointer<QObject> router_;  // owned by the QApplication
};

inline Application& App() {
  return Application::Instance();
}

// Runs an event handler inside the guard; an empty handler does nothing.
inline void Fire(const std::function<void()>& handler) {
  if (handler) App().Guard(handler);
}

}  // namespace quorvel
