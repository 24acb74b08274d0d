// The windows as a keyboard user and a screen-reader user meet them: where
// Tab goes, what Return and Space do, and what a reader is told.
#include <QAccessible>
#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "screens/screen_fixture.h"

namespace quorvel::testing {
namespace {

using Names = std::vector<std::string>;
using Named = std::vector<std::pair<std::string, Control*>>;

// The focus widget is looked up again before each press, because a press such as Tab may move the
// focus. With times = 3, each of the three keys goes to the control the one before it led to.
void Key(Qt::Key key, int times = 1) {
  for (int i = 0; i < times; ++i) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
  }
}

// Types into whatever has the focus, so the caller must have put the focus in place first.
void Type(const std::string& text) {
  QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
}

// The window that comes up is made the active one, as a window manager does.
void Activate(Form& form) {
  ASSERT_TRUE(form.Visible());
  QApplication::setActiveWindow(form.widget());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
}

// Returns the first name in the list whose control has the focus, and skips null controls. A focus
// outside the list comes back as "other:" with the widget's object name, so an unexpected Tab stop
// shows up by name in a failed comparison. "none" means that no widget has the focus.
std::string FocusedName(const Named& controls) {
  for (const auto& [name, control] : controls) {
    if (control != nullptr && control->Focused()) return name;
  }
  return QApplication::focusWidget() != nullptr
             ? "other:" + QApplication::focusWidget()->objectName().toStdString()
             : "none";
}

// Presses Tab from the control that has the focus until the focus comes back
// to it, noting each control reached once (Tab walks a grid cell by cell).
Names TabWalk(const Named& controls) {
  // The start has to be a control that a single Tab leaves. From inside a grid the first Tab may
  // only reach the next cell, which still reads as the start and would end the walk at once.
  const std::string start = FocusedName(controls);
  Names reached = {start};
  // The limit ends the walk after 80 presses if the focus never returns to the start, for instance
  // when two other controls pass it back and forth.
  for (int i = 0; i < 80; ++i) {
    Key(Qt::Key_Tab);
    // Nowhere to press Tab: the walk ends where the focus was lost.
    if (::testing::Test::HasFatalFailure()) break;
    const std::string now = FocusedName(controls);
    // This test comes before the one below, so the start stands once at the head of the list and
    // is not added again at the end.
    if (now == start) break;
    // Only the last name is compared. Ten stops in the cells of one grid give one entry, but a
    // control reached again after another one is listed twice, which makes a wrong order visible.
    if (now != reached.back()) reached.push_back(now);
  }
  return reached;
}

// A template, so that it takes any screen class with these members. The order of the list does not
// affect the result of a walk, since FocusedName only looks names up in it. Controls that Tab
// should skip are listed as well, so that a stop on one of them is reported under its own name.
template <typename Screen>
Named WeightedControls(Screen& s) {
  return {{"ComboBox1", s.ComboBox1},
          {"ComboBox2", s.ComboBox2},
          {"RadioButton1", s.RadioButton1},
          {"RadioButton2", s.RadioButton2},
          {"comboC1", s.comboC1},
          {"comboC2", s.comboC2},
          {"comboC3", s.comboC3},
          {"ComboC4", s.ComboC4},
          {"StringGrid1", s.StringGrid1},
          {"StringGrid2", s.StringGrid2},
          {"Normalise", s.Worksheet().NormaliseButton()},
          {"StringGrid3", s.StringGrid3},
          {"Calculate", s.Button2},
          {"Steps", s.Steps().button()},
          {"Clear", s.Button3},
          {"Back", s.Button1}};
}

class KeyboardTest : public ScreenTest {};

TEST_F(KeyboardTest, TheMethodScreensStartOnTheCriterionCount) {
  for (MethodForm* screen : std::vector<MethodForm*>{entropy, SAW, TOPSIS, ELECTRE}) {
    SCOPED_TRACE(screen->Caption());
    ASSERT_NO_FATAL_FAILURE(Open(*screen));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), "ComboBox1");
    // Each of the four screens has a control named ComboBox1, so the name alone would not prove
    // that the focus is on this screen.
    EXPECT_EQ(focus->window(), screen->widget());
    screen->Hide();
  }
}

