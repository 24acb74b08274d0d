// The small controls: what the user does to them and what the screens see.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QTimerEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/detail/accessibility.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

// Fixture with one hidden 400x300 form. The tests create controls with new and hand them the form
// as owner, so they never delete them.
class ControlsTest : public ToolkitTest {
 protected:
  void SetUp() override {
    // A fatal failure inside the base set-up only returns from that function; without this wrapper
    // the rest of SetUp would run on a half-prepared fixture.
    ASSERT_NO_FATAL_FAILURE(ToolkitTest::SetUp());
    form_.SetClientSize(400, 300);
  }

  // Constructed together with the fixture, so it already exists when SetUp gives it a size, and it
  // outlives the locals of the test body.
  Form form_{"ControlsForm"};
};

TEST_F(ControlsTest, EveryControlCarriesItsDesignName) {
  // The makers only run inside the loop, and all their controls end up side by side on the same
  // form, so the name lookup has to pick the right one among those made so far.
  const std::vector<std::function<Control*()>> makers = {
      [&] { return new Label(&form_, "Label7"); },
      [&] { return new Button(&form_, "Button2"); },
      [&] { return new SpeedButton(&form_, "SpeedButton1"); },
      [&] { return new Image(&form_, "Image1"); },
      [&] { return new ComboBox(&form_, "comboC1"); },
      [&] { return new RadioButton(&form_, "RadioButton2"); },
      [&] { return new CheckBox(&form_, "CheckBox1"); },
      [&] { return new StringGrid(&form_, "StringGrid3"); },
  };
  for (const auto& make : makers) {
    Control* control = make();
    EXPECT_EQ(control->widget()->objectName().toStdString(), control->Name());
    // Comparing pointers proves two things at once: the control's widget sits somewhere under the
    // form's content, and no earlier control answers to the same name.
    EXPECT_EQ(form_.content()->findChild<QWidget*>(control->widget()->objectName()),
              control->widget());
    EXPECT_EQ(control->Owner(), &form_);
  }
}

TEST_F(ControlsTest, GeometryVisibilityAndEnabledState) {
  auto* button = new Button(&form_, "Button3");
  button->SetBounds(394, 16, 50, 25);
  EXPECT_EQ(button->Left(), 394);
  EXPECT_EQ(button->Top(), 16);
  EXPECT_EQ(button->Width(), 50);
  EXPECT_EQ(button->Height(), 25);
  // 27 * 10 + 208 = 478 lies below the 300 pixel client area. The position is kept as given and
  // not clamped to what is visible.
  button->SetTop(27 * 10 + 208);
  EXPECT_EQ(button->Top(), 478);
  EXPECT_TRUE(button->Visible());  // its own flag, though the form is hidden
  button->Hide();
  EXPECT_FALSE(button->Visible());
  button->SetEnabled(false);
  EXPECT_FALSE(button->Enabled());
  // The form has to be on screen first: isVisible() is false for any child of a hidden window, so
  // the check on the hidden button and the one after Show() would otherwise say nothing about the
  // button itself.
  ASSERT_TRUE(ShowActive(form_));
  EXPECT_FALSE(button->widget()->isVisible());
  button->Show();
  EXPECT_TRUE(button->widget()->isVisible());
}

TEST_F(ControlsTest, ButtonClicksRunTheHandlerButNotWhenDisabled) {
  auto* button = new Button(&form_, "Button2");
  button->SetCaption("Calculate");
  button->SetBounds(10, 10, 75, 25);
  int clicks = 0;
  button->OnClick = [&] { ++clicks; };
  ASSERT_TRUE(ShowActive(form_));
  QTest::mouseClick(button->widget(), Qt::LeftButton);
  button->SetFocus();
  QTest::keyClick(button->widget(), Qt::Key_Space);
  // One click comes from the mouse and one from the space bar, which needs the focus set just
  // before. The later click on the disabled button must leave the count at 2.
  EXPECT_EQ(clicks, 2);
  button->SetEnabled(false);
  QTest::mouseClick(button->widget(), Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button->Caption(), "Calculate");
}

