// The menu bar of the method screens: its menus and keys, the keys still
// working from a grid and from an open cell editor, and each item doing what
// its key or button does.
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <string>
#include <vector>

#include "insight/help_window.h"
#include "insight/steps_window.h"
#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"
#include "support/grid_widgets.h"
#include "support/wait.h"
#include "worksheet/cells.h"

namespace quorvel::testing {
namespace {

using Lines = std::vector<std::string>;

// Null when the form has no menu bar, which callers check before they use it.
QMenuBar* BarOf(const Form& form) {
  return form.widget()->findChild<QMenuBar*>();
}

// A menu as the user sees it: one line per item, "caption<TAB>keys", "-" for
// a separator, "(off)" after a disabled item, "…" after a submenu.
Lines Shown(const QMenu& menu) {
  Lines lines;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      lines.push_back("-");
      continue;
    }
    std::string line = action->text().toStdString();
    // The marks follow one order: caption, submenu sign, keys, state. A disabled Undo reads
    // "Undo<TAB>Ctrl+Z (off)".
    if (action->menu() != nullptr) line += " >";
    // The portable form spells the keys alike on every platform, so the expected lists can be
    // plain text.
    const QString keys = action->shortcut().toString(QKeySequence::PortableText);
    if (!keys.isEmpty()) line += "\t" + keys.toStdString();
    if (!action->isEnabled()) line += " (off)";
    lines.push_back(line);
  }
  return lines;
}

// Opens menu with a click on the bar and clicks item, as a user does.
[[nodiscard]] ::testing::AssertionResult ChooseInMenu(MethodForm& form, Menu& menu,
                                                      MenuItem& item) {
  QMenuBar* bar = BarOf(form);
  if (bar == nullptr) return ::testing::AssertionFailure() << form.Name() << " has no menu bar";
  QTest::mouseClick(bar, Qt::LeftButton, {},
                    bar->actionGeometry(menu.menu()->menuAction()).center());
  // The item can be clicked only once its menu is up, so the click on the bar is followed by a
  // wait. If the menu does not open, the caller gets a failure that names it.
  if (!WaitUntil([&] { return QApplication::activePopupWidget() == menu.menu(); })) {
    return ::testing::AssertionFailure() << menu.Caption() << " did not open";
  }
  // A click on a disabled item would do nothing and leave the menu open. The menu is closed here
  // before the failure is returned, so that it does not catch the input of later steps.
  if (!item.Enabled()) {
    menu.menu()->close();
    return ::testing::AssertionFailure() << item.Caption() << " is disabled";
  }
  QTest::mouseClick(menu.menu(), Qt::LeftButton, {},
                    menu.menu()->actionGeometry(item.action()).center());
  // The item's work is checked by the caller right after this, so the function returns only when
  // no popup is left to take the next key or click.
  if (!WaitUntil([] { return QApplication::activePopupWidget() == nullptr; })) {
    return ::testing::AssertionFailure() << "the menu stayed open after " << item.Caption();
  }
  return ::testing::AssertionSuccess();
}

std::string Clipboard() {
  return QApplication::clipboard()->text().toStdString();
}

// Takes an int because a key worked out as Qt::Key_A plus an offset is no longer a Qt::Key.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

StepsWindow* StepsOf(const Form& form) {
  return FindWidget<StepsWindow>(form.widget());
}

class MenuBarScreenTest : public ScreenTest {
 protected:
  void TearDown() override {
    // The clipboard belongs to the whole application, so its content would otherwise carry over
    // into the next test.
    QApplication::clipboard()->clear();
    ScreenTest::TearDown();
  }

  // Two criteria, two alternatives, calculated.
  void Calculated(const ScreenParts& s) {
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 2, 2));
    Fill(*s.matrix, 1, 1, {{"1", "2"}, {"3", "4"}});
    Click(*s.calculate);
    // Makes sure that the calculation raised no box and leaves the record empty, so a later Take
    // shows only what the test itself caused.
    ASSERT_EQ(Take(), Events{});
    ASSERT_TRUE(s.result_grid->Visible());
  }
};

