// Blocks in, selections out, and the faults a hostile clipboard used to find.
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "support/grid_widgets.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

using Events = std::vector<DialogEvent>;
using Rows = std::vector<std::vector<std::string>>;

const DialogEvent kBeep = DialogEvent::Beep();

TEST(ParseBlockTest, SpreadsheetTextBecomesARectangleOfValues) {
  struct Case {
    const char* text;
    Rows rows;
  };
  // A line feed, a carriage return and the pair of both each end a row, and a tab parts the values
  // within it.
  const Case cases[] = {
      {"1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
      {"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
      {"1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
      {"1\r2\r", {{"1"}, {"2"}}},
      // A blank line inside is a row of empty values; short rows are filled.
      {"1\t2\n\n5", {{"1", "2"}, {"", ""}, {"5", ""}}},
      {"\t7\n", {{"", "7"}}},
      {"12\n", {{"12"}}},
      // Only one trailing line break belongs to the last row.
      {"1\n\n", {{"1"}, {""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseBlock(c.text).rows, c.rows);
  }
  // A block needs more than one value; a line break at the end of a single value does not make it
  // one.
  EXPECT_FALSE(IsBlockText("12\n"));
  EXPECT_FALSE(IsBlockText("12\r\n"));
  EXPECT_TRUE(IsBlockText("1\t2"));
  EXPECT_TRUE(IsBlockText("1\n2\n"));
}

TEST(ParseBlockTest, TsvAndHtmlCarryTheSameCells) {
  // The leading tab makes the top left value empty, as in a table with both kinds of headers. The
  // last value holds the characters that HTML needs escaped.
  const TextBlock block = ParseBlock("\tC 1\nA 1\t<5&\"6\">\n");
  // Writing a block as TSV and parsing it again has to give the same rows, or a copied block could
  // not be pasted back.
  const TextBlock again = ParseBlock(BlockToTsv(block));
  EXPECT_EQ(again.rows, block.rows);
  // The two ones ask for one header row and one header column, written as th; the rest become td.
  EXPECT_EQ(BlockToHtml(block, 1, 1),
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
            "<tr><th></th><th>C 1</th></tr>\n"
            "<tr><th>A 1</th><td>&lt;5&amp;&quot;6&quot;&gt;</td></tr>\n"
            "</table>\n");
  // A control character is replaced by a visible sign, so that a message can show what was
  // refused.
  EXPECT_EQ(VisibleText("12\b3"), "12\u24083");
}

class ClipboardGridTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ToolkitTest::SetUp());
    form_.SetClientSize(400, 300);
    grid_ = new StringGrid(&form_, "StringGrid1");
    grid_->SetBounds(10, 10, 4 * 42 + 1, 4 * 27);
    grid_->SetColCount(4);
    grid_->SetRowCount(4);
    grid_->SetEditable(true);
    // The worksheet's rule: digits, the point and Backspace.
    grid_->OnKeyPress = [this](char32_t& key) {
      // Records each character the rule is asked about, accepted or not, so a test can tell how
      // far the judging went or that it did not start.
      seen_.push_back(key);
      if ((key >= U'0' && key <= U'9') || key == U'.' || key == U'\b') return;
      App().Beep();
      key = 0;
    };
    for (int col = 1; col <= 3; ++col) {
      grid_->SetCell(col, 0, "C" + std::to_string(col));
      for (int row = 1; row <= 3; ++row) {
        // A cell's text is its row, then its column: column 2 of row 3 holds "32", so a copied
        // text shows where it came from.
        grid_->SetCell(col, row, std::to_string(row) + std::to_string(col));
      }
    }
    ASSERT_TRUE(ShowActive(form_));
  }
  void TearDown() override {
    HideHint();
    ToolkitTest::TearDown();
  }

  // The assertion inside ends this helper alone, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE; otherwise a test would go on without an editor.
  void EditCell(int col, int row) {
    grid_->SetFocus();
    grid_->SetCurrentCell(col, row);
    ASSERT_TRUE(grid_->Editing());
  }
  // In the viewport's coordinates, where the mouse events of these tests are sent.
  QPoint CellCenter(int col, int row) const { return CellRectForTest(*grid_, col, row).center(); }
  static std::string ClipboardText() { return QApplication::clipboard()->text().toStdString(); }
  static std::string ClipboardHtml() {
    // Qt may have no clipboard data to give, hence the check for null.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data != nullptr ? data->html().toStdString() : std::string();
  }
  // Opens the target's context menu and looks up an action by object name. The result is null when
  // no menu came up or it has no such action, so callers assert on it. The menu is left open, and
  // the caller has to close it.
  QAction* ContextMenuItem(QWidget* target, const char* name) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, target->rect().center(),
                              target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return nullptr;
    return menu->findChild<QAction*>(name);
  }

  Form form_{"ClipboardForm"};
  StringGrid* grid_ = nullptr;
  std::u32string seen_;
};

TEST_F(ClipboardGridTest, CtrlCCopiesTheCellsSelectedByDraggingAsTsvAndHtml) {
  QWidget* viewport = GridWidgetsForTest(*grid_).viewport;
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, CellCenter(1, 1));
  // During a drag no button changes, so the event's own button is NoButton while the left one is
  // given as held; without a held button the move would not count as dragging.
  QMouseEvent move(QEvent::MouseMove, CellCenter(2, 3), viewport->mapToGlobal(CellCenter(2, 3)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, CellCenter(2, 3));

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  // From column 1, row 1 to column 2, row 3: two columns of three rows, each row ended by a line
  // break.
  EXPECT_EQ(ClipboardText(), "11\t12\n21\t22\n31\t32\n");
  EXPECT_NE(ClipboardHtml().find("<tr><td>31</td><td>32</td></tr>"), std::string::npos)
      << ClipboardHtml();
}

TEST_F(ClipboardGridTest, ShiftArrowsExtendTheSelectionAndCtrlASelectsEveryDataCell) {
  ASSERT_NO_FATAL_FAILURE(EditCell(2, 2));
  // Keys go to whichever widget has the focus, as from a real keyboard; while a cell is edited
  // that need not be the grid itself.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  // The current cell (2, 2) stays the fixed corner; one step right and one down make it two by
  // two.
  EXPECT_EQ(ClipboardText(), "22\t23\n32\t33\n");

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  // Headers are never part of it; the copy is the data as a spreadsheet wants it.
  EXPECT_EQ(ClipboardText(), "11\t12\t13\n21\t22\t23\n31\t32\t33\n");

  // The context menu's Copy does the same, also on a grid that only shows.
  grid_->SetEditable(false);
  // Emptied first, so that the text found afterwards can have come from the menu and not from the
  // Ctrl+C above. The selection made by Ctrl+A is still in place.
  QApplication::clipboard()->clear();
  QAction* copy = ContextMenuItem(GridWidgetsForTest(*grid_).viewport, "grid-copy");
  ASSERT_NE(copy, nullptr);
  copy->trigger();
  // Triggering an action from code does not close its menu.
  QApplication::activePopupWidget()->close();
  EXPECT_EQ(ClipboardText(), "11\t12\t13\n21\t22\t23\n31\t32\t33\n");
}

// A fixed cell is never where a selection starts, also when it was pressed.
TEST_F(ClipboardGridTest, ShiftArrowsAfterAPressOnAFixedCellSelectFromTheCurrentCell) {
  ASSERT_NO_FATAL_FAILURE(EditCell(2, 2));
  // (0, 3) is a row header and (1, 0) a column header. Neither press may move the current cell
  // away from (2, 2), or the copy below would start elsewhere.
  for (const auto& [col, row] : {std::pair{0, 3}, std::pair{1, 0}}) {
    QTest::mouseClick(GridWidgetsForTest(*grid_).viewport, Qt::LeftButton, Qt::NoModifier,
                      CellCenter(col, row));
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ClipboardText(), "22\t23\n");
}

TEST_F(ClipboardGridTest, APastedBackspaceIsARefusedCharacterNotText) {
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  // Puts the cursor behind "11", so that the Backspace at the end of the test has a character to
  // delete.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  QApplication::clipboard()->setText("12\b3");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  // The paste is refused as a whole; the "12" ahead of the control character does not get in
  // either.
  EXPECT_EQ(grid_->Cell(1, 1), "11");
  EXPECT_EQ(dialogs().Take(), (Events{kBeep}));
  EXPECT_EQ(CurrentHintText(), "\"12\u24083\": a pasted text cannot hold control characters");

  // The Backspace key itself still deletes.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  EXPECT_EQ(grid_->Cell(1, 1), "1");
}

TEST_F(ClipboardGridTest, APasteThatCannotFitIsRefusedAtOnceUnjudged) {
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  // Drops what was judged before, so that an empty record after the paste means the paste put
  // nothing to the rule.
  seen_.clear();
  // 4 * 1024 * 1024 is the 4194304 named in the hint. The length is checked before any character
  // is judged, so a huge clipboard costs no pass through the key handler.
  const std::string huge(4 * 1024 * 1024, '7');
  QApplication::clipboard()->setText(QString::fromStdString(huge));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid_->Cell(1, 1), "11");
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(dialogs().Take(), (Events{kBeep}));
  EXPECT_EQ(CurrentHintText(),
            "The clipboard holds 4194304 characters, more than the cells can take");

  // Too long for the cell, though not for a block of cells.
  QApplication::clipboard()->setText(QString(40000, QLatin1Char('7')));
  // 40000 is over a cell's 32767 but under what a block may hold, so the message is the one about
  // a single cell. It too is refused before the rule is asked.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid_->Cell(1, 1), "11");
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(dialogs().Take(), (Events{kBeep}));
  EXPECT_EQ(CurrentHintText(), "The clipboard holds 40000 characters; a cell takes at most 32767");

  // What fits exactly still lands.
  grid_->SetCell(1, 1, "");
  QApplication::clipboard()->setText(QString(kCellTextLimit, QLatin1Char('5')));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  // size() counts bytes, which here equals the characters because the text is plain digits.
  EXPECT_EQ(grid_->Cell(1, 1).size(), static_cast<std::size_t>(kCellTextLimit));
}

