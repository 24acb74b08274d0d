/*
 * Plays random input on whichever window is shown, then holds the dialogs and grids to fixed
 * expectations. Step picks the window, hands it to ActOnWelcome, ActOnMenu or ActOnScreen, and
 * ends in Check, which takes the recorded dialog events and inspects all method screens, hidden
 * ones included. The choices come from one seeded generator through Pick and Chance, so adding,
 * removing or reordering a draw changes what an existing seed replays. The ScreenProbe lists are
 * read by position, which makes their order part of the contract between the constructor and the
 * actions.
 */
#include "support/monkey.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <regex>
#include <set>
#include <utility>

#include "support/grid_widgets.h"
#include "support/ui_driver.h"

namespace quorvel::testing {
namespace {

// A template because the screens are separate types that share only these member names. The two
// count selectors must stay first: ActOnScreen draws from the first two entries to change a count
// and labels the rest as directions.
template <typename Screen>
std::vector<ComboBox*> SelectorsOf(Screen* s) {
  return {s->ComboBox1, s->ComboBox2, s->comboC1, s->comboC2, s->comboC3, s->ComboC4,
          s->ComboC5,   s->ComboC6,   s->ComboC7, s->ComboC8, s->ComboC9, s->ComboC10};
}

// Serves the screens with a weights grid: the matrix goes first and the weights second, as
// ActOnScreen chooses FillGrid or FillWeights by that position. Button2 must lead the buttons,
// since the front one is taken for Calculate.
template <typename Screen>
ScreenProbe WeightedScreen(Screen* s) {
  return {s,
          &s->Worksheet(),
          {s->StringGrid1, s->StringGrid2},
          SelectorsOf(s),
          {s->Button2, s->Button3},
          {s->RadioButton1, s->RadioButton2}};
}

// Tests characters, not numeric form: an empty cell, "." and "1.2.3" all pass, while "-1" or "1e5"
// fails.
bool OnlyNumberCharacters(const std::string& text) {
  return text.find_first_not_of("0123456789.") == std::string::npos;
}

}  // namespace

bool KnownEvent(const DialogEvent& event) {
  // Caption and text must match as a pair, letter for letter, so a known text under another
  // caption is still rejected. A message reworded in the program needs the same change here, odd
  // spelling included.
  static const std::set<std::pair<std::string, std::string>> boxes = {
      {"Error 1", "Please fill in all of cells"},
      {"Error 2", "Devision By Zero"},
      {"Error 2", "Devision By Zero While Calculating Weights"},
      {"Error 3", "Please fill in all of Specific Weights"},
      {"Error 3", "Please fill in all of weights"},
      {"Error 4", "The sum of User Defined Weights is not equal to 1"},
      {"Error 5", "Input must be positive"},
      {"Error 5", "Input Weights must be positive"},
      {"Error 6", "Input Weights must be positive"},
      {"Error 7", "Devision By Zero on Calculating Disconcordance Matrix"},
      {"Contact and Technical Support", SupportAddress()},
  };
  // What a block paste may say in its own box, and its questions.
  static const std::regex paste_boxes(
      "The block of [0-9]+ × [0-9]+ values does not fit: the weights are one row\\.|"
      "The block of [0-9]+ × [0-9]+ values does not fit: pasted at "
      "(A [0-9]+, C [0-9]+|W [0-9]+|L \\([0-9]+\\)) it needs [0-9]+ alternatives × [0-9]+ "
      "criteria, and the matrix holds at most 10 × 10\\.");
  static const std::regex paste_question(
      "Grow the matrix to [0-9]+ alternatives × [0-9]+ criteria\\?|"
      "The first (row|column|row and the first column) looks? like names\\. .*\\?");
  // The quoted part may be empty or hold several points, so '' and '1.2.3' are accepted, but a
  // value quoted with a minus or a letter is not. The whole text has to match, not just a part of
  // it.
  static const std::regex reports(
      "Invalid floating point operation\\.|Floating point division by zero\\.|"
      "Floating point overflow\\.|'[0-9.]*' is not a valid floating point value\\.");
  switch (event.kind) {
    case DialogEvent::Kind::Beep:
      return true;
    case DialogEvent::Kind::Box:
      // A block too large to paste is refused in a box of its own.
      return boxes.count({event.caption, event.text}) == 1 ||
             (event.caption == "Paste" && std::regex_match(event.text, paste_boxes));
    case DialogEvent::Kind::Report:
      return event.caption == "Quorvel" && std::regex_match(event.text, reports);
    case DialogEvent::Kind::Question:
      return event.caption == "Paste" && std::regex_match(event.text, paste_question);
  }
  return false;
}

std::string OutcomeOf(const DialogEvent& event) {
  switch (event.kind) {
    case DialogEvent::Kind::Beep:
      return "a beep";
    case DialogEvent::Kind::Box:
      if (event.caption == "Paste") return "a block refused in a box";
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      return event.caption.rfind("Error ", 0) == 0 ? "a failed check's box" : "another box";
    case DialogEvent::Kind::Report:
      return "an error report";
    case DialogEvent::Kind::Question:
      return "the question before a block grows the counts";
  }
  return "?";
}

MonkeyDriver::MonkeyDriver(RecordingDialogs& dialogs, unsigned seed)
    : dialogs_(dialogs), seed_(seed) {
  random_.seed(seed_);
  // Clears a termination left from earlier, which would otherwise make the first Step start the
  // session over.
  App().ResetTerminated();
  screens_ = {{entropy,
               &entropy->Worksheet(),
               {entropy->StringGrid1, entropy->StringGrid3},
               {entropy->ComboBox1, entropy->ComboBox2},
               {entropy->Button2, entropy->Button3, entropy->Button4},
               {entropy->CheckBox1}},
              WeightedScreen(SAW),
              WeightedScreen(TOPSIS),
              WeightedScreen(ELECTRE)};
}

std::string MonkeyDriver::RandomText() {
  // Of the 50 characters 40 are digits, 4 are points and 6 are ones a cell must not keep, so about
  // one character in eight tests the refusal.
  static const std::string alphabet = "0123456789012345678901234567890123456789....-a +,e";
  std::string text;
  const int length = 1 + Pick(4);
  for (int i = 0; i < length; ++i)
    text.push_back(alphabet[Pick(static_cast<int>(alphabet.size()))]);
  return text;
}

// What a user might copy from elsewhere and paste as a block: values
// separated by tabs and line breaks, some with characters typing refuses
// (a minus, a comma, letters, a Backspace code), now and then very long.
std::string MonkeyDriver::RandomBlock() {
  static const char* separators[] = {"\t", "\t", "\n", "\r\n", " ", ";"};
  std::string text;
  const int rows = 1 + Pick(4);
  const int cols = 1 + Pick(4);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      // The first draw gives a tab 90 times in 100; the rest pick from six entries, two of them
      // tabs again, so roughly 7 in 100 separators are something else.
      if (col > 0) text += Chance(90) ? "\t" : separators[Pick(6)];
      text += Chance(75) ? std::to_string(Pick(1000)) : RandomText();
      if (Chance(3)) text.push_back('\b');
    }
    // Rows are always separated, but the last one ends in a break only half the time, so blocks
    // arrive both with and without a trailing line break.
    if (row + 1 < rows || Chance(50)) text += Chance(80) ? "\n" : "\r\n";
  }
  // Appends 500 to 20499 digits: they lengthen the last value, or form a row of their own after a
  // trailing break.
  if (Chance(3)) text += std::string(static_cast<std::size_t>(500 + Pick(20000)), '7');
  return text;
}