TEST_F(MenuBarScreenTest, EveryScreenHasTheFourMenusWithTheirKeys) {
  // The state of a screen just opened, with nothing typed or calculated: Undo, the clipboard items
  // and Steps are off, while the file items, Copy Results and Clear can be chosen.
  const std::vector<std::pair<std::string, Lines>> menus = {
      {"&File",
       {"Open…\tCtrl+O", "Open Recent >", "Save\tCtrl+S", "Save As…\tCtrl+Shift+S", "-",
        "Export Report…", "Print Report…\tCtrl+P", "-", "Back to menu\tAlt+Left"}},
      {"&Edit",
       {"Undo\tCtrl+Z (off)", "-", "Cut\tCtrl+X (off)", "Copy\tCtrl+C (off)", "Paste\tCtrl+V (off)",
        "Select All\tCtrl+A (off)", "-", "Copy Results\tCtrl+Shift+C", "Edit Names…", "Clear"}},
      {"&View", {"Steps\tF2 (off)", "Help\tF1"}},
      {"&Help", {"Keyboard Shortcuts", "About Quorvel"}},
  };
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    QMenuBar* bar = BarOf(*s.form);
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> titles = bar->actions();
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(menus.size()));
    for (std::size_t i = 0; i < menus.size(); ++i) {
      SCOPED_TRACE(menus[i].first);
      EXPECT_EQ(titles[i]->text().toStdString(), menus[i].first);
      EXPECT_EQ(Shown(*titles[i]->menu()), menus[i].second);
      // Its mnemonic opens it.
      const char letter = menus[i].first[1];
      // The letter follows the "&", and Qt numbers the letter keys in a row. For "&File" that is
      // 'F' - 'A' = 5, and Qt::Key_A + 5 is Qt::Key_F.
      Key(Qt::Key_A + (letter - 'A'), Qt::AltModifier);
      EXPECT_TRUE(
          WaitUntil([&] { return QApplication::activePopupWidget() == titles[i]->menu(); }));
      // An open popup would take the next Alt key, so it is closed before the next menu is tried.
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    // With no recent files the submenu still has one line, which is disabled and says so.
    EXPECT_EQ(Shown(*s.form->FileOpenRecent->menu()), Lines{"No recent files (off)"});
    s.form->Hide();
  }
}

TEST_F(MenuBarScreenTest, TheClientAreaKeepsItsSizeAndTheControlsTheirPlacesBelowTheBar) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    // Measured and not fixed, since the height of the bar depends on the font and the style in
    // use.
    const int bar = BarOf(*s.form)->height();
    EXPECT_GT(bar, 10);
    const int width = s.form->Width() - Form::kFrameWidth;
    // Height and ClientHeight leave the bar out, so code that works with them sees the same sizes
    // as without one. Only the real widget grows: with a bar of 22 it is 456 + 22 = 478 high.
    EXPECT_EQ(s.form->Height(), 490);
    EXPECT_EQ(s.form->ClientHeight(), 456);
    EXPECT_EQ(s.form->client()->geometry(), QRect(0, bar, width, 456));
    EXPECT_EQ(s.form->widget()->height(), 456 + bar);
    // Button1 lies 16 below the top of the client area, so in the coordinates of the window it is
    // 16 plus the bar.
    EXPECT_EQ(s.form->Button1->widget()->mapTo(s.form->widget(), QPoint(0, 0)),
              QPoint(s.form->Button1->Left(), 16 + bar));
    s.form->Hide();
  }
}

