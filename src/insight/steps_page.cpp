#include "insight/steps_page.h"

#include <QEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

#include "insight/charts.h"

namespace quorvel {
namespace {

QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

QString TableHtml(const StepsTable& table) {
  QString html = "<h3>" + Escaped(table.title) + "</h3>";
  html += "<p><i>" + Escaped(table.formula) + "</i></p>";
  html +=
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"border-collapse: "
      "collapse; border-color: #999999\">";
  html += "<tr>";
  for (const QString& heading : table.header) {
    html += "<th bgcolor=\"#e8e4f0\">" + Escaped(heading) + "</th>";
  }
  html += "</tr>";
  for (const QStringList& row : table.rows) {
    html += "<tr>";
    for (qsizetype c = 0; c < row.size(); ++c) {
      if (c == 0) {
        html += "<th align=\"left\" bgcolor=\"#f3f1f7\">" + Escaped(row[c]) + "</th>";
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
                  qreal ratio) {
  const QString name = "chart:" + QString::number(number);
  resources.addResource(QTextDocument::ImageResource, QUrl(name), DrawChart(chart, font, ratio));
  const QSize size = ChartSize(chart);
  return "<p><img src=\"" + name + "\" width=\"" + QString::number(size.width()) + "\" height=\"" +
         QString::number(size.height()) + "\" alt=\"" + Escaped(chart.title) + "\"></p>";
}

}  // namespace

QString StepsHtml(const StepsDocument& document, QTextDocument& resources, const QFont& font,
                  qreal ratio) {
  QString html = "<html><body><h2>" + Escaped(document.title) + "</h2>";
  int chart = 0;
  for (const StepsItem& item : document.items) {
    if (const auto* note = std::get_if<StepsNote>(&item)) {
      html += "<p>" + Escaped(note->text) + "</p>";
    } else if (const auto* table = std::get_if<StepsTable>(&item)) {
      html += TableHtml(*table);
    } else if (const auto* bars = std::get_if<StepsBarChart>(&item)) {
      html += ChartHtml(*bars, chart++, resources, font, ratio);
    } else if (const auto* graph = std::get_if<StepsOutrankingGraph>(&item)) {
      html += ChartHtml(*graph, chart++, resources, font, ratio);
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
  QString out;
  const QTextTable* previous_table = nullptr;
  int previous_row = -1;
  bool first = true;
  for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    const int from = std::max(start, block.position()) - block.position();
    const int to = std::min(end, block.position() + block.length() - 1) - block.position();
    const QString text = clean(block.text().mid(from, std::max(0, to - from)));
    const QTextTable* table = QTextCursor(block).currentTable();
    const int row = table ? table->cellAt(block.position()).row() : -1;
    if (!first) out += table && table == previous_table && row == previous_row ? '\t' : '\n';
    out += text;
    first = false;
    previous_table = table;
    previous_row = row;
  }
  return out;
}

QMimeData* TabularTextView::createMimeDataFromSelection() const {
  QMimeData* data = QTextBrowser::createMimeDataFromSelection();
  data->setText(SelectedTsv());
  return data;
}

StepsPage::StepsPage(QWidget* parent) : CalculationPage(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new TabularTextView(this);
  view_->setObjectName("StepsView");
  view_->setOpenLinks(false);
  view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view_->setAccessibleName("Steps of the calculation");
  layout->addWidget(view_);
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
  text->setHtml(StepsHtml(document_, *text, view_->font(), rendered_ratio_));
  view_->verticalScrollBar()->setValue(scroll);
}

}  // namespace quorvel
