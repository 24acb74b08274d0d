/*
 * Turns the data of a StepsDocument into HTML for a text view, and turns a selection in that view
 * back into text, HTML and pictures for the clipboard. ShowDocument stores the document and Render
 * draws it: tables are split into blocks of columns that fit the view, and charts become images
 * registered in the text document under names such as "chart:0". While the HTML is built, parts_
 * records the document item and the columns behind each drawn table, in drawing order. A copy uses
 * that list to put the blocks of one table together again and to fetch numbers at the source's
 * precision. The list, the source and the shown text must therefore change together, which Render
 * does.
 */
#include "insight/steps_page.h"

#include <QBuffer>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <optional>

#include "insight/charts.h"
#include "platform/numbers/format.h"
#include "platform/toolkit/palette_tints.h"

namespace quorvel {
namespace {

// Titles, formulas and cells pass through here on their way into markup, so that a formula such as
// "a < b" is not read as a tag.
QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

// Headings on a lilac ground: pale under dark text, deep under light text.
struct HeadingGrounds {
  QString column;
  QString row;

  explicit HeadingGrounds(const QPalette& palette)
      : column(
            ColourName(ByLightness(palette, QColor(0xe8, 0xe4, 0xf0), QColor(0x45, 0x3f, 0x5c)))),
        row(ColourName(ByLightness(palette, QColor(0xf3, 0xf1, 0xf7), QColor(0x36, 0x32, 0x48)))) {}
};

// The same 4 pixels as the cellpadding in the HTML of TableHtml. ColumnBlocks adds them on both
// sides of a text when it measures a column, so the two numbers must change together.
constexpr int kCellPadding = 4;

QString Shown(const QString& text, StepsDigits digits) {
  switch (digits) {
    case StepsDigits::Full:
      return text;
    case StepsDigits::Six:
      return QString::fromStdString(RoundedText(text.toStdString(), 6));
    case StepsDigits::Four:
      return QString::fromStdString(RoundedText(text.toStdString(), 4));
  }
  return text;
}

// The cells of one table as rows of texts, the headings' row first; a table
// without headings has none.
QString Cell(const StepsTable& table, int row, int column) {
  // Row r of the drawn table is rows[r - 1], since the header takes row 0; the caller keeps row
  // between 0 and rows.size(). A row shorter than the header gives empty text for its last
  // columns.
  const QStringList& texts =
      row == 0 ? table.header : table.rows[static_cast<std::size_t>(row - 1)];
  return column < texts.size() ? texts[column] : QString();
}

// The table's columns `columns` (column 0 is the row headings) with every
// row, numbers shown in digits.
QString TableHtml(const StepsTable& table, const std::vector<int>& columns, StepsDigits digits,
                  const HeadingGrounds& grounds) {
  QString html =
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"border-collapse: "
      "collapse; border-color: #999999\">";
  html += "<tr>";
  for (int c : columns) {
    html += "<th bgcolor=\"" + grounds.column + "\">" + Escaped(Cell(table, 0, c)) + "</th>";
  }
  html += "</tr>";
  for (int r = 1; r <= static_cast<int>(table.rows.size()); ++r) {
    html += "<tr>";
    for (int c : columns) {
      if (c == 0) {
        // Headings skip Shown, so an alternative whose name looks like a number keeps its digits.
        html += "<th align=\"left\" bgcolor=\"" + grounds.row + "\">" + Escaped(Cell(table, r, c)) +
                "</th>";
      } else {
        html += "<td align=\"right\">" + Escaped(Shown(Cell(table, r, c), digits)) + "</td>";
      }
    }
    html += "</tr>";
  }
  html += "</table>";
  return html;
}

// One source table can become several HTML tables under a single title and formula. A part is
// recorded for each block in the order it is written, and SelectedPieces relies on the n-th part
// describing the n-th table of the text.
QString TableHtml(const StepsTable& table, int item, const QFont& font, const StepsShape& shape,
                  const HeadingGrounds& grounds, std::vector<StepsTablePart>* parts) {
  QString html = "<h3>" + Escaped(table.title) + "</h3>";
  html += "<p><i>" + Escaped(table.formula) + "</i></p>";
  for (const std::vector<int>& block : ColumnBlocks(table, font, shape)) {
    html += TableHtml(table, block, shape.digits, grounds);
    if (parts) parts->push_back({item, block});
  }
  return html;
}

// A chart wider than the room is shown smaller rather than cut.
QSize ShownChartSize(QSize natural, int width) {
  // A width of 0 or less means no limit. Otherwise the proportions are kept: a chart of 800 by 400
  // in a room of 600 becomes 600 by 400 * 600 / 800 = 300.
  if (width <= 0 || natural.width() <= width) return natural;
  return {width, natural.height() * width / natural.width()};
}

template <typename Chart>
QString ChartHtml(const Chart& chart, int number, QTextDocument& resources, const QFont& font,
                  qreal ratio, const QPalette& palette, int width) {
  // The number must be unique within the document, or a later chart would replace an earlier one
  // under the same name. WithEmbeddedCharts finds the charts again by this form of name.
  const QString name = "chart:" + QString::number(number);
  resources.addResource(QTextDocument::ImageResource, QUrl(name),
                        DrawChart(chart, font, ratio, palette));
  // The size on the page comes from ChartSize, which takes no ratio, so a picture drawn for a
  // dense screen does not take more room in the text.
  const QSize size = ShownChartSize(ChartSize(chart), width);
  return "<p><img src=\"" + name + "\" width=\"" + QString::number(size.width()) + "\" height=\"" +
         QString::number(size.height()) + "\" alt=\"" + Escaped(chart.title) + "\"></p>";
}

// A null image cannot be saved, which leaves the bytes empty.
QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The chart a selection holds when it holds nothing else; empty otherwise.
QString LoneChart(const QTextCursor& selection) {
  if (selection.hasComplexSelection()) return {};
  QString selected = selection.selectedText();
  selected.remove(QChar::ParagraphSeparator);
  // Exactly one object character may remain after the paragraph ends are taken out. Two charts, or
  // a chart with a word beside it, do not count as a lone chart.
  if (selected.trimmed() != QString(QChar::ObjectReplacementCharacter)) return {};
  QTextCursor at(selection.document());
  // The index is looked up in the untouched selection, because `selected` has lost its separators
  // and would give too small an offset. With the selection starting at 10 and one separator before
  // the chart, the chart is at 11 and the cursor goes to 12.
  const int object = selection.selectionStart() +
                     selection.selectedText().indexOf(QChar::ObjectReplacementCharacter);
  at.setPosition(object + 1);  // the format of the character before the cursor
  const QTextCharFormat format = at.charFormat();
  return format.isImageFormat() ? format.toImageFormat().name() : QString();
}

}  // namespace

// Fills blocks greedily from left to right and starts each with column 0, so the row headings are
// repeated. With widths 100, 80, 80, 80 and a room of 300, columns 0 to 2 take 260; the next would
// make 340, so the result is {0, 1, 2} and {0, 3}. A room of 0 or less gives one block.
std::vector<std::vector<int>> ColumnBlocks(const StepsTable& table, const QFont& font,
                                           const StepsShape& shape) {
  const int columns = static_cast<int>(table.header.size());
  std::vector<int> widths(static_cast<std::size_t>(columns), 0);
  QFont bold = font;
  bold.setBold(true);
  const QFontMetrics plain_metrics(font);
  const QFontMetrics bold_metrics(bold);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r <= static_cast<int>(table.rows.size()); ++r) {
      // Heading cells are drawn bold as th, and measuring them in the plain font would make the
      // columns seem narrower than they are.
      const QFontMetrics& fm = (r == 0 || c == 0) ? bold_metrics : plain_metrics;
      // Cells are measured as they will be shown, so choosing fewer decimals can put more columns
      // into a block. A text 50 pixels wide counts as 50 + 2 * 4 + 2 = 60.
      widths[static_cast<std::size_t>(c)] =
          std::max(widths[static_cast<std::size_t>(c)],
                   fm.horizontalAdvance(r == 0 || c == 0 ? Cell(table, r, c)
                                                         : Shown(Cell(table, r, c), shape.digits)) +
                       2 * kCellPadding + 2);
    }
  }
  std::vector<std::vector<int>> blocks;
  std::vector<int> block{0};
  // A table without headings has no widths to read, yet still ends up with the single block {0}.
  int used = columns > 0 ? widths[0] : 0;
  for (int c = 1; c < columns; ++c) {
    const int more = widths[static_cast<std::size_t>(c)];
    // A block holds at least one column beside the row headings.
    if (shape.width > 0 && block.size() > 1 && used + more > shape.width) {
      blocks.push_back(block);
      block = {0};
      used = widths[0];
    }
    block.push_back(c);
    used += more;
  }
  // The last block is still open when the loop ends. Adding it here also means that a table always
  // has at least one block, and so at least one part.
  blocks.push_back(block);
  return blocks;
}