TEST_F(MenuBarScreenTest, EachKeyWorksFromAResultCellAndFromAnOpenCellEditor) {
  int screen_index = -1;
  for (const ScreenParts& s : AllScreens()) {
    ++screen_index;
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Calculated(s));
    struct Place {
      const char* name;
      StringGrid* grid;
      bool editor;
    };
    for (const Place& p :
         {Place{"matrix editor", s.matrix, true}, Place{"result cell", s.result_grid, false}}) {
      SCOPED_TRACE(p.name);
      // Clicks the cell and proves the premise of each place: a matrix cell opens an editor, a
      // result cell does not, and in both cases the form knows which grid has the focus. The
      // ASSERTs leave only the lambda, so its calls are wrapped.
      const auto focus = [&] {
        ClickCell(*p.grid, 1, 1);
        ASSERT_EQ(GridWidgetsForTest(*p.grid).editor != nullptr, p.editor);
        ASSERT_EQ(s.form->FocusedGrid(), p.grid);
      };
      ASSERT_NO_FATAL_FAILURE(focus());
      // One cell selected: in the editor Ctrl+C copies the text selected in
      // it, on a cell the cell as a line of a table.
      SelectCells(*p.grid, 1, 1, 1, 1);
      if (p.editor) {
        // Home and then Shift+End select the whole text in the editor, so that Ctrl+C has
        // something to copy there.
        Key(Qt::Key_Home);
        Key(Qt::Key_End, Qt::ShiftModifier);
      }
      Key(Qt::Key_C, Qt::ControlModifier);
      // From the editor the clipboard gets the bare text, "1" for the matrix; from a cell it gets
      // a table of one row, which ends in a line break.
      EXPECT_EQ(Clipboard(), p.grid->Cell(1, 1) + (p.editor ? "" : "\n"));

      Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
      // The copied results start with a line that holds the screen's name, wherever the focus was.
      EXPECT_EQ(Clipboard().substr(0, std::string(s.name).size() + 1), std::string(s.name) + "\n");

      // F2 on a window that was opened once is left to the other place: a
      // Steps window closed under the test platform does not show again.
      if (p.editor == (screen_index % 2 == 0)) {
        Key(Qt::Key_F2);
        ASSERT_NE(StepsOf(*s.form), nullptr);
        EXPECT_TRUE(StepsOf(*s.form)->isVisible());
        StepsOf(*s.form)->close();
        // The Steps window had become the place for input, so the form is made active and the cell
        // clicked again before the next key.
        ASSERT_TRUE(ShowActive(*s.form));
        ASSERT_NO_FATAL_FAILURE(focus());
      }

      ASSERT_NO_FATAL_FAILURE(focus());
      Key(Qt::Key_Left, Qt::AltModifier);
      EXPECT_FALSE(s.form->Visible());
      EXPECT_TRUE(form2->Visible());
      // Alt+Left has hidden the form, so it is opened again for the next place.
      ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    }

    // Ctrl+Z with a step takes it, also from the editor; without one the
    // editor's own undo takes back the typing.
    ClickCell(*s.matrix, 1, 1);
    // Clear empties the matrix and leaves a step that Ctrl+Z can take back. The click that follows
    // opens an editor, so the key is pressed there and still has to reach the form's undo.
    Click(*s.clear);
    EXPECT_EQ(s.matrix->Cell(2, 2), "");
    ClickCell(*s.matrix, 1, 1);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.matrix->Cell(2, 2), "4");
    ClickCell(*s.matrix, 2, 2);
    // The click selects the text of the cell. Without End the 7 would replace the "4" instead of
    // making "47".
    Key(Qt::Key_End);
    Key(Qt::Key_7);
    EXPECT_EQ(s.matrix->Cell(2, 2), "47");
    // The Clear step was used up above, so this time the key falls to the editor, which takes back
    // only the typed 7.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.matrix->Cell(2, 2), "4");
    EXPECT_EQ(Take(), Events{});
    s.form->Hide();
  }
}

