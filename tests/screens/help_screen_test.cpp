// F1 wherever the user is: the menu and each tab of the Steps window open the
// page that explains what they look at.
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "insight/help_window.h"
#include "insight/steps_window.h"
#include "screens/screen_fixture.h"
#include "shell/Unit2.h"

namespace quorvel::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Sends F1 to the widget that holds the focus, so the key starts from where the user is. A failed
// ASSERT returns from this function only, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
// stop the test as well.
void PressF1() {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, Qt::Key_F1);
}

class HelpScreenTest : public ScreenTest {};

TEST_F(HelpScreenTest, F1OnTheMenuExplainsTheFourMethods) {
  ASSERT_TRUE(ShowActive(*form2));
  ASSERT_NO_FATAL_FAILURE(PressF1());
  HelpWindow* help = form2->Help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), "Help: Menu");
  const QString text = help->toPlainText();
  for (const char* expected : {"Entropy", "SAW", "TOPSIS", "ELECTRE", "benefit", "cost"}) {
    EXPECT_TRUE(text.contains(expected)) << expected;
  }
  // The menu stays where it was: F1 opens a window beside it, nothing else.
  EXPECT_TRUE(form2->Visible());
  EXPECT_EQ(Take(), Events{});
}

TEST_F(HelpScreenTest, F1InTheStepsWindowOpensThePageOfTheTabShown) {
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  ASSERT_TRUE(Choose(*SAW->ComboBox1, 1));
  ASSERT_TRUE(Choose(*SAW->ComboBox2, 0));
  Click(*SAW->RadioButton2);
  // Grid positions are column first, then row. The weights start at column 0 under a header row,
  // while the matrix below starts at column 1 because it has a header column too.
  TypeCells(*SAW->StringGrid2, 0, 1, {{"0.5", "0.5"}});
  TypeCells(*SAW->StringGrid1, 1, 1, Rows{{"2", "4"}, {"4", "2"}});
  Click(*SAW->Button2);
  Click(*SAW->Steps().button());
  StepsWindow* window = SAW->Steps().window();
  ASSERT_NE(window, nullptr);
  // The focus widget belongs to the active window, so without this step F1 would not go to the
  // Steps window.
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

  struct Case {
    const char* tab;
    const char* page;
    std::vector<const char*> says;
  };
  const Case cases[] = {
      {"Steps",
       "steps",
       {"S(i) = r(i,1) * w(1)", "C(i) = Round4(S-(i) / (S-(i) + S+(i)))",
        "c(k,l) = the sum of w(j)", "e(j) = -k"}},
      {"What if",
       "what_if",
       {"Lowest weight", "takes over", "rescales all the others in proportion", "Reset"}},
  };
  QTabBar* bar = window->Tabs()->tabBar();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // The tab is found by its text, not its place. If no text matches, nothing is clicked and the
    // ASSERT below stops the test.
    for (int t = 0; t < bar->count(); ++t) {
      if (bar->tabText(t) == c.tab) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(t).center());
      }
    }
    ASSERT_EQ(window->Tabs()->tabText(window->Tabs()->currentIndex()), c.tab);
    // The focus goes into the page itself, so F1 is pressed from the content the user reads.
    window->Tabs()->currentWidget()->setFocus();
    ASSERT_NO_FATAL_FAILURE(PressF1());
    HelpWindow* help = window->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->source(), HelpWindow::PageUrl(c.page));
    // The title is the same for both tabs; the source and the text tell the pages apart.
    EXPECT_EQ(help->windowTitle(), "Help: Steps - SAW");
    const QString text = help->toPlainText();
    for (const char* expected : c.says) EXPECT_TRUE(text.contains(expected)) << expected;
    // The next round presses F1 in the Steps window again, so that window has to be active before
    // its tab is clicked.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  EXPECT_EQ(Take(), Events{});
}

}  // namespace
}  // namespace quorvel::testing