TEST_F(ControlsTest, ARadioButtonReportsOnlyWhenItBecomesSelected) {
  auto* entropy = new RadioButton(&form_, "RadioButton1");
  entropy->SetCaption("Use Entropy method to calculate weights");
  entropy->SetBounds(40, 80, 300, 20);
  auto* user = new RadioButton(&form_, "RadioButton2");
  user->SetCaption("Enter weights by user");
  user->SetBounds(40, 104, 300, 20);
  std::vector<std::string> clicks;
  entropy->OnClick = [&] { clicks.push_back("entropy"); };
  user->OnClick = [&] { clicks.push_back("user"); };
  // The handler is already attached here, so this also checks that selecting from code is silent:
  // "entropy" must not appear as the first entry below.
  entropy->SetChecked(true);
  ASSERT_TRUE(ShowActive(form_));

  QTest::mouseClick(user->widget(), Qt::LeftButton);
  QTest::mouseClick(user->widget(), Qt::LeftButton);
  QTest::mouseClick(entropy->widget(), Qt::LeftButton);
  // Three clicks give two reports. The first selects "user", the second hits the button that is
  // already selected and reports nothing, and the third moves the selection back to "entropy".
  EXPECT_EQ(clicks, (std::vector<std::string>{"user", "entropy"}));
  EXPECT_TRUE(entropy->Checked());
  EXPECT_FALSE(user->Checked());

  user->SetChecked(true);
  EXPECT_FALSE(entropy->Checked());
  // An auto-exclusive QAbstractButton ignores setChecked(false) while it is the selected one, so a
  // state with no button selected is something RadioButton has to provide itself.
  user->SetChecked(false);
  EXPECT_FALSE(user->Checked());
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ControlsTest, ACheckBoxReportsUserTogglesWithTheNewState) {
  auto* box = new CheckBox(&form_, "CheckBox1");
  box->SetCaption("User-defined weights");
  box->SetBounds(10, 10, 200, 20);
  std::vector<bool> states;
  // Reads the state from inside the handler, so the box must have toggled before OnClick runs;
  // reporting first would record {false, true}.
  box->OnClick = [&] { states.push_back(box->Checked()); };
  ASSERT_TRUE(ShowActive(form_));
  QTest::mouseClick(box->widget(), Qt::LeftButton);
  box->SetFocus();
  QTest::keyClick(box->widget(), Qt::Key_Space);
  box->SetChecked(true);
  box->SetChecked(false);
  // The mouse click gives true and the space bar false. The two SetChecked calls change the state
  // as well but add no entry.
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, AComboBoxReportsEveryUserChoiceAndNoProgrammaticOne) {
  auto* combo = new ComboBox(&form_, "ComboBox2");
  combo->SetBounds(216, 48, 60, 24);
  combo->SetItems({"2", "3", "4"});
  std::vector<int> choices;
  combo->OnChange = [&] { choices.push_back(combo->ItemIndex()); };
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  combo->SetItemIndex(1);
  // Only indexes 0 to 2 exist. An index beyond the list clears the selection instead of keeping
  // item 1 or stopping at the last item.
  combo->SetItemIndex(7);
  EXPECT_EQ(combo->ItemIndex(), -1);
  combo->SetItemIndex(0);
  EXPECT_TRUE(choices.empty());

  ASSERT_TRUE(ShowActive(form_));
  combo->SetFocus();
  QTest::keyClick(combo->widget(), Qt::Key_Down);
  // Typing a character jumps to the item that starts with it, here "4" at index 2. The Down key
  // before it moved from index 0 to 1, so the choices so far are {1, 2}, and picking the shown
  // item from the list adds the second 2.
  QTest::keyClick(combo->widget(), Qt::Key_4);
  // Choosing the shown item again from the list is a choice too.
  auto* qcombo = static_cast<QComboBox*>(combo->widget());
  qcombo->showPopup();
  QTest::keyClick(qcombo->view(), Qt::Key_Return);
  EXPECT_EQ(choices, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(combo->Text(), "4");
  EXPECT_EQ(combo->Items(), (std::vector<std::string>{"2", "3", "4"}));
}

TEST_F(ControlsTest, SelectorsSharingTheirItemsChooseEachOnItsOwn) {
  // The second form shows that items are shared between windows, not just between the selectors of
  // one form.
  Form other{"OtherForm"};
  std::vector<ComboBox*> combos;
  for (Form* form : {&form_, &form_, &other}) {
    combos.push_back(new ComboBox(form, "comboC" + std::to_string(combos.size() + 1)));
    // The first list is what the selector shows and returns as Text(); the second holds, item by
    // item, the wording stored under the spoken value role.
    combos.back()->ShareItems({"+", "-"}, {"benefit (+)", "cost (-)"});
  }
  const auto qcombo = [&](int i) { return static_cast<QComboBox*>(combos[i]->widget()); };
  EXPECT_EQ(qcombo(0)->model(), qcombo(2)->model()) << "one list for the same items";
  EXPECT_EQ(combos[0]->ItemIndex(), -1);
  combos[0]->SetItemIndex(1);
  // Selectors 0 and 2 use the same model yet hold different indexes, and selector 1 on that list
  // stays at -1: the selection belongs to the selector, not to the shared list.
  combos[2]->SetItemIndex(0);
  EXPECT_EQ(combos[0]->Text(), "-");
  EXPECT_EQ(combos[1]->ItemIndex(), -1);
  EXPECT_EQ(combos[2]->Text(), "+");
  EXPECT_EQ(qcombo(0)->currentData(detail::kSpokenValueRole).toString(), "cost (-)");

  // A selector that changes its items takes a list of its own.
  combos[1]->SetItems({"a", "b", "c"});
  EXPECT_EQ(combos[1]->Items(), (std::vector<std::string>{"a", "b", "c"}));
  // One spoken text for two items replaces only the first. Item 1 keeps "cost (-)", the selection
  // stays on "+", and selector 0, which shared the list until now, still has "benefit (+)" for its
  // first item.
  combos[2]->SetSpokenItems({"larger is better"});
  EXPECT_EQ(qcombo(2)->currentData(detail::kSpokenValueRole).toString(), "larger is better");
  EXPECT_EQ(combos[2]->Text(), "+");
  EXPECT_EQ(qcombo(2)->itemData(1, detail::kSpokenValueRole).toString(), "cost (-)");
  for (int i : {0, 2}) EXPECT_EQ(combos[i]->Items(), (std::vector<std::string>{"+", "-"}));
  EXPECT_EQ(qcombo(0)->itemData(0, detail::kSpokenValueRole).toString(), "benefit (+)");
  EXPECT_EQ(combos[0]->Text(), "-");

  // The user's choice on one is no choice on the others.
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) combos[i]->OnChange = [&changes, i] { ++changes[i]; };
  ASSERT_TRUE(ShowActive(form_));
  combos[0]->SetFocus();
  // Moves selector 0 from "-" at index 1 up to "+" at index 0. Selectors 1 and 2 must neither
  // change nor report.
  QTest::keyClick(combos[0]->widget(), Qt::Key_Up);
  EXPECT_EQ(combos[0]->Text(), "+");
  EXPECT_EQ(changes, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(combos[2]->Text(), "+");
  EXPECT_EQ(combos[1]->Text(), "");
}

TEST_F(ControlsTest, ALabelSizesItselfToItsCaptionAndKeepsItAsItsName) {
  auto* label = new Label(&form_, "Label4");
  label->SetCaption("Best Alternative Is A1");
  const int narrow = label->Width();
  // While the label sizes itself, only the position is taken from the bounds: Top becomes 300, but
  // the 10x10 size is dropped in favour of the caption's own.
  label->SetBounds(40, 300, 10, 10);
  EXPECT_EQ(label->Width(), narrow);
  label->SetCaption("Best Alternative Is A10 and more");
  EXPECT_GT(label->Width(), narrow);
  label->SetFontSize(16);
  EXPECT_EQ(label->FontSize(), 16);
  // A new font size has to refit the label just as a new caption does, without moving it.
  EXPECT_EQ(label->Height(), label->widget()->sizeHint().height());
  EXPECT_EQ(label->Top(), 300);
  EXPECT_EQ(label->Caption(), "Best Alternative Is A10 and more");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label->widget());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Best Alternative Is A10 and more");

  label->SetAutoSize(false);
  // With automatic sizing off, the given size counts, and the longer caption no longer widens the
  // label beyond 30.
  label->SetBounds(40, 300, 30, 12);
  label->SetCaption("a much longer caption than before");
  EXPECT_EQ(label->Width(), 30);
}

