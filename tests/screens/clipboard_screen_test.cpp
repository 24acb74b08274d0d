// Block paste, copy and "Copy results" through the real method screens.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "screens/screen_fixture.h"
#include "screens/screen_parts.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// m = 4, n = 3.
const Rows kExample = {{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}};
// kExample as a copy gives it: tabs between values and a line break after every row, the last one
// included.
const char* const kExampleTsv = "7\t9\t9\n8\t7\t8\n9\t6\t8\n6\t7\t8\n";

// Drives the grids by real key presses sent to whichever widget has the focus, so a cell must be
// clicked before the shortcut helpers are used. Cells are given as column, then row.
class ClipboardScreenTest : public ScreenTest {
 protected:
  void TearDown() override {
    // The hint and the clipboard are shared by the whole process and would otherwise be seen by
    // the next test.
    HideHint();
    QApplication::clipboard()->clear();
    ScreenTest::TearDown();
  }

  // Clicks the cell and pastes text there with Ctrl+V.
  static void PasteAt(StringGrid& grid, int col, int row, const std::string& text) {
    // The click makes the cell current and gives its grid the focus; the key press below goes to
    // the focused widget, so this has to come first.
    ClickCell(grid, col, row);
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  }
  // Both corners are included: from 1, 1 to 3, 4 gives four rows of three values.
  static Rows Cells(const StringGrid& grid, int first_col, int first_row, int last_col,
                    int last_row) {
    return CellBlock(grid, first_col, first_row, last_col, last_row).rows;
  }
  static std::string ClipboardText() { return QApplication::clipboard()->text().toStdString(); }
  static std::string ClipboardHtml() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The clipboard may have no data at all, which counts as empty HTML.
    return data != nullptr ? data->html().toStdString() : std::string();
  }
  static void CtrlShiftC() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
  }
  static void Undo() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  }
};

TEST_F(ClipboardScreenTest, ASpreadsheetBlockFillsFromTheCurrentCellAndUndoesInOneStep) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  ASSERT_TRUE(Size(s, 3, 4));
  // The same 2 × 2 block without a final line break, with Windows line ends and with a final line
  // break; the last break must not add a third row.
  for (const char* text : {"1\t2\n3\t4", "1\t2\r\n3\t4\r\n", "1\t2\n3\t4\n"}) {
    SCOPED_TRACE(text);
    // The 5 lies outside the block and must survive the paste; the 6 lies under its first value
    // and must come back on undo.
    TOPSIS->StringGrid1->SetCell(1, 1, "5");
    TOPSIS->StringGrid1->SetCell(2, 2, "6");
    PasteAt(*TOPSIS->StringGrid1, 2, 2, text);
    EXPECT_EQ(Cells(*TOPSIS->StringGrid1, 1, 1, 3, 4),
              (Rows{{"5", "", ""}, {"", "1", "2"}, {"", "3", "4"}, {"", "", ""}}));
    EXPECT_TRUE(Take().empty());

    // A single Ctrl+Z has to take back all four values.
    Undo();
    EXPECT_EQ(Cells(*TOPSIS->StringGrid1, 1, 1, 3, 4),
              (Rows{{"5", "", ""}, {"", "6", ""}, {"", "", ""}, {"", "", ""}}));
  }
  // A blank line inside the block empties its row.
  PasteAt(*TOPSIS->StringGrid1, 1, 1, "1\t2\n\n3\t4\n");
  // The last undo left a 6 at C 2, A 2; the blank line must clear it, not skip the row.
  EXPECT_EQ(Cells(*TOPSIS->StringGrid1, 1, 1, 2, 3), (Rows{{"1", "2"}, {"", ""}, {"3", "4"}}));
}