// Counts, weight source, directions, matrix, weights, Calculate, Clear, Back:
// the order of the layout, on the three screens alike.
TEST_F(KeyboardTest, TabFollowsTheLayoutOnTheWeightedScreens) {
  // Holds what the loop needs from each screen. The three screens are different classes, so their
  // controls are picked out here once and the loop can treat them alike.
  struct Screen {
    MethodForm* form;
    Named controls;
    ComboBox* criteria;
    ComboBox* alternatives;
    RadioButton* user;
  };
  const std::vector<Screen> screens = {
      {SAW, WeightedControls(*SAW), SAW->ComboBox1, SAW->ComboBox2, SAW->RadioButton2},
      {TOPSIS, WeightedControls(*TOPSIS), TOPSIS->ComboBox1, TOPSIS->ComboBox2,
       TOPSIS->RadioButton2},
      {ELECTRE, WeightedControls(*ELECTRE), ELECTRE->ComboBox1, ELECTRE->ComboBox2,
       ELECTRE->RadioButton2}};
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.form->Caption());
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    // The criteria list starts at 1 and the alternatives list at 2, so index 2 means three
    // criteria and index 0 below means two alternatives.
    ASSERT_TRUE(Choose(*s.criteria, 2));
    ASSERT_TRUE(Choose(*s.alternatives, 0));
    // With the user's weights chosen, the weights grid can be edited and becomes a Tab stop. The
    // click may move the focus, so the criteria selector gets it back before the walk.
    Click(*s.user);
    s.criteria->SetFocus();
    // Three criteria leave ComboC4 out. Of the two weight sources only the chosen one is a stop,
    // as Tab enters a radio group at its checked button. Nothing has been calculated yet, so the
    // result grid and Steps are absent too.
    EXPECT_EQ(TabWalk(s.controls),
              (Names{"ComboBox1", "ComboBox2", "RadioButton2", "comboC1", "comboC2", "comboC3",
                     "StringGrid1", "StringGrid2", "Normalise", "Calculate", "Clear", "Back"}));
    s.form->Hide();
  }
}

TEST_F(KeyboardTest, TabFollowsTheLayoutOnTheEntropyScreen) {
  ASSERT_NO_FATAL_FAILURE(Open(*entropy));
  // Index 1 gives two criteria, index 0 below two alternatives.
  ASSERT_TRUE(Choose(*entropy->ComboBox1, 1));
  ASSERT_TRUE(Choose(*entropy->ComboBox2, 0));
  const Named controls = {{"ComboBox1", entropy->ComboBox1},
                          {"ComboBox2", entropy->ComboBox2},
                          {"StringGrid1", entropy->StringGrid1},
                          {"CheckBox1", entropy->CheckBox1},
                          {"StringGrid3", entropy->StringGrid3},
                          {"Calculate", entropy->Button2},
                          {"Adjusted", entropy->Button4},
                          {"Clear", entropy->Button3},
                          {"Back", entropy->Button1}};
  entropy->ComboBox1->SetFocus();
  // CheckBox1, StringGrid3 and Adjusted are in the list of controls but not in this order: before
  // a calculation Tab must pass them by.
  EXPECT_EQ(TabWalk(controls),
            (Names{"ComboBox1", "ComboBox2", "StringGrid1", "Calculate", "Clear", "Back"}));
}

TEST_F(KeyboardTest, WelcomeStartsOnNextAndTabReachesExitAndTheContactText) {
  Form1->Show();
  ASSERT_NO_FATAL_FAILURE(Activate(*Form1));
  EXPECT_TRUE(Form1->SpeedButton1->Focused());
  const Named controls = {
      {"Next", Form1->SpeedButton1}, {"Exit", Form1->SpeedButton2}, {"Contact", Form1->Label8}};
  // The contact text comes between the two buttons, although it is a label and not a button.
  EXPECT_EQ(TabWalk(controls), (Names{"Next", "Contact", "Exit"}));
  // Sizes stay as designed: focus is no hover.
  EXPECT_EQ(Form1->SpeedButton1->FontSize(), 12);
  EXPECT_EQ(Form1->SpeedButton2->FontSize(), 12);
}

