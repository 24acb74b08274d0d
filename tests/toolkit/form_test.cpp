// Forms: the vertical scroll bar, wheel routing, closing and pointer moves.
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <vector>

#include "support/grid_widgets.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

// One wheel event of the given vertical angle delta, sent to target as the
// window system would deliver it to the widget under the pointer.
void Wheel(QWidget* target, int angle_delta) {
  // The event carries the same point twice, in the widget's own coordinates and on the screen, so
  // code that routes by either one sees the pointer over target.
  const QPointF at = QRectF(target->rect()).center();
  QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle_delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  // sendEvent delivers synchronously, so callers can check rows and counters on the next line
  // without running the event loop.
  QApplication::sendEvent(target, &event);
}

// Qt reports one notch of an ordinary wheel as an angle delta of 120, negative when the wheel
// turns towards the user.
constexpr int kDown = -120;
constexpr int kUp = 120;

// Fixture with one hidden form. Its client height of 200 is behind the scroll numbers in the
// tests: the largest position is the range less 200.
class FormTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ToolkitTest::SetUp());
    form_.SetClientSize(300, 200);
    // The handlers only count. They do not scroll, so a position that changes after a wheel event
    // was moved by something other than the form's handlers.
    form_.OnMouseWheelDown = [this] { ++wheel_downs_; };
    form_.OnMouseWheelUp = [this] { ++wheel_ups_; };
  }

  Form form_{"TestForm"};
  int wheel_downs_ = 0;
  int wheel_ups_ = 0;
};

TEST_F(FormTest, PositionStaysWithinZeroAndRangeLessTheVisibleHeight) {
  struct Case {
    int range;
    int requested;
    int position;
  };
  // The expected position is the request held between 0 and max(0, range - 200). Range 500 allows
  // up to 300, so 301 becomes 300; range 201 leaves a single step, so 5 becomes 1; range 150 fits
  // the window and allows only 0. The range itself is kept as set, even when it is smaller than
  // the window.
  const Case cases[] = {
      {500, 0, 0},      {500, 100, 100}, {500, 300, 300}, {500, 301, 300}, {500, -10, 0},
      {500, 9999, 300}, {200, 50, 0},    {150, 10, 0},    {201, 5, 1},     {0, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "range " << c.range << ", position " << c.requested);
    form_.VertScrollBar().SetRange(c.range);
    form_.VertScrollBar().SetPosition(c.requested);
    EXPECT_EQ(form_.VertScrollBar().Range(), c.range);
    EXPECT_EQ(form_.VertScrollBar().Position(), c.position);
  }
}

TEST_F(FormTest, ALowerRangePullsThePositionBack) {
  form_.VertScrollBar().SetRange(600);
  form_.VertScrollBar().SetPosition(400);
  form_.VertScrollBar().SetRange(350);
  // 350 - 200 = 150, so the old position of 400 is no longer reachable.
  EXPECT_EQ(form_.VertScrollBar().Position(), 150);
}

TEST_F(FormTest, PositionScrollsTheContentAndSurvivesHidingAndShowing) {
  auto* label = new Label(&form_, "Label1");
  label->SetTop(400);
  form_.VertScrollBar().SetRange(700);
  ASSERT_TRUE(ShowActive(form_));
  form_.VertScrollBar().SetPosition(420);
  // Scrolling moves the content widget up by the position. Controls keep their coordinates within
  // the content, which is why the label's Top stays 400.
  EXPECT_EQ(form_.content()->y(), -420);
  EXPECT_EQ(label->Top(), 400);
  form_.Hide();
  form_.Show();
  EXPECT_EQ(form_.VertScrollBar().Position(), 420);
  EXPECT_EQ(form_.content()->y(), -420);
}

