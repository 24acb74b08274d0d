// Waiting for something a test cannot make happen at once (a timer, a window
// manager's answer) without Qt Test's own failure state: QTRY_* and QVERIFY
// report to Qt Test and return from the test body, which GoogleTest then
// counts as a pass.
#pragma once

#include <QDeadlineTimer>
#include <QTest>

namespace quorvel::testing {

// Runs the event loop until the predicate holds or the time is up; returns
// whether it held. The caller asserts on the answer (or on what it waited for).
template <typename Predicate>
[[nodiscard]] bool WaitUntil(Predicate predicate, int timeout_ms = 5000) {
  const QDeadlineTimer deadline(timeout_ms);
  while (!predicate()) {
    if (deadline.hasExpired()) return predicate();
    // qWait, unlike processEvents alone, also runs the deferred deletions
    // that some hand-overs (a closed popup's activation) wait for.
    QTest::qWait(1);
  }
  return true;
}

}  // namespace quorvel::testing
