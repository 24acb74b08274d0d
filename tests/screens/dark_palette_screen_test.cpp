// A dark desktop theme: what the Steps window, its What-if tab and the hint
// beside a grid draw stays readable. Each check reads the pixels a user sees
// and measures the contrast of the text against the ground behind it.
#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextTable>
#include <string>
#include <vector>

#include "insight/compare_page.h"
#include "insight/steps_page.h"
#include "insight/steps_window.h"
#include "insight/what_if_page.h"
#include "screens/screen_fixture.h"
#include "support/background.h"
#include "support/contrast.h"
#include "support/grid_widgets.h"

namespace quorvel::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The least contrast ratio between text and its ground that the tests accept; it is compared with
// GE, so exactly 4.5 passes.
constexpr double kReadable = 4.5;

// Each test starts with the TOPSIS screen open under the dark palette. The palette belongs to the
// whole application and would outlast the test, so the one found at the start is kept in light_
// and put back at the end.
class DarkPaletteTest : public ScreenTest {
 protected:
  void SetUp() override {
    light_ = QApplication::palette();
    // Set before the base set-up and before the screen opens, so that the screen is shown in dark
    // colours from the start. Should either of those fail, GoogleTest skips the test body but
    // still runs TearDown, which restores the palette.
    QApplication::setPalette(DarkPalette());
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(Open(*TOPSIS));
  }
  void TearDown() override {
    HideHint();
    ScreenTest::TearDown();
    QApplication::setPalette(light_);
  }

  // The TOPSIS worked example with user weights 0.5, 0.3, 0.2: A3 is best.
  static void CalculateExample() {
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    ASSERT_TRUE(Choose(*TOPSIS->ComboBox1, 2));
    ASSERT_TRUE(Choose(*TOPSIS->ComboBox2, 2));
    ASSERT_TRUE(Choose(*TOPSIS->comboC3, 1));
    Click(*TOPSIS->RadioButton2);
    // The weights start at column 0 because their grid has no heading column; the matrix below
    // starts at 1, 1, past its heading row and column.
    TypeCells(*TOPSIS->StringGrid2, 0, 1, {{"0.5", "0.3", "0.2"}});
    TypeCells(*TOPSIS->StringGrid1, 1, 1,
              Rows{{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}});
    Click(*TOPSIS->Button2);
  }

  static StepsWindow* OpenSteps() {
    Click(*TOPSIS->Steps().button());
    StepsWindow* window = TOPSIS->Steps().window();
    // An ASSERT cannot be used in a function that returns a value, so a missing window is handed
    // back as null for the caller to check.
    if (window != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }

  static WhatIfPage* ClickWhatIfTab(StepsWindow& window) {
    QTabWidget* tabs = window.Tabs();
    QTabBar* bar = tabs->tabBar();
    for (int t = 0; t < tabs->count(); ++t) {
      // The tab is found by its text, so its position does not matter. If no tab matches, nothing
      // is clicked and the cast below gives null unless the page was already current.
      if (tabs->tabText(t) == "What if") {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(t).center());
      }
    }
    auto* page = dynamic_cast<WhatIfPage*>(tabs->currentWidget());
    if (page != nullptr && !WaitForResults(page)) return nullptr;
    return page;
  }

 private:
  QPalette light_;
};

// Where the text of a table cell of the Steps view is drawn, in the
// viewport's pixels.
QRect CellTextRect(const QTextBrowser& view, QTextTable& table, int row, int column) {
  // The rectangle starts at the caret before the first character and is one caret high, so it
  // covers a single line of text. Its width is that of the cell's text set in the view's own font.
  const QTextTableCell cell = table.cellAt(row, column);
  QTextCursor at = cell.firstCursorPosition();
  at.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  const QRect caret = view.cursorRect(cell.firstCursorPosition());
  const int width = view.fontMetrics().horizontalAdvance(at.selectedText());
  return {caret.left(), caret.top(), width, caret.height()};
}