// A handler that goes to the top and back to where it was (as Calculate does)
// must not move the view at all: each move repaints the whole window. A box
// it shows on the way still finds the view where the handler has put it.
TEST_F(FormTest, AHandlersScrollsReachTheViewOnceWhenItEndsOrBeforeABox) {
  form_.VertScrollBar().SetRange(1000);
  form_.VertScrollBar().SetPosition(300);
  // Watches the real Qt scroll bar next to the form's own Position(), because inside a guarded
  // handler the two may differ for a while.
  QScrollBar* bar = static_cast<QAbstractScrollArea*>(form_.client())->verticalScrollBar();
  ASSERT_EQ(bar->value(), 300);
  std::vector<int> moves;
  QObject::connect(bar, &QScrollBar::valueChanged, [&](int value) { moves.push_back(value); });

  // Inside Guard, Position() answers at once with the clamped request (5000 becomes 1000 - 200 =
  // 800), while the bar is left alone until the handler ends. As the last request equals the
  // starting 300, the bar never signals a change.
  App().Guard([&] {
    form_.VertScrollBar().SetPosition(0);
    EXPECT_EQ(form_.VertScrollBar().Position(), 0);
    form_.VertScrollBar().SetPosition(5000);
    EXPECT_EQ(form_.VertScrollBar().Position(), 800);
    form_.VertScrollBar().SetPosition(300);
  });
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(bar->value(), 300);

  App().Guard([&] { form_.VertScrollBar().SetPosition(120); });
  EXPECT_EQ(moves, (std::vector<int>{120}));

  // A lower range inside the handler pulls the coming position back too.
  moves.clear();
  App().Guard([&] {
    form_.VertScrollBar().SetPosition(700);
    form_.VertScrollBar().SetRange(600);
    EXPECT_EQ(form_.VertScrollBar().Position(), 400);
  });
  // The request for 700 is cut to 600 - 200 = 400 by the lower range, and only that final value
  // reaches the bar.
  EXPECT_EQ(moves, (std::vector<int>{400}));

  moves.clear();
  // Starts at -1, so a box that never reported could not pass for one that saw the view at 0.
  int seen_by_box = -1;
  dialogs().OnEvent = [&](const DialogEvent&) { seen_by_box = bar->value(); };
  App().Guard([&] {
    form_.VertScrollBar().SetPosition(0);
    App().MessageBox("Please fill in all of cells", "Error 1");
    form_.VertScrollBar().SetPosition(400);
  });
  EXPECT_EQ(seen_by_box, 0);
  // The message box forces the pending 0 out before it appears, and the end of the handler brings
  // the 400. This is the one case here where a single guarded handler moves the view twice.
  EXPECT_EQ(moves, (std::vector<int>{0, 400}));
  EXPECT_EQ(bar->value(), 400);
}

TEST_F(FormTest, UntilSetTheRangeFollowsTheLowestVisibleControl) {
  auto* top = new Button(&form_, "Button1");
  top->SetBounds(10, 10, 75, 25);
  auto* low = new Label(&form_, "Label1");
  low->SetAutoSize(false);
  low->SetBounds(10, 300, 100, 20);
  auto* background = new Image(&form_, "Image1");
  background->SetAlignClient(true);
  // The lowest edge is the label's, 300 + 20 = 320. The image aligned to the client area does not
  // count; it follows the scroll range itself.
  EXPECT_EQ(form_.VertScrollBar().Range(), 320);

  low->SetTop(500);
  EXPECT_EQ(form_.VertScrollBar().Range(), 520);
  low->Hide();
  // With the label hidden, the button's lower edge remains: 10 + 25 = 35.
  EXPECT_EQ(form_.VertScrollBar().Range(), 35);
  low->Show();
  form_.VertScrollBar().SetPosition(1000);
  // Showing the label again restores the range of 520, so the position stops at 520 - 200 = 320.
  EXPECT_EQ(form_.VertScrollBar().Position(), 320);

  form_.VertScrollBar().SetRange(250);
  low->SetTop(900);
  // Setting a range ends the automatic one for good: the label's edge at 920 no longer has any
  // effect.
  EXPECT_EQ(form_.VertScrollBar().Range(), 250);
  EXPECT_FALSE(form_.VertScrollBar().AutoRange());
}

TEST_F(FormTest, MovingTheFocusNeverScrolls) {
  auto* first = new Button(&form_, "Button1");
  first->SetBounds(10, 10, 75, 25);
  auto* far = new Button(&form_, "Button2");
  // Far below the 200 pixels in view, so a scroll area that brings the focused child into sight
  // would have to move.
  far->SetBounds(10, 600, 75, 25);
  form_.VertScrollBar().SetRange(700);
  ASSERT_TRUE(ShowActive(form_));
  first->SetFocus();
  QTest::keyClick(form_.widget(), Qt::Key_Tab);
  ASSERT_TRUE(far->Focused());
  EXPECT_EQ(form_.VertScrollBar().Position(), 0);
  // These keys normally scroll a scroll area; here they must leave the position at 0 as well.
  for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End}) {
    QTest::keyClick(form_.widget(), key);
  }
  EXPECT_EQ(form_.VertScrollBar().Position(), 0);
}