// The chart images go into `resources` while the HTML is being built, so it must be the document
// that will show the result. New parts are appended to `parts`, which may be null when the caller
// has no use for them.
QString StepsHtml(const StepsDocument& document, QTextDocument& resources, const QFont& font,
                  qreal ratio, const QPalette& palette, const StepsShape& shape,
                  std::vector<StepsTablePart>* parts) {
  const HeadingGrounds grounds(palette);
  QString html = "<html><body><h2>" + Escaped(document.title) + "</h2>";
  // Counted over all kinds of chart together, which keeps their resource names distinct.
  int chart = 0;
  for (std::size_t i = 0; i < document.items.size(); ++i) {
    const StepsItem& item = document.items[i];
    if (const auto* note = std::get_if<StepsNote>(&item)) {
      html += "<p>" + Escaped(note->text) + "</p>";
    } else if (const auto* table = std::get_if<StepsTable>(&item)) {
      html += TableHtml(*table, static_cast<int>(i), font, shape, grounds, parts);
    } else if (const auto* bars = std::get_if<StepsBarChart>(&item)) {
      html += ChartHtml(*bars, chart++, resources, font, ratio, palette, shape.width);
    } else if (const auto* graph = std::get_if<StepsOutrankingGraph>(&item)) {
      html += ChartHtml(*graph, chart++, resources, font, ratio, palette, shape.width);
    } else if (const auto* ranks = std::get_if<StepsRankChart>(&item)) {
      html += ChartHtml(*ranks, chart++, resources, font, ratio, palette, shape.width);
    } else if (const auto* groups = std::get_if<StepsGroupedBarChart>(&item)) {
      html += ChartHtml(*groups, chart++, resources, font, ratio, palette, shape.width);
    }
  }
  return html + "</body></html>";
}