TEST_F(KeyboardTest, WelcomeActsOnReturnAndSpace) {
  // Qt reports the Enter key of the number pad as Key_Enter and the main one as Key_Return, so
  // both are tried.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    // Next leads to the menu.
    form2->Hide();
    // Next hides this window and shows the menu, so each part starts by putting the two back as
    // they were.
    Form1->Show();
    ASSERT_NO_FATAL_FAILURE(Activate(*Form1));
    Form1->SpeedButton1->SetFocus();
    ASSERT_NO_FATAL_FAILURE(Key(key));
    EXPECT_TRUE(form2->Visible());
    EXPECT_FALSE(Form1->Visible());

    // The contact text shows the contact box.
    form2->Hide();
    Form1->Show();
    ASSERT_NO_FATAL_FAILURE(Activate(*Form1));
    Form1->Label8->SetFocus();
    ASSERT_TRUE(Form1->Label8->Focused());
    ASSERT_NO_FATAL_FAILURE(Key(key));
    // Take hands over what has been recorded and empties the record. That is why each of the three
    // keys finds exactly one box here.
    EXPECT_EQ(Take(), (Events{Box("Contact and Technical Support", SupportAddress().c_str())}));

    // Exit ends the program.
    App().ResetTerminated();
    Form1->SpeedButton2->SetFocus();
    ASSERT_NO_FATAL_FAILURE(Key(key));
    EXPECT_TRUE(App().Terminated());
    // The flag is cleared again so that neither the next key nor a later test finds the program
    // already ended.
    App().ResetTerminated();
  }
}

TEST_F(KeyboardTest, AFocusedFlatButtonShowsAFocusFrame) {
  Form1->Show();
  ASSERT_NO_FATAL_FAILURE(Activate(*Form1));
  Form1->SpeedButton2->SetFocus();
  QWidget* exit = Form1->SpeedButton2->widget();
  // The same button is drawn twice, with the focus and after the focus has gone to the other
  // button. Nothing else is changed between the two pictures, so a difference comes from the
  // focus.
  const QImage focused = exit->grab().toImage();
  Form1->SpeedButton1->SetFocus();
  const QImage unfocused = exit->grab().toImage();
  EXPECT_NE(focused, unfocused);
}

// From the welcome window to a TOPSIS ranking with keys alone.
TEST_F(KeyboardTest, KeyboardOnlyFromWelcomeToATopsisResult) {
  Form1->Show();
  ASSERT_NO_FATAL_FAILURE(Activate(*Form1));
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return));  // Next
  // The key above showed the menu, and it has to be the active window before its first button can
  // hold the focus.
  Activate(*form2);
  ASSERT_TRUE(form2->Button1->Focused());  // Entropy
  Key(Qt::Key_Tab, 2);                     // SAW, TOPSIS
  ASSERT_TRUE(form2->Button4->Focused());
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Space));
  ASSERT_NO_FATAL_FAILURE(Activate(*TOPSIS));

  // The selector starts with nothing chosen, so the first Down picks the first entry. Three
  // presses reach the third entry: 3 criteria here, and 4 alternatives below, where the list
  // starts at 2.
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down, 3));  // 3 criteria
  Key(Qt::Key_Tab);
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down, 3));  // 4 alternatives
  Key(Qt::Key_Tab);                               // the entropy source, as it stands
  // The three stops are comboC1, comboC2 and comboC3. With three criteria the next Tab goes on to
  // the matrix, not to a fourth direction.
  Key(Qt::Key_Tab, 3);                            // to criterion 3's direction
  ASSERT_TRUE(TOPSIS->comboC3->Focused());
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down));  // "-"
  EXPECT_EQ(TOPSIS->comboC3->Text(), "-");
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Tab));
  ASSERT_TRUE(TOPSIS->StringGrid1->Focused());
  // Twelve values for 4 alternatives by 3 criteria, one alternative after the other. Tab moves
  // right through a row and then to the start of the next, so "8", the fourth value, belongs to A2
  // and C1.
  const std::vector<std::string> cells = {"7", "9", "9", "8", "7", "8",
                                          "9", "6", "8", "6", "7", "8"};
  for (const std::string& value : cells) {
    Type(value);
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Tab));
  }
  // The Tab after the twelfth value leaves the matrix. With the entropy source the weights grid
  // and Normalise are no stops, so the focus lands on Calculate.
  ASSERT_TRUE(TOPSIS->Button2->Focused());
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Space));  // Calculate

  // No box came up on the way, so no input was refused.
  EXPECT_EQ(Take(), Events{});
  // Column 0 of the result grid is A1 and column 3 is A4; row 0 holds the captions and row 1 the
  // scores.
  EXPECT_EQ(TOPSIS->StringGrid3->Cell(0, 1), "0.6161");
  EXPECT_EQ(TOPSIS->StringGrid3->Cell(3, 1), "0.2204");
  EXPECT_EQ(TOPSIS->Label4->Caption(), "Best Alternative Is A1");
  EXPECT_EQ(TOPSIS->Label7->Caption(), "A1 > A2 > A3 > A4");
}