TEST_F(FormTest, AFocusedGridTakesTheWheelRowByRow) {
  auto* grid = new StringGrid(&form_, "StringGrid1");
  grid->SetBounds(10, 10, 127, 136);
  grid->SetColCount(3);
  grid->SetRowCount(5);
  grid->SetEditable(true);
  auto* combo = new ComboBox(&form_, "ComboBox1");
  combo->SetBounds(150, 10, 60, 24);
  form_.VertScrollBar().SetRange(600);
  // A position in mid-range leaves room to scroll both ways, so the final check would notice a
  // stray scroll up or down.
  form_.VertScrollBar().SetPosition(50);
  ASSERT_TRUE(ShowActive(form_));
  grid->SetFocus();
  grid->SetCurrentCell(2, 1);

  struct Step {
    QWidget* under_pointer;
    int delta;
    int row;
  };
  // The steps build on each other, starting from row 1. With five rows the last index is 4, so the
  // fourth step stays there. The column and the open editor must survive each move.
  const Step steps[] = {
      {GridWidgetsForTest(*grid).viewport, kDown, 2},
      {GridWidgetsForTest(*grid).editor, kDown, 3},
      {combo->widget(), kDown, 4},  // wherever the pointer is
      {form_.content(), kDown, 4},  // no row beyond the last
      {GridWidgetsForTest(*grid).viewport, kUp, 3},
  };
  for (const Step& step : steps) {
    Wheel(step.under_pointer, step.delta);
    EXPECT_EQ(grid->CurrentRow(), step.row);
    EXPECT_EQ(grid->CurrentCol(), 2);
    EXPECT_TRUE(grid->Editing());
  }
  // Five notches up from row 3 would pass the top, but the grid stops at row 1 and does not enter
  // row 0.
  for (int i = 0; i < 5; ++i) Wheel(GridWidgetsForTest(*grid).viewport, kUp);
  EXPECT_EQ(grid->CurrentRow(), 1);
  // A notch the grid has taken, or swallowed at its first or last row, must not reach the form's
  // handlers too.
  EXPECT_EQ(wheel_downs_ + wheel_ups_, 0);
  EXPECT_EQ(form_.VertScrollBar().Position(), 50);
}

TEST_F(FormTest, OtherwiseTheWheelGoesToTheFormsHandlersOnlyOncePerNotch) {
  auto* button = new Button(&form_, "Button1");
  button->SetBounds(10, 10, 75, 25);
  auto* combo = new ComboBox(&form_, "ComboBox1");
  combo->SetBounds(100, 10, 60, 24);
  combo->SetItems({"1", "2", "3"});
  combo->SetItemIndex(1);
  int changes = 0;
  combo->OnChange = [&] { ++changes; };
  form_.VertScrollBar().SetRange(600);
  ASSERT_TRUE(ShowActive(form_));
  button->SetFocus();

  Wheel(button->widget(), kDown);
  EXPECT_EQ(wheel_downs_, 1);
  Wheel(form_.content(), kDown);
  EXPECT_EQ(wheel_downs_, 2);
  // A high-resolution wheel reports parts of a notch.
  for (int i = 0; i < 3; ++i) Wheel(form_.content(), -40);
  // Three parts of -40 add up to -120, one whole notch, so the count rises by one and not by
  // three.
  EXPECT_EQ(wheel_downs_, 3);
  Wheel(combo->widget(), kUp);
  EXPECT_EQ(wheel_ups_, 1);

  combo->SetFocus();
  // A plain QComboBox changes its item on the wheel. Here even the focused selector stays on item
  // 1 and both notches go to the form, taking the count from 3 to 5.
  Wheel(combo->widget(), kDown);
  Wheel(combo->widget(), kDown);
  EXPECT_EQ(wheel_downs_, 5);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(changes, 0);
  // The form only scrolls when its handlers say so.
  EXPECT_EQ(form_.VertScrollBar().Position(), 0);
}