// Block copies and pastes on a grid, as keys pressed on the cell editor or
// on the grid itself, sometimes over a selection of several cells.
void MonkeyDriver::PasteOrCopy(StringGrid& grid, QWidget* editor) {
  QAbstractItemView* table = GridWidgetsForTest(grid).view;
  if (Chance(20)) {
    // The row starts at 1 to skip the heading row, while the column may be the fixed one. Pick
    // needs a count of at least 1, so the grid must have two rows or more.
    const QRect cell = table->visualRect(
        table->model()->index(1 + Pick(grid.RowCount() - 1), Pick(grid.ColCount())));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, cell.center());
  }
  // The Shift-click above can move the focus, so the editor gets the keys only if it still has the
  // focus; otherwise they go to the table.
  QWidget* target = Chance(70) && QApplication::focusWidget() == editor ? editor : table;
  switch (Pick(8)) {
    case 0:
    case 1:
    case 2:
      Count("paste a block");
      QApplication::clipboard()->setText(QString::fromStdString(RandomBlock()));
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
      break;
    case 3:
      Count("paste a block");
      QApplication::clipboard()->setText(QString::fromStdString(RandomBlock()));
      QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case 4:
      Count("select all cells");
      QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
      break;
    case 5:
      Count("copy cells");
      QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
      break;
    case 6:
      Count("copy results");
      QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
      break;
    default:  // pastes back what the grid gave the clipboard
      Count("paste the clipboard back");
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
      break;
  }
}