TEST_F(ClipboardGridTest, SeveralValuesGoToTheBlockHandlerOnEveryPasteRoute) {
  std::vector<std::string> blocks;
  // The handler gets the clipboard's text as it is, line breaks included, and here just records
  // it.
  grid_->OnPasteBlock = [&](const std::string& text) { blocks.push_back(text); };
  ASSERT_NO_FATAL_FAILURE(EditCell(1, 1));
  QApplication::clipboard()->setText("1\t2\n3\t4\n");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
  QAction* paste = ContextMenuItem(GridWidgetsForTest(*grid_).editor, "edit-paste");
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  QApplication::activePopupWidget()->close();
  // Ctrl+V, Shift+Insert and the editor's menu give one call each, hence three equal entries.
  EXPECT_EQ(blocks, std::vector<std::string>(3, "1\t2\n3\t4\n"));
  // Once a handler is set, writing the block is its job: the grid leaves its own cells alone.
  EXPECT_EQ(grid_->Cell(1, 1), "11");

  // One copied cell comes with a line break; it is a single value.
  grid_->SetCell(1, 1, "");
  QApplication::clipboard()->setText("12\r\n");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid_->Cell(1, 1), "12");
  // Still three: the single value went into the cell and did not reach the handler.
  EXPECT_EQ(blocks.size(), 3u);
}