TEST_F(ClipboardScreenTest, ABlockWithARefusedValuePastesNothingAndSaysWhere) {
  // The paste starts at col and row, while the hint has to name the cell of the refused value.
  // weights chooses the weights grid instead of the matrix.
  struct Case {
    ScreenId screen;
    bool weights;
    int col, row;
    const char* text;
    Events events;
    const char* hint;
  };
  // In the third case the block starts at A 2 and "abc" opens its second line, so the hint says A
  // 3, C 1. A negative value brings a message box besides the beep; other refusals only beep. A
  // backspace is shown in the hint by its visible symbol, U+2408.
  const Case cases[] = {
      {ScreenId::Saw,
       false,
       1,
       1,
       "1\t2\t3\n4\t5\t7,5\n",
       {kBeep},
       "\"7,5\" in A 2, C 3: use a point as the decimal separator"},
      {ScreenId::Saw,
       false,
       2,
       1,
       "1\t-4\n",
       {kBeep, Box("Error 5", "Input must be positive")},
       "\"-4\" in A 1, C 3: values must be positive"},
      {ScreenId::Topsis,
       false,
       1,
       2,
       "1\t2\nabc\t3\n",
       {kBeep},
       "\"abc\" in A 3, C 1: only digits and a point can be entered"},
      {ScreenId::Topsis,
       true,
       0,
       1,
       "0.5\t-0.5\n",
       {kBeep, Box("Error 6", "Input Weights must be positive")},
       "\"-0.5\" in W 2: values must be positive"},
      {ScreenId::Electre,
       false,
       1,
       1,
       "1\t12\b3\n",
       {kBeep},
       "\"12\u24083\" in A 1, C 2: a pasted value cannot hold control characters"},
      {ScreenId::Entropy,
       false,
       1,
       1,
       "1 000\t2\n",
       {kBeep},
       "\"1 000\" in A 1, C 1: only digits and a point can be entered"},
  };
  for (const Case& c : cases) {
    const ScreenParts s = PartsOf(c.screen);
    SCOPED_TRACE(std::string(s.name) + " " + c.text);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 3, 4));
    // The weights are typed only under the user's own choice, so it is switched on before pasting
    // there.
    if (c.weights) Click(*s.user_source);
    StringGrid& grid = c.weights ? *s.weights : *s.matrix;
    // Taken from 0, 0 so that the headings are compared as well as the values.
    const Rows before = Cells(grid, 0, 0, 3, 4);
    // Drops whatever the preparation raised, so the events compared below are those of the paste
    // alone.
    Take();
    PasteAt(grid, c.col, c.row, c.text);
    // One bad value refuses the whole block: the good values before it are not written either.
    EXPECT_EQ(Cells(grid, 0, 0, 3, 4), before);
    EXPECT_EQ(Take(), c.events);
    EXPECT_EQ(CurrentHintText(), c.hint);
    // A refused paste must not leave a step behind, or the next Ctrl+Z would appear to do nothing.
    EXPECT_FALSE(CanUndo(*s.form));
    s.form->Hide();
  }
}

TEST_F(ClipboardScreenTest, ASingleValueWithAThousandsSeparatorIsToldHowToWriteIt) {
  struct Case {
    const char* pasted;
    const char* hint;
  };
  // With three digits after the comma, "1,200" may mean 1200 or 1.2, so the hint offers both. Two
  // digits, or none, can only be a decimal comma.
  const Case cases[] = {
      {"1,200", "Only digits and a point: write 1200 or 1.2, without thousands separators"},
      {"1,25", "Only digits and a point: use a point as the decimal separator"},
      {",", "Only digits and a point: use a point as the decimal separator"},
  };
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  Click(*s.user_source);
  ASSERT_TRUE(Size(s, 3, 4));
  for (const Case& c : cases) {
    for (StringGrid* grid : {s.matrix, s.weights}) {
      SCOPED_TRACE(std::string(grid->Name()) + " \"" + c.pasted + "\"");
      // Two of the cases expect the same text, so a hint left from the round before could hide a
      // missing one.
      HideHint();
      // Column 0 holds the headings in the matrix but the first value in the weights.
      const int col = grid == s.matrix ? 1 : 0;
      PasteAt(*grid, col, 1, c.pasted);
      EXPECT_EQ(grid->Cell(col, 1), "");
      EXPECT_EQ(Take(), Events{kBeep});
      EXPECT_EQ(CurrentHintText(), c.hint);
    }
  }
}