TEST_F(FormTest, ClosingHidesTheWindowBeforeTheHandlerRuns) {
  // Starts true, so the check below fails if the handler does not run or runs while the form still
  // counts as visible.
  bool visible_in_handler = true;
  int closes = 0;
  form_.OnClose = [&] {
    visible_in_handler = form_.Visible();
    ++closes;
  };
  ASSERT_TRUE(ShowActive(form_));
  form_.widget()->close();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(visible_in_handler);
  EXPECT_FALSE(form_.Visible());
  // Closing a form only hides it, so the application must not quit just because no window is left
  // on screen.
  EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(FormTest, PointerMovesCountOnlyOverTheBackground) {
  auto* button = new Button(&form_, "Button1");
  button->SetBounds(10, 10, 75, 25);
  auto* label = new Label(&form_, "Label1");
  label->SetBounds(10, 50, 0, 0);
  label->SetCaption("Credits");
  auto* picture = new Image(&form_, "Image1");
  picture->SetBounds(150, 100, 100, 80);
  int moves = 0;
  form_.OnMouseMove = [&] { ++moves; };
  ASSERT_TRUE(ShowActive(form_));

  QTest::mouseMove(form_.content(), QPoint(200, 20));
  EXPECT_EQ(moves, 1);
  // The point lies inside the picture, which spans 150 to 250 across and 100 to 180 down. The move
  // still counts, as pictures let the pointer through to the background; the button and the label
  // do not.
  QTest::mouseMove(form_.content(), QPoint(170, 120));  // over the picture
  EXPECT_EQ(moves, 2);
  QTest::mouseMove(button->widget(), QPoint(5, 5));
  QTest::mouseMove(label->widget(), QPoint(2, 2));
  EXPECT_EQ(moves, 2);
}

TEST_F(FormTest, BorderStylesAndSizes) {
  form_.SetBorderStyle(BorderStyle::Single);
  form_.SetClientSize(536, 341);
  // Equal minimum and maximum sizes are what keep the user from resizing this style.
  EXPECT_EQ(form_.widget()->minimumSize(), QSize(536, 341));
  EXPECT_EQ(form_.widget()->maximumSize(), QSize(536, 341));
  EXPECT_FALSE(form_.widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form_.widget()->windowFlags() & Qt::WindowMinimizeButtonHint);

  form_.SetBorderStyle(BorderStyle::None);
  EXPECT_TRUE(form_.widget()->windowFlags() & Qt::FramelessWindowHint);

  form_.SetBorderStyle(BorderStyle::Sizeable);
  form_.SetSize(539, 490);
  // SetSize includes the window frame: 539 - 531 = 8 pixels go to the borders and 490 - 456 = 34
  // to the borders and title bar together.
  EXPECT_EQ(form_.ClientWidth(), 531);
  EXPECT_EQ(form_.ClientHeight(), 456);
  EXPECT_EQ(form_.VertScrollBar().VisibleHeight(), 456);
}

TEST_F(FormTest, CaptionAndName) {
  form_.SetCaption("TOPSIS");
  EXPECT_EQ(form_.widget()->windowTitle(), "TOPSIS");
  EXPECT_EQ(form_.Caption(), "TOPSIS");
  EXPECT_EQ(form_.widget()->objectName(), "TestForm");
  EXPECT_EQ(Form::FromWindow(form_.widget()), &form_);
}

// What a component sees of its window while its form deletes it: no form
// (wheel and drop routing and hints then leave the window alone), and only
// windows of forms are forms' windows.
TEST_F(FormTest, AWindowHasNoFormOnceItsFormIsGoingAway) {
  // Records what the window lookup answers at the moment the component is destroyed. It writes
  // through pointers to the test's locals because the probe itself is gone by the time the result
  // is checked.
  struct Probe : Component {
    Probe(Form* form, const QWidget** window, const Form** seen)
        : Component(form, "Probe"), window_(window), seen_(seen) {}
    ~Probe() override { *seen_ = Form::FromWindow(*window_); }
    const QWidget** window_;
    const Form** seen_;
  };
  const QWidget* window = nullptr;
  // Starts as a real form, so a null afterwards proves that the probe's destructor ran and found
  // none.
  const Form* seen = &form_;
  {
    Form going("GoingForm");
    window = going.widget();
    // Owned by the form, which deletes it at the end of this block while its own destruction is
    // under way.
    new Probe(&going, &window, &seen);
    EXPECT_EQ(Form::FromWindow(window), &going);
  }
  EXPECT_EQ(seen, nullptr);
  QWidget plain;
  EXPECT_EQ(Form::FromWindow(&plain), nullptr);
  // The content lies inside a form's window but is not that window, so the lookup does not climb
  // to the parent.
  EXPECT_EQ(Form::FromWindow(form_.content()), nullptr);
}

}  // namespace
}  // namespace quorvel::testing