TEST_F(DarkPaletteTest, StepsHeadingsAndValuesReadClearly) {
  ASSERT_NO_FATAL_FAILURE(CalculateExample());
  StepsWindow* window = OpenSteps();
  ASSERT_NE(window, nullptr);
  QTextBrowser* view = window->Steps()->View();
  QTextTable* first = nullptr;
  for (QTextFrame* frame : view->document()->rootFrame()->childFrames()) {
    // Frames that are not tables cast to null, so a document without a table ends the loop with
    // first null, which the assertion below catches.
    if ((first = qobject_cast<QTextTable*>(frame)) != nullptr) break;
  }
  ASSERT_NE(first, nullptr);
  const QImage shown = view->viewport()->grab().toImage();

  struct Case {
    const char* what;
    int row, column;
  };
  for (const Case& c :
       {Case{"a column heading", 0, 1}, Case{"a row heading", 1, 0}, Case{"a value", 1, 1}}) {
    SCOPED_TRACE(c.what);
    const QRect text = CellTextRect(*view, *first, c.row, c.column);
    // The grab holds only what the viewport shows, so text that is scrolled away has no pixels to
    // measure.
    ASSERT_TRUE(view->viewport()->rect().contains(text)) << "scrolled out of view";
    const InkOnGround seen = MeasureText(shown, text);
    EXPECT_GE(seen.ratio, kReadable) << seen;
  }
}

// The Compare tab draws its tables as the Steps tab does, in the theme's colours.
TEST_F(DarkPaletteTest, CompareHeadingsAndValuesReadClearly) {
  ASSERT_NO_FATAL_FAILURE(CalculateExample());
  StepsWindow* window = OpenSteps();
  ASSERT_NE(window, nullptr);
  QTabBar* bar = window->Tabs()->tabBar();
  for (int t = 0; t < bar->count(); ++t) {
    if (bar->tabText(t) == "Compare") {
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(t).center());
    }
  }
  auto* page = dynamic_cast<ComparePage*>(window->Tabs()->currentWidget());
  ASSERT_NE(page, nullptr);
  // The tables come with the results, so the view is taken only after the wait.
  ASSERT_TRUE(WaitForResults(page));
  QTextBrowser* view = page->Shown()->View();
  QTextTable* first = nullptr;
  for (QTextFrame* frame : view->document()->rootFrame()->childFrames()) {
    if ((first = qobject_cast<QTextTable*>(frame)) != nullptr) break;
  }
  ASSERT_NE(first, nullptr);
  const QImage shown = view->viewport()->grab().toImage();
  struct Case {
    const char* what;
    int row, column;
  };
  for (const Case& c :
       {Case{"a column heading", 0, 1}, Case{"a row heading", 1, 0}, Case{"a value", 1, 1}}) {
    SCOPED_TRACE(c.what);
    const QRect text = CellTextRect(*view, *first, c.row, c.column);
    ASSERT_TRUE(view->viewport()->rect().contains(text)) << "scrolled out of view";
    const InkOnGround seen = MeasureText(shown, text);
    EXPECT_GE(seen.ratio, kReadable) << seen;
  }
}

