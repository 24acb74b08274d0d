/*
 * Writes a ReportDocument to paper, PDF or HTML. Paper and PDF go through PaintReport, which runs
 * LayOut twice: once with a Pages that has no painter, to count the pages, and once to paint them
 * with the total in the footer. Both passes must break pages alike, so Pages moves its cursor y_
 * in the same way whether or not it paints. HTML walks the same blocks by itself and has no pages.
 * Files are written through QSaveFile, so a failed export leaves a file already at that path as it
 * was.
 */
#include "report/report_export.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// Every size on the page is in points (1/72 inch); fonts are sized in the
// same units, so that text and charts scale alike on any device.
QFont Font(int size, bool bold = false, bool italic = false) {
  QFont font = QApplication::font();
  // A pixel size, because PaintReport scales the painter to 72 units an inch; a point size would
  // be scaled by the device's resolution a second time.
  font.setPixelSize(size);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

struct Fonts {
  QFont title = Font(18, true);
  QFont section = Font(14, true);
  QFont part = Font(11, true);
  QFont body = Font(10);
  QFont emphasis = Font(10, true);
  QFont formula = Font(9, false, true);
  QFont cell = Font(8);
  QFont head = Font(8, true);
  QFont footer = Font(8);
};

constexpr double kCellPadding = 3.5;  // either side of a cell's text
constexpr double kRowPadding = 2.5;   // above and below it
constexpr double kGap = 8;            // after a paragraph, table or picture
constexpr double kChartScale = 0.72;  // points to a chart's pixel, at most

// Reads the text by the C locale: "1.5" and "1e-3" are numbers, "1,5" and an empty cell are not.
// Decides which cells are set to the right, on paper and in HTML.
bool IsNumber(const QString& text) {
  bool ok = false;
  text.toDouble(&ok);
  return ok;
}

QPageLayout Layout() {
  QPageLayout layout(ReportPaper(), QPageLayout::Portrait,
                     QMarginsF(kReportMarginMm, kReportMarginMm, kReportMarginMm, kReportMarginMm),
                     QPageLayout::Millimeter);
  // The layout keeps its own margins, so that the page footer can sit in
  // the bottom one.
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

// Lays the blocks out page after page. Without a painter it only counts
// pages, which the painting pass needs for "Page 2 of 5".
class Pages {
 public:
  Pages(QPainter* painter, QPagedPaintDevice* device, QSizeF page, int total)
      : p_(painter), device_(device), page_(page), total_(total) {
    const double margin = kReportMarginMm * 72 / 25.4;
    left_ = margin;
    top_ = margin;
    width_ = page.width() - 2 * margin;
    bottom_ = page.height() - margin;
    y_ = top_;
  }

  int Finish() {
    // NewPage() draws the footer of the page it leaves, so the last page gets its own here. The
    // count starts at 1 and an empty document still has one page, which frees 0 to mean failure in
    // PaintReport.
    Footer();
    return number_;
  }

  void Heading(const ReportHeading& heading, double next) {
    const QFont& font = heading.level == 0   ? fonts_.title
                        : heading.level == 1 ? fonts_.section
                                             : fonts_.part;
    const double above = heading.level == 0 ? 0 : heading.level == 1 ? 10 : 4;
    // next is what FirstHeight() says of the following block. A section heading 17 points high
    // before a block needing 24 asks for 10 + 17 + 4 + 24 = 55 points, or else moves to a new
    // page.
    const double height = TextHeight(font, heading.text);
    // A heading never ends a page: it keeps the start of what it heads.
    Ensure(above + height + (heading.level == 0 ? 0 : 4) + next);
    if (y_ > top_) y_ += above;
    Text(font, heading.text, height);
    y_ += heading.level == 0 ? 8 : 4;
  }

  void Paragraph(const ReportParagraph& paragraph) {
    const QFont& font = paragraph.emphasis ? fonts_.emphasis : fonts_.body;
    const double height = TextHeight(font, paragraph.text);
    Ensure(height);
    Text(font, paragraph.text, height);
    y_ += 3;
  }

  void Table(const ReportTable& table) {
    int columns = static_cast<int>(table.header.size());
    for (const QStringList& row : table.rows) columns = std::max(columns, int(row.size()));
    if (columns == 0) return;
    const QFontMetricsF cell(fonts_.cell);
    const QFontMetricsF head(fonts_.head);
    std::vector<double> widths(static_cast<std::size_t>(columns), 2 * kCellPadding);
    for (int c = 0; c < columns; ++c) {
      double& w = widths[static_cast<std::size_t>(c)];
      w = std::max(w, head.horizontalAdvance(table.header.value(c)) + 2 * kCellPadding);
      for (const QStringList& row : table.rows) {
        const QFontMetricsF& fm = c == 0 && table.row_headings ? head : cell;
        w = std::max(w, fm.horizontalAdvance(row.value(c)) + 2 * kCellPadding);
      }
    }
    const int first = table.row_headings && columns > 1 ? 1 : 0;
    const double fixed = first == 1 ? widths[0] : 0;
    // No column may be wider than what the repeated heading column leaves: with 500 points and a
    // heading column of 100, the others stop at 400. Row() shortens the text that no longer fits.
    for (double& w : widths) w = std::min(w, width_ - fixed);

    const std::vector<std::vector<int>> blocks = ColumnBlocks(widths, first);
    const double row_height = std::max(cell.height(), head.height()) + 2 * kRowPadding;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      QString title = table.title;
      if (blocks.size() > 1) {
        title += QString(" (part %1 of %2)").arg(b + 1).arg(blocks.size());
      }
      const double title_height = title.isEmpty() ? 0 : TextHeight(fonts_.part, title);
      const double formula_height =
          table.formula.isEmpty() ? 0 : TextHeight(fonts_.formula, table.formula);
      const bool has_header = !table.header.isEmpty();
      // A table starts where at least a few of its rows fit under the header.
      const int opening = std::min<int>(3, static_cast<int>(table.rows.size()));
      // With a header, ten rows and a row height of 14 this asks for (1 + 3) * 14 + 2 = 58 points
      // besides title and formula; a table of two rows asks for just those two. The last 2 is the
      // gap added below.
      Ensure(title_height + formula_height + ((has_header ? 1 : 0) + opening) * row_height + 2);
      if (!title.isEmpty()) Text(fonts_.part, title, title_height);
      if (!table.formula.isEmpty()) Text(fonts_.formula, table.formula, formula_height);
      y_ += 2;
      if (has_header) Row(table.header, blocks[b], widths, row_height, true, false);
      for (const QStringList& row : table.rows) {
        // A row never splits: it moves to the next page, under the header.
        if (y_ + row_height > bottom_) {
          NewPage();
          if (has_header) Row(table.header, blocks[b], widths, row_height, true, false);
        }
        Row(row, blocks[b], widths, row_height, false, table.row_headings);
      }
      y_ += kGap;
    }
  }

  // The least a block needs on the page it starts: a heading is never left
  // at the foot of a page without it.
  double FirstHeight(const ReportBlock& block) const {
    if (const auto* table = std::get_if<ReportTable>(&block)) {
      const double row = QFontMetricsF(fonts_.head).height() + 2 * kRowPadding;
      return (table->title.isEmpty() ? 0 : TextHeight(fonts_.part, table->title)) +
             (table->formula.isEmpty() ? 0 : TextHeight(fonts_.formula, table->formula)) +
             (table->header.isEmpty() ? 1 : 2) * row + 2;
    }
    if (const auto* picture = std::get_if<ReportPicture>(&block)) {
      return std::min(bottom_ - top_ - 40, picture->size.height() * Scale(*picture));
    }
    return 2 * QFontMetricsF(fonts_.body).height();
  }

  void Picture(const ReportPicture& picture) {
    // Scale() divides by both sides, so an empty picture must stop here.
    if (picture.size.isEmpty()) return;
    const double scale = Scale(picture);
    const double height = picture.size.height() * scale;
    Ensure(height);
    if (p_ != nullptr) {
      p_->save();
      // The move comes before the scaling, so that left_ and y_ are still in points; after it (0,
      // 0) of the picture is at the cursor. save() and restore() keep its pen, font and clip from
      // the blocks that follow.
      p_->translate(left_, y_);
      p_->scale(scale, scale);
      p_->setClipRect(QRectF(QPointF(0, 0), picture.size));
      picture.paint(*p_);
      p_->restore();
    }
    y_ += height + kGap;
  }

 private:
  double Scale(const ReportPicture& picture) const {
    // With 500 points of width and 700 of height, a chart of 1000 by 400 pixels is held to 0.5 and
    // becomes 500 by 200; one of 500 by 400 keeps 0.72 and becomes 360 by 288.
    const double scale = std::min(kChartScale, width_ / picture.size.width());
    return std::min(scale, (bottom_ - top_) / picture.size.height());
  }

  // Blocks of columns as wide as the page, each after the row headings
  // (column 0 when first is 1): the fewest that hold them, with the columns
  // shared out evenly where they fit so, so that no block is left with one.
  std::vector<std::vector<int>> ColumnBlocks(const std::vector<double>& widths, int first) const {
    // Say the page is 500 wide and the table has a heading column and six others, each 100 wide.
    // Greedy filling gives columns 0 to 4, then 0, 5 and 6; sharing gives 0 to 3, then 0, 4, 5 and
    // 6, also two blocks.
    const int columns = static_cast<int>(widths.size());
    const double fixed = first == 1 ? widths[0] : 0;
    const auto fits = [&](int from, int to) {
      double used = fixed;
      for (int c = from; c < to; ++c) used += widths[static_cast<std::size_t>(c)];
      // to is exclusive. A single column counts as fitting whatever its width, so the greedy loop
      // moves on by at least one column each time.
      return used <= width_ || to - from == 1;
    };
    const auto block_of = [first](int from, int to) {
      std::vector<int> block;
      if (first == 1) block.push_back(0);
      for (int c = from; c < to; ++c) block.push_back(c);
      return block;
    };
    std::vector<std::vector<int>> greedy;
    for (int c = first; c < columns;) {
      int end = c + 1;
      while (end < columns && fits(c, end + 1)) ++end;
      greedy.push_back(block_of(c, end));
      c = end;
    }
    // As many blocks again, evenly shared where they fit so.
    const int count = static_cast<int>(greedy.size());
    std::vector<std::vector<int>> even;
    for (int b = 0, c = first; b < count; ++b) {
      // The product is taken before the division, so for the last block end is exactly columns and
      // none is lost to rounding.
      const int end = first + (columns - first) * (b + 1) / count;
      // Columns of unequal width can overflow an even share; the greedy blocks are used then.
      if (!fits(c, end)) return greedy;
      even.push_back(block_of(c, end));
      c = end;
    }
    return even;
  }

  double TextHeight(const QFont& font, const QString& text) const {
    // 1e6 leaves the height open, so wrapping at width_ alone decides. Text() must draw with the
    // same flag and width, or the text would not match the room reserved for it.
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, width_, 1e6), Qt::TextWordWrap, text)
        .height();
  }

  void Text(const QFont& font, const QString& text, double height) {
    if (p_ != nullptr) {
      p_->setFont(font);
      p_->setPen(Qt::black);
      p_->drawText(QRectF(left_, y_, width_, height), Qt::TextWordWrap, text);
    }
    y_ += height;
  }

  void Row(const QStringList& cells, const std::vector<int>& columns,
           const std::vector<double>& widths, double height, bool header, bool row_headings) {
    if (p_ != nullptr) {
      double x = left_;
      for (int c : columns) {
        const double w = widths[static_cast<std::size_t>(c)];
        const QRectF box(x, y_, w, height);
        // c is the column's number in the table, not in the block, so the repeated heading column
        // is recognised in every block.
        const bool heading = header || (row_headings && c == 0);
        if (heading) p_->fillRect(box, QColor(235, 235, 235));
        p_->setPen(QPen(QColor(170, 170, 170), 0.5));
        p_->drawRect(box);
        p_->setPen(Qt::black);
        p_->setFont(heading ? fonts_.head : fonts_.cell);
        const QString text = cells.value(c);
        const Qt::Alignment align =
            (!heading && IsNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // The column was made as wide as its longest text plus the padding, unless it was capped;
        // the extra half point keeps rounding from shortening a text that just fits.
        const QString shown =
            QFontMetricsF(p_->font()).elidedText(text, Qt::ElideRight, w - 2 * kCellPadding + 0.5);
        p_->drawText(box.adjusted(kCellPadding, 0, -kCellPadding, 0), align, shown);
        x += w;
      }
    }
    y_ += height;
  }

  void Ensure(double height) {
    // At the top of a page a new one would give no more room, so something taller than a page does
    // not leave an empty page before it.
    if (y_ + height > bottom_ && y_ > top_) NewPage();
  }

  void NewPage() {
    // The footer comes first, while the painter is still on the old page and number_ is its
    // number.
    Footer();
    if (device_ != nullptr) device_->newPage();
    ++number_;
    y_ = top_;
  }

  void Footer() {
    if (p_ == nullptr) return;
    p_->setFont(fonts_.footer);
    p_->setPen(Qt::black);
    const double margin = page_.height() - bottom_;
    p_->drawText(QRectF(left_, bottom_ + margin / 2 - 6, width_, 12), Qt::AlignHCenter,
                 QString("Page %1 of %2").arg(number_).arg(total_));
  }

  QPainter* p_;
  QPagedPaintDevice* device_;
  QSizeF page_;
  int total_;
  Fonts fonts_;
  double left_;
  double top_;
  double width_;
  double bottom_;
  double y_;
  int number_ = 1;
};