// One stretch of the selection in reading order, either a paragraph or a table. The key in `table`
// is an item index from 0 up for a table of the source, -1 for a paragraph, and -2 or lower for a
// table without a source. The maps keep cells sorted by row and column, whichever block they came
// from.
struct TabularTextView::Piece {
  int table = kParagraph;                       // the document item of a table, or a key of its own
  QString text;                                 // a paragraph's selected text
  QString html;                                 // and as HTML, with any chart in it
  std::map<int, std::map<int, QString>> cells;  // a table's selected cells by row and column
  static constexpr int kParagraph = -1;
};

// The document is held by pointer, not copied, so it must outlive its use here. The parts must
// describe the tables of the text now shown, in the same order.
void TabularTextView::SetSource(const StepsDocument* source, std::vector<StepsTablePart> parts) {
  source_ = source;
  parts_ = std::move(parts);
}

std::vector<TabularTextView::Piece> TabularTextView::SelectedPieces() const {
  const QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return {};
  // Makes selected text fit for one line of plain text: the characters standing for pictures go,
  // and line breaks and non-breaking spaces become ordinary spaces.
  auto clean = [](QString text) {
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::LineSeparator, ' ');
    text.replace(QChar::Nbsp, ' ');
    return text;
  };

  struct Child {
    QTextTable* table = nullptr;
    QTextBlock block;
  };
  // The paragraphs and tables directly under the root, in reading order. `tables` repeats the
  // tables alone, so that an index into it is also an index into parts_.
  std::vector<Child> children;
  std::vector<QTextTable*> tables;
  QTextFrame* root = document()->rootFrame();
  for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
      children.push_back({table, {}});
      tables.push_back(table);
    } else if (const QTextBlock block = it.currentBlock(); block.isValid()) {
      children.push_back({nullptr, block});
    }
  }
  // When the counts differ, the parts cannot be matched to the tables by index. Cells are then
  // copied as shown, without a look at the source.
  const bool mapped = source_ != nullptr && parts_.size() == tables.size();
  // Every block of a source table gathers into that table; a table not drawn
  // from the source is a piece of its own.
  auto key_of = [&](std::size_t t) { return mapped ? parts_[t].item : -2 - static_cast<int>(t); };

  std::vector<Piece> pieces;
  // A cell shown as `whole`, of which `clipped` is selected: a number shown
  // rounded is copied whole, at the precision the source has.
  auto add_cell = [&](std::size_t t, int row, int column, const QString& clipped,
                      const QString& whole) {
    const int key = key_of(t);
    QString text = clipped;
    int source_column = column;
    if (mapped) {
      const auto* table = std::get_if<StepsTable>(&source_->items[static_cast<std::size_t>(key)]);
      // Translates a column of the block into one of the source table: in the block {0, 3}, column
      // 1 is source column 3.
      source_column = parts_[t].columns[static_cast<std::size_t>(column)];
      if (table != nullptr) {
        const QString full = Cell(*table, row, source_column);
        if (full != whole) text = full;
      }
    }
    // A following block with the same key continues the last piece. Its repeated row headings land
    // on column 0 again and overwrite the earlier ones, so they appear once in the copy.
    if (pieces.empty() || pieces.back().table != key) pieces.push_back({key, {}, {}, {}});
    pieces.back().cells[row][source_column] = text;
  };
  auto table_index = [&](const QTextTable* table) {
    return static_cast<std::size_t>(std::find(tables.begin(), tables.end(), table) -
                                    tables.begin());
  };
  auto whole_cell = [&](const QTextTableCell& cell) {
    QTextCursor inside = cell.firstCursorPosition();
    inside.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return clean(inside.selectedText());
  };

  // A block of cells selected inside one table.
  if (cursor.hasComplexSelection() && cursor.currentTable()) {
    const std::size_t t = table_index(cursor.currentTable());
    int first_row = 0, rows = 0, first_column = 0, columns = 0;
    cursor.selectedTableCells(&first_row, &rows, &first_column, &columns);
    for (int r = first_row; r < first_row + rows; ++r) {
      for (int c = first_column; c < first_column + columns; ++c) {
        // A selection of this kind is made of whole cells, so the clipped and the whole text are
        // the same.
        const QString text = whole_cell(cursor.currentTable()->cellAt(r, c));
        add_cell(t, r, c, text, text);
      }
    }
    return pieces;
  }

  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  // Clips a range to the selection. The callers first check that the two meet; otherwise the
  // cursor would span text outside both.
  auto between = [&](int from, int to) {
    QTextCursor part(document());
    part.setPosition(std::max(start, from));
    part.setPosition(std::min(end, to), QTextCursor::KeepAnchor);
    return part;
  };
  auto text_between = [&](int from, int to) {
    // A cell may hold several paragraphs, whose separators would otherwise break the line of the
    // copy.
    return clean(between(from, to).selectedText().replace(QChar::ParagraphSeparator, ' '));
  };
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (QTextTable* table = children[i].table) {
      const std::size_t t = table_index(table);
      for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
          const QTextTableCell cell = table->cellAt(r, c);
          if (cell.lastPosition() < start || cell.firstPosition() > end) continue;
          add_cell(t, r, c, text_between(cell.firstPosition(), cell.lastPosition()),
                   whole_cell(cell));
        }
      }
      continue;
    }
    const QTextBlock& block = children[i].block;
    const int first = block.position();
    // The length of a block includes its paragraph separator, so this is the position just after
    // its last character.
    const int last = first + block.length() - 1;
    if (last < start || first > end) continue;
    const QString text = text_between(first, last);
    // A chart is a picture in a paragraph of its own: no text, but HTML.
    const bool picture =
        between(first, last).selectedText().contains(QChar::ObjectReplacementCharacter);
    // The empty paragraph between two blocks of one table is no line.
    if (text.isEmpty() && !picture && !pieces.empty() && pieces.back().table != Piece::kParagraph &&
        i + 1 < children.size() && children[i + 1].table != nullptr &&
        key_of(table_index(children[i + 1].table)) == pieces.back().table) {
      continue;
    }
    QString html = QTextDocumentFragment(between(first, last)).toHtml();
    const qsizetype from = html.indexOf("<!--StartFragment-->");
    const qsizetype to = html.indexOf("<!--EndFragment-->");
    // Qt marks the selected part inside a full HTML page; 20 is the length of the opening marker,
    // and the page around the part is dropped.
    if (from >= 0 && to > from) html = html.mid(from + 20, to - from - 20);
    // An empty paragraph stays a piece with empty text: a blank line in the plain text and nothing
    // in the HTML.
    if (text.isEmpty() && !picture) html.clear();
    pieces.push_back({Piece::kParagraph, text, html.isEmpty() ? html : "<p>" + html + "</p>", {}});
  }
  return pieces;
}