TEST_F(ClipboardScreenTest, ABlockBeyondTheCountsGrowsThemOnlyAfterYes) {
  ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  ASSERT_TRUE(Size(s, 2, 2));
  TOPSIS->StringGrid1->SetCell(1, 1, "9");
  // Two rows of three values pasted at column 2, row 2 reach column 2 + 3 - 1 = 4 and row 2 + 2 -
  // 1 = 3, hence the question about 3 alternatives × 4 criteria.
  const char* block = "1\t2\t3\n4\t5\t6\n";

  // Answers the coming question with No.
  dialogs().Answers = {false};
  PasteAt(*TOPSIS->StringGrid1, 2, 2, block);
  EXPECT_EQ(
      Take(),
      (Events{DialogEvent::Question("Paste", "Grow the matrix to 3 alternatives × 4 criteria?")}));
  EXPECT_EQ(TOPSIS->Worksheet().CriterionCount(), 2);
  EXPECT_EQ(TOPSIS->Worksheet().AlternativeCount(), 2);
  // After No, even the value that would have fitted at 2, 2 is not written.
  EXPECT_EQ(Cells(*TOPSIS->StringGrid1, 1, 1, 2, 2), (Rows{{"9", ""}, {"", ""}}));

  dialogs().Answers = {true};
  PasteAt(*TOPSIS->StringGrid1, 2, 2, block);
  // The question alone: growing raises no further message.
  EXPECT_EQ(Take().size(), 1u);
  // The ordinary count change: selectors, grid size, headers, direction selectors.
  EXPECT_EQ(TOPSIS->ComboBox1->Text(), "4");
  EXPECT_EQ(TOPSIS->ComboBox2->Text(), "3");
  // Four criteria and the heading column; the rows are likewise three alternatives and the heading
  // row.
  EXPECT_EQ(TOPSIS->StringGrid1->ColCount(), 5);
  EXPECT_EQ(TOPSIS->StringGrid1->RowCount(), 4);
  EXPECT_EQ(TOPSIS->StringGrid1->Cell(4, 0), "  C 4");
  EXPECT_EQ(TOPSIS->StringGrid1->Cell(0, 3), "  A 3");
  EXPECT_TRUE(TOPSIS->ComboC4->Visible());
  EXPECT_EQ(Cells(*TOPSIS->StringGrid1, 1, 1, 4, 3),
            (Rows{{"9", "", "", ""}, {"", "1", "2", "3"}, {"", "4", "5", "6"}}));

  // Undo takes the counts back too.
  Undo();
  // The growth and the values are one step, so a single undo brings back both the 2 × 2 size and
  // the cells.
  EXPECT_EQ(TOPSIS->Worksheet().CriterionCount(), 2);
  EXPECT_EQ(TOPSIS->Worksheet().AlternativeCount(), 2);
  EXPECT_EQ(TOPSIS->StringGrid1->ColCount(), 3);
  EXPECT_FALSE(TOPSIS->ComboC4->Visible());
  EXPECT_EQ(Cells(*TOPSIS->StringGrid1, 1, 1, 2, 2), (Rows{{"9", ""}, {"", ""}}));
}

TEST_F(ClipboardScreenTest, UserWeightGridsTakeARowOfValuesAndGiveItBackOnUndo) {
  ASSERT_NO_FATAL_FAILURE(Open(*entropy));
  const ScreenParts s = PartsOf(ScreenId::Entropy);
  ASSERT_TRUE(Size(s, 3, 4));
  TypeCells(*entropy->StringGrid1, 1, 1, kExample);
  Click(*entropy->Button2);
  Click(*entropy->CheckBox1);
  ASSERT_TRUE(entropy->StringGrid3->Visible());
  // The row ends with a line break and still counts as one row, which is all the weights can hold.
  PasteAt(*entropy->StringGrid3, 0, 1, "0.2\t0.3\t0.5\r\n");
  EXPECT_EQ(Cells(*entropy->StringGrid3, 0, 1, 2, 1), (Rows{{"0.2", "0.3", "0.5"}}));
  Click(*entropy->Button4);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(entropy->StringGrid4->Visible());

  // Two rows never fit the single row of weights.
  PasteAt(*entropy->StringGrid3, 0, 1, "1\n2\n");
  // The size in the message gives rows before columns: two lines of one value are 2 × 1.
  EXPECT_EQ(Take(), (Events{kBeep, Box("Paste",
                                       "The block of 2 × 1 values does not fit: the "
                                       "weights are one row.")}));
  // The refused paste added no step, so this undo reaches back to the row of weights pasted
  // earlier.
  Undo();
  EXPECT_EQ(Cells(*entropy->StringGrid3, 0, 1, 2, 1), (Rows{{"", "", ""}}));
}

