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
  // Call as ASSERT_TRUE(ShowActive(form)).
  [[nodiscard]] static ::testing::AssertionResult ShowActive(Form& form) {
    form.Show();
    QApplication::setActiveWindow(form.widget());
    if (QTest::qWaitForWindowActive(form.widget())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << form.Name() << " did not become the active window";
  }

  RecordingDialogs& dialogs() { return *dialogs_; }

 private:
  RecordingDialogs* dialogs_ = nullptr;
};

}  // namespace quorvel::testing