QString TabularTextView::SelectedTsv() const {
  QStringList lines;
  for (const Piece& piece : SelectedPieces()) {
    if (piece.table == Piece::kParagraph) {
      lines << piece.text;
      continue;
    }
    // A table split on screen comes out whole: the blocks {0, 1, 2} and {0, 3} give lines with the
    // heading and three values. Columns outside the selection are left out, not filled with empty
    // fields.
    for (const auto& [row, cells] : piece.cells) {
      QStringList texts;
      for (const auto& [column, text] : cells) texts << text;
      lines << texts.join('\t');
    }
  }
  // The empty paragraph Qt keeps after a table is no line of the selection.
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines.join('\n');
}

// Offers the same selection in several formats, and the receiving program takes the one it can
// use. The caller owns the returned object.
QMimeData* TabularTextView::createMimeDataFromSelection() const {
  QString html = "<html><body>";
  for (const Piece& piece : SelectedPieces()) {
    if (piece.table == Piece::kParagraph) {
      html += piece.html;
      continue;
    }
    html +=
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"border-collapse: "
        "collapse\">";
    for (const auto& [row, cells] : piece.cells) {
      html += "<tr>";
      for (const auto& [column, text] : cells) {
        // Row and column are those of the source table, so the first value column of a later block
        // is not taken for a heading.
        const bool heading = row == 0 || column == 0;
        html += heading ? "<th>" + Escaped(text) + "</th>"
                        : "<td align=\"right\">" + Escaped(text) + "</td>";
      }
      html += "</tr>";
    }
    html += "</table>";
  }
  auto* data = new QMimeData;
  // Charts go as the pictures themselves, which another program can open.
  data->setHtml(WithEmbeddedCharts(html + "</body></html>"));
  data->setText(SelectedTsv());
  // A chart copied with nothing else is also offered as an image, for programs that accept
  // pictures but not HTML.
  const QString chart = LoneChart(textCursor());
  if (!chart.isEmpty()) {
    const QImage image = ChartImage(chart);
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), Png(image));
  }
  return data;
}