TEST_F(ClipboardScreenTest, ABlockThatCannotFitTenByTenIsRefusedWithAMessage) {
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_TRUE(Size(s, 3, 4));
  std::string eleven_rows;
  // One row more than the ten the matrix can hold.
  for (int i = 0; i < 11; ++i) eleven_rows += "1\t2\n";
  PasteAt(*SAW->StringGrid1, 1, 1, eleven_rows);
  // A block that can never fit is refused at once, without the question about growing.
  EXPECT_EQ(Take(), (Events{kBeep, Box("Paste",
                                       "The block of 11 × 2 values does not fit: pasted at A 1, "
                                       "C 1 it needs 11 alternatives × 2 criteria, and the "
                                       "matrix holds at most 10 × 10.")}));
  // Nine columns alone would fit, but from column 3 they reach 3 + 9 - 1 = 11, so the starting
  // cell has to be counted in.
  PasteAt(*SAW->StringGrid1, 3, 1, "1\t2\t3\t4\t5\t6\t7\t8\t9\n");
  ASSERT_EQ(Take().size(), 2u);
  EXPECT_EQ(SAW->Worksheet().CriterionCount(), 3);
  // Four rows of three empty strings: neither refused block left a value behind.
  EXPECT_EQ(Cells(*SAW->StringGrid1, 1, 1, 3, 4), Rows(4, std::vector<std::string>(3)));
}

TEST_F(ClipboardScreenTest, ASelectionAndCtrlACopyAsTsvAndHtml) {
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_TRUE(Size(s, 3, 4));
  TypeCells(*SAW->StringGrid1, 1, 1, kExample);
  // Column 2, row 2 is the 7 of the second alternative; Shift+Down adds the 6 below it, so the
  // copy is one column of two lines.
  ClickCell(*SAW->StringGrid1, 2, 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ClipboardText(), "7\n6\n");

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  // Ctrl+A takes the values without the headings, so the copy can be pasted straight into another
  // matrix.
  EXPECT_EQ(ClipboardText(), kExampleTsv);
  EXPECT_NE(ClipboardHtml().find("<tr><td>6</td><td>7</td><td>8</td></tr>"), std::string::npos);
}

