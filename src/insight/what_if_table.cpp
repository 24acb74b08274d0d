/*
 * Builds tables whose height is pinned to their rows, and the marks for results that differ from
 * the calculated ones. A table gets its columns first, then its rows and cells through SetCell,
 * and FitRows last, because the sizes are measured from the texts. FitRows hands over to
 * FitHeight, which can also run alone after a change of width. Cells and labels take their marking
 * colours from the widget's own palette.
 */
#include "insight/what_if_table.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "platform/toolkit/palette_tints.h"

namespace quorvel {
namespace {

constexpr int kNarrowestTable = 240;

// Differences from the calculated result: an amber ground and bold text, so
// that they stand out without relying on colour alone. The ground is light
// under dark text and deep under light text.
QColor ChangedGround(const QPalette& palette) {
  return ByLightness(palette, QColor(255, 228, 160), QColor(110, 74, 0));
}

QString ChangedStyle(const QPalette& palette) {
  return "QLabel { background: " + ColourName(ChangedGround(palette)) +
         "; color: " + ColourName(palette.color(QPalette::WindowText)) + "; font-weight: bold; }";
}

}  // namespace

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

void SetColumns(QTableWidget* table, const std::vector<std::string>& columns) {
  QStringList headers;
  for (const std::string& column : columns) headers << Text(column);
  table->setColumnCount(static_cast<int>(headers.size()));
  table->setHorizontalHeaderLabels(headers);
}

QTableWidget* MakeWhatIfTable(QWidget* parent, const std::vector<std::string>& columns) {
  auto* table = new QTableWidget(0, 0, parent);
  SetColumns(table, columns);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // With no vertical bar, a row below the fixed height could not be scrolled to, so FitHeight has
  // to follow a change in the rows.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setWordWrap(false);
  return table;
}

void FitHeight(QTableWidget* table) {
  const int frame = 2 * table->frameWidth();
  int height = table->horizontalHeader()->height() + frame;
  for (int row = 0; row < table->rowCount(); ++row) height += table->rowHeight(row);
  // A table narrower than its columns shows the sideways bar inside its own frame. Without this
  // extra height the bar would cover the last row.
  if (table->width() < table->horizontalHeader()->length() + frame) {
    height += table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
  }
  table->setFixedHeight(height);
}

void FitRows(QTableWidget* table) {
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  const int width = table->horizontalHeader()->length() + 2 * table->frameWidth();
  // The narrowest width must not exceed the full one. Columns 180 wide give a table fixed at 180,
  // while columns 600 wide let it shrink to 240.
  table->setMinimumWidth(std::min(kNarrowestTable, width));
  table->setMaximumWidth(width);
  FitHeight(table);
}

void SetCell(QTableWidget* table, int row, int column, const std::string& text, bool changed) {
  // A new item replaces the one in the cell, so an earlier mark goes with it. The table takes
  // ownership and deletes the old item.
  auto* item = new QTableWidgetItem(Text(text));
  if (changed) {
    item->setBackground(ChangedGround(table->palette()));
    item->setForeground(table->palette().color(QPalette::Text));
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setToolTip("Differs from the calculated result");
  }
  table->setItem(row, column, item);
}

// Restyling costs far more than the text, so only when the mark comes or goes.
void Mark(QLabel* label, bool changed) {
  const QString style = changed ? ChangedStyle(label->palette()) : "";
  if (label->styleSheet() != style) label->setStyleSheet(style);
}

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.15);
  label->setFont(font);
  return label;
}

}  // namespace quorvel