int LayOut(const ReportDocument& document, Pages& pages) {
  const std::vector<ReportBlock>& blocks = document.blocks;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    std::visit(
        [&](const auto& b) {
          using T = std::decay_t<decltype(b)>;
          if constexpr (std::is_same_v<T, ReportHeading>) {
            pages.Heading(b, i + 1 < blocks.size() ? pages.FirstHeight(blocks[i + 1]) : 0);
          }
          if constexpr (std::is_same_v<T, ReportParagraph>) pages.Paragraph(b);
          if constexpr (std::is_same_v<T, ReportTable>) pages.Table(b);
          if constexpr (std::is_same_v<T, ReportPicture>) pages.Picture(b);
        },
        blocks[i]);
  }
  return pages.Finish();
}

QImage PictureImage(const ReportPicture& picture, qreal ratio) {
  // A picture of 300 by 200 with a ratio of 2 has 600 by 400 pixels, and paint still works in 300
  // by 200.
  QImage image((picture.size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter p(&image);
  picture.paint(p);
  return image;
}

QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

}  // namespace

QPageSize ReportPaper(const QLocale& locale) {
  return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                           : QPageSize::A4);
}

int PaintReport(const ReportDocument& document, QPagedPaintDevice& device) {
  const QSizeF page = device.pageLayout().fullRectPoints().size();
  Pages count(nullptr, nullptr, page, 0);
  const int total = LayOut(document, count);
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  painter.setRenderHint(QPainter::Antialiasing);
  // From here on a unit is a point on any device: at 1200 dots an inch the factor is 16.67.
  painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
  Pages pages(&painter, &device, page, total);
  const int painted = LayOut(document, pages);
  return painter.end() ? painted : 0;
}