TEST_F(DarkPaletteTest, WhatIfMarksAChangedResultReadably) {
  ASSERT_NO_FATAL_FAILURE(CalculateExample());
  StepsWindow* window = OpenSteps();
  ASSERT_NE(window, nullptr);
  WhatIfPage* page = ClickWhatIfTab(*window);
  ASSERT_NE(page, nullptr);
  QSlider* slider = page->Slider(1);
  slider->setFocus();
  // A slider stops at its minimum, so presses beyond it do no harm. In the example A3 leads the
  // first criterion with 9 against A1's 7, while A1 leads the second with 9 against 6, so a shift
  // in weight can turn the order round.
  for (int i = 0; i < 30; ++i) QTest::keyClick(slider, Qt::Key_PageDown);
  // The answer must really have changed from A3 to A1, or there would be no mark to measure.
  ASSERT_EQ(page->BestLine()->text(), "Best alternative now: A1 (calculated: A3)");

  // The line is marked: its ground is not the window's.
  QLabel* best = page->BestLine();
  const InkOnGround line = MeasureText(best->grab().toImage(), best->rect());
  // name() gives the colour as #rrggbb, so the comparison ignores alpha and the way the colour is
  // stored.
  EXPECT_NE(line.ground.name(), DarkPalette().color(QPalette::Window).name()) << line;
  EXPECT_GE(line.ratio, kReadable) << line;

  // So is every changed place in the result table.
  QTableWidget* result = page->ResultTable();
  const QImage table = result->viewport()->grab().toImage();
  int changed = 0;
  for (int row = 0; row < result->rowCount(); ++row) {
    QTableWidgetItem* place = result->item(row, 4);
    // Bold type is what tells a changed place from one that stayed as calculated; the others keep
    // the ordinary ground and are passed over.
    if (place == nullptr || !place->font().bold()) continue;
    ++changed;
    SCOPED_TRACE(row);
    // visualItemRect is in viewport coordinates, as is the grabbed image. Two pixels are cut from
    // each side to keep the cell's edges out of the measurement.
    const InkOnGround cell =
        MeasureText(table, result->visualItemRect(place).adjusted(2, 2, -2, -2));
    EXPECT_NE(cell.ground.name(), DarkPalette().color(QPalette::Base).name()) << cell;
    EXPECT_GE(cell.ratio, kReadable) << cell;
  }
  // Without this the test would pass with no row marked at all, since the loop would have checked
  // nothing.
  EXPECT_GT(changed, 0);
}

TEST_F(DarkPaletteTest, TheHintAfterACommaTakesTheThemesColours) {
  ASSERT_NO_FATAL_FAILURE(CalculateExample());
  ClickCell(*TOPSIS->StringGrid1, 1, 1);
  // The key goes to whichever widget has the focus after the click, as typing would. The text is
  // compared below to make sure that the comma's hint, and not another, is measured.
  QTest::keyClicks(QApplication::focusWidget(), ",");
  QWidget* hint = CurrentHintWidget();
  ASSERT_NE(hint, nullptr);
  ASSERT_EQ(CurrentHintText(), "Only digits and a point: use a point as the decimal separator");

  // Inside its border.
  const InkOnGround seen = MeasureText(hint->grab().toImage(), hint->rect().adjusted(2, 2, -2, -2));
  EXPECT_EQ(seen.ground.name(), DarkPalette().color(QPalette::ToolTipBase).name()) << seen;
  EXPECT_GE(seen.ratio, kReadable) << seen;
}

TEST_F(DarkPaletteTest, GridHeadingsStayReadableOnTheirGreyFace) {
  ASSERT_NO_FATAL_FAILURE(CalculateExample());
  // The matrix grid and the weights grid.
  for (StringGrid* grid : {TOPSIS->StringGrid1, TOPSIS->StringGrid2}) {
    SCOPED_TRACE(grid->Name());
    const QImage image = grid->widget()->grab().toImage();
    const QRect viewport = GridWidgetsForTest(*grid).viewport->geometry();
    // The fixed row's second cell ("  C 1" or "C 1") and, where the grid has
    // one, the fixed column's second cell ("  A 1").
    std::vector<QRect> headings = {CellRectForTest(*grid, 1, 0)};
    if (grid->FixedCols() > 0) headings.push_back(CellRectForTest(*grid, 0, 1));
    for (const QRect& cell : headings) {
      // The image is of the whole grid widget, but cell rectangles count from its viewport, so
      // each is moved by the viewport's offset.
      const InkOnGround seen = MeasureText(image, cell.translated(viewport.topLeft()));
      // The headings keep this light grey under the dark palette too, so their text has to stay
      // dark: light text from the theme would hardly show on it.
      EXPECT_EQ(seen.ground, QColor(240, 240, 240)) << seen;
      EXPECT_GE(seen.ratio, kReadable) << seen;
    }
  }
}

}  // namespace
}  // namespace quorvel::testing
