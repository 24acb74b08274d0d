// A form's menu bar sits above its client area, which keeps its size and
// its controls' places; a command's menu item and its keys are one action.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/numbers/errors.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

using Events = std::vector<DialogEvent>;

// Checks a form's menu bar and commands against the real Qt widgets and actions behind them. The
// first tests add up sizes: the bar makes the window taller, while the form's own width, height
// and client area report the same numbers as without it. The later ones follow a command from its
// keys or its menu action to its handler, replace a submenu's items at run time, and read the
// window as a screen reader would.
class MenuTest : public ToolkitTest {
 protected:
  Form form_{"MenuForm"};
};

// Returns null for a form without menus, so a caller that wants the height has to know that there
// is a bar.
QMenuBar* BarOf(const Form& form) {
  return form.widget()->findChild<QMenuBar*>();
}

TEST_F(MenuTest, TheBarSitsAboveTheClientAreaWhichKeepsItsSizeAndItsControlsPlaces) {
  struct Case {
    const char* name;
    BorderStyle border;
    bool menus;
  };
  for (const Case& c : {Case{"sizeable, no menu", BorderStyle::Sizeable, false},
                        Case{"sizeable, menus", BorderStyle::Sizeable, true},
                        Case{"single, menus", BorderStyle::Single, true}}) {
    SCOPED_TRACE(c.name);
    Form form("SizedForm");
    form.SetBorderStyle(c.border);
    // The outer size; the frame takes 8 pixels of the width and 34 of the height, which leaves a
    // client area of 531 by 456.
    form.SetSize(539, 490);
    auto* button = new Button(&form, "Button1");
    button->SetBounds(456, 16, 50, 25);
    if (c.menus) {
      new Menu(&form, "FileMenu", "&File");
      new Menu(&form, "EditMenu", "&Edit");
    }
    ASSERT_TRUE(ShowActive(form));
    const int bar = c.menus ? BarOf(form)->height() : 0;
    if (c.menus) {
      EXPECT_GT(bar, 10);
      EXPECT_EQ(BarOf(form)->geometry(), QRect(0, 0, 531, bar));
    } else {
      EXPECT_EQ(BarOf(form), nullptr);
    }
    EXPECT_EQ(form.ClientWidth(), 531);
    EXPECT_EQ(form.ClientHeight(), 456);
    EXPECT_EQ(form.VertScrollBar().VisibleHeight(), 456);
    EXPECT_EQ(form.client()->geometry(), QRect(0, bar, 531, 456));
    // The bar is added to the window's height and not taken out of the client area.
    EXPECT_EQ(form.widget()->size(), QSize(531, 456 + bar));
    // The button keeps its place in the client area, so in the window it lies lower by the height
    // of the bar.
    EXPECT_EQ(button->widget()->mapTo(form.widget(), QPoint(0, 0)), QPoint(456, 16 + bar));
    EXPECT_EQ(form.Width(), 539);
    EXPECT_EQ(form.Height(), 490);
  }
}

TEST_F(MenuTest, AClientAreaThatScrollsKeepsItsRangeBelowTheBar) {
  form_.SetSize(539, 490);
  new Menu(&form_, "FileMenu", "&File");
  auto* far = new Button(&form_, "Button1");
  // The lower edge at 900 + 25 = 925 sets the scroll range.
  far->SetBounds(10, 900, 75, 25);
  ASSERT_TRUE(ShowActive(form_));
  // Far beyond the end on purpose: the position is clamped to 925 - 456 = 469, which puts the
  // button at 900 - 469 = 431 in the client area.
  form_.VertScrollBar().SetPosition(10000);
  QApplication::processEvents();
  EXPECT_EQ(form_.VertScrollBar().Range(), 925);
  EXPECT_EQ(form_.VertScrollBar().Position(), 925 - 456);
  EXPECT_EQ(far->widget()->mapTo(form_.client(), QPoint(0, 0)).y(), 900 - (925 - 456));
}