bool ExportPdf(const ReportDocument& document, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  int pages = 0;
  {
    QPdfWriter writer(&file);
    writer.setTitle(document.title);
    writer.setCreator("Quorvel " + QApplication::applicationVersion());
    // PaintReport reads the page size from the device, so the layout must be set before.
    writer.setPageLayout(Layout());
    pages = PaintReport(document, writer);
  }
  if (pages == 0) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

int PrintReport(const ReportDocument& document, QPrinter& printer) {
  // Full page, so that the origin is the corner of the paper as Pages expects; the layout replaces
  // the one the printer came with.
  printer.setFullPage(true);
  printer.setPageLayout(Layout());
  printer.setDocName(document.title);
  return PaintReport(document, printer);
}

QString ReportHtml(const ReportDocument& document) {
  QString html;
  html += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n";
  html += "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n<head>\n";
  html += "<meta charset=\"UTF-8\"/>\n<title>" + Escaped(document.title) + "</title>\n";
  html +=
      "<style>\n"
      "body { font-family: sans-serif; max-width: 60em; margin: 2em auto; }\n"
      "table { border-collapse: collapse; margin: 0.3em 0 1em; }\n"
      "th, td { border: 1px solid #aaa; padding: 2px 6px; font-size: 90%; }\n"
      "th { background: #ebebeb; text-align: left; }\n"
      "td.number { text-align: right; }\n"
      ".formula { font-style: italic; margin: 0; }\n"
      "</style>\n</head>\n<body>\n";
  for (const ReportBlock& block : document.blocks) {
    if (const auto* heading = std::get_if<ReportHeading>(&block)) {
      // Levels 0, 1 and 2 become h1, h2 and h3, with h4 left for table titles.
      const QString tag = "h" + QString::number(heading->level + 1);
      html += "<" + tag + ">" + Escaped(heading->text) + "</" + tag + ">\n";
    } else if (const auto* paragraph = std::get_if<ReportParagraph>(&block)) {
      html += paragraph->emphasis ? "<p><strong>" + Escaped(paragraph->text) + "</strong></p>\n"
                                  : "<p>" + Escaped(paragraph->text) + "</p>\n";
    } else if (const auto* table = std::get_if<ReportTable>(&block)) {
      if (!table->title.isEmpty()) html += "<h4>" + Escaped(table->title) + "</h4>\n";
      if (!table->formula.isEmpty()) {
        html += "<p class=\"formula\">" + Escaped(table->formula) + "</p>\n";
      }
      html += "<table>\n";
      if (!table->header.isEmpty()) {
        html += "<thead><tr>";
        for (const QString& cell : table->header) html += "<th>" + Escaped(cell) + "</th>";
        html += "</tr></thead>\n";
      }
      html += "<tbody>\n";
      for (const QStringList& row : table->rows) {
        html += "<tr>";
        for (int c = 0; c < row.size(); ++c) {
          if (c == 0 && table->row_headings) {
            html += "<th scope=\"row\">" + Escaped(row[c]) + "</th>";
          } else {
            html +=
                (IsNumber(row[c]) ? "<td class=\"number\">" : "<td>") + Escaped(row[c]) + "</td>";
          }
        }
        html += "</tr>\n";
      }
      html += "</tbody>\n</table>\n";
    } else if (const auto* picture = std::get_if<ReportPicture>(&block)) {
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      // Twice the pixels of the stated width and height, for sharp display; the image data is in
      // the page itself, so the report is one file.
      PictureImage(*picture, 2).save(&buffer, "PNG");
      html += QString(
                  "<p><img src=\"data:image/png;base64,%1\" alt=\"%2\" width=\"%3\" "
                  "height=\"%4\"/></p>\n")
                  .arg(QString::fromLatin1(png.toBase64()), Escaped(picture->title))
                  .arg(std::lround(picture->size.width()))
                  .arg(std::lround(picture->size.height()));
    }
  }
  html += "</body>\n</html>\n";
  return html;
}

bool ExportHtml(const ReportDocument& document, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  // The result of write() is not tested here: QSaveFile remembers a failed write, and commit()
  // then returns false without replacing the file.
  file.write(ReportHtml(document).toUtf8());
  return file.commit();
}

}  // namespace quorvel
