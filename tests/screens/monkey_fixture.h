// A screen test that a monkey drives. Its tear-down leaves the next test no
// clipboard text and no application that thinks it has ended, whatever the
// monkey did last; SetUp makes the monkey, with the seed its run is given.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <memory>

#include "screens/screen_fixture.h"
#include "support/monkey.h"

namespace quorvel::testing {

template <class Driver>
class MonkeyRun : public ScreenTest {
 protected:
  void TearDown() override {
    QApplication::clipboard()->clear();
    App().ResetTerminated();
    monkey_.reset();
    ScreenTest::TearDown();
  }

  std::unique_ptr<Driver> monkey_;
};

}  // namespace quorvel::testing