TEST_F(MenuTest, AnItemAndItsKeysRunOneHandlerInsideTheGuardAndOnlyWhileEnabled) {
  form_.SetSize(300, 200);
  auto* file = new Menu(&form_, "FileMenu", "&File");
  MenuItem* back = file->AddItem("BackItem", "Back to menu");
  back->SetKeys("Alt+Left");
  // Not in any menu: its keys work all the same.
  MenuItem* loose = FormCommand(form_, "Loose", "Loose");
  loose->SetKeys("F2");
  // Asking again under the same name returns the existing command and ignores the new caption.
  EXPECT_EQ(FormCommand(form_, "Loose", "Other"), loose);
  EXPECT_EQ(loose->Caption(), "Loose");
  int backs = 0;
  int looses = 0;
  back->OnClick = [&] {
    ++backs;
    // Thrown after the count, so the test sees both that the handler ran and that its error became
    // a report.
    throw ConvertError("x");
  };
  loose->OnClick = [&] { ++looses; };
  auto* button = new Button(&form_, "Button1");
  button->SetBounds(10, 10, 75, 25);
  ASSERT_TRUE(ShowActive(form_));
  button->SetFocus();

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(dialogs().Take(),
            (Events{DialogEvent::Report("Quorvel", "'x' is not a valid floating point value.")}));
  back->action()->trigger();  // as the menu does
  EXPECT_EQ(backs, 2);
  // The second run threw and was reported again; that report is discarded here.
  dialogs().Clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  EXPECT_EQ(looses, 1);

  back->SetEnabled(false);
  loose->SetEnabled(false);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  // Calling Click from code respects the disabled state just as the keys do.
  back->Click();
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(looses, 1);
}

TEST_F(MenuTest, AMenusItemsCanBeReplacedWhileTheProgramRuns) {
  auto* file = new Menu(&form_, "FileMenu", "&File");
  // A menu created inside another menu becomes its submenu.
  auto* recent = new Menu(file, "Recent", "Open Recent");
  MenuItem* kept = file->AddItem("Kept", "Kept");
  for (const std::vector<std::string>& paths :
       {std::vector<std::string>{"a.csv", "b.xml"}, std::vector<std::string>{"c.csv"}}) {
    // The second round has one path after two, so an entry that Clear left behind would show in
    // the captions or in Qt's action count.
    recent->Clear();
    for (const std::string& path : paths) recent->AddItem("Recent " + path, path);
    std::vector<std::string> captions;
    for (MenuItem* item : recent->Items()) captions.push_back(item->Caption());
    EXPECT_EQ(captions, paths);
    EXPECT_EQ(recent->menu()->actions().size(), static_cast<qsizetype>(paths.size()));
  }
  // The submenu does not count among the items, though it does have an action in the menu, the
  // first one because it was added before "Kept".
  EXPECT_EQ(file->Items(), std::vector<MenuItem*>{kept});
  EXPECT_EQ(file->menu()->actions().front(), recent->menu()->menuAction());
}

TEST_F(MenuTest, TheBarIsAMenuBarOfTheWindowForAScreenReader) {
  new Menu(&form_, "FileMenu", "&File");
  ASSERT_TRUE(ShowActive(form_));
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.widget());
  ASSERT_NE(window, nullptr);
  // The reader finds exactly the bar and the client area, in the order in which they appear from
  // top to bottom.
  ASSERT_EQ(window->childCount(), 2);
  EXPECT_EQ(window->child(0)->role(), QAccessible::MenuBar);
  EXPECT_EQ(window->child(0)->object(), BarOf(form_));
  EXPECT_EQ(window->child(1)->object(), form_.client());
  for (int i = 0; i < 2; ++i) {
    // Readers move both ways through the tree, so going down to a child and asking for its index
    // or parent must lead back to the same place.
    EXPECT_EQ(window->indexOfChild(window->child(i)), i);
    EXPECT_EQ(window->child(i)->parent(), window);
  }
}

}  // namespace
}  // namespace quorvel::testing