TEST_F(ControlsTest, AClickableLabel) {
  // The label goes to (376, 320), which is below the fixture's 300 pixel client height, so the
  // form is enlarged first to keep it inside.
  form_.SetClientSize(536, 341);
  auto* contact = new Label(&form_, "Label8");
  contact->SetCaption("Contact and Technical Support");
  // The zero width and height are harmless because the label takes its size from its caption; that
  // gives the click below an area to land on.
  contact->SetBounds(376, 320, 0, 0);
  contact->SetCursor(Qt::PointingHandCursor);
  contact->SetFontColor(Qt::blue);
  int clicks = 0;
  contact->OnClick = [&] { ++clicks; };
  ASSERT_TRUE(ShowActive(form_));
  QTest::mouseClick(contact->widget(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(contact->widget()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(contact->FontColor(), QColor(Qt::blue));
}

TEST_F(ControlsTest, ASpeedButtonReportsHoverAndClickWithoutTakingTheFocus) {
  auto* next = new SpeedButton(&form_, "SpeedButton1");
  next->SetCaption("Next");
  next->SetBounds(152, 256, 89, 25);
  next->SetFontSize(12);
  next->SetFontBold(true);
  auto* other = new Button(&form_, "Button1");
  other->SetBounds(10, 10, 75, 25);
  // The handler changes the very button that is reporting the move, so a font change must be
  // possible from within its own event. The size goes from 12 to 16 while bold stays on.
  next->OnMouseMove = [&] { next->SetFontSize(16); };
  int clicks = 0;
  next->OnClick = [&] { ++clicks; };
  ASSERT_TRUE(ShowActive(form_));
  // Gives the focus to another control before the click, so the last check can tell that the speed
  // button did not take it.
  other->SetFocus();

  QTest::mouseMove(next->widget(), QPoint(10, 10));
  EXPECT_EQ(next->FontSize(), 16);
  EXPECT_TRUE(next->FontBold());
  QTest::mouseClick(next->widget(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(other->Focused());
}

TEST_F(ControlsTest, ATimerTicksWhileEnabled) {
  auto* timer = new Timer(&form_, "Timer1");
  int ticks = 0;
  timer->OnTimer = [&] { ++ticks; };
  EXPECT_FALSE(timer->Enabled());
  timer->SetInterval(3000);
  timer->SetEnabled(true);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 3000);
  // Qt's default coarse timer may be off by five percent, up to 150 ms at this interval.
  EXPECT_EQ(timer->timer()->timerType(), Qt::PreciseTimer);
  // Delivers one tick by hand instead of waiting three seconds. QTimer only fires for its own id,
  // and it has a valid one only while running, so the timer must be enabled before this line.
  QTimerEvent tick(timer->timer()->timerId());
  QApplication::sendEvent(timer->timer(), &tick);
  EXPECT_EQ(ticks, 1);
  timer->SetEnabled(false);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_FALSE(timer->timer()->isActive());
}

TEST_F(ControlsTest, APictureLetsThePointerThroughAndStaysBehind) {
  auto* button = new Button(&form_, "Button1");
  button->SetBounds(10, 10, 75, 25);
  // Created after the button on purpose: a new child widget normally goes on top of its siblings,
  // so the image has to move itself to the bottom, which is index 0 among the children.
  auto* background = new Image(&form_, "Image1");
  background->SetAlignClient(true);
  background->SetStretch(true);
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  background->SetPicture(picture);
  EXPECT_TRUE(background->widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(form_.content()->children().indexOf(background->widget()), 0);
  EXPECT_EQ(background->widget()->geometry(), QRect(0, 0, 400, 300));
  // It covers the whole scroll range, so scrolled results sit on it too.
  form_.VertScrollBar().SetRange(900);
  // The height follows the range of 900 instead of the 300 pixel client area. The width is read
  // from the content and not written as 400, since a scroll bar can take part of it.
  EXPECT_EQ(background->widget()->geometry(), QRect(0, 0, form_.content()->width(), 900));
  // The point (20, 20) lies inside both the image and the button, which spans 10 to 85 across and
  // 10 to 35 down; the button must be the one found.
  EXPECT_EQ(form_.content()->childAt(20, 20), button->widget());
  EXPECT_EQ(background->Picture().size(), QSize(4, 4));
}

}  // namespace
}  // namespace quorvel::testing
