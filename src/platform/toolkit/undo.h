// One step of undo per form: the last action that replaced what the user had
// typed (a block paste, Clear, a change of a count) leaves a way back, which
// Ctrl+Z anywhere in the form's window, the form's Undo command in its menu
// bar, or the step's item in the context menu of any of its grids, takes
// once.
//
//   const std::string before = grid.Cell(1, 1);
//   grid.SetCell(1, 1, "");
//   RecordUndo(form, "Undo Clear", [&grid, before] { grid.SetCell(1, 1, before); });
//
// The step runs inside the application's guard, then is forgotten; a second
// Ctrl+Z finds nothing and does what it does without a step (inside a cell
// editor, the editor's own undo of its typing).
//
// When a step is dropped:
// - a new step replaces the old one (one level only);
// - running it, or DropUndo, forgets it;
// - a character typed into a grid of the form forgets it too, so that Ctrl+Z
//   after typing undoes the typing first and never throws away what was
//   typed after the step.
// A step restores complete snapshots of what its action changed, so it stays
// valid whatever else happened on the form in between.
#pragma once

#include <functional>
#include <string>

namespace quorvel {

class Form;
class MenuItem;

void RecordUndo(Form& form, const std::string& label, std::function<void()> restore);
bool CanUndo(const Form& form);
// What the step undoes ("Undo paste"), as its menu item reads; empty
// without a step.
std::string UndoLabel(const Form& form);
// Runs the step once; false when there was none.
bool Undo(Form& form);
void DropUndo(Form& form);
// The form's Undo command, Ctrl+Z, for its Edit menu: it reads as the step's
// label ("Undo Clear"), or "Undo", disabled, without a step. A form without
// a menu gets it with its first step.
MenuItem* UndoCommand(Form& form);

namespace detail {

// The step a form owns, with the window command that takes it and its item
// in the form's grid menus, both usable only while there is a step.
struct FormUndo {
  bool has = false;
  std::string label;
  std::function<void()> restore;
  MenuItem* command = nullptr;  // a component of the form
};

}  // namespace detail
}  // namespace quorvel