class ReaderTest : public ScreenTest {
 protected:
  // Gives what a screen reader would see of the control. Qt owns the interface it returns, so it
  // must not be deleted here.
  static QAccessibleInterface* Of(Control& control) {
    return QAccessible::queryAccessibleInterface(control.widget());
  }
};

TEST_F(ReaderTest, WindowsAreFramesNamedByTheirCaptions) {
  for (Form* form : std::vector<Form*>{Form1, form2, entropy, SAW, TOPSIS, ELECTRE}) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form->widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), form->Caption());
  }
}

TEST_F(ReaderTest, CountSelectorsAreNamedByTheirLabelsWithTheCountAsValue) {
  for (MethodForm* screen : std::vector<MethodForm*>{entropy, SAW, TOPSIS, ELECTRE}) {
    SCOPED_TRACE(screen->Caption());
    // The selectors are looked up by object name because the loop sees only the common MethodForm
    // type.
    auto* criteria = screen->content()->findChild<QWidget*>("ComboBox1");
    auto* alternatives = screen->content()->findChild<QWidget*>("ComboBox2");
    const std::pair<QWidget*, const char*> selectors[] = {{criteria, "Number Of Criteria"},
                                                          {alternatives, "Number Of Alternatives"}};
    for (const auto& [widget, name] : selectors) {
      QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(combo, nullptr);
      EXPECT_EQ(combo->role(), QAccessible::ComboBox);
      EXPECT_EQ(combo->text(QAccessible::Name), name);
      // The name alone could be a plain text set on the selector. The relation shows that it is
      // tied to a label on the screen, and to exactly one.
      const auto labels = combo->relations(QAccessible::Label);
      ASSERT_EQ(labels.size(), 1);
      EXPECT_EQ(labels.first().first->text(QAccessible::Name), name);
    }
  }
  Open(*TOPSIS);
  ASSERT_TRUE(Choose(*TOPSIS->ComboBox1, 2));
  EXPECT_EQ(Of(*TOPSIS->ComboBox1)->text(QAccessible::Name), "Number Of Criteria");
  // Index 2 was chosen, and the reader hears the count, 3, and not the index.
  EXPECT_EQ(Of(*TOPSIS->ComboBox1)->text(QAccessible::Value), "3");
}

TEST_F(ReaderTest, DirectionSelectorsSayTheirCriterionAndSense) {
  ASSERT_NO_FATAL_FAILURE(Open(*ELECTRE));
  // Index 3 gives four criteria, which brings ComboC4 into use. Index 1 below picks "-" for the
  // third criterion, while the fourth keeps its "+".
  ASSERT_TRUE(Choose(*ELECTRE->ComboBox1, 3));
  ASSERT_TRUE(Choose(*ELECTRE->comboC3, 1));
  EXPECT_EQ(Of(*ELECTRE->comboC3)->text(QAccessible::Name), "Criterion 3 direction");
  EXPECT_EQ(Of(*ELECTRE->comboC3)->text(QAccessible::Value), "cost (-)");
  EXPECT_EQ(Of(*ELECTRE->ComboC4)->text(QAccessible::Name), "Criterion 4 direction");
  EXPECT_EQ(Of(*ELECTRE->ComboC4)->text(QAccessible::Value), "benefit (+)");
  // Only the reader gets the words. The items and the text stay the bare signs, which other code
  // and tests compare with.
  EXPECT_EQ(ELECTRE->comboC3->Items(), (std::vector<std::string>{"+", "-"}));
  EXPECT_EQ(ELECTRE->comboC3->Text(), "-");
}

