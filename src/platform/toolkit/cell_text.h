// What may enter a cell of an editable grid, judged in one place whichever
// way it comes: a key typed into the cell, a text pasted into it (also
// dropped, or committed by an input method), or one value of a pasted block.
//
// The rules, in this order:
// - a cell holds at most kCellTextLimit characters, counted as the user sees
//   them (an accented letter made of two code points is one); a text that
//   would make it longer is refused before any of it is judged;
// - every character passes the grid's OnKeyPress filter in order, inside the
//   application's guard; the first one the filter discards (or that ends in
//   a fault) refuses the text, and the filter has said why (a beep, a hint,
//   a box); the filter may let another character through in its place;
// - Enter, Backspace and Escape are keys when typed, but a pasted text that
//   holds one (or any other control character) is refused, with a beep.
//
//   if (const auto judged = JudgeForEditor(grid, editor, pasted)) editor.insert(*judged);
#pragma once

#include <QString>
#include <optional>
#include <string>

class QLineEdit;

namespace quorvel {

class StringGrid;

inline constexpr int kCellTextLimit = 32767;

// The characters of text as the user sees them; counting stops once it
// passes stop_after, so that a huge text costs no more than a full cell.
int VisibleLength(const QString& text, int stop_after);
int VisibleLength(const QString& text);

// Why what would enter is too long: "<what> holds <n> characters; a cell
// takes at most 32767".
std::string TooLongForCell(const std::string& what, int characters);

enum class CellEntry { Typed, Pasted };

struct CellVerdict {
  enum class Outcome {
    Accepted,  // text is what enters
    TooLong,   // characters: how many the offered text has
    Refused,   // the filter discarded key
    Control,   // key is a control character in a pasted text
  };
  Outcome outcome = Outcome::Accepted;
  QString text;
  char32_t key = 0;
  int characters = 0;

  bool Accepted() const { return outcome == Outcome::Accepted; }
};

// The verdict on text offered to a cell whose text around it stays `kept`.
// Beeps for a text too long or holding a control character; the caller
// says why where its user looks.
CellVerdict JudgeCellText(StringGrid& grid, const QString& kept, const QString& text,
                          CellEntry entry);

// For a cell editor: what a paste puts at its cursor (in place of its
// selection), or the key a typed key has become; nullopt once the user has
// been told why nothing enters.
// what: where the text comes from, as a hint names it.
std::optional<QString> JudgeForEditor(StringGrid& grid, QLineEdit& editor, const QString& text,
                                      CellEntry entry = CellEntry::Pasted,
                                      const char* what = "The clipboard");

}  // namespace quorvel
