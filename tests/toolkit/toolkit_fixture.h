// What every toolkit test starts from: a recording dialog service, the
// application title, and a way to put a form on screen with the focus.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "platform/toolkit/toolkit.h"

namespace quorvel::testing {

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialogs_ = &RecordingDialogs::Install();
    App().SetTitle("Quorvel");
  }

  void TearDown() override {
    App().SetDialogs(nullptr);
    QApplication::clipboard()->clear();
  }

  // Shows the form and waits until its window is the active one, so that
  // keyboard focus behaves as for a user.
  static void ShowActive(Form& form) {
    form.Show();
    QApplication::setActiveWindow(form.widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
  }

  RecordingDialogs& dialogs() { return *dialogs_; }

 private:
  RecordingDialogs* dialogs_ = nullptr;
};

}  // namespace quorvel::testing
