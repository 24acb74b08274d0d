// The read-only tables of the "What if" tab. A table shows every row, so
// that the page scrolls rather than each table, and is as wide as its
// columns' texts; the window opens wide enough for it where the screen
// allows, and a table narrowed with the window scrolls sideways below its
// last row.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

class QLabel;
class QTableWidget;
class QWidget;

namespace quorvel {

// What a table cell or a chart says while its result is still being found.
inline constexpr const char* kWorkingText = "Working…";

QTableWidget* MakeWhatIfTable(QWidget* parent, const std::vector<std::string>& columns = {});
void SetColumns(QTableWidget* table, const std::vector<std::string>& columns);

// changed: the cell differs from the calculated result and is marked so.
void SetCell(QTableWidget* table, int row, int column, const std::string& text,
             bool changed = false);

// Sizes the columns to their texts and the table to its rows; after a
// resize, FitHeight alone keeps room for the sideways scroll bar.
void FitRows(QTableWidget* table);
void FitHeight(QTableWidget* table);

// Marks a line that differs from the calculated result.
void Mark(QLabel* label, bool changed);

// A bold heading, a little larger than the text.
QLabel* Heading(const QString& text, QWidget* parent);

QString Text(const std::string& text);

}  // namespace quorvel
