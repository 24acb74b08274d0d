// Drives real widgets the way a user does, for the window and screen tests.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <string>

#include "platform/toolkit/toolkit.h"

namespace quorvel::testing {

inline void ShowActive(Form& form) {
  form.Show();
  QApplication::setActiveWindow(form.widget());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
}

// A left click in the middle of the control.
inline void Click(Control& control) {
  QTest::mouseClick(control.widget(), Qt::LeftButton, Qt::NoModifier,
                    control.widget()->rect().center());
}

// Opens the drop-down list and clicks the item, as a user picks it.
inline void Choose(ComboBox& combo, int index) {
  auto* box = static_cast<QComboBox*>(combo.widget());
  box->showPopup();
  QAbstractItemView* list = box->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QRect item = list->visualRect(box->model()->index(index, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
  QTRY_VERIFY(!list->window()->isVisible());
}

}  // namespace quorvel::testing
