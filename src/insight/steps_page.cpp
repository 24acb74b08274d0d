#include "insight/steps_page.h"

#include <QBuffer>
#include <QEvent>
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
#include <memory>

#include "insight/charts.h"
#include "platform/toolkit/palette_tints.h"

namespace quorvel {
namespace {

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

QString TableHtml(const StepsTable& table, const HeadingGrounds& grounds) {
  QString html = "<h3>" + Escaped(table.title) + "</h3>";
  html += "<p><i>" + Escaped(table.formula) + "</i></p>";
  html +=
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"border-collapse: "
      "collapse; border-color: #999999\">";
  html += "<tr>";
  for (const QString& heading : table.header) {
    html += "<th bgcolor=\"" + grounds.column + "\">" + Escaped(heading) + "</th>";
  }
  html += "</tr>";
  for (const QStringList& row : table.rows) {
    html += "<tr>";
    for (qsizetype c = 0; c < row.size(); ++c) {
      if (c == 0) {
        html += "<th align=\"left\" bgcolor=\"" + grounds.row + "\">" + Escaped(row[c]) + "</th>";
      } else {
        html += "<td align=\"right\">" + Escaped(row[c]) + "</td>";
      }
    }
    html += "</tr>";
  }
  html += "</table>";
  return html;
}

template <typename Chart>
QString ChartHtml(const Chart& chart, int number, QTextDocument& resources, const QFont& font,
                  qreal ratio, const QPalette& palette) {
  const QString name = "chart:" + QString::number(number);
  resources.addResource(QTextDocument::ImageResource, QUrl(name),
                        DrawChart(chart, font, ratio, palette));
  const QSize size = ChartSize(chart);
  return "<p><img src=\"" + name + "\" width=\"" + QString::number(size.width()) + "\" height=\"" +
         QString::number(size.height()) + "\" alt=\"" + Escaped(chart.title) + "\"></p>";
}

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
  if (selected.trimmed() != QString(QChar::ObjectReplacementCharacter)) return {};
  QTextCursor at(selection.document());
  const int object = selection.selectionStart() +
                     selection.selectedText().indexOf(QChar::ObjectReplacementCharacter);
  at.setPosition(object + 1);  // the format of the character before the cursor
  const QTextCharFormat format = at.charFormat();
  return format.isImageFormat() ? format.toImageFormat().name() : QString();
}

}  // namespace

QString StepsHtml(const StepsDocument& document, QTextDocument& resources, const QFont& font,
                  qreal ratio, const QPalette& palette) {
  const HeadingGrounds grounds(palette);
  QString html = "<html><body><h2>" + Escaped(document.title) + "</h2>";
  int chart = 0;
  for (const StepsItem& item : document.items) {
    if (const auto* note = std::get_if<StepsNote>(&item)) {
      html += "<p>" + Escaped(note->text) + "</p>";
    } else if (const auto* table = std::get_if<StepsTable>(&item)) {
      html += TableHtml(*table, grounds);
    } else if (const auto* bars = std::get_if<StepsBarChart>(&item)) {
      html += ChartHtml(*bars, chart++, resources, font, ratio, palette);
    } else if (const auto* graph = std::get_if<StepsOutrankingGraph>(&item)) {
      html += ChartHtml(*graph, chart++, resources, font, ratio, palette);
    }
  }
  return html + "</body></html>";
}

QString TabularTextView::SelectedTsv() const {
  const QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return {};
  auto clean = [](QString text) {
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::LineSeparator, ' ');
    text.replace(QChar::Nbsp, ' ');
    return text;
  };

  // A block of cells selected inside one table.
  if (cursor.hasComplexSelection() && cursor.currentTable()) {
    int first_row = 0, rows = 0, first_column = 0, columns = 0;
    cursor.selectedTableCells(&first_row, &rows, &first_column, &columns);
    QStringList lines;
    for (int r = first_row; r < first_row + rows; ++r) {
      QStringList cells;
      for (int c = first_column; c < first_column + columns; ++c) {
        const QTextTableCell cell = cursor.currentTable()->cellAt(r, c);
        QTextCursor inside = cell.firstCursorPosition();
        inside.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        cells << clean(inside.selectedText());
      }
      lines << cells.join('\t');
    }
    return lines.join('\n');
  }

  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  auto text_between = [&](int from, int to) {
    QTextCursor part(document());
    part.setPosition(std::max(start, from));
    part.setPosition(std::min(end, to), QTextCursor::KeepAnchor);
    return clean(part.selectedText().replace(QChar::ParagraphSeparator, ' '));
  };
  QStringList lines;
  QTextFrame* root = document()->rootFrame();
  for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
    if (const auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
      for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
          const QTextTableCell cell = table->cellAt(r, c);
          if (cell.lastPosition() < start || cell.firstPosition() > end) continue;
          cells << text_between(cell.firstPosition(), cell.lastPosition());
        }
        if (!cells.isEmpty()) lines << cells.join('\t');
      }
    } else if (const QTextBlock block = it.currentBlock(); block.isValid()) {
      const int first = block.position();
      const int last = first + block.length() - 1;
      if (last < start || first > end) continue;
      lines << text_between(first, last);
    }
  }
  // The empty paragraph Qt keeps after a table is no line of the selection.
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines.join('\n');
}

QMimeData* TabularTextView::createMimeDataFromSelection() const {
  // Qt's own mime data fills its formats lazily on first read, which would
  // put its plain text back over ours; take its HTML into a plain QMimeData.
  const std::unique_ptr<QMimeData> qt_data(QTextBrowser::createMimeDataFromSelection());
  auto* data = new QMimeData;
  data->setHtml(WithEmbeddedCharts(qt_data->html()));
  data->setText(SelectedTsv());
  const QString chart = LoneChart(textCursor());
  if (!chart.isEmpty()) {
    const QImage image = ChartImage(chart);
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), Png(image));
  }
  return data;
}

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
    from += source.size();
  }
  return html;
}

StepsPage::StepsPage(QWidget* parent) : CalculationPage(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new TabularTextView(this);
  view_->setObjectName("StepsView");
  view_->setOpenLinks(false);
  // Numbers at full precision must never break inside a cell: the page is
  // as wide as its widest table and scrolls sideways when the window is not.
  view_->setLineWrapMode(QTextEdit::NoWrap);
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
  document_ = DescribeSteps(calculation);
  Render();
}

void StepsPage::Render() {
  // A new calculation keeps the reader where they were.
  const int scroll = view_->verticalScrollBar()->value();
  rendered_ratio_ = devicePixelRatioF();
  QTextDocument* text = view_->document();
  text->clear();
  text->setHtml(StepsHtml(document_, *text, view_->font(), rendered_ratio_, view_->palette()));
  view_->moveCursor(QTextCursor::Start);
  view_->horizontalScrollBar()->setValue(0);
  view_->verticalScrollBar()->setValue(scroll);
}

}  // namespace quorvel