// A name without a matching resource gives a null image.
QImage TabularTextView::ChartImage(const QString& name) const {
  return document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
}

QString TabularTextView::WithEmbeddedCharts(QString html) const {
  // Another program cannot ask this window for "chart:0": each chart goes as
  // the picture itself.
  static const QRegularExpression kChartSource(QStringLiteral("src=\"(chart:[0-9]+)\""));
  QRegularExpressionMatch match;
  for (qsizetype from = 0; (from = html.indexOf(kChartSource, from, &match)) >= 0;) {
    const QString source = QStringLiteral("src=\"data:image/png;base64,") +
                           QString::fromLatin1(Png(ChartImage(match.captured(1))).toBase64()) +
                           QStringLiteral("\"");
    html.replace(from, match.capturedLength(), source);
    // Continues behind the inserted picture, so the search does not run through its long base64
    // text.
    from += source.size();
  }
  return html;
}

StepsPage::StepsPage(QWidget* parent) : CalculationPage(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  // What is shown, never what is copied: a copy is always at full precision.
  auto* digits_row = new QHBoxLayout;
  auto* digits_label = new QLabel("Digits", this);
  digits_ = new QComboBox(this);
  digits_->setObjectName("StepsDigits");
  // Shape casts the index of the chosen entry to StepsDigits, so the entries must stand in the
  // order of its values.
  digits_->addItems({"full (15 significant digits, as computed)", "6 decimals", "4 decimals"});
  digits_label->setBuddy(digits_);
  digits_->setToolTip("Rounded half to even for reading; a copy keeps every digit");
  // Connected after the entries are added: adding the first one changes the index, and Render
  // would then run before view_ exists.
  connect(digits_, &QComboBox::currentIndexChanged, this, [this] { Render(); });
  digits_row->addWidget(digits_label);
  digits_row->addWidget(digits_);
  digits_row->addStretch(1);
  layout->addLayout(digits_row);

  view_ = new TabularTextView(this);
  view_->setObjectName("StepsView");
  view_->setOpenLinks(false);
  // A number never breaks inside its cell: a table wider than the view is
  // split into blocks of columns instead, so the notes can wrap to the view
  // and nothing needs scrolling sideways.
  view_->setLineWrapMode(QTextEdit::WidgetWidth);
  view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view_->setAccessibleName("Steps of the calculation");
  layout->addWidget(view_);
}

