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
#include <QRegion>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTableView>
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
      {"a font whose glyphs reach past the cells",
       [](StringGrid& g) {
         g.widget()->setLayoutDirection(Qt::LeftToRight);
         GridWidgetsForTest(g).view->clearSelection();
         g.SetFontSize(30);
       }},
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

// What the viewport shows of region at a device pixel ratio, as the view
// paints it when its own lines are off (pen: Qt::NoPen) or when Qt strokes
// them with its pen.
QImage ViewportDrawn(QAbstractItemView& view, qreal ratio, const QRegion& region,
                     Qt::PenStyle pen) {
  auto& table = static_cast<QTableView&>(view);
  table.setGridStyle(pen);
  QImage image((QSizeF(view.viewport()->size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::magenta);
  view.viewport()->render(&image, QPoint(), region, QWidget::DrawChildren);
  table.setGridStyle(Qt::NoPen);
  return image;
}

QRgb GridLineColor(const QWidget& view) {
  QStyleOption option;
  option.initFrom(&view);
  return static_cast<QRgb>(view.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &view));
}

bool HasColor(const QImage& image, QRgb color) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == (color | 0xff000000u)) return true;
    }
  }
  return false;
}

TEST_F(GridDrawingTest, GridLinesAreWhereQtDrawsThem) {
  const QRect cell = CellRectForTest(*grid_, 2, 2);
  const QSize size = View()->viewport()->size();
  const struct {
    const char* what;
    std::function<void(StringGrid&)> change;
  } grids[] = {
      {"as it is", [](StringGrid&) {}},
      {"scrolled by a row and a column",
       [](StringGrid& g) {
         g.SetColCount(9);
         g.SetRowCount(8);
         g.SetCurrentCell(8, 7);
       }},
      {"wider than its cells", [](StringGrid& g) { g.SetColCount(3); }},
      {"right to left", [](StringGrid& g) { g.widget()->setLayoutDirection(Qt::RightToLeft); }},
      {"a dark palette",
       [](StringGrid& g) {
         QPalette dark = g.widget()->palette();
         dark.setColor(QPalette::Window, QColor(40, 40, 40));
         dark.setColor(QPalette::Base, QColor(30, 30, 30));
         g.widget()->setPalette(dark);
       }},
  };
  const struct {
    const char* what;
    QRegion region;
  } regions[] = {
      {"the whole viewport", QRegion(QRect(QPoint(), size))},
      {"one cell and its lines", QRegion(cell.adjusted(0, 0, 1, 1))},
      {"a block ending inside a cell", QRegion(QRect(3, 5, 2 * cell.width() + 7, 47))},
      {"two apart, one across a line",
       QRegion(QRect(0, 0, 30, 60)) + QRegion(QRect(cell.x() - 3, cell.y() + 4, 50, 9))},
  };
  for (const auto& g : grids) {
    SCOPED_TRACE(g.what);
    g.change(*grid_);
    for (const auto& r : regions) {
      SCOPED_TRACE(r.what);
      for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage own = ViewportDrawn(*View(), ratio, r.region, Qt::NoPen);
        const QImage qt = ViewportDrawn(*View(), ratio, r.region, Qt::SolidLine);
        // The lines are there at all, so that equal pictures say something.
        ASSERT_TRUE(HasColor(qt, GridLineColor(*View())));
        EXPECT_TRUE(own == qt);
      }
    }
  }
}

TEST_F(GridDrawingTest, TheFrameIsWhereQtDrawsIt) {
  const auto frame_drawn = [](QWidget& view, qreal ratio) {
    QImage image((QSizeF(view.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
  };
  const struct {
    const char* what;
    std::function<void(StringGrid&)> change;
  } cases[] = {
      {"as it is", [](StringGrid&) {}},
      {"a dark palette",
       [](StringGrid& g) {
         QPalette dark = g.widget()->palette();
         dark.setColor(QPalette::WindowText, QColor(200, 200, 200));
         g.widget()->setPalette(dark);
       }},
      {"disabled", [](StringGrid& g) { g.SetEnabled(false); }},
      {"another size", [](StringGrid& g) { g.SetBounds(5, 5, 97, 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(*grid_);
    QAbstractItemView& own = *View();
    // A view of Qt's own with the same frame, palette and size.
    QTableView plain(own.parentWidget());
    plain.setFrameStyle(static_cast<QFrame&>(own).frameStyle());
    plain.setLineWidth(static_cast<QFrame&>(own).lineWidth());
    plain.setPalette(own.palette());
    plain.setEnabled(own.isEnabled());
    plain.setGeometry(own.geometry());
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
      SCOPED_TRACE(ratio);
      const QImage drawn = frame_drawn(own, ratio);
      const QImage by_qt = frame_drawn(plain, ratio);
      ASSERT_TRUE(HasColor(by_qt, own.palette().color(QPalette::WindowText).rgb()) ||
                  !own.isEnabled());
      EXPECT_TRUE(drawn == by_qt);
    }
  }
}

}  // namespace
}  // namespace quorvel::testing
