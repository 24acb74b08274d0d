/*
 * Runs the GoogleTest suites under a single QApplication, whose environment has to be prepared
 * before it is constructed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "support/test_environment.h"

int main(int argc, char** argv) {
  const QTemporaryDir settings;
  quorvel::testing::PrepareTestEnvironment(settings);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
