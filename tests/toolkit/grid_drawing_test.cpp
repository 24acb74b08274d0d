// A grid draws its cells exactly as the style draws an item view's items,
// whatever the texts, their width, the font, the state of the cells and the
// direction of the layout; also after texts and fonts change.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <functional>
#include <string>

#include "support/grid_widgets.h"
#include "toolkit/toolkit_fixture.h"

namespace quorvel::testing {
namespace {

class GridDrawingTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ToolkitTest::SetUp());
    form_.SetClientSize(400, 300);
    grid_ = new StringGrid(&form_, "StringGrid1");
    grid_->SetBounds(10, 10, 5 * 42 + 1, 4 * 26 + 1);
    grid_->SetColCount(5);
    grid_->SetRowCount(4);
    for (int k = 1; k < 5; ++k) grid_->SetCell(k, 0, "  C " + std::to_string(k));
    for (int k = 1; k < 4; ++k) grid_->SetCell(0, k, "  A " + std::to_string(k));
    const char* const values[] = {"0", "1", "10", "0.25", "3", "1", "0.5", "7", "1", "0", "2", "4"};
    for (int i = 0; i < 12; ++i) grid_->SetCell(1 + i % 4, 1 + i / 4, values[i]);
    form_.Show();
  }

  QAbstractItemView* View() const { return GridWidgetsForTest(*grid_).view; }

  // The grid as it draws itself, and as the style alone draws the same items.
  QImage Drawn() const { return View()->grab().toImage(); }
  QImage DrawnByTheStyle() const {
    QStyledItemDelegate plain;
    QPointer<QAbstractItemDelegate> own = View()->itemDelegate();
    View()->setItemDelegate(&plain);
    const QImage image = View()->grab().toImage();
    View()->setItemDelegate(own);
    return image;
  }

  Form form_{"GridDrawingForm"};
  StringGrid* grid_ = nullptr;
};

TEST_F(GridDrawingTest, CellsAreDrawnAsTheStyleDrawsThem) {
  const struct {
    const char* what;
    std::function<void(StringGrid&)> change;
  } cases[] = {
      {"short texts and headers", [](StringGrid&) {}},
      {"a text cut short", [](StringGrid& g) { g.SetCell(2, 2, "1.0043754278438"); }},
      {"a text that just fits", [](StringGrid& g) { g.SetCell(3, 1, "0.123"); }},
      {"a new text in a cell drawn before", [](StringGrid& g) { g.SetCell(1, 1, "9"); }},
      {"a disabled grid", [](StringGrid& g) { g.SetEnabled(false); }},
      {"a dark palette",
       [](StringGrid& g) {
         QPalette dark = g.widget()->palette();
         dark.setColor(QPalette::Base, QColor(30, 30, 30));
         dark.setColor(QPalette::Text, QColor(220, 220, 220));
         g.widget()->setPalette(dark);
       }},
      {"a bold font", [](StringGrid& g) { g.SetFontBold(true); }},
      {"a larger font", [](StringGrid& g) { g.SetFontSize(14); }},
      {"selected and current cells",
       [](StringGrid& g) {
         g.SetCurrentCell(2, 2);
         g.SelectAll();
       }},
      {"right to left", [](StringGrid& g) { g.widget()->setLayoutDirection(Qt::RightToLeft); }},
  };
  // The style every test runs with, and the one whose drawing the grid keeps.
  ASSERT_STREQ(View()->style()->metaObject()->className(), "QFusionStyle");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    (void)Drawn();  // whatever the grid keeps from drawing, it has now
    c.change(*grid_);
    const QImage drawn = Drawn();
    EXPECT_FALSE(drawn.isNull());
    EXPECT_TRUE(drawn == DrawnByTheStyle());
  }
}

}  // namespace
}  // namespace quorvel::testing
