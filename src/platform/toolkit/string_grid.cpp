/*
 * Forwards the grid's public calls to a GridView, which answers for the cells, notes, counts,
 * current cell and editor. Nothing is cached here, so a getter reports the view's state at that
 * moment. Texts are converted between std::string in UTF-8 and QString on the way.
 */
#include "platform/toolkit/string_grid.h"

#include <QRect>
#include <QString>

#include "platform/toolkit/detail/grid_view.h"
#include "platform/toolkit/form.h"

namespace quorvel {

// The view is built before this class's own members, so its constructor may keep the reference to
// the grid but must not touch OnKeyPress, the other callbacks or MenuItems yet.
StringGrid::StringGrid(Form* form, const std::string& name)
    : Control(form, name, new detail::GridView(*this, form->content())) {}

StringGrid::~StringGrid() = default;

detail::GridView* StringGrid::view() const {
  return static_cast<detail::GridView*>(widget());
}

std::string StringGrid::Cell(int col, int row) const {
  return view()->Text(col, row).toStdString();
}

void StringGrid::SetCell(int col, int row, const std::string& text) {
  view()->SetText(col, row, QString::fromStdString(text));
}

std::string StringGrid::CellNote(int col, int row) const {
  return view()->Note(col, row).toStdString();
}

void StringGrid::SetCellNote(int col, int row, const std::string& note) {
  view()->SetNote(col, row, QString::fromStdString(note));
}

int StringGrid::ColCount() const {
  return view()->ColCount();
}
void StringGrid::SetColCount(int count) {
  // The view takes both counts at once, so the other one is read back and passed unchanged: on a
  // new 5 x 5 grid, SetColCount(3) becomes SetCounts(3, 5).
  view()->SetCounts(count, RowCount());
}
int StringGrid::RowCount() const {
  return view()->RowCount();
}
void StringGrid::SetRowCount(int count) {
  view()->SetCounts(ColCount(), count);
}

int StringGrid::FixedRows() const {
  return view()->FixedRows();
}
void StringGrid::SetFixedRows(int count) {
  // Rows come first here, the reverse of SetCounts: with one fixed row, SetFixedCols(0) becomes
  // SetFixed(1, 0).
  view()->SetFixed(count, FixedCols());
}
int StringGrid::FixedCols() const {
  return view()->FixedCols();
}
void StringGrid::SetFixedCols(int count) {
  view()->SetFixed(FixedRows(), count);
}

bool StringGrid::Editable() const {
  return view()->Editable();
}
void StringGrid::SetEditable(bool editable) {
  view()->SetEditable(editable);
}

bool StringGrid::EnterMoves() const {
  return view()->EnterMoves();
}
void StringGrid::SetEnterMoves(bool moves) {
  view()->SetEnterMoves(moves);
}

int StringGrid::DefaultColWidth() const {
  return view()->ColWidth();
}
int StringGrid::DefaultRowHeight() const {
  return view()->RowHeight();
}

void StringGrid::SetCurrentCell(int col, int row) {
  view()->MoveTo(col, row);
}
int StringGrid::CurrentCol() const {
  return view()->CurrentCol();
}
int StringGrid::CurrentRow() const {
  return view()->CurrentRow();
}

bool StringGrid::Editing() const {
  return view()->Editor() != nullptr;
}

QRect StringGrid::CellRect(int col, int row) const {
  // The model's index takes row before column. The rectangle is relative to the viewport, so it is
  // shifted by the viewport's origin in the parent: with the viewport 1 pixel inside a grid at
  // (56, 160), a cell at (0, 0) moves to (57, 161). An empty rectangle stays empty, since the
  // shift keeps its size.
  const QRect cell = view()->visualRect(view()->model()->index(row, col));
  return cell.translated(view()->viewport()->mapTo(view()->parentWidget(), QPoint()));
}

void StringGrid::CutToClipboard() {
  view()->CutText();
}

void StringGrid::CopyToClipboard() {
  view()->CopyCells();
}

void StringGrid::PasteFromClipboard() {
  view()->PasteClipboard();
}

void StringGrid::SelectAll() {
  view()->SelectAll();
}

}  // namespace quorvel
