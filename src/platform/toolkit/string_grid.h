// A text grid addressed by column and row, the fixed header row 0 and column 0
// included, with an always-on cell editor whose every character passes
// OnKeyPress first.
//
//   StringGrid1 = new StringGrid(this, "StringGrid1");
//   StringGrid1->SetBounds(56, 160, 128, 85);
//   StringGrid1->SetColCount(3);
//   StringGrid1->SetRowCount(10);
//   StringGrid1->SetEditable(true);
//   StringGrid1->OnKeyPress = [this](char32_t& key) { StringGrid1KeyPress(key); };
//   StringGrid1->SetCell(j, 0, "  C " + IntToStr(j));
//   double x = StrToFloat(StringGrid1->Cell(j, i));
//
// Cells. Every cell (col, row) with col, row >= 0 can hold a text, also outside
// ColCount x RowCount: the grid shows the cells inside its size, and a text
// written or left outside it comes back into view when the grid grows again.
// Code that wants a cell empty empties it.
//
// Looks. Cells are DefaultColWidth x DefaultRowHeight pixels (40 x 25) with a
// grid line of 1 pixel after each, inside a 1-pixel frame, so n columns fit in
// a width of n * 42 + 1. No scroll bars and no separate headers: fixed cells
// are grey, look like headers and are never editable. A cell whose text is
// wider than its column ends in an ellipsis and shows the whole text as its
// tooltip. A disabled grid keeps its text at full contrast. To a screen
// reader the grid is a table of its data cells, headed by the texts of the
// fixed row and column.
//
// Notes. A cell may carry a note that says more than its text: the note is
// the cell's tooltip and follows its text where a screen reader says it
// ("A 1, Laptop A" for a header "  A 1" with the note "Laptop A"). It never
// changes what the grid draws.
//
// Editing (SetEditable(true)). Whenever the grid has the focus or its current
// cell changes, an editor opens on the current cell; Cell() always returns
// what the user sees, also while the editor is open. The current cell is never
// a fixed cell.
//
// OnKeyPress sees every character before it reaches a cell and may set key to
// 0 to discard it or to another character to insert that one. Every way in
// passes it: keys of the main block and the keypad, the first key on a cell
// whose editor is not open, Enter (13), Backspace (8) and Escape (27), and pastes
// (Ctrl+V, Shift+Insert, the editor's context menu, the middle button, a drop,
// an input method). A pasted text is judged as a whole: its characters go
// through OnKeyPress in order, and the first one that is discarded stops the
// paste - nothing of it is inserted and the characters after it are not shown
// to the filter. Keys that produce no character (arrows, Tab, Home, End,
// Delete, F2) keep their usual effect and never reach OnKeyPress: Up and Down
// change the row, Left and Right move the caret and leave the cell at either
// end of its text, Tab moves to the next cell and from the last cell on to
// the next control. Enter that passes the filter confirms the cell and
// selects its text, or, on a grid that SetEnterMoves(true), moves on as in a
// spreadsheet: one row down (to the column where a run of Tabs began), and
// from the last row on to the next cell as Tab does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/control.h"

class QRect;

namespace quorvel {

namespace detail {
class GridView;
}

class StringGrid : public Control {
 public:
  StringGrid(Form* form, const std::string& name);
  ~StringGrid() override;

  // Empty for a cell that was never written; negative coordinates are empty
  // and cannot be written.
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);

  // "" for a cell without a note. Like texts, notes are kept also outside
  // the grid's current size.
  std::string CellNote(int col, int row) const;
  void SetCellNote(int col, int row, const std::string& note);

  // A new grid has 5 columns, 5 rows, one fixed row and one fixed column, and
  // is not editable.
  int ColCount() const;
  void SetColCount(int count);
  int RowCount() const;
  void SetRowCount(int count);

  // 0 or 1.
  int FixedRows() const;
  void SetFixedRows(int count);
  int FixedCols() const;
  void SetFixedCols(int count);

  bool Editable() const;
  void SetEditable(bool editable);

  bool EnterMoves() const;
  void SetEnterMoves(bool moves);

  int DefaultColWidth() const;
  int DefaultRowHeight() const;

  // Moves the current cell; a fixed cell or one outside the grid is refused.
  void SetCurrentCell(int col, int row);
  int CurrentCol() const;
  int CurrentRow() const;

  // Whether the cell editor is open.
  bool Editing() const;

  // Where cell (col, row) is drawn, in the coordinates of the grid's parent
  // (the form's content); empty for a cell outside the grid.
  QRect CellRect(int col, int row) const;

  // The key filter. Runs inside the application's guard.
  std::function<void(char32_t& key)> OnKeyPress;
  // A cell's text changed, by typing (each keystroke) or by SetCell. Called
  // directly, outside the guard: it must not throw.
  std::function<void(int col, int row)> OnCellChange;

  // A paste of several values (tabs or line breaks inside) on an editable
  // grid; without it such a text is judged like any other paste.
  std::function<void(const std::string& text)> OnPasteBlock;
  // A single pasted value that OnKeyPress refused at key, after the filter
  // has said why: the whole value may tell more than its one character.
  std::function<void(const std::string& text, char32_t key)> OnPasteRefused;

  // Extra items at the end of the grid's context menu.
  struct MenuItem {
    std::string caption;
    std::function<void()> action;
  };
  std::vector<MenuItem> MenuItems;

  // What the clipboard keys do in the grid or its open cell editor, for a
  // menu to do the same: Ctrl+X cuts the editor's selected text, Ctrl+C
  // copies the selected cells (or the editor's selected text), Ctrl+V pastes
  // as described above, Ctrl+A selects all data cells and the editor's text.
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void SelectAll();

 private:
  detail::GridView* view() const;
};

}  // namespace quorvel