// Returns the first shown form in this fixed order, so the welcome window wins if several are
// visible.
Form* MonkeyDriver::Visible() {
  for (Form* form :
       {static_cast<Form*>(Form1), static_cast<Form*>(form2), static_cast<Form*>(entropy),
        static_cast<Form*>(SAW), static_cast<Form*>(TOPSIS), static_cast<Form*>(ELECTRE)}) {
    if (form->Visible()) return form;
  }
  return nullptr;
}

void MonkeyDriver::Wheel(Form& form, int delta) {
  QWheelEvent event(QPointF(100, 100), form.widget()->mapToGlobal(QPointF(100, 100)), QPoint(),
                    QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(form.content(), &event);
}

void MonkeyDriver::ActOnWelcome() {
  const int action = Pick(10);
  if (action < 7) {
    Count("welcome: Next");
    Click(*Form1->SpeedButton1);
  } else if (action == 7) {
    Count("welcome: support address");
    Click(*Form1->Label8);
  } else if (action == 8) {
    Count("welcome: hover over Exit");
    QTest::mouseMove(Form1->SpeedButton2->widget(), QPoint(5, 5));
  } else {
    Count("welcome: Exit or close");
    // Both branches of the conditional must have type void, hence the cast that drops the result
    // of close().
    Chance(50) ? Click(*Form1->SpeedButton2) : void(Form1->widget()->close());
  }
}

void MonkeyDriver::ActOnMenu() {
  // Four buttons are listed twice and Button2 once, so Button2 is drawn one time in nine.
  Button* buttons[] = {form2->Button1, form2->Button3, form2->Button4,
                       form2->Button5, form2->Button1, form2->Button3,
                       form2->Button4, form2->Button5, form2->Button2};
  if (Chance(2)) {
    Count("menu: close");
    form2->widget()->close();
    return;
  }
  Count("menu: a button");
  Click(*buttons[Pick(9)]);
}

// A user filling the whole grid at once: mostly plain numbers, now and
// then a zero or a text that is not a number.
void MonkeyDriver::FillGrid(StringGrid& grid) {
  static const char* values[] = {"1", "2", "3", "5", "7", "10",    "0.5", "12.25",
                                 "4", "9", "6", "8", "0", "1.2.3", "."};
  const int first_col = grid.FixedCols();
  for (int row = 1; row < grid.RowCount(); ++row) {
    for (int col = first_col; col < grid.ColCount(); ++col) {
      // Empty cells are always filled, but one that has text is retyped only 10 times in 100, so
      // repeated fills mostly keep earlier values.
      if (!grid.Cell(col, row).empty() && Chance(90)) continue;
      ClickCell(grid, col, row);
      QWidget* editor = QApplication::focusWidget();
      if (editor == nullptr) return;
      QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(editor, Qt::Key_Backspace);
      // The first 12 values are plain positive numbers and the last 3 are the odd ones. Those come
      // up in 10% × 3/15, about 2 of every 100 cells typed.
      QTest::keyClicks(editor, values[Chance(90) ? Pick(12) : Pick(15)]);
    }
  }
}

// Weights that add up to 1, or nearly.
void MonkeyDriver::FillWeights(StringGrid& grid) {
  const int n = grid.ColCount();
  for (int col = 0; col < n; ++col) {
    ClickCell(grid, col, 1);
    QWidget* editor = QApplication::focusWidget();
    if (editor == nullptr) return;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    // The usual row is 1, 0, 0, which adds up to 1. So does 0.99, .01, 0, while 0.99, 0, 0 falls
    // short and 1, .01, 0 goes over.
    QTest::keyClicks(editor, col == 0 ? (Chance(80) ? "1" : "0.99") : (Chance(80) ? "0" : ".01"));
  }
}

void MonkeyDriver::ActOnScreen(ScreenProbe& s) {
  // The thresholds are cumulative: 6 in 100 steps fill a grid, 29 work in one cell, 15 use a
  // selector, 25 a button, 10 a toggle, 10 the wheel and 5 leave the screen. A step whose control
  // is hidden or disabled may do nothing and is then not counted.
  const int action = Pick(100);
  if (action < 6) {
    StringGrid* grid = s.typing_grids[action < 4 ? 0 : 1];
    if (!grid->Visible() || !grid->Enabled()) return;
    Count(action < 4 ? "fill the matrix" : "fill the weights");
    action < 4 ? FillGrid(*grid) : FillWeights(*grid);
  } else if (action < 35) {
    StringGrid* grid = s.typing_grids[Chance(75) ? 0 : 1];
    if (!grid->Visible() || !grid->Enabled()) return;
    const bool fixed_col = grid->FixedCols() > 0;
    // With a fixed column and 4 columns this gives Pick(3) + 1, that is 1 to 3; without one it
    // gives 0 to 3.
    const int col = Pick(grid->ColCount() - (fixed_col ? 1 : 0)) + (fixed_col ? 1 : 0);
    const int row = 1 + Pick(grid->RowCount() - 1);
    ClickCell(*grid, col, row);
    QWidget* editor = QApplication::focusWidget();
    if (editor == nullptr) return;
    // Each chance applies only to what the earlier ones left: 15% paste text, 12.75% go to
    // PasteOrCopy, about 7% press Backspace and the remaining 65% type.
    if (Chance(15)) {
      Count("paste into a cell");
      QApplication::clipboard()->setText(QString::fromStdString(RandomText()));
      QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else if (Chance(15)) {
      PasteOrCopy(*grid, editor);
    } else if (Chance(10)) {
      Count("Backspace in a cell");
      QTest::keyClick(editor, Qt::Key_Backspace);
    } else {
      Count("type into a cell");
      QTest::keyClicks(editor, QString::fromStdString(RandomText()));
    }
  } else if (action < 50) {
    ComboBox* combo = s.combos[Chance(60) ? Pick(2) : Pick(static_cast<int>(s.combos.size()))];
    if (combo->Visible()) {
      Count(combo == s.combos[0] || combo == s.combos[1] ? "change a count" : "change a direction");
      ASSERT_TRUE(Choose(*combo, Pick(combo->ItemCount())));
    }
  } else if (action < 75) {
    Button* button = s.buttons[Pick(static_cast<int>(s.buttons.size()))];
    if (button->Visible() && button->Enabled()) {
      Count(button == s.buttons.front() ? "Calculate"
            : button == s.buttons[1]    ? "Clear"
                                        : "Adjusted Matrix");
      // The count is compared within the step, before Check takes the events. A beep counts as an
      // event too, so such a calculation is not recorded as succeeded.
      const std::size_t before = dialogs().Events().size();
      Click(*button);
      // A Calculate that ends without a box or a report has shown results.
      if (button == s.buttons.front() && dialogs().Events().size() == before) {
        ++outcomes_["a calculation that succeeded"];
      }
    }
  } else if (action < 85) {
    Control* toggle = s.toggles[Pick(static_cast<int>(s.toggles.size()))];
    if (toggle->Visible()) {
      Count("toggle a weight source");
      Click(*toggle);
    }
  } else if (action < 95) {
    Count("scroll with the wheel");
    Click(*s.buttons.back());  // the focus leaves the grids, so the wheel scrolls
    Wheel(*s.form, Chance(50) ? 120 : -120);
  } else {
    Count("Back or close a screen");
    Chance(70) ? Click(*s.form->Button1) : void(s.form->widget()->close());
  }
}

void MonkeyDriver::Step(int step) {
  // Qt deletes a closed cell editor only once deferred deletions are
  // processed, as its message loop does between events.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Runs after the deferred deletions above; before them, closed editors still waiting to be
  // deleted would be counted.
  if (step % 100 == 0) {
    ASSERT_NO_FATAL_FAILURE(CheckEditorsAreDeleted(step));
  }
  if (App().Terminated()) {
    // The program would have ended here; start the session over at the welcome window.
    App().ResetTerminated();
    // All method screens and the menu are hidden first, so that the welcome window is the only one
    // of these forms left showing.
    for (ScreenProbe& s : screens_) s.form->Hide();
    form2->Hide();
    Form1->Show();
  }
  Form* visible = Visible();
  // With nothing shown there is no window to act on, so the step only brings back the welcome
  // window and skips Check.
  if (visible == nullptr) {
    Form1->Show();
    return;
  }
  // QApplication::focusWidget() reports the focus of the active window, and the grid actions rely
  // on it to find the cell editor.
  if (QApplication::activeWindow() != visible->widget()) {
    QApplication::setActiveWindow(visible->widget());
  }
  if (visible == Form1) {
    ActOnWelcome();
  } else if (visible == form2) {
    ActOnMenu();
  } else {
    for (ScreenProbe& s : screens_) {
      if (s.form == visible) {
        // A fatal assertion only leaves the function it is in, so this wrapper is needed to stop
        // Step before Check runs.
        ASSERT_NO_FATAL_FAILURE(ActOnScreen(s));
      }
    }
  }
  Check(step);
}

void MonkeyDriver::Check(int step) {
  for (const DialogEvent& event : dialogs_.Take()) {
    // Reports share one caption, so their text joins the key to keep the kinds apart; other events
    // are tallied by caption alone.
    ++seen_[event.caption + (event.kind == DialogEvent::Kind::Report ? ": " + event.text : "")];
    ++outcomes_[OutcomeOf(event)];
    ASSERT_TRUE(Known(event)) << "step " << step << ": " << event;
  }
  for (const ScreenProbe& s : screens_) {
    const int n = s.worksheet->CriterionCount();
    const int m = s.worksheet->AlternativeCount();
    StringGrid* matrix = s.typing_grids[0];
    // Four criteria mean five columns, one being for the names. A count of 0 stands for none
    // chosen, when the matrix must be 3 columns by 10 rows.
    ASSERT_EQ(matrix->ColCount(), n > 0 ? n + 1 : 3) << "step " << step;
    ASSERT_EQ(matrix->RowCount(), m > 0 ? m + 1 : 10) << "step " << step;
    for (StringGrid* grid : s.typing_grids) {
      // Headings and fixed columns hold names, so only the cells a user can type in are checked.
      const int first_col = grid->FixedCols();
      for (int row = 1; row < grid->RowCount(); ++row) {
        for (int col = first_col; col < grid->ColCount(); ++col) {
          ASSERT_TRUE(OnlyNumberCharacters(grid->Cell(col, row)))
              << "step " << step << " " << s.form->Caption() << " " << grid->Name() << " [" << col
              << "," << row << "] = '" << grid->Cell(col, row) << "'";
        }
      }
    }
  }
}

// However long the run, no grid holds more than the one editor it has open.
void MonkeyDriver::CheckEditorsAreDeleted(int step) {
  qsizetype grids = 0;
  qsizetype editors = 0;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (IsGridView(widget)) ++grids;
    // Counts every QLineEdit in the application, not just those in grids, so a line edit added to
    // any window would use up part of this allowance.
    if (qobject_cast<QLineEdit*>(widget) != nullptr) ++editors;
  }
  ASSERT_LE(editors, grids) << "step " << step;
}

}  // namespace quorvel::testing