TEST_F(MenuBarScreenTest, EachItemDoesWhatItsKeyOrButtonDoes) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  MethodForm& f = *s.form;
  ASSERT_NO_FATAL_FAILURE(Calculated(s));

  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const std::string by_key = Clipboard();
  // Emptied so that an item that copies nothing cannot pass on what the key left behind.
  QApplication::clipboard()->clear();
  ASSERT_TRUE(ChooseInMenu(f, *f.EditMenu, *f.EditCopyResults));
  EXPECT_EQ(Clipboard(), by_key);

  // The clipboard items act on the grid that had the focus before the menu.
  ClickCell(*s.matrix, 2, 1);
  SelectCells(*s.matrix, 2, 1, 2, 1);
  ASSERT_TRUE(ChooseInMenu(f, *f.EditMenu, *f.EditCopy));
  EXPECT_EQ(Clipboard(), "2");  // the editor's text, selected by the click, as Ctrl+C copies it
  ASSERT_TRUE(ChooseInMenu(f, *f.EditMenu, *f.EditSelectAll));
  // After Select All the copy covers the whole matrix: tabs between the columns and a line break
  // after each row, without the headers.
  ASSERT_TRUE(ChooseInMenu(f, *f.EditMenu, *f.EditCopy));
  EXPECT_EQ(Clipboard(), "1\t2\n3\t4\n");
  QApplication::clipboard()->setText("8\t9\n");
  // The paste starts at the clicked cell and goes right: column 1, row 2 gets the 8 and the cell
  // beside it the 9.
  ClickCell(*s.matrix, 1, 2);
  ASSERT_TRUE(ChooseInMenu(f, *f.EditMenu, *f.EditPaste));
  EXPECT_EQ(s.matrix->Cell(1, 2), "8");
  EXPECT_EQ(s.matrix->Cell(2, 2), "9");
  ClickCell(*s.matrix, 1, 1);
  GridWidgetsForTest(*s.matrix).editor->selectAll();
  ASSERT_TRUE(ChooseInMenu(f, *f.EditMenu, *f.EditCut));
  EXPECT_EQ(Clipboard(), "1");
  EXPECT_EQ(s.matrix->Cell(1, 1), "");
  // Puts back the value just cut, so the matrix is full again before Clear empties it.
  TypeCell(*s.matrix, 1, 1, "1");

  // Undo reads as the step it takes.
  ASSERT_TRUE(ChooseInMenu(f, *f.EditMenu, *f.EditClear));
  EXPECT_FALSE(s.result_grid->Visible());
  EXPECT_EQ(s.matrix->Cell(2, 2), "");
  EXPECT_EQ(f.EditUndo->Caption(), "Undo Clear");
  ASSERT_TRUE(ChooseInMenu(f, *f.EditMenu, *f.EditUndo));
  EXPECT_EQ(s.matrix->Cell(2, 2), "9");
  // The caption loses the name of the step and the item goes off: nothing is left to take back,
  // although a paste came before the Clear.
  EXPECT_EQ(f.EditUndo->Caption(), "Undo");
  EXPECT_FALSE(f.EditUndo->Enabled());
  QApplication::clipboard()->setText("5\t6\n");
  ClickCell(*s.matrix, 1, 1);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.EditUndo->Caption(), "Undo paste");
  EXPECT_TRUE(f.EditUndo->Enabled());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.EditUndo->Caption(), "Undo");

  // Clear removed the results, and Steps can be chosen only when there are some, so the example is
  // calculated again.
  Click(*s.calculate);
  ASSERT_TRUE(ChooseInMenu(f, *f.ViewMenu, *f.ViewSteps));
  ASSERT_NE(StepsOf(f), nullptr);
  EXPECT_TRUE(StepsOf(f)->isVisible());
  StepsOf(f)->close();
  ASSERT_TRUE(ShowActive(f));

  ASSERT_TRUE(ChooseInMenu(f, *f.ViewMenu, *f.ViewHelp));
  ASSERT_NE(f.Help(), nullptr);
  EXPECT_TRUE(f.Help()->isVisible());
  // Help opened from this item starts at the top. The check also gives the next step its meaning,
  // since Keyboard Shortcuts has to scroll down from 0.
  EXPECT_EQ(f.Help()->verticalScrollBar()->value(), 0);
  ASSERT_TRUE(ShowActive(f));
  // Keyboard Shortcuts turns the help to the list of keys, further down.
  ASSERT_TRUE(ChooseInMenu(f, *f.HelpMenu, *f.HelpKeys));
  EXPECT_TRUE(WaitUntil([&] { return f.Help()->verticalScrollBar()->value() > 0; }));
  EXPECT_TRUE(f.Help()->toPlainText().contains("Keys"));
  f.Help()->close();
  ASSERT_TRUE(ShowActive(f));

  ASSERT_TRUE(ChooseInMenu(f, *f.FileMenu, *f.FileBack));
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(form2->Visible());
  EXPECT_EQ(Take(), Events{});
}

TEST_F(MenuBarScreenTest, AboutNamesQuorvelAndItsVersionInABox) {
  const QString version = QApplication::applicationVersion();
  // A made-up version proves that the box reads the version from the application and has no fixed
  // text of its own.
  QApplication::setApplicationVersion("9.8.7");
  const ScreenParts s = PartsOf(ScreenId::Electre);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(ChooseInMenu(*s.form, *s.form->HelpMenu, *s.form->HelpAbout));
  // The box text has been recorded by now, so the real version can be put back before the
  // comparison.
  QApplication::setApplicationVersion(version);
  EXPECT_EQ(Take(), (Events{Box("About Quorvel",
                                "Quorvel 9.8.7\nMultiple-criteria decision analysis: Entropy, SAW, "
                                "TOPSIS and ELECTRE.")}));
}

TEST_F(MenuBarScreenTest, OpenRecentListsThePathsItIsGiven) {
  MethodForm& f = *SAW;
  std::vector<std::string> opened;
  // The form only reports the path that was chosen. This handler stands in for the opening of the
  // file, so the paths need not exist.
  f.OnOpenRecent = [&](const std::string& path) { opened.push_back(path); };
  f.SetRecentFiles({"/tmp/a.csv", "/tmp/b.xml"});
  EXPECT_EQ(Shown(*f.FileOpenRecent->menu()), (Lines{"/tmp/a.csv", "/tmp/b.xml"}));
  EXPECT_TRUE(f.FileOpenRecent->Enabled());
  // Items count from zero, so 1 is the second path, and the handler gets that path in full.
  f.FileOpenRecent->Items().at(1)->Click();
  EXPECT_EQ(opened, Lines{"/tmp/b.xml"});
  // An empty list brings back the disabled line instead of an empty submenu.
  f.SetRecentFiles({});
  EXPECT_EQ(Shown(*f.FileOpenRecent->menu()), Lines{"No recent files (off)"});
}

}  // namespace
}  // namespace quorvel::testing