TEST_F(ReaderTest, GridsAreHeadedByTheirVisibleHeaders) {
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  ASSERT_TRUE(Choose(*SAW->ComboBox1, 2));
  ASSERT_TRUE(Choose(*SAW->ComboBox2, 1));
  // Column 3, row 2 in the grid's own count, where column 0 and row 0 are headers.
  TypeCell(*SAW->StringGrid1, 3, 2, "0.5");
  QAccessibleTableInterface* matrix = Of(*SAW->StringGrid1)->tableInterface();
  ASSERT_NE(matrix, nullptr);
  // The accessible table leaves the headers out of its counts: index 1 chose 3 alternatives and
  // index 2 chose 3 criteria.
  EXPECT_EQ(matrix->rowCount(), 3);
  EXPECT_EQ(matrix->columnCount(), 3);
  // Here the row comes first and both count from zero without headers, so (1, 2) is A 2 and C 3,
  // the cell typed as (3, 2) above.
  QAccessibleTableCellInterface* cell = matrix->cellAt(1, 2)->tableCellInterface();
  // "A 2, C 3, 0.5"
  EXPECT_EQ(cell->rowHeaderCells().value(0)->text(QAccessible::Name), "A 2");
  EXPECT_EQ(cell->columnHeaderCells().value(0)->text(QAccessible::Name), "C 3");
  EXPECT_EQ(matrix->cellAt(1, 2)->text(QAccessible::Name), "0.5");

  Click(*SAW->RadioButton2);
  QAccessibleTableInterface* weights = Of(*SAW->StringGrid2)->tableInterface();
  EXPECT_EQ(weights->columnCount(), 3);
  EXPECT_EQ(weights->rowCount(), 1);
  EXPECT_EQ(weights->columnDescription(0), "W 1");
}

// Entropy weights sit in the disabled weights grid: read-only, yet as dark
// as any other number on the screen.
TEST_F(ReaderTest, EntropyWeightsInTheDisabledGridAreDrawnAtFullContrast) {
  ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  ASSERT_TRUE(Choose(*TOPSIS->ComboBox1, 1));
  ASSERT_TRUE(Choose(*TOPSIS->ComboBox2, 0));
  TypeCells(*TOPSIS->StringGrid1, 1, 1, {{"1", "2"}, {"3", "5"}});
  Click(*TOPSIS->Button2);
  // These three checks secure the premise: the grid is shown, it is disabled and it holds a
  // weight. Without a text in the cell the darkness measured below would mean nothing.
  ASSERT_TRUE(TOPSIS->StringGrid2->Visible());
  ASSERT_FALSE(TOPSIS->StringGrid2->Enabled());
  ASSERT_FALSE(TOPSIS->StringGrid2->Cell(0, 1).empty());
  QAbstractItemView* table = GridWidgetsForTest(*TOPSIS->StringGrid2).view;
  const QImage image = table->viewport()->grab().toImage();
  // The model takes the row first and counts the header row, so index(1, 0) is the cell read as
  // Cell(0, 1) above. One pixel is cut off each side so that a dark grid line is not taken for
  // text.
  const QRect cell = table->visualRect(table->model()->index(1, 0)).adjusted(1, 1, -1, -1);
  // Starts at white, 255, and keeps the lowest grey value met in the cell. Text drawn in a pale
  // grey of, say, 160 would leave it above the limit of 100 below, while black text brings it
  // close to 0.
  int darkest = 255;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
  }
  EXPECT_LT(darkest, 100);
}

}  // namespace
}  // namespace quorvel::testing
