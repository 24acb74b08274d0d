// The application object: the guard around every handler, the dialog
// service and termination.
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QTimerEvent>
#include <QWheelEvent>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/numbers/errors.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

using Events = std::vector<DialogEvent>;

class GuardTest : public ToolkitTest {
 protected:
  Form form_{"GuardForm"};
};

TEST_F(GuardTest, AFaultEndsTheHandlerAndIsReportedOnceUnderTheTitle) {
  struct Case {
    const char* name;
    std::function<void()> fault;
    const char* report;
  };
  // Each case pairs a thrown fault with the exact report expected for it. A ConvertError carries
  // the text that would not convert, and the report quotes it.
  const Case cases[] = {
      {"invalid", [] { throw FloatFault(FloatFaultKind::InvalidOperation); },
       "Invalid floating point operation."},
      {"division", [] { throw FloatFault(FloatFaultKind::DivisionByZero); },
       "Floating point division by zero."},
      {"overflow", [] { throw FloatFault(FloatFaultKind::Overflow); }, "Floating point overflow."},
      {"conversion", [] { throw ConvertError("1.2.3"); },
       "'1.2.3' is not a valid floating point value."},
  };
  auto* button = new Button(&form_, "Button2");
  button->SetBounds(10, 10, 75, 25);
  ASSERT_TRUE(ShowActive(form_));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool after_fault = false;
    // The handler refers to this turn's locals, so it is valid until the turn ends; the next turn
    // replaces it before it clicks.
    button->OnClick = [&] {
      // A beep ahead of the fault shows that what a handler did before the throw stands, while the
      // line after the throw is not reached.
      App().Beep();
      c.fault();
      after_fault = true;
    };
    // The guard has to catch the fault inside the handler call: Qt does not support exceptions
    // passing through its event delivery.
    QTest::mouseClick(button->widget(), Qt::LeftButton);
    EXPECT_FALSE(after_fault);
    // Take also empties the record, so each case is compared with its own two events.
    EXPECT_EQ(dialogs().Take(),
              (Events{DialogEvent::Beep(), DialogEvent::Report("Quorvel", c.report)}));
  }
}

TEST_F(GuardTest, EveryKindOfHandlerRunsInsideTheGuard) {
  const auto fault = [] { throw FloatFault(FloatFaultKind::DivisionByZero); };
  auto* combo = new ComboBox(&form_, "ComboBox1");
  combo->SetItems({"1", "2"});
  combo->OnChange = fault;
  auto* check = new CheckBox(&form_, "CheckBox1");
  check->SetCaption("Check");
  check->SetBounds(10, 40, 100, 20);
  check->OnClick = fault;
  auto* radio = new RadioButton(&form_, "RadioButton1");
  radio->SetCaption("Radio");
  radio->SetBounds(10, 70, 100, 20);
  radio->OnClick = fault;
  auto* flat = new SpeedButton(&form_, "SpeedButton1");
  flat->SetBounds(10, 100, 80, 25);
  flat->OnClick = fault;
  auto* timer = new Timer(&form_, "Timer1");
  timer->OnTimer = fault;
  form_.OnClose = fault;
  form_.OnMouseWheelDown = fault;
  ASSERT_TRUE(ShowActive(form_));

  // The triggers run in this order on one form; closing comes last because the others need the
  // window open.
  const std::vector<std::pair<const char*, std::function<void()>>> triggers = {
      {"combo",
       [&] {
         combo->SetFocus();
         QTest::keyClick(combo->widget(), Qt::Key_Down);
       }},
      {"check box", [&] { QTest::mouseClick(check->widget(), Qt::LeftButton); }},
      {"radio button", [&] { QTest::mouseClick(radio->widget(), Qt::LeftButton); }},
      {"speed button", [&] { QTest::mouseClick(flat->widget(), Qt::LeftButton); }},
      {"timer",
       [&] {
         timer->SetEnabled(true);
         // A tick made by hand saves waiting for the interval. The timer must be enabled first,
         // since a stopped QTimer has no valid id and ignores events with another id; it is
         // stopped again at once so that a real tick cannot add a second report.
         QTimerEvent tick(timer->timer()->timerId());
         QApplication::sendEvent(timer->timer(), &tick);
         timer->SetEnabled(false);
       }},
      {"wheel",
       [&] {
         // An angle delta of -120 is one notch of a common wheel, turned towards the user, which
         // is the down direction.
         QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(form_.content(), &wheel);
       }},
      {"close", [&] { form_.widget()->close(); }},
  };
  for (const auto& [name, trigger] : triggers) {
    SCOPED_TRACE(name);
    trigger();
    // Exactly one report each: a handler that did not run, or ran twice, fails here.
    EXPECT_EQ(dialogs().Take(),
              (Events{DialogEvent::Report("Quorvel", "Floating point division by zero.")}));
  }
}

TEST_F(GuardTest, TheReportIsCaptionedWithTheCurrentTitle) {
  App().SetTitle("Another title");
  App().Guard([] { throw FloatFault(FloatFaultKind::Overflow); });
  EXPECT_EQ(dialogs().Events(),
            (Events{DialogEvent::Report("Another title", "Floating point overflow.")}));
  // SetTitle also hands the title to Qt as the application's display name.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Another title");
}

TEST_F(GuardTest, OtherExceptionsAreNotItsBusiness) {
  // The guard answers the numeric faults; a logic_error passes through it unchanged and leaves no
  // report behind.
  EXPECT_THROW(App().Guard([] { throw std::logic_error("bug"); }), std::logic_error);
  EXPECT_TRUE(dialogs().Events().empty());
}

TEST_F(GuardTest, BoxesAndBeepsAreRecordedInOrder) {
  std::vector<std::string> seen_while_open;
  // Called as each event happens. A beep has no caption, which accounts for the empty first entry
  // expected below.
  dialogs().OnEvent = [&](const DialogEvent& event) { seen_while_open.push_back(event.caption); };
  App().Beep();
  App().MessageBox("Please fill in all of cells", "Error 1");
  // The application's own MessageBox and the dialog service behind it end in the same record, in
  // the order of the calls.
  App().GetDialogs().MessageBox("Devision By Zero", "Error 2");
  EXPECT_EQ(dialogs().Events(),
            (Events{DialogEvent::Beep(), DialogEvent::Box("Error 1", "Please fill in all of cells"),
                    DialogEvent::Box("Error 2", "Devision By Zero")}));
  EXPECT_EQ(dialogs().Count(DialogEvent::Kind::Box), 2u);
  EXPECT_EQ(seen_while_open, (std::vector<std::string>{"", "Error 1", "Error 2"}));
}

TEST(ApplicationTest, TerminateEndsTheMessageLoop) {
  // The application object is shared by the tests of this process. The flag is cleared before and
  // after, since a Run that finds it set returns at once.
  App().ResetTerminated();
  // A zero timer fires once the loop is running; calling Terminate ahead of Run would test the
  // second case below instead of this one.
  QTimer::singleShot(0, [] { App().Terminate(); });
  EXPECT_EQ(App().Run(), 0);
  EXPECT_TRUE(App().Terminated());
  // Once terminated, the loop does not start again.
  EXPECT_EQ(App().Run(), 0);
  App().ResetTerminated();
}

}  // namespace
}  // namespace quorvel::testing