void StepsPage::changeEvent(QEvent* event) {
  CalculationPage::changeEvent(event);
  // A theme switched while the window is open: headings and charts follow it.
  if (event->type() == QEvent::PaletteChange && !document_.items.empty()) Render();
}

void StepsPage::ShowCalculation(const Calculation& calculation) {
  ShowDocument(DescribeSteps(calculation));
}

void StepsPage::ShowDocument(StepsDocument document) {
  // The view keeps a pointer to document_, so this assignment already changes what a copy would
  // read. Render must follow at once to bring the text and the parts in line with it.
  document_ = std::move(document);
  Render();
}

StepsShape StepsPage::Shape() const {
  StepsShape shape;
  // The index is -1 when no entry is chosen, which counts as the first.
  shape.digits = static_cast<StepsDigits>(std::max(0, digits_->currentIndex()));
  // The room beside a vertical scroll bar, which a page of steps always has.
  shape.width = view_->contentsRect().width() - view_->verticalScrollBar()->sizeHint().width() -
                2 * static_cast<int>(view_->document()->documentMargin()) - 4;
  return shape;
}

void StepsPage::resizeEvent(QResizeEvent* event) {
  CalculationPage::resizeEvent(event);
  // Only a change in how the tables split or the charts shrink needs the
  // page drawn again.
  const StepsShape shape = Shape();
  // Runs through parts_ in step with the tables, in the order in which Render recorded them.
  std::size_t part = 0;
  bool same = true;
  for (std::size_t i = 0; i < document_.items.size() && same; ++i) {
    std::optional<QSize> chart;
    if (const auto* bars = std::get_if<StepsBarChart>(&document_.items[i]))
      chart = ChartSize(*bars);
    if (const auto* graph = std::get_if<StepsOutrankingGraph>(&document_.items[i])) {
      chart = ChartSize(*graph);
    }
    if (const auto* ranks = std::get_if<StepsRankChart>(&document_.items[i])) {
      chart = ChartSize(*ranks);
    }
    if (const auto* groups = std::get_if<StepsGroupedBarChart>(&document_.items[i])) {
      chart = ChartSize(*groups);
    }
    if (chart) {
      // A chart 500 wide looks the same in rooms of 700 and 600, since it fits both; at 450 it has
      // to shrink and the page is drawn again.
      same = ShownChartSize(*chart, shape.width) == ShownChartSize(*chart, rendered_width_);
    }
    const auto* table = std::get_if<StepsTable>(&document_.items[i]);
    if (table == nullptr) continue;
    for (const std::vector<int>& block : ColumnBlocks(*table, view_->font(), shape)) {
      same = same && part < parts_.size() && parts_[part].columns == block;
      ++part;
    }
  }
  // The count matters too: if the new split has fewer blocks than parts_, the comparisons alone
  // would not reach the leftover parts.
  if (!same || part != parts_.size()) Render();
}

void StepsPage::Render() {
  // A new calculation keeps the reader where they were.
  const int scroll = view_->verticalScrollBar()->value();
  rendered_ratio_ = devicePixelRatioF();
  // Kept so that resizeEvent can compare chart sizes with those now on the page.
  rendered_width_ = Shape().width;
  QTextDocument* text = view_->document();
  // The text is cleared before StepsHtml runs, because StepsHtml puts the new chart images into
  // this same document and setHtml needs them there.
  text->clear();
  // StepsHtml appends to the list, so parts of the previous page would shift the match between
  // parts and tables.
  parts_.clear();
  text->setHtml(StepsHtml(document_, *text, view_->font(), rendered_ratio_, view_->palette(),
                          Shape(), &parts_));
  // Comes after StepsHtml has filled parts_, as the view takes its own copy of the list.
  view_->SetSource(&document_, parts_);
  // Moving the cursor can scroll the view, so the old scroll position is set after it. The scroll
  // bar limits that value to its range if the new page is shorter.
  view_->moveCursor(QTextCursor::Start);
  view_->horizontalScrollBar()->setValue(0);
  view_->verticalScrollBar()->setValue(scroll);
}

}  // namespace quorvel
