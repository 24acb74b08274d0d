/*
 * These tests click, close, hover over and paint the program's real windows, then check which
 * window is on screen and whether the program was told to end. One fixture builds all the windows
 * before each test; the other leaves that to the test, so the state between the splash and the
 * rest can be observed. Both work on the global form pointers and the shared App() object, so
 * teardown destroys the forms, detaches the dialogs and clears the terminated flag for the next
 * test. Tests that begin at the welcome window first run the splash timer's handler or wait for
 * its tick.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include "shell/forms.h"
#include "support/ui_driver.h"

namespace quorvel {
namespace {

using testing::Click;

class Navigation : public ::testing::Test {
 protected:
  // The recorder is in place before any form exists and, by the order in TearDown, until the last
  // one is gone.
  void SetUp() override {
    dialogs_ = &RecordingDialogs::Install();
    App().SetTitle("Quorvel");
    App().ResetTerminated();
    CreateForms();
  }
  void TearDown() override {
    DestroyForms();
    App().SetDialogs(nullptr);
    App().ResetTerminated();
  }

  // Where the splash hands over: its timer's tick.
  void PastSplash() {
    // Calling the handler directly saves the three-second wait. A failed ASSERT here leaves only
    // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    Form7->Timer1Timer();
    ASSERT_TRUE(Form1->Visible());
  }

  std::vector<Form*> AllForms() const {
    // The global pointers are read at each call, so the forms must already exist: OnlyVisible
    // dereferences every entry.
    return {Form7, form2, entropy, SAW, TOPSIS, ELECTRE, Form1};
  }
  // The one window on screen, or nullptr when there is not exactly one.
  Form* OnlyVisible() const {
    Form* shown = nullptr;
    for (Form* form : AllForms()) {
      if (!form->Visible()) continue;
      // A second visible window gives nullptr just as none does, so expecting a particular form
      // also proves that the other six are hidden.
      if (shown != nullptr) return nullptr;
      shown = form;
    }
    return shown;
  }

  RecordingDialogs* dialogs_ = nullptr;
};

TEST_F(Navigation, StartsWithTheSplashAloneAndItsTimerSetForThreeSeconds) {
  EXPECT_EQ(App().Title(), "Quorvel");
  EXPECT_EQ(OnlyVisible(), Form7);
  EXPECT_EQ(Form7->ClientWidth(), 217);
  EXPECT_EQ(Form7->ClientHeight(), 250);
  EXPECT_EQ(Form7->GetBorderStyle(), BorderStyle::None);
  EXPECT_EQ(Form7->Timer1->Interval(), 3000);
  EXPECT_TRUE(Form7->Timer1->Enabled());
}

TEST_F(Navigation, SplashGivesWayToTheWelcomeWindowOnceAfterItsInterval) {
  // The test shortens the period so that waiting several of them is quick;
  // the three seconds themselves are checked where the splash starts.
  constexpr int kPeriod = 20;
  Form7->Timer1->SetInterval(kPeriod);
  ASSERT_TRUE(testing::WaitUntil([] { return Form1->Visible(); }, 2000));
  EXPECT_EQ(OnlyVisible(), Form1);
  EXPECT_FALSE(Form7->Timer1->Enabled());
  // Back on the welcome window later, the splash must not come back: a tick
  // that came again would have done so within a few periods.
  Click(*Form1->SpeedButton1);
  // Ten periods of 20 ms give 200 ms in which the event loop runs. A timer still ticking would
  // show the welcome window again, and OnlyVisible would no longer be the menu.
  QTest::qWait(10 * kPeriod);
  EXPECT_EQ(OnlyVisible(), form2);
  EXPECT_FALSE(Form7->Timer1->Enabled());
}

TEST_F(Navigation, WindowsHaveTheirCaptionsSizesAndBorders) {
  struct Row {
    Form* form;
    const char* caption;
    int width, height;
    BorderStyle border;
  };
  const Row rows[] = {
      {Form1, "WELCOME", 536 + Form::kFrameWidth, 341 + Form::kFrameHeight, BorderStyle::Single},
      {form2, "Menu", 536 + Form::kFrameWidth, 341 + Form::kFrameHeight, BorderStyle::Single},
      {entropy, "Entropy", 539, 490, BorderStyle::Sizeable},
      {SAW, "SAW", 540, 490, BorderStyle::Sizeable},
      {TOPSIS, "TOPSIS", 540, 490, BorderStyle::Sizeable},
      {ELECTRE, "ELECTRE", 540, 490, BorderStyle::Sizeable},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.form->Caption(), row.caption);
    EXPECT_EQ(row.form->Width(), row.width) << row.caption;
    EXPECT_EQ(row.form->Height(), row.height) << row.caption;
    EXPECT_EQ(row.form->GetBorderStyle(), row.border) << row.caption;
  }
  // Back sits at its own left edge on some screens, from 454 to 464, but at the same top on all of
  // them.
  const std::pair<MethodForm*, int> backs[] = {
      {entropy, 464}, {SAW, 454}, {TOPSIS, 454}, {ELECTRE, 456}};
  for (const auto& [screen, left] : backs) {
    EXPECT_EQ(screen->Button1->Caption(), "Back");
    EXPECT_EQ(screen->Button1->Left(), left) << screen->Caption();
    EXPECT_EQ(screen->Button1->Top(), 16);
  }
}

TEST_F(Navigation, MenuOpensEveryMethodScreenAndBackReturnsToTheMenu) {
  ASSERT_NO_FATAL_FAILURE(PastSplash());
  const std::pair<Button*, MethodForm*> routes[] = {{form2->Button1, entropy},
                                                    {form2->Button3, SAW},
                                                    {form2->Button4, TOPSIS},
                                                    {form2->Button5, ELECTRE}};
  Click(*Form1->SpeedButton1);
  ASSERT_EQ(OnlyVisible(), form2);
  // Each round starts from the menu that the previous round's Back brought up, so one broken Back
  // also upsets the rounds after it.
  for (const auto& [button, screen] : routes) {
    Click(*button);
    EXPECT_EQ(OnlyVisible(), screen) << screen->Caption();
    Click(*screen->Button1);
    EXPECT_EQ(OnlyVisible(), form2) << screen->Caption();
  }
  Click(*form2->Button2);
  EXPECT_EQ(OnlyVisible(), Form1);
  EXPECT_FALSE(App().Terminated());
}

TEST_F(Navigation, ClosingAMethodScreenReturnsToTheMenuAndKeepsRunning) {
  ASSERT_NO_FATAL_FAILURE(PastSplash());
  Click(*Form1->SpeedButton1);
  // The casts give the braced list a single element type, which its deduction needs because the
  // screens have different classes.
  for (MethodForm* screen : {static_cast<MethodForm*>(entropy), static_cast<MethodForm*>(SAW),
                             static_cast<MethodForm*>(TOPSIS), static_cast<MethodForm*>(ELECTRE)}) {
    // The windows are switched by hand, without the menu's buttons. The menu has to be hidden
    // first, or its being visible after the close would prove nothing.
    form2->Hide();
    screen->Show();
    screen->widget()->close();
    EXPECT_EQ(OnlyVisible(), form2) << screen->Caption();
  }
  EXPECT_FALSE(App().Terminated());
}

TEST_F(Navigation, ExitAndClosingTheWelcomeOrMenuEndTheProgram) {
  struct Row {
    const char* what;
    std::function<void()> act;
  };
  const Row rows[] = {
      {"Exit", [] { Click(*Form1->SpeedButton2); }},
      {"hidden Exit", [] { static_cast<QAbstractButton*>(Form1->Exit->widget())->click(); }},
      {"close welcome", [] { Form1->widget()->close(); }},
      {"close menu",
       [] {
         Click(*Form1->SpeedButton1);
         form2->widget()->close();
       }},
  };
  for (const Row& row : rows) {
    // Clearing the flag keeps one row's ending from satisfying the next, and Show brings back a
    // welcome window that an earlier row closed or left.
    App().ResetTerminated();
    Form1->Show();
    row.act();
    EXPECT_TRUE(App().Terminated()) << row.what;
  }
}

TEST_F(Navigation, HiddenNextButtonLeadsToTheMenuToo) {
  ASSERT_NO_FATAL_FAILURE(PastSplash());
  EXPECT_FALSE(Form1->Button1->Visible());
  EXPECT_FALSE(Form1->Exit->Visible());
  // QAbstractButton::click() runs the button's handler even while it is hidden, where a simulated
  // mouse click needs a widget on screen.
  static_cast<QAbstractButton*>(Form1->Button1->widget())->click();
  EXPECT_EQ(OnlyVisible(), form2);
}

TEST_F(Navigation, FlatButtonsGrowUnderThePointerAndShrinkOnlyOverTheBackground) {
  ASSERT_NO_FATAL_FAILURE(PastSplash());
  ASSERT_TRUE(testing::ShowActive(*Form1));
  EXPECT_EQ(Form1->SpeedButton1->FontSize(), 12);
  QTest::mouseMove(Form1->SpeedButton1->widget(), QPoint(10, 10));
  EXPECT_TRUE(testing::WaitUntil([] { return Form1->SpeedButton1->FontSize() == 16; }));
  // Repeats the awaited condition so that a timeout reports the actual font size, not just false.
  EXPECT_EQ(Form1->SpeedButton1->FontSize(), 16);
  QTest::mouseMove(Form1->SpeedButton2->widget(), QPoint(10, 10));
  EXPECT_TRUE(testing::WaitUntil([] { return Form1->SpeedButton2->FontSize() == 16; }));
  EXPECT_EQ(Form1->SpeedButton2->FontSize(), 16);
  EXPECT_EQ(Form1->SpeedButton1->FontSize(), 16) << "only the background resets";
  // Leaving for the menu and coming back keeps the sizes.
  Click(*Form1->SpeedButton1);
  Click(*form2->Button2);
  EXPECT_EQ(Form1->SpeedButton1->FontSize(), 16);
  // This point must lie on bare background, since moving from one button to the other left the
  // first at 16.
  QTest::mouseMove(Form1->content(), QPoint(500, 150));
  EXPECT_TRUE(testing::WaitUntil([] { return Form1->SpeedButton1->FontSize() == 12; }));
  EXPECT_EQ(Form1->SpeedButton1->FontSize(), 12);
  EXPECT_EQ(Form1->SpeedButton2->FontSize(), 12);
}

TEST_F(Navigation, ContactLabelShowsTheSupportAddress) {
  ASSERT_NO_FATAL_FAILURE(PastSplash());
  EXPECT_EQ(Form1->Label8->Caption(), "Contact and Technical Support");
  EXPECT_EQ(Form1->Label8->Left(), 376);
  EXPECT_EQ(Form1->Label8->Top(), 320);
  Click(*Form1->Label8);
  // The whole event list is compared, so a second box would fail too.
  ASSERT_EQ(dialogs_->Events(), (std::vector<DialogEvent>{DialogEvent::Box(
                                    "Contact and Technical Support", SupportAddress())}));
  // The comparison above takes its expected text from the same function, so it would also pass if
  // both were empty.
  EXPECT_FALSE(SupportAddress().empty());
  EXPECT_EQ(OnlyVisible(), Form1);
}

TEST_F(Navigation, MenuStartsWithTheFocusOnEntropy) {
  ASSERT_NO_FATAL_FAILURE(PastSplash());
  Click(*Form1->SpeedButton1);
  ASSERT_TRUE(testing::ShowActive(*form2));
  EXPECT_TRUE(form2->Button1->Focused());
}

// At the program's start the splash comes first and alone; the other windows
// follow, in their order, once it has been drawn, and its timer counts from
// its own creation.
class StartUp : public ::testing::Test {
 protected:
  // No forms are created here; each test calls CreateFormsAfterSplash itself to look at the moment
  // before the other windows exist.
  void SetUp() override {
    RecordingDialogs::Install();
    App().SetTitle("Quorvel");
    App().ResetTerminated();
  }
  void TearDown() override {
    DestroyForms();
    App().SetDialogs(nullptr);
    App().ResetTerminated();
  }
};

TEST_F(StartUp, TheOtherWindowsAreBuiltOnceTheSplashHasBeenDrawn) {
  CreateFormsAfterSplash();
  ASSERT_NE(Form7, nullptr);
  EXPECT_EQ(form2, nullptr);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_TRUE(Form7->Visible());
  EXPECT_TRUE(Form7->Timer1->Enabled());
  EXPECT_EQ(Form7->Timer1->Interval(), 3000);

  // Sees the splash's picture being drawn, and whether the menu existed then.
  struct PaintSpy : QObject {
    bool drawn_alone = false;
    bool eventFilter(QObject*, QEvent* event) override {
      // A filter sees the event before the widget does. Returning false lets the paint go on to
      // the picture; true would swallow it.
      if (event->type() == QEvent::Paint && form2 == nullptr) drawn_alone = true;
      return false;
    }
  } spy;
  Form7->Image1->widget()->installEventFilter(&spy);
  // The 2000 ms limit is below the timer's 3000 ms, so it is the drawing, not the tick, that must
  // get the windows built.
  ASSERT_TRUE(testing::WaitUntil([] { return Form1 != nullptr; }, 2000));
  Form7->Image1->widget()->removeEventFilter(&spy);
  EXPECT_TRUE(spy.drawn_alone);
  for (Form* form : std::vector<Form*>{form2, entropy, SAW, TOPSIS, ELECTRE, Form1}) {
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->Visible());
  }
  EXPECT_TRUE(Form7->Visible());
  // The windows are built, and Back on a method screen still leads to the menu.
  entropy->Show();
  Click(*entropy->Button1);
  // Only the menu itself is checked, because the splash is still on screen as well.
  EXPECT_TRUE(form2->Visible());
}

TEST_F(StartUp, TheSplashTimerFindsTheWelcomeWindowEvenIfTheSplashWasNeverDrawn) {
  CreateFormsAfterSplash();
  // No event loop has run since the creation, so no paint has arrived and the handler itself has
  // to see that the windows exist.
  Form7->Timer1Timer();
  ASSERT_NE(Form1, nullptr);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(Form7->Visible());
  // A drawing of the splash that arrives now (it was already on its way when
  // the timer ticked) builds nothing twice: it is delivered, and the building
  // it queues is run, before the windows are compared.
  const Tform2* menu = form2;
  const Tentropy* entropy_screen = entropy;
  const TForm1* welcome = Form1;
  QPaintEvent late(Form7->Image1->widget()->rect());
  // sendEvent delivers at once and takes no ownership, so the event can live on the stack.
  QApplication::sendEvent(Form7->Image1->widget(), &late);
  QCoreApplication::sendPostedEvents();
  // Building again would replace the global pointers, so unchanged addresses show that the first
  // windows were kept.
  EXPECT_EQ(form2, menu);
  EXPECT_EQ(entropy, entropy_screen);
  EXPECT_EQ(Form1, welcome);
}

}  // namespace
}  // namespace quorvel
