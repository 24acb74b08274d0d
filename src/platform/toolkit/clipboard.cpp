/*
 * Turns clipboard text into a rectangular block of values and blocks of cells back into text.
 * Incoming text goes through ParseBlock and then JudgeBlock, which puts each value to the grid's
 * own key filter before anything is handed back. Outgoing cells are gathered by CellBlock, written
 * as tab-separated text and as an HTML table, and placed on the clipboard in both forms at once.
 */
#include "platform/toolkit/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QString>
#include <algorithm>

#include "platform/toolkit/application.h"
#include "platform/toolkit/string_grid.h"

namespace quorvel {
// Strips "\n" first and "\r" second, so "\r\n" goes as one break, while "a\n\n" keeps its first
// "\n" and with it an empty last row.
std::string WithoutTrailingLineBreak(const std::string& text) {
  std::string result = text;
  if (!result.empty() && result.back() == '\n') result.pop_back();
  if (!result.empty() && result.back() == '\r') result.pop_back();
  return result;
}

bool IsBlockText(const std::string& text) {
  return WithoutTrailingLineBreak(text).find_first_of("\t\r\n") != std::string::npos;
}

// "1\t2\r\n3" gives the rows {1, 2} and {3}, and the second is then widened to {3, ""}. Empty text
// gives one row with one empty value, so the result always has at least one cell.
TextBlock ParseBlock(const std::string& text) {
  const std::string body = WithoutTrailingLineBreak(text);
  TextBlock block;
  std::vector<std::string> row(1);
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '\t') {
      row.emplace_back();
    } else if (c == '\r' || c == '\n') {
      // Steps over the "\n" of a "\r\n" pair, which would otherwise count as a second break and
      // add an empty row.
      if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') ++i;
      block.rows.push_back(std::move(row));
      // The row was moved from, so it is set afresh to the one empty value that row.back() relies
      // on.
      row.assign(1, std::string());
    } else {
      row.back().push_back(c);
    }
  }
  // The last row has no break after it, since the trailing one was stripped.
  block.rows.push_back(std::move(row));
  std::size_t width = 0;
  for (const auto& r : block.rows) width = std::max(width, r.size());
  for (auto& r : block.rows) r.resize(width);
  return block;
}

std::string BlockToTsv(const TextBlock& block) {
  std::string text;
  for (const auto& row : block.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) text += '\t';
      text += row[c];
    }
    // The last row gets a break too. ParseBlock drops exactly one, so a block ending in an empty
    // single-column row ("1\n\n") still reads back as two rows.
    text += '\n';
  }
  return text;
}

std::string EscapeHtml(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

std::string BlockToHtml(const TextBlock& block, int header_rows, int header_cols) {
  std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
  for (int r = 0; r < block.RowCount(); ++r) {
    html += "<tr>";
    for (int c = 0; c < block.ColCount(); ++c) {
      // A cell in either header band is a header: with one header row and one header column, a 2
      // by 2 block has a single td, at the bottom right.
      const char* tag = r < header_rows || c < header_cols ? "th" : "td";
      html += std::string("<") + tag + ">" + EscapeHtml(block.At(r, c)) + "</" + tag + ">";
    }
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

void PutOnClipboard(const std::string& text, const std::string& html) {
  // The clipboard takes ownership in setMimeData, so this object is not deleted here.
  auto* data = new QMimeData();
  data->setText(QString::fromStdString(text));
  data->setHtml(QString::fromStdString("<html><body>\n" + html + "</body></html>\n"));
  QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

// Lengths are checked for the whole block before the filter sees a single character, so a block
// that is too large anywhere brings up no filter message first.
std::optional<RefusedValue> JudgeBlock(StringGrid& grid, const TextBlock& block,
                                       TextBlock* accepted) {
  for (int r = 0; r < block.RowCount(); ++r) {
    for (int c = 0; c < block.ColCount(); ++c) {
      const QString value = QString::fromStdString(block.At(r, c));
      // This count stops at 32768, one past the limit; the full count is made only for the value
      // being reported.
      if (VisibleLength(value, kCellTextLimit) <= kCellTextLimit) continue;
      App().Beep();
      return RefusedValue{r, c, block.At(r, c), 0, VisibleLength(value)};
    }
  }
  TextBlock judged = block;
  for (int r = 0; r < block.RowCount(); ++r) {
    for (int c = 0; c < block.ColCount(); ++c) {
      const CellVerdict verdict =
          JudgeCellText(grid, QString(), QString::fromStdString(block.At(r, c)), CellEntry::Pasted);
      if (!verdict.Accepted()) return RefusedValue{r, c, block.At(r, c), verdict.key, 0};
      judged.rows[r][c] = verdict.text.toStdString();
    }
  }
  // Written only once every value has passed, so a refusal leaves the caller's block untouched.
  if (accepted != nullptr) *accepted = std::move(judged);
  return std::nullopt;
}

// Works on code points, mapping for example a tab (0x09) to 0x2409 and DEL (0x7f) to 0x2421; other
// characters stay as they are.
std::string VisibleText(const std::string& value) {
  QString shown;
  for (const uint ch : QString::fromStdString(value).toUcs4()) {
    // The Control Pictures block has a symbol for each C0 code.
    const char32_t c = ch < 0x20 ? 0x2400 + ch : ch == 0x7f ? 0x2421 : ch;
    shown.append(QString::fromUcs4(&c, 1));
  }
  return shown.toStdString();
}

// Both ends are inclusive; a last row before the first gives a block without rows.
TextBlock CellBlock(const StringGrid& grid, int first_col, int first_row, int last_col,
                    int last_row) {
  TextBlock block;
  for (int row = first_row; row <= last_row; ++row) {
    std::vector<std::string> values;
    for (int col = first_col; col <= last_col; ++col) values.push_back(grid.Cell(col, row));
    block.rows.push_back(std::move(values));
  }
  return block;
}

}  // namespace quorvel