TEST_F(ClipboardScreenTest, AMatrixCopiedOnSawPastesIdenticallyOnTopsis) {
  ASSERT_NO_FATAL_FAILURE(Open(*SAW));
  ASSERT_TRUE(Size(PartsOf(ScreenId::Saw), 3, 4));
  TypeCells(*SAW->StringGrid1, 1, 1, kExample);
  ClickCell(*SAW->StringGrid1, 1, 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  SAW->Hide();

  ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  // Smaller than the copied matrix on purpose, so that the paste has to ask before it grows.
  ASSERT_TRUE(Size(PartsOf(ScreenId::Topsis), 2, 2));
  ClickCell(*TOPSIS->StringGrid1, 1, 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(
      Take(),
      (Events{DialogEvent::Question("Paste", "Grow the matrix to 4 alternatives × 3 criteria?")}));
  // No answer is set in this test; equal grids show that the question was taken as Yes. Row 0 and
  // column 0 are included, so the headings must agree too.
  EXPECT_EQ(Cells(*TOPSIS->StringGrid1, 0, 0, 3, 4), Cells(*SAW->StringGrid1, 0, 0, 3, 4));
  // The pasted values must also be good enough to calculate with, not just look the same.
  Click(*TOPSIS->Button2);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(TOPSIS->Label4->Visible());
}

TEST_F(ClipboardScreenTest, CopyResultsHoldsTheWholeCalculationAndMarksAFailedOne) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 3, 4));
    TypeCells(*s.matrix, 1, 1, kExample);
    Click(*s.calculate);
    ASSERT_TRUE(Take().empty());

    CtrlShiftC();
    const std::string copied = ClipboardText();
    // rfind from position 0 finds the text only at the very start, so this checks that the copy
    // begins with the title and the counts.
    EXPECT_EQ(copied.rfind(std::string(s.form->Caption()) + "\nNumber Of Criteria: 3\n"
                                                            "Number Of Alternatives: 4\n",
                           0),
              0u)
        << copied;
    // The heading row begins with a tab, which stands for the empty corner above the row names.
    EXPECT_NE(copied.find("Decision matrix\n\tC 1\tC 2\tC 3\nA 1\t7\t9\t9\n"), std::string::npos)
        << copied;
    EXPECT_EQ(copied.find("previous calculation"), std::string::npos);
    EXPECT_NE(ClipboardHtml().find("<th>A 4</th><td>6</td>"), std::string::npos);
    // The result grid with its full values and headers, and every line shown.
    StringGrid* result = s.result_grid;
    // Reads the grid at each call, so the same function gives the values now and again after the
    // failed Calculate.
    const auto shown_values = [result] {
      std::string values;
      for (int col = result->FixedCols(); col < result->ColCount(); ++col) {
        values += (col > result->FixedCols() ? "\t" : "") + result->Cell(col, 1);
      }
      return values;
    };
    const std::string values = shown_values();
    EXPECT_NE(copied.find(values + "\n"), std::string::npos) << values << "\n" << copied;
    // user_source is null on the screen without weights of its own, so directions and weights are
    // looked for only where they exist.
    if (s.user_source) {
      EXPECT_NE(copied.find("Directions\n\tC 1\tC 2\tC 3\nDirection\t+\t+\t+\n"),
                std::string::npos);
      // The user's own weights were not chosen, so the heading must name the Entropy method as
      // their source.
      EXPECT_NE(copied.find("Weights (using Entropy method)\nW 1\tW 2\tW 3\n"), std::string::npos)
          << copied;
    }
    // The label may be null on a screen without such a line; then there is nothing to look for.
    for (const Label* line : {s.id == ScreenId::Electre ? s.ranking : s.best}) {
      if (line != nullptr) {
        std::string caption = line->Caption();
        // The copy is expected without the caption's trailing blanks. For a caption of blanks
        // only, npos + 1 is 0 and the whole text goes.
        caption.erase(caption.find_last_not_of(' ') + 1);
        EXPECT_NE(copied.find("\n" + caption + "\n"), std::string::npos) << caption;
      }
    }

    // A failed Calculate leaves the results; the copy says whose they are.
    ClickCell(*s.matrix, 2, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // Empties the clicked cell only; the copy checked below still has the 8 on either side of it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    Click(*s.calculate);
    EXPECT_EQ(Take(), (Events{kBeep, Box("Error 1", "Please fill in all of cells")}));
    // This time from the context menu of the result grid.
    QWidget* viewport = GridWidgetsForTest(*s.matrix).viewport;
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                              viewport->mapToGlobal(QPoint(2, 2)));
    // An open editor lies over the cell and would receive a real right click, so the request goes
    // to it when there is one and to the viewport otherwise.
    QApplication::sendEvent(
        GridWidgetsForTest(*s.matrix).editor ? GridWidgetsForTest(*s.matrix).editor : viewport,
        &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* copy_results = menu->findChild<QAction*>("grid-item-Copy results");
    ASSERT_NE(copy_results, nullptr);
    copy_results->trigger();
    // Closed by hand, so that the next screen in the loop does not start with this menu still
    // open.
    menu->close();
    const std::string again = ClipboardText();
    // Unless nothing of the earlier results is left: the Entropy screen
    // empties its weights before it checks the matrix.
    EXPECT_EQ(again.find("The last Calculate failed: the results below are from the previous "
                         "calculation.") != std::string::npos,
              s.id != ScreenId::Entropy)
        << again;
    // What the screen still shows (the Entropy screen empties its weights
    // before it checks the matrix).
    EXPECT_NE(again.find(shown_values() + "\n"), std::string::npos);
    if (s.user_source) {
      // A failed Calculate must leave these screens' result values exactly as they were.
      EXPECT_EQ(shown_values(), values);
    }
    // The matrix is copied as it stands now, with its empty cell, even when the results beside it
    // come from the earlier calculation.
    EXPECT_NE(again.find("A 2\t8\t\t8\n"), std::string::npos) << again;
    s.form->Hide();
  }
}

TEST_F(ClipboardScreenTest, APastedBackspaceNeverReachesACellOfAnyTypingGrid) {
  for (const ScreenParts& s : AllScreens()) {
    SCOPED_TRACE(s.name);
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 3, 4));
    std::vector<StringGrid*> grids = {s.matrix};
    if (s.user_source) {
      Click(*s.user_source);
      grids.push_back(s.weights);
    }
    for (StringGrid* grid : grids) {
      // The first column that takes values: 1 in a grid with a heading column, 0 in one without.
      const int col = grid->FixedCols();
      PasteAt(*grid, col, 1, "12\b3");
      // The value is refused as a whole: the cell must hold neither "123", with the backspace
      // dropped, nor "13", with it carried out.
      EXPECT_EQ(grid->Cell(col, 1), "");
      EXPECT_EQ(Take(), (Events{kBeep}));
      PasteAt(*grid, col, 1, "12.3");
      // The same cell still takes an ordinary value after the refusal. An event raised by this
      // paste would show up in the next grid's Take.
      EXPECT_EQ(grid->Cell(col, 1), "12.3");
    }
    s.form->Hide();
  }
}

}  // namespace
}  // namespace quorvel::testing
