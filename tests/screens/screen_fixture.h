// Every method screen test starts from freshly created windows, with the
// recording dialogs, and the screen under test shown and active.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "screens/recent_files.h"
#include "shell/forms.h"
#include "support/ui_driver.h"

namespace quorvel::testing {

using Events = std::vector<DialogEvent>;

inline const DialogEvent kBeep = DialogEvent::Beep();

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each case starts with no recent files, whatever the cases before opened.
    recent_folder_ = std::make_unique<QTemporaryDir>();
    RecentFiles::Instance().SetSettingsFile(recent_folder_->filePath("Quorvel.conf"));
    dialogs_ = &RecordingDialogs::Install();
    App().SetTitle("Quorvel");
    CreateForms();
    Form7->Timer1->SetEnabled(false);
    Form7->Hide();
  }
  void TearDown() override {
    DestroyForms();
    App().SetDialogs(nullptr);
  }

  // Opens the screen from the menu, as a user does.
  void Open(Form& screen) {
    form2->Show();
    screen.Show();
    form2->Hide();
    ASSERT_TRUE(ShowActive(screen));
  }

  RecordingDialogs& dialogs() { return *dialogs_; }
  // What was recorded since the last call.
  Events Take() { return dialogs_->Take(); }

  static DialogEvent Box(const char* caption, const char* text) {
    return DialogEvent::Box(caption, text);
  }
  static DialogEvent Report(const std::string& text) {
    return DialogEvent::Report("Quorvel", text);
  }

 private:
  RecordingDialogs* dialogs_ = nullptr;
  std::unique_ptr<QTemporaryDir> recent_folder_;
};

}  // namespace quorvel::testing