TEST_F(ClipboardGridTest, JudgingABlockStopsAtTheFirstRefusedValue) {
  seen_.clear();
  const TextBlock block = ParseBlock("1\t2.5\n7,5\tx\n");
  const std::optional<RefusedValue> refused = JudgeBlock(*grid_, block);
  ASSERT_TRUE(refused.has_value());
  // Row and column are places in the block, counted from 0: "7,5" is the first value of the second
  // row.
  EXPECT_EQ(refused->row, 1);
  EXPECT_EQ(refused->col, 0);
  EXPECT_EQ(refused->value, "7,5");
  EXPECT_EQ(refused->key, U',');
  // The rule saw "1", "2.5" and "7,". The "5" behind the comma and the "x" of the next value were
  // not asked about, so there is one beep and not two.
  EXPECT_EQ(seen_, U"12.57,");
  EXPECT_EQ(dialogs().Take(), (Events{kBeep}));

  // An empty value has no character to refuse, so a block with gaps passes.
  EXPECT_FALSE(JudgeBlock(*grid_, ParseBlock("1\t2\n\t3\n")).has_value());
  const std::optional<RefusedValue> control = JudgeBlock(*grid_, ParseBlock("4\t5\b\n"));
  ASSERT_TRUE(control.has_value());
  // The rule would let a Backspace key through; as part of a value the judge itself refuses it,
  // and beeps once.
  EXPECT_EQ(control->key, U'\b');
  EXPECT_EQ(dialogs().Take(), (Events{kBeep}));
}

}  // namespace
}  // namespace quorvel::testing
